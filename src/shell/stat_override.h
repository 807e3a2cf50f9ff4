#pragma once
// Stat overrides for the opponents of a story battle: the chapter names them, the story battle
// controller writes them over a copy of each opponent's stats.
#include <optional>
#include <variant>
#include <vector>

namespace shell {

// Any field of CharacterStats; an empty field keeps the fighter's own.
struct StatOverride {
  std::optional<int> hp{};
  std::optional<int> attack{};
  std::optional<int> defense{};
  std::optional<int> ki_attack{};
  std::optional<int> speed{};
  std::optional<int> ki_defense{};
  std::optional<int> ki_charge_speed{};
  std::optional<int> valoration_point{};
  std::optional<int> attack_speed{};
  std::optional<int> size{};
  std::optional<int> scale{};
};

// `enemy_stats`: one override per opponent slot, or one override for every opponent.
using EnemyStats = std::variant<std::vector<StatOverride>, StatOverride>;

// The override of one slot: an array's element at the slot (none past its end), or the one
// record that serves every slot.
inline std::optional<StatOverride> statOverrideAt(const EnemyStats& stats, int slot) {
  if (const auto* every = std::get_if<StatOverride>(&stats)) return *every;
  const auto& per_slot = std::get<std::vector<StatOverride>>(stats);
  if (slot < 0 || slot >= static_cast<int>(per_slot.size())) return std::nullopt;
  return per_slot[slot];
}

}  // namespace shell
