#pragma once
// Survival (room sala_survival): the challenge list, one card a challenge with its waves' bosses
// and the rank of its best run. A pick opens the briefing over it; after the team selection and
// after every wave battle the list opens on the wave screen.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/instance.h"

namespace modes {

// The letter of a challenge's best run and its colour.
struct SurvivalRank {
  std::string letter;
  uint32_t colour;
};
// From the stored best wave (-1 never completed) and the challenge's number of waves.
SurvivalRank survivalRank(int best_wave, int total_waves);

class SurvivalView : public platform::Instance {
  GAME_OBJECT(SurvivalView, platform::Instance)

 public:
  static constexpr int kOverlayDepth = -50;
  static constexpr double kListTop = 150, kBottomMargin = 30, kSideMargin = 80;
  static constexpr double kCardHeight = 210, kCardGap = 16, kCardStep = kCardHeight + kCardGap;
  static constexpr double kWheelStep = 90, kDragThreshold = 18, kScrollEase = 0.15;
  static constexpr double kRankWidth = 80, kWaveBox = 100, kWaveBoxGap = 12;
  struct Rect {
    double left, top, right, bottom;
  };
  static constexpr Rect kBack{0, 0, 102, 117};

  double width = 1920, height = 1080;  // the GUI size at creation
  double scroll_offset = 0, scroll_target = 0, max_scroll = 0;
  int hovered = -1;  // the card under the pointer
  bool held = false, dragging = false;
  double drag_start_y = 0, drag_start_scroll = 0;

  int challengeCount() const;
  double bandBottom() const { return height - kBottomMargin; }
  Rect cardRect(int i) const;
  // The best wave stored for a challenge; -1 when none is.
  static int bestWave(int challenge_id);

  // Starts an attempt at challenge `index` and opens the briefing.
  void _launchChallenge(int index);
  // The initial team: the profile's first recent fighter, or fighter 0.
  static std::vector<int> _getDefaultTeam();

  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  bool left_ = false;
  void scroll();
  void drawCard(int i) const;
  void drawScrollBar() const;
};

}  // namespace modes
