// The platform's SDL layer: SDL events turned into the input state, pads plugged in and out at
// run time, and the mixer device playing generated sound.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

#include "platform/audio.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_events.h"
#include "platform/sound_library.h"

using namespace platform;

namespace {

// Window pixels of a 960 x 540 window: half the GUI's size.
const WindowToGui kHalf = [](int wx, int wy, double& gx, double& gy) {
  gx = wx * 2.0;
  gy = wy * 2.0;
};

SDL_Event keyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

TEST(SdlEvents, KeysMouseFingersAndTextReachTheInputState) {
  Input in;
  translateSdlEvent(keyEvent(SDL_KEYDOWN, SDLK_LEFT), in, kHalf);
  translateSdlEvent(keyEvent(SDL_KEYDOWN, SDLK_RSHIFT), in, kHalf);
  translateSdlEvent(keyEvent(SDL_KEYDOWN, SDLK_KP_1), in, kHalf);
  translateSdlEvent(keyEvent(SDL_KEYDOWN, SDLK_F7), in, kHalf);
  translateSdlEvent(keyEvent(SDL_KEYDOWN, SDLK_z), in, kHalf);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "zé");
  translateSdlEvent(text, in, kHalf);
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = 100;
  click.button.y = 50;
  translateSdlEvent(click, in, kHalf);
  in.beginStep();
  for (int code : {vk::left, vk::rshift, vk::shift, 97, 118, 90}) EXPECT_TRUE(in.keyPressed(code)) << code;
  EXPECT_EQ(in.keyboard_string, "zé");
  EXPECT_TRUE(in.mousePressed(mb::left));
  EXPECT_EQ(in.mouseX(), 200);
  EXPECT_EQ(in.mouseY(), 100);
  click.type = SDL_MOUSEBUTTONUP;
  translateSdlEvent(click, in, kHalf);

  // Fingers: the first is pointer 0 and moves the mouse with it, the next pointer 1.
  auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event f{};
    f.type = type;
    f.tfinger.fingerId = id;
    f.tfinger.x = x;
    f.tfinger.y = y;
    translateSdlEvent(f, in, kHalf);
  };
  finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
  finger(SDL_FINGERDOWN, 78, 0.1f, 0.1f);
  in.beginStep();
  EXPECT_TRUE(in.touch(0).pressed);
  EXPECT_DOUBLE_EQ(in.mouseX(), 960);
  EXPECT_DOUBLE_EQ(in.mouseY(), 270);
  EXPECT_TRUE(in.touch(1).pressed);
  finger(SDL_FINGERUP, 77, 0.5f, 0.25f);
  finger(SDL_FINGERMOTION, 78, 0.2f, 0.1f);
  in.beginStep();
  EXPECT_TRUE(in.touch(0).released);
  EXPECT_TRUE(in.touch(1).held);
  EXPECT_NEAR(in.touch(1).x, 384, 1e-3);

  // Auto-repeat is no new press, but a held Backspace keeps erasing.
  translateSdlEvent(keyEvent(SDL_KEYDOWN, SDLK_LEFT, true), in, kHalf);
  translateSdlEvent(keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE), in, kHalf);
  translateSdlEvent(keyEvent(SDL_KEYDOWN, SDLK_BACKSPACE, true), in, kHalf);
  // Shift stays held while either side is down.
  translateSdlEvent(keyEvent(SDL_KEYDOWN, SDLK_LSHIFT), in, kHalf);
  translateSdlEvent(keyEvent(SDL_KEYUP, SDLK_RSHIFT), in, kHalf);
  in.beginStep();
  EXPECT_FALSE(in.keyPressed(vk::left));
  EXPECT_TRUE(in.keyHeld(vk::left));
  EXPECT_EQ(in.keyboard_string, "");
  EXPECT_TRUE(in.keyHeld(vk::shift));
  translateSdlEvent(keyEvent(SDL_KEYUP, SDLK_LSHIFT), in, kHalf);
  in.beginStep();
  EXPECT_TRUE(in.keyReleased(vk::shift));
}

TEST(SdlEvents, APadPluggedInAtRunTimeTakesSlotZeroAndLeavesWhenUnplugged) {
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  Input in;
  startSdlDevices(in);
  ASSERT_TRUE(SDL_WasInit(SDL_INIT_GAMECONTROLLER));
  auto pump = [&] {
    SDL_GameControllerUpdate();
    SDL_PumpEvents();
    for (SDL_Event e; SDL_PollEvent(&e);) translateSdlEvent(e, in, kHalf);
    in.beginStep();
  };
  pump();
  EXPECT_FALSE(in.padConnected(0));

  int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* joy = SDL_JoystickOpen(index);
  ASSERT_TRUE(joy);
  pump();
  ASSERT_TRUE(in.padConnected(0));

  SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
  SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTY, -32768);
  pump();
  EXPECT_TRUE(in.padPressed(0, gp::face1));
  EXPECT_TRUE(in.padHeld(0, gp::padl));
  EXPECT_DOUBLE_EQ(in.padAxis(0, gp::axis_lv), -1);  // up is negative
  SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 0);
  pump();
  EXPECT_TRUE(in.padReleased(0, gp::face1));

  SDL_JoystickClose(joy);
  SDL_JoystickDetachVirtual(index);
  pump();
  EXPECT_FALSE(in.padConnected(0));
  EXPECT_FALSE(in.padHeld(0, gp::padl));
}

std::string readAll(const std::string& path) { return readFile(path).value_or(""); }

// Environment variables set for one scope and put back as they were at its end, so no test
// after this one meets them.
class EnvScope {
 public:
  EnvScope() = default;
  EnvScope(const EnvScope&) = delete;
  EnvScope& operator=(const EnvScope&) = delete;
  void set(const std::string& name, const std::string& value) {
    if (!saved_.count(name)) {
      const char* old = std::getenv(name.c_str());
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    setenv(name.c_str(), value.c_str(), 1);
  }
  ~EnvScope() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  std::map<std::string, std::optional<std::string>> saved_;
};

// The loudest 16-bit sample of raw mixed audio.
int loudest(const std::string& mixed) {
  int top = 0;
  for (size_t i = 0; i + 1 < mixed.size(); i += 2) {
    int16_t s = static_cast<int16_t>(static_cast<unsigned char>(mixed[i]) | static_cast<unsigned char>(mixed[i + 1]) << 8);
    top = std::max(top, std::abs(static_cast<int>(s)));
  }
  return top;
}

// One loud made sound, "tone": a second of a square wave at a quarter of full scale.
class OneTone : public SoundCatalogue {
 public:
  Lookup lookup(const std::string& name) const override {
    return name == "tone" ? Lookup{Answer::Made, 1} : Lookup{};
  }
  int standInRecipe() const override { return 0; }
  double seconds(int recipe, const std::string&) const override { return recipe; }
  Pcm make(int recipe, const std::string&) const override {
    Pcm p;
    for (int i = 0; i < kSampleRate * recipe; ++i) p.samples.push_back((i / 50) % 2 ? 8000 : -8000);
    return p;
  }
  std::vector<std::pair<std::string, std::vector<std::string>>> groups() const override { return {}; }
};

TEST(SdlAudio, TheMixerPlaysGeneratedSoundAndAMissingDeviceMeansSilence) {
  const OneTone tones;
  auto out = std::filesystem::temp_directory_path() / ("mix_" + std::to_string(::getpid()) + ".raw");
  EnvScope env;
  env.set("SDL_AUDIODRIVER", "disk");
  env.set("SDL_DISKAUDIOFILE", out.string());
  env.set("SDL_DISKAUDIODELAY", "5");
  {
    Audio audio(&tones);
    auto device = openSdlAudioDevice(audio.library(), audio.channels());
    ASSERT_TRUE(device);
    audio.setDevice(std::move(device));
    audio.play("tone", 10, true, 2);
    // The mixer's thread writes the file as it goes: wait for a loud stretch to be there, not for
    // a fixed time (the deadline only bounds a mixer that writes nothing).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (std::string so_far = readAll(out.string());
         (so_far.size() <= 4000u || loudest(so_far) <= 3000) && std::chrono::steady_clock::now() < deadline;
         so_far = readAll(out.string()))
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::string mixed = readAll(out.string());
  std::filesystem::remove(out);
  ASSERT_GT(mixed.size(), 4000u);
  EXPECT_GT(loudest(mixed), 3000);

  env.set("SDL_AUDIODRIVER", "no_such_driver");
  Audio audio;
  EXPECT_FALSE(openSdlAudioDevice(audio.library(), audio.channels()));
}

}  // namespace
