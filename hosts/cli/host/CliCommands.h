#pragma once
// The subcommands of the corvane command: render, save, info, demo and help.
// Results go to the output stream, messages and progress to the error
// stream. Exit codes: 0 done, 1 a file could not be read or written, 2 a
// wrong command line.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class CCliHost;
class CCommandLine;
class CCorvaneDoc;
struct ExportRequest;

class CCliCommands {
 public:
  // progressOnError: the error stream is a terminal, so long exports show their pages there.
  CCliCommands(std::ostream& out, std::ostream& err, bool progressOnError);

  // args: what follows the program name.
  int Run(const std::vector<std::string>& args);

  static constexpr int kDone = 0;
  static constexpr int kFailed = 1;
  static constexpr int kUsage = 2;

 private:
  int Render(const std::vector<std::string>& args);
  int Save(const std::vector<std::string>& args);
  int Info(const std::vector<std::string>& args);
  int Demo(const std::vector<std::string>& args);
  int Help(const std::string& command, std::ostream& to, int code);

  // Checks that the path names a well data file or a plot that can be read;
  // FALSE after the reason was told.
  bool CheckInput(const std::string& path);
  // Opens the file in the host; nullptr after the reason was told.
  CCorvaneDoc* OpenPlot(CCliHost& host, const std::string& path);
  // A plot whose wells' data files are gone or damaged still draws; the user is told.
  void WarnOfMissingData(CCorvaneDoc& doc, const std::string& plot);
  // The processing method of --method and --card; FALSE (with the reason) when they are wrong.
  struct ProcessingMethod {
    std::string name;
    std::string card;
  };
  static bool MethodOf(const CCommandLine& line, std::optional<ProcessingMethod>& method, std::string& error);
  // The document takes the method as a host's choice; a method without its configuration is told.
  void ApplyMethod(CCorvaneDoc& doc, const ProcessingMethod& method);
  // Writes one export and tells what was written.
  bool Export(CCorvaneDoc* doc, const ExportRequest& request);
  int UsageError(const std::string& command, const std::string& reason);
  void Fail(const std::string& text);

  std::ostream& m_out;
  std::ostream& m_err;
  bool m_progress;
};
