#include "platform/tables.h"

#include <map>

namespace platform {
namespace {
std::map<std::string, TableDumper>& registry() {
  static std::map<std::string, TableDumper> tables;
  return tables;
}
}  // namespace

void registerTable(const std::string& name, TableDumper dumper) { registry()[name] = std::move(dumper); }

const TableDumper* findTable(const std::string& name) {
  auto it = registry().find(name);
  return it == registry().end() ? nullptr : &it->second;
}

std::vector<std::string> tableNames() {
  std::vector<std::string> names;
  for (const auto& [name, _] : registry()) names.push_back(name);
  return names;
}

}  // namespace platform
