#pragma once
// The survival briefing over the challenge list: the first wave of the attempt just picked, its
// enemies and its powered-up boss. Its button leads to the team selection.
#include <string>

#include "platform/instance.h"
#include "shell/survival_data.h"

namespace modes {

class SurvivalHubView : public platform::Instance {
  GAME_OBJECT(SurvivalHubView, platform::Instance)

 public:
  struct Rect {
    double left, top, right, bottom;
  };
  static constexpr Rect kBack{0, 0, 102, 117};
  static constexpr double kButtonHalfWidth = 200, kButtonTop = 710, kButtonBottom = 800;
  static constexpr double kEnemyWidth = 120, kEnemyHeight = 130, kBossWidth = 190, kBossHeight = 210;

  bool active = true;

  Rect buttonRect() const;
  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;
};

// "HP x1.3  ATK x1.2  DEF x1.1": the boss line of the briefing, one decimal a multiplier.
std::string bossBuffsLine(const shell::BossBuffs& buffs);

}  // namespace modes
