/*
 * Shows how a round ended, in one of two layouts chosen by whether somebody won. A win builds a
 * card with the winner's tiles, a scrolling list of scored rows, summary lines, the gold change
 * and four buttons; a draw builds an animation with three buttons straight on the panel. Clicks
 * end in small handlers that pass an event number to the stored callback, while the arrow is
 * handled inside the panel by scrolling the list.
 */
#include "games/mahjong/view/national_result_panel.h"

#include <algorithm>

#include "engine/layout/armature.h"
#include "engine/widget/label.h"
#include "games/common/screen.h"
#include "games/mahjong/view/table_parts.h"

namespace MJ {

namespace {

constexpr engine::Color3B kTextColour{0, 182, 195};
constexpr float kFontSize = 20;
constexpr WinnerRowPlaces kTileRow = {.firstMeldX = 100, .y = 335, .meldStep = 118, .handStep = 35, .winningGap = 8};
constexpr engine::Size kPatternView{272, 225};
constexpr engine::Vec2 kPatternAt{39, 49};
constexpr float kRowHeight = 37;
constexpr float kSummaryTop = 274;
constexpr float kSummaryStep = 40;
constexpr float kGoldDigitWidth = 16;
constexpr float kScrollSeconds = 0.3f;
// The callback receives these numbers, so its receiver has to agree with them.
enum Event : int { kContinue = 0, kBack = 1, kChangeTable = 2, kShare = 3 };

// `at` is the lower left corner of the text, since the anchor is set to {0, 0}.
engine::Ref<engine::Label> AddText(engine::Node* parent, const std::string& text, engine::Vec2 at) {
  auto label = engine::Label::Create(text, "arial", kFontSize);
  if (label) {
    label->SetColor(kTextColour);
    label->SetAnchorPoint({0, 0});
    label->SetPosition(at);
    parent->AddChild(label);
  }
  return label;
}

}  // namespace

engine::Ref<NationalResultPanel> NationalResultPanel::create(const NationalResultLook& look,
                                                             const NationalResult& result, Callback callback) {
  auto panel = engine::MakeRef<NationalResultPanel>();
  if (!panel->init()) {
    return nullptr;
  }
  panel->SetResult(look, result, std::move(callback));
  return panel;
}

// The parent's child list keeps the button; the returned pointer is just a view of it, null when
// the button could not be created. The member pointer lets one lambda serve whichever handler is
// passed.
ui::CButton* NationalResultPanel::AddButton(engine::Node* parent, const char* picture, engine::Vec2 at,
                                            void (NationalResultPanel::*click)()) {
  auto button = ui::CButton::create(picture);
  if (!button) {
    return nullptr;
  }
  button->m_nPressStyle = ui::CButton::kPressShrink;
  button->SetPosition(at);
  button->setButtonEvent(ui::CButton::kClicked, [this, click](ui::CButton::BtEvent) { (this->*click)(); });
  parent->AddChild(button);
  return button.get();
}

// Children are added and none removed, so this expects a freshly made panel.
void NationalResultPanel::SetResult(const NationalResultLook& look, const NationalResult& result, Callback callback) {
  callback_ = std::move(callback);
  if (result.won) {
    BuildWin(look, result);
  } else {
    BuildDraw(look);
  }
}

void NationalResultPanel::BuildDraw(const NationalResultLook& look) {
  const engine::Size w = games::Win();
  if (auto armature = engine::Armature::Create(look.drawArmature)) {
    armature->Play(look.drawMovement);
    armature->SetPosition(w.width / 2, w.height / 2);
    AddChild(armature);
  }
  AddButton(this, look.backButton, {w.width / 2 - 250, w.height / 2 - 200}, &NationalResultPanel::OnBackClick);
  AddButton(this, look.changeButton, {w.width / 2, w.height / 2 - 200}, &NationalResultPanel::OnChangeTableClick);
  AddButton(this, look.continueButton, {w.width / 2 + 250, w.height / 2 - 200}, &NationalResultPanel::OnContinueClick);
}

void NationalResultPanel::BuildWin(const NationalResultLook& look, const NationalResult& result) {
  const engine::Size w = games::Win();
  card_ = AddPicture(this, result.localWon ? look.cardWin : look.cardLose, {w.width / 2, w.height / 2 + 50}, 1);
  if (!card_) {
    return;
  }
  engine::Sprite* card = card_.get();
  LayWinnerTiles(card, kTileRow, BaseMJCard::kYellow, result.melds, result.hand, result.winningTile);

  auto content = engine::Node::Create();
  const auto rows = result.rows.size();
  // At least the height of the view, so a short list still starts at its top: 5 rows need 185 but
  // get 225, while 8 rows get 296.
  const float height = std::max(kRowHeight * static_cast<float>(rows), kPatternView.height);
  scroll_ = engine::ScrollView::Create(kPatternView, content.get());
  if (scroll_) {
    scroll_->SetDirection(engine::ScrollView::Direction::kVertical);
    scroll_->SetBounceable(false);
    scroll_->SetAnchorPoint({0, 0});
    scroll_->SetPosition(kPatternAt);
    scroll_->SetContentSize({kPatternView.width, height});
    for (std::size_t i = 0; i < rows; ++i) {
      // Rows count down from the top while y grows upward, hence the subtraction: with a height of
      // 296 the first text sits at 268 and the second at 231. The line goes between rows, so the
      // last has none under it.
      const float y = kRowHeight * static_cast<float>(i);
      AddText(content.get(), result.rows[i].first, {28, height - (y + 28)});
      AddText(content.get(), result.rows[i].second, {192, height - (y + 28)});
      if (i + 1 < rows) {
        AddPicture(content.get(), look.line, {18, height - (y + kRowHeight)}, 1, {0, 0});
      }
    }
    // Brings the top of the list into view: 225 - 296 = -71 for 8 rows, and 0 when nothing is
    // hidden. Offset 0 shows the bottom.
    scroll_->SetContentOffset({0, kPatternView.height - height});
    card->AddChild(scroll_);
    // Six rows (222) fit the view; the seventh (259) brings the arrow.
    if (kRowHeight * static_cast<float>(rows) > kPatternView.height) {
      arrow_ = ui::CButton::create(look.arrow);
      if (arrow_) {
        arrow_->SetAnchorPoint({0.5f, 0});
        arrow_->SetPosition(175, 34);
        arrow_->m_nPressStyle = ui::CButton::kPressShrink;
        arrow_->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) { OnArrowClick(); });
        card->AddChild(arrow_);
      }
    }
  }

  float y = kSummaryTop;
  for (std::size_t i = 0; i < result.summary.size(); ++i) {
    AddText(card, result.summary[i], {390, y - 31});
    if (i + 1 < result.summary.size()) {
      AddPicture(card, look.line, {380, y - 40}, 1, {0, 0});
    }
    y -= kSummaryStep;
  }

  const int gold = result.gold;
  // Widened before the sign is turned, because the lowest int has no positive counterpart in int.
  // The digits carry no sign; the plus or minus picture shows it.
  const long long magnitude = gold < 0 ? -static_cast<long long>(gold) : gold;
  const std::string digits = std::to_string(magnitude);
  AddPicture(card, gold < 0 ? look.minus : look.plus, {483, 49}, 1, {0, 0});
  AddDigits(card, look.goldDigits, 16, 27, digits, {gold < 0 ? 505.0f : 510.0f, 50}, 1, {0, 0});
  // The word moves right with the number's length: three digits put it at 48 + 513 = 561.
  AddPicture(card, look.goldWord, {kGoldDigitWidth * static_cast<float>(digits.size()) + 513, 48}, 1, {0, 0});

  // The buttons are children of the card, so their places count from its own corner: 200 apart
  // around its middle, and below its lower edge.
  const float c = card->ContentSize().width / 2;
  AddButton(card, look.shareButton, {c - 300, -35}, &NationalResultPanel::OnShareClick);
  AddButton(card, look.backButton, {c - 100, -35}, &NationalResultPanel::OnBackClick);
  AddButton(card, look.changeButton, {c + 100, -35}, &NationalResultPanel::OnChangeTableClick);
  AddButton(card, look.continueButton, {c + 300, -35}, &NationalResultPanel::OnContinueClick);
}

void NationalResultPanel::OnArrowClick() {
  if (!scroll_) {
    return;
  }
  // The part of the list that does not fit. With 71 hidden, a click at the top goes from -71 to 0,
  // the end; after a drag to -30 the sum would be 41, and the cap at 0 keeps the list from running
  // past its end.
  const float hidden = scroll_->ScrollContentSize().height - kPatternView.height;
  const engine::Vec2 offset = scroll_->ContentOffset();
  scroll_->SetContentOffsetInDuration({offset.x, std::min(offset.y + hidden, 0.0f)}, kScrollSeconds);
}

// Like the other three handlers, this just reports the click: without a callback nothing happens,
// and the panel does not remove itself.
void NationalResultPanel::OnContinueClick() {
  if (callback_) {
    callback_(kContinue);
  }
}

void NationalResultPanel::OnBackClick() {
  if (callback_) {
    callback_(kBack);
  }
}

void NationalResultPanel::OnChangeTableClick() {
  if (callback_) {
    callback_(kChangeTable);
  }
}

void NationalResultPanel::OnShareClick() {
  if (callback_) {
    callback_(kShare);
  }
}

}  // namespace MJ
