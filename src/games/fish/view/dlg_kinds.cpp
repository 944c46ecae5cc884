/*
 * Fills a dialog with one grid cell for each entry of the fish kind list when it first enters the
 * scene. The constructor and destructor keep the single-instance pointer that createAndShow tests.
 */
#include "games/fish/view/dlg_kinds.h"

#include "games/fish/view/my_data.h"
#include "ui/ui_assert.h"

namespace Fish {

DlgKinds* DlgKinds::open_ = nullptr;

DlgKinds* DlgKinds::createAndShow(engine::Node* parent, int z) {
  if (open_ != nullptr || parent == nullptr) {
    return nullptr;
  }
  auto dialog = engine::MakeRef<DlgKinds>();
  if (!dialog->init(false)) {
    // Dropping the reference here destroys the dialog, whose destructor frees the slot for a later
    // try.
    return nullptr;
  }
  parent->AddChild(dialog, z);
  return dialog.get();
}

DlgKinds::DlgKinds() {
  UI_ASSERT(open_ == nullptr);
  open_ = this;
}

DlgKinds::~DlgKinds() {
  UI_ASSERT(open_ == this);
  if (open_ == this) {
    open_ = nullptr;
  }
}

void DlgKinds::OnEnter() {
  MyDialog::OnEnter();
  // A node can enter a scene more than once; the flag keeps the cells from being added twice.
  if (filled_ || !panel_) {
    return;
  }
  filled_ = true;
  int index = 0;
  for (const auto& [kind, value] : MyData::instance().fishKinds()) {
    auto item = createItem(kind, value, true);
    item->SetPosition(gridPosition(index++));
    panel_->AddChild(item);
  }
}

}  // namespace Fish
