/*
 * Holds the story cinematics as a table and turns each entry into a timeline. Defining them
 * registers actions at fixed steps; when a timeline plays on a cinematics controller, they start
 * the sequence and any music and open the dialogue boxes in turn. The actions refer to the static
 * table instead of copying from it, so the table must stay in place and unchanged once the
 * timelines are defined. Speaker names and portraits are looked up in the roster when a box opens,
 * not when it is defined.
 */
#include "modes/story_cinematics.h"

#include "battle/multi_track_camera.h"
#include "modes/cinematics_controller.h"
#include "platform/draw.h"
#include "platform/timeline.h"
#include "shell/globals.h"

namespace modes {
namespace {

// The speakers, by fighter id.
constexpr int TARQUO = 0, ULGREND = 12, TARQUO_VRK_DANADO = 20, NUVIK = 25, ZORRITH_FULL_POWER = 38,
              MECHA_ZORRITH = 39, TARQUO_VRK_FIN = 42, PELLOQ_JOVEN_VRK_2 = 45, CALVEX = 46, CALVEX_VRK = 47,
              MORVASH_VRK = 49, NEXOL_PERFECTO = 61, QUARROX = 91, YOUNG_PELLOQ = 108, ZIMBREL = 109,
              NESSIRA = 114, GREDLIN = 116, SUPREME_ILVARAN = 119, DRAVV_MORVASH = 121, WOBBIN = 125,
              GRAN_VINTREL_VRK2 = 126;

// Shared by entries 57 to 60; the others leave the music empty and start none.
constexpr const char* kWobbinMusic = "_41__Buying_Some_Time";

// Each entry gives number, name, sequence, music and boxes; a box gives moment, speaker and text,
// then portrait, zoom and shake where they differ from the defaults. The order must match the
// struct's fields, since nothing names them here. Moments are indexes, not steps, and boxes that
// start at 1 leave moment 0 to the sequence alone. A text split over two literals is joined by the
// language, so the space that ends the first one matters.
std::vector<StoryCinematic> buildCinematics() {
  return {
      {27, "tml_android_cin_0", 7, "",
       {{0, NUVIK, "¿Quién eres? Nunca te había visto por aquí, y tu ki no se parece a nada que conozca."},
        {1, CALVEX, "Me llamo Calvex. Vengo de un futuro arrasado por dos androides y necesito saber si estás listo."},
        {2, NUVIK, "¿Androides? ¿El futuro? No entiendo nada, pero si quieres pelea, la tendrás."},
        {3, CALVEX, "Eso esperaba. Enséñame tu fuerza, Nuvik. El destino de este mundo depende de ella."}}},
      {28, "tml_android_cin_10", 5, "",
       {{1, NEXOL_PERFECTO, "¿Todavía te levantas? Tu padre ya ha caído. Nadie puede detener a la forma perfecta."},
        {2, PELLOQ_JOVEN_VRK_2, "Te equivocas, Nexol. Mi padre me enseñó que un guerrero nunca se rinde."},
        {3, NEXOL_PERFECTO, "Palabras bonitas. Veamos si tu cuerpo aguanta lo que promete tu boca."},
        {4, PELLOQ_JOVEN_VRK_2, "Siento su energía dentro de mí... Papá, préstame tu fuerza una última vez."},
        {5, NEXOL_PERFECTO, "¿Qué es ese poder? ¡Es imposible! ¡Un niño no puede superar a la perfección!"},
        {6, PELLOQ_JOVEN_VRK_2, "No es solo mi poder. Es el de todos los que has herido. ¡Esto se acaba aquí!"},
        {7, NEXOL_PERFECTO, "¡Si caigo yo, este planeta caerá conmigo! ¡Haré que todo salte por los aires!"},
        {8, PELLOQ_JOVEN_VRK_2,
         "No lo voy a permitir. Reuniré toda la energía que me queda en un último ataque y acabaré contigo para "
         "siempre, Nexol."}}},
      {57, "tml_wobbin_cin_zimbrel_training", 17, kWobbinMusic,
       {{1, ZIMBREL, "¡Pelloq! Quiero que me entrenes. Quiero llegar a ser tan fuerte como tú."},
        {2, YOUNG_PELLOQ, "¿Entrenarte? Primero tendrás que demostrarme que vas en serio, Zimbrel."},
        {3, ZIMBREL, "Voy muy en serio. Atácame con todo y verás que no me rindo."},
        {4, YOUNG_PELLOQ, "Me gusta esa actitud. Muy bien, empieza el entrenamiento. ¡En guardia!"}}},
      {58, "tml_wobbin_cin_dravvmorvash_vs_fwobbin", 18, kWobbinMusic,
       {{1, DRAVV_MORVASH, "Así que tú eres el monstruo que tiene asustado a todo el mundo. No pareces gran cosa."},
        {2, WOBBIN, "¿Quién es este? ¡Wobbin no te conoce, pero Wobbin te va a aplastar!"},
        {3, DRAVV_MORVASH,
         "Soy Dravv Morvash, dos guerreros unidos en uno solo. Mi tiempo es corto, así que no lo desperdiciaré "
         "contigo."},
        {4, WOBBIN, "¡Grrr! ¡Wobbin está enfadado! ¡Muy, muy enfadado!"}}},
      {59, "tml_wobbin_cin_nessira_gredlin", 19, kWobbinMusic,
       {{1, GREDLIN, "Una chica sola en el estadio. Tu energía le servirá de mucho al Dr Vankro."},
        {2, NESSIRA, "¿Así que eres tú quien roba la energía de los luchadores? No te lo voy a poner fácil."},
        {3, GREDLIN, "Ja, ja. Todos dicen lo mismo justo antes de quedarse sin fuerzas."},
        {4, NESSIRA, "Pelloq me ha enseñado bien. ¡Vas a ver de lo que soy capaz!"}}},
      {60, "tml_wobbin_saga_wobbin_appears", 16, kWobbinMusic,
       {{1, SUPREME_ILVARAN, "Ese ki... Hemos llegado tarde. El sello se ha roto y Wobbin ha despertado."},
        {2, WOBBIN, "¡Wobbin tiene hambre! ¡Wobbin quiere jugar!"},
        {3, GRAN_VINTREL_VRK2, "Parece inofensivo, pero su poder no deja de crecer. No podemos bajar la guardia."},
        {4, SUPREME_ILVARAN, "Hace millones de años destruyó galaxias enteras. Hay que detenerlo aquí mismo."},
        {5, WOBBIN, "¡Vosotros no sois divertidos! ¡Wobbin os convertirá en caramelos!"}}},
      {96, "tml_cin_android_1", 8, "",
       {{0, MECHA_ZORRITH, "Este planeta pagará por lo que me hizo. Empezaré por el mono y seguiré con sus amigos."},
        {1, CALVEX_VRK, "No vas a pisar esta tierra, Zorrith. He venido desde muy lejos para impedirlo."},
        {2, MECHA_ZORRITH, "¿Un crío con una espada? ¿Sabes con quién estás hablando?"},
        {3, CALVEX_VRK, "Con alguien que ya perdió una vez. Y hoy vas a perder por segunda vez."},
        {4, MECHA_ZORRITH, "¡Insolente! ¡Te haré pedazos antes de que acabe el día!"}}},
      {151, "tml_zorrith_cinematic_final_boss", 34, "",
       {{1, ZORRITH_FULL_POWER, "¡Mira lo que has hecho, mono! ¡Ahora verás mi verdadero poder al cien por cien!"},
        {2, TARQUO_VRK_DANADO, "Has hecho daño a demasiada gente, Zorrith. Esta vez no habrá perdón."},
        {3, ZORRITH_FULL_POWER, "¿Perdón? ¡Soy el emperador del universo! ¡Ningún mono me va a dar órdenes!"},
        {4, TARQUO_VRK_DANADO, "Entonces el mono te dará la paliza de tu vida. ¡Vamos a terminar con esto!"}}},
      {241, "tml_history_cinematic_quarrox_core", 21, "",
       {{0, QUARROX, "Bienvenidos al corazón de Quarrox. Nadie que haya entrado aquí ha vuelto a salir.", false},
        {1, TARQUO_VRK_FIN, "Esa voz sale de todas partes... Morvash, ¿lo notas? Es como si el planeta respirara."},
        {2, QUARROX, "Yo soy el planeta. Cada roca y cada máquina de este núcleo obedece mi voluntad.", false},
        {3, MORVASH_VRK, "Entonces destruiremos el núcleo pieza a pieza. Tarquo, no te quedes atrás."},
        {4, QUARROX, "¡Insensatos! ¡Que el núcleo os aplaste!", false, 0.1, 5}}},
      {352, "tml_kroval_cin_0", 57, "",
       {{0, TARQUO, "Qué día tan tranquilo. Ni un ruido en las llanuras... Demasiado tranquilo."},
        {1, ULGREND, "Por fin te encuentro, Tarquo. Llevo años buscando al último guerrero de nuestra raza."},
        {2, TARQUO, "¿Quién eres tú? ¿Y cómo sabes mi nombre?"},
        {3, ULGREND, "Soy Ulgrend, tu hermano mayor. He venido a llevarte conmigo a conquistar planetas."},
        {4, TARQUO, "¿Mi hermano? No tengo nada que ver contigo. Este planeta es mi hogar."},
        {5, ULGREND, "Entonces tendré que convencerte de otra forma. Tu hijo vendrá conmigo como garantía."},
        {6, TARQUO, "¡Suelta a mi hijo ahora mismo!"},
        {7, ULGREND, "Si lo quieres de vuelta, demuéstrame lo que vale un guerrero que ha olvidado quién es."},
        {8, TARQUO, "No voy a dejar que te lo lleves. ¡Prepárate, Ulgrend!"}}},
  };
}

void openBox(CinematicsController& controller, const CinematicBox& box) {
  const auto& roster = shell::global().character;
  std::string name;
  int portrait = -1;
  // A speaker of -1, or one past the roster's end, still gets the text shown, with an empty name
  // and portrait -1.
  if (box.speaker >= 0 && box.speaker < static_cast<int>(roster.size())) {
    name = roster[box.speaker].name;
    // Only the portrait depends on this flag: QUARROX still speaks under its roster name, with
    // portrait -1.
    if (box.portrait) portrait = platform::spriteIndex(roster[box.speaker].marco);
  }
  controller.showDialog(box.text, name, portrait);
  if (box.zoom > 0) combat::setZoom(box.zoom);
  if (box.shake > 0) combat::temblarCamara(box.shake);
}

// Runs `act` when the timeline plays on the controller.
template <class F>
platform::TimelineAction onController(F act) {
  // Captures act by value because the action outlives this call.
  return [act](platform::Instance& self) {
    // The action receives a plain instance, so its type is tested before the cast; on anything but
    // a controller it does nothing.
    if (self.is<CinematicsController>()) act(static_cast<CinematicsController&>(self));
  };
}

}  // namespace

// Built once, on the first call. Later calls return the same vector, which the timeline actions
// rely on when they keep references to its elements.
const std::vector<StoryCinematic>& storyCinematics() {
  static const std::vector<StoryCinematic> table = buildCinematics();
  return table;
}

void defineStoryCinematics(platform::TimelineRegistry& timelines) {
  // The loop variable is itself a reference, so capturing it by reference binds to the table
  // element, which is still there after this function returns, and not to something that ends with
  // the loop.
  for (const StoryCinematic& cinematic : storyCinematics()) {
    platform::Timeline& tl = timelines.define(cinematic.number, cinematic.name);
    // One action a moment: a box stops the timeline, and what follows it in the moment must still run.
    tl.at(0, onController([&cinematic](CinematicsController& c) {
            c.playSequence(cinematic.sequence);
            if (!cinematic.music.empty()) playCinematicMusic(cinematic.music);
            // Only the first box is looked at here and the loop below skips moment 0, so an entry
            // can have one box at that moment and it must come first.
            if (!cinematic.boxes.empty() && cinematic.boxes.front().moment == 0) openBox(c, cinematic.boxes.front());
          }));
    for (const CinematicBox& box : cinematic.boxes) {
      // Already handled by the action at step 0.
      if (box.moment == 0) continue;
      // Moment 8, the last box of timeline 28, lands on step 8 * 30 = 240. These are steps of the
      // timeline, which an open box stops, so the time spent reading does not count towards the
      // next box.
      tl.at(box.moment * kCinematicMomentSteps, onController([&box](CinematicsController& c) { openBox(c, box); }));
    }
  }
}

}  // namespace modes
