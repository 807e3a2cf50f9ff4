#pragma once
// The stages a battle can be fought on (`StageId`, the value of `background_selected`), their
// names and which of them the stage selection offers.
#include <string>
#include <vector>

#include "shell/capsule_record.h"

namespace modes {

namespace StageId {
inline constexpr int TULLO_HOUSE = 0;
inline constexpr int GRASSLANDS = 1;
inline constexpr int MORGESSAS_PALACE = 2;
inline constexpr int VOLCANO = 3;
inline constexpr int WORLD_TOURNAMENT = 4;
inline constexpr int TRABBO_TOURNAMENT = 5;
inline constexpr int DHULVARS_LAIR = 6;
inline constexpr int PLAINS = 7;
inline constexpr int VESHAR = 8;
inline constexpr int USTAROS_PALACE = 9;
inline constexpr int VESHAR_DESTROYED = 10;
inline constexpr int QUARROX_CORE = 11;
inline constexpr int ANDROID_CITY = 12;
inline constexpr int NEXOL_GAMES_ARENA = 13;
inline constexpr int ISLAND = 14;
inline constexpr int TIME_CHAMBER = 15;
inline constexpr int DESERT = 16;
inline constexpr int PLANET_MORVASH = 17;
inline constexpr int NEO_PLANET_MORVASH = 18;
inline constexpr int OCEAN = 19;
inline constexpr int VESHAR_NIGHT = 20;
inline constexpr int WEST_CITY = 21;
inline constexpr int DARK_FOREST = 22;
inline constexpr int RUINED_CITY = 23;
inline constexpr int ICE_WORLD = 24;
inline constexpr int kCount = 25;
}  // namespace StageId

inline constexpr int kNoText = -1;
inline constexpr int kNotListed = -1;

// One row of the stage table, in id order.
struct StageRecord {
  int id;
  const char* member;  // the StageId name, for logs and dumps
  int name_key;        // text key of the name; kNoText: "Unknown"
  int list_position;   // place on the stage selection's carousel; kNotListed: not offered
};

// The 25 stages, by id.
const std::vector<StageRecord>& stageTable();
// The stage ids the stage selection offers, in carousel order (22 of them).
std::vector<int> listedStages();

// The stage's name in the current language; "Unknown" for a stage without a name text and for
// any id outside the table.
std::string get_background_name(int stage_id);

// The first stage capsule of the global `capsules` that opens this stage, locked or not;
// nullptr when there is none.
const shell::CapsuleRecord* stageCapsule(int stage_id);
// Selectable on the stage screen: ICE_WORLD and the first five listed stages always, any other
// stage once a stage capsule for it is no longer locked (won as a reward or bought).
bool isStageUnlocked(int stage_id);

}  // namespace modes
