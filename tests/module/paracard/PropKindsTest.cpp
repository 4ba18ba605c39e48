// Each parameter type gets its kind of property: what a stored value shows
// as, what may be entered, and what an entry stores in the current layer.
#include "PaneTestSupport.h"
#include "module/paracard/ParaPropKinds.h"
#include "platform/ui/BCGPColorProp.h"

namespace {

// Opens one pane whose configuration has a parameter of each kind under test, all in the group
// All, so a test can reach any kind by its label. Labels such as Kind find the property, while
// names such as K find the stored value.
class PropKindsTest : public PaneTest {
 protected:
  PropKindsTest() {
    // Defaults pair with the parameters by position: K gets 2, E gets HIGH, B gets 0, and so on to
    // S with abc. The type words mix upper and lower case, so reading them must not depend on
    // case.
    WriteCfg("PARCARD_CFG\r\nINPNAME\r\n{\r\n"
             "\tK=Kind,enumn A1 B2 C3\r\n\tE=Level,ENUM LOW HIGH\r\n\tB=Flag,bool\r\n\tI=Count,int\r\n"
             "\tF=Factor,float\r\n\tC=Letter,char\r\n\tCOL=Colour,color\r\n\tS=Text,string\r\n}\r\n"
             "PARA\r\n{\r\n\t2,HIGH,0,5,0.5,xy,255,abc,\r\n}\r\n"
             "GROUP\r\n{\r\n\tAll,K,E,B,I,F,C,COL,S\r\n}\r\n");
    // The layer stores only F, so the other properties show their defaults until a test enters
    // something.
    OpenPane("1000,1100\r\nF=0.5\r\nend\r\n");
  }
  // The value the layer holds for a name, "" when none.
  std::string Stored(const char* name) const {
    const DEPTHZONE* layer = well->m_ParaCard.GetLayer(0);
    // Names and values are parallel arrays, so the index of a matching name picks its value.
    for (INT_PTR k = 0; k < layer->names.GetSize(); ++k)
      if (layer->names[k] == CString(name)) return layer->values[k].str();
    return "";
  }
};

TEST_F(PropKindsTest, StoredValuesShowByTheirKind) {
  // The numbered list counts from one, so K=2 shows as B2. The flag's 0 shows as false, the
  // letter's default xy is cut to x, and the colour stays a decimal number.
  EXPECT_EQ(ShownBefore(*pane, " | "),
            "All[Kind=B2,Level=HIGH,Flag=false,Count=5,Factor=0.5,Letter=x,Colour=255,Text=abc]");
  EXPECT_EQ(Prop(*pane, "Count")->GetValidChars(), CString("1234567890"));
  EXPECT_EQ(Prop(*pane, "Factor")->GetValidChars(), CString("1234567890.-"));
  EXPECT_EQ(Prop(*pane, "Letter")->GetEditMask(), CString("a"));
  EXPECT_EQ(Prop(*pane, "Letter")->GetEditTemplate(), CString("_"));
  auto* colour = dynamic_cast<CBCGPColorProp*>(Prop(*pane, "Colour"));
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(colour->GetOtherLabel(), CString("Other..."));
  EXPECT_EQ(colour->GetAutomaticLabel(), CString("Default"));
  // Both list kinds refuse free typing, so a user can only pick one of the options.
  for (const char* options : {"Kind", "Level"}) {
    EXPECT_FALSE(Prop(*pane, options)->IsAllowEdit()) << options;
  }
  EXPECT_EQ(Prop(*pane, "Kind")->GetOptionCount(), 3);
  EXPECT_STREQ(Prop(*pane, "Kind")->GetOption(2), "C3");
}

TEST_F(PropKindsTest, ValuesSetAgainFollowTheKindRules) {
  struct Case {
    const char* label;
    const char* type;
    const char* value;
    const char* shown;
  };
  // A number past the three options, 9, still shows C3, while the plain list shows middle although
  // it is no option. For the flag, abc counts as true and 0 as false.
  for (const Case& c : {Case{"Kind", "enumn A1 B2 C3", "3", "C3"}, Case{"Kind", "enumn A1 B2 C3", "9", "C3"},
                        Case{"Level", "enum LOW HIGH", "middle", "middle"}, Case{"Flag", "bool", "abc", "true"},
                        Case{"Flag", "bool", "0", "false"}, Case{"Count", "int", "12", "12"},
                        Case{"Letter", "char", "qrs", "q"}, Case{"Letter", "char", "", ""},
                        Case{"Colour", "color", "65280", "65280"}, Case{"Factor", "float", "-1.5", "-1.5"}}) {
    CBCGPProp* prop = Prop(*pane, c.label);
    ASSERT_NE(prop, nullptr) << c.label;
    // The type is handed in with each value, and the same property is used again for several
    // cases, so each case starts from what the previous one left.
    pane->SetPropValue(prop, c.type, c.value);
    EXPECT_EQ(prop->FormatProperty(), CString(c.shown)) << c.label << " " << c.value;
  }
}

TEST_F(PropKindsTest, EntriesAreCheckedByTheKindAndStoredAsTheCardWritesThem) {
  struct Case {
    const char* label;
    const char* entered;
    bool accepted;
    const char* name;
    const char* stored;  // a refused entry leaves what was stored
  };
  // The order matters: each refused entry follows an accepted one for the same parameter and
  // expects that value to survive, as when -3 leaves Count at 12. The refused -3 and 1e3 hold a
  // character missing from the valid characters of their kind.
  for (const Case& c : {Case{"Kind", "C3", true, "K", "3"}, Case{"Kind", "D4", false, "K", "3"},
                        Case{"Level", "LOW", true, "E", "LOW"}, Case{"Flag", "true", true, "B", "1"},
                        Case{"Flag", "false", true, "B", "0"}, Case{"Count", "12", true, "I", "12"},
                        Case{"Count", "-3", false, "I", "12"}, Case{"Factor", "-1.5", true, "F", "-1.5"},
                        Case{"Factor", "1e3", false, "F", "-1.5"}, Case{"Letter", "z", true, "C", "z"},
                        Case{"Letter", "zz", false, "C", "z"}, Case{"Colour", "65280", true, "COL", "65280"},
                        Case{"Text", "two words", true, "S", "two words"}}) {
    EXPECT_EQ(Enter(*pane, c.label, c.entered), c.accepted) << c.label << " " << c.entered;
    EXPECT_EQ(Stored(c.name), c.stored) << c.label << " " << c.entered;
  }
  EXPECT_TRUE(well->m_ParaCard.IsModified());
}

// Calls the conversion directly, without card or pane, so it covers texts that the property list
// might not let through.
TEST(ParaKindsTest, OneConversionForEveryEnteredValue) {
  using corvane::card::StoredValue;
  struct Case {
    const char* type;
    const char* text;
    const char* stored;
  };
  // For a flag, 0 and false in either case give 0, and the other texts tried, even the empty one,
  // give 1. A numbered list finds b2 as its second option despite the case and passes the unknown
  // Z through. Numbers are not normalised, so 07 stays 07.
  for (const Case& c : {Case{"BOOL", "0", "0"}, Case{"bool", "FALSE", "0"}, Case{"BOOL", "false", "0"},
                        Case{"BOOL", "true", "1"}, Case{"BOOL", "yes", "1"}, Case{"BOOL", "", "1"},
                        Case{"ENUMN A1 B2 C3", "b2", "2"}, Case{"enumn A1 B2 C3", "Z", "Z"},
                        Case{"ENUM A B", "B", "B"}, Case{"INT", "07", "07"}, Case{"float", "false", "false"}}) {
    EXPECT_EQ(StoredValue(c.type, c.text), CString(c.stored)) << c.type << " " << c.text;
  }
}

}  // namespace
