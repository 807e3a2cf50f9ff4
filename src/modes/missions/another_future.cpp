/*
 * Builds a story of eight chapters in which fighters 62, 63, 103 and 105 take turns against rivals
 * 52 and 53, alone or as a pair. The opening chapter is the exception: there 62 is the rival,
 * before joining the player's side in chapters 1 and 3. The function keeps no state, so each call
 * returns a new vector that belongs to the caller. A chapter's place in that vector is its number;
 * the numbers beside the braces are only comments.
 */
#include "modes/missions/mission_scripts.h"

namespace modes {

// Saga 9, 8 chapters, in chapter order.
std::vector<shell::MissionRecord> anotherFutureMission() {
  // Ids{} spells out an empty reward list for chapters 0 to 3; from chapter 4 on, each one lists
  // at least one id. The braces matter: Ids{52} is a list holding the single id 52, while Ids(52)
  // would be a vector of 52 zeros. Rival lists keep the order written, {52, 53} in chapters 3 and
  // 4 but {53, 52} in chapter 7, so sorting them would change the data. All chapters share track
  // M2, and only the first and last leave scenary 23.
  return {
      {  // 0
          .title = "Entrenando con Pelloq",
          .details = "En un futuro sin Tarquo, Pelloq es el último guerrero que queda. Entrena al joven Calvex en las llanuras, sin contemplaciones.",
          .card = "spr_pelloq_del_futuro_card",
          .players = {103}, .cpu_rival = {62}, .scenary = 7, .soundtrack = shell::music::M2, .dificult = 2,
          .reward = Ids{},
      },
      {  // 1
          .title = "La ciudad en ruinas",
          .details = "Tiveno ataca otra ciudad. Pelloq le hace frente entre los escombros mientras Calvex mira desde lejos, sin poder hacer nada.",
          .card = "spr_calvex_teen_card",
          .players = {62}, .cpu_rival = {52}, .scenary = 23, .soundtrack = shell::music::M2, .dificult = 2,
          .reward = Ids{},
      },
      {  // 2
          .title = "Calvex contra Vennith",
          .details = "Calvex desobedece a su maestro y sale a buscar a los androides. Vennith lo encuentra primero.",
          .card = "spr_vennith_card",
          .players = {103}, .cpu_rival = {53}, .scenary = 23, .soundtrack = shell::music::M2, .dificult = 2,
          .reward = Ids{},
      },
      {  // 3
          .title = "Maestro y alumno",
          .details = "Pelloq y Calvex pelean juntos por primera vez contra Tiveno y Vennith. Tienen que protegerse el uno al otro.",
          .card = "spr_pelloq_del_futuro_card",
          .players = {62, 103}, .cpu_rival = {52, 53}, .scenary = 23, .soundtrack = shell::music::M2, .dificult = 1,
          .reward = Ids{},
      },
      {  // 4
          .title = "La última batalla de Pelloq",
          .details = "Pelloq deja a Calvex inconsciente para protegerle y sale solo a enfrentarse a los dos androides. Sabe que no va a volver.",
          .card = "spr_pelloq_del_futuro_vrk_card",
          .players = {63}, .cpu_rival = {52, 53}, .scenary = 23, .soundtrack = shell::music::M2, .dificult = 2,
          .reward = Ids{52},
      },
      {  // 5
          .title = "Calvex se queda solo",
          .details = "Pelloq ha muerto. Con el recuerdo de su maestro, Calvex persigue a Tiveno entre las ruinas.",
          .card = "spr_pelloq_del_futuro_card",
          .players = {103}, .cpu_rival = {52}, .scenary = 23, .soundtrack = shell::music::M2, .dificult = 1,
          .reward = Ids{39},
      },
      {  // 6
          .title = "La rabia de Calvex",
          .details = "El dolor despierta en Calvex el poder del guerrero VRK. Vennith va a pagar por todo.",
          .card = "spr_calvex_teen_card",
          .players = {103}, .cpu_rival = {53}, .scenary = 23, .soundtrack = shell::music::M2, .dificult = 2,
          .reward = Ids{130, 146},
      },
      {  // 7
          .title = "Un futuro distinto",
          .details = "Calvex vuelve del pasado más fuerte que nunca. En la capital del oeste se enfrenta a los dos androides para cambiar el futuro de una vez por todas.",
          .card = "spr_calvex_vrk_post_nexol_card",
          .players = {105}, .cpu_rival = {53, 52}, .scenary = 21, .soundtrack = shell::music::M2, .dificult = 2,
          .reward = Ids{127, 6},
      },
  };
}

}  // namespace modes
