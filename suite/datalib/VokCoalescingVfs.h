#pragma once
// An SQLite VFS over the system one that joins runs of adjacent writes into
// one system call. A commit writes the journal as a header, then per page a
// number, the page and a checksum, and then the pages: each a write call of
// its own, whose fixed cost outweighs the bytes of a curve window.
//
// Writes are held back only while nothing else touches any file: every other
// operation (read, size, sync, lock, unlock, map, close, a write elsewhere)
// first puts the held bytes down, so the order in which writes reach the
// system is SQLite's own, and a process killed at any moment leaves what
// SQLite would have left had it died a few writes earlier. Nothing is held
// past an unlock, so other processes see what SQLite would show them.
class CVokCoalescingVfs {
 public:
  // The registered VFS's name, for sqlite3_open_v2; null when it could not be
  // registered (callers then use the system VFS).
  static const char* Name();
  // Puts down whatever is held, before the file is read other than through SQLite.
  static void PutDownHeld();
};
