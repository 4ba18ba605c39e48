/*
 * Checks the clipboard through the data source and data object, the system calls, and an edit
 * control's cut and paste. All of them share one clipboard, so new content from one replaces what
 * another left there. The system calls work between OpenClipboard and CloseClipboard.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/ui/Clipboard.h"
#include "platform/ui/Edit.h"
#include "platform/ui/OleDataObject.h"
#include "platform/ui/OleDataSource.h"
#include "platform/ui/TextClipboard.h"

namespace {

// Copies exactly the given bytes and adds no NUL, so callers passing text append their own. The
// block is not freed here; it goes to whoever receives the handle.
HGLOBAL BlockWith(const std::string& bytes) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, bytes.size());
  std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
  GlobalUnlock(block);
  return block;
}

TEST(Clipboard, RegisteredFormatsAreStableByName) {
  const UINT curve = RegisterClipboardFormat("Curve");
  // Registered formats have numbers from 0xC000 up, clear of the predefined ones such as CF_TEXT.
  EXPECT_GE(curve, 0xC000u);
  EXPECT_EQ(RegisterClipboardFormat("curve"), curve);
  EXPECT_NE(RegisterClipboardFormat("Track"), curve);
  // Lookup ignores case, but the spelling registered first is the one kept.
  EXPECT_EQ(GetClipboardFormatName(curve), "Curve");
  EXPECT_EQ(RegisterClipboardFormat(""), 0u);
}

TEST(Clipboard, DataSourceRoundTripsTwoFormatsAtOnce) {
  const UINT track = RegisterClipboardFormat("Track");
  const UINT quendar = RegisterClipboardFormat("Quendar");
  const UINT curve = RegisterClipboardFormat("Curve");
  // The length is given because the second byte is NUL and would end the string early: 3 bytes and
  // 5 letters make 8.
  const std::string trackBytes("\x01\x00\xFFtrack", 8);
  {
    COleDataSource source;
    source.CacheGlobalData(track, BlockWith(trackBytes));
    source.CacheGlobalData(quendar, BlockWith("ole item"));
    // The source is destroyed before anything is read, so the content must outlast it.
    source.SetClipboard();
  }
  COleDataObject data;
  EXPECT_FALSE(data.IsDataAvailable(track));  // not attached yet
  ASSERT_TRUE(data.AttachClipboard());
  EXPECT_TRUE(data.IsDataAvailable(track));
  EXPECT_TRUE(data.IsDataAvailable(quendar));
  EXPECT_FALSE(data.IsDataAvailable(curve));
  EXPECT_FALSE(data.CanCreateItem());
  std::unique_ptr<CFile> file(data.GetFileData(track));
  ASSERT_NE(file, nullptr);
  std::string read(static_cast<size_t>(file->GetLength()), '\0');
  EXPECT_EQ(file->Read(read.data(), static_cast<UINT>(read.size())), trackBytes.size());
  EXPECT_EQ(read, trackBytes);
  EXPECT_EQ(data.GetFileData(curve), nullptr);
  EXPECT_FALSE(AfxIsClipboardTextAvailable());  // a new content replaced the old text
}

TEST(Clipboard, SystemCallsAndTextAndEditClipboard) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_FALSE(OpenClipboard(nullptr));
  EmptyClipboard();
  // The text is 14 bytes: 6 for the two Chinese characters, 1 tab, 5 letters and 2 for the line
  // end. CF_TEXT needs the NUL after it.
  SetClipboardData(CF_TEXT, BlockWith(std::string("深度\tValue\r\n", 14) + '\0'));
  CloseClipboard();
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_EQ(AfxGetClipboardText(), "深度\tValue\r\n");

  ASSERT_TRUE(OpenClipboard(nullptr));
  // The handle still belongs to the clipboard, so it is read before closing and never freed here.
  HGLOBAL text = GetClipboardData(CF_TEXT);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::string(static_cast<const char*>(GlobalLock(text))), "深度\tValue\r\n");
  CloseClipboard();

  CWnd parent;
  ASSERT_TRUE(parent.Create(nullptr, "p", 0, CRect(0, 0, 100, 100), nullptr, 0));
  CEdit edit;
  ASSERT_TRUE(edit.Create("Edit", "abcdef", WS_CHILD | ES_MULTILINE, CRect(), &parent, 3));
  // The end is exclusive: 1 to 3 selects "bc".
  edit.SetSel(1, 3);
  edit.Cut();
  CString now;
  edit.GetWindowText(now);
  EXPECT_EQ(now, "adef");
  EXPECT_EQ(AfxGetClipboardText(), "bc");
  edit.SetSel(4, 4);
  edit.SendMessage(WM_PASTE);
  edit.GetWindowText(now);
  EXPECT_EQ(now, "adefbc");
  // Undo takes back the paste alone, not the earlier cut.
  EXPECT_TRUE(edit.Undo());
  edit.GetWindowText(now);
  EXPECT_EQ(now, "adef");
}

}  // namespace
