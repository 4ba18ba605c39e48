#pragma once
// The message map of a depth-indexed object. Plot objects are plain objects,
// not command targets, so each object owns one of these, which hands the
// commands and their update requests to the object's handlers.
#include "platform/ui/CmdTarget.h"

class CCmdUI;
class CVokDrawObj;

class CVokDrawObjCommands : public CCmdTarget {
 public:
  explicit CVokDrawObjCommands(CVokDrawObj& obj) : m_obj(obj) {}

 protected:
  afx_msg void OnObjectDataCopy();
  afx_msg void OnUpdateObjectDataCopy(CCmdUI* pCmdUI);
  afx_msg void OnObjectDataPaste();
  afx_msg void OnUpdateObjectDataPaste(CCmdUI* pCmdUI);
  afx_msg void OnObjectDataEdit();
  afx_msg void OnUpdateObjectDataEdit(CCmdUI* pCmdUI);
  afx_msg void OnZoneCross(UINT id);
  afx_msg void OnZoneScript(UINT id);
  DECLARE_MESSAGE_MAP()

  CVokDrawObj& m_obj;
};
