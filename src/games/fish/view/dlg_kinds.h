// What each fish kind is worth: one cell a kind of the server's kind list. At most one is open at a time.
#pragma once

#include "games/fish/view/my_dialog.h"

namespace Fish {

class DlgKinds : public MyDialog {
 public:
  // Null when one is open already.
  static DlgKinds* createAndShow(engine::Node* parent, int z);
  static DlgKinds* open() { return open_; }

  DlgKinds();
  ~DlgKinds() override;
  void OnEnter() override;

 private:
  static DlgKinds* open_;
  bool filled_ = false;
};

}  // namespace Fish
