// The well's depth range and zone step, taken from its data file.
#include <algorithm>

#include "module/objects/well/WellObj.h"
#include "suite/datalib/LogIO.h"
#include "suite/plotbase/QndObList.h"

namespace {
// The range grows from nothing: any channel's top is above 99999.
constexpr double kEmptyTop = 99999;
constexpr double kEmptyBottom = 0;

// Starts inverted, with top above bottom, so a range that nothing widened can be told from a real
// one.
struct DepthRange {
  double top = kEmptyTop;
  double bottom = kEmptyBottom;
  void Widen(float channelTop, float channelBottom) {
    top = std::min<double>(top, channelTop);
    bottom = std::max<double>(bottom, channelBottom);
  }
};
}  // namespace

// Visits the readable curves in file order. The name points into a buffer that the next search
// overwrites, so a visitor must copy it to keep it. An empty path or a failed open makes no visit.
void CWellObj::ForEachCurve(const CString& path, int openFlags,
                            const std::function<void(const char* name, const tagVOK_CURVE& info)>& visit) {
  CLogIO file(path);
  if (path.IsEmpty() || !file.Open(openFlags)) return;
  char name[64] = {};
  for (int i = file.FindObjectName(name, 0, VOK_KIND_CHANNEL, VOK_SUBKIND_ANY); i >= 0;
       i = file.FindObjectName(name, i + 1, VOK_KIND_CHANNEL, VOK_SUBKIND_ANY)) {
    const int curve = file.OpenCurve(name);
    if (curve < 0) continue;
    tagVOK_CURVE info{};
    if (file.GetCurveInfo(curve, info)) visit(name, info);
    file.CloseCurve(curve);
  }
  file.Close();
}

// Curves are read first, then waves, each pass with its own opening of the file. Steps of hidden
// channels count too, though their depths may not.
void CWellObj::InitDepth() {
  DepthRange range;
  // The step only ever goes down, to the file's smallest step in units of 0.0001.
  auto lowerZoneStep = [this](float step) {
    // Written as a negation so that a NaN step is refused along with zero and negative ones.
    if (!(step > 0) || step >= m_ZoneStep) return;
    // A step of 0.07624 gives 762 units and so 0.0762; 0.00004 rounds to 0 units and is dropped
    // below.
    const float rounded = static_cast<float>(Round(static_cast<double>(step) * 10000)) * 0.0001f;
    if (rounded > 0) m_ZoneStep = rounded;
  };
  auto shownHere = [this](const char* name) {
    CQndObList shown;
    FindVokObject(shown, m_WellName, name, 1);
    return !shown.IsEmpty();
  };
  bool firstCurve = true;
  ForEachCurve(m_WellName, VOK_OPEN_READ_DENYWRITE, [&](const char* name, const tagVOK_CURVE& info) {
    // The first readable curve counts even when not shown, so a well without shown channels still
    // gets a range.
    if (firstCurve || shownHere(name)) range.Widen(info.top, info.bottom);
    firstCurve = false;
    lowerZoneStep(info.step);
  });
  char name[64] = {};
  {
    CLogIO file(m_WellName);
    if (file.Open(VOK_OPEN_READ_DENYWRITE)) {
      for (int i = file.FindObjectName(name, 0, VOK_KIND_CHANNEL, VOK_SUBKIND_ANY); i >= 0;
           i = file.FindObjectName(name, i + 1, VOK_KIND_CHANNEL, VOK_SUBKIND_ANY)) {
        const int wave = file.OpenWave(name);
        if (wave < 0) continue;
        tagVOK_WAVE info{};
        if (file.GetWaveInfo(wave, info)) {
          if (shownHere(name)) range.Widen(info.top, info.bottom);
          lowerZoneStep(info.step);
        }
        file.CloseWave(wave);
      }
      file.Close();
    }
  }
  // With nothing widened, 99999 > 0 holds and the range becomes the unset one.
  if (range.top > range.bottom) range = DepthRange{kUnsetTop, kUnsetBottom};
  m_TopDepth = range.top;
  m_BottomDepth = range.bottom;
}
