/*
 * Runs the picks window on top of the fighter selection. `showTeamSelectView` creates it and
 * suspends the selection screen's own step, and `close` lifts that suspension. The picks stay in
 * the selection screen's list: this window reads them afresh whenever it needs them and asks the
 * screen to change them. It keeps the screen's instance id, not a pointer, and looks it up on each
 * use, so it can notice that the screen is gone and remove itself.
 */
#include "modes/team_select_sub_view.h"

#include "modes/select_character_view.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "roster/character_record.h"
#include "roster/sound.h"
#include "shell/menu_art.h"
#include "shell/overlay_common.h"
#include "shell/pointer.h"
#include "shell/texts.h"

namespace modes {
namespace {

constexpr double kWindowHalfWidth = 540, kWindowTop = -290, kWindowBottom = 470;
constexpr double kTitleY = -200, kSlotsY = -60;
constexpr double kNeutralSpacing = 20;

}  // namespace

// `init` has to follow the creation directly: until it sets the delegate there is no screen to
// find, and the first step would destroy the window.
void showTeamSelectView(ViewSelectPlayers& screen, int side, int limit) {
  auto* view = platform::engine().world().createDepth<TeamSelectSubView>(0, 0, TeamSelectSubView::kDepth);
  view->init(screen, side, limit);
  screen.step_disabled = true;
}

void TeamSelectSubView::init(ViewSelectPlayers& screen, int list_side, int limit) {
  delegate = screen.id();
  side = list_side;
  max_select = limit;
  fighters.assign(screen.fighters.begin(), screen.fighters.end());
  depth = kDepth;
  centre_x = platform::guiWidth() / 2.0;
  centre_y = platform::guiHeight() / 2.0;
  // These are button centres, not corners; `overButton` and the drawing both extend them by half
  // the button size. On a 1920 by 1080 GUI the OK centre is (1310, 740), covering x 1210 to 1410
  // and y 690 to 790.
  button_pos_x = centre_x + 350;
  button_pos_y = centre_y + 200;
  remove_pos_x = centre_x - 350;
  remove_pos_y = centre_y + 200;
  finish_pos_x = centre_x;
  finish_pos_y = centre_y + 400;
}

ViewSelectPlayers* TeamSelectSubView::screen() const {
  return platform::engine().world().get<ViewSelectPlayers>(delegate);
}

// Returns a reference, so the empty case needs a static list that outlives the call. The side is
// checked because it indexes the screen's two lists.
const std::vector<int>& TeamSelectSubView::selectedList() const {
  static const std::vector<int> kNone;
  const ViewSelectPlayers* s = screen();
  return s && side >= 0 && side < 2 ? s->player_selected_list[side] : kNone;
}

bool TeamSelectSubView::overButton(double cx, double cy) const {
  return shell::verifyMouseTap(cx - kButtonWidth / 2, cy - kButtonHeight / 2, cx + kButtonWidth / 2,
                               cy + kButtonHeight / 2);
}

// The suspension must be lifted before the window goes, as nothing else here would let the
// selection screen react again.
void TeamSelectSubView::close() {
  if (ViewSelectPlayers* s = screen()) s->step_disabled = false;
  destroy();
}

// The chain lets one press trigger one button at most. OK and "Listo" inform the screen before
// closing, while "Del" leaves the window open so that several picks can be taken back in turn.
void TeamSelectSubView::onStep() {
  ViewSelectPlayers* s = screen();
  if (!s) return destroy();  // nothing left to pick for
  if (!shell::pointerLeftPressed()) return;
  if (overButton(button_pos_x, button_pos_y)) {
    roster::sound_play("snd_hud_acept");
    s->onTeamSubViewClosed();
    close();
  } else if (overButton(remove_pos_x, remove_pos_y)) {
    roster::sound_play("snd_hud_close");
    s->removeLastSelected();
  } else if (showsFinish() && overButton(finish_pos_x, finish_pos_y)) {
    roster::sound_play("snd_hud_acept");
    s->onTeamSubViewFinished();
    close();
  }
}

void TeamSelectSubView::onDrawGui() {
  shell::overlay::dimScreen(0.9);
  shell::menu_art::drawPanel(centre_x - kWindowHalfWidth, centre_y + kWindowTop, centre_x + kWindowHalfWidth,
                             centre_y + kWindowBottom, 0.95, shell::menu_art::kSlate);
  shell::menu_art::drawNeutralCentred("Elije equipo", centre_x, centre_y + kTitleY, kNeutralSpacing, 2);

  const std::vector<int>& list = selectedList();
  const int empty = platform::spriteIndex("spr_hud_characterEmpty");
  // Centres the row on the window: with a limit of 3 the slots lie at -150, 0 and +150 from the
  // centre, and with a limit of 1 the single slot is the centre.
  const double first_x = centre_x - kSlotStep * (max_select - 1) / 2.0;
  for (int i = 0; i < max_select; ++i) {
    int sprite = empty;
    if (i < static_cast<int>(list.size())) {
      // A pick with no record, or with a record lacking its card art, keeps the empty card instead
      // of looking up a blank sprite name.
      const roster::CharacterRecord* r = ViewSelectPlayers::record(list[i]);
      if (r && !r->marco.empty()) sprite = platform::spriteIndex(r->marco);
    }
    // Cards are drawn from their top-left corner: centre each on its slot.
    const double w = platform::spriteWidth(sprite) * kSlotScale, h = platform::spriteHeight(sprite) * kSlotScale;
    platform::drawSpriteExt(sprite, 0, first_x + kSlotStep * i - w / 2, centre_y + kSlotsY - h / 2, kSlotScale,
                            kSlotScale, 0, platform::c_white, 1);
  }

  auto button = [](double cx, double cy, const std::string& label) {
    shell::menu_art::drawButton(cx - kButtonWidth / 2, cy - kButtonHeight / 2, cx + kButtonWidth / 2,
                                cy + kButtonHeight / 2, false, label, 1.5);
  };
  // Fullness is tested again each frame, so taking back a pick turns "Fin" into the normal label
  // at once and can bring "Listo" back.
  button(button_pos_x, button_pos_y, isFull() ? "Fin" : shell::get_text(29));
  button(remove_pos_x, remove_pos_y, "Del");
  if (showsFinish()) button(finish_pos_x, finish_pos_y, "Listo");
}

}  // namespace modes
