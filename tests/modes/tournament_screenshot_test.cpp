// The tournament's screens drawn by the software renderer. Set TOURNAMENT_SCREENSHOT to a folder
// to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "modes/tournament_fixture.h"
#include "platform/ondemand_renderer.h"
#include "platform/picture_checks.h"
#include "platform/sdl_renderer.h"

namespace {

using testing_modes::TournamentTest;

TEST_F(TournamentTest, OptionScreenAndBracketCompose) {
  auto pictures = platform::SdlRenderer::createSoftware(engine());
  ASSERT_TRUE(pictures);
  // Taken before the renderer is moved away. Ownership passes to the on-demand wrapper and then to
  // the engine, while this pointer and the reference given to shots go on naming the same objects.
  platform::SdlRenderer* sdl = pictures.get();
  // Only the frames looked at are composed.
  auto on_demand = std::make_unique<platform::OnDemandRenderer>(engine(), std::move(pictures));
  testing_picture::Shots shots(*on_demand, sdl, "TOURNAMENT_SCREENSHOT");
  engine().setRenderer(std::move(on_demand));
  auto shot = [&](const char* name) { return shots.take(name); };
  using testing_picture::changed;
  using testing_picture::mean;

  enterOptions();
  steps(150);
  const platform::Image intro = shot("tournament_intro.png");
  readyOptions();
  // At six steps a character the twelve-character message needs 72 steps, so 80 show it whole.
  steps(80);
  const platform::Image options = shot("tournament_options.png");
  EXPECT_GT(changed(intro, options, {}), 0.1) << "the options come in after the intro";

  pickAndEnter(0);
  steps(60);
  const platform::Image pan = shot("tournament_pan.png");
  panOut();
  const platform::Image browse = shot("tournament_browse.png");
  EXPECT_GT(changed(pan, browse, {}), 0.2) << "the view pans out over the bracket";
  key(13);
  steps(1);
  const platform::Image versus = shot("tournament_versus.png");
  EXPECT_GT(changed(browse, versus, {}), 0.3) << "the versus screen stands over the bracket";

  // Written by hand as a won quarter-final leaves them, 8 halved to 4 and result 0; entering the
  // bracket again makes it act on them.
  t().actual_round = 4;
  t().actual_result = 0;
  enterBracket();
  panOut();
  shot("tournament_semifinal.png");

  // Round 1 is what a won final leaves, 2 halved, so the bracket opens on the champion.
  t().actual_round = 1;
  t().actual_result = 0;
  enterBracket();
  steps(30);
  const platform::Image champion = shot("tournament_champion.png");
  // The champion's portrait stands large and lit in the middle, over the dimmed bracket.
  const testing_picture::Rect portrait{845, 430, 1075, 650};
  // More than 40 colours tell a drawn portrait from a flat fill. The channel sums then separate
  // lit from dimmed: over 300 for the portrait, under 150 for the strip of bracket.
  EXPECT_GT(testing_picture::colours(champion, portrait), 40);
  EXPECT_GT(mean(champion, portrait).sum(), 300);
  EXPECT_LT(mean(champion, {820, 970, 1900, 1075}).sum(), 150) << "the bracket dimmed";
  EXPECT_GT(testing_picture::count(champion, {680, 140, 1240, 200}, [](testing_picture::Rgb p) { return p.sum() > 600; }), 300)
      << "the banner";
}

}  // namespace
