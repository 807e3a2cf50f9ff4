#pragma once
// The modes' side of their battles: what survival, the tower and the missions, and both
// tournaments do as the battle sets up and when it ends, handed to the battle as its mode hooks.
namespace modes {

// Sets the hooks of every mode that has them; the start-up calls it once.
void setupBattleHooks();

}  // namespace modes
