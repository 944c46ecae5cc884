/*
 * Shows the end of a knockout match as a dimmed layer over the table area, with everything laid
 * out on one panel picture. createAndShow builds the dialog, init places the texts and buttons at
 * fixed points of the panel, and addPrizeRow then centres the prizes it knows. The buttons lead
 * back to the table that was passed in as parent, which is kept as a plain pointer. Leaving and
 * signing up close the dialog first, while the share handler itself does not close it.
 */
#include "games/fish/view/dlg_match_award.h"

#include <algorithm>
#include <array>

#include "engine/widget/digit_label.h"
#include "engine/widget/label.h"
#include "games/fish/view/my_kmatch.h"
#include "games/fish/view/table_area.h"
#include "games/fish/view/texts.h"
#include "services/user_interface.h"
#include "table/table_base.h"
#include "ui/button.h"

namespace Fish {

namespace {

constexpr char kPanel[] = "match_award_bg.png";
constexpr char kVoucherName[] = "match_award_name1.png";
constexpr char kGoldName[] = "match_award_name2.png";
constexpr char kRankDigits[] = "game/fish/img/match_end_num.png";
constexpr char kPrizeDigits[] = "game/fish/img/match_award_num.png";
constexpr engine::Color3B kNameColour{158, 251, 255};
constexpr std::uint8_t kDimAlpha = 180;
constexpr float kButtonY = 95;
constexpr float kPrizeRowY = 189;
constexpr float kPrizeGap = 20;
constexpr float kAmountGap = 10;

}  // namespace

DlgMatchAward* DlgMatchAward::createAndShow(CTableBase* parent, int z, int rank,
                                            const plovex::QVM_MATCH_COIN_LIST& coins) {
  if (parent == nullptr) {
    return nullptr;
  }
  auto dialog = engine::MakeRef<DlgMatchAward>(parent);
  if (!dialog->init(rank, coins)) {
    return nullptr;
  }
  parent->AddChild(dialog, z);
  // The parent holds the dialog from here on; the caller gets a plain pointer that is good only
  // while the dialog stays on the table.
  return dialog.get();
}

DlgMatchAward::DlgMatchAward(CTableBase* table)
    : OrderedTouchNodeT(engine::Color4B{0, 0, 0, kDimAlpha}), table_(table) {}

bool DlgMatchAward::init(int rank, const plovex::QVM_MATCH_COIN_LIST& coins) {
  SetContentSize(TableArea());
  panel_ = engine::Sprite::CreateWithFrameName(kPanel);
  // The panel is the one picture the dialog cannot do without, since everything else is its child.
  // A missing button or digit picture just leaves its place empty.
  if (!panel_) {
    return false;
  }
  panel_->SetPosition(TableCentre());
  AddChild(panel_);

  auto name = engine::Label::Create(IUser::shareLocalUser()->getName() + ":", "arial", 29);
  name->SetColor(kNameColour);
  name->SetAnchorPoint({0, 0.5f});
  name->SetPosition(72, 358);
  panel_->AddChild(name);
  auto match = engine::Label::Create(MyKmatch::instance().name(), "arial", 35);
  match->SetAnchorPoint({0.5f, 0.5f});
  match->SetPosition(378, 309);
  panel_->AddChild(match);
  if (auto place = engine::DigitLabel::Create(std::to_string(rank), kRankDigits, 24, 35, '0')) {
    place->SetAnchorPoint({0.5f, 0.5f});
    place->SetPosition(203, 255);
    panel_->AddChild(place);
  }

  struct AwardButton {
    const char* frame;
    float x;
    void (DlgMatchAward::*action)();
  };
  constexpr std::array<AwardButton, 3> kButtons{{
      {"match_award_bt1.png", 140, &DlgMatchAward::onShare},
      {"match_award_bt2.png", 341, &DlgMatchAward::onLeave},
      {"match_award_bt3.png", 572, &DlgMatchAward::onSignUp},
  }};
  for (const AwardButton& look : kButtons) {
    auto button = ui::CButton::createWithSpriteFrameName(look.frame);
    if (!button) {
      continue;
    }
    button->m_nPressStyle = ui::CButton::kPressShrink;
    button->setPriority(-1);
    button->SetPosition(look.x, kButtonY);
    // The handler outlives this function and its table of buttons, so it captures a copy of the
    // member pointer and not a reference to the entry.
    const auto action = look.action;
    button->setButtonEvent(ui::CButton::kClicked, [this, action](ui::CButton::BtEvent) { (this->*action)(); });
    panel_->AddChild(button);
  }
  addPrizeRow(coins);
  return true;
}

void DlgMatchAward::addPrizeRow(const plovex::QVM_MATCH_COIN_LIST& coins) {
  auto row = engine::Node::Create();
  // x is the right end of what has been laid out so far. With a picture 100 wide and an amount 84
  // wide, the amount starts at 110 and ends at 194, and a second prize starts at 214.
  float x = 0;
  float height = 0;
  bool first = true;
  for (const plovex::QVM_MATCH_COIN& coin : coins.coins) {
    const bool vouchers = coin.name.str() == kVoucherPrize;
    // Prizes other than vouchers and gold have no name picture here and are left out of the row.
    if (!vouchers && coin.name.str() != kGoldPrize) {
      continue;
    }
    auto picture = engine::Sprite::CreateWithFrameName(vouchers ? kVoucherName : kGoldName);
    auto amount = engine::DigitLabel::Create(PrizeAmountText(coin.amount, vouchers), kPrizeDigits, 28, 48, '.');
    // A prize is shown with both parts or not at all. This is tested before x moves, so a skipped
    // prize leaves no hole.
    if (!picture || !amount) {
      continue;
    }
    // The gap goes in front of each prize but the first, so x ends as the exact width of the row,
    // with no gap behind it to push the row off centre.
    if (!first) {
      x += kPrizeGap;
    }
    first = false;
    // Picture and amount are both anchored at their left middle and stand at height 0, so parts of
    // different heights share one middle line.
    picture->SetAnchorPoint({0, 0.5f});
    picture->SetPosition(x, 0);
    row->AddChild(picture);
    x += picture->ContentSize().width + kAmountGap;
    amount->SetAnchorPoint({0, 0.5f});
    amount->SetPosition(x, 0);
    row->AddChild(amount);
    x += amount->ContentSize().width;
    height = std::max({height, picture->ContentSize().height, amount->ContentSize().height});
  }
  // Still true when no prize was laid out; the row is then dropped and prizeRow_ stays null.
  if (first) {
    return;
  }
  row->SetContentSize({x, height});
  // Centres the row by its summed width: 194 on a panel 700 wide starts at 253.
  row->SetPosition((panel_->ContentSize().width - x) / 2, kPrizeRowY);
  panel_->AddChild(row);
  prizeRow_ = row;
}

void DlgMatchAward::onShare() {
  table_->KMatchShare();
}

void DlgMatchAward::onLeave() {
  // The button that called lives on until its handler returns.
  engine::Ref<engine::Node> keep(this);
  // The table is read out first, so that nothing after the removal goes through the dialog's
  // members.
  CTableBase* table = table_;
  RemoveFromParent();
  table->SendLeaveSceneRequest();
}

void DlgMatchAward::onSignUp() {
  // The button that called lives on until its handler returns.
  engine::Ref<engine::Node> keep(this);
  CTableBase* table = table_;
  // The award is gone from the table before the sign-up request goes out, so whatever the request
  // brings up does not meet it there.
  RemoveFromParent();
  table->SendKMatchSignUp();
}

}  // namespace Fish
