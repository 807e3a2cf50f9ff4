// The battle HUD on the draw-call recorder: hit-point layers and pips, the damage trail, ki
// bars, reserve cards and the tag they offer, counters, names, clock and letterbox.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/battle_link.h"
#include "combat/damage.h"
#include "combat/mobile_device_drawer.h"
#include "hud_fixture.h"
#include "shell/globals.h"

namespace {

using testing_battle::HudTest;
using battle::obj_hud;
namespace S = combat::FighterState;

// Colours are packed with red in the lowest byte, so 16711680 (0xFF0000) is blue, 65535 (0x00FFFF)
// is red plus green, and 16776960 (0xFFFF00) is green plus blue.
constexpr uint32_t kWhite = 16777215, kBlue = 16711680, kYellow = 65535, kDarkGreen = 32768, kCyan = 16776960;

TEST_F(HudTest, HitPointsShowInLayersOfAHundredWithTheirPips) {
  startBattle({0}, {60});
  struct Case {
    double hp;
    int frame;     // of spr_hud_hp; -1 no bar
    double width;  // of the top layer and of the trail behind it
    // Pips on the back row and filled pips in front. They differ at exact hundreds, where the full
    // top layer counts as a filled pip but not as a layer beneath: 300 gives 2 and 3, while 299
    // gives 2 and 2.
    int back, filled;
  };
  // A hit point is 4.5 px of a 450 px layer, and the frame is the number of whole hundreds, held
  // at 11. So 250 is frame 2 with 50 * 4.5 = 225 px. An exact hundred fills its layer instead of
  // emptying it: 300 is 450 px wide and 299 is 99 * 4.5 = 445.5.
  const Case cases[] = {
      {300, 3, 450, 2, 3},     {299, 2, 445.5, 2, 2}, {250, 2, 225, 2, 2}, {100, 1, 450, 0, 1},
      {1, 0, 4.5, 0, 0},       {0, -1, 0, 0, 0},      {-20, -1, 0, 0, 0},
      {1750, 11, 225, 16, 16},  // sixteen hundreds at most, both rows
      {1e12, 11, 450, 16, 16},  // far past what an int holds
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    showHp(*player1(), c.hp);
    steps(1);
    // The second argument of gui picks the side, 0 for left and 1 for right. Called without it, as
    // other tests do, it gives both sides with the left one first.
    const auto bars = gui("spr_hud_hp", 0);
    // The trail is a plain white rectangle that shares its top left corner with the bar, so colour
    // and corner together identify it. With no hit pending it is as wide as the bar.
    const platform::DrawCommand* trail = rectAt(kWhite, 209, 133);
    if (c.frame < 0) {
      EXPECT_TRUE(bars.empty()) << "a fighter that is down shows no full top layer";
      EXPECT_EQ(trail, nullptr) << "nor a full trail";
    } else {
      ASSERT_EQ(bars.size(), 1u);
      EXPECT_EQ(bars[0].frame, c.frame);
      EXPECT_EQ(bars[0].x, 209);
      EXPECT_DOUBLE_EQ(bars[0].x2 - bars[0].x, c.width);
      EXPECT_EQ(bars[0].y, 133);
      EXPECT_EQ(bars[0].y2, 160);
      ASSERT_NE(trail, nullptr);
      EXPECT_DOUBLE_EQ(trail->x2 - trail->x, c.width);
    }
    EXPECT_EQ(hud()->cantBarras_1, c.back);
    EXPECT_EQ(gui("spr_hud_life_bar_back", 0).size(), static_cast<size_t>(c.back));
    EXPECT_EQ(gui("spr_hud_bar_life", 0).size(), static_cast<size_t>(c.filled));
  }
}

TEST_F(HudTest, PipsSevenToTwelveAreBlueOverTheFirstSixAndThirteenOnYellow) {
  startBattle({0}, {60});
  showHp(*player1(), 1600);
  showHp(*player2(), 1600);
  steps(1);
  // Drawn in pip order; the left row grows right from 217, the right row mirrored from 1701.
  std::vector<platform::DrawCommand> left, right;
  // The two rows are split at the middle of the 1920 px wide screen. Each half keeps its drawing
  // order, which the lookup by pip number below relies on.
  for (const auto& c : spritesOf("spr_hud_bar_life")) (c.x < 960 ? left : right).push_back(c);
  ASSERT_EQ(left.size(), 16u);
  ASSERT_EQ(right.size(), 16u);
  struct Pip {
    int number;  // from 1
    double left_x, right_x;
    uint32_t tint;
  };
  // Pips stand in columns of six that are drawn over again: pip n is in column (n - 1) % 6 and its
  // colour changes with (n - 1) / 6. Pip 16 is column 3 of the third pass, at 217 + 3 * 26 = 295
  // on the left. The right row steps by 28, giving 1701 - 3 * 28 = 1617.
  const Pip pips[] = {{1, 217, 1701, kWhite},   {6, 347, 1561, kWhite},  {7, 217, 1701, kBlue},
                      {12, 347, 1561, kBlue},  {13, 217, 1701, kYellow}, {16, 295, 1617, kYellow}};
  for (const Pip& p : pips) {
    SCOPED_TRACE(p.number);
    const auto& l = left[p.number - 1];
    const auto& r = right[p.number - 1];
    EXPECT_EQ(l.x, p.left_x);
    EXPECT_EQ(l.y, 114);
    EXPECT_EQ(l.xscale, 3);
    EXPECT_EQ(l.colour, p.tint);
    EXPECT_EQ(r.x, p.right_x);
    EXPECT_EQ(r.xscale, -3) << "mirrored";
    EXPECT_EQ(r.colour, p.tint);
  }
  // The back row takes the same colours.
  EXPECT_EQ(gui("spr_hud_life_bar_back", 0).size(), 15u);
}

TEST_F(HudTest, TheDamageTrailDrainsOneHitPointAFrame) {
  startBattle({0}, {60});
  struct Step {
    int after;  // frames after the hit
    double trail, width;
  };
  struct Hit {
    double from, damage, bar;  // the bar's width once hit
    std::vector<Step> steps;
  };
  // The trail counts in hit points and uses the bar's scale of 4.5 px a point within its hundred.
  // After 250 - 30 the bar is 20 * 4.5 = 90 px, and one frame later the trail at 249 is 49 * 4.5 =
  // 220.5. The step at 40 frames checks that it stops at the new value and does not drain past it.
  const Hit hits[] = {
      {250, 30, 90, {{1, 249, 220.5}, {15, 235, 157.5}, {29, 221, 94.5}, {30, 220, 90}, {40, 220, 90}}},
      // Crossing a hundred: the trail keeps the whole bar until it crosses too.
      {310, 30, 360, {{1, 309, 450}, {10, 300, 450}, {11, 299, 445.5}, {30, 280, 360}}},
  };
  for (const Hit& hit : hits) {
    SCOPED_TRACE(hit.from);
    showHp(*player1(), hit.from);
    combat::quitarHp(*player1(), hit.damage);
    // An alarm at 1 fires on the next step, so the drain begins on the first frame after the hit.
    // At -1 the alarm is idle, which is how the end of the drain is recognised below.
    EXPECT_EQ(hud()->alarm[obj_hud::kAlarmTrailLeft], 1) << "the player's side is alarm 3";
    int frame = 0;
    for (const Step& s : hit.steps) {
      // Steps are counted from the hit, so just the difference is run: after the check at 1, the
      // entry for 15 advances 14 more frames.
      steps(s.after - frame);
      frame = s.after;
      SCOPED_TRACE(frame);
      // Two separate fields are checked: the trail's value in hit points and the pixel width
      // derived from it. At 300 points the width is still 450, and it shrinks from 299 on.
      EXPECT_DOUBLE_EQ(hud()->life_bar_red_1, s.trail);
      EXPECT_DOUBLE_EQ(hud()->life_bar_width_1, s.width);
      const platform::DrawCommand* trail = rectAt(kWhite, 209, 133);
      ASSERT_NE(trail, nullptr);
      EXPECT_DOUBLE_EQ(trail->x2 - 209, s.width);
      const auto bar = gui("spr_hud_hp", 0);
      ASSERT_EQ(bar.size(), 1u);
      EXPECT_DOUBLE_EQ(bar[0].x2 - bar[0].x, hit.bar) << "the bar drops at once";
    }
    EXPECT_EQ(hud()->alarm[obj_hud::kAlarmTrailLeft], -1) << "drained";
  }
  // The other side's trail is alarm 2, and it drains on its own.
  showHp(*player2(), 500);
  combat::quitarHp(*player2(), 10);
  EXPECT_EQ(hud()->alarm[obj_hud::kAlarmTrailRight], 1);
  // Ten frames for ten points bring this trail from 500 to exactly 490. Its rectangle starts at y
  // 131, two pixels above the left one.
  steps(10);
  EXPECT_EQ(hud()->life_bar_red_2, 490);
  ASSERT_NE(rectAt(kWhite, 1257, 131), nullptr);
}

TEST_F(HudTest, KiBarsStretchOverFourCorners) {
  startBattle({0}, {60});
  struct Corners {
    // Corners run outer top, inner top, inner bottom, outer bottom, where inner means towards the
    // middle of the screen. The order is the same for both sides, so the right bar is a mirror
    // image and not a shifted copy.
    double x[4], y[4];
  };
  struct Case {
    double ki;
    int frame;  // -1: no bar
    Corners left, right;
  };
  // The two inner corners follow the ki and the outer ones stay put. From 50 to 100 the left bar's
  // inner top goes from 256 to 322, or 1.32 px a point, and 140 draws the same as 100. Carried
  // down to 0, that slope would put the corner at 190, left of the outer one at 210, hence no bar
  // at all there.
  const Case cases[] = {
      {50, 1, {{210, 256, 245, 190}, {178, 178, 214, 214}}, {{1706, 1654, 1675, 1724}, {178, 178, 214, 214}}},
      {100, 1, {{210, 322, 311, 190}, {178, 178, 214, 214}}, {{1706, 1588, 1609, 1724}, {178, 178, 214, 214}}},
      {140, 1, {{210, 322, 311, 190}, {178, 178, 214, 214}}, {{1706, 1588, 1609, 1724}, {178, 178, 214, 214}}},
      {0, -1, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ki);
    player1()->ki = player2()->ki = c.ki;
    steps(1);
    const auto bars = gui("spr_ki_bar_hud");
    if (c.frame < 0) {
      EXPECT_TRUE(bars.empty()) << "an empty bar is not drawn inside out";
      continue;
    }
    ASSERT_EQ(bars.size(), 2u);
    for (int side = 0; side < 2; ++side) {
      const auto& b = bars[side];
      const Corners& want = side == 0 ? c.left : c.right;
      EXPECT_EQ(b.kind, platform::DrawKind::SpriteCorners);
      EXPECT_EQ(b.frame, c.frame);
      const double got_x[] = {b.x, b.x2, b.x3, b.x4}, got_y[] = {b.y, b.y2, b.y3, b.y4};
      for (int k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(got_x[k], want.x[k]) << "side " << side << " corner " << k;
        EXPECT_DOUBLE_EQ(got_y[k], want.y[k]) << "side " << side << " corner " << k;
      }
    }
  }
  // The last case left the ki at 0, which draws no bar, so some is given back before the frame is
  // read.
  player1()->ki = 50;
  player1()->volmunMode = true;
  steps(1);
  EXPECT_EQ(gui("spr_ki_bar_hud", 0).at(0).frame, 0) << "rage mode";
}

TEST_F(HudTest, TheReserveCardShowsTheNextStandingMemberAndWraps) {
  startBattle({0, 1, 2}, {60, 61});
  ASSERT_TRUE(hud()->show_changes_left);
  ASSERT_TRUE(hud()->show_changes_right);
  // A reference to the control's own records, so the flags set below are the ones the HUD
  // searches.
  auto& side = control()->_players_in_battle[0];
  struct Case {
    int current, from, expected;
    const char* why;
  };
  side[1].out_of_battle = true;
  // The search starts at the slot after `from`, or after the active one when `from` is not a slot.
  // It passes over members that are out, empty slots and the active slot. With 0 active and `from`
  // 2, it goes past the empty slots, 0 and 1, and comes back to 2 itself.
  const Case next[] = {
      {0, -1, 2, "slot 1 is out"},
      {2, -1, 0, "wraps round past the empty slots"},
      {0, 2, 2, "from the slot after `from`, all the way round"},
      {0, 7, 2, "from outside the table: from the active slot"},
      {1, -1, 2, "the slot after the active one"},
  };
  for (const Case& c : next) EXPECT_EQ(hud()->getNextReplacementIndex(0, c.current, c.from), c.expected) << c.why;
  side[2].out_of_battle = true;
  EXPECT_EQ(hud()->getNextReplacementIndex(0, 0), -1) << "nobody else standing";
  // All three members must stand again, because the tags below go through every slot.
  side[1].out_of_battle = side[2].out_of_battle = false;

  // The card follows each tag: 0 shows 1, 1 shows 2, 2 shows 0.
  const int tags[][2] = {{1, 2}, {2, 0}, {0, 1}};
  steps(1);
  EXPECT_EQ(hud()->left_team_replacement_index, 1);
  // Each pair is the slot brought in and the slot the card must then offer. The order matters,
  // since each tag starts from the fighter the previous one left active.
  for (const auto& [slot, shown] : tags) {
    control()->changePlayer(slot);
    steps(1);
    EXPECT_EQ(hud()->left_team_replacement_index, shown) << slot;
    // The slot's index is a roster id, and the card's picture is the `marco` sprite of that roster
    // entry.
    const auto card = gui(g().character[side[shown].index].marco, 0);
    ASSERT_EQ(card.size(), 1u) << slot;
    EXPECT_EQ(card[0].x, 95);
    EXPECT_EQ(card[0].y, 285);
  }
  // The right card, mirrored, without bars.
  const auto right = gui("spr_hud_change_char", 1);
  ASSERT_EQ(right.size(), 1u);
  EXPECT_EQ(right[0].x, 1857);
  EXPECT_EQ(right[0].xscale, -3);
  EXPECT_EQ(gui(g().character[61].marco, 1).at(0).xscale, -1);
  // Dark green is looked for over the whole frame, not per side, so a single rectangle proves that
  // the right card has no hit-point bar.
  EXPECT_EQ(rects(kDarkGreen).size(), 1u) << "bars on the left card only";
}

TEST_F(HudTest, ATeamIsMoreThanOneRosterIdAndTheLastOneStandingHasNoCard) {
  startBattle({0, 1}, {60});
  struct Case {
    std::vector<int> side0;
    bool card;
  };
  // -4 marks an empty slot and 200 is not a roster id, so neither counts as a member. The last
  // case shows that gaps between members do not matter.
  const Case cases[] = {{{0}, false}, {{0, -4, -4, -4, -4}, false}, {{0, 200}, false}, {{-4, 0, -4, 1}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.side0));
    g().team[0] = c.side0;
    // A second HUD is made for each case, so its flags come from the team list just set and not
    // from the battle already running. It is destroyed before the next case.
    auto* h = engine().world().create<obj_hud>(0, 0);
    h->loadPlayerStats();
    EXPECT_EQ(h->show_changes_left, c.card);
    EXPECT_FALSE(h->show_changes_right);
    h->destroy();
  }

  steps(120);
  ASSERT_TRUE(hud()->show_changes_left);
  knockOut(*player1(), *player2());
  // The next member comes in 40 frames after the knock-out, in the same fighter instance, so
  // player1 is read again with the new roster id.
  steps(40);
  ASSERT_EQ(player1()->index, 1) << "the other member came in";
  EXPECT_FALSE(hud()->show_changes_left);
  EXPECT_EQ(hud()->left_team_replacement_index, -1);
  steps(1);
  EXPECT_TRUE(gui("spr_hud_change_char", 0).empty());
}

TEST_F(HudTest, TheCardsBarsAreCappedAndAnEmptyRecordHasNone) {
  startBattle({0, 1}, {60});
  auto& reserve = control()->_players_in_battle[0][1];
  struct Case {
    double hp_actual;
    int max_hp;
    double waiting;
    double hp_width;  // -1: no bar
    double ready_width;
  };
  // Both bars are 90 px when full. 200 of 400 hit points gives 45, and 900 of 400 is held at 90.
  // With a maximum of 0 there is no share to work out, so that bar is left out, while the
  // readiness bar does not depend on it: 10 of 100 gives 9.
  const Case cases[] = {
      {200, 400, 50, 45, 45},
      {900, 400, 100, 90, 90},  // a transformed member holds more than its slot's maximum
      {100, 0, 10, -1, 9},      // an empty record's maximum is 0
  };
  // With the waiting clock stopped, the frame run for each case leaves the readiness at the value
  // set by hand, and the widths can be compared exactly.
  control()->waiting_time_active = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp_actual);
    reserve.hp_actual = c.hp_actual;
    reserve.max_hp = c.max_hp;
    reserve.waiting_time = c.waiting;
    steps(1);
    const platform::DrawCommand* hp = rectAt(kDarkGreen, 185, 311);
    if (c.hp_width < 0) {
      EXPECT_EQ(hp, nullptr);
    } else {
      ASSERT_NE(hp, nullptr);
      EXPECT_DOUBLE_EQ(hp->x2 - hp->x, c.hp_width);
      EXPECT_EQ(hp->y2, 324);
    }
    const platform::DrawCommand* ready = rectAt(kBlue, 174, 339);
    ASSERT_NE(ready, nullptr);
    EXPECT_DOUBLE_EQ(ready->x2 - ready->x, c.ready_width);
  }
}

TEST_F(HudTest, ATapOnTheCardTagsOnlyAFreeFighterInFlightWithTheReserveReady) {
  startBattle({0, 1}, {60});
  steps(120);
  control()->waiting_time_active = false;  // readiness set by hand
  auto& reserve = control()->_players_in_battle[0][1];
  struct Case {
    const char* what;
    double readiness;
    int state;
    bool paused, visible;
    double x, y;
    bool tags;
  };
  // Each refused case breaks one condition and leaves the others met. The accepted tap has to come
  // last, because it changes the active fighter and resets the readiness that the other cases
  // depend on. The tap at x 57 shows that the card's left edge itself is outside the area that
  // reacts.
  const Case cases[] = {
      {"not ready", 99.9, S::VOLANDO, false, true, 150, 320, false},
      {"not in flight", 100, S::PAUSE, false, true, 150, 320, false},
      {"frozen by a special", 100, S::VOLANDO, true, true, 150, 320, false},
      {"hidden by a cinematic", 100, S::VOLANDO, false, false, 150, 320, false},
      {"on the edge", 100, S::VOLANDO, false, true, 57, 320, false},
      {"beside the card", 100, S::VOLANDO, false, true, 150, 360, false},
      {"ready", 100, S::VOLANDO, false, true, 150, 320, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reserve.waiting_time = c.readiness;
    player1()->state = c.state;
    player1()->is_paused = c.paused;
    hud()->visibility = c.visible;
    click(c.x, c.y);
    // The roster id tells whether the tag happened: 0 is the member who started and 1 is the
    // reserve.
    EXPECT_EQ(player1()->index, c.tags ? 1 : 0);
  }
  EXPECT_EQ(control()->actual_index[0], 1);
  EXPECT_EQ(reserve.waiting_time, 0) << "every reserve waits again";
  EXPECT_EQ(hud()->left_team_replacement_index, 0) << "the card now offers the one who left";
}

TEST_F(HudTest, HitCountersShowTwoDigitsAtMost) {
  startBattle({0}, {60});
  struct Digit {
    int frame;
    double x;
  };
  struct Case {
    int hits;
    std::vector<Digit> left, right;
  };
  // A single digit has its own place, at 45 on the left, while two digits stand at 4 and 46. The
  // frame is the digit itself, so 10 draws frames 1 and 0. From 100 hits on the counter stays at
  // 99.
  const Case cases[] = {
      {0, {}, {}},
      {9, {{9, 45}}, {{9, 1590}}},
      {10, {{1, 4}, {0, 46}}, {{1, 1594}, {0, 1640}}},
      {99, {{9, 4}, {9, 46}}, {{9, 1594}, {9, 1640}}},
      {120, {{9, 4}, {9, 46}}, {{9, 1594}, {9, 1640}}},  // a 10-frame strip has no frame for 100
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hits);
    streak(*player1(), c.hits, 12.4 * c.hits);
    streak(*player2(), c.hits, 7);
    steps(1);
    for (int side = 0; side < 2; ++side) {
      const auto digits = gui("spr_hud_hitCounter", side);
      const auto& want = side == 0 ? c.left : c.right;
      ASSERT_EQ(digits.size(), want.size()) << side;
      for (size_t k = 0; k < want.size(); ++k) {
        EXPECT_EQ(digits[k].frame, want[k].frame);
        EXPECT_EQ(digits[k].x, want[k].x);
        EXPECT_EQ(digits[k].y, 480);
      }
      EXPECT_EQ(gui("spr_hud_hitsText", side).size(), c.hits ? 1u : 0u);
    }
    if (c.hits) {
      // The damage total is rounded and, unlike the hit count, not held to two digits: 9 hits give
      // 111.6, written as 112, and 120 hits give 1488 beside a counter of 99.
      EXPECT_TRUE(neutralTextDrawn(std::to_string(std::lround(12.4 * c.hits)) + " DAMAGE"));
      EXPECT_TRUE(neutralTextDrawn("7 DAMAGE"));
    }
  }
  // These are the labels of the last case, still on the recorder after the loop. The right one
  // stands 10 px lower than the left.
  const auto label = gui("spr_hud_hitsText");
  ASSERT_EQ(label.size(), 2u);
  EXPECT_EQ(label[0].x, 105);
  EXPECT_EQ(label[0].y, 490);
  EXPECT_EQ(label[1].x, 1670);
  EXPECT_EQ(label[1].y, 500);
}

// With the touch controls on screen a combo counter (digits, label and damage line, 96 px tall
// from its digits' top) moves up or down by the least that clears every control, staying below the
// HUD's panels (y 262) and on screen. The default layout: the charge button covers y 453 to 613 on
// the left; on the right the rush button 472 to 696 and the punch button 712 to 968, and the
// transform button, when drawn, 252 to 476.
TEST_F(HudTest, WithTouchControlsShownTheCombosStayClearOfEveryButton) {
  startBattle({0}, {60});
  engine().input().touchEvent(0, true, 960, 600);
  steps(1);
  engine().input().touchEvent(0, false, 960, 600);
  combat::MobileDeviceDrawer* touch = combat::mobileDevice(engine().world());
  ASSERT_NE(touch, nullptr);
  touch->showMobileDevice();
  streak(*player1(), 12, 124);
  streak(*player2(), 3, 7);
  struct Case {
    const char* name;
    bool shown, transform;
    double left_y, right_y;  // the digits' top on each side
  };
  // A counter at 480 ends at 576. On the left it rises by 123 to 357, on the right by 104 to 376.
  // With the transform button there, a counter above it would run into the panels, and the gap
  // from 696 to 712 is too small for 96 px. At 968 it ends at 1064, still inside the 1080 px
  // screen.
  const Case cases[] = {
      {"hidden", false, false, 480, 480},
      // Left: up until its bottom (576) meets the charge button's top. Right: up until it meets
      // the rush button's top.
      {"shown", true, false, 480 - (576 - 453), 480 - (576 - 472)},
      // The transform button closes the right side's gap above the rush button, and above it lie
      // the panels: below the punch button.
      {"shown with the transform button", true, true, 480 - (576 - 453), 968},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.shown) touch->showMobileDevice();
    else touch->hideMobileDevice();
    touch->canTransform = c.transform;
    steps(1);
    // Digits, label and damage line must move together, so one shift per side is applied to all
    // three. On the left, -123 takes the label from 490 to 367 and the damage line from 540 to
    // 417.
    const double shift[2] = {c.left_y - 480, c.right_y - 480};
    for (int side = 0; side < 2; ++side) {
      const auto digits = gui("spr_hud_hitCounter", side);
      ASSERT_FALSE(digits.empty());
      for (const auto& d : digits) EXPECT_EQ(d.y, 480 + shift[side]) << side;
      const auto label = gui("spr_hud_hitsText", side);
      ASSERT_EQ(label.size(), 1u);
      EXPECT_EQ(label[0].y, (side == 0 ? 490 : 500) + shift[side]) << side;
    }
    const std::vector<std::pair<double, double>> damage = {{30, 540 + shift[0]}, {1594, 540 + shift[1]}};
    for (const auto& [x, y] : damage) {
      bool found = false;
      // Text is recorded as one sprite per character, so a line is found by a character standing
      // exactly at its starting point.
      for (const auto& g : spritesOf("spr_font")) found = found || (g.x == x && g.y == y);
      EXPECT_TRUE(found) << "damage line at " << x << ", " << y;
    }
  }
  EXPECT_TRUE(neutralTextDrawn("124 DAMAGE"));
}

TEST_F(HudTest, MoveNamesShowOnTheirSideForTheirFrames) {
  startBattle({0}, {60});
  // Searches the frame drawn last for a character at the given x on the names' row. 75 is where a
  // name starts on the left and 1300 where it starts on the right.
  auto nameAt = [&](double x) {
    for (const auto& c : gui("spr_minimal_font"))
      if (c.x == x && c.y == 278) return true;
    return false;
  };
  // With the name alone, the left side and 20 frames are used. The name is still there after 19
  // steps and gone after the twentieth.
  hud()->showNamePower("Onda");
  steps(19);
  EXPECT_TRUE(nameAt(75));
  EXPECT_FALSE(nameAt(1300));
  steps(1);
  EXPECT_FALSE(nameAt(75)) << "20 frames";
  // Five frames on side 1, the right: shown after the fourth step and gone after the fifth.
  hud()->showNamePower("Rayo", 5, 1);
  steps(4);
  EXPECT_TRUE(nameAt(1300));
  EXPECT_EQ(hud()->nameAttack, "Rayo");
  steps(1);
  EXPECT_FALSE(nameAt(1300));
}

TEST_F(HudTest, TechLevelPortraitsRageAndClock) {
  // Set before the battle starts, because the clock takes its starting value from it.
  g().battle_data.max_time = 99;
  startBattle({0}, {60});
  player1()->tech_level = 2.5;
  player2()->tech_level = 3.25;
  player1()->volmunMode = true;
  steps(1);
  const auto tech = gui("spr_gui_tech_level");
  ASSERT_EQ(tech.size(), 2u);
  EXPECT_EQ(tech[0].frame, 2);
  EXPECT_EQ(tech[0].x, 66);
  EXPECT_EQ(tech[1].frame, 3);
  EXPECT_EQ(tech[1].x, 1825);
  ASSERT_EQ(rects(kCyan).size(), 1u) << "the left fighter's only";
  // The whole part of the level picks the frame and the rest fills the cyan bar, which starts at
  // 112. Level 2.5 gives frame 2 and half of 78 px, so 39. The tolerance allows for the growth
  // during the step.
  EXPECT_NEAR(rects(kCyan)[0].x2, 112 + 39, 0.5) << "half way to the next level (it grows as the fight goes)";
  EXPECT_EQ(gui(player1()->marco).at(0).x, 73);
  EXPECT_EQ(gui(player2()->marco).at(0).x, 1724);
  EXPECT_EQ(gui("spr_hud_thunder_max_power").size(), 1u);
  ASSERT_EQ(gui("spr_hud_time").size(), 1u);
  EXPECT_TRUE(neutralTextDrawn("99"));
  // A negative time stands for a battle without a clock, so its panel is not drawn either.
  control()->time = -1;
  player1()->volmunMode = false;
  steps(1);
  EXPECT_TRUE(gui("spr_hud_time").empty());
  EXPECT_TRUE(gui("spr_hud_thunder_max_power").empty());
}

TEST_F(HudTest, LetterboxBarsHiddenPanelsAndTheHudSwitchedOff) {
  g().cinematic_mode = true;  // left over from a battle quit mid-move
  g().cinematic_bar_height = 120;
  startBattle({0}, {60});
  EXPECT_FALSE(g().cinematic_mode) << "a new HUD starts without bars";
  EXPECT_EQ(g().cinematic_bar_height, 0);
  steps(1);
  EXPECT_TRUE(rects(platform::c_black).empty());

  // Set again because the new HUD has just cleared both values. The bars are 120 px each, so the
  // lower one starts at 1080 - 120 = 960.
  g().cinematic_mode = true;
  g().cinematic_bar_height = 120;
  // Hiding through `visibility` takes away the panels but leaves the letterbox, which a cinematic
  // still needs.
  hud()->visibility = false;
  steps(1);
  const auto bars = rects(platform::c_black);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[0].y, 0);
  EXPECT_EQ(bars[0].y2, 120);
  EXPECT_EQ(bars[1].y, 960);
  EXPECT_EQ(bars[1].x2, 1920);
  EXPECT_TRUE(gui("spr_hud_battle_bar").empty()) << "panels hidden";
  EXPECT_TRUE(combat::hudIsHidden());

  // Visibility is turned back on so that hideHUD alone accounts for the empty frame that follows.
  hud()->visibility = true;
  hud()->hideHUD();
  steps(1);
  EXPECT_TRUE(rects(platform::c_black).empty()) << "nothing at all, letterbox included";
  EXPECT_TRUE(gui("spr_hud_battle_bar").empty());
  EXPECT_TRUE(combat::hudIsHidden()) << "fighters draw no buff rows over a HUD that is gone";
}

TEST_F(HudTest, InATeamBattleTheHudFollowsTheNextOpponent) {
  g().battle_data.play_mode = battle::PlayMode::TEAM_VS_TEAM;
  startBattle({0}, {60, 61});
  steps(120);
  // In this mode the next opponent is another fighter instance, not the same one with a new roster
  // id. The HUD holds an id and has to be pointed at the newcomer.
  const int first = player2()->id();
  knockOut(*player2(), *player1());
  // Without a change of id here, the comparison with the HUD's id would pass even if the HUD had
  // never been updated.
  ASSERT_NE(control()->player2, first);
  EXPECT_EQ(hud()->player2, control()->player2);
  // The trail starts at the newcomer's hit points, so nothing is left to drain from the fallen
  // fighter's bar.
  EXPECT_EQ(hud()->life_bar_red_2, player2()->hp);
  EXPECT_FALSE(hud()->show_changes_right) << "the last one standing";
}

TEST_F(HudTest, HoldingDeleteWritesTheLeftBackRowCount) {
  startBattle({0}, {60});
  showHp(*player1(), 450);
  engine().input().keyEvent(platform::vk::del, true);
  // The key is never released, so each of the two frames writes its own line.
  steps(2);
  int lines = 0;
  // Other messages share the log, so lines are picked by their start. 450 hit points are a top
  // layer of 50 over four full hundreds, which gives the back row count of 4.
  for (const auto& line : engine().log().lines())
    if (line.rfind("HUD 4 ", 0) == 0) {
      ++lines;
      EXPECT_EQ(line.substr(line.size() - 2), " 4") << line;
    }
  EXPECT_EQ(lines, 2);
}

}  // namespace
