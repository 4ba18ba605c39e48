// Table text pasted into the table editor: a TAB- and line-separated block
// put on the clipboard, pasted at a cell of a table with one field of each
// kind, and the table saved back into its data file. The first byte of an
// input chooses the cell (its low two bits the data row, the rest the
// column); the rest is the text.
#include <filesystem>

#include "fuzz/support/FuzzHost.h"
#include "module/objects/tableedit/TableDataEditDlg.h"
#include "module/objects/tableedit/TableDataEditIds.h"
#include "module/objects/base/VokDrawObj.h"
#include "module/res/ResourceIds.h"
#include "module/shell/document/CorvaneDoc.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/TextClipboard.h"
#include "platform/ui/headless/ScriptedDialogRunner.h"

namespace {
const char kTable[] = "LAYERS";

std::vector<FuzzSeed> Seeds() {
  return {
      {"two-by-two.txt", std::string(1, '\x1c') + "9\t10\r\n11\t12"},
      {"whole-record.txt", std::string(1, '\0') + "7\tNAME\t干层\t255\t-3\t2.5\t1234.5678\t-2\t99\r\n"},
      {"extremes.txt", std::string(1, '\x14') + "1e308\t-1e308\tnan\tinf\r\n-2147483649\t4294967296\t\t \n"},
  };
}

CCorvaneDoc* g_doc = nullptr;
std::string g_pristine;  // the table's data file before any paste
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  CFuzzHost::WriteSeedsWhenAsked(Seeds);
  CFuzzHost& host = CFuzzHost::Get();
  // The editor records its undo step in the document of the object it edits.
  g_doc = host.Open(host.SmallPlot());
  g_pristine = host.Folder() + "table-pristine.vok";
  if (!g_doc || !CFuzzHost::WriteWell(g_pristine, CFuzzHost::WellSamples::None)) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  CFuzzHost& host = CFuzzHost::Get();
  const std::string file = host.Folder() + "table.vok";
  std::error_code ec;
  std::filesystem::copy_file(g_pristine, file, std::filesystem::copy_options::overwrite_existing, ec);
  if (ec) std::abort();
  CVokDrawObj obj;
  obj.SetDocument(g_doc);
  obj.m_WellName = file.c_str();
  obj.m_VokObjName = kTable;
  const int row = 1 + (data[0] & 3);
  const int col = (data[0] >> 2) % 9;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  CTableDataEditDlg dialog(&obj);
  DialogScript script;
  script.Do([&](CWnd&) {
    AfxSetClipboardText(text);
    dialog.m_Grid.SetSelectedRange(row, col, row, col);
    AfxDispatchCommand(&dialog, ID_EDIT_PASTE);
    AfxDispatchCommand(&dialog, ID_TABLE_SAVE);
  });
  script.Ok();
  // The runner keeps what each run showed: one run's worth at a time.
  AfxScriptedDialogRunner().Clear();
  AfxScriptedDialogRunner().Script(IDD_TABLE_DATA_EDIT, script);
  dialog.DoModal();
  g_doc->ResetHistory();
  return 0;
}
