/*
 * Pays out a finished story battle once, then animates the figures. Creation runs the whole
 * payment first, which sets the target of each counter, and derives the counting speeds from those
 * targets. Later frames move the displayed values until they all match or the player presses
 * something; after that the OK button fades in, and accepting it leads to the saga map. Drawing
 * only reads the displayed values, so cutting the animation short changes nothing that was paid.
 */
#include "modes/battle_summary_view.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/rewards.h"
#include "collection/capsules.h"
#include "modes/saga_data.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "roster/sound.h"
#include "shell/globals.h"
#include "shell/overlays.h"
#include "shell/pointer.h"
#include "shell/profile.h"
#include "shell/rooms.h"
#include "shell/save_data.h"
#include "shell/sprite_text.h"
#include "shell/story_progress.h"
#include "shell/texts.h"

namespace modes {
namespace {

constexpr int kTimeKey = 39, kScoreKey = 40, kGoldKey = 41, kOkKey = 29;
constexpr int kFirstWinBonus = 5;
constexpr double kCountFrames = 80;  // a counter reaches its target in about this many frames
constexpr double kLabelX = 15, kValueX = 900, kRowAdvance = 24, kRowScale = 2;
constexpr double kTimeY = 350, kScoreY = 450, kGoldY = 550, kTotalY = 897;

// A distance of 8000 gives 100 a frame and takes 80 frames. A distance of 20 would give 0.25, so
// the minimum of 0.5 applies and it takes 40. The minimum also keeps the speed above zero when
// there is nothing to count.
double countSpeed(double distance) { return std::max(0.5, distance / kCountFrames); }

// One step of a counter toward its target, never past it.
void approach(double& value, double target, double speed) {
  // The clamp makes the value land exactly on the target, which countersAtTargets and the row
  // colours rely on when they compare with ==. From 98 towards 100 at speed 5, the result is 100,
  // not 103.
  value = value < target ? std::min(target, value + speed) : std::max(target, value - speed);
}

std::string floored(double value) { return std::to_string(static_cast<long long>(std::floor(value))); }

}  // namespace

int calculateScore(int time_left, int max_time) {
  if (max_time <= 0) return 1;
  // The cast keeps this from being an integer division, which would give 0 for any clock partly
  // used up. Both limits are exclusive: 50 left of 100 gives two stars and 20 of 100 gives one.
  const double r = static_cast<double>(time_left) / max_time;
  if (r > 0.5) return 3;
  if (r > 0.2) return 2;
  return 1;
}

// Answers from the stored chapter state, so pay asks before winChapter records the win. Without
// game data it is false.
bool BattleSummaryView::isFirstCompleted() const {
  const shell::Globals& g = shell::global();
  if (!g.gameData) return false;
  const auto& sel = g.history_data_selection;
  return shell::getChapterState(g.gameData->history_chapters, sel.id, sel.chapter) == shell::ChapterState::UNLOCKED;
}

void BattleSummaryView::onCreate() {
  // Must come first: the targets and the old gold total read below are set in there.
  pay();
  time_display = score_display = gold_earn_display = 0;
  // The total counts up from the gold held before the battle, while the other three start at zero.
  gold_total_display = gold_total_start;
  anim_timer = 0;
  ANIM_SPEED_TIME = countSpeed(std::max(0.0, time_count_actual));
  ANIM_SPEED_SCORE = countSpeed(total_score);
  ANIM_SPEED_GOLD_EARN = countSpeed(gold_earn);
  ANIM_SPEED_GOLD_TOTAL = countSpeed(gold_total_target - gold_total_start);
}

// Everything the screen pays, once. The save comes last, so the experience of a win is in it.
void BattleSummaryView::pay() {
  shell::Globals& g = shell::global();
  // With no battle result stored, a default one stands in, so the screen still opens.
  const shell::BattleResult result = g.battle_result.value_or(shell::BattleResult{});
  won = result.result_battle == shell::BattleOutcome::WON;
  battle_result_title = won ? "Capitulo completado" : "Capitulo perdido";
  time_count_actual = result.time_left;
  time_count_max = g.battle_data.max_time;
  total_score = 10 * time_count_max;

  gold_earn = battle::getBattleGoldReward();
  // Read before the reward is added, so that the counter has a start and an end. Without game data
  // it runs from 0 to the gold earned.
  gold_total_start = g.gameData ? static_cast<double>(g.gameData->gold) : 0;
  // Only whole gold is credited: a reward of 12.7 adds 12, while gold_earn keeps its fraction.
  if (g.gameData) g.gameData->gold += static_cast<int64_t>(std::floor(gold_earn));
  gold_total_target = g.gameData ? static_cast<double>(g.gameData->gold) : gold_earn;
  roster::sound_play("snd_hud_success");

  std::vector<shell::NotificationItem> items;
  if (won) {
    // The handle is kept so that onDestroy can stop the track when the screen goes away.
    win_music_ = platform::engine().audio().play("sndtrack_win_battle", roster::kMusicPriority, false, 1);
    const auto& sel = g.history_data_selection;
    first_completed = isFirstCompleted();
    stars = calculateScore(result.time_left, g.battle_data.max_time);
    // The capsules come on every win, not only the first.
    const std::vector<int> reward = modes::getMissionReward(modes::loadMissionData(sel.id), sel.chapter);
    if (!reward.empty()) {
      collection::unlockReward(reward);
      items = shell::createNotificationFromCapsules(reward);
    }
    // Comes after isFirstCompleted above, whose answer depends on the state from before this win.
    if (g.gameData) shell::winChapter(g.gameData->history_chapters, sel.id, sel.chapter, stars);
  }
  // The bonus argument is 5 on a chapter's first win and 0 on a repeated win or a loss.
  exp_earn = battle::getBattleExpReward(won && first_completed ? kFirstWinBonus : 0);
  shell::addProfileExp(exp_earn);
  // Won or lost: the gold and the experience are the player's now.
  shell::saveData();

  // Gold and experience follow any capsules in the list, so a loss still has two entries to show.
  items.push_back(shell::createNotificationItem(shell::NotificationType::GOLD, static_cast<int>(gold_earn)));
  items.push_back(shell::createNotificationItem(shell::NotificationType::EXP, exp_earn));
  shell::createNotificationView(std::move(items));
}

bool BattleSummaryView::countersAtTargets() const {
  return time_display == std::max(0.0, time_count_actual) && score_display == total_score &&
         gold_earn_display == gold_earn && gold_total_display == gold_total_target;
}

void BattleSummaryView::_snapAllAnimations() {
  // A clock of -1 (none) counts to 0: there is no time to show.
  time_display = std::max(0.0, time_count_actual);
  score_display = total_score;
  gold_earn_display = gold_earn;
  gold_total_display = gold_total_target;
  animations_done = true;
  show_ok_button = true;
}

void BattleSummaryView::onStep() {
  const platform::Input& input = platform::engine().input();
  // This branch returns before the button is looked at, so the press that skips the counting
  // cannot also accept.
  if (!animations_done) {
    ++anim_timer;
    if (anim_timer >= ANIM_DELAY_TIME) approach(time_display, std::max(0.0, time_count_actual), ANIM_SPEED_TIME);
    if (anim_timer >= ANIM_DELAY_SCORE) approach(score_display, total_score, ANIM_SPEED_SCORE);
    if (anim_timer >= ANIM_DELAY_GOLD_EARN) approach(gold_earn_display, gold_earn, ANIM_SPEED_GOLD_EARN);
    if (anim_timer >= ANIM_DELAY_GOLD_TOTAL)
      approach(gold_total_display, gold_total_target, ANIM_SPEED_GOLD_TOTAL);
    // Left alone, the total is the last to start, at frame 95, and at 80 steps it arrives around
    // frame 174. A press ends the counting from the first frame on, even before a delay has run
    // out.
    if (countersAtTargets() || shell::pointerLeftPressed() || input.anyKeyPressed()) _snapAllAnimations();
    return;
  }
  // At 0.035 a step, 28 steps give 0.98 and the 29th passes kOkReady, so the button takes presses
  // after 29 frames.
  ok_alpha = std::min(1.0, ok_alpha + kOkFadeStep);
  if (ok_alpha < kOkReady || left_room_) return;
  const bool on_ok = shell::pointerLeftPressed() && shell::verifyMouseClick(kOk.left, kOk.top, kOk.right, kOk.bottom);
  if (on_ok || input.keyPressed(platform::vk::enter) || input.keyPressed(platform::vk::space)) {
    // Blocks a second accept if another step runs before the room changes.
    left_room_ = true;
    roster::sound_play("snd_hud_acept");
    platform::engine().gotoRoom(shell::rooms::kSagaMap);
  }
}

void BattleSummaryView::onDestroy() {
  // The handle is still negative after a loss, when no win track was started.
  if (win_music_ >= 0) platform::engine().audio().stop(win_music_);
}

void BattleSummaryView::onDrawGui() {
  shell::dibuarTextoMenuSimple(battle_result_title, 190, 50, 9, 9);
  platform::drawSpriteExt(platform::spriteIndex("spr_cloud_header"), 0, 15, 165, 4, 4, 0, platform::c_white, 1);
  struct Row {
    std::string label;
    double y, value, target;
  };
  const Row rows[] = {
      {shell::get_text(kTimeKey) + " :", kTimeY, time_display, std::max(0.0, time_count_actual)},
      {shell::get_text(kScoreKey), kScoreY, score_display, total_score},
      {shell::get_text(kGoldKey), kGoldY, gold_earn_display, gold_earn},
      {"Oro total :", kTotalY, gold_total_display, gold_total_target},
  };
  for (const Row& row : rows) {
    shell::dibujarTextoNeutro(row.label, kLabelX, row.y, kRowAdvance, kRowScale);
    // A figure stays gold until it reaches its target and then turns white; one whose target
    // equals its start is white from the beginning.
    const uint32_t colour = row.value == row.target ? platform::c_white : kCountingColour;
    shell::dibujarTextoNeutroTinted(floored(row.value), kValueX, row.y, kRowAdvance, kRowScale, colour);
  }
  if (!show_ok_button) return;
  // Fading in, then a slow pulse once fully shown.
  const double alpha =
      ok_alpha < 1 ? ok_alpha : 0.75 + 0.25 * std::sin(0.004 * platform::engine().currentTimeMs());
  // Once fully shown, the alpha swings between 0.5 and 1, with one full cycle about every 1571 ms.
  platform::drawSpriteExt(platform::spriteIndex("spr_gui_button"), 0, 1650, 950, 3, 3, 0, platform::c_white, alpha);
  shell::dibujarTextoNeutroTinted(shell::get_text(kOkKey), 1555, 910, 22, 2, platform::c_white, alpha);
}

}  // namespace modes
