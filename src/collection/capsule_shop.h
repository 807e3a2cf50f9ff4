#pragma once
// The capsule shop (room sala_capsule_shop): the available capsules four a page, a buy question
// and a message box whose text types itself out, and a gold counter that runs to the gold left.
#include <string>

#include "collection/capsule_list_view.h"

namespace collection {

class CapsuleShop : public CapsuleListView {
  GAME_OBJECT(CapsuleShop, CapsuleListView)

 public:
  // `shop_state`
  static constexpr int kBrowsing = 0, kConfirm = 1, kMessage = 2;
  static constexpr int kYes = 0, kNo = 1;  // `confirm_choice`
  static constexpr Rect kYesButton{1000, 852, 1341, 970};
  static constexpr Rect kNoButton{1464, 852, 1821, 970};
  static constexpr double kGoldEase = 0.12;

  int shop_state = kBrowsing;
  std::string message;
  double typewriter_progress = 0;  // characters shown, a real number
  bool typewriter_running = false;
  double typewriter_speed = 1.2;  // characters a step
  int confirm_choice = kYes;
  int msg_timer = 0;
  int msg_timer_max = 90;  // steps a complete message stays
  double shown_gold = 0;
  double target_gold = 0;

  // Texts read once, when the shop opens.
  std::string text_question, text_no_money, text_owned, text_bought, text_yes, text_no;

  // Writes every record's position into its `id_shop` and lists the capsules not locked, and the
  // offered ones not owned.
  void buildCapsuleList();
  void _startTypewriter();
  void _skipTypewriter();
  void _openMessage(const std::string& text);
  // The buy question for an affordable capsule not owned, else the refusal's message.
  void openItemDialog(int index);
  void executePurchase();
  // The part of the message the box shows.
  std::string shownMessage() const;

  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;

 protected:
  double iconAlpha(const shell::CapsuleRecord& capsule) const override;
  void drawSlotValue(const shell::CapsuleRecord& capsule, const Rect& slot) const override;
  bool confirmSelected() override;
  void pick(int index) override { openItemDialog(index); }

 private:
  void stepConfirm();
  void stepMessage();
  void closeDialog();
  void drawGold() const;
  void drawDialog() const;
};

}  // namespace collection
