/*
 * Fills the art generator's table of fighter looks in two passes. The first gives each record with
 * a sprite stem a look built from its name, aura colour and build; the second makes the listed
 * move and card names aliases of those stems. The passes can't be swapped, because an alias is
 * added only when its name has no look yet, and that is known only after the first pass.
 */
#include "game/fighter_art.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "content/art_generator.h"
#include "roster/roster.h"

namespace game {
namespace {

// Move and card art named after an older stem of a fighter, with the fighter id that uses it.
const std::vector<std::pair<const char*, int>>& moveArtOwners() {
  // Built on the first call and kept for the whole run, so handing out a reference is sound. The
  // number is a position in the record table, so reordering that table would give moves to the
  // wrong fighters. Several names may share one fighter, as fcalvex and fcalvexx both do with 112.
  static const std::vector<std::pair<const char*, int>> rows = {
    {"bmorvash", 118},
    {"bortho", 8},
    {"brask", 51},
    {"brenaltb", 7},
    {"brenaltfin", 41},
    {"brennaltbase", 1},
    {"brevmor", 40},
    {"brukka", 13},
    {"calvex1pc", 105},
    {"calvexa", 104},
    {"calvexarm", 100},
    {"calvexarm1", 101},
    {"calvexf", 46},
    {"calvext", 103},
    {"cquarrox", 91},
    {"devil", 73},
    {"dwimmel", 67},
    {"ebbrina", 86},
    {"emorvash", 14},
    {"fcalvex", 112},
    {"fcalvexx", 112},
    {"fendrik", 5},
    {"fpelloq", 63},
    {"fpelloq0", 62},
    {"fpelloq1", 62},
    {"fwobbin", 125},
    {"gpelloq", 71},
    {"gredlin", 116},
    {"grivvin", 74},
    {"gulmo", 92},
    {"gulmos", 66},
    {"hexmir", 97},
    {"hobrin", 115},
    {"hoxtan", 73},
    {"hubbar", 26},
    {"jusko", 2},
    {"kcalvex", 127},
    {"kcalvex1", 128},
    {"kbrenalt", 123},
    {"kestrum", 82},
    {"kollup", 68},
    {"kpelloq", 6},
    {"kromag", 65},
    {"krottlin", 11},
    {"ktarquo", 69},
    {"lanzik", 31},
    {"lirrel", 78},
    {"mabrog", 30},
    {"mauvrek", 15},
    {"melvi", 81},
    {"mmorvash", 121},
    {"morvashm", 48},
    {"morvashmid1", 49},
    {"mquarrox", 90},
    {"mrlunko", 16},
    {"nessira1", 114},
    {"nexol1", 57},
    {"nexol2", 58},
    {"nexold", 60},
    {"nexolfp", 59},
    {"nexoljr", 56},
    {"nexolp", 61},
    {"nosmir", 102},
    {"nuttrel", 79},
    {"nuvik", 25},
    {"ommet", 29},
    {"orrun", 21},
    {"orvik", 3},
    {"osgrim", 54},
    {"pannik", 84},
    {"pelkin", 27},
    {"pelkin2", 28},
    {"pimbo", 4},
    {"poxa", 22},
    {"qadmon", 83},
    {"quarrox", 87},
    {"quarrox2", 88},
    {"quessa", 32},
    {"quibbet", 24},
    {"robotc", 89},
    {"ruvvel", 85},
    {"sekko", 72},
    {"silvar", 119},
    {"smorvash", 50},
    {"soldier1", 23},
    {"sprite2836", 10},
    {"sprite2862", 33},
    {"sprite2863", 33},
    {"sprite2864", 19},
    {"stavren", 106},
    {"sulfenk", 124},
    {"tarquobase", 0},
    {"tarquoend1", 42},
    {"tarquofin2", 120},
    {"tarquoini", 9},
    {"tarquoinidm", 10},
    {"tarquom", 19},
    {"tarquomed", 17},
    {"tarquomvrk", 20},
    {"tessik", 33},
    {"tharvakleg", 77},
    {"tharvakog", 75},
    {"tharvakog1", 76},
    {"tiveno", 52},
    {"tobbel", 95},
    {"tpelloq", 43},
    {"tpelloq1", 44},
    {"tpelloq2", 45},
    {"tpelloq_vrk2", 45},
    {"trabbo", 64},
    {"ulgrend", 12},
    {"vankro", 111},
    {"velkor", 55},
    {"vennith", 53},
    {"venzor", 93},
    {"vintrel", 94},
    {"vintrel1", 126},
    {"vintrelb", 123},
    {"wimbry", 96},
    {"xcalvex", 107},
    {"yirrel", 117},
    {"ypelloq", 108},
    {"ypelloq1", 122},
    {"zabbo", 80},
    {"zimbrel", 109},
    {"zimbrel1", 110},
    {"zorrith1", 34},
    {"zorrith100", 38},
    {"zorrith2", 35},
    {"zorrith3", 36},
    {"zorrith4", 37},
    {"zorrithm", 39},
    {"mauvrek_morvash", 15},
  };
  return rows;
}

// Lower-cases up to the first space, so "Tarquo" and "Tarquo Medio" both give "tarquo". An empty
// name, or one that begins with a space, gives an empty word.
std::string firstWord(const std::string& name) {
  std::string w;
  for (char c : name) {
    if (c == ' ') break;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes of accented UTF-8 letters can be where char is signed.
    w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return w;
}

}  // namespace

// The records must be in id order, since the second pass uses each id as an index into them.
void registerFighterArt(content::GeneratedArt& art, const std::vector<roster::CharacterRecord>& records) {
  content::FighterLooks& looks = art.looks();
  std::vector<std::string> families;
  for (const roster::CharacterRecord& r : records) {
    std::string stem = roster::spriteStem(r);
    // A record without a stem has no sprites to file a look under. It is left before its family is
    // counted, so it doesn't shift the numbers of later families.
    if (stem.empty()) continue;
    content::FighterLookSpec spec;
    // Forms of one character share its first name ("Tarquo", "Tarquo Medio") and look related.
    spec.family = firstWord(r.name);
    auto known = std::find(families.begin(), families.end(), spec.family);
    // The variant is the family's number in order of first appearance, not the form's: the first
    // family gets 0, the next new one 1, and a later form of the first gets 0 again. It is
    // computed before push_back, which may invalidate the iterator; for a new family it equals the
    // old size of the list.
    spec.variant = static_cast<int>(known - families.begin());
    if (known == families.end()) families.push_back(spec.family);
    // Keeps the low 24 bits, the colour itself; a stored -1 becomes 16777215, which is white.
    spec.aura_colour = static_cast<uint32_t>(r.aura_color) & 0xFFFFFF;
    spec.scale = r.stats.scaleOrDefault();
    spec.size = r.stats.sizeOrDefault();
    looks.set(stem, spec);
  }
  for (const auto& [subject, id] : moveArtOwners()) {
    // A shorter record table, as a caller may pass, just loses the aliases that point past its
    // end.
    if (id < 0 || id >= static_cast<int>(records.size())) continue;
    std::string stem = roster::spriteStem(records[id]);
    // A name that is itself a fighter's stem keeps its own look, and a fighter without a stem has
    // nothing to point an alias at.
    if (!stem.empty() && !looks.knows(subject)) looks.alias(subject, stem);
  }
}

}  // namespace game
