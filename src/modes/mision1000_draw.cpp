// Drawing of the thousand-missions list and of its details panel.
#include <algorithm>

#include "modes/mision1000_view.h"
#include "platform/draw.h"
#include "shell/challenge_holder.h"
#include "shell/menu_art.h"
#include "shell/overlay_common.h"
#include "shell/pointer.h"
#include "shell/sprite_text.h"

namespace modes {
namespace {

// Height of a neutral glyph at scale 1. Texts are placed by their top edge, so centring one on a
// line means subtracting half of kGlyph times its scale.
constexpr double kGlyph = shell::menu_art::kNeutralGlyphHeight;
constexpr double kListVeil = 0.75, kDetailsVeil = 0.55;
constexpr double kBackScale = 6;
constexpr double kTitleX = 140, kTitleY = 30, kTitleSpacing = 10, kTitleScale = 7;
constexpr double kTitleNumberSpacing = 24, kTitleNumberScale = 2.2;

constexpr uint32_t kAmber = platform::makeColourRgb(150, 96, 8);
constexpr uint32_t kDimYellow = platform::makeColourRgb(214, 200, 110);
constexpr uint32_t kGrey = platform::makeColourRgb(128, 128, 128);
constexpr uint32_t kLightGrey = platform::makeColourRgb(200, 200, 200);
constexpr uint32_t kLabelColour = platform::makeColourRgb(150, 170, 200);
constexpr uint32_t kPanelFill = platform::makeColourRgb(18, 22, 34);
constexpr uint32_t kSlotFill = platform::makeColourRgb(34, 40, 58);
constexpr uint32_t kFreeSlotFill = platform::makeColourRgb(30, 70, 120);
constexpr uint32_t kGreen = platform::makeColourRgb(40, 140, 60), kLightGreen = platform::makeColourRgb(70, 190, 90);
constexpr uint32_t kButtonGrey = platform::makeColourRgb(70, 70, 70), kButtonLight = platform::makeColourRgb(110, 110, 110);
constexpr double kRowAlpha = 0.85;

// Row layout, relative to the row's rectangle.
constexpr double kRowTextScale = 1, kRowSpacing = 19;
// kNumberX and kTitleTextX are added to the row's left edge and kRatingRight is taken off its
// right edge, while kSlotsX is used directly as a screen x. Cards of 50 placed every 57 leave a
// gap of 7.
constexpr double kNumberX = 60, kTitleTextX = 220, kSlotsX = 985, kSlotStep = 57, kSlotSize = 50, kRatingRight = 60;
constexpr double kRatingScale = 1.4;

// Details layout.
constexpr double kDivider = 960;
constexpr double kDetailSlot = 130, kDetailSlotGap = 22;

double textWidth(const std::string& text, double spacing, double scale) {
  return shell::menu_art::textWidth(text, spacing, scale);
}

// The alpha applies to the fill alone. The outline is opaque and drawn second, so it stays visible
// over the fill.
void fillAndOutline(const Mision1000View::Rect& r, uint32_t fill, double alpha, uint32_t outline) {
  platform::drawRectangleColour(r.left, r.top, r.right, r.bottom, fill, alpha, false);
  platform::drawRectangleColour(r.left, r.top, r.right, r.bottom, outline, 1, true);
}

bool pointerOver(const Mision1000View::Rect& r) { return r.containsInclusive(shell::getXMouse(), shell::getYMouse()); }

// A slot past the end of the team yields no fighter, which getEnemyCardSprite turns into the empty
// card: the team {12, 12} fills slots 0 and 1 only. Just the upper bound is tested, so slot must
// not be negative.
std::optional<int> fighterAt(const std::vector<int>& ids, int slot) {
  if (slot < static_cast<int>(ids.size())) return ids[static_cast<size_t>(slot)];
  return std::nullopt;
}

// The challenge holder owns the mapping from rating to letter; while there is no holder, a dash
// takes the letter's place.
std::string ratingLetter(int rating) {
  const shell::ChallengeHolder* control = shell::controlGame();
  if (control) return control->missionRatingToString(rating);
  return "-";
}

}  // namespace

// The width has to be measured with the same spacing and scale as the text is drawn with, or the
// centring drifts. A text 200 wide centred on 960 starts at 860.
void Mision1000View::drawTextColorCentred(const std::string& text, double cx, double cy, double spacing, double scale,
                                          uint32_t colour) const {
  drawTextColor(text, cx - textWidth(text, spacing, scale) / 2, cy - kGlyph * scale / 2, spacing, scale, colour);
}

void Mision1000View::drawTextColor(const std::string& text, double x, double y, double spacing, double scale,
                                   uint32_t colour) const {
  shell::dibujarTextoNeutroTinted(text, x, y, spacing, scale, colour);
}

// The order matters: the fill shows through where the card art is transparent, and the outline
// comes last so the stretched card cannot cover it.
void Mision1000View::drawSlotCard(std::optional<int> fighter, double x, double y, double size) const {
  platform::drawRectangleColour(x, y, x + size, y + size, kSlotFill, 1, false);
  platform::drawSpriteStretched(getEnemyCardSprite(fighter), 0, x, y, size, size);
  platform::drawRectangleColour(x, y, x + size, y + size, kGrey, 1, true);
}

// k is the position on the page and picks the rectangle; index is the mission's position in the
// whole list and picks the data. The caller keeps index below shownCount(), because missions is
// read without a check here.
void Mision1000View::drawRow(int k, int index) const {
  const Rect r = row(k);
  const bool selected = index == selected_index;
  fillAndOutline(r, selected ? kAmber : platform::c_black, kRowAlpha, selected ? platform::c_yellow : platform::c_white);
  const double text_y = (r.top + r.bottom) / 2 - kGlyph * kRowTextScale / 2;
  drawTextColor(missionNumberText(index), r.left + kNumberX, text_y, kRowSpacing, kRowTextScale,
                selected ? platform::c_yellow : platform::c_white);
  // A locked row ends after its number and this word, so its title, team and rating stay hidden.
  if (!isUnlocked(index)) {
    drawTextColor("Bloqueado", r.left + kTitleTextX, text_y, kRowSpacing, kRowTextScale, kGrey);
    return;
  }
  const shell::Mission1000Record& entry = *missions[static_cast<size_t>(index)];
  drawTextColor(entry.titulo, r.left + kTitleTextX, text_y, kRowSpacing, kRowTextScale,
                selected ? kDimYellow : kLightGrey);
  const double slot_y = (r.top + r.bottom) / 2 - kSlotSize / 2;
  // The loop runs over the slots rather than the team, so a shorter team is padded with empty
  // cards and the columns line up from row to row.
  for (int s = 0; s < kSlots; ++s) drawSlotCard(fighterAt(entry.enemigos, s), kSlotsX + kSlotStep * s, slot_y, kSlotSize);
  const int rating = ratingOf(index);
  const std::string letter = ratingLetter(rating);
  // Right-aligned: subtracting the letter's own width makes it end 60 before the row's right edge,
  // however wide the letter is.
  drawTextColor(letter, r.right - kRatingRight - textWidth(letter, kRowSpacing, kRatingScale),
                (r.top + r.bottom) / 2 - kGlyph * kRatingScale / 2, kRowSpacing, kRatingScale,
                missionRatingColour(rating));
}

void Mision1000View::drawList() const {
  shell::menu_art::drawBackdrop(kListVeil);
  platform::drawSpriteExt(platform::spriteIndex("spr_button_cancel"), 0, 0, 0, kBackScale, kBackScale, 0,
                          platform::c_white, 1);
  const std::string title = "Mision";
  shell::dibuarTextoMenuSimple(title, kTitleX, kTitleY, kTitleSpacing, kTitleScale);
  // The number follows the measured width of the title plus a gap of 20, so a change to the
  // title's text, spacing or scale moves it along.
  const double number_x = kTitleX + textWidth(title, kTitleSpacing, kTitleScale) + 20;
  shell::dibujarTextoNeutro("1000", number_x, kTitleY + 10, kTitleNumberSpacing, kTitleNumberScale);
  drawTextColor("Misiones completadas: " + std::to_string(countCompletedMissions()) + "/" +
                    std::to_string(shownCount()),
                1200, 62, 19, 1, kLightGrey);

  // Pages count from 0 and the last one may be short: with 10 rows a page and 23 missions, page 2
  // would start at mission 20 and draw 3 rows. stepList computes the same range, so the rows that
  // react are the rows drawn.
  const int first = currentPage() * kRowsPerPage;
  const int rows = std::min(kRowsPerPage, shownCount() - first);
  for (int k = 0; k < rows; ++k) drawRow(k, first + k);

  // The page index is zero-based, hence the + 1 for display.
  const std::string page = missionPageText(currentPage() + 1, pageCount());
  const double page_y = (kPreviousPage.top + kPreviousPage.bottom) / 2;
  drawTextColor(page, 960 - textWidth(page, 20, 1) / 2, page_y - kGlyph / 2, 20, 1, platform::c_white);
  // Our arrow art points right.
  const int arrow = platform::spriteIndex("spr_hud_arrow");
  // The art is turned by 180 degrees to point left. Each arrow appears under the same condition
  // that stepList tests before it accepts a press on it.
  if (hasPreviousPage())
    platform::drawSpriteExt(arrow, 0, (kPreviousPage.left + kPreviousPage.right) / 2, page_y, 1.5, 1.5, 180,
                            platform::c_white, 1);
  if (hasNextPage())
    platform::drawSpriteExt(arrow, 0, (kNextPage.left + kNextPage.right) / 2, page_y, 1.5, 1.5, 0, platform::c_white,
                            1);
}

void Mision1000View::drawDetailsColumns(const shell::Mission1000Record& entry) const {
  // Left: the player's free slots against the computer's team.
  const double left = kPanel.left + 40;
  // A row of n slots has n - 1 gaps; four slots, for example, would take 4 * 130 + 3 * 22 = 586.
  // The row is then centred between the panel's left edge and the divider, and both teams share
  // this x.
  const double slots_width = kSlots * kDetailSlot + (kSlots - 1) * kDetailSlotGap;
  const double slots_x = (kPanel.left + kDivider - slots_width) / 2;
  drawTextColor("Jugador", left, kPanel.top + 25, 19, 1, kLabelColour);
  // The count comes from the mission's rules and is at least 1. Slots from free_slots onwards are
  // still drawn, but at half opacity and without the label.
  const int free_slots = activePlayerSlots(entry);
  for (int s = 0; s < kSlots; ++s) {
    const double x = slots_x + s * (kDetailSlot + kDetailSlotGap), y = kPanel.top + 80;
    const bool active = s < free_slots;
    platform::drawRectangleColour(x, y, x + kDetailSlot, y + kDetailSlot, active ? kFreeSlotFill : kSlotFill,
                                  active ? 1 : 0.5, false);
    platform::drawRectangleColour(x, y, x + kDetailSlot, y + kDetailSlot, active ? platform::c_white : kGrey, 1, true);
    if (active) drawTextColorCentred("Libre", x + kDetailSlot / 2, y + kDetailSlot / 2, 19, 0.9, platform::c_white);
  }
  drawTextColorCentred("contra", (kPanel.left + kDivider) / 2, kPanel.top + 270, 20, 1.2, kDimYellow);
  drawTextColor("CPU", left, kPanel.top + 330, 19, 1, kLabelColour);
  for (int s = 0; s < kSlots; ++s)
    drawSlotCard(fighterAt(entry.enemigos, s), slots_x + s * (kDetailSlot + kDetailSlotGap), kPanel.top + 385,
                 kDetailSlot);

  // Right: the battle's conditions.
  const double x = kDivider + 50;
  // The first two values are fixed texts, the same for every mission; the rules and the grade come
  // from the record.
  const std::pair<std::string, std::string> lines[] = {
      {"Escenario", "Torneo"},
      {"Limite de tiempo", "Sin limite"},
      {"Reglas de combate", missionRulesText(entry)},
      {"Dificultad", entry.dificultad},
  };
  // Each value sits 48 below its label and each pair 148 below the last, so the labels land at 25,
  // 173, 321 and 469 from the panel's top. A further pair needs room in kPanel.
  double y = kPanel.top + 25;
  for (const auto& [label, value] : lines) {
    drawTextColor(label, x, y, 19, 1, kLabelColour);
    drawTextColor(value, x, y + 48, 20, 1.1, platform::c_white);
    y += 148;
  }
}

void Mision1000View::drawDetails() const {
  // The selection indexes missions directly below, so without a valid one nothing is drawn, not
  // even the dimming.
  if (selected_index < 0 || selected_index >= shownCount()) return;
  const shell::Mission1000Record& entry = *missions[static_cast<size_t>(selected_index)];
  // Dimming goes over the finished list and before the panel, so only the list darkens.
  shell::overlay::dimScreen(kDetailsVeil);
  fillAndOutline(kPanel, kPanelFill, 0.96, platform::c_white);
  platform::drawRectangleColour(kDivider - 1, kPanel.top + 20, kDivider + 1, kPanel.bottom - 20, kGrey, 1, false);
  drawDetailsColumns(entry);

  fillAndOutline(kTitleBar, kAmber, 0.95, platform::c_yellow);
  // The factor 1.2 must match the scale of the two texts drawn with it; the rating letter is
  // larger and works out its own top edge.
  const double bar_y = (kTitleBar.top + kTitleBar.bottom) / 2 - kGlyph * 1.2 / 2;
  drawTextColor(missionNumberText(selected_index), kTitleBar.left + 30, bar_y, 20, 1.2, platform::c_yellow);
  drawTextColor(entry.titulo, kTitleBar.left + 220, bar_y, 20, 1.2, platform::c_white);
  const int rating = ratingOf(selected_index);
  const std::string letter = ratingLetter(rating);
  drawTextColor(letter, kTitleBar.right - 40 - textWidth(letter, 24, 1.6),
                (kTitleBar.top + kTitleBar.bottom) / 2 - kGlyph * 1.6 / 2, 24, 1.6, missionRatingColour(rating));

  fillAndOutline(kInfoStrip, platform::c_black, 0.9, kGrey);
  const double info_y = (kInfoStrip.top + kInfoStrip.bottom) / 2 - kGlyph * 0.9 / 2;
  drawTextColor("Mejor tiempo", kInfoStrip.left + 30, info_y, 18, 0.9, kLabelColour);
  drawTextColor("--:--", kInfoStrip.left + 330, info_y, 18, 0.9, platform::c_white);
  drawTextColor("Puntuacion maxima", kDivider + 50, info_y, 18, 0.9, kLabelColour);
  drawTextColor(missionMaxScoreText(entry), kDivider + 450, info_y, 18, 0.9, platform::c_white);

  // The highlight test includes the rectangle's edges, just as pressedOn does for presses, so the
  // lit area is exactly the area that reacts.
  const bool back_over = pointerOver(kBackButton), start_over = pointerOver(kStartButton);
  fillAndOutline(kBackButton, back_over ? kButtonLight : kButtonGrey, 1, platform::c_white);
  const bool unlocked = isUnlocked(selected_index);
  // A locked mission keeps the button grey even under the pointer, in step with stepDetails, which
  // ignores a start in that case.
  const uint32_t start_fill = unlocked ? (start_over ? kLightGreen : kGreen) : kButtonGrey;
  fillAndOutline(kStartButton, start_fill, 1, platform::c_white);
  // Both labels use the back button's middle height, so the start button has to span the same top
  // and bottom for its label to be centred.
  const double button_y = (kBackButton.top + kBackButton.bottom) / 2;
  drawTextColorCentred("Atras", (kBackButton.left + kBackButton.right) / 2, button_y, 20, 1, platform::c_white);
  drawTextColorCentred("Iniciar", (kStartButton.left + kStartButton.right) / 2, button_y, 20, 1, platform::c_white);
}

// The list is drawn even while the details are open, since the panel lies over it. The state reset
// comes last, after both layers have drawn.
void Mision1000View::onDrawGui() {
  drawList();
  if (show_details) drawDetails();
  shell::overlay::resetDrawState();
}

}  // namespace modes
