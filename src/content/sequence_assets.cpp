// The sequence assets by number: the moves' own (sequence_assets_moves.cpp); the seven tutorial
// sequences (72 to 78), a looping picture of the control their page teaches, a fighter acting it
// out beside the touch button pressed; the ten story cinematics' placeholders, their fighters
// facing each other; every other number a slate showing its number.
// Assets are drawn around their origin; the tutorial plays them at scale 2 in the room's centre,
// so their pictures stay within x -480 to 480 and y -200 to 100.
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/sequence_assets.h"
#include "content/sequence_assets_moves.h"
#include "platform/sequence.h"

namespace content {

using namespace platform;

namespace {

using Track = SequenceSpriteTrack;

constexpr const char* kPlayer = "spr_tarquo_base_";
constexpr const char* kRival = "spr_brennalt_inicio_";
constexpr double kFighterScale = 2;
constexpr double kFloorY = -32;  // fighters' centres
constexpr double kButtonScale = 2.4, kPressedScale = 1.98;  // of the 32 px touch buttons
constexpr uint32_t kPressedColour = 0xA8A8A8;

std::string fighter(const char* stem, const char* pose) { return std::string(stem) + pose; }

// A still or animated sprite from one frame through another at one place.
Track pose(std::string sprite, int from, int to, double x, double y, double scale, double facing,
           double image_speed, int image = 0) {
  return {std::move(sprite),
          {{from, x, y, scale * facing, scale, 1, image, image_speed},
           {to, x, y, scale * facing, scale, 1, image, image_speed}}};
}

// A fighter pose on the floor line; the rival faces left.
Track player(const char* suffix, int from, int to, double x, double image_speed = 0.12) {
  return pose(fighter(kPlayer, suffix), from, to, x, kFloorY, kFighterScale, 1, image_speed);
}
Track rival(const char* suffix, int from, int to, double x, double image_speed = 0.12) {
  return pose(fighter(kRival, suffix), from, to, x, kFloorY, kFighterScale, -1, image_speed);
}

// A sprite travelling from one point to another.
Track travel(std::string sprite, int from, int to, double x0, double y0, double x1, double y1, double scale,
             double facing, double image_speed) {
  return {std::move(sprite),
          {{from, x0, y0, scale * facing, scale, 1, 0, image_speed},
           {to, x1, y1, scale * facing, scale, 1, 0, image_speed}}};
}

// An effect played once from its first frame, fading as it ends.
Track burst(std::string sprite, int at, int frames, double x, double y, double scale) {
  return {std::move(sprite),
          {{at, x, y, scale, scale, 1, 0, 0.5}, {at + frames * 2 - 1, x, y, scale * 1.2, scale * 1.2, 0.3, 0, 0.5}}};
}

// A touch button, pressed down over each (down, up) span of frames; shown the whole loop.
Track button(const char* sprite, int image, double x, double y, int length,
             std::vector<std::pair<int, int>> presses) {
  Track t{sprite, {}, true};
  auto key = [&](int frame, bool down) {
    const double s = down ? kPressedScale : kButtonScale;
    t.keys.push_back({frame, x, y, s, s, 1, image, 0, down ? kPressedColour : 0xFFFFFF});
  };
  key(0, false);
  for (auto [down, up] : presses) {
    key(down - 1, false);
    key(down, true);
    key(up, true);
    key(up + 1, false);
  }
  key(length, false);
  return t;
}

// The dark board the picture stands on.
Track board(int length) {
  return {"spr_board_hud", {{0, 0, -50, 14, 4.2, 1}, {length, 0, -50, 14, 4.2, 1}}, true};
}

SequenceAsset punchBasics() {  // 76: the punch button, three basic punches
  const int n = 120;
  return {"seq_tutorial_punch", n, true,
          {board(n),
           rival("stand", 0, 21, -120), rival("hurt", 22, 40, -120, 0.15), rival("stand", 41, 55, -120),
           rival("hurt", 56, 75, -120, 0.15), rival("stand", 76, n, -120),
           player("stand", 0, 19, -260), player("p1", 20, 35, -260, 0.25), player("p2", 36, 51, -260, 0.25),
           player("p3", 52, 67, -260, 0.25), player("stand", 68, n, -260),
           burst("spr_hit_light", 24, 5, -180, -50, 1.2), burst("spr_hit_light", 40, 5, -180, -60, 1.2),
           burst("spr_hit_light", 56, 5, -180, -45, 1.4),
           button("spr_device_button_punch", 0, 240, -40, n, {{20, 26}, {36, 42}, {52, 58}})}};
}

SequenceAsset kiShot() {  // 75: the ki button fires a ki blast
  const int n = 120;
  return {"seq_tutorial_ki", n, true,
          {board(n),
           rival("stand", 0, 65, 60), rival("hurt", 66, 90, 60, 0.15), rival("stand", 91, n, 60),
           player("stand", 0, 29, -300), player("ki_blast", 30, 69, -300, 0.1), player("stand", 70, n, -300),
           travel("spr_ki_yellow", 36, 65, -235, -45, 30, -45, 2.2, 1, 0.3),
           burst("spr_hit_light", 66, 5, 30, -45, 1.4),
           button("spr_device_button_ki", 2, 300, -40, n, {{30, 38}})}};
}

SequenceAsset kiCharge() {  // 72: holding the charge button fills the ki
  const int n = 150;
  return {"seq_tutorial_charge", n, true,
          {board(n),
           pose("spr_aura_2", 30, 124, -200, kFloorY, 1.7, 1, 0.25),
           player("stand", 0, 29, -200), player("carga", 30, 124, -200, 0.2), player("stand", 125, n, -200),
           {"spr_ki_bar_hud", {{30, -290, -170, 0, 1.6, 1, 1}, {124, -290, -170, 2.8, 1.6, 1, 1}, {n, -290, -170, 2.8, 1.6, 1, 1}}},
           button("spr_device_button_charge", 3, 200, -40, n, {{30, 124}})}};
}

SequenceAsset hyperPunch() {  // 74: holding the punch button charges a hyper punch
  const int n = 150;
  return {"seq_tutorial_hyper_punch", n, true,
          {board(n),
           rival("stand", 0, 83, -110), travel(fighter(kRival, "hurt"), 84, 110, -110, kFloorY, 40, kFloorY, kFighterScale, -1, 0.15),
           rival("stand", 111, n, -110),
           player("stand", 0, 19, -280), player("pre_carga", 20, 79, -280, 0.1),
           travel(fighter(kPlayer, "p4"), 80, 104, -280, kFloorY, -200, kFloorY, kFighterScale, 1, 0.2),
           player("stand", 105, n, -280),
           pose("spr_gfx_white_spark", 30, 79, -240, -50, 1.3, 1, 0.3),
           burst("spr_hit_heavy", 84, 6, -150, -45, 1.3),
           button("spr_device_button_punch", 0, 240, -40, n, {{20, 80}})}};
}

SequenceAsset specialMove() {  // 78: charge held, then punch, block or ki, launches a special
  const int n = 150;
  return {"seq_tutorial_special", n, true,
          {board(n),
           rival("stand", 0, 63, -90), rival("hurt", 64, 100, -90, 0.15), rival("stand", 101, n, -90),
           pose("spr_aura_2", 20, 100, -290, kFloorY, 1.7, 1, 0.25),
           player("stand", 0, 19, -290), player("carga", 20, 59, -290, 0.2), player("p4", 60, 100, -290, 0.2),
           player("stand", 101, n, -290),
           {"spr_kiExp_yellow", {{64, -90, -40, 0.4, 0.4, 1, 0, 0.2}, {96, -90, -40, 2.2, 2.2, 0.2, 0, 0.2}}},
           burst("spr_hit_heavy", 64, 6, -90, -45, 1.5),
           button("spr_device_button_charge", 3, 150, -40, n, {{20, 100}}),
           button("spr_device_button_punch", 0, 310, -40, n, {{60, 68}})}};
}

SequenceAsset recover() {  // 77: block right after a hit to recover
  const int n = 150;
  return {"seq_tutorial_recover", n, true,
          {board(n),
           rival("stand", 0, 19, -150), rival("p1", 20, 35, -150, 0.25), rival("stand", 36, n, -150),
           player("stand", 0, 23, -280), player("hurt", 24, 37, -280, 0.2), player("block", 38, 69, -280, 0.06),
           player("stand", 70, n, -280),
           burst("spr_hit_light", 24, 5, -220, -50, 1.2),
           burst("spr_gfx_white_spark", 38, 5, -280, -40, 2),
           button("spr_device_button_block", 1, 240, -40, n, {{32, 40}})}};
}

SequenceAsset counterAttack() {  // 73: block, then charge, to counter-attack from behind
  const int n = 150;
  return {"seq_tutorial_counter", n, true,
          {board(n),
           rival("stand", 0, 19, -150), rival("p1", 20, 40, -150, 0.2), rival("stand", 41, 49, -150),
           rival("hurt", 50, 80, -150, 0.15), rival("stand", 81, n, -150),
           player("stand", 0, 14, -280), player("block", 15, 44, -280, 0.06),
           pose(fighter(kPlayer, "p4"), 45, 75, -30, kFloorY, kFighterScale, -1, 0.2), player("stand", 76, n, -280),
           burst("spr_gfx_white_spark", 44, 5, -280, -40, 2), burst("spr_hit_heavy", 50, 6, -110, -45, 1.3),
           button("spr_device_button_block", 1, 150, -40, n, {{15, 44}}),
           button("spr_device_button_charge", 3, 310, -40, n, {{40, 46}})}};
}

// A slate that pops in, shows the asset's number in the hit-counter digits, and fades; it does
// not loop, so whoever waits for its end gets one.
SequenceAsset slate(int number) {
  const int n = 120;
  SequenceAsset a{"seq_placeholder_" + std::to_string(number), n, false, {}};
  a.tracks.push_back({"spr_kiExp_yellow", {{0, 0, 0, 0.5, 0.5, 0.8, 0, 0.15}, {n - 1, 0, 0, 2.5, 2.5, 0, 0, 0.15}}});
  a.tracks.push_back({"spr_sequence_placeholder",
                      {{0, 0, 0, 0, 0, 1}, {10, 0, 0, 1.6, 1.6, 1}, {n - 21, 0, 0, 1.6, 1.6, 1}, {n - 1, 0, 0, 1.6, 1.6, 0}},
                      true});
  const std::string digits = std::to_string(number);
  const double advance = 44;
  for (size_t i = 0; i < digits.size(); ++i) {
    const double x = (static_cast<double>(i) - (digits.size() - 1) / 2.0) * advance;
    const int d = digits[i] - '0';
    a.tracks.push_back({"spr_hud_hitCounter",
                        {{10, x, 0, 1, 1, 1, d}, {n - 21, x, 0, 1, 1, 1, d}, {n - 1, x, 0, 1, 1, 0, d}},
                        true});
  }
  return a;
}

// The story cinematics' placeholders: the scene's fighters facing each other before a stage,
// closing in slowly, then fading out. Long enough for every dialogue gap of their timelines.
// Laid out for the cinematic camera's resting view, 960 x 540 room pixels about the origin.
struct StoryScene {
  int number;
  const char* name;
  const char* backdrop;  // a 480 x 270 stage picture, shown over the whole screen
  std::vector<const char*> left, right;  // fighter stems, nearest first
};

const std::vector<StoryScene>& storyScenes() {
  static const std::vector<StoryScene> scenes = {
      {5, "seq_android_cin_10", "bgnd_stage_ruined_city_1", {"pelloq_joven_vrk_2"}, {"nexol_perfecto_full"}},
      {7, "seq_android_cin_0", "bgnd_stage_island_2", {"calvex_futuro"}, {"nuvik"}},
      {8, "seq_cin_android_1", "bgnd_stage_ruined_city_1", {"calvex_vrk_futuro"}, {"mecha_zorrith"}},
      {16, "seq_wobbin_appears", "bgnd_stage_tullo_4", {"gran_vintrel_vrk2", "supreme_ilvaran"}, {"wobbin_gordo"}},
      {17, "seq_wobbin_zimbrel_training", "bgnd_stage_island_2", {"zimbrel"}, {"young_pelloq"}},
      {18, "seq_wobbin_dravvmorvash_vs_wobbin", "bgnd_stage_time_chamber", {"dravv_morvash"}, {"wobbin_gordo"}},
      {19, "seq_wobbin_nessira_gredlin", "bgnd_stage_trabbo_tournament", {"nessira_pelo_corto"}, {"gredlin"}},
      {21, "seq_history_quarrox_core", "bgnd_stage_neo_planet_1", {"tarquo_vrk_fin", "morvash_vrk"}, {"quarrox_soldado"}},
      {34, "seq_zorrith_final_boss", "bgnd_stage_planet_morvash_1", {"tarquo_vrk_danado"}, {"zorrith_full_power"}},
      {57, "seq_kroval_cin_0", "bgnd_stage_desert_1", {"tarquo_base"}, {"ulgrend"}},
  };
  return scenes;
}

SequenceAsset storyScene(const StoryScene& scene) {
  const int n = 300, fade = n - 31;
  constexpr double kScale = 1.5, kFloor = 20, kNear = 165, kStart = 225, kBehind = 130;
  SequenceAsset a{scene.name, n, false, {}};
  constexpr double kBackdrop = 2.05;  // a little over the view, so a shaken camera shows no edge
  a.tracks.push_back({scene.backdrop,
                      {{0, 0, 0, kBackdrop, kBackdrop, 1}, {fade, 0, 0, kBackdrop, kBackdrop, 1},
                       {n - 1, 0, 0, kBackdrop, kBackdrop, 0}},
                      true});
  auto side = [&](const std::vector<const char*>& stems, double facing) {
    // The farthest first, so the nearest stands in front.
    for (size_t i = stems.size(); i-- > 0;) {
      const double from = -facing * (kStart + i * kBehind), to = -facing * (kNear + i * kBehind);
      const std::string sprite = std::string("spr_") + stems[i] + "_stand";
      a.tracks.push_back({sprite,
                          {{0, from, kFloor, kScale * facing, kScale, 1, 0, 0.12},
                           {fade, to, kFloor, kScale * facing, kScale, 1, 0, 0.12},
                           {n - 1, to, kFloor, kScale * facing, kScale, 0, 0, 0.12}},
                          true});
    }
  };
  side(scene.left, 1);
  side(scene.right, -1);
  return a;
}

const MoveSequenceUse* moveUseOf(const std::vector<MoveSequenceUse>& uses, int number) {
  for (const MoveSequenceUse& use : uses)
    if (use.sequence == number) return &use;
  return nullptr;
}

std::vector<std::unique_ptr<SequenceAsset>> buildAssets(const std::vector<MoveSequenceUse>& uses) {
  std::vector<std::unique_ptr<SequenceAsset>> assets;
  for (int i = 0; i < kSequenceAssetCount; ++i) {
    switch (i) {
      case 72: assets.push_back(std::make_unique<SequenceAsset>(kiCharge())); break;
      case 73: assets.push_back(std::make_unique<SequenceAsset>(counterAttack())); break;
      case 74: assets.push_back(std::make_unique<SequenceAsset>(hyperPunch())); break;
      case 75: assets.push_back(std::make_unique<SequenceAsset>(kiShot())); break;
      case 76: assets.push_back(std::make_unique<SequenceAsset>(punchBasics())); break;
      case 77: assets.push_back(std::make_unique<SequenceAsset>(recover())); break;
      case 78: assets.push_back(std::make_unique<SequenceAsset>(specialMove())); break;
      default: {
        const MoveSequenceUse* use = moveUseOf(uses, i);
        if (auto move = use ? moveSequenceAsset(*use) : nullptr) assets.push_back(std::move(move));
        else assets.push_back(std::make_unique<SequenceAsset>(slate(i)));
        break;
      }
    }
    for (const StoryScene& scene : storyScenes())
      if (scene.number == i) assets.back() = std::make_unique<SequenceAsset>(storyScene(scene));
  }
  return assets;
}

// An engine's assets, made at their first use. Other uses make a new set for the elements made
// from then on; the old one stays with the engine, so elements still playing it keep theirs.
class GameSequenceAssets {
 public:
  void setUses(const std::vector<MoveSequenceUse>& uses) {
    if (uses == uses_) return;
    uses_ = uses;
    if (!built_.empty()) retired_.push_back(std::move(built_));
    built_.clear();
  }
  const SequenceAsset* get(int number) {
    if (built_.empty()) built_ = buildAssets(uses_);
    if (number < 0 || number >= static_cast<int>(built_.size())) return nullptr;
    return built_[number].get();
  }

 private:
  std::vector<MoveSequenceUse> uses_;
  std::vector<std::unique_ptr<SequenceAsset>> built_;
  std::vector<std::vector<std::unique_ptr<SequenceAsset>>> retired_;
};

GameSequenceAssets& assetsOf(platform::Engine& engine) { return engine.services().get<GameSequenceAssets>(); }

}  // namespace

void setMoveSequenceUses(const std::vector<MoveSequenceUse>& uses) { assetsOf(platform::engine()).setUses(uses); }

const SequenceAsset* gameSequenceAsset(int number) { return assetsOf(platform::engine()).get(number); }

void installSequenceAssets(platform::Engine& engine) {
  platform::setSequenceAssetSource(engine, [&assets = assetsOf(engine)](int number) { return assets.get(number); });
}

}  // namespace content
