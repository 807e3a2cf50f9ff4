/*
 * Keeps room definitions by name; adding a name again replaces its definition.
 */
#include "platform/room.h"

namespace platform {

void RoomRegistry::add(RoomDef room) {
  if (first_.empty()) first_ = room.name;
  // The key is copied out because the next line moves the room away.
  std::string name = room.name;
  rooms_[name] = std::move(room);
}

const RoomDef* RoomRegistry::find(const std::string& name) const {
  auto it = rooms_.find(name);
  return it == rooms_.end() ? nullptr : &it->second;
}

std::vector<std::string> RoomRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, _] : rooms_) out.push_back(name);
  return out;
}

}  // namespace platform
