/*
 * Sorts the arguments into positionals and option values in one pass and converts values to
 * numbers only when asked. Parse() stops at the first wrong argument. Number() and Integer() write
 * to the same error text, so Error() holds the latest reason.
 */
#include "hosts/cli/host/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

bool CCommandLine::Parse(const std::vector<std::string>& args, const std::vector<Option>& options) {
  m_positional.clear();
  m_values.clear();
  m_error.clear();
  bool onlyPositional = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A lone "-" is shorter than two characters and so counts as positional.
    if (onlyPositional || arg.size() < 2 || arg[0] != '-') {
      m_positional.push_back(arg);
      continue;
    }
    if (arg == "--") {
      onlyPositional = true;
      continue;
    }
    std::string name;
    std::optional<std::string> inlineValue;
    const Option* option = nullptr;
    if (arg[1] == '-') {
      name = arg.substr(2);
      // Splits at the first '=', so "--a=b=c" gives the name "a" and the value "b=c".
      if (const size_t eq = name.find('='); eq != std::string::npos) {
        inlineValue = name.substr(eq + 1);
        name.resize(eq);
      }
      for (const Option& o : options)
        if (name == o.name) option = &o;
    } else {
      // A short option stands alone: "-ofile" is refused.
      if (arg.size() > 2) {
        m_error = "unknown option " + arg;
        return false;
      }
      for (const Option& o : options)
        if (o.shortName == arg[1]) option = &o;
    }
    if (!option) {
      m_error = "unknown option " + arg;
      return false;
    }
    std::string value;
    if (option->takesValue) {
      if (inlineValue) {
        value = *inlineValue;
      } else if (i + 1 < args.size()) {
        // The next argument is taken whatever it looks like, so a negative number such as -50 can
        // be a value.
        value = args[++i];
      } else {
        m_error = "option " + arg + " needs a value";
        return false;
      }
    } else if (inlineValue) {
      m_error = "option --" + name + " takes no value";
      return false;
    }
    // Stored under the long name even when the short one was typed; a repeated option keeps its
    // last value.
    m_values[option->name] = value;
  }
  return true;
}

std::optional<std::string> CCommandLine::Value(const std::string& name) const {
  const auto it = m_values.find(name);
  if (it == m_values.end()) return std::nullopt;
  return it->second;
}

bool CCommandLine::Number(const std::string& name, std::optional<double>& value) {
  value.reset();
  const auto text = Value(name);
  if (!text) return true;
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text->c_str(), &end);
  // Empty text needs its own test because strtod stops at its terminator, just as after a good
  // number. The isfinite test refuses "inf" and "nan", which strtod accepts.
  if (text->empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v)) {
    m_error = "--" + name + " needs a number, not \"" + *text + "\"";
    return false;
  }
  value = v;
  return true;
}

bool CCommandLine::Integer(const std::string& name, std::optional<int>& value) {
  value.reset();
  std::optional<double> number;
  if (!Number(name, number)) return false;
  if (!number) return true;
  // The 1e9 limit keeps the cast below within int. "1e3" passes as 1000, "12.5" does not.
  if (*number != std::floor(*number) || std::fabs(*number) > 1e9) {
    m_error = "--" + name + " needs a whole number, not \"" + *Value(name) + "\"";
    return false;
  }
  value = static_cast<int>(*number);
  return true;
}
