/*
 * Runs a strip that rises from below the screen, plays its items one at a time and sinks again
 * before destroying itself. init filters and stores the items, onStep moves the strip through its
 * states and each item through fade in, hold and fade out, and onDrawGui only reads the resulting
 * top, current and opacity. The functions at the end build item lists and open a ready strip.
 */
#include <utility>

#include "platform/draw.h"
#include "platform/engine.h"
#include "shell/capsule_record.h"
#include "shell/overlay_common.h"
#include "shell/overlays.h"

namespace shell {

void NotificationSubView::onCreate() {
  depth = kDepth;
  persistent = true;  // a battle's end makes it in the step it leaves for the next screen
  visible_time = overlay::stepsFor(2);
  fade_time = overlay::stepsFor(1);
  top = startTop();
}

double NotificationSubView::left() const { return (platform::guiWidth() - kWidth) / 2; }
double NotificationSubView::restTop() const { return platform::guiHeight() - 120.0; }
double NotificationSubView::startTop() const { return platform::guiHeight() + 100.0; }

// Replaces the items and restarts their sequence, but leaves state and top alone. A time that is
// absent or not finite keeps the value already set, which after onCreate is 2 seconds visible and
// 1 second per fade.
void NotificationSubView::init(std::vector<NotificationItem> list, std::optional<double> visible_seconds,
                               std::optional<double> fade_seconds) {
  if (auto s = overlay::numberOrNone(visible_seconds)) visible_time = overlay::stepsFor(*s);
  if (auto s = overlay::numberOrNone(fade_seconds)) fade_time = overlay::stepsFor(*s);
  items.clear();
  for (const NotificationItem& item : list) {
    // Only capsule items need a record, for their name and icon frame; items of other types pass
    // unchecked.
    if (item.type == NotificationType::CAPSULE && !shell::getCapsuleById(item.value)) {
      platform::debugLog("NotificationSubView: skipped a capsule item, no capsule has id " +
                         std::to_string(item.value));
      continue;
    }
    items.push_back(item);
  }
  current = 0;
  item_phase = 0;
  fade_step = 0;
  opacity = 0;
}

std::string NotificationSubView::getNotificationName(const NotificationItem& item) const {
  switch (item.type) {
    case NotificationType::GOLD:
      return '+' + std::to_string(item.value) + " de oro";
    case NotificationType::CAPSULE: {
      const shell::CapsuleRecord* capsule = shell::getCapsuleById(item.value);
      return capsule ? "Desbloqueaste en la tienda " + capsule->name : "";
    }
    case NotificationType::EXP:
      return '+' + std::to_string(item.value) + " de EXP";
    default:
      return "";
  }
}

// An item takes fade_time steps to appear, visible_time steps held and fade_time steps to vanish.
// The counters advance once per step, so the timing depends on this running exactly once in each.
void NotificationSubView::onStep() {
  if (state == 0) {
    top -= kSlideSpeed;
    // The way up is 220 units, which 6 does not divide: step 37 would overshoot by 2, so top is
    // set to the exact rest position.
    if (top <= restTop()) {
      top = restTop();
      state = 1;
    }
  } else if (state == 1) {
    // Reached with an empty list, for example when init dropped every item: the strip then leaves
    // without showing anything.
    if (current >= items.size()) {
      state = 2;
      return;
    }
    // Opacity follows a whole count of fade steps, so a fade lasts exactly fade_time steps.
    if (item_phase == 0) {
      ++fade_step;
      // With a fade_time of 4 the opacity goes 0.25, 0.5, 0.75, 1; the fade out below mirrors it
      // down to 0.
      opacity = fade_step >= fade_time ? 1 : static_cast<double>(fade_step) / fade_time;
      if (fade_step >= fade_time) {
        item_phase = 1;
        hold_timer = visible_time;
      }
    } else if (item_phase == 1) {
      // Decrements before testing, so a hold_timer of 3 lasts three steps. fade_step is still full
      // from the fade in and must return to 0 for the fade out.
      if (--hold_timer <= 0) {
        item_phase = 2;
        fade_step = 0;
      }
    } else {
      ++fade_step;
      opacity = fade_step >= fade_time ? 0 : 1 - static_cast<double>(fade_step) / fade_time;
      if (fade_step >= fade_time) {
        ++current;
        item_phase = 0;
        fade_step = 0;
        // Leaving here starts the slide out on the next step, without an idle step to notice that
        // the items have run out.
        if (current >= items.size()) state = 2;
      }
    }
  } else {
    top += kSlideSpeed;
    if (top >= startTop()) destroy();
  }
}

void NotificationSubView::onDrawGui() {
  const double l = left(), r = l + kWidth, b = top + kHeight, mid = top + kHeight / 2;
  platform::drawRectangleColour(l, top, r, b, platform::c_black, 0.6, false);
  // While sliding out after the last item, current equals items.size(), so only the dark strip is
  // drawn.
  if (current < items.size()) {
    const NotificationItem& item = items[current];
    platform::drawSetColour(platform::c_white);
    platform::drawSetAlpha(opacity);
    platform::drawSetValign(platform::VAlign::Middle);
    // No font of its own: the strip writes in whatever font the screen last set.
    if (item.type == NotificationType::EXP) {
      platform::drawSetHalign(platform::HAlign::Center);
      platform::drawText((l + r) / 2, mid, getNotificationName(item));
    } else {
      // icon stays -1 when no sprite applies, and the text still begins after the icon slot so
      // that lines keep the same left edge.
      int icon = -1, frame = 0;
      if (item.type == NotificationType::GOLD) {
        icon = platform::spriteIndex("spr_item_gold");
      } else if (const auto* capsule = shell::getCapsuleById(item.value)) {
        icon = platform::spriteIndex("spr_hud_capsule");
        frame = capsule->type;
      }
      if (icon >= 0)
        platform::drawSpriteExt(icon, frame, l + kIconWidth / 2, mid, 1, 1, 0, platform::c_white, opacity);
      platform::drawSetHalign(platform::HAlign::Left);
      platform::drawText(l + kIconWidth, mid, getNotificationName(item));
    }
    overlay::resetDrawState();
  }
}

NotificationItem createNotificationItem(int type, int value) { return NotificationItem{type, value}; }

std::vector<NotificationItem> createNotificationFromCapsules(const std::vector<int>& capsule_ids) {
  std::vector<NotificationItem> items;
  items.reserve(capsule_ids.size());
  for (int id : capsule_ids) items.push_back(createNotificationItem(NotificationType::CAPSULE, id));
  return items;
}

NotificationSubView* createNotificationView(std::vector<NotificationItem> items) {
  auto* view = platform::engine().world().create<NotificationSubView>(0, 0);
  // Must follow creation: onCreate assigns its own default times and would overwrite the ones
  // passed here.
  view->init(std::move(items), 2, 2);
  return view;
}

}  // namespace shell
