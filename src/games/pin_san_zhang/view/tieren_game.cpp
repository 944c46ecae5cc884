/*
 * Runs the table on the client: each server message has one handler, which updates the seats, the
 * chips, the round and pot texts and the turn pointer. In a hand the banker and the cards come
 * first, then turns and the actions taken in them, and the end of the hand starts the countdown to
 * the next request to play. A comparison is a chain of animations, each step begun by the end of
 * the one before, with its winner and loser kept in members until EndCompare reports back to the
 * server. Restore rebuilds a running hand from a single record.
 */
#include "games/pin_san_zhang/view/tieren_game.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/widget/sprite.h"
#include "games/common/chair_list.h"
#include "games/common/gold_text.h"
#include "games/common/next_count_down.h"
#include "games/common/poker_card.h"
#include "games/common/screen.h"
#include "games/common/table_button.h"
#include "games/common/tiled_sprite.h"
#include "games/pin_san_zhang/rules/rules_text.h"
#include "games/pin_san_zhang/view/random_share.h"
#include "games/pin_san_zhang/view/requests.h"
#include "games/pin_san_zhang/view/texts.h"
#include "services/listen.h"
#include "table/table_environment.h"

namespace PSANZHANG {

namespace {

using games::AtChair;

constexpr std::array<const char*, 2> kAnimationFiles = {kBipaiFile, kHandTypeFile};

const games::BankerTableStyle kTableStyle{
    "game/zhajinhua/btn/diChip.png",
    kWinGoldSound,
    {"game/tierensanxiang/gameend/jia.png", "game/tierensanxiang/gameend/jian.png",
     "game/tierensanxiang/gameend/winNum.png", "game/tierensanxiang/gameend/loseNum.png"},
    {"game/zhajinhua/btn/changeTable.png", "game/zhajinhua/btn/changeTable.png", "game/zhajinhua/btn/changeTable.png"},
    0,
    100,
    true,
    "",
    games::kBubblesBesideHeads,
    kAnimationFiles,
    kPhrases,
};

const games::BankerChrome kChrome{
    {"", "", "", ""},
    1,
    {"game/common/TableButton/Brown/Back.png", 50, 65},
    {"game/common/TableButton/Brown/Help.png", 50, 185},
    {"game/common/TableButton/Brown/Chat.png", 50, 70, true},
    {"game/common/TableButton/Brown/Voice1.png", "game/common/TableButton/Brown/Voice2.png"},
    -50,
    {50, 200},
    false,
    "game/tierensanxiang/NNmatchName.png",
    kGameTitle,
    true,
};

constexpr engine::Color3B kTopColour{255, 240, 190};
constexpr engine::Color3B kMiddleColour{17, 61, 23};
constexpr engine::Color3B kTotalColour{113, 255, 143};
constexpr std::uint8_t kOverlayAlpha = 127;
constexpr float kPointerSeconds = 0.3f;
constexpr float kHeadGrowSeconds = 0.2f;
constexpr float kCompareHeadStart = 0.1f;
constexpr float kResultAbove = 160;
constexpr int kCountdownZ = 10;
constexpr games::NextCountDownLook kCountdownLook{"game/zhajinhua/bk/next_countdown.png", {390, 22}, {217, 210, 162}};
// Above the seats and the table's buttons, below the compare head groups (z 100).
constexpr int kCompareZ = 50;

using games::CardsOf;

// A chair's three cards in a restore record's map; three face-down cards when the chair is not there.
Cards CardsOfChair(const CardsByChair& map, int chair) {
  Cards out = games::CardsAtChair(map, chair);
  // This also pads a short list and cuts a long one, so a seat is given exactly three cards.
  out.resize(kHandSize, 0);
  return out;
}

// A male player's "jiazhu" gives GameSound/zhajinhua/male/jiazhu.mp3.
std::string Voice(bool male, const char* name) {
  return std::string(kSoundDir) + (male ? "male/" : "female/") + name + ".mp3";
}

// The label starts empty; init fills the texts through the setters once all the labels exist.
engine::Ref<engine::Label> TableLabel(engine::Node& parent, float size, engine::Color3B colour, engine::Vec2 anchor,
                                      engine::Vec2 at) {
  auto label = engine::Label::Create("", "arial", size);
  label->SetColor(colour);
  label->SetAnchorPoint(anchor);
  label->SetPosition(at);
  parent.AddChild(label, 1);
  return label;
}

std::string Number(long long value) {
  return std::to_string(value);
}

}  // namespace

PSanZhangCmp::PSanZhangCmp() : engine::ColorLayer({0, 0, 0, kOverlayAlpha}) {}

// The overlay covers the screen and swallows touches, so a press does not reach the table under it
// while a comparison plays.
engine::Ref<PSanZhangCmp> PSanZhangCmp::create() {
  auto overlay = engine::MakeRef<PSanZhangCmp>();
  overlay->SetContentSize(games::Win());
  overlay->SetTouchEnabled(true);
  overlay->SetSwallowsTouches(true);
  return overlay;
}

engine::Ref<CTieRenGame> CTieRenGame::create() {
  return games::CreateBankerTable<CTieRenGame>();
}

// The handlers use the labels and layers made by init without testing them, so init must have
// succeeded before a message is delivered.
CTieRenGame::CTieRenGame() : games::CBankerTableOf<CTieRenPlayer>(kTableStyle) {
  using services::Listen;
  Listen<MSG_PSANZHANG_BANKER>(Host(), [this](auto& m) { OnBankerMsg(m); });
  Listen<MSG_PSANZHANG_SENDCARD>(Host(), [this](auto& m) { OnSendCardMsg(m); });
  Listen<MSG_PSANZHANG_SELECTACT>(Host(), [this](auto& m) { OnGamePlayingMsg(m); });
  Listen<MSG_PSANZHANG_SUREACT>(Host(), [this](auto& m) { OnSureActMsg(m); });
  Listen<MSG_PSANZHANG_COMPUSER>(Host(), [this](auto& m) { OnShowCompUserMsg(m); });
  Listen<MSG_PSANZHANG_SHOWRESULT>(Host(), [this](auto& m) { OnShowResultMsg(m); });
  Listen<MSG_PSANZHANG_SHOWRALLCHIP>(Host(), [this](auto& m) { OnShowChipMsg(m); });
  Listen<MSG_PSANZHANG_SHOWFOLD>(Host(), [this](auto& m) { OnShowFoldMsg(m); });
  Listen<MSG_PSANZHANG_SHOWSEEING>(Host(), [this](auto& m) { OnShowSeeingMsg(m); });
  Listen<MSG_PSANZHANG_SHOWCARD>(Host(), [this](auto& m) { OnShowCardMsg(m); });
  Listen<MSG_PSANZHANG_GREAT>(Host(), [this](auto& m) { OnBoomMsg(m); });
  Listen<MSG_PSANZHANG_GAMEEND>(Host(), [this](auto& m) { OnGameEndMsg(m); });
  Listen<MSG_PSANZHANG_RECONNECT>(Host(), [this](auto& m) { OnReconnectMsg(m); });
  Listen<MSG_PSANZHANG_GAMESTATE>(Host(), [this](auto& m) { OnGameStateMsg(m); });
}

bool CTieRenGame::init() {
  if (!CTableBase::init(kGameId, kChairs)) {
    return false;
  }
  const float s = games::S();
  const engine::Size w = games::Win();
  // The pictures of the ground, logo and top bar are optional: a missing one is left out and the
  // table still opens.
  if (auto ground = games::TiledSprite("game/zhajinhua/bk/tableBK.png", {0, 0, w.width, w.height})) {
    ground->SetAnchorPoint({0, 0});
    ground->SetPosition(0, 0);
    AddChild(ground);
  }
  if (auto logo = engine::Sprite::Create("game/zhajinhua/bk/table_logo.png")) {
    logo->SetPosition(w.width / 2, w.height / 2);
    AddChild(logo);
  }
  if (auto top = engine::Sprite::Create("game/zhajinhua/bk/table_mid.png")) {
    top->SetPosition(w.width / 2, w.height - 36);
    AddChild(top);
  }
  baseGold_ = TableLabel(*this, 18 * s, kTopColour, {0.5f, 0.5f}, {w.width / 2 - 85 * s, w.height - 27 * s});
  roundLabel_ = TableLabel(*this, 18 * s, kTopColour, {0.5f, 0.5f}, {w.width / 2 + 145 * s, w.height - 27 * s});
  middleA_ = TableLabel(*this, 28 * s, kMiddleColour, {0, 0.5f}, {w.width / 2 - 115 * s, w.height / 2 + 77 * s});
  middleB_ = TableLabel(*this, 28 * s, kMiddleColour, {0, 0.5f}, {w.width / 2 + 110 * s, w.height / 2 + 77 * s});
  totalLabel_ = TableLabel(*this, 28 * s, kTotalColour, {0, 0.5f}, {w.width / 2, w.height / 2 + 283 * s});
  // These three write to the labels made just above and must stay after them.
  OnEventUpdateTableBaseGold();
  SetRound(0);
  SetTotal(0);

  // The deal and chip layers come first and the card layer is given a z of 1, so chips lie under
  // cards. All of them hang on seatLayer_ and move or hide with it.
  seatLayer_ = engine::Layer::Create();
  AddChild(seatLayer_);
  dealLayer_ = engine::Layer::Create();
  seatLayer_->AddChild(dealLayer_);
  chipLayer_ = engine::Layer::Create();
  seatLayer_->AddChild(chipLayer_);
  cardLayer_ = engine::Layer::Create();
  seatLayer_->AddChild(cardLayer_, 1);
  InstallSeats(
      [this](int view) {
        auto made = CTieRenPlayer::create(view);
        // Each seat is handed the shared chip layer as it is made, so that layer has to exist
        // before the seats are installed.
        made->SetChipLayer(chipLayer_.get());
        return engine::Ref<games::CBankerSeat>(made);
      },
      *seatLayer_, 1);
  effectLayer_ = engine::Layer::Create();
  seatLayer_->AddChild(effectLayer_, 1);

  pointer_ = engine::Sprite::Create("game/zhajinhua/turn_sign.png");
  if (pointer_) {
    // The needle turns on its hub, as wide as the picture and at its top.
    const engine::Size needle = pointer_->ContentSize();
    // For a picture 40 wide and 100 high the anchor is at 1 - 20 / 100 = 0.8 of the height, the
    // centre of a circle that fills its top.
    pointer_->SetAnchorPoint({0.5f, 1 - needle.width / 2 / needle.height});
    pointer_->SetPosition(w.width / 2, w.height / 2 + 150);
    pointer_->SetVisible(false);
    AddChild(pointer_);
  }
  changeTable_ = games::AddTableButton(*this, "game/zhajinhua/btn/changeTable.png", {50, w.height / 2 - 300},
                                       [this] { SendChangeTableRequest(); });
  EnableChangeTable(false);
  AddChrome(kChrome, std::string(RulesText()));
  return true;
}

void CTieRenGame::startBKMusic(float) {
  // The share is below 1, so n runs from 0 to 99: 51 of those values pick the first piece and 49
  // the second.
  const int n = static_cast<int>(RandomShare() * 100);
  TableEnvironment().PlayBackgroundMusic(kMusic[n <= 50 ? 0 : 1]);
}

// The middle of the table shows the base and twenty times it, the largest bet the raises reach:
// ten units, doubled after looking.
void CTieRenGame::OnEventUpdateTableBaseGold() {
  const int base = TableBaseGold();
  baseGold_->SetString(Number(base));
  middleA_->SetString(Number(base));
  // Twenty times a base near the top of its range is past an int's range: the product is taken wide.
  middleB_->SetString(Number(static_cast<long long>(base) * 20));
}

void CTieRenGame::SetRound(int round) {
  round_ = round;
  char text[24];
  // The 15 is kMaxRounds written out, so the two must change together. Even the longest int fits
  // in the buffer with it.
  std::snprintf(text, sizeof text, "%d/15", round);
  roundLabel_->SetString(text);
}

// The number is kept beside the text because OnSendCardMsg adds the antes to it.
void CTieRenGame::SetTotal(int total) {
  total_ = total;
  totalLabel_->SetString(games::GetGoldText(total));
}

// Changing tables is closed when the cards are dealt and opened again once the local player folds
// or loses a comparison, or when the hand ends.
void CTieRenGame::EnableChangeTable(bool enabled) {
  if (changeTable_ != nullptr) {
    changeTable_->setEnabled(enabled);
  }
}

void CTieRenGame::TurnToNextPlayer(int view) {
  if (!pointer_) {
    return;
  }
  // A hidden pointer has no place to turn from, so it appears at the player's angle at once.
  if (!pointer_->IsVisible()) {
    pointer_->SetVisible(true);
    pointer_->StopAllActions();
    pointer_->SetRotation(PointerAngle(view));
    return;
  }
  // From view 1 at -71 to view 2 at -98 the pointer turns by -27. From view 4 at -289 to view 0 it
  // turns by -71 and ends at -360, which the next call takes as 0, so the rotation does not grow
  // from round to round.
  const float current = PointerWithinTurn(pointer_->Rotation());
  // A turn cut short leaves the pointer between two seats; the new one is measured from where it
  // stands, so it still ends on the right angle.
  pointer_->StopAllActions();
  pointer_->SetRotation(current);
  pointer_->RunAction(engine::RotateBy::Create(kPointerSeconds, PointerTurn(current, view)));
}

void CTieRenGame::OnGameEndStart() {
  SetTotal(0);
  const engine::Size w = games::Win();
  if (auto countdown = CNextCountDown::create(kCountdownSeconds, kCountdownLook)) {
    countdown->SetPosition(w.width / 2, w.height / 2 + 116);
    AddChild(countdown, kCountdownZ);
  }
  // The wait is separate from the countdown picture, so the next hand is asked for even when the
  // picture could not be made.
  After(static_cast<float>(kCountdownSeconds), [this] { OnGameStart(); });
}

// Called when the countdown runs out; which request goes out depends on whether the local player
// is on the table.
void CTieRenGame::OnGameStart() {
  if (IsLocalPlayerOnTable()) {
    SendReadyRequest();
  } else {
    SendPeizhuoRequest();
  }
}

void CTieRenGame::OnBankerMsg(MSG_PSANZHANG_BANKER& msg) {
  // No seat comes back for a banker chair that has none, and then no banker is marked.
  if (games::CBankerSeat* banker = ResetSeatsForBanker(msg.bankerChair.value())) {
    banker->SetBanker(true);
  }
}

void CTieRenGame::OnSendCardMsg(MSG_PSANZHANG_SENDCARD& msg) {
  EnableChangeTable(false);
  const int base = TableBaseGold();
  int players = 0;
  // Each seated player puts in one ante of the base. Four players at a base of 100 bring a pot of
  // 0 to 400, without waiting for the server's total.
  for (CTieRenPlayer* at : Seats()) {
    if (!at->IsUserExist()) {
      continue;
    }
    at->OnGameStart();
    at->PutChipMove(base, base, true);
    // The pot holds an int, as the server's totals do: antes of a base near the top stop at its largest.
    SetTotal(
        static_cast<int>(std::min<long long>(static_cast<long long>(total_) + base, std::numeric_limits<int>::max())));
    ++players;
  }
  myCards_ = CardsOf(msg.cards);
  myCards_.resize(kHandSize, 0);
  // The message carries one hand, the local player's, and it goes to view 0.
  seat(0)->SetMyHandCard(myCards_);
  DealPasses(kHandSize, kFirstCardDelay, kCardStep, 5 * players);
  TableEnvironment().PlaySndEffect(kStartSound);
}

void CTieRenGame::OnGamePlayingMsg(MSG_PSANZHANG_SELECTACT& msg) {
  CTieRenPlayer* at = GetPlayerByChairId(msg.chair.value());
  if (at == nullptr) {
    return;
  }
  const int view = at->GetViewId();
  // Only the number is stored here; the round text changes when OnShowChipMsg brings the round.
  round_ = msg.round.value();
  TurnToNextPlayer(view);
  at->StartTimer();
  // View 0 is told of every turn, not just its own: the first argument tells it whether it is to
  // act now or may only choose ahead.
  seat(0)->OnUserSelect(view == 0, msg.lastBet.value(), msg.lastLooked.value(), msg.round.value(), msg.autoAct.value(),
                        msg.noRaise.value());
}

void CTieRenGame::OnSureActMsg(MSG_PSANZHANG_SUREACT& msg) {
  CTieRenPlayer* next = GetPlayerByChairId(msg.nextChair.value());
  CTieRenPlayer* actor = GetPlayerByChairId(msg.chair.value());
  // Both chairs must have a seat; otherwise nothing of the action is shown, not even the actor's
  // part.
  if (next == nullptr || actor == nullptr) {
    return;
  }
  const int action = msg.action.value();
  // A comparison leaves the pointer where it is; the next OnGamePlayingMsg moves it.
  if (action != kActCompare) {
    TurnToNextPlayer(next->GetViewId());
  }
  if (action == kActFold && actor->GetViewId() == 0) {
    EnableChangeTable(true);
  }
  actor->StopTimer();
  actor->ShowSelectMsg(action, msg.amount.value(), msg.looked.value());
  // The voices are listed by action number, so a number outside fold to call would read past the
  // list. Such an action is still shown, but without sound.
  if (action < kActFold || action > kActCall) {
    return;
  }
  const std::string voice = Voice(actor->IsMale(), kActionVoices[static_cast<std::size_t>(action)]);
  TableEnvironment().PlaySndEffect(voice.c_str());
  if (action != kActFold) {
    TableEnvironment().PlaySndEffect(kBetSound);
  }
}

void CTieRenGame::OnShowSeeingMsg(MSG_PSANZHANG_SHOWSEEING& msg) {
  CTieRenPlayer* at = GetPlayerByChairId(msg.chair.value());
  // The sign is put up for a value of 0, and only on other players' seats.
  if (at != nullptr && at->GetViewId() != 0 && msg.seeing.value() == 0) {
    at->ShowSeeSign(true);
  }
}

void CTieRenGame::OnShowFoldMsg(MSG_PSANZHANG_SHOWFOLD& msg) {
  CTieRenPlayer* at = GetPlayerByChairId(msg.chair.value());
  if (at == nullptr) {
    return;
  }
  // For the local player this message only opens the change of table; the marks below are for the
  // other seats.
  if (at->GetViewId() == 0) {
    EnableChangeTable(true);
    return;
  }
  at->SetUserLose();
  at->ShowFoldSign(true);
  // A player who has folded can no longer be picked for a comparison.
  at->ShowSelUserBtn(false);
}

void CTieRenGame::OnShowChipMsg(MSG_PSANZHANG_SHOWRALLCHIP& msg) {
  // The record has room for both numbers, and `which` says which of them counts; the other is not
  // read.
  if (msg.which.value() == kPotTotal) {
    SetTotal(msg.total.value());
  } else if (msg.which.value() == kPotRound) {
    SetRound(msg.round.value());
  }
}

void CTieRenGame::OnShowCompUserMsg(MSG_PSANZHANG_COMPUSER& msg) {
  const std::string_view chairs = msg.chairs.bytes();
  std::vector<CTieRenPlayer*> list;
  for (const char chair : chairs) {
    // Each byte is a chair number. Without the cast a byte of 200 could be read as -56 where char
    // is signed.
    CTieRenPlayer* at = GetPlayerByChairId(static_cast<unsigned char>(chair));
    if (at == nullptr) {
      return;
    }
    at->ShowSelUserBtn(true);
    list.push_back(at);
  }
  // This takes a second pass because each seat is given the whole list, which is complete only
  // now.
  for (CTieRenPlayer* at : list) {
    at->SetSelArr(list, msg.compareValue.value());
  }
}

// Plays one movement of the comparison on the overlay, so compare_ must be set before the call.
// The armature is the overlay's child and goes away with it.
engine::Ref<engine::Armature> CTieRenGame::AddCompareArmature(const char* movement, engine::Vec2 at) {
  auto armature = engine::Armature::Create("bipai");
  armature->SetPosition(at);
  armature->SetScale(games::S());
  // The listener holds the table weakly: an animation that ends after the table has gone finds
  // null and does nothing.
  engine::WeakRef<CTieRenGame> self(this);
  armature->SetMovementListener([self](engine::Armature* played, engine::MovementEvent event, const std::string& name) {
    if (CTieRenGame* table = self.get()) {
      table->OnCompareMovement(played, event, name);
    }
  });
  compare_->AddChild(armature);
  armature->Play(movement, 0);
  return armature;
}

void CTieRenGame::ShowCompareHead(CTieRenPlayer& at, engine::Vec2 point) {
  engine::Node* head = at.GetHeadLayer();
  if (head == nullptr) {
    return;
  }
  // A growth still running from an earlier comparison would go on changing the scale set below.
  // The head then grows from a tenth to full size in 0.2 seconds.
  head->StopAllActions();
  head->SetPosition(point);
  head->SetScale(kCompareHeadStart);
  head->SetVisible(true);
  head->RunAction(engine::ScaleTo::Create(kHeadGrowSeconds, 1));
}

void CTieRenGame::OnShowResultMsg(MSG_PSANZHANG_SHOWRESULT& msg) {
  // One comparison plays at a time, because its views, chairs and points are single members. A
  // result that comes during another is dropped before it can overwrite them.
  if (compare_) {
    return;
  }
  CTieRenPlayer* asker = GetPlayerByChairId(msg.askerChair.value());
  if (asker == nullptr) {
    return;
  }
  asker->CleanSelectUser();
  CTieRenPlayer* other = GetPlayerByChairId(msg.otherChair.value());
  if (other == nullptr) {
    return;
  }
  other->CleanSelectUser();
  askerChair_ = msg.askerChair.value();
  compare_ = PSanZhangCmp::create();
  AddChild(compare_, kCompareZ);

  const float s = games::S();
  const engine::Size w = games::Win();
  // The asker is always on the red side at the left and the other player on the blue side at the
  // right, whoever wins.
  const engine::Vec2 red{w.width / 2 - 300, w.height / 2 + 30 * s};
  const engine::Vec2 blue{w.width / 2 + 300, w.height / 2 - 30 * s};
  AddCompareArmature("hongbanzi", red);
  ShowCompareHead(*asker, red);
  AddCompareArmature("lanbanzi", blue);
  ShowCompareHead(*other, blue);

  const engine::Vec2 above{0, kResultAbove};
  // The views and points serve the animation, the chair the report to the server. With the asker
  // winning, the winner's sign appears 160 above the red side and the loser's above the blue.
  if (msg.askerWins.value()) {
    winnerView_ = asker->GetViewId();
    loserView_ = other->GetViewId();
    loserChair_ = msg.otherChair.value();
    winnerPoint_ = red + above;
    loserPoint_ = blue + above;
  } else {
    winnerView_ = other->GetViewId();
    loserView_ = asker->GetViewId();
    loserChair_ = msg.askerChair.value();
    winnerPoint_ = blue + above;
    loserPoint_ = red + above;
    asker->CleanSelectBtn(true);
  }
  if (loserView_ == 0) {
    EnableChangeTable(true);
  }
}

// The chain runs from the two boards to "bipai-zi", then to "shengli" and "shibai" together, then
// to EndCompare. Where two movements play side by side only one of them, "lanbanzi" or "shengli",
// leads on, so that each step starts once. Renaming a movement in the animation file would stop
// the chain here.
void CTieRenGame::OnCompareMovement(engine::Armature*, engine::MovementEvent event, const std::string& movement) {
  if (event != engine::MovementEvent::kComplete || !compare_) {
    return;
  }
  const float s = games::S();
  const engine::Size w = games::Win();
  if (movement == "lanbanzi") {
    AddCompareArmature("bipai-zi", {w.width / 2, w.height / 2 + 30 * s});
  } else if (movement == "bipai-zi") {
    if (CTieRenPlayer* loser = seat(loserView_)) {
      loser->ShowCompareShadow(true);
    }
    AddCompareArmature("shengli", winnerPoint_);
    AddCompareArmature("shibai", loserPoint_);
  } else if (movement == "shengli") {
    EndCompare();
  }
}

// Closes the comparison: the loser is marked only now, after the animation, so the result does not
// show on the seat early.
void CTieRenGame::EndCompare() {
  if (loserView_ == 0) {
    TableEnvironment().PlaySndEffect(kLoseSound);
  }
  if (winnerView_ == 0) {
    TableEnvironment().PlaySndEffect(kWinSound);
  }
  CTieRenPlayer* loser = seat(loserView_);
  CTieRenPlayer* winner = seat(winnerView_);
  if (loser != nullptr) {
    loser->SetUserLose();
    loser->ShowButton();
    loser->CleanSelectBtn(true);
  }
  // The overlay goes after its armatures' last event: removing it here would free the one that is calling.
  engine::Ref<PSanZhangCmp> overlay = compare_;
  // With compare_ cleared the next result is accepted, and late events from this overlay are
  // ignored. The local reference keeps the overlay alive for the two calls below.
  compare_ = nullptr;
  overlay->SetVisible(false);
  overlay->RunAction(engine::RemoveNode::Create());
  for (CTieRenPlayer* at : {loser, winner}) {
    if (at != nullptr && at->GetHeadLayer() != nullptr) {
      // The heads belong to the seats and not to the overlay, so removing the overlay would leave
      // them on the screen.
      at->ShowCompareShadow(false);
      at->GetHeadLayer()->SetVisible(false);
    }
  }
  // The report names the asker and the loser. It is sent whether or not the local player was one
  // of the two.
  MSG_PSANZHANG_CMPEND_REQUEST request;
  request.askerChair = askerChair_;
  request.loserChair = loserChair_;
  SendRequest(request);
}

void CTieRenGame::OnShowCardMsg(MSG_PSANZHANG_SHOWCARD& msg) {
  CTieRenPlayer* at = GetPlayerByChairId(msg.chair.value());
  if (at == nullptr) {
    return;
  }
  at->ShowFoldSign(false);
  at->ShowSeeSign(false);
  at->ShowCardType(msg.cardType.value());
  // A local player who has looked already has the cards face up, so only the type is added.
  if (at->GetViewId() == 0 && at->IsLooked()) {
    return;
  }
  at->ShowHandCard(CardsOf(msg.cards));
}

void CTieRenGame::OnBoomMsg(MSG_PSANZHANG_GREAT& msg) {
  ShowRisingScores(msg.scoreByChair, *seatLayer_, 1);
  // The record carries what each seat won or lost: the seats show their gold after the hand.
  for (int chair = 0; chair < kChairs; ++chair) {
    CTieRenPlayer* at = SeatOfChair(chair);
    if (at != nullptr && at->IsUserExist() && at->IsGaming()) {
      at->ShowSettledGold(AtChair(msg.scoreByChair, chair));
    }
  }
}

void CTieRenGame::OnGameEndMsg(MSG_PSANZHANG_GAMEEND& msg) {
  SetRound(0);
  SetTotal(0);
  if (pointer_) {
    pointer_->StopAllActions();
    pointer_->SetVisible(false);
  }
  EnableChangeTable(true);
  for (CTieRenPlayer* at : Seats()) {
    // Seats that are empty or sat the hand out have nothing to clear.
    if (!at->IsUserExist() || !at->IsGaming()) {
      continue;
    }
    at->CleanSelectBtn(true);
    at->CleanShowButton();
    at->ClearHandFlags();
    at->StopTimer();
  }
  CTieRenPlayer* winner = GetPlayerByChairId(msg.winnerChair.value());
  // The countdown is started only with a winner's seat to pay the pot to; without one the handler
  // stops here.
  if (winner == nullptr) {
    return;
  }
  winner->GetWinChips();
  After(kCountdownAfter, [this] { OnGameEndStart(); });
}

// Rebuilds the table from a reconnect or a game state record, whose fields have the same names.
// `reconnect` tells the two apart: a reconnect restores every playing seat in any state, while a
// game state restores chips and hands only during betting and otherwise at most shows dealt cards.
template <class Record>
void CTieRenGame::Restore(const Record& msg, bool reconnect) {
  const int state = msg.state.value();
  const int unit = msg.chipUnit.value();
  // A watcher is shown the round, the pot and the pointer once, before the seats: the pointer then goes to the turn
  // the record names, whoever sits after the players.
  const auto seats = Seats();
  if (!reconnect && std::any_of(seats.begin(), seats.end(), [](CTieRenPlayer* at) { return at->IsUserExist(); })) {
    SetRound(msg.round.value());
    SetTotal(msg.total.value());
    // This shows a hidden pointer at view 0 at once, so that the loop below has a place to turn it
    // from.
    TurnToNextPlayer(0);
  }
  for (int chair = 0; chair < kChairs; ++chair) {
    CTieRenPlayer* at = SeatOfChair(chair);
    if (at == nullptr || !at->IsUserExist()) {
      continue;
    }
    const bool playing = AtChair(msg.playingByChair, chair);
    if (!playing) {
      continue;
    }
    const Cards cards = CardsOfChair(msg.cardsByChair, chair);
    if (reconnect || state == kStateBetting) {
      at->SetMyHandCard(cards);
      at->ReconnectCreatChips(AtChair(msg.chipsByChair, chair), unit);
    }
    at->OnGameStart();
    at->SetChipUnit(unit);
    if (reconnect) {
      // This runs again for each playing seat with the same values, so the repeats change nothing.
      SetRound(msg.round.value());
      total_ = msg.total.value();
      totalLabel_->SetString(games::GetGoldText(total_));
      if (pointer_) {
        pointer_->SetVisible(true);
      }
    }
    // Outside betting a watcher sees three card backs per player once the cards are dealt, and no
    // cards in any other state.
    if (!reconnect && state != kStateBetting) {
      if (state == kStateDealt) {
        at->RemoveCards();
        at->SendHandCard(Cards(kHandSize, games::kFaceDown), kHandSize);
      }
      continue;
    }
    if (at == GetPlayerByChairId(msg.bankerChair.value())) {
      at->SetBanker(true);
    }
    CTieRenPlayer* turn = GetPlayerByChairId(msg.turnChair.value());
    if (turn == nullptr) {
      return;
    }
    // Calling this again for each playing seat is harmless: the turn under way is stopped and
    // measured afresh to the same angle.
    TurnToNextPlayer(turn->GetViewId());
    if (turn == at) {
      at->StartTimer(msg.secondsLeft.value());
    }
    const int view = at->GetViewId();
    // A restored seat shows its cards once, whatever it showed before the record.
    at->RemoveCards();
    // Only a reconnect gets here in the dealt state; a game state record has left the loop's body
    // above.
    if (state == kStateDealt) {
      at->SendHandCard(Cards(kHandSize, games::kFaceDown), kHandSize);
      continue;
    }
    if (state != kStateBetting) {
      continue;
    }
    const bool looked = AtChair(msg.lookedByChair, chair);
    if (reconnect && looked) {
      at->SetLooked(true);
    }
    // Only the local player's own hand, once looked at, is laid face up; every other hand shows
    // its back, whatever the record holds.
    if (view == 0 && looked) {
      at->SendHandCard(cards, kHandSize);
    } else {
      at->SendHandCard(Cards(kHandSize, games::kFaceDown), kHandSize);
    }
    const bool folded = AtChair(msg.foldedByChair, chair);
    const bool lost = AtChair(msg.lostByChair, chair);
    // The local player gets the betting bar back unless a comparison was lost, in or out of turn
    // as the record's turn chair says.
    if (view == 0 && !lost) {
      if (reconnect) {
        at->SetAutoCall(AtChair(msg.autoByChair, chair));
      }
      at->OnUserSelect(turn == at, msg.lastBet.value(), msg.lastLooked.value(), msg.round.value(),
                       AtChair(msg.autoByChair, chair), AtChair(msg.noRaiseByChair, chair));
    }
    if (looked && view != 0) {
      at->ShowSeeSign(true);
    }
    // This comes after the looked sign so that a player who looked and then folded ends up with
    // the fold sign alone.
    if (folded && view != 0) {
      at->ShowFoldSign(true);
      at->ShowSeeSign(false);
    }
    if (folded || lost) {
      at->SetUserLose();
    }
  }
}

void CTieRenGame::OnReconnectMsg(MSG_PSANZHANG_RECONNECT& msg) {
  Restore(msg, true);
}

void CTieRenGame::OnGameStateMsg(MSG_PSANZHANG_GAMESTATE& msg) {
  Restore(msg, false);
}

// Puts the table back to how it stands between hands, also in the middle of a comparison.
void CTieRenGame::ClearGameWidgets() {
  chipLayer_->RemoveAllChildren();
  if (pointer_) {
    pointer_->StopAllActions();
    pointer_->SetVisible(false);
  }
  if (compare_) {
    compare_->RemoveFromParent();
    // Once this is null, an animation event that still arrives is ignored by OnCompareMovement.
    compare_ = nullptr;
  }
  for (CTieRenPlayer* at : Seats()) {
    if (engine::Node* head = at->GetHeadLayer()) {
      head->SetVisible(false);
    }
  }
  SetTotal(0);
  SetRound(0);
}

// Index 3 for a female player gives GameSound/zhajinhua/common/female/3.mp3; the index is used as
// it comes.
std::string CTieRenGame::PhraseVoice(bool male, int index) const {
  return std::string(kSoundDir) + "common/" + (male ? "male" : "female") + "/" + std::to_string(index) + ".mp3";
}

}  // namespace PSANZHANG
