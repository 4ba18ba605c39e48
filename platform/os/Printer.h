#pragma once
// The default printer's page, for the automatic page length.
#include <optional>

struct PrinterPage {
  int physicalWidth = 0;   // device pixels
  int physicalHeight = 0;
  int pixelsPerInchY = 0;
  bool landscape = false;
};

class IPrinterService {
 public:
  virtual ~IPrinterService() = default;
  // nullopt when there is no default printer.
  virtual std::optional<PrinterPage> DefaultPrinterPage() = 0;
};

class PrinterService {
 public:
  static IPrinterService& Printer();
  static void SetPrinter(IPrinterService* printer);  // nullptr: no printer
};

// Page length without a printer, in hundredths of an inch.
constexpr int kDefaultPageLength = 1169;

// The framework's multiply-divide: a * b / c in 64 bits, rounded half away
// from zero; -1 when c is 0.
int MulDiv(int a, int b, int c);
// Page length in hundredths of an inch of the default printer: its height
// (its width when landscape) x 100 / its vertical dpi; 1169 without a printer.
int DefaultPrinterPageLength();

// A printer a test sets up.
class CFixedPrinter : public IPrinterService {
 public:
  explicit CFixedPrinter(std::optional<PrinterPage> page);  // installs itself
  ~CFixedPrinter() override;
  CFixedPrinter(const CFixedPrinter&) = delete;
  CFixedPrinter& operator=(const CFixedPrinter&) = delete;
  std::optional<PrinterPage> DefaultPrinterPage() override { return m_page; }

 private:
  IPrinterService* m_previous;
  std::optional<PrinterPage> m_page;
};
