/*
 * Shows the survival wave screen and moves the run on to its next battle. On creation the state is
 * worked out once from the run in the shared `survival_data`, and a victory pays its rewards at
 * that moment. From then on drawing reads that state and the run record each frame, while a press
 * on the button removes the screen and, unless the run is over, starts the next wave. The text and
 * bar helpers accept a missing run, but `payCompletion` and `drawMember` dereference it and rely
 * on their callers having established that it exists.
 */
#include "modes/survival_wave_view.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "battle/rewards.h"
#include "collection/achievements.h"
#include "modes/survival_draw.h"
#include "modes/survival_run.h"
#include "platform/engine.h"
#include "roster/sound.h"
#include "shell/globals.h"
#include "shell/menu_art.h"
#include "shell/overlay_common.h"
#include "shell/overlays.h"
#include "shell/pointer.h"
#include "shell/profile.h"
#include "shell/save_data.h"
#include "shell/sprite_text.h"
#include "shell/survival_data.h"

namespace modes {
namespace {

namespace sd = survival_draw;
namespace art = shell::menu_art;
using platform::HAlign;
using platform::VAlign;

constexpr double kVeil = 0.94, kMenuTitleSpacing = 11, kMenuTitleScale = 7, kWaveTitleScale = 2.8;
constexpr uint32_t kCardFill = platform::makeColourRgb(26, 30, 46), kCardKo = platform::makeColourRgb(12, 12, 16);
constexpr uint32_t kCardBorder = platform::makeColourRgb(90, 96, 130), kBarBack = platform::makeColourRgb(40, 40, 48);
constexpr uint32_t kGreen = platform::makeColourRgb(70, 200, 90), kYellow = platform::makeColourRgb(235, 200, 50);
constexpr uint32_t kRed = platform::makeColourRgb(220, 60, 50), kKoText = platform::makeColourRgb(200, 70, 60);

// Null when no run is stored. The pointer reaches into the global optional, so fetch it again for
// each use instead of keeping it: resetting `survival_data` would leave it dangling.
const shell::SurvivalData* run() {
  const auto& data = shell::global().survival_data;
  return data ? &*data : nullptr;
}

// The value member i carries into the next wave; none before the first won wave.
std::optional<int> carried(int i) {
  // Having no value differs from a value of 0: the first shows as "PLENA" with a full bar, the
  // second as "KO".
  const shell::SurvivalData* r = run();
  if (!r || !r->team_hp_remaining || i < 0 || i >= static_cast<int>(r->team_hp_remaining->size())) return std::nullopt;
  return (*r->team_hp_remaining)[i];
}

}  // namespace

// The order matters: a won last wave must be caught before the fallback, which takes the other
// wins. With 3 waves, `current_wave` 3 and WON is a victory, while 1 and WON is a pause between
// waves.
SurvivalWaveView::State SurvivalWaveView::stateOfRun() {
  const shell::SurvivalData* r = run();
  if (!r) return State::PreBattle;
  if (r->current_wave >= r->total_waves && r->result == shell::SurvivalResult::WON) return State::Victory;
  if (r->result == shell::SurvivalResult::LOST) return State::Defeat;
  if (r->result == shell::SurvivalResult::NOT_FOUGHT) return State::PreBattle;
  return State::BetweenWaves;
}

// Computed from the GUI size on each call, so the drawn button and its click area cannot drift
// apart. On a 1920 by 1080 GUI it spans x 700 to 1220 and y 905 to 1015.
SurvivalWaveView::Rect SurvivalWaveView::buttonRect() const {
  const double cx = platform::guiWidth() / 2.0, h = platform::guiHeight();
  return {cx - kButtonHalfWidth, h - kButtonTopFromBottom, cx + kButtonHalfWidth, h - kButtonBottomFromBottom};
}

// `current_wave` counts the waves already won, hence the + 1 for the one to come: 0 of 3 reads
// "OLEADA 1 / 3". The same default branch serves the first wave and the pauses.
std::string SurvivalWaveView::title() const {
  const shell::SurvivalData* r = run();
  switch (state) {
    case State::Victory: return "VICTORIA";
    case State::Defeat: return "DERROTA";
    default:
      return r ? "OLEADA " + std::to_string(r->current_wave + 1) + " / " + std::to_string(r->total_waves) : "";
  }
}

std::string SurvivalWaveView::message() const {
  const shell::SurvivalData* r = run();
  switch (state) {
    case State::Victory: return "¡Desafío completado!";
    case State::Defeat: return "El equipo fue derrotado.";
    case State::PreBattle: return "¡Prepárate para la Oleada 1!";
    default:
      return r ? "Oleada " + std::to_string(r->current_wave) + " superada.  Siguiente: " +
                     std::to_string(r->current_wave + 1) + " / " + std::to_string(r->total_waves)
               : "";
  }
}

std::string SurvivalWaveView::buttonLabel() const {
  return state == State::Victory || state == State::Defeat ? "SALIR" : "CONTINUAR";
}

std::string SurvivalWaveView::memberText(int i) {
  const std::optional<int> value = carried(i);
  if (!value) return "PLENA";
  if (*value <= 0) return "KO";
  return std::to_string(*value);
}

// A carried 450 out of 600 gives 0.75. The divisor stays 1 when the maximum is missing or not
// positive, so there is no division by zero and a positive value then fills the bar.
double SurvivalWaveView::memberShare(int i) {
  const std::optional<int> value = carried(i);
  if (!value) return 1;
  const shell::SurvivalData* r = run();
  double maximum = 1;
  if (r->team_hp_max && i < static_cast<int>(r->team_hp_max->size()) && (*r->team_hp_max)[i] > 0)
    maximum = (*r->team_hp_max)[i];
  // `maximum` is a double on purpose: with two integers the quotient would drop to 0 for anyone
  // below full health.
  return std::clamp(*value / maximum, 0.0, 1.0);
}

// Requires a stored run, which a Victory from `stateOfRun` guarantees. Must run once per finished
// run, since each call adds experience and gold again; `onCreate` is the one caller.
void SurvivalWaveView::payCompletion() {
  shell::Globals& g = shell::global();
  const shell::SurvivalData& r = *g.survival_data;
  const int exp = battle::getBattleExpReward(3);
  shell::addProfileExp(exp);
  // Rounded down after the whole product: a base reward of 25 over 3 waves is 112.5, paid as 112.
  const int gold = static_cast<int>(std::floor(battle::getBattleGoldReward() * r.total_waves * 1.5));
  if (g.gameData) g.gameData->gold += std::max(0, gold);
  auto& best = g.survival_best_waves;
  // The list is indexed by challenge id and grows on demand, with -1 marking challenges never
  // completed. An id of 5 in a list of 3 extends it to 6 entries.
  if (best.empty()) best.assign(g.survival_challenges ? g.survival_challenges->size() : 3, -1);
  if (r.challenge_id >= 0) {
    if (r.challenge_id >= static_cast<int>(best.size())) best.resize(r.challenge_id + 1, -1);
    // Taking the larger value means that replaying a challenge cannot lower its record.
    best[r.challenge_id] = std::max(best[r.challenge_id], r.total_waves);
  }
  // An achievement unlocked here saves everything above; then nothing is left to save.
  shell::oweSave();
  collection::checkAndUnlockAchievements();
  shell::settleOwedSave();
  shell::createNotificationView({shell::createNotificationItem(shell::NotificationType::EXP, exp),
                                 shell::createNotificationItem(shell::NotificationType::GOLD, gold)});
}

void SurvivalWaveView::onCreate() {
  state = stateOfRun();
  if (state == State::Victory) payCompletion();
}

void SurvivalWaveView::onStep() {
  if (!active || !shell::pointerLeftPressed()) return;
  const Rect b = buttonRect();
  if (!shell::verifyMouseClick(b.left, b.top, b.right, b.bottom)) return;
  // Cleared first so that a further step of this instance cannot act on another press and start a
  // second battle.
  active = false;
  roster::sound_play("snd_hud_acept");
  destroy();
  // `state` is read after `destroy()`, so the instance has to outlive that call. After a victory
  // or defeat nothing is started and the challenge list underneath is what remains.
  if (state == State::PreBattle || state == State::BetweenWaves) survivalStartWaveBattle();
}

// Call only while a run is stored and `i` is within its players; the loop in `onDrawGui` ensures
// both.
void SurvivalWaveView::drawMember(int i, double left) const {
  const shell::SurvivalData& r = *run();
  const double top = kCardsTop, right = left + kCardWidth, bottom = top + kCardHeight;
  const std::optional<int> value = carried(i);
  const bool ko = value && *value <= 0;
  platform::drawRectangleColour(left, top, right, bottom, ko ? kCardKo : kCardFill, 1, false);
  platform::drawRectangleColour(left, top, right, bottom, kCardBorder, 1, true);
  sd::drawPortrait(r.players[i], left + 10, top + 10, right - 10, top + 150, ko ? 0.4 : 1);
  const double bar_top = top + 162, bar_bottom = bar_top + 14;
  if (!ko) {
    const double share = memberShare(i);
    // Both limits are exclusive: a share of exactly 0.6 is already yellow and exactly 0.3 is red.
    const uint32_t colour = share > 0.6 ? kGreen : share > 0.3 ? kYellow : kRed;
    platform::drawRectangleColour(left + 12, bar_top, right - 12, bar_bottom, kBarBack, 1, false);
    if (share > 0)
      platform::drawRectangleColour(left + 12, bar_top, left + 12 + (kCardWidth - 24) * share, bar_bottom, colour, 1,
                                    false);
  }
  art::detailText((left + right) / 2, bottom - 14, memberText(i), HAlign::Center, VAlign::Bottom, 0.9,
                  ko ? kKoText : platform::c_white);
}

void SurvivalWaveView::onDrawGui() {
  shell::overlay::dimScreen(kVeil);
  const double w = platform::guiWidth();
  const std::string heading = title();
  if (state == State::Victory || state == State::Defeat) {
    // The menu text is placed by its left edge, so its width must be measured with the same
    // spacing and scale it is drawn with, or it sits off centre.
    const double tw = shell::menu_art::textWidth(heading, kMenuTitleSpacing, kMenuTitleScale);
    shell::dibuarTextoMenuSimple(heading, (w - tw) / 2, 60, kMenuTitleSpacing, kMenuTitleScale);
  } else {
    art::detailText(w / 2, 110, heading, HAlign::Center, VAlign::Middle, kWaveTitleScale);
  }
  const shell::SurvivalData* r = run();
  if (r) {
    art::detailText(w / 2, 215, r->challenge_name, HAlign::Center, VAlign::Middle, 1.3);
    sd::drawWaveDots(w / 2, 300, r->total_waves, r->current_wave);
    const int n = static_cast<int>(r->players.size());
    // There is one gap fewer than cards: 3 cards take 3 * 170 + 2 * 28 = 566, so the first starts
    // 283 left of the centre. The `max` keeps an empty team from counting a negative gap.
    const double row = n * kCardWidth + std::max(0, n - 1) * kCardGap;
    for (int i = 0; i < n; ++i) drawMember(i, w / 2 - row / 2 + i * (kCardWidth + kCardGap));
  }
  art::detailText(w / 2, kCardsTop + kCardHeight + 70, message(), HAlign::Center, VAlign::Middle, 1.2);
  const Rect b = buttonRect();
  sd::drawButton(b.left, b.top, b.right, b.bottom, buttonLabel(), 1.4);
}

}  // namespace modes
