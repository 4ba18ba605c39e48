/*
 * Forwards the data copy, paste and edit commands, their update requests and two ranges of menu
 * ids to the plot object held by reference. Nothing is decided here: the object's update handlers
 * set the state on the CCmdUI passed through. The object must outlive this target, since each
 * handler uses m_obj directly.
 */
#include "module/objects/base/VokDrawObjCommands.h"

#include "module/objects/base/VokDrawObj.h"
#include "module/res/ResourceIds.h"

BEGIN_MESSAGE_MAP(CVokDrawObjCommands, CCmdTarget)
  ON_COMMAND(ID_OBJECT_DATA_COPY, OnObjectDataCopy)
  ON_UPDATE_COMMAND_UI(ID_OBJECT_DATA_COPY, OnUpdateObjectDataCopy)
  ON_COMMAND(ID_OBJECT_DATA_PASTE, OnObjectDataPaste)
  ON_UPDATE_COMMAND_UI(ID_OBJECT_DATA_PASTE, OnUpdateObjectDataPaste)
  ON_COMMAND(ID_OBJECT_DATA_EDIT, OnObjectDataEdit)
  ON_UPDATE_COMMAND_UI(ID_OBJECT_DATA_EDIT, OnUpdateObjectDataEdit)
  ON_COMMAND_RANGE(ID_ZONE_CROSS_FIRST, ID_ZONE_CROSS_LAST, OnZoneCross)
  ON_COMMAND_RANGE(ID_ZONE_SCRIPT_FIRST, ID_ZONE_SCRIPT_LAST, OnZoneScript)
END_MESSAGE_MAP()

void CVokDrawObjCommands::OnObjectDataCopy() { m_obj.OnObjectDataCopy(); }
void CVokDrawObjCommands::OnUpdateObjectDataCopy(CCmdUI* pCmdUI) { m_obj.OnUpdateObjectDataCopy(pCmdUI); }
void CVokDrawObjCommands::OnObjectDataPaste() { m_obj.OnObjectDataPaste(); }
void CVokDrawObjCommands::OnUpdateObjectDataPaste(CCmdUI* pCmdUI) { m_obj.OnUpdateObjectDataPaste(pCmdUI); }
void CVokDrawObjCommands::OnObjectDataEdit() { m_obj.OnObjectDataEdit(); }
void CVokDrawObjCommands::OnUpdateObjectDataEdit(CCmdUI* pCmdUI) { m_obj.OnUpdateObjectDataEdit(pCmdUI); }
// The menu id is passed on unchanged, so the object's handler receives the id itself and not an
// index into the range.
void CVokDrawObjCommands::OnZoneCross(UINT id) { m_obj.OnZoneCross(id); }
void CVokDrawObjCommands::OnZoneScript(UINT id) { m_obj.OnZoneScript(id); }
