#include "platform/gdi/LineDDA.h"

#include <cstdlib>

// Integer stepping along the major axis; the minor coordinate moves when the
// accumulated error passes half a unit, so an exact half stays behind (ties
// keep the start's minor coordinate).
BOOL LineDDA(int x1, int y1, int x2, int y2, LINEDDAPROC proc, LPARAM data) {
  if (!proc) return FALSE;
  const long long dx = std::llabs(static_cast<long long>(x2) - x1);
  const long long dy = std::llabs(static_cast<long long>(y2) - y1);
  const int sx = x2 >= x1 ? 1 : -1;
  const int sy = y2 >= y1 ? 1 : -1;
  const bool xMajor = dx >= dy;
  const long long major = xMajor ? dx : dy;
  const long long minor = xMajor ? dy : dx;
  long long error = 2 * minor - major;
  int x = x1;
  int y = y1;
  for (long long i = 0; i < major; ++i) {
    proc(x, y, data);
    if (error > 0) {
      if (xMajor) y += sy; else x += sx;
      error -= 2 * major;
    }
    error += 2 * minor;
    if (xMajor) x += sx; else y += sy;
  }
  return TRUE;
}
