#pragma once
// Numbers as the command's messages print them: counts with their
// thousands grouped ("14,350"), values in at most ten significant digits
// ("1500.125", "1e+300"), never hundreds of digits.
#include <string>

std::string ReadableCount(long long count);
std::string ReadableValue(double value);
