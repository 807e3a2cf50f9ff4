#pragma once
// What a fighter asks of the battle that holds it: the knock-out hand-off, the team battle's
// freezes, the play mode, the HUD's visibility, the camera's release and the announcer. The
// battle controller answers; with none (a fighter tested on its own) the answers keep a fight going.
#include <string>

namespace platform {
class World;
}

namespace combat {

class PlayerBase;

void decideNextPlayerIfNeeded(PlayerBase& winner, PlayerBase& loser);
void pauseOthers(PlayerBase& self);
void despauseOthers(PlayerBase& self);
int battlePlayMode();
// Room pixels the arena keeps between a fighter's box and each of the room's edges: at least the
// battle camera's resting border, and enough that the camera at rest, held in the room, frames
// the fighter clear of the HUD and the dialogue line however far the view has widened.
struct ArenaInsets {
  double left = 0, top = 0, right = 0, bottom = 0;
};
ArenaInsets arenaInsets();
bool hudIsHidden();
// A special has started: the martial tournament's announcer may remark on it (none elsewhere).
void commentOnSpecial();
// The move name under the life bar of that side, for the HUD's default time.
void showMoveName(const std::string& name, int side);
// Reloads the fighter with record `id` (a transformation's end); without a battle, loads it.
void updatePlayer(PlayerBase& fighter, int id);
// The punch-clash minigame between the human's fighter and its opponent (battle/clash_power.cpp),
// started by the clash timeline's first moment.
void startPowerClash(PlayerBase& starter, PlayerBase& other);
// The beam-clash minigame (battle/clash_energy.cpp) between two fighters whose beams met, each
// pushing its stopped copy, `starter_energy` and `other_energy` (instance ids).
void startEnergyClash(PlayerBase& starter, PlayerBase& other, int starter_energy, int other_energy);
// Starts the HUD's damage trail of the fighter's side draining towards its hit points; the
// damage routine calls it on every loss. The player's side is alarm 3, the other alarm 2.
void restartDamageTrail(const PlayerBase& fighter);
// The live backdrop's white flash (a flashing impact); nothing without one.
void flashBackdrop(platform::World& world);

}  // namespace combat
