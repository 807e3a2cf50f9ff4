#pragma once
// The season pass (room sala_season_pass): a fixed page with the profile card and a progress
// bar. Nothing is bought or saved here, and no menu leads to it yet.
#include <string>

#include "platform/instance.h"

namespace collection {

class SeasonPassView : public platform::Instance {
  GAME_OBJECT(SeasonPassView, platform::Instance)

 public:
  static constexpr double kBarLeft = 320, kBarTop = 321, kBarWidth = 820, kBarHeight = 24;
  static constexpr double kBarBorder = 4;

  std::string season_name = "Pase de temporada";
  int season_progress = 28, season_max = 50;

  // The filled share of the bar, 0 to 1.
  double progressFraction() const;

  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;
};

}  // namespace collection
