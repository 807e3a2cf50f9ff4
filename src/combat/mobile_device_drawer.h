#pragma once
// The touch overlay of a battle: a joystick, six action buttons and a pause button, laid out from
// the saved `mobile_device_config`. The buttons are virtual keys (a screen rectangle held as its
// key while touched), so the human fighter and its combo manager read touch exactly as they read
// the keyboard; the joystick steers through the human fighter's simulated arrow keys.
//
// Hidden, the overlay draws nothing and injects no keys: its virtual keys are taken away until it
// is shown again, and the joystick lets go. The keys also go when the overlay ends.
//
// Shown, it always draws the pause button (the way out of a battle); the joystick and the six
// buttons draw and work only once the input has seen a finger on the screen in this run, or the
// machine reported a touch screen at start. A mouse never brings them.
#include <vector>

#include "platform/instance.h"
#include "shell/overlays.h"
#include "shell/settings.h"

namespace platform {
class World;
}

namespace combat {

class MobileDeviceDrawer : public platform::Instance, public shell::ConfirmParent {
  GAME_OBJECT(MobileDeviceDrawer, platform::Instance)
 public:
  static constexpr int kDepth = -1;
  static constexpr double kGrabDistance = 170;  // a held first pointer nearer than this takes the stick
  static constexpr int kPauseTextKey = 44;      // "Exit the battle?"
  // The keys the six buttons hold.
  static constexpr int kPunchKey = 90, kKiKey = 88, kChargeKey = 32, kBlockKey = 67, kRushKey = 86, kTransformKey = 84;
  static constexpr double kJoystickScale = 20, kJoystickBaseAlpha = 0.1, kJoystickStickAlpha = 0.5;

  double joystick_base_x = 299, joystick_base_y = 887;
  double joystick_radius = 175;  // the farthest the stick is drawn from the centre
  bool finger = false;           // the joystick is held
  double stick_x = 299, stick_y = 887;
  bool canTransform = false;  // the transform button is drawn
  bool tech_mode = false;     // charge mode: the attack buttons show the charge-chord icon
  double mobile_device_alpha = 0.5;
  shell::ButtonPlacement pause_button_position;
  shell::TouchButtons mobile_button_positions;
  // Virtual-key handles (-1 while hidden).
  int punch = -1, ki = -1, charge = -1, block = -1, rush = -1, transform_action = -1;
  int confirm_window = platform::noone;  // the open pause confirmation

  // Normalises the global layout and copies it.
  void init_mobile_device_layout();
  // A virtual key over (x, y, sprite width x scale, sprite height x scale); its handle.
  int add_mobile_virtual_key(const shell::ButtonPlacement& placement, const char* sprite, int key);
  void hideMobileDevice();
  void showMobileDevice();
  bool shown() const { return visible; }
  // Shown, on a machine that has shown it is touched: the joystick and the six buttons are on.
  bool touchControlsShown() const;
  // The GUI rectangles of what is drawn of the joystick and the buttons (the pause button too),
  // none while the touch controls are off: what the HUD keeps its counters clear of.
  std::vector<platform::BBox> controlAreas() const;
  void switchToChargeMode() { tech_mode = true; }
  void disableChargeMode() { tech_mode = false; }

  void onCreate() override;
  void onStep() override;
  void onDestroy() override;
  void onDraw() override {}
  void onDrawGui() override;

 private:
  void addVirtualKeys();
  void removeVirtualKeys();
  void stepJoystick();
  void releaseJoystick();
  void stepPauseButton();
  void openPauseConfirmation();

  // The overlay's sprites, resolved once at creation: a frame draws without a name look-up.
  struct Sprites {
    int pause = -1, action = -1, joystick = -1, punch = -1, ki = -1, block = -1, charge = -1;
  } sprites_;
};

// The live overlay, or nullptr (a battle without one: every call below then does nothing).
MobileDeviceDrawer* mobileDevice(platform::World& world);
// What the battle and its clash minigames call.
void hideMobileDevice(platform::World& world);
void showMobileDevice(platform::World& world);
// What the human fighter calls: its charge state, and whether its record can transform.
void switchToChargeMode(platform::World& world);
void disableChargeMode(platform::World& world);
void mobileCanTransform(platform::World& world, bool can_transform);

}  // namespace combat
