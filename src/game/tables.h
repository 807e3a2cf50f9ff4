#pragma once

namespace game {
void registerGameTables();
}
