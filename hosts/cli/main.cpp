// corvane: the well-plot module's command-line host. "corvane --help" tells the commands.
#include <unistd.h>

#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "hosts/cli/host/CliCommands.h"

int main(int argc, char** argv) {
  // A file grown past the process's size limit is a write that fails and is
  // reported, as on a full disk, rather than the end of the process.
  signal(SIGXFSZ, SIG_IGN);
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    CCliCommands commands(std::cout, std::cerr, isatty(STDERR_FILENO) == 1);
    return commands.Run(args);
  } catch (const std::exception& e) {
    std::cerr << "corvane: " << e.what() << '\n';
    return CCliCommands::kFailed;
  }
}
