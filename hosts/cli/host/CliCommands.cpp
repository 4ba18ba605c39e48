/*
 * Runs the corvane command line: Run picks a command by its first argument, and render, save, info
 * and demo each return an exit code of kDone, kUsage or kFailed. Render, Save and Info share one
 * path: the arguments are parsed and judged, CheckInput looks at the files on disk, and then,
 * except when info lists a data file, a CCliHost is started and OpenPlot gives the document.
 * ApplyMethod may rebuild that document before it is exported, saved or listed. Results go to
 * m_out, while errors, warnings and progress go to m_err, so the output can be piped. The document
 * comes from the host, so each command keeps the host in scope for as long as it uses the
 * document.
 */
#include "hosts/cli/host/CliCommands.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "hosts/cli/host/CliHost.h"
#include "hosts/cli/host/CommandLine.h"
#include "hosts/cli/host/ObjectListing.h"
#include "hosts/cli/host/PlotAdjust.h"
#include "platform/os/AtomicOutput.h"
#include "hosts/common/PlotExporter.h"
#include "module/objects/well/WellObj.h"
#include "module/paracard/DemoMethod.h"
#include "module/shell/app/CorvaneApp.h"
#include "module/shell/document/CorvaneDoc.h"
#include "module/shell/view/CorvaneView.h"
#include "suite/datalib/LogIO.h"
#include "suite/datalib/fixture/DemoWell.h"
#include "suite/wellbase/WellBase.h"

namespace fs = std::filesystem;

namespace {

// Compared without the terminating zero that sizeof counts, so HasPlotMagic reads sizeof - 1 = 11
// bytes.
constexpr char kPlotMagic[] = "QUENDAR WPF";
// The highest --dpi Render accepts, itself included; the error text is built from it too.
constexpr int kMaxDpi = 2400;

const char kUsageText[] =
    "usage: corvane COMMAND [ARGS]\n"
    "\n"
    "Well plots from the command line.\n"
    "\n"
    "commands:\n"
    "  render FILE   draw a plot (.cvf) or the plot of a well data file (.vok) to PDF, PNG or SVG\n"
    "  save FILE     save the plot of a well data file as a plot document (.cvf)\n"
    "  info FILE     list the objects of a well data file or of a plot, one a line\n"
    "  demo [DIR]    write the demo well and draw it to demo.pdf and demo.png\n"
    "  help [COMMAND]\n"
    "\n"
    "\"corvane COMMAND --help\" tells more about each command.\n";

// The processing method a command may name, told the same way by each.
#define METHOD_OPTIONS_HELP                                                                    \
  "  --method NAME     build the plot with the processing method NAME: its templates, and\n" \
  "                    each well's parameter card, whose layers are the well's zones; its\n" \
  "                    configuration NAME.cfg and defaults NAME.def lie in the template folder\n" \
  "  --card STREAM     with --method: the card's stream in the well data file (default PARA)\n"

// The shared method options are joined in as adjacent string literals, which works with a macro
// but not with a constant.
const char kRenderHelp[] =
    "usage: corvane render FILE [-o OUT] [--format pdf|png|svg] [--page K] [--scale N]\n"
    "                      [--top D] [--bottom D] [--dpi D] [--method NAME [--card STREAM]]\n"
    "\n"
    "Draws a plot. FILE is a plot (.cvf) or a well data file (.vok); a data file W.vok\n"
    "shows its plot W.cvf, built from the plot templates when W.cvf does not exist.\n"
    "\n"
    "  -o, --output OUT  the file to write (default: FILE with the format's extension)\n"
    "  --format F        pdf, png or svg (default: OUT's extension, which must be one\n"
    "                    of these; pdf without -o)\n"
    "  --page K          png and svg: printed page K only (default 0: the whole page)\n"
    "  --scale N         draw every well at the depth scale 1:N\n"
    "  --top D           draw every well from depth D\n"
    "  --bottom D        draw every well down to depth D\n"
    "  --dpi D           png: pixels per inch (default 96); svg: device units per inch\n"
    "                    (default 600)\n"
    METHOD_OPTIONS_HELP
    "\n"
    "A PDF has one page per printer page length (A4 without a printer) at true scale.\n";

const char kSaveHelp[] =
    "usage: corvane save FILE [-o PLOT.cvf] [--method NAME [--card STREAM]]\n"
    "\n"
    "Saves the plot of a well data file W.vok (W.cvf, built from the plot templates\n"
    "when it does not exist) or a plot FILE.cvf as a plot document.\n"
    "\n"
    "  -o, --output PLOT.cvf  where to save (default: W.cvf beside W.vok)\n"
    METHOD_OPTIONS_HELP;

const char kInfoHelp[] =
    "usage: corvane info FILE [--method NAME [--card STREAM]]\n"
    "\n"
    "Lists the objects of a well data file (.vok: curves, waves, tables, streams) or of\n"
    "a plot (.cvf: wells with their zones, tracks and what they hold, children\n"
    "indented), one a line.\n"
    "\n"
    METHOD_OPTIONS_HELP;

const char kDemoHelp[] =
    "usage: corvane demo [DIR]\n"
    "\n"
    "Writes the demo well DIR/demo.vok (DIR: default the current folder), builds its\n"
    "plot from the templates with the demo's processing method, whose card gives the\n"
    "well its zones, and draws it to DIR/demo.pdf and DIR/demo.png.\n";

// Works byte by byte. The lambda takes unsigned char because std::tolower is undefined for
// negative values, which a plain char of a non-ASCII name may have.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The extension in lower case without its dot: "W.VOK" gives "vok", and a name without an
// extension gives an empty string, which matches none of the known kinds.
std::string ExtensionOf(const std::string& path) {
  const std::string ext = fs::path(path).extension().string();
  return ext.empty() ? std::string() : Lower(ext.substr(1));
}

// Looks through all the arguments before any parsing, so help is shown even when the rest of the
// line is wrong.
bool WantsHelp(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(), [](const std::string& a) { return a == "--help" || a == "-h"; });
}

// The first bytes of a plot document, or false when they cannot be read.
bool HasPlotMagic(const std::string& path) {
  // A file that cannot be opened needs no check of its own: the read then yields no bytes and the
  // count below does not match.
  std::ifstream in(path, std::ios::binary);
  char magic[sizeof(kPlotMagic) - 1] = {};
  in.read(magic, sizeof(magic));
  // The count is tested first, so a file shorter than the magic is refused without comparing its
  // missing bytes.
  return in.gcount() == static_cast<std::streamsize>(sizeof(magic)) &&
         std::equal(magic, magic + sizeof(magic), kPlotMagic);
}

// The plot FILE opens: W.vok opens W.cvf.
std::string PlotPathOf(const std::string& path) { return CCorvaneApp::MapDocumentPath(path.c_str(), "cvf").str(); }

// Plots keep their wells' data files by path, so the module is given whole paths.
std::string Absolute(const std::string& path) {
  // The error_code form does not throw; when the current folder cannot be found, the path is
  // handed back as it was given. The normal form is worked out from the text alone, so "a/../b"
  // loses its "a/.." without a look at links on disk.
  std::error_code ec;
  const fs::path whole = fs::absolute(path, ec);
  return ec ? path : whole.lexically_normal().string();
}

// FALSE when the folder an output goes into does not exist.
bool FolderExists(const std::string& path) {
  std::error_code ec;
  // The path is made whole first because a bare name such as "out.pdf" has an empty parent, which
  // would not count as a folder.
  const fs::path parent = fs::path(Absolute(path)).parent_path();
  return fs::is_directory(parent, ec);
}

// Two files that exist are compared by identity, so a link or another spelling of the path is
// recognised. An output that is not there yet has no identity, and then the whole paths are
// compared as text.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
  return Absolute(a) == Absolute(b);
}

// Only the last extension is exchanged: "a.b.vok" with "pdf" becomes "a.b.pdf". A name without one
// gets it added.
std::string WithExtension(const std::string& path, const char* ext) {
  return fs::path(path).replace_extension(ext).string();
}

// Shows the pages done on one terminal line.
class CProgressLine {
 public:
  CProgressLine(std::ostream& err, bool on, std::string what) : m_err(err), m_on(on), m_what(std::move(what)) {}
  // Ends the line only when something was drawn on it, so a quiet export leaves no empty line
  // behind.
  ~CProgressLine() {
    if (m_shown) m_err << '\n';
  }
  // Gives an empty function when progress is off. Otherwise the function holds a pointer to this
  // object and must not be called after the object is gone; Export keeps both in one scope.
  CPlotExporter::Progress Callback() {
    if (!m_on) return {};
    return [this](int done, int total) {
      // An export of a single page is over too soon to be worth a line.
      if (total < 2) return;
      // The carriage return takes the cursor back to the line's start, so each page overwrites the
      // one before. No newline is written, hence the flush.
      m_err << "\rcorvane: " << m_what << ": page " << done << " of " << total << std::flush;
      m_shown = true;
    };
  }

 private:
  std::ostream& m_err;
  bool m_on;
  std::string m_what;
  bool m_shown = false;
};

// Shared by Render, Save and Info, so MethodOf can look up the same two names on each of their
// command lines.
const CCommandLine::Option kMethodOption = {"method", 0, true};
const CCommandLine::Option kCardOption = {"card", 0, true};
// Used by MethodOf when --method comes without --card. The help text spells this name out by hand,
// so the two must be changed together.
const char kDefaultCardName[] = "PARA";
// Stream names are cut to this many bytes in a data file: a longer one would name another stream.
constexpr size_t kMaxCardNameBytes = 15;

// A name that stays inside the folder it is put in.
bool IsPlainName(const std::string& name) {
  // Both kinds of slash are refused on every platform. ApplyMethod joins the method's name to the
  // template folder, and a separator or ".." would lead out of it.
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

// Streams cannot be copied, so the object refers to the caller's two streams, which must outlive
// it.
CCliCommands::CCliCommands(std::ostream& out, std::ostream& err, bool progressOnError)
    : m_out(out), m_err(err), m_progress(progressOnError) {}

// Expects the command itself as args[0], without the program's name, and returns the process's
// exit code.
int CCliCommands::Run(const std::vector<std::string>& args) {
  // A call without a command is a usage error, so the text goes to m_err with kUsage; asking for
  // the same text with --help sends it to m_out with kDone.
  if (args.empty()) return Help("", m_err, kUsage);
  const std::string& command = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "--help" || command == "-h") return Help("", m_out, kDone);
  // Only the first word after "help" counts; an unknown one is turned into a usage error by Help.
  if (command == "help") return Help(rest.empty() ? "" : rest[0], m_out, kDone);
  if (command == "render" || command == "save" || command == "info" || command == "demo") {
    if (WantsHelp(rest)) return Help(command, m_out, kDone);
    if (command == "render") return Render(rest);
    if (command == "save") return Save(rest);
    if (command == "info") return Info(rest);
    return Demo(rest);
  }
  m_err << "corvane: unknown command \"" << command << "\"\n\n";
  return Help("", m_err, kUsage);
}

// An empty command selects the general usage. For a known command the caller chooses stream and
// code, but an unknown name overrides both: "corvane help foo" writes to m_err and returns kUsage
// although Run passed m_out and kDone.
int CCliCommands::Help(const std::string& command, std::ostream& to, int code) {
  if (command == "render") to << kRenderHelp;
  else if (command == "save") to << kSaveHelp;
  else if (command == "info") to << kInfoHelp;
  else if (command == "demo") to << kDemoHelp;
  else if (command.empty()) to << kUsageText;
  else {
    m_err << "corvane: unknown command \"" << command << "\"\n\n" << kUsageText;
    return kUsage;
  }
  return code;
}

// Returns kUsage so that a caller can report and leave in one statement.
int CCliCommands::UsageError(const std::string& command, const std::string& reason) {
  m_err << "corvane " << command << ": " << reason << "\n(see \"corvane " << command << " --help\")\n";
  return kUsage;
}

void CCliCommands::Fail(const std::string& text) { m_err << "corvane: " << text << '\n'; }

// Has three outcomes: true with method left empty when neither option was given, true with method
// filled, or false with error filled for the caller to pass to UsageError.
bool CCliCommands::MethodOf(const CCommandLine& line, std::optional<ProcessingMethod>& method, std::string& error) {
  const std::optional<std::string> name = line.Value("method");
  const std::optional<std::string> card = line.Value("card");
  if (!name) {
    // A card alone has no method to belong to, so it is refused rather than ignored.
    if (card) error = "--card names the card stream of a --method";
    return !card;
  }
  if (!IsPlainName(*name)) {
    error = "--method needs a method's name, not a path: \"" + *name + "\"";
    return false;
  }
  const std::string stream = card.value_or(kDefaultCardName);
  // The limit is in bytes, not characters: a name of 15 bytes passes and one of 16 is refused, so
  // no name is cut to that of another stream.
  if (!IsPlainName(stream) || stream.size() > kMaxCardNameBytes) {
    error = "--card needs a stream name of 1 to " + std::to_string(kMaxCardNameBytes) + " bytes without '/' or '\\'";
    return false;
  }
  method = ProcessingMethod{*name, stream};
  return true;
}

// Used by all four commands once the plot is open and before anything else is changed or written.
// A missing configuration gives a warning only, and the command goes on.
void CCliCommands::ApplyMethod(CCorvaneDoc& doc, const ProcessingMethod& method) {
  // Starts from the document's present record so that the fields other than the two names keep
  // their values.
  CMethodInfor record = doc.GetMethodInfor();
  record.m_MethodName = method.name.c_str();
  record.m_CardName = method.card.c_str();
  // The document rebuilds the plot from the method's templates; its wells read their cards.
  doc.OnMethodChange(record);
  CString templates;
  // The template folder's name is asked of the document again after the change, not taken from the
  // local record. An empty result means that the template root was not found, which the warning
  // tells apart from a missing .cfg file.
  const std::string folder = GetOstranTemplateDir(templates)
                                 ? (fs::path(templates.str()) / doc.GetMethodInfor().m_TemplateFolder.str()).string()
                                 : std::string();
  if (folder.empty() || !fs::is_regular_file(fs::path(folder) / (method.name + ".cfg")))
    m_err << "corvane: warning: the method " << method.name << " has no configuration " << method.name << ".cfg"
          << (folder.empty() ? std::string(": the template folder was not found") : " in " + folder)
          << "; its cards are read without definitions\n";
}

// Tells the user what is wrong with FILE before a host is started. It reports the failure itself,
// so callers only return kFailed.
bool CCliCommands::CheckInput(const std::string& path) {
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    Fail(path + ": no such file");
    return false;
  }
  // A folder would fail the regular-file test as well; testing it first gives the clearer message.
  if (fs::is_directory(path, ec)) {
    Fail(path + ": is a folder, not a file");
    return false;
  }
  // A FIFO or a device would be read for ever, or not at all.
  if (!fs::is_regular_file(path, ec)) {
    Fail(path + ": is not a regular file");
    return false;
  }
  const std::string ext = ExtensionOf(path);
  if (ext == "vok") {
    // Opened only to prove that it can be read, then closed again before the module opens it.
    CLogIO io(path.c_str());
    if (!io.Open(VOK_OPEN_READ)) {
      Fail(path + ": not a well data file, or it is damaged");
      return false;
    }
    io.Close();
    // Opening W.vok shows W.cvf when that exists, so the plot must pass too. When it does not
    // exist nothing is wrong, as it will be built from the templates.
    const std::string plot = PlotPathOf(path);
    if (fs::exists(plot, ec) && !fs::is_regular_file(plot, ec)) {
      Fail(plot + " (the plot of " + path + "): is not a regular file");
      return false;
    }
    if (fs::exists(plot, ec) && !HasPlotMagic(plot)) {
      Fail(plot + " (the plot of " + path + "): not a plot document, or it is damaged");
      return false;
    }
    return true;
  }
  if (ext == "cvf") {
    if (!HasPlotMagic(path)) {
      Fail(path + ": not a plot document, or it is damaged");
      return false;
    }
    return true;
  }
  Fail(path + ": not a well data file (.vok) or a plot document (.cvf)");
  return false;
}

// Tries each well's data file by itself. A missing or damaged one does not stop the command; it is
// told on m_err, so that a well drawn empty does not go unexplained.
void CCliCommands::WarnOfMissingData(CCorvaneDoc& doc, const std::string& plot) {
  for (CWellObj* well : doc.Wells()) {
    const std::string data = well->m_WellName.str();
    // A well whose name is empty or exactly eight '#' is passed over without a warning.
    if (data.empty() || data == "########") continue;
    const char* problem = nullptr;
    if (!FileExist(data.c_str())) {
      problem = "is missing";
    } else {
      CLogIO io(data.c_str());
      if (!io.Open(VOK_OPEN_READ)) problem = "is damaged, or not a well data file";
      else io.Close();
    }
    if (problem)
      m_err << "corvane: warning: " << plot << ": the well data file " << data << " " << problem
            << "; its well is drawn without data\n";
  }
}

// Returns nullptr only after telling the reason through Fail, so callers just return kFailed. The
// document comes from the host and is not deleted by the callers.
CCorvaneDoc* CCliCommands::OpenPlot(CCliHost& host, const std::string& path) {
  if (!host.Started()) {
    Fail("the well-plot module did not start");
    return nullptr;
  }
  const std::string plot = PlotPathOf(path);
  std::error_code ec;
  // Settled before the host opens anything, so the message after a failure rests on what was on
  // disk at the start: a plot that was there is damaged, one that was not could not be built.
  const bool building = !fs::exists(plot, ec);
  CCorvaneDoc* doc = host.Open(Absolute(path));
  // A document without a view counts as a failure, since Export draws through the view.
  if (doc && CCliHost::ViewOf(doc)) {
    WarnOfMissingData(*doc, plot);
    return doc;
  }
  if (!building) {
    Fail(plot + ": the plot document is damaged and could not be read");
  } else {
    CString templates;
    if (!GetOstranTemplateDir(templates))
      Fail("no plot could be built for " + path +
           ": the template folder was not found (set CORVANE_TEMPLATE_DIR, or install corvane)");
    else
      Fail("no plot could be built for " + path + " from the templates in " + templates.str() + "logplot");
  }
  return nullptr;
}

// Writes one file and tells the result. It works on an open document, so Demo can call it twice
// for the same plot.
bool CCliCommands::Export(CCorvaneDoc* doc, const ExportRequest& request) {
  if (!FolderExists(request.path)) {
    Fail(request.path + ": the folder it goes into does not exist");
    return false;
  }
  std::string error;
  int pages = 0;
  {
    // The progress line ends before the result is told.
    CProgressLine progress(m_err, m_progress && request.format == ExportFormat::Pdf, request.path);
    pages = CPlotExporter::Export(CCliHost::ViewOf(doc), request, error, progress.Callback());
  }
  // A page count of 0 is how the exporter reports failure; the reason is then in error.
  if (pages == 0) {
    Fail(request.path + ": " + error);
    return false;
  }
  m_out << "wrote " << request.path;
  // Only a PDF tells its pages: "(1 page)" or "(3 pages)".
  if (request.format == ExportFormat::Pdf) m_out << " (" << pages << (pages == 1 ? " page)" : " pages)");
  m_out << '\n';
  return true;
}

// Judges the whole command line before touching the input, so a wrong option returns kUsage even
// when FILE does not exist. From CheckInput on, failures return kFailed.
int CCliCommands::Render(const std::vector<std::string>& args) {
  CCommandLine line;
  const std::vector<CCommandLine::Option> options = {{"output", 'o', true}, {"format", 0, true}, {"page", 0, true},
                                                     {"scale", 0, true},    {"top", 0, true},    {"bottom", 0, true},
                                                     {"dpi", 0, true},      kMethodOption,       kCardOption};
  if (!line.Parse(args, options)) return UsageError("render", line.Error());
  std::optional<ProcessingMethod> method;
  std::string methodError;
  if (!MethodOf(line, method, methodError)) return UsageError("render", methodError);
  if (line.Positional().size() != 1) return UsageError("render", "needs one FILE");
  // An empty optional means that the option was not given, which keeps "--top 0" apart from no
  // --top at all.
  std::optional<double> scale, top, bottom;
  std::optional<int> page, dpi;
  if (!line.Number("scale", scale) || !line.Number("top", top) || !line.Number("bottom", bottom) ||
      !line.Integer("page", page) || !line.Integer("dpi", dpi))
    return UsageError("render", line.Error());
  // Written as a negated comparison so that a NaN, which compares false with everything, is
  // refused along with 0 and negative numbers. The depth test below does the same and also refuses
  // equal depths.
  if (scale && !(*scale > 0)) return UsageError("render", "--scale needs a number above 0");
  if (top && bottom && !(*top < *bottom)) return UsageError("render", "--top must lie above --bottom");
  if (dpi && (*dpi < 1 || *dpi > kMaxDpi))
    return UsageError("render", "--dpi must lie between 1 and " + std::to_string(kMaxDpi));
  if (page && *page < 0) return UsageError("render", "--page must be 0 (the whole page) or a page number");

  const std::string file = line.Positional()[0];
  const std::optional<std::string> output = line.Value("output");
  ExportRequest request;
  // --format wins over the output's name, so "-o plot.dat --format png" writes a PNG into
  // plot.dat. Without --format the extension of -o decides, and without either the request keeps
  // its default format.
  if (const auto format = line.Value("format")) {
    const auto named = CPlotExporter::FormatNamed(*format);
    if (!named) return UsageError("render", "--format must be pdf, png or svg, not \"" + *format + "\"");
    request.format = *named;
  } else if (output) {
    const auto named = CPlotExporter::FormatNamed(ExtensionOf(*output));
    if (!named)
      return UsageError("render", "the output " + *output + " is not named .pdf, .png or .svg; give its --format");
    request.format = *named;
  }
  // Can be judged only now that the format is settled, because it may have come from the output's
  // name or from the default.
  if (page && request.format == ExportFormat::Pdf)
    return UsageError("render", "--page is for png and svg; a PDF holds every page");
  if (dpi && request.format == ExportFormat::Pdf)
    return UsageError("render", "--dpi is for png and svg; a PDF is drawn at true scale");
  // Without -o the output lies beside FILE under the same name, with the format's extension.
  request.path = output.value_or(WithExtension(file, CPlotExporter::Extension(request.format)));
  request.page = page.value_or(0);
  // 0 stands for "not given"; it cannot be confused with a user's value, since a --dpi below 1 was
  // refused above.
  request.dpi = dpi.value_or(0);

  // An export never replaces what it draws.
  if (SameFile(request.path, file) || SameFile(request.path, PlotPathOf(file)))
    return UsageError("render", "the output " + request.path + " would replace the file it draws");
  if (!CheckInput(file)) return kFailed;
  CCliHost host(m_err);
  CCorvaneDoc* doc = OpenPlot(host, file);
  if (!doc) return kFailed;
  if (method) ApplyMethod(*doc, *method);
  std::string error;
  // The wells as they will be must fit a plot, before any of them changes.
  if (!CPlotAdjust::Check(*doc, scale, top, bottom, error) ||
      ((top || bottom) && !CPlotAdjust::SetDepthRange(*doc, top, bottom, error))) {
    Fail(file + ": " + error);
    return kFailed;
  }
  // The scale was already checked together with the new depth range, so it is applied last and
  // without a check of its own.
  if (scale) CPlotAdjust::SetScale(*doc, *scale);
  host.Pump();
  return Export(doc, request) ? kDone : kFailed;
}

// Opens the plot just as Render does and writes it as a document. Here the target may be the plot
// that was opened: "save W.vok" without -o writes W.cvf, whether it was there before or has just
// been built.
int CCliCommands::Save(const std::vector<std::string>& args) {
  CCommandLine line;
  if (!line.Parse(args, {{"output", 'o', true}, kMethodOption, kCardOption})) return UsageError("save", line.Error());
  if (line.Positional().size() != 1) return UsageError("save", "needs one FILE");
  std::optional<ProcessingMethod> method;
  std::string methodError;
  if (!MethodOf(line, method, methodError)) return UsageError("save", methodError);
  const std::string file = line.Positional()[0];
  const std::optional<std::string> output = line.Value("output");
  // ExtensionOf lowers the case, so "PLOT.CVF" is accepted as well.
  if (output && ExtensionOf(*output) != "cvf") return UsageError("save", "a plot document is saved as a .cvf file");
  if (!CheckInput(file)) return kFailed;
  const std::string target = output.value_or(PlotPathOf(file));
  // Checked before the host starts, so a mistyped folder is told without first building a plot.
  if (!FolderExists(target)) {
    Fail(target + ": the folder it goes into does not exist");
    return kFailed;
  }
  CCliHost host(m_err);
  CCorvaneDoc* doc = OpenPlot(host, file);
  if (!doc) return kFailed;
  if (method) ApplyMethod(*doc, *method);
  if (!doc->OnSaveDocument(Absolute(target).c_str())) {
    Fail(target + ": the plot could not be saved");
    return kFailed;
  }
  host.Pump();
  m_out << "saved " << target << '\n';
  return kDone;
}

// A data file is listed straight from disk without a host; a plot has to be opened through the
// module first.
int CCliCommands::Info(const std::vector<std::string>& args) {
  CCommandLine line;
  if (!line.Parse(args, {kMethodOption, kCardOption})) return UsageError("info", line.Error());
  if (line.Positional().size() != 1) return UsageError("info", "needs one FILE");
  std::optional<ProcessingMethod> method;
  std::string methodError;
  if (!MethodOf(line, method, methodError)) return UsageError("info", methodError);
  const std::string file = line.Positional()[0];
  // Refused because the data file's branch below opens no document that a method could be applied
  // to.
  if (method && ExtensionOf(file) == "vok")
    return UsageError("info", "--method is for plots: a data file's objects are listed as they are");
  if (!CheckInput(file)) return kFailed;
  // The lines are gathered before any is printed, so a failed listing leaves nothing on m_out.
  std::vector<std::string> lines;
  if (ExtensionOf(file) == "vok") {
    if (!CObjectListing::OfDataFile(file, lines)) {
      Fail(file + ": not a well data file, or it is damaged");
      return kFailed;
    }
  } else {
    CCliHost host(m_err);
    CCorvaneDoc* doc = OpenPlot(host, file);
    if (!doc) return kFailed;
    if (method) ApplyMethod(*doc, *method);
    lines = CObjectListing::OfPlot(*doc);
  }
  for (const std::string& text : lines) m_out << text << '\n';
  return kDone;
}

int CCliCommands::Demo(const std::vector<std::string>& args) {
  CCommandLine line;
  if (!line.Parse(args, {})) return UsageError("demo", line.Error());
  if (line.Positional().size() > 1) return UsageError("demo", "takes at most one DIR");
  const std::string dir = line.Positional().empty() ? std::string(".") : line.Positional()[0];
  std::error_code ec;
  // The return value is no use here, as it is false for a folder that already exists; the error
  // code and the test after it decide.
  fs::create_directories(dir, ec);
  if (ec || !fs::is_directory(dir, ec)) {
    Fail(dir + ": the folder could not be made");
    return kFailed;
  }
  const std::string data = (fs::path(dir) / "demo.vok").string();
  // The host first: it finds the system folder, whose table definitions lay the well's tables out.
  CCliHost host(m_err);
  {
    CAtomicOutput output(data);
    std::string error;
    // The well is written under a temporary path, and Commit is reached only when that succeeded.
    // The error text may be empty, because WriteDemoWell gives no reason, and the message then
    // goes without one.
    if (!WriteDemoWell(output.TempPath()) || !output.Commit(&error)) {
      Fail(data + ": the demo well could not be written" + (error.empty() ? "" : ": " + error));
      return kFailed;
    }
  }
  m_out << "wrote " << data << '\n';
  CCorvaneDoc* doc = OpenPlot(host, data);
  if (!doc) return kFailed;
  ApplyMethod(*doc, ProcessingMethod{kDemoMethodName, kDemoCardName});
  ExportRequest pdf;
  pdf.format = ExportFormat::Pdf;
  pdf.path = (fs::path(dir) / "demo.pdf").string();
  ExportRequest png;
  png.format = ExportFormat::Png;
  png.path = (fs::path(dir) / "demo.png").string();
  // The && stops at the first failure: when the PDF cannot be written, the PNG is not tried and
  // the command returns kFailed.
  return Export(doc, pdf) && Export(doc, png) ? kDone : kFailed;
}
