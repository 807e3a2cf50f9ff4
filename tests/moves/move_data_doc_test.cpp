// docs/move_data.md's op table is the loader's own: the same ops, each acting on the same subject
// and taking the same parameters in order, with the same defaults, types and whole-number ranges
// as `--dump-table moves` prints.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "moves/move_json.h"

namespace {

// Reads the markdown table into a map from op name to its subject and parameters, parses the
// loader's JSON table, and compares the two op by op. Names are unique in the map, so equal sizes
// plus a hit for each of the loader's ops leave no room for an extra row in the doc. Ranges are
// compared as text, with the JSON bounds first written in the doc's notation.
struct DocParam {
  std::string name, type, range;
  // Kept apart from fallback so that an empty default still differs from no default.
  bool has_default = false;
  std::string fallback;
};

struct DocOp {
  std::string acts_on;
  std::vector<DocParam> params;
};

// A file that cannot be opened gives an empty string, and the substr in docOps then throws, which
// fails the test.
std::string readDoc() {
  std::ifstream in(std::string(GAME_TEST_DATA) + "/../../docs/move_data.md");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// "steps=2:int[1..] (a note) sound:sound or sfx": notes in brackets are for the reader; a word
// without a colon goes on the type before it ("sound or sfx").
std::vector<DocParam> readParams(std::string cell) {
  // Notes are removed before the split into words, since a word inside one could look like a
  // parameter. Square brackets stay, as they hold the range.
  std::string plain;
  int depth = 0;
  for (char c : cell) {
    if (c == '(') ++depth;
    else if (c == ')') --depth;
    else if (depth == 0) plain += c;
  }
  std::vector<DocParam> params;
  std::istringstream words(plain);
  for (std::string w; words >> w;) {
    const size_t colon = w.find(':');
    if (colon == std::string::npos) {
      if (!params.empty()) params.back().type += " " + w;
      continue;
    }
    // "steps=2:int[1..]" splits at the colon, then gives name "steps", fallback "2", type "int"
    // and range "[1..]".
    DocParam p;
    std::string head = w.substr(0, colon), type = w.substr(colon + 1);
    if (const size_t eq = head.find('='); eq != std::string::npos) {
      p.has_default = true;
      p.fallback = head.substr(eq + 1);
      head = head.substr(0, eq);
    }
    if (const size_t bracket = type.find('['); bracket != std::string::npos) {
      p.range = type.substr(bracket);
      type = type.substr(0, bracket);
    }
    p.name = head;
    p.type = type;
    params.push_back(p);
  }
  return params;
}

std::map<std::string, DocOp> docOps() {
  const std::string doc = readDoc();
  std::map<std::string, DocOp> ops;
  std::istringstream lines(doc.substr(doc.find("## The op table")));
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("| `", 0) != 0) continue;
    // Position 3 is the first character after the opening "| `", so this finds the closing
    // backtick.
    const size_t name_end = line.find('`', 3);
    // Both positions lie just past a bar, so params - 1 is the bar that closes the subject's cell.
    // The last cell runs to the row's final bar.
    const size_t acts = line.find('|', name_end) + 1, params = line.find('|', acts) + 1;
    DocOp op;
    std::istringstream(line.substr(acts, params - 1 - acts)) >> op.acts_on;
    op.params = readParams(line.substr(params, line.rfind('|') - params));
    EXPECT_TRUE(ops.emplace(line.substr(3, name_end - 3), op).second) << "listed twice: " << line;
  }
  return ops;
}

// A missing bound is left blank: a min of 1 alone gives "[1..]", and neither bound gives an empty
// string.
std::string rangeOf(const nlohmann::json& param) {
  if (!param.contains("min") && !param.contains("max")) return "";
  const auto bound = [&](const char* key) { return param.contains(key) ? std::to_string(param[key].get<int>()) : ""; };
  return '[' + bound("min") + ".." + bound("max") + "]";
}

TEST(MoveDataDoc, TheOpTableIsTheLoadersOwn) {
  const std::map<std::string, DocOp> doc = docOps();
  const nlohmann::json table = nlohmann::json::parse(moves::movesTableJson());
  ASSERT_GT(doc.size(), 100u) << "the doc's op table was read";
  EXPECT_EQ(doc.size(), table["ops"].size());
  for (const auto& op : table["ops"]) {
    const std::string name = op["op"];
    const auto it = doc.find(name);
    if (it == doc.end()) {
      ADD_FAILURE() << name << " is missing from docs/move_data.md";
      continue;
    }
    EXPECT_EQ(it->second.acts_on, op["acts_on"]) << name;
    const std::vector<DocParam>& params = it->second.params;
    // The loop below indexes both lists by i, so a difference in length has to stop the test here.
    ASSERT_EQ(params.size(), op["params"].size()) << name;
    for (size_t i = 0; i < params.size(); ++i) {
      const auto& p = op["params"][i];
      const std::string where = name + " " + params[i].name;
      EXPECT_EQ(params[i].name, p["name"]) << name << " parameter " << i;
      EXPECT_EQ(params[i].type, p["type"]) << where;
      EXPECT_EQ(params[i].has_default, p.contains("default")) << where;
      if (p.contains("default")) {
        // The fallback is text, so this holds only if the JSON default is a string too.
        EXPECT_EQ(params[i].fallback, p["default"]) << where;
      }
      EXPECT_EQ(params[i].range, rangeOf(p)) << where;
    }
  }
}

}  // namespace
