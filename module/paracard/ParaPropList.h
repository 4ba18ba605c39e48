#pragma once
// CParaPropList: the parameter pane's property list. Besides the card
// pointer it holds the editor of the method's definitions: from its context
// menu the user adds, renames, deletes and moves groups (its sections), and
// adds, changes, removes and moves parameters and curves. The card's groups
// follow the group sections (the n-th group section is the card's n-th
// group, its n-th property the group's n-th member), so that the
// configuration written is what the list shows. Every change marks the
// configuration modified.
//
// Sections carry their kind as item data; a curve property carries the
// 1-based index of its curve, so that each acts on its own curve whatever
// its label.
#include <vector>

#include "platform/ui/BCGPPropList.h"

struct ParaGroup;

class CParaCard;
class CParaCardBar;

class CParaPropList : public CBCGPPropList {
  DECLARE_DYNAMIC(CParaPropList)

 public:
  enum SectionKind : DWORD_PTR { kGroupSection = 0, kGeneralSection, kOtherSection, kInCurveSection, kOutCurveSection };

  static SectionKind KindOf(const CBCGPProp* section) { return static_cast<SectionKind>(section->GetData()); }
  static bool IsCurveSection(const CBCGPProp* section);
  // A section that lists a group (the general group too).
  static bool IsGroupSection(const CBCGPProp* section);
  // The section of a command: the selected section, or the selected property's.
  CBCGPProp* SelectedSection() const;
  CBCGPProp* FindSection(SectionKind kind) const;
  // The index of a curve property's curve in its direction's lists, -1 for none.
  static int CurveIndexOf(const CBCGPProp* prop);
  static void SetCurveIndex(CBCGPProp* prop, int curve) { prop->SetData(static_cast<DWORD_PTR>(curve + 1)); }
  // The properties of every section but the curve sections, in list order.
  std::vector<CBCGPProp*> ParameterProps() const;
  // Whether the group sections still stand for the card's groups (a card
  // read again has groups of its own).
  bool MatchesCardGroups() const;

  CParaCard* m_pCard = nullptr;  // the card whose definitions the list edits; not owned

 protected:
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnAddGroup();
  afx_msg void OnUpdateAddGroup(CCmdUI* pCmdUI);
  afx_msg void OnRenameGroup();
  afx_msg void OnDeleteGroup();
  afx_msg void OnUpdateGroupCommand(CCmdUI* pCmdUI);
  afx_msg void OnGroupUp();
  afx_msg void OnUpdateGroupUp(CCmdUI* pCmdUI);
  afx_msg void OnGroupDown();
  afx_msg void OnUpdateGroupDown(CCmdUI* pCmdUI);
  afx_msg void OnAddPara();
  afx_msg void OnUpdateAddPara(CCmdUI* pCmdUI);
  afx_msg void OnChangePara();
  afx_msg void OnRemovePara();
  afx_msg void OnUpdateParaCommand(CCmdUI* pCmdUI);
  afx_msg void OnParaUp();
  afx_msg void OnUpdateParaUp(CCmdUI* pCmdUI);
  afx_msg void OnParaDown();
  afx_msg void OnUpdateParaDown(CCmdUI* pCmdUI);
  afx_msg void OnSaveConfig();
  afx_msg void OnUpdateSaveConfig(CCmdUI* pCmdUI);
  DECLARE_MESSAGE_MAP()

 private:
  CParaCardBar* Pane() const;
  // The selected section when it lists a group, else nullptr.
  CBCGPProp* SelectedGroupSection() const;
  // The selected property when it is no section, else nullptr.
  CBCGPProp* SelectedProperty() const;
  // Another section (the curve sections left out) already titled so, or nullptr.
  CBCGPProp* FindGroupTitled(const CString& title, const CBCGPProp* except) const;
  // The other-parameters section, made right before the curve sections when missing.
  CBCGPProp* OtherSection();
  // Lays the list out again and marks the configuration modified.
  void DefinitionsChanged();
  // The card's group of a group section, nullptr for other sections.
  ParaGroup* GroupOf(const CBCGPProp* section) const;
  int GroupIndexOf(const CBCGPProp* section) const;
  // The name a property stands for: its parameter's, else the label itself.
  CString NameOf(const CBCGPProp* prop) const;
  // Asks for a group title; FALSE when cancelled or empty.
  bool AskGroupTitle(CString& title);
  // Adding and changing, by the kind of section.
  void AddCurve(CBCGPProp* section, CBCGPProp* before);
  void AddParameter(CBCGPProp* section, CBCGPProp* before);
  void AddGroupMembers(CBCGPProp* section);
  void ChangeCurve(CBCGPProp* prop);
  void ChangeParameter(CBCGPProp* prop);
  // Whether another curve of the direction than `except` has the name or alias.
  bool CurveExists(BOOL input, const CString& name, const CString& alias, int except) const;
  // Whether another parameter than `except` has the name or alias.
  bool ParaExists(const CString& name, const CString& alias, int except) const;
  // Moves a property to the end of another section, taking it out of the
  // members of its own section's group.
  void MoveMember(CBCGPProp* prop, CBCGPProp* to);
  // Places a new property before `before` (in the section), else at its end, and selects it.
  void PlaceNew(CBCGPProp* section, CBCGPProp* prop, CBCGPProp* before);
  void RemoveCurve(BOOL input, int curve);
  void RemoveParameter(int para);
  // The neighbour (step -1 before, +1 after) of the selected group section
  // among the group sections, or of the selected property in its section;
  // nullptr when there is none to swap with.
  CBCGPProp* NeighbourGroup(int step) const;
  CBCGPProp* NeighbourMember(int step) const;
  // Swaps the selection with that neighbour, and the card's groups or the
  // group's members with them.
  void MoveGroup(int step);
  void MoveParameter(int step);
};
