// The touch overlay: its layout from the saved config, the virtual keys, the joystick's grab and
// rim, the pause confirmation, hiding, charge mode and the transform button; and, in the arena,
// when the battle hides and shows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include <memory>

#include "combat/arena_fixture.h"
#include "combat/damage.h"
#include "combat/fighter_fixture.h"
#include "combat/mobile_device_drawer.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/render.h"
#include "shell/overlays.h"
#include "shell/rooms.h"
#include "shell/texts.h"

namespace {

namespace S = combat::FighterState;
namespace vk = platform::vk;
using Overlay = combat::MobileDeviceDrawer;

class OverlayTest : public testing_combat::FighterTest {
 protected:
  OverlayTest() {
    engine.rooms().add({.name = shell::rooms::kMainMenu});
    spawnPair();
    human->state = S::VOLANDO;
    human->y = 900;  // in the air, off the floor
  }
  Overlay* overlay() { return engine.world().get<Overlay>(overlay_id); }
  Overlay* make() {
    auto* o = engine.world().createDepth<Overlay>(0, 0, Overlay::kDepth);
    overlay_id = o->id();
    return o;
  }
  void down(double x, double y, int id = 0) { engine.input().touchEvent(id, true, x, y); }
  void up(int id = 0) {
    const auto& t = engine.input().touch(id);
    engine.input().touchEvent(id, false, t.x, t.y);
  }
  void move(double x, double y, int id = 0) { engine.input().touchMove(id, x, y); }
  bool held(int key) { return engine.input().keyHeld(key); }
  int confirmations() { return engine.world().count<shell::ConfirmSubView>(); }
  // A tap inside the pause button of the default layout.
  void tapPause() {
    down(1060, 130);
    steps(1);
    up();
    steps(1);
  }

  int overlay_id = platform::noone;
  static constexpr double kCx = 299, kCy = 887;
};

// On a machine that reports a touch screen, so the whole overlay is on from the start.
class TouchTest : public OverlayTest {
 protected:
  TouchTest() { engine.input().reportTouchScreen(); }
};

TEST_F(TouchTest, LayoutComesFromTheNormalisedSavedConfig) {
  g().mobile_device_config.alpha = 0.25;
  g().mobile_device_config.buttons.punch = {100, 200, 0};  // normalised to the smallest scale, 0.1
  g().mobile_device_config.pause_button = {10, 20, 3};
  Overlay* o = make();
  EXPECT_EQ(g().mobile_device_config.buttons.punch.scale, 0.1) << "the global is normalised too";
  EXPECT_EQ(o->mobile_device_alpha, 0.25);
  EXPECT_EQ(o->pause_button_position, (shell::ButtonPlacement{10, 20, 3}));
  EXPECT_EQ(o->mobile_button_positions.punch, (shell::ButtonPlacement{100, 200, 0.1}));
  EXPECT_FALSE(o->canTransform);
  EXPECT_FALSE(o->tech_mode);
  // The touch rectangle at scale 0.1 is a tenth of the sprite, from the placement's corner.
  const double w = platform::spriteWidth(platform::spriteIndex("spr_device_button_punch")) * 0.1;
  struct Case {
    double x, y;
    bool punches;
  };
  const Case cases[] = {
      {100, 200, true}, {100 + w - 0.05, 200 + w - 0.05, true}, {100 + w + 0.05, 201, false}, {99.9, 201, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    down(c.x, c.y, 1);
    steps(1);
    EXPECT_EQ(held(Overlay::kPunchKey), c.punches);
    up(1);
    steps(1);
  }
}

TEST_F(TouchTest, EachButtonHoldsItsKeyWhileTouched) {
  make();
  const shell::TouchButtons b = g().mobile_device_config.buttons;
  struct Case {
    shell::ButtonPlacement at;
    int key;
  };
  const Case cases[] = {{b.punch, 90}, {b.ki_attack, 88}, {b.charge, 32},
                        {b.block, 67}, {b.dash, 86},      {b.transform, 84}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    down(c.at.x + 2, c.at.y + 2, 3);
    steps(1);
    EXPECT_TRUE(held(c.key));
    up(3);
    steps(1);
    EXPECT_FALSE(held(c.key));
  }
}

TEST_F(TouchTest, TheJoystickGrabsWithinItsRadiusAndSteersByDirection) {
  make();
  struct Case {
    double dx, dy;
    bool grabs;
  };
  for (const Case& c : {Case{169, 0, true}, Case{171, 0, false}, Case{0, -169.5, true}, Case{-120.3, 121, false}}) {
    SCOPED_TRACE(c.dx * 1000 + c.dy);
    down(kCx + c.dx, kCy + c.dy);
    steps(1);
    EXPECT_EQ(overlay()->finger, c.grabs);
    EXPECT_FALSE(held(vk::right) || held(vk::up)) << "the grabbing frame moves nothing";
    steps(1);
    EXPECT_EQ(held(c.dx > 0 ? vk::right : vk::up), c.grabs);
    up();
    steps(1);
    EXPECT_FALSE(overlay()->finger);
    EXPECT_FALSE(held(vk::right) || held(vk::up) || held(vk::left) || held(vk::down));
  }
  // Grabbed 1 px right of the centre: fully right, no dead zone.
  down(kCx + 1, kCy);
  steps(2);
  EXPECT_TRUE(held(vk::right));
  EXPECT_FALSE(held(vk::up) || held(vk::down));
  // Slid 400 px away, up and left: the stick sits on the rim, 175 px out, still steering.
  move(kCx - 400 / std::sqrt(2.0), kCy - 400 / std::sqrt(2.0));
  steps(1);
  EXPECT_NEAR(std::hypot(overlay()->stick_x - kCx, overlay()->stick_y - kCy), 175, 1e-9);
  EXPECT_TRUE(held(vk::left) && held(vk::up));
  EXPECT_FALSE(held(vk::right));
  const double x0 = human->x, y0 = human->y;
  steps(5);
  EXPECT_LT(human->x, x0);
  EXPECT_LT(human->y, y0);
  up();
  steps(1);
  EXPECT_EQ(overlay()->stick_x, kCx);
}

TEST_F(TouchTest, OnlyTheFirstPointerSteersOrPauses) {
  make();
  const shell::ButtonPlacement transform = g().mobile_device_config.buttons.transform;
  down(transform.x + 5, transform.y + 5, 0);  // the first finger on a button
  down(kCx + 50, kCy, 1);             // a second on the joystick
  steps(3);
  EXPECT_FALSE(overlay()->finger);
  EXPECT_FALSE(held(vk::right));
  up(0);
  up(1);
  steps(1);
  down(kCx + 50, kCy, 0);  // the first on the joystick, a second on the pause button
  down(1060, 130, 1);
  steps(2);
  EXPECT_TRUE(held(vk::right));
  EXPECT_EQ(confirmations(), 0);
}

TEST_F(TouchTest, APhysicalArrowKeepsMovingTheFighterBesideTheUntouchedOverlay) {
  make();
  engine.input().keyEvent(vk::right, true);
  steps(1);
  const double x0 = human->x;
  steps(10);
  EXPECT_TRUE(held(vk::right));
  EXPECT_GT(human->x, x0 + 40);
  // Steering with the joystick and letting go ends only the simulated press.
  down(kCx - 60, kCy);
  steps(3);
  up();
  steps(2);
  EXPECT_TRUE(held(vk::right));
  engine.input().keyEvent(vk::right, false);
  steps(1);
  EXPECT_FALSE(held(vk::right));
}

TEST_F(TouchTest, ATapOnThePunchButtonThrowsAPunch) {
  make();
  human->enemy()->x = human->x + 60;
  human->enemy()->y = human->y;
  const shell::ButtonPlacement punch = g().mobile_device_config.buttons.punch;
  down(punch.x + 40, punch.y + 40, 2);
  steps(2);
  up(2);
  steps(3);
  EXPECT_EQ(loggedCount("El jugador cambia estado de VOLANDO a PUNCH"), 1);
}

TEST_F(TouchTest, ThePauseButtonAsksOnceAndYesLeavesForTheMenu) {
  Overlay* o = make();
  o->hideMobileDevice();
  tapPause();
  EXPECT_EQ(confirmations(), 0) << "hidden, it does not react";
  o->showMobileDevice();
  tapPause();
  ASSERT_EQ(confirmations(), 1);
  EXPECT_EQ(engine.world().first<shell::ConfirmSubView>()->message, shell::get_text(Overlay::kPauseTextKey));
  tapPause();
  EXPECT_EQ(confirmations(), 1) << "a second tap while one is open does nothing";
  // While the window is open its answers do not reach the buttons beneath.
  const shell::ButtonPlacement block = g().mobile_device_config.buttons.block;
  down(block.x + 10, block.y + 10, 4);
  steps(1);
  EXPECT_FALSE(held(Overlay::kBlockKey));
  up(4);
  // No: the window closes, the battle goes on, the pause button works again.
  down(1160, 640);
  steps(1);
  up();
  steps(1);
  EXPECT_EQ(confirmations(), 0);
  tapPause();
  EXPECT_EQ(confirmations(), 1);
  const int music = engine.audio().play("snd_ann_listos", 10, true);
  down(760, 640);
  steps(1);
  EXPECT_FALSE(engine.audio().isPlaying(music)) << "yes stops every sound";
  up();
  steps(2);
  EXPECT_EQ(engine.roomName(), shell::rooms::kMainMenu);
  EXPECT_EQ(engine.input().virtualKeyCount(), 0) << "the keys end with the overlay";
}

TEST_F(TouchTest, AHiddenOverlayInjectsNoKeysAndDrawsNothing) {
  auto recorder = std::make_unique<platform::RecordingRenderer>();
  platform::RecordingRenderer* rec = recorder.get();
  engine.setRenderer(std::move(recorder));
  g().mobile_device_config.alpha = 0;
  Overlay* o = make();
  const shell::ButtonPlacement punch = g().mobile_device_config.buttons.punch;
  auto overlayDraws = [&] {
    std::vector<platform::DrawCommand> out;
    for (const auto& c : rec->commands())
      if (c.layer == platform::Layer::Gui && (c.sprite == platform::spriteIndex("Sprite1398") ||
                                              c.sprite == platform::spriteIndex("spr_device_pause") ||
                                              c.sprite == platform::spriteIndex("spr_device_button_charge")))
        out.push_back(c);
    return out;
  };
  o->hideMobileDevice();
  down(punch.x + 5, punch.y + 5, 1);
  down(kCx + 20, kCy, 0);
  steps(3);
  EXPECT_FALSE(held(Overlay::kPunchKey));
  EXPECT_FALSE(held(vk::right));
  EXPECT_TRUE(overlayDraws().empty());
  o->showMobileDevice();
  steps(2);
  EXPECT_TRUE(held(Overlay::kPunchKey));
  EXPECT_TRUE(o->finger);
  // Alpha 0: the buttons are drawn invisible (and work); the joystick keeps its own opacities.
  std::vector<double> alphas;
  for (const auto& c : overlayDraws()) alphas.push_back(c.alpha);
  EXPECT_EQ(alphas, (std::vector<double>{0, 0, 0.1, 0.5}));
  const int keys = engine.input().virtualKeyCount();
  o->destroy();
  EXPECT_EQ(engine.input().virtualKeyCount(), keys - 6);
}

// The sprite frames each mode draws at the six placements and the pause button.
TEST_F(TouchTest, ButtonsDrawTheirModesFrames) {
  auto recorder = std::make_unique<platform::RecordingRenderer>();
  platform::RecordingRenderer* rec = recorder.get();
  engine.setRenderer(std::move(recorder));
  Overlay* o = make();
  const shell::TouchButtons b = g().mobile_device_config.buttons;
  auto frameAt = [&](const shell::ButtonPlacement& p) {
    std::vector<std::pair<std::string, int>> found;
    for (const auto& c : rec->commands())
      if (c.layer == platform::Layer::Gui && c.x == p.x && c.y == p.y && c.xscale == p.scale)
        found.push_back({engine.sprites().info(c.sprite)->name, c.frame});
    return found;
  };
  using F = std::vector<std::pair<std::string, int>>;
  struct Case {
    bool charge, transform;
    F punch, ki, block, transform_drawn;
  };
  const Case cases[] = {
      {false, false, {{"spr_device_button_punch", 0}}, {{"spr_device_button_ki", 2}},
       {{"spr_device_button_block", 1}}, {}},
      {true, true, {{"spr_device_action_buttons", 5}}, {{"spr_device_action_buttons", 5}},
       {{"spr_device_action_buttons", 5}}, {{"spr_device_action_buttons", 6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.charge);
    o->tech_mode = c.charge;
    o->canTransform = c.transform;
    steps(1);
    EXPECT_EQ(frameAt(b.punch), c.punch);
    EXPECT_EQ(frameAt(b.ki_attack), c.ki);
    EXPECT_EQ(frameAt(b.block), c.block);
    EXPECT_EQ(frameAt(b.transform), c.transform_drawn);
    EXPECT_EQ(frameAt(b.dash), (F{{"spr_device_action_buttons", 4}}));
    EXPECT_EQ(frameAt(b.charge), (F{{"spr_device_button_charge", 3}}));
    EXPECT_EQ(frameAt(g().mobile_device_config.pause_button), (F{{"spr_device_pause", 0}}));
  }
}

TEST_F(TouchTest, ChargeModeAndTheTransformButtonFollowTheFighter) {
  Overlay* o = make();
  human->changeState(S::CARGA);
  EXPECT_TRUE(o->tech_mode);
  human->changeState(S::VOLANDO);
  EXPECT_FALSE(o->tech_mode);
  int with = -1;
  for (size_t i = 0; i < g().character.size() && with < 0; ++i)
    if (g().character[i].transformation_data) with = static_cast<int>(i);
  ASSERT_GE(with, 0);
  g().character[g().character[with].transformation_data->index_to_transform].locked = false;
  human->loadSprites(with);
  EXPECT_TRUE(o->canTransform);
  g().character[g().character[with].transformation_data->index_to_transform].locked = true;
  human->loadSprites(with);
  EXPECT_FALSE(o->canTransform) << "a locked target";
  cpu->loadSprites(with);  // the computer's loads leave it alone
  EXPECT_FALSE(o->canTransform);
}

// On a desktop: nothing has touched the screen and the machine reports no touch screen.
class DesktopTouchTest : public OverlayTest {
 protected:
  DesktopTouchTest() {
    auto recorder = std::make_unique<platform::RecordingRenderer>();
    rec = recorder.get();
    engine.setRenderer(std::move(recorder));
  }
  // The sprites the last frame drew in the GUI layer.
  std::vector<std::string> drawn() {
    std::vector<std::string> names;
    for (const auto& c : rec->commands())
      if (c.layer == platform::Layer::Gui) names.push_back(engine.sprites().info(c.sprite)->name);
    return names;
  }
  platform::RecordingRenderer* rec = nullptr;
};

TEST_F(DesktopTouchTest, OnlyThePauseButtonShowsAndTheMouseNeitherPressesNorSteers) {
  Overlay* o = make();
  steps(1);
  EXPECT_TRUE(o->shown());
  EXPECT_FALSE(o->touchControlsShown());
  EXPECT_EQ(drawn(), std::vector<std::string>{"spr_device_pause"});
  EXPECT_EQ(engine.input().virtualKeyCount(), 0);
  // The mouse's left button is pointer 0, but it is not a finger.
  const shell::ButtonPlacement punch = g().mobile_device_config.buttons.punch;
  engine.input().mouseMove(punch.x + 20, punch.y + 20);
  engine.input().mouseButton(platform::mb::left, true);
  steps(2);
  EXPECT_FALSE(held(Overlay::kPunchKey));
  engine.input().mouseButton(platform::mb::left, false);
  engine.input().mouseMove(kCx + 60, kCy);
  engine.input().mouseButton(platform::mb::left, true);
  steps(3);
  EXPECT_FALSE(o->finger);
  EXPECT_FALSE(held(vk::right));
  engine.input().mouseButton(platform::mb::left, false);
  steps(1);
  // The pause button answers the mouse: it is the way out of a battle.
  engine.input().mouseMove(1060, 130);
  engine.input().mouseButton(platform::mb::left, true);
  steps(1);
  engine.input().mouseButton(platform::mb::left, false);
  steps(1);
  EXPECT_EQ(confirmations(), 1);
  EXPECT_FALSE(engine.input().touchSeen()) << "a mouse never counts as a touch";
}

TEST_F(DesktopTouchTest, TheFirstFingerBringsTheControlsForTheRestOfTheRun) {
  Overlay* o = make();
  steps(1);
  // A finger on the joystick: the controls come, and that touch already takes the stick.
  down(kCx + 60, kCy);
  steps(1);
  EXPECT_TRUE(o->touchControlsShown());
  EXPECT_TRUE(o->finger);
  steps(1);
  EXPECT_TRUE(held(vk::right));
  up();
  steps(1);
  EXPECT_EQ(engine.input().virtualKeyCount(), 6);
  const std::vector<std::string> names = drawn();
  EXPECT_EQ(names.size(), 7u) << "pause, five buttons (no transform) and the joystick's base";
  EXPECT_EQ(std::count(names.begin(), names.end(), "Sprite1398"), 1);
  // Hidden and shown again, they stay: the run has been touched.
  o->hideMobileDevice();
  o->showMobileDevice();
  steps(1);
  EXPECT_EQ(engine.input().virtualKeyCount(), 6);
  const shell::ButtonPlacement punch = g().mobile_device_config.buttons.punch;
  down(punch.x + 20, punch.y + 20, 2);
  steps(1);
  EXPECT_TRUE(held(Overlay::kPunchKey));
}

}  // namespace

namespace {

class ArenaTouch : public testing_combat::ArenaTest {
 protected:
  // A battle without intros, and its overlay.
  Overlay* battleOverlay() {
    scope.get().battle_data.intro_enabled = false;
    enter(0, 60);
    auto* control = battle::battleControl();
    return control ? engine.world().get<Overlay>(control->mobile_device) : nullptr;
  }
};

TEST_F(ArenaTouch, OnADesktopTheBattleShowsOnlyThePauseButtonUntilAFingerTouches) {
  Overlay* o = battleOverlay();
  ASSERT_NE(o, nullptr);
  steps(1);
  EXPECT_TRUE(o->shown());
  EXPECT_FALSE(o->touchControlsShown());
  EXPECT_EQ(engine.input().virtualKeyCount(), 0);
  engine.input().touchEvent(3, true, 1800, 50);
  steps(2);
  EXPECT_TRUE(o->touchControlsShown());
  EXPECT_EQ(engine.input().virtualKeyCount(), 6);
}

TEST_F(ArenaTouch, TheBattleShowsTheOverlayForTheFightAndHidesItAtTheLastKnockOut) {
  engine.input().reportTouchScreen();
  Overlay* o = battleOverlay();
  ASSERT_NE(o, nullptr);
  auto* control = battle::battleControl();
  EXPECT_EQ(o->depth, -1);
  // Made hidden before the fighters; shown by the go step, which comes at once without intros.
  ASSERT_EQ(control->battle_state, battle::BattleState::FIGHT);
  EXPECT_TRUE(o->shown());
  steps(1);
  EXPECT_EQ(engine.input().virtualKeyCount(), 6);
  EXPECT_LT(control->mobile_device, control->player1) << "made before the fighters, so it steps first";
  combat::PlayerBase* rival = fighter(1);
  rival->hp = 1;
  combat::quitarHp(*rival, 10);
  EXPECT_FALSE(o->shown());
  EXPECT_EQ(engine.input().virtualKeyCount(), 0);
}

}  // namespace
