#pragma once
// The two unfinished minigame prototypes, each in a room of its own. No screen leads to them;
// they are reached only by name.
namespace platform {
class Engine;
}

namespace modes {

inline constexpr const char* kRoomBossBattle = "sala_boss_battle_1";
inline constexpr const char* kRoomSnakeWay = "sala_snake_way";

void setupPrototypeRooms(platform::Engine& engine);

}  // namespace modes
