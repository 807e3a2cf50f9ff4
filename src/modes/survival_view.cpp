/*
 * Shows the survival challenges as a scrolling list of cards with rank and bosses, and starts a
 * run when one is pressed. onCreate makes sure the table exists, measures the scroll range and
 * opens the wave screen after a battle. Each step scrolls first, then finds the card under the
 * pointer, then handles a press, so the hit test uses the positions that will be drawn.
 * _launchChallenge writes a new run to the global `survival_data` and opens the hub over the list,
 * which stands still while the hub or wave screen exists.
 */
#include "modes/survival_view.h"

#include <algorithm>
#include <cmath>

#include "modes/survival_challenges.h"
#include "modes/survival_draw.h"
#include "modes/survival_hub_view.h"
#include "modes/survival_wave_view.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "roster/sound.h"
#include "shell/globals.h"
#include "shell/menu_art.h"
#include "shell/pointer.h"
#include "shell/rooms.h"

namespace modes {
namespace {

namespace sd = survival_draw;
namespace art = shell::menu_art;
using platform::HAlign;
using platform::VAlign;

constexpr double kVeil = 0.93;
constexpr uint32_t kCardFill = platform::makeColourRgb(28, 32, 48), kCardHover = platform::makeColourRgb(48, 56, 88);
constexpr uint32_t kCardBorder = platform::makeColourRgb(90, 96, 130), kHoverBorder = platform::makeColourRgb(230, 190, 80);
constexpr uint32_t kBoxFill = platform::makeColourRgb(14, 16, 26), kLine = platform::makeColourRgb(120, 120, 150);
constexpr uint32_t kSubtitle = platform::makeColourRgb(190, 190, 205);
constexpr double kRankScale = 3.5;
constexpr double kBarWidth = 8, kBarRight = 22, kThumbMin = 40;
constexpr uint32_t kTrackColour = 2958115, kThumbColour = 11498330;

const std::vector<shell::SurvivalChallenge>& challenges() {
  // A static empty list gives the returned reference something lasting to point to while the table
  // is not set.
  static const std::vector<shell::SurvivalChallenge> none;
  const auto& table = shell::global().survival_challenges;
  return table ? *table : none;
}

bool pointerHeld() {
  const platform::Input& in = platform::engine().input();
  // A held left button and a held first touch count alike, so dragging works with mouse and
  // finger.
  return in.mouseHeld(platform::mb::left) || in.touch(0).held;
}

}  // namespace

// Grades the best result `b` against `n` waves. For four waves, 0 gives D, 1 gives C (0.25), 2
// gives B (0.5), 3 gives A (0.75) and 4 gives Z; for two waves, 1 gives B. The test for b >= n
// comes before the division, so n = 0 never divides.
SurvivalRank survivalRank(int b, int n) {
  if (b < 0) return {"-", platform::makeColourRgb(80, 80, 100)};
  if (b >= n) return {"Z", platform::makeColourRgb(255, 215, 0)};
  const double share = static_cast<double>(b) / n;
  if (share < 0.25) return {"D", platform::makeColourRgb(180, 180, 180)};
  if (share < 0.5) return {"C", platform::makeColourRgb(220, 220, 220)};
  if (share < 0.75) return {"B", platform::makeColourRgb(255, 220, 60)};
  return {"A", platform::makeColourRgb(255, 140, 30)};
}

int SurvivalView::challengeCount() const { return static_cast<int>(challenges().size()); }

SurvivalView::Rect SurvivalView::cardRect(int i) const {
  // Scrolling moves the cards up by the eased offset. Hit test and drawing both use this
  // rectangle, so they agree while the list is still gliding.
  const double top = kListTop + i * kCardStep - scroll_offset;
  return {kSideMargin, top, width - kSideMargin, top + kCardHeight};
}

int SurvivalView::bestWave(int challenge_id) {
  const auto& best = shell::global().survival_best_waves;
  // A save can hold fewer entries than the table has challenges; an id without one counts as
  // having no result.
  if (challenge_id < 0 || challenge_id >= static_cast<int>(best.size())) return -1;
  return best[challenge_id];
}

// Gives a new run one fighter, so `players` is not empty before a team is picked: the first of the
// last selection if the table holds it, else id 0.
std::vector<int> SurvivalView::_getDefaultTeam() {
  const shell::Globals& g = shell::global();
  const std::vector<int>& recent = g.profile.last_selected_fighters;
  // An id the fighter table does not hold (a damaged save) falls back like an empty list.
  if (!recent.empty() && recent.front() != -1 && recent.front() >= 0 &&
      recent.front() < static_cast<int>(g.character.size()))
    return {recent.front()};
  return {0};  // TARQUO_BASE
}

void SurvivalView::_launchChallenge(int index) {
  if (index < 0 || index >= challengeCount()) return;
  const shell::SurvivalChallenge& c = challenges()[index];
  // The run gets its own copy of the waves and does not depend on the table afterwards. A whole
  // new record is assigned, so nothing an earlier run carried, such as hit points, comes along.
  shell::global().survival_data = shell::SurvivalData{.challenge_id = c.challenge_id,
                                               .challenge_name = c.challenge_name,
                                               .waves = c.waves,
                                               .total_waves = c.total_waves,
                                               .current_wave = 0,
                                               .result = shell::SurvivalResult::NOT_FOUGHT,
                                               .boss_slot = 0,
                                               .players = _getDefaultTeam()};
  roster::sound_play("snd_hud_acept");
  platform::engine().world().createDepth<SurvivalHubView>(0, 0, kOverlayDepth);
}

void SurvivalView::onCreate() {
  shell::Globals& g = shell::global();
  width = platform::guiWidth();
  height = platform::guiHeight();
  // Has to run before `max_scroll` is computed, as challengeCount is 0 without a table.
  if (!g.survival_challenges) initSurvivalChallenges();
  // With a GUI 1080 high, a list longer than 900 can scroll by the rest. A shorter one gets 0,
  // which also keeps the upper bound of the clamp in scroll() from falling below the lower.
  max_scroll = std::max(0.0, challengeCount() * kCardStep - (height - 180));
  if (g.survival_pending_wave_view) {
    // Cleared at once, so that entering the room again later shows the list and not the wave
    // screen.
    g.survival_pending_wave_view = false;
    // Without a run there is nothing to show: the list stays in front.
    if (g.survival_data) platform::engine().world().createDepth<SurvivalWaveView>(0, 0, kOverlayDepth);
  }
}

// Wheel and drag only move `scroll_target`; the offset that is drawn follows it with easing.
void SurvivalView::scroll() {
  const platform::Input& in = platform::engine().input();
  if (in.wheelUp()) scroll_target -= kWheelStep;
  if (in.wheelDown()) scroll_target += kWheelStep;
  if (pointerHeld()) {
    // The first step of a press only notes where pointer and list are. The start is taken from the
    // drawn offset and not from the target, so a list caught in mid-glide does not jump.
    if (!held) {
      held = true;
      drag_start_y = shell::getYMouse();
      drag_start_scroll = scroll_offset;
    } else if (dragging || std::abs(shell::getYMouse() - drag_start_y) > kDragThreshold) {
      // Once past the threshold the drag stays on until release, even if the pointer comes back
      // near its start.
      dragging = true;
      // The list follows the pointer: pressed at y 500 with offset 100 and moved up to 450, the
      // target is 100 + 500 - 450 = 150.
      scroll_target = drag_start_scroll + drag_start_y - shell::getYMouse();
    }
  } else {
    held = dragging = false;
  }
  // Clamped before the easing, so the offset heads for a point inside the list and the wheel
  // cannot build up distance past an end.
  scroll_target = std::clamp(scroll_target, 0.0, max_scroll);
  // Covers the same share of the remaining distance on each step, so the list slows down as it
  // nears the target.
  scroll_offset += (scroll_target - scroll_offset) * kScrollEase;
}

void SurvivalView::onStep() {
  auto& world = platform::engine().world();
  // `left_` blocks input once the room change has been asked for. An open hub or wave screen takes
  // the presses instead, and the list does not scroll under it.
  if (left_ || world.any<SurvivalHubView>() || world.any<SurvivalWaveView>()) return;
  scroll();

  hovered = -1;
  const double y = shell::getYMouse();
  // Cards reach past the band while scrolling; the parts outside it must not react to the pointer.
  if (y > kListTop && y < bandBottom()) {
    for (int i = 0; i < challengeCount(); ++i) {
      const Rect r = cardRect(i);
      if (shell::verifyMouseClick(r.left, r.top, r.right, r.bottom)) {
        hovered = i;
        break;
      }
    }
  }

  // The hover above is updated on each step, a press or not, because drawCard uses it for the
  // highlight.
  if (!shell::pointerLeftPressed()) return;
  if (shell::verifyMouseClick(kBack.left, kBack.top, kBack.right, kBack.bottom)) {
    left_ = true;
    roster::sound_play("snd_hud_close");
    platform::engine().gotoRoom(shell::rooms::kChallenge);
  } else if (hovered >= 0) {
    _launchChallenge(hovered);
  }
}

void SurvivalView::drawCard(int i) const {
  const shell::SurvivalChallenge& c = challenges()[i];
  const Rect r = cardRect(i);
  const bool hover = i == hovered;
  platform::drawRectangleColour(r.left, r.top, r.right, r.bottom, hover ? kCardHover : kCardFill, 0.9, false);
  platform::drawRectangleColour(r.left, r.top, r.right, r.bottom, hover ? kHoverBorder : kCardBorder, 1, true);
  art::detailText(r.left + 30, r.top + 40, c.challenge_name, HAlign::Left, VAlign::Top, 1.6);
  art::detailText(r.left + 30, r.top + 120, std::to_string(c.total_waves) + " Oleadas", HAlign::Left, VAlign::Top, 1.1,
                  kSubtitle);

  // The rank box at the right end, the waves' bosses to its left.
  const double rank_left = r.right - kRankWidth;
  platform::drawRectangleColour(rank_left, r.top, r.right, r.bottom, kBoxFill, 0.9, false);
  // The best result is looked up by the challenge's id, not by the card's position in the list.
  const SurvivalRank rank = survivalRank(bestWave(c.challenge_id), c.total_waves);
  art::detailText((rank_left + r.right) / 2, (r.top + r.bottom) / 2, rank.letter, HAlign::Center, VAlign::Middle,
                  kRankScale, rank.colour);

  const int n = static_cast<int>(c.waves.size());
  const double row_right = rank_left - 30;
  // The row is laid out from its right end: n boxes with n - 1 gaps between them, so more waves
  // grow it to the left, towards the name.
  const double row_left = row_right - n * kWaveBox - (n - 1) * kWaveBoxGap;
  const double box_top = r.top + 35;
  // The line runs from the centre of the first box to that of the last. It is drawn ahead of the
  // boxes, which cover it and leave only the pieces in the gaps. A single box needs none.
  if (n > 1)
    platform::drawRectangleColour(row_left + kWaveBox / 2, box_top + kWaveBox / 2 - 2, row_right - kWaveBox / 2,
                                  box_top + kWaveBox / 2 + 2, kLine, 1, false);
  for (int w = 0; w < n; ++w) {
    const double left = row_left + w * (kWaveBox + kWaveBoxGap);
    platform::drawRectangleColour(left, box_top, left + kWaveBox, box_top + kWaveBox, kBoxFill, 1, false);
    platform::drawRectangleColour(left, box_top, left + kWaveBox, box_top + kWaveBox, kCardBorder, 1, true);
    sd::drawPortrait(c.waves[w].boss_id, left + 2, box_top + 2, left + kWaveBox - 2, box_top + kWaveBox - 2);
    art::detailText(left + kWaveBox / 2, box_top + kWaveBox + 8, "Ol." + std::to_string(w + 1), HAlign::Center,
                    VAlign::Top, 0.9, kSubtitle);
  }
  sd::resetDraw();
}

// Needs `max_scroll` above 0, since it divides by it; onDrawGui checks that before the call.
void SurvivalView::drawScrollBar() const {
  const double right = width - kBarRight, left = right - kBarWidth;
  const double band = bandBottom() - kListTop;
  const double list = challengeCount() * kCardStep;
  platform::drawRectangleColour(left, kListTop, right, bandBottom(), kTrackColour, 0.6, false);
  // The thumb takes the share of the track that the band takes of the list: a band of 600 over a
  // list of 1200 gives 300. Long lists stop at 40, which keeps the thumb visible.
  const double thumb = std::max(kThumbMin, band * band / list);
  // Offset 0 puts the thumb at the top, and `max_scroll` puts its lower end exactly at the end of
  // the track, because only band - thumb is left to travel.
  const double top = kListTop + scroll_offset / max_scroll * (band - thumb);
  platform::drawRectangleColour(left, top, right, top + thumb, kThumbColour, 0.85, false);
}

void SurvivalView::onDrawGui() {
  sd::drawFrame(kVeil, "SUPERVIVENCIA");
  for (int i = 0; i < challengeCount(); ++i) {
    const Rect r = cardRect(i);
    // Only cards wholly outside the band are skipped. One that is partly inside is drawn in full.
    if (r.bottom <= kListTop || r.top >= bandBottom()) continue;
    drawCard(i);
  }
  if (max_scroll > 0) drawScrollBar();
  sd::resetDraw();
}

}  // namespace modes
