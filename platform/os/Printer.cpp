#include "platform/os/Printer.h"

#include <cstdint>

namespace {

IPrinterService* g_printer = nullptr;

class CNoPrinter : public IPrinterService {
 public:
  std::optional<PrinterPage> DefaultPrinterPage() override { return std::nullopt; }
};

}  // namespace

IPrinterService& PrinterService::Printer() {
  static CNoPrinter none;
  return g_printer ? *g_printer : none;
}

void PrinterService::SetPrinter(IPrinterService* printer) { g_printer = printer; }

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  // Half the divisor is added to the magnitude before dividing, and the sign is put back last: -7
  // * 1 / 2 gives (7 + 1) / 2 = 4, so -4.
  const std::int64_t half = (c < 0 ? -static_cast<std::int64_t>(c) : c) / 2;
  const bool negative = (product < 0) != (c < 0);
  const std::int64_t magnitude = (product < 0 ? -product : product) + half;
  const std::int64_t q = magnitude / (c < 0 ? -static_cast<std::int64_t>(c) : c);
  return static_cast<int>(negative ? -q : q);
}

int DefaultPrinterPageLength() {
  const auto page = PrinterService::Printer().DefaultPrinterPage();
  // A resolution of zero or less also takes the default, which keeps MulDiv's -1 from becoming a
  // page length.
  if (!page || page->pixelsPerInchY <= 0) return kDefaultPageLength;
  const int length = page->landscape ? page->physicalWidth : page->physicalHeight;
  return MulDiv(length, 100, page->pixelsPerInchY);
}

CFixedPrinter::CFixedPrinter(std::optional<PrinterPage> page) : m_previous(g_printer), m_page(page) {
  g_printer = this;
}

CFixedPrinter::~CFixedPrinter() { g_printer = m_previous; }
