#pragma once
// An unfinished boss mini-battle: a small fighter punches a giant two-part boss that shoots back.
// Nothing leads to its room, nothing deals damage, nothing ends it.
#include "platform/instance.h"

namespace modes {

class BossMauvrekMorvash;

class BossBattleControl1 : public platform::Instance {
  GAME_OBJECT(BossBattleControl1, platform::Instance)
 public:
  int player1 = platform::noone;
  int boss = platform::noone;

  void onCreate() override;
  void onDestroy() override;
  void onDraw() override {}
  void onDrawGui() override;
  int createPlayer();
};

class Boss1Player : public platform::Instance {
  GAME_OBJECT(Boss1Player, platform::Instance)
 public:
  static constexpr int kFree = 1, kPunching = 6;
  static constexpr int kPunchFrames = 8;
  double movement_speed = 4;
  int hp = 300;
  int state = kFree;
  int enemigo = platform::noone;

  void onCreate() override;
  void onStep() override;
  void onAlarm(int index) override;
  // The end of a punch: free to move again.
  void returnToNeutral();
};

class BossMauvrekMorvash : public platform::Instance {
  GAME_OBJECT(BossMauvrekMorvash, platform::Instance)
 public:
  static constexpr int kIdle = 1, kShooting = 2;
  // Where a punch lands on the body, borders included.
  static constexpr double kBodyLeft = 63, kBodyTop = 194, kBodyRight = 288, kBodyBottom = 401;
  static constexpr double kShotX = 250, kShotY = 253, kShotSpeed = 15;
  int state = kIdle;
  int hp = 500;
  double amplitud = 3;
  double velocidad = 0.2;
  double fase = 0;
  double y_head = 0;
  uint32_t color_body = 0xFFFFFF;

  void onCreate() override;
  void onStep() override;
  void onAlarm(int index) override;
  void onDraw() override;
  void getHurt();
  void shootKi();
  // The end of the shot pose: the head bobs again.
  void returnToNeutral() { state = kIdle; }
  static bool insideBody(double px, double py);
};

class PunchBoss : public platform::Instance {
  GAME_OBJECT(PunchBoss, platform::Instance)
 public:
  void onCreate() override;
  void onStep() override;
  void onAlarm(int index) override;
  void onDraw() override {}
};

class DamageObject : public platform::Instance {
  GAME_OBJECT(DamageObject, platform::Instance)
 public:
  const platform::ObjectKind* target = nullptr;

  void onStep() override;
  // A shot that misses would fly on for ever; it goes once it has left the room.
  void onOutsideRoom() override { destroy(); }
};

}  // namespace modes
