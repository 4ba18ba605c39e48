// The pane's property list: its context menu, its size rule and the
// commands that edit the method's definitions: groups, parameters and
// curves, and the configuration file.
#include "module/paracard/ParaPropList.h"

#include <algorithm>
#include <memory>

#include "module/paracard/AddParaDlg.h"
#include "module/paracard/CardText.h"
#include "module/paracard/CurvePropertyDlg.h"
#include "module/paracard/ParaCard.h"
#include "module/paracard/ParaCardBar.h"
#include "module/paracard/ParaCardIds.h"
#include "module/paracard/ParaGroupNameDlg.h"
#include "module/paracard/ParaPropKinds.h"
#include "module/paracard/ParaPropertyDlg.h"
#include "module/res/ModuleResources.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/BCGPWorkspace.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WinApp.h"

// The list is the target of its own menu commands. Each command is paired with an update handler
// that enables it from the current selection; renaming and deleting a group share one such
// handler, as do changing and removing a parameter.
IMPLEMENT_DYNAMIC(CParaPropList, CBCGPPropList)

BEGIN_MESSAGE_MAP(CParaPropList, CBCGPPropList)
  ON_WM_CONTEXTMENU()
  ON_WM_SIZE()
  ON_COMMAND(ID_PARA_ADD_GROUP, OnAddGroup)
  ON_UPDATE_COMMAND_UI(ID_PARA_ADD_GROUP, OnUpdateAddGroup)
  ON_COMMAND(ID_PARA_RENAME_GROUP, OnRenameGroup)
  ON_UPDATE_COMMAND_UI(ID_PARA_RENAME_GROUP, OnUpdateGroupCommand)
  ON_COMMAND(ID_PARA_DELETE_GROUP, OnDeleteGroup)
  ON_UPDATE_COMMAND_UI(ID_PARA_DELETE_GROUP, OnUpdateGroupCommand)
  ON_COMMAND(ID_PARA_GROUP_UP, OnGroupUp)
  ON_UPDATE_COMMAND_UI(ID_PARA_GROUP_UP, OnUpdateGroupUp)
  ON_COMMAND(ID_PARA_GROUP_DOWN, OnGroupDown)
  ON_UPDATE_COMMAND_UI(ID_PARA_GROUP_DOWN, OnUpdateGroupDown)
  ON_COMMAND(ID_PARA_ADD, OnAddPara)
  ON_UPDATE_COMMAND_UI(ID_PARA_ADD, OnUpdateAddPara)
  ON_COMMAND(ID_PARA_CHANGE, OnChangePara)
  ON_UPDATE_COMMAND_UI(ID_PARA_CHANGE, OnUpdateParaCommand)
  ON_COMMAND(ID_PARA_REMOVE, OnRemovePara)
  ON_UPDATE_COMMAND_UI(ID_PARA_REMOVE, OnUpdateParaCommand)
  ON_COMMAND(ID_PARA_UP, OnParaUp)
  ON_UPDATE_COMMAND_UI(ID_PARA_UP, OnUpdateParaUp)
  ON_COMMAND(ID_PARA_DOWN, OnParaDown)
  ON_UPDATE_COMMAND_UI(ID_PARA_DOWN, OnUpdateParaDown)
  ON_COMMAND(ID_PARA_SAVE_CONFIG, OnSaveConfig)
  ON_UPDATE_COMMAND_UI(ID_PARA_SAVE_CONFIG, OnUpdateSaveConfig)
END_MESSAGE_MAP()

namespace {

using corvane::card::ItemAt;
using corvane::card::SameName;

// The value column is this wide; the name column takes the rest.
constexpr int kValueColumnWidth = 100;
// A divisor: the description area gets a quarter of the list's height.
constexpr int kDescriptionShare = 4;

// A section is a group at the top level; a group nested under another property does not count.
bool IsSection(const CBCGPProp* prop) { return prop && prop->IsGroup() && !prop->GetParent(); }

// Keeps the card's parallel lists aligned when one is shorter than the names. Setting index 4 in a
// list of 2 first adds empty texts at 2, 3 and 4, then writes the value at 4.
void SetAtGrowing(CStringArray& list, INT_PTR i, const CString& value) {
  while (list.GetSize() <= i) list.Add(CString());
  list[i] = value;
}

// A parallel list may be too short to hold an entry at i; it then has nothing to lose and stays as
// it is.
void RemoveAtIfPresent(CStringArray& list, INT_PTR i) {
  if (i >= 0 && i < list.GetSize()) list.RemoveAt(i);
}

int SubIndexOf(const CBCGPProp* section, const CBCGPProp* prop) {
  for (int k = 0; k < section->GetSubItemsCount(); ++k)
    if (section->GetSubItem(k) == prop) return k;
  return -1;
}

// Either text of one pair is the other's name or alias.
bool Clashes(const CString& name, const CString& alias, const CString& otherName, const CString& otherAlias) {
  // All four pairings are tried, so the alias "Gamma" clashes with another entry's name "Gamma".
  // Empty texts on the first side are skipped; otherwise two entries without an alias would clash.
  for (const CString* a : {&name, &alias})
    for (const CString* b : {&otherName, &otherAlias})
      if (!a->IsEmpty() && SameName(*a, *b)) return true;
  return false;
}

}  // namespace

// ---- sections ----------------------------------------------------------------------------

bool CParaPropList::IsCurveSection(const CBCGPProp* section) {
  // The group test matters because a curve property's data is its index plus one, not a section
  // kind.
  return section && section->IsGroup() && (KindOf(section) == kInCurveSection || KindOf(section) == kOutCurveSection);
}

bool CParaPropList::IsGroupSection(const CBCGPProp* section) {
  return section && section->IsGroup() && (KindOf(section) == kGroupSection || KindOf(section) == kGeneralSection);
}

// The data holds the index plus one, so that 0 can mean a property tied to no curve: data 3 gives
// index 2, data 0 gives -1.
int CParaPropList::CurveIndexOf(const CBCGPProp* prop) {
  return prop && prop->GetData() > 0 ? static_cast<int>(prop->GetData() - 1) : -1;
}

// Climbs from whatever is selected to its top-level ancestor, so a selected parameter yields the
// section that holds it. A top-level property that is no group yields null.
CBCGPProp* CParaPropList::SelectedSection() const {
  CBCGPProp* selected = GetCurSel();
  if (!selected) return nullptr;
  while (selected->GetParent()) selected = selected->GetParent();
  return selected->IsGroup() ? selected : nullptr;
}

// Unlike SelectedSection, this does not climb: the section itself must be selected, so the group
// commands stay off while one of its parameters is selected.
CBCGPProp* CParaPropList::SelectedGroupSection() const {
  CBCGPProp* selected = GetCurSel();
  return IsSection(selected) && IsGroupSection(selected) ? selected : nullptr;
}

// Only a direct child of a section qualifies, so callers may use the result's parent as a section
// without a null check.
CBCGPProp* CParaPropList::SelectedProperty() const {
  CBCGPProp* selected = GetCurSel();
  return selected && !selected->IsGroup() && IsSection(selected->GetParent()) ? selected : nullptr;
}

CBCGPProp* CParaPropList::FindSection(SectionKind kind) const {
  for (int i = 0; i < GetPropertyCount(); ++i)
    if (KindOf(GetProperty(i)) == kind) return GetProperty(i);
  return nullptr;
}

// Only curve sections are left out, so the title of the section for ungrouped parameters counts as
// taken too. A rename passes its own section as the exception.
CBCGPProp* CParaPropList::FindGroupTitled(const CString& title, const CBCGPProp* except) const {
  for (int i = 0; i < GetPropertyCount(); ++i) {
    CBCGPProp* section = GetProperty(i);
    if (section != except && !IsCurveSection(section) && SameName(section->GetName(), title)) return section;
  }
  return nullptr;
}

// Creates the section on first need and puts it before the input curves. Calling this can
// therefore change the list's top level.
CBCGPProp* CParaPropList::OtherSection() {
  if (CBCGPProp* other = FindSection(kOtherSection)) return other;
  CString title;
  title.LoadString(IDS_PARA_OTHER_GROUP);
  auto* other = new CBCGPProp(title, kOtherSection);
  InsertPropertyBefore(other, FindSection(kInCurveSection));
  return other;
}

// Counts the group sections in front of this one; other kinds are passed over. The result is the
// position in the card's m_Groups, as both keep the same order. Anything but a group section gives
// -1.
int CParaPropList::GroupIndexOf(const CBCGPProp* section) const {
  if (!IsGroupSection(section)) return -1;
  int index = 0;
  for (int i = 0; i < GetPropertyCount() && GetProperty(i) != section; ++i)
    if (IsGroupSection(GetProperty(i))) ++index;
  return index;
}

// The link between a section and its card group is by position alone, not by title. Commands that
// add, delete or swap sections must therefore do the same to m_Groups. Null means no card, no
// group section or no group at that position.
ParaGroup* CParaPropList::GroupOf(const CBCGPProp* section) const {
  const int index = GroupIndexOf(section);
  if (!m_pCard || index < 0 || index >= static_cast<int>(m_pCard->m_Groups.size())) return nullptr;
  return m_pCard->m_Groups[static_cast<size_t>(index)].get();
}

// Collects the members of all sections except the curve sections. One parameter may appear several
// times, once for each property showing it. Callers get a separate list, so they can move or
// replace properties while going through it.
std::vector<CBCGPProp*> CParaPropList::ParameterProps() const {
  std::vector<CBCGPProp*> props;
  for (int s = 0; s < GetPropertyCount(); ++s) {
    const CBCGPProp* section = GetProperty(s);
    if (IsCurveSection(section)) continue;
    for (int k = 0; k < section->GetSubItemsCount(); ++k) props.push_back(section->GetSubItem(k));
  }
  return props;
}

// Walks the group sections and the card's groups in step, comparing titles and member counts but
// not the member names. Without a card there is nothing to differ from, so the answer is true.
bool CParaPropList::MatchesCardGroups() const {
  if (!m_pCard) return true;
  size_t group = 0;
  for (int i = 0; i < GetPropertyCount(); ++i) {
    const CBCGPProp* section = GetProperty(i);
    if (!IsGroupSection(section)) continue;
    if (group >= m_pCard->m_Groups.size()) return false;
    const ParaGroup& card = *m_pCard->m_Groups[group++];
    if (!SameName(section->GetName(), card.m_strName) || section->GetSubItemsCount() != card.m_Paras.GetSize())
      return false;
  }
  // Groups left over on the card after the last section also mean a mismatch.
  return group == m_pCard->m_Groups.size();
}

// Maps the label shown to the name the card defines. A label without a definition stands for
// itself.
CString CParaPropList::NameOf(const CBCGPProp* prop) const {
  const CParaCardBar* pane = Pane();
  const int para = pane ? pane->FindParaByLabel(prop->GetName()) : -1;
  return para >= 0 ? m_pCard->m_ParaNames[para] : prop->GetName();
}

// Null when the parent window is not the pane. The add, change and remove commands test this once
// at their start, and the helpers they call rely on that test.
CParaCardBar* CParaPropList::Pane() const { return dynamic_cast<CParaCardBar*>(GetParent()); }

// The edit commands end here, after list and card agree again. The modified mark set on the card
// is what enables saving the configuration.
void CParaPropList::DefinitionsChanged() {
  AdjustLayout();
  if (m_pCard) m_pCard->SetCfgModified(TRUE);
}

// Takes the member out of its old group's name list but adds it to no other; a caller moving it
// into a group must add the name there itself. If the old section has no card group, only the
// property moves.
void CParaPropList::MoveMember(CBCGPProp* prop, CBCGPProp* to) {
  CBCGPProp* from = prop->GetParent();
  if (ParaGroup* group = GroupOf(from)) {
    // The position has to be found while the property is still in the section, because the name
    // list is matched to the members by position.
    const int k = SubIndexOf(from, prop);
    if (k >= 0 && k < group->m_Paras.GetSize()) group->m_Paras.RemoveAt(k);
  }
  // FALSE keeps the property alive, since it is added to the other section next.
  from->RemoveSubItem(prop, FALSE);
  to->AddSubItem(prop);
}

void CParaPropList::PlaceNew(CBCGPProp* section, CBCGPProp* prop, CBCGPProp* before) {
  section->InsertSubItem(prop, before);
  SetCurSel(prop);
}

// ---- context menu and size ---------------------------------------------------------------

void CParaPropList::OnContextMenu(CWnd*, CPoint point) {
  CPoint client = point;
  ScreenToClient(&client);
  // The menu commands act on the selection, so the property under the pointer is selected before
  // the menu opens.
  SetCurSel(HitTest(client));
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CMenu menu;
  if (!menu.LoadMenu(IDR_PARA_LIST_MENU)) return;
  CMenu* popup = menu.GetSubMenu(0);
  if (!popup) return;
  // The list handles the menu's commands itself, so it says which are enabled.
  auto* workspace = dynamic_cast<CBCGPWorkspace*>(AfxGetApp());
  // Stands in when the application is no such workspace or has no menu manager.
  CContextMenuManager own;
  CContextMenuManager* manager = workspace && workspace->GetContextMenuManager() ? workspace->GetContextMenuManager() : &own;
  manager->ShowPopupMenu(popup->GetSafeHmenu(), point.x, point.y, this, TRUE);
}

void CParaPropList::OnSize(UINT nType, int cx, int cy) {
  CBCGPPropList::OnSize(nType, cx, cy);
  // At a width of 300 the name column gets 200; at 80 the difference would be -20, so it is held
  // at 1.
  SetLeftColumnWidth(std::max(1, cx - kValueColumnWidth));
  if (IsDescriptionArea()) SetDescriptionHeight(cy / kDescriptionShare);
}

// ---- groups ------------------------------------------------------------------------------

bool CParaPropList::AskGroupTitle(CString& title) {
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CParaGroupNameDlg dialog;
  dialog.m_strName = title;
  if (dialog.DoModal() != IDOK || dialog.m_strName.IsEmpty()) return false;
  title = dialog.m_strName;
  return true;
}

void CParaPropList::OnUpdateAddGroup(CCmdUI* pCmdUI) {
  const CBCGPProp* selected = GetCurSel();
  pCmdUI->Enable(IsSection(selected) && !IsCurveSection(selected));
}

void CParaPropList::OnAddGroup() {
  CBCGPProp* selected = GetCurSel();
  if (!m_pCard || (IsSection(selected) && IsCurveSection(selected))) return;
  CString title;
  title.LoadString(IDS_PARA_OTHER_GROUP);
  if (!AskGroupTitle(title)) return;
  // The proposed title is that of the section for ungrouped parameters, so accepting it unchanged
  // is refused once that section exists.
  if (FindGroupTitled(title, nullptr)) {
    AfxMessageBox(IDS_PARA_EXISTS, MB_ICONSTOP, title);
    return;
  }
  // The new group goes in front of the selected section, or to the very top when no section is
  // selected.
  CBCGPProp* before = IsSection(selected) ? selected : GetProperty(0);
  auto* section = new CBCGPProp(title, kGroupSection);
  InsertPropertyBefore(section, before);
  // The card's groups keep the order of the group sections.
  auto group = std::make_unique<ParaGroup>();
  group->m_strName = title;
  // The section is already in the list, so its index is where the card's group belongs: inserted
  // before the second of two groups, it gets index 1. The minimum keeps the insert position within
  // m_Groups if the card has fewer groups than the list shows.
  const auto at = static_cast<size_t>(std::min<int>(GroupIndexOf(section), static_cast<int>(m_pCard->m_Groups.size())));
  m_pCard->m_Groups.insert(m_pCard->m_Groups.begin() + static_cast<std::ptrdiff_t>(at), std::move(group));
  SetCurSel(section);
  DefinitionsChanged();
}

void CParaPropList::OnUpdateGroupCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(SelectedGroupSection() != nullptr); }

void CParaPropList::OnRenameGroup() {
  CBCGPProp* section = SelectedGroupSection();
  if (!section) return;
  CString title = section->GetName();
  if (!AskGroupTitle(title)) return;
  // The section itself is excepted, so confirming the old title is no clash.
  if (FindGroupTitled(title, section)) {
    AfxMessageBox(IDS_PARA_EXISTS, MB_ICONSTOP, title);
    return;
  }
  section->SetName(title);
  if (ParaGroup* group = GroupOf(section)) group->m_strName = title;
  DefinitionsChanged();
}

void CParaPropList::OnDeleteGroup() {
  CBCGPProp* section = SelectedGroupSection();
  if (!section) return;
  if (AfxMessageBox(IDS_PARA_DELETE_GROUP, MB_YESNOCANCEL | MB_ICONQUESTION, section->GetName()) != IDYES) return;
  // Taken now, because the section is gone by the time the card's group is erased.
  const int group = GroupIndexOf(section);
  CBCGPProp* other = OtherSection();
  while (section->GetSubItemsCount() > 0) MoveMember(section->GetSubItem(0), other);
  SetCurSel(other);
  DeleteProperty(section);
  if (m_pCard && group >= 0 && group < static_cast<int>(m_pCard->m_Groups.size()))
    m_pCard->m_Groups.erase(m_pCard->m_Groups.begin() + group);
  DefinitionsChanged();
}

// The group index serves as a list position here, which relies on the group sections standing
// ahead of the others. A neighbour of another kind is no neighbour, so a group cannot move past
// the section for ungrouped parameters or the curves.
CBCGPProp* CParaPropList::NeighbourGroup(int step) const {
  const CBCGPProp* section = SelectedGroupSection();
  const int at = section ? GroupIndexOf(section) : -1;
  CBCGPProp* neighbour = at >= 0 ? GetProperty(at + step) : nullptr;
  return IsGroupSection(neighbour) ? neighbour : nullptr;
}

void CParaPropList::MoveGroup(int step) {
  CBCGPProp* section = GetCurSel();
  CBCGPProp* neighbour = NeighbourGroup(step);
  if (!neighbour) return;
  // Read before the swap, since afterwards the section's index is already the new one.
  const int at = GroupIndexOf(section);
  if (!SwapProperties(section, neighbour)) return;
  // With at = 2 and step = -1 the card's groups 2 and 1 change places. The larger index is
  // checked, so the card is left alone if it does not hold both.
  if (m_pCard && std::max(at, at + step) < static_cast<int>(m_pCard->m_Groups.size()))
    std::swap(m_pCard->m_Groups[static_cast<size_t>(at)], m_pCard->m_Groups[static_cast<size_t>(at + step)]);
  DefinitionsChanged();
}

void CParaPropList::OnUpdateGroupUp(CCmdUI* pCmdUI) { pCmdUI->Enable(NeighbourGroup(-1) != nullptr); }

void CParaPropList::OnUpdateGroupDown(CCmdUI* pCmdUI) { pCmdUI->Enable(NeighbourGroup(+1) != nullptr); }

void CParaPropList::OnGroupUp() { MoveGroup(-1); }

void CParaPropList::OnGroupDown() { MoveGroup(+1); }

// ---- parameters and curves: enabling -----------------------------------------------------

void CParaPropList::OnUpdateAddPara(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pCard && GetCurSel() != nullptr); }

void CParaPropList::OnUpdateParaCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pCard && SelectedProperty() != nullptr); }

void CParaPropList::OnUpdateParaUp(CCmdUI* pCmdUI) { pCmdUI->Enable(NeighbourMember(-1) != nullptr); }

void CParaPropList::OnUpdateParaDown(CCmdUI* pCmdUI) { pCmdUI->Enable(NeighbourMember(+1) != nullptr); }

// ---- adding ------------------------------------------------------------------------------

void CParaPropList::OnAddPara() {
  CBCGPProp* section = SelectedSection();
  if (!m_pCard || !section || !Pane()) return;
  // Null when a section itself is selected; otherwise the new entry goes before the selected one.
  CBCGPProp* before = SelectedProperty();
  // New definitions are made only in the curve sections and the section for ungrouped parameters.
  // A group only takes in parameters that the list already shows elsewhere.
  switch (KindOf(section)) {
    case kInCurveSection:
    case kOutCurveSection: AddCurve(section, before); break;
    case kOtherSection: AddParameter(section, before); break;
    case kGroupSection:
    case kGeneralSection: AddGroupMembers(section); break;
  }
}

// Input and output curves are checked apart, so the same name may occur once in each. The index in
// except is skipped, so an edited curve does not clash with itself; -1 skips none.
bool CParaPropList::CurveExists(BOOL input, const CString& name, const CString& alias, int except) const {
  const CParaCard::CurveLists curves = m_pCard->Curves(input);
  for (INT_PTR i = 0; i < curves.names.GetSize(); ++i)
    if (i != except && Clashes(name, alias, curves.names[i], ItemAt(curves.aliases, i))) return true;
  return false;
}

bool CParaPropList::ParaExists(const CString& name, const CString& alias, int except) const {
  for (INT_PTR i = 0; i < m_pCard->m_ParaNames.GetSize(); ++i)
    if (i != except && Clashes(name, alias, m_pCard->m_ParaNames[i], ItemAt(m_pCard->m_ParaAliases, i))) return true;
  return false;
}

void CParaPropList::AddCurve(CBCGPProp* section, CBCGPProp* before) {
  const BOOL input = KindOf(section) == kInCurveSection;
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CCurvePropertyDlg dialog;
  if (dialog.DoModal() != IDOK || dialog.m_strName.IsEmpty()) return;
  if (CurveExists(input, dialog.m_strName, dialog.m_strAlias, -1)) {
    AfxMessageBox(IDS_CURVE_EXISTS, MB_ICONSTOP, dialog.m_strName);
    return;
  }
  // The members refer to the card's own lists, so writing through this object changes the card.
  const CParaCard::CurveLists curves = m_pCard->Curves(input);
  const INT_PTR curve = curves.names.GetSize();
  SetAtGrowing(curves.names, curve, dialog.m_strName);
  // A new curve is first redirected to its own name.
  SetAtGrowing(curves.redirs, curve, dialog.m_strName);
  SetAtGrowing(curves.aliases, curve, dialog.m_strAlias);
  SetAtGrowing(curves.descs, curve, dialog.m_strDesc);
  CParaCardBar* pane = Pane();
  const std::vector<CString> options = input ? pane->InputCurveOptions(false) : std::vector<CString>();
  // The property is made from the curve's index alone, so the card's lists are filled first.
  PlaceNew(section, pane->MakeCurveProp(input, static_cast<int>(curve), options), before);
  DefinitionsChanged();
}

void CParaPropList::AddParameter(CBCGPProp* section, CBCGPProp* before) {
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CParaPropertyDlg dialog;
  dialog.m_strType = "STRING";
  dialog.m_strDefault = "0";
  if (dialog.DoModal() != IDOK || dialog.m_strName.IsEmpty()) return;
  if (ParaExists(dialog.m_strName, dialog.m_strAlias, -1)) {
    AfxMessageBox(IDS_PARA_EXISTS, MB_ICONSTOP, dialog.m_strName);
    return;
  }
  CParaCard& card = *m_pCard;
  // Converted before it is stored or shown: for the type BOOL an entered "true" becomes "1".
  const CString value = corvane::card::StoredValue(dialog.m_strType, dialog.m_strDefault);
  // The old count is the new parameter's index, and the other lists are filled at that same index.
  const INT_PTR para = card.m_ParaNames.GetSize();
  card.m_ParaNames.Add(dialog.m_strName);
  SetAtGrowing(card.m_ParaAliases, para, dialog.m_strAlias);
  SetAtGrowing(card.m_ParaDescs, para, dialog.m_strDesc);
  SetAtGrowing(card.m_ParaTypes, para, dialog.m_strType);
  // The default belongs at the parameter's own position, whatever the list held before.
  SetAtGrowing(card.m_ParaDefaults, para, value);
  CBCGPProp* prop = Pane()->CreateParaProp(nullptr, dialog.m_strName, dialog.m_strAlias, dialog.m_strType, value,
                                           CParaCardBar::DescriptionText(dialog.m_strDesc, dialog.m_strName, value));
  PlaceNew(section, prop, before);
  DefinitionsChanged();
}

void CParaPropList::AddGroupMembers(CBCGPProp* section) {
  // Every parameter property whose label this section does not show yet.
  std::vector<CBCGPProp*> offered;
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CAddParaDlg dialog;
  // The offered properties are kept in the same order as the dialog's names, so an index the
  // dialog returns picks the property directly.
  for (CBCGPProp* prop : ParameterProps()) {
    if (prop->GetParent() == section) continue;
    bool shown = false;
    for (int j = 0; j < section->GetSubItemsCount() && !shown; ++j)
      shown = SameName(section->GetSubItem(j)->GetName(), prop->GetName());
    if (shown) continue;
    offered.push_back(prop);
    dialog.m_Names.Add(prop->GetName());
  }
  if (dialog.DoModal() != IDOK) return;
  ParaGroup* target = GroupOf(section);
  for (int index : dialog.m_Selected) {
    if (index < 0 || index >= static_cast<int>(offered.size())) continue;
    CBCGPProp* prop = offered[static_cast<size_t>(index)];
    const CString name = NameOf(prop);
    // The move drops the name from the old group's list, and the next line adds it to this one, at
    // the end like the property.
    MoveMember(prop, section);
    if (target) target->m_Paras.Add(name);
  }
  SetCurSel(section);
  DefinitionsChanged();
}

// ---- changing ----------------------------------------------------------------------------

void CParaPropList::OnChangePara() {
  CBCGPProp* prop = SelectedProperty();
  if (!m_pCard || !prop || !Pane()) return;
  if (IsCurveSection(prop->GetParent())) ChangeCurve(prop);
  else ChangeParameter(prop);
}

void CParaPropList::ChangeCurve(CBCGPProp* prop) {
  const BOOL input = KindOf(prop->GetParent()) == kInCurveSection;
  const CParaCard::CurveLists curves = m_pCard->Curves(input);
  int curve = CurveIndexOf(prop);
  // A property may carry no valid curve index. The dialog then starts from its label, and
  // confirming it defines a new curve.
  const bool found = curve >= 0 && curve < curves.names.GetSize();
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CCurvePropertyDlg dialog;
  if (found) {
    dialog.m_strName = curves.names[curve];
    dialog.m_strAlias = ItemAt(curves.aliases, curve);
    dialog.m_strDesc = ItemAt(curves.descs, curve);
  } else {
    dialog.m_strName = dialog.m_strAlias = prop->GetName();
  }
  if (dialog.DoModal() != IDOK || dialog.m_strName.IsEmpty()) return;
  // For an undefined curve -1 is passed, so it is checked against every existing one.
  if (CurveExists(input, dialog.m_strName, dialog.m_strAlias, found ? curve : -1)) {
    AfxMessageBox(IDS_CURVE_EXISTS, MB_ICONSTOP, dialog.m_strName);
    return;
  }
  // The new curve goes at the end and is redirected to its own name, and the property is tied to
  // it. A curve that was already defined keeps its redirection.
  if (!found) {
    curve = static_cast<int>(curves.names.GetSize());
    SetAtGrowing(curves.redirs, curve, dialog.m_strName);
    SetCurveIndex(prop, curve);
  }
  SetAtGrowing(curves.names, curve, dialog.m_strName);
  SetAtGrowing(curves.aliases, curve, dialog.m_strAlias);
  SetAtGrowing(curves.descs, curve, dialog.m_strDesc);
  // The label is worked out from the card's lists, so this has to follow the writes above.
  prop->SetName(Pane()->CurveLabel(input, curve));
  prop->SetDescription(CParaCardBar::DescriptionText(dialog.m_strDesc, dialog.m_strName, ItemAt(curves.redirs, curve)));
  DefinitionsChanged();
}

void CParaPropList::ChangeParameter(CBCGPProp* prop) {
  CParaCardBar* pane = Pane();
  CParaCard& card = *m_pCard;
  const CString label = prop->GetName();
  // Negative when the card does not define the label, as with a group member it lacks; confirming
  // the dialog then adds a definition under that label's place in the groups.
  const int para = pane->FindParaByLabel(label);
  CResourceHandleScope resources(AfxGetModuleResourceHandle());
  CParaPropertyDlg dialog;
  if (para >= 0) {
    dialog.m_strName = card.m_ParaNames[para];
    dialog.m_strAlias = ItemAt(card.m_ParaAliases, para);
    dialog.m_strType = ItemAt(card.m_ParaTypes, para);
    dialog.m_strDesc = ItemAt(card.m_ParaDescs, para);
    dialog.m_strDefault = ItemAt(card.m_ParaDefaults, para);
  } else {
    dialog.m_strName = dialog.m_strAlias = label;
    dialog.m_strType = "float";
    dialog.m_strDefault = "-9999";
  }
  if (dialog.DoModal() != IDOK || dialog.m_strName.IsEmpty()) return;
  if (ParaExists(dialog.m_strName, dialog.m_strAlias, para)) {
    AfxMessageBox(IDS_PARA_EXISTS, MB_ICONSTOP, dialog.m_strName);
    return;
  }
  // Copied before the card's entry is overwritten, because the groups are searched for the old
  // name further down.
  const CString oldName = para >= 0 ? card.m_ParaNames[para] : label;
  // Every property that stands for this parameter, in any section, takes the new definition.
  std::vector<CBCGPProp*> shown = ParameterProps();
  std::erase_if(shown, [&](const CBCGPProp* other) { return !SameName(other->GetName(), label); });
  // An existing parameter is overwritten in place; an undefined one gets the index after the last.
  const INT_PTR at = para >= 0 ? para : card.m_ParaNames.GetSize();
  const CString value = corvane::card::StoredValue(dialog.m_strType, dialog.m_strDefault);
  SetAtGrowing(card.m_ParaNames, at, dialog.m_strName);
  SetAtGrowing(card.m_ParaAliases, at, dialog.m_strAlias);
  SetAtGrowing(card.m_ParaTypes, at, dialog.m_strType);
  SetAtGrowing(card.m_ParaDescs, at, dialog.m_strDesc);
  SetAtGrowing(card.m_ParaDefaults, at, value);
  // The groups list the parameter by its new name.
  for (const auto& group : card.m_Groups)
    for (INT_PTR k = 0; k < group->m_Paras.GetSize(); ++k)
      if (SameName(group->m_Paras[k], oldName)) group->m_Paras[k] = dialog.m_strName;
  const CString description = CParaCardBar::DescriptionText(dialog.m_strDesc, dialog.m_strName, value);
  CBCGPProp* selected = nullptr;
  for (CBCGPProp* old : shown) {
    CBCGPProp* made = pane->CreateParaProp(nullptr, dialog.m_strName, dialog.m_strAlias, dialog.m_strType, value,
                                           description);
    if (old == prop) selected = made;
    if (!ReplaceProperty(old, made)) delete made;
  }
  SetCurSel(selected);
  DefinitionsChanged();
}

// ---- removing ----------------------------------------------------------------------------

void CParaPropList::OnRemovePara() {
  CBCGPProp* prop = SelectedProperty();
  if (!m_pCard || !prop || !Pane()) return;
  const CString label = prop->GetName();
  if (AfxMessageBox(IDS_PARA_REMOVE, MB_YESNOCANCEL | MB_ICONQUESTION, label) != IDYES) return;
  CBCGPProp* section = prop->GetParent();
  const SectionKind kind = KindOf(section);
  if (IsGroupSection(section)) {
    // Out of the group, still defined.
    MoveMember(prop, OtherSection());
    SetCurSel(section);
    DefinitionsChanged();
    return;
  }
  // Both lookups need the property or its label as they stand, so they come before the property is
  // destroyed.
  const int curve = CurveIndexOf(prop);
  const int para = Pane()->FindParaByLabel(label);
  // Also kept from the card before its entry is removed, for the properties that still show the
  // label.
  const CString name = para >= 0 ? m_pCard->m_ParaNames[para] : label;
  section->RemoveSubItem(prop, TRUE);
  SetCurSel(section);
  if (kind == kInCurveSection || kind == kOutCurveSection) {
    RemoveCurve(kind == kInCurveSection, curve);
    // The curves after it moved up one place.
    for (int k = 0; k < section->GetSubItemsCount(); ++k)
      if (CurveIndexOf(section->GetSubItem(k)) > curve) SetCurveIndex(section->GetSubItem(k), CurveIndexOf(section->GetSubItem(k)) - 1);
  } else if (para >= 0) {
    RemoveParameter(para);
    // What still shows it elsewhere shows an undefined member now, by its name.
    for (CBCGPProp* other : ParameterProps())
      if (SameName(other->GetName(), label)) other->SetName(name);
  }
  DefinitionsChanged();
}

// The name list decides whether the index is valid. The same position is then removed from all
// four lists, so the later curves stay aligned: after removing 1, the former curve 2 is 1 in each.
void CParaPropList::RemoveCurve(BOOL input, int curve) {
  const CParaCard::CurveLists curves = m_pCard->Curves(input);
  if (curve < 0 || curve >= curves.names.GetSize()) return;
  for (CStringArray* list : {&curves.names, &curves.redirs, &curves.aliases, &curves.descs}) RemoveAtIfPresent(*list, curve);
}

// Removes only the definition. The groups' name lists are untouched, so a group may go on listing
// a name the card no longer defines.
void CParaPropList::RemoveParameter(int para) {
  CParaCard& card = *m_pCard;
  for (CStringArray* list : {&card.m_ParaNames, &card.m_ParaAliases, &card.m_ParaDescs, &card.m_ParaTypes,
                             &card.m_ParaDefaults})
    RemoveAtIfPresent(*list, para);
}

// ---- moving within a section and saving --------------------------------------------------

CBCGPProp* CParaPropList::NeighbourMember(int step) const {
  const CBCGPProp* prop = SelectedProperty();
  return prop ? prop->GetParent()->GetSubItem(SubIndexOf(prop->GetParent(), prop) + step) : nullptr;
}

void CParaPropList::MoveParameter(int step) {
  CBCGPProp* prop = SelectedProperty();
  CBCGPProp* neighbour = NeighbourMember(step);
  if (!neighbour) return;
  CBCGPProp* section = prop->GetParent();
  // The position before the swap, which is still the member's place in the group's name list.
  const int k = SubIndexOf(section, prop);
  if (!section->SwapSubItems(prop, neighbour)) return;
  // Outside a card group only the shown order changes. Inside one, both names must exist in its
  // list: with k = 0 and step = 1 it needs at least two.
  if (ParaGroup* group = GroupOf(section); group && std::max(k, k + step) < group->m_Paras.GetSize())
    std::swap(group->m_Paras[k], group->m_Paras[k + step]);
  DefinitionsChanged();
}

void CParaPropList::OnParaUp() { MoveParameter(-1); }

void CParaPropList::OnParaDown() { MoveParameter(+1); }

void CParaPropList::OnSaveConfig() {
  if (m_pCard) m_pCard->WriteConfig();
}

// Enabled only while the card has changes not yet saved.
void CParaPropList::OnUpdateSaveConfig(CCmdUI* pCmdUI) { pCmdUI->Enable(m_pCard && m_pCard->IsCfgModified()); }
