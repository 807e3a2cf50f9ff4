/*
 * Shows a tower run between battles and pays what was won. On creation it copies the running
 * challenge and decides, from the round counter and the last result, what to pay and whether to
 * open the end panel or set up the climb. An alarm starts the climb, the step event moves the
 * column until the versus panel is due, and a press there loads both teams and goes to the battle
 * room. The end panel's button leads through the save view to the main menu.
 */
#include "modes/selvu_tower_view.h"

#include <algorithm>
#include <cmath>

#include "battle/rewards.h"
#include "collection/capsules.h"
#include "modes/selvu_tower.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "roster/sound.h"
#include "shell/globals.h"
#include "shell/overlays.h"
#include "shell/pointer.h"
#include "shell/profile.h"
#include "shell/rooms.h"
#include "shell/save_data.h"

namespace modes {
namespace {

constexpr int kDefaultRounds = 5;

bool pressedIn(const SelvuTowerView::Rect& r) {
  return shell::pointerLeftPressed() && shell::verifyMouseClick(r.left, r.top, r.right, r.bottom);
}

int emptyCard() { return platform::spriteIndex("spr_hud_characterEmpty"); }

// An id outside the roster, or a fighter without a card sprite name, falls back to the empty card,
// so callers may pass ids unchecked.
int cardOf(int fighter) {
  const auto& roster = shell::global().character;
  if (fighter < 0 || fighter >= static_cast<int>(roster.size()) || roster[fighter].marco.empty()) return emptyCard();
  return platform::spriteIndex(roster[fighter].marco);
}

}  // namespace

std::optional<shell::SelvuChallengeData> SelvuTowerView::getChallengeData() const {
  const shell::SelvuChallengeData* tower = runningTower();
  return tower ? std::optional<shell::SelvuChallengeData>(*tower) : std::nullopt;
}

std::vector<int> SelvuTowerView::getPlayerList() const { return challenge ? challenge->players : std::vector<int>{}; }

int SelvuTowerView::getPlayerCard(int p) const {
  const std::vector<int> players = getPlayerList();
  return p >= 0 && p < static_cast<int>(players.size()) ? cardOf(players[p]) : emptyCard();
}

std::vector<int> SelvuTowerView::getEnemiesForRound(int r) const {
  if (!challenge || r < 0 || r >= static_cast<int>(challenge->enemies.size())) return {};
  return challenge->enemies[r];
}

int SelvuTowerView::getEnemyCard(int r, int e) const {
  const std::vector<int> enemies = getEnemiesForRound(r);
  return e >= 0 && e < static_cast<int>(enemies.size()) ? cardOf(enemies[e]) : emptyCard();
}

int SelvuTowerView::getReward() const {
  return challenge ? towerRewardCapsule(challenge->player_in_team, challenge->dificult)
                   : towerRewardCapsule(1, 0);
}

int SelvuTowerView::maxRounds() const {
  return challenge && challenge->max_rounds > 0 ? challenge->max_rounds : kDefaultRounds;
}

int SelvuTowerView::slotsPerRound(int r) const {
  if (challenge && challenge->enemies_per_round > 0) return challenge->enemies_per_round;
  return std::max(1, static_cast<int>(getEnemiesForRound(r).size()));
}

// With result 1 the counter includes the lost round, so one is taken off: next_round 3 means 2
// victories. The floor of 0 keeps a counter of 0 from giving -1.
int SelvuTowerView::victories() const {
  if (!challenge) return 0;
  return std::max(0, challenge->actual_result == 1 ? challenge->next_round - 1 : challenge->next_round);
}

// With round 2 next, the offset is 760 - 380 + 762 = 1142. Round 2's row stands 762 above that, at
// 380, and the climb's 380 px bring it to 760.
void SelvuTowerView::setInitialOffset() {
  // The coming round's row one row above the player's cards, so the climb brings it level.
  column_offset = kPlayerCardsY - kClimbSpeed * kClimbFrames + nextRound() * kRowHeight;
  climbing = false;
  climb_frames = 0;
  alarm[0] = kClimbDelay;
}

void SelvuTowerView::addColumnOffset() {
  column_offset += kClimbSpeed;
  // The 95th call ends the climb. onStep() then tests the versus button in the same step, so a
  // press can count at once.
  if (++climb_frames < kClimbFrames) return;
  climbing = false;
  step = VERSUS;
}

void SelvuTowerView::startBattle() {
  input_done = true;
  shell::Globals& g = shell::global();
  platform::engine().audio().stopAll();
  g.team[0] = getPlayerList();
  g.team[1] = getEnemiesForRound(nextRound());
  g.background_selected = kStage;
  platform::engine().gotoRoom(shell::rooms::kBattle);
  roster::sound_play("snd_sfx_change_column_caracter");
}

// With next_round 3 the offset becomes 760 + 2 * 381 = 1522, which puts round 2's row at 760. With
// next_round 0 it is round 0 that stands there.
void SelvuTowerView::openEnd(const std::string& title) {
  end_title = title;
  step = END;
  // The last round fought stands level with the player's cards.
  column_offset = kPlayerCardsY + std::max(0, nextRound() - 1) * kRowHeight;
}

void SelvuTowerView::payWonRound() {
  const int exp = battle::getBattleExpReward(2);
  shell::addProfileExp(exp);
  shell::createNotificationView({shell::createNotificationItem(shell::NotificationType::EXP, exp)});
}

// onCreate() passes false where payWonRound() has already paid the experience for the same battle,
// so it is not paid twice.
void SelvuTowerView::payCompletedRun(bool with_exp) {
  shell::Globals& g = shell::global();
  std::vector<shell::NotificationItem> items;
  if (with_exp) {
    const int exp = battle::getBattleExpReward(2);
    shell::addProfileExp(exp);
    items.push_back(shell::createNotificationItem(shell::NotificationType::EXP, exp));
  }
  const int capsule = getReward();
  if (shell::CapsuleRecord* record = shell::getCapsuleById(capsule)) collection::unlockCapsule(*record);
  items.push_back(shell::createNotificationItem(shell::NotificationType::CAPSULE, capsule));
  const int gold = battle::getBattleGoldReward();
  items.push_back(shell::createNotificationItem(shell::NotificationType::GOLD, gold));
  if (g.gameData) g.gameData->gold += gold;
  shell::createNotificationView(std::move(items));
  // Saving comes last, after the experience, capsule and gold have been applied.
  shell::saveData();
}

void SelvuTowerView::onCreate() {
  challenge = getChallengeData();
  step = CLIMB;
  if (!challenge) {
    platform::debugLog("Tower screen without a running tower");
    return openEnd(kLost);
  }
  const int n = challenge->next_round;
  const int rounds = maxRounds();
  const int a = challenge->actual_result;
  // A win short of the top pays here, and the last one is left to payCompletedRun(). With 5
  // rounds, next_round 3 and result 0 pay now, while next_round 5 does not. A next_round of 0 has
  // no won battle to pay for.
  if (n != 0 && a == 0 && n < rounds) payWonRound();
  if (n >= rounds) {
    if (a != 0) return openEnd(kLost);
    openEnd(kCompleted);
    return payCompletedRun(true);
  }
  if (a == 1) return openEnd(kLost);
  if (challenge->players.empty() || getEnemiesForRound(n).empty()) {
    // Nothing left to fight (a roster too short for the run, or no team picked): the rounds
    // already won complete the run; with none won it is lost.
    if (n == 0 || challenge->players.empty()) return openEnd(kLost);
    openEnd(kCompleted);
    return payCompletedRun(false);
  }
  setInitialOffset();
}

void SelvuTowerView::onAlarm(int index) {
  if (index == 0) climbing = true;
}

void SelvuTowerView::finish() {
  input_done = true;
  platform::engine().audio().stopAll();
  // The callback keeps the id instead of the object's pointer, because the view may be gone when
  // it runs; the lookup then finds nothing and the destroy is skipped.
  const int self = id();
  shell::showSaveProfileView(
      [self] {
        platform::engine().gotoRoom(shell::rooms::kMainMenu);
        roster::sound_play("snd_hud_close");
        if (platform::Instance* view = platform::engine().world().find(self)) view->destroy();
      },
      2.0, "Guardando data..", "Data guardada con exito!");
}

void SelvuTowerView::onStep() {
  if (step == CLIMB && climbing) addColumnOffset();
  if (input_done) return;
  if (step == VERSUS && pressedIn(kVersusConfirm)) return startBattle();
  if (step == END && pressedIn(kEndButton)) return finish();
}

}  // namespace modes
