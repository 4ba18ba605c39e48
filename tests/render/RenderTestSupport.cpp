#include "RenderTestSupport.h"

#include <sys/wait.h>
#include <unistd.h>

namespace rendertest {

std::string RunTool(const std::vector<std::string>& argv, int* exitCode) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  close(fds[1]);
  std::string out;
  char buffer[4096];
  ssize_t n = 0;
  while ((n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

std::vector<COLORREF> Pixels(const CImageDC& dc) {
  std::vector<COLORREF> px;
  for (int y = 0; y < dc.Height(); ++y) {
    for (int x = 0; x < dc.Width(); ++x) px.push_back(dc.GetPixel(x, y));
  }
  return px;
}

void MapPlotUnits(CDC& dc) {
  dc.SetMapMode(MM_ANISOTROPIC);
  dc.SetWindowExt(100, 100);
  dc.SetViewportExt(dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY));
}

}  // namespace rendertest

// Fontconfig keeps its configuration for the life of the process, and Cairo's
// PDF writer keeps a buffer past cairo_surface_finish (its frames are not
// symbolised, so the library is named); neither is ours to free. Our own
// objects are allocated outside these libraries and still get reported.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libcairo.so\n";
}
