// The fighters' questions to the battle, and the answers without one (combat/battle_link.h).
#include "combat/battle_link.h"

#include "combat/player_base.h"
#include "platform/engine.h"
#include "shell/globals.h"

namespace combat {

// A loser already in DEFEAT does not enter it again, and a winner who is in DEFEAT too gets no
// win, so a double knock-out declares nobody.
void BattleLink::decideNextPlayerIfNeeded(PlayerBase& winner, PlayerBase& loser) {
  if (loser.state != FighterState::DEFEAT) loser.changeState(FighterState::DEFEAT);
  if (winner.state == FighterState::DEFEAT) return;
  winner.pause();
  winner.esGanador();
}

void BattleLink::pauseOthers(PlayerBase& self) {
  self.world().each<PlayerBase>([&](PlayerBase& other) {
    if (&other != &self) other.pause();
  });
}

void BattleLink::despauseOthers(PlayerBase& self) {
  self.world().each<PlayerBase>([&](PlayerBase& other) {
    // The is_paused test keeps despause from running on a fighter that was not stopped.
    if (&other != &self && other.is_paused) other.despause();
  });
}

ArenaInsets BattleLink::arenaInsets() {
  constexpr double kNoCameraBorder = 60;
  return {kNoCameraBorder, kNoCameraBorder, kNoCameraBorder, kNoCameraBorder};
}

void BattleLink::updatePlayer(PlayerBase& fighter, int id) {
  fighter.loadSprites(id);
  // Set after loadSprites, so that the drawn sprite and the collision mask both take the idle
  // sprite of the record just loaded.
  fighter.sprite_index = fighter.mask_index = fighter.sprite_idle;
}

namespace {

// The current engine's link; a stateless one standing for the battle when none was handed down.
template <class Ask>
decltype(auto) ask(Ask&& question) {
  platform::Engine* engine = platform::Engine::current();
  if (BattleLink* link = engine ? engine->services().find<BattleLink>() : nullptr) return question(*link);
  BattleLink none;
  return question(none);
}

}  // namespace

// The lambda may capture by reference because ask runs it before returning.
void decideNextPlayerIfNeeded(PlayerBase& winner, PlayerBase& loser) {
  ask([&](BattleLink& l) { l.decideNextPlayerIfNeeded(winner, loser); });
}
void pauseOthers(PlayerBase& self) {
  ask([&](BattleLink& l) { l.pauseOthers(self); });
}
void despauseOthers(PlayerBase& self) {
  ask([&](BattleLink& l) { l.despauseOthers(self); });
}
// Read straight from the shared battle data, not through ask, so a BattleLink cannot override it.
int battlePlayMode() { return shell::global().battle_data.play_mode; }
ArenaInsets arenaInsets() {
  // Returned by value, so the insets outlive the temporary link that may have supplied them.
  return ask([](BattleLink& l) { return l.arenaInsets(); });
}
bool hudIsHidden() {
  return ask([](BattleLink& l) { return l.hudIsHidden(); });
}
void commentOnSpecial() {
  ask([](BattleLink& l) { l.commentOnSpecial(); });
}
void showMoveName(const std::string& name, int side) {
  ask([&](BattleLink& l) { l.showMoveName(name, side); });
}
void updatePlayer(PlayerBase& fighter, int id) {
  ask([&](BattleLink& l) { l.updatePlayer(fighter, id); });
}
void startEnergyClash(PlayerBase& starter, PlayerBase& other, int starter_energy, int other_energy) {
  ask([&](BattleLink& l) { l.startEnergyClash(starter, other, starter_energy, other_energy); });
}
void restartDamageTrail(const PlayerBase& fighter) {
  ask([&](BattleLink& l) { l.restartDamageTrail(fighter); });
}
void flashBackdrop(platform::World& world) {
  ask([&](BattleLink& l) { l.flashBackdrop(world); });
}

}  // namespace combat
