// The particle service: lives within their range, alpha through its three stages, bursts inside
// their region, motion, drawing through the recorder, and the same particles for the same seed.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "platform/art.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/particles.h"

using namespace platform;

namespace {

// Steps a real engine whose renderer records draw commands, so a test can compare the particles a
// system holds with what the last frame drew. The fixture starts a room, creates one particle
// system in its world and keeps raw pointers to the recorder and the system. A test sets up a
// particle type, bursts it, usually steps the engine, and then reads counts, values or commands.
// The seed is fixed, so random lives, places and emissions repeat from run to run. The replay test
// at the end builds engines of its own to compare seeds.
class ParticlesTest : public ::testing::Test {
 protected:
  explicit ParticlesTest(uint64_t seed = 7) : engine(EngineConfig{.seed = seed}) {
    engine.log().setEcho(false);
    auto rec = std::make_unique<RecordingRenderer>();
    // Taken before the move, which leaves rec empty. The engine owns the renderer from then on, so
    // this pointer is good only while the engine keeps it.
    recorder = rec.get();
    engine.setRenderer(std::move(rec));
    engine.rooms().add({.name = "room", .width = 1920, .height = 1080});
    engine.start("room");
    system = createParticleSystem(engine.world(), -50);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
  // Counts in the latest frame only, because the recorder's list starts anew with each one; the
  // comparison adds 1 or 0.
  int drawnWith(int sprite) const {
    int n = 0;
    for (const auto& c : recorder->commands()) n += c.sprite == sprite;
    return n;
  }

  Engine engine;
  RecordingRenderer* recorder = nullptr;
  ParticleSystem* system = nullptr;
};

TEST_F(ParticlesTest, EachParticleLivesWithinItsLifeRange) {
  ParticleType t;
  t.setShape(ParticleShape::Disk).setLife(20, 30);
  system->burst(t, 100, 100, 200);
  std::vector<int> lives;
  for (const Particle& p : system->particles()) lives.push_back(p.life);
  for (int life : lives) {
    EXPECT_GE(life, 20);
    EXPECT_LE(life, 30);
  }
  EXPECT_NE(*std::min_element(lives.begin(), lives.end()), *std::max_element(lives.begin(), lives.end()));
  // Every one is still there for the shortest life, and none is left after the longest.
  steps(20);
  EXPECT_EQ(system->count(), 200);
  // A particle is still counted after as many steps as its life and goes on the next one. After
  // step 30 just those with life 30 remain, and step 31 removes them.
  steps(10);
  EXPECT_GT(system->count(), 0);
  steps(1);
  EXPECT_EQ(system->count(), 0);
}

TEST_F(ParticlesTest, ExactLifeLastsThatManyDrawnFrames) {
  ParticleType t;
  t.setShape(ParticleShape::Ring).setLife(5, 5);
  system->burst(t, 0, 0, 1);
  const int ring = spriteIndex("pt_shape_ring");
  int drawn = 0;
  for (int i = 0; i < 8; ++i) {
    engine.step();
    drawn += drawnWith(ring);
  }
  EXPECT_EQ(drawn, 5);
}

TEST_F(ParticlesTest, AlphaPassesThroughItsThreeStages) {
  ParticleType t;
  t.setShape(ParticleShape::Disk).setAlpha3(0.2, 1.0, 0.4).setLife(100, 100);
  system->burst(t, 0, 0, 1);
  const Particle& p = system->particles()[0];
  EXPECT_NEAR(system->alphaOf(p), 0.2, 1e-9);  // at birth
  // A quarter of the life is half of the first stage: 0.2 + 0.5 * (1.0 - 0.2) = 0.6. From here on
  // the particle is fetched again after stepping, not read through the earlier reference.
  steps(25);
  EXPECT_NEAR(system->alphaOf(system->particles()[0]), 0.6, 1e-9);  // halfway to the middle
  steps(25);
  EXPECT_NEAR(system->alphaOf(system->particles()[0]), 1.0, 1e-9);
  steps(50);
  EXPECT_NEAR(system->alphaOf(system->particles()[0]), 0.4, 1e-9);  // its last frame
  // What is drawn is the same value.
  EXPECT_NEAR(recorder->commands().back().alpha, 0.4, 1e-9);
}

TEST_F(ParticlesTest, AlphaAboveOneDrawsAsOne) {
  ParticleType t;
  t.setShape(ParticleShape::Ring).setAlpha2(0.5, 2).setLife(10, 10);
  system->burst(t, 0, 0, 1);
  // An even climb from 0.5 to 2 over 10 steps stands at 1.85 after nine, well above 1 while the
  // particle still lives.
  steps(9);
  EXPECT_DOUBLE_EQ(recorder->commands().back().alpha, 1.0);
}

TEST_F(ParticlesTest, BurstsLandInsideTheirRegion) {
  struct Case {
    EmitterShape shape;
    EmitterDistribution distribution;
  };
  const Case cases[] = {{EmitterShape::Ellipse, EmitterDistribution::Linear},
                        {EmitterShape::Ellipse, EmitterDistribution::Gaussian},
                        {EmitterShape::Rectangle, EmitterDistribution::Linear},
                        {EmitterShape::Rectangle, EmitterDistribution::Gaussian},
                        {EmitterShape::Diamond, EmitterDistribution::Linear}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shape) * 10 + static_cast<int>(c.distribution));
    // Particles left from the case before would be measured against the wrong shape.
    system->clear();
    const EmitterRegion region{.x1 = 300, .x2 = 500, .y1 = 100, .y2 = 180, .shape = c.shape, .distribution = c.distribution};
    ParticleType t;
    t.setShape(ParticleShape::Disk);
    system->burstRegion(t, region, 500);
    double left = 1e9, right = -1e9;
    for (const Particle& p : system->particles()) {
      // Places are scaled to the region: its centre (400, 140) becomes 0 and its edges become -1
      // and 1, so one limit of 1 serves all three shapes. The 1e-9 allows for rounding.
      const double u = (p.x - 400) / 100, v = (p.y - 140) / 40;
      switch (c.shape) {
        case EmitterShape::Ellipse: EXPECT_LE(u * u + v * v, 1 + 1e-9); break;
        case EmitterShape::Diamond: EXPECT_LE(std::abs(u) + std::abs(v), 1 + 1e-9); break;
        default: EXPECT_LE(std::max(std::abs(u), std::abs(v)), 1 + 1e-9); break;
      }
      left = std::min(left, p.x), right = std::max(right, p.x);
    }
    // Spread over the region, not heaped on its centre.
    EXPECT_LT(left, 370);
    EXPECT_GT(right, 430);
  }
}

TEST_F(ParticlesTest, AnEmitterBurstsOverItsRegionAndStreams) {
  const int e = system->emitterCreate();
  system->emitterRegion(e, {.x1 = 0, .x2 = 10, .y1 = 0, .y2 = 10});
  ParticleType t;
  // A life of 1000 outlasts the 318 steps of this test, so the count changes only by what the
  // emitter adds.
  t.setShape(ParticleShape::Pixel).setLife(1000, 1000);
  system->emitterBurst(e, t, 3);
  EXPECT_EQ(system->count(), 3);
  system->emitterStream(e, t, 2);
  steps(4);
  EXPECT_EQ(system->count(), 3 + 8);
  system->emitterStream(e, t, 0);
  steps(4);
  EXPECT_EQ(system->count(), 11);
  // A negative number is a chance per step: some steps emit one, some none.
  system->emitterStream(e, t, -3);
  // With one chance in three, 300 steps give about 100 particles, and the limits of 50 and 150
  // leave wide room on both sides.
  steps(300);
  EXPECT_GT(system->count(), 11 + 50);
  EXPECT_LT(system->count(), 11 + 150);
  system->emitterDestroy(e);
  EXPECT_FALSE(system->emitterExists(e));
  const int before = system->count();
  steps(10);
  EXPECT_EQ(system->count(), before);
}

TEST_F(ParticlesTest, MotionGravityAndSizeFollowTheType) {
  ParticleType t;
  t.setShape(ParticleShape::Disk).setSpeed(4, 4, 0).setDirection(0, 0, 0).setGravity(1, 270).setSize(1, 1, -0.25)
      .setLife(50, 50);
  system->burst(t, 100, 100, 1);
  // Gravity is added before the move; the other way round y would go 0 and then 1, to 101. The
  // size loses 0.25 twice.
  steps(2);
  const Particle& p = system->particles()[0];
  EXPECT_NEAR(p.x, 108, 1e-9);
  EXPECT_NEAR(p.y, 103, 1e-9);  // pulled down 1, then 2
  EXPECT_NEAR(p.size, 0.5, 1e-9);
  // At size 0 it is no longer drawn, though it still lives.
  steps(3);
  EXPECT_EQ(system->count(), 1);
  EXPECT_EQ(drawnWith(spriteIndex("pt_shape_disk")), 0);
}

TEST_F(ParticlesTest, AStretchedSpriteShowsEveryFrameOverItsLifeAndTurnsWithItsMotion) {
  SpriteArt eight{.info = {.name = "spr_test_eight", .frames = 8, .width = 4, .height = 4}};
  for (int i = 0; i < 8; ++i) eight.frames.push_back(Image(4, 4));
  engine.art().add(eight);
  const int sprite = spriteIndex("spr_test_eight");
  ParticleType t;
  t.setSprite(sprite, true, true, false).setSpeed(1, 1, 0).setDirection(90, 90, 0).setOrientation(10, 10, 0, true)
      .setLife(16, 16);
  system->burst(t, 0, 0, 1);
  std::map<int, int> frames;
  // Sixteen steps over eight frames give each frame two steps. The drawn angle is the orientation
  // of 10 plus the direction of 90.
  for (int i = 0; i < 16; ++i) {
    engine.step();
    for (const auto& c : recorder->commands())
      if (c.sprite == sprite) {
        ++frames[c.frame];
        EXPECT_DOUBLE_EQ(c.angle, 100);
      }
  }
  EXPECT_EQ(frames.size(), 8u);
  EXPECT_EQ(frames.rbegin()->first, 7);
}

TEST_F(ParticlesTest, ALaterChangeToASharedTypeLeavesEarlierParticlesAlone) {
  ParticleType t;
  t.setShape(ParticleShape::Ring).setColour(c_red).setLife(10, 10);
  system->burst(t, 0, 0, 1);
  // The same object is changed, so a particle that only pointed at its type would turn blue too.
  t.setColour(c_blue);
  system->burst(t, 0, 0, 1);
  EXPECT_EQ(system->colourOf(system->particles()[0]), c_red);
  EXPECT_EQ(system->colourOf(system->particles()[1]), c_blue);
}

TEST_F(ParticlesTest, AdditiveParticlesDrawAddedAndTheBlendModeComesBack) {
  ParticleType glow, plain;
  glow.setShape(ParticleShape::Flare).setBlend(true);
  plain.setShape(ParticleShape::Flare);
  system->burst(glow, 0, 0, 1);
  system->burst(plain, 0, 0, 1);
  steps(1);
  ASSERT_EQ(recorder->commands().size(), 2u);
  EXPECT_EQ(recorder->commands()[0].blend, BlendMode::Add);
  EXPECT_EQ(recorder->commands()[1].blend, BlendMode::Normal);
  EXPECT_EQ(getBlendMode(), BlendMode::Normal);
  EXPECT_EQ(recorder->commands()[0].layer, Layer::Room);
}

TEST_F(ParticlesTest, ParticlesGoWithTheirSystemAndWithTheRoom) {
  ParticleType t;
  t.setShape(ParticleShape::Disk);
  system->burst(t, 0, 0, 10);
  system->destroy();
  steps(1);
  EXPECT_TRUE(recorder->commands().empty());
  auto* other = createParticleSystem(engine.world(), 0);
  other->burst(t, 0, 0, 10);
  // The id is kept because the room change takes the system with it, and the pointer must not be
  // used after that.
  const int id = other->id();
  engine.rooms().add({.name = "next"});
  engine.gotoRoom("next");
  steps(1);
  EXPECT_FALSE(engine.world().exists(id));
}

// The same seed gives the same particles, drawn the same way.
std::vector<DrawCommand> seededRun(uint64_t seed) {
  Engine engine(EngineConfig{.seed = seed});
  engine.log().setEcho(false);
  auto rec = std::make_unique<RecordingRenderer>();
  RecordingRenderer* recorder = rec.get();
  engine.setRenderer(std::move(rec));
  engine.rooms().add({.name = "room"});
  engine.start("room");
  ParticleSystem* ps = createParticleSystem(engine.world(), 0);
  ParticleType t;
  // Nothing can drop out within 20 steps: the shortest life is 30 and the smallest size is 0.5 -
  // 20 * 0.01 = 0.3, so all 50 particles are drawn.
  t.setShape(ParticleShape::Spark).setSpeed(1, 5, 0).setDirection(0, 359, 2, 5).setSize(0.5, 1.5, -0.01)
      .setLife(30, 60);
  ps->burstRegion(t, {.x1 = 0, .x2 = 400, .y1 = 0, .y2 = 300, .shape = EmitterShape::Ellipse}, 50);
  for (int i = 0; i < 20; ++i) engine.step();
  return recorder->commands();
}

TEST(ParticlesReplay, TheSameSeedDrawsTheSameParticles) {
  const auto a = seededRun(11), b = seededRun(11), c = seededRun(12);
  ASSERT_EQ(a.size(), b.size());
  // Two empty runs would be equal in size and the loop would check nothing.
  ASSERT_FALSE(a.empty());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].x, b[i].x);
    EXPECT_EQ(a[i].y, b[i].y);
    EXPECT_EQ(a[i].xscale, b[i].xscale);
  }
  EXPECT_NE(a[0].x, c[0].x);
}

}  // namespace
