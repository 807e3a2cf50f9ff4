#pragma once
// The owned list (room sala_my_capsules): the capsules the player owns, four a page. It only
// shows; nothing here changes the saved game.
#include "collection/capsule_list_view.h"

namespace collection {

class MyCapsule : public CapsuleListView {
  GAME_OBJECT(MyCapsule, CapsuleListView)

 public:
  static constexpr int kEmptyTextKey = 129;

  // The owned records, in table order.
  void getMyCapsules();
  // The text of key 129, which the text tables leave out: the list's own wording stands in.
  static std::string emptyText();

  void onCreate() override;
  void onStep() override;
  void onDraw() override {}
  void onDrawGui() override;

 protected:
  double iconAlpha(const shell::CapsuleRecord&) const override { return 1; }
  void drawSlotValue(const shell::CapsuleRecord& capsule, const Rect& slot) const override;
  void pick(int index) override;
};

}  // namespace collection
