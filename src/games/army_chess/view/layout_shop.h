// The layout panel: a full-screen dialog of the three stored layout slots, opened from layout mode to save the board's
// layout in a slot or to load one onto the board.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/ref.h"
#include "engine/widget/sprite.h"
#include "games/army_chess/rules/chess.h"
#include "games/army_chess/storage/layout_storage.h"
#include "games/army_chess/view/my_dialog_base.h"
#include "ui/button.h"

namespace Kardombel {

class LayoutShop : public MyDialogBase {
 public:
  enum Mode : int {
    kLoad = 0,
    kSave = 1,
  };
  // What a slot with no stored layout says, when loading and when saving.
  static constexpr char kEmptyLoadText[] = "尚未保存布局";
  static constexpr char kEmptySaveText[] = "尚未保存布局，点击保存";

  // Build the panel and add it to the running scene; null when its pictures are missing.
  static engine::Ref<LayoutShop> createForLoad();
  static engine::Ref<LayoutShop> createForSave(const Layout& layout);
  LayoutShop();

  int getId() const override { return kDialogLayoutShop; }
  int getExcludedMask() const override { return 0; }

  // The slot's stored layout, read again; nothing when the slot holds none.
  void loadItem(int slot);
  void saveItem(int slot, const Layout& layout);
  // A slot chosen: saves the kept layout there (save mode) or raises the loaded-layout event with the slot's layout
  // (load mode, a null layout for an empty slot); then the panel closes.
  void onClickPanel(int slot);

  // The slot names: 0 "普通型", 1 "进攻型", 2 "防御型".
  static const char* SlotName(int slot);

  int mode() const { return mode_; }
  ui::CButton* slotButton(int slot) const { return slots_[slot].button.get(); }
  const std::optional<Layout>& slotLayout(int slot) const { return slots_[slot].layout; }
  ui::CButton* backButton() const { return back_.get(); }

 private:
  struct Slot {
    engine::Ref<ui::CButton> button;
    std::optional<Layout> layout;
  };

  static engine::Ref<LayoutShop> createAndShow(int mode, const Layout& layout);
  bool init(int mode);
  // A slot's button: its name and the pieces of its layout, as on the board.
  engine::Ref<ui::CButton> createPanel(int slot, const std::optional<Layout>& layout, const char* name);
  void close();

  int mode_ = kLoad;
  Layout layout_{};  // to be saved
  std::array<Slot, kLayoutSlots> slots_;
  engine::Ref<ui::CButton> back_;
};

}  // namespace Kardombel
