#pragma once
// The profile card: gold, name, level (text key 82), avatar, the seven balls and the
// experience bar, in the neutral sprite font.
#include <string>

namespace shell {

// Where the card sits and how it is laid out, in GUI pixels.
namespace ProfileCard {
inline constexpr double kLeft = 1500, kTop = 24;         // the avatar's top-left corner
inline constexpr double kAvatarScale = 3;
inline constexpr double kTextLeft = kLeft + 136;          // the texts, right of the 120 px avatar
inline constexpr double kGoldTop = kTop, kNameTop = kTop + 34, kLevelTop = kTop + 62;
inline constexpr double kBarTop = kTop + 96, kBarWidth = 180, kBarHeight = 16;
inline constexpr double kBallsTop = kTop + 124, kBallStep = 26, kBallScale = 3;  // under the bar
inline constexpr double kTextSpacing = 20, kTextScale = 1;
inline constexpr int kLevelKey = 82;
}  // namespace ProfileCard

}  // namespace shell
