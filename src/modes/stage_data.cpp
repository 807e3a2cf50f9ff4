/*
 * Keeps the fixed table of battle stages and answers questions about it. Names and the selection
 * list come from the table, while whether a stage is open can also depend on the global capsules
 * at the moment of the call.
 */
#include "modes/stage_data.h"

#include "collection/capsules.h"
#include "shell/globals.h"
#include "shell/texts.h"

namespace modes {

// Row n must hold id n, because get_background_name() uses the id as an index.
const std::vector<StageRecord>& stageTable() {
  // id, member, name text, carousel position
  static const std::vector<StageRecord> rows = {
      {0, "TULLO_HOUSE", 63, 0},
      {1, "GRASSLANDS", 64, 1},
      {2, "MORGESSAS_PALACE", 65, 2},
      {3, "VOLCANO", 66, 3},
      {4, "WORLD_TOURNAMENT", 67, 4},
      {5, "TRABBO_TOURNAMENT", 18, 5},
      {6, "DHULVARS_LAIR", 68, 6},
      {7, "PLAINS", 69, 7},
      {8, "VESHAR", 70, 8},
      {9, "USTAROS_PALACE", 71, 9},
      {10, "VESHAR_DESTROYED", 72, 10},
      {11, "QUARROX_CORE", 73, 11},
      {12, "ANDROID_CITY", 74, 12},
      {13, "NEXOL_GAMES_ARENA", 75, 13},
      {14, "ISLAND", 76, 14},
      {15, "TIME_CHAMBER", 77, 15},
      {16, "DESERT", 78, 16},
      {17, "PLANET_MORVASH", 79, 17},
      {18, "NEO_PLANET_MORVASH", 80, 18},
      {19, "OCEAN", kNoText, kNotListed},
      {20, "VESHAR_NIGHT", kNoText, kNotListed},
      {21, "WEST_CITY", kNoText, kNotListed},
      {22, "DARK_FOREST", 81, 19},
      {23, "RUINED_CITY", 22, 20},
      {24, "ICE_WORLD", 23, 21},
  };
  return rows;
}

std::vector<int> listedStages() {
  std::vector<int> ids;
  for (const StageRecord& s : stageTable())
    if (s.list_position != kNotListed) {
      // Rows may come in any carousel order: the list grows to reach the position, and -1 marks
      // places not yet filled. DARK_FOREST, id 22, lands at 19 because the three stages before it
      // are not listed.
      if (static_cast<int>(ids.size()) <= s.list_position) ids.resize(s.list_position + 1, -1);
      ids[s.list_position] = s.id;
    }
  return ids;
}

std::string get_background_name(int stage_id) {
  if (stage_id < 0 || stage_id >= StageId::kCount) return "Unknown";
  const StageRecord& s = stageTable()[stage_id];
  return s.name_key == kNoText ? "Unknown" : shell::get_text(s.name_key);
}

// The result points into the global capsules, so do not keep it across changes to that list.
const shell::CapsuleRecord* stageCapsule(int stage_id) {
  for (const shell::CapsuleRecord& c : shell::global().capsules)
    if (c.type == shell::CapsuleType::STAGE && c.resource_to_unlock == stage_id) return &c;
  return nullptr;
}

// The carousel position plays no part here, so an unlocked capsule opens an unlisted stage as
// well.
bool isStageUnlocked(int stage_id) {
  if (stage_id == StageId::ICE_WORLD) return true;
  if (stage_id >= StageId::TULLO_HOUSE && stage_id <= StageId::WORLD_TOURNAMENT) return true;
  // Any of the stage's capsules counts, not only the first.
  for (const shell::CapsuleRecord& c : shell::global().capsules)
    if (c.type == shell::CapsuleType::STAGE && c.resource_to_unlock == stage_id && !c.locked) return true;
  return false;
}

}  // namespace modes
