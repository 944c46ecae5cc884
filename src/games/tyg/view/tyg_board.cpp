// The board's construction and layout, the status picture with its countdown, the door layouts, the banker controls,
// the bet-limit bar and the button dispatcher.
#include "games/tyg/view/tyg_board.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/widget/label.h"
#include "engine/widget/progress_timer.h"
#include "games/common/screen.h"
#include "games/tyg/messages.h"
#include "games/tyg/view/tyg_logic.h"
#include "games/tyg/view/tyg_panels.h"
#include "services/agent_interface.h"

namespace TYG {

// Raw pointers shared by the whole class. The board's destructor sets them to null but does not
// delete the panels.
ZhuangList* CTYGBK::m_shangzhuanglist = nullptr;
TongJi* CTYGBK::m_tongjilist = nullptr;
otheruser* CTYGBK::m_wanjialist = nullptr;

namespace {

// The constructor loads and the destructor unloads by this one list. The size must equal the
// number of names: a shorter list would leave null pointers for EffectSheet to append.
constexpr std::array<const char*, 33> kEffectSheets = {
    "badian",  "bandeng", "bishi",      "changsan", "digang",       "duidi",       "duie",      "duiren",   "duitian",
    "futou",   "gaoqi",   "huangshang", "jiudian",  "KAISHIXIAZHU", "KSFP",        "liangdian", "liudian",  "mawo",
    "pingshi", "qidian",  "sandian",    "sidian",   "tiangang",     "tianjiuwang", "tongchui",  "tongpei2", "tongsha00",
    "wudian",  "yidian",  "ZABA",       "ZAJIU",    "ZAQI",         "ZAWU",
};
constexpr char kDiceSheet[] = "game/tuiyiguo/touzi/touzi0.plist";
constexpr char kChipSheet[] = "game/tuiyiguo/zhuma/zhuma.plist";
constexpr char kChipTexture[] = "game/tuiyiguo/zhuma/zhuma.png";
constexpr char kClockSound[] = "GameSound/tuiyiguo/clock.mp3";
constexpr std::array<const char*, kDoors> kDoorPictures = {
    "game/tuiyiguo/bk/chumen.png", "game/tuiyiguo/bk/tianmen.png", "game/tuiyiguo/bk/momen.png"};
// Indexed by the status kind given to setGameStaDate; entry 0 has no picture.
constexpr std::array<const char*, 5> kStatusPictures = {nullptr, "game/tuiyiguo/bk/xinkule.png",
                                                        "game/tuiyiguo/bk/luck.png", "game/tuiyiguo/bk/beting.png",
                                                        "game/tuiyiguo/bk/stopgame.png"};
// The status picture lies just under the chips, the door totals and the limit bar just over them,
// and the notice above all of these.
constexpr int kStatusZ = 998;
constexpr int kChipLayerZ = 999;
constexpr int kDoorTotalsZ = kChipLayerZ + 1;
// The bet-limit bar stands where the chips of a full door reach: its label stays readable over them.
constexpr int kLimitBarZ = kChipLayerZ + 1;
constexpr int kNoticeZ = 2000;
constexpr float kDoorMove = 0.3f;
constexpr float kNoticeSeconds = 1.3f;

std::string EffectSheet(const char* name) {
  // "badian" becomes "game/tuiyiguo/eff/badian0.plist".
  return std::string("game/tuiyiguo/eff/") + name + "0.plist";
}

}  // namespace

// Construction has two steps because a constructor cannot report failure. When init fails, the
// only reference is dropped here, so the destructor still unloads the sheets.
engine::Ref<CTYGBK> CTYGBK::create() {
  auto board = engine::MakeRef<CTYGBK>();
  if (!board->init()) {
    return nullptr;
  }
  return board;
}

// The sheets are loaded here, ahead of init, because init creates the chip buttons by frame name
// from the chip sheet. Each visible seat starts as kNoChair.
CTYGBK::CTYGBK() {
  SetTouchEnabled(true);
  seats_.fill(kNoChair);
  auto& sheets = engine::SpriteFrameCache::instance();
  sheets.AddSheet(kDiceSheet);
  for (const char* name : kEffectSheets) {
    sheets.AddSheet(EffectSheet(name));
  }
  sheets.AddSheet(kChipSheet);
}

// Removes exactly the sheets the constructor added; the two lists of calls must stay in step.
CTYGBK::~CTYGBK() {
  auto& sheets = engine::SpriteFrameCache::instance();
  sheets.RemoveSheet(kDiceSheet);
  for (const char* name : kEffectSheets) {
    sheets.RemoveSheet(EffectSheet(name));
  }
  sheets.RemoveSheet(kChipSheet);
  m_shangzhuanglist = nullptr;
  m_tongjilist = nullptr;
  m_wanjialist = nullptr;
}

// Creates a button, wires it to OnBtnClick and hands it to the board as a child. The returned
// pointer does not own the button: it is good only while the button stays in the tree, and null
// when the button could not be made.
ui::CButton* CTYGBK::AddButton(const char* picture, int tag, engine::Vec2 at, float scale, engine::Vec2 anchor) {
  auto button = ui::CButton::create(picture);
  if (!button) {
    return nullptr;
  }
  button->m_nPressStyle = ui::CButton::kPressShrink;
  button->SetTag(tag);
  button->SetScale(scale);
  button->SetAnchorPoint(anchor);
  button->SetPosition(at);
  ui::CButton* raw = button.get();
  // The handler captures a plain pointer. A counted reference to the button, stored inside that
  // same button, would keep it alive forever.
  button->setButtonEvent(ui::CButton::kClicked, [this, raw](ui::CButton::BtEvent) { OnBtnClick(raw); });
  AddChild(button, 1);
  return raw;
}

// Builds the table from back to front. A missing background, chip, marker or plain button is
// tolerated, but a missing door, user_ or chips_ makes init fail, since other methods use doors_
// and user_ without a null test.
bool CTYGBK::init() {
  const engine::Size w = games::Win();
  const float s = games::S();
  const float sW = games::SW();
  const float sH = games::SH();
  for (const char* picture : {"game/tuiyiguo/bk/bg.png", "game/tuiyiguo/bk/logo.png"}) {
    if (auto sprite = engine::Sprite::Create(picture)) {
      sprite->SetPosition(w.width / 2, w.height / 2);
      AddChild(sprite);
    }
  }
  highlight_ = engine::Sprite::Create("game/tuiyiguo/zhuma/xuanzhong.png");
  if (highlight_) {
    // This is the place of the second chip: w.width / 3 + 10 + 84 * 1.
    highlight_->SetPosition(w.width / 3 + 94, 80 * sH);
    highlight_->SetScale(0.7f);
    highlight_->SetVisible(false);
    AddChild(highlight_, 0);
  }
  for (int i = 0; i < kChipKinds; ++i) {
    char frame[24];
    std::snprintf(frame, sizeof frame, "zhuma%d.png", i + 1);
    auto chip = ui::CButton::createWithSpriteFrameName(frame);
    if (!chip) {
      continue;
    }
    chip->m_nPressStyle = ui::CButton::kPressShrink;
    // The tag is the chip id 1..6. chipButton finds the chip by it and OnBtnClick recognises a
    // chip by it, so no other child of the board may use these tags.
    chip->SetTag(i + 1);
    chip->SetScale(0.7f);
    chip->SetAnchorPoint({0.5f, 0.5f});
    chip->SetPosition(w.width / 3 + 10 + 84 * static_cast<float>(i), 80 * sH);
    // Chips start disabled and hidden; they need both switched on before a player can pick one.
    chip->setEnabled(false);
    chip->SetVisible(false);
    ui::CButton* raw = chip.get();
    chip->setButtonEvent(ui::CButton::kClicked, [this, raw](ui::CButton::BtEvent) { OnBtnClick(raw); });
    AddChild(chip, 1);
  }
  AddButton("game/tuiyiguo/bk/tongji.png", kTagTrend, {w.width - 260, w.height / 2 + 330 * sH}, s, {0.5f, 0.5f});
  for (int d = 0; d < kDoors; ++d) {
    auto door = engine::Sprite::Create(kDoorPictures[static_cast<std::size_t>(d)]);
    if (!door) {
      return false;
    }
    // Door 1 of 0..2 stands in the middle and the others 270 to either side. Its array slot is
    // door id minus one.
    door->SetPosition(w.width / 2 + 270 * static_cast<float>(d - 1), w.height / 2 + 20 * sH);
    if (auto frame = engine::Sprite::Create("game/tuiyiguo/bk/menbg.png")) {
      frame->SetAnchorPoint({0, 0});
      frame->SetPosition(0, 0);
      door->AddChild(frame);
    }
    AddChild(door);
    doors_[static_cast<std::size_t>(d)] = door;
  }
  AddButton("game/tuiyiguo/bk/shangzhuang.png", kTagBanker, {260 * sW, 590 * sH}, 1, {0.5f, 0.5f});
  if (ui::CButton* leave =
          AddButton("game/tuiyiguo/bk/xiazhuang.png", kTagLeaveBanker, {200 * sW, 200 * sH}, 1, {0.5f, 0.5f})) {
    // Stays hidden until setXiaZhuang(true).
    leave->SetVisible(false);
  }
  AddButton("game/tuiyiguo/bk/qvqian.png", kTagRecharge, {w.width, 0}, s, {1, 0});
  user_ = TYGUser::create();
  if (!user_) {
    return false;
  }
  AddChild(user_);
  totals_ = engine::Node::Create();
  AddChild(totals_, kDoorTotalsZ);
  addAllBetxinxi(0, 0, 0);
  adduserBetxinxi(0, 0, 0, false);
  if (auto marker = engine::Sprite::Create("game/tuiyiguo/bk/zhuangidx.png")) {
    // Parked above the top edge and hidden until moveIdx gives it a real place.
    marker->SetPosition(w.width / 2, w.height + 20);
    marker->SetVisible(false);
    AddChild(marker, 0, kTagMarker);
  }
  chips_ = engine::SpriteBatch::Create(kChipTexture);
  if (!chips_) {
    return false;
  }
  chips_->SetPosition(0, 0);
  AddChild(chips_, kChipLayerZ);
  // Comes last because Update reads doors_[1] on every call and must not run before the doors
  // exist.
  ScheduleUpdate();
  return true;
}

ui::CButton* CTYGBK::chipButton(int id) const {
  // Without this check an id outside 1..6 could find some other child by its tag. A chip whose
  // frame was missing in init also gives null.
  if (id < 1 || id > kChipKinds) {
    return nullptr;
  }
  return dynamic_cast<ui::CButton*>(ChildByTag(id));
}

// Runs once a frame: counts down, and keeps the status picture and the door totals attached to
// doors that may be sliding.
void CTYGBK::Update(float dt) {
  if (coolDown_ > 0) {
    // Lowered by a fixed step per call, not by dt, so how long the cool-down lasts depends on the
    // frame rate.
    coolDown_ -= kCoolDownStep;
  }
  if (engine::Node* status = ChildByTag(kTagStatus)) {
    // The same offset as in setGameStaDate; it is applied again each frame so the picture follows
    // the middle door during a move.
    status->SetPosition(doors_[1]->PositionX(), doors_[1]->PositionY() - 170);
  }
  PlaceDoorTotals();
  if (timer_ > 0) {
    const int before = static_cast<int>(timer_);
    timer_ = std::max(0.0f, timer_ - dt);
    const int now = static_cast<int>(timer_);
    // Label and sound change only when the whole second does. Going from 3.01 to 2.99 turns 03
    // into 02 and plays the clock; going from 4.01 to 3.99 shows 03 silently, because the timer is
    // still above 3.
    if (now != before) {
      if (timer_ > 0 && timer_ <= 3) {
        PlayEffect(kClockSound);
      }
      if (timerLabel_) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d", now);
        timerLabel_->SetString(text);
      }
    }
  }
}

// Shows a game status and restarts the countdown. The picture is made on the first call and found
// by its tag afterwards; timer_ is then run down by Update. The last parameter is ignored.
void CTYGBK::setGameStaDate(int kind, int seconds, bool shown, engine::Vec2) {
  auto* status = dynamic_cast<engine::Sprite*>(ChildByTag(kTagStatus));
  if (status == nullptr) {
    // The banking picture is only a start: a kind within the range swaps the texture further down.
    auto made = engine::Sprite::Create(kStatusPictures[kStatusBanking]);
    if (!made) {
      return;
    }
    made->SetPosition(doors_[1]->PositionX(), doors_[1]->PositionY() - 170);
    made->SetScale(0.6f);
    AddChild(made, 0, kTagStatus);
    status = made.get();
    timerLabel_ = engine::DigitLabel::Create("00", "game/tuiyiguo/bk/timerRes.png", 25, 37, '0');
    if (timerLabel_) {
      timerLabel_->SetScale(games::S());
      timerLabel_->SetAnchorPoint({0.5f, 0.5f});
      timerLabel_->SetPosition(status->ContentSize().width - 110, status->ContentSize().height / 2);
      // As a child of the picture, the label moves, scales and hides with it.
      status->AddChild(timerLabel_);
    }
  }
  timer_ = static_cast<float>(seconds);
  if (timerLabel_) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", seconds);
    timerLabel_->SetString(text);
    // With 0 seconds there is no countdown to show, and Update leaves a timer of 0 alone.
    timerLabel_->SetVisible(seconds != 0);
  }
  status->SetVisible(shown);
  // Another kind keeps the current picture, but the time and visibility set above still apply.
  if (kind >= kStatusFree && kind <= kStatusStopped) {
    if (engine::Texture* texture =
            engine::TextureCache::instance().Add(kStatusPictures[static_cast<std::size_t>(kind)])) {
      status->SetTexture(texture);
    }
    status->SetLocalZOrder(kStatusZ);
  }
  // Stopping also clears the table: the marker is hidden, the totals go to zero and ResetDate
  // runs.
  if (kind == kStatusStopped) {
    if (engine::Node* marker = ChildByTag(kTagMarker)) {
      marker->SetVisible(false);
    }
    addAllBetxinxi(0, 0, 0);
    adduserBetxinxi(0, 0, 0, false);
    ResetDate();
  }
}

void CTYGBK::ResetView() {
  setZhuMaVis(false);
  setXiaZhuang(false);
  if (limitBar_ && !IsNoChair(banker_)) {
    limitBar_->SetVisible(false);
  }
  // Dice and dimming layer are looked up by tag, so this can run when some or all of them are
  // absent.
  for (int tag : {static_cast<int>(kTagDie1), static_cast<int>(kTagDie2), static_cast<int>(kTagDim)}) {
    if (engine::Node* child = ChildByTag(tag)) {
      child->RemoveFromParent();
    }
  }
}

// Changes the height only; each door keeps its x.
void CTYGBK::MoveDoorsTo(float y, bool animated) {
  for (const auto& door : doors_) {
    if (animated) {
      // Ends a slide still running, so that two moves do not pull the same door to different
      // heights.
      door->StopAllActions();
      door->RunAction(engine::MoveTo::Create(kDoorMove, {door->PositionX(), y}));
    } else {
      door->SetPosition(door->PositionX(), y);
    }
  }
}

// Switches what surrounds the doors between the two layouts. For the banker's own view the button
// moves up from 590 to 670 and the banker's panel is hidden; for others the panel is filled from
// bankerChair and placed by the first door.
void CTYGBK::ShowBankerAt(bool bankerLayout, int bankerChair) {
  const float sW = games::SW();
  const float sH = games::SH();
  if (engine::Node* button = ChildByTag(kTagBanker)) {
    button->SetPosition(260 * sW, (bankerLayout ? 670 : 590) * sH);
  }
  if (bankerLayout) {
    user_->hideZhuangBg(true);
  } else {
    user_->addZhuangDate(bankerChair, doors_[0]->Position());
  }
}

// Sets the layout for the given chair at once, without a slide: doors 110 above the middle when
// that chair banks, 20 otherwise. moveMenToZhuang and moveMenToNoZhuang reach the same two heights
// with an animation.
void CTYGBK::setViewIsBanker(int chair) {
  const engine::Size w = games::Win();
  const bool bankerLayout = chair == banker_;
  bankerView_ = bankerLayout;
  MoveDoorsTo(w.height / 2 + (bankerLayout ? 110 : 20) * games::SH(), false);
  if (bankerLayout) {
    setZhuMaVis(false);
  }
  ShowBankerAt(bankerLayout, banker_);
}

void CTYGBK::moveMenToZhuang() {
  bankerView_ = true;
  MoveDoorsTo(games::Win().height / 2 + 110 * games::SH(), true);
  ShowBankerAt(true, banker_);
}

// The banker comes in as an argument and is passed on as it is; banker_ is neither read nor
// changed here.
void CTYGBK::moveMenToNoZhuang(int banker) {
  bankerView_ = false;
  MoveDoorsTo(games::Win().height / 2 + 20 * games::SH(), true);
  ShowBankerAt(false, banker);
}

// Places the marker over the own seat or beside the banker. If the own sprite does not exist the
// old position stays, but visibility is still set.
void CTYGBK::moveIdx(bool atOwnSeat, bool shown) {
  engine::Node* marker = ChildByTag(kTagMarker);
  if (marker == nullptr) {
    return;
  }
  engine::Sprite* own = user_->getMySpr();
  if (atOwnSeat && own != nullptr) {
    marker->SetPosition(35 + own->ContentSize().width / 2, own->ContentSize().height + 58);
  } else if (!atOwnSeat) {
    const engine::Vec2 banker = user_->getZhuangPos();
    marker->SetPosition(banker.x + 6, banker.y + 16);
  }
  marker->SetVisible(shown);
}

void CTYGBK::setZhuangButton(bool applied, int chair) {
  if (banker_ == kNoChair) {
    return;
  }
  // The old button goes before the new one is added: both carry kTagBanker, and two children with
  // one tag would leave ChildByTag's choice unclear. Only the picture tells whether the player has
  // applied; a click sends the same request either way.
  if (engine::Node* old = ChildByTag(kTagBanker)) {
    old->StopAllActions();
    old->RemoveFromParent();
  }
  const bool isBanker = chair == banker_;
  const char* picture = applied ? "game/tuiyiguo/bk/shenqing.png" : "game/tuiyiguo/bk/shangzhuang.png";
  AddButton(picture, kTagBanker, {260 * games::SW(), (isBanker ? 670 : 590) * games::SH()}, 1, {0.5f, 0.5f});
  if (isBanker) {
    user_->hideZhuangBg(true);
  } else {
    user_->addZhuangDate(banker_, doors_[0]->Position());
  }
}

void CTYGBK::setXiaZhuang(bool shown) {
  if (engine::Node* button = ChildByTag(kTagLeaveBanker)) {
    button->SetVisible(shown);
  }
}

void CTYGBK::hideZhuangDate() {
  user_->hideZhuangBg(true);
}

void CTYGBK::upBankernotice(int kind) {
  // While a notice is up, another call keeps its picture, even for a different kind.
  if (ChildByTag(kTagNotice) == nullptr) {
    auto notice =
        engine::Sprite::Create(kind == 1 ? "game/tuiyiguo/bk/upzhuangwin.png" : "game/tuiyiguo/bk/upzhuanglost.png");
    if (!notice) {
      return;
    }
    notice->SetPosition(games::Win().width / 2, games::Win().height / 2);
    AddChild(notice, kNoticeZ, kTagNotice);
  }
  // The board owns the running action and the action owns this callback, so a strong reference
  // would form a cycle and hold the board for as long as the action lives.
  engine::WeakRef<CTYGBK> self(this);
  RunAction(engine::Sequence::Create({engine::Delay::Create(kNoticeSeconds), engine::Call::Create([self] {
                                        if (CTYGBK* board = self.get()) {
                                          board->RemoveChildByTag(kTagNotice);
                                        }
                                      })}));
}

void CTYGBK::SetShangZhuangDate(const std::vector<std::uint16_t>& queue) {
  queue_ = queue;
  // The first entry is the banker. An empty queue leaves banker_ as it was.
  if (!queue_.empty()) {
    banker_ = queue_.front();
  }
}

bool CTYGBK::isOnzhuangList(int chair) const {
  for (std::uint16_t entry : queue_) {
    // The banker counts as listed too, being the first entry. Entries are unsigned 16-bit values,
    // so a chair of -1 matches none.
    if (entry == chair) {
      return true;
    }
  }
  return false;
}

void CTYGBK::setChairUser(int seat, int chair) {
  if (seat >= 0 && seat < kSeats) {
    seats_[static_cast<std::size_t>(seat)] = chair;
  }
}

void CTYGBK::setChangWai() {
  int count = 0;
  for (int chair = 0; chair < kChairs; ++chair) {
    // Counts everybody present except the banker; players on the visible seats are included.
    if (TYGLogic::getIPlayer(chair) != nullptr && chair != banker_) {
      ++count;
    }
  }
  user_->setChangWaiNum(count);
}

void CTYGBK::addChairDate(ITablePlayer* player, int seat) {
  if (player != nullptr) {
    user_->addChairDate(player, seat);
  }
}

void CTYGBK::updateAllUserGameGold(const Stakes& stakes, const std::array<int, kSeats>& seats, int ownChair) {
  user_->updateAllUserGameGold(stakes, seats, ownChair);
}

// Refreshes the gold shown for the banker and for the own player; the first parameter is unused.
// The banker's panel is skipped when the own chair banks, as that layout keeps it hidden.
void CTYGBK::updateAllUserGole(ITablePlayer*, int ownChair) {
  if (!IsNoChair(banker_) && banker_ != ownChair) {
    user_->addZhuangDate(banker_, doors_[0]->Position());
  }
  user_->updatemygold(TYGLogic::getIPlayer(ownChair));
}

// Shows how much of the banker's gold the bets have used up. Without a banker who is present there
// is no gold to measure against, so the bar is left untouched.
void CTYGBK::upDateprogress(long long total, bool shown, int ownChair) {
  ITablePlayer* banker = TYGLogic::getIPlayer(banker_);
  if (banker_ == kNoChair || banker == nullptr) {
    return;
  }
  // Built on first use and then kept; later calls only move, show or fill it.
  if (!limitBar_) {
    limitBar_ = engine::Sprite::Create("game/tuiyiguo/bk/movebg.png");
    if (!limitBar_) {
      return;
    }
    const engine::Size size = limitBar_->ContentSize();
    auto label = engine::Label::Create("下 注 上 限", "", 15);
    label->SetPosition(size.width / 2, size.height / 2 + 2);
    limitBar_->AddChild(label, 1);
    auto bar = engine::ProgressTimer::Create(engine::Sprite::Create("game/tuiyiguo/bk/movetiao.png").get());
    if (bar) {
      bar->SetType(engine::ProgressTimer::Type::kBar);
      bar->SetMidpoint({1, 0});
      bar->SetBarChangeRate({1, 0});
      bar->SetPosition(size.width / 2, size.height / 2);
      limitBar_->AddChild(bar, 0, kTagLimitBar);
    }
    AddChild(limitBar_, kLimitBarZ);
  }
  const engine::Size w = games::Win();
  // The extra 90 for the banker matches the doors, which stand at 110 instead of 20 in that
  // layout.
  const float lift = ownChair == banker_ ? 130 : 40;
  limitBar_->SetPosition(w.width / 2, w.height / 2 + doors_[1]->ContentSize().width / 2 + lift);
  limitBar_->SetVisible(shown);
  if (shown) {
    if (auto* bar = dynamic_cast<engine::ProgressTimer*>(limitBar_->ChildByTag(kTagLimitBar))) {
      // Bets of 5000 against 20000 gold fill 25 percent. A hidden bar keeps its last value, which
      // limitPercent still returns.
      bar->SetPercentage(static_cast<float>(LimitPercent(total, banker->GetGold())));
    }
  }
}

float CTYGBK::limitPercent() const {
  if (!limitBar_) {
    return 0;
  }
  auto* bar = dynamic_cast<engine::ProgressTimer*>(limitBar_->ChildByTag(kTagLimitBar));
  return bar == nullptr ? 0 : bar->Percentage();
}

// Common handler of the board's buttons, which are told apart by tag. The requests change nothing
// on the board itself.
void CTYGBK::OnBtnClick(engine::Object* sender) {
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (node == nullptr) {
    return;
  }
  const int tag = node->Tag();
  // Picking a chip just moves the highlight onto it; nothing is sent. Both are children of the
  // board, so the position can be copied directly.
  if (tag >= 1 && tag <= kChipKinds) {
    if (highlight_) {
      highlight_->SetPosition(node->Position());
    }
    return;
  }
  switch (tag) {
    case kTagTrend: {
      plovex::MSG_TYG_TongJiList request;
      request.open = true;
      SendRequest(request);
      break;
    }
    case kTagRecharge:
      IAgent::sharedAgent()->GoPay();
      break;
    case kTagBanker: {
      plovex::MSG_TYG_ZhuangList request;
      // The button does not apply for banker by itself: it asks for the queue.
      request.ask = true;
      SendRequest(request);
      break;
    }
    case kTagLeaveBanker: {
      plovex::MSG_TYG_VILLAGE request;
      // False withdraws, whether the player is still queued or already banking.
      request.apply = false;
      SendRequest(request);
      break;
    }
    default:
      break;
  }
}

}  // namespace TYG
