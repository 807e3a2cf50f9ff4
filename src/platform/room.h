#pragma once
// Rooms: entered by name, each with its size and the instances placed in it.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct RoomPlacement {
  std::string object;  // a registered object name
  double x = 0, y = 0;
  int depth = 0;
};

struct RoomDef {
  std::string name;
  int width = 1920, height = 1080;
  std::vector<RoomPlacement> instances;
  std::function<void()> creation_code;  // runs after the placed instances' create events
};

class RoomRegistry {
 public:
  void add(RoomDef room);
  const RoomDef* find(const std::string& name) const;
  std::vector<std::string> names() const;
  // The room a run starts in: the first one added unless set.
  const std::string& firstRoom() const { return first_; }
  void setFirstRoom(const std::string& name) { first_ = name; }

 private:
  std::map<std::string, RoomDef> rooms_;
  std::string first_;
};

}  // namespace platform
