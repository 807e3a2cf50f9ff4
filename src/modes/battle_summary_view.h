#pragma once
// The story result screen (room sala_battle_summary). It pays once, when it is created: the gold
// and experience, won or lost; on a win the next chapter, the chapter's reward capsules, its stars
// and a save. Then it counts the figures up and waits for OK to go back to the saga map. It stands
// with the modes, whose mission tables it pays from.
#include <cstdint>
#include <string>

#include "platform/instance.h"

namespace modes {

// The stars of a won chapter from the share of the clock left: above 0.5 three, above 0.2 two,
// otherwise one. A battle without a clock (max_time 0 or less) gives one.
int calculateScore(int time_left, int max_time);

class BattleSummaryView : public platform::Instance {
  GAME_OBJECT(BattleSummaryView, platform::Instance)

 public:
  struct Rect {
    double left, top, right, bottom;
  };
  static constexpr Rect kOk{1460, 860, 1860, 1000};
  // Frames after creation before each counter starts.
  static constexpr int ANIM_DELAY_TIME = 20, ANIM_DELAY_SCORE = 45, ANIM_DELAY_GOLD_EARN = 70,
                       ANIM_DELAY_GOLD_TOTAL = 95;
  static constexpr double kOkFadeStep = 0.035, kOkReady = 0.99;
  static constexpr uint32_t kCountingColour = 3988735;  // gold

  std::string battle_result_title;
  bool won = false;
  bool first_completed = false;  // the chapter's first win
  int stars = 0;                 // what this win scored; 0 after a loss
  int exp_earn = 0;
  double time_count_actual = 0, time_count_max = 0;
  double total_score = 0;
  double gold_earn = 0;
  double gold_total_start = 0, gold_total_target = 0;
  double time_display = 0, score_display = 0, gold_earn_display = 0, gold_total_display = 0;
  double ANIM_SPEED_TIME = 0.5, ANIM_SPEED_SCORE = 0.5, ANIM_SPEED_GOLD_EARN = 0.5, ANIM_SPEED_GOLD_TOTAL = 0.5;
  int anim_timer = 0;
  bool animations_done = false;
  bool show_ok_button = false;
  double ok_alpha = 0;

  // Whether the selected chapter is open and not won yet.
  bool isFirstCompleted() const;
  // Every counter at its target; the OK button shows.
  void _snapAllAnimations();

  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;
  void onDestroy() override;

 private:
  void pay();
  bool countersAtTargets() const;
  int win_music_ = -4;  // the play of the win track, stopped when the screen ends
  bool left_room_ = false;
};

}  // namespace modes
