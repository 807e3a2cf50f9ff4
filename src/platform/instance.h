#pragma once
// Object kinds and instances: the unit of game behaviour. An object kind is a C++ class derived
// from Instance (declared with GAME_OBJECT); its events are virtual methods, and a child that
// extends a parent's event calls Super::onStep() (or the like) around its own code.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

inline constexpr int noone = -4;  // "no instance" wherever an id is expected

struct ObjectKind {
  const char* name;
  const ObjectKind* parent;
  bool isA(const ObjectKind& other) const {
    for (const ObjectKind* k = this; k; k = k->parent)
      if (k == &other) return true;
    return false;
  }
};

#define GAME_OBJECT(Class, Parent)                                            \
 public:                                                                      \
  using Super [[maybe_unused]] = Parent;                                                     \
  static const ::platform::ObjectKind& staticKind() {                         \
    static const ::platform::ObjectKind kind{#Class, &Parent::staticKind()};  \
    return kind;                                                              \
  }                                                                           \
  const ::platform::ObjectKind& kind() const override { return staticKind(); }

class World;
class Instance;
using TimelineAction = std::function<void(Instance&)>;

struct BBox {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
};

class Instance {
 public:
  static const ObjectKind& staticKind() {
    static const ObjectKind kind{"Instance", nullptr};
    return kind;
  }
  virtual const ObjectKind& kind() const { return staticKind(); }
  virtual ~Instance() = default;

  bool isA(const ObjectKind& k) const { return kind().isA(k); }
  template <class T>
  bool is() const { return isA(T::staticKind()); }
  const char* objectName() const { return kind().name; }

  int id() const { return id_; }
  bool alive() const { return alive_; }
  World& world() const { return *world_; }
  // Runs the destroy and clean-up events now; the memory goes at the end of the current phase,
  // so the caller's code (and this instance's own running event) may still read it.
  void destroy();

  // Events.
  virtual void onCreate() {}
  virtual void onBeginStep() {}
  virtual void onStep() {}
  virtual void onEndStep() {}
  virtual void onAlarm(int /*index*/) {}
  virtual void onPreDraw() {}  // after the timelines and the animation, before anything draws
  virtual void onDraw() { drawSelf(); }
  virtual void onDrawGui() {}
  virtual void onDestroy() {}
  virtual void onCleanUp() {}
  virtual void onAnimationEnd() {}
  virtual void onOutsideRoom() {}
  virtual void onGameStart() {}
  virtual void onRoomStart() {}
  virtual void onRoomEnd() {}
  virtual void onKeyDown(int /*vk*/) {}      // every step the key is held
  virtual void onKeyPressed(int /*vk*/) {}
  virtual void onKeyReleased(int /*vk*/) {}
  virtual void onTap(double /*gui_x*/, double /*gui_y*/) {}
  virtual void onBroadcast(const std::string& /*message*/) {}
  // Collision events: the kinds this object wants to hear about, and the event itself, run
  // every step while the two bounding boxes overlap.
  virtual const std::vector<const ObjectKind*>& collisionKinds() const;
  virtual void onCollision(Instance& /*other*/) {}

  // Draws the instance's sprite with its image state (what a draw event does by default).
  void drawSelf();

  // Position and motion. speed/direction and hspeed/vspeed are two views of one vector.
  double x = 0, y = 0;
  double xstart = 0, ystart = 0;
  double xprevious = 0, yprevious = 0;
  double speed() const { return speed_; }
  double direction() const { return direction_; }
  double hspeed() const { return hspeed_; }
  double vspeed() const { return vspeed_; }
  void setSpeed(double s);
  void setDirection(double d);
  void setHspeed(double h);
  void setVspeed(double v);
  void motionSet(double dir, double spd);
  void motionAdd(double dir, double spd);
  double gravity = 0;
  double gravity_direction = 270;
  double friction = 0;

  // Sprite state. Sprite indices come from the sprite registry; -1 is no sprite.
  int sprite_index = -1;
  int mask_index = -1;  // -1: collide with the sprite's own box
  double image_index = 0;
  double image_speed = 1;  // sprite frames per game step
  double image_xscale = 1, image_yscale = 1;
  double image_angle = 0;
  uint32_t image_blend = 0xFFFFFF;  // blue in the high byte
  double image_alpha = 1;
  bool visible = true;
  bool persistent = false;  // survives room changes
  int depth = 0;            // lower is drawn in front
  int image_number() const;
  BBox bbox() const;  // in room space, from the mask (or sprite) and the image scale

  // Alarms count down once a step and fire at zero; -1 is off.
  std::array<int, 12> alarm{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

  // The playing timeline.
  int timeline_index = -1;
  double timeline_position = 0;
  double timeline_speed = 1;
  bool timeline_running = false;
  bool timeline_loop = false;
  // An action at one step of a timeline for this instance only; the shared timeline is untouched.
  void addTimelineMoment(int timeline, int step, TimelineAction action);
  struct ExtraMoment {
    int timeline;
    int step;
    TimelineAction action;
  };
  const std::vector<ExtraMoment>& extraMoments() const { return extra_moments_; }

 private:
  friend class World;
  friend class Engine;
  void syncComponents();
  void syncPolar();

  World* world_ = nullptr;
  int id_ = noone;
  uint64_t order_ = 0;  // creation order: ties between equal depths
  bool alive_ = true;
  bool outside_ = false;
  double speed_ = 0, direction_ = 0, hspeed_ = 0, vspeed_ = 0;
  std::vector<ExtraMoment> extra_moments_;
};

}  // namespace platform
