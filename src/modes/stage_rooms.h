#pragma once
// The stage selection's room and the battle room it leads to.
#include "platform/engine.h"

namespace modes::rooms {
inline constexpr const char* kBackgroundSelector = "sala_background_selector";
inline constexpr const char* kBattle = "room0";
inline constexpr const char* kSelectCharacter = "sala_select_character";  // the fighter selection
}  // namespace modes::rooms

namespace modes {

// Registers the stage selection; the battle room and the fighter selection get a placeholder
// screen when no screen of their own is registered yet.
void setupStageRooms(platform::Engine& engine);

}  // namespace modes
