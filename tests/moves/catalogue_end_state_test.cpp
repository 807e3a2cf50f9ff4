// Every catalogue move played inside a real battle (backdrop, HUD, camera, controller), in the
// three sweep variants: once both fighters are free, nothing the move turned on is still on.
// The bare-arena sweeps cannot see the dark stage, the letterbox, the frame players or the
// camera; this one can. Sharded over number ranges so the shards run side by side.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../battle/battle_fixture.h"
#include "battle/background.h"
#include "battle/multi_track_camera.h"
#include "combat/control.h"
#include "combat/repeat_energy.h"
#include "moves/frame_player_scripts.h"
#include "moves/move_loader.h"
#include "moves/move_numbers.h"
#include "moves/move_start.h"
#include "moves/sequence_manager.h"
#include "moves/sequence_tracks.h"

namespace {

namespace S = combat::FighterState;
enum class Variant { Connect, Miss, LowHp };
const char* variantName(Variant v) { return v == Variant::Connect ? "connect" : v == Variant::Miss ? "miss" : "low_hp"; }

constexpr int kFrameLimit = 1500;
constexpr int kKeyKi = combat::RepeatEnergyManager::kKeyX;
// What ends by itself soon after the fighters are free (a timed dark cover, a fading banner) is
// waited for this long before it counts as left on.
constexpr int kLinger = 300;

bool free(const combat::PlayerBase& f) {
  if (f.isKnockedOut() || f.state == S::WINNER) return true;
  return f.state == S::VOLANDO && !f.is_paused && f.alarm[combat::PlayerBase::kAlarmNormal] < 0;
}

struct Shard {
  int first, last;
};
void PrintTo(const Shard& s, std::ostream* os) { *os << s.first << " to " << s.last; }

class CatalogueEndStateTest : public testing_battle::BattleTest, public testing::WithParamInterface<Shard> {
 protected:
  platform::World& world() { return engine().world(); }

  // What is still on, as words; empty when the battle is back to its plain state.
  std::string leftOn(combat::PlayerBase& caster, bool decided) {
    std::ostringstream out;
    if (world().count<moves::SequenceManager>() > 0) out << " sequence";
    if (world().count<moves::SequencePlayerReset>() + world().count<moves::SequenceTarget>() +
            world().count<moves::SequenceTrackCamera>() + world().count<moves::obj_seq_manager>() >
        0)
      out << " track-objects";
    world().each<combat::BattleFramePlayer>([&](combat::BattleFramePlayer& p) {
      if (p.draw_active) out << " " << p.objectName() << "-drawing";
    });
    world().each<combat::CinematicDrawer>([&](combat::CinematicDrawer& d) {
      if (d.draw) out << " cinematic-drawer";
    });
    if (g().cinematic_mode) out << " letterbox";
    if (auto* bg = world().get<battle::obj_background>(control()->background); bg && bg->blackmode)
      out << " dark(alarm " << bg->alarm[battle::obj_background::kAlarmBlack] << ")";
    world().each<combat::PlayerBase>([&](combat::PlayerBase& f) {
      if (!f.visible && (f.id() == control()->player1 || f.id() == control()->player2)) out << " hidden:" << f.name;
    });
    int energies = 0;
    for (int id : caster.getEnergy()) energies += world().find(id) != nullptr;
    if (energies) out << " energies:" << energies;
    // The battle's end fixes the camera on the winner by design.
    if (auto* cam = world().get<battle::MultiTrackCamera>(control()->camera_system); cam && !decided) {
      const std::set<int> tracked(cam->tracked_players.begin(), cam->tracked_players.end());
      const std::set<int> framed(cam->to_track.begin(), cam->to_track.end());
      if (cam->focus_type != 0 || tracked != framed || cam->DEFAULT_ZOOM != 0.5) out << " camera-fixed";
    }
    return out.str();
  }

  // Plays the move; an empty string when it ends clean.
  std::string play(int number, Variant variant) {
    int id = 0;
    const moves::MoveSlot slot = moves::slotForNumber(number, id);
    const int other = id == 0 ? 1 : 0;
    const bool intro = slot == moves::MoveSlot::Intro;
    // A second opponent takes the fallen one's place: the battle goes on past the knock-out.
    std::vector<int> enemies{other};
    if (variant == Variant::LowHp) enemies.push_back(other == 1 ? 2 : 1);
    startBattle({id}, enemies, intro);
    combat::PlayerBase* caster = player1();
    combat::PlayerBase* enemy = player2();
    if (!caster || !enemy) return " no battle";
    if (auto* cpu = dynamic_cast<combat::obj_control_cpu*>(enemy)) cpu->ENABLED_CPU = false;
    const int caster_id = caster->id();
    if (intro) {
      // The caster's intro is the move; the opponent has none, so the fight follows it.
      caster->timeline_intro = number;
      enemy->timeline_intro = -1;
    } else {
      int waited = 0;
      for (; waited < 400 && !(free(*caster) && control()->battle_state == battle::BattleState::FIGHT); ++waited)
        steps(1);
      steps(1);
      if (caster->state != S::VOLANDO) return " never free before the move: " + caster->getState();
      enemy->x = caster->x + (variant == Variant::Miss ? 2400 : 200);
      caster->faceToEnemy();
      if (variant == Variant::LowHp) enemy->hp = 1;
      moves::startMoveInSlot(*caster, number, slot);
    }
    int settled = 0, frames = 0;
    for (; frames < kFrameLimit && settled < 3; ++frames) {
      // The player holds the ki key through a held-key volley, and lets go when it ends.
      engine().input().keyEvent(kKeyKi, caster->state == S::REPEAT_ENERGY);
      steps(1);
      caster = fighter(caster_id);
      enemy = player2();
      if (!caster || !enemy) return " a fighter is gone";
      const bool fighting = control()->battle_state == battle::BattleState::FIGHT;
      const bool playing = world().count<moves::SequenceManager>() > 0;
      settled = fighting && free(*caster) && free(*enemy) && !playing ? settled + 1 : 0;
    }
    if (settled < 3)
      return " not free after " + std::to_string(frames) + " frames: " + caster->getState() + "/" + enemy->getState();
    std::string left;
    for (int i = 0; i <= kLinger; ++i) {
      caster = fighter(caster_id);
      if (!caster) return " the caster is gone";
      left = leftOn(*caster, control()->battle_decided);
      if (left.empty()) break;
      // A dark cover on its timer is waited out, however long it runs.
      if (auto* bg = world().get<battle::obj_background>(control()->background);
          i == kLinger && bg && bg->blackmode && bg->alarm[battle::obj_background::kAlarmBlack] > 0 &&
          left == " dark(alarm " + std::to_string(bg->alarm[battle::obj_background::kAlarmBlack]) + ")") {
        steps(bg->alarm[battle::obj_background::kAlarmBlack] + 1);
        left = leftOn(*caster, control()->battle_decided);
        break;
      }
      steps(1);
    }
    return left;
  }
};

TEST_P(CatalogueEndStateTest, EveryMoveLeavesNothingOnInARealBattle) {
  std::ostringstream faults;
  int played = 0;
  for (int n = GetParam().first; n <= GetParam().last; ++n) {
    if (moves::numberUse(n) != moves::NumberUse::Move) continue;
    ++played;
    for (Variant v : {Variant::Connect, Variant::Miss, Variant::LowHp}) {
      const std::string left = play(n, v);
      if (!left.empty()) faults << "\n" << n << " " << variantName(v) << ":" << left;
    }
  }
  EXPECT_GT(played, 0);
  EXPECT_EQ(faults.str(), "");
}

std::vector<Shard> shards() {
  std::vector<Shard> out;
  constexpr int kWidth = 24;
  for (int first = 0; first < moves::kTimelineNumberCount; first += kWidth)
    out.push_back({first, std::min(first + kWidth, moves::kTimelineNumberCount) - 1});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Numbers, CatalogueEndStateTest, testing::ValuesIn(shards()),
                         [](const testing::TestParamInfo<Shard>& info) {
                           return std::to_string(info.param.first) + "_" + std::to_string(info.param.last);
                         });

}  // namespace
