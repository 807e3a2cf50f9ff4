/*
 * Builds one JSON text that describes the move format and the loaded moves. It reads the same
 * tables the loader checks against, along with the built-in set, so the output follows what the
 * loader accepts. The ordered JSON type keeps keys in the order they are written here.
 */
#include "moves/move_json.h"

#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "moves/move_loader.h"
#include "moves/move_numbers.h"
#include "moves/move_ops.h"

namespace moves {
namespace {

using Json = nlohmann::ordered_json;

// The switch has no default, so a compiler that warns about unhandled enumerators points here when
// a type is added.
const char* typeName(ArgType t) {
  switch (t) {
    case ArgType::Number: return "number";
    case ArgType::Int: return "int";
    case ArgType::Bool: return "bool";
    case ArgType::Sprite: return "sprite";
    case ArgType::Sound: return "sound";
    case ArgType::SoundRef: return "sound or sfx";
    case ArgType::Frames: return "frames";
    case ArgType::Sequence: return "sequence";
    case ArgType::Who: return "who";
    case ArgType::Anchor: return "anchor";
    case ArgType::State: return "state";
    case ArgType::Word: return "word";
    case ArgType::BuffStat: return "stat";
    case ArgType::SoundOrNone: return "sound or none";
    case ArgType::NumberOrSelf: return "number or self";
    case ArgType::Timeline: return "timeline";
  }
  return "word";
}

const char* subjectName(Subject s) {
  switch (s) {
    case Subject::Fighter: return "fighter";
    case Subject::Instance: return "instance";
    case Subject::None: return "none";
  }
  return "none";
}

}  // namespace

std::string movesTableJson() {
  const MoveSet& set = builtInMoves();
  // The pointers stay good because the built-in set is static and never changes.
  std::map<int, const MoveDef*> by_number;
  for (const MoveDef& m : set.moves) by_number[m.number] = &m;

  Json numbers = Json::array();
  // Every number gets a row, used or not; `name` appears only where a loaded move holds that
  // number.
  for (int n = 0; n < kTimelineNumberCount; ++n) {
    Json row = {{"number", n}, {"use", numberUseName(numberUse(n))}};
    if (auto it = by_number.find(n); it != by_number.end()) row["name"] = it->second->name;
    numbers.push_back(row);
  }
  Json ops = Json::array();
  for (const OpSpec& op : opTable()) {
    Json params = Json::array();
    for (const ParamSpec& p : op.params) {
      Json param = {{"name", p.name}, {"type", typeName(p.type)}};
      // A parameter without `default` must be given in the data.
      if (p.fallback) param["default"] = p.fallback;
      // The extremes of int mean no bound and are left out: a parameter with only a minimum of 1
      // prints `min` and no `max`.
      if (p.min != std::numeric_limits<int>::min()) param["min"] = p.min;
      if (p.max != std::numeric_limits<int>::max()) param["max"] = p.max;
      params.push_back(param);
    }
    Json row = {{"op", op.name}, {"acts_on", subjectName(op.subject)}, {"params", params}};
    ops.push_back(row);
  }
  Json list = Json::array();
  for (const MoveDef& m : set.moves) {
    Json moments = Json::array();
    for (const MomentDef& k : m.moments) {
      Json statements = Json::array();
      // This is the statement as written, so arguments left to their defaults do not show.
      for (const Statement& st : k.statements) statements.push_back(st.text);
      moments.push_back({{"moment", k.index}, {"step", k.step}, {"statements", statements}});
    }
    list.push_back({{"number", m.number},
                    {"name", m.name},
                    {"file", m.file},
                    {"line", m.line},
                    {"transform", m.transform},
                    {"moments", moments}});
  }
  Json errors = Json::array();
  for (const LoadError& e : set.errors) errors.push_back(e.message());
  Json out = {{"numbers", numbers}, {"ops", ops}, {"fields", fieldNames()}, {"moves", list}, {"errors", errors}};
  // Indents by one space and leaves non-ASCII text unescaped. With `replace`, bytes that are not
  // valid UTF-8 become a replacement character; the library's default would throw.
  return out.dump(1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace moves
