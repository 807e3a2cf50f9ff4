#pragma once
// The one entry for a loss of hit points, and the hit counters of an attacker.
namespace combat {

class PlayerBase;

// Takes the amount from the fighter; at 0 hands the knock-out to the battle, or defers it to the
// fighter's next return to neutral while its opponent plays a special.
void quitarHp(PlayerBase& fighter, double amount);
// The fighter's combo manager counts one landed hit of that damage.
void aumentarHitCounter(PlayerBase& fighter, double damage = 0);

}  // namespace combat
