#pragma once
#include <vector>

namespace modes {

// The global `survival_data`: the survival run under way, made by the survival hub.
struct SurvivalData {
  std::vector<int> players;  // the player's team, filled by the fighter selection
};

}  // namespace modes
