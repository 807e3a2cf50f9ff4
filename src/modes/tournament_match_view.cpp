/*
 * Runs the tournament's bracket screen, which is entered anew for each round. On creation it takes
 * the round and last result from the shared tournament record, fills the round's row from the one
 * before, looks for the player's match and decides between playing on, the champion's prize and
 * elimination. A round to be played goes through a camera pan, free browsing and the versus layer,
 * then hands both fighters and the battle rules to the globals and changes room. Rows are written
 * back to the record, since that, not this instance, carries the bracket from one visit to the
 * next.
 */
#include "modes/tournament_match_view.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/rewards.h"
#include "collection/capsules.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "roster/sound.h"
#include "shell/globals.h"
#include "shell/overlays.h"
#include "shell/pointer.h"
#include "shell/rooms.h"
#include "shell/save_data.h"
#include "shell/tournament_data.h"

namespace modes {
namespace {

platform::Audio& audio() { return platform::engine().audio(); }
void stopMusic() { audio().stop(audio().sound(TournamentMatchView::kMusic)); }

shell::TournamentData& record() {
  shell::Globals& g = shell::global();
  // The main menu made it; a fresh one stands in should this room be reached without it.
  if (!g.tournament_data) g.tournament_data.emplace();
  return *g.tournament_data;
}

// A record edited from outside may carry rows of the wrong length: the bracket reads fixed slots.
void normaliseRows(shell::TournamentData& t) {
  // Short rows are padded with -1, which is no fighter, and long ones are cut; rows of the right
  // length keep their contents.
  t.cuarters.resize(8, -1);
  t.semifinal.resize(4, -1);
  t.final.resize(2, -1);
}

bool isFighter(int id) { return id >= 0 && id < static_cast<int>(shell::global().character.size()); }

// The row in which the round of `round` entrants is fought; none past the final.
const std::vector<int>* rowOfRound(const shell::TournamentData& t, int round) {
  switch (round) {
    case 8: return &t.cuarters;
    case 4: return &t.semifinal;
    case 2: return &t.final;
    default: return nullptr;
  }
}

// Where a round's opening pan begins: the room point to centre the camera on, and the distance it
// then travels to the right.
struct Focus {
  int round;
  double x, y, pan;
};
constexpr Focus kFocus[] = {{8, 272, 319, 300}, {4, 280, 220, 200}, {2, 350, 135, 100}};

}  // namespace

bool TournamentMatchView::verifyMouseTap(double left, double top, double right, double bottom) const {
  return shell::verifyMouseTap(left, top, right, bottom);
}

// The order is binding: rows get their fixed lengths before `fillPlayers` indexes them, the round
// and the player's fighter are set before it reads them, and the match can be found only once the
// row is filled.
void TournamentMatchView::onCreate() {
  shell::TournamentData& t = record();
  normaliseRows(t);
  actual_round = t.actual_round;
  selected_character = t.selected_player;
  actual_battle = {0, 0};
  fillPlayers();

  platform::Engine& e = platform::engine();
  // Saved before the zoom replaces it, so that `onDestroy` can restore it.
  previous_view_ = e.view();
  e.view() = platform::View{0, 0, e.roomWidth() * kZoom, e.roomHeight() * kZoom, 0};

  actual_step = PAN;
  findPlayerMatch();
  // A result of 0 means the player is still in. Round 1 is what remains after the final: it has no
  // row and so no match, which is why the champion is tested separately.
  if (t.actual_result == 0 && actual_round != 1 && has_match) {
    focusQuarter();
  } else if (actual_round == 1 && t.actual_result == 0) {
    championReward();
  } else {
    // A lost battle, or a record that holds no match of the player's: only the way out is left.
    actual_step = ELIMINATED;
  }
  audio().play(kMusic, roster::kMusicPriority, true);
}

void TournamentMatchView::onDestroy() {
  stopMusic();
  // The zoom belongs to this room: the next one sees the whole room again.
  platform::engine().view() = previous_view_;
}

// Round 8 draws a new field, and the later rounds derive theirs from the row before. Past the
// final there is nothing to fill.
void TournamentMatchView::fillPlayers() {
  shell::TournamentData& t = record();
  switch (actual_round) {
    case 8: return seed();
    case 4: return advance(t.cuarters, t.semifinal);
    case 2: return advance(t.semifinal, t.final);
    default: return;
  }
}

void TournamentMatchView::seed() {
  shell::TournamentData& t = record();
  platform::Random& random = platform::engine().random();
  const int player_slot = random.integer(0, 7);
  std::vector<int> pool = collection::getUnlockedFighters();
  const auto own = std::find(pool.begin(), pool.end(), t.selected_player);
  // The player's fighter leaves the pool so that it cannot also turn up as an opponent; it gets
  // its own slot at the end.
  if (own != pool.end()) pool.erase(own);
  // Shuffles from the back: each position swaps with one at or before it and is then settled, so
  // the fighters copied below are a random choice.
  for (int i = static_cast<int>(pool.size()) - 1; i > 0; --i) std::swap(pool[i], pool[random.integer(0, i)]);
  // A pool of fewer than seven leaves fighter 0 in the slots it does not reach.
  t.cuarters.assign(8, 0);
  std::copy_n(pool.begin(), std::min<size_t>(8, pool.size()), t.cuarters.begin());
  // Written last, over whatever the pool put there. With 8 in the pool and slot 2 drawn, the
  // pool's third fighter drops out and the other seven stay.
  t.cuarters[player_slot] = t.selected_player;
}

// Slot k is decided by entries 2k and 2k + 1, so semi-final slot 1 comes from quarter-final slots
// 2 and 3. `from` must be twice as long as `into`, which `normaliseRows` ensures. Pairs without
// the player are settled by a coin toss.
void TournamentMatchView::advance(const std::vector<int>& from, std::vector<int>& into) {
  const shell::TournamentData& t = record();
  platform::Random& random = platform::engine().random();
  for (size_t k = 0; k < into.size(); ++k) {
    const int a = from[2 * k], b = from[2 * k + 1];
    if (a != selected_character && b != selected_character) {
      into[k] = random.integer(0, 1) == 0 ? a : b;
    } else if (t.actual_result == 0) {
      into[k] = t.selected_player;
    }
    // Else the player lost this pair's match and its winner's slot stays empty.
  }
}

// Stops at the first pair holding the player's fighter, even when that pair offers no valid match.
// `has_match` then stays false and `onCreate` goes to the elimination layer.
void TournamentMatchView::findPlayerMatch() {
  has_match = false;
  const std::vector<int>* row = rowOfRound(record(), actual_round);
  if (!row) return;
  for (size_t k = 0; k + 1 < row->size(); k += 2) {
    const int a = (*row)[k], b = (*row)[k + 1];
    if (a != selected_character && b != selected_character) continue;
    const int opponent = a == selected_character ? b : a;
    // No battle of a made-up fighter: a record without a real pick or opponent offers no match.
    if (isFighter(selected_character) && isFighter(opponent)) {
      actual_battle = {selected_character, opponent};
      has_match = true;
    }
    return;
  }
}

// The view is positioned by its corner, so half its size is taken off the focus point: a view 400
// wide centred on x 272 would start at 72. The zoomed size must therefore be set beforehand. A
// round outside the table leaves the camera alone.
void TournamentMatchView::focusQuarter() {
  platform::View& view = platform::engine().view();
  for (const Focus& f : kFocus) {
    if (f.round != actual_round) continue;
    view.x = f.x - view.width / 2;
    view.y = f.y - view.height / 2;
    x_offset = f.pan;
  }
}

void TournamentMatchView::moveCamara(double dx) {
  platform::View& view = platform::engine().view();
  const double x = view.x + dx;
  // A move past a limit is refused whole, not shortened. The left limit applies to leftward moves
  // alone, so a camera that starts beyond it can still move right.
  if ((dx < 0 && x < kCameraMinX) || x > kCameraMaxX) return;
  view.x = x;
}

// Pays on each call, so it belongs to the arrival after a won final and not to a step. Gold and
// capsules are all granted before the save, which would otherwise miss them.
void TournamentMatchView::championReward() {
  shell::Globals& g = shell::global();
  actual_step = CHAMPION;
  const int gold = battle::getBattleGoldReward();
  if (g.gameData) g.gameData->gold += gold;
  std::vector<shell::NotificationItem> items{shell::createNotificationItem(shell::NotificationType::GOLD, gold)};
  if (record().dificult == shell::Difficulty::HARD) {
    std::vector<int> prizes{kHardPrizeCapsule};
    // `startBattle` puts the player's fighter first in team 0, which is what this reads; the
    // emptiness test protects the index.
    if (!g.team[0].empty() && g.team[0][0] == kPrizeFighter) prizes.push_back(kFighterPrizeCapsule);
    for (int id : prizes) {
      if (shell::CapsuleRecord* capsule = shell::getCapsuleById(id)) collection::unlockCapsule(*capsule);
      items.push_back(shell::createNotificationItem(shell::NotificationType::CAPSULE, id));
    }
  }
  shell::saveData();
  shell::createNotificationView(std::move(items));
}

void TournamentMatchView::onStep() {
  // Once a room change has been requested, further steps must not act, or a second press could
  // request another.
  if (left_room_) return;
  const platform::Input& in = platform::engine().input();
  if (in.wheelUp()) ++shell::global().variableDebugg;
  if (in.wheelDown()) --shell::global().variableDebugg;
  switch (actual_step) {
    case PAN:
      // Input for the bracket is ignored until the distance is used up. The pan moves the view
      // directly, so the limits in `moveCamara` do not apply to it.
      if (x_offset > 0) {
        platform::engine().view().x += kPanSpeed;
        x_offset -= kPanSpeed;
      } else {
        actual_step = BROWSE;
      }
      return;
    case BROWSE: return stepBrowse();
    case VERSUS: return stepVersus();
    default: return stepResult();
  }
}

void TournamentMatchView::stepBrowse() {
  const platform::Input& in = platform::engine().input();
  if (in.keyPressed(platform::vk::enter)) {
    actual_step = VERSUS;
    stopMusic();
    roster::sound_play("snd_hud_acept");
    return;
  }
  const bool pressed = shell::pointerLeftPressed();
  // Returning here matters: the versus layer uses the same button, so starting the battle takes a
  // fresh press in a later step.
  if (pressed && verifyMouseTap(kConfirm.left, kConfirm.top, kConfirm.right, kConfirm.bottom)) {
    actual_step = VERSUS;
    audio().stopAll();
    return;
  }
  if (in.keyHeld(platform::vk::left)) moveCamara(-kBrowseSpeed);
  if (in.keyHeld(platform::vk::right)) moveCamara(kBrowseSpeed);
  // Holding the pointer counts as well as a new press, so the camera keeps moving while an edge is
  // held. Keys and edges add up: using both in one direction moves two steps.
  if (!pressed && !in.mouseHeld(platform::mb::left)) return;
  if (verifyMouseTap(kLeftEdge.left, kLeftEdge.top, kLeftEdge.right, kLeftEdge.bottom)) moveCamara(-kBrowseSpeed);
  if (verifyMouseTap(kRightEdge.left, kRightEdge.top, kRightEdge.right, kRightEdge.bottom)) moveCamara(kBrowseSpeed);
}

void TournamentMatchView::stepVersus() {
  if (platform::engine().input().keyPressed(platform::vk::enter)) return startBattle(false);
  if (shell::pointerLeftPressed() && verifyMouseTap(kConfirm.left, kConfirm.top, kConfirm.right, kConfirm.bottom))
    startBattle(true);
}

// The player's fighter is first in `actual_battle`, so it always becomes team 0. Music is stopped
// before the effect is played, because `stopAll` afterwards would cut the effect off.
void TournamentMatchView::startBattle(bool stop_all) {
  shell::Globals& g = shell::global();
  g.team[0] = {actual_battle[0]};
  g.team[1] = {actual_battle[1]};
  g.battle_data = shell::martialTournamentBattleRules(record());
  if (stop_all) {
    audio().stopAll();
  } else {
    stopMusic();
  }
  roster::sound_play("snd_sfx_change_column_caracter");
  left_room_ = true;
  platform::engine().gotoRoom(shell::rooms::kBattle);
}

// Handles both endings, which leave by the back button alone. As in `startBattle`, the silence
// comes before the sound.
void TournamentMatchView::stepResult() {
  if (!shell::pointerLeftPressed() || !verifyMouseTap(kBack.left, kBack.top, kBack.right, kBack.bottom)) return;
  audio().stopAll();
  roster::sound_play("snd_hud_acept");
  left_room_ = true;
  platform::engine().gotoRoom(shell::rooms::kMainMenu);
  destroy();
}

}  // namespace modes
