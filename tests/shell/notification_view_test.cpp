/*
 * Checks the strip that slides in from below, shows its items one after another and slides out
 * again. A strip goes through three states: rising, showing and falling, after which it removes
 * itself from the world. With the helper's times an item takes 360 steps, 120 each to fade in,
 * hold and fade out, and each slide takes 37. The tests count steps against these numbers, so a
 * change to speed or times changes many of the expected values.
 */
#include <gtest/gtest.h>

#include "collection/capsules.h"
#include "platform/draw.h"
#include "shell/overlay_fixture.h"

namespace testing_shell {
namespace {

using shell::NotificationItem;
using shell::NotificationSubView;
namespace NT = shell::NotificationType;

class NotificationViewTest : public OverlayTest {
 protected:
  // Steps until the strip leaves the state it is in; the count.
  int stepsInState(NotificationSubView* view) {
    const int state = view->state;
    int n = 0;
    // The limit ends the loop if a strip never changes state, so the test fails on the count
    // instead of hanging.
    while (engine().world().exists(view->id()) && view->state == state && n < 10000) {
      steps(1);
      ++n;
    }
    return n;
  }
};

TEST_F(NotificationViewTest, HelpersMakeTheItemsAndTheStrip) {
  EXPECT_EQ(shell::createNotificationItem(NT::EXP, 250), (NotificationItem{5, 250}));
  // Id 0 is an ordinary capsule id and must not be dropped as empty.
  EXPECT_EQ(shell::createNotificationFromCapsules({3, 0, 150}),
            (std::vector<NotificationItem>{{1, 3}, {1, 0}, {1, 150}}));
  EXPECT_TRUE(shell::createNotificationFromCapsules({}).empty());

  auto* view = shell::createNotificationView({{NT::GOLD, 100}});
  EXPECT_EQ(view->depth, -100);
  EXPECT_EQ(view->visible_time, 120);
  EXPECT_EQ(view->fade_time, 120);
  EXPECT_DOUBLE_EQ(view->left(), 620);
  EXPECT_DOUBLE_EQ(view->top, 1180);
  EXPECT_DOUBLE_EQ(view->opacity, 0);

  auto* bare = engine().world().create<NotificationSubView>(0, 0);
  EXPECT_EQ(bare->visible_time, 120);
  // A strip made without the helper fades in 60 steps by default, while the helper sets 120.
  EXPECT_EQ(bare->fade_time, 60);
  // Unusable times are replaced: an infinite visible time leaves the default of 120, and a fade of
  // 0.001 becomes one whole step, the shortest.
  bare->init({}, std::numeric_limits<double>::infinity(), 0.001);
  EXPECT_EQ(bare->visible_time, 120);
  EXPECT_EQ(bare->fade_time, 1);
}

TEST_F(NotificationViewTest, GoldCapsuleAndExperienceItemsOneAfterAnother) {
  const shell::CapsuleRecord* capsule = shell::getCapsuleById(3);
  ASSERT_NE(capsule, nullptr);
  auto* view = shell::createNotificationView({{NT::GOLD, 1500}, {NT::CAPSULE, 3}, {NT::EXP, 320}});
  const int id = view->id();
  EXPECT_EQ(view->getNotificationName(view->items[0]), "+1500 de oro");
  EXPECT_EQ(view->getNotificationName(view->items[1]), "Desbloqueaste en la tienda Gavvik");
  EXPECT_EQ(view->getNotificationName(view->items[2]), "+320 de EXP");

  // Rising 6 a step from 1180 to 960: 37 steps, the last one set onto the resting place.
  EXPECT_EQ(stepsInState(view), 37);
  // After 36 steps the top is at 1180 - 216 = 964; a full 37th step would pass the target and
  // reach 958, so it is set to 960.
  EXPECT_DOUBLE_EQ(view->top, 960);

  auto rec = std::make_unique<platform::RecordingRenderer>();
  auto* recorder = rec.get();
  engine().setRenderer(std::move(rec));
  // Returns the first text among the recorded commands, or an empty string if there is none.
  auto drawnText = [&]() -> std::string {
    for (const auto& c : recorder->commands())
      if (c.kind == platform::DrawKind::Text) return c.text;
    return "";
  };
  auto drewSprite = [&](const char* name, int frame) {
    for (const auto& c : recorder->commands())
      if (c.kind == platform::DrawKind::Sprite && c.sprite == platform::spriteIndex(name) && c.frame == frame)
        return true;
    return false;
  };

  // Every round covers exactly one item's 360 steps, so the next one begins at the start of the
  // following item's fade.
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(view->current, i);
    // Half of the 120-step fade, hence an opacity of 60 / 120 = 0.5.
    steps(60);
    EXPECT_NEAR(view->opacity, 0.5, 1e-9);
    steps(60);
    EXPECT_DOUBLE_EQ(view->opacity, 1);
    steps(120);  // held
    EXPECT_DOUBLE_EQ(view->opacity, 1);
    const char* names[] = {"+1500 de oro", "Desbloqueaste en la tienda Gavvik", "+320 de EXP"};
    EXPECT_EQ(drawnText(), names[i]);
    if (i == 0) {
      EXPECT_TRUE(drewSprite("spr_item_gold", 0));
    }
    if (i == 1) {
      // The capsule picture's frame is the capsule's type, taken from the table record and not
      // from the item.
      EXPECT_TRUE(drewSprite("spr_hud_capsule", capsule->type));
    }
    if (i == 2) {
      // Experience has no gold picture beside it, and its text is centred at 960. The gold item
      // was drawn two rounds ago, so this also relies on the recorder not keeping old frames.
      EXPECT_FALSE(drewSprite("spr_item_gold", 0));
      for (const auto& c : recorder->commands())
        if (c.kind == platform::DrawKind::Text) {
          EXPECT_EQ(c.halign, platform::HAlign::Center);
          EXPECT_DOUBLE_EQ(c.x, 960);
        }
    }
    steps(120);  // faded out
  }
  EXPECT_EQ(view->state, 2);
  // Falling 6 a step from 960 back to 1180: 37 steps.
  int out = 0;
  while (engine().world().exists(id)) {
    steps(1);
    ++out;
  }
  EXPECT_EQ(out, 37);
}

TEST_F(NotificationViewTest, AnEmptyStripSlidesInAndStraightOut) {
  auto* view = shell::createNotificationView({});
  const int id = view->id();
  steps(37);
  // Even with no items the strip enters the showing state for one step, finds nothing to show and
  // starts to fall.
  EXPECT_EQ(view->state, 1);
  steps(1);
  EXPECT_EQ(view->state, 2);
  // One step less than the 37 the way down takes, so the strip must still exist here and be gone
  // after the next step.
  steps(36);
  EXPECT_TRUE(engine().world().exists(id));
  steps(1);
  EXPECT_FALSE(engine().world().exists(id));
}

TEST_F(NotificationViewTest, ACapsuleTheTableLacksIsSkippedWithOneLogLine) {
  auto items = shell::createNotificationFromCapsules({3, 99999});
  items.push_back({NT::GOLD, 5});
  auto* view = shell::createNotificationView(items);
  // The unknown id is dropped when the strip is made, and the items around it keep their order.
  EXPECT_EQ(view->items, (std::vector<NotificationItem>{{NT::CAPSULE, 3}, {NT::GOLD, 5}}));
  EXPECT_EQ(loggedCount("no capsule has id 99999"), 1);
}

TEST_F(NotificationViewTest, SurvivesTheRoomChangeItIsMadeIn) {
  engine().rooms().add({.name = "sala_a"});
  engine().rooms().add({.name = "sala_b"});
  engine().start("sala_a");
  steps(1);
  auto* strip = shell::createNotificationView({{NT::EXP, 10}});
  const int strip_id = strip->id();
  // A confirm window serves as the contrast: it ends with the room, which shows that the change
  // really clears views and that the strip is an exception.
  const int confirm_id = engine().world().create<shell::ConfirmSubView>(0, 0)->id();
  engine().gotoRoom("sala_b");
  steps(1);
  EXPECT_EQ(engine().roomName(), "sala_b");
  EXPECT_TRUE(engine().world().exists(strip_id));
  EXPECT_FALSE(engine().world().exists(confirm_id));
  // It goes on where it was and ends by itself.
  steps(37 + 360 + 37);
  EXPECT_FALSE(engine().world().exists(strip_id));
}

TEST_F(NotificationViewTest, StripsMadeTogetherRunEachByItself) {
  auto* a = shell::createNotificationView({{NT::GOLD, 1}});
  auto* b = shell::createNotificationView({{NT::GOLD, 2}, {NT::EXP, 3}});
  const int a_id = a->id(), b_id = b->id();
  // 434 steps are the whole life of a strip with one item. The second strip has spent 37 + 360 of
  // them on rising and its first item, so it is 37 steps into its second item.
  steps(37 + 360 + 37);
  EXPECT_FALSE(engine().world().exists(a_id));
  EXPECT_TRUE(engine().world().exists(b_id));
  EXPECT_EQ(b->current, 1u);
}

}  // namespace
}  // namespace testing_shell
