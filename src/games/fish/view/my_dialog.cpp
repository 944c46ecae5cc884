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
// The band at the foot of a cell that its number reaches up to (digits 26 high centred 7 above the foot), and the
// cell's rim that the picture keeps clear of.
constexpr float kNumberBand = 20;
constexpr float kCellRim = 4;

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
    // The picture keeps to the cell above the number's band, clear of the cell's rim. A fish is drawn head down and
    // turned a quarter, so its height (its length) lies across the cell and its width upright: a long fish is shrunk
    // until it fits across, a broad one until it fits upright.
    const engine::Size size = picture->ContentSize();
    const float across = c - 2 * kCellRim;
    const float upright = c - kNumberBand - kCellRim;
    const bool turned = picture->Rotation() != 0;
    const float wide = turned ? size.height : size.width;
    const float tall = turned ? size.width : size.height;
    float scale = 1;
    if (wide > across) {
      scale = across / wide;
    }
    if (tall * scale > upright) {
      scale = upright / tall;
    }
    picture->SetScale(scale);
    picture->SetPosition(c / 2, kNumberBand + upright / 2);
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
