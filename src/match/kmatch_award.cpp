#include "match/kmatch_award.h"

#include "engine/action/composite_actions.h"
#include "engine/action/ease.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/scene/director.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/label.h"
#include "match/match_layout.h"
#include "match/match_texts.h"
#include "services/user_interface.h"
#include "ui/screen_scale.h"
#include "ui/shake.h"
#include "util/string_format.h"

namespace match {

namespace {

constexpr const char* kFont = "arial";

engine::Ref<engine::Label> TextLabel(const std::string& text, float size, engine::Size box = {}) {
  auto label =
      engine::Label::Create(text, kFont, size, box, engine::TextAlignment::kLeft, engine::VerticalAlignment::kTop);
  if (label) {
    label->SetColor(CKMatchAward::kTextColour);
  }
  return label;
}

}  // namespace

engine::Ref<CKMatchAward> CKMatchAward::create(const KMATCH_RULE& rule, const std::vector<MATCH_COIN>& coins,
                                               int rank) {
  return ui::CreateInitialised<CKMatchAward>(rule, coins, rank);
}

std::string CKMatchAward::CoinText(const MATCH_COIN& coin) {
  if (coin.name == kVoucherName) {
    return Tavik::string_format2_t("%.2f  %s%s", coin.amount / 100.0, coin.unit.c_str(), coin.name.c_str());
  }
  return Tavik::string_format2_t("%d  %s%s", coin.amount, coin.unit.c_str(), coin.name.c_str());
}

bool CKMatchAward::init(const KMATCH_RULE& rule, const std::vector<MATCH_COIN>& coins, int rank) {
  matchName_ = rule.name;
  rank_ = rank;
  coins_ = coins;
  if (!ui::CBaseLayer::init()) {
    return false;
  }
  const float s = ui::ScreenScale();
  const engine::Vec2 c = WindowCentre();

  if (auto board = engine::Sprite::Create("game/common/TableKMatch/awardBG.png")) {
    board->SetScale(s);
    board->SetPosition(c);
    AddChild(board);
  }
  if (auto seal = engine::Sprite::Create("platform/match/yinzhang.png")) {
    const engine::Vec2 p = c + engine::Vec2{320 * s, -90 * s};
    seal->SetScale(2 * s);
    seal->SetPosition(p + engine::Vec2{50 * s, 50 * s});
    seal->RunAction(engine::Ease::In(
        engine::Parallel::Create({engine::ScaleTo::Create(0.5f, s), engine::MoveTo::Create(0.5f, p)}).get(), 4));
    AddChild(seal, 2);
  }
  if (auto line = TextLabel("    恭喜您在  " + matchName_ + "  中荣获", 40, {800, 400})) {
    line->SetAnchorPoint({0, 1});
    line->SetPosition(c + engine::Vec2{-400, 110});
    AddChild(line, 1);
  }
  if (auto name = TextLabel(IUser::shareLocalUser()->getName() + "：", 40 * s)) {
    name->SetAnchorPoint({0, 0.5f});
    name->SetPosition(c + engine::Vec2{-395 * s, 170 * s});
    AddChild(name, 1);
  }
  if (auto number =
          engine::DigitLabel::Create(std::to_string(rank_), "game/common/TableMatch/number.png", 57, 83, '0')) {
    number->SetAnchorPoint({0.5f, 0.5f});
    number->SetScale(s);
    number->SetPosition(c + engine::Vec2{0, -10 * s});
    AddChild(number, 1);
  }
  const engine::Vec2 packetAt = c + engine::Vec2{0, -170 * s};
  glow_ = engine::Sprite::Create("game/common/TableMatch/hongbaoLight.png");
  hongBao_ = engine::Sprite::Create("game/common/TableMatch/hongbao.png");
  if (glow_) {
    glow_->SetScale(s);
    glow_->SetPosition(packetAt);
    glow_->SetVisible(false);
    glow_->RunAction(engine::RepeatForever::Create(engine::RotateBy::Create(2.0f, 360).get()));
    AddChild(glow_, 3);
  }
  if (hongBao_) {
    hongBao_->SetScale(s);
    hongBao_->SetPosition(packetAt);
    hongBao_->SetVisible(false);
    hongBao_->RunAction(engine::RepeatForever::Create(
        engine::Sequence::Create({engine::ScaleTo::Create(0.7f, 1.1f * s), engine::ScaleTo::Create(0.7f, s)}).get()));
    AddChild(hongBao_, 4);
  }
  RunAction(engine::Sequence::Create(
      {engine::Delay::Create(0.5f), ui::CShake::create(0.2f, 10), engine::Call::Create([this] { OnShowHongBao(); })}));
  return true;
}

void CKMatchAward::OnShowHongBao() {
  if (hongBao_) {
    hongBao_->SetVisible(true);
  }
  if (glow_) {
    glow_->SetVisible(true);
  }
  notShown_ = false;
}

void CKMatchAward::touchEnded(const engine::Touch&) {
  if (notShown_ || clicked_ || opening_) {
    return;
  }
  OnHongBaoClick();
}

void CKMatchAward::OnHongBaoClick() {
  clicked_ = true;
  opening_ = true;
  const float s = ui::ScreenScale();
  for (engine::Sprite* sprite : {hongBao_.get(), glow_.get()}) {
    if (sprite != nullptr) {
      sprite->StopAllActions();
      sprite->RunAction(engine::ScaleTo::Create(0.5f, 2 * s));
    }
  }
  RunAction(engine::Sequence::Create({
      engine::Delay::Create(1.0f),
      engine::Call::Create([this] { OnHongBaoOpen(); }),
      engine::Delay::Create(0.5f),
      engine::Call::Create([this] { OnHongBaoOpenFinished(); }),
  }));
}

void CKMatchAward::OnHongBaoOpen() {
  for (engine::Ref<engine::Sprite>* sprite : {&hongBao_, &glow_}) {
    if (*sprite) {
      (*sprite)->RemoveFromParent(true);
      *sprite = nullptr;
    }
  }
  const float s = ui::ScreenScale();
  opened_ = engine::Sprite::Create("game/common/TableMatch/hongbao02.png");
  if (opened_) {
    opened_->SetScale(2 * s);
    opened_->SetPosition(WindowCentre() + engine::Vec2{0, -170 * s});
    AddChild(opened_, 4);
  }
}

void CKMatchAward::OnHongBaoOpenFinished() {
  const float s = ui::ScreenScale();
  const engine::Vec2 c = WindowCentre();
  const float count = static_cast<float>(coins_.size());
  if (opened_) {
    opened_->RunAction(engine::Sequence::Create({engine::Delay::Create(0.2f * count), engine::FadeOut::Create(0.5f)}));
  }
  opening_ = false;
  for (std::size_t i = 0; i < coins_.size(); ++i) {
    auto label = TextLabel(CoinText(coins_[i]), 30 * s);
    if (!label) {
      continue;
    }
    const float index = static_cast<float>(i);
    label->SetAnchorPoint({0, 0.5f});
    const engine::Vec2 start = c + engine::Vec2{-label->ContentSize().width / 2, -50 * s};
    const engine::Vec2 end = c + engine::Vec2{-350 * s, -100 * s - 50 * s * index};
    label->SetPosition(start);
    label->SetVisible(false);
    label->RunAction(engine::Sequence::Create({
        engine::Delay::Create(0.2f * index),
        engine::Show::Create(),
        engine::BezierTo::Create(0.5f, start + engine::Vec2{100 * s, 200 * s}, end, end),
    }));
    AddChild(label, 5);
  }
  RunAction(engine::Sequence::Create(
      {engine::Delay::Create(0.2f * count + 0.5f), engine::Call::Create([this] { OnCreateBtns(); })}));
}

void CKMatchAward::OnCreateBtns() {
  AddResultButtons(*this, 140, 6, [this](ResultChoice choice) { OnChoice(static_cast<Event>(choice)); });
}

void CKMatchAward::OnChoice(Event event) {
  // The owner may drop the popup while it is told.
  engine::Ref<CKMatchAward> keep(this);
  Report(event);
  if (event == kReturn) {
    RemoveFromParent(true);
  }
}

void CKMatchAward::Report(Event event) {
  if (callback_) {
    callback_(event, this);
  }
}

}  // namespace match
