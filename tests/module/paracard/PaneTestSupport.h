#pragma once
// Shared set-up for the pane tests: the card fixture in the module's frames,
// a well whose card is attached and whose pane is open, readable forms of
// what the list shows, and the toolbar's states as idle time leaves them.
#include <optional>
#include <string>

#include "CardTestSupport.h"
#include "module/paracard/ParaCardBar.h"
#include "platform/ui/HostRequestSink.h"

// Input curves GR (Gamma) and SP (none), output POR (Porosity); parameters
// POR (Porosity, 0.2), SW (Saturation, 0.5), RW (no alias, 0.05); groups
// Rock (POR) and Fluid (SW, RW).
extern const char kPaneCfg[];
// Three layers: 1000-1010 POR=0.1, 1010-1020 SW=0.6, 1020-1030 POR=0.3.
extern const char kThreeLayers[];

class PaneTest : public CardTest {
 protected:
  PaneTest();
  ~PaneTest() override;

  // A well on a data file (with the card text as stream when given, and GR
  // from 1000 to 1100), its card attached, its pane opened on the layer.
  CParaCardBar* OpenPane(const std::optional<std::string>& card, int layer = 0, const std::string& file = "W1.vok");
  // The pane of a well opened on its current zone through the well's command.
  static CParaCardBar* OpenPaneOf(CWellObj* well, int layer);

  // "Title[label=value,label=value] | Title[...]" of every section.
  static std::string Shown(CParaCardBar& pane);
  // Shown up to the first occurrence of marker (all of it without one).
  static std::string ShownBefore(CParaCardBar& pane, const std::string& marker);
  // Section titles only, "Title(n)" with the number of its properties.
  static std::string Titles(CParaCardBar& pane);
  // The first property labelled so (in any section, or in the section titled so).
  static CBCGPProp* Prop(CParaCardBar& pane, const std::string& label, const std::string& section = "");
  static CBCGPProp* Section(CParaCardBar& pane, const std::string& title);
  // A user's entry into a property: the list's own SetPropertyText.
  static bool Enter(CParaCardBar& pane, const std::string& label, const std::string& text);
  // The toolbar's buttons after the pane updated them.
  static bool Enabled(CParaCardBar& pane, UINT command);
  static int Checked(CParaCardBar& pane, UINT command);
  // A toolbar button pressed (TRUE when the command ran).
  static BOOL Press(CParaCardBar& pane, UINT command);
  // A command sent to the list as its context menu sends it.
  static void ListCommand(CParaCardBar& pane, UINT command);
  static std::string EditorText(CParaCardBar& pane);

  WellFrames frames;
  CWellObj* well = nullptr;
  CParaCardBar* pane = nullptr;
};
