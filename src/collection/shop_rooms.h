#pragma once
// The shop's rooms: the hub (shell::rooms::kShop, entry 3 of the main menu) and the two lists
// behind it.
namespace platform {
class Engine;
}

namespace collection::rooms {
inline constexpr const char* kCapsuleShop = "sala_capsule_shop";
inline constexpr const char* kMyCapsules = "sala_my_capsules";
}  // namespace collection::rooms

namespace collection {
// Registers the three screen objects and their rooms.
void setupShopRooms(platform::Engine& engine);
}  // namespace collection
