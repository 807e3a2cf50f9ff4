#pragma once
// A fresh engine on a temporary data directory, with a fresh set of globals; restart() makes a
// new engine and new globals on the same directory, as the next run of the game would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "game/description.h"
#include "platform/engine.h"
#include "shell/globals.h"

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("shell_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    start();
  }
  void TearDown() override {
    stop();
    std::filesystem::remove_all(dir_);
  }
  void restart() {
    stop();
    start();
  }
  platform::Engine& eng() { return *engine_; }
  // Draws from here on are kept by a recorder, which the engine owns.
  platform::RecordingRenderer& recordDrawing() {
    auto rec = std::make_unique<platform::RecordingRenderer>();
    auto* r = rec.get();
    engine_->setRenderer(std::move(rec));
    return *r;
  }
  // A blank sprite of `frames` frames of 8 x 8, defined anew (so a second call replaces the first).
  void defineSprite(const std::string& name, int frames) {
    platform::SpriteArt art;
    art.info.name = name;
    art.info.frames = frames;
    art.info.width = art.info.height = 8;
    art.frames.assign(static_cast<size_t>(frames), platform::Image(8, 8));
    engine_->art().add(std::move(art));
    engine_->sprites().define(engine_->art().describe(name).value());
  }
  shell::Globals& globals() { return globals_->get(); }
  std::filesystem::path configPath() const { return dir_ / "config.ini"; }
  std::filesystem::path dir_;
  std::string dataDir() const { return dir_.string(); }

 private:
  void start() {
    platform::EngineConfig config;
    config.data_dir = dataDir();
    engine_ = std::make_unique<platform::Engine>(game::engineConfig(config));
    engine_->log().setEcho(false);
    globals_.emplace();
  }
  void stop() {
    globals_.reset();
    engine_.reset();
  }
  std::unique_ptr<platform::Engine> engine_;
  std::optional<shell::GlobalsScope> globals_;
};
