#pragma once
// What a fighter asks of the battle that holds it: the knock-out hand-off, the team battle's
// freezes, the HUD's visibility, the camera's release, the clashes and the announcer. The battle
// layer hands its answers down as a `BattleLink` on the engine (platform::Services); with none (a
// fighter tested on its own) the answers below keep a fight going.
#include <string>

namespace platform {
class World;
}

namespace combat {

class PlayerBase;

// Room pixels the arena keeps between a fighter's box and each of the room's edges: at least the
// battle camera's resting border, and enough that the camera at rest, held in the room, frames
// the fighter clear of the HUD and the dialogue line however far the view has widened.
struct ArenaInsets {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// The answers without a battle; the battle overrides them and falls back to them while no
// controller (HUD, backdrop) lives.
class BattleLink {
 public:
  virtual ~BattleLink() = default;
  // The knock-out and the win, with nobody to bring in.
  virtual void decideNextPlayerIfNeeded(PlayerBase& winner, PlayerBase& loser);
  virtual void pauseOthers(PlayerBase& self);
  virtual void despauseOthers(PlayerBase& self);
  // The border the camera keeps outside a battle, on every side.
  virtual ArenaInsets arenaInsets();
  virtual bool hudIsHidden() { return false; }
  virtual void commentOnSpecial() {}
  virtual void showMoveName(const std::string& /*name*/, int /*side*/) {}
  // Loads the record's art.
  virtual void updatePlayer(PlayerBase& fighter, int id);
  virtual void startEnergyClash(PlayerBase& /*starter*/, PlayerBase& /*other*/, int /*starter_energy*/,
                                int /*other_energy*/) {}
  virtual void restartDamageTrail(const PlayerBase& /*fighter*/) {}
  virtual void flashBackdrop(platform::World& /*world*/) {}
};

// Each asks the current engine's link (the answers above without one).
void decideNextPlayerIfNeeded(PlayerBase& winner, PlayerBase& loser);
void pauseOthers(PlayerBase& self);
void despauseOthers(PlayerBase& self);
int battlePlayMode();
ArenaInsets arenaInsets();
bool hudIsHidden();
// A special has started: the martial tournament's announcer may remark on it (none elsewhere).
void commentOnSpecial();
// The move name under the life bar of that side, for the HUD's default time.
void showMoveName(const std::string& name, int side);
// Reloads the fighter with record `id` (a transformation's end); without a battle, loads it.
void updatePlayer(PlayerBase& fighter, int id);
// The beam-clash minigame between two fighters whose beams met, each pushing its stopped copy,
// `starter_energy` and `other_energy` (instance ids).
void startEnergyClash(PlayerBase& starter, PlayerBase& other, int starter_energy, int other_energy);
// Starts the HUD's damage trail of the fighter's side draining towards its hit points; the
// damage routine calls it on every loss. The player's side is alarm 3, the other alarm 2.
void restartDamageTrail(const PlayerBase& fighter);
// The live backdrop's white flash (a flashing impact); nothing without one.
void flashBackdrop(platform::World& world);

}  // namespace combat
