/*
 * Fixes the integer of each fighter state, which is both the value compared with a fighter's
 * `state` and the index of its text in fighter_state.cpp. The codes run from 0 to 66 without a gap
 * or a duplicate, and renumbering one means moving its text as well. They are plain ints, not an
 * enum, so they compare with an int state and pass through int parameters without a cast.
 */
#pragma once
// The numeric states of a fighter (`FighterState`): every subsystem that drives a fighter sets and
// tests these codes. The names are the debug texts `getState` returns and the state-change line
// prints; a code without one reads "Sin Definir".
#include <string>

namespace combat {

namespace FighterState {
inline constexpr int STOPPED = 0;
inline constexpr int LIBRE = 1;
inline constexpr int DISPARANDO_KI = 2;
inline constexpr int VOLANDO = 3;
inline constexpr int DASH = 4;
inline constexpr int HURT = 5;
inline constexpr int PUNCH = 6;
inline constexpr int HIPERDAMAGED = 7;
inline constexpr int RAGE = 8;
inline constexpr int ACTIVATING_VOLMUN = 9;
inline constexpr int RECOVERY_BURST = 10;
inline constexpr int HIPERDAMAGED_SPECIAL = 11;
inline constexpr int HURT_SPECIAL = 12;
inline constexpr int SPECIAL_KI_WITH_TML = 13;
inline constexpr int EXPANDABLE_KI = 14;
inline constexpr int SPECIAL = 15;
inline constexpr int INTRO = 16;
inline constexpr int ANIM = 17;
// HabilityBase::onStep tests this code: while the user is in it, the ability's onBattle hook is
// not called, though the ability stays bound and active.
inline constexpr int DEFEAT = 18;
inline constexpr int WINNER = 19;
inline constexpr int BLOCK = 20;
inline constexpr int ANIM_PUNCH = 21;
inline constexpr int CHASING_DASH = 22;
inline constexpr int TELEPORTING = 23;
inline constexpr int PREPARING_DASH = 24;
inline constexpr int CARGA = 25;
inline constexpr int CHOQUE_FISICO = 26;
inline constexpr int PINGPONG_PUNCH = 27;
inline constexpr int GRAB_ATTACK = 28;
inline constexpr int GRAB_DASH = 29;
inline constexpr int ULTIMATE = 30;
inline constexpr int ATTACKING_CINEMATIC = 31;
inline constexpr int DEFENDING_CINEMATIC = 32;
inline constexpr int PAUSE = 33;
inline constexpr int TRIGGER_PUNCH_MISSED = 34;
inline constexpr int TRIGGER_PUNCH_SUCCESS = 35;
inline constexpr int COUNTER_SPECIAL_WAITING = 36;
inline constexpr int COUNTER_SPECIAL_DEFENDING = 37;
inline constexpr int COUNTER_SPECIAL_ATTACKING = 38;
inline constexpr int DASH_IMPACT = 39;
inline constexpr int TRIGGER_DASH = 40;
inline constexpr int TRIGGER_DASH_TML = 41;
inline constexpr int TRIGGER_PUNCH_WAIT = 42;
inline constexpr int TRIGGER_KI_WAIT = 43;
inline constexpr int TRIGGER_KI_SUCCESS = 44;
inline constexpr int TRIGGER_KI_FAIL = 45;
inline constexpr int TRANSFORM = 46;
inline constexpr int IN_TECH = 47;
inline constexpr int IN_CONDITION = 48;
inline constexpr int SPECIAL_LAUNCHING_ENERGY = 49;
inline constexpr int SPECIAL_LAUNCHING_BIG_KI = 50;
inline constexpr int SPECIAL_LAUNCHING_DELAY_POWER = 51;
inline constexpr int BLOOM_HIT = 52;
inline constexpr int HIPER_BLOCK = 53;
// The four reserved codes keep 54 to 57 occupied, matching four null entries in the text table, so
// that SPECIAL_DEFENDING stays at 58.
inline constexpr int RESERVED_54 = 54;
inline constexpr int RESERVED_55 = 55;
inline constexpr int RESERVED_56 = 56;
inline constexpr int RESERVED_57 = 57;
inline constexpr int SPECIAL_DEFENDING = 58;
inline constexpr int HIPER_PUNCH = 59;
inline constexpr int RECEIVING_PING_PONG = 60;
inline constexpr int PINGPONG_RUSH = 61;
inline constexpr int SPECIAL_KI_SQUARE = 62;
inline constexpr int RESPOND_PING_PONG = 63;
inline constexpr int REPEAT_ENERGY = 64;
inline constexpr int CLASH_ENERGY = 65;
inline constexpr int CHANGING_PLAYER = 66;
// One past the highest code: the size of the text table and the exclusive upper bound of the
// look-up. A state added as 67 needs this raised to 68 and a text at the table's end; otherwise
// fighterStateName treats it as out of range.
inline constexpr int kCount = 67;
}  // namespace FighterState

// "Sin Definir" for 10, 52, 53 to 57 and any code outside 0 to 66.
const char* fighterStateName(int code);

}  // namespace combat
