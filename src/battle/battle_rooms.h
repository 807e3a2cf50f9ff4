#pragma once
// The battle rooms and the objects a battle is made of, and the story result screen's room.
namespace platform {
class Engine;
}

namespace battle {

void setupBattleRooms(platform::Engine& engine);

}  // namespace battle
