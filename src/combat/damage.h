#pragma once
// The one entry for a loss of hit points, the hit counters of an attacker, and the small helpers
// around a hit: the life drain, the condition and knock-out punches, the ki reward, the impulses.
namespace platform {
class Instance;
}

namespace combat {

class PlayerBase;

// Takes the amount from the fighter; at 0 hands the knock-out to the battle, or defers it to the
// fighter's next return to neutral (or its attacker's end of special) while its opponent plays a
// special. The defeat voice plays once per knock-out.
void quitarHp(PlayerBase& fighter, double amount);
// The fighter's combo manager counts one landed hit of that damage.
void aumentarHitCounter(PlayerBase& fighter, double damage = 0);
// A success that joins the streak without counting as a landed punch (ki blasts, zones).
void aumentarTotalHitsSuccess(PlayerBase& fighter, double damage = 0);

// Run as the drainer: it gains the amount, with no cap at its maximum, and the target loses it.
void stealHP(PlayerBase& drainer, PlayerBase& target, double amount);
// Heavy masks ahead of the puncher, kept in its `golpe`: a light hurt with no timed return that
// starts the condition on the target, or the knock-out impact (which starts no condition).
void createConditionPunch(PlayerBase& puncher, int condition = 0, PlayerBase* target = nullptr,
                          double direction = 0);
void createKoPunch(PlayerBase& puncher, PlayerBase* target = nullptr, double direction = 0);
// One ki point while below 100.
void gainKiFromHit(PlayerBase& fighter);
// Throws the fighter into free knocked-away motion; `floor` stops it at the floor while in SPECIAL.
void generateImpact(PlayerBase& fighter, double direction, double speed, bool floor = false);
// Run as the instance to be moved.
void generateImpulseImpact(platform::Instance& self, double speed, double direction);

}  // namespace combat
