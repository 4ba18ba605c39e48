// Text pasted into the channel data editor: a line-separated block of
// values put on the clipboard, pasted at a row of a curve's or a wave's
// value grid, read back as the channel's values and saved into its data
// file. The first byte of an input chooses the channel (its low bit: the
// curve "GR" or the wave "WF"), the row (the next two bits) and the column
// (the next); the rest is the text.
#include <filesystem>

#include "fuzz/support/FuzzHost.h"
#include "module/curves/CurveEditDlg.h"
#include "module/curves/CurveIds.h"
#include "module/objects/tableedit/TableDataEditIds.h"
#include "module/shell/document/CorvaneDoc.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/TextClipboard.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"

namespace {
std::vector<FuzzSeed> Seeds() {
  return {
      {"curve-two-values.txt", std::string(1, '\x02') + "12.5\r\n13.5"},
      {"wave-row.txt", std::string(1, '\x0b') + "1\t2\t3\t4\t5\t6\t7\t8\r\n9\n"},
      {"extremes.txt", std::string(1, '\x04') + "1e308\r\n-1e308\r\nnan\r\ninf\r\n-2147483649\r\n\r\n \t\n"},
  };
}

CCorvaneDoc* g_doc = nullptr;
std::string g_pristine;  // the channels' data file before any paste
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CFuzzHost::WriteSeedsWhenAsked(Seeds);
  CFuzzHost& host = CFuzzHost::Get();
  // The editor records its undo step in a document.
  g_doc = host.Open(host.SmallPlot());
  g_pristine = host.Folder() + "channels-pristine.vok";
  if (!g_doc || !CFuzzHost::WriteWell(g_pristine, CFuzzHost::WellSamples::All)) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  CFuzzHost& host = CFuzzHost::Get();
  const std::string file = host.Folder() + "channels.vok";
  std::error_code ec;
  std::filesystem::copy_file(g_pristine, file, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) std::abort();
  const int row = 1 + ((data[0] >> 1) & 3);
  const int col = (data[0] >> 3) & 1;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  CCurveEditDlg dialog(file.c_str());
  dialog.m_CurveName = (data[0] & 1) ? "WF" : "GR";
  dialog.m_pDocument = g_doc;
  DialogScript script;
  script.Do([&](CWnd&) {
    AfxSetClipboardText(text);
    dialog.m_Grid.SetSelectedRange(row, col, row, col);
    dialog.SendMessage(WM_COMMAND, ID_EDIT_PASTE, 0);
    dialog.SendMessage(WM_COMMAND, ID_TABLE_SAVE, 0);
  });
  script.Ok();
  // The runner keeps what each run showed: one run's worth at a time.
  AfxScriptedDialogRunner().Clear();
  AfxScriptedDialogRunner().Script(IDD_CURVE_EDIT, script);
  dialog.DoModal();
  g_doc->ResetHistory();
  return 0;
}
