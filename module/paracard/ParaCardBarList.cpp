// The pane's property list: its sections filled from the card, the kind of
// property each parameter type gets, the values of a layer shown, and an
// edit stored into the current layer.
#include <algorithm>

#include "module/objects/well/WellObj.h"
#include "module/paracard/CardText.h"
#include "module/paracard/ParaCard.h"
#include "module/paracard/ParaCardBar.h"
#include "module/paracard/ParaCardIds.h"
#include "module/paracard/ParaPropKinds.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/BCGPColorProp.h"
#include "suite/datalib/VokIO.h"

namespace {

using corvane::card::ItemAt;
using corvane::card::ParaKind;
using corvane::card::SameName;

// The characters a property accepts while being typed into. They limit single characters, not the
// form of the number; an integer has no sign among them, other numbers may have one.
constexpr char kIntChars[] = "1234567890";
constexpr char kNumberChars[] = "1234567890.-";
// Shown by ShowLayer in a property whose label matches no parameter of the card.
constexpr char kUnknownValue[] = "-9999";

// The first character of a text, a whole UTF-8 sequence.
CString FirstCharacter(const CString& value) {
  // CharacterLength is asked at offset 0, so there must be at least one byte.
  if (value.IsEmpty()) return value;
  return CString(value.str().substr(0, corvane::card::CharacterLength(value.str(), 0)));
}

// "empty" first, then every curve of the data file in directory order; nothing when it does not open.
std::vector<CString> DataFileCurves(const CString& path, bool leadingEmpty) {
  std::vector<CString> curves;
  CVokIO file(path);
  // A file that does not open gives no entries at all, not even the leading empty one, which is
  // added further down.
  if (path.IsEmpty() || !file.Open(VOK_OPEN_READ)) return curves;
  if (leadingEmpty) curves.emplace_back();
  char name[64] = {};
  // Each search starts one past the last hit, and a negative index ends the loop. With curves at 2
  // and 5 the searches start at 0, 3 and 6.
  for (int i = file.FindObjectName(name, 0, VOK_KIND_CHANNEL, VOK_SUBKIND_CURVE); i >= 0;
       i = file.FindObjectName(name, i + 1, VOK_KIND_CHANNEL, VOK_SUBKIND_CURVE))
    curves.emplace_back(name);
  file.Close();
  return curves;
}

// What a stored value shows as in a property of a kind without options or colour.
CPropValue PlainValue(ParaKind kind, const CString& value) {
  // Used both when a property is created and when a layer is shown, so the two agree on the
  // value's type. For Bool everything but the exact text "0" is true, an empty value included.
  switch (kind) {
    case ParaKind::Int: return CPropValue(corvane::ParseLong(value.str()));
    case ParaKind::Bool: return CPropValue(value != "0");
    case ParaKind::Char: return CPropValue(FirstCharacter(value));
    default: return CPropValue(value);
  }
}

bool Contains(const std::vector<CString>& names, const CString& name) {
  return std::any_of(names.begin(), names.end(), [&](const CString& n) { return SameName(n, name); });
}

}  // namespace

// ---- labels ------------------------------------------------------------------------------

CString CParaCardBar::ParaLabel(int para) const {
  // An index outside the card's names gives an empty label, so callers may pass the -1 of a failed
  // search.
  if (!m_pCard || para < 0 || para >= m_pCard->m_ParaNames.GetSize()) return CString();
  const CString alias = ItemAt(m_pCard->m_ParaAliases, para);
  return m_bShowParaAlias && !alias.IsEmpty() ? alias : m_pCard->m_ParaNames[para];
}

int CParaCardBar::FindParaByLabel(const CString& label) const {
  if (!m_pCard) return -1;
  // Compares the labels as currently shown, so the answer changes with the alias switch. When two
  // parameters share a label, the first one stands for both.
  for (INT_PTR i = 0; i < m_pCard->m_ParaNames.GetSize(); ++i)
    if (SameName(ParaLabel(static_cast<int>(i)), label)) return static_cast<int>(i);
  return -1;
}

CString CParaCardBar::CurveLabel(BOOL input, int curve) const {
  if (!m_pCard) return CString();
  const CParaCard::CurveLists curves = m_pCard->Curves(input);
  // An empty alias is not replaced by the name here. That does no harm to storing, because a
  // curve's property is found again by its index, not by its label.
  return ItemAt(m_bShowParaAlias ? curves.aliases : curves.names, curve);
}

CString CParaCardBar::LabelOfName(const CString& name) const {
  if (!m_bShowParaAlias || !m_pCard) return name;
  // A name the card does not define has no alias and is its own label.
  const int para = m_pCard->FindParaName(name);
  return para >= 0 ? ParaLabel(para) : name;
}

CString CParaCardBar::GetParaType(const CString& label) const { return ParaType(FindParaByLabel(label)); }

CString CParaCardBar::ParaType(int para) const {
  const CString type = m_pCard && para >= 0 ? ItemAt(m_pCard->m_ParaTypes, para) : CString();
  return type.IsEmpty() ? CString("float") : type;
}

CString CParaCardBar::DescriptionText(const CString& description, const CString& name, const CString& value) {
  CString format;
  format.LoadString(IDS_PARA_DESCRIPTION);
  // The three "%s" of the string take the texts in turn; the texts themselves are not formats.
  std::string text;
  // The order of this array is the order in which the markers are filled.
  const CString* const parts[] = {&description, &name, &value};
  size_t next = 0, start = 0;
  // The search runs over the format alone, so a "%s" inside an inserted text stays as it is. With
  // "%s [%s] = %s" and the texts Depth, DEP and 10 the result is "Depth [DEP] = 10". Fewer markers
  // simply leave the later texts out.
  for (size_t at; next < 3 && (at = format.str().find("%s", start)) != std::string::npos; start = at + 2)
    text += format.str().substr(start, at - start) + parts[next++]->str();
  return CString(text + format.str().substr(start));
}

// ---- filling the list --------------------------------------------------------------------

CBCGPProp* CParaCardBar::CreateParaProp(CBCGPProp* section, const CString& name, const CString& alias,
                                        const CString& type, const CString& value, const CString& description) {
  // Must follow the same rule as ParaLabel, since ShowLayer and StoreEdit find the parameter again
  // through the property's name. ParaLabel itself cannot serve here, as an undefined member has no
  // index.
  const CString label = m_bShowParaAlias && !alias.IsEmpty() ? alias : name;
  const ParaKind kind = corvane::card::KindOf(type);
  CBCGPProp* prop = nullptr;
  // There is no default case, so a new kind needs its own entry here; otherwise prop would stay
  // null.
  switch (kind) {
    case ParaKind::Int:
      prop = new CBCGPProp(label, PlainValue(kind, value), description, 0, nullptr, nullptr, kIntChars);
      break;
    case ParaKind::Bool:
    case ParaKind::String:
      prop = new CBCGPProp(label, PlainValue(kind, value), description);
      break;
    case ParaKind::Char:
      prop = new CBCGPProp(label, PlainValue(kind, value), description, 0, "a", "_");
      break;
    case ParaKind::Color: {
      // The stored number is a COLORREF with red in the low byte, so 255 shows as pure red.
      auto* color = new CBCGPColorProp(label, static_cast<COLORREF>(corvane::ParseLong(value.str())), nullptr,
                                       description);
      color->EnableOtherButton("Other...");
      color->EnableAutomaticButton("Default", GetSysColor(COLOR_3DFACE));
      prop = color;
      break;
    }
    case ParaKind::EnumN:
    case ParaKind::Enum: {
      const std::vector<CString> options = corvane::card::TypeOptions(type);
      CString shown = value;
      // EnumN stores a position counted from 1: "2" shows the second option, options[1]. A
      // position outside the list leaves the stored text itself on show.
      if (kind == ParaKind::EnumN) {
        const long position = corvane::ParseLong(value.str());
        if (position >= 1 && position <= static_cast<long>(options.size())) shown = options[static_cast<size_t>(position - 1)];
      } else {
        // Takes over the option's own spelling when the stored text differs only in case; a value
        // that matches no option is shown as stored.
        for (const CString& option : options)
          if (SameName(option, value)) shown = option;
      }
      prop = new CBCGPProp(label, CPropValue(shown), description);
      for (const CString& option : options) prop->AddOption(option);
      // The value can be picked from the options but not typed.
      prop->AllowEdit(FALSE);
      break;
    }
    case ParaKind::Number:
      prop = new CBCGPProp(label, PlainValue(kind, value), description, 0, nullptr, nullptr, kNumberChars);
      break;
  }
  // A section takes the property over; without one it belongs to the caller.
  if (section) section->AddSubItem(prop);
  return prop;
}

void CParaCardBar::SetPropValue(CBCGPProp* prop, const CString& type, const CString& value) {
  if (!prop) return;
  const ParaKind kind = corvane::card::KindOf(type);
  switch (kind) {
    case ParaKind::Color:
      // A property that is not a colour property gets the stored text instead.
      if (auto* color = dynamic_cast<CBCGPColorProp*>(prop)) color->SetColor(static_cast<COLORREF>(corvane::ParseLong(value.str())));
      else prop->SetValue(CPropValue(value));
      break;
    case ParaKind::EnumN: {
      // No such option: the property keeps what it shows.
      const long position = corvane::ParseLong(value.str());
      if (position >= 1 && position <= prop->GetOptionCount()) prop->SetValue(CPropValue(prop->GetOption(position - 1)));
      break;
    }
    case ParaKind::Int:
    case ParaKind::Bool:
    case ParaKind::Char:
    case ParaKind::Enum:
    case ParaKind::String:
    case ParaKind::Number:
      prop->SetValue(PlainValue(kind, value));
      break;
  }
}

void CParaCardBar::FillPropList() {
  // Destroys the old properties, so pointers to them must not be kept across this call. The new
  // ones show defaults; a layer's values need a ShowLayer afterwards.
  m_PropList.RemoveAll();
  m_PropList.EnableHeaderCtrl(FALSE, "Property", "Name");
  m_PropList.EnableDescriptionArea();
  m_PropList.SetVSDotNetLook(TRUE);
  if (!m_pCard) return;
  const CParaCard& card = *m_pCard;
  // The names already placed in a group, so that the section for the others can take what is left.
  std::vector<CString> shown;
  auto addParameter = [&](CBCGPProp* section, const CString& member) {
    // An undefined member shows by its own name, a float without default or description.
    const int para = card.FindParaName(member);
    const CString name = para >= 0 ? card.m_ParaNames[para] : member;
    const CString value = ItemAt(card.m_ParaDefaults, para);
    // The card's spelling is recorded when the parameter is defined. A parameter named by two
    // groups gets a property in each.
    shown.push_back(name);
    CreateParaProp(section, name, ItemAt(card.m_ParaAliases, para), ParaType(para), value,
                   DescriptionText(ItemAt(card.m_ParaDescs, para), name, value));
  };
  for (const auto& group : card.m_Groups) {
    // The number given to a section marks its kind, by which StoreEdit tells curves from
    // parameters.
    auto* section = new CBCGPProp(group->m_strName, group->m_bGeneral ? CParaPropList::kGeneralSection
                                                                       : CParaPropList::kGroupSection);
    for (INT_PTR k = 0; k < group->m_Paras.GetSize(); ++k) addParameter(section, group->m_Paras[k]);
    m_PropList.AddProperty(section, FALSE, FALSE);
  }
  CString title;
  title.LoadString(IDS_PARA_OTHER_GROUP);
  auto* other = new CBCGPProp(title, CParaPropList::kOtherSection);
  for (INT_PTR i = 0; i < card.m_ParaNames.GetSize(); ++i)
    if (!Contains(shown, card.m_ParaNames[i])) addParameter(other, card.m_ParaNames[i]);
  // The list takes over only a section it is given, so an unused one has to be deleted here.
  if (other->GetSubItemsCount() > 0) m_PropList.AddProperty(other, FALSE, FALSE);
  else delete other;
  // The data file is read once and its curves are offered to all inputs. Outputs get no options,
  // because their names are typed freely.
  AddCurveSection(TRUE, InputCurveOptions(true));
  AddCurveSection(FALSE, {});
  m_PropList.AdjustLayout();
}

void CParaCardBar::AddCurveSection(BOOL input, const std::vector<CString>& curves) {
  CString title;
  title.LoadString(input ? IDS_PARA_IN_CURVES : IDS_PARA_OUT_CURVES);
  auto* section = new CBCGPProp(title, input ? CParaPropList::kInCurveSection : CParaPropList::kOutCurveSection);
  // Reads the card without a check; FillPropList has already returned when there is none.
  const CStringArray& names = m_pCard->Curves(input).names;
  for (INT_PTR i = 0; i < names.GetSize(); ++i) section->AddSubItem(MakeCurveProp(input, static_cast<int>(i), curves));
  m_PropList.AddProperty(section, FALSE, FALSE);
}

CBCGPProp* CParaCardBar::MakeCurveProp(BOOL input, int curve, const std::vector<CString>& options) {
  const CParaCard::CurveLists curves = m_pCard->Curves(input);
  const CString name = ItemAt(curves.names, curve);
  const CString redirection = ItemAt(curves.redirs, curve);
  const CString description = ItemAt(curves.descs, curve);
  // An input reads an existing curve: a redirection to none of them shows empty.
  const bool known = !input || Contains(options, redirection);
  // Only the display is blanked: the card keeps the redirection, and the description still names
  // it. If the data file does not open, there are no options and every input shows empty.
  auto* prop = new CBCGPProp(CurveLabel(input, curve), CPropValue(known ? redirection : CString()),
                             DescriptionText(description, name, redirection));
  // Ties the property to its curve, as labels may be empty or repeated.
  CParaPropList::SetCurveIndex(prop, curve);
  if (input) {
    for (const CString& option : options) prop->AddOption(option);
    prop->AllowEdit(FALSE);
  }
  return prop;
}

std::vector<CString> CParaCardBar::InputCurveOptions(bool leadingEmpty) const {
  return m_pCard ? DataFileCurves(m_pCard->m_strWellPath, leadingEmpty) : std::vector<CString>();
}

// ---- showing a layer ---------------------------------------------------------------------

void CParaCardBar::ShowLayer(int n) {
  if (n < 0) return;
  // Must come before m_nLayer changes: a value still being edited is stored through StoreEdit,
  // which writes to the current layer, and it belongs to the old one.
  m_PropList.EndEditItem(TRUE);
  m_nLayer = n;
  if (!m_pCard) return;
  // A card read again (its text saved, a result's card written) brings groups of its own.
  if (HasZoneBar() && !m_PropList.MatchesCardGroups()) FillPropList();
  // Fetched after the possible refill, which would have destroyed properties collected earlier.
  const std::vector<CBCGPProp*> props = m_PropList.ParameterProps();
  // The defaults first; the layers up to n then win in order.
  for (CBCGPProp* prop : props) {
    // Every property is reset, so nothing is left over from the layer shown before.
    const int para = FindParaByLabel(prop->GetName());
    if (para < 0) SetPropValue(prop, "float", kUnknownValue);
    else SetPropValue(prop, ParaType(para), ItemAt(m_pCard->m_ParaDefaults, para));
  }
  // The index stays past the end, and the defaults just set remain on show.
  if (n >= m_pCard->GetLayerCount()) return;
  // A layer names only some parameters, and the rest show through from below. With a default of
  // 10, 12 in layer 0 and 15 in layer 2, layer 1 shows 12 and layer 2 shows 15.
  for (int i = 0; i <= n; ++i) {
    const DEPTHZONE& layer = *m_pCard->GetLayer(i);
    for (INT_PTR k = 0; k < layer.names.GetSize(); ++k) {
      const CString label = LabelOfName(layer.names[k]);
      const CString type = GetParaType(label);
      // Goes on after a match, because a parameter placed in two groups has two properties to
      // update.
      for (CBCGPProp* prop : props)
        if (SameName(prop->GetName(), label)) SetPropValue(prop, type, layer.values[k]);
    }
  }
}

// ---- storing an edit ---------------------------------------------------------------------

LRESULT CParaCardBar::OnPropertyChanged(WPARAM, LPARAM lParam) {
  auto* prop = reinterpret_cast<CBCGPProp*>(lParam);
  // A message about a property of some other list must not change this card.
  if (prop && m_pCard && prop->GetOwnerList() == &m_PropList) StoreEdit(prop);
  return 0;
}

void CParaCardBar::StoreEdit(CBCGPProp* prop) {
  const CBCGPProp* section = prop->GetParent();
  // A section heading has no parent and holds no value to store.
  if (!section) return;
  const CString text = prop->FormatProperty();
  if (CParaPropList::IsCurveSection(section)) {
    const BOOL input = CParaPropList::KindOf(section) == CParaPropList::kInCurveSection;
    // Marked before the toolbar is refreshed, because the Save button's state is read from this
    // flag.
    m_pCard->SetModified(TRUE);
    UpdateToolBar();
    // Refers to the card's own array, so the assignment below changes the card. Redirections
    // belong to the card as a whole, not to a layer.
    CStringArray& redirections = m_pCard->Curves(input).redirs;
    const int curve = CParaPropList::CurveIndexOf(prop);
    if (curve >= 0 && curve < redirections.GetSize()) redirections[curve] = text;
    return;
  }
  const CString label = prop->GetName();
  const int para = FindParaByLabel(label);
  // The property holds the text as displayed, so it is turned into the card's form by the
  // parameter's type.
  const CString value = corvane::card::StoredValue(ParaType(para), text);
  // With names shown the label is the name itself.
  const CString name = m_bShowParaAlias && para >= 0 ? m_pCard->m_ParaNames[para] : label;
  m_pCard->SetModified(TRUE);
  UpdateToolBar();
  DEPTHZONE* layer = m_pCard->GetLayer(m_nLayer);
  if (!layer) return;
  // An existing entry is overwritten in place, so a parameter does not get a second one through
  // editing.
  for (INT_PTR k = 0; k < layer->names.GetSize(); ++k) {
    if (SameName(layer->names[k], name)) {
      layer->values[k] = value;
      return;
    }
  }
  // The layer had no value of its own and was showing a lower layer's or the default. Both arrays
  // grow together, since an entry's name and value share one index. Lower layers stay unchanged,
  // while higher ones without their own value now show this one.
  layer->names.Add(name);
  layer->values.Add(value);
}
