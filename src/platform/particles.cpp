/*
 * Steps and draws particles that share stored copies of their types. A burst or stream gets an
 * index into types_ from typeCopy; particles and streams hold that index and are counted as users,
 * and a slot is refilled only when its count is zero. update runs the streams, then ages and moves
 * the particles and closes the gaps left by dead ones, while onDraw turns their state into
 * sprites. Type indices and emitter handles are vector positions, so entries are recycled in place
 * and not erased.
 */
#include "platform/particles.h"

#include <algorithm>
#include <cmath>

#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/mathutil.h"

namespace platform {
namespace {

Random& rng() { return engine().random(); }

// A draw from the range, without touching the random source when there is nothing to choose.
double pick(double lo, double hi) { return lo == hi ? lo : rng().real(lo, hi); }
int pickInt(int lo, int hi) { return lo == hi ? lo : rng().integer(lo, hi); }

// Three stages over a life fraction t in [0, 1].
double stage3(double a, double b, double c, double t) { return t < 0.5 ? lerp(a, b, t * 2) : lerp(b, c, t * 2 - 1); }

// A particle with no life counts as being at its end, which also avoids a division by zero.
double lifeFraction(const Particle& p) { return p.life > 0 ? std::clamp(double(p.age) / p.life, 0.0, 1.0) : 1.0; }

// A gaussian draw in [-1, 1]: the mean of three uniform draws, which needs no rejection loop.
double centred() { return (rng().real(-1, 1) + rng().real(-1, 1) + rng().real(-1, 1)) / 3; }

}  // namespace

const char* particleShapeSprite(ParticleShape shape) {
  switch (shape) {
    case ParticleShape::Pixel: return "pt_shape_pixel";
    case ParticleShape::Disk: return "pt_shape_disk";
    case ParticleShape::Square: return "pt_shape_square";
    case ParticleShape::Line: return "pt_shape_line";
    case ParticleShape::Star: return "pt_shape_star";
    case ParticleShape::Circle: return "pt_shape_circle";
    case ParticleShape::Ring: return "pt_shape_ring";
    case ParticleShape::Sphere: return "pt_shape_sphere";
    case ParticleShape::Flare: return "pt_shape_flare";
    case ParticleShape::Spark: return "pt_shape_spark";
    case ParticleShape::Explosion: return "pt_shape_explosion";
    case ParticleShape::Cloud: return "pt_shape_cloud";
    case ParticleShape::Smoke: return "pt_shape_smoke";
    case ParticleShape::Snow: return "pt_shape_snow";
  }
  return "pt_shape_pixel";
}

ParticleType& ParticleType::setShape(ParticleShape s) {
  shape = s;
  // A sprite of 0 or more would win over the shape in typeCopy, so it has to be cleared.
  sprite = -1;
  return *this;
}
ParticleType& ParticleType::setSprite(int sprite_index, bool animated, bool stretched, bool random_start) {
  sprite = sprite_index;
  animate = animated;
  stretch = stretched;
  random_frame = random_start;
  return *this;
}
ParticleType& ParticleType::setSize(double lo, double hi, double incr) {
  size_min = lo, size_max = hi, size_incr = incr;
  return *this;
}
ParticleType& ParticleType::setScale(double x, double y) {
  xscale = x, yscale = y;
  return *this;
}
ParticleType& ParticleType::setSpeed(double lo, double hi, double incr) {
  speed_min = lo, speed_max = hi, speed_incr = incr;
  return *this;
}
ParticleType& ParticleType::setDirection(double lo, double hi, double incr, double wiggle) {
  dir_min = lo, dir_max = hi, dir_incr = incr, dir_wiggle = wiggle;
  return *this;
}
ParticleType& ParticleType::setGravity(double amount, double dir) {
  gravity = amount, gravity_dir = dir;
  return *this;
}
ParticleType& ParticleType::setOrientation(double lo, double hi, double incr, bool relative) {
  orient_min = lo, orient_max = hi, orient_incr = incr, orient_relative = relative;
  return *this;
}
ParticleType& ParticleType::setColour(uint32_t c) { return setColour3(c, c, c); }
ParticleType& ParticleType::setColour2(uint32_t start, uint32_t end) {
  return setColour3(start, mergeColour(start, end, 0.5), end);
}
ParticleType& ParticleType::setColour3(uint32_t start, uint32_t middle, uint32_t end) {
  // Only the low 24 bits are kept, so colours that differ above them compare equal and can share
  // one type copy.
  colour1 = start & 0xFFFFFF, colour2 = middle & 0xFFFFFF, colour3 = end & 0xFFFFFF;
  return *this;
}
ParticleType& ParticleType::setAlpha(double a) { return setAlpha3(a, a, a); }
ParticleType& ParticleType::setAlpha2(double start, double end) { return setAlpha3(start, (start + end) / 2, end); }
ParticleType& ParticleType::setAlpha3(double start, double middle, double end) {
  alpha1 = start, alpha2 = middle, alpha3 = end;
  return *this;
}
ParticleType& ParticleType::setLife(int lo, int hi) {
  // Takes the ends in either order and raises both to at least 1: setLife(0, -5) gives 1 to 1.
  life_min = std::max(1, std::min(lo, hi)), life_max = std::max(1, std::max(lo, hi));
  return *this;
}
ParticleType& ParticleType::setBlend(bool add) {
  additive = add;
  return *this;
}

void emitterPoint(const EmitterRegion& r, double& x, double& y) {
  // The centre and absolute half sizes let the area shapes accept corners in either order. A line
  // uses its ends as given, since swapping one pair would change its slope.
  const double cx = (r.x1 + r.x2) / 2, cy = (r.y1 + r.y2) / 2, hw = std::abs(r.x2 - r.x1) / 2,
               hh = std::abs(r.y2 - r.y1) / 2;
  const bool gauss = r.distribution == EmitterDistribution::Gaussian;
  switch (r.shape) {
    case EmitterShape::Rectangle: {
      const double u = gauss ? centred() : rng().real(-1, 1), v = gauss ? centred() : rng().real(-1, 1);
      x = cx + u * hw, y = cy + v * hh;
      return;
    }
    case EmitterShape::Ellipse: {
      // Even over the area: the radius grows with the square root of a uniform draw.
      const double a = rng().real(0, 2 * kPi);
      // A draw of 0.25 gives radius 0.5, and that circle holds a quarter of the area, so the
      // spread is even. The gaussian case uses its draw as the radius directly, which crowds the
      // middle.
      const double d = gauss ? std::abs(centred()) : std::sqrt(rng().real(0, 1));
      x = cx + std::cos(a) * d * hw, y = cy + std::sin(a) * d * hh;
      return;
    }
    case EmitterShape::Diamond: {
      // A square turned 45 degrees, mapped onto the region.
      double u = gauss ? centred() : rng().real(-1, 1), v = gauss ? centred() : rng().real(-1, 1);
      // |p| + |q| equals the larger of |u| and |v|, so it stays within 1 and the point within the
      // diamond. The corner u = v = 1 becomes p = 1, q = 0, the right-hand tip.
      const double p = (u + v) / 2, q = (u - v) / 2;
      x = cx + p * hw, y = cy + q * hh;
      return;
    }
    case EmitterShape::Line: {
      // centred gives -1 to 1; shifted to 0 to 1, its most likely value falls on the middle of the
      // line.
      const double t = gauss ? (centred() + 1) / 2 : rng().real(0, 1);
      x = lerp(r.x1, r.x2, t), y = lerp(r.y1, r.y2, t);
      return;
    }
  }
  // Reached only by a shape value outside the enum, which gets the centre.
  x = cx, y = cy;
}

// Returns a copy in use that equals the type, else fills the first unused slot, else appends. A
// new copy has no users yet, so the caller must emit a particle or count a stream before the next
// call, which could otherwise refill the slot. Appending may move types_, so references into it
// must not be held across this call.
int ParticleSystem::typeCopy(const ParticleType& type) {
  int free_slot = -1;
  for (int i = 0; i < static_cast<int>(types_.size()); ++i) {
    // An equal copy without users is not matched; it is built anew, with its sprite and frame
    // count looked up again.
    if (types_[i].users > 0 && types_[i].type == type) return i;
    if (types_[i].users == 0 && free_slot < 0) free_slot = i;
  }
  TypeCopy copy;
  copy.type = type;
  copy.draw_sprite = type.sprite >= 0 ? type.sprite : spriteIndex(particleShapeSprite(type.shape));
  // At least 1, because update takes a remainder by this count and fmod by zero gives NaN.
  copy.frames = std::max(1, spriteFrames(copy.draw_sprite));
  if (free_slot >= 0) {
    types_[free_slot] = copy;
    return free_slot;
  }
  types_.push_back(copy);
  return static_cast<int>(types_.size()) - 1;
}

// Accepts -1, so callers need not check whether a stream was set. The slot stays in place at zero
// users, as other particles and streams refer to types_ by position.
void ParticleSystem::release(int copy) {
  if (copy >= 0 && copy < static_cast<int>(types_.size()) && types_[copy].users > 0) --types_[copy].users;
}

void ParticleSystem::emit(int copy, double x, double y) {
  TypeCopy& tc = types_[copy];
  const ParticleType& t = tc.type;
  Particle p;
  p.x = x, p.y = y;
  p.type = copy;
  // The order of these draws is part of a repeatable run: moving one, or giving a fixed range two
  // different ends, shifts every later value from the shared random source.
  p.life = pickInt(t.life_min, t.life_max);
  p.size = std::max(0.0, pick(t.size_min, t.size_max));
  p.speed = pick(t.speed_min, t.speed_max);
  p.direction = pick(t.dir_min, t.dir_max);
  p.orientation = pick(t.orient_min, t.orient_max);
  p.frame = t.random_frame && tc.frames > 1 ? rng().integer(0, tc.frames - 1) : 0;
  // Paired with the release in update or clear. Without it the slot could be refilled while this
  // particle still points at it.
  ++tc.users;
  particles_.push_back(p);
}

void ParticleSystem::emitIn(int copy, const EmitterRegion& region, int n) {
  for (int i = 0; i < n; ++i) {
    double x, y;
    emitterPoint(region, x, y);
    emit(copy, x, y);
  }
}

void ParticleSystem::burst(const ParticleType& type, double x, double y, int n) {
  // Leaving before typeCopy avoids storing a copy that nothing would use.
  if (n <= 0) return;
  const int copy = typeCopy(type);
  for (int i = 0; i < n; ++i) emit(copy, x, y);
}

void ParticleSystem::burstRegion(const ParticleType& type, const EmitterRegion& region, int n) {
  if (n <= 0) return;
  emitIn(typeCopy(type), region, n);
}

int ParticleSystem::emitterCreate() {
  for (int i = 0; i < static_cast<int>(emitters_.size()); ++i)
    if (!emitters_[i].alive) {
      // The slot of a destroyed emitter is handed out again, so an old handle can come to name a
      // new emitter.
      emitters_[i] = Emitter{.alive = true};
      return i;
    }
  emitters_.push_back(Emitter{.alive = true});
  return static_cast<int>(emitters_.size()) - 1;
}

bool ParticleSystem::emitterExists(int emitter) const {
  return emitter >= 0 && emitter < static_cast<int>(emitters_.size()) && emitters_[emitter].alive;
}

void ParticleSystem::emitterDestroy(int emitter) {
  if (!emitterExists(emitter)) return;
  // Only the stream's hold is given up; particles already emitted have their own and live out
  // their lives.
  release(emitters_[emitter].stream_type);
  emitters_[emitter] = Emitter{};
}

void ParticleSystem::emitterRegion(int emitter, const EmitterRegion& region) {
  if (emitterExists(emitter)) emitters_[emitter].region = region;
}

void ParticleSystem::emitterBurst(int emitter, const ParticleType& type, int n) {
  if (emitterExists(emitter) && n > 0) emitIn(typeCopy(type), emitters_[emitter].region, n);
}

void ParticleSystem::emitterStream(int emitter, const ParticleType& type, int n) {
  if (!emitterExists(emitter)) return;
  Emitter& e = emitters_[emitter];
  // Any earlier stream is dropped first, and its slot may be refilled by the lookup below. With n
  // at 0 the emitter is left with no stream.
  release(e.stream_type);
  e.stream_type = -1;
  e.stream_number = n;
  if (n == 0) return;
  e.stream_type = typeCopy(type);
  // The stream is a user in its own right, which keeps its copy while none of its particles are
  // alive.
  ++types_[e.stream_type].users;
}

void ParticleSystem::clear() {
  // Only the particles' holds are released. Streams keep theirs and emit again on the next update.
  for (const Particle& p : particles_) release(p.type);
  particles_.clear();
}

double ParticleSystem::alphaOf(const Particle& p) const {
  const ParticleType& t = types_[p.type].type;
  // Clamped after blending: alphas 2, 1, 0 draw fully opaque up to mid-life, then fade, giving 0.5
  // at three quarters.
  return std::clamp(stage3(t.alpha1, t.alpha2, t.alpha3, lifeFraction(p)), 0.0, 1.0);
}

uint32_t ParticleSystem::colourOf(const Particle& p) const {
  const ParticleType& t = types_[p.type].type;
  if (t.colour1 == t.colour2 && t.colour2 == t.colour3) return t.colour1;
  const double f = lifeFraction(p);
  return f < 0.5 ? mergeColour(t.colour1, t.colour2, f * 2) : mergeColour(t.colour2, t.colour3, f * 2 - 1);
}

void ParticleSystem::update() {
  // Streams first, so a stream's new particles take their first step with the rest.
  for (const Emitter& e : emitters_) {
    if (!e.alive || e.stream_type < 0) continue;
    if (e.stream_number > 0) {
      emitIn(e.stream_type, e.region, e.stream_number);
    } else if (rng().integer(1, -e.stream_number) == 1) {
      emitIn(e.stream_type, e.region, 1);
    }
  }
  // Survivors are copied down over the dead, which keeps them oldest first. kept never passes i,
  // so no unread particle is overwritten.
  size_t kept = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    // Age rises before the test, so a life of 3 is stepped at ages 1, 2 and 3 and removed by the
    // fourth update.
    if (++p.age > p.life) {
      release(p.type);
      continue;
    }
    const TypeCopy& tc = types_[p.type];
    const ParticleType& t = tc.type;
    p.speed = std::max(0.0, p.speed + t.speed_incr);
    p.direction += t.dir_incr;
    // Motion and gravity are added as vectors, then turned back into speed and direction. Speed 3
    // at 0 degrees with gravity 4 at 270 becomes speed 5 at about 307.
    if (t.gravity != 0) {
      const double vx = lengthdir_x(p.speed, p.direction) + lengthdir_x(t.gravity, t.gravity_dir);
      const double vy = lengthdir_y(p.speed, p.direction) + lengthdir_y(t.gravity, t.gravity_dir);
      p.speed = std::hypot(vx, vy);
      // With no movement there is no angle to measure, and point_direction would return 0, so the
      // last direction is kept.
      if (p.speed > 0) p.direction = point_direction(0, 0, vx, vy);
    }
    if (p.speed != 0) {
      // The swing bends this step's movement only; p.direction is untouched, so swings do not add
      // up.
      const double dir = t.dir_wiggle != 0 ? p.direction + rng().real(-t.dir_wiggle, t.dir_wiggle) : p.direction;
      p.x += lengthdir_x(p.speed, dir);
      p.y += lengthdir_y(p.speed, dir);
    }
    p.size = std::max(0.0, p.size + t.size_incr);
    p.orientation += t.orient_incr;
    // The remainder wraps the animation: with 4 frames, 3.5 plus 1 becomes 0.5. A stretched one is
    // worked out from age in onDraw instead.
    if (t.animate && !t.stretch) p.frame = std::fmod(p.frame + t.frame_speed, tc.frames);
    particles_[kept++] = p;
  }
  particles_.resize(kept);
}

void ParticleSystem::onEndStep() {
  if (automatic_update) update();
}

void ParticleSystem::onDraw() {
  const BlendMode before = getBlendMode();
  BlendMode current = before;
  for (const Particle& p : particles_) {
    const TypeCopy& tc = types_[p.type];
    const ParticleType& t = tc.type;
    if (p.size <= 0) continue;
    const double alpha = alphaOf(p);
    if (alpha <= 0) continue;
    const BlendMode want = t.additive ? BlendMode::Add : BlendMode::Normal;
    // The mode changes only where neighbouring particles differ, and the one found at entry is put
    // back after the loop.
    if (want != current) setBlendMode(current = want);
    // The factor keeps the end of life on the last frame: with 8 frames, 1 * 8 * 0.9999 floors to
    // 7, not 8.
    const double frame = t.animate && t.stretch ? std::floor(lifeFraction(p) * tc.frames * 0.9999) : p.frame;
    const double angle = p.orientation + (t.orient_relative ? p.direction : 0);
    drawSpriteExt(tc.draw_sprite, frame, p.x, p.y, p.size * t.xscale, p.size * t.yscale, angle, colourOf(p), alpha);
  }
  if (current != before) setBlendMode(before);
}

ParticleSystem* createParticleSystem(World& world, int depth) { return world.createDepth<ParticleSystem>(0, 0, depth); }

}  // namespace platform
