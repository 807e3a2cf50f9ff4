#pragma once
// One capsule of the global `capsules`: what gold buys, and the table of them. A capsule's id is
// not its position in the table; everything but `buyCapsule` names a capsule by its id.
#include <optional>
#include <string>
#include <vector>

namespace shell {

// `type`: what the capsule unlocks, and the frame of its icon `spr_hud_capsule`.
namespace CapsuleType {
inline constexpr int FIGHTER = 0;  // resource_to_unlock: a fighter id
inline constexpr int STAGE = 1;    // a StageId
inline constexpr int SAGA = 2;     // a saga id
inline constexpr int AVATAR = 3;   // a frame of spr_profile_card_list
}  // namespace CapsuleType

struct CapsuleRecord {
  int id;
  std::string name;
  int type;
  bool locked;           // true: not offered anywhere
  int quantity;          // 1: owned
  int quantity_in_shop;  // 1: offered in the shop
  int price;             // gold
  int resource_to_unlock;
  std::optional<int> id_shop = {};  // the record's position; written by the capsule shop
};

// A new table of the 169 records in table order (ids 0-80, 147-168, then 81-146), flags as shipped.
std::vector<CapsuleRecord> createCapsuleData();

// The first record of the global `capsules` with this id, in table order; nullptr when none.
CapsuleRecord* getCapsuleById(int id);

// Applies the bought fighter and saga capsules to the roster and the saga table; runs at the
// end of every save and every load, and may run any number of times.
void unlockLoadedFighters();

}  // namespace shell
