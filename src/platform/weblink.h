#pragma once
// The one web link the game opens (from the credits screen). Its address is the game's own,
// handed down in its description, so nothing the player types or the data holds can make the
// game open another.
namespace platform {

// Opens the current engine's game's credits link in the system's browser; a headless run only
// logs it. False when the system could not open it, or the game has none (logged too).
bool openCreditsLink();

}  // namespace platform
