#pragma once
// Announcements of rewritten data-file objects. The framework subscribes and
// turns each announcement into its registered message for the open documents;
// tests subscribe to see every call.
#include <functional>
#include <string>

constexpr int VOK_UPDATE_CURVE = 1;  // a curve or wave
constexpr int VOK_UPDATE_TABLE = 2;

struct VokObjectUpdate {
  std::string file;
  std::string object;
  int kind = 0;
};

class CVokUpdateHub {
 public:
  using Listener = std::function<void(const VokObjectUpdate&)>;

  // Returns an id for Unsubscribe.
  static int Subscribe(Listener listener);
  static void Unsubscribe(int id);
  static void Announce(const VokObjectUpdate& update);
};

// Announces that the object in the file was rewritten (kind 1 curve or wave, 2 table).
void SetUpdateVokObject(const char* file, const char* object, int kind);
