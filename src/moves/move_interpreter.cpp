/*
 * Turns loaded moves into engine timelines and runs their statements on a fighter. Each move is
 * copied into shared storage that its moment callbacks hold. When a moment fires, a callback that
 * ends the move first asks holdMoveEnd whether to wait; otherwise it records the moment and passes
 * the statements in order to runStatement, all sharing one MoveRun.
 */
#include "moves/move_interpreter.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "combat/player_base.h"
#include "moves/move_end_wait.h"
#include "moves/move_fields.h"
#include "moves/move_sequence_uses.h"
#include "moves/move_timeline.h"
#include "platform/draw.h"
#include "platform/engine.h"
#include "platform/timeline.h"

namespace moves {
namespace {

// Ids are looked up again for each statement, so a kept object that has since gone gives null and
// the statement is skipped. The kept fields are those of run.self.
platform::Instance* keptInstance(const Statement& st, MoveRun& run) {
  platform::World& world = run.self.world();
  switch (st.subject) {
    case SubjectRef::Last: return world.find(run.last);
    case SubjectRef::SupportObject: return world.find(run.self.support_object);
    case SubjectRef::SupportBackground: return world.find(run.self.support_background_object);
    case SubjectRef::Poder: return world.find(run.self.poder);
    default: return nullptr;
  }
}

// Works out the value of a field write. Anything but a sprite goes through a throwaway OpCall, so
// its argument is read by the same code as an op's. The call gets run.self even when the field
// written is the enemy's.
double fieldValue(const Statement& st, MoveRun& run) {
  const Arg& a = st.args[0];
  if (st.field->type == ArgType::Sprite) {
    // -2 means not looked up yet. The index is kept in the argument, so later runs skip the search
    // by name.
    if (a.cached == -2) a.cached = platform::spriteIndex(a.word);
    return a.cached;
  }
  static const OpSpec kNone{"", Subject::None, {}, nullptr};
  OpCall call(kNone, run, &run.self, nullptr, st.args);
  return call.num(0);
}

}  // namespace

void runStatement(const Statement& st, MoveRun& run) {
  combat::PlayerBase* fighter = &run.self;
  platform::Instance* instance = nullptr;
  // Self and enemy fill `fighter`, every other subject fills `instance`, and the other pointer
  // stays null.
  const bool on_instance = st.subject != SubjectRef::Self && st.subject != SubjectRef::Enemy;
  if (st.subject == SubjectRef::Enemy) fighter = run.self.enemy();
  if (on_instance) {
    fighter = nullptr;
    instance = keptInstance(st, run);
  }
  if (st.field) {
    platform::Instance* target = on_instance ? instance : fighter;
    // With no target, the value is not worked out either.
    if (target) st.field->write(*target, run, fieldValue(st, run), st.add);
    return;
  }
  const OpSpec& op = *st.op;
  if (op.subject == Subject::Fighter && !fighter) return;
  if (op.subject == Subject::Instance && !instance) return;
  OpCall call(op, run, fighter, instance, st.args);
  op.run(call);
}

namespace {

// A moment that returns its fighter to neutral, now or after a delay.
bool endsTheMove(const MomentDef& moment) {
  // Only the fighter's own return counts: the same op with the `enemy.` prefix does not end this
  // move.
  for (const Statement& st : moment.statements)
    if (st.op && st.subject == SubjectRef::Self &&
        (st.op->name == std::string("toNormalstate") || st.op->name == std::string("changeStateToNormalRetarded")))
      return true;
  return false;
}

// The sprites the move's statements name, each once.
std::vector<std::string> spritesNamed(const MoveDef& def) {
  std::vector<std::string> names;
  for (const MomentDef& moment : def.moments)
    for (const Statement& st : moment.statements) {
      if (!st.op) continue;
      // args[i] answers to params[i], and the loader has filled in the defaults, so a sprite that
      // comes from a default is listed too.
      for (size_t i = 0; i < st.args.size() && i < st.op->params.size(); ++i) {
        const std::string& name = st.args[i].word;
        if (st.op->params[i].type == ArgType::Sprite && !name.empty() &&
            std::find(names.begin(), names.end(), name) == names.end())
          names.push_back(name);
      }
    }
  return names;
}

// Each moment holds its move through `def`; how the move is held is the caller's.
void defineMove(platform::TimelineRegistry& timelines, std::shared_ptr<const MoveDef> def) {
  std::vector<MoveMoment> moments;
  moments.reserve(def->moments.size());
  for (size_t k = 0; k < def->moments.size(); ++k) {
    const bool ends = endsTheMove(def->moments[k]);
    const int step = def->moments[k].step;
    moments.push_back({step, {[def, k, ends, step](combat::PlayerBase& f) {
                         // Returns before move_moment changes or a statement runs, so a held
                         // moment can fire again whole.
                         if (ends && holdMoveEnd(f, static_cast<int>(k), step)) return;
                         f.move_moment = static_cast<int>(k);
                         MoveRun run{f};
                         for (const Statement& st : def->moments[k].statements) {
                           // A statement may end the fighter's life, so this is tested before each
                           // one and the rest of the moment is dropped.
                           if (!f.alive()) return;
                           runStatement(st, run);
                         }
                       }}});
  }
  if (defineMoveTimeline(timelines, def->number, def->name, std::move(moments)))
    if (platform::Timeline* timeline = timelines.get(def->number)) timeline->sprites = spritesNamed(*def);
}

}  // namespace

void defineMoveData(platform::TimelineRegistry& timelines, const MoveSet& set) {
  // The set may be gone before its timelines are played: each move is copied.
  for (const MoveDef& move : set.moves) defineMove(timelines, std::make_shared<const MoveDef>(move));
}

// A load error does not stop this: it is logged, and the moves that did load are still defined.
void defineDataMoves(platform::TimelineRegistry& timelines) {
  const MoveSet& set = builtInMoves();
  for (const LoadError& e : set.errors) platform::engine().log().write("move data: " + e.message());
  // Copied for each engine: an argument keeps the sprite or sound index it resolved, which is
  // that engine's own.
  defineMoveData(timelines, set);
  // The sequences the moves start take their timing from the same data.
  content::setMoveSequenceUses(sequenceUses());
}

}  // namespace moves
