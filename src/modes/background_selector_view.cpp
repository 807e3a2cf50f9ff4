/*
 * Lets the player choose the stage, the music and whether the intro plays, then starts the battle.
 * onCreate fills the stage and music lists and takes the last music and intro choice from the
 * shared battle data. Until the choice is accepted, changes live only in this view; acept writes
 * them to the globals and enters the battle room, while goBack leaves without writing. Each step,
 * a pointer press is tried first and the keys after it. Drawing reads the same indices and the
 * same zone rectangles as the input does, so a zone that moves takes its picture along.
 */
#include "modes/background_selector_view.h"

#include <algorithm>
#include <array>
#include <string>

#include "modes/stage_data.h"
#include "modes/stage_rooms.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "roster/sound.h"
#include "shell/battle_music.h"
#include "shell/capsule_record.h"
#include "shell/globals.h"
#include "shell/menu_art.h"
#include "shell/pointer.h"
#include "shell/profile.h"
#include "shell/sprite_text.h"
#include "shell/texts.h"
#include "shell/utf8.h"

namespace modes {
namespace {

using Rect = BackgroundSelectorView::Rect;

struct MusicRow {
  const char* name;
  const char* asset;  // nullptr: the battle picks its own music
};

// The order is the order in which the arrows step through the music. "Auto" must stay first,
// because onCreate falls back to index 0 when it finds no earlier choice.
constexpr std::array<MusicRow, 9> kMusic{{
    {"Auto", nullptr},
    {"Ulgrend", "sndtrck_Edge_of_the_Galaxy__vs_Ulgrend"},
    {"Zorrith", "sndtrck_Fight_to_the_Death__vs_Zorrith"},
    {"Nexol", "sndtrck_android_vs_nexol"},
    {"Batalla", "_37__Ostrivan_Ball_WQ_Battle_Theme"},
    {"Persecución", "_35__A_Ostrivan_Ball_Chase_Music"},
    {"Pelloq Emerge", "_36__Pelloq_Emerges"},
    {"Genérica", "sndtrck_Super_Warrior_Skirmish"},
    {"Helzur vs Tharvak", "sndtrck_helzur_tharvak"},
}};

// The preview of each stage: its backdrop's farthest layer with its floor strip along the
// bottom (nullptr: none), by StageId; the dark forest dims a borrowed daylight sky.
struct PreviewLayers {
  const char* back;
  const char* ground;
  uint32_t back_tint = platform::c_white;
};
// Rows go by position, so row n must describe the stage with id n. A missing row would still
// compile and leave null names at the end of the array, so a new stage needs its row here as well.
constexpr std::array<PreviewLayers, StageId::kCount> kPreview{{
    {"bgnd_stage_tullo_4", "bgnd_stage_tullo_1"},
    {"bgnd_grass_sky", "bgnd_grass_floor"},
    {"bgnd_morgessa_tournament_back", "bgnd_morgessa_tournament_floor"},
    {"background_volcano", "spr_stage_lava_ground"},
    {"spr_tournament_background", "spr_tournament_base"},
    {"bgnd_stage_trabbo_tournament", "bgnd_stage_trabbo_tournament_floor"},
    {"bgnd_stage_dhulvar_lair", "bgnd_stage_dhulvar_lair_layer_2"},
    {"bgnd_stage_plains_layer_2", "bgnd_stage_plains_1"},
    {"background_veshar_fondo", "background_veshar_base"},
    {"bgnd_ustarosama_palace", "bgnd_ustarosama_palace_stage"},
    {"bgnd_veshardestr_sky", "bgnd_veshardestr_ground"},
    {"Sprite2398", "Sprite2399"},
    {"bgnd_stage_city_sky", "spr_stage_andCity_ground"},
    {"bgnd_stage_island_2", "bgnd_nexolgame_ground"},
    {"bgnd_stage_island_2", "bgnd_stage_island_1"},
    {"bgnd_stage_time_chamber", nullptr},
    {"bgnd_stage_desert_1", "bgnd_stage_desert_2"},
    {"bgnd_stage_planet_morvash_1", "bgnd_stage_planet_morvash_2"},
    {"bgnd_stage_neo_planet_1", "bgnd_stage_neo_planet_3"},
    {"bgnd_stage_island_2", "bgnd_stage_ocean"},
    {"Sprite2969", "Sprite2968"},
    {"Sprite2971", "spr_stage_andCity_ground"},
    {"bgnd_stage_island_2", "_1_0_0", platform::makeColourRgb(70, 90, 110)},
    {"bgnd_stage_ruined_city_1", "bgnd_stage_ruined_city_2"},
    {"bgnd_ice_layer_4", "bgnd_ice_layer_1"},
}};

// 800 by 450 pixels, a 16:9 picture centred on x 960.
constexpr Rect kPreviewFrame{560, 160, 1360, 610};
constexpr double kPreviewGroundShare = 0.3;  // of the frame's height
constexpr double kNameY = 630;
// At this scale the button is 96 pixels wide, which the title's start at x 140 clears.
constexpr double kBackScale = 6;  // spr_button_cancel is 16 x 16
constexpr double kArrowScale = 5, kMusicArrowScale = 2.5;
constexpr double kBandTop = 895;
constexpr double kLockScale = 5;
constexpr double kLockedLight = 0.2;
constexpr double kTextSpacing = 20;
constexpr double kTitleX = 140;
constexpr int kKeyZ = 90;  // accepts like Enter

const uint32_t kIntroOn = platform::makeColourRgb(40, 150, 70);
const uint32_t kIntroOff = platform::makeColourRgb(120, 40, 40);

// Scales each channel and rounds to the nearest whole number: 128 at 0.2 is 25.6 and becomes 26.
// With a light of 1 the colour comes back unchanged, so callers needn't treat unlocked stages
// apart.
uint32_t dimmed(uint32_t colour, double light) {
  auto channel = [light](int c) { return static_cast<int>(c * light + 0.5); };
  return platform::makeColourRgb(channel(platform::colourRed(colour)), channel(platform::colourGreen(colour)),
                                 channel(platform::colourBlue(colour)));
}

// Asked only from stepPointer, which runs only on a frame with a left press.
bool inside(const Rect& r) { return shell::verifyMouseClick(r.left, r.top, r.right, r.bottom); }

double centreX(const Rect& r) { return (r.left + r.right) / 2; }
double centreY(const Rect& r) { return (r.top + r.bottom) / 2; }

void drawArrow(const Rect& zone, double scale, bool pointing_right) {
  // The arrow art points right.
  platform::drawSpriteExt(platform::spriteIndex("spr_hud_arrow"), 0, centreX(zone), centreY(zone), scale, scale,
                          pointing_right ? 0 : 180, platform::c_white, 1);
}

}  // namespace

// Starts on the first listed stage each time, but brings back the music and intro setting of the
// last accepted choice.
void BackgroundSelectorView::onCreate() {
  scenary_list.clear();
  for (int id : listedStages()) scenary_list.push_back({id, get_background_name(id)});
  actual_index = 0;
  // Reads the current stage's name, so the list and the index have to be set first.
  updateStageNameX();

  platform::Audio& audio = platform::engine().audio();
  music_list.clear();
  for (const MusicRow& row : kMusic) {
    // The automatic row has no asset to look up and takes the special value instead, which acept
    // later stores like any other sound.
    const int sound = row.asset ? audio.sound(row.asset) : shell::kAutomaticMusic;
    music_list.push_back({row.name, row.asset ? row.asset : "", sound});
  }

  const shell::BattleData& data = shell::global().battle_data;
  music_index = 0;
  // With nothing stored, or a sound that is not in the list, the index stays on "Auto".
  if (data.selected_music) {
    for (size_t i = 0; i < music_list.size(); ++i)
      if (music_list[i].sound == *data.selected_music) {
        music_index = static_cast<int>(i);
        break;
      }
  }
  intro_enabled_local = data.intro_enabled;
}

// Finds where the first letter goes so that the name is centred. A name of n letters spans n - 1
// gaps, so six letters start two and a half scaled gaps left of the centre. The length counts
// characters, not bytes, or an accented letter would push the name aside. An empty name starts at
// the centre. Each change of the stage index must be followed by this call.
void BackgroundSelectorView::updateStageNameX() {
  const double length = static_cast<double>(shell::utf8Length(current().name));
  stage_name_x = stage_name_center_x - std::max(0.0, length - 1) * stage_name_letter_spacing * stage_name_scale / 2;
}

// Wraps from the first stage to the last: with 25 listed, 0 goes to 24. It needs a list that isn't
// empty. Unlike the music steps it plays no sound, which is left to the callers.
void BackgroundSelectorView::leftIndex() {
  const int count = static_cast<int>(scenary_list.size());
  actual_index = actual_index == 0 ? count - 1 : actual_index - 1;
  updateStageNameX();
}

// The mirror of leftIndex: from the last stage it returns to 0.
void BackgroundSelectorView::rightIndex() {
  const int count = static_cast<int>(scenary_list.size());
  actual_index = actual_index >= count - 1 ? 0 : actual_index + 1;
  updateStageNameX();
}

bool BackgroundSelectorView::getCurrentLocked() const { return !isStageUnlocked(current().id); }

// Commits the choice and leaves for the battle. On a locked stage it returns without a sound or a
// change, so callers may call it freely. The globals are written before the room change is asked
// for, so they are ready for the battle room.
void BackgroundSelectorView::acept() {
  if (getCurrentLocked()) return;
  shell::Globals& g = shell::global();
  g.background_selected = current().id;
  g.battle_data.selected_music = music_list[music_index].sound;
  g.battle_data.intro_enabled = intro_enabled_local;
  // Side 0 may still hold the empty slots of a fresh game; only real fighters are remembered.
  std::vector<int> picked;
  // Keeps slot order and any repeated fighter. The range check against the character table drops
  // both negative ids and ids past its end.
  for (int id : g.team[0])
    if (id >= 0 && id < static_cast<int>(g.character.size())) picked.push_back(id);
  shell::addProfileRecentFighters(picked, kRecentFightersLimit);
  roster::sound_play("snd_hud_acept");
  platform::engine().gotoRoom(rooms::kBattle);
}

void BackgroundSelectorView::previousMusic() {
  const int count = static_cast<int>(music_list.size());
  music_index = music_index == 0 ? count - 1 : music_index - 1;
  roster::sound_play("snd_hud_move");
}

void BackgroundSelectorView::nextMusic() {
  const int count = static_cast<int>(music_list.size());
  music_index = music_index >= count - 1 ? 0 : music_index + 1;
  roster::sound_play("snd_hud_move");
}

// Music and intro changes made here are dropped, since only acept copies them to the battle data.
void BackgroundSelectorView::goBack() {
  roster::sound_play("snd_hud_close");
  platform::engine().gotoRoom(rooms::kSelectCharacter);
}

// A press that hit a zone uses up the step, so a click and a key in the same frame can't both act,
// for example go back and start the battle.
void BackgroundSelectorView::onStep() {
  if (shell::pointerLeftPressed() && stepPointer()) return;
  stepKeys();
}

bool BackgroundSelectorView::stepPointer() {
  // The first zone under the pointer acts; a press on none of them leaves the keys their turn.
  if (inside(kBack)) {
    goBack();
    return true;
  }
  if (inside(kPrevStage)) {
    leftIndex();
    roster::sound_play("snd_hud_move");
  } else if (inside(kNextStage)) {
    rightIndex();
    roster::sound_play("snd_hud_move");
  } else if (inside(kOk)) {
    // The OK zone is tested on a locked stage too, though its button isn't drawn then. acept does
    // nothing in that case, but the press still counts as handled.
    acept();
  } else if (inside(kIntro)) {
    intro_enabled_local = !intro_enabled_local;
    roster::sound_play("snd_hud_acept");
  } else if (inside(kPrevMusic)) {
    previousMusic();
  } else if (inside(kNextMusic)) {
    nextMusic();
  } else {
    return false;
  }
  return true;
}

// The keys are checked one after the other, not as alternatives. Left and right in one frame
// cancel out, and Enter in the same frame as an arrow accepts the stage just moved to. Music and
// intro have no keys here.
void BackgroundSelectorView::stepKeys() {
  const platform::Input& in = platform::engine().input();
  if (in.keyPressed(platform::vk::left)) {
    leftIndex();
    roster::sound_play("snd_hud_move");
  }
  if (in.keyPressed(platform::vk::right)) {
    rightIndex();
    roster::sound_play("snd_hud_move");
  }
  if (in.keyPressed(platform::vk::enter) || in.keyPressed(kKeyZ)) {
    // acept reports nothing back, but it doesn't change the index either, so asking for the lock
    // again tells whether it went through. On a locked stage Escape still gets its turn below.
    acept();
    // Once the battle is on its way, Escape in the same frame must not turn it back.
    if (!getCurrentLocked()) return;
  }
  if (in.keyPressed(platform::vk::escape)) {
    goBack();
  }
}

// Draws the stage in small: a panel, the far layer stretched over the whole frame, then the floor
// strip over its lower part.
void BackgroundSelectorView::drawPreview() const {
  const int id = current().id;
  // Guards the table lookup; an id outside it leaves the frame area undrawn.
  if (id < 0 || id >= StageId::kCount) return;
  const PreviewLayers& layers = kPreview[id];
  const Rect& f = kPreviewFrame;
  const double w = f.right - f.left, h = f.bottom - f.top;
  // A locked stage shows only as a shadow of itself.
  const double light = getCurrentLocked() ? kLockedLight : 1;
  // The panel reaches 14 pixels past the picture on each side, which shows as a border.
  shell::menu_art::drawPanel(f.left - 14, f.top - 14, f.right + 14, f.bottom + 14, 0.85);
  platform::drawSpriteStretchedExt(platform::spriteIndex(layers.back), 0, f.left, f.top, w, h,
                                   dimmed(layers.back_tint, light), 1);
  if (layers.ground) {
    // 0.3 of 450 is 135, so the strip covers y 475 to 610 and must be drawn after the back layer
    // to stay visible.
    const double gh = h * kPreviewGroundShare;
    platform::drawSpriteStretchedExt(platform::spriteIndex(layers.ground), 0, f.left, f.bottom - gh, w, gh,
                                     dimmed(platform::c_white, light), 1);
  }
}

// Shows a lock over the darkened preview and a text in place of the stage's name, which stays
// hidden.
void BackgroundSelectorView::drawLockedStage() const {
  platform::drawSpriteExt(platform::spriteIndex("spr_gui_lock"), 0, centreX(kPreviewFrame), centreY(kPreviewFrame),
                          kLockScale, kLockScale, 0, platform::c_white, 1);
  shell::menu_art::drawNeutralCentred(shell::get_text(100), 960, 680, kTextSpacing, 2.5);
  // A stage that no capsule unlocks gives null here, and the price and shop lines are left out.
  if (const shell::CapsuleRecord* capsule = stageCapsule(current().id)) {
    shell::menu_art::drawNeutralCentred(std::to_string(capsule->price) + " G", 960, 770, kTextSpacing, 2,
                                        platform::c_yellow);
    shell::menu_art::drawNeutralCentred("(Cápsula Shop)", 960, 835, kTextSpacing, 1.4, platform::c_ltgray);
  }
}

// Uses the start position worked out when the index last changed, so drawing doesn't measure the
// name each frame.
void BackgroundSelectorView::drawUnlockedStage() const {
  shell::dibujarTextoMinimalista(current().name, stage_name_x, kNameY, stage_name_letter_spacing, stage_name_scale);
  shell::menu_art::drawButton(kOk.left, kOk.top, kOk.right, kOk.bottom, false, shell::get_text(29), 2.5);
}

void BackgroundSelectorView::drawBottomBand() const {
  // From y 895 to the bottom edge, 185 pixels on a GUI 1080 high. It goes first, so the panels and
  // texts lie on top of it.
  platform::drawRectangleColour(0, kBandTop, platform::guiWidth(), platform::guiHeight(), platform::c_black, 0.75,
                                false);
  shell::menu_art::drawPanel(kIntro.left, kIntro.top, kIntro.right, kIntro.bottom, 0.9,
                             intro_enabled_local ? kIntroOn : kIntroOff);
  shell::menu_art::drawNeutralCentred("INTRO", kIntro.left + 150, centreY(kIntro), kTextSpacing, 2);
  shell::menu_art::drawNeutralCentred(intro_enabled_local ? "ON" : "OFF", kIntro.right - 120, centreY(kIntro),
                                      kTextSpacing, 2);

  // One panel runs from the left edge of the previous arrow to the right edge of the next one, so
  // the music control looks like a single bar.
  shell::menu_art::drawPanel(kPrevMusic.left, kPrevMusic.top, kNextMusic.right, kNextMusic.bottom, 0.6);
  drawArrow(kPrevMusic, kMusicArrowScale, false);
  drawArrow(kNextMusic, kMusicArrowScale, true);
  // The middle of the gap between the two arrows, which keeps both texts centred if the arrow
  // zones move.
  const double cx = (kPrevMusic.right + kNextMusic.left) / 2;
  shell::menu_art::drawNeutralCentred("MÚSICA", cx, kIntro.top + 32, kTextSpacing, 1.2, platform::c_ltgray);
  shell::menu_art::drawNeutralCentred(music_list[music_index].name, cx, kIntro.bottom - 42, kTextSpacing, 1.3);
}

// Later calls paint over earlier ones, so the backdrop comes first and the header before the title
// and back button that lie on it. The lock is asked afresh each frame, and exactly one of the two
// stage captions is drawn.
void BackgroundSelectorView::onDrawGui() {
  shell::menu_art::drawBackdrop(0.7);
  // The header band of the menus, its title moved right of the back button.
  platform::drawSpriteStretched(platform::spriteIndex("spr_cloud_header"), 0, 0, 0, 900, 150);
  shell::dibuarTextoMenuSimple(shell::get_text(34), kTitleX, 40, 11, 5);
  platform::drawSpriteExt(platform::spriteIndex("spr_button_cancel"), 0, 0, 0, kBackScale, kBackScale, 0,
                          platform::c_white, 1);
  drawArrow(kPrevStage, kArrowScale, false);
  drawArrow(kNextStage, kArrowScale, true);
  drawPreview();
  if (getCurrentLocked()) {
    drawLockedStage();
  } else {
    drawUnlockedStage();
  }
  drawBottomBand();
}

}  // namespace modes
