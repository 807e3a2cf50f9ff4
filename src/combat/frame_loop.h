#pragma once
// The frame loop every frame player shares, and the fighter's own `repeatAnimations`: the
// position starts at the list's first value (not at 0), and each firing of the loop's alarm
// moves one entry on, back to the first past the end, and shows that entry. It stands with the
// fighters, with the frame players that share it.
#include <algorithm>
#include <vector>

namespace combat {

// Stores the list and its steps a frame and arms the loop's alarm for the next step.
inline void startFrameLoop(std::vector<int>& list, int& steps, int& position, int& alarm,
                           const std::vector<int>& frames, int steps_per_frame) {
  list = frames;
  // A loop of 0 steps a frame would never fire again.
  steps = std::max(1, steps_per_frame);
  position = frames.empty() ? 0 : frames.front();
  alarm = frames.empty() ? -1 : 1;
}

// The alarm's firing: the next entry becomes the frame and the alarm is armed again.
inline void stepFrameLoop(const std::vector<int>& list, int steps, int& position, int& alarm, double& frame) {
  if (list.empty()) return;
  ++position;
  // A first value below the list (a negative frame) starts from the top too.
  if (position < 0 || position >= static_cast<int>(list.size())) position = 0;
  frame = list[position];
  alarm = std::max(1, steps);
}

}  // namespace combat
