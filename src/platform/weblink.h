#pragma once
// The one web link the game opens (from the credits screen). Its address is fixed in code, so
// nothing the player types or the data holds can make the game open another.
namespace platform {

inline constexpr const char* kCreditsLink = "https://www.libsdl.org/";

// Opens the credits link in the system's browser; a headless run only logs it. False when the
// system could not open it (logged too).
bool openCreditsLink();

}  // namespace platform
