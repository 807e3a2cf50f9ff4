#pragma once
// The rooms of the story mode's road: carousel, saga map and the rooms a chapter leads to.
namespace platform {
class Engine;
}

namespace modes {

namespace rooms {
inline constexpr const char* kMenuHistory = "sala_menu_history";  // the saga carousel
inline constexpr const char* kSagaMap = "sala_saga_map";
inline constexpr const char* kCinematic = "sala_cinematic";                   // a chapter's cinematic
inline constexpr const char* kBattleScenaryHistory = "battle_scenary_history";  // a chapter's battle
inline constexpr const char* kBattle = "room0";                               // the battle after a cinematic
inline constexpr const char* kBattleSummary = "sala_battle_summary";          // the story result screen
}  // namespace rooms

// Registers the story screens and their rooms; rooms of the road that nobody has built yet
// get a placeholder, so the road can be walked end to end. Also adds the "story" section of
// --dump-state: the selection, the teams, the stage and the battle rules a chapter wrote.
void setupStoryRooms(platform::Engine& engine);

}  // namespace modes
