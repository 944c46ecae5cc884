/*
 * Holds the steps the result panels share: finding and filling widgets, showing a win's sheet, and
 * running a drawn hand's animation. For a drawn hand the order is `StartDrawnHand`, then the
 * caller's movement listener, then `PlayDrawnRound`; `OnDrawnHandEvent` then adds the buttons when
 * the round ends.
 */
#include "games/mahjong/view/hunan_end_parts.h"

#include "engine/layout/armature_data.h"
#include "engine/layout/layout_reader.h"
#include "games/mahjong/view/screen.h"
#include "ui/button.h"

namespace MJ {

namespace {

constexpr const char* kDrawnArmature = "huangzhuang";
constexpr const char* kDrawnMovement = "hzplay";
constexpr float kDrawnAnimationRise = 50;
// Event numbers by button position, matching `HunanEndPanel::EventType`: back, change table,
// continue.
constexpr std::array<int, 3> kDrawnEvents = {1, 2, 0};
constexpr int kSheetZ = 2;

}  // namespace

// A null widget, or one of neither class, fails both casts and is left alone.
void SetWidgetText(engine::ui::Widget* widget, const std::string& text) {
  if (auto* label = dynamic_cast<engine::ui::TextLabel*>(widget)) {
    label->SetText(text);
  } else if (auto* atlas = dynamic_cast<engine::ui::AtlasText*>(widget)) {
    atlas->SetText(text);
  }
}

void SetShown(engine::Node* parent, const char* name, bool shown) {
  if (engine::ui::Widget* widget = engine::ui::FindWidget(parent, name)) {
    widget->SetVisible(shown);
  }
}

// The sheet sits in a touch group above the panel's default layer. Null means the layout could not
// be loaded and nothing was added.
engine::Ref<engine::ui::Widget> ShowSheet(engine::Node* panel, const char* file) {
  engine::Ref<engine::ui::Widget> sheet = engine::ui::LayoutReader::Load(file);
  if (!sheet) {
    return nullptr;
  }
  const engine::Size w = Win();
  sheet->SetScale(S());
  sheet->SetPosition(w.width / 2, w.height / 2);
  auto group = engine::ui::TouchGroup::Create();
  group->AddWidget(sheet.get());
  panel->AddChild(group, kSheetZ);
  return sheet;
}

engine::Armature* StartDrawnHand(engine::Node* panel, const DrawnHandLook& look) {
  // The file must be in the library before the armature is created by name.
  engine::ArmatureLibrary::instance().AddFile(look.file);
  auto armature = engine::Armature::Create(kDrawnArmature);
  if (!armature) {
    return nullptr;
  }
  const float s = S();
  const engine::Size w = Win();
  armature->SetPosition(w.width / 2, w.height / 2 + kDrawnAnimationRise * s);
  armature->SetScale(s);
  panel->AddChild(armature);
  return armature.get();
}

void PlayDrawnRound(engine::Armature* armature) {
  armature->Play(kDrawnMovement, 1);
}

void OnDrawnHandEvent(engine::Node* panel, const DrawnHandLook& look, engine::Armature* armature,
                      engine::MovementEvent type, const std::string& movement, bool& shown,
                      const std::function<void(int event)>& report) {
  if (type != engine::MovementEvent::kLoopComplete || movement != kDrawnMovement || shown || armature == nullptr) {
    return;
  }
  // The caller's flag keeps a later loop event from adding the three buttons again.
  shown = true;
  armature->Stop();
  const float s = S();
  const engine::Size w = Win();
  for (std::size_t i = 0; i < look.buttons.size(); ++i) {
    auto button = ui::CButton::create(look.buttons[i]);
    if (!button) {
      // A missing picture skips one button; the others keep their place and event, both taken from
      // their own index.
      continue;
    }
    button->m_nPressStyle = ui::CButton::kPressShrink;
    button->SetScale(s);
    button->SetPosition(w.width / 2 + look.buttonX[i] * s, look.buttonY * s);
    const int event = kDrawnEvents[i];
    // `report` is copied because the click comes long after this call has returned.
    button->setButtonEvent(ui::CButton::kClicked, [report, event](ui::CButton::BtEvent) { report(event); });
    panel->AddChild(button);
  }
}

}  // namespace MJ
