/*
 * Builds a nine-chapter story in two halves: chapters 0 to 4 take place in scenary 8 and chapters
 * 5 to 8 in scenary 11. The music changes one chapter earlier than the place, with M4 starting at
 * chapter 4, so the two fields can't be derived from each other. Rivals come in groups of the same
 * id, first 89 and then 90, until the single 91 closes the story. The result is a new vector in
 * chapter order on each call.
 */
#include "modes/missions/mission_scripts.h"

namespace modes {

// Saga 8, 9 chapters, in chapter order.
std::vector<shell::MissionRecord> metalQuarroxMission() {
  // Repeated ids set the size of a group: {90, 90, 90} in chapter 4 is three rivals, and removing
  // duplicates would leave one. Only chapters 1, 7 and 8 give .reward; the others leave the field
  // to its default in MissionRecord. The last chapter alone sets .cinematic, .initial_position and
  // .env_item. Its .env_item of 0 is a real choice, so code reading the field must not take 0 to
  // mean that none was set. Designated initializers have to follow the order in which the record
  // declares its fields, so an added field can't go just anywhere.
  return {
      {  // 0
          .title = "Robots sobre Veshar",
          .details = "Un planeta de metal se ha acercado a Veshar y de él bajan robots sin descanso. Tarquo y Brennalt acuden a la llamada de auxilio. Tras los robots se esconde alguien conocido.",
          .card = "spr_metal_quarrox_card",
          .players = {17, 1}, .cpu_rival = {89, 89}, .scenary = 8, .soundtrack = shell::music::M3, .dificult = 0,
      },
      {  // 1
          .title = "Una plaga de robots",
          .details = "Los robots siguen llegando. Pelloq y Brennalt defienden la aldea mientras los vesharianos se esconden.",
          .card = "spr_pelloq_nino_card",
          .players = {6, 1}, .cpu_rival = {89, 89, 89}, .scenary = 8, .soundtrack = shell::music::M3, .dificult = 1,
          .reward = Ids{67},
      },
      {  // 2
          .title = "Quarrox ha regresado",
          .details = "El líder de los robots baja a tierra. Su cuerpo es de metal, pero su voz es la de Quarrox.",
          .card = "spr_metal_quarrox_card",
          .players = {17}, .cpu_rival = {90}, .scenary = 8, .soundtrack = shell::music::M3, .dificult = 2,
      },
      {  // 3
          .title = "Tarquo y Morvash juntos",
          .details = "Por una vez, Tarquo y Morvash pelean en el mismo bando. Metal Quarrox no ha olvidado a ninguno de los dos.",
          .card = "spr_tarquo_vrk_fin_card",
          .players = {42, 49}, .cpu_rival = {90}, .scenary = 8, .soundtrack = shell::music::M3, .dificult = 2,
      },
      {  // 4
          .title = "Un ejército de metal",
          .details = "Metal Quarrox no es uno solo. Tres copias idénticas rodean a Tarquo y Morvash.",
          .card = "spr_metal_quarrox_card",
          .players = {42, 49}, .cpu_rival = {90, 90, 90}, .scenary = 8, .soundtrack = shell::music::M4, .dificult = 2,
      },
      {  // 5
          .title = "Dentro del núcleo",
          .details = "Morvash se cuela en el planeta de metal y llega a su núcleo. Allí le esperan dos copias más.",
          .card = "spr_morvash_vrk_card",
          .players = {49}, .cpu_rival = {90, 90}, .scenary = 11, .soundtrack = shell::music::M4, .dificult = 1,
      },
      {  // 6
          .title = "Metal que se regenera",
          .details = "Cada vez que Tarquo destruye una copia, otra aparece reparada. El núcleo las reconstruye sin parar.",
          .card = "spr_tarquo_vrk_fin_card",
          .players = {42}, .cpu_rival = {90}, .scenary = 11, .soundtrack = shell::music::M4, .dificult = 2,
      },
      {  // 7
          .title = "Sin salida en el núcleo",
          .details = "Tarquo y Morvash están atrapados dentro del núcleo. Solo pueden abrirse paso a golpes.",
          .card = "spr_morvash_vrk_card",
          .players = {42, 49}, .cpu_rival = {90, 90}, .scenary = 11, .soundtrack = shell::music::M4, .dificult = 2,
          .reward = Ids{68},
      },
      {  // 8
          .title = "El corazón de Quarrox",
          .details = "",
          .card = "spr_quarrox_soldado_card",
          .players = {42, 49}, .cpu_rival = {91}, .scenary = 11, .soundtrack = shell::music::M4, .dificult = 2,
          .reward = Ids{69, 137},
          .cinematic = 241,  // tml_history_cinematic_quarrox_core
          .initial_position = 1,
          .env_item = 0,  // QUARROX_CORE_BOSS
      },
  };
}

}  // namespace modes
