#pragma once
// The overlays every screen shares: the confirmation window, the saving window, the notification
// strip and the snackbar. Each is an instance that draws in the GUI layer above its screen and
// ends itself. None of them blocks the screen below (a screen that must not react while one is
// open guards its own input) and they report back only through their callbacks.
//
// Times are in seconds and become room speed x seconds steps. The helpers return the new
// instance for the current phase only; keep its id() across frames.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/instance.h"

namespace shell {

// A function of the screen that opened the overlay. It may change the room or end its screen:
// the overlay still finishes its own step and ends itself. Capture ids, not pointers.
using OverlayCallback = std::function<void()>;

// `type` of a NotificationItem; 2 to 4 name no type.
namespace NotificationType {
inline constexpr int GOLD = 0;     // value: an amount of gold
inline constexpr int CAPSULE = 1;  // value: a capsule id
inline constexpr int EXP = 5;      // value: an amount of experience
}  // namespace NotificationType

struct NotificationItem {
  int type = NotificationType::GOLD;
  int value = 0;
  bool operator==(const NotificationItem&) const = default;
};

// A view that opens a confirmation window derives from this and ignores its own input while
// `confirm_open` is true; the window sets it back to false when it ends.
class ConfirmParent {
 public:
  virtual ~ConfirmParent() = default;
  bool confirm_open = false;
};

// Yes/no question. A press strictly inside YES plays `snd_hud_acept`, runs onYes and ends; one
// strictly inside NO ends silently; anything else (keys included) does nothing.
class ConfirmSubView : public platform::Instance {
  GAME_OBJECT(ConfirmSubView, platform::Instance)
 public:
  static constexpr int kDepth = -100;
  static constexpr int kDefaultMessageKey = 45;  // "Are you sure?"
  static constexpr int kYesKey = 30, kNoKey = 31;
  static constexpr double kButtonHalfWidth = 200, kButtonHalfHeight = 70;

  // An absent message keeps the default, the text of key 45.
  void init(OverlayCallback onYes, std::optional<std::string> message = std::nullopt);

  void onCreate() override;
  void onStep() override;
  void onDrawGui() override;

  int parent_view = platform::noone;  // a ConfirmParent, or none
  OverlayCallback onYes;
  std::string message;
  double cx = 960, cy = 540;
  double yes_x = 760, yes_y = 640, no_x = 1160, no_y = 640;

 private:
  void close();
};

// Writes the save file in its first step, shows the outcome, fades and runs onFinish.
class SaveProfileSubView : public platform::Instance {
  GAME_OBJECT(SaveProfileSubView, platform::Instance)
 public:
  static constexpr int kCreateDepth = -10;
  static constexpr int kDepth = -100;
  static constexpr double kDefaultSeconds = 2;
  static constexpr double kFadeSeconds = 0.5;
  static constexpr const char* kDefaultMessage = "Guardando perfil";
  static constexpr const char* kDefaultDoneMessage = "Datos guardados";

  // Absent values keep the defaults; seconds count only when they are a finite number.
  void init(OverlayCallback onFinish, std::optional<double> seconds = std::nullopt,
            std::optional<std::string> message = std::nullopt, std::optional<std::string> done_message = std::nullopt);

  void onCreate() override;
  void onStep() override;
  void onDrawGui() override;

  int state = 0;  // 0 saving, 1 done, 2 fading
  OverlayCallback onFinish;
  std::string message = kDefaultMessage;
  std::string done_message = kDefaultDoneMessage;
  int show_time = 120;  // steps; the timer falls 2 a step, so the done message stays half of it
  int show_timer = 0;
  int fade_time = 30;  // steps
  int fade_step = 0;
  double opacity = 1;
  std::optional<bool> saved;  // what saveData reported, once it ran
};

// The text the saving window shows instead of its done message when the save failed, in the
// current language (Spanish when none is chosen).
std::string saveFailedMessage();

// A strip at the bottom of the screen that shows its items one after another. It survives a
// change of room, since a battle may make one in the step it leaves for the next screen.
class NotificationSubView : public platform::Instance {
  GAME_OBJECT(NotificationSubView, platform::Instance)
 public:
  static constexpr int kDepth = -100;
  static constexpr double kWidth = 680, kHeight = 100;
  static constexpr double kSlideSpeed = 6;
  static constexpr double kIconWidth = 80;  // the icon's slot at the left end

  // Items naming a capsule the table lacks are dropped (one log line each). The two times
  // count only when they are finite numbers.
  void init(std::vector<NotificationItem> items, std::optional<double> visible_seconds = std::nullopt,
            std::optional<double> fade_seconds = std::nullopt);
  // The line shown for an item.
  std::string getNotificationName(const NotificationItem& item) const;

  void onCreate() override;
  void onStep() override;
  void onDrawGui() override;

  double left() const;
  double restTop() const;   // GUI height - 120
  double startTop() const;  // GUI height + 100, below the screen

  int state = 0;  // 0 sliding in, 1 showing, 2 sliding out
  double top = 1180;
  std::vector<NotificationItem> items;
  size_t current = 0;
  int item_phase = 0;  // 0 fading in, 1 held, 2 fading out
  int fade_step = 0;   // steps into the current fade
  int hold_timer = 0;
  double opacity = 0;
  int visible_time = 120;
  int fade_time = 60;
};

// A one-line warning at the bottom of the screen; at most one exists.
class SnackbarView : public platform::Instance {
  GAME_OBJECT(SnackbarView, platform::Instance)
 public:
  static constexpr int kDepth = -200;
  static constexpr double kWidth = 860, kHeight = 78;
  static constexpr double kSlideSpeed = 9;
  static constexpr double kBackStep = 0.06, kBackMax = 0.88;
  static constexpr double kTextStep = 0.07, kTextMax = 1;

  void init(std::string text);

  void onCreate() override;
  void onStep() override;
  void onDrawGui() override;

  double left() const;
  double restTop() const;   // GUI height - 128
  double startTop() const;  // GUI height + 78

  int state = 0;  // 0 sliding in, 1 holding, 2 sliding out
  double top = 1158;
  double back_opacity = 0, text_opacity = 0;
  int hold_timer = 0;
  std::string text;
};

// A confirmation window asking key 45's text; `self` (the calling view) becomes its parent_view.
ConfirmSubView* showConfirmView(platform::Instance& self, OverlayCallback onYes);
// A saving window; the arguments go unchanged to its init.
SaveProfileSubView* showSaveProfileView(OverlayCallback onFinish, std::optional<double> seconds = std::nullopt,
                                        std::optional<std::string> message = std::nullopt,
                                        std::optional<std::string> done_message = std::nullopt);
NotificationItem createNotificationItem(int type, int value);
// One CAPSULE item per id, in order.
std::vector<NotificationItem> createNotificationFromCapsules(const std::vector<int>& capsule_ids);
// A strip showing each item 2 seconds between fades of 2 seconds.
NotificationSubView* createNotificationView(std::vector<NotificationItem> items);
// Ends every snackbar at once, then shows a new one.
SnackbarView* showSnackbar(const std::string& text);

}  // namespace shell
