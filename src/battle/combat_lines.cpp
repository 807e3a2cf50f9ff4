// The lines the fighters say in battle, written out as data: the state table first, then one
// block a character group (fighter ids, then the lines).
#include "battle/combat_lines.h"

#include <initializer_list>

namespace battle {

namespace {

// Builds two tables of Spanish battle lines, one keyed by fighter state and one by fighter id.
// Each block hands its literals to this helper, which copies them into one vector and returns it
// as a shared pointer to const, so holders share the list but cannot edit it through that pointer.
// The state table stores each list under one key, while the fighter table stores a list under each
// id of its group. Both builders make fresh lists on every call, so a caller that needs the lines
// often should keep the table.
std::shared_ptr<const PhraseList> lines(std::initializer_list<const char*> texts) {
  // Made as a mutable vector so it can be filled; the return converts the pointer to a pointer to
  // const without copying the strings.
  auto list = std::make_shared<PhraseList>();
  // The count is known up front, so the slots are allocated once: twelve texts reserve twelve
  // slots and the loop never makes the vector grow.
  list->reserve(texts.size());
  // Each literal is copied into a std::string, so a null entry is not allowed. Order is kept: the
  // first text written has index 0.
  for (const char* text : texts) list->emplace_back(text);
  return list;
}

}  // namespace

// The keys are bare integers that nothing here ties to FighterState, so renumbering a state still
// compiles and leaves its lines under the old key. Look a key up with find, since operator[] would
// insert a null pointer for a missing one.
PhraseTable createCombatDialoguePhrases() {
  PhraseTable table;
  // These lines also serve states that have no block, so they should fit any moment of a fight.
  // Dropping this entry would leave those states nothing to fall back on.
  table[1] = lines({  // LIBRE
      "¡No pienso rendirme tan fácil!",
      "¿Eso es todo lo que tienes?",
      "¡Ahora verás de lo que soy capaz!",
      "Todavía me quedan fuerzas de sobra.",
      "¡Esta pelea apenas comienza!",
      "No bajes la guardia ni un segundo.",
      "¡Te falta mucho para vencerme!",
      "Siento tu ki desde aquí.",
      "¡Prepárate, voy con todo!",
      "Un golpe más y se acaba esto.",
  });
  // Keep the comma after each text. C++ joins adjacent literals, so one missing comma here would
  // still compile and give nine lines, one of them two phrases run together.
  table[25] = lines({  // CARGA
      "¡Mi ki está al máximo!",
      "¡Siente todo mi poder!",
      "¡La energía me desborda!",
      "¡Ya estoy a plena potencia!",
      "¡Este es mi verdadero poder!",
      "¡Mi aura arde como nunca!",
      "¡Nadie puede contener este ki!",
      "¡Más poder, todavía más!",
      "¡Ahora sí estoy listo!",
      "¡El suelo tiembla con mi energía!",
  });
  // Key 59 is a state here but a fighter id in the other table, where it leads to the
  // _nexol_phrases list. The two tables must not be merged or passed in each other's place.
  table[59] = lines({  // HIPER_PUNCH
      "¡Toma este golpe con todo!",
      "¡Eso tuvo que doler!",
      "¡Un puñetazo directo al centro!",
      "¡Aguanta esto si puedes!",
      "¡Con toda mi fuerza!",
      "¡Nadie resiste este impacto!",
      "¡Este golpe lleva mi nombre!",
      "¡Directo y sin piedad!",
      "¡Vuela lejos con este golpe!",
      "¡Sentirás esto mañana!",
  });
  // The keys are not a range: there is no block for 60 between this one and the last, so a state
  // with that number is served by the lines under key 1.
  table[61] = lines({  // PINGPONG_RUSH
      "¡No te dejaré respirar!",
      "¡Golpe tras golpe!",
      "¡Una ráfaga sin fin!",
      "¡No podrás seguir mi ritmo!",
      "¡Más rápido, más fuerte!",
      "¡No hay escapatoria!",
      "¡Te tengo acorralado!",
      "¡Cada golpe más veloz que el anterior!",
      "¡Esto no termina aquí!",
      "¡Sigue volando, que voy detrás!",
  });
  // Returning the local map moves it or builds it in place, so no list is copied on the way out.
  return table;
}

// Fills one key per fighter id through the group helper below. There is no general entry: id 1 has
// no list here, although key 1 is the fallback of the state table, so a caller has to handle an id
// that is not found.
PhraseTable createCombatDialoguePhrasesByCharacter() {
  PhraseTable table;
  // Holds the table by reference, so it is usable only while this function runs. The list arrives
  // by value as one more owner; that owner goes when the call ends, which leaves one owner per id.
  const auto group = [&](std::initializer_list<int> ids, std::shared_ptr<const PhraseList> list) {
    // Assignment replaces what the key held, so an id written in two groups would end up with the
    // later group's list and raise no error. Only the pointer is copied, not the strings.
    for (int id : ids) table[id] = list;
  };

  // Four ids that are not consecutive lead to one list. Id 0 is a real key, so a lookup must not
  // treat zero as "no fighter".
  group({0, 9, 17, 18}, lines({  // _tarquo_phrases
                            "¡Soy Tarquo y no pienso perder!",
                            "¡Prepárate para mi Zoltaro!",
                            "¡Cada pelea me hace más fuerte!",
                            "¡Siento que puedo llegar al VRK!",
                            "¡Mi Vulmora te borrará del mapa!",
                            "Me encanta pelear con rivales fuertes.",
                            "¡El Ilvarken nunca falla!",
                            "¡Tengo hambre, terminemos rápido!",
                        }));
  // Ten lines, where most groups have eight. A random pick has to take its range from the list's
  // size, not from a fixed number.
  group({125}, lines({  // _wobbin_gordo_phrases
                   "¡Wobbin quiere jugar contigo!",
                   "¡Te voy a convertir en dulce!",
                   "¡Jijiji, no me haces cosquillas!",
                   "¡Wobbin está enojado!",
                   "¡Mi Absorción te tragará entero!",
                   "¡Bola de energía, ahí va!",
                   "¡Wobbin no se cansa nunca!",
                   "¡Rebotas como una pelota!",
                   "¡Aliento fugaz para ti!",
                   "¡Wobbin tiene hambre de pelea!",
               }));
  // The longest list, with twelve lines: index 11 is valid here but past the end of an eight-line
  // list. One line names Nexol, so a rename of that fighter reaches this block too.
  group({111}, lines({  // _dr_vankro_phrases
                   "Mis cálculos predicen tu derrota.",
                   "¡Soy el genio Dr Vankro!",
                   "Tu ki ya fue analizado.",
                   "¡Contempla mi Carga destructora!",
                   "La ciencia siempre gana.",
                   "¡Mis androides son perfectos!",
                   "Eres un simple sujeto de prueba.",
                   "¡Ráfaga pesada, en marcha!",
                   "Nexol será mi mayor creación.",
                   "¡Un error de cálculo, nada más!",
                   "Tus datos de combate me serán útiles.",
                   "¡Ataque explosivo, sin margen de error!",
               }));
  // Ids 127 and 128 point at the same vector, so an edit here changes what both of them say.
  group({127, 128}, lines({  // _kid_calvex_phrases
                        "¡Soy Kid Calvex y no me asusto!",
                        "¡Ataque relámpago!",
                        "¡Mi Burning Attack te quemará!",
                        "¡Ya no soy un niño indefenso!",
                        "¡Voy a proteger a todos!",
                        "¡Mira qué rápido soy!",
                        "¡Nadie se mete con mis amigos!",
                        "¡Entrené mucho para este día!",
                        "¡Mi onda de energía va directa!",
                        "¡El VRK está dentro de mí!",
                    }));
  // The last group with ten lines; the ids are written in ascending order, but the helper does not
  // depend on that.
  group({109, 110}, lines({  // _zimbrel_phrases
                        "¡Zimbrel no conoce el miedo!",
                        "¡Mi Cabezazo te dejará mareado!",
                        "¡Ráfaga doble, sin descanso!",
                        "¡Te enseñaré un Ataque cruzado!",
                        "¡Mi Dedo explosivo no perdona!",
                        "¡El Exterminio está cerca!",
                        "¡Soy más fuerte de lo que parezco!",
                        "¡Mi VRK es imparable!",
                        "¡Pelear contigo es divertido!",
                        "¡No pienso retroceder!",
                    }));
  // From this block to the end of the function each group has eight lines, indices 0 to 7.
  group({114}, lines({  // _nessira_phrases
                   "¡Nessira no pierde el tiempo!",
                   "¡Lluvia de golpes, allá voy!",
                   "¡Mi Combo letal no falla!",
                   "¡Más rápida que tu sombra!",
                   "¡No me subestimes!",
                   "¡Te arrepentirás de retarme!",
                   "¡Ataques rápidos, uno tras otro!",
                   "¡Aquí mando yo!",
               }));
  // Id 123 has a list apart from that of id 129 below, though both speak as El Gran Vintrel. A
  // change to the shared name has to be made in both blocks.
  group({123}, lines({  // _vintrel_1_phrases
                   "¡El Gran Vintrel lucha por la justicia!",
                   "¡Contempla mi Pose de justicia!",
                   "¡La justicia nunca descansa!",
                   "¡Un héroe jamás se rinde!",
                   "¡Tiembla ante el Gran Vintrel!",
                   "¡Mi Zoltaro es justicia pura!",
                   "¡El mal no tiene lugar aquí!",
                   "¡Por la paz de todos!",
               }));
  // One line speaks to Nessira by name, the fighter of id 114, and is plain text: nothing checks
  // that she is in the fight.
  group({129}, lines({  // _vintrel_2_phrases
                   "¡El Gran Vintrel ha vuelto!",
                   "¡Patada voladora de la justicia!",
                   "¡Juntos somos imparables!",
                   "¡La justicia golpea dos veces!",
                   "¡Lluvia de golpes justicieros!",
                   "¡Nessira, mira cómo lucho!",
                   "¡Un héroe siempre regresa!",
                   "¡No dejaré que ganes!",
               }));
  // An entry is one phrase whatever its punctuation, so "¡Potenciar! Mi ki se eleva." is a single
  // element although it holds two sentences.
  group({119}, lines({  // _ilvaran_phrases
                   "El Supreme Ilvaran vela por todos.",
                   "¡Onda sagrada, purifica el mal!",
                   "¡Siente el Poder del Ilvaran!",
                   "Tu maldad no llegará lejos.",
                   "¡Potenciar! Mi ki se eleva.",
                   "Los dioses observan esta pelea.",
                   "La calma es mi mayor arma.",
                   "¡No permitiré que sigas!",
               }));
  // The strings hold UTF-8, so a byte count is not a character count: "¡Golpe brutal!" has 14
  // characters but 15 bytes, because "¡" takes two.
  group({116}, lines({  // _gredlin_phrases
                   "¡Gredlin aplasta todo a su paso!",
                   "¡Golpe brutal!",
                   "¡Mi Furia infinita no tiene fin!",
                   "¡Más fuerte, más grande!",
                   "¡Te voy a hacer pedazos!",
                   "¡Carga de ki, a tope!",
                   "¡Gredlin nunca se cansa!",
                   "¡Qué débil eres!",
               }));
  // Id 115 is filled after 116. Blocks can be moved freely, because the map sorts its keys and no
  // id appears twice.
  group({115}, lines({  // _hobrin_phrases
                   "¡Hobrin está listo para pelear!",
                   "¡Patada voladora!",
                   "¡Tu ki será mío con mi Absorción!",
                   "¡No podrás tocarme!",
                   "¡Te robaré hasta la última gota de ki!",
                   "¡Hobrin nunca huye!",
                   "¡Esto se pone interesante!",
                   "¡Onda de energía, directa a ti!",
               }));
  // To give another fighter this voice, add its id inside the braces; a copied block would make a
  // second list to keep in step.
  group({117}, lines({  // _yirrel_phrases
                   "¡Yirrel controla la gravedad!",
                   "¡Siente la Gravedad extrema!",
                   "¡Patada giratoria!",
                   "¡Tu cuerpo pesa como una montaña!",
                   "¡No podrás levantarte!",
                   "¡Yirrel no falla!",
                   "¡Caerás al suelo muy pronto!",
                   "¡Más pesado, más lento!",
               }));
  // Id 124 sits between 123 and 125, which belong to two other groups, so neighbouring ids say
  // nothing about a shared voice.
  group({124}, lines({  // _sulfenk_phrases
                   "¡Sulfenk domina la magia!",
                   "¡Un Hechizo mágico para ti!",
                   "¡Tu mente ya es mía!",
                   "¡Contempla mi Magia suprema!",
                   "¡Baila al ritmo de mi Control mental!",
                   "¡Jejeje, qué fácil!",
                   "¡Nadie escapa de mi magia!",
                   "¡Sulfenk lo ve todo!",
               }));
  // The widest group: six ids own one vector of eight strings, where a copy for each id would hold
  // 48. The list is freed when its last owner goes.
  group({34, 35, 36, 37, 38, 39}, lines({  // _zorrith_phrases
                                      "¡Soy Zorrith, el emperador del universo!",
                                      "¡Arrodíllate ante Zorrith!",
                                      "¡Mi Rayo mortal te atravesará!",
                                      "¡Una Lluvia de rayos para ti!",
                                      "¡Ni siquiera uso toda mi fuerza!",
                                      "¡Qué insolente eres!",
                                      "¡Tormenta asesina, destrúyelo!",
                                      "¡Nadie humilla a Zorrith!",
                                  }));
  // Ids 59 and 61 are also keys of the state table, with unrelated lines. Here 57 to 61 all give
  // this one list.
  group({57, 58, 59, 60, 61}, lines({  // _nexol_phrases
                                  "¡Soy Nexol, la forma perfecta!",
                                  "¡Te tengo, no escaparás!",
                                  "¡Absorberé tu poder!",
                                  "¡Colapso celular en camino!",
                                  "¡Los Nexol Games serán tu tumba!",
                                  "¡La perfección no se discute!",
                                  "¡Puedo destruir una isla entera!",
                                  "¡Mi Zoltaro Solar es perfecto!",
                              }));
  // The move named in the second line is only text; the lines for the HIPER_PUNCH state are kept
  // apart in the state table.
  group({51}, lines({  // _brask_phrases
                  "¡Brask es una muralla!",
                  "¡Prueba mi Hiper Punch!",
                  "¡Un Placaje directo al pecho!",
                  "¡Tus golpes no me mueven!",
                  "¡Destello final, adiós!",
                  "¡Soy lento, pero pego fuerte!",
                  "¡Brask lo aguanta todo!",
                  "¡Te aplastaré como a un insecto!",
              }));
  // Either id may draw any of these lines, so they are worded to suit both: one names the pair and
  // another says "mi hermano y yo".
  group({52, 53}, lines({  // _tiveno_vennith_phrases
                      "¡Tiveno y Vennith, juntos hasta el final!",
                      "¡Ataque de hermanos!",
                      "¡Doble Ki, doble problema!",
                      "¡Mi Disco destructor te cortará!",
                      "¡Cañón malvado, dispara!",
                      "¡Mi hermano y yo somos invencibles!",
                      "¡El Ataque del diablo te espera!",
                      "¡No podrás con los dos!",
                  }));
  // Shared by two ids as well. The opening line names both fighters and the others name neither,
  // so each of the two can say them.
  group({54, 55}, lines({  // _osgrim_velkor_phrases
                      "¡Osgrim y Velkor no fallan!",
                      "¡Rayo ocular, te tengo en la mira!",
                      "¡Absorberé toda tu energía!",
                      "¡Descarga letal, sin piedad!",
                      "¡Mi Combo asesino no perdona!",
                      "¡Objetivo localizado!",
                      "¡Tu energía me pertenece!",
                      "¡Rayo Destructor, fuego!",
                  }));
  // One line names Tarquo, as do the blocks of ids 2 and 4. Renaming that fighter means editing
  // those three besides his own.
  group({50}, lines({  // _super_morvash_phrases
                  "¡Soy Super Morvash, el orgullo de mi raza!",
                  "¡El Castigador caerá sobre ti!",
                  "¡No eres digno de mi poder!",
                  "¡El planeta Morvash me respalda!",
                  "¡Mi orgullo no tiene límites!",
                  "¡Superaré a Tarquo, ya verás!",
                  "¡Insecto, apártate!",
                  "¡Esta es la fuerza de un Morvash!",
              }));
  // Separate from the _kid_calvex_phrases list of ids 127 and 128: an edit to one leaves the other
  // as it was.
  group({46, 47}, lines({  // _calvex_fut_phrases
                      "¡Vengo del futuro para cambiarlo todo!",
                      "¡Mi Haz de espada no falla!",
                      "¡Burning Attack!",
                      "¡Te corto a la mitad!",
                      "¡El futuro será distinto!",
                      "¡Mi espada es más rápida que tu vista!",
                      "¡Flash Bang, a ver si me ves!",
                      "¡No dejaré que ese futuro ocurra!",
                  }));
  group({13}, lines({  // _brukka_phrases
                  "¡Brukka ha llegado a este planeta!",
                  "¡Mi explorador marca tu poder!",
                  "¡Qué nivel de pelea tan bajo!",
                  "¡Dedo explosivo!",
                  "¡Te expulsaré de aquí!",
                  "¡El Exterminio es mi especialidad!",
                  "¡Eres un rival sin importancia!",
                  "¡Brukka no tiene piedad!",
              }));
  // Id 14 does not share the list of id 50, though both speak as a Morvash.
  group({14}, lines({  // _morvash_explorador_phrases
                  "¡Mi explorador dice que eres débil!",
                  "¡Threnn Ho, a quemarropa!",
                  "¡Cañón demoníaco, dispara!",
                  "¡Un Morvash nunca pierde!",
                  "¡Cuando me convierta en Mauvrek, temblarás!",
                  "¡Tengo confianza en mi fuerza!",
                  "¡Tu nivel no me impresiona!",
                  "¡El Exterminio será rápido!",
              }));
  // Ids 11 to 14 are neighbours with four separate lists, filled in the order 13, 14, 11, 12.
  group({11}, lines({  // _krottlin_phrases
                  "¡Krottlin te escupirá su Ácido!",
                  "¡Jejeje, qué lento eres!",
                  "¡Destrucción total!",
                  "¡Krottlin es pequeño pero feroz!",
                  "¡Ácido para ti!",
                  "¡No me atraparás!",
                  "¡Te derretiré poco a poco!",
                  "¡Krottlin no se rinde!",
              }));
  // Id 97 stands alone: 75 to 96 and 98 to 108 have no entry, so a loop over a span of ids must
  // expect misses.
  group({97}, lines({  // _hexmir_phrases
                  "¡Hexmir ha despertado!",
                  "¡Mi Gran cañón no deja nada!",
                  "¡Una Bola mortal directa a ti!",
                  "¡El poder de Hexmir es eterno!",
                  "¡El Sacrificio es mi última carta!",
                  "¡Tiembla ante Hexmir!",
                  "¡Nada me detendrá ahora!",
                  "¡Tu luz se apagará!",
              }));
  group({12}, lines({  // _ulgrend_phrases
                  "¡Ulgrend odia los lunes!",
                  "¡Bienvenido al Fin de semana!",
                  "¡Aplastaré el día entero!",
                  "¡Borrado de vacaciones, sin piedad!",
                  "¡Nadie descansa mientras yo pelee!",
                  "¡Ulgrend trae el caos!",
                  "¡Se acabó tu tiempo libre!",
                  "¡Te borraré del calendario!",
              }));
  group({8}, lines({  // _bortho_phrases
                 "¡Bortho desenvaina su espada!",
                 "¡Combo samurái!",
                 "¡Ráfaga de haz, corta!",
                 "¡Mi espada nunca duerme!",
                 "¡Un corte limpio!",
                 "¡El honor guía mi espada!",
                 "¡Haz de espada!",
                 "¡Bortho no retrocede!",
             }));
  // The braces list single ids, not a first and a last: this sets 5 and 70 and nothing between
  // them.
  group({5, 70}, lines({  // _fendrik_phrases
                     "¡Golpe Colmillo de Lobo!",
                     "¡Fendrik es el lobo del desierto!",
                     "¡Fyrlane, sal disparado!",
                     "¡No subestimes a Fendrik!",
                     "¡Mis colmillos te alcanzarán!",
                     "¡Soy más fuerte de lo que crees!",
                     "¡Lanza del diablo!",
                     "¡Esta vez no perderé!",
                 }));
  group({4}, lines({  // _pimbo_phrases
                 "¡Pimbo va a darlo todo!",
                 "¡Super quelpa!",
                 "¡Mira mi Giro!",
                 "¡No soy tan débil como parezco!",
                 "¡Quelpa, ahí va!",
                 "¡Pimbo no tiene miedo!",
                 "¡Ay, eso dolió mucho!",
                 "¡Tarquo, mírame pelear!",
             }));
  group({74}, lines({  // _grivvin_phrases
                  "¡Grivvin, listo para el combate!",
                  "¡Quelpa Pa, directo a ti!",
                  "¡Combo asesino!",
                  "¡Te tengo estudiado!",
                  "¡Grivvin no se cansa!",
                  "¡Qué pelea más emocionante!",
                  "¡Un paso atrás y vuelvo con más!",
                  "¡No me harás caer!",
              }));
  group({3}, lines({  // _orvik_phrases
                 "¡Orvik es el más veloz!",
                 "¡Pranvel, a toda velocidad!",
                 "¡Ultimate Pranvel, sin escape!",
                 "¡Mis puños son un torbellino!",
                 "¡No podrás seguirme!",
                 "¡Quelpa, atrápalo!",
                 "¡Orvik nunca se rinde!",
                 "¡Un golpe, dos golpes, tres!",
             }));
  group({2}, lines({  // _jusko_phrases
                 "¡Jusko está listo!",
                 "¡Disco destructor!",
                 "¡Ráfagas mortales, allá van!",
                 "¡Soy el más fuerte de los humanos!",
                 "¡Tarquo, no me quedaré atrás!",
                 "¡Mi Zoltaro también duele!",
                 "¡Hoy demostraré lo que valgo!",
                 "¡Cuidado con el disco!",
             }));
  group({16}, lines({  // _mr_lunko_phrases
                  "¡Mr Lunko, el campeón del mundo!",
                  "¡Mi Poder místico te asombrará!",
                  "¡Explosión celestial!",
                  "¡Jajaja, qué fácil!",
                  "¡El público me adora!",
                  "¡Era un truco, claro que sí!",
                  "¡Nadie vence a Mr Lunko!",
                  "¡Mira y aprende del campeón!",
              }));
  group({32}, lines({  // _quessa_phrases
                  "¡Quessa, a tus órdenes!",
                  "¡Cañón de energía, fuego!",
                  "¡No tengo tiempo para juegos!",
                  "¡Eres demasiado lento!",
                  "¡Elegancia y poder en cada golpe!",
                  "¡Esto será rápido!",
                  "¡Quessa nunca pierde!",
                  "¡Apártate de mi camino!",
              }));
  group({31}, lines({  // _lanzik_phrases
                  "¡Lanzik, el más veloz!",
                  "¡Cometa, cruza el cielo!",
                  "¡No me ves venir!",
                  "¡Demasiado lento para mí!",
                  "¡Soy un rayo azul!",
                  "¡La velocidad lo es todo!",
                  "¡Lanzik ya estaba aquí!",
                  "¡Intenta seguirme!",
              }));
  // Ids 29 to 33 have a list each, unlike 34 to 39, which share one.
  group({29}, lines({  // _ommet_phrases
                  "¡Ommet detiene el tiempo!",
                  "¡No puedes moverte!",
                  "¡Mi psicomovimiento te atrapa!",
                  "¡El tiempo está de mi lado!",
                  "¡Ommet lo ve todo!",
                  "¡Tu cuerpo me obedece!",
                  "¡Ni un paso más!",
                  "¡Detengo el tiempo y tú caes!",
              }));
  group({30}, lines({  // _mabrog_phrases
                  "¡Patada mabrog!",
                  "¡Mabrog es una montaña de músculo!",
                  "¡Mi Gran ki te aplastará!",
                  "¡Te doblaré como un papel!",
                  "¡Más grande, más fuerte!",
                  "¡Mabrog no siente dolor!",
                  "¡Ven aquí, pequeño!",
                  "¡Lo destruiré todo!",
              }));
  group({33}, lines({  // _tessik_phrases
                  "¡Cambio de cuerpo!",
                  "¡Tu cuerpo será mío!",
                  "¡Tessik siempre gana!",
                  "¡Cañón de leche, toma!",
                  "¡Jejeje, qué cuerpo tan fuerte!",
                  "¡No podrás huir de Tessik!",
                  "¡Cambiemos de lugar!",
                  "¡Seré tú y tú serás yo!",
              }));
  // The map now holds 55 keys in ascending order from 0 to 129, whatever the order of the calls
  // above, with 37 lists behind them.
  return table;
}

}  // namespace battle
