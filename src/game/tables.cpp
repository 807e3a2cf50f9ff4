#include "game/tables.h"

#include "collection/achievements.h"
#include "collection/capsules.h"
#include "modes/saga_json.h"
#include "moves/move_json.h"
#include "platform/tables.h"
#include "roster/roster.h"
#include "shell/texts.h"

namespace game {

// Every table that `--dump-table` knows; each subsystem adds its own line here.
void registerGameTables() {
  platform::registerTable("roster", [] { return roster::characterTableJson(roster::buildCharacterTable()); });
  platform::registerTable("sagas", modes::dumpSagaTable);
  platform::registerTable("moves", moves::movesTableJson);
  platform::registerTable("texts", [] { return shell::textTablesJson(); });
  platform::registerTable("capsules", [] { return collection::capsuleTableJson(shell::createCapsuleData()); });
  platform::registerTable("achievements",
                          [] { return collection::achievementTableJson(shell::buildAchievementTable()); });
}

}  // namespace game
