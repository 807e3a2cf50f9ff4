/*
 * Runs the touch overlay of a battle: on-screen buttons registered with the input layer as virtual
 * keys, a joystick that steers the human fighter, and a pause button that opens a leave-the-battle
 * confirmation. Each step first adds or removes the virtual keys to match visibility, touch use
 * and the open window, then reads the first pointer for the joystick and the pause tap. Button
 * placements come from the shared device settings and serve the key areas, the reported control
 * areas and the drawing alike. The free functions at the end forward to the overlay if the world
 * has one.
 */
#include "combat/mobile_device_drawer.h"

#include <algorithm>
#include <cmath>

#include "combat/control_player.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "shell/globals.h"
#include "shell/pointer.h"
#include "shell/rooms.h"
#include "shell/texts.h"

namespace combat {
namespace vk = platform::vk;
namespace {

constexpr const char* kActionSprite = "spr_device_action_buttons";
constexpr const char* kPauseSprite = "spr_device_pause";
constexpr const char* kJoystickSprite = "Sprite1398";
// Frames of the action-button strip.
constexpr int kFrameRush = 4, kFrameChargeChord = 5, kFrameTransform = 6;

// The joystick steers the first human-controlled fighter found; null when the battle has none.
obj_control_player* humanFighter(platform::World& world) { return world.first<obj_control_player>(); }

// Touch-only controls show once the machine has shown it has a touch screen; on a desktop the
// joystick and buttons would only cover the fight (and catch the mouse).
bool touchSeen() { return platform::engine().input().touchSeen(); }

void clearArrows() {
  platform::Input& in = platform::engine().input();
  // Only the simulated presses end: a physically held arrow keeps working beside the overlay.
  for (int key : {vk::up, vk::left, vk::right, vk::down}) in.clearKey(key);
}

}  // namespace

void MobileDeviceDrawer::onCreate() {
  depth = kDepth;
  // Sprite names are resolved once here, so drawing each frame works from indices.
  sprites_ = {.pause = platform::spriteIndex(kPauseSprite),
              .action = platform::spriteIndex(kActionSprite),
              .joystick = platform::spriteIndex(kJoystickSprite),
              .punch = platform::spriteIndex("spr_device_button_punch"),
              .ki = platform::spriteIndex("spr_device_button_ki"),
              .block = platform::spriteIndex("spr_device_button_block"),
              .charge = platform::spriteIndex("spr_device_button_charge")};
  stick_x = joystick_base_x;
  stick_y = joystick_base_y;
  // The layout has to be loaded before the keys are added, because their areas are built from
  // these placements.
  init_mobile_device_layout();
  addVirtualKeys();
}

void MobileDeviceDrawer::init_mobile_device_layout() {
  shell::MobileDeviceConfig& config = shell::global().mobile_device_config;
  // The normalised settings are written back to the shared copy, so other readers see the same
  // corrected values as this overlay.
  config = shell::normalizeMobileDeviceConfig(config);
  mobile_device_alpha = std::clamp(config.alpha, 0.0, 1.0);
  pause_button_position = config.pause_button;
  mobile_button_positions = config.buttons;
}

int MobileDeviceDrawer::add_mobile_virtual_key(const shell::ButtonPlacement& placement, const char* sprite, int key) {
  const int index = platform::spriteIndex(sprite);
  // The touch area follows the drawn size: a sprite 64 wide at scale 1.5 gives an area 96 wide.
  const double width = platform::spriteWidth(index) * placement.scale;
  const double height = platform::spriteHeight(index) * placement.scale;
  return platform::engine().input().addVirtualKey(placement.x, placement.y, width, height, key);
}

void MobileDeviceDrawer::addVirtualKeys() {
  // All six handles are added and removed together, so punch stands for the whole set. This makes
  // the call harmless when repeated every step; it also means a changed placement takes effect
  // only after removeVirtualKeys and a new add.
  if (punch >= 0) return;
  const shell::TouchButtons& b = mobile_button_positions;
  punch = add_mobile_virtual_key(b.punch, "spr_device_button_punch", kPunchKey);
  ki = add_mobile_virtual_key(b.ki_attack, kActionSprite, kKiKey);
  charge = add_mobile_virtual_key(b.charge, kActionSprite, kChargeKey);
  block = add_mobile_virtual_key(b.block, kActionSprite, kBlockKey);
  rush = add_mobile_virtual_key(b.dash, kActionSprite, kRushKey);
  transform_action = add_mobile_virtual_key(b.transform, kActionSprite, kTransformKey);
}

void MobileDeviceDrawer::removeVirtualKeys() {
  platform::Input& in = platform::engine().input();
  // Going through pointers lets the loop reset the members themselves to -1, the value
  // addVirtualKeys needs to see before it will register them again.
  for (int* handle : {&punch, &ki, &charge, &block, &rush, &transform_action}) {
    if (*handle >= 0) in.removeVirtualKey(*handle);
    *handle = -1;
  }
}

void MobileDeviceDrawer::hideMobileDevice() {
  visible = false;
  removeVirtualKeys();
  // Without this, an arrow pressed by the joystick would stay down after the overlay disappears
  // and the fighter would keep walking.
  releaseJoystick();
}

void MobileDeviceDrawer::showMobileDevice() {
  visible = true;
  // If no touch has been seen yet, nothing is added now; onStep adds the keys once it has.
  if (touchSeen()) addVirtualKeys();
}

bool MobileDeviceDrawer::touchControlsShown() const { return visible && touchSeen(); }

// Gives the screen boxes covered by the controls, or an empty list while the touch controls are
// not shown.
std::vector<platform::BBox> MobileDeviceDrawer::controlAreas() const {
  std::vector<platform::BBox> out;
  if (!touchControlsShown()) return out;
  auto area = [&](int sprite, double x, double y, double scale) {
    // A sprite that could not be found has a negative index and takes up no area.
    if (sprite < 0) return;
    // Placements mark the sprite's origin, so the scaled offset is taken off to reach the corner:
    // x 100 with an origin offset of 20 at scale 2 starts at 60.
    const double left = x - platform::spriteXOffset(sprite) * scale, top = y - platform::spriteYOffset(sprite) * scale;
    out.push_back({left, top, left + platform::spriteWidth(sprite) * scale, top + platform::spriteHeight(sprite) * scale});
  };
  auto button = [&](int sprite, const shell::ButtonPlacement& p) { area(sprite, p.x, p.y, p.scale); };
  const shell::TouchButtons& b = mobile_button_positions;
  const Sprites& s = sprites_;
  button(s.pause, pause_button_position);
  button(s.punch, b.punch);
  button(s.ki, b.ki_attack);
  button(s.block, b.block);
  button(s.action, b.dash);
  // The transform button counts only while it is drawn, matching onDrawGui.
  if (canTransform) button(s.action, b.transform);
  button(s.charge, b.charge);
  area(s.joystick, joystick_base_x, joystick_base_y, kJoystickScale);
  return out;
}

void MobileDeviceDrawer::onDestroy() {
  removeVirtualKeys();
  // Arrows are released only if the joystick was held, as otherwise it has none pressed.
  if (finger) clearArrows();
}

void MobileDeviceDrawer::onStep() {
  // A tap on the confirmation's answers must not also punch or block: the buttons rest while it
  // is open.
  if (touchControlsShown() && !world().exists(confirm_window))
    addVirtualKeys();
  else
    removeVirtualKeys();
  // Runs even when the overlay is hidden, because stepJoystick is also what lets go of the stick
  // in that case.
  stepJoystick();
  stepPauseButton();
}

// Called on every frame without a held pointer, so it has to be harmless when repeated: it
// recentres the stick and lifts the simulated arrows.
void MobileDeviceDrawer::releaseJoystick() {
  finger = false;
  stick_x = joystick_base_x;
  stick_y = joystick_base_y;
  clearArrows();
}

// The first pointer only: a second finger elsewhere neither grabs nor steers.
void MobileDeviceDrawer::stepJoystick() {
  const platform::Input::Touch& pointer = platform::engine().input().touch(0);
  if (!touchControlsShown() || !pointer.held) {
    releaseJoystick();
    return;
  }
  const double dx = pointer.x - joystick_base_x, dy = pointer.y - joystick_base_y;
  const double d = std::hypot(dx, dy);
  if (!finger) {
    // The grabbing frame moves nothing.
    if (d < kGrabDistance) finger = true;
    // A press too far from the base does not grab, but it is tested again each frame while held,
    // so a finger sliding in close enough takes the stick then.
    return;
  }
  // Beyond the ring the stick is drawn on its edge in the finger's direction. With radius 50 and
  // an offset of 60, 80 the distance is 100, so the stick sits at 30, 40. Dividing by d is fine
  // here because it is greater than the radius.
  if (d > joystick_radius) {
    stick_x = joystick_base_x + dx / d * joystick_radius;
    stick_y = joystick_base_y + dy / d * joystick_radius;
  } else {
    stick_x = pointer.x;
    stick_y = pointer.y;
  }
  // No dead zone: any offset steers by its direction; a finger on the very centre has none.
  obj_control_player* human = humanFighter(world());
  // The stick still follows the finger when there is no human fighter; only the steering is left
  // out.
  if (!human) return;
  if (d == 0) {
    clearArrows();
    return;
  }
  // Screen y grows downwards while angles run counter-clockwise, hence the minus: a finger
  // straight above the base has a negative dy and gives 90 degrees. Only the direction counts, not
  // how far the stick is pulled.
  human->moveToDirection(std::atan2(-dy, dx) * 180 / M_PI);
}

void MobileDeviceDrawer::stepPauseButton() {
  const platform::Input::Touch& pointer = platform::engine().input().touch(0);
  // Asks for visibility but not for a touch screen, since the pause button must also answer a
  // mouse click on a desktop.
  if (!visible || !pointer.pressed) return;
  // The scaled width serves for both sides, so the tap area is a square that starts at the
  // button's placement.
  const double s = platform::spriteWidth(sprites_.pause) * pause_button_position.scale;
  const double x = pause_button_position.x, y = pause_button_position.y;
  if (shell::verifyMouseTap(x, y, x + s, y + s)) openPauseConfirmation();
}

// One window at a time: a tap while one is open does nothing. The battle runs on behind it.
void MobileDeviceDrawer::openPauseConfirmation() {
  if (world().exists(confirm_window)) return;
  auto* window = world().create<shell::ConfirmSubView>(0, 0);
  window->init(
      [] {
        // Leaving records no result of the battle.
        platform::engine().audio().stopAll();
        // Sound is stopped before the room changes, so nothing from the battle plays on in the
        // main menu.
        platform::engine().gotoRoom(shell::rooms::kMainMenu);
      },
      shell::get_text(kPauseTextKey));
  window->parent_view = id();
  confirm_open = true;
  // Keeping the id is enough to follow the window: once it is gone, exists turns false, onStep
  // brings the buttons back and a new tap can open another.
  confirm_window = window->id();
}

void MobileDeviceDrawer::onDrawGui() {
  if (!visible) return;
  const double a = mobile_device_alpha;
  auto button = [a](int sprite, int frame, const shell::ButtonPlacement& p) {
    platform::drawSpriteExt(sprite, frame, p.x, p.y, p.scale, p.scale, 0, platform::c_white, a);
  };
  const shell::TouchButtons& b = mobile_button_positions;
  const Sprites& s = sprites_;
  // The pause button is the way out of a battle, on every machine.
  button(s.pause, 0, pause_button_position);
  if (!touchSeen()) return;
  // In tech mode the three attack buttons all show the charge-chord frame; their places and the
  // keys behind them stay the same.
  if (tech_mode) {
    button(s.action, kFrameChargeChord, b.punch);
    button(s.action, kFrameChargeChord, b.ki_attack);
    button(s.action, kFrameChargeChord, b.block);
  } else {
    button(s.punch, 0, b.punch);
    button(s.ki, 2, b.ki_attack);
    button(s.block, 1, b.block);
  }
  button(s.action, kFrameRush, b.dash);
  if (canTransform) button(s.action, kFrameTransform, b.transform);
  button(s.charge, 3, b.charge);
  const int stick = s.joystick;
  // Base and stick share one sprite and differ only in position and alpha; the stick is added on
  // top only while a finger holds it.
  platform::drawSpriteExt(stick, 0, joystick_base_x, joystick_base_y, kJoystickScale, kJoystickScale, 0,
                          platform::c_white, kJoystickBaseAlpha);
  if (finger)
    platform::drawSpriteExt(stick, 0, stick_x, stick_y, kJoystickScale, kJoystickScale, 0, platform::c_white,
                            kJoystickStickAlpha);
}

// Null in a world without an overlay; the functions below then do nothing, so battle code can call
// them on any machine.
MobileDeviceDrawer* mobileDevice(platform::World& world) { return world.first<MobileDeviceDrawer>(); }

void hideMobileDevice(platform::World& world) {
  if (MobileDeviceDrawer* overlay = mobileDevice(world)) overlay->hideMobileDevice();
}
void showMobileDevice(platform::World& world) {
  if (MobileDeviceDrawer* overlay = mobileDevice(world)) overlay->showMobileDevice();
}
void switchToChargeMode(platform::World& world) {
  if (MobileDeviceDrawer* overlay = mobileDevice(world)) overlay->switchToChargeMode();
}
void disableChargeMode(platform::World& world) {
  if (MobileDeviceDrawer* overlay = mobileDevice(world)) overlay->disableChargeMode();
}
void mobileCanTransform(platform::World& world, bool can_transform) {
  // Controls whether the transform button is drawn and counted in controlAreas.
  if (MobileDeviceDrawer* overlay = mobileDevice(world)) overlay->canTransform = can_transform;
}

}  // namespace combat
