// The three text tables and their look-up.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/tables.h"
#include "platform/tables.h"
#include "shell/texts.h"
#include "shell_fixture.h"

using shell::get_text;
using shell::init_langs_list;

namespace {

// The exact codes that init_langs_list accepts, in the order in which the dump lists them.
const char* const kLanguages[] = {"ESP", "ENG", "PRT"};

// The keys each language must have: 0 to 128, then 134 and 135, which makes 131. The gap from 129
// to 133 is deliberate here, and look-ups in it must give the fallback.
std::set<int> expectedKeys() {
  std::set<int> keys;
  for (int k = 0; k <= 128; ++k) keys.insert(k);
  keys.insert(134);
  keys.insert(135);
  return keys;
}

// Each test starts with fresh globals, so no table is loaded until the test calls init_langs_list
// itself.
class Texts : public ShellTest {};

TEST_F(Texts, NothingLoadedGivesTheFallbackForEveryKey) {
  EXPECT_FALSE(globals().map_text.has_value());
  // Keys 0, 30 and 135 exist in every language, so the fallback here comes from the missing table;
  // 129 and -1 would give it in any case.
  for (int key : {0, 30, 135, 129, -1}) EXPECT_EQ(get_text(key), "[Texto no encontrado]") << key;
}

TEST_F(Texts, EachLanguageHasItsOwnPrompt) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"ESP", "PRESIONA PANTALLA"}, {"ENG", "TOUCH THE SCREEN"}, {"PRT", "TOQUE NA TELA"}};
  for (const auto& [code, prompt] : cases) {
    // The languages are loaded one after another on the same globals, so each prompt also shows
    // that the previous table is gone.
    init_langs_list(code);
    EXPECT_EQ(get_text(0), prompt) << code;
  }
}

TEST_F(Texts, KeysOutsideTheTablesGiveTheFallbackInEveryLanguage) {
  for (const char* code : kLanguages) {
    init_langs_list(code);
    // Covers the gap, the first key past the end, negative keys and both ends of int. -135 is the
    // negative of a real key, so a look-up that dropped the sign would find "Camara" or its like
    // and fail.
    for (int key : {129, 130, 131, 132, 133, 136, -1, -135, INT_MIN, INT_MAX})
      EXPECT_EQ(get_text(key), shell::kTextNotFound) << code << " key " << key;
  }
}

TEST_F(Texts, LoadingALanguageReplacesTheWholeTable) {
  init_langs_list("ENG");
  EXPECT_EQ(get_text(30), "YES");
  init_langs_list("ESP");
  EXPECT_EQ(get_text(30), "SI");
  EXPECT_EQ(get_text(9), "Salir");
  // 129 keys from 0 to 128 plus 134 and 135.
  EXPECT_EQ(globals().map_text->size(), 131u);
}

TEST_F(Texts, UnknownCodesLoadNothing) {
  // Codes match exactly: lower or mixed case, a trailing space, a shorter form or another
  // abbreviation for Portuguese all count as unknown.
  const std::vector<std::string> bad = {"eng", "Esp", "", "es", "ESP ", "POR", "__NOT_FOUND__"};
  for (const auto& code : bad) init_langs_list(code);
  // The optional must stay without a value; an empty table would also give the fallback texts but
  // would fail here.
  EXPECT_FALSE(globals().map_text.has_value()) << "no table before, none after";
  init_langs_list("ENG");
  // With a table in place, an unknown code must leave it alone rather than clear it.
  for (const auto& code : bad) init_langs_list(code);
  EXPECT_EQ(get_text(0), "TOUCH THE SCREEN");
}

TEST_F(Texts, AllThreeTablesHoldTheSameKeysInPlainAscii) {
  for (const char* code : kLanguages) {
    SCOPED_TRACE(code);
    init_langs_list(code);
    std::set<int> keys;
    // Walks the loaded map itself instead of calling get_text, so an unexpected extra key is found
    // too.
    for (const auto& [key, text] : *globals().map_text) {
      keys.insert(key);
      EXPECT_FALSE(text.empty()) << key;
      // Accepts 0x20 to 0x7E, which rules out control characters, DEL and each byte of a UTF-8
      // accent. That is why the tables write "Opcoes" and "Camara" without accents, and why one
      // byte is one character.
      for (unsigned char c : text) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "key " << key << ": " << text;
    }
    // Comparing whole sets catches a missing key as well as an extra one.
    EXPECT_EQ(keys, expectedKeys());
  }
}

TEST_F(Texts, SpanishAndPortugueseTextsQuotedByTheScreens) {
  // One key with its text in both languages, so that the two wordings can be read side by side.
  struct Quoted {
    int key;
    const char* esp;
    const char* prt;
  };
  const Quoted both[] = {
      {0, "PRESIONA PANTALLA", "TOQUE NA TELA"},
      {1, "Historia", "Historia"},
      {2, "Desafio ostrivan", "Desafio do Ostrivan"},
      {3, "Duelo", "Duelo"},
      {4, "Tienda", "Loja"},
      {5, "Torneo", "Torneio"},
      {6, "Laboratorio", "Laboratorio"},
      {7, "Opciones", "Opcoes"},
      {8, "Creditos", "Creditos"},
      {9, "Salir", "Sair"},
      {10, "Juega la historia principal del juego", "Jogue o modo historia principal do jogo"},
      {11, "Aun no disponible", "Ainda nao disponivel"},
      {12, "Enfrentate a la maquina o entrena libremente", "Enfrente a maquina ou treine livremente"},
      {13, "Juega un torneo vs la maquina", "Jogue um torneio contra a maquina"},
      {14, "Compra mas capsulas para desbloquear contenido o lee sobre tus luchadores (en desarrollo)",
       "Compre capsulas para desbloquear conteudo ou leia sobre seus lutadores (em desenvolvimento)"},
      {15, "Cambia el idioma del juego (en desarrollo)", "Mude o idioma do jogo (em desenvolvimento)"},
      {16, "Creditos a los creadores de los sprites", "Creditos aos criadores dos sprites"},
      {17, "Sale del juego", "Saia do jogo"},
      {29, "OK", "OK"},
      {30, "SI", "SIM"},
      {31, "NO", "NAO"},
      {43, "Selecc. Personajes", "Selecionar Personagens"},
      {44, "Salir del combate?", "Sair da batalha?"},
      {45, "Estas seguro?", "Tem certeza?"},
      {61, "Nueva partida", "Novo jogo"},
      {62, "Continuar partida", "Continuar"},
      {63, "Tullo House", "Tullo House"},
      {71, "Palacio de Ustarosama", "Palacio do Ustaro"},
      {82, "Nivel", "Nivel"},
      {99, "Tu team", "Seu time"},
      {102, "Vida", "Vida"},
      {105, "Vel", "Vel"},
      {116, "Tu ganas", "Voce vence"},
      {123, "- Derrota al oponente", "- Derrote o oponente"},
      {134, "Camara", "Camera"},
      {135, "Habilidad", "Habilidade"},
  };
  // Spanish texts that the screens of the other subsystems quote by key.
  const std::pair<int, const char*> spanish[] = {
      {18, "Torneo de Trabbo"}, {22, "Ciudad en Ruinas"}, {23, "Mundo de Hielo"}, {24, "Facil"},
      {25, "Normal"}, {26, "Dificil"}, {27, "Idioma"}, {28, "Musica"}, {32, "Dificultad"}, {34, "Escenario"},
      {37, "Creditos"}, {38, "Enciclopedia"}, {39, "Tiempo restante"}, {40, "Puntaje ganado"},
      {41, "Oro ganado"}, {42, "Reintentar Pelea"}, {47, "Comprar capsulas"}, {48, "Ver capsulas"},
      {51, "Fusion"}, {52, "Codigo secreto"}, {54, "Fusiona las capsulas para obtener mas contenido"},
      {55, "Mira los detalles sobre los peleadores"}, {56, "Ingresa el codigo secreto para desbloquear contenido"},
      {57, "Quieres comprar?"}, {58, "No tienes suficiente dinero"}, {59, "Ya tienes esta capsula"},
      {60, "Comprado"}, {64, "Campo de Hierba"}, {65, "Palacio de Morgessa"}, {66, "Volcan"},
      {67, "Torneo Mundial"}, {68, "Cueva de Dhulvar"}, {69, "Praderas"}, {70, "Veshar"},
      {72, "Veshar Destruido"}, {73, "Nucleo de Quarrox"}, {74, "Ciudad Androide"}, {75, "Arena de Nexol"},
      {76, "Isla"}, {77, "Habitacion del Tiempo"}, {78, "Desierto"}, {79, "Planeta Morvash"},
      {80, "Neo Planeta Morvash"}, {81, "Bosque Oscuro"}, {100, "Bloqueado"}, {101, "Estadisticas"},
      {103, "Ataque"}, {104, "Defensa"}, {106, "Valor"}, {107, "Ver equipo"}, {113, "Proximo combate"},
      {115, "Pierdes"}, {120, "Disponible"}, {122, "Condiciones de victoria"}, {124, "- Sobrevive al combate"},
      {125, "- Gana usando una tecnica definitiva"}, {126, "- Cumple la condicion de victoria"},
      {19, "Individual"}, {20, "Dobles"}, {21, "Triples"}, {33, "Modo"}, {49, "Mis capsulas"},
  };
  // Portuguese texts of the tower options.
  const std::pair<int, const char*> portuguese[] = {
      {19, "Individual"}, {20, "Duplas"}, {21, "Triplas"}, {24, "Facil"},
      {25, "Normal"}, {26, "Dificil"}, {32, "Dificuldade"}, {33, "Modo"},
  };
  // The look-up reads the one table currently loaded, so all the Spanish checks must come before
  // the switch to "PRT".
  init_langs_list("ESP");
  for (const auto& q : both) EXPECT_EQ(get_text(q.key), q.esp) << q.key;
  for (const auto& [key, text] : spanish) EXPECT_EQ(get_text(key), text) << key;
  init_langs_list("PRT");
  for (const auto& q : both) EXPECT_EQ(get_text(q.key), q.prt) << q.key;
  for (const auto& [key, text] : portuguese) EXPECT_EQ(get_text(key), text) << key;
}

TEST_F(Texts, TheDumpHoldsTheThreeTablesInOrder) {
  const platform::TableRegistry tables = game::gameTables();
  const platform::TableDumper* dumper = tables.find("texts");
  // Stops here if the name isn't registered, since the next statement calls through the pointer.
  ASSERT_NE(dumper, nullptr);
  // The ordered type keeps the keys as they were written. Plain nlohmann::json sorts them, which
  // would put "ENG" first and hide the order under test.
  const auto j = nlohmann::ordered_json::parse((*dumper)());
  std::vector<std::string> languages;
  for (const auto& [code, table] : j.items()) languages.push_back(code);
  EXPECT_EQ(languages, (std::vector<std::string>{"ESP", "ENG", "PRT"}));
  for (const char* code : kLanguages) {
    SCOPED_TRACE(code);
    // Loads the same language into the globals, so that each dumped text can be compared with what
    // get_text returns for its key.
    init_langs_list(code);
    const auto& table = j[code];
    ASSERT_EQ(table.size(), 131u);
    // Starts below the first key, so that 0 passes the check for a strict increase.
    int previous = -1;
    for (const auto& [key, text] : table.items()) {
      // JSON keys are strings, so they are compared as numbers: in text order "10" would come
      // before "2".
      int k = std::stoi(key);
      EXPECT_GT(k, previous) << "keys in key order";
      previous = k;
      EXPECT_EQ(text, get_text(k));
    }
  }
}

// Runs the built game as a separate process, so it covers the command-line option and what reaches
// standard output, which the dump test above doesn't.
TEST(TextsBinary, DumpTableTextsPrintsJson) {
  std::string cmd = std::string(GAME_BINARY) + " --dump-table texts";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  // The status is taken only after the output has been read to its end, as a child still writing
  // could otherwise block or be cut off. Zero means a normal exit with code 0.
  ASSERT_EQ(pclose(p), 0);
  // Key order doesn't matter here, so the plain type will do. The whole output must be one JSON
  // document; any other line printed to standard output would make the parse throw.
  const auto j = nlohmann::json::parse(out);
  EXPECT_EQ(j["ESP"]["0"], "PRESIONA PANTALLA");
  EXPECT_EQ(j["ENG"]["135"], "Ability");
  EXPECT_EQ(j["PRT"]["30"], "SIM");
  // Key 129 lies in the gap, so the dump must leave it out rather than write the fallback text.
  EXPECT_FALSE(j["ESP"].contains("129"));
}

}  // namespace
