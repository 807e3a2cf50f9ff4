/*
 * Looks up and lists the registered table dumpers; find returns a pointer into the map, valid
 * while that entry exists.
 */
#include "platform/tables.h"

namespace platform {

const TableDumper* TableRegistry::find(const std::string& name) const {
  auto it = tables_.find(name);
  return it == tables_.end() ? nullptr : &it->second;
}

std::vector<std::string> TableRegistry::names() const {
  std::vector<std::string> names;
  for (const auto& [name, _] : tables_) names.push_back(name);
  return names;
}

}  // namespace platform
