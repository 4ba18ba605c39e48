#pragma once
// Finding a running sibling tool's top-level window by its exact title.
// Headless there are none; a desktop host may look its windows up.
#include <string>
#include <vector>

class IWindowFinder {
 public:
  virtual ~IWindowFinder() = default;
  // An opaque id of the window with exactly this title, 0 when there is none.
  virtual long FindTopLevelWindow(const std::string& title) = 0;
  virtual bool IsIconic(long window) = 0;
  virtual void Restore(long window) = 0;
  // Brings the window's last active popup to the foreground.
  virtual void BringToForeground(long window) = 0;
};

class CNoWindowFinder : public IWindowFinder {
 public:
  long FindTopLevelWindow(const std::string&) override { return 0; }
  bool IsIconic(long) override { return false; }
  void Restore(long) override {}
  void BringToForeground(long) override {}
};

// Test stand-in: windows a test declares are found; restores and
// foreground requests are recorded.
class CScriptedWindowFinder : public IWindowFinder {
 public:
  CScriptedWindowFinder();  // installs itself
  ~CScriptedWindowFinder() override;
  CScriptedWindowFinder(const CScriptedWindowFinder&) = delete;
  CScriptedWindowFinder& operator=(const CScriptedWindowFinder&) = delete;

  long AddWindow(const std::string& title, bool iconic = false);
  long FindTopLevelWindow(const std::string& title) override;
  bool IsIconic(long window) override;
  void Restore(long window) override;
  void BringToForeground(long window) override;

  std::vector<std::string> looked;   // titles asked for
  std::vector<long> restored;
  std::vector<long> foregrounded;

 private:
  struct Window {
    std::string title;
    bool iconic;
  };
  IWindowFinder* m_previous;
  std::vector<Window> m_windows;
};

class WindowFinderService {
 public:
  static IWindowFinder& Finder();
  static void SetFinder(IWindowFinder* finder);  // nullptr restores "none"
};
