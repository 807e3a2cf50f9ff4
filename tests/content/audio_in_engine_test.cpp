// What plays, for how long and at what priority: the bookkeeping every run keeps, device or not.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "content/content.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/audio_file.h"
#include "platform/engine.h"
#include "platform/files.h"

using namespace platform;

namespace {

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override { engine_.log().setEcho(false); }
  // Runs n steps of the bookkeeping.
  void steps(int n) {
    for (int i = 0; i < n; ++i) audio().update(0);
  }
  Audio& audio() { return engine_.audio(); }
  Engine engine_{content::contentConfig()};
};

long stepsOf(double seconds) { return static_cast<long>(std::ceil(seconds * 60 - 1e-9)); }

TEST_F(AudioTest, ASoundPlaysForItsLengthAndALoopUntilStopped) {
  int hit = audio().sound("snd_punch_hit");
  ASSERT_NE(hit, kNoSound);
  long length = stepsOf(audio().soundLength(hit));
  ASSERT_GT(length, 2);
  int once = audio().play(hit, 1, false, 0.5);
  int loop = audio().play("snd_cargar", 0, true);
  steps(static_cast<int>(length) - 1);
  EXPECT_TRUE(audio().isPlaying(once));
  EXPECT_TRUE(audio().isPlaying(hit));
  steps(1);
  EXPECT_FALSE(audio().isPlaying(once));
  EXPECT_FALSE(audio().isPlaying(hit));
  steps(600);
  EXPECT_TRUE(audio().isPlaying(loop));
  audio().stop(loop);
  EXPECT_FALSE(audio().isPlaying(loop));
}

TEST_F(AudioTest, StopByHandleBySoundAndAll) {
  int a = audio().play("snd_explosion", 10, false);
  int b = audio().play("snd_explosion", 10, false);
  int menu = audio().play("snd_main_menu", 0, true);
  audio().stop(a);
  EXPECT_FALSE(audio().isPlaying(a));
  EXPECT_TRUE(audio().isPlaying(b));
  audio().stop(audio().sound("snd_explosion"));  // every play of the sound
  EXPECT_FALSE(audio().isPlaying(b));
  EXPECT_TRUE(audio().isPlaying(menu));
  audio().stopAll();
  EXPECT_TRUE(audio().playing().empty());
  audio().stop(12345678);  // an old handle: nothing happens
}

TEST_F(AudioTest, WhenChannelsRunOutTheLowestPriorityGivesWay) {
  audio().setChannels(3);
  int music = audio().play("sndtrck_gatebreaker", 10, true);
  int blip = audio().play("snd_hud_move", 1, false, 0.5);
  int voice = audio().play("sfx_lanzik_hit", 0, false, 2);
  // Full: an effect (1) takes the voice's (0) channel.
  int hit = audio().play("snd_punch_hit", 1, false, 0.5);
  EXPECT_NE(hit, kNoSound);
  EXPECT_FALSE(audio().isPlaying(voice));
  // A voice now finds nothing of its priority or lower and does not play.
  EXPECT_EQ(audio().play("sfx_lanzik_hurt", 0, false, 2), kNoSound);
  // Equal priorities: the oldest of them gives way.
  int strong = audio().play("snd_puch_stronge", 1, false);
  EXPECT_FALSE(audio().isPlaying(blip));
  EXPECT_TRUE(audio().isPlaying(hit));
  // The strong trigger punch (60) beats even the music's 10... once the 1s are gone.
  audio().play("snd_puch_stronge", 60, false);
  audio().play("snd_puch_stronge", 60, false);
  EXPECT_TRUE(audio().isPlaying(music));
  EXPECT_FALSE(audio().isPlaying(strong));
  audio().play("snd_puch_stronge", 60, false);
  EXPECT_FALSE(audio().isPlaying(music));
  EXPECT_EQ(audio().playing().size(), 3u);
}

TEST_F(AudioTest, VoiceBankNamesThatABankLacksAnswerNone) {
  // lanzik's bank has "strong_hit_2" but no "strong_hit"; ommet's holds "hurt" only.
  EXPECT_EQ(audio().sound("sfx_lanzik_strong_hit"), kNoSound);
  EXPECT_NE(audio().sound("sfx_lanzik_strong_hit_2"), kNoSound);
  EXPECT_NE(audio().sound("sfx_ommet_hurt"), kNoSound);
  EXPECT_EQ(audio().sound("sfx_ommet_hit"), kNoSound);
  EXPECT_EQ(audio().sound("sfx_ommet_hurt_2"), kNoSound);
  EXPECT_EQ(audio().sound("sfx_nobody_hit"), kNoSound);  // a key no fighter has
  EXPECT_EQ(audio().play(kNoSound, 0, false), kNoSound);
  EXPECT_FALSE(audio().isPlaying(kNoSound));
  // Asking costs no log line: the voice look-up asks for missing names all the time.
  EXPECT_TRUE(engine_.log().lines().empty());
}

TEST_F(AudioTest, AnUnknownNameGetsANeutralSoundAndOneLogLine) {
  int a = audio().sound("snd_no_such_thing");
  int b = audio().sound("snd_no_such_thing");
  ASSERT_NE(a, kNoSound);
  EXPECT_EQ(a, b);
  EXPECT_EQ(engine_.log().lines().size(), 1u);
  EXPECT_TRUE(engine_.log().contains("snd_no_such_thing"));
  EXPECT_TRUE(audio().library().asset(a)->neutral_stand_in);
  EXPECT_LT(audio().soundLength(a), 0.3);
  EXPECT_FALSE(audio().soundExists("snd_other_unknown"));
}

TEST_F(AudioTest, AFileInTheSoundDirectoryTakesPrecedence) {
  auto dir = std::filesystem::temp_directory_path() / ("sounds_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::vector<int16_t> two_seconds(2 * 22050, 1000);
  ASSERT_TRUE(writeFileAtomic((dir / "snd_hud_acept.wav").string(),
                              wavImage(two_seconds.data(), two_seconds.size(), 1, 22050)));
  ASSERT_TRUE(writeFileAtomic((dir / "sfx_ommet_hit.wav").string(),
                              wavImage(two_seconds.data(), 100, 1, 22050)));
  ASSERT_TRUE(writeFileAtomic((dir / "snd_broken.ogg").string(), "OggS and nothing else"));
  audio().library().setSoundDir(dir.string());

  int accept = audio().sound("snd_hud_acept");
  EXPECT_EQ(audio().library().asset(accept)->file, (dir / "snd_hud_acept.wav").string());
  EXPECT_DOUBLE_EQ(audio().soundLength(accept), 2.0);
  EXPECT_NE(audio().sound("sfx_ommet_hit"), kNoSound);  // a file adds to a voice bank
  // A damaged file is reported; the name then resolves as if it had no file.
  int broken = audio().sound("snd_broken");
  EXPECT_TRUE(audio().library().asset(broken)->neutral_stand_in);
  EXPECT_TRUE(engine_.log().contains("snd_broken.ogg"));
  std::filesystem::remove_all(dir);
}

TEST_F(AudioTest, GroupsLoadAndReleaseByName) {
  EXPECT_FALSE(audio().groupLoaded("_36__Pelloq_Emerges"));
  EXPECT_TRUE(audio().loadGroup("_36__Pelloq_Emerges"));
  EXPECT_TRUE(audio().groupLoaded("_36__Pelloq_Emerges"));
  audio().releaseGroup("_36__Pelloq_Emerges");
  EXPECT_FALSE(audio().groupLoaded("_36__Pelloq_Emerges"));
  EXPECT_FALSE(audio().loadGroup("no_group"));
  EXPECT_FALSE(audio().loadGroup("no_group"));
  EXPECT_EQ(engine_.log().lines().size(), 1u);
}

TEST_F(AudioTest, GainsAndTheMasterGain) {
  int h = audio().play("snd_hud_move", 1, false, 0.5);
  EXPECT_DOUBLE_EQ(audio().gain(h), 0.5);
  audio().setGain(h, 2);
  EXPECT_DOUBLE_EQ(audio().gain(h), 2);
  audio().setMasterGain(0.3);
  EXPECT_DOUBLE_EQ(audio().masterGain(), 0.3);
  audio().setMasterGain(-1);
  EXPECT_DOUBLE_EQ(audio().masterGain(), 0);
}

// A device that writes down what it was told.
struct FakeDevice : AudioDevice {
  std::vector<std::string>* log;
  explicit FakeDevice(std::vector<std::string>* l) : log(l) {}
  void start(int channel, int sound, bool loop, double volume) override {
    log->push_back("start " + std::to_string(channel) + " " + std::to_string(sound) + (loop ? " loop " : " once ") +
                   std::to_string(volume));
  }
  void stop(int channel) override { log->push_back("stop " + std::to_string(channel)); }
  void setVolume(int channel, double volume) override {
    log->push_back("volume " + std::to_string(channel) + " " + std::to_string(volume));
  }
};

TEST_F(AudioTest, TheDeviceMirrorsTheBookkeeping) {
  std::vector<std::string> calls;
  audio().setDevice(std::make_unique<FakeDevice>(&calls));
  audio().setChannels(1);
  int menu = audio().sound("snd_main_menu");
  audio().play(menu, 0, true, 1);
  audio().setMasterGain(0.5);
  audio().play("snd_hud_acept", 1, false, 2);  // takes the only channel
  steps(600);                                  // ends by itself: the device is not told
  int voice = audio().sound("sfx_ulgrend_hit");
  audio().play(voice, 0, false, 2);
  audio().stopAll();
  int accept = audio().sound("snd_hud_acept");
  std::vector<std::string> expected = {
      "start 0 " + std::to_string(menu) + " loop 0.500000",  // gain 1 at half headroom
      "volume 0 0.250000",
      "stop 0",
      "start 0 " + std::to_string(accept) + " once 0.500000",
      "start 0 " + std::to_string(voice) + " once 0.500000",
      "stop 0",
  };
  EXPECT_EQ(calls, expected);
}

TEST(AudioDump, DumpStateListsWhatPlays) {
  Engine engine{content::contentConfig()};
  engine.audio().play("sndtrck_gatebreaker", 10, true);
  engine.audio().play("snd_hud_acept", 1, false, 0.5);
  engine.audio().update(0);
  auto j = nlohmann::json::parse(dumpState(engine));
  ASSERT_EQ(j["sounds"].size(), 2u);
  EXPECT_EQ(j["sounds"][0]["name"], "sndtrck_gatebreaker");
  EXPECT_EQ(j["sounds"][0]["loop"], true);
  EXPECT_EQ(j["sounds"][0]["priority"], 10);
  EXPECT_EQ(j["sounds"][1]["name"], "snd_hud_acept");
  EXPECT_EQ(j["sounds"][1]["gain"], 0.5);
  EXPECT_NEAR(j["sounds"][1]["position"].get<double>(), 1.0 / 60, 1e-9);
  EXPECT_EQ(j["master_gain"], 1.0);
}

TEST(SoundFiles, LengthsFromHeaders) {
  std::vector<int16_t> samples(44100, 0);
  std::string wav = wavImage(samples.data(), samples.size(), 2, 44100);  // stereo: half a second
  EXPECT_DOUBLE_EQ(*soundDataSeconds(wav), 0.5);
  EXPECT_DOUBLE_EQ(*soundDataSeconds(wav.substr(0, 44 + 44100)), 0.25);  // truncated: what it holds
  EXPECT_FALSE(soundDataSeconds(wav.substr(0, 30)));
  EXPECT_FALSE(soundDataSeconds("not a sound"));

  // Two Ogg pages: a Vorbis identification header at 32 kHz, then a page ending at sample 48000.
  auto page = [](uint64_t granule, const std::string& packet) {
    std::string p = "OggS";
    p += '\0';
    p += '\0';
    for (int i = 0; i < 8; ++i) p += static_cast<char>((granule >> (8 * i)) & 0xFF);
    p += std::string("\x07\0\0\0", 4);  // serial
    p += std::string(8, '\0');          // sequence and checksum
    p += static_cast<char>(1);
    p += static_cast<char>(packet.size());
    return p + packet;
  };
  std::string id = std::string("\x01vorbis", 7) + std::string(4, '\0') + "\x02" + std::string("\x00\x7d\x00\x00", 4) +
                   std::string(16, '\0');
  std::string ogg = page(0, id) + page(48000, std::string(10, 'x'));
  EXPECT_DOUBLE_EQ(*soundDataSeconds(ogg), 1.5);
  EXPECT_FALSE(soundDataSeconds(page(0, id)));  // no audio page
}

}  // namespace
