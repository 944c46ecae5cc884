/*
 * Runs a prize wheel: it asks the lobby server for the prizes, builds the wheel when they arrive,
 * and spins an arrow to the slot the server names. A click on the start button sends the turn
 * request and puts Update in charge, which takes the arrow through speeding up, cruising and
 * stopping. The reply only records the target slot and the prize; the cruise acts on them once the
 * arrow comes round. The player's gold stays locked from the click until the prize panel calls
 * back or the wheel closes, so the win isn't given away early. Both waits for the server end in a
 * time-out that closes the panel.
 */
#include "lobby/lottery.h"

#include <algorithm>
#include <cmath>

#include "engine/action/ease.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/widget/sprite_batch.h"
#include "lobby/goods_text.h"
#include "lobby/lottery_prize.h"
#include "lobby/node_helpers.h"
#include "services/agent_interface.h"
#include "services/event_ids.h"
#include "services/listen.h"
#include "services/user_interface.h"
#include "ui/screen_scale.h"
#include "ui/tip_dialog.h"
#include "util/string_format.h"

namespace {

// Clockwise from the top, as the wheel's pictures turn; 3.14 as the wheel has always placed its slots.
constexpr float kPi = 3.14f;
// The arrow's pace at a speed factor of 1: a round takes 360 / 120 = 3 seconds. The factors set
// during a turn multiply this.
constexpr float kDegreesPerSecond = 120;
constexpr float kLabelRadius = 148;
constexpr float kItemRadius = 220;
constexpr int kDialogZ = 1000;
constexpr int kDialogTouchOrder = -200;
constexpr engine::Vec2 kWheelOffset{-183, -29};

// Sine goes to x and cosine to y because the angle starts at the top and runs clockwise. Slot 3 at
// 90 degrees and radius 220 lands about 220 to the right of the centre, at nearly the same height.
engine::Vec2 OnWheel(engine::Vec2 centre, float degrees, float radius) {
  const float a = degrees * kPi / 180;
  return {centre.x + std::sin(a) * radius, centre.y + std::cos(a) * radius};
}

// Shown for `on` seconds, hidden for `off`, for ever; `lit` says which half comes first.
engine::Ref<engine::Action> Blinking(float on, bool lit) {
  using namespace engine;
  Ref<TimedAction> show = Show::Create();
  Ref<TimedAction> hide = Hide::Create();
  // Both halves last `on` seconds, so 0.5 gives a cycle of one second. Two pictures started with
  // opposite `lit` values swap places at each change.
  return RepeatForever::Create(lit ? Sequence::Create({show, Delay::Create(on), hide, Delay::Create(on)})
                                   : Sequence::Create({hide, Delay::Create(on), show, Delay::Create(on)}));
}

// Callers pass the wheel's parent, not the wheel, so the message stays up when the wheel is
// removed right after it.
void Dialog(engine::Node* parent, const char* text) {
  ui::CTipDialog::popupWithOK(parent, text, nullptr, kDialogZ, kDialogTouchOrder, 400);
}

}  // namespace

engine::Ref<CLottery> CLottery::create() {
  engine::Ref<CLottery> lottery(new CLottery());
  return lottery->init() ? lottery : nullptr;
}

CLottery::CLottery() : KeyBackLayerT(engine::Color4B{0, 0, 0, 150}) {
  services::Listen<plovex::MSG_LOBBY_ROULETTE_DETAIL_REPLY>(
      &weakHost_, [this](plovex::MSG_LOBBY_ROULETTE_DETAIL_REPLY& reply) { OnRouletteDetailReply(reply); });
  services::Listen<plovex::MSG_LOBBY_ROULETTE_TURN_REPLY>(
      &weakHost_, [this](plovex::MSG_LOBBY_ROULETTE_TURN_REPLY& reply) { OnRouletteTurnReply(reply); });
  // A gold value from the server settles a gold turn's cost: the server's value stands from then on.
  INetManage::shareNetMgr()->AddListener(
      services::kEventUserCoinsChanged, [this](int, int, long long, long long) { unsettledCost_ = 0; }, &weakHost_, 0);
  // Loaded before createBK asks for frames by name; the destructor removes it again.
  engine::SpriteFrameCache::instance().AddSheet(kSheet);
  ScheduleOnce(
      "initTimeout", [this](float) { initTimeout(); }, kDetailTimeout);
}

CLottery::~CLottery() {
  // A wheel removed while it holds the gold back (mid-turn, or under its prize) must not leave gold and VIP frozen.
  weakHost_.Unlink();
  // Comes after the unlinking, so the coin event it sends doesn't run this panel's own listener
  // during destruction.
  ReleaseGoldLock();
  engine::SpriteFrameCache::instance().RemoveSheet(kSheet);
}

bool CLottery::init() {
  lobby::MakeVeil(this, 150);
  // Holds the whole wheel apart from the veil, with its anchor in the middle, so that closing can
  // shrink it as one piece towards a point.
  content_ = engine::Layer::Create();
  content_->SetContentSize(lobby::WinSize());
  content_->SetAnchorPoint({0.5f, 0.5f});
  AddChild(content_);
  SetTouchEnabled(true);
  ScheduleUpdate();
  // The wheel itself isn't built yet: createBK waits for the reply to this request, and
  // initTimeout closes the panel if none comes.
  INetManage::shareNetMgr()->SendToLobby(plovex::MSG_LOBBY_ROULETTE_DETAIL_REQUEST());
  return true;
}

void CLottery::initTimeout() {
  if (detailReceived_) {
    return;
  }
  Dialog(Parent(), kDetailFailed);
  OnClosedAction();
}

void CLottery::OnRouletteDetailReply(const plovex::MSG_LOBBY_ROULETTE_DETAIL_REPLY& reply) {
  // Only the first reply counts; another would build a second wheel over the first.
  if (detailReceived_) {
    return;
  }
  Unschedule("initTimeout");
  detailReceived_ = true;
  // Must come before the filling below, which writes into the items and labels made here.
  createBK();
  turnKind_ = reply.turnState;
  // With another kind of turn the state is not set to ready, and OnGoClick ignores the start
  // button.
  if (turnKind_ == kTurnFree || turnKind_ == kTurnVip || turnKind_ == kTurnGold) {
    state_ = State::kReady;
  }
  const auto& slots = reply.prizes->items.items();
  for (std::size_t i = 0; i < slots.size() && i < kSlots; ++i) {
    items_[i]->setData(slots[i]);
    labels_[i]->SetString(lobby::SlotLabelText(slots[i].type, slots[i].amount));
  }
  // Stored before the two update methods, since both read detail_.
  detail_ = reply;
  updateRightGift(reply.turnState);
  dayLabel_->SetString(Tavik::string_format2_t("%d", static_cast<int>(reply.loginDays)));
  updateGoReq(turnKind_);
}

// The first flag marks today's gift while the free turn is still to be had, the second a gift
// whose day is over or whose free turn is used. With 3 login days, the gifts of days 1 and 2 get
// the second flag. That of day 3 gets the first flag, then the second once the kind is no longer
// kTurnFree. Later days get neither.
void CLottery::updateRightGift(int kind) {
  const int days = detail_->loginDays;
  const auto& gifts = detail_->dayGifts->items.items();
  for (std::size_t j = 0; j < gifts.size() && j < kDayGifts; ++j) {
    const int day = gifts[j].loginDays;
    dayItems_[j]->setData(gifts[j], day == days && kind == kTurnFree, day < days || (day == days && kind != kTurnFree));
  }
}

void CLottery::createBK() {
  using namespace engine;
  const Size win = lobby::WinSize();
  const Vec2 middle = lobby::WinCentre();
  const Vec2 c = middle + kWheelOffset;
  if (auto bg = Sprite::CreateWithFrameName("lottery_bg.png")) {
    bg->SetPosition(middle);
    content_->AddChild(bg);
  }
  for (int k = 0; k < kSlots; ++k) {
    labels_[k] = Label::Create("", "arial", 22, {}, TextAlignment::kCenter, VerticalAlignment::kCenter);
    labels_[k]->SetColor({255, 226, 173});
    labels_[k]->SetAnchorPoint({0.5f, 0.5f});
    labels_[k]->SetRotation(30.0f * k);
    labels_[k]->SetPosition(OnWheel(c, 30.0f * k, kLabelRadius));
    content_->AddChild(labels_[k]);
  }
  for (int k = 0; k < kSlots; ++k) {
    items_[k] = CLotteryItem::create();
    items_[k]->SetPosition(OnWheel(c, 30.0f * k, kItemRadius));
    content_->AddChild(items_[k]);
  }
  constexpr Vec2 kDayPlaces[kDayGifts] = {{390, 123}, {390, -41}, {229, -41}, {229, -204}, {390, -204}};
  for (int j = 0; j < kDayGifts; ++j) {
    dayItems_[j] = CLotteryItemEx::create();
    dayItems_[j]->SetPosition(middle + kDayPlaces[j]);
    content_->AddChild(dayItems_[j]);
  }

  auto batch = SpriteBatch::Create(kSheetPicture, 29);
  batch->SetPosition(c);
  content_->AddChild(batch);
  // The bottom middle of the picture sits on the batch's origin, the wheel's centre, so a rotation
  // swings it round the hub like a clock hand. Returns null when the frame is missing, which
  // callers check.
  auto standing = [&](const char* frame, float rotation) {
    Ref<Sprite> sprite = Sprite::CreateWithFrameName(frame);
    if (sprite) {
      sprite->SetAnchorPoint({0.5f, 0});
      sprite->SetRotation(rotation);
      batch->AddChild(sprite);
    }
    return sprite;
  };
  for (int i = 0; i < 24; ++i) {
    // The two pictures of a pair take turns; odd pairs run in the opposite phase to even ones.
    for (int picture = 0; picture < 2; ++picture) {
      if (auto bulb = standing(picture == 0 ? "lottery_light1.png" : "lottery_light2.png", 15.0f * i)) {
        bulb->RunAction(Blinking(0.5f, (picture == 0) == (i % 2 == 0)));
        bulbs_.push_back(bulb);
      }
    }
  }
  for (int i = 0; i < kSlots; ++i) {
    if (auto bulb = standing("lottery_light3.png", 30.0f * i)) {
      bulb->RunAction(Blinking(1.0f, i % 2 == 0));
      bulbs_.push_back(bulb);
    }
  }
  for (int k = 0; k < kSlots; ++k) {
    arrowLights_[k] = standing("lottery_arraw_light.png", 30.0f * k);
    if (arrowLights_[k]) {
      // Unseen until ShowItemLight flashes it.
      arrowLights_[k]->SetOpacity(0);
    }
  }
  if (auto hub = Sprite::CreateWithFrameName("lottery_bg2.png")) {
    batch->AddChild(hub);
  }
  arrow_ = standing("lottery_arraw.png", 0);

  if (auto face = Sprite::CreateWithFrameName("lottery_start.png")) {
    start_ = ui::CButton::createWithSprite(face);
    start_->m_nPressStyle = 0;
    start_->SetPosition(c);
    start_->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) { OnGoClick(); });
    content_->AddChild(start_);
  }
  goLight_ = Sprite::CreateWithFrameName("lottery_go_light.png");
  if (goLight_) {
    goLight_->SetPosition(c);
    goLight_->RunAction(
        RepeatForever::Create(Sequence::Create({FadeTo::Create(0.75f, 50), FadeTo::Create(0.75f, 255)})));
    content_->AddChild(goLight_);
  }

  lobby::PlaceLabel(content_, "连续登录", 20, middle + Vec2{132, 168}, kWhite, {0, 0.5f});
  lobby::PlaceLabel(content_, "天", 20, middle + Vec2{279, 168}, kWhite, {1, 0.5f});
  dayLabel_ = lobby::PlaceLabel(content_, "0", 30, middle + Vec2{237, 168}, {255, 222, 0});
  lobby::PlaceLabel(content_, "累积达到指定天\n数，开启转盘必\n得额外奖励哦！", 20, middle + Vec2{148, 136}, kWhite,
                    {0, 1});
  if (auto closeFace = Sprite::CreateWithFrameName("lottery_closebtn.png")) {
    auto close = ui::CButton::createWithSprite(closeFace);
    close->m_nPressStyle = ui::CButton::kPressShrink;
    close->SetPosition(win.width / 2 + 472, win.height - 137);
    close->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) { OnCloseClick(); });
    content_->AddChild(close);
  }
}

// Builds the marker anew each time, because the kind of turn can change after every spin. A kind
// without a picture or a price leaves none.
void CLottery::updateGoReq(int kind) {
  if (marker_) {
    marker_->RemoveFromParent();
    marker_ = nullptr;
  }
  const float s = ui::ScreenScale();
  const engine::Vec2 at = lobby::WinCentre() + engine::Vec2{-183 * s, -58 * s};
  if (kind == kTurnFree || kind == kTurnVip) {
    marker_ = engine::Sprite::CreateWithFrameName(kind == kTurnFree ? "lottery_free_go.png" : "lottery_vip_go.png");
  } else if (kind == kTurnGold && detail_ && detail_->paidTurnsOffered == 1) {
    // The coin and the cost after it, centred together.
    marker_ = engine::Node::Create();
    float width = 0;
    if (auto coin = engine::Sprite::CreateWithFrameName("lottery_gold_go.png")) {
      coin->SetAnchorPoint({0, 0.5f});
      marker_->AddChild(coin);
      width = coin->ContentSize().width;
    }
    auto cost =
        engine::Label::Create(Tavik::string_format2_t("%d", static_cast<int>(detail_->paidTurnCost)), "arial", 20);
    cost->SetColor({255, 100, 255});
    cost->SetAnchorPoint({0, 0.5f});
    cost->SetPosition(width, 0);
    marker_->AddChild(cost);
    // The width covers both parts, so the middle anchor centres them as a pair: a coin 40 wide and
    // a number 30 wide give 70, centred at 35. The height of 0 fits children that are anchored at
    // half their own height.
    marker_->SetContentSize({width + cost->ContentSize().width, 0});
    marker_->SetAnchorPoint({0.5f, 0.5f});
  }
  if (marker_) {
    marker_->SetPosition(at);
    content_->AddChild(marker_, 1);
  }
}

// The checks that can refuse a turn come first, so a refusal leaves gold, lock and state
// untouched.
void CLottery::OnGoClick() {
  if (state_ != State::kReady) {
    return;
  }
  INetManage* net = INetManage::shareNetMgr();
  if (!net->IsWorking()) {
    Dialog(Parent(), kNoNetwork);
    return;
  }
  IUser* user = IUser::shareLocalUser();
  if (turnKind_ == kTurnGold) {
    const int gold = user->getGold();
    const int cost = detail_->paidTurnCost;
    if (gold < cost) {
      ui::CTipDialog::popupWithOKCancel(
          Parent(), kNoGold,
          [](ui::CTipDialog::EventType event) {
            if (event == ui::CTipDialog::kEventOk) {
              IAgent::sharedAgent()->GoPay();
            }
          },
          kDialogZ, kDialogTouchOrder, 400);
      return;
    }
    if (detail_->paidTurnsOffered == 1) {
      user->setGold(gold - cost);
      net->DispatchUserCoinChangedEvent();
      // Noted after the dispatch, because the coin listener of this panel sets it to 0 on that
      // event. A refused turn gives this amount back.
      unsettledCost_ = cost;
    }
  }
  // Held until ReleaseGoldLock or OnClosedAction; the flag records that this panel owes the
  // unlock.
  user->lockGold();
  holdsGoldLock_ = true;
  phase_ = Phase::kSpeedUp;
  state_ = State::kTurning;
  if (goLight_) {
    goLight_->SetVisible(false);
  }
  phaseClock_ = 0;
  if (arrow_) {
    // The endless round is wrapped in a Speed action so that Update can change its pace while it
    // runs. The 2 holds only until updateRotateOnStart sets its own value.
    rotation_ =
        engine::Speed::Create(engine::RepeatForever::Create(engine::RotateBy::Create(360 / kDegreesPerSecond, 360)), 2);
    arrow_->RunAction(rotation_);
  }
  ShowItemLight();
  // Cleared before the request goes out, so the result of an earlier turn can't stop this one.
  resultKnown_ = false;
  net->SendToLobby(plovex::MSG_LOBBY_ROULETTE_TURN_REQUEST());
}

// Gives 0 when no rotation runs, so callers needn't check rotation_ themselves.
float CLottery::speed() const {
  return rotation_ && !rotation_->IsDone() ? rotation_->GetSpeed() : 0;
}

void CLottery::Update(float dt) {
  if (state_ != State::kTurning) {
    return;
  }
  switch (phase_) {
    case Phase::kSpeedUp:
      updateRotateOnStart(dt);
      break;
    case Phase::kCruise:
      updateRotateOnWaitting(dt);
      break;
    case Phase::kStop:
      updateRotateOnStoping(dt);
      break;
    case Phase::kDone:
      break;
  }
  // The time-out may have closed the panel: its arrow and lights are no longer to be touched.
  if (closed_ || !arrow_) {
    return;
  }
  const int r = static_cast<int>(arrow_->Rotation());
  // The light runs ahead of the arrow, by a whole slot when fast and by a little when slow. At 350
  // degrees a fast arrow gives (350 + 30) % 360 = 20 and lights slot 0; a slow one gives 355 and
  // lights slot 11.
  const int lead = speed() > 3.0f ? 30 : 5;
  const int slot = ((r + lead) % 360) / 30;
  if (slot != litSlot_) {
    litSlot_ = slot;
    ShowItemLight();
  }
}

void CLottery::updateRotateOnStart(float dt) {
  phaseClock_ += dt;
  // Grows with the square of the time: 1 at the start, 1 + 6 * 0.25 = 2.5 after half a second,
  // unless kTopSpeed caps it sooner. Reaching the cap starts the cruise.
  const float speed = std::min(kTopSpeed, 1 + 6 * phaseClock_ * phaseClock_);
  if (rotation_) {
    rotation_->SetSpeed(speed);
  }
  if (speed >= kTopSpeed) {
    phase_ = Phase::kCruise;
    phaseClock_ = 0;
  }
}

// Cruises for at least a second even if the result is in already, then waits for the light to
// stand on the target slot before braking. Without a result it goes on until kTurnTimeout closes
// the panel.
void CLottery::updateRotateOnWaitting(float dt) {
  phaseClock_ += dt;
  if (phaseClock_ >= 1.0f && resultKnown_) {
    if (litSlot_ != targetSlot_ || !arrow_) {
      return;
    }
    phase_ = Phase::kStop;
    phaseClock_ = 0;
    const int r = static_cast<int>(arrow_->Rotation());
    arrow_->StopAction(rotation_);
    // The way from here to the target's own angle. For slot 4 with the arrow at 100, it is 120 +
    // 360 - 100 = 380 degrees, ending at 480, which is 120 on the wheel.
    const float degrees = static_cast<float>(30 * targetSlot_ + 360 - r % 360);
    rotation_ =
        engine::Speed::Create(engine::Sequence::Create({engine::RotateBy::Create(3, degrees),
                                                        engine::Call::Create([this] { OnRotateAniFinished(); })}),
                              kTopSpeed);
    arrow_->RunAction(rotation_);
    return;
  }
  if (phaseClock_ >= kTurnTimeout) {
    Dialog(Parent(), kTurnTimedOut);
    OnClosedAction();
  }
}

void CLottery::updateRotateOnStoping(float dt) {
  phaseClock_ += dt;
  if (rotation_) {
    // Brakes hard at first and then ever more gently: half the top speed after 0.33 s, since the
    // root of 0.25 is 0.5. From about 1.32 s on the floor of 0.3 keeps the arrow moving; at 0 the
    // sequence would never reach OnRotateAniFinished.
    rotation_->SetSpeed(std::max(0.3f, kTopSpeed - kTopSpeed * std::sqrt(phaseClock_ / 1.32f)));
  }
}

void CLottery::ShowItemLight() {
  engine::Sprite* light = arrowLights_[litSlot_].get();
  if (light != nullptr) {
    // A slot lit again before its last flash has faded starts over from full brightness.
    light->StopAllActions();
    engine::WeakRef<engine::Sprite> weak(light);
    auto flash = engine::Sequence::Create({
        engine::Call::Create([weak] {
          if (auto* l = weak.get()) {
            l->SetOpacity(255);
          }
        }),
        engine::Ease::Out(engine::FadeTo::Create(1.0f, 50), 2),
        engine::Call::Create([weak] {
          if (auto* l = weak.get()) {
            l->SetOpacity(0);
          }
        }),
    });
    // Plays at double speed or more, so a flash lasts half a second at most and shortens as the
    // arrow gets faster.
    light->RunAction(engine::Speed::Create(flash, std::max(2.0f, speed())));
  }
  lobby::PlayEffect("GameSound/lotteryEff.mp3");
}

void CLottery::OnRouletteTurnReply(const plovex::MSG_LOBBY_ROULETTE_TURN_REPLY& reply) {
  // A result with its top bit set, such as 0x80000001, turns negative as an int and means a
  // refusal. resultKnown_ stays false, so the arrow cruises on until the time-out.
  if (static_cast<int>(static_cast<unsigned>(reply.result)) < 0) {
    // The cost taken off at the click goes back, unless the server has said what the gold is since.
    if (unsettledCost_ > 0) {
      IUser::shareLocalUser()->setGold(IUser::shareLocalUser()->getGold() + unsettledCost_);
      unsettledCost_ = 0;
    }
    return;
  }
  const auto& won = reply.prizesWon->items.items();
  if (won.empty() || !detail_) {
    return;
  }
  unsettledCost_ = 0;
  // Kept for now; the marker and the day gifts change only when the arrow has stopped.
  turnKind_ = reply.turnState;
  const auto& slots = detail_->prizes->items.items();
  std::size_t i = 0;
  // Finds the slot by type and amount of the first prize won. If two slots are alike, the earlier
  // one is taken.
  while (i < slots.size() && !(slots[i].type == won.front().type && slots[i].amount == won.front().amount)) {
    ++i;
  }
  // Such an index has no place on the wheel, so the result stays unknown and the time-out ends the
  // turn.
  if (i >= kSlots) {
    return;
  }
  targetSlot_ = static_cast<int>(i);
  resultKnown_ = true;
  turn_ = reply;
}

// Runs as the last step of the braking sequence, and shows what the reply had stored: the next
// kind of turn, the gifts and the prize. The gold stays locked until the prize panel calls back;
// without a panel it is released at once.
void CLottery::OnRotateAniFinished() {
  state_ = State::kReady;
  phase_ = Phase::kDone;
  if (goLight_) {
    goLight_->SetVisible(true);
  }
  updateGoReq(turnKind_);
  updateRightGift(turnKind_);
  if (auto prize = CLotteryPrize::create(*turn_->prizesWon)) {
    AddChild(prize, 10);
    engine::WeakRef<CLottery> self(this);
    prize->setCallback([self] {
      if (CLottery* lottery = self.get()) {
        lottery->ReleaseGoldLock();
      }
    });
  } else {
    ReleaseGoldLock();
  }
}

void CLottery::OnCloseClick() {
  // Refused while the arrow turns, and on a second press while the panel is already shrinking.
  if (state_ == State::kTurning || closing_) {
    return;
  }
  closing_ = true;
  const engine::Size win = lobby::WinSize();
  content_->RunAction(engine::Sequence::Create({
      engine::Parallel::Create(
          {engine::MoveTo::Create(0.3f, {win.width / 2 - 200, win.height / 2}), engine::ScaleTo::Create(0.3f, 0)}),
      engine::Call::Create([this] { OnClosedAction(); }),
  }));
}

// Can be called more than once: the flag lets only the first call after a lock through. The unlock
// precedes the event, so listeners that read the gold find it released.
void CLottery::ReleaseGoldLock() {
  if (!holdsGoldLock_) {
    return;
  }
  holdsGoldLock_ = false;
  IUser::shareLocalUser()->unlockGold();
  INetManage::shareNetMgr()->DispatchUserCoinChangedEvent();
}

void CLottery::OnClosedAction() {
  if (closed_) {
    return;
  }
  // Also read by Update, since the turn's time-out closes the panel from inside a frame's work.
  closed_ = true;
  // Keeps the destructor from unlocking a second time.
  holdsGoldLock_ = false;
  IUser::shareLocalUser()->unlockGold();
  INetManage::shareNetMgr()->DispatchUserCoinChangedEvent();
  if (callback_) {
    callback_();
  }
  // Leaving the parent may drop the last reference, so this one holds the panel until the method
  // ends.
  engine::Ref<engine::Node> keep(this);
  RemoveFromParent();
}
