/*
 * Fills the global card table with its fixed contents and answers which cards are unlocked. The
 * table holds only how a card looks; what the player has comes from the id list in the game data,
 * so the two are joined by id.
 */
#include "collection/cards.h"

#include <algorithm>

#include "shell/globals.h"

namespace collection {

// Replaces the whole table. In these rows the id equals the row's position and card_number is one
// higher, so id 7 is shown as #8. The y_offset of -10 lifts the picture 10 px in the grid, and
// 18.5 px in the enlarged view at scale 1.85.
void initCardData() {
  // id, name, sprite_card, card_index, card_number, bg_color, image_xscale, image_yscale, angle,
  // x_offset, y_offset
  shell::global().cards = std::vector<shell::CardRecord>{
      { 0, "Tarquo",         "spr_tarquofin2_stand", 0,  1, 7874580, 4, 4, 0, 0, -10},
      { 1, "Morvash",        "spr_morvashm_card",    0,  2, 5248020, 4, 4, 0, 0, -10},
      { 2, "Brennalt",       "spr_brenaltb_card",    0,  3, 1003535, 4, 4, 0, 0, -10},
      { 3, "Pelloq Teen",    "spr_tpelloq_card",     0,  4, 1973860, 4, 4, 0, 0, -10},
      { 4, "Jusko",          "spr_jusko_card",       0,  5,  678520, 4, 4, 0, 0, -10},
      { 5, "Tarquo VRK",     "spr_tarquomvrk_card",  0,  6,   23170, 4, 4, 0, 0, -10},
      { 6, "Zorrith",        "spr_zorrith100_card",  0,  7, 6556240, 4, 4, 0, 0, -10},
      { 7, "Nexol Perfecto", "spr_nexolp_card",      0,  8, 2641940, 4, 4, 0, 0, -10},
      { 8, "Tharvak",        "spr_tharvakleg_card",  0,  9, 1336335, 4, 4, 0, 0, -10},
      { 9, "Calvex",         "spr_calvexf_card",     0, 10, 8532510, 4, 4, 0, 0, -10},
      {10, "Brukka",         "spr_brukka_card",      0, 11,  665660, 4, 4, 0, 0, -10},
      {11, "Super Morvash",  "spr_smorvash_card",    0, 12, 7214100, 4, 4, 0, 0, -10},
      {12, "Brask",          "spr_brask_card",       0, 13,  665710, 4, 4, 0, 0, -10},
      {13, "Hubbar",         "spr_hubbar_card",      0, 14, 3937410, 4, 4, 0, 0, -10},
      {14, "Pelkin",         "spr_pelkin_card",      0, 15, 5263380, 4, 4, 0, 0, -10},
      {15, "Quessa",         "spr_quessa_card",      0, 16, 1315970, 4, 4, 0, 0, -10},
      {16, "Ommet",          "spr_ommet_card",       0, 17, 5248040, 4, 4, 0, 0, -10},
      {17, "Kestrum",        "spr_kestrum_card",     0, 18, 1315950, 4, 4, 0, 0, -10},
      {18, "Jharo",          "spr_jharo_card",       0, 19, 3936015, 4, 4, 0, 0, -10},
      {19, "Orvik",          "spr_orvik_card",       0, 20,  675920, 4, 4, 0, 0, -10},
  };
}

// Returns a reference to the live list, not a copy, so it must not be kept once the game data is
// replaced. The five default ids apply only without game data; an empty saved list stays empty.
const std::vector<int>& unlockedCardIds() {
  static const std::vector<int> kMissingList{0, 1, 2, 3, 4};
  const auto& data = shell::global().gameData;
  return data ? data->unlocked_cards : kMissingList;
}

bool isCardUnlocked(int id) {
  const std::vector<int>& ids = unlockedCardIds();
  // Unknown ids simply read as locked. Without game data, id 3 is unlocked and id 5 is not.
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace collection
