#pragma once
// Registers the martial tournament's option screen and bracket and their rooms.

namespace platform {
class Engine;
}

namespace modes {

void setupTournamentRooms(platform::Engine& engine);

}  // namespace modes
