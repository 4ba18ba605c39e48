/*
 * Builds the chart frame with its status bar and three toolbars, keeps the automatic page length
 * option, and passes data file changes on to the open chart documents. An announcement from the
 * update hub is queued in m_pending and a registered message is posted for it; the handler of that
 * message takes the oldest entry and gives it to Dispatch. A sender may instead point lParam at
 * the update, which bypasses the queue. The subscription is made in OnCreate and ended in
 * OnDestroy.
 */
#include "suite/chartframe/SembrinFrm.h"

#include <algorithm>

#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WinApp.h"
#include "suite/chartframe/ChartFrameIds.h"
#include "suite/chartframe/SembrinDoc.h"
#include "suite/plotbase/DraxelApp.h"

IMPLEMENT_DYNCREATE(CSembrinFrm, CDraxelMDIFrame)

namespace {
const UINT g_fileUpdate = RegisterWindowMessage("VokFileUpdate");
const UINT g_objectUpdate = RegisterWindowMessage("VokObjectUpdate");
// The toolkit's request to rebuild a toolbar after its reset.
const UINT g_resetToolbar = RegisterWindowMessage("BCGM_RESETTOOLBAR");
// Ids of the frame's own bars, inside the framework's control-bar range.
constexpr UINT kChartBarId = AFX_IDW_TOOLBAR + 5;
constexpr UINT kViewBarId = AFX_IDW_TOOLBAR + 6;
constexpr UINT kEditBarId = AFX_IDW_TOOLBAR + 7;

bool CreateBar(CFrameWnd* frame, CToolBar& bar, UINT barId, UINT resourceId) {
  // The bar's window must exist before its buttons are loaded, so a failed CreateEx skips the
  // loading.
  return bar.CreateEx(frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY,
                      CRect(), barId) &&
         bar.LoadToolBar(resourceId);
}

// The mode buttons show their state pressed.
void MakeCheckButtons(CToolBar& bar) {
  // Items with id 0 are separators and keep their style.
  for (int i = 0; i < bar.GetCount(); ++i)
    if (bar.GetItemID(i)) bar.SetButtonStyle(i, bar.GetButtonStyle(i) | TBBS_CHECKBOX);
}
}  // namespace

UINT VokFileUpdateMessage() { return g_fileUpdate; }
UINT VokObjectUpdateMessage() { return g_objectUpdate; }

// Also the key the option is read and found under, so changing the text loses track of values
// already stored.
const char CSembrinFrm::kAutoPageLengthOption[] = "自动页长";

BEGIN_MESSAGE_MAP(CSembrinFrm, CDraxelMDIFrame)
  ON_WM_CREATE()
  ON_WM_DESTROY()
  ON_REGISTERED_MESSAGE(g_fileUpdate, OnVokFileUpdate)
  ON_REGISTERED_MESSAGE(g_objectUpdate, OnVokObjectUpdate)
  ON_REGISTERED_MESSAGE(g_resetToolbar, OnToolbarReset)
END_MESSAGE_MAP()

CSembrinFrm::CSembrinFrm() = default;

CSembrinFrm::~CSembrinFrm() {
  // The hub's callback captures this frame, so a subscription still open here must end with it; -1
  // means there is none.
  if (m_hubListener >= 0) CVokUpdateHub::Unsubscribe(m_hubListener);
}

BOOL CSembrinFrm::PreCreateWindow(CREATESTRUCT& cs) { return CDraxelMDIFrame::PreCreateWindow(cs); }

int CSembrinFrm::OnCreate(LPCREATESTRUCT lpcs) {
  if (CDraxelMDIFrame::OnCreate(lpcs) == -1) return -1;
  static const UINT indicators[] = {ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR, ID_SEPARATOR};
  if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(indicators, 4)) return -1;
  // The toolbars below are loaded from these resources, so they must be registered first.
  RegisterChartFrameResources();
  if (!CreateBar(this, m_wndChartBar, kChartBarId, IDR_CHART_FILE_BAR) ||
      !CreateBar(this, m_wndEditBar, kEditBarId, IDR_CHART_EDIT_BAR) ||
      !CreateBar(this, m_wndViewBar, kViewBarId, IDR_CHART_PLOT_BAR))
    return -1;
  MakeCheckButtons(m_wndViewBar);
  EnableDocking(CBRS_ALIGN_ANY);
  DockControlBar(&m_wndChartBar);
  // Each bar is placed relative to the one docked before it, so the order of these calls matters.
  DockControlBarLeftOf(&m_wndEditBar, &m_wndChartBar);
  DockControlBarLeftOf(&m_wndViewBar, &m_wndEditBar);
  GetOptions();
  // Subscribed last, so the failing returns above leave no callback behind.
  m_hubListener = CVokUpdateHub::Subscribe([this](const VokObjectUpdate& update) { OnAnnouncement(update); });
  return 0;
}

void CSembrinFrm::OnDestroy() {
  // Unsubscribing comes first so that nothing new is queued for a window that is going away;
  // entries still waiting are dropped.
  if (m_hubListener >= 0) CVokUpdateHub::Unsubscribe(m_hubListener);
  m_hubListener = -1;
  m_pending.clear();
  CDraxelMDIFrame::OnDestroy();
}

void CSembrinFrm::GetOptions() { m_bAutoPageLength = GetOptionsInt(kAutoPageLengthOption, 1); }

// Shows the options in the frame's option list; its values are written back
// from there (SaveOptionItems).
void CSembrinFrm::SetOptions() {
  auto it = std::find_if(m_options.begin(), m_options.end(),
                         [](const COptionItem& item) { return item.m_Label == kAutoPageLengthOption; });
  // The old item is removed before the current value is added, so repeated calls do not list the
  // option twice.
  if (it != m_options.end()) m_options.erase(it);
  AddOptionItem(COptionItem(kAutoPageLengthOption, m_bAutoPageLength, 0, "FALSE|TRUE|"));
}

void CSembrinFrm::OnAnnouncement(const VokObjectUpdate& update) {
  m_pending.push_back(update);
  // An update without an object name concerns the whole file.
  const UINT message = update.object.empty() ? g_fileUpdate : g_objectUpdate;
  // If posting fails, no message will come to collect the entry, so it is taken out again.
  // Otherwise later messages would each pick up the update before their own.
  if (!::PostMessage(m_hWnd, message, 0, 0)) m_pending.pop_back();
}

LRESULT CSembrinFrm::OnVokFileUpdate(WPARAM, LPARAM lParam) {
  if (lParam) {
    // The update is read in place, so the sender must keep it alive until this handler returns.
    Dispatch(*reinterpret_cast<const CVokUpdateMessage*>(lParam), true);
  } else if (!m_pending.empty()) {
    // Copied and removed before dispatching, so the queue is already in order if refreshing the
    // documents leads to another announcement.
    const VokObjectUpdate update = m_pending.front();
    m_pending.pop_front();
    Dispatch(update, true);
  }
  return 0;
}

LRESULT CSembrinFrm::OnVokObjectUpdate(WPARAM, LPARAM lParam) {
  if (lParam) {
    Dispatch(*reinterpret_cast<const CVokUpdateMessage*>(lParam), false);
  } else if (!m_pending.empty()) {
    // Both handlers share one queue; entries and messages are added in the same order, so the
    // front entry is the one this message was posted for.
    const VokObjectUpdate update = m_pending.front();
    m_pending.pop_front();
    Dispatch(update, false);
  }
  return 0;
}

BOOL CSembrinFrm::OnShowPopupMenu(CPopupMenu* pMenuPopup) { return pMenuPopup != nullptr; }

LRESULT CSembrinFrm::OnToolbarReset(WPARAM, LPARAM) { return 0; }

void CSembrinFrm::Dispatch(const VokObjectUpdate& update, bool wholeFile) {
  for (CDocument* document : OpenDocumentsOf(AfxGetApp())) {
    auto* doc = dynamic_cast<CSembrinDoc*>(document);
    // Open documents of other classes are passed over.
    if (!doc) continue;
    if (wholeFile) doc->OnWellDataUpdate(update.file.c_str());
    else doc->OnVokObjectUpdate(update.file.c_str(), update.object.c_str(), update.kind);
  }
}
