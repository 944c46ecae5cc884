#include "games/holdem/view/holdem_game.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/system/random.h"
#include "games/common/next_count_down.h"
#include "games/common/tiled_sprite.h"
#include "games/holdem/view/chips.h"
#include "games/holdem/view/screen.h"
#include "games/holdem/view/seat_layout.h"
#include "games/holdem/view/sounds.h"
#include "games/holdem/view/texts.h"
#include "match/match_data.h"
#include "services/agent_interface.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "session/session_event_buffer.h"
#include "table/table_environment.h"
#include "ui/button.h"
#include "ui/game_rule_panel.h"
#include "ui/kz_task_icon.h"
#include "ui/phrase_chat_dlg.h"
#include "ui/text_chat_bubble.h"
#include "ui/trumpet_panel.h"
#include "ui/voice_chat_bubble.h"

namespace Holdem {

namespace {

constexpr engine::Color3B kBlindColour{160, 250, 121};
constexpr float kBlindFont = 24;
constexpr int kGirlZ = 2;
constexpr int kTakeinZ = 2;
constexpr int kPopupZ = 1000;
constexpr int kBarZ = 20;
constexpr int kCardZ = 5;
constexpr float kDeckScale = 0.23f;
constexpr float kBoardScale = 0.65f;
constexpr float kMaxCountdown = 3;
constexpr char kMatchNamePicture[] = "game/holdem/matchName.png";

// The turn sign's angle for views 0-8, clockwise from the local player.
constexpr std::array<float, kViews> kTurnAngles{0, 43, 75, 100, 125, 235, 260, 285, 318};

// Chat bubbles beside a view: the shift from the view, the bubble's anchor, its pointer and the voice side.
struct BubblePlace {
  engine::Vec2 shift;
  engine::Vec2 anchor;
  int placement;
  int voiceSide;
};

BubblePlace BubbleFor(int view) {
  if (view == 2 || view == 3) {
    return {{65, 0}, {0, 0.5f}, 0, 0};
  }
  if (view == 4 || view == 5) {
    return {{0, -85}, {0.5f, 1}, 6, 2};
  }
  if (view == 6 || view == 7) {
    return {{-65, 0}, {1, 0.5f}, 3, 1};
  }
  return {{0, 85}, {0.5f, 0}, 9, 3};
}

// The label a seat's last action gives when a running hand is redrawn.
int StateOfAction(int code) {
  switch (code) {
    case kCheck:
      return kStateCheck;
    case kRaise:
      return kStateBet;
    case kCall:
      return kStateCall;
    case kFold:
      return kStateFold;
    case kAllIn:
      return kStateAllIn;
    default:
      return kStateName;
  }
}

CHoldemGame::RequestSink& Sink() {
  static CHoldemGame::RequestSink sink;
  return sink;
}

}  // namespace

void CHoldemGame::SetRequestSink(RequestSink sink) {
  Sink() = std::move(sink);
}

engine::Ref<CHoldemGame> CHoldemGame::create() {
  auto table = engine::MakeRef<CHoldemGame>();
  if (!table->init()) {
    return nullptr;
  }
  return table;
}

CHoldemGame::CHoldemGame() {
  const auto listener = [this](int, int, long long a, long long) {
    const auto* event = reinterpret_cast<const netmsg::SessionEventBuffer*>(a);
    if (event != nullptr) {
      OnMessage(event->data.data(), static_cast<int>(event->data.size()));
    }
  };
  for (std::uint32_t opcode = kSnapshot; opcode <= kTestDataResponse; ++opcode) {
    if (opcode != kSnapshot + 1) {
      INetManage::shareNetMgr()->AddListener(static_cast<int>(opcode), listener, Host(), 0);
    }
  }
  if (IAgent* agent = IAgent::sharedAgent()) {
    agent->AddListener(
        kAgentBackground, [this](int, int, long long, long long) { backgroundTime_ = std::time(nullptr); }, Host(), 0);
    agent->AddListener(
        kAgentForeground,
        [this](int, int, long long, long long) {
          if (backgroundTime_ != 0 && std::time(nullptr) - backgroundTime_ > kReconnectAfter) {
            INetManage::shareNetMgr()->Start();
          }
        },
        Host(), 0);
  }
}

bool CHoldemGame::init() {
  if (!CTableBase::init(kGameId, kSeats)) {
    return false;
  }
  // The felt is laid out for the design area; the layer scales it into the window and centres it.
  const engine::Size window = engine::Director::instance().WinSize();
  const engine::Size w = Win();
  const float scale = std::min(window.width / w.width, window.height / w.height);
  felt_ = engine::Layer::Create();
  felt_->SetContentSize(w);
  felt_->SetScale(scale);
  felt_->SetAnchorPoint({0, 0});
  felt_->SetPosition({(window.width - w.width * scale) / 2, (window.height - w.height * scale) / 2});
  AddChild(felt_.get());

  // Tiled over the whole window, whatever part of it the design area leaves free.
  if (auto ground = games::TiledSprite("game/holdem/bk/bg.png", {0, 0, window.width / scale, window.height / scale})) {
    ground->SetAnchorPoint({0, 0});
    ground->SetPosition({-felt_->PositionX() / scale, -felt_->PositionY() / scale});
    felt_->AddChild(ground.get(), -10);
  }
  if (auto felt = engine::Sprite::Create("game/holdem/bk/table.png")) {
    felt->SetPosition(Centre());
    felt_->AddChild(felt.get(), -9);
  }
  girl_ = CHoldemGirl::create();
  if (girl_) {
    girl_->SetPosition(Centre() + engine::Vec2(0, 236));
    felt_->AddChild(girl_.get(), kGirlZ);
  }
  blindLabel_ = engine::Label::Create("", "arial", kBlindFont);
  blindLabel_->SetColor(kBlindColour);
  blindLabel_->SetPosition(Centre() + engine::Vec2(0, -50));
  felt_->AddChild(blindLabel_.get());
  for (int seat = 0; seat < kSeats; ++seat) {
    players_[seat] = CHoldemPlayer::create(seat, felt_.get());
    if (!players_[seat]) {
      return false;
    }
    players_[seat]->SetVisible(false);
    players_[seat]->SetClickHeadCallback([this](int tapped) {
      if (userIds_[tapped] != 0) {
        PumpUserInfoByUserId(static_cast<int>(userIds_[tapped]), {0, 0}, true);
      } else {
        requestSitdown(tapped);
      }
    });
    felt_->AddChild(players_[seat].get(), 3);
  }
  turnSign_ = engine::Sprite::Create("game/holdem/bk/turn_sign.png");
  if (turnSign_) {
    turnSign_->SetAnchorPoint({0.5f, 1});
    turnSign_->SetPosition(Centre() + engine::Vec2(0, 80));
    turnSign_->SetVisible(false);
    felt_->AddChild(turnSign_.get(), 1);
  }

  const auto corner = [&](const char* picture, engine::Vec2 position, std::function<void()> click) {
    auto button = ui::CButton::create(picture);
    if (!button || button->normalSprite() == nullptr) {
      return;
    }
    button->m_nPressStyle = ui::CButton::kPressShrink;
    button->SetPosition(position);
    button->setButtonEvent(ui::CButton::kClicked, [click = std::move(click)](ui::CButton::BtEvent) { click(); });
    felt_->AddChild(button.get(), 4);
  };
  corner("game/common/TableButton/Brown/Back.png", {w.width - 50, w.height - 55}, [this] { SendLeaveSceneRequest(); });
  IAgent* agent = IAgent::sharedAgent();
  if (agent == nullptr || !agent->IsRWClient()) {
    corner("game/common/TableButton/Brown/Help.png", {w.width - 145, w.height - 55},
           [this] { AddChild(ui::CGameRulePanel::create(kGameTitle, kRulesText).get(), kPopupZ); });
  }
  corner("game/common/TableButton/Brown/Chat.png", {w.width - 245, w.height - 55}, [this] { PumpChatDlg(); });
  if (engine::Node* voice =
          CreateVoiceChatBtn(felt_->ConvertToWorldSpace({w.width - 50, 200}),
                             "game/common/TableButton/Brown/Voice1.png", "game/common/TableButton/Brown/Voice2.png")) {
    voice->SetScale(scale);
  }
  if (auto icon = ui::CKZTaskIcon::create()) {
    icon->SetPosition(50, 200);
    felt_->AddChild(icon.get(), 4);
  }
  // The match panel stays empty until a match's notices arrive; it then shows the game's name picture.
  match::MatchResData matchPictures;
  matchPictures.matchNamePicture = kMatchNamePicture;
  CreateMatchPanel(felt_->ConvertToWorldSpace({107, w.height - 40}), matchPictures);
  if (auto trumpet = ui::TrumpetPanel::create({760, 45})) {
    trumpet->SetPosition(w.width / 2, w.height - 30);
    felt_->AddChild(trumpet.get(), 3);
  }
  if (!IsLocalPlayerOnTable()) {
    SendPeizhuoRequest();
  }
  return true;
}

engine::Vec2 CHoldemGame::Centre() const {
  const engine::Size w = Win();
  return {w.width / 2, w.height / 2};
}

void CHoldemGame::Send(const Bytes& body) {
  if (Sink()) {
    Sink()(body);
    return;
  }
  INetManage::shareNetMgr()->SendToTable(body.data(), static_cast<int>(body.size()));
}

void CHoldemGame::After(float seconds, std::function<void()> step) {
  RunAction(engine::Sequence::Create({engine::Delay::Create(seconds), engine::Call::Create(std::move(step))}));
}

void CHoldemGame::startBKMusic(float) {
  TableEnvironment().PlayBackgroundMusic(kMusic);
}

void CHoldemGame::OnMessage(const void* body, int length) {
  const auto opcode = OpcodeOf(body, length);
  if (!opcode) {
    return;
  }
  switch (*opcode) {
    case kSnapshot:
      if (auto m = Snapshot::Read(body, length)) {
        onMsgHelloToMe(*m);
      }
      break;
    case kSitResponse:
      if (auto m = SitResponse::Read(body, length)) {
        onMsgSitOnSeatResponse(*m);
      }
      break;
    case kPurchaseAsk:
      onMsgChipPurchaseAsk();
      break;
    case kPurchaseResponse:
      if (auto m = PurchaseResponse::Read(body, length)) {
        onMsgChipPurchaseResponse(*m);
      }
      break;
    case kStandNotice:
      if (auto m = StandNotice::Read(body, length)) {
        onMsgStandUpResponse(*m);
      }
      break;
    case kPreDeal:
      if (auto m = PreDeal::Read(body, length)) {
        onMsgPreDeliverStage(*m);
      }
      break;
    case kDeal:
      if (auto m = Deal::Read(body, length)) {
        onMsgDeliverStage(*m);
      }
      break;
    case kResult:
      if (auto m = Result::Read(body, length)) {
        onMsgResultStage(*m);
      }
      break;
    case kNeedAction:
      if (auto m = NeedAction::Read(body, length)) {
        onMsgNeedAction(*m);
      }
      break;
    case kActionExecuted:
      if (auto m = ActionExecuted::Read(body, length)) {
        onMsgActionExecuted(*m);
      }
      break;
    case kPotValues:
      if (auto m = PotValues::Read(body, length)) {
        onMsgSetPotValue(*m);
      }
      break;
    case kNextHandCountdown:
      onMsgStartNextGameCountdown();
      break;
    default:
      // The in-hand chip sync, best hand, odds, fold total and test data play no part in the client.
      break;
  }
}

// Lookups.

int CHoldemGame::GetSeatIdByUserId(std::uint32_t userId) const {
  if (userId == 0) {
    return -1;
  }
  for (int seat = 0; seat < kSeats; ++seat) {
    if (userIds_[seat] == userId) {
      return seat;
    }
  }
  return -1;
}

CHoldemPlayer* CHoldemGame::GetPlayerById(std::uint32_t userId) const {
  for (const auto& view : players_) {
    if (userId != 0 && view->GetUserId() == userId) {
      return view.get();
    }
  }
  return nullptr;
}

bool CHoldemGame::IsLocalPlayer(std::uint32_t userId) const {
  IUser* local = IUser::shareLocalUser();
  return userId != 0 && local != nullptr && local->getId() == userId;
}

// Requests.

void CHoldemGame::requestSitdown(int seat) {
  if (IsSeat(seat)) {
    Send(SitDownRequest{static_cast<std::uint8_t>(seat)}.Write());
  }
}

void CHoldemGame::SendDoAction(int code, int amount) {
  Send(ActionRequest{code, amount}.Write());
}

void CHoldemGame::requestAutoSit() {
  for (int seat = 0; seat < kSeats; ++seat) {
    if (userIds_[seat] == 0 && inHand_[seat] == 0) {
      requestSitdown(seat);
      return;
    }
  }
}

// Clearing.

void CHoldemGame::ClearHand() {
  roundBets_.fill(0);
  lastActions_.fill(0);
  holeCards_.fill({});
  localCards_ = {};
  community_.fill(0);
  communityCount_ = 0;
  stage_ = kNoHand;
  actingSeat_ = kNoSeat;
  actingUserId_ = 0;
  actingRoundBet_ = 0;
  highestBet_ = 0;
  minimumRaise_ = 0;
  pots_.clear();
  RemoveDeckPile();
  for (auto& card : placed_) {
    card->RemoveFromParent();
  }
  placed_.clear();
  for (auto& pool : pools_) {
    pool->RemoveFromParent();
  }
  pools_.clear();
  if (turnSign_) {
    turnSign_->SetVisible(false);
  }
  if (CHoldemTakein* dialog = takein_.get()) {
    dialog->RemoveFromParent();
  }
  takein_ = nullptr;
  RemoveBar();
}

void CHoldemGame::ResetGame() {
  ClearHand();
  for (auto& view : players_) {
    view->Reset();
  }
}

void CHoldemGame::OnEventResetGame() {
  ClearHand();
  StopAllActions();
  for (auto& view : players_) {
    view->OnUserLeave();
  }
}

void CHoldemGame::RemoveDeckPile() {
  for (auto& card : deck_) {
    card->RemoveFromParent();
  }
  deck_.clear();
}

engine::Ref<CHoldemCard> CHoldemGame::TakeFromPile() {
  if (deck_.empty()) {
    return nullptr;
  }
  auto card = deck_.back();
  deck_.pop_back();
  return card;
}

// Seats.

void CHoldemGame::InitPlayer(int seat) {
  CHoldemPlayer* view = players_[seat].get();
  view->SetVisible(true);
  if (view->GetUserId() == userIds_[seat]) {
    return;
  }
  if (CTablePlayer* player = GetTablePlayerById(userIds_[seat])) {
    view->OnUserEnter(player);
  }
}

void CHoldemGame::OnUserSitDown(int seat, bool show) {
  if (show) {
    InitPlayer(seat);
  }
  if (!IsLocalPlayer(userIds_[seat])) {
    return;
  }
  for (int s = 0; s < kSeats; ++s) {
    if (userIds_[s] == 0) {
      players_[s]->SetVisible(false);
    }
  }
  ReplacePlayerPos();
  ShowButton(true, -1);
}

void CHoldemGame::ReplacePlayerPos() {
  const int local = IsSeat(localSeat_) ? localSeat_ : 0;
  for (int seat = 0; seat < kSeats; ++seat) {
    players_[seat]->SetViewId((seat + kSeats - local) % kSeats);
  }
}

void CHoldemGame::OnUserStandUp(int seat, std::uint32_t userId) {
  players_[seat]->OnUserLeave();
  players_[seat]->SetVisible(false);
  if (IsLocalPlayer(userId)) {
    for (auto& view : players_) {
      view->SetVisible(true);
    }
    ShowButton(true, -1);
  } else if (!IsSeat(localSeat_)) {
    players_[seat]->SetVisible(true);
  }
}

void CHoldemGame::UpdateBlindLabel() {
  blindLabel_->SetString("盲注：" + std::to_string(smallBlind_) + "/" + std::to_string(bigBlind_));
}

// Messages.

void CHoldemGame::onMsgHelloToMe(const Snapshot& msg) {
  ResetGame();
  smallBlind_ = msg.smallBlind;
  bigBlind_ = msg.bigBlind;
  userIds_ = msg.userIds;
  inHand_ = msg.inHand;
  chips_ = msg.chips;
  roundBets_ = msg.roundBets;
  lastActions_ = msg.lastActions;
  localCards_ = msg.localCards;
  community_ = msg.community;
  stage_ = msg.stage;
  dealerUserId_ = msg.dealerUserId;
  actingUserId_ = msg.actingUserId;
  actingRoundBet_ = msg.actingRoundBet;
  highestBet_ = msg.highestRoundBet;
  minimumRaise_ = msg.minimumRaise;
  minimumTakeIn_ = msg.minimumTakeIn;
  maximumTakeIn_ = msg.maximumTakeIn;
  localSeat_ = kNoSeat;
  for (int seat = 0; seat < kSeats; ++seat) {
    if (IsLocalPlayer(userIds_[seat])) {
      localSeat_ = seat;
    }
  }
  const int dealer = GetSeatIdByUserId(dealerUserId_);
  dealerSeat_ = dealer < 0 ? kNoSeat : dealer;
  const int acting = GetSeatIdByUserId(actingUserId_);
  actingSeat_ = acting < 0 ? kNoSeat : acting;
  UpdateBlindLabel();
  for (int seat = 0; seat < kSeats; ++seat) {
    if (userIds_[seat] != 0) {
      InitPlayer(seat);
    } else {
      players_[seat]->OnUserLeave();
      players_[seat]->SetVisible(!IsSeat(localSeat_));
    }
    players_[seat]->UpdateGold(chips_[seat]);
  }
  if (stage_ != kNoHand) {
    communityCount_ = static_cast<int>(std::count_if(community_.begin(), community_.end(), [](Card c) { return c; }));
    for (int i = 0; i < msg.potCount; ++i) {
      if (msg.potAmounts[i] != 0) {
        pots_.push_back({msg.potAmounts[i], {}});
      }
    }
    ResetGameData();
  } else {
    Send(ReadyRequest{kNoHand}.Write());
  }
  if (IsSeat(localSeat_)) {
    OnUserSitDown(localSeat_, false);
  } else {
    ReplacePlayerPos();
  }
  requestAutoSit();
}

void CHoldemGame::ResetGameData() {
  InitTableCardAni();
  for (auto& card : deck_) {
    card->StopAllActions();
  }
  for (int i = 0; i < kCommunityCards; ++i) {
    if (community_[i] == 0) {
      continue;
    }
    if (auto taken = TakeFromPile()) {
      taken->RemoveFromParent();
    }
    auto card = CHoldemCard::CreateCard(community_[i]);
    if (!card) {
      continue;
    }
    card->SetPosition(GetNextTableCardPos());
    card->SetScale(kBoardScale);
    felt_->AddChild(card.get(), kCardZ);
    placed_.push_back(card);
  }
  ShowTableChipAni();
  if (IsSeat(dealerSeat_)) {
    players_[dealerSeat_]->SetBanker(true);
  }
  for (int seat = 0; seat < kSeats; ++seat) {
    if (userIds_[seat] == 0) {
      continue;
    }
    CHoldemPlayer* view = players_[seat].get();
    view->UpdateGold(chips_[seat]);
    if (roundBets_[seat] > 0) {
      view->OnUserDownChip(roundBets_[seat], false);
    }
    if (inHand_[seat] == 0) {
      continue;
    }
    view->OnStartGame();
    if (seat != actingSeat_) {
      view->SetPlayerState(StateOfAction(lastActions_[seat]));
    }
    std::vector<engine::Ref<CHoldemCard>> cards;
    for (int i = 0; i < 2; ++i) {
      if (seat == localSeat_) {
        if (auto taken = TakeFromPile()) {
          taken->RemoveFromParent();
        }
        if (auto card = CHoldemCard::CreateCard(localCards_[i])) {
          felt_->AddChild(card.get(), kCardZ);
          cards.push_back(card);
        }
      } else if (auto card = TakeFromPile()) {
        cards.push_back(card);
      }
    }
    view->SetHandCardValue(seat == localSeat_ ? localCards_ : HoleCards{});
    view->SendHandCard(cards);
  }
}

void CHoldemGame::onMsgSitOnSeatResponse(const SitResponse& msg) {
  if (msg.result == 0) {
    userIds_[msg.seat] = msg.userId;
    if (IsLocalPlayer(msg.userId)) {
      localSeat_ = msg.seat;
    }
    OnUserSitDown(msg.seat, true);
  } else if (msg.result == 1) {
    requestAutoSit();
  }
}

void CHoldemGame::onMsgChipPurchaseAsk() {
  int amount = minimumTakeIn_ + (maximumTakeIn_ - minimumTakeIn_) / 2;
  amount = std::min(amount, IUser::shareLocalUser()->getGold());
  Send(BuyChipsRequest{amount, kBuyAutomatic}.Write());
}

void CHoldemGame::onMsgChipPurchaseResponse(const PurchaseResponse& msg) {
  if (msg.result != 0) {
    return;
  }
  chips_[msg.seat] = msg.chips;
  players_[msg.seat]->UpdateGold(msg.chips);
}

void CHoldemGame::onMsgStandUpResponse(const StandNotice& msg) {
  if (msg.result == StandNotice::kIgnore) {
    return;
  }
  const std::uint32_t userId = userIds_[msg.seat] != 0 ? userIds_[msg.seat] : msg.userId;
  userIds_[msg.seat] = 0;
  inHand_[msg.seat] = 0;
  if (IsLocalPlayer(userId)) {
    localSeat_ = kNoSeat;
  }
  OnUserStandUp(msg.seat, userId);
}

void CHoldemGame::onMsgPreDeliverStage(const PreDeal& msg) {
  ResetGame();
  dealerSeat_ = msg.dealerSeat;
  dealerUserId_ = userIds_[dealerSeat_];
  smallBlindSeat_ = msg.smallBlindSeat;
  bigBlindSeat_ = msg.bigBlindSeat;
  smallBlind_ = msg.smallBlind;
  bigBlind_ = msg.bigBlind;
  inHand_ = msg.inHand;
  chips_ = msg.chips;
  holeCards_ = msg.holeCards;
  // The blind animation takes the blinds off again.
  chips_[smallBlindSeat_] += smallBlind_;
  chips_[bigBlindSeat_] += bigBlind_;
  roundBets_[smallBlindSeat_] = smallBlind_;
  roundBets_[bigBlindSeat_] = bigBlind_;
  stage_ = kPreFlop;
  highestBet_ = bigBlind_;
  UpdateBlindLabel();
  for (int seat = 0; seat < kSeats; ++seat) {
    players_[seat]->UpdateGold(chips_[seat]);
    players_[seat]->SetHandCardValue(holeCards_[seat]);
    if (inHand_[seat] != 0 && userIds_[seat] != 0) {
      players_[seat]->OnStartGame();
    }
  }
  StartGameAni();
}

void CHoldemGame::StartGameAni() {
  if (IsSeat(dealerSeat_)) {
    players_[dealerSeat_]->SetBanker(true);
  }
  if (girl_) {
    girl_->setGirlState(CHoldemGirl::kInitCard);
  }
  InitTableCardAni();
  After(1.44f, [this] { DownMangChipAni(); });
}

void CHoldemGame::InitTableCardAni() {
  RemoveDeckPile();
  const engine::Vec2 pile = Centre() + engine::Vec2(-60, 150);
  for (int k = 0; k < kDeckCards; ++k) {
    auto card = CHoldemCard::CreateCard(0);
    if (!card) {
      continue;
    }
    card->SetScale(kDeckScale);
    card->SetPosition(pile);
    felt_->AddChild(card.get(), kCardZ);
    const float fan = 6.0f * static_cast<float>(k);
    card->RunAction(
        engine::Sequence::Create({engine::Delay::Create(0.5f), engine::MoveBy::Create(fan / 100, {fan, 0})}));
    deck_.push_back(card);
  }
}

void CHoldemGame::DownUserChip(int seat, int amount, bool animate) {
  if (!IsSeat(seat)) {
    return;
  }
  players_[seat]->UpdateGold(chips_[seat]);
  players_[seat]->OnUserDownChip(amount, animate);
}

void CHoldemGame::DownMangChipAni() {
  if (!IsSeat(smallBlindSeat_) || !IsSeat(bigBlindSeat_)) {
    return;
  }
  players_[smallBlindSeat_]->SetPlayerState(kStateSmallBlind);
  chips_[smallBlindSeat_] -= smallBlind_;
  DownUserChip(smallBlindSeat_, smallBlind_, true);
  After(0.5f, [this] { DownMangChipAni2(); });
}

void CHoldemGame::DownMangChipAni2() {
  players_[bigBlindSeat_]->SetPlayerState(kStateBigBlind);
  chips_[bigBlindSeat_] -= bigBlind_;
  DownUserChip(bigBlindSeat_, bigBlind_, true);
  After(0.5f, [this] { SendUserCardAni(); });
}

void CHoldemGame::SendUserCardAni() {
  if (girl_) {
    girl_->setGirlState(CHoldemGirl::kSendCard);
  }
  float start = 0.5f;
  float last = start;
  for (int i = 0; i < kSeats; ++i) {
    const int seat = (smallBlindSeat_ + i) % kSeats;
    if (userIds_[seat] == 0 || inHand_[seat] == 0) {
      continue;
    }
    if (auto card = TakeFromPile()) {
      players_[seat]->SendHandCard(card.get(), start);
    }
    last = start;
    start += 0.3f;
  }
  After(last + 0.6f, [this] { SendUserCard2Ani(); });
}

void CHoldemGame::SendUserCard2Ani() {
  float start = 0.5f;
  float last = start;
  const int first = IsSeat(dealerSeat_) ? dealerSeat_ + 1 : 0;
  for (int i = 0; i < kSeats; ++i) {
    const int seat = (first + i) % kSeats;
    if (userIds_[seat] == 0 || inHand_[seat] == 0) {
      continue;
    }
    if (auto card = TakeFromPile()) {
      players_[seat]->SendHandCard(card.get(), start);
    }
    last = start;
    start += 0.2f;
  }
  After(last + 0.5f, [this] { OnStartGameAniFinished(); });
}

void CHoldemGame::OnStartGameAniFinished() {
  Send(ReadyRequest{stage_}.Write());
}

void CHoldemGame::onMsgNeedAction(const NeedAction& msg) {
  chips_ = msg.chips;
  actingRoundBet_ = msg.ownRoundBet;
  highestBet_ = msg.highestRoundBet;
  minimumRaise_ = msg.minimumRaise;
  actingSeat_ = msg.actingSeat;
  actingUserId_ = msg.actingUserId;
  for (int seat = 0; seat < kSeats; ++seat) {
    players_[seat]->UpdateGold(chips_[seat]);
  }
  players_[actingSeat_]->StartTimer();
  TurnToNextPlayer(actingSeat_, true);
  if (actingSeat_ == localSeat_) {
    ShowButton(false, actingSeat_);
  }
}

void CHoldemGame::PlaySndEffect(bool male, int code) {
  PlaySound(ActionVoice(male, code, static_cast<unsigned>(engine::Random::Next())));
}

void CHoldemGame::onMsgActionExecuted(const ActionExecuted& msg) {
  if (msg.result != 0) {
    return;
  }
  const int seat = msg.seat;
  CHoldemPlayer* view = players_[seat].get();
  view->StopTimer();
  const bool male = view->IsMale();
  const auto bet = [&](int state, int voice) {
    roundBets_[seat] += msg.amount;
    chips_[seat] -= msg.amount;
    view->SetPlayerState(state);
    DownUserChip(seat, msg.amount, true);
    PlaySndEffect(male, voice);
  };
  switch (msg.code) {
    case kCheck:
      view->SetPlayerState(kStateCheck);
      PlaySndEffect(male, kCheck);
      break;
    case kRaise:
      bet(kStateRaise, kRaise);
      break;
    case kCall:
      bet(kStateCall, kCall);
      break;
    case kFold:
      inHand_[seat] = 0;
      roundBets_[seat] = highestBet_;
      view->Fold();
      view->SetPlayerState(kStateFold);
      PlaySndEffect(male, kFold);
      break;
    case kAllIn:
      // An all-in that leaves more chips than it moved reads as a raise.
      if (chips_[seat] - msg.amount > msg.amount) {
        bet(kStateRaise, kRaise);
      } else {
        bet(kStateAllIn, kAllIn);
      }
      break;
    default:
      break;
  }
  ShowButton(true, seat);
}

void CHoldemGame::onMsgDeliverStage(const Deal& msg) {
  if (turnSign_) {
    turnSign_->SetVisible(false);
  }
  roundBets_.fill(0);
  stage_ = msg.stage;
  std::vector<Card> fresh;
  const auto put = [&](Card card) {
    // Cards past the fifth are ignored.
    if (communityCount_ < kCommunityCards) {
      community_[communityCount_++] = card;
      fresh.push_back(card);
    }
  };
  switch (msg.stage) {
    case kFlop:
      for (int i = 0; i < 3; ++i) {
        put(msg.cards[i]);
      }
      break;
    case kTurn:
    case kRiver:
      put(msg.cards[0]);
      break;
    case kAllRemaining:
      for (int i = 0; communityCount_ < kCommunityCards && i < kCommunityCards; ++i) {
        put(msg.cards[i]);
      }
      break;
    default:
      break;
  }
  SendTableCardAni(fresh);
}

engine::Vec2 CHoldemGame::GetNextTableCardPos() const {
  return Centre() + engine::Vec2(-160 + 80 * static_cast<float>(placed_.size()), 7);
}

void CHoldemGame::SendTableCardAni(const std::vector<Card>& cards) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    auto card = TakeFromPile();
    if (!card) {
      continue;
    }
    card->Move(GetNextTableCardPos(), kBoardScale, 0, 255, 0.5f, 2.4f);
    placed_.push_back(card);
  }
  After(2.1f, [this] {
    if (girl_) {
      girl_->setGirlState(CHoldemGirl::kSendCard);
    }
    for (auto& view : players_) {
      view->SetPlayerState(kStateName);
    }
  });
  After(2.9f, [this] { ShowTableCardAni(); });
}

void CHoldemGame::ShowTableCardAni() {
  for (std::size_t i = 0; i < placed_.size() && i < community_.size(); ++i) {
    if (placed_[i]->card() == 0 && community_[i] != 0) {
      placed_[i]->ShowCard(community_[i]);
    }
  }
  ShowButton(true, -1);
}

void CHoldemGame::onMsgSetPotValue(const PotValues& msg) {
  if (turnSign_) {
    turnSign_->SetVisible(false);
  }
  pots_.clear();
  for (auto& pot : msg.Pots()) {
    pots_.push_back({pot.amount, std::move(pot.seats)});
  }
  After(1.5f, [this] { OnShowChipPool(); });
}

void CHoldemGame::OnShowChipPool() {
  bool moved = false;
  const engine::Vec2 middle = Centre() + engine::Vec2(0, 100);
  for (auto& view : players_) {
    for (const auto& chip : view->betChips()) {
      chip->RunAction(engine::Sequence::Create({engine::MoveTo::Create(0.5f, middle), engine::RemoveNode::Create()}));
      moved = true;
    }
    view->CleanDownChip(false);
  }
  if (moved) {
    PlaySound(kChipSound);
  }
  After(0.5f, [this] { ShowTableChipAni(); });
}

void CHoldemGame::ShowTableChipAni() {
  for (std::size_t i = 0; i < pots_.size(); ++i) {
    if (i < pools_.size()) {
      pools_[i]->setGold(pots_[i].amount);
    } else {
      auto pool = CHoldemGoldPool::create(pots_[i].amount, i != 0);
      if (!pool) {
        return;
      }
      pool->SetAnchorPoint({0.5f, 0.5f});
      felt_->AddChild(pool.get(), 1);
      pools_.push_back(pool);
    }
    pools_[i]->SetPosition(Centre() + PotOffset(static_cast<int>(i)));
  }
}

void CHoldemGame::onMsgResultStage(const Result& msg) {
  stage_ = kNoHand;
  RemoveDeckPile();
  if (turnSign_) {
    turnSign_->SetVisible(false);
  }
  endedByFolds_ = msg.endedByFolds != 0;
  showdownCards_ = msg.holeCards;
  handTypes_ = msg.handTypes;
  payouts_ = msg.Payouts();
  nextPot_ = 0;
  After(2.0f, [this] { StartGameEnd(); });
}

void CHoldemGame::StartGameEnd() {
  if (!endedByFolds_) {
    for (int seat = 0; seat < kSeats; ++seat) {
      if (userIds_[seat] != 0 && inHand_[seat] != 0) {
        players_[seat]->ShowHandCard(showdownCards_[seat]);
        players_[seat]->SetPlayerCardType(GetCardType(handTypes_[seat]));
      }
    }
  }
  After(1.0f, [this] { DoGameEnd(); });
  RemoveBar();
  ShowButtonNotInGame();
}

void CHoldemGame::DoGameEnd() {
  if (nextPot_ >= payouts_.size()) {
    Send(ReadyRequest{kNoHand}.Write());
    return;
  }
  const engine::Vec2 middle = Centre() + engine::Vec2(0, 100);
  for (const auto& winner : payouts_[nextPot_].winners) {
    const int seat = GetSeatIdByUserId(winner.userId);
    CHoldemPlayer* view = GetPlayerById(winner.userId);
    if (seat < 0 || view == nullptr) {
      continue;
    }
    std::vector<engine::Ref<engine::Sprite>> chips;
    CreateChips(felt_.get(), chips, winner.amount);
    for (std::size_t k = 0; k < chips.size(); ++k) {
      chips[k]->SetPosition(middle);
      chips[k]->RunAction(
          engine::Sequence::Create({engine::Delay::Create(0.1f * static_cast<float>(k)),
                                    engine::MoveTo::Create(0.4f, view->SeatPosition()), engine::RemoveNode::Create()}));
    }
    chips_[seat] += winner.amount;
    view->UpdateGold(chips_[seat]);
    view->SetPlayerCardType(endedByFolds_ ? std::string("赢") : GetCardType(handTypes_[seat]) + "赢");
  }
  PlaySound(kChipSound);
  if (!pools_.empty()) {
    pools_.front()->RemoveFromParent();
    pools_.erase(pools_.begin());
  }
  ++nextPot_;
  After(1.5f, [this] { DoGameEnd(); });
}

void CHoldemGame::onMsgStartNextGameCountdown() {
  if (auto countdown = games::CNextCountDown::create(static_cast<int>(kMaxCountdown))) {
    countdown->SetAnchorPoint({0.5f, 0.5f});
    countdown->SetPosition(Centre() + engine::Vec2(0, 116));
    felt_->AddChild(countdown.get(), 6);
  }
}

void CHoldemGame::TurnToNextPlayer(int seat, bool) {
  if (!turnSign_ || !IsSeat(seat)) {
    return;
  }
  const float target = kTurnAngles[players_[seat]->GetViewId()];
  if (!turnSign_->IsVisible()) {
    turnSign_->StopAllActions();
    turnSign_->SetVisible(true);
    turnSign_->SetRotation(target);
    turnAngle_ = target;
    return;
  }
  float delta = target - turnAngle_;
  while (delta < 0) {
    delta += 360;
  }
  turnAngle_ = target;
  turnSign_->StopAllActions();
  turnSign_->SetRotation(std::fmod(turnSign_->Rotation(), 360.0f));
  turnSign_->RunAction(
      engine::Sequence::Create({engine::RotateBy::Create(0.3f, delta),
                                engine::Call::Create([this, target] { turnSign_->SetRotation(target); })}));
}

// Bars.

void CHoldemGame::RemoveBar() {
  if (bar_) {
    bar_->RemoveFromParent();
    bar_ = nullptr;
  }
}

CHoldemBtnInGame* CHoldemGame::inHandBar() const {
  return dynamic_cast<CHoldemBtnInGame*>(bar_.get());
}

CHoldemBtnNotInGame* CHoldemGame::outOfHandBar() const {
  return dynamic_cast<CHoldemBtnNotInGame*>(bar_.get());
}

void CHoldemGame::ShowButton(bool flag, int) {
  RemoveBar();
  if (!IsSeat(localSeat_) || inHand_[localSeat_] == 0) {
    ShowButtonNotInGame();
  } else if (!flag) {
    ShowButtonInGame();
  }
}

void CHoldemGame::ShowButtonNotInGame() {
  auto bar = CHoldemBtnNotInGame::create(IsSeat(localSeat_));
  if (!bar) {
    return;
  }
  bar->setCallback([this](CHoldemBtnNotInGame::BTN_TYPE type) { OnNotInGameChoice(type); });
  felt_->AddChild(bar.get(), kBarZ);
  bar_ = bar;
}

void CHoldemGame::ShowButtonInGame() {
  TurnState turn;
  turn.ownChips = chips_[localSeat_];
  turn.highestBet = highestBet_;
  turn.ownBet = actingRoundBet_;
  turn.minimumRaise = minimumRaise_;
  turn.bigBlind = bigBlind_;
  for (int seat = 0; seat < kSeats; ++seat) {
    if (userIds_[seat] != 0 && inHand_[seat] != 0 && chips_[seat] > 0) {
      ++turn.seatsWithChips;
    }
  }
  const BetChoices choices = ChooseBets(turn);
  auto bar = CHoldemBtnInGame::create(choices.buttons, turn.ownChips, choices.minimum, choices.call);
  if (!bar) {
    return;
  }
  bar->setCallback([this](BetButton type, int amount) { OnInGameChoice(type, amount); });
  felt_->AddChild(bar.get(), kBarZ);
  bar_ = bar;
}

void CHoldemGame::OnInGameChoice(BetButton type, int amount) {
  switch (type) {
    case kButtonCheck:
      SendDoAction(kCheck, 0);
      break;
    case kButtonCall:
      SendDoAction(kCall, amount);
      break;
    case kButtonBet:
    case kButtonRaise:
      SendDoAction(kRaise, amount);
      break;
    case kButtonAllIn:
      SendDoAction(kAllIn, 0);
      break;
    case kButtonFold:
      SendDoAction(kFold, 0);
      break;
  }
}

void CHoldemGame::OnNotInGameChoice(CHoldemBtnNotInGame::BTN_TYPE type) {
  switch (type) {
    case CHoldemBtnNotInGame::kBuyChips: {
      if (takein_.get() != nullptr) {
        return;
      }
      auto dialog = CHoldemTakein::create(minimumTakeIn_, maximumTakeIn_, IUser::shareLocalUser()->getGold());
      if (!dialog) {
        return;
      }
      dialog->SetAnchorPoint({0.5f, 0.5f});
      dialog->SetPosition(Centre());
      dialog->setConfirmCallback([this](int value) {
        Send(BuyChipsRequest{value, kBuyChosen}.Write());
        takein_ = nullptr;
      });
      dialog->setCloseCallback([this] { takein_ = nullptr; });
      felt_->AddChild(dialog.get(), kTakeinZ + kBarZ);
      takein_ = dialog;
      break;
    }
    case CHoldemBtnNotInGame::kStandUp:
      Send(StandUpRequest{}.Write());
      break;
    case CHoldemBtnNotInGame::kChangeTable:
      SendChangeTableRequest();
      break;
  }
}

// Chat.

void CHoldemGame::PumpChatDlg() {
  std::vector<ui::Phrase> phrases;
  phrases.reserve(kPhrases.size());
  for (int id = 0; id < static_cast<int>(kPhrases.size()); ++id) {
    phrases.push_back({id, kPhrases[id]});
  }
  CTableBase::PumpChatDlg(phrases);
}

void CHoldemGame::OnEventPhraseChat(ITablePlayer* player, int, const char* text) {
  CHoldemPlayer* view = player == nullptr ? nullptr : GetPlayerById(static_cast<std::uint32_t>(player->GetUserId()));
  if (view == nullptr || text == nullptr) {
    return;
  }
  const BubblePlace place = BubbleFor(view->GetViewId());
  ui::ChatBubbleData data;
  data.placement = place.placement;
  data.arrowShown = true;
  data.arrowOffset = 0;
  data.fade = true;
  data.closeDelay = 1.0f;
  if (auto bubble = ui::CTextChatBubble::create(data, text)) {
    bubble->SetAnchorPoint(place.anchor);
    bubble->SetPosition(view->SeatPosition() + place.shift);
    felt_->AddChild(bubble.get(), kPopupZ - 1);
  }
}

void CHoldemGame::OnEventAudioChat(ITablePlayer* player, unsigned durationMs) {
  CHoldemPlayer* view = player == nullptr ? nullptr : GetPlayerById(static_cast<std::uint32_t>(player->GetUserId()));
  if (view == nullptr) {
    return;
  }
  const BubblePlace place = BubbleFor(view->GetViewId());
  ui::VoiceChatBubbleData data;
  data.side = place.voiceSide;
  data.duration = static_cast<float>(durationMs) / 1000;
  if (auto bubble = ui::CVoiceChatBubble::create(data)) {
    bubble->SetAnchorPoint(place.anchor);
    bubble->SetPosition(view->SeatPosition() + place.shift);
    felt_->AddChild(bubble.get(), kPopupZ - 1);
  }
}

}  // namespace Holdem
