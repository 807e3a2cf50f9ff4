#include "platform/timeline.h"

#include <algorithm>
#include <cmath>

namespace platform {

Timeline& TimelineRegistry::define(int number, const std::string& name) {
  Timeline& tl = timelines_[number];
  tl = Timeline{};
  tl.name = name;
  by_name_[name] = number;
  return tl;
}

const Timeline* TimelineRegistry::get(int number) const {
  auto it = timelines_.find(number);
  return it == timelines_.end() ? nullptr : &it->second;
}

Timeline* TimelineRegistry::get(int number) {
  auto it = timelines_.find(number);
  return it == timelines_.end() ? nullptr : &it->second;
}

std::optional<int> TimelineRegistry::find(const std::string& name) const {
  auto it = by_name_.find(name);
  if (it == by_name_.end()) return std::nullopt;
  return it->second;
}

void advanceTimeline(Instance& inst, const TimelineRegistry& timelines) {
  if (!inst.timeline_running || inst.timeline_index < 0) return;
  const int index = inst.timeline_index;
  const Timeline* tl = timelines.get(index);
  const double start = inst.timeline_position;
  const double end = start + inst.timeline_speed;

  // The moments due this step: shared ones, then this instance's own, step by step.
  std::vector<std::pair<int, const TimelineAction*>> due;
  const int first = static_cast<int>(std::ceil(start));
  if (tl) {
    for (auto it = tl->moments.lower_bound(first); it != tl->moments.end() && it->first < end; ++it)
      for (const auto& action : it->second) due.push_back({it->first, &action});
  }
  // Copies of this instance's own moments, so an action that adds moments cannot invalidate them.
  std::vector<std::pair<int, TimelineAction>> own;
  for (const auto& m : inst.extraMoments())
    if (m.timeline == index && m.step >= first && m.step < end) own.push_back({m.step, m.action});
  if (!own.empty()) {
    for (const auto& o : own) due.push_back({o.first, &o.second});
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  }

  for (const auto& [step, action] : due) {
    (*action)(inst);
    // An action that changes or moves the timeline (or ends the instance) takes over.
    if (!inst.alive() || inst.timeline_index != index || inst.timeline_position != start) return;
    if (!inst.timeline_running) {
      // Stopped where it stands: past this moment, so running again goes on to the next one.
      inst.timeline_position = std::min(end, step + 1.0);
      return;
    }
  }
  inst.timeline_position = end;
  const int last = tl ? tl->lastMoment() : -1;
  if (inst.timeline_loop && inst.timeline_position > last) inst.timeline_position = 0;
}

}  // namespace platform
