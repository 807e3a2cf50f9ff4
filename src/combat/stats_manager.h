#pragma once
// A fighter's stats manager: its stat buffs summed per stat, the combat values derived from them,
// the count-down of timed buffs and the row of buff icons over the fighter's side of the HUD.
// The fighter's first load makes it; later loads of that fighter keep it, buffs and all.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "combat/buffs.h"
#include "platform/instance.h"
#include "roster/character_record.h"

namespace combat {

class StatsManager : public platform::Instance {
  GAME_OBJECT(StatsManager, platform::Instance)
 public:
  static constexpr std::array<const char*, BuffStat::kCount> stat_labels = {
      "ATK", "DEF", "KI", "SPC", "SPD", "ATK SPD", "KI DMG", "KI CHG", "DASH", "ULT"};
  static constexpr std::array<int, BuffStat::kCount> stat_icon_frames = {0, 1, 2, 3, 0, 0, 2, 2, 3, 3};

  int delegate = platform::noone;
  std::optional<roster::CharacterStats> stats;
  std::vector<BuffHandle> active_buffs;
  std::array<double, BuffStat::kCount> buff_totals{};

  // 0 for a stat outside 0 to 9.
  double getStatTotal(int stat) const;
  double getPunchDamage() const;  // stats.attack + ATK total; 0 without stats
  double getKiDamage() const;     // stats.ki_attack + KI DMG total; 0 without stats
  // Punch duration in frames: base minus the ATK SPD total, at least 1.
  double getAttackSpeedValue(double base) const;
  // Ki a frame: base plus the KI CHG total, at least 0.
  double getKiChargeRate(double base) const;

  // A copy of `buff` joins the list; the copy is the handle. None for a stat outside 0 to 9.
  BuffHandle addPowerBuff(const BuffRecord& buff);
  void removePowerBuff(const BuffHandle& handle);
  void setBuffValue(const BuffHandle& handle, double value);
  void rebuildBuffTotals();

  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  std::string logged_totals_;  // the last totals written to the log
};

}  // namespace combat
