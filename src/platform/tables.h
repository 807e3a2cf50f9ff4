#pragma once
// Data tables that `--dump-table NAME` prints as JSON text, by name: the game hands its own.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

using TableDumper = std::function<std::string()>;  // returns JSON text

class TableRegistry {
 public:
  void add(const std::string& name, TableDumper dumper) { tables_[name] = std::move(dumper); }
  const TableDumper* find(const std::string& name) const;
  std::vector<std::string> names() const;  // sorted

 private:
  std::map<std::string, TableDumper> tables_;
};

}  // namespace platform
