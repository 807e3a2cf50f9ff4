/*
 * Runs the saga menu: onCreate picks the starting card and works out the completion percentages,
 * onStep turns presses into a new index or a room change, and onDrawGui paints the result.
 * actual_index is the selection and actual_saga_data a copy of its row, so both must change
 * together, as leftIndex and rightIndex do. carousel_offset only trails the index by easing; input
 * already acts on the new saga while the strip is still gliding. Once left_ is set, onStep does
 * nothing more.
 */
#include "modes/history_selection_view.h"

#include <cmath>
#include <string>

#include "modes/story_rooms.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "roster/sound.h"
#include "shell/globals.h"
#include "shell/menu_art.h"
#include "shell/pointer.h"
#include "shell/profile.h"
#include "shell/rooms.h"
#include "shell/sprite_text.h"
#include "shell/story_progress.h"
#include "shell/texts.h"

namespace modes {
namespace {

constexpr double kBackScale = 6;  // spr_button_cancel is 16 x 16
constexpr double kTitleSpacing = 11, kTitleScale = 5;
constexpr double kNameSpacing = 11, kNameScale = 5;
constexpr double kCentreScale = 2.5, kSideScale = 1.5;
constexpr double kSideAlpha = 0.5, kLockedAlpha = 0.8, kLockScale = 2;
constexpr double kArrowScale = 5, kArrowInset = 90;
constexpr int kTitleKey = 1;

bool inside(const HistorySelectionView::Rect& r) {
  return shell::verifyMouseClick(r.left, r.top, r.right, r.bottom);
}

// Returns null when there is no game data; loadSagaCompletion then leaves the percentages at 0.
const shell::HistoryChapters* historyChapters() {
  const auto& data = shell::global().gameData;
  return data ? &data->history_chapters : nullptr;
}

}  // namespace

// The result has one slot per saga and is filled by saga id, so an id outside that range is
// skipped. A saga without a loader or without chapters keeps its 0.
std::vector<int> HistorySelectionView::loadSagaCompletion() const {
  const auto& sagas = shell::global().sagas_data;
  std::vector<int> percent(sagas.size(), 0);
  const auto* rows = historyChapters();
  for (const shell::SagaRecord& saga : sagas) {
    if (saga.id < 0 || saga.id >= static_cast<int>(percent.size()) || !saga.load_script) continue;
    const int count = static_cast<int>(saga.load_script(saga.id).size());
    if (count == 0 || !rows) continue;
    int won = 0;
    for (int i = 0; i < count; ++i) won += shell::isChapterWon(*rows, saga.id, i);
    // Integer division rounds down: 2 wins out of 3 give 200 / 3 = 66, so 100 shows only when the
    // whole saga is won.
    percent[saga.id] = won * 100 / count;
  }
  return percent;
}

// Wraps round at the end: with 5 sagas, index 0 goes to 4. Needs at least one saga, which onStep
// ensures by returning early on an empty list.
void HistorySelectionView::leftIndex() {
  actual_index = actual_index <= 0 ? max_history_row - 1 : actual_index - 1;
  actual_saga_data = shell::global().sagas_data[actual_index];
  roster::sound_play("snd_hud_move");
}

void HistorySelectionView::rightIndex() {
  actual_index = actual_index >= max_history_row - 1 ? 0 : actual_index + 1;
  actual_saga_data = shell::global().sagas_data[actual_index];
  roster::sound_play("snd_hud_move");
}

void HistorySelectionView::onCreate() {
  const shell::Globals& g = shell::global();
  max_history_row = static_cast<int>(g.sagas_data.size());
  completed_mission_list = loadSagaCompletion();
  // The saga opened last is centred at once; a selection from nowhere falls back to the first.
  const int id = g.history_data_selection.id;
  actual_index = id >= 0 && id < max_history_row ? id : 0;
  carousel_offset = carousel_offset_target = actual_index;
  // With no sagas the record keeps its defaults, and canOpen refuses on the row count before
  // looking at it.
  if (max_history_row > 0) actual_saga_data = g.sagas_data[actual_index];
}

bool HistorySelectionView::canOpen() const {
  if (max_history_row == 0 || actual_saga_data.locked) return false;
  // The announced sagas have no chapters to walk to, even once a code has opened them.
  return actual_saga_data.load_script && !actual_saga_data.load_script(actual_saga_data.id).empty();
}

// Hands the choice to the map through history_data_selection; chapter 0 makes the map place its
// avatar on the first node.
void HistorySelectionView::openSaga() {
  left_ = true;
  shell::global().history_data_selection = shell::HistorySelection{.id = actual_saga_data.id, .chapter = 0};
  roster::sound_play("snd_hud_acept");
  platform::engine().gotoRoom(rooms::kSagaMap);
}

void HistorySelectionView::goBack() {
  left_ = true;
  platform::engine().gotoRoom(shell::rooms::kMainMenu);
  roster::sound_play("snd_hud_close");
}

// The order settles presses that arrive together: Enter on a saga that can open wins, then the
// pointer, then Escape, then the arrow keys.
void HistorySelectionView::onStep() {
  if (left_ || max_history_row == 0) return;
  const platform::Input& in = platform::engine().input();
  const int before = actual_index;
  if (in.keyPressed(platform::vk::enter) && canOpen()) return openSaga();
  if (shell::pointerLeftPressed()) {
    // kCard and kRight overlap from x 1370 to 1540, so this test must come first. A click at
    // (1450, 500) belongs to an unlocked card, but on a locked one it falls through and moves the
    // strip right.
    if (inside(kCard) && !actual_saga_data.locked) {
      // The card's zone takes the press; a saga without chapters just ignores it.
      if (canOpen()) return openSaga();
    } else if (inside(kBack)) {
      return goBack();
    } else if (inside(kLeft)) {
      leftIndex();
    } else if (inside(kRight)) {
      rightIndex();
    }
  }
  // Held, not pressed: an Escape still down from the map carries on to the main menu.
  if (in.keyHeld(platform::vk::escape)) return goBack();
  if (in.keyPressed(platform::vk::left)) {
    leftIndex();
  } else if (in.keyPressed(platform::vk::right)) {
    rightIndex();
  }
  if (actual_index != before) carousel_offset_target = actual_index;
  // Covers a fifth of the remaining gap per step: from 0 towards 1 it goes 0.2, 0.36, 0.488. The
  // target is a plain index, so wrapping from the last card to the first glides back past the
  // cards between.
  carousel_offset += (carousel_offset_target - carousel_offset) * kEase;
}

void HistorySelectionView::drawCards() const {
  const auto& sagas = shell::global().sagas_data;
  const int S = max_history_row;
  // Splits the offset into the nearest card and a signed remainder of at most half a card. At 1.3,
  // n is 1 and f is 0.3, so card 1 sits at 950 - 180 = 770 and card 2 at 950 + 420 = 1370.
  const int n = static_cast<int>(std::lround(carousel_offset));
  const double f = carousel_offset - n;
  const int lock = platform::spriteIndex("spr_gui_lock");
  for (int k = -2; k <= 2; ++k) {
    // The second modulo keeps the index from going negative: with 5 sagas, n = 0 and k = -2 give
    // -2, then 3. With fewer than five sagas the same card shows more than once.
    const shell::SagaRecord& saga = sagas[((n + k) % S + S) % S];
    const double x = carousel_center_x + (k - f) * carousel_spacing;
    const double scale = (k == 0 ? kCentreScale : kSideScale) * saga.optional_scale;
    const double alpha = k == 0 ? 1 : kSideAlpha;
    // A locked card is dimmed on top of the side fade, 0.5 * 0.8 = 0.4 at the sides, while its
    // lock keeps the plain alpha and stays clearer than the card.
    platform::drawSpriteExt(platform::spriteIndex(saga.frame), 0, x, carousel_img_y, scale, scale, 0,
                            platform::c_white, saga.locked ? alpha * kLockedAlpha : alpha);
    if (saga.locked)
      platform::drawSpriteExt(lock, 0, x, carousel_img_y, kLockScale, kLockScale, 0, platform::c_white, alpha);
    if (k == 0) {
      const double w = shell::menu_art::textWidth(saga.name, kNameSpacing, kNameScale);
      shell::dibuarTextoMenuSimple(saga.name, x - w / 2, carousel_title_y, kNameSpacing, kNameScale);
    }
  }
}

void HistorySelectionView::onDrawGui() {
  shell::menu_art::drawBackdrop(0.72);
  if (max_history_row > 0) drawCards();
  platform::drawSpriteExt(platform::spriteIndex("spr_button_cancel"), 0, 0, 0, kBackScale, kBackScale, 0,
                          platform::c_white, 1);
  shell::dibuarTextoMenuSimple(shell::get_text(kTitleKey), 140, 30, kTitleSpacing, kTitleScale);
  // Our arrow art points right, not up: turned to point outwards, left and right.
  const int arrow = platform::spriteIndex("spr_hud_arrow");
  platform::drawSpriteExt(arrow, 0, kArrowInset, carousel_img_y, kArrowScale, kArrowScale, 180, platform::c_white, 1);
  platform::drawSpriteExt(arrow, 0, platform::guiWidth() - kArrowInset, carousel_img_y, kArrowScale, kArrowScale, 0,
                          platform::c_white, 1);
  // The bounds test covers an empty list, which reads as 0%.
  const int percent = actual_index < static_cast<int>(completed_mission_list.size())
                          ? completed_mission_list[actual_index]
                          : 0;
  shell::dibujarTextoNeutro("Completado :" + std::to_string(percent) + "%", 40, 1000, 20, 1.5);
  // Slate, as on the main menu, so the balls not yet collected show as silhouettes.
  shell::menu_art::drawPanel(1484, 12, 1904, 206, 0.8, shell::menu_art::kSlate);
  shell::draw_profile_card();
}

}  // namespace modes
