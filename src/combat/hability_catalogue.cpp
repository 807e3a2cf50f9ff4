/*
 * Makes ability objects from numeric ids and gives the abilities a shared way to grant and take
 * back stat buffs. createHability calls createHabilityObject to pick the class, and the new object
 * has no user until initHability binds it. Buffs go through the StatsManager whose id the fighter
 * holds; the handle a grant returns is what the take-back needs, so an ability that must undo a
 * buff has to keep it.
 */
#include "combat/hability_catalogue.h"

#include "combat/hability_info.h"
#include "combat/player_base.h"
#include "combat/stats_manager.h"
#include "platform/world.h"

namespace combat {
namespace {

// The fold over the comma operator calls add once for each listed type, from left to right.
template <class... Kinds>
void registerAll(platform::ObjectRegistry& objects) {
  (objects.add<Kinds>(), ...);
}

}  // namespace

// A new ability needs its constant, a case here and an entry in registerHabilityObjects; the two
// lists are separate and the compiler does not compare them.
HabilityBase* createHabilityObject(platform::World& world, int id, double x, double y, int depth) {
  namespace A = AbilityId;
  switch (id) {
    case A::VESHAR_REGENERATION: return world.createDepth<VesharRegenerationHability>(x, y, depth);
    case A::WOBBIN_REGENERATION: return world.createDepth<WobbinRegenerationHability>(x, y, depth);
    case A::HIDDEN_POTENTIAL: return world.createDepth<HiddenPotentialHability>(x, y, depth);
    case A::PAIN_RESISTANCE: return world.createDepth<PainResistanceHability>(x, y, depth);
    case A::CONFIANZA_KROVAL: return world.createDepth<ConfianzaKrovalHability>(x, y, depth);
    case A::KROVAL_FURY: return world.createDepth<KrovalFuryHability>(x, y, depth);
    case A::REFLEJOS_NINO: return world.createDepth<ReflejosNinoHability>(x, y, depth);
    case A::LAZO_KROVAL: return world.createDepth<LazoKrovalHability>(x, y, depth);
    case A::GUARDIAN_DIVINO_SPEED: return world.createDepth<GuardianDivinoSpeedHability>(x, y, depth);
    case A::VINCULO_CON_PELLOQ: return world.createDepth<VinculoConPelloqHability>(x, y, depth);
    case A::ODIO_A_ULVAREK: return world.createDepth<OdioAUlvarekHability>(x, y, depth);
    case A::CORAZON_DE_GUERRERO: return world.createDepth<CorazonDeGuerreroHability>(x, y, depth);
    case A::TELEQUINESIS: return world.createDepth<TelequinesisHability>(x, y, depth);
    case A::COLMILLO_DE_LOBO: return world.createDepth<ColmilloDeLoboHability>(x, y, depth);
    case A::SACRIFICIO_DEL_PRANVEL: return world.createDepth<SacrificioDelPranvelHability>(x, y, depth);
    case A::ENERGIA_ILIMITADA: return world.createDepth<EnergiaIlimitadaHability>(x, y, depth);
    case A::CORAJE_DEL_CAMPEON_MUNDIAL: return world.createDepth<CorajeDelCampeonMundialHability>(x, y, depth);
    case A::ORGULLO_HERIDO: return world.createDepth<OrgulloHeridoHability>(x, y, depth);
    case A::ESPIRITU_DE_SUPERACION: return world.createDepth<EspirituDeSuperacionHability>(x, y, depth);
    case A::PACIENCIA_INFINITA: return world.createDepth<PacienciaInfinitaHability>(x, y, depth);
    case A::CAZADOR_DE_ANDROIDES: return world.createDepth<CazadorDeAndroidesHability>(x, y, depth);
    // createHability turns this null into noone, so an unknown id leaves the fighter without an
    // ability object.
    default: return nullptr;
  }
}

void registerHabilityObjects(platform::ObjectRegistry& objects) {
  registerAll<VesharRegenerationHability, WobbinRegenerationHability, HiddenPotentialHability, PainResistanceHability,
              ConfianzaKrovalHability, KrovalFuryHability, ReflejosNinoHability, LazoKrovalHability,
              GuardianDivinoSpeedHability, VinculoConPelloqHability, OdioAUlvarekHability, CorazonDeGuerreroHability,
              TelequinesisHability, ColmilloDeLoboHability, SacrificioDelPranvelHability, EnergiaIlimitadaHability,
              CorajeDelCampeonMundialHability, OrgulloHeridoHability, EspirituDeSuperacionHability,
              PacienciaInfinitaHability, CazadorDeAndroidesHability>(objects);
}

// The sign of the duration picks the kind of buff: -1, the default of ThresholdHability, makes a
// permanent one, while 180 makes one timed for 180 frames. Zero counts as timed, not permanent.
BuffHandle grantHabilityBuff(PlayerBase& fighter, const HabilityBuff& buff, int duration) {
  auto* manager = fighter.world().get<StatsManager>(fighter.stats_manager);
  // The empty handle can be stored like a real one, since takeBackHabilityBuff returns early on
  // it.
  if (!manager) return nullptr;
  return manager->addPowerBuff(duration < 0 ? crearBufferPowerPermanente(buff.stat, buff.amount)
                                            : crearBufferPower(buff.stat, buff.amount, duration));
}

// The manager is looked up again through the user instead of being kept from the grant, because
// either may have ended by the time the ability does; in that case there is nothing left to undo
// and the call does nothing.
void takeBackHabilityBuff(const HabilityBase& ability, const BuffHandle& handle) {
  PlayerBase* fighter = ability.userFighter();
  if (!fighter || !handle) return;
  if (auto* manager = fighter->world().get<StatsManager>(fighter->stats_manager)) manager->removePowerBuff(handle);
}

}  // namespace combat
