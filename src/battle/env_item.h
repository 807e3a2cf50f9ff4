#pragma once
// Arena hazards of a battle (`env_item` of the battle data): not fighters, no hit points, no
// team, never framed by the camera. The one there is, the core boss, watches the player's
// fighter with two eyes and fires bursts of rays at it for the whole battle.
#include "platform/instance.h"

namespace battle {

// What the battle controller makes and starts: `init(target)` once, after the fighters.
class EnvItemBase : public platform::Instance {
  GAME_OBJECT(EnvItemBase, platform::Instance)
 public:
  int target = platform::noone;
  virtual void init(int new_target) { target = new_target; }
};

struct Point {
  double x = 0, y = 0;
};

class QuarroxCoreBoss : public EnvItemBase {
  GAME_OBJECT(QuarroxCoreBoss, EnvItemBase)
 public:
  static constexpr int kDepth = 10;
  static constexpr Point kEye1{661, 750}, kEye2{736, 760};  // eye 2 is also the muzzle
  static constexpr double kIrisTravel = 10, kPullDistance = 50;
  static constexpr int kAlarmBloom = 0, kAlarmFire = 1;

  int iris_sprite = -1;

  // Starts the firing cycle: the first bloom is due 22 frames later (later while the target is
  // in its intro).
  void init(int new_target) override;
  // Where the iris of the eye at `centre` sits while it watches `target`: 10 px toward it, less
  // within 50 px. `target` nullptr (no target yet): the centre.
  static Point irisPosition(Point centre, const Point* target);

  void onCreate() override;
  void onAlarm(int index) override;
  void onDraw() override;

 private:
  void fire();
};

class CoreQuarroxRay : public platform::Instance {
  GAME_OBJECT(CoreQuarroxRay, platform::Instance)
 public:
  static constexpr double kSpeed = 18;
  static constexpr double kMarkerInset = 16;

  int target = platform::noone;  // the one fighter it can hit
  bool active = true;
  double ray_direction = 0;

  void launch(int new_target, double direction);
  bool shouldDoDamage() const { return true; }
  // The alert marker's place for a ray at (x, y): inside the camera rectangle shrunk by 16 px.
  static Point markerPosition(double x, double y, double left, double top, double width, double height);

  void onCreate() override;
  void onStep() override;
  void onOutsideRoom() override { destroy(); }
  void onDraw() override;

 private:
  void explode(bool unless_playing);
};

}  // namespace battle
