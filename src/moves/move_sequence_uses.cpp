#include "moves/move_sequence_uses.h"

#include <string_view>

#include "combat/move_primitives.h"

namespace moves {
namespace {

bool named(const Statement& s, std::string_view op) { return s.op && op == s.op->name; }

// The step at which a statement ends its move, or -1: a return to neutral (now or after a delay),
// an intro's hand-on, or the caster knocking itself back.
int endStep(const Statement& s, int step) {
  if (named(s, "toNormalstate") || named(s, "endIntro") || named(s, "nextStep")) return step;
  if (named(s, "heridaGrave") && s.subject == SubjectRef::Self) return step;
  if (named(s, "changeStateToNormalRetarded")) return step + static_cast<int>(s.args[0].number);
  return -1;
}

}  // namespace

std::vector<content::MoveSequenceUse> sequenceUsesOf(const MoveSet& set) {
  std::vector<content::MoveSequenceUse> uses;
  for (const MoveDef& move : set.moves) {
    content::MoveSequenceUse use;
    int start = -1, end = -1;
    for (const MomentDef& m : move.moments) {
      for (const Statement& s : m.statements) {
        if (start < 0 && s.op && std::string_view(s.op->name).starts_with("start_sequence")) {
          start = m.step;
          use.sequence = static_cast<int>(s.args[0].number);
          use.at_enemy = s.args.size() > 1 && s.args[1].word == "enemy";
        }
        if (start < 0) continue;
        const int frame = m.step - start;
        if (named(s, "hurtInCinematic")) use.hits.push_back({frame, static_cast<int>(s.args[3].number)});
        // A knock-back dealt directly reads as a heavy hit.
        if (named(s, "heridaGrave") && s.subject == SubjectRef::Enemy) use.hits.push_back({frame, combat::HurtType::HEAVY});
        if (end >= 0) continue;
        end = endStep(s, m.step);
        use.caster_knocked = end >= 0 && named(s, "heridaGrave");
      }
    }
    if (start < 0) continue;
    // A move that ends with no end of its own (its energy fires) ends at its last moment.
    use.rest = (end >= 0 ? end : move.moments.back().step) - start;
    uses.push_back(std::move(use));
  }
  return uses;
}

const std::vector<content::MoveSequenceUse>& sequenceUses() {
  static const std::vector<content::MoveSequenceUse> uses = sequenceUsesOf(builtInMoves());
  return uses;
}

}  // namespace moves
