#pragma once
// The command line of one subcommand: its positional arguments and its
// options ("--name value", "--name=value", "-o value"), checked against
// the options the subcommand takes.
#include <map>
#include <optional>
#include <string>
#include <vector>

class CCommandLine {
 public:
  struct Option {
    const char* name;   // long name without dashes
    char shortName;     // 0 for none
    bool takesValue;
  };

  // args: what follows the subcommand. FALSE with the reason in Error().
  bool Parse(const std::vector<std::string>& args, const std::vector<Option>& options);
  const std::string& Error() const { return m_error; }

  const std::vector<std::string>& Positional() const { return m_positional; }
  bool Has(const std::string& name) const { return m_values.count(name) != 0; }
  std::optional<std::string> Value(const std::string& name) const;
  // A number option: nullopt when absent; FALSE (with the reason) when present but not a number.
  bool Number(const std::string& name, std::optional<double>& value);
  bool Integer(const std::string& name, std::optional<int>& value);

 private:
  std::vector<std::string> m_positional;
  std::map<std::string, std::string> m_values;
  std::string m_error;
};
