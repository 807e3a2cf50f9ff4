#pragma once
// The names and descriptions of the passive abilities, as the player reads them. Spanish in
// every language.
#include <string>

namespace combat {

struct HabilityInfo {
  std::string name;
  std::string description;
};

inline constexpr int kHabilityCount = 21;  // AbilityId 0 to 20

// Both texts empty for an id outside 0 to 20.
HabilityInfo getHabilityInfo(int id);

}  // namespace combat
