#pragma once
// The command-line host: it starts the well-plot module on its application
// through the module's entry, opens files through the application, receives
// the module's host requests and delivers its posted data-update messages.
// Message boxes become lines on the error stream. One at a time per process.
#include <memory>
#include <ostream>
#include <string>

class CCliMessageBox;
class CCliRequestSink;
class CCorvaneApp;
class CCorvaneDoc;
class CCorvaneView;

class CCliHost {
 public:
  explicit CCliHost(std::ostream& err);
  ~CCliHost();
  CCliHost(const CCliHost&) = delete;
  CCliHost& operator=(const CCliHost&) = delete;

  // FALSE when the application did not start.
  bool Started() const { return m_started; }
  // Opens a plot or a well data file (W.vok opens W.cvf, built from the
  // templates when it does not exist); nullptr when nothing opened.
  CCorvaneDoc* Open(const std::string& path);
  static CCorvaneView* ViewOf(CCorvaneDoc* doc);
  // Delivers the posted messages (the data-update announcements) and runs idle time.
  void Pump();
  CCliMessageBox& Messages() { return *m_messages; }

  // The shipped template and system folders of a build tree are used when
  // neither the settings nor the environment nor the installed layout names
  // them, so a build runs without installing.
  static void UseBuildTreeFolders();
  // An installed program (PREFIX/bin beside PREFIX/share/corvane) records
  // its template, system and program folders in the settings store, as the
  // suite's installer records them in the registry: each one the store does
  // not name yet, or names but no longer finds.
  static void RecordInstalledFolders();

 private:
  std::unique_ptr<CCliMessageBox> m_messages;
  std::unique_ptr<CCliRequestSink> m_requests;
  std::unique_ptr<CCorvaneApp> m_app;
  bool m_started = false;
};
