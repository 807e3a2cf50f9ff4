#pragma once
// One collectible card of the global `cards`. Cards stand apart from the fighter table: a card
// holds only its own name and picture.
#include <cstdint>
#include <string>

namespace shell {

inline constexpr int kCardCount = 20;  // the album's cards, ids 0 to 19

struct CardRecord {
  int id;                // 0 to 19: its index in `cards`, and what `unlocked_cards` stores
  std::string name;
  std::string sprite_card;
  int card_index;        // frame of sprite_card
  int card_number;       // printed as "#" and the number: id + 1
  uint32_t bg_color;     // the face, blue in the high byte
  double image_xscale, image_yscale;
  double angle;          // degrees
  double x_offset, y_offset;  // of the picture from the card's centre
  bool operator==(const CardRecord&) const = default;
};

}  // namespace shell
