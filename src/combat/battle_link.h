#pragma once
// What a fighter asks of the battle that holds it: the knock-out hand-off, the team battle's
// freezes, the play mode, the HUD's visibility and the camera's release. The battle controller
// answers; with none (a fighter tested on its own) the answers keep a fight going.
#include <string>

namespace combat {

class PlayerBase;

void decideNextPlayerIfNeeded(PlayerBase& winner, PlayerBase& loser);
void pauseOthers(PlayerBase& self);
void despauseOthers(PlayerBase& self);
int battlePlayMode();
bool hudIsHidden();
// The move name under the life bar of that side, for the HUD's default time.
void showMoveName(const std::string& name, int side);
// Reloads the fighter with record `id` (a transformation's end); without a battle, loads it.
void updatePlayer(PlayerBase& fighter, int id);

}  // namespace combat
