/*
 * Shows a reward as a timed layer. create runs init, which plays the sound and animation for the
 * goods type, puts the message board on top and starts the countdown to the layer's own removal.
 * The layer claims every touch offered to it while it stands. The voucher animation file is loaded
 * on demand and released in the destructor.
 */
#include "lobby/prize_coin.h"

#include <string>

#include "engine/action/composite_actions.h"
#include "engine/action/ease.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/layout/armature.h"
#include "engine/system/random.h"
#include "lobby/node_helpers.h"
#include "protocol/data_records.h"
#include "ui/animate_packer.h"
#include "util/string_format.h"

std::string PrizeCoinMessage(int type, int amount) {
  switch (type) {
    case plovex::kGoodsGold:
      return Tavik::string_format2_t("恭喜您获得%d金币奖励", amount);
    case plovex::kGoodsVoucher:
      // Voucher amounts are in hundredths: 250 reads as 2.5, and 100 as 1 because %g drops
      // trailing zeros.
      return Tavik::string_format2_t("恭喜您获得%g个栩栩券奖励", amount / 100.0);
    case plovex::kGoodsRedPacket:
      return Tavik::string_format2_t("恭喜您获得%d个红包奖励", amount);
    case plovex::kGoodsMembershipDays:
      return Tavik::string_format2_t("恭喜您获得%d天会员奖励", amount);
    default:
      return "未知的奖励";
  }
}

engine::Ref<CPrizeCoin> CPrizeCoin::create(int type, int amount, const char* text) {
  engine::Ref<CPrizeCoin> coin(new CPrizeCoin());
  return coin->init(type, amount, text) ? coin : nullptr;
}

CPrizeCoin::CPrizeCoin() : engine::ColorLayer(engine::Color4B{0, 0, 0, 95}) {}

CPrizeCoin::~CPrizeCoin() {
  // Only a layer whose AddFile call succeeded removes the file again.
  if (voucherLoaded_) {
    engine::ArmatureLibrary::instance().RemoveFile(kVoucherFile);
  }
}

bool CPrizeCoin::init(int type, int amount, const char* text) {
  if (type == plovex::kGoodsGold) {
    lobby::PlayEffect("GameSound/goldEff.mp3");
  }
  lobby::MakeVeil(this, 95);
  SetTouchEnabled(true);
  if (type == plovex::kGoodsGold) {
    createGoldAni();
  } else if (type == plovex::kGoodsVoucher) {
    createVexaTicketAni();
  }
  // A text of the caller's is shown as it stands, never used as a format.
  const std::string message = text != nullptr && *text != '\0' ? std::string(text) : PrizeCoinMessage(type, amount);
  if (engine::Sprite* board = lobby::PlaceSprite(this, "common/coinAni/coinTipBk.png", lobby::WinCentre())) {
    const engine::Size size = board->ContentSize();
    lobby::PlaceLabel(board, message, 26, {size.width / 2, size.height / 2});
  }
  // The lifetime outlasts the coin rain: the longest wait of 0.799 s plus 0.8, 0.5333 and 0.8 s of
  // movement ends at about 2.93 s.
  RunAction(engine::Sequence::Create({engine::Delay::Create(kLifetime), engine::RemoveNode::Create()}));
  return true;
}

void CPrizeCoin::createGoldAni() {
  using namespace engine;
  const Size win = lobby::WinSize();
  ui::AnimatePacker* packer = ui::AnimatePacker::getInstance();
  for (int i = 0; i < kCoins; ++i) {
    auto coin = Sprite::Create();
    const long kind = Random::Next() % 7;
    if (auto spin = packer->getAnimate(Tavik::string_format2_t("coinAni%ld", kind))) {
      // RepeatForever needs an interval action. A coin without one still falls, but gets no spin.
      if (auto* interval = dynamic_cast<IntervalAction*>(spin.get())) {
        coin->RunAction(RepeatForever::Create(interval));
      }
    }
    // The window must be at least one unit wide, as a remainder by zero is undefined.
    const float x = static_cast<float>(Random::Next() % static_cast<long>(win.width));
    const float wait = static_cast<float>(Random::Next() % 800) / 1000;
    coin->SetPosition(x, win.height + 100);
    // Runs beside the endless spin: after a wait of up to 0.799 s the coin drops from above the
    // window to its bottom edge, bounces to a third of the height while slowing, then speeds up
    // and leaves below.
    coin->RunAction(Sequence::Create({
        Delay::Create(wait),
        MoveTo::Create(0.8f, {x, 0}),
        Ease::Out(MoveTo::Create(0.5333f, {x, win.height / 3}), 2),
        Ease::In(MoveTo::Create(0.8f, {x, -100}), 2),
    }));
    AddChild(coin);
  }
}

void CPrizeCoin::createVexaTicketAni() {
  // The file has to be in the library before the armature is created from it by name.
  voucherLoaded_ = engine::ArmatureLibrary::instance().AddFile(kVoucherFile);
  auto ticket = engine::Armature::Create("vexaquan");
  ticket->Play("Animation1", 1);
  ticket->SetPosition(lobby::WinCentre());
  AddChild(ticket);
}
