/*
 * Holds the fixed table of ability names and descriptions and hands out one entry as a pair of
 * strings. An ability's id is used directly as its index in the table, so a row's position is its
 * only link to the ability it describes.
 */
#include "combat/hability_info.h"

#include <array>

namespace combat {
namespace {

// Plain pointers to string literals, which lets the whole table be constexpr; the std::string
// copies are made only when an entry is asked for.
struct HabilityText {
  const char* name;
  const char* description;
};

// By AbilityId.
constexpr std::array<HabilityText, kHabilityCount> kHabilityTexts{{
    {"Veshar Regeneration", "Regenera HP pasivamente cuando la vida cae por debajo del umbral."},
    {"Wobbin Regeneration", "Regenera HP pasivamente de forma constante mientras no esté a vida máxima."},
    {"Poder Oculto",
     "Al caer por debajo de un umbral de vida, desata un aumento permanente de ataque y velocidad de ataque por el "
     "resto del combate."},
    {"Insensible al dolor", "Reduce el tiempo de aturdimiento al recibir golpes graves, recuperándose más rápido."},
    {"Confianza Kroval", "Cada varios golpes acertados, gana un breve impulso de velocidad de ataque."},
    {"Furia Kroval", "Cuanta menos vida le queda, mas sube su ataque de forma gradual, hasta un tope."},
    {"Reflejos de niño",
     "Reduce levemente el tiempo de aturdimiento al recibir golpes leves, recuperándose un poco más rápido."},
    {"Lazo Kroval",
     "Si Zimbrel o Tarquo estan en su equipo, gana un aumento permanente de ataque durante el combate."},
    {"Guardián Divino", "Cuanta menos vida le queda, mas rapido se mueve, de forma gradual, hasta un tope."},
    {"Vínculo con Pelloq", "Si Pelloq esta en su equipo, gana un aumento permanente de ataque durante el combate."},
    {"Odio a Ulvarek",
     "Si el equipo rival tiene algun Tarquo, gana un aumento permanente de ataque y defensa durante el combate."},
    {"Corazon de Guerrero",
     "Al caer por debajo de un umbral de vida, gana un aumento permanente de defensa por el resto del combate."},
    {"Telequinesis", "Regenera ki pasivamente de forma constante mientras no este al maximo."},
    {"Colmillo de Lobo", "Cada Ping Pong Rush conectado le da un breve impulso de velocidad de ataque."},
    {"Sacrificio del Pranvel", "Tras usar su ultimate, gana una ventana de ataque potenciado."},
    {"Energia Ilimitada", "Regenera ki pasivamente de forma constante mientras no este al maximo."},
    {"Coraje del Campeon Mundial",
     "Al caer por debajo de un umbral de vida muy bajo, gana una ventana breve de defensa potenciada."},
    {"Orgullo Herido", "Al recibir un golpe grave, gana una ventana breve de ataque potenciado."},
    {"Espiritu de Superacion", "Cada varios golpes acertados, gana un breve impulso de recarga de ki."},
    {"Paciencia Infinita", "Regenera ki pasivamente mientras esta bloqueando."},
    {"Cazador de Androides",
     "Si el equipo rival tiene algun androide o Nexol, gana un aumento permanente de ataque y defensa durante el "
     "combate."},
}};

}  // namespace

// The position of a row is its id: 0 gives the first row and 20 the last, so inserting or moving a
// row shifts the texts of those after it. A row too many does not compile, but a row too few does:
// the tail is then filled with null pointers, and building a std::string from one is undefined
// behaviour. Change kHabilityCount and the rows together.
HabilityInfo getHabilityInfo(int id) {
  // Must come before the lookup, as operator[] on the array checks no bounds.
  if (id < 0 || id >= kHabilityCount) return {};
  return {kHabilityTexts[id].name, kHabilityTexts[id].description};
}

}  // namespace combat
