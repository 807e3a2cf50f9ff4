// The tournament's screens drawn by the software renderer. Set TOURNAMENT_SCREENSHOT to a folder
// to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "modes/tournament_fixture.h"
#include "platform/ondemand_renderer.h"
#include "platform/sdl_renderer.h"

namespace {

using testing_modes::TournamentTest;

TEST_F(TournamentTest, OptionScreenAndBracketCompose) {
  auto pictures = platform::SdlRenderer::createSoftware(engine());
  ASSERT_TRUE(pictures);
  // Only the frames looked at are composed.
  auto on_demand = std::make_unique<platform::OnDemandRenderer>(engine(), std::move(pictures));
  auto* sdl = on_demand.get();
  engine().setRenderer(std::move(on_demand));
  const char* keep = std::getenv("TOURNAMENT_SCREENSHOT");
  const std::filesystem::path dir = keep ? keep : std::filesystem::temp_directory_path();
  auto shot = [&](const char* name) { ASSERT_TRUE(sdl->screenshot((dir / name).string())); };

  enterOptions();
  steps(150);
  shot("tournament_intro.png");
  readyOptions();
  steps(80);
  shot("tournament_options.png");

  pickAndEnter(0);
  steps(60);
  shot("tournament_pan.png");
  panOut();
  shot("tournament_browse.png");
  key(13);
  steps(1);
  shot("tournament_versus.png");

  t().actual_round = 4;
  t().actual_result = 0;
  enterBracket();
  panOut();
  shot("tournament_semifinal.png");

  t().actual_round = 1;
  t().actual_result = 0;
  enterBracket();
  steps(30);
  shot("tournament_champion.png");
}

}  // namespace
