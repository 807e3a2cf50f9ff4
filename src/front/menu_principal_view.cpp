/*
 * Shows the main menu as a scrolling column and turns keys and presses into a move or an
 * activation. `index` is the chosen entry and changes at once, while `offset` trails after it and
 * only places the drawing. Activating an entry stores its number in the globals before the room
 * changes, and onCreate() reads it back when the menu is built again.
 */
#include "front/menu_principal_view.h"

#include <cmath>

#include "platform/curves.h"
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
#include "shell/texts.h"

namespace front {

using namespace shell;

// A row's position is its entry number, which tapMenu() switches on, so moving a row means moving
// its case as well. Where a key is -1 the fixed text beside it is shown.
const std::array<MainMenuEntry, kMainMenuEntries> kMainMenu{{
    {1, "", 10, "", 2},
    {2, "", 11, "", 2},
    {3, "", 12, "", 0},
    {4, "", 11, "", 1},
    {5, "", 13, "", 2},
    {6, "", 14, "", 3},
    {-1, "Coleccion de Cartas", -1, "Revisa tu coleccion de cartas de personajes", 1},
    {7, "", 15, "", 2},
    {-1, "Perfil", -1, "", 2},
    {-1, "Tutorial", -1, "Aprende a jugar", 2},
    {8, "", 16, "", 4},
    {9, "", 17, "", 4},
}};

namespace {

constexpr int kStageWorldTournament = 4;
constexpr int kBattleTypeTournament = 2, kBattleTypeStory = 4;
constexpr double kLabelSpacing = 20;
constexpr double kLabelScale = 2, kLabelScaleCurrent = 2.8;
constexpr double kIconScale = 2, kIconScaleCurrent = 3;
constexpr double kIconX = 250, kLabelX = 340;
constexpr double kArrowBob = 20, kArrowScale = 5, kArrowUp = 90;
constexpr double kDetailLeft = 110, kDetailTop = 890, kDetailWrap = 1500;

platform::Audio& audio() { return platform::engine().audio(); }

void stopMenuMusic() { audio().stop(audio().sound(MenuPrincipalView::kMusic)); }

}  // namespace

// The key wins over the fixed text whenever it is not negative. An entry outside 0 to 11 makes
// at() throw.
std::string MenuPrincipalView::entryLabel(int entry) {
  const MainMenuEntry& e = kMainMenu.at(entry);
  return e.label_key >= 0 ? get_text(e.label_key) : e.label;
}

std::string MenuPrincipalView::entryDetail(int entry) {
  const MainMenuEntry& e = kMainMenu.at(entry);
  return e.detail_key >= 0 ? get_text(e.detail_key) : e.detail;
}

// A remainder can be negative in C++, so the count is added and the remainder taken again: a
// stored -1 becomes 11, and 12 becomes 0.
void MenuPrincipalView::onCreate() {
  Globals& g = global();
  // Any index outside the column would leave the menu on no entry.
  index = ((g.principal_menu_index % kMainMenuEntries) + kMainMenuEntries) % kMainMenuEntries;
  // Starting level with the index opens the column already settled instead of scrolling down from
  // the first entry.
  offset = index;
  // Coming back from a sub-menu keeps the music running on unbroken.
  if (!audio().isPlaying(audio().sound(kMusic))) audio().play(kMusic, 0, true);
  g.variableDebugg = 0;
}

// The shell:: prefix is needed: this method hides the function of the same name, and without it
// the call would recurse without end.
bool MenuPrincipalView::verifyMouseTap(double x1, double y1, double x2, double y2) const {
  return shell::verifyMouseTap(x1, y1, x2, y2);
}

// Going up from entry 0 wraps to 11. `offset` knows no wrap, so the column then scrolls through
// all the rows between.
void MenuPrincipalView::moverMenuArriba() {
  index = index == 0 ? kMainMenuEntries - 1 : index - 1;
  roster::sound_play("snd_hud_move");
}

void MenuPrincipalView::moverMenuAbajo() {
  index = index == kMainMenuEntries - 1 ? 0 : index + 1;
  roster::sound_play("snd_hud_move");
}

void MenuPrincipalView::tapMenu(int entry) {
  Globals& g = global();
  platform::Engine& e = platform::engine();
  // Stored before the switch, so the menu reopens on this entry whichever room it leads to.
  g.principal_menu_index = entry;
  roster::sound_play("snd_hud_acept");
  switch (entry) {
    case 0:
      // The story and tournament entries are the two that stop the menu music; the other rooms are
      // entered with it still playing.
      stopMenuMusic();
      g.battle_type = kBattleTypeStory;
      e.gotoRoom(rooms::kMenuHistory);
      break;
    case 1: e.gotoRoom(rooms::kChallenge); break;
    case 2: e.gotoRoom(rooms::kMenuDuelo); break;
    case 3: e.gotoRoom(rooms::kShop); break;
    case 4:
      stopMenuMusic();
      g.battle_type = kBattleTypeTournament;
      g.background_selected = kStageWorldTournament;
      // A fresh value drops whatever an earlier tournament left behind, before the new room opens.
      g.tournament_data = shell::TournamentData{};
      e.gotoRoom(rooms::kTournamentView);
      break;
    case 5: e.gotoRoom(rooms::kLaboratory); break;
    case 6: e.gotoRoom(rooms::kCardCollection); break;
    case 7: e.gotoRoom(rooms::kOptions); break;
    case 8: e.gotoRoom(rooms::kProfile); break;
    case 9: e.gotoRoom(rooms::kTutorial); break;
    case 10: e.gotoRoom(rooms::kCredits); break;
    case 11: e.endGame(); break;
    default: break;
  }
}

void MenuPrincipalView::onStep() {
  const platform::Input& in = platform::engine().input();
  if (in.wheelUp()) ++global().variableDebugg;
  if (in.wheelDown()) --global().variableDebugg;

  // The phase climbs from 0 to 1 in about thirty steps and then starts again at 0.
  arrow_phase += kArrowSpeed;
  if (arrow_phase > 1) arrow_phase = 0;
  // One move a step at most from the keys; when both are pressed together, up wins.
  if (in.keyPressed(platform::vk::up)) {
    moverMenuArriba();
  } else if (in.keyPressed(platform::vk::down)) {
    moverMenuAbajo();
  }
  // Covers a fifth of the remaining distance each step: from 0 toward 1 it goes 0.2, 0.36, 0.488.
  // A key move above therefore shows in the same step, a press below from the next one.
  offset += (index - offset) * kScrollEase;
  // One activation a step: Enter and a press in the same step would run the entry twice.
  if (in.keyPressed(platform::vk::enter)) return tapMenu(index);
  if (!pointerLeftPressed()) return;
  // The arrows are tested before the band because it overlaps them both; in the other order a
  // press on an arrow would activate the current entry.
  if (verifyMouseTap(kPrevArrow.left, kPrevArrow.top, kPrevArrow.right, kPrevArrow.bottom)) {
    moverMenuArriba();
  } else if (verifyMouseTap(kNextArrow.left, kNextArrow.top, kNextArrow.right, kNextArrow.bottom)) {
    moverMenuAbajo();
  } else if (verifyMouseTap(kBand.left, kBand.top, kBand.right, kBand.bottom)) {
    tapMenu(index);
  }
}

void MenuPrincipalView::drawEntries() const {
  // The enlarged row is the one nearest the middle of the scroll, not `index`, so the emphasis
  // passes from row to row as the column moves: an offset of 2.4 enlarges row 2, and 2.6 row 3.
  const int current = static_cast<int>(std::lround(offset));
  const int icons = platform::spriteIndex("spr_icon_menu");
  for (int i = 0; i < kMainMenuEntries; ++i) {
    // Entry 3 with an offset of 2 lies one step below the base: 430 + 250 = 680.
    const double y = kEntryBaseY + (i - offset) * kEntryStep;
    // Rows more than a full step outside the screen are skipped; the spare step lets large icons
    // and labels slide in rather than pop up.
    if (y < -kEntryStep || y > platform::guiHeight() + kEntryStep) continue;
    const bool big = i == current;
    const double label_scale = big ? kLabelScaleCurrent : kLabelScale;
    const double icon_scale = big ? kIconScaleCurrent : kIconScale;
    platform::drawSpriteExt(icons, kMainMenu[i].icon, kIconX, y, icon_scale, icon_scale, 0, platform::c_white, 1);
    dibujarTextoNeutro(entryLabel(i), kLabelX, y - menu_art::kNeutralGlyphHeight * label_scale / 2, kLabelSpacing,
                       label_scale);
  }
}

void MenuPrincipalView::drawArrows() const {
  // One curve value drives both arrows with opposite signs, so a positive sample moves them toward
  // each other: at 1 the upper goes from y = 337 to 357 and the lower from 660 to 640.
  const double c = platform::curves().sample(0, "curva1", arrow_phase);
  const int arrow = platform::spriteIndex("spr_hud_arrow");
  const double x = (kPrevArrow.left + kPrevArrow.right) / 2;
  const double up_y = (kPrevArrow.top + kPrevArrow.bottom) / 2 + kArrowBob * c;
  const double down_y = (kNextArrow.top + kNextArrow.bottom) / 2 - kArrowBob * c;
  // The arrow art points right: a quarter turn points it up, and the lower one turns 180 more.
  platform::drawSpriteExt(arrow, 0, x, up_y, kArrowScale, kArrowScale, kArrowUp, platform::c_white, 1);
  platform::drawSpriteExt(arrow, 0, x, down_y, kArrowScale, kArrowScale, kArrowUp + 180, platform::c_white, 1);
}

void MenuPrincipalView::onDrawGui() {
  menu_art::drawBackdrop(0.72);
  // The row the column scrolls through: the current entry settles in it.
  platform::drawRectangleColour(0, kEntryBaseY - 95, 1560, kEntryBaseY + 95, platform::c_black, 0.35, false);
  // The entries come before the card panel and the detail box, which therefore cover rows
  // scrolling past behind them.
  drawEntries();
  // Slate, not black, so the balls not yet collected still show as silhouettes.
  menu_art::drawPanel(1484, 12, 1904, 206, 0.8, menu_art::kSlate);
  draw_profile_card();
  platform::drawSpriteStretched(platform::spriteIndex("spr_hud_text_box"), 0, kDetailBox.left, kDetailBox.top,
                                kDetailBox.right - kDetailBox.left, kDetailBox.bottom - kDetailBox.top);
  // Text drawing uses the current colour, alpha, alignment and font, so all are set here rather
  // than taken from whatever was drawn before.
  platform::drawSetColour(platform::c_white);
  platform::drawSetAlpha(1);
  platform::drawSetHalign(platform::HAlign::Left);
  platform::drawSetValign(platform::VAlign::Top);
  platform::drawSetFont(platform::fontIndex("font_map_detail"));
  // Uses `index`, not the scroll position, so the detail changes at once while the column is still
  // moving.
  platform::drawTextExt(kDetailLeft, kDetailTop, entryDetail(index), -1, kDetailWrap);
  drawArrows();
  menu_art::drawHeader("Menu Principal");
}

}  // namespace front
