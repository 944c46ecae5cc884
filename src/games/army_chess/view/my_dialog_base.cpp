/*
 * Keeps one registry, shared by all dialogs, from id to a weak reference, so that it finds dialogs
 * without keeping them alive. A dialog enters itself in OnEnter and leaves in OnExit.
 */
#include "games/army_chess/view/my_dialog_base.h"

#include <vector>

namespace Kardombel {

MyDialogBase::MyDialogBase(engine::Color4B colour) : ClickOutsideToCloseT(colour) {}

MyDialogBase::~MyDialogBase() = default;

std::map<int, engine::WeakRef<MyDialogBase>>& MyDialogBase::dialogs() {
  static std::map<int, engine::WeakRef<MyDialogBase>> registry;
  return registry;
}

MyDialogBase* MyDialogBase::registered(int id) {
  const auto found = dialogs().find(id);
  return found == dialogs().end() ? nullptr : found->second.get();
}

void MyDialogBase::removeByMask(int mask) {
  // Removing a dialog unregisters it, so the ones to close are collected first.
  std::vector<engine::Ref<MyDialogBase>> closing;
  for (const auto& [id, dialog] : dialogs()) {
    if ((id & mask) != 0 && dialog) {
      closing.emplace_back(dialog.get());
    }
  }
  for (const auto& dialog : closing) {
    dialog->RemoveFromParent();
  }
}

void MyDialogBase::OnEnter() {
  ClickOutsideToCloseT::OnEnter();
  // Must come before the registration below, or the dialog would find and close itself.
  removeByMask(getId() | getExcludedMask());
  dialogs()[getId()] = engine::WeakRef<MyDialogBase>(this);
}

void MyDialogBase::OnExit() {
  const auto found = dialogs().find(getId());
  // Another dialog may have taken over the id by now; its entry must stay, so only this dialog's
  // own or a dead one is erased.
  if (found != dialogs().end() && (!found->second || found->second.get() == this)) {
    dialogs().erase(found);
  }
  ClickOutsideToCloseT::OnExit();
}

}  // namespace Kardombel
