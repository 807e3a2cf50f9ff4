/*
 * Builds a thirteen-chapter story made entirely of one-against-one fights. Fighter 69 is the
 * player's in all but two of them: chapter 6 gives the player 5 against 3, and chapter 10 gives 3
 * against 74. That makes 3 a rival in chapters 6, 9 and 11 but the player's own fighter in
 * between, so sides have to be read chapter by chapter. Chapters 6 to 11 form one run in scenary
 * 4, and the last moves to scenary 9. As nothing is stored between calls, each call yields an
 * independent vector in chapter order.
 */
#include "modes/missions/mission_scripts.h"

namespace modes {

// Saga 2, 13 chapters, in chapter order.
std::vector<shell::MissionRecord> ostrivanBallMission() {
  // Several chapters repeat a fight: 0 and 5 have the same fighters, place, difficulty and empty
  // reward, as do 9 and 11, and only title, text and card tell them apart. A lookup must go by
  // position, not by content. The card is chosen separately from the fighters, so chapters 0 and 5
  // show different ones for the same match. Rewards are sparse, with ids only in chapters 1, 3, 7
  // and 12. Braces keep Ids{56, 133} a list of two ids; in parentheses it would be 56 copies of
  // 133.
  return {
      {  // 0
          .title = "Un niño en casa de Tullo",
          .details = "El pequeño Tarquo llega a la casa de Tullo para aprender artes marciales. Jusko, el otro alumno, no piensa ponérselo fácil al recién llegado.",
          .card = "spr_tarquo_kid_card",
          .players = {69}, .cpu_rival = {2}, .scenary = 0, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{},
      },
      {  // 1
          .title = "El palacio de Morgessa",
          .details = "Morgessa guarda una de las esferas ostrivan en su palacio. Su guardián Grivvin no deja pasar a nadie, y mucho menos a un niño con cola.",
          .card = "spr_grivvin_card",
          .players = {69}, .cpu_rival = {74}, .scenary = 2, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{28},
      },
      {  // 2
          .title = "Grivvin vuelve a la carga",
          .details = "Grivvin persigue a Tarquo hasta las llanuras para recuperar la esfera. Esta vez viene con ganas de revancha.",
          .card = "spr_grivvin_card",
          .players = {69}, .cpu_rival = {74}, .scenary = 7, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{},
      },
      {  // 3
          .title = "El demonio Dhulvar",
          .details = "En los sótanos del palacio duerme Dhulvar, un demonio antiguo. Morgessa lo ha despertado para librarse de Tarquo de una vez por todas.",
          .card = "spr_dhulvar_card",
          .players = {69}, .cpu_rival = {73}, .scenary = 2, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{56, 133},
      },
      {  // 4
          .title = "El abuelo Pelloq",
          .details = "Entre los guerreros del palacio aparece un rostro muy querido: el abuelo Pelloq, que ha vuelto por un día para ver cuánto ha crecido su nieto.",
          .card = "spr_abuelo_pelloq_card",
          .players = {69}, .cpu_rival = {71}, .scenary = 2, .soundtrack = shell::music::M1, .dificult = 0,
          .reward = Ids{},
      },
      {  // 5
          .title = "Entrenamiento con Jusko",
          .details = "Faltan pocos días para el Torneo Mundial. Tullo obliga a sus dos alumnos a pelear entre ellos hasta que caiga el sol.",
          .card = "spr_jusko_card",
          .players = {69}, .cpu_rival = {2}, .scenary = 0, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{},
      },
      {  // 6
          .title = "Comienza el Torneo Mundial",
          .details = "Tarquo mira desde la grada el primer combate del torneo: Fendrik contra Orvik. El pequeño Fendrik lucha con una calma que da miedo.",
          .card = "spr_tarquo_kid_card",
          .players = {5}, .cpu_rival = {3}, .scenary = 4, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{},
      },
      {  // 7
          .title = "El misterioso Sekko",
          .details = "Tarquo debuta en el torneo contra Sekko, un luchador que nadie conoce. Se mueve sin hacer ruido y no aparta la vista de la cola de Tarquo.",
          .card = "spr_sekko_card",
          .players = {69}, .cpu_rival = {72}, .scenary = 4, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{55},
      },
      {  // 8
          .title = "Amigos en la arena",
          .details = "El sorteo ha sido cruel: Tarquo y Jusko se enfrentan en los cuartos de final. Entrenaron juntos y se conocen cada golpe.",
          .card = "spr_tarquo_kid_card",
          .players = {69}, .cpu_rival = {2}, .scenary = 4, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{},
      },
      {  // 9
          .title = "Semifinal contra Orvik",
          .details = "Orvik es el favorito del público y ha dejado a todos sus rivales en el suelo. Tarquo tiene que encontrar un hueco en su defensa.",
          .card = "spr_orvik_card",
          .players = {69}, .cpu_rival = {3}, .scenary = 4, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{},
      },
      {  // 10
          .title = "Orvik contra Grivvin",
          .details = "Grivvin se ha colado en el torneo para vengarse de Tarquo, pero antes tiene que pasar por encima de Orvik.",
          .card = "spr_orvik_card",
          .players = {3}, .cpu_rival = {74}, .scenary = 4, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{},
      },
      {  // 11
          .title = "La gran final",
          .details = "Tarquo y Orvik se vuelven a ver en la final del Torneo Mundial. Esta vez los dos pelean con todo lo que tienen.",
          .card = "spr_tarquo_kid_card",
          .players = {69}, .cpu_rival = {3}, .scenary = 4, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{},
      },
      {  // 12
          .title = "El guardián del palacio",
          .details = "Tarquo sube a lo más alto de la torre y llega al palacio de Ustaros. Mr Lunko le espera en la puerta: nadie entrena aquí sin pasar su prueba.",
          .card = "spr_mr_lunko_card",
          .players = {69}, .cpu_rival = {16}, .scenary = 9, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{136},
      },
  };
}

}  // namespace modes
