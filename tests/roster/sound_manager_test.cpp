/*
 * Builds sound banks from a configuration key and checks which voices they hold, how they play and
 * how long a voice stays muted after it starts. The fixture makes a manager with bank(), lets a
 * test call its play methods, and reads the engine's playing list through newPlays(), which
 * remembers the last handle it has seen. Mute windows are counted by the manager's alarms, so the
 * tests move time with steps() and look at the alarms and the active flags together. The last test
 * needs no manager: it calls the free play functions on an engine of its own.
 */
#include "roster/sound_manager.h"
#include "game/description.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/engine.h"
#include "roster/sound.h"
#include "shell/game_fixture.h"

namespace {

using roster::SoundManager;

class SoundManagerTest : public testing_shell::GameTest {
 protected:
  SoundManager* bank(const std::string& key) {
    // A copy of the first character's record, so changing the key leaves the shared character
    // table as it was for the rest of the test.
    roster::CharacterRecord record = g().character.at(0);
    record.sound_config_key = key;
    auto* manager = engine().world().create<SoundManager>(0, 0);
    manager->initWithData(record);
    return manager;
  }
  std::string name(int sound) {
    if (sound == platform::kNoSound) return "none";
    const auto* asset = engine().audio().library().asset(sound);
    // An index the library does not know gives "?", so a failed comparison tells a wrong index
    // from the deliberate "none".
    return asset ? asset->name : "?";
  }
  std::vector<std::string> names(const std::vector<int>& sounds) {
    std::vector<std::string> out;
    for (int s : sounds) out.push_back(name(s));
    return out;
  }
  // Plays that started since the last call.
  std::vector<platform::PlayingSound> newPlays() {
    std::vector<platform::PlayingSound> out;
    for (const auto& p : engine().audio().playing())
      if (p.handle > last_handle_) out.push_back(p);
    // The mark is raised after the filter loop; raising it inside that loop would drop a play
    // listed behind one with a higher handle.
    for (const auto& p : out) last_handle_ = std::max(last_handle_, p.handle);
    return out;
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine().step();
  }

 private:
  int last_handle_ = 0;
};

TEST_F(SoundManagerTest, BuildsTheBankWithItsFallbacks) {
  // The expected names for one key; "none" stands for kNoSound, and an empty list for a bank
  // without that kind of voice.
  struct Case {
    const char* key;
    std::vector<std::string> hit, hurt;
    const char *strong, *defeat, *charge;
  };
  // In the rows with hurt voices the defeat voice is the first of them: for kollup that is
  // sfx_kollup_hurt_2, the one hurt sound in its list. The strong hit may come from a numbered
  // name, as for brukka, and the charge voice may end in "charge" or "carga".
  const Case cases[] = {
      {"ommet", {}, {"sfx_ommet_hurt"}, "none", "sfx_ommet_hurt", "none"},
      {"kollup", {"sfx_kollup_hit"}, {"sfx_kollup_hurt_2"}, "sfx_kollup_strong_hit", "sfx_kollup_hurt_2",
       "sfx_kollup_charge"},
      {"brukka",
       {"sfx_brukka_hit", "sfx_brukka_hit_1"},
       {"sfx_brukka_hurt", "sfx_brukka_hurt_1", "sfx_brukka_hurt_2"},
       "sfx_brukka_strong_hit_2",
       "sfx_brukka_hurt",
       "sfx_brukka_charge"},
      {"ekestrum",
       {"sfx_ekestrum_hit", "sfx_ekestrum_hit_1"},
       {"sfx_ekestrum_hurt", "sfx_ekestrum_hurt_1", "sfx_ekestrum_hurt_2"},
       "sfx_ekestrum_strong_hit",
       "sfx_ekestrum_hurt",
       "sfx_ekestrum_carga"},
      {"kcalvex",
       {"sfx_kcalvex_hit", "sfx_kcalvex_hit_1", "sfx_kcalvex_hit_2", "sfx_kcalvex_hit_3"},
       {"sfx_kcalvex_hurt", "sfx_kcalvex_hurt_1", "sfx_kcalvex_hurt_2"},
       "sfx_kcalvex_strong_hit_2",
       "sfx_kcalvex_hurt",
       "sfx_kcalvex_carga"},
      {"moxilmid", {"sfx_moxilmid_hit"}, {"sfx_moxilmid_hurt"}, "sfx_moxilmid_strong_hit", "sfx_moxilmid_hurt",
       "none"},
      {"nobody_at_all", {}, {}, "none", "none", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    SoundManager* m = bank(c.key);
    EXPECT_EQ(m->data->sound_config_key, c.key);
    EXPECT_EQ(names(m->hit_sounds), c.hit);
    EXPECT_EQ(names(m->hurt_sounds), c.hurt);
    EXPECT_EQ(name(m->strong_hit_sound), c.strong);
    EXPECT_EQ(name(m->defeat_sound), c.defeat);
    EXPECT_EQ(name(m->charge_sound), c.charge);
  }
  // An absent voice is none, never a stand-in sound with a log line.
  EXPECT_FALSE(logged("nobody_at_all"));
}

TEST_F(SoundManagerTest, LookUpsByKeyAndSuffix) {
  SoundManager* m = bank("kollup");
  EXPECT_EQ(name(m->get_sound("kollup", "hit")), "sfx_kollup_hit");
  // The suffix is taken exactly. The bank above lists sfx_kollup_hurt_2, but asking for "hurt"
  // does not go on to numbered names.
  EXPECT_EQ(m->get_sound("kollup", "hurt"), platform::kNoSound);
  // The last argument is the highest number tried after the plain name, so 2 can give three sounds
  // and 0 gives the plain one alone. The key passed in decides, not the key this manager was built
  // with.
  EXPECT_EQ(names(m->get_sound_variants("lanzik", "hit", 2)),
            (std::vector<std::string>{"sfx_lanzik_hit", "sfx_lanzik_hit_1", "sfx_lanzik_hit_2"}));
  EXPECT_EQ(names(m->get_sound_variants("lanzik", "hit", 0)), (std::vector<std::string>{"sfx_lanzik_hit"}));
  // Names without a sound are left out of the result instead of being returned as kNoSound
  // entries.
  EXPECT_TRUE(m->get_sound_variants("ommet", "hit", 5).empty());

  // The plain configuration keeps a missing defeat voice as kNoSound even when a hurt voice
  // exists; the fallback to the hurt voice shows up in the manager's bank, as for ommet above.
  const roster::SoundConfigRecord config = roster::createSoundConfig("bortho");
  EXPECT_EQ(name(config.strong_hit), "sfx_bortho_strong_hit");
  EXPECT_EQ(name(config.hurt), "sfx_bortho_hurt");
  EXPECT_EQ(config.defeat, platform::kNoSound);
  EXPECT_EQ(name(config.hit), "sfx_bortho_hit");
}

TEST_F(SoundManagerTest, AHurtVoiceTwiceWithinItsWindowPlaysOnce) {
  SoundManager* m = bank("ommet");
  EXPECT_TRUE(m->hurt_active);
  m->playHurt();
  auto plays = newPlays();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].name, "sfx_ommet_hurt");
  EXPECT_EQ(plays[0].priority, roster::kVoicePriority);
  EXPECT_DOUBLE_EQ(plays[0].gain, 2);
  EXPECT_FALSE(plays[0].loop);
  // The window length varies from play to play, so the test accepts the range 65 to 70 and later
  // waits for the longest one.
  EXPECT_GE(m->alarm[0], 65);
  EXPECT_LE(m->alarm[0], 70);

  steps(10);
  const int left = m->alarm[0];
  m->playHurt();
  EXPECT_TRUE(newPlays().empty());
  EXPECT_EQ(m->alarm[0], left);  // a blocked call does not restart the window

  // 10 steps have passed already, so these 60 make 70, enough for the longest window the range
  // above allows.
  steps(60);  // 70 steps after the first
  EXPECT_TRUE(m->hurt_active);
  m->playHurt();
  EXPECT_EQ(newPlays().size(), 1u);
}

TEST_F(SoundManagerTest, MuteWindowsOfHitAndChargeVoices) {
  std::vector<int> hit_windows, charge_windows;
  // The window lengths vary, so 40 rounds are run to let every expected length turn up. A new
  // manager in each round starts with no window open.
  for (int round = 0; round < 40; ++round) {
    SoundManager* m = bank("bortho");
    m->playHitSound();
    // This second call falls inside the window the first one opened, so the two calls together
    // must add one play.
    m->playHitSound();
    EXPECT_EQ(newPlays().size(), 1u);
    EXPECT_FALSE(m->hit_active);
    hit_windows.push_back(m->alarm[1]);
    m->playChargeSound();
    m->playChargeSound();
    auto plays = newPlays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].name, "sfx_bortho_charge");
    // The charge flag works the other way round from the hit flag: true means the window is
    // running and the voice is muted, while hit_active is false during its window.
    EXPECT_TRUE(m->charge_active);
    charge_windows.push_back(m->alarm[2]);
    m->destroy();
  }
  for (int w : hit_windows) EXPECT_TRUE(w == 15 || w == 18 || w == 25) << w;
  for (int w : charge_windows) EXPECT_TRUE(w == 120 || w == 280) << w;
  // With the membership checks above, three distinct values mean that 15, 18 and 25 all occurred;
  // likewise two values mean both 120 and 280 did.
  EXPECT_EQ(std::set<int>(hit_windows.begin(), hit_windows.end()).size(), 3u);
  EXPECT_EQ(std::set<int>(charge_windows.begin(), charge_windows.end()).size(), 2u);

  // The charge voice comes back only when its window has run out.
  SoundManager* m = bank("bortho");
  m->playChargeSound();
  // Moves the mark past the opening play, so the next call reports later plays alone.
  newPlays();
  const int window = m->alarm[2];
  // Stops one step short of the end. The voice must still be muted here, and the single step below
  // must free it.
  steps(window - 1);
  m->playChargeSound();
  EXPECT_TRUE(newPlays().empty());
  steps(1);
  EXPECT_FALSE(m->charge_active);
  m->playChargeSound();
  EXPECT_EQ(newPlays().size(), 1u);
}

TEST_F(SoundManagerTest, StrongHitAndDefeatHaveNoWindow) {
  SoundManager* m = bank("ommet");
  m->playDefeatSound();
  m->playDefeatSound();
  m->playHurt();  // the defeat voice leaves the hurt window alone
  auto plays = newPlays();
  ASSERT_EQ(plays.size(), 3u);
  // ommet has no defeat voice of its own and uses its hurt voice, so the two defeat plays and the
  // hurt play carry the same name.
  for (const auto& p : plays) EXPECT_EQ(p.name, "sfx_ommet_hurt");

  SoundManager* b = bank("brukka");
  b->playHitStrong();
  b->playHitStrong();
  plays = newPlays();
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[1].name, "sfx_brukka_strong_hit_2");
}

TEST_F(SoundManagerTest, AnEmptyBankDoesNothing) {
  SoundManager* m = bank("nobody_at_all");
  m->playHurt();
  m->playHitSound();
  m->playChargeSound();
  m->playHitStrong();
  m->playDefeatSound();
  EXPECT_TRUE(newPlays().empty());
  // A call that finds no sound must not open a window either: the flags keep their starting
  // values, with hurt and hit ready and charge not running, and the alarms stay at -1, unset.
  EXPECT_TRUE(m->hurt_active);
  EXPECT_TRUE(m->hit_active);
  EXPECT_FALSE(m->charge_active);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(m->alarm[i], -1);
}

TEST(SoundLevels, InterfaceSoundsAndVoicesPlayOnceAtTheirLevels) {
  platform::Engine engine{game::engineConfig()};
  engine.log().setEcho(false);
  roster::sound_play("snd_hud_acept");
  roster::sound_play_voice("sfx_bortho_hit");
  // A name without a sound returns kNoSound and starts nothing, so the three calls leave two
  // entries in the playing list.
  EXPECT_EQ(roster::sound_play("sfx_bortho_defeat"), platform::kNoSound);
  auto playing = engine.audio().playing();
  ASSERT_EQ(playing.size(), 2u);
  EXPECT_EQ(playing[0].priority, 1);
  EXPECT_DOUBLE_EQ(playing[0].gain, 0.5);
  EXPECT_FALSE(playing[0].loop);
  // A voice played this way gets priority 0 and gain 2, against 1 and 0.5 for the interface sound.
  EXPECT_EQ(playing[1].priority, 0);
  EXPECT_DOUBLE_EQ(playing[1].gain, 2);
  EXPECT_FALSE(playing[1].loop);
}

}  // namespace
