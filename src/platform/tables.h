#pragma once
// Data tables that `--dump-table NAME` prints as JSON text.
#include <functional>
#include <string>
#include <vector>

namespace platform {

using TableDumper = std::function<std::string()>;  // returns JSON text

void registerTable(const std::string& name, TableDumper dumper);
const TableDumper* findTable(const std::string& name);
std::vector<std::string> tableNames();  // sorted

}  // namespace platform
