#pragma once
// The whole game in-process, for the menu screens: the game's own rooms and objects on an engine
// whose data directory is a fresh temporary folder, a recorder for what a frame drew, and
// scripted input in the same format as `build/game --script`.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "game/game.h"
#include "platform/engine.h"
#include "platform/draw.h"
#include "platform/render.h"
#include "platform/script.h"
#include "shell/game_fixture.h"
#include "shell/globals.h"
#include "shell/rooms.h"
#include "shell/save_data.h"
#include "shell/texts.h"

namespace testing_shell {

class ScreensTest : public ::testing::Test {
 protected:
  ScreensTest() : run("screens") {
    auto rec = std::make_unique<platform::RecordingRenderer>();
    recorder = rec.get();
    engine().setRenderer(std::move(rec));
    game::setup(engine());
  }

  platform::Engine& engine() { return run.engine; }
  shell::Globals& g() { return scope.get(); }
  std::filesystem::path dataPath(const std::string& file) const { return run.dir / file; }
  std::string room() { return engine().roomName(); }

  void writeConfig(const std::string& lang) {
    std::ofstream(dataPath(shell::kConfigFile)) << "[Config]\nLANG=\"" << lang << "\"\n";
  }
  std::string readFile(const std::string& file) const {
    std::ifstream in(dataPath(file), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // Enters the first room, as a run does.
  void start() { engine().start(); }

  // Runs the script's events at their frames (counted from the run's frame 0) through `until`.
  void play(const std::string& script_text, long until) {
    auto parsed = platform::Script::parse(script_text, "test");
    ASSERT_TRUE(std::holds_alternative<platform::Script>(parsed)) << std::get<std::string>(parsed);
    auto& script = std::get<platform::Script>(parsed);
    for (long f = 0; f <= until; ++f) {
      script.feed(f, engine().input());
      if (f >= engine().frame()) engine().step();
    }
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine().step();
  }
  // The input for the next step: a key tapped, or a left click at (x, y).
  void key(int vk) {
    engine().input().keyEvent(vk, true);
    engine().step();
    engine().input().keyEvent(vk, false);
  }
  void click(double x, double y) {
    auto& in = engine().input();
    in.mouseMove(x, y);
    in.mouseButton(platform::mb::left, true);
    engine().step();
    in.mouseButton(platform::mb::left, false);
  }

  // Sounds started since the last call, by name.
  std::vector<std::string> soundsPlaying() {
    std::vector<std::string> names;
    for (const auto& p : engine().audio().playing()) names.push_back(p.name);
    return names;
  }
  bool playing(const std::string& name) {
    for (const auto& p : engine().audio().playing())
      if (p.name == name) return true;
    return false;
  }
  int plays(const std::string& name) {
    int n = 0;
    for (const auto& p : engine().audio().playing()) n += p.name == name;
    return n;
  }

  // What the last frame drew.
  std::vector<platform::DrawCommand> spritesOf(const std::string& sprite) {
    const int index = platform::spriteIndex(sprite);
    std::vector<platform::DrawCommand> out;
    for (const auto& c : recorder->commands())
      if (c.sprite == index) out.push_back(c);
    return out;
  }

  // Whether the last frame drew `text` in the neutral font on one line (frame = code - 32).
  bool neutralTextDrawn(const std::string& text) {
    std::map<double, std::map<double, char>> lines;  // y, then x
    for (const auto& c : spritesOf("spr_font")) lines[c.y][c.x] = static_cast<char>(c.frame + 32);
    for (const auto& [y, glyphs] : lines) {
      std::string line;
      for (const auto& [x, ch] : glyphs) line += ch;
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }

  // Ready screens: a language stored, then the title screen (prompt passed) or the main menu.
  void toTitleMenu() {
    writeConfig("ESP");
    start();
    steps(1);
    ASSERT_EQ(room(), shell::rooms::kTitle);
    key(13);  // past the prompt
  }
  void toMainMenu() {
    toTitleMenu();
    key(13);  // a new game by Enter (no save: no question)
    steps(1);
    ASSERT_EQ(room(), shell::rooms::kMainMenu);
  }

  // The globals outlive the engine: instances that end with it may still read them.
  shell::GlobalsScope scope;
  EngineInTempDir run;
  platform::RecordingRenderer* recorder = nullptr;
};

}  // namespace testing_shell
