#pragma once
// CCorvaneToolbar: the object toolbar of the main frame. Its five group
// buttons drop down a menu with the group's built-in object and the plug-in
// tools of that group that the settings store lists; the toolbar keeps the
// descriptors of the tools it listed last, each with the command it gave it.
#include <memory>
#include <vector>

#include "platform/ui/ToolBar.h"
#include "suite/plotbase/QuendarObjInfor.h"

class CPopupMenu;

class CCorvaneToolbar : public CToolBar {
  DECLARE_DYNAMIC(CCorvaneToolbar)

 public:
  CCorvaneToolbar();
  ~CCorvaneToolbar() override;

  // ---- operations, in their slot order
  // Deletes every descriptor.
  virtual void ResetObjInfor();
  // The descriptor at that position of the list, nullptr outside it.
  virtual QuendarObjInfor* GetObjInfor(int index);
  // Fills the menu of group button id: its built-in item, then the tools of
  // its group, which become the toolbar's list. Other ids only empty the list.
  virtual void OnDropDownButton(int id, CPopupMenu* menu);

  // The descriptor of the tool that the last drop-down gave this command;
  // nullptr when it gave none.
  const QuendarObjInfor* FindObjInfor(UINT command) const;
  int GetObjInforCount() const { return static_cast<int>(m_tools.size()); }
  // The plug-in group of a group button, -1 for any other id.
  static int ToolGroupOf(UINT buttonId);

 private:
  struct Tool {
    UINT command = 0;
    std::unique_ptr<QuendarObjInfor> infor;
  };
  std::vector<Tool> m_tools;
};
