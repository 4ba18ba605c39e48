// Usage: os_args_echo OUTPUT ARG...; writes the count of ARGs, then each ARG on its own line.
#include <fstream>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::ofstream out(argv[1]);
  out << (argc - 2) << '\n';
  for (int i = 2; i < argc; ++i) out << argv[i] << '\n';
  return out ? 0 : 1;
}
