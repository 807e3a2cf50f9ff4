#include "moves/move_sweep.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "combat/combo_manager.h"
#include "combat/control.h"
#include "combat/player_base.h"
#include "combat/solid.h"
#include "moves/move_interpreter.h"
#include "moves/move_loader.h"
#include "moves/move_release.h"
#include "moves/move_timeline.h"
#include "platform/engine.h"
#include "roster/roster.h"
#include "shell/control_game.h"
#include "shell/globals.h"

namespace moves {
namespace {

namespace S = combat::FighterState;
constexpr double kFloor = 1540;
constexpr double kHeight = 1200;

bool free(const combat::PlayerBase& f) {
  if (f.isKnockedOut() || f.state == S::WINNER) return true;
  return f.state == S::VOLANDO && !f.is_paused && f.alarm[combat::PlayerBase::kAlarmNormal] < 0;
}

// The move's own starter; while that starter is still a stand-in (the move did not start), the
// least it does: the state, image speed 0, the opponent paused for a special.
void start(combat::PlayerBase& f, int number, MoveSlot slot) {
  const int before = f.move_run;
  switch (slot) {
    case MoveSlot::Special: f.activarSpecial(number, "sweep"); break;
    case MoveSlot::Tech: f.applyTech({number, 0, "sweep"}); break;
    case MoveSlot::Transform: f.transform(); break;
    case MoveSlot::Intro: break;
  }
  if (f.move_run != before) return;
  const int state = slot == MoveSlot::Tech ? S::IN_TECH
                    : slot == MoveSlot::Transform ? S::TRANSFORM
                    : slot == MoveSlot::Intro ? S::INTRO
                                              : S::SPECIAL;
  f.changeState(state);
  f.image_speed = 0;
  if (slot == MoveSlot::Special)
    if (combat::PlayerBase* e = f.enemy()) e->pause();
  startMoveTimeline(f, number);
}

}  // namespace

const char* sweepVariantName(SweepVariant v) {
  switch (v) {
    case SweepVariant::Connect: return "connect";
    case SweepVariant::Miss: return "miss";
    case SweepVariant::LowHp: return "low_hp";
  }
  return "connect";
}

const char* moveSlotName(MoveSlot slot) {
  switch (slot) {
    case MoveSlot::Special: return "special";
    case MoveSlot::Tech: return "tech";
    case MoveSlot::Transform: return "transform";
    case MoveSlot::Intro: return "intro";
  }
  return "special";
}

MoveSlot slotForNumber(int number, int& fighter) {
  static const std::vector<roster::CharacterRecord> records = roster::buildCharacterTable();
  for (size_t id = 0; id < records.size(); ++id) {
    const roster::CharacterRecord& r = records[id];
    fighter = static_cast<int>(id);
    if (r.special_1.time_line == number || r.special_2.time_line == number || r.ultimate.time_line == number)
      return MoveSlot::Special;
    if ((r.tech_data_1 && r.tech_data_1->timeline_tech == number) ||
        (r.tech_data_2 && r.tech_data_2->timeline_tech == number))
      return MoveSlot::Tech;
    if (r.transformation_data && r.transformation_data->timeline_transform == number) return MoveSlot::Transform;
    if (r.timeline_intro == number) return MoveSlot::Intro;
  }
  fighter = 0;
  return MoveSlot::Special;
}

struct MoveSweep::Impl {
  shell::GlobalsScope scope;
  platform::Engine engine;
  long frames = 0;
  std::map<int, int> moment_counts;

  Impl() {
    engine.log().setEcho(false);
    shell::__init_global();
    roster::cargarDatosDeLuchadores();
    engine.rooms().add({.name = "sweep_arena", .width = 3840, .height = 1720});
    engine.start("sweep_arena");
    combat::createFloor(engine.world(), kFloor, 3840, 180);
    defineCombatTimelines(engine.timelines());
    defineDataMoves(engine.timelines());
    for (const MoveDef& m : builtInMoves().moves) moment_counts[m.number] = static_cast<int>(m.moments.size());
  }

  combat::PlayerBase* spawn(int id, double x, int side) {
    auto* f = engine.world().create<combat::obj_control_cpu>(x, kHeight);
    f->controlable = false;
    f->ENABLED_CPU = false;
    f->loadSprites(id);
    f->sprite_index = f->mask_index = f->sprite_idle;
    f->index_team = f->battle_side = side;
    auto* combo = engine.world().create<combat::ComboManager>(f->x, f->y);
    combo->delegate = f->id();
    f->_combo_manager = combo->id();
    f->changeState(S::VOLANDO);
    return f;
  }

  void clear() {
    std::vector<platform::Instance*> all;
    engine.world().each<platform::Instance>([&](platform::Instance& i) { all.push_back(&i); });
    for (platform::Instance* i : all)
      if (i->alive() && !i->is<combat::obj_solid>()) i->destroy();
    engine.step();
  }
};

MoveSweep::MoveSweep() : impl_(std::make_unique<Impl>()) {}
MoveSweep::~MoveSweep() = default;
long MoveSweep::framesStepped() const { return impl_->frames; }

SweepResult MoveSweep::run(int number, SweepVariant variant, const SweepOptions& options) {
  Impl& m = *impl_;
  m.clear();
  SweepResult r;
  r.number = number;
  r.variant = variant;
  r.slot = slotForNumber(number, r.fighter);
  if (auto it = m.moment_counts.find(number); it != m.moment_counts.end()) r.moment_count = it->second;

  const double gap = variant == SweepVariant::Miss ? options.miss_distance : options.distance;
  combat::PlayerBase* caster = m.spawn(r.fighter, 700, 0);
  combat::PlayerBase* enemy = m.spawn(r.fighter == 0 ? 1 : 0, 700 + gap, 1);
  caster->enemigo = enemy->id();
  enemy->enemigo = caster->id();
  caster->faceToEnemy();
  enemy->faceToEnemy();
  if (variant == SweepVariant::LowHp) enemy->hp = 1;
  const double hp = enemy->hp, caster_hp = caster->hp;
  const int caster_id = caster->id(), enemy_id = enemy->id();
  std::set<int> before;
  m.engine.world().each<platform::Instance>([&](platform::Instance& i) { before.insert(i.id()); });

  start(*caster, number, r.slot);
  int seen = -1;
  int settled = 0;
  for (r.frames = 0; r.frames < options.frame_limit; ++r.frames) {
    m.engine.step();
    ++m.frames;
    caster = m.engine.world().get<combat::PlayerBase>(caster_id);
    enemy = m.engine.world().get<combat::PlayerBase>(enemy_id);
    if (!caster || !enemy) break;
    if (caster->move_moment != seen) {
      seen = caster->move_moment;
      if (seen >= 0) ++r.moments_fired;
    }
    // Free for a few frames in a row: a closing hit's knock-back has its return pending.
    settled = free(*caster) && free(*enemy) ? settled + 1 : 0;
    if (settled >= 3) {
      r.ended = true;
      break;
    }
  }
  if (caster) {
    r.caster_state = caster->getState();
    r.caster_running = caster->timeline_running;
    r.last_moment = caster->move_moment;
    r.self_damage = caster_hp - caster->hp;
  }
  if (enemy) {
    r.enemy_state = enemy->getState();
    r.damage = hp - enemy->hp;
  }
  // Hit sparks and timed props end by themselves; what outlives the linger was left behind.
  for (int i = 0; r.ended && i < options.linger; ++i) m.engine.step();
  m.engine.world().each<platform::Instance>([&](platform::Instance& i) {
    if (!before.count(i.id()) && i.alive() && !i.is<MoveReleaseWatch>()) r.live.push_back(i.objectName());
  });
  return r;
}

std::string sweepResultJson(const std::vector<SweepResult>& results) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const SweepResult& r : results)
    out.push_back({{"number", r.number},
                   {"variant", sweepVariantName(r.variant)},
                   {"slot", moveSlotName(r.slot)},
                   {"fighter", r.fighter},
                   {"moments", r.moment_count},
                   {"moments_fired", r.moments_fired},
                   {"last_moment", r.last_moment},
                   {"damage", r.damage},
                   {"self_damage", r.self_damage},
                   {"frames", r.frames},
                   {"ended", r.ended},
                   {"caster_state", r.caster_state},
                   {"enemy_state", r.enemy_state},
                   {"caster_running", r.caster_running},
                   {"live", r.live}});
  return out.dump(1);
}

}  // namespace moves
