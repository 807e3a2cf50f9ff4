#pragma once
// Reads move data: text files of moves, a line per moment, checked against the op table. A file
// with a fault loads nothing of itself and reports the file, the line and the reason.
#include <optional>
#include <string>
#include <vector>

#include "moves/move_ops.h"

namespace moves {

// A field a statement writes: `image_speed = 0.3`, `enemy.image_angle = 0`, `sfx = last`.
struct FieldSpec;

enum class SubjectRef { Self, Enemy, Last, SupportObject, SupportBackground, Poder };

struct Statement {
  const OpSpec* op = nullptr;        // an op call, or
  const FieldSpec* field = nullptr;  // a field write
  bool add = false;                  // `+=` instead of `=`
  SubjectRef subject = SubjectRef::Self;
  std::vector<Arg> args;  // every parameter, defaults filled in (a field write: one)
  int line = 0;
  std::string text;  // as written
};

struct MomentDef {
  int index = 0;
  int step = 0;
  std::vector<Statement> statements;
};

struct MoveDef {
  int number = -1;
  std::string name;
  std::string file;
  int line = 0;
  bool transform = false;  // a transformation (its starter adds the end, 2 steps after the last moment)
  std::vector<MomentDef> moments;
};

struct LoadError {
  std::string file;
  int line = 0;
  std::string reason;
  std::string message() const { return file + ":" + std::to_string(line) + ": " + reason; }
};

struct MoveSet {
  std::vector<MoveDef> moves;
  std::vector<LoadError> errors;
};

// Parses one file's text into `into`; a repeated number counts against every move already in
// `into`. False (and nothing of the file kept) on the first fault, which `into.errors` gets.
bool loadMoveText(const std::string& file, const std::string& text, MoveSet& into);

// The data compiled into the game: every file under src/moves/data/, parsed once.
const MoveSet& builtInMoves();

// The field table (for the format's description and the dumps).
std::vector<std::string> fieldNames();

}  // namespace moves
