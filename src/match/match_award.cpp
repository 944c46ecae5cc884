#include "match/match_award.h"

#include "engine/action/composite_actions.h"
#include "engine/action/ease.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/scene/director.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/label.h"
#include "match/match_texts.h"
#include "match/screenshot_share.h"
#include "services/game_traits.h"
#include "ui/button.h"
#include "ui/screen_scale.h"
#include "ui/shake.h"
#include "util/string_format.h"

namespace match {

namespace {

constexpr const char* kFont = "arial";
constexpr const char* kDefaultMatchPicture = MatchResData::kDefaultMatchNamePicture;

engine::Vec2 Centre() {
  const engine::Size window = engine::Director::instance().WinSize();
  return {window.width / 2, window.height / 2};
}

engine::Ref<engine::Label> TextLabel(const std::string& text, float size) {
  auto label = engine::Label::Create(text, kFont, size);
  if (label) {
    label->SetColor(CMatchAward::kTextColour);
  }
  return label;
}

}  // namespace

engine::Ref<CMatchAward> CMatchAward::create(int gameId, std::string matchPicture, const MATCH_PERSONAL_STATE& standing,
                                             const std::vector<MATCH_COIN>& coins) {
  return ui::CreateInitialised<CMatchAward>(gameId, std::move(matchPicture), standing, coins);
}

std::string CMatchAward::CoinText(const MATCH_COIN& coin) {
  if (coin.name != kVoucherName) {
    return Tavik::string_format2_t("%d  %s%s", coin.amount, coin.unit.c_str(), coin.name.c_str());
  }
  if (coin.amount % 100 != 0) {
    return Tavik::string_format2_t("%.02f%s%s ", coin.amount / 100.0, coin.unit.c_str(), coin.name.c_str());
  }
  return Tavik::string_format2_t("%d%s%s ", coin.amount / 100, coin.unit.c_str(), coin.name.c_str());
}

std::string CMatchAward::ShareText(int gameId, int rank) {
  return Tavik::string_format2_t("我在%s比赛中荣获第%d名，还得到了系统奖品，小伙伴们都嫉妒死了！",
                                 GameTraits::GetGameName(gameId).c_str(), rank);
}

bool CMatchAward::init(int gameId, std::string matchPicture, const MATCH_PERSONAL_STATE& standing,
                       const std::vector<MATCH_COIN>& coins) {
  gameId_ = gameId;
  coins_ = coins;
  rank_ = standing.rank;
  if (!ui::CBaseLayer::init()) {
    return false;
  }
  const float s = ui::ScreenScale();
  const engine::Vec2 c = Centre();

  if (auto board = engine::Sprite::Create("game/common/TableMatch/awardBG.png")) {
    board->SetScale(s);
    board->SetPosition(c);
    AddChild(board);
  }
  if (auto seal = engine::Sprite::Create("platform/match/yinzhang.png")) {
    const engine::Vec2 p = c + engine::Vec2{320 * s, -170 * s};
    seal->SetScale(2 * s);
    seal->SetPosition(p + engine::Vec2{50 * s, 50 * s});
    seal->RunAction(engine::Ease::In(
        engine::Parallel::Create({engine::ScaleTo::Create(0.5f, s), engine::MoveTo::Create(0.5f, p)}).get(), 4));
    AddChild(seal, 2);
  }
  if (matchPicture.empty()) {
    matchPicture = kDefaultMatchPicture;
  }
  if (auto picture = engine::Sprite::Create(matchPicture)) {
    picture->SetScale(s);
    picture->SetPosition(c + engine::Vec2{26 * s, 87 * s});
    AddChild(picture, 1);
  }
  if (auto name = TextLabel(standing.name + "：", 40 * s)) {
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

void CMatchAward::OnShowHongBao() {
  if (hongBao_) {
    hongBao_->SetVisible(true);
  }
  if (glow_) {
    glow_->SetVisible(true);
  }
  notShown_ = false;
}

void CMatchAward::touchEnded(const engine::Touch&) {
  if (prizesShown_) {
    RemoveFromParent(true);
    return;
  }
  if (notShown_ || clicked_ || opening_) {
    return;
  }
  OnHongBaoClick();
}

void CMatchAward::OnHongBaoClick() {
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

void CMatchAward::OnHongBaoOpen() {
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
    opened_->SetPosition(Centre() + engine::Vec2{0, -170 * s});
    AddChild(opened_, 4);
  }
}

void CMatchAward::OnHongBaoOpenFinished() {
  const float s = ui::ScreenScale();
  const engine::Vec2 c = Centre();
  const float count = static_cast<float>(coins_.size());
  if (opened_) {
    opened_->RunAction(engine::Sequence::Create({engine::Delay::Create(0.2f * count), engine::FadeOut::Create(0.5f)}));
  }
  opening_ = false;
  prizesShown_ = true;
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
      {engine::Delay::Create(0.2f * count + 0.5f), engine::Call::Create([this] { OnCreateFenXiang(); })}));
}

void CMatchAward::OnCreateFenXiang() {
  const float s = ui::ScreenScale();
  auto share = ui::CButton::create("game/common/TableMatch/fenxiang.png");
  if (!share) {
    return;
  }
  share->SetScale(s);
  share->m_nPressStyle = ui::CButton::kPressShrink;
  share->SetPosition(Centre() + engine::Vec2{0, -250 * s});
  share->setButtonEvent(ui::CButton::kClicked,
                        [this, button = share.get()](ui::CButton::BtEvent) { OnFenXiangClick(button); });
  AddChild(share, 6);
}

void CMatchAward::OnFenXiangClick(engine::Node* /*sender*/) {
  ShareScreenshot(ShareText(gameId_, rank_));
}

}  // namespace match
