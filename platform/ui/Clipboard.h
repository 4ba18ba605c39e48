#pragma once
// The clipboard: formats registered by name, several formats at once, text
// as UTF-8 (CF_TEXT). A host implements IClipboard on the system clipboard;
// the in-process one serves tests and batch hosts.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/GlobalMemory.h"
#include "platform/core/WinTypes.h"

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_UNICODETEXT = 13;

// Same name, same format (0xC000 and up) for the whole process; 0 for an empty name.
UINT RegisterClipboardFormat(const char* name);
// The name of a registered format ("" for standard or unknown ones).
std::string GetClipboardFormatName(UINT format);

class IClipboard {
 public:
  virtual ~IClipboard() = default;
  // Replaces the whole content by these formats.
  virtual void SetContent(std::map<UINT, std::vector<BYTE>> content) = 0;
  virtual void Empty() = 0;
  virtual bool IsFormatAvailable(UINT format) = 0;
  virtual std::optional<std::vector<BYTE>> GetData(UINT format) = 0;
  virtual std::vector<UINT> AvailableFormats() = 0;
};

class CInProcessClipboard : public IClipboard {
 public:
  void SetContent(std::map<UINT, std::vector<BYTE>> content) override { m_content = std::move(content); }
  void Empty() override { m_content.clear(); }
  bool IsFormatAvailable(UINT format) override { return m_content.count(format) != 0; }
  std::optional<std::vector<BYTE>> GetData(UINT format) override;
  std::vector<UINT> AvailableFormats() override;

 private:
  std::map<UINT, std::vector<BYTE>> m_content;
};

IClipboard& AfxClipboard();
void AfxSetClipboard(IClipboard* clipboard);  // nullptr restores the in-process one


// The system calls: data given to SetClipboardData belongs to the clipboard.
BOOL OpenClipboard(void* owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
HGLOBAL SetClipboardData(UINT format, HGLOBAL data);
// A block owned by the clipboard until it is emptied or closed.
HGLOBAL GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
