/*
 * Plays the red packet as a chain of timed steps: hidden sprites are revealed after a shake, a
 * touch enlarges them, an opened picture replaces them, and the prizes fly into a list. Apart from
 * the touch, the steps are call actions run on the layer itself, so the chain moves on only while
 * the layer's actions run. The flags gate the touch, and coins_ holds the prizes until the packet
 * has opened. A picture or label that can't be created is skipped and the chain goes on.
 */
#include "match/red_packet_award.h"

#include <utility>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "match/match_layout.h"
#include "ui/screen_scale.h"
#include "ui/shake.h"

namespace match {

namespace {

constexpr const char* kFont = "arial";
constexpr float kPacketBelowCentre = 170;

}  // namespace

engine::Ref<engine::Label> CRedPacketAward::TextLabel(const std::string& text, float size, engine::Size box) {
  auto label =
      engine::Label::Create(text, kFont, size, box, engine::TextAlignment::kLeft, engine::VerticalAlignment::kTop);
  if (label) {
    label->SetColor(kTextColour);
  }
  return label;
}

void CRedPacketAward::AddRedPacket(std::vector<MATCH_COIN> coins) {
  coins_ = std::move(coins);
  const float s = ui::ScreenScale();
  const engine::Vec2 packetAt = WindowCentre() + engine::Vec2{0, -kPacketBelowCentre * s};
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
}

void CRedPacketAward::OnShowHongBao() {
  if (hongBao_) {
    hongBao_->SetVisible(true);
  }
  if (glow_) {
    glow_->SetVisible(true);
  }
  notShown_ = false;
}

void CRedPacketAward::touchEnded(const engine::Touch&) {
  // clicked_ is not reset, so later touches are ignored even after opening_ has gone back to
  // false.
  if (notShown_ || clicked_ || opening_) {
    return;
  }
  OnHongBaoClick();
}

void CRedPacketAward::OnHongBaoClick() {
  clicked_ = true;
  opening_ = true;
  const float s = ui::ScreenScale();
  for (engine::Sprite* sprite : {hongBao_.get(), glow_.get()}) {
    if (sprite != nullptr) {
      // Without this the endless pulse would go on setting the scale and fight the growth below.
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

void CRedPacketAward::OnHongBaoOpen() {
  // Walks pointers to the members, not copies, so that the members themselves end up null.
  for (engine::Ref<engine::Sprite>* sprite : {&hongBao_, &glow_}) {
    if (*sprite) {
      (*sprite)->RemoveFromParent(true);
      *sprite = nullptr;
    }
  }
  const float s = ui::ScreenScale();
  opened_ = engine::Sprite::Create("game/common/TableMatch/hongbao02.png");
  if (opened_) {
    // Twice the size, as the closed packet has just grown to, so the swap makes no jump.
    opened_->SetScale(2 * s);
    opened_->SetPosition(WindowCentre() + engine::Vec2{0, -kPacketBelowCentre * s});
    AddChild(opened_, 4);
  }
}

void CRedPacketAward::OnHongBaoOpenFinished() {
  const float s = ui::ScreenScale();
  const engine::Vec2 c = WindowCentre();
  const float count = static_cast<float>(coins_.size());
  if (opened_) {
    opened_->RunAction(engine::Sequence::Create({engine::Delay::Create(0.2f * count), engine::FadeOut::Create(0.5f)}));
  }
  opening_ = false;
  prizesShown_ = true;
  for (std::size_t i = 0; i < coins_.size(); ++i) {
    auto label = TextLabel(PrizeLine(coins_[i]), 30 * s);
    if (!label) {
      continue;
    }
    // Counts coins, not labels: a label that fails leaves its row and its turn empty.
    const float index = static_cast<float>(i);
    label->SetAnchorPoint({0, 0.5f});
    // The anchor is at the left edge, so half the width is taken off to centre the text.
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
  // With 3 coins the last label starts at 0.4 s and lands at 0.9 s; this call comes at 1.1 s. With
  // no coins it comes after 0.5 s.
  RunAction(engine::Sequence::Create(
      {engine::Delay::Create(0.2f * count + 0.5f), engine::Call::Create([this] { OnPrizesLanded(); })}));
}

}  // namespace match
