#pragma once
// The rooms of the options, credits and tutorial, with their screens.
namespace platform {
class Engine;
}

namespace collection {

void setupExtrasRooms(platform::Engine& engine);

}  // namespace collection
