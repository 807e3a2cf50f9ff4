#pragma once
// The modes' side of their battles: what survival, the tower and the missions, and both
// tournaments do as the battle sets up and when it ends, handed to the battle as its mode hooks.
namespace modes {

// Sets on the current engine the hooks of every mode that has them; game::setup calls it for each
// engine it sets up, so an engine set up otherwise fights every battle with none.
void setupBattleHooks();

}  // namespace modes
