// The base of the army chess table's dialogs: full-window layers that take touches only when topmost, close on the
// back key, and close one another by id when they come on screen.
#pragma once

#include <map>

#include "engine/scene/layer.h"
#include "engine/scene/ref.h"
#include "ui/click_outside_to_close.h"
#include "ui/key_back_layer.h"

namespace Kardombel {

// Ids of the dialogs; one bit each, so that a mask names several.
enum DialogId : int {
  kDialogQuestion = 1,
  kDialogMarker = 8,
  kDialogLayoutShop = 16,
  kDialogResult = 32,
};

class MyDialogBase : public ui::ClickOutsideToCloseT<ui::KeyBackLayerT<engine::ColorLayer>> {
 public:
  explicit MyDialogBase(engine::Color4B colour);
  ~MyDialogBase() override;

  virtual int getId() const = 0;
  // The ids besides its own that a dialog closes when it comes on screen.
  virtual int getExcludedMask() const = 0;

  // Closes every dialog on screen whose id shares a bit with the mask.
  static void removeByMask(int mask);
  // The dialog on screen under the id, or null.
  static MyDialogBase* registered(int id);

  void OnEnter() override;
  void OnExit() override;

 private:
  static std::map<int, engine::WeakRef<MyDialogBase>>& dialogs();
};

}  // namespace Kardombel
