#include "games/fish/view/my_dialog.h"

#include <memory>

#include "engine/widget/digit_label.h"
#include "games/fish/messages.h"
#include "games/fish/view/fish_profile.h"
#include "games/fish/view/table_area.h"
#include "ui/button.h"

namespace Fish {

namespace {

constexpr char kPanel[] = "game/fish/img/dlg_bg.png";
constexpr char kStatsTitle[] = "dlg_title_stats.png";
constexpr char kKindsTitle[] = "dlg_title_kinds.png";
constexpr char kClose[] = "dlg_close.png";
constexpr char kCell[] = "dlg_grid.png";
constexpr char kBomb[] = "bomb_1.png";
constexpr char kBombText[] = "text_bomb.png";
constexpr char kNumberDigits[] = "game/fish/img/dlg_num1.png";
constexpr std::uint8_t kDimAlpha = 180;

}  // namespace

MyDialog::MyDialog() : OrderedTouchNodeT(engine::Color4B{0, 0, 0, kDimAlpha}) {}

bool MyDialog::init(bool stats) {
  const engine::Size size = TableArea();
  SetContentSize(size);
  panel_ = engine::Sprite::Create(kPanel);
  if (!panel_) {
    return false;
  }
  panelSize_ = panel_->ContentSize();
  panel_->SetPosition(TableCentre());
  AddChild(panel_);
  if (auto title = engine::Sprite::CreateWithFrameName(stats ? kStatsTitle : kKindsTitle)) {
    title->SetPosition(panelSize_.width / 2, panelSize_.height - 50);
    panel_->AddChild(title);
  }
  if (auto close = ui::CButton::createWithSpriteFrameName(kClose)) {
    close->m_nPressStyle = ui::CButton::kPressShrink;
    close->setPriority(-1);
    close->SetPosition(panelSize_.width - 15, panelSize_.height - 15);
    close->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) { onClickedClose(); });
    panel_->AddChild(close);
  }
  return true;
}

void MyDialog::onClickedClose() {
  engine::Ref<engine::Node> keep(this);
  RemoveFromParent();
}

engine::Vec2 MyDialog::gridPosition(int index) const {
  const int column = index % kGridColumns;
  const int row = index / kGridColumns;
  return {(panelSize_.width - 756) / 2 + 108.0f * static_cast<float>(column),
          panelSize_.height - (149 + 113.0f * static_cast<float>(row))};
}

engine::Ref<engine::Sprite> MyDialog::createItem(int kind, int number, bool kindsDialog) const {
  auto cell = engine::Sprite::CreateWithFrameName(kCell);
  if (!cell) {
    cell = engine::Sprite::Create();
  }
  const float c = cell->ContentSize().width;
  engine::Ref<engine::Sprite> picture;
  if (kind == kBombKind) {
    picture = engine::Sprite::CreateWithFrameName(kBomb);
  } else if (engine::SpriteFrame* frame = FishProfile::find(kind)->firstFrame()) {
    picture = engine::Sprite::CreateWithFrame(frame);
    picture->SetRotation(-90);
  }
  if (picture) {
    picture->SetPosition(c / 2, c / 2);
    // Fish are drawn head down, so their height is their length: a long one is shrunk until it fits the cell.
    const float height = picture->ContentSize().height;
    if (height > c) {
      picture->SetScale(c / height);
    }
    cell->AddChild(picture);
  }
  engine::Ref<engine::Node> label;
  if (kindsDialog && kind == kBombKind) {
    label = engine::Sprite::CreateWithFrameName(kBombText);
  } else {
    label = engine::DigitLabel::Create(std::to_string(number), kNumberDigits, 18, 26, '0');
  }
  if (label) {
    label->SetAnchorPoint({0.5f, 0.5f});
    label->SetPosition(c / 2, 7);
    cell->AddChild(label);
  }
  return cell;
}

}  // namespace Fish
