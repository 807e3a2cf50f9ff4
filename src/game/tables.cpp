/*
 * Pairs each table name with a function that builds the table and returns it as JSON text. Nothing
 * is built until a caller runs the function it looked up, so asking for one table doesn't build
 * the others.
 */
#include "game/tables.h"

#include "collection/achievements.h"
#include "collection/capsules.h"
#include "modes/saga_json.h"
#include "moves/move_json.h"
#include "roster/roster.h"
#include "shell/texts.h"

namespace game {

// Each subsystem adds its own line here.
platform::TableRegistry gameTables() {
  platform::TableRegistry tables;
  // The lambda is needed where a serialiser takes the table as its argument.
  tables.add("roster", [] { return roster::characterTableJson(roster::buildCharacterTable()); });
  tables.add("sagas", modes::dumpSagaTable);
  tables.add("moves", moves::movesTableJson);
  tables.add("texts", [] { return shell::textTablesJson(); });
  tables.add("capsules", [] { return collection::capsuleTableJson(shell::createCapsuleData()); });
  tables.add("achievements", [] { return collection::achievementTableJson(shell::buildAchievementTable()); });
  return tables;
}

}  // namespace game
