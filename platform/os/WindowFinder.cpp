/*
 * Routes window lookups through one shared pointer, falling back to a finder that finds nothing
 * when none is installed. A scripted finder installs itself on construction and puts the earlier
 * one back on destruction, so nested ones must be destroyed in reverse order of creation. Its
 * window ids are list positions counted from 1, which leaves 0 free to mean not found.
 */
#include "platform/os/WindowFinder.h"

namespace {
IWindowFinder* g_finder = nullptr;
}

IWindowFinder& WindowFinderService::Finder() {
  static CNoWindowFinder none;
  return g_finder ? *g_finder : none;
}

void WindowFinderService::SetFinder(IWindowFinder* finder) { g_finder = finder; }

CScriptedWindowFinder::CScriptedWindowFinder() : m_previous(g_finder) { g_finder = this; }
CScriptedWindowFinder::~CScriptedWindowFinder() { g_finder = m_previous; }

long CScriptedWindowFinder::AddWindow(const std::string& title, bool iconic) {
  m_windows.push_back(Window{title, iconic});
  return static_cast<long>(m_windows.size());
}

long CScriptedWindowFinder::FindTopLevelWindow(const std::string& title) {
  looked.push_back(title);
  for (size_t i = 0; i < m_windows.size(); ++i) {
    // When two windows share a title, the one added first is found.
    if (m_windows[i].title == title) return static_cast<long>(i + 1);
  }
  return 0;
}

bool CScriptedWindowFinder::IsIconic(long window) {
  return window > 0 && static_cast<size_t>(window) <= m_windows.size() &&
         m_windows[static_cast<size_t>(window - 1)].iconic;
}

void CScriptedWindowFinder::Restore(long window) {
  restored.push_back(window);
  if (IsIconic(window)) m_windows[static_cast<size_t>(window - 1)].iconic = false;
}

void CScriptedWindowFinder::BringToForeground(long window) { foregrounded.push_back(window); }
