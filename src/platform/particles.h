#pragma once
// Particles. A ParticleType describes a look and a motion; a ParticleSystem holds live particles,
// steps them and draws them at its depth; emitters of a system spray particles over a region,
// once (a burst) or every step (a stream). A system is an instance of the world, so it draws in
// depth order with the rest of the room and ends with its room or when destroyed, and its
// particles go with it. Particles draw through platform/draw.h in room space (the recorder sees
// them), and every random choice comes from the engine's seeded source, so a headless run draws
// the same particles every time.
#include <cstdint>
#include <vector>

#include "platform/instance.h"

namespace platform {

// The engine's particle shapes, each a generated sprite 64 px across at size 1.
enum class ParticleShape { Pixel, Disk, Square, Line, Star, Circle, Ring, Sphere, Flare, Spark, Explosion, Cloud, Smoke, Snow };
const char* particleShapeSprite(ParticleShape shape);  // "pt_shape_ring" ...

struct ParticleType {
  // Look: a sprite, or the shape when `sprite` is -1.
  int sprite = -1;
  ParticleShape shape = ParticleShape::Pixel;
  bool animate = false;       // the sprite's frames play ...
  bool stretch = false;       // ... spread over the particle's life, else at `frame_speed` frames a step
  bool random_frame = false;  // starts on a random frame (and stays there unless animated)
  double frame_speed = 1;
  // Size (a factor of the sprite's own size) at birth, and its change each step; never below 0.
  double size_min = 1, size_max = 1, size_incr = 0;
  double xscale = 1, yscale = 1;
  // Motion: speed and direction at birth, their change each step, and a swing of the direction
  // of up to `dir_wiggle` degrees either way that changes every step.
  double speed_min = 0, speed_max = 0, speed_incr = 0;
  double dir_min = 0, dir_max = 0, dir_incr = 0, dir_wiggle = 0;
  double gravity = 0, gravity_dir = 270;
  // Orientation at birth and its change each step; `orient_relative` adds the direction of motion.
  double orient_min = 0, orient_max = 0, orient_incr = 0;
  bool orient_relative = false;
  // Colour and alpha at birth, mid-life and death, blended in between. Alpha above 1 draws as 1.
  uint32_t colour1 = 0xFFFFFF, colour2 = 0xFFFFFF, colour3 = 0xFFFFFF;
  double alpha1 = 1, alpha2 = 1, alpha3 = 1;
  // Life in steps, drawn from the range (both ends included).
  int life_min = 100, life_max = 100;
  bool additive = false;

  ParticleType& setShape(ParticleShape s);
  ParticleType& setSprite(int sprite_index, bool animated, bool stretched, bool random_start);
  ParticleType& setSize(double lo, double hi, double incr);
  ParticleType& setScale(double x, double y);
  ParticleType& setSpeed(double lo, double hi, double incr);
  ParticleType& setDirection(double lo, double hi, double incr, double wiggle = 0);
  ParticleType& setGravity(double amount, double dir);
  ParticleType& setOrientation(double lo, double hi, double incr, bool relative);
  ParticleType& setColour(uint32_t c);
  ParticleType& setColour2(uint32_t start, uint32_t end);
  ParticleType& setColour3(uint32_t start, uint32_t middle, uint32_t end);
  ParticleType& setAlpha(double a);
  ParticleType& setAlpha2(double start, double end);  // mid-life is the mean
  ParticleType& setAlpha3(double start, double middle, double end);
  ParticleType& setLife(int lo, int hi);
  ParticleType& setBlend(bool add);

  bool operator==(const ParticleType&) const = default;
};

enum class EmitterShape { Rectangle, Ellipse, Diamond, Line };
enum class EmitterDistribution { Linear, Gaussian };

// A region of the room, x1..x2 by y1..y2. Linear spreads evenly over its area (along its length
// for a line); Gaussian gathers toward the middle and stays inside.
struct EmitterRegion {
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  EmitterShape shape = EmitterShape::Rectangle;
  EmitterDistribution distribution = EmitterDistribution::Linear;
};

struct Particle {
  double x = 0, y = 0;
  double speed = 0, direction = 0;
  double size = 1, orientation = 0, frame = 0;
  int age = 0, life = 1;
  int type = 0;  // the system's copy of its type
};

class ParticleSystem : public Instance {
  GAME_OBJECT(ParticleSystem, Instance)
 public:
  // Steps its particles in its end step (after the room's logic) unless told not to.
  bool automatic_update = true;

  // n particles of the type at a point, or over a region.
  void burst(const ParticleType& type, double x, double y, int n);
  void burstRegion(const ParticleType& type, const EmitterRegion& region, int n);

  // Emitters, by handle. A stream emits n particles every step; a negative n emits one with a
  // chance of 1 in -n.
  int emitterCreate();
  void emitterDestroy(int emitter);
  void emitterRegion(int emitter, const EmitterRegion& region);
  void emitterBurst(int emitter, const ParticleType& type, int n);
  void emitterStream(int emitter, const ParticleType& type, int n);
  bool emitterExists(int emitter) const;

  void clear();
  int count() const { return static_cast<int>(particles_.size()); }
  // Oldest first, the order they draw in.
  const std::vector<Particle>& particles() const { return particles_; }
  // Alpha, colour, frame and drawn angle of a live particle now.
  double alphaOf(const Particle& p) const;
  uint32_t colourOf(const Particle& p) const;

  // One step of every stream and particle (the end step does it when automatic).
  void update();

  void onEndStep() override;
  void onDraw() override;

 private:
  // Particles keep a copy of the type they were born with, so a later change to a shared type
  // changes only the particles emitted after it.
  struct TypeCopy {
    ParticleType type;
    int draw_sprite = -1;
    int frames = 1;
    int users = 0;  // live particles and streams holding it
  };
  struct Emitter {
    bool alive = false;
    EmitterRegion region;
    int stream_type = -1;  // a TypeCopy, or -1 for no stream
    int stream_number = 0;
  };
  int typeCopy(const ParticleType& type);
  void release(int copy);
  void emit(int copy, double x, double y);
  void emitIn(int copy, const EmitterRegion& region, int n);

  std::vector<Particle> particles_;
  std::vector<TypeCopy> types_;
  std::vector<Emitter> emitters_;
};

// A system at a depth of the world.
ParticleSystem* createParticleSystem(World& world, int depth);
// A point of the region, drawn from the engine's random source.
void emitterPoint(const EmitterRegion& region, double& x, double& y);

}  // namespace platform
