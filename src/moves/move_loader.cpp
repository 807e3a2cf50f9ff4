/*
 * Parses the text of move data into moves, moments and statements, checking names, types and
 * ranges as it reads. loadInto cuts the text into lines: a move line opens a move, and each moment
 * line adds to the latest one. Its statements pass through readStatement to readFieldWrite or
 * readOpCall, which hand their values to readArg. These readers return a reason, empty on success,
 * and loadInto adds the file and line to it. The first error ends that text, and none of its moves
 * join the set.
 */
#include "moves/move_loader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <map>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "combat/buffs.h"
#include "combat/fighter_state.h"
#include "content/art_manifest.h"
#include "content/sound_catalogue.h"
#include "moves/move_data_files.h"
#include "moves/move_fields.h"
#include "moves/move_numbers.h"
#include "platform/engine.h"
#include "platform/sound_library.h"

namespace moves {
namespace {

// The text is read in place: lines, statements and words are views into it, and only what a
// move keeps (its name, a statement's text, a word argument) is copied out.
using Text = std::string_view;

// Sequence numbers in data run from 0 to 87.
constexpr int kSequenceCount = 88;
constexpr int kStateCount = combat::FighterState::kCount;
// Sizes the fixed arrays in readOpCall, which refuses an op with more parameters instead of
// writing past them.
constexpr size_t kMaxParams = 32;
// The one negative number a Timeline argument accepts.
constexpr int kNoTimeline = -4;

// A buff's stat in data: its BuffStat code is its place here.
constexpr const char* kBuffStats[] = {"ATK", "DEF", "KI", "SPC", "SPD", "ATK_SPD", "KI_DMG", "KI_CHG", "DASH", "ULT"};
// Catches a stat added or removed on one side only. It can't see a changed order, which would give
// names the wrong codes.
static_assert(std::size(kBuffStats) == combat::BuffStat::kCount);

// Text that is all blank gives an empty view. The casts matter because isspace is undefined for a
// negative char, which bytes outside ASCII can be.
Text trim(Text s) {
  size_t a = 0, b = s.size();
  while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
  while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
  return s.substr(a, b - a);
}

// Calls f on each part of s between separators, the empty ones included.
template <class F>
void eachPart(Text s, char sep, F&& f) {
  // "a;;b" gives "a", "" and "b", and an empty s still makes one call, with an empty part.
  size_t start = 0;
  for (size_t at; (at = s.find(sep, start)) != Text::npos; start = at + 1) f(s.substr(start, at - start));
  f(s.substr(start));
}

bool space(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Words split by spaces; a bracketed list is one word whatever spaces it holds.
void words(Text s, std::vector<Text>& out) {
  // The caller's vector is reused, so its old words go first. The new ones are views and last only
  // as long as the text behind s.
  out.clear();
  size_t i = 0;
  const size_t n = s.size();
  while (i < n) {
    while (i < n && space(s[i])) ++i;
    if (i >= n) break;
    const size_t start = i;
    int depth = 0;
    // Spaces end a word only outside brackets: `f [1, 2] 3` is three words. A bracket that is
    // never closed takes in the rest of the text.
    while (i < n && (depth > 0 || !space(s[i]))) {
      if (s[i] == '[') ++depth;
      if (s[i] == ']') --depth;
      ++i;
    }
    out.push_back(s.substr(start, i - start));
  }
}

std::string quoted(Text s) {
  std::string out;
  out.reserve(s.size() + 2);
  out += '"';
  out += s;
  out += '"';
  return out;
}

// strtod wants its text ended: a word is copied to the stack first (a long one to the heap).
bool parseNumber(Text s, double& out) {
  // Without this an empty word would pass as 0, since strtod would stop at once on the terminator.
  // The test at the end wants the whole word used, so "3px" fails, and isfinite turns away "inf"
  // and "nan".
  if (s.empty()) return false;
  char buffer[64];
  std::string long_text;
  const char* begin = buffer;
  // Up to 63 characters fit beside the terminator.
  if (s.size() < sizeof buffer) {
    s.copy(buffer, s.size());
    buffer[s.size()] = '\0';
  } else {
    long_text.assign(s);
    begin = long_text.c_str();
  }
  char* end = nullptr;
  out = std::strtod(begin, &end);
  return end && *end == '\0' && std::isfinite(out);
}

// A whole number an int holds: 1e12 is none (casting it would be undefined), nor is 2.5.
bool parseInt(Text s, int& out) {
  // The test is on the value and not the spelling, so "3.0" and "1e3" read as 3 and 1000. The
  // range is checked before the cast.
  double d = 0;
  if (!parseNumber(s, d) || d != std::trunc(d) || d < std::numeric_limits<int>::min() ||
      d > std::numeric_limits<int>::max())
    return false;
  out = static_cast<int>(d);
  return true;
}

// Looks up by a view without building a string.
struct TextHash {
  using is_transparent = void;
  size_t operator()(Text s) const { return std::hash<Text>{}(s); }
};
using KnownNames = std::unordered_map<std::string, bool, TextHash, std::equal_to<>>;

// Asset look-ups are kept for a load: a catalogue names the same sprites and sounds many times
// over.
struct AssetNames {
  platform::SoundLibrary library{&content::gameSounds()};  // the table and the files, no device
  KnownNames sprites, sounds;

  // Misses are remembered as well as hits, so an unknown name is searched for only once. A string
  // is built only when the view is not in the map yet.
  bool knownSprite(Text name) {
    auto it = sprites.find(name);
    if (it == sprites.end()) {
      std::string key(name);
      const bool found = content::isListedArt(key) || content::findArtSpec(key);
      it = sprites.emplace(std::move(key), found).first;
    }
    return it->second;
  }

  bool knownSound(Text name) {
    auto it = sounds.find(name);
    if (it == sounds.end()) {
      std::string key(name);
      const bool found = library.find(key) != platform::kNoSound;
      it = sounds.emplace(std::move(key), found).first;
    }
    return it->second;
  }
};

// Takes a state by number or by name. A whole number out of range is refused at once and not tried
// as a name; -1 means no such state.
int stateCode(Text s) {
  int code = -1;
  if (parseInt(s, code)) return code >= 0 && code < kStateCount ? code : -1;
  for (int c = 0; c < kStateCount; ++c)
    if (s == combat::fighterStateName(c)) return c;
  return -1;
}

// readArg only checks a word against this list and keeps the word itself. Its refusal message
// spells the anchors out again, so a new one has to be added in both places.
const char* const kAnchors[] = {"self",        "enemy",       "self_top",    "enemy_top",  "self_left",
                                "self_right",  "room_center", "room_middle", "room_floor", "view_topleft"};

// "SPD" and "4" both give 4. "10" gives -1, as the codes end at 9.
int buffStatCode(Text s) {
  int code = -1;
  if (parseInt(s, code)) return code >= 0 && code < combat::BuffStat::kCount ? code : -1;
  for (int c = 0; c < combat::BuffStat::kCount; ++c)
    if (s == kBuffStats[c]) return c;
  return -1;
}

// "outside 1 or more", "outside 0 to 2": the range of a whole number, for a refusal.
std::string rangeText(const ParamSpec& p) {
  if (p.max == std::numeric_limits<int>::max()) return std::to_string(p.min) + " or more";
  return std::to_string(p.min) + " to " + std::to_string(p.max);
}

// Reads one argument of a type; an empty string when it reads, else the reason.
std::string readArg(Text text, ArgType type, Arg& arg, AssetNames& names) {
  // A fresh Arg clears what an earlier read left. The numeric cases rely on it, as they do not set
  // `kind` and leave it at its default.
  arg = Arg{};
  // Only the kinds read back by name keep their text.
  if (type != ArgType::Number && type != ArgType::Int && type != ArgType::Bool && type != ArgType::Frames &&
      type != ArgType::Sequence && type != ArgType::State && type != ArgType::BuffStat &&
      type != ArgType::NumberOrSelf && type != ArgType::Timeline)
    arg.word = text;
  switch (type) {
    case ArgType::NumberOrSelf:
      if (text == "self") {
        arg.kind = Arg::Kind::Word;
        arg.word = text;
        return "";
      }
      // The nested call starts the Arg afresh and does the reading. Its reason is replaced by one
      // that also offers `self`.
      if (!readArg(text, ArgType::Number, arg, names).empty()) return quoted(text) + " is not a number, aim, facing or self";
      return "";
    case ArgType::Number: {
      // A plain number is done here; what follows reads the symbolic forms, such as `-aim` or
      // `10+0.5*enemy.aim`.
      if (parseNumber(text, arg.number)) return "";
      Text s = text;
      // An optional "B+K*" or "K*" before the symbol.
      if (const size_t star = s.find('*'); star != Text::npos) {
        const Text head = s.substr(0, star);
        // The last sign before the star splits B from K. In "10+0.5*aim" it is at 2, so K is 0.5
        // and B is 10; "90-1*aim" gives -1 and 90, the sign staying with K. A sign at 0, as in
        // "-2*facing", belongs to K alone and B stays 0.
        size_t sign = head.find_last_of("+-");
        if (sign == 0) sign = Text::npos;
        double k = 0, b = 0;
        if (!parseNumber(sign == Text::npos ? head : head.substr(sign), k) ||
            (sign != Text::npos && !parseNumber(head.substr(0, sign), b)))
          return quoted(text) + " is not a number, aim or facing";
        arg.scale = k;
        arg.offset = b;
        s = s.substr(star + 1);
      }
      // The minus is taken before `enemy.`, so "-enemy.aim" reads and "enemy.-aim" does not. It
      // may also follow the star, as in "2*-aim".
      if (!s.empty() && s[0] == '-') {
        arg.negated = true;
        s = s.substr(1);
      }
      if (s.starts_with("enemy.")) {
        arg.of_enemy = true;
        s = s.substr(6);
      }
      if (s == "aim") arg.kind = Arg::Kind::Aim;
      else if (s == "facing") arg.kind = Arg::Kind::Facing;
      else if (s == "aim_dx") arg.kind = Arg::Kind::AimDx;
      else if (s == "aim_dy") arg.kind = Arg::Kind::AimDy;
      else return quoted(text) + " is not a number, aim or facing";
      return "";
    }
    case ArgType::Int: {
      int v = 0;
      if (!parseInt(text, v)) return quoted(text) + " is not a whole number";
      arg.number = v;
      return "";
    }
    case ArgType::Bool:
      if (text != "true" && text != "false") return quoted(text) + " is not true or false";
      arg.number = text == "true";
      return "";
    case ArgType::Sprite:
      arg.kind = Arg::Kind::Word;
      // Only the existence of the name is checked here. The word is kept, and its index is looked
      // up when the move is played.
      return names.knownSprite(text) ? "" : "unknown sprite " + quoted(text);
    case ArgType::SoundRef:
      arg.kind = Arg::Kind::Word;
      if (text == "sfx") return "";
      [[fallthrough]];
    case ArgType::SoundOrNone:
      arg.kind = Arg::Kind::Word;
      // SoundRef falls through to this case too; without the test on `type`, "none" would pass for
      // it as well.
      if (type == ArgType::SoundOrNone && text == "none") return "";
      [[fallthrough]];
    case ArgType::Sound:
      arg.kind = Arg::Kind::Word;
      return names.knownSound(text) ? "" : "unknown sound " + quoted(text);
    case ArgType::Frames: {
      arg.kind = Arg::Kind::Frames;
      // The length test comes first because a lone "[" would make size() - 2 wrap around below.
      if (text.size() < 2 || text.front() != '[' || text.back() != ']')
        return quoted(text) + " is not a frame list [a,b,...]";
      bool read = true;
      // Spaces around the numbers are trimmed, so "[0, 1,2]" gives 0, 1, 2. "[]" yields one empty
      // part, which is no number, so an empty list is refused.
      eachPart(text.substr(1, text.size() - 2), ',', [&](Text part) {
        int f = 0;
        if (read && (!parseInt(trim(part), f) || f < 0)) read = false;
        if (read) arg.frames.push_back(f);
      });
      if (!read) return quoted(text) + " is not a frame list [a,b,...]";
      return "";
    }
    case ArgType::Sequence: {
      int v = 0;
      if (!parseInt(text, v)) return quoted(text) + " is not a sequence number";
      if (v < 0 || v >= kSequenceCount) return "unknown sequence " + std::string(text);
      arg.number = v;
      return "";
    }
    case ArgType::Who:
      arg.kind = Arg::Kind::Word;
      return text == "self" || text == "enemy" ? "" : quoted(text) + " is not self or enemy";
    case ArgType::Anchor:
      arg.kind = Arg::Kind::Word;
      for (const char* a : kAnchors)
        if (text == a) return "";
      return quoted(text) + " is not an anchor (self, enemy, self_top, enemy_top, self_left, self_right, room_center, "
             "room_middle, room_floor, view_topleft)";
    case ArgType::State: {
      const int code = stateCode(text);
      if (code < 0) return quoted(text) + " is not a fighter state";
      arg.number = code;
      return "";
    }
    case ArgType::BuffStat: {
      const int code = buffStatCode(text);
      if (code < 0)
        return quoted(text) + " is not a buff stat (ATK, DEF, KI, SPC, SPD, ATK_SPD, KI_DMG, KI_CHG, DASH, ULT or 0 to 9)";
      arg.number = code;
      return "";
    }
    case ArgType::Timeline: {
      int v = 0;
      if (!parseInt(text, v)) return quoted(text) + " is not a whole number";
      if (v != kNoTimeline && (v < 0 || v >= kTimelineNumberCount))
        return std::string(text) + " is outside -4 or 0 to " + std::to_string(kTimelineNumberCount - 1);
      arg.number = v;
      return "";
    }
    case ArgType::Word:
      arg.kind = Arg::Kind::Word;
      return "";
  }
  return "";
}

bool readPrefix(Text head, SubjectRef& subject, Text& rest) {
  static constexpr std::pair<Text, SubjectRef> kPrefixes[] = {
      {"self", SubjectRef::Self},
      {"enemy", SubjectRef::Enemy},
      {"last", SubjectRef::Last},
      {"support_object", SubjectRef::SupportObject},
      {"support_background_object", SubjectRef::SupportBackground},
      {"poder", SubjectRef::Poder}};
  // Splits at the first dot: "last.hspeed" gives Last and "hspeed". A name with no dot belongs to
  // self, so "x" and "self.x" mean the same. An unknown prefix returns false.
  const size_t dot = head.find('.');
  rest = head;
  subject = SubjectRef::Self;
  if (dot == Text::npos) return true;
  const Text prefix = head.substr(0, dot);
  for (const auto& [name, ref] : kPrefixes)
    if (prefix == name) {
      subject = ref;
      rest = head.substr(dot + 1);
      return true;
    }
  return false;
}

bool onFighter(SubjectRef s) { return s == SubjectRef::Self || s == SubjectRef::Enemy; }

std::string readFieldWrite(const std::vector<Text>& w, SubjectRef subject, Text name, Statement& st,
                           AssetNames& names) {
  const FieldSpec* field = findField(name);
  if (!field) return "unknown field " + quoted(name);
  // The write functions of these fields cast the target to a fighter without checking, so this
  // refusal is what keeps other instances away from them.
  if (field->fighter_only && !onFighter(subject)) return quoted(name) + " is a fighter's field";
  if (w.size() != 3) return "a field write takes one value: " + std::string(name) + " = value";
  st.field = field;
  st.add = w[1] == "+=";
  if (st.add && field->type != ArgType::Number) return "only a number field takes +=";
  Arg arg;
  // The word becomes a sign for the field's write function: 1 takes the run's last id, -1 takes
  // noone.
  if (field->type == ArgType::Word) {
    if (w[2] != "last" && w[2] != "noone") return quoted(name) + " keeps last or noone";
    arg.word = w[2];
    arg.number = w[2] == "last" ? 1 : -1;
  } else if (std::string e = readArg(w[2], field->type, arg, names); !e.empty()) {
    return std::string(name) + ": " + e;
  }
  st.args.push_back(std::move(arg));
  return "";
}

std::string readOpCall(const std::vector<Text>& w, SubjectRef subject, Text name_text, Statement& st,
                       AssetNames& names) {
  const OpSpec* op = findOp(name_text);
  if (!op) return "unknown op " + quoted(name_text);
  const std::string name = op->name;
  // The interpreter picks its target from the subject alone, so a mismatch is refused here, where
  // the message can say how to write it.
  if (op->subject == Subject::Fighter && !onFighter(subject))
    return name + " acts on a fighter: write it bare or with enemy.";
  if (op->subject == Subject::Instance && onFighter(subject))
    return name + " acts on an instance: write last." + name + " or a kept field";
  if (op->subject == Subject::None && subject != SubjectRef::Self) return name + " takes no prefix";
  st.op = op;
  const size_t n = op->params.size();
  if (n > kMaxParams) return name + " has more parameters than the loader reads";
  st.args.reserve(n);
  std::array<Text, kMaxParams> given{};
  std::array<bool, kMaxParams> has{};
  // `next` is the place of the next bare argument. For parameters a, b, c, the words `5 c=2` set a
  // to 5 and c to 2 and leave b to its default. Bare arguments come first, because after a named
  // one their place would be unclear.
  size_t next = 0;
  bool named_seen = false;
  for (size_t i = 1; i < w.size(); ++i) {
    const size_t eq = w[i].find('=');
    // The first '=' splits name from value, so a value may hold another one. A word that starts
    // with '=' has no name and counts as bare.
    if (eq != Text::npos && eq > 0) {
      const Text key = w[i].substr(0, eq);
      size_t p = 0;
      while (p < n && key != op->params[p].name) ++p;
      if (p == n) return name + " has no parameter " + quoted(key);
      // Bare arguments are marked in `has` too, so naming a parameter already filled by place is
      // also refused.
      if (has[p]) return name + ": " + std::string(key) + " given twice";
      given[p] = w[i].substr(eq + 1);
      has[p] = true;
      named_seen = true;
      continue;
    }
    if (named_seen) return name + ": a bare argument after a named one";
    if (next >= n) return name + " takes at most " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
    given[next] = w[i];
    has[next++] = true;
  }
  // Adds one argument for each parameter, in table order, whatever order they were written in; the
  // interpreter pairs args[i] with params[i]. A default is read by the same code as given text, so
  // a bad one is reported as a load error. A parameter with no default must be given.
  for (size_t p = 0; p < n; ++p) {
    const ParamSpec& param = op->params[p];
    Text text;
    if (has[p]) text = given[p];
    else if (param.fallback) text = param.fallback;
    else return name + ": missing " + param.name;
    Arg arg;
    if (std::string e = readArg(text, param.type, arg, names); !e.empty()) return name + " " + param.name + ": " + e;
    // readArg knows the type but not the parameter, so the range of an Int is tested here, for
    // defaults too.
    if (param.type == ArgType::Int && (arg.number < param.min || arg.number > param.max))
      return name + " " + param.name + ": " + std::string(text) + " is outside " + rangeText(param);
    st.args.push_back(std::move(arg));
  }
  return "";
}

std::string readStatement(Text text, Statement& st, std::vector<Text>& w, AssetNames& names) {
  // The text must hold at least one word, as w[0] is read unchecked; loadInto skips blank
  // statements before calling this.
  words(text, w);
  SubjectRef subject;
  Text name;
  if (!readPrefix(w[0], subject, name)) return "unknown prefix in " + quoted(w[0]);
  st.subject = subject;
  // Only a separate `=` or `+=` word marks a field write: "x = 3" is one, while "x=3" is a single
  // word and is looked up as an op.
  if (w.size() >= 2 && (w[1] == "=" || w[1] == "+=")) return readFieldWrite(w, subject, name, st, names);
  return readOpCall(w, subject, name, st, names);
}

std::string readHeader(const std::vector<Text>& w, MoveDef& move) {
  if (w.size() < 3 || w.size() > 4) return "a move starts: move NUMBER NAME [transform]";
  int number = 0;
  if (!parseInt(w[1], number)) return quoted(w[1]) + " is not a timeline number";
  const NumberUse use = numberUse(number);
  // Only numbers set aside for moves may be defined. The message tells a number outside the table
  // from one that has another use.
  if (use != NumberUse::Move)
    return use == NumberUse::Outside ? "unknown timeline number " + std::string(w[1])
                                     : "timeline " + std::string(w[1]) + " is not a move number (" +
                                           numberUseName(use) + ")";
  move.number = number;
  move.name = w[2];
  if (w.size() == 4) {
    if (w[3] != "transform") return quoted(w[3]) + ": the only mark after a name is transform";
    move.transform = true;
  }
  return "";
}

// Reads "mK @S: ..." into the moment; the reason when it does not read.
std::string readMomentHead(Text line, MomentDef& m, Text& body) {
  // Starts after the 'm', which the caller has checked. "m0 @12: x = 3" gives index 0, step 12 and
  // the body " x = 3"; the spaces around "@12" are optional.
  size_t i = 1;
  auto digits = [&](int& out) {
    const size_t start = i;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
    // At most six digits, so the sum below stays within 999999 and can't overflow an int.
    if (i == start || i - start > 6) return false;
    out = 0;
    for (size_t k = start; k < i; ++k) out = out * 10 + (line[k] - '0');
    return true;
  };
  if (!digits(m.index)) return "a moment starts mK @STEP:";
  while (i < line.size() && line[i] == ' ') ++i;
  if (i >= line.size() || line[i] != '@') return "a moment starts mK @STEP:";
  ++i;
  if (!digits(m.step)) return "a moment starts mK @STEP:";
  while (i < line.size() && line[i] == ' ') ++i;
  if (i >= line.size() || line[i] != ':') return "a moment starts mK @STEP:";
  body = line.substr(i + 1);
  return "";
}

bool loadInto(const std::string& file, const std::string& text, MoveSet& into, AssetNames& names) {
  // These pointers lead into into.moves, so nothing may be added to it while the text is being
  // read.
  std::map<int, const MoveDef*> known;
  for (const MoveDef& m : into.moves) known[m.number] = &m;
  std::vector<MoveDef> found;
  // Always returns false, so a caller can record the error and leave in one statement.
  auto fail = [&](int line, std::string reason) {
    into.errors.push_back({file, line, std::move(reason)});
    return false;
  };
  std::vector<Text> w;
  w.reserve(16);
  int line_no = 0;
  const Text all = text;
  // `<=` lets the last line be read without a newline after it. At the end of the text `end` is
  // the size, so `at` becomes one more and the loop stops.
  for (size_t at = 0, end = 0; at <= all.size(); at = end + 1) {
    end = all.find('\n', at);
    if (end == Text::npos) end = all.size();
    Text line = all.substr(at, end - at);
    ++line_no;
    // A '#' starts a comment wherever it stands, inside a statement too.
    if (const size_t hash = line.find('#'); hash != Text::npos) line = line.substr(0, hash);
    line = trim(line);
    if (line.empty()) continue;
    // The character after "move" is tested so that a longer word, such as "moves", is not taken
    // for a header.
    if (line.starts_with("move") && (line.size() == 4 || space(line[4]))) {
      words(line, w);
      MoveDef move;
      move.file = file;
      move.line = line_no;
      if (std::string e = readHeader(w, move); !e.empty()) return fail(line_no, e);
      if (auto it = known.find(move.number); it != known.end())
        return fail(line_no, "timeline " + std::string(w[1]) + " is already defined at " + it->second->file + ":" +
                                 std::to_string(it->second->line));
      // Searched in place, since pointers into `found` would dangle when a later push_back makes
      // it grow.
      for (const MoveDef& m : found)
        if (m.number == move.number)
          return fail(line_no, "timeline " + std::string(w[1]) + " is already defined at " + file + ":" +
                                   std::to_string(m.line));
      found.push_back(std::move(move));
      continue;
    }
    if (line[0] != 'm' || line.size() < 2 || !std::isdigit(static_cast<unsigned char>(line[1])))
      return fail(line_no, "expected \"move NUMBER NAME\" or a moment \"mK @STEP: ...\"");
    if (found.empty()) return fail(line_no, "a moment before any move");
    MoveDef& move = found.back();
    MomentDef moment;
    Text body;
    if (std::string e = readMomentHead(line, moment, body); !e.empty()) return fail(line_no, e);
    // Indices must run m0, m1, m2 with no gap, so an index is also the moment's place in the
    // vector, which the interpreter uses as its number. Steps must rise strictly, so two moments
    // can't share one.
    const int expected = static_cast<int>(move.moments.size());
    if (moment.index != expected)
      return fail(line_no, "moment m" + std::to_string(moment.index) + " out of order: m" + std::to_string(expected) +
                               " comes next");
    if (!move.moments.empty() && moment.step <= move.moments.back().step)
      return fail(line_no, "moment m" + std::to_string(moment.index) + " at step " + std::to_string(moment.step) +
                               " does not come after step " + std::to_string(move.moments.back().step));
    moment.statements.reserve(static_cast<size_t>(std::count(body.begin(), body.end(), ';')) + 1);
    std::string error;
    eachPart(body, ';', [&](Text part) {
      // eachPart can't be stopped early, so once a statement has failed the others are passed over
      // and the first reason is kept.
      if (!error.empty()) return;
      const Text s = trim(part);
      // Allows a semicolon at the end of the line, and a moment with no statements at all.
      if (s.empty()) return;
      Statement st;
      st.line = line_no;
      st.text = s;
      error = readStatement(s, st, w, names);
      if (error.empty()) moment.statements.push_back(std::move(st));
    });
    if (!error.empty()) return fail(line_no, error);
    move.moments.push_back(std::move(moment));
  }
  // Reached only when the whole text has been read, so a text adds all of its moves or none.
  // Growing into.moves may leave the pointers in `known` dangling, so they must not be used from
  // here on.
  for (MoveDef& m : found) into.moves.push_back(std::move(m));
  return true;
}

}  // namespace

// Returns false when the text is refused, with one error added to `into` and its moves unchanged.
// The asset look-ups are kept for this call only.
bool loadMoveText(const std::string& file, const std::string& text, MoveSet& into) {
  AssetNames names;
  return loadInto(file, text, into, names);
}

const MoveSet& builtInMoves() {
  // Made once from text compiled in, and never changed.
  static const MoveSet set = [] {
    // All the files share one set and one cache of asset names, so a number already defined by an
    // earlier file is refused in a later one. The result of each load is not needed: a refused
    // file leaves its error in the set, and the files after it are still read.
    MoveSet s;
    AssetNames names;
    for (const MoveDataFile& f : moveDataFiles()) loadInto(f.name, f.text, s, names);
    return s;
  }();
  return set;
}

}  // namespace moves
