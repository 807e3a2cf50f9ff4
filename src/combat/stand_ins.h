#pragma once
// Stand-ins for what the battle's later pieces own (the HUD, the touch controls, the battle
// controller, the effects). Each is named as the real routine and does the least that keeps a
// fight going; the piece that brings the real one deletes its stand-in here.
namespace platform {
class World;
}

namespace combat {

class PlayerBase;

// The HUD's `visibility` is false (no HUD yet: never hidden).
bool hudIsHidden();
// The HUD's damage trail of a side restarts (its alarm 3 for the human's bar, else alarm 2).
void restartHudDamageTrail(bool human_side);
// The touch overlay: the transform button, charge mode on and off.
void mobileCanTransform();
void switchToChargeMode();
void disableChargeMode();
// The fighter's spark, charge dust and frame player (the effects bring them).
void createOwnedEffects(PlayerBase& fighter);
// The battle controller: a knock-out, the team battle's resume of the others, the play mode.
// The knock-out puts the loser into DEFEAT and pauses the winner; with a team member left (one
// against one) the loser tags out through CHANGING_PLAYER and its exit timeline, and 40 frames
// later the next member is loaded into it; otherwise the winner wins.
void decideNextPlayerIfNeeded(PlayerBase& winner, PlayerBase& loser);
void despauseOthers(PlayerBase& self);
int battlePlayMode();
// Attack objects of the later combat code: every beam and decoration in the arena (a win clears
// them), the fighter's repeat-energy managers, and the small ki blasts that a pause freezes.
void destroyArenaEnergies(platform::World& world);
void destroyRepeatEnergyManagers(PlayerBase& fighter);
void pauseAllSmallKi(platform::World& world);
void despauseAllSmallKi(platform::World& world);
// The battle camera lets go of its fixation.
void desfijarCamara();
// The counter move: the caught attacker and the counterer take their states.
void continueSpecialPhysicCounter(PlayerBase& attacker, PlayerBase& counterer);

}  // namespace combat
