// A second, independent transcription of sample fighter rows, all their columns,
// checked field by field against the built table.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "roster/roster.h"

namespace {

using roster::CharacterRecord;

// Rows fill this by position, so the order is name, ki cost, then timeline. For id 0, {"Zoltaro",
// 35, 199} expects a cost of 35 and timeline 199. Both numbers are plain ints, so swapping them
// still compiles and shows up only as a failed check.
struct Move {
  const char* name;
  int ki;
  int tl;
};

// Kept apart from Move because it is matched against tech_data_1, whose timeline field has another
// name. {"Confianza", 2, 414} on id 54 expects cost 2 and timeline 414.
struct Tech {
  const char* name;
  int cost;
  int tl;
};

// The target comes first and is an index into the built table, not an offset. On id 36, {37, 1,
// 180} expects a change into record 37 at cost 1 on timeline 180.
struct Transform {
  int into;
  int cost;
  int tl;
};

// Columns in the order the tables give them.
struct Row {
  // Doubles as the position in the built table. It picks the record to compare and decides whether
  // a strong-hit sound is expected, so a wrong id checks the row against another fighter.
  int id;
  // The text pointers have no default and would be null if a row left them out, and comparing a
  // string with a null pointer is undefined. A fighter without a subtitle therefore gives detalle
  // as "".
  const char* name;
  const char* detalle;
  bool locked;
  int indice;
  int hp, atk, def, ki_atk, spd, val;
  // An omitted column means the table must hold no value there. It does not mean that the table
  // holds the default. The rows use designated initializers, which must follow the order of
  // declaration, so moving a field here means reordering it in the rows too.
  std::optional<int> attack_speed = {}, size = {}, scale = {};
  int mode;
  std::optional<int> life_time = {};
  // Three states matter here: absent, true and false. Id 54 sets can_charge to false, which is a
  // different expectation from leaving it out.
  std::optional<bool> auto_charge = {}, can_charge = {};
  std::optional<std::string> charge_aura = {};
  std::optional<int> ability = {};
  // An empty vector stands for a record with no addons at all. In the rows, {0} is a list with one
  // element of value 0, not a list of length zero.
  std::vector<int> addons = {};
  int aura;
  const char* voice;
  int intro;
  Move s1, s2, ult;
  std::optional<Tech> tech = {};
  std::optional<Transform> transforms = {};
};

// Expected values have to be typed in rather than copied from buildCharacterTable, or the
// comparison would prove nothing. Spelling counts as data, so a tidied move name fails unless the
// table changes with it. Some rows hold irregular records: 69 and 72 have an unnamed second move,
// and 122 transforms into itself.
const std::vector<Row>& sampleRows() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for the loop in the test.
  static const std::vector<Row> rows = {
      {.id = 0, .name = "Tarquo", .detalle = "Base", .locked = false, .indice = 1,
       .hp = 460, .atk = 2, .def = 15, .ki_atk = 4, .spd = 1, .val = 11, .mode = 1, .ability = 18,
       .aura = 16777215, .voice = "tarquomid", .intro = 198,
       .s1 = {"Zoltaro", 35, 199}, .s2 = {"Contrataque feroz", 40, 200}, .ult = {"Sacrificio", 40, 201}},
      {.id = 6, .name = "Pelloq niño", .detalle = "", .locked = false, .indice = 1,
       .hp = 300, .atk = 2, .def = 15, .ki_atk = 3, .spd = 2, .val = 8, .attack_speed = 8, .mode = 1,
       .aura = 16777215, .voice = "kpelloq", .intro = 253,
       .s1 = {"Olbrin", 35, 254}, .s2 = {"Rafagas de ki", 35, 255}, .ult = {"Destruccion total", 40, 256}},
      {.id = 8, .name = "Bortho", .detalle = "", .locked = false, .indice = 1,
       .hp = 300, .atk = 2, .def = 15, .ki_atk = 3, .spd = 1, .val = 4, .mode = 0, .life_time = 10,
       .auto_charge = true, .aura = 16777215, .voice = "bortho", .intro = 179,
       .s1 = {"Haz de espada", 35, 429}, .s2 = {"Combo samurai", 35, 430}, .ult = {"Rafaga de haz", 40, 431}},
      {.id = 10, .name = "Tarquo", .detalle = "Inicio (Damage)", .locked = true, .indice = 1,
       .hp = 460, .atk = 2, .def = 15, .ki_atk = 4, .spd = 1, .val = 11, .mode = 0, .charge_aura = "spr_aura_2",
       .aura = 16777215, .voice = "tarquomid", .intro = 217,
       .s1 = {"Zoltaro", 35, 212}, .s2 = {"Zoltaro", 40, 213}, .ult = {"Vulmora", 40, 214}},
      {.id = 15, .name = "Morvash", .detalle = "Mauvrek", .locked = true, .indice = 1,
       .hp = 800, .atk = 5, .def = 15, .ki_atk = 4, .spd = 1, .val = 20, .attack_speed = 11, .size = 1, .scale = 2,
       .mode = 0, .aura = 16777215, .voice = "emorvash", .intro = 313,
       .s1 = {"Rayo mortal", 35, 311}, .s2 = {"Andanada de Chou Hosrel", 35, 314}, .ult = {"Threnn Ho", 40, 312}},
      {.id = 36, .name = "Zorrith", .detalle = "3 Forma", .locked = true, .indice = 1,
       .hp = 550, .atk = 2, .def = 15, .ki_atk = 3, .spd = 1, .val = 22, .mode = 1,
       .aura = 16777215, .voice = "zorrith4", .intro = 179,
       .s1 = {"Rayo mortal", 35, 163}, .s2 = {"Cañon de energia", 35, 101}, .ult = {"Lluvia de rayos", 40, 165},
       .tech = Tech{"Foco de energia", 0, 164}, .transforms = Transform{37, 1, 180}},
      {.id = 54, .name = "Osgrim", .detalle = "", .locked = true, .indice = 1,
       .hp = 500, .atk = 2, .def = 15, .ki_atk = 3, .spd = 1, .val = 18, .mode = 0, .auto_charge = true,
       .can_charge = false, .aura = 16777215, .voice = "osgrim", .intro = 179,
       .s1 = {"Rayo ocular", 35, 22}, .s2 = {"Combo asesino", 35, 23}, .ult = {"Combo asesino", 35, 21},
       .tech = Tech{"Confianza", 2, 414}},
      {.id = 56, .name = "Nexol Jr", .detalle = "", .locked = false, .indice = 161,
       .hp = 200, .atk = 2, .def = 15, .ki_atk = 3, .spd = 1, .val = 21, .mode = 1,
       .aura = 65535, .voice = "nexoljr", .intro = 179,
       .s1 = {"Zoltaro", 35, 84}, .s2 = {"Rayo", 40, 85}, .ult = {"Super Zoltaro", 4, 86}},
      {.id = 59, .name = "Nexol Perfecto", .detalle = "", .locked = true, .indice = 1,
       .hp = 450, .atk = 3, .def = 18, .ki_atk = 5, .spd = 1, .val = 26, .mode = 0,
       .aura = 16777215, .voice = "nexolfp", .intro = 80,
       .s1 = {"Zoltaro", 35, 81}, .s2 = {"Rayo mortal", 35, 82}, .ult = {"Colapso Celular", 40, 83},
       .tech = Tech{"Palo Stun", 0, 260}, .transforms = Transform{61, 1, 180}},
      {.id = 61, .name = "Nexol Perfecto", .detalle = "", .locked = true, .indice = 1,
       .hp = 800, .atk = 4, .def = 18, .ki_atk = 5, .spd = 1, .val = 27, .mode = 0, .addons = {0},
       .aura = 65535, .voice = "nexolfp", .intro = 87,
       .s1 = {"Rayo destructor", 35, 81}, .s2 = {"Cmobinacion perfecta", 35, 89}, .ult = {"Zoltaro Solar", 40, 90},
       .tech = Tech{"Palo Stun", 0, 260}},
      {.id = 69, .name = "Tarquo Kid", .detalle = "", .locked = false, .indice = 1,
       .hp = 420, .atk = 2, .def = 15, .ki_atk = 2, .spd = 1, .val = 7, .mode = 1,
       .aura = 16777215, .voice = "emorvash", .intro = 257,
       .s1 = {"Onda de energia", 35, 258}, .s2 = {"", 35, 259}, .ult = {"Exterminio", 40, 258},
       .tech = Tech{"Palo Stun", 0, 260}},
      {.id = 72, .name = "Sekko", .detalle = "", .locked = true, .indice = 1,
       .hp = 420, .atk = 2, .def = 15, .ki_atk = 2, .spd = 1, .val = 3, .mode = 1,
       .aura = 16777215, .voice = "emorvash", .intro = 257,
       .s1 = {"Onda de energia", 35, 296}, .s2 = {"", 35, 296}, .ult = {"Exterminio", 40, 298},
       .tech = Tech{"Palo Stun", 0, 260}},
      {.id = 98, .name = "Mauvrek", .detalle = "", .locked = true, .indice = 1,
       .hp = 800, .atk = 5, .def = 15, .ki_atk = 4, .spd = 1, .val = 20, .attack_speed = 11, .size = 1, .scale = 2,
       .mode = 1, .aura = 16777215, .voice = "emorvash", .intro = 179,
       .s1 = {"Rayo mortal", 35, 309}, .s2 = {"Andanada de Chou Hosrel", 35, 309}, .ult = {"Threnn Ho", 40, 310}},
      {.id = 101, .name = "Calvex VRK", .detalle = "Armadura", .locked = true, .indice = 1,
       .hp = 460, .atk = 2, .def = 15, .ki_atk = 4, .spd = 1, .val = 23, .mode = 0,
       .aura = 16777215, .voice = "fcalvex1", .intro = 179,
       .s1 = {"Zoltaro", 35, 400}, .s2 = {"Contrataque feroz", 40, 398}, .ult = {"Destruccion", 40, 399}},
      {.id = 109, .name = "Zimbrel", .detalle = "", .locked = true, .indice = 1,
       .hp = 500, .atk = 5, .def = 15, .ki_atk = 3, .spd = 1, .val = 14, .attack_speed = 8, .mode = 1, .ability = 6,
       .aura = 65535, .voice = "zimbrel", .intro = 179,
       .s1 = {"Zoltaro", 35, 226}, .s2 = {"Rafaga Doble", 35, 227}, .ult = {"Cabezazo", 40, 228},
       .tech = Tech{"Confianza", 2, 136}, .transforms = Transform{110, 0, 137}},
      {.id = 111, .name = "Dr Vankro", .detalle = "", .locked = true, .indice = 1,
       .hp = 720, .atk = 6, .def = 20, .ki_atk = 5, .spd = 0, .val = 16, .attack_speed = 11, .size = 1,
       .mode = 0, .aura = 16777215, .voice = "vankro", .intro = 421,
       .s1 = {"Ataque explosivo", 35, 422}, .s2 = {"Rafaga pesada", 35, 424}, .ult = {"Carga destructora", 40, 423}},
      {.id = 120, .name = "Tarquo VRK2", .detalle = "Saga final", .locked = true, .indice = 1,
       .hp = 560, .atk = 8, .def = 12, .ki_atk = 7, .spd = 2, .val = 28, .mode = 1, .addons = {0},
       .aura = 65535, .voice = "fcalvex", .intro = 179,
       .s1 = {"Onda Zoltaro", 35, 206}, .s2 = {"Golpe instantaneo", 35, 101}, .ult = {"Zoltaro x10", 40, 208}},
      {.id = 122, .name = "Pelloq VRK", .detalle = "Joven", .locked = true, .indice = 1,
       .hp = 540, .atk = 8, .def = 11, .ki_atk = 6, .spd = 2, .val = 25, .mode = 1,
       .aura = 65535, .voice = "fcalvex", .intro = 179,
       .s1 = {"Olbrin", 35, 444}, .s2 = {"Combo salvaje", 35, 445}, .ult = {"Super Olbrin", 40, 446},
       .transforms = Transform{122, 1, 180}},
      {.id = 125, .name = "Wobbin", .detalle = "Gordo", .locked = true, .indice = 1,
       .hp = 900, .atk = 6, .def = 16, .ki_atk = 4, .spd = 0, .val = 29, .mode = 1, .ability = 1,
       .aura = 8388736, .voice = "fwobbin", .intro = 141,
       .s1 = {"Bola de energia", 35, 142}, .s2 = {"Absorcion", 35, 143}, .ult = {"Aliento fugaz", 40, 144}},
      {.id = 129, .name = "Gran Vintrel 2", .detalle = "Nessira", .locked = true, .indice = 129,
       .hp = 470, .atk = 5, .def = 12, .ki_atk = 3, .spd = 1, .val = 3, .mode = 1,
       .aura = 16777215, .voice = "fcalvex", .intro = 179,
       .s1 = {"Onda de energia", 35, 418}, .s2 = {"Patada voladora", 35, 419}, .ult = {"Lluvia de golpes", 40, 420}},
  };
  return rows;
}

// Runs three times for each fighter, so the label is what tells a failure in special_2 from one in
// the ultimate. The checks are non-fatal, which lets one run report a wrong name, cost and
// timeline together.
void expectMove(const roster::SpecialMove& actual, const Move& expected, const char* which) {
  SCOPED_TRACE(which);
  EXPECT_EQ(actual.name, expected.name);
  EXPECT_EQ(actual.cost_ki, expected.ki);
  EXPECT_EQ(actual.time_line, expected.tl);
}

// Must keep returning void, because the ASSERT macros leave by a plain return. A fatal failure
// ends the checks for this fighter only; the loop in the test goes on to the next row.
void expectRow(const CharacterRecord& r, const Row& row) {
  EXPECT_EQ(r.name, row.name);
  EXPECT_EQ(r.detalle, row.detalle);
  EXPECT_EQ(r.locked, row.locked);
  EXPECT_EQ(r.indice, row.indice);
  EXPECT_EQ(r.stats.hp, row.hp);
  EXPECT_EQ(r.stats.attack, row.atk);
  EXPECT_EQ(r.stats.defense, row.def);
  EXPECT_EQ(r.stats.ki_attack, row.ki_atk);
  EXPECT_EQ(r.stats.speed, row.spd);
  EXPECT_EQ(r.stats.valoration_point, row.val);
  // Compares optionals, so two empty ones match and an empty one never equals a number. Id 0
  // leaves attack_speed out: a table that stored 8 there would fail, even though
  // attackSpeedOrDefault gives 8 in both cases.
  EXPECT_EQ(r.stats.attack_speed, row.attack_speed);
  EXPECT_EQ(r.stats.size, row.size);
  EXPECT_EQ(r.stats.scale, row.scale);
  EXPECT_EQ(r.ki_config.ki_blast_mode, row.mode);
  EXPECT_EQ(r.ki_config.life_time, row.life_time);
  EXPECT_EQ(r.ki_config.auto_charge, row.auto_charge);
  EXPECT_EQ(r.ki_config.can_charge, row.can_charge);
  EXPECT_EQ(r.ki_config.charge_aura_sprite, row.charge_aura);
  // Row has no column for this because no fighter stores a ki cost; kiCostOrDefault supplies 2 for
  // the whole table.
  EXPECT_FALSE(r.ki_config.ki_cost.has_value());
  // Absence has to be told apart from zero, since 0 is a real ability code, carried by id 1.
  EXPECT_EQ(r.hability, row.ability);
  if (row.addons.empty()) {
    EXPECT_FALSE(r.addons.has_value());
  } else {
    // Fatal, because the next line dereferences the optional.
    ASSERT_TRUE(r.addons.has_value());
    EXPECT_EQ(*r.addons, row.addons);
  }
  EXPECT_EQ(r.aura_color, row.aura);
  EXPECT_EQ(r.sound_config_key, row.voice);

  EXPECT_EQ(r.timeline_intro, row.intro);
  expectMove(r.special_1, row.s1, "special_1");
  expectMove(r.special_2, row.s2, "special_2");
  expectMove(r.ultimate, row.ult, "ultimate");
  // Compares presence in both directions: a missing technique fails, and so does an unexpected
  // one. It is fatal so that the block below cannot read an empty optional, and a mismatch also
  // skips the transformation and sound checks for this fighter.
  ASSERT_EQ(r.tech_data_1.has_value(), row.tech.has_value());
  if (row.tech) {
    EXPECT_EQ(r.tech_data_1->name, row.tech->name);
    EXPECT_EQ(r.tech_data_1->cost, row.tech->cost);
    EXPECT_EQ(r.tech_data_1->timeline_tech, row.tech->tl);
  }
  // Works like the technique check: once presence agrees, testing the row alone is enough to make
  // the reads below valid.
  ASSERT_EQ(r.transformation_data.has_value(), row.transforms.has_value());
  if (row.transforms) {
    EXPECT_EQ(r.transformation_data->index_to_transform, row.transforms->into);
    EXPECT_EQ(r.transformation_data->cost, row.transforms->cost);
    EXPECT_EQ(r.transformation_data->timeline_transform, row.transforms->tl);
  }

  // Only 115-129 carry a strong-hit sound.
  if (row.id >= 115) {
    // Of the twenty sample rows, 120, 122, 125 and 129 come this way. The other sixteen, up to id
    // 111, must have no sound_config.
    ASSERT_TRUE(r.sound_config.has_value());
    EXPECT_EQ(r.sound_config->on_strong_hit, "snd_kbrenalt_hit_high");
  } else {
    EXPECT_FALSE(r.sound_config.has_value());
  }
}

// Builds its own table and walks the rows, handing each record to expectRow. Adding a fighter to
// the sample needs only a new row.
TEST(RosterSample, RowsMatchAnIndependentTranscription) {
  const auto records = roster::buildCharacterTable();
  // Checked first and fatally, so a short table is reported as a wrong size instead of as an
  // exception from at() further down.
  ASSERT_EQ(records.size(), 130u);
  for (const Row& row : sampleRows()) {
    // Lives for one pass of the loop and combines with the label set in expectMove, so a failure
    // names both the fighter and the move.
    SCOPED_TRACE("fighter id " + std::to_string(row.id));
    // The position in the vector is the fighter id. at() throws for an id outside 0 to 129 instead
    // of reading past the end.
    expectRow(records.at(row.id), row);
  }
}

}  // namespace
