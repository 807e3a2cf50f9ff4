#pragma once
// The fighter. One object whose instances stand in the arena; the battle creates its two control
// children (obj_control_player for the human, obj_control_cpu for the computer) and loads a roster
// record onto them with loadSprites. The same instance is loaded again when a team member tags in
// and when it transforms. Its members live in files by concern: player_base.cpp (fields and
// loading), player_states.cpp (the state machine, pause), player_events.cpp (step, alarms,
// drawing), player_mapper.cpp (record mapping), player_movement.cpp (flight, charge, boost,
// teleports, the chasing dash) and player_hurt.cpp (hurts, knock-backs, defeat).
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "combat/fighter_state.h"
#include "combat/states_parameters.h"
#include "platform/instance.h"
#include "roster/character_record.h"

namespace combat {

class BattleLink;
class ComboManager;

// `ki_config` of a fighter: its own record, never the roster's.
struct FighterKiConfig {
  int ki_life_tpye = -1;
  bool auto_charge = false;
  bool can_charge = true;
  int ki_cost = 2;
  int charge_aura_sprite = -4;  // sprite index, -4 none
};

class PlayerBase : public platform::Instance {
  GAME_OBJECT(PlayerBase, platform::Instance)
 public:
  static constexpr double HORIZONTAL_MOVE_SPEED = 8;
  static constexpr double ANIMATION_SPEED_IDLE = 0.15;
  // Alarms: 0 back to flight without the state machine, 1 back to neutral, 4 punching allowed
  // again, 11 the frame loop; 9 is the human control's, 10 the computer's.
  static constexpr int kAlarmFlight = 0, kAlarmNormal = 1, kAlarmPunch = 4, kAlarmHuman = 9, kAlarmCpu = 10,
                       kAlarmFrameLoop = 11;

  // Identity and resources.
  int index = 50;  // roster index of the loaded record
  int index_team = 0;
  bool controlable = false;
  int enemigo = platform::noone;
  int state = FighterState::INTRO;
  double hp = 100;
  double max_hp = 100;
  double ki = 100;
  double tech_level = 0;
  double max_tech_level = 4;
  bool modoVuelo = true;
  bool volmunMode = false;
  bool is_paused = false;
  bool canPunch = true;
  bool enCarga = false;
  bool vulnerable_to_pingpong = false;
  bool impactToFloor = false;
  bool can_fly = true;
  bool vulnerable = true;
  bool can_respond_ping_pong = false;
  bool enPiso = false;
  int boost_movement_time = 0;
  int carga_timer = 0;
  int counter_aux = 0;
  int chase_frames = 0;  // frames of the chasing dash so far
  int counter_block = 0;
  int n_rebotes = 0;
  double combo_meter = 0;

  // The frame loop.
  std::vector<int> list_animations;
  int repeat_index = 0;
  int repeat_speed = 0;

  // Instances moves create and keep on the fighter.
  int support_object = platform::noone;
  int support_background_object = platform::noone;
  int sfx = platform::noone;  // a sound a move keeps playing to stop it at a later moment
  // The move being played: runs started (each start is a new run) and the last moment fired of
  // a data move.
  int move_run = 0;
  int move_moment = -1;
  // The end moment of the move held back while its balls fly: which run and moment, the frames it
  // first and last waited (run -1: none held).
  struct MoveEndHold {
    int run = -1, moment = -1;
    long first = 0, last = 0;
  } move_end_hold;
  int _buffer_power = platform::noone;
  std::vector<int> energy_list;
  int rafagaKi = platform::noone, poder = platform::noone, golpe = platform::noone;
  std::string charge_sound_id = "snd_cargar";
  std::string dash_dound = "snd_cargar";
  double aura_frame = 0;
  double aura_anim_speed = 0.3;
  int aura_frame_count = 1;

  // Owned instances.
  int condition_manager = platform::noone;
  int spark = platform::noone;
  int effect_dust = platform::noone;
  int _cinematic_controller = platform::noone;
  int sound_manager = platform::noone;
  int stats_manager = platform::noone;
  int _combo_manager = platform::noone;
  int battle_side = 0;
  int battle_index = 0;

  // Copied from the record by loadSprites (sprite indices).
  int sprite_dash = -1, sprite_caida = -1, sprite_salto = -1, sprite_idle = -1, sprite_delante = -1,
      sprite_atras = -1, sprite_carga = -1, sprite_precarga = -1, sprite_ki_small = -1, sprite_ki = -1,
      sprite_hurt = -1, sprite_punch_1 = -1, sprite_punch_2 = -1, sprite_punch_3 = -1, sprite_punch_4 = -1,
      sprite_hiper_damaged = -1, sprite_punch_air = -1, sprite_defeat = -1, sprite_block = -1;
  roster::SpecialMove special_1{}, special_2{}, ultimate{};
  std::string name;
  std::string marco;
  int aura_color = 0xFFFFFF;
  std::string sound_config_key;
  roster::CharacterStats stats{};
  int timeline_intro = -1;
  int id_character = 0;  // the record's `indice`
  std::optional<roster::CharacterRecord> player_data;

  // Set by playerMapperData.
  FighterKiConfig ki_config;
  int ki_blast_mode = 1;
  int ki_small_cost = 2;
  double original_x_scale = 1, original_y_scale = 1;
  int size = 0;
  std::optional<roster::TransformationData> transformation_data;
  bool can_transform = false;
  std::optional<roster::TechData> tech_data_1;
  int attack_speed = 8;
  int rol_type = 1;
  roster::SoundConfig sound_config;
  std::vector<int> addons;
  int hability = platform::noone;

  // Per-state records, made anew at every load.
  HiperDefeatData state_hiper_defeat_data;
  HiperPunchData state_hiper_punch_data;
  SpecialEnergyData state_special_energy;
  SpecialKiData state_special_ki;
  TriggerDashTmlData state_trigger_dash_tml;
  HiperBlockData state_hiper_block_data;
  ChargeAuraData state_charge_aura_data;
  HitStunData state_hit_stun_data;
  MovementData state_movement_data;
  std::optional<DashImpactData> state_dash_impact_data;
  PingPongRushData state_pingpong_rush_data;

  // What pause keeps.
  int _buffer_state = 0;
  double _buffer_image_speed = 0, _buffer_gravity = 0, _buffer_speed = 0;
  bool _buffer_time_line_running = false;
  std::array<int, 12> _buffer_alarms{};

  // Loading.
  void loadSprites(int index);
  void playerMapperData(const roster::CharacterRecord& record);
  void createStatesParameters();
  void resetPlayerStats() { hp = max_hp; }
  // hp over max_hp, held to 0 to 1: a drain may raise hp past the maximum, so readers (the HUD
  // bar, the computer's percentages) read this instead of dividing themselves.
  double hpFraction() const;
  // Knocked out and handed to the battle: DEFEAT, or tagging out after it (CHANGING_PLAYER).
  bool isKnockedOut() const { return state == FighterState::DEFEAT || state == FighterState::CHANGING_PLAYER; }
  bool hasAvailableTransformation(const roster::CharacterRecord& record) const;
  // The transformation the record offers, now that its target may have been unlocked.
  void refreshTransformation(const roster::CharacterRecord& record);

  // Counters of the fighter's combo manager (0 without one).
  int getPunchCounter() const;
  int getHitsCounter() const;
  int getTotalHits() const;
  double getTotalDamage() const;
  bool canContinueCombo() const;

  std::string getState() const { return fighterStateName(state); }
  static std::string getState(int code) { return fighterStateName(code); }

  // The state machine.
  void changeState(int code);
  void toNormalstate(bool force = false);
  void changeStateToNormalRetarded(int frames);
  void stopNormalStepAlarm() { alarm[kAlarmNormal] = -1; }
  void pause();
  void despause();
  // A knock-back whose own state change paused the fighter (leaving its special reported the
  // opponent's knock-out, which pauses the winner) is kept for the despause: run now, its
  // timers would end unseen and the despause would bring back a knock-back that never ends.
  void holdWhilePaused();
  void executeTimeline(int timeline);
  void repeatAnimations(const std::vector<int>& frames, int frames_per_entry);
  void stopRepeatAnimations();

  // Aiming.
  double directionForHit() const;
  double directionForImageAngle() const;
  void faceToEnemy();
  void angleToEnemy();
  void stopAllPhysics();
  PlayerBase* enemy() const;
  ComboManager* comboManager() const;

  // Energies the fighter released (energy_registry.cpp). Every walk skips entries that ended and
  // runs over a copy of the list, so what a walk destroys or creates cannot upset it.
  void saveEnergy(int instance) { energy_list.push_back(instance); }
  std::vector<int>& getEnergy() { return energy_list; }
  // The first entry; noone for an empty list.
  int getStatikKi() const { return energy_list.empty() ? platform::noone : energy_list.front(); }
  void activeAllEnergys();
  void destroyEnergy();
  void deleteAllEnergys() {}
  void pauseAllEnergy();
  void despauseAllEnergy();
  // Wake and steer every listed big ball at the enemy; other kinds of energy are left alone.
  void redirectAllKiToEnemy(double speed);
  void redirectKiBigToEnemy(PlayerBase& fighter, bool enter_state);
  // The way to the enemy plus a uniform offset in [-spread, +spread].
  double angleToEnemyWithSpread(double spread) const;
  void clearPingPongVulnerability();

  // Hooks of the control children.
  virtual void start_state_base(int /*code*/) {}
  virtual void end_state_base(int /*code*/) {}
  virtual void processNewState() { alarm[kAlarmCpu] = 1; }
  virtual void estadoBlock();
  virtual void canRespondPingPong() {}

  // Events.
  void onCreate() override;
  void onStep() override;
  void onEndStep() override;
  void onPreDraw() override;
  void onAlarm(int index) override;
  void onAnimationEnd() override;
  void onDraw() override;
  void onKeyDown(int vk) override;

  // Hurts (player_hurt.cpp). Stuns are in frames, scaled by the hit-stun multipliers.
  void heridaLeve(double speed, double direction, int stun = 10, bool enter_hurt = true);
  void heridaGrave(double speed, double direction, int stun = 40, bool flag = true, bool spin = false,
                   double spin_speed = 0);
  bool isHurteable() const { return state != FighterState::DEFEAT && state != FighterState::WINNER; }
  void esGanador() { changeState(FighterState::WINNER); }
  void estadoHurt();
  void estadoHiperDamaged();
  void estadoDerrotado();

  // Movement, charge, rage and boost (player_movement.cpp).
  void estadoVolando();
  void estadoCarga();
  void estadoActivatingVolmun();
  void estadoPreparingDash();
  void estadoChasingDash();
  void setBoostMovement();
  double getBoostMovement() const { return boost_movement_time * 5 / 10.0; }
  void dejarDeCargar();
  void showChargeAura();
  void hideChargeAura();
  void updateChargeAuraFade();
  void teleportALadoOpuesto();
  void teleportToRelativeDirectionEnemy(double angle, double distance = 100);
  void startChasingDash() { changeState(FighterState::PREPARING_DASH); }

  // What the hit masks ask of melee: the ping-pong mark and the block counter.
  void activatePingPongTime() { vulnerable_to_pingpong = true; }
  bool canCounterBlock() const { return counter_block != 0; }

  void activarChoqueGolpes();
  // Two beams met: copies of both fighters' first energies go to the beam-clash minigame
  // (combat/beam_clash.cpp). Only the human's fighter starts it.
  void activarChoqueEnergy();
  // The end of a trigger probe: the move resumes in SPECIAL from its success state, else ends.
  void resolverTriggerPunch();
  void resolverTriggerKi();
  void disablePunchAndEnableIn(int frames = 1) {
    canPunch = false;
    alarm[kAlarmPunch] = frames;
  }
  bool hasPingPongRushAvailable() const;
  bool startPingPongRush();
  bool performPingPongRushHit();
  void stopPingPongRush(bool reset = false);
  // Specials, techniques, the transformation and the small blast (player_specials.cpp).
  // Starts a special move's timeline (its cost is the caller's to pay); no name shows none.
  // False when the move could not play (not built): the fighter is back in flight and a caller
  // gives back what it paid.
  bool activarSpecial(int timeline, const std::string& move_name = "");
  void dispararKiPequeno();
  void transform();
  void endTransformation();
  void applyTech(const roster::TechData& tech);
  // A frozen, knocked-out, winning or transforming fighter starts no move: nothing would end it.
  bool canStartMove() const;
  int transformations = 0;  // started on this fighter; each end runs for its own start only
  bool transform_pending = false;  // a transformation shows and its hand-over is still to come
  double transform_paid = 0;       // what that transformation cost

  // State step methods and actions.
  void estadoPunch();
  void stateSpecial();
  void stateDashImpact();
  void stateTriggerDashTml();
  void estadoHiperBlock();
  void state_hiperpunch();
  void estadoPingPongRush();
  void state_repeat_energy();
  void resetPingPongRushChain();
  // A knock-out of this fighter ends the exchange it was in, for both sides (entering DEFEAT).
  void endExchangeOnKnockOut();
  // Where the arena lets the fighter's box stand: its border inside the room, the floor's top.
  platform::BBox arenaBounds() const;
  // The engine's battle link (combat/battle_link.h), kept once handed down: what is asked of it
  // every frame asks no registry. Nullptr while none is.
  BattleLink* battleLink() const;
  // The nearest point to (tx, ty) at which the fighter's whole box, as it is now, stands in the
  // arena; with a box too big for the arena, the centre across and the floor.
  void standablePoint(double& tx, double& ty) const;
  void startHiperPunchLunge();
  void create_energy();
  void drawHiperBlockGlow();

  // Helper scripts that moves, energies and the fighter's own steps call (player_helpers.cpp).
  void activarUltraRage();
  void activarVuelo();
  // A dash at `speed` along `direction` (default: at the enemy now) whose first touch of the enemy
  // knocks it away and takes `damage`; back to neutral after `life` frames.
  void activateDashImpact(double damage, double speed, int life = 15, bool spin = false, double spin_value = 0,
                          std::optional<double> direction = std::nullopt);
  // Holds the move and waits `wait` frames for a punch to counter.
  void activateSpecialCounterPhysic(int wait = 20);
  // The point `d` pixels from the fighter toward its enemy (behind it for a negative d).
  double getXOffset(double d) const;
  double getYOffset(double d) const;
  // Places the fighter `d` pixels from its enemy along the enemy's aim line, facing the enemy.
  void separateFromEnemy(double d = 0);

 private:
  mutable BattleLink* battle_link_ = nullptr;

  void start_state(int code);
  void end_state(int code);
  void runStateStep();
  void drawAfterimage();
  void drawDashStreak();
  void advanceAura();
  void handOverDeferredKnockOut();
  void resolveTrigger(int success_state, int wait_state);
  void abandonTransformation();
  void holdInArena();
  bool defeatPoseOnFloor() const;
};

// A caught punch turned into a counter: the puncher frozen in COUNTER_SPECIAL_DEFENDING, the
// counterer's move going on in COUNTER_SPECIAL_ATTACKING.
void continueSpecialPhysicCounter(PlayerBase& attacker, PlayerBase& counterer);
// Run by an energy attack: its caster `usuario` returns to neutral.
void volverALaNormalidad(platform::World& world, int usuario);

// The state-step methods, by code (nullptr: none; the engine's motion still applies).
using StateStep = void (PlayerBase::*)();
StateStep stateStepMethod(int code);

}  // namespace combat
