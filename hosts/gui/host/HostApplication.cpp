/*
 * Starts the application: fills the resource registry with the host's title, prompts, menu and
 * shortcut table, has the module build the main frame, gives the frame's peer the menu and shows
 * the frame. The resources go in first because the module and the peer are handed only the id
 * IDR_HOST_MAINFRAME. MainFrame and ActiveView both read m_pMainWnd, which InitInstance sets, so
 * the command handlers find no view before that.
 */
#include "hosts/gui/host/HostApplication.h"

#include "hosts/gui/host/GuiWindowHost.h"
#include "hosts/gui/host/MainFrameWindow.h"
#include "module/shell/app/CorvaneFrm.h"
#include "module/shell/app/ModuleEntry.h"
#include "platform/core/ResourceRegistry.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/FrameworkIds.h"
#include "module/objects/well/WellResourceIds.h"
#include "module/res/ResourceIds.h"
#include "suite/plotbase/DraxelDoc.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuResource.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/View.h"

// Menu ids without an entry here, such as ID_FILE_SAVE or ID_METHOD_PROCESS, have to be taken by
// the base class's map or by another handler in the route. The recent-file range covers 16 ids.
BEGIN_MESSAGE_MAP(CHostApplication, CCorvaneApp)
  ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
  ON_COMMAND_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + 15, OnFileMru)
  ON_UPDATE_COMMAND_UI_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE1 + 15, OnUpdateFileMru)
  ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
  ON_COMMAND(ID_HOST_CHOOSE_METHOD, OnChooseMethod)
  ON_COMMAND(ID_HOST_SAVE_DEFAULT_TEMPLATE, OnSaveDefaultTemplate)
  ON_UPDATE_COMMAND_UI(ID_HOST_CHOOSE_METHOD, OnUpdateNeedsView)
  ON_UPDATE_COMMAND_UI(ID_HOST_SAVE_DEFAULT_TEMPLATE, OnUpdateNeedsWell)
  ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
  ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
  ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
  ON_COMMAND(ID_APP_EXIT, OnAppExit)
  ON_UPDATE_COMMAND_UI(ID_FILE_CLOSE, OnUpdateNeedsView)
  ON_UPDATE_COMMAND_UI(ID_FILE_PRINT, OnUpdateNeedsView)
  ON_UPDATE_COMMAND_UI(ID_FILE_PRINT_PREVIEW, OnUpdateNeedsView)
END_MESSAGE_MAP()

CHostApplication::CHostApplication() : CCorvaneApp("Corvane") {}

// Stops the module in this body, while the CCorvaneApp part still exists; base destructors run
// only afterwards.
CHostApplication::~CHostApplication() { CorvaneModuleStop(*this); }

namespace {

// Prompts of the host's commands: the status bar's text, then the button's tip.
struct Prompt {
  UINT id;
  const char* text;
};
const Prompt kPrompts[] = {
    {ID_FILE_NEW, "建立新的绘图文档\n新建"},
    {ID_FILE_OPEN, "打开绘图文档或井数据文件\n打开"},
    {ID_FILE_CLOSE, "关闭活动的绘图文档\n关闭"},
    {ID_FILE_SAVE, "保存活动的绘图文档\n保存"},
    {ID_FILE_SAVE_AS, "用新名字保存活动的绘图文档\n另存为"},
    {ID_FILE_PRINT, "把活动的绘图打印到 PDF 文件\n打印"},
    {ID_FILE_PRINT_PREVIEW, "显示打印出的各页\n打印预览"},
    {ID_FILE_PRINT_SETUP, "选择打印页面\n打印设置"},
    {ID_APP_EXIT, "退出程序\n退出"},
    {ID_EDIT_CUT, "剪切选中的对象, 放到剪贴板上\n剪切"},
    {ID_EDIT_COPY, "复制选中的对象到剪贴板\n复制"},
    {ID_EDIT_PASTE, "粘贴剪贴板上的对象\n粘贴"},
    {ID_EDIT_CLEAR, "删除选中的对象\n删除"},
    {ID_EDIT_UNDO, "撤消上一步编辑\n撤消"},
    {ID_PLOT_EDIT_REDO, "重做撤消的编辑\n重做"},
    {ID_HOST_CHOOSE_METHOD, "选择绘图文档的处理方法\n选择处理方法"},
    {ID_HOST_SAVE_DEFAULT_TEMPLATE, "把选中的井保存为缺省绘图模板\n保存为缺省绘图模板"},
    {ID_WELL_LOAD_TEMPLATE, "给选中的井选择绘图模板\n选择绘图模板"},
    {ID_WELL_SAVE_TEMPLATE, "把选中的井保存为绘图模板\n保存为绘图模板"},
    {ID_METHOD_PROCESS, "用处理方法处理井\n处理井"},
    {ID_METHOD_EDIT_INPUT, "编辑处理方法的输入参数\n编辑方法输入"},
};

// The four values are text, command id, flags and child items; a popup such as "文件(&F)" has id 0
// and fills the last one.
MenuResourceItem Item(const char* text, UINT id) { return {text, id, 0, {}}; }
MenuResourceItem Separator() { return {"", 0, MF_SEPARATOR, {}}; }

// The "\tCtrl+N" parts are only label text; the keys themselves come from HostAccelerators, so the
// two have to be changed together. The single recent-file item is relabelled and enabled by
// OnUpdateFileMru.
MenuResource HostMenu() {
  MenuResource menu;
  menu.items.push_back({"文件(&F)", 0, 0,
                        {Item("新建(&N)\tCtrl+N", ID_FILE_NEW), Item("打开(&O)...\tCtrl+O", ID_FILE_OPEN),
                         Item("关闭(&C)", ID_FILE_CLOSE), Item("保存(&S)\tCtrl+S", ID_FILE_SAVE),
                         Item("另存为(&A)...", ID_FILE_SAVE_AS), Separator(), Item("打印(&P)...\tCtrl+P", ID_FILE_PRINT),
                         Item("打印预览(&V)", ID_FILE_PRINT_PREVIEW), Item("打印设置(&R)...", ID_FILE_PRINT_SETUP),
                         Separator(), Item("最近的文件", ID_FILE_MRU_FILE1), Separator(), Item("退出(&X)", ID_APP_EXIT)}});
  menu.items.push_back({"处理(&M)", 0, 0,
                        {Item("选择绘图模板(&T)", ID_WELL_LOAD_TEMPLATE), Item("保存为绘图模板(&E)...", ID_WELL_SAVE_TEMPLATE),
                         Item("保存为缺省绘图模板(&D)...", ID_HOST_SAVE_DEFAULT_TEMPLATE), Separator(),
                         Item("选择处理方法(&M)...", ID_HOST_CHOOSE_METHOD), Item("处理井(&P)", ID_METHOD_PROCESS),
                         Item("编辑方法输入(&I)", ID_METHOD_EDIT_INPUT)}});
  return menu;
}

// FVIRTKEY makes the key a virtual-key code, which for letters is the capital's character code, so
// 'N' here matches what VirtualKeyOf returns for the N key.
AcceleratorResource HostAccelerators() {
  AcceleratorResource table;
  for (const auto& [key, command] : {std::pair<WORD, UINT>{'N', ID_FILE_NEW}, {'O', ID_FILE_OPEN}, {'S', ID_FILE_SAVE},
                                     {'P', ID_FILE_PRINT}}) {
    table.entries.push_back(ACCEL{FVIRTKEY | FCONTROL, key, static_cast<WORD>(command)});
  }
  return table;
}

}  // namespace

// Adds only what the registry lacks, so a second call changes nothing, and a title, prompt, menu
// or table already registered under the same id is kept.
void CHostApplication::RegisterResources() {
  ResourceRegistry& registry = ResourceRegistry::Instance();
  std::string existing;
  if (!registry.LookupString(IDR_HOST_MAINFRAME, existing)) registry.AddString(0, IDR_HOST_MAINFRAME, "Corvane");
  for (const Prompt& prompt : kPrompts) {
    if (!registry.LookupString(prompt.id, existing)) registry.AddString(0, prompt.id, prompt.text);
  }
  if (!registry.Find<MenuResource>(ResourceType::Menu, IDR_HOST_MAINFRAME))
    registry.Add(0, ResourceType::Menu, IDR_HOST_MAINFRAME, HostMenu());
  if (!registry.Find<AcceleratorResource>(ResourceType::Accelerator, IDR_HOST_MAINFRAME))
    registry.Add(0, ResourceType::Accelerator, IDR_HOST_MAINFRAME, HostAccelerators());
}

CMDIFrameWnd* CHostApplication::MakeMainFrame() {
  CorvaneModuleStartup startup;
  startup.frameResource = IDR_HOST_MAINFRAME;
  return CorvaneModuleStart(*this, startup);
}

// Returns FALSE before m_pMainWnd is set when no frame could be made.
BOOL CHostApplication::InitInstance() {
  RegisterResources();
  CMDIFrameWnd* frame = MakeMainFrame();
  if (!frame) return FALSE;
  // MainFrame and ActiveView give nullptr until this is set, so it precedes the menu, whose update
  // handlers ask for the active view.
  m_pMainWnd = frame;
  // Without a window host, or with a peer of another type, the menu is left out and the start
  // still succeeds.
  if (CGuiWindowHost* windows = CGuiWindowHost::Instance()) {
    if (auto* peer = dynamic_cast<CMainFrameWindow*>(windows->EnsurePeer(frame))) {
      peer->SetMenuResource(IDR_HOST_MAINFRAME);
    }
  }
  frame->ShowWindow(SW_SHOW);
  frame->UpdateWindow();
  return TRUE;
}

CMDIFrameWnd* CHostApplication::MainFrame() const { return dynamic_cast<CMDIFrameWnd*>(m_pMainWnd); }

// Gives nullptr when there is no main frame or no active view, so callers have to check.
CView* CHostApplication::ActiveView() const {
  auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
  return frame ? frame->GetActiveView() : nullptr;
}
