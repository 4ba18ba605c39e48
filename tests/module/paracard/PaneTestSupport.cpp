/*
 * Opens a parameter pane on a well and lets tests drive it and read it back as plain text. The
 * usual path is OpenPane, which attaches a well to a data file and has OpenPaneOf choose the layer
 * and send the well's edit command; the results stay in the fixture's well and pane. The list
 * helpers find rows by their displayed labels and turn sections into short strings for comparison.
 * The toolbar helpers refresh the button states before they look at or click a button.
 */
#include "PaneTestSupport.h"

#include "module/objects/well/WellResourceIds.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/MessageQueue.h"

// The three parameters are all in a group, so the general section stays empty. SP and RW have no
// alias, while POR is both a parameter and an output curve.
const char kPaneCfg[] =
    "PARCARD_CFG\r\n"
    "INCURVE\r\n{\r\n\tGR=Gamma\r\n\tSP=\r\n}\r\n"
    "OUTCURVE\r\n{\r\n\tPOR=Porosity\r\n}\r\n"
    "INPNAME\r\n{\r\n\tPOR=Porosity,float\r\n\tSW=Saturation,float\r\n\tRW=,float,Water resistivity\r\n}\r\n"
    "PARA\r\n{\r\n\t0.2,0.5,0.05,\r\n}\r\n"
    "GROUP\r\n{\r\n\tRock,POR\r\n\tFluid,SW,RW\r\n}\r\n";

// Each layer sets one parameter, so effective values depend on the layers above: layer 1 has
// SW=0.6 and takes POR=0.1 from layer 0, and layer 2 has POR=0.3 and takes SW=0.6 from layer 1.
const char kThreeLayers[] = "1000,1010\r\nPOR=0.1\r\n1010,1020\r\nSW=0.6\r\n1020,1030\r\nPOR=0.3\r\nend\r\n";

// The key state is shared by the whole process, so modifiers left by an earlier test are cleared.
PaneTest::PaneTest() { AfxResetKeyState(); }

PaneTest::~PaneTest() {
  // The wells and their panes go while the frames are there.
  doc.DeleteContents();
}

CParaCardBar* PaneTest::OpenPaneOf(CWellObj* well, int layer) {
  // Zone and selection must be in place before the command opens the pane. With -1 the selection
  // stays empty; cast to WORD it would become 65535.
  well->m_nCurZone = layer;
  well->m_SelZones.RemoveAll();
  if (layer >= 0) well->m_SelZones.Add(static_cast<WORD>(layer));
  AfxDispatchCommand(well, ID_WELL_PARA_VISUAL_EDIT);
  return well->GetParaBar();
}

CParaCardBar* PaneTest::OpenPane(const std::optional<std::string>& card, int layer, const std::string& file) {
  well = AttachedWell(DataFile(card, file));
  pane = OpenPaneOf(well, layer);
  // A fatal ASSERT cannot be used in a function that returns a value, so a missing pane is only
  // recorded and null is returned.
  EXPECT_NE(pane, nullptr);
  return pane;
}

// Gives "Section[label=value,label=value] | Section[...]" in the order of the list.
std::string PaneTest::Shown(CParaCardBar& pane) {
  std::string out;
  CParaPropList& list = pane.GetPropList();
  for (int s = 0; s < list.GetPropertyCount(); ++s) {
    const CBCGPProp* section = list.GetProperty(s);
    out += (s ? " | " : "") + section->GetName().str() + "[";
    for (int k = 0; k < section->GetSubItemsCount(); ++k) {
      CBCGPProp* prop = section->GetSubItem(k);
      out += (k ? "," : "") + prop->GetName().str() + "=" + prop->FormatProperty().str();
    }
    out += "]";
  }
  return out;
}

// If the marker does not occur, find gives npos and the whole text is returned.
std::string PaneTest::ShownBefore(CParaCardBar& pane, const std::string& marker) {
  const std::string shown = Shown(pane);
  return shown.substr(0, shown.find(marker));
}

std::string PaneTest::Titles(CParaCardBar& pane) {
  std::string out;
  CParaPropList& list = pane.GetPropList();
  for (int s = 0; s < list.GetPropertyCount(); ++s)
    out += (s ? " | " : "") + list.GetProperty(s)->GetName().str() + "(" +
           std::to_string(list.GetProperty(s)->GetSubItemsCount()) + ")";
  return out;
}

CBCGPProp* PaneTest::Section(CParaCardBar& pane, const std::string& title) {
  CParaPropList& list = pane.GetPropList();
  for (int s = 0; s < list.GetPropertyCount(); ++s)
    if (list.GetProperty(s)->GetName() == CString(title)) return list.GetProperty(s);
  return nullptr;
}

// An empty section searches them all and the first match wins. Name the section when a label may
// occur in more than one; null means no match.
CBCGPProp* PaneTest::Prop(CParaCardBar& pane, const std::string& label, const std::string& section) {
  CParaPropList& list = pane.GetPropList();
  for (int s = 0; s < list.GetPropertyCount(); ++s) {
    CBCGPProp* sec = list.GetProperty(s);
    if (!section.empty() && sec->GetName() != CString(section)) continue;
    for (int k = 0; k < sec->GetSubItemsCount(); ++k)
      if (sec->GetSubItem(k)->GetName() == CString(label)) return sec->GetSubItem(k);
  }
  return nullptr;
}

// False means either that no row has this label or that the list refused the text.
bool PaneTest::Enter(CParaCardBar& pane, const std::string& label, const std::string& text) {
  CBCGPProp* prop = Prop(pane, label);
  return prop && pane.GetPropList().SetPropertyText(prop, CString(text));
}

// Button states are worked out on update, so without the refresh this would report the state
// before the last change.
bool PaneTest::Enabled(CParaCardBar& pane, UINT command) {
  pane.UpdateToolBar();
  return pane.GetToolBar().IsButtonEnabled(command);
}

int PaneTest::Checked(CParaCardBar& pane, UINT command) {
  pane.UpdateToolBar();
  return pane.GetToolBar().GetButtonCheck(command);
}

BOOL PaneTest::Press(CParaCardBar& pane, UINT command) {
  pane.UpdateToolBar();
  return pane.GetToolBar().ClickButton(command);
}

// Sends the command straight to the list, past the toolbar and its button states.
void PaneTest::ListCommand(CParaCardBar& pane, UINT command) {
  pane.GetPropList().SendMessage(WM_COMMAND, command, 0);
}

std::string PaneTest::EditorText(CParaCardBar& pane) {
  CString text;
  pane.GetEditor().GetWindowText(text);
  return text.str();
}
