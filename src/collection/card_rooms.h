#pragma once
// The card album's and the season pass's objects and rooms.
namespace platform {
class Engine;
}

namespace collection {

void setupCardRooms(platform::Engine& engine);

}  // namespace collection
