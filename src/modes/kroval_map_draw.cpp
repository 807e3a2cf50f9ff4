// What the saga map draws, all in the GUI layer, back to front.
#include <algorithm>
#include <cmath>
#include <string>

#include "modes/kroval_map_view.h"
#include "platform/draw.h"
#include "shell/globals.h"
#include "shell/menu_art.h"
#include "shell/sprite_text.h"
#include "shell/story_progress.h"
#include "shell/texts.h"

namespace modes {
namespace {

namespace art = shell::menu_art;

constexpr uint32_t kPathColour = platform::makeColourRgb(195, 155, 85);
constexpr uint32_t kLockedColour = platform::makeColourRgb(55, 55, 65);
constexpr uint32_t kCurrentColour = platform::makeColourRgb(255, 85, 85);
constexpr uint32_t kWonColour = platform::makeColourRgb(210, 170, 35);
constexpr uint32_t kOpenColour = platform::makeColourRgb(185, 38, 38);
constexpr uint32_t kOutlineGrey = platform::makeColourRgb(180, 180, 180);
constexpr uint32_t kPanelRed = platform::makeColourRgb(200, 40, 40);

constexpr double kStepUpDistance = 90;  // map px from a node where the avatar starts stepping onto it
constexpr double kPathWidth = 7, kNodeCull = 80, kShadowOffset = 5;
constexpr double kPanelWidth = 760, kPanelHeight = 380, kPanelTop = 200, kPanelEdge = 340, kPanelPad = 24;
constexpr double kCardBoxW = 210, kCardBoxH = 255;
constexpr double kRivalScale = 1.5, kRivalGap = 8;
constexpr double kBigPortraitScale = 4, kBigPortraitStep = 170, kPlayersX = 670, kRivalsX = 1100, kPortraitsTop = 380;
constexpr double kButtonScale = 7;  // spr_button_cancel is 16 x 16
constexpr double kTickerTop = 950, kTickerEnd = 60;
constexpr int kOkKey = 29, kDifficultyKey = 32, kLockedKey = 100, kAvailableKey = 120, kConditionsKey = 122;

struct Box {
  double left, top, right, bottom;
};
// inStartZone in kroval_map_view.cpp reaches 10 px beyond this box on the left, top and bottom;
// move one and the other must follow.
constexpr Box kStartButton{1460, 862, 1900, 990};

// Colour and alpha stay set for whatever is drawn next, so a method that changes them should
// finish with resetDraw or be followed by one that sets its own.
void setDraw(uint32_t colour, double alpha) {
  platform::drawSetColour(colour);
  platform::drawSetAlpha(alpha);
}

// Also restores left and top alignment, so text drawn later does not inherit a centred or
// right-aligned anchor.
void resetDraw() {
  setDraw(platform::c_white, 1);
  platform::drawSetHalign(platform::HAlign::Left);
  platform::drawSetValign(platform::VAlign::Top);
}

// A sprite scaled to fit the box and centred in it, whatever its origin.
void drawFitted(const std::string& sprite_name, const Box& box, double alpha) {
  const int sprite = platform::spriteIndex(sprite_name);
  const double w = platform::spriteWidth(sprite), h = platform::spriteHeight(sprite);
  // A sprite without a size would divide by zero in the scale below.
  if (w <= 0 || h <= 0) return;
  // The smaller ratio keeps the proportions: a 100 x 100 sprite in the 210 x 255 card box gets
  // min(2.1, 2.55) = 2.1, and the 45 px left over are shared above and below.
  const double s = std::min((box.right - box.left) / w, (box.bottom - box.top) / h);
  // Sprites are placed by their origin, so the scaled origin offset is added to the wanted
  // top-left corner.
  const double x = (box.left + box.right - w * s) / 2 + platform::spriteXOffset(sprite) * s;
  const double y = (box.top + box.bottom - h * s) / 2 + platform::spriteYOffset(sprite) * s;
  platform::drawSpriteExt(sprite, 0, x, y, s, s, 0, platform::c_white, alpha);
}

// A fighter's portrait card with its top-left corner at (x, y); returns its size on screen.
double drawPortrait(int fighter, double x, double y, double scale, double alpha) {
  const auto& roster = shell::global().character;
  // An id outside the roster draws nothing and reports a width of 0; drawPanel then falls back on
  // its own cell size.
  if (fighter < 0 || fighter >= static_cast<int>(roster.size())) return 0;
  const int sprite = platform::spriteIndex(roster[fighter].marco);
  platform::drawSpriteExt(sprite, 0, x + platform::spriteXOffset(sprite) * scale,
                          y + platform::spriteYOffset(sprite) * scale, scale, scale, 0, platform::c_white, alpha);
  return platform::spriteWidth(sprite) * scale;
}

// right and bottom name the corner where the text ends. The dark copy goes first, 2 px further
// out, so that the label stays readable over a portrait.
void levelLabel(double right, double bottom, int level, double scale) {
  const std::string text = "Nv." + std::to_string(level);
  art::detailText(right + 2, bottom + 2, text, platform::HAlign::Right, platform::VAlign::Bottom, scale,
                  platform::c_black, 0.8);
  art::detailText(right, bottom, text, platform::HAlign::Right, platform::VAlign::Bottom, scale);
}

// Shared by the map panel and the chapter screen, whose taps are both tested against the same
// start zone.
void startButton() {
  art::drawButton(kStartButton.left, kStartButton.top, kStartButton.right, kStartButton.bottom, false,
                  shell::get_text(kOkKey), 2);
}

// The neutral font shrunk to fit a width, at most `scale`.
double fittedScale(const std::string& text, double spacing, double width, double scale) {
  // Measures at scale 1 and takes width to grow in step with scale: 400 px of text in a 478 px
  // space gets 1.195 even if the cap is 2.2. Text that measures zero keeps the cap instead of
  // dividing by zero.
  const double natural = art::textWidth(text, spacing, 1);
  return natural > 0 ? std::min(scale, width / natural) : scale;
}

}  // namespace

void KrovalMapView::drawPath() const {
  // A single chapter has no path: its first and last node are the same point.
  if (last_mission_index < 1) return;
  setDraw(kPathColour, 1);
  platform::drawLineWidth(worldToScreen(mission_world_x.front()), player_y, worldToScreen(mission_world_x.back()),
                          player_y, kPathWidth);
}

void KrovalMapView::drawNodes() const {
  const int lock = platform::spriteIndex("spr_gui_lock");
  for (int i = 0; i <= last_mission_index; ++i) {
    const double sx = worldToScreen(mission_world_x[i]);
    // The slack of 80 px past either side lets a disc whose centre is just off screen still show
    // its visible part.
    if (sx < -kNodeCull || sx > platform::guiWidth() + kNodeCull) continue;
    const bool open = isMissionUnLockedAt(i), current = on_mission_index == i;
    // open has to be tested first: isMissionUnLockedAt is also what establishes that gameData
    // exists before it is dereferenced.
    const bool won = open && shell::isChapterWon(shell::global().gameData->history_chapters, saga_id, i);
    setDraw(platform::c_black, 0.4);
    platform::drawCircle(sx + kShadowOffset, player_y + kShadowOffset, kNodeRadius, false);
    // Locked outranks current, and current outranks won, so a won chapter turns from gold to red
    // while the avatar stands on it.
    const uint32_t fill = !open ? kLockedColour : current ? kCurrentColour : won ? kWonColour : kOpenColour;
    setDraw(fill, 1);
    platform::drawCircle(sx, player_y, kNodeRadius, false);
    setDraw(current ? platform::c_white : kOutlineGrey, current ? 1 : 0.65);
    // Two outlines one pixel apart make a thicker ring.
    platform::drawCircle(sx, player_y, kNodeRadius, true);
    platform::drawCircle(sx, player_y, kNodeRadius - 1, true);
    if (open) {
      art::detailText(sx, player_y, std::to_string(i + 1), platform::HAlign::Center, platform::VAlign::Middle);
    } else {
      platform::drawSpriteExt(lock, 0, sx, player_y, 1.5, 1.5, 0, platform::c_white, 0.85);
    }
  }
  resetDraw();
}

void KrovalMapView::drawAvatar() const {
  // on_mission_index is -1 for as long as the avatar is between nodes, so it doubles as the
  // walking flag.
  const bool walking = map_state == BROWSING && on_mission_index < 0;
  const int sprite = platform::spriteIndex(walking ? "spr_player_map_walk" : "spr_player_map_stand");
  // At least 1, because the frame number below is taken modulo this count.
  const int frames = std::max(1, platform::spriteFrames(sprite));
  // On the path between nodes; close to a node it steps up onto the disc, so the chapter
  // number under it stays readable.
  const int nearest = std::clamp(static_cast<int>(std::lround((player_world_x - map_start_x) / mission_spacing)), 0,
                                 last_mission_index);
  // Runs from 1 on the node down to 0 at 90 map px or more. At 45 px it is 0.5, so the feet have
  // risen half of the way onto the disc.
  const double near = std::max(0.0, 1 - std::fabs(player_world_x - mission_world_x[nearest]) / kStepUpDistance);
  const double sx = worldToScreen(player_world_x), feet = player_y + 6 - (kNodeRadius - 6) * near;
  setDraw(platform::c_black, 0.4);
  platform::drawEllipse(sx - 32, feet - 8, sx + 32, feet + 8, false);
  resetDraw();
  // stepWalk wraps player_frame by the walk sprite's count; the modulo here keeps it in range for
  // whichever sprite is shown.
  const int frame = static_cast<int>(std::floor(player_frame)) % frames;
  // The frame's origin is its centre, as with every fighter pose: lift it so its bottom rests on the feet.
  const double lift = (platform::spriteHeight(sprite) - platform::spriteYOffset(sprite)) * 3;
  // A facing of -1 makes the horizontal scale negative, which mirrors the sprite to walk left.
  platform::drawSpriteExt(sprite, frame, sx, feet - lift, 3 * player_facing, 3, 0, platform::c_white, 1);
}

// Needs on_mission_index to name a chapter; onDrawGui calls it only while browsing with the avatar
// on a node. The chapter may still be locked, since onCreate can place the avatar on one.
void KrovalMapView::drawPanel() const {
  const shell::MissionRecord& m = mission_data[on_mission_index];
  const bool open = isMissionUnLockedAt(on_mission_index);
  const double node_x = worldToScreen(mission_world_x[on_mission_index]);
  // The box follows its node across the screen until its centre is kPanelEdge from a side, and
  // stays there.
  const double cx = std::clamp(node_x, kPanelEdge, platform::guiWidth() - kPanelEdge);
  const Box box{cx - kPanelWidth / 2, kPanelTop, cx + kPanelWidth / 2, kPanelTop + kPanelHeight};
  const uint32_t border = open ? kPanelRed : platform::c_gray;

  // The pointer under the box, aimed at the node (kept under the box while it sits at an edge).
  const double tip_x = std::clamp(node_x, box.left + 30, box.right - 30);
  setDraw(border, 1);
  platform::drawTriangle(tip_x - 20, box.bottom, tip_x + 20, box.bottom, tip_x, box.bottom + 24, false);
  setDraw(platform::c_black, 0.85);
  platform::drawRoundRect(box.left, box.top, box.right, box.bottom, 18, false);
  setDraw(border, 1);
  platform::drawRoundRect(box.left, box.top, box.right, box.bottom, 18, true);
  platform::drawRoundRect(box.left + 1, box.top + 1, box.right - 1, box.bottom - 1, 17, true);
  resetDraw();

  const Box card{box.left + kPanelPad, box.top + (kPanelHeight - kCardBoxH) / 2, box.left + kPanelPad + kCardBoxW,
                 box.top + (kPanelHeight + kCardBoxH) / 2};
  // A mission without a card leaves this space empty; the text column keeps its place because it
  // is measured from the card box, not from the sprite.
  if (m.card) drawFitted(*m.card, card, open ? 1 : 0.35);
  if (!open)
    platform::drawSpriteExt(platform::spriteIndex("spr_gui_lock"), 0, (card.left + card.right) / 2,
                            (card.top + card.bottom) / 2, 2.5, 2.5, 0, platform::c_white, 1);

  // The text column is what the card and paddings leave: 760 - 24 - 210 - 24 - 24 = 478 px, and a
  // long heading is shrunk to fit it.
  const double text_x = card.right + kPanelPad, text_w = box.right - kPanelPad - text_x;
  const std::string heading = std::to_string(on_mission_index + 1) + ". " + m.title;
  shell::dibuarTextoMenuSimple(heading, text_x, box.top + 26, 10, fittedScale(heading, 10, text_w, 2.2));
  shell::dibujarTextoNeutro(getDificultTitle(), text_x, box.top + 76, 20, 1);
  // A locked chapter gets -1, which sends it to the text branch below together with open chapters
  // that have no stars yet.
  const int stars = open ? shell::getChapterState(shell::global().gameData->history_chapters, saga_id, on_mission_index) : -1;
  if (stars > 0) {
    const int star = platform::spriteIndex("spr_star_valoration");
    // Three stars are always laid out, frame 0 for earned and frame 1 for the rest: a state of 2
    // draws frames 0, 0, 1.
    for (int s = 0; s < 3; ++s)
      platform::drawSpriteExt(star, s < stars ? 0 : 1, text_x + 32 + s * 72, box.top + 160, 2, 2, 0,
                              platform::c_white, 1);
  } else {
    shell::dibujarTextoNeutro(shell::get_text(open ? kAvailableKey : kLockedKey), text_x, box.top + 136, 20, 1);
  }

  // The rivals, right-aligned along the bottom, in order of entry.
  const double size = 40 * kRivalScale;
  const int rivals = static_cast<int>(m.cpu_rival.size());
  // Backs off from the inner right edge by the width of the whole row: three rivals take 3 * 60 +
  // 2 * 8 = 196 px.
  double x = box.right - kPanelPad - rivals * size - (rivals - 1) * kRivalGap;
  const double y = box.bottom - kPanelPad - size;
  for (int r = 0; r < rivals; ++r) {
    const double w = drawPortrait(m.cpu_rival[r], x, y, kRivalScale, open ? 1 : 0.35);
    levelLabel(x + size, y + size, m.enemyLevelAt(r), 0.6);
    // A card wider than the cell pushes the next one along, and an unknown fighter, with width 0,
    // still takes up a full cell.
    x += std::max(w, size) + kRivalGap;
  }
  resetDraw();
  // Shown under the same condition that tap checks through standsOnOpenChapter, so the button
  // appears only where it works.
  if (open) startButton();
}

// Not const like the other drawers, because it measures the text and leaves desc_scroll_max for
// stepTicker to stop at.
void KrovalMapView::drawTicker() {
  setDraw(platform::c_black, 0.6);
  platform::drawRectangle(0, kTickerTop, platform::guiWidth(), platform::guiHeight(), false);
  const std::string text = mission_data[on_mission_index].detailsText();
  // The font must be set before stringWidth, which measures in the current one.
  platform::drawSetFont(platform::fontIndex("font_map_detail"));
  // At full scroll the end of the text rests at x = 60. With a 1920 px GUI and 1000 px of text the
  // maximum is 2860, which puts the start at -940 and the end at 60.
  desc_scroll_max = platform::guiWidth() + platform::stringWidth(text) - kTickerEnd;
  art::detailText(platform::guiWidth() - desc_scroll, (kTickerTop + platform::guiHeight()) / 2, text,
                  platform::HAlign::Left, platform::VAlign::Middle);
  resetDraw();
}

void KrovalMapView::drawChapterScreen() const {
  // Reads mission_index, the chapter stepFade will launch. The screen opens only while the avatar
  // stands on a node, when both indices agree.
  const shell::MissionRecord& m = mission_data[mission_index];
  setDraw(platform::c_black, 0.92);
  platform::drawRectangle(0, 0, platform::guiWidth(), platform::guiHeight(), false);
  resetDraw();
  platform::drawSpriteStretched(platform::spriteIndex("spr_cloud_header"), 0, 0, 0, platform::guiWidth(), 150);
  const double title_scale = fittedScale(m.title, 20, 1500, 1.8);
  art::drawNeutralCentred(m.title, platform::guiWidth() / 2.0, 75, 20, title_scale);

  const double big = 40 * kBigPortraitScale;
  // Players run leftwards from 670 and rivals rightwards from 1100, 170 px apart, so the first of
  // each side meet in the middle and the second stand at 500 and 1270.
  for (size_t i = 0; i < m.players.size(); ++i)
    drawPortrait(m.players[i], kPlayersX - i * kBigPortraitStep, kPortraitsTop, kBigPortraitScale, 1);
  for (size_t i = 0; i < m.cpu_rival.size(); ++i) {
    const double x = kRivalsX + i * kBigPortraitStep;
    drawPortrait(m.cpu_rival[i], x, kPortraitsTop, kBigPortraitScale, 1);
    levelLabel(x + big, kPortraitsTop + big, m.enemyLevelAt(static_cast<int>(i)), 1);
  }
  resetDraw();
  // Midway between the right edge of the first player's 160 px cell and the first rival: (670 +
  // 160 + 1100) / 2 = 965.
  const double vs_x = (kPlayersX + big + kRivalsX) / 2;
  shell::dibuarTextoMenuSimple("VS", vs_x - art::textWidth("VS", 11, 6) / 2, kPortraitsTop + big / 2 - 42, 11, 6);

  const int condition = m.victoryCondition();
  // Conditions 0 to 2 use text keys 123 to 125; other values fall back to 126.
  const int condition_key = condition >= 0 && condition <= 2 ? 123 + condition : 126;
  const double cx = platform::guiWidth() / 2.0;
  art::drawNeutralCentred(shell::get_text(kConditionsKey), cx, 680, 20, 1.5);
  art::drawNeutralCentred(shell::get_text(condition_key), cx, 750, 20, 1);
  art::drawNeutralCentred("- " + shell::get_text(kDifficultyKey) + " " + getDificultTitle(), cx, 800, 20, 1);
  // inCloseZone in kroval_map_view.cpp holds this button's tap area as fixed numbers, so the two
  // must move together.
  platform::drawSpriteExt(platform::spriteIndex("spr_button_cancel"), 0, 1736, 4, kButtonScale, kButtonScale, 0,
                          platform::c_white, 1);
  startButton();
}

void KrovalMapView::drawHeader() const {
  platform::drawSpriteStretched(platform::spriteIndex("spr_saga_map_header"), 0, 0, 0, platform::guiWidth(), 150);
  const auto& sagas = shell::global().sagas_data;
  // A saga id outside the list leaves the header without a name instead of reading past the end.
  if (saga_id >= 0 && saga_id < static_cast<int>(sagas.size()))
    shell::dibuarTextoMenuSimple(sagas[saga_id].name, 150, 45, 11, 5);
  platform::drawSpriteExt(platform::spriteIndex("spr_button_cancel"), 0, 0, 0, kButtonScale, kButtonScale, 0,
                          platform::c_white, 1);
}

// Later calls cover earlier ones. The ticker comes before the panel because the start button, at y
// 862 to 990, overlaps the band that begins at 950. The chapter screen brings its own header, and
// the fade goes last to darken everything. In FADING the chapter screen is no longer drawn, so the
// black closes over the map.
void KrovalMapView::onDrawGui() {
  art::drawBackdrop(0.7);
  // Without chapters the node lists are empty and must not be indexed; only the backdrop, header
  // and fade remain.
  if (last_mission_index >= 0) {
    drawPath();
    drawNodes();
    drawAvatar();
    if (map_state == BROWSING && on_mission_index >= 0) {
      drawTicker();
      drawPanel();
    }
    if (map_state == CHAPTER_SCREEN) drawChapterScreen();
  }
  if (map_state != CHAPTER_SCREEN) drawHeader();
  if (fade_alpha > 0) {
    setDraw(platform::c_black, fade_alpha);
    platform::drawRectangle(0, 0, platform::guiWidth(), platform::guiHeight(), false);
    resetDraw();
  }
}

}  // namespace modes
