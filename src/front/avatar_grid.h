#pragma once
// What the two profile screens draw in their avatar grids.

namespace front {

// Frame `frame` of spr_profile_card_list with its top-left corner at (x, y): as it is when
// unlocked, a black silhouette under the lock when locked.
void drawAvatarPortrait(int frame, double x, double y, double scale);
// A page arrow centred in the rectangle, pointing right or left.
void drawPageArrow(double left, double top, double right, double bottom, bool pointing_right);

}  // namespace front
