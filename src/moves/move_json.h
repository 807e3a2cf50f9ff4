#pragma once
// The moves as JSON: the number table, the op table with its defaults and stand-ins, the fields,
// and every move of the data with its moments (`--dump-table moves`).
#include <string>

namespace moves {

std::string movesTableJson();

}  // namespace moves
