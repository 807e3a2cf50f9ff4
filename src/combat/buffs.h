#pragma once
// Stat buffs: a `BuffRecord` adds its number to one of a fighter's ten stat totals until its time
// runs out. The stats manager keeps its own copy; the copy it returns is the handle that removes
// or changes that very buff.
#include <memory>
#include <optional>

namespace combat {

// `BuffStat`: the ten stat slots.
namespace BuffStat {
inline constexpr int ATK = 0, DEF = 1, KI = 2, SPC = 3, SPD = 4, ATK_SPD = 5, KI_DMG = 6, KI_CHG = 7, DASH = 8,
                     ULT = 9;
inline constexpr int kCount = 10;
}  // namespace BuffStat

// `BuffEffect`: carried with a buff, read by nothing (the HUD arrow follows the total's sign).
namespace BuffEffect {
inline constexpr int UP = 0, DOWN = 1;
}

struct BuffRecord {
  int stat = BuffStat::ATK;
  double number = 0;  // negative lowers the stat
  int time = -1;      // frames left; negative: permanent
  int effect_type = BuffEffect::UP;
};

// A buff held by a stats manager; compare handles, not fields.
using BuffHandle = std::shared_ptr<BuffRecord>;

// No effect type: UP for a number of 0 or more, DOWN below.
BuffRecord crearBufferPower(int stat = BuffStat::ATK, double number = 0, int time = -1,
                            std::optional<int> effect_type = std::nullopt);
BuffRecord crearBufferPowerPermanente(int stat = BuffStat::ATK, double number = 0,
                                      std::optional<int> effect_type = std::nullopt);

// `ConditionType`.
namespace ConditionType {
inline constexpr int NONE = 0, STUNNED = 1, CONFUSED = 2;
}

}  // namespace combat
