/*
 * Builds the pass-win panel in one of two forms and reports the clicked button through a callback.
 * Both forms show the gold; the question and the buttons are added only for the deciding player.
 * The panel sends nothing itself: its owner sets m_fnCallback after create and acts on the choice.
 */
#include "games/national_2p/view/guo_hu_panel.h"

#include <cstdio>
#include <string>

#include "engine/widget/label.h"
#include "games/common/screen.h"
#include "games/mahjong/view/table_parts.h"

namespace GB2PMJ {

namespace {

constexpr const char* kOwnBackground = "game/gb2pmj/GuoHu/BGSelf.png";
constexpr const char* kOtherBackground = "game/gb2pmj/GuoHu/BGOther.png";
constexpr const char* kGoldDigits = "game/gb2pmj/GuoHu/NumberGold.png";
constexpr const char* kDoubleButton = "game/gb2pmj/GuoHu/button_jiabei.png";
constexpr const char* kWinButton = "game/gb2pmj/GuoHu/button_hu.png";
constexpr float kQuestionSize = 24;

}  // namespace

engine::Ref<GuoHuPanel> GuoHuPanel::create(bool own, int gold, int fan, bool noDouble) {
  auto panel = engine::MakeRef<GuoHuPanel>();
  if (!panel->init(own, gold, fan, noDouble)) {
    return nullptr;
  }
  return panel;
}

bool GuoHuPanel::init(bool own, int gold, int fan, bool noDouble) {
  const engine::Size w = games::Win();
  background_ = MJ::AddPicture(this, own ? kOwnBackground : kOtherBackground, {w.width / 2, w.height / 2}, 1);
  // The other parts hang on the background, so without it the layer stays empty and the button
  // pointers null, yet create still succeeds.
  if (!background_) {
    return true;
  }
  const float bh = background_->ContentSize().height;
  MJ::AddDigits(background_.get(), kGoldDigits, 21, 31, std::to_string(gold),
                own ? engine::Vec2{214, bh - 88} : engine::Vec2{202, bh - 209}, 1, {0, 1});
  if (!own) {
    return true;
  }
  // Ten characters of three UTF-8 bytes, two spaces, at most 11 for the number and the ending zero
  // make 44 bytes, well within 96.
  char question[96];
  std::snprintf(question, sizeof question, "合计 %d 番，您要加倍吗？", fan);
  if (auto label = engine::Label::Create(question, "arial", kQuestionSize)) {
    label->SetAnchorPoint({0, 1});
    label->SetPosition(122, bh - 162);
    background_->AddChild(label);
  }
  double_ = ui::CButton::create(kDoubleButton);
  if (double_) {
    double_->SetPosition(152, 63);
    double_->m_nPressStyle = ui::CButton::kPressShrink;
    double_->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) { OnJiaBeiClicked(); });
    // With noDouble set the button stays in place but is disabled, which leaves the win as the
    // choice.
    double_->setEnabled(!noDouble);
    background_->AddChild(double_);
  }
  win_ = ui::CButton::create(kWinButton);
  if (win_) {
    win_->SetPosition(361, 63);
    win_->m_nPressStyle = ui::CButton::kPressShrink;
    win_->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) { OnHuClicked(); });
    background_->AddChild(win_);
  }
  return true;
}

void GuoHuPanel::OnHuClicked() {
  // The callback can make the owner drop this panel, so nothing that uses its members may follow
  // the call.
  if (m_fnCallback) {
    m_fnCallback(kWin);
  }
}

void GuoHuPanel::OnJiaBeiClicked() {
  if (m_fnCallback) {
    m_fnCallback(kDouble);
  }
}

}  // namespace GB2PMJ
