#pragma once
// CSembrinFrm: the chart-frame main frame. It creates its own bars (a status
// bar and three toolbars: file and edit, docked side by side, and the plot
// bar, which a derived frame docks beside its own object toolbar), keeps
// the chart-frame options, and hands the registered messages
// "VokFileUpdate" and "VokObjectUpdate" to every open chart-frame document.
// Announcements of the data library arrive as posted messages, so a
// document hears of a rewrite after the command that made it has returned.
#include <deque>

#include "platform/ui/PopupMenu.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"
#include "suite/datalib/VokUpdateHub.h"
#include "suite/plotbase/DraxelMDIFrame.h"

// What both messages carry in lParam when they are sent: the file, and for
// "VokObjectUpdate" the object and its kind. Posted announcements carry 0
// and are taken from the frame's own queue.
using CVokUpdateMessage = VokObjectUpdate;

UINT VokFileUpdateMessage();
UINT VokObjectUpdateMessage();

class CSembrinFrm : public CDraxelMDIFrame {
  DECLARE_DYNCREATE(CSembrinFrm)

 public:
  CSembrinFrm();
  ~CSembrinFrm() override;

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // Reads (writes) the chart-frame options through the option store.
  virtual void GetOptions();
  virtual void SetOptions();
  // A drop-down menu of a toolbar button is about to show; FALSE keeps it closed.
  virtual BOOL OnShowPopupMenu(CPopupMenu* pMenuPopup);
  int m_bAutoPageLength = 1;  // the page length follows the objects

  CStatusBar m_wndStatusBar;
  CToolBar m_wndChartBar;  // file commands
  CToolBar m_wndViewBar;   // plot modes: graphics editing, parent assignment
  CToolBar m_wndEditBar;   // clipboard, delete, undo and redo

  static const char kAutoPageLengthOption[];

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpcs);
  afx_msg void OnDestroy();
  afx_msg LRESULT OnVokFileUpdate(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnVokObjectUpdate(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnToolbarReset(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 protected:
  // Delivers one update to every open chart-frame document.
  void Dispatch(const VokObjectUpdate& update, bool wholeFile);
  void OnAnnouncement(const VokObjectUpdate& update);

 private:
  int m_hubListener = -1;
  std::deque<VokObjectUpdate> m_pending;
};
