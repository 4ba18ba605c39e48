/*
 * Serves the fixed list of depth scales and the frame's options. A scale's index is its position
 * in kDepthScales, so inserting an entry shifts the index of those after it. Options come from the
 * settings store through AddOptionItem and go back through SaveOptionItems, with the label as the
 * key.
 */
#include "suite/plotbase/DraxelMDIFrame.h"

#include <cmath>

#include "platform/os/SettingsStore.h"
#include "suite/plotbase/DrawObj.h"

IMPLEMENT_DYNCREATE(CDraxelMDIFrame, CMDIFrameWnd)

namespace {
const double kDepthScales[] = {10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000};
}  // namespace

COptionItem::COptionItem(const char* label, int value, int kind, const char* choices)
    : m_Label(label), m_nValue(value), m_nKind(kind), m_Choices(choices) {}

// Walks from bar to bar. In "FALSE|TRUE|" value 1 skips the bar at 5 and cuts four characters from
// 6, giving "TRUE"; value 2 finds no further bar and gives an empty text. A last choice without
// its closing bar is therefore not found.
CString COptionItem::ChoiceText(int value) const {
  int start = 0;
  for (int i = 0; start <= m_Choices.GetLength(); ++i) {
    const int bar = m_Choices.Find('|', start);
    if (bar < 0) return {};
    if (i == value) return m_Choices.Mid(start, bar - start);
    start = bar + 1;
  }
  return {};
}

CDraxelMDIFrame::CDraxelMDIFrame() = default;

int CDraxelMDIFrame::GetDepthScaleCount() { return static_cast<int>(std::size(kDepthScales)); }

CString CDraxelMDIFrame::GetDepthScaleName(int index) {
  if (index < 0 || index >= GetDepthScaleCount()) return {};
  return "1:" + dtos(kDepthScales[index]);
}

double CDraxelMDIFrame::GetDepthScaleFactor(int index) {
  if (index < 0 || index >= GetDepthScaleCount()) return 0;
  return kDepthScales[index];
}

int CDraxelMDIFrame::FindDepthScale(double factor) {
  for (int i = 0; i < GetDepthScaleCount(); ++i)
    if (std::fabs(kDepthScales[i] - factor) < 1e-9) return i;
  return -1;
}

std::string CDraxelMDIFrame::OptionsKey() { return "HKEY_CURRENT_USER\\Software\\Brivo\\Quendar\\Options"; }

int CDraxelMDIFrame::GetOptionsInt(const char* label, int defaultValue) const {
  if (!label) return defaultValue;
  return CSettingsStore::Instance().ReadInt(OptionsKey(), label).value_or(defaultValue);
}

void CDraxelMDIFrame::SetOptionsInt(const char* label, int value) {
  if (label) CSettingsStore::Instance().WriteInt(OptionsKey(), label, value);
}

void CDraxelMDIFrame::AddOptionItem(const COptionItem& item) {
  COptionItem stored = item;
  // The item's own value is only the default; a value already stored under the label wins.
  stored.m_nValue = GetOptionsInt(item.m_Label, item.m_nValue);
  m_options.push_back(stored);
}

void CDraxelMDIFrame::SaveOptionItems() {
  for (const COptionItem& item : m_options) SetOptionsInt(item.m_Label, item.m_nValue);
}
