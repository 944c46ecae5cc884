// The local player's catch: one cell a kind caught, most caught first, and the gold those catches won.
#pragma once

#include "games/fish/view/my_dialog.h"

namespace Fish {

class DlgStats : public MyDialog {
 public:
  static DlgStats* createAndShow(engine::Node* parent, int z);
  void OnEnter() override;

 private:
  bool filled_ = false;
};

}  // namespace Fish
