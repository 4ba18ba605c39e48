#pragma once
// Failure injection for tests of callers: the armed operation fails once
// after the given number of successful calls of its kind.
enum class VokFault { Open, ObjectOpen, Create, Write, Count };

class CVokFaults {
 public:
  static void Arm(VokFault fault, int after = 0);
  static void Reset();
  // Called by the library at each operation of the kind; true when it must fail.
  static bool ShouldFail(VokFault fault);
};
