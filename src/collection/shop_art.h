#pragma once
// Drawing pieces the three shop screens share. GUI space, called from GUI draw events.
#include <string>

namespace collection {

// The darkened title banner, the header cloud with the title right of the back button, and the
// back button in the top-left corner.
void drawShopFrame(const std::string& title);
// The shopkeeper's portrait with its top-left corner at (x, y); mirrored, it extends left of x.
void drawShopkeeper(double x, double y, double scale, bool mirrored);

}  // namespace collection
