/*
 * Sums a fighter's buffs into one total per stat and derives its combat values and HUD icons from
 * those totals. Every change made through the manager re-sums the whole list, so rounding errors
 * don't build up. Handles share the listed record, so a number written straight into one shows
 * only after the next rebuild.
 */
#include "combat/stats_manager.h"

#include <algorithm>

#include "combat/battle_link.h"
#include "combat/player_base.h"
#include "platform/draw.h"
#include "platform/engine.h"

namespace combat {
namespace {

bool validStat(int stat) { return stat >= 0 && stat < BuffStat::kCount; }

// to_string() gives six decimals, which are trimmed: 1.500000 becomes 1.5 and 2.000000 becomes 2.
// A change too small for six decimals gives the same text and so no new log line.
std::string totalsText(const std::array<double, BuffStat::kCount>& totals) {
  std::string text = "[";
  for (size_t i = 0; i < totals.size(); ++i) {
    if (i) text += ",";
    std::string n = std::to_string(totals[i]);
    n.erase(n.find_last_not_of('0') + 1);
    if (!n.empty() && n.back() == '.') n.pop_back();
    text += n;
  }
  return text + "]";
}

}  // namespace

BuffRecord crearBufferPower(int stat, double number, int time, std::optional<int> effect_type) {
  return BuffRecord{stat, number, time, effect_type.value_or(number >= 0 ? BuffEffect::UP : BuffEffect::DOWN)};
}

BuffRecord crearBufferPowerPermanente(int stat, double number, std::optional<int> effect_type) {
  // A negative time is what onStep() skips, so the buff stays until it is removed by its handle.
  return crearBufferPower(stat, number, -1, effect_type);
}

double StatsManager::getStatTotal(int stat) const { return validStat(stat) ? buff_totals[stat] : 0; }

double StatsManager::getPunchDamage() const {
  return stats ? stats->attack + buff_totals[BuffStat::ATK] : 0;
}

double StatsManager::getKiDamage() const {
  return stats ? stats->ki_attack + buff_totals[BuffStat::KI_DMG] : 0;
}

double StatsManager::getAttackSpeedValue(double base) const {
  // A positive total shortens the punch: base 12 with a total of 3 gives 9, and with 15 it stops
  // at 1.
  return std::max(1.0, base - buff_totals[BuffStat::ATK_SPD]);
}

double StatsManager::getKiChargeRate(double base) const {
  return std::max(0.0, base + buff_totals[BuffStat::KI_CHG]);
}

BuffHandle StatsManager::addPowerBuff(const BuffRecord& buff) {
  if (!validStat(buff.stat)) return nullptr;
  auto copy = std::make_shared<BuffRecord>(buff);
  active_buffs.push_back(copy);
  rebuildBuffTotals();
  return copy;
}

void StatsManager::removePowerBuff(const BuffHandle& handle) {
  if (!handle) return;
  for (auto it = active_buffs.rbegin(); it != active_buffs.rend(); ++it) {
    if (*it == handle) {
      // The base() of a reverse iterator points one element past it, so it is advanced first to
      // erase the match itself.
      active_buffs.erase(std::next(it).base());
      rebuildBuffTotals();
      return;
    }
  }
}

void StatsManager::setBuffValue(const BuffHandle& handle, double value) {
  // A handle whose buff has expired or been removed changes nothing.
  if (!handle || std::find(active_buffs.begin(), active_buffs.end(), handle) == active_buffs.end()) return;
  handle->number = value;
  rebuildBuffTotals();
}

void StatsManager::rebuildBuffTotals() {
  buff_totals.fill(0);
  for (const auto& buff : active_buffs) buff_totals[buff->stat] += buff->number;
  // An ability that ramps its bonus rebuilds every frame: log a change once, not every rebuild.
  std::string text = totalsText(buff_totals);
  if (text != logged_totals_) {
    platform::engine().log().write("[StatsManager] Rebuild buff totals for " + text);
    logged_totals_ = std::move(text);
  }
}

void StatsManager::onStep() {
  bool removed = false;
  // Runs backwards so that an erase shifts only entries already counted down.
  for (size_t i = active_buffs.size(); i-- > 0;) {
    BuffRecord& buff = *active_buffs[i];
    if (buff.time < 0) continue;
    // A time of 3 ends on the third step; 0 drops to -1 and ends on the first, so it never turns
    // permanent.
    if (--buff.time <= 0) {
      active_buffs.erase(active_buffs.begin() + static_cast<long>(i));
      removed = true;
    }
  }
  if (removed) rebuildBuffTotals();
}

void StatsManager::onDrawGui() {
  auto* fighter = world().get<PlayerBase>(delegate);
  if (!fighter) return;
  if (BattleLink* link = fighter->battleLink(); link && link->hudIsHidden()) return;
  constexpr double kRowY = 228, kGap = 58;
  const bool left_side = fighter->index_team == 0;
  const double grow = left_side ? 1 : -1;
  double x = left_side ? 240 : 1660;
  const int icons = platform::spriteIndex("spr_buffer_stat");
  const int arrow = platform::spriteIndex("spr_hud_arrow");
  for (int stat = 0; stat < BuffStat::kCount; ++stat) {
    const double total = buff_totals[stat];
    // Stats at zero take no slot, so left-side icons close up at 240, 298, 356.
    if (total == 0) continue;
    platform::drawSpriteExt(icons, stat_icon_frames[stat], x, kRowY, 2.4, 2.4, 0, platform::c_white, 1);
    platform::drawSpriteExt(arrow, 0, x + 16 * grow, 216, 1.4, 1.4, total > 0 ? 0 : 180, platform::c_white, 1);
    platform::drawSetColour(platform::c_white);
    platform::drawText(x - 12, 242, stat_labels[stat]);
    x += kGap * grow;
  }
}

}  // namespace combat
