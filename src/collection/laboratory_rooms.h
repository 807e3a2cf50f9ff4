#pragma once
// The laboratory and the encyclopedia: their objects and rooms.

namespace platform {
class Engine;
}

namespace collection {

inline constexpr const char* kEnciclopedyRoom = "sala_enciclopedy";

// Registers LaboratoryView, EnciclopedyView and both overlays, and the rooms sala_laboratory
// and sala_enciclopedy.
void setupLaboratoryRooms(platform::Engine& engine);

}  // namespace collection
