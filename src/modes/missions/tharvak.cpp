/*
 * Returns a short saga as ready-made mission records, built anew on each call and owned by the
 * caller. All five fights share stage 18 and track M2, so the progress lies in the ids: the rival
 * goes from 75 to 76 to 77 while the player side changes around it. One chapter goes beyond the
 * common fields by switching on an intro and overriding the enemy's stats.
 */
#include "modes/missions/mission_scripts.h"

namespace modes {

// Saga 7, 5 chapters, in chapter order.
std::vector<shell::MissionRecord> createTharvak1Missions() {
  // Fields are named initialisers, which C++ accepts only in the order the struct declares them,
  // so a new field must be slotted in at its declared place. Chapter 3 puts four players, {42, 49,
  // 44, 47}, against the single rival 77 and gives one StatOverride for that one rival: 900 hp,
  // attack 3, defense 18. The override belongs to that record alone: chapter 4 meets 77 again
  // without .enemy_stats, so there the field stays at its default. Chapters 0 to 2 name no reward,
  // while chapter 4 lists three.
  return {
      {  // 0
          .title = "Bienvenidos a Neo Morvash",
          .details = ".",
          .card = "spr_tharvak_vrk_leg_card",
          .players = {0}, .cpu_rival = {75}, .scenary = 18, .soundtrack = shell::music::M2, .dificult = 1,
      },
      {  // 1
          .title = "Morvash pierde la calma",
          .details = "Tharvak cambia de repente. Sus ojos se vuelven blancos y su poder no deja de crecer. Morvash se niega a huir.",
          .card = "spr_morvash_vrk_card",
          .players = {49}, .cpu_rival = {76}, .scenary = 18, .soundtrack = shell::music::M2, .dificult = 2,
      },
      {  // 2
          .title = "Pelloq y Calvex resisten",
          .details = "Morvash ha caído. Pelloq y Calvex intentan frenar a Tharvak mientras los demás buscan una salida del planeta.",
          .card = "spr_pelloq_joven_vrk_card",
          .players = {44, 47}, .cpu_rival = {76}, .scenary = 18, .soundtrack = shell::music::M2, .dificult = 2,
      },
      {  // 3
          .title = "El legendario Tharvak",
          .details = "Tharvak ha liberado el poder del legendario VRK. Tarquo, Morvash, Pelloq y Calvex se lanzan contra él a la vez. Es más grande, más duro y no siente los golpes.",
          .card = "spr_tharvak_vrk_leg_card",
          .players = {42, 49, 44, 47}, .cpu_rival = {77}, .scenary = 18, .soundtrack = shell::music::M2, .dificult = 2,
          .reward = Ids{57},
          .intro_enabled = true,
          .enemy_stats = shell::EnemyStats{std::vector<shell::StatOverride>{{.hp = 900, .attack = 3, .defense = 18}}},
      },
      {  // 4
          .title = "Todo el ki en un golpe",
          .details = "Sus amigos le han dado toda su energía. Tarquo tiene un solo golpe para acabar con el legendario VRK.",
          .card = "spr_tarquo_vrk_fin_card",
          .players = {42}, .cpu_rival = {77}, .scenary = 18, .soundtrack = shell::music::M2, .dificult = 1,
          .reward = Ids{58, 144, 74},
      },
  };
}

}  // namespace modes
