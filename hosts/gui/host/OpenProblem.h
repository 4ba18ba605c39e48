#pragma once
// Why a file the user chose cannot be opened as a plot, in words a person
// reads: missing, a folder, no permission, of another kind, damaged. Empty
// when nothing stands in the way.
#include <string>

std::string OpenProblem(const std::string& path);
// The message naming the file and the reason.
std::string OpenFailureText(const std::string& path, const std::string& reason);
