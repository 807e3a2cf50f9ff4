/*
 * Supplies a saga as a list of mission records that tells one continuous story, with control
 * passing from one player team to another between chapters. The rival ids climb as the enemy
 * changes form: 34 in chapter 14, 35 in 15 and 16, 36 in 17, 37 in 18 to 20 and 38 in the last
 * two. Stage 8 serves until the planet breaks up in chapter 21, when the records move to stage 10.
 * The list is rebuilt on each call and returned by value, so no caller shares it with another.
 */
#include "modes/missions/mission_scripts.h"

namespace modes {

// Saga 1, 23 chapters, in chapter order.
std::vector<shell::MissionRecord> zorrithMission() {
  // Teams are ordered lists that may repeat an id: chapter 2 fields {24, 25, 24}, three rivals
  // from two ids, so they must not be sorted or stripped of duplicates. Chapter 13 tells the body
  // swap by reversing the ids of chapter 12: 17 against 33 becomes 33 against 17. A reward number
  // need not match the rival's: chapter 9 fights 30 and gives 18. Ids{} stands where a chapter
  // gives nothing, as in 2 and 6. The last record alone sets .cinematic and .initial_position, has
  // empty .details and switches the music to M2.
  return {
      {  // 0
          .title = "Aterrizaje en Veshar",
          .details = "Pelloq y Jusko llegan a Veshar en busca de las esferas ostrivan. El planeta ya está en manos de Zorrith y sus soldados los descubren nada más bajar de la nave.",
          .card = "spr_zorrith_1_forma_card",
          .players = {6, 2}, .cpu_rival = {25, 24}, .scenary = 8, .soundtrack = shell::music::M1, .dificult = 0,
          .reward = Ids{135},
      },
      {  // 1
          .title = "Morvash va por su cuenta",
          .details = "Morvash también ha venido a Veshar, pero no quiere aliados. Quiere las esferas para él solo, y Poxa es el primero que se cruza en su camino.",
          .card = "spr_morvash_explorador_card",
          .players = {14}, .cpu_rival = {22}, .scenary = 8, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{30},
      },
      {  // 2
          .title = "Escondidos entre las rocas",
          .details = "Pelloq y Jusko intentan pasar desapercibidos, pero una patrulla de Zorrith los encuentra. Esta vez son tres y no piensan dejarlos escapar.",
          .card = "spr_jusko_card",
          .players = {6, 2}, .cpu_rival = {24, 25, 24}, .scenary = 8, .soundtrack = shell::music::M1, .dificult = 0,
          .reward = Ids{},
      },
      {  // 3
          .title = "El desafío de Pelkin",
          .details = "Pelkin, el más vanidoso de los generales de Zorrith, alcanza a Morvash sobre el lago. Cree que su belleza va a la par de su fuerza.",
          .card = "spr_pelkin_card",
          .players = {14}, .cpu_rival = {27}, .scenary = 8, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{31},
      },
      {  // 4
          .title = "La segunda forma de Pelkin",
          .details = "Pelkin ha perdido la paciencia y deja ver su verdadero aspecto. Es más fuerte y mucho más feo. Morvash va a necesitar todo su orgullo.",
          .card = "spr_pelkin_segunda_forma_card",
          .players = {14}, .cpu_rival = {28}, .scenary = 8, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{32},
      },
      {  // 5
          .title = "Orrun defiende su aldea",
          .details = "Los soldados de Zorrith arrasan las aldeas de Veshar. Orrun, un joven guerrero del planeta, se planta delante de Nuvik para proteger a los suyos.",
          .card = "spr_orrun_card",
          .players = {21}, .cpu_rival = {25}, .scenary = 8, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{29},
      },
      {  // 6
          .title = "Hubbar cierra el paso",
          .details = "Hubbar, el guardaespaldas gigante de Zorrith, vigila la nave donde se guardan las esferas. Pelloq y Jusko tendrán que vencerle para acercarse.",
          .card = "spr_pelloq_nino_card",
          .players = {6, 2}, .cpu_rival = {26}, .scenary = 8, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{},
      },
      {  // 7
          .title = "Los mercenarios de Tessik",
          .details = "Zorrith ha llamado a su escuadrón de élite. Tessik y sus mercenarios aterrizan entre poses ridículas, y Ommet es el primero en salir a pelear.",
          .card = "spr_tessik_card",
          .players = {6, 2}, .cpu_rival = {29}, .scenary = 8, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{17},
      },
      {  // 8
          .title = "Pelloq frente a Mabrog",
          .details = "Mabrog es rápido y cruel. Pelloq sabe que no puede ganarle a golpes, pero tiene que aguantar hasta que llegue ayuda.",
          .card = "spr_pelloq_nino_card",
          .players = {6}, .cpu_rival = {30}, .scenary = 8, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{},
      },
      {  // 9
          .title = "Morvash se encarga",
          .details = "Morvash aparta a Pelloq de un empujón y se encara con Mabrog. Para el príncipe, los mercenarios de Tessik no son más que un estorbo.",
          .card = "spr_morvash_explorador_card",
          .players = {14}, .cpu_rival = {30}, .scenary = 8, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{18},
      },
      {  // 10
          .title = "Tarquo aterriza en Veshar",
          .details = "La nave de Tarquo llega por fin a Veshar. Ha entrenado a cien veces la gravedad normal y Lanzik va a ser el primero en comprobarlo.",
          .card = "spr_tarquo_medio_card",
          .players = {17}, .cpu_rival = {31}, .scenary = 8, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{19},
      },
      {  // 11
          .title = "Lanzik y Quessa a la vez",
          .details = "Lanzik y Quessa atacan juntos para no repetir el error de sus compañeros. Tarquo tendrá que pelear contra los dos sin perder de vista al capitán.",
          .card = "spr_quessa_card",
          .players = {17}, .cpu_rival = {31, 32}, .scenary = 8, .soundtrack = shell::music::M1, .dificult = 0,
          .reward = Ids{20},
      },
      {  // 12
          .title = "El capitán Tessik",
          .details = "Tessik se queda solo y por fin entra en combate. Su poder es enorme, pero algo en su mirada dice que guarda un truco.",
          .card = "spr_tessik_card",
          .players = {17}, .cpu_rival = {33}, .scenary = 8, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{},
      },
      {  // 13
          .title = "El cuerpo robado",
          .details = "Tessik ha cambiado su cuerpo por el de Tarquo. Atrapado en el cuerpo del capitán, Tarquo tiene que recuperar el suyo antes de que Tessik aprenda a usarlo.",
          .card = "spr_tarquo_medio_card",
          .players = {33}, .cpu_rival = {17}, .scenary = 8, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{21},
      },
      {  // 14
          .title = "Zorrith en persona",
          .details = "Zorrith se cansa de esperar y baja de su nave. Morvash cree que ya puede con él. Está a punto de descubrir lo equivocado que está.",
          .card = "spr_zorrith_1_forma_card",
          .players = {14}, .cpu_rival = {34}, .scenary = 8, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{},
      },
      {  // 15
          .title = "Zorrith se transforma",
          .details = "Zorrith cambia de forma y su poder se dispara. Morvash, Jusko y Pelloq tendrán que turnarse para no caer uno detrás de otro.",
          .card = "spr_zorrith_2_forma_card",
          .players = {14, 2, 6}, .cpu_rival = {35}, .scenary = 8, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{},
      },
      {  // 16
          .title = "Brennalt despierta",
          .details = "Brennalt llega a Veshar con un poder nuevo que nadie esperaba. Por una vez, Zorrith da un paso atrás.",
          .card = "spr_brennalt_inicio_card",
          .players = {1}, .cpu_rival = {35}, .scenary = 8, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{22},
      },
      {  // 17
          .title = "Una forma aún más terrible",
          .details = "Zorrith vuelve a transformarse. Su cabeza crece, su voz cambia y sus ataques son cada vez más rápidos. Brennalt tendrá que aguantar.",
          .card = "spr_zorrith_3_forma_card",
          .players = {1}, .cpu_rival = {36}, .scenary = 8, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{23},
      },
      {  // 18
          .title = "La forma definitiva",
          .details = "Es la última forma de Zorrith: pequeña, blanca y perfecta. Morvash lo da todo en un ataque desesperado.",
          .card = "spr_zorrith_4_forma_card",
          .players = {14}, .cpu_rival = {37}, .scenary = 8, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{},
      },
      {  // 19
          .title = "Tarquo sale del tanque",
          .details = "Recuperado de sus heridas, Tarquo sale de la cápsula de curación y vuela hacia Zorrith. Esta vez no va a dejar que nadie más pelee por él.",
          .card = "spr_tarquo_medio_card",
          .players = {17}, .cpu_rival = {37}, .scenary = 8, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{24},
      },
      {  // 20
          .title = "El legendario guerrero VRK",
          .details = "Zorrith ha ido demasiado lejos. La rabia de Tarquo despierta el poder del legendario guerrero VRK, una leyenda que Zorrith conoce bien y teme.",
          .card = "spr_tarquo_legendario_vrk_card",
          .players = {19}, .cpu_rival = {37}, .scenary = 8, .soundtrack = shell::music::M1, .dificult = 1,
          .reward = Ids{70},
      },
      {  // 21
          .title = "Veshar se desmorona",
          .details = "Zorrith ha herido el corazón del planeta y Veshar se parte en pedazos. Con el cuerpo castigado, Tarquo se enfrenta a la máxima potencia de Zorrith.",
          .card = "spr_zorrith_full_power_card",
          .players = {20}, .cpu_rival = {38}, .scenary = 10, .soundtrack = shell::music::M1, .dificult = 2,
          .reward = Ids{33},
      },
      {  // 22
          .title = "El final de Zorrith",
          .details = "",
          .card = "spr_tarquo_vrk_danado_card",
          .players = {20}, .cpu_rival = {38}, .scenary = 10, .soundtrack = shell::music::M2, .dificult = 2,
          .reward = Ids{25, 4},
          .cinematic = 151,  // tml_zorrith_cinematic_final_boss
          .initial_position = 1,
      },
  };
}

}  // namespace modes
