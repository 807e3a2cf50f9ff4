#pragma once
#include "platform/tables.h"

namespace game {
// Every table that `--dump-table` knows.
platform::TableRegistry gameTables();
}  // namespace game
