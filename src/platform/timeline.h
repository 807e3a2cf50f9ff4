#pragma once
// Timelines: lists of moments, each a list of actions run as the instance that plays it.
// Timelines are registered by number (the number data refers to them by) and by name.
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/instance.h"

namespace platform {

struct Timeline {
  std::string name;
  std::map<int, std::vector<TimelineAction>> moments;  // step -> actions, in order
  // Sprites its moments draw by name: whoever may play it can look them up ahead, so that their
  // art is made with the room's and not in the middle of a fight.
  std::vector<std::string> sprites;
  void at(int step, TimelineAction action) { moments[step].push_back(std::move(action)); }
  int lastMoment() const { return moments.empty() ? -1 : moments.rbegin()->first; }
};

class TimelineRegistry {
 public:
  // Defines (or replaces) timeline `number` and returns it to be filled in.
  Timeline& define(int number, const std::string& name);
  const Timeline* get(int number) const;
  Timeline* get(int number);
  std::optional<int> find(const std::string& name) const;
  int size() const { return static_cast<int>(timelines_.size()); }

 private:
  std::map<int, Timeline> timelines_;
  std::unordered_map<std::string, int> by_name_;
};

// Advances the instance's timeline by its speed, running the moments it passes.
void advanceTimeline(Instance& inst, const TimelineRegistry& timelines);

}  // namespace platform
