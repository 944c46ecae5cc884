// The army chess question dialog: a text on a panel over a dimmed window, with buttons that close it and raise an
// event on the table's bus.
#pragma once

#include <string>
#include <vector>

#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "games/army_chess/view/my_dialog_base.h"
#include "ui/button.h"

namespace Kardombel {

class MyDialog : public MyDialogBase {
 public:
  static engine::Ref<MyDialog> create();
  MyDialog();

  void setText(const std::string& text);
  void setText(const std::string& text, float size, engine::Color3B colour);
  // A button of the picture on the style's plate; a click closes the dialog and then raises the event (0 raises
  // nothing).
  void addButton(const char* picture, int style, int event);

  int getId() const override { return kDialogQuestion; }
  int getExcludedMask() const override { return 0; }
  void OnEnter() override;

  engine::Sprite* panel() const { return panel_.get(); }
  engine::Label* label() const { return label_.get(); }
  const std::vector<engine::Ref<ui::CButton>>& buttons() const { return buttons_; }

 private:
  bool init();
  void onClickButton(int event);
  void layoutButtons();

  engine::Ref<engine::Sprite> panel_;
  engine::Ref<engine::Label> label_;
  std::vector<engine::Ref<ui::CButton>> buttons_;
};

}  // namespace Kardombel
