#pragma once
// What the capsule shop and the owned list share: a list of capsules shown four a page, the
// selection that picks the page, the pointer zones of the slots, arrows and back button, and
// the drawing of the slots.
#include <array>
#include <string>
#include <vector>

#include "platform/instance.h"
#include "shell/capsule_record.h"

namespace collection {

class CapsuleListView : public platform::Instance {
  GAME_OBJECT(CapsuleListView, platform::Instance)

 public:
  static constexpr int kPerPage = 4;
  struct Rect {
    double left, top, right, bottom;
  };
  // The back button counts its left and top edges, the other zones all four.
  static constexpr Rect kBack{0, 0, 102, 117};
  static constexpr std::array<Rect, kPerPage> kSlots{{
      {163, 241, 1590, 420},
      {163, 425, 1590, 604},
      {163, 609, 1590, 788},
      {163, 790, 1590, 950},
  }};
  static constexpr Rect kPrevArrow{1650, 270, 1820, 420};
  static constexpr Rect kNextArrow{1650, 800, 1820, 940};

  std::vector<int> capsule_list;  // positions in the global `capsules`, in table order
  int selected_index = 0;
  int hovered_slot = -1;  // 0 to 3, -1 for none

  int listLength() const { return static_cast<int>(capsule_list.size()); }
  // The record at a list index; nullptr outside the list.
  const shell::CapsuleRecord* entry(int index) const;
  int currentPage() const { return selected_index / kPerPage; }
  int selectedOnPage() const { return selected_index % kPerPage; }
  int totalPages() const;
  // One entry on, wrapping at either end; an empty list stays at 0.
  void navigateDown();
  void navigateUp();
  // The list index a slot of the shown page holds, or -1 when the page has no entry there.
  int slotEntry(int slot) const;

 protected:
  // A browsing step, alike in both lists: up and down move the selection, Escape and the back
  // button leave for the shop, the arrows turn the page, a press on a slot selects its entry and
  // a press on the selected one picks it.
  void stepBrowsing();
  // Enter or Space on the selection; true when what it opened must keep the selection where it
  // is for the rest of the step. The owned list has nothing to confirm.
  virtual bool confirmSelected() { return false; }
  // A press on the entry already selected.
  virtual void pick(int index) = 0;
  void leave();

  static bool inZone(const Rect& r);  // edges included
  static bool inBack();               // left and top edges included
  // The slot holding an entry under the pointer, or -1.
  int slotUnderPointer() const;

  // Backdrop, back button and the title over the header cloud.
  void drawFrame(const std::string& title) const;
  // The slots of the shown page, then the arrows and the page text.
  void drawList() const;
  virtual double iconAlpha(const shell::CapsuleRecord& capsule) const = 0;
  // What a slot shows at its right end.
  virtual void drawSlotValue(const shell::CapsuleRecord& capsule, const Rect& slot) const = 0;

 private:
  void drawSlot(int slot, const shell::CapsuleRecord& capsule) const;
  void drawArrows() const;
};

}  // namespace collection
