/*
 * Shows the won goods for two and a half seconds and then removes itself, with no input needed.
 * init builds everything and starts two sets of actions, one on each prize and one on the node
 * that holds them; the latter ends in onCloseEvent, which runs the callback. The callback
 * therefore has to be set before that time is up.
 */
#include "lobby/lottery_prize.h"

#include "engine/action/composite_actions.h"
#include "engine/action/ease.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/layout/armature.h"
#include "lobby/lottery_item.h"
#include "lobby/node_helpers.h"

engine::Ref<CLotteryPrize> CLotteryPrize::create(const plovex::QVM_GOODS_LIST& goods) {
  engine::Ref<CLotteryPrize> prize(new CLotteryPrize());
  return prize->init(goods) ? prize : nullptr;
}

CLotteryPrize::CLotteryPrize() : KeyBackLayerT(engine::Color4B{0, 0, 0, 150}) {}

CLotteryPrize::~CLotteryPrize() {
  // The animation file is given back only if this pop-up managed to add it.
  if (animationLoaded_) {
    engine::ArmatureLibrary::instance().RemoveFile(kAnimationFile);
  }
}

bool CLotteryPrize::init(const plovex::QVM_GOODS_LIST& goods) {
  using namespace engine;
  lobby::MakeVeil(this, 150);
  const Size win = lobby::WinSize();
  content_ = Node::Create();
  // The fade runs on this node alone, so opacity must cascade through it, the burst and each item
  // to reach the pictures. The veil is the layer itself and stays at full strength until removal.
  content_->SetCascadeOpacityEnabled(true);
  AddChild(content_);
  animationLoaded_ = ArmatureLibrary::instance().AddFile(kAnimationFile);
  auto burst = Armature::Create("zhuanpanAnimation");
  burst->Play("Animation3", 0);
  burst->SetPosition(lobby::WinCentre());
  burst->SetCascadeOpacityEnabled(true);
  content_->AddChild(burst);
  const auto& items = goods.items.items();
  // Centres the row at a pitch of 250: in a window 1000 wide, three prizes give x0 = 500 - 250 =
  // 250 and stand at 250, 500 and 750. A single prize stands at 500.
  const float x0 = win.width / 2 - 125.0f * (static_cast<float>(items.size()) - 1);
  for (std::size_t k = 0; k < items.size(); ++k) {
    auto item = CLotteryItemWithText::create();
    item->setData(items[k]);
    item->SetCascadeOpacityEnabled(true);
    item->SetPosition(x0 + 250.0f * k, win.height / 2);
    item->SetScale(0);
    // The steps last 0.7 + 1.3 + 0.5 = 2.5 seconds. The flight to the corner starts at second 2,
    // together with the fade of content_ below; change both timings together, and kLifetime with
    // them.
    item->RunAction(Sequence::Create({
        Ease::BackOut(ScaleTo::Create(0.7f, 2)),
        Delay::Create(1.3f),
        Parallel::Create({ScaleTo::Create(0.5f, 0.5f), MoveTo::Create(0.5f, {50, win.height - 50})}),
    }));
    content_->AddChild(item);
  }
  content_->RunAction(
      Sequence::Create({Delay::Create(2), FadeOut::Create(0.5f), Call::Create([this] { onCloseEvent(); })}));
  SetTouchEnabled(true);
  lobby::PlayEffect("GameSound/lotteryPrizeEff.mp3");
  return true;
}

void CLotteryPrize::onCloseEvent() {
  if (callback_) {
    callback_();
  }
  // Leaving the parent may drop the last reference, so this one keeps the object alive until the
  // function returns.
  engine::Ref<engine::Node> keep(this);
  RemoveFromParent();
}
