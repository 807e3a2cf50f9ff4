/*
 * Turns a fighter's numeric state code into its debug text by direct look-up: the code is the
 * index into a constant table with one entry for each code from 0 to kCount - 1. A null entry
 * marks a code without a text, and it ends in the same fallback string as a code out of range.
 * Position alone ties a text to its code, so the entries must stay in the order of the constants
 * in fighter_state.h.
 */
#include "combat/fighter_state.h"

#include <array>

namespace combat {
namespace {

// Stands in for a null pointer, so a caller can print the result or build a std::string from it
// without a check.
constexpr const char* kUndefined = "Sin Definir";

// By code; nullptr where the debug table has no name.
constexpr std::array<const char*, FighterState::kCount> kNames = {
    "STOPPED",                        // 0
    "LIBRE",                          // 1
    "DISPARANDO_KI",                  // 2
    "VOLANDO",                        // 3
    "DASH",                           // 4
    "HURT",                           // 5
    "PUNCH",                          // 6
    "HIPERDAMAGED",                   // 7
    "RAGE",                           // 8
    "ACTIVATING_VOLMUN",              // 9
    nullptr,                          // 10 RECOVERY_BURST
    "HIPERDAMAGED_SPECIAL",           // 11
    "HURT_SPECIAL",                   // 12
    "SPECIAL_KI_WITH_TML",            // 13
    "EXPANDABLE_KI",                  // 14
    "SPECIAL",                        // 15
    "INTRO",                          // 16
    "ANIM",                           // 17
    "DEFEAT",                         // 18
    "WINNER",                         // 19
    "BLOCK",                          // 20
    "ANIM_PUNCH",                     // 21
    "CHASING_DASH",                   // 22
    "TELEPORTING",                    // 23
    "PREPARING_DASH",                 // 24
    "CARGA",                          // 25
    "CHOQUE_FISICO",                  // 26
    "PINGPONG_PUNCH",                 // 27
    "GRAB_ATTACK",                    // 28
    "GRAB_DASH",                      // 29
    "ULTIMATE",                       // 30
    "ATTACKING_CINEMATIC",            // 31
    "DEFENDING_CINEMATIC",            // 32
    "PAUSE",                          // 33
    "TRIGGER_PUNCH_MISSED",           // 34
    "TRIGGER_PUNCH_SUCCESS",          // 35
    "COUNTER_SPECIAL_WAITING",        // 36
    "COUNTER_SPECIAL_DEFENDING",      // 37
    "COUNTER_SPECIAL_ATTACKING",      // 38
    "DASH_IMPACT",                    // 39
    "TRIGGER_DASH",                   // 40
    "TRIGGER_DASH_TML",               // 41
    "TRIGGER_PUNCH_WAIT",             // 42
    "TRIGGER_KI_WAIT",                // 43
    "TRIGGER_KI_SUCCESS",             // 44
    "TRIGGER_KI_FAIL",                // 45
    "TRANSFORM",                      // 46
    "IN_TECH",                        // 47
    "IN_CONDITION",                   // 48
    "SPECIAL_LAUNCHING_ENERGY",       // 49
    "SPECIAL_LAUNCHING_BIG_KI",       // 50
    "SPECIAL_LAUNCHING_DELAY_POWER",  // 51
    nullptr,                          // 52 BLOOM_HIT
    nullptr,                          // 53 HIPER_BLOCK
    nullptr,                          // 54
    nullptr,                          // 55
    nullptr,                          // 56
    nullptr,                          // 57
    "SPECIAL_DEFENDING",              // 58
    "HIPER_PUNCH",                    // 59
    "RECEIVING_PING_PONG",            // 60
    "PINGPONG_RUSH",                  // 61
    "SPECIAL_KI_SQUARE",              // 62
    "RESPOND_PING_PONG",              // 63
    "REPEAT_ENERGY",                  // 64
    "CLASH_ENERGY",                   // 65
    "CHANGING_PLAYER",                // 66
};

}  // namespace

// The result points to a string literal: it stays valid for the whole run and is not the caller's
// to free. If kCount grows without a new text, the table's last entry is filled with nullptr and
// the new code reads as the fallback; a text too many does not compile.
const char* fighterStateName(int code) {
  // The range tests come first because operator[] on a std::array checks no bounds. Code 4 gives
  // "DASH"; 52 is in range but null and gives the fallback; 67 equals kCount and stops at the
  // second test.
  if (code < 0 || code >= FighterState::kCount || !kNames[code]) return kUndefined;
  return kNames[code];
}

}  // namespace combat
