// Fighters drawn from the roster: every pose of every record resolves, a punch reaches out,
// neighbours in the roster look different, and move art wears its fighter's colours.
#include <gtest/gtest.h>

#include <cmath>

#include "content/art_generator.h"
#include "game/description.h"
#include "game/fighter_art.h"
#include "platform/engine.h"
#include "roster/roster.h"

using namespace platform;
using namespace content;

namespace {

class FighterArt : public ::testing::Test {
 protected:
  void SetUp() override { game::registerFighterArt(gen_, records_); }
  std::vector<Image> frames(const std::string& name) {
    auto spec = gen_.spec(name);
    EXPECT_TRUE(spec) << name;
    return spec ? gen_.draw(*spec) : std::vector<Image>{};
  }
  std::string pose(int id, const std::string& suffix) { return "spr_" + roster::spriteStem(records_[id]) + "_" + suffix; }

  std::vector<roster::CharacterRecord> records_ = roster::buildCharacterTable();
  GeneratedArt gen_;
};

int rightmostInk(const Image& im) {
  int right = -1;
  for (int y = 0; y < im.height; ++y)
    for (int x = 0; x < im.width; ++x)
      if (im.rgba[(static_cast<size_t>(y) * im.width + x) * 4 + 3] > 128) right = std::max(right, x);
  return right;
}

// How the opaque pixels spread over 64 coarse colours, as fractions.
std::vector<double> palette(const Image& im) {
  std::vector<double> bins(64, 0);
  double n = 0;
  for (size_t i = 0; i < im.rgba.size(); i += 4)
    if (im.rgba[i + 3] > 200 && im.rgba[i] + im.rgba[i + 1] + im.rgba[i + 2] > 120) {  // not the dark rim
      bins[(im.rgba[i] / 64) * 16 + (im.rgba[i + 1] / 64) * 4 + im.rgba[i + 2] / 64] += 1;
      n += 1;
    }
  for (double& v : bins) v /= std::max(n, 1.0);
  return bins;
}

TEST_F(FighterArt, EverySpriteOfEveryRecordResolves) {
  for (size_t id = 0; id < records_.size(); ++id) {
    const auto& r = records_[id];
    SCOPED_TRACE("fighter " + std::to_string(id));
    for (const std::string* s : {&r.sprite_caida, &r.sprite_salto, &r.sprite_idle, &r.sprite_delante, &r.sprite_atras,
                                 &r.sprite_carga, &r.sprite_ki_small, &r.sprite_hurt, &r.sprite_punch_1, &r.sprite_punch_2,
                                 &r.sprite_punch_3, &r.sprite_punch_4, &r.sprite_hiper_damaged, &r.sprite_punch_air,
                                 &r.sprite_defeat, &r.sprite_block, &r.sprite_ki, &r.sprite_precarga, &r.marco, &r.sprite_dash})
      EXPECT_TRUE(gen_.describe(*s)) << *s;
  }
}

TEST_F(FighterArt, PosesHaveTheirFramesAndTheStandingMaskIsTheBody) {
  auto stand = gen_.describe(pose(0, "stand"));
  ASSERT_TRUE(stand);
  EXPECT_EQ(stand->frames, 4);
  EXPECT_GT(stand->bbox_left, 0);
  EXPECT_LT(stand->bbox_right, stand->width - 1);
  EXPECT_EQ(gen_.describe(pose(0, "p4"))->frames, 5);
  EXPECT_EQ(gen_.describe(pose(0, "card"))->frames, 1);
}

// Frames are cut differently per pose, so reaches are measured from the origin (the hip).
TEST_F(FighterArt, APunchReachesFarForwardOfTheGuard) {
  for (int id : {0, 1, 15, 39}) {
    SCOPED_TRACE("fighter " + std::to_string(id));
    int guard = rightmostInk(frames(pose(id, "stand"))[0]) - gen_.spec(pose(id, "stand"))->xorigin;
    for (const char* punch : {"p1", "p2", "p4"}) {
      int reach = rightmostInk(frames(pose(id, punch))[2]) - gen_.spec(pose(id, punch))->xorigin;
      EXPECT_GE(reach, guard + 8) << punch;
    }
  }
}

// A punch's mask lands 0.6 of its sprite's width ahead of the fighter: for every record that
// point is just past the fist at the moment of impact (frame 2), not a body's width beyond it.
TEST_F(FighterArt, EveryRecordsPunchMaskLandsJustPastItsFist) {
  for (size_t id = 0; id < records_.size(); ++id) {
    const auto& r = records_[id];
    for (const std::string* punch : {&r.sprite_punch_1, &r.sprite_punch_2, &r.sprite_punch_4}) {
      auto spec = gen_.spec(*punch);
      ASSERT_TRUE(spec) << *punch;
      const double mask = 0.6 * spec->width;
      const int fist = rightmostInk(frames(*punch)[2]) - spec->xorigin;
      EXPECT_GE(mask, fist) << *punch << ": the mask lies in front of the fist";
      EXPECT_LE(mask, fist + 10) << *punch;
    }
  }
}

// The punch and blast poses are cut close round the figure: nothing of any record's figure may
// run off their frames.
TEST_F(FighterArt, TheCloseCutPosesHoldTheWholeFigure) {
  for (size_t id = 0; id < records_.size(); ++id) {
    const auto& r = records_[id];
    for (const std::string* name : {&r.sprite_ki_small, &r.sprite_punch_1, &r.sprite_punch_2, &r.sprite_punch_3,
                                    &r.sprite_punch_4}) {
      const std::vector<Image> all = frames(*name);
      for (size_t f = 0; f < all.size(); ++f) {
        const Image& im = all[f];
        bool edge = false;
        for (int y = 0; y < im.height && !edge; ++y)
          for (int x : {0, im.width - 1}) edge = edge || im.rgba[(static_cast<size_t>(y) * im.width + x) * 4 + 3] > 60;
        EXPECT_FALSE(edge) << *name << " frame " << f << " runs off its frame";
      }
    }
  }
}

TEST_F(FighterArt, NeighboursInTheRosterLookDifferent) {
  // Fighters 0 to 5 are six different characters: at most a third of one's colours are the other's.
  std::vector<std::vector<double>> colours;
  for (int id = 0; id < 6; ++id) colours.push_back(palette(frames(pose(id, "stand"))[0]));
  for (size_t a = 0; a < colours.size(); ++a)
    for (size_t b = a + 1; b < colours.size(); ++b) {
      double shared = 0;
      for (size_t k = 0; k < 64; ++k) shared += std::min(colours[a][k], colours[b][k]);
      EXPECT_LT(shared, 0.34) << "fighters " << a << " and " << b;
    }
}

TEST_F(FighterArt, MoveArtWearsItsFightersLook) {
  // spr_emorvash_p1 is the punch of fighter 14's moves, listed under an older stem.
  FighterLook move = gen_.looks().look("emorvash");
  FighterLook own = gen_.looks().look(roster::spriteStem(records_[14]));
  EXPECT_EQ(move.primary.r, own.primary.r);
  EXPECT_EQ(move.primary.g, own.primary.g);
  EXPECT_EQ(move.hair_style, own.hair_style);
}

TEST_F(FighterArt, TheGameRegistersTheRosterWithTheEngine) {
  Engine engine{game::engineConfig()};
  engine.log().setEcho(false);
  EXPECT_FALSE(engine.sprites().exists(pose(0, "stand")));
  game::registerFighterArt(content::artGenerator(engine), records_);
  EXPECT_TRUE(engine.sprites().exists(pose(0, "stand")));
}

}  // namespace
