// The small ki blast on its target (hit, block, passing through), its freeze and its ends, and
// the ground ki's hits.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/ki_hurteable.h"
#include "energy_fixture.h"
#include "platform/mathutil.h"

namespace testing_combat {
namespace {

namespace S = combat::FighterState;
using combat::obj_ki_small;

class KiSmallTest : public EnergyTest {
 protected:
  // A blast of the human's at the point, flying right at 30 px a frame.
  obj_ki_small* blast(double x, double y, double damage = 6) {
    auto* b = engine.world().create<obj_ki_small>(x, y);
    b->sprite_index = human->sprite_ki;
    b->delegate = human->id();
    b->objetivo = cpu->id();
    b->damage = damage;
    b->setHspeed(30);
    return b;
  }
};

TEST_F(KiSmallTest, ABlastOnItsTargetByTheTargetsState) {
  struct Case {
    const char* what;
    int state;
    bool vulnerable;
    bool hurts, ends;
  };
  const Case cases[] = {{"flying", S::VOLANDO, true, true, true},
                        {"blocking", S::BLOCK, true, false, true},
                        {"in a special", S::SPECIAL, false, false, false},
                        {"knocked out", S::DEFEAT, true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cpu->toNormalstate(true);
    cpu->changeState(c.state);
    if (c.state == S::SPECIAL) {  // a move holds it there
      cpu->timeline_index = defineHeldMove(910);
      cpu->timeline_position = 0;
      cpu->timeline_running = true;
    }
    cpu->vulnerable = c.vulnerable;
    cpu->alarm[combat::PlayerBase::kAlarmNormal] = -1;
    cpu->hp = 1000;
    const double landed = human->getTotalDamage();
    obj_ki_small* b = blast(cpu->x - 5, cpu->y);
    const int id = b->id();
    steps(1);
    EXPECT_EQ(cpu->hp, c.hurts ? 994 : 1000);
    EXPECT_EQ(human->getTotalDamage() - landed, c.hurts ? 6 : 0);
    EXPECT_EQ(!alive(id), c.ends);
    if (c.hurts) {
      EXPECT_EQ(cpu->state, S::HURT);
    }
    if (alive(id)) b->destroy();
  }
}

TEST_F(KiSmallTest, ABlastTurnsAtMostOneDegreeAFrameAndIgnoresAKnockedOutTarget) {
  obj_ki_small* b = blast(1000, 800);
  b->setHspeed(-30);  // fired away from a target on its right
  cpu->x = 1600;
  for (int n = 0; n < 20; ++n) {
    const double before = b->direction();
    steps(1);
    EXPECT_LE(std::abs(platform::angle_difference(b->direction(), before)), 1 + 1e-9);
  }
  cpu->changeState(S::DEFEAT);
  const double dir = b->direction();
  steps(3);
  EXPECT_DOUBLE_EQ(b->direction(), dir);
}

TEST_F(KiSmallTest, PausesKeepTheFirstSpeedAndALaterBlastIsNotWoken) {
  obj_ki_small* early = blast(200, 300);
  human->pause();
  cpu->pause();  // a second freeze of every blast
  obj_ki_small* late = blast(200, 500);
  cpu->despause();
  EXPECT_DOUBLE_EQ(early->speed(), 30);
  EXPECT_TRUE(early->active);
  EXPECT_DOUBLE_EQ(late->speed(), 30);
  EXPECT_FALSE(late->is_pause);
  human->despause();
  EXPECT_DOUBLE_EQ(early->speed(), 30);
}

TEST_F(KiSmallTest, ABigBallSwallowsABlastAndAShortBlastEndsItself) {
  combat::KiBig* ball = combat::createStaticKi(*human, ballSprite(), 1500, 300);
  obj_ki_small* swallowed = blast(1500, 300);
  obj_ki_small* short_lived = blast(100, 1000);
  short_lived->setHspeed(0);
  short_lived->setLifeType(combat::KiLifeType::SHORT);
  // Ids, not pointers: the swallowed and the short blasts are freed when they end.
  const int swallowed_id = swallowed->id(), ball_id = ball->id(), short_id = short_lived->id();
  steps(1);
  EXPECT_FALSE(alive(swallowed_id));
  EXPECT_TRUE(alive(ball_id));
  steps(9);
  EXPECT_FALSE(alive(short_id));
}

TEST_F(KiSmallTest, TheGroundKiHitsEveryFifteenFramesForItsLife) {
  human->changeState(S::SPECIAL_LAUNCHING_DELAY_POWER);
  combat::obj_ki_hurteable* zone = combat::dispararKiEnZona(*human, ballSprite(), cpu->x, cpu->y);
  zone->image_xscale = zone->image_yscale = 3;
  const int id = zone->id();
  EXPECT_EQ(human->rafagaKi, id);
  int hits = 0;
  double hp = cpu->hp;
  const double zx = zone->x, zy = zone->y;  // the zone is freed at the end of its life
  for (int n = 0; n < 90; ++n) {
    cpu->x = zx;  // it stays inside
    cpu->y = zy;
    steps(1);
    hits += cpu->hp < hp;
    hp = cpu->hp;
  }
  EXPECT_EQ(hits, 6);  // frames 1, 16, 31, 46, 61, 76 of 85
  EXPECT_DOUBLE_EQ(cpu->hp, 1000 - 60);
  EXPECT_FALSE(alive(id));
  EXPECT_EQ(human->state, S::VOLANDO);
}

}  // namespace
}  // namespace testing_combat
