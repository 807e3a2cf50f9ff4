/*
 * Runs single moves in an engine and room of its own and measures what they do. Each run clears
 * the room, spawns a caster and an opponent facing each other, starts the move and steps the
 * engine until both stay free or the frame limit comes. Fighters are looked up by id after each
 * step, since a step may destroy them, and a new moment shows as a change in the caster's
 * move_moment. Ids recorded before the start separate what the move created from what was already
 * there. Runs share the engine and its globals, so they must come one after another.
 */
#include "moves/move_sweep.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "battle/decoration.h"
#include "combat/combo_manager.h"
#include "combat/control.h"
#include "combat/player_base.h"
#include "combat/solid.h"
#include "content/content.h"
#include "combat/special_energy.h"
#include "moves/move_interpreter.h"
#include "moves/move_loader.h"
#include "moves/move_release.h"
#include "moves/move_start.h"
#include "moves/move_timeline.h"
#include "moves/sequence_manager.h"
#include "platform/engine.h"
#include "platform/sequence.h"
#include "platform/sprites.h"
#include "shell/character_table.h"
#include "shell/globals.h"

namespace moves {
namespace {

namespace S = combat::FighterState;
constexpr double kFloor = 1540;
constexpr double kHeight = 1200;

bool free(const combat::PlayerBase& f) {
  // A fighter its move's sequence still hides is not done with the move.
  if (liveSequenceManager(f.id())) return false;
  // Accepted without asking for neutral, so a knock-out can end the run before the frame limit.
  if (f.isKnockedOut() || f.state == S::WINNER) return true;
  return f.state == S::VOLANDO && !f.is_paused && f.alarm[combat::PlayerBase::kAlarmNormal] < 0;
}

FighterShot shotOf(const combat::PlayerBase& f) {
  FighterShot s;
  if (const platform::SpriteInfo* info = platform::engine().sprites().info(f.sprite_index)) {
    s.sprite = info->name;
    // image_index can be fractional and lie past the last frame: 9.5 on a sprite of 4 frames gives
    // frame 1.
    s.frame = info->frames > 0 ? static_cast<int>(f.image_index) % info->frames : 0;
  }
  s.x = f.x;
  s.y = f.y;
  s.xscale = f.image_xscale;
  s.angle = f.image_angle;
  s.visible = f.visible;
  s.state = f.getState();
  s.hp = f.hp;
  return s;
}

std::vector<PropShot> propsOf(platform::World& world, const std::set<int>& before, int caster, int enemy) {
  std::vector<PropShot> out;
  world.each<platform::Instance>([&](platform::Instance& i) {
    if (!i.alive() || !i.visible || i.sprite_index < 0 || before.count(i.id()) || i.id() == caster || i.id() == enemy)
      return;
    const platform::SpriteInfo* info = platform::engine().sprites().info(i.sprite_index);
    if (!info) return;
    PropShot p;
    p.object = i.objectName();
    p.sprite = info->name;
    p.frame = info->frames > 0 ? static_cast<int>(i.image_index) % info->frames : 0;
    p.x = i.x, p.y = i.y, p.xscale = i.image_xscale, p.yscale = i.image_yscale, p.angle = i.image_angle, p.alpha = i.image_alpha;
    if (const auto* d = dynamic_cast<const battle::Decoration*>(&i)) p.over_view = d->draw_as_background;
    out.push_back(std::move(p));
  });
  return out;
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

struct MoveSweep::Impl {
  // Declared before the engine, so it is set up first and torn down last.
  shell::GlobalsScope scope;
  platform::Engine engine{content::contentConfig()};
  long frames = 0;
  std::map<int, int> moment_counts;

  Impl() {
    engine.log().setEcho(false);
    shell::__init_global();
    shell::cargarDatosDeLuchadores();
    engine.rooms().add({.name = "sweep_arena", .width = 3840, .height = 1720});
    engine.start("sweep_arena");
    // The floor's 1540 and 180 add up to the room height of 1720, so it reaches the bottom edge.
    combat::createFloor(engine.world(), kFloor, 3840, 180);
    defineCombatTimelines(engine.timelines());
    defineDataMoves(engine.timelines());
    for (const MoveDef& m : builtInMoves().moves) moment_counts[m.number] = static_cast<int>(m.moments.size());
  }

  combat::PlayerBase* spawn(int id, double x, int side) {
    auto* f = engine.world().create<combat::obj_control_cpu>(x, kHeight);
    // Player control and the CPU are both switched off, so what the fighter does comes from the
    // move being played.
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
    // Gathered first and destroyed afterwards, so the world is not changed while it is being
    // walked. Solids are spared because the floor is created only once, in the constructor.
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
  // Also fills r.fighter, which the spawns below need.
  r.slot = slotForNumber(number, r.fighter);
  if (auto it = m.moment_counts.find(number); it != m.moment_counts.end()) r.moment_count = it->second;

  const double gap = variant == SweepVariant::Miss ? options.miss_distance : options.distance;
  combat::PlayerBase* caster = m.spawn(r.fighter, 700, 0);
  // With no opponent chosen, fighter 0 meets 1 and any other fighter meets 0. By default the two
  // stand at 700 and 900, or at 700 and 3100 for a miss, which still fits the 3840 wide room.
  combat::PlayerBase* enemy = m.spawn(options.enemy >= 0 ? options.enemy : r.fighter == 0 ? 1 : 0, 700 + gap, 1);
  caster->enemigo = enemy->id();
  enemy->enemigo = caster->id();
  caster->faceToEnemy();
  enemy->faceToEnemy();
  if (variant == SweepVariant::LowHp) enemy->hp = 1;
  if (options.caster_hp >= 0) caster->hp = options.caster_hp;
  // Read after the overrides, so LowHp damage is counted from 1 and not from the hit points the
  // opponent spawned with.
  const double hp = enemy->hp, caster_hp = caster->hp;
  const int caster_id = caster->id(), enemy_id = enemy->id();
  // Must be taken after both spawns and before the start, or the fighters' combo managers would be
  // listed as left behind by the move.
  std::set<int> before;
  m.engine.world().each<platform::Instance>([&](platform::Instance& i) { before.insert(i.id()); });

  startMoveInSlot(*caster, number, r.slot);
  int seen = -1;
  int settled = 0;
  for (r.frames = 0; r.frames < options.frame_limit; ++r.frames) {
    m.engine.step();
    ++m.frames;
    caster = m.engine.world().get<combat::PlayerBase>(caster_id);
    enemy = m.engine.world().get<combat::PlayerBase>(enemy_id);
    if (!caster || !enemy) break;
    // A moment is counted when the number differs from the last one seen; -1 means none has fired
    // yet.
    if (caster->move_moment != seen) {
      seen = caster->move_moment;
      if (seen >= 0) {
        ++r.moments_fired;
        r.shots.push_back({seen, r.frames + 1, shotOf(*caster), shotOf(*enemy),
                           propsOf(m.engine.world(), before, caster_id, enemy_id)});
      }
    }
    // Free for a few frames in a row: a closing hit's knock-back has its return pending. A fake
    // beam the move fired burns on, and hurts, after both are free.
    bool burning = false;
    m.engine.world().each<combat::FakeSpecialEnergy>([&](combat::FakeSpecialEnergy& b) {
      burning = burning || (b.alive() && b.usuario == caster_id);
    });
    // One busy step starts the count again. Fighters free from loop pass 50 on reach 3 at pass 52,
    // and frames stays at 52 because the break skips the increment.
    settled = free(*caster) && free(*enemy) && !burning ? settled + 1 : 0;
    if (settled >= 3) {
      r.ended = true;
      break;
    }
  }
  // A fighter that was destroyed leaves the result's defaults in place. States and damage are read
  // before the linger steps, so those steps cannot change them.
  if (caster) {
    r.caster_state = caster->getState();
    r.caster_running = caster->timeline_running;
    r.last_moment = caster->move_moment;
    r.caster_damage = caster_hp - caster->hp;
  }
  if (enemy) {
    r.enemy_state = enemy->getState();
    r.damage = hp - enemy->hp;
  }
  // Hit sparks and timed props end by themselves; what outlives the linger was left behind. A
  // sequence's layer stays with the room for the sequences after it.
  for (int i = 0; r.ended && i < options.linger; ++i) m.engine.step();
  // A run that hit the limit had no linger, so for it this lists what was live at its last step.
  m.engine.world().each<platform::Instance>([&](platform::Instance& i) {
    if (!before.count(i.id()) && i.alive() && !i.is<MoveReleaseWatch>() && !i.is<platform::RoomLayer>())
      r.live.push_back(i.objectName());
  });
  return r;
}

// The moment shots are left out of the output, and the keys keep the order written here.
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
                   {"caster_damage", r.caster_damage},
                   {"frames", r.frames},
                   {"ended", r.ended},
                   {"caster_state", r.caster_state},
                   {"enemy_state", r.enemy_state},
                   {"caster_running", r.caster_running},
                   {"live", r.live}});
  return out.dump(1);
}

}  // namespace moves
