#include "hosts/gui/host/GuiClipboard.h"

#include <memory>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

namespace {

bool IsText(UINT format) { return format == CF_TEXT || format == CF_UNICODETEXT; }

// Registered formats travel under their names.
wxDataFormat ToolkitFormat(UINT format) {
  return IsText(format) ? wxDataFormat(wxDF_UNICODETEXT) : wxDataFormat(wxString::FromUTF8(GetClipboardFormatName(format)));
}

// Text on our clipboard is UTF-8 without its terminating zero; CF_UNICODETEXT is UTF-16.
wxString TextOf(UINT format, const std::vector<BYTE>& bytes) {
  if (format == CF_UNICODETEXT) {
    size_t length = bytes.size() & ~size_t{1};
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
      if (bytes[i] == 0 && bytes[i + 1] == 0) {
        length = i;
        break;
      }
    }
    return wxString(reinterpret_cast<const char*>(bytes.data()), wxMBConvUTF16LE(), length);
  }
  std::string text(bytes.begin(), bytes.end());
  if (const size_t zero = text.find('\0'); zero != std::string::npos) text.resize(zero);
  return wxString::FromUTF8(text);
}

std::vector<BYTE> BytesOf(UINT format, const wxString& text) {
  if (format == CF_UNICODETEXT) {
    const wxCharBuffer utf16 = wxMBConvUTF16LE().cWC2MB(text.wc_str());
    std::vector<BYTE> bytes(utf16.data(), utf16.data() + utf16.length());
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
  }
  const std::string utf8 = text.utf8_string();
  std::vector<BYTE> bytes(utf8.begin(), utf8.end());
  bytes.push_back(0);
  return bytes;
}

// The toolkit waits for another program's answer in a loop of its own, where
// idle time runs the update handlers, which ask the clipboard again: a
// clipboard already open is busy, and a nested scope finds nothing.
class ClipboardScope {
 public:
  ClipboardScope() : m_open(wxTheClipboard && !wxTheClipboard->IsOpened() && wxTheClipboard->Open()) {}
  ~ClipboardScope() {
    if (m_open) wxTheClipboard->Close();
  }
  ClipboardScope(const ClipboardScope&) = delete;
  ClipboardScope& operator=(const ClipboardScope&) = delete;
  bool IsOpen() const { return m_open; }

 private:
  bool m_open;
};

}  // namespace

void CGuiClipboard::SetContent(std::map<UINT, std::vector<BYTE>> content) {
  ClipboardScope scope;
  if (!scope.IsOpen()) return;
  if (content.empty()) {
    wxTheClipboard->Clear();
    return;
  }
  auto composite = std::make_unique<wxDataObjectComposite>();
  bool hasText = false;
  for (const auto& [format, bytes] : content) {
    if (IsText(format)) {
      if (hasText) continue;  // one text for both text formats
      hasText = true;
      composite->Add(new wxTextDataObject(TextOf(format, bytes)));
      continue;
    }
    auto* custom = new wxCustomDataObject(ToolkitFormat(format));
    custom->SetData(bytes.size(), bytes.data());
    composite->Add(custom);
  }
  wxTheClipboard->SetData(composite.release());
}

void CGuiClipboard::Empty() {
  ClipboardScope scope;
  if (scope.IsOpen()) wxTheClipboard->Clear();
}

bool CGuiClipboard::IsFormatAvailable(UINT format) {
  ClipboardScope scope;
  return scope.IsOpen() && wxTheClipboard->IsSupported(ToolkitFormat(format));
}

std::optional<std::vector<BYTE>> CGuiClipboard::GetData(UINT format) {
  ClipboardScope scope;
  if (!scope.IsOpen() || !wxTheClipboard->IsSupported(ToolkitFormat(format))) return std::nullopt;
  if (IsText(format)) {
    wxTextDataObject text;
    if (!wxTheClipboard->GetData(text)) return std::nullopt;
    return BytesOf(format, text.GetText());
  }
  wxCustomDataObject custom(ToolkitFormat(format));
  if (!wxTheClipboard->GetData(custom)) return std::nullopt;
  const auto* data = static_cast<const BYTE*>(custom.GetData());
  return std::vector<BYTE>(data, data + custom.GetSize());
}

std::vector<UINT> CGuiClipboard::KnownFormats() {
  std::vector<UINT> formats{CF_TEXT, CF_UNICODETEXT};
  // Registered formats are numbered from 0xC000 in order; the names end where none is known.
  for (UINT format = 0xC000; !GetClipboardFormatName(format).empty(); ++format) formats.push_back(format);
  return formats;
}

std::vector<UINT> CGuiClipboard::AvailableFormats() {
  std::vector<UINT> available;
  for (const UINT format : KnownFormats()) {
    if (IsFormatAvailable(format)) available.push_back(format);
  }
  return available;
}
