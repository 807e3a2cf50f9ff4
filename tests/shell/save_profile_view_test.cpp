/*
 * Checks the notice that saves the game while it is on screen. The view opens with a "saving"
 * message, writes the file on its first step, then swaps the message for success or failure, holds
 * it, fades out, calls the callback and removes itself. The tests drive it step by step and watch
 * its state, the log, the save file and what was drawn. They cover how long each phase lasts, what
 * a failed save shows, and how several notices at once share a single dark background.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/draw.h"
#include "platform/render.h"
#include "shell/overlay_fixture.h"
#include "shell/save_data.h"

namespace testing_shell {
namespace {

using shell::SaveProfileSubView;

class SaveProfileViewTest : public OverlayTest {
 protected:
  // The view needs a game to save, so one is created here; SetUp() runs afterwards and deletes the
  // file this writes, so a file found later was written by the view. EXPECT is used because the
  // ASSERT macros return from the function, which a constructor does not allow.
  SaveProfileViewTest() { EXPECT_TRUE(shell::createNewSaveData()); }
  void SetUp() override { std::filesystem::remove(savePath()); }
  int saves() { return loggedCount("Saving data: "); }
};

TEST_F(SaveProfileViewTest, SavesOnItsFirstStepShowsTheDoneMessageFadesAndFinishes) {
  std::filesystem::remove(savePath());
  // Creating the game in the constructor also logs a save, so the test compares with this count
  // and not with zero.
  const int before = saves();
  int finished = 0;
  auto* view = shell::showSaveProfileView([&] { ++finished; }, 2, "Creando perfil..", "Perfil creado con exito!");
  const int id = view->id();
  EXPECT_EQ(view->depth, -100);
  EXPECT_EQ(view->message, "Creando perfil..");
  EXPECT_FALSE(std::filesystem::exists(savePath()));

  steps(1);
  EXPECT_TRUE(std::filesystem::exists(savePath()));
  EXPECT_EQ(saves(), before + 1);
  EXPECT_EQ(view->message, "Perfil creado con exito!");
  EXPECT_EQ(view->state, 1);

  // 2 seconds: the timer of 120 falls 2 a step, so the done message holds for 60 steps.
  steps(59);
  EXPECT_EQ(view->state, 1);
  EXPECT_FALSE(playing("snd_ui_fade_out"));
  steps(1);
  EXPECT_EQ(view->state, 2);
  EXPECT_TRUE(playing("snd_ui_fade_out"));
  EXPECT_DOUBLE_EQ(view->opacity, 1);

  // Half a second of fading, then the callback, once, and the window is gone.
  steps(15);
  EXPECT_NEAR(view->opacity, 0.5, 1e-9);
  // The fade takes 30 steps. After 15 + 14 = 29 the view must still exist and the callback must
  // not have run; the next step does both.
  steps(14);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(engine().world().exists(id));
  steps(1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(engine().world().exists(id));
  // Further steps must neither call the callback again nor save a second time.
  steps(10);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(saves(), before + 1);
}

// Seconds become a timer at 60 per second that loses 2 a step: 1.5 gives 90 and 45 steps. Anything
// that comes out below 1 is raised to 1, so 0, -3 and 0.01 (0.6) still show the message for one
// step. No value or NaN means the default of 120. The fade stays at 30 in each case.
TEST_F(SaveProfileViewTest, TimesFromTheSecondsGiven) {
  struct Case {
    std::optional<double> seconds;
    int show_time, done_steps;
  };
  const Case cases[] = {
      {std::nullopt, 120, 60},
      {1.5, 90, 45},
      {0, 1, 1},
      {-3, 1, 1},
      {std::numeric_limits<double>::quiet_NaN(), 120, 60},
      {0.01, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds ? std::to_string(*c.seconds) : "none");
    auto* view = shell::showSaveProfileView(nullptr, c.seconds);
    EXPECT_EQ(view->show_time, c.show_time);
    EXPECT_EQ(view->fade_time, 30);
    EXPECT_EQ(view->message, "Guardando perfil");
    steps(1);
    EXPECT_EQ(view->message, "Datos guardados");
    int done = 0;
    // State 1 is the phase that holds the result message. The step that saved is already over, so
    // `done` counts only the steps of holding.
    while (view->state == 1) {
      steps(1);
      ++done;
    }
    EXPECT_EQ(done, c.done_steps);
    steps(30);  // no callback: it ends all the same
    EXPECT_EQ(live<SaveProfileSubView>(), 0);
  }
}

TEST_F(SaveProfileViewTest, AFailedSaveSaysSoInEachLanguageAndStillFinishes) {
  // A directory where the file should be: the write fails and the old state is kept.
  std::filesystem::remove(savePath());
  std::filesystem::create_directories(savePath());
  const std::pair<const char*, const char*> languages[] = {
      {"ESP", "Error al guardar los datos!"},
      {"ENG", "Could not save the data!"},
      {"PRT", "Erro ao salvar os dados!"},
  };
  for (const auto& [lang, text] : languages) {
    SCOPED_TRACE(lang);
    shell::init_langs_list(lang);
    g().LANG = lang;
    int finished = 0;
    auto* view = shell::showSaveProfileView([&] { ++finished; }, 1, "Guardando data..", "Data guardada con exito!");
    steps(1);
    EXPECT_EQ(view->saved, std::optional<bool>(false));
    EXPECT_EQ(view->message, text);
    // One second is a timer of 60, thus 30 steps of message, followed by 30 of fading. A failed
    // save takes the same path as a good one, so the caller's callback still runs.
    steps(30 + 30);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(live<SaveProfileSubView>(), 0);
  }
}

TEST_F(SaveProfileViewTest, NoGameYetIsAFailureToo) {
  g().gameData.reset();
  // With no language set the failure text falls back to Spanish.
  g().LANG.reset();
  auto* view = shell::showSaveProfileView(nullptr, 2, "Actualizando perfil..", "Perfil actualizado con exito!");
  steps(1);
  EXPECT_EQ(view->message, "Error al guardar los datos!");
  EXPECT_EQ(view->saved, std::optional<bool>(false));
  EXPECT_FALSE(std::filesystem::exists(savePath()));
}

}  // namespace
}  // namespace testing_shell

namespace testing_shell {
namespace {

TEST_F(SaveProfileViewTest, NoticesInQuickSuccessionShareOneVeil) {
  auto recording = std::make_unique<platform::RecordingRenderer>();
  // The engine takes ownership of the renderer, so a plain pointer is kept for reading its
  // commands; it is valid as long as the engine keeps this renderer.
  platform::RecordingRenderer* recorder = recording.get();
  engine().setRenderer(std::move(recording));
  // The alpha of each full-screen black veil the last frame drew.
  auto veils = [&] {
    std::vector<double> alphas;
    for (const auto& c : recorder->commands())
      if (c.kind == platform::DrawKind::Rectangle && !c.outline && c.colour == platform::c_black && c.x == 0 &&
          c.y == 0 && c.x2 == 1920 && c.y2 == 1080)
        alphas.push_back(c.alpha);
    return alphas;
  };
  std::vector<int> ids;
  // Five notices start 3 steps apart and each holds its message for 45 steps, so all of them are
  // alive after 15. Five veils of 0.9 drawn over each other would be almost solid black, hence
  // exactly one is expected.
  for (int i = 0; i < 5; ++i) {
    ids.push_back(shell::showSaveProfileView(nullptr, 1.5, "Guardando opciones..", "Opciones guardadas!")->id());
    steps(3);
  }
  EXPECT_EQ(veils(), std::vector<double>{0.9});

  // The last of them fades out while a new one shows: one veil, as dark as the new one's.
  auto* last = engine().world().get<SaveProfileSubView>(ids.back());
  while (last->state != 2 || last->opacity > 0.5) steps(1);
  shell::showSaveProfileView(nullptr, 1.5, "Guardando opciones..", "Opciones guardadas!");
  steps(1);
  EXPECT_EQ(veils(), std::vector<double>{0.9});
  // 120 steps are more than a notice of 1.5 seconds needs: 1 to save, 45 to hold and 30 to fade
  // make 76.
  steps(120);
  EXPECT_EQ(live<SaveProfileSubView>(), 0);
  EXPECT_TRUE(veils().empty());
}

}  // namespace
}  // namespace testing_shell

