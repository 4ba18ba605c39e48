#pragma once
// Line-oriented text helpers. Lines end in LF or CR LF; readers drop both.
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// Room for a line of at most 1023 characters and its terminator.
constexpr size_t kReadLineBufferSize = 1024;

// Reads one line of at most bufferSize - 1 characters into buffer, cut at
// its first LF (a CR before the LF is dropped too); a longer line is read
// in pieces. 0 at the end of the file (or on a null file), else 1.
int ReadLine(std::FILE* file, char* buffer, size_t bufferSize = kReadLineBufferSize);

// Splits text at LF, dropping a CR before each LF; no empty last line is
// made for text that ends with a line end.
std::vector<std::string> SplitLines(std::string_view text);
// Every LF not already preceded by CR becomes CR LF.
std::string ToCrLf(std::string_view text);

// Reads a whole file as bytes; false when it cannot be opened or read.
bool ReadWholeFile(std::string_view path, std::string& content);

}  // namespace corvane
