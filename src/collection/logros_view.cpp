/*
 * Draws the achievements as a scrolling list of cards over the room behind it, until the back
 * button destroys the instance. onCreate has the global table created if it is empty and works out
 * how far the list can scroll. onStep turns the wheel and drags into scroll_target, clamps it and
 * eases scroll_offset after it. onDrawGui draws the cards in view, then the header over whatever
 * has scrolled beneath it.
 */
#include "collection/logros_view.h"

#include <algorithm>
#include <string>

#include "collection/achievements.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "roster/sound.h"
#include "shell/globals.h"
#include "shell/overlay_common.h"
#include "shell/pointer.h"
#include "shell/sprite_text.h"
#include "shell/texts.h"

namespace collection {
namespace {

constexpr int kLockedKey = 100;
constexpr double kVeil = 0.93, kCardAlpha = 0.82;
constexpr uint32_t kCardFillUnlocked = 3417116, kCardOutlineUnlocked = 8540215;
constexpr uint32_t kCardFillLocked = 1446418, kCardOutlineLocked = 3155494;
constexpr double kImageWidth = 260, kImageHeight = 165, kImageRight = 20, kImageTop = 10, kImageAlpha = 0.88;
constexpr uint32_t kImageFill = 788488, kIconLockedTint = 1644825;
constexpr double kIconScale = 3;
constexpr double kTitleLeft = 30, kTitleTop = 30, kDescriptionTop = 95, kDescriptionGap = 20, kLineGap = 42;
constexpr uint32_t kLockedTitleColour = 7892590, kDescriptionColour = 12496815, kCountColour = 13158600;
constexpr double kBarWidth = 8, kBarRight = 22, kThumbMin = 40;
constexpr uint32_t kTrackColour = 2958115, kThumbColour = 11498330;
constexpr double kTrackAlpha = 0.6, kThumbAlpha = 0.85;
constexpr double kBackScale = 6;
constexpr double kTitleX = 140, kTitleY = 20, kTitleSpacing = 10, kTitleScale = 7;
constexpr double kCountRight = 80, kCountTop = 60;

// Gives the global table by reference, so an unlock shows on the next draw.
const std::vector<shell::AchievementRecord>& table() { return shell::global().achievements; }

bool pointerHeld() {
  const platform::Input& in = platform::engine().input();
  return in.mouseHeld(platform::mb::left) || in.touch(0).held;
}

}  // namespace

double LogrosView::totalHeight() const { return kCardStep * static_cast<double>(table().size()); }

void LogrosView::onCreate() {
  // The table has to be there before totalHeight() is read, or max_scroll would come out as 0 and
  // the list could not move.
  if (table().empty()) shell::createAchievements();
  width = platform::guiWidth();
  height = platform::guiHeight();
  // A list that fits gives 0, which pins the scroll at the top. The value cannot be negative, as
  // the clamp in onStep requires.
  max_scroll = std::max(0.0, totalHeight() - (height - 160));
}

void LogrosView::onStep() {
  const platform::Input& in = platform::engine().input();
  if (in.wheelUp()) scroll_target -= kWheelStep;
  if (in.wheelDown()) scroll_target += kWheelStep;
  // From the second held step on, the drag overrides the wheel, because the target is computed
  // from the drag's start: pressed at y 600 with the scroll at 100, moving to 450 gives 100 + 150
  // = 250.
  if (pointerHeld()) {
    if (!dragging) {
      dragging = true;
      drag_start_y = shell::getYMouse();
      drag_start_scroll = scroll_offset;
    } else {
      // The list follows the finger: dragging up shows the cards further down.
      scroll_target = drag_start_scroll + (drag_start_y - shell::getYMouse());
    }
  } else {
    dragging = false;
  }
  scroll_target = std::clamp(scroll_target, 0.0, max_scroll);
  scroll_offset += (scroll_target - scroll_offset) * kScrollEase;

  if (shell::pointerLeftPressed() && shell::verifyMouseClick(kBack.left, kBack.top, kBack.right, kBack.bottom)) {
    roster::sound_play("snd_hud_close");
    // Once this instance is gone, LaboratoryView::overlayOpen no longer finds it and the
    // laboratory takes taps again.
    destroy();
  }
}

void LogrosView::drawCard(int i, double top) const {
  const shell::AchievementRecord& a = table()[static_cast<size_t>(i)];
  const double left = kCardMargin, right = width - kCardMargin, bottom = top + kCardHeight;
  platform::drawRectangleColour(left, top, right, bottom, a.unlocked ? kCardFillUnlocked : kCardFillLocked, kCardAlpha,
                                false);
  platform::drawRectangleColour(left, top, right, bottom, a.unlocked ? kCardOutlineUnlocked : kCardOutlineLocked, 1,
                                true);

  const double image_right = right - kImageRight, image_left = image_right - kImageWidth;
  const double image_top = top + kImageTop;
  platform::drawRectangleColour(image_left, image_top, image_right, image_top + kImageHeight, kImageFill, kImageAlpha,
                                false);
  // An achievement whose sprite does not exist keeps the empty image box.
  if (platform::spriteExists(a.sprite)) {
    platform::drawSpriteExt(platform::spriteIndex(a.sprite), a.sprite_index, (image_left + image_right) / 2,
                            image_top + kImageHeight / 2, kIconScale, kIconScale, 0,
                            a.unlocked ? platform::c_white : kIconLockedTint, 1);
  }

  const double text_left = left + kTitleLeft;
  platform::drawSetAlpha(1);
  platform::drawSetColour(a.unlocked ? platform::c_white : kLockedTitleColour);
  // A locked card shows one common text in place of its title and leaves out the description.
  platform::drawText(text_left, top + kTitleTop, a.unlocked ? a.title : shell::get_text(kLockedKey));
  if (a.unlocked) {
    platform::drawSetColour(kDescriptionColour);
    // The wrap width runs from the text's left edge to 20 units short of the image box, so long
    // descriptions break before reaching it.
    platform::drawTextExt(text_left, top + kDescriptionTop, a.description, kLineGap,
                          image_left - kDescriptionGap - text_left);
  }
}

void LogrosView::drawScrollBar() const {
  const double right = width - kBarRight, left = right - kBarWidth;
  const double list = listHeight(), bottom = kListTop + list;
  platform::drawRectangleColour(left, kListTop, right, bottom, kTrackColour, kTrackAlpha, false);
  // The thumb takes the same share of the track as the visible list takes of the whole: 900 of
  // 3600 gives 225, with 40 as the least.
  const double thumb = std::max(kThumbMin, list * list / totalHeight());
  // Dividing by max_scroll is why the caller draws the bar only when it is above 0. Halfway down,
  // that 225-unit thumb starts 0.5 * (900 - 225) = 337.5 below the track's top.
  const double thumb_top = kListTop + scroll_offset / max_scroll * (list - thumb);
  platform::drawRectangleColour(left, thumb_top, right, thumb_top + thumb, kThumbColour, kThumbAlpha, false);
}

void LogrosView::onDrawGui() {
  shell::overlay::dimScreen(kVeil);
  platform::drawSetFont(platform::fontIndex("font_map_detail"));
  platform::drawSetHalign(platform::HAlign::Left);
  platform::drawSetValign(platform::VAlign::Top);
  const auto& achievements = table();
  const double list_bottom = height - kListBottomMargin;
  for (int i = 0; i < static_cast<int>(achievements.size()); ++i) {
    const double top = cardTop(i);
    // Cards wholly above the list are skipped; the break after this relies on card tops growing
    // with the index.
    if (top + kCardHeight < kListTop) continue;
    if (top > list_bottom) break;
    drawCard(i, top);
  }
  if (max_scroll > 0) drawScrollBar();

  // The cards scroll under the header, and the laboratory's own header lies beneath it.
  shell::overlay::headerBacking(kListTop);
  platform::drawSpriteExt(platform::spriteIndex("spr_button_cancel"), 0, 0, 0, kBackScale, kBackScale, 0,
                          platform::c_white, 1);
  shell::dibuarTextoMenuSimple("LOGROS", kTitleX, kTitleY, kTitleSpacing, kTitleScale);
  const auto unlocked = std::count_if(achievements.begin(), achievements.end(), [](const auto& a) { return a.unlocked; });
  // Right alignment anchors the count at its end, so more digits extend it leftward.
  platform::drawSetHalign(platform::HAlign::Right);
  platform::drawSetValign(platform::VAlign::Top);
  platform::drawSetColour(kCountColour);
  platform::drawSetAlpha(1);
  platform::drawText(width - kCountRight, kCountTop, std::to_string(unlocked) + "/" + std::to_string(achievements.size()));
  shell::overlay::resetDrawState();
}

}  // namespace collection
