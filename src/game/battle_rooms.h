#pragma once
// The battle rooms and the objects a battle is made of (the fighters', the moves' and the
// battle's own), and the story result screen's room. It wires every layer of a battle together,
// so it stands at the top.
namespace platform {
class Engine;
}

namespace game {

void setupBattleRooms(platform::Engine& engine);

}  // namespace game
