/*
 * Builds the story tables in two stages. createSagaData writes the saga list into the current
 * globals and gives every entry the same loader, loadMissionData. Passing an entry's id to that
 * loader yields its chapters, from which getMissionReward picks one reward. The chapters are not
 * kept in the saga list, so each load calls the mission function again.
 */
#include "modes/saga_data.h"

#include "modes/missions/mission_scripts.h"
#include "shell/globals.h"

namespace modes {

// Ids run from 0 to 13 in table order and have to agree with the cases in loadMissionData, because
// the id is what a caller hands to load_script. Sagas 0 and 10 start unlocked. The last three
// share one name, so the id, not the name, tells sagas apart.
void createSagaData() {
  // In carousel order; `locked` is the start-of-run default, cleared later by bought saga capsules.
  shell::global().sagas_data = {
      {.id = 0, .name = "Saga kroval", .load_script = loadMissionData, .frame = "spr_kroval_menu_back", .locked = false, .optional_scale = 3},
      {.id = 1, .name = "Saga zorrith", .load_script = loadMissionData, .frame = "spr_zorrith_menu_back", .locked = true, .optional_scale = 2.5},
      {.id = 2, .name = "Saga ostrivan ball", .load_script = loadMissionData, .frame = "spr_origin_menu_back", .locked = true, .optional_scale = 1},
      {.id = 3, .name = "Saga Androide", .load_script = loadMissionData, .frame = "spr_nexol_saga_menu", .locked = true, .optional_scale = 2.5},
      {.id = 4, .name = "Brunvald", .load_script = loadMissionData, .frame = "spr_quarrox_movie_menu", .locked = true, .optional_scale = 1},
      {.id = 5, .name = "El Padre de Tarquo", .load_script = loadMissionData, .frame = "spr_kestrum_movie_menu", .locked = true, .optional_scale = 1},
      {.id = 6, .name = "Quenthar", .load_script = loadMissionData, .frame = "spr_hexmir_end", .locked = true, .optional_scale = 4},
      {.id = 7, .name = "El legendario VRK", .load_script = loadMissionData, .frame = "Sprite2794", .locked = true, .optional_scale = 3},
      {.id = 8, .name = "Regreso de quarroxJ", .load_script = loadMissionData, .frame = "spr_saga_metal_quarrox", .locked = true, .optional_scale = 1.5},
      {.id = 9, .name = "Un futuro distinto", .load_script = loadMissionData, .frame = "Sprite3109", .locked = true, .optional_scale = 3},
      {.id = 10, .name = "Saga Dravv Wobbin", .load_script = loadMissionData, .frame = "spr_wobbin_saga_menu", .locked = false, .optional_scale = 2.5},
      {.id = 11, .name = "Proximamente", .load_script = loadMissionData, .frame = "spr_qz_saga_menu", .locked = true, .optional_scale = 1},
      {.id = 12, .name = "Proximamente", .load_script = loadMissionData, .frame = "spr_god_saga_menu", .locked = true, .optional_scale = 2.5},
      {.id = 13, .name = "Proximamente", .load_script = loadMissionData, .frame = "spr_tournament_saga_menu", .locked = true, .optional_scale = 1},
  };
}

// An id outside the cases gives an empty table rather than an error, so a caller must check the
// size before it indexes a chapter.
std::vector<shell::MissionRecord> loadMissionData(int saga_id) {
  switch (saga_id) {
    case 0: return krovalMission();
    case 1: return zorrithMission();
    case 2: return ostrivanBallMission();
    case 3: return androidMission();
    case 4: return quarroxMision();
    case 5: return kestrumMission();
    case 6: return hexmirMission();
    case 7: return createTharvak1Missions();
    case 8: return metalQuarroxMission();
    case 9: return anotherFutureMission();
    case 10: return wobbinMission();
    default: return {};  // the announced sagas 11 to 13 have no chapters yet
  }
}

// `chapter` is a zero-based index: with five missions, 0 to 4 are looked up, while -1 and 5 give
// an empty list. A caller can't tell a chapter without a reward from one outside the table.
std::vector<int> getMissionReward(const std::vector<shell::MissionRecord>& missions, int chapter) {
  // A stale selection (another saga's chapter, an older save) must not read past the table.
  if (chapter < 0 || chapter >= static_cast<int>(missions.size())) return {};
  return missions[chapter].rewardOrEmpty();
}

std::vector<shell::SagaRecord> getSagas() { return {shell::SagaRecord{}}; }

}  // namespace modes
