/*
 * Builds the table scene, takes in the game's network messages and holds the helpers that the
 * hand's flow rests on. The constructor subscribes to the opcodes and to the agent's background
 * and foreground events; init() then creates the felt, the seats, the buttons and the panels. A
 * received body goes through OnMessage, which reads it into its typed form and hands it to one
 * onMsg handler that changes the seats' state and views. Requests leave through Send and timed
 * steps run through After. ClearHand empties the state of a hand, and both kinds of reset build on
 * it.
 */
#include "games/holdem/view/holdem_game.h"

#include <algorithm>
#include <utility>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/scene/director.h"
#include "games/common/table_button.h"
#include "games/common/tiled_sprite.h"
#include "games/holdem/view/holdem_table_layers.h"
#include "games/holdem/view/screen.h"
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
#include "ui/trumpet_panel.h"

namespace Holdem {

namespace {

constexpr engine::Color3B kBlindColour{160, 250, 121};
constexpr float kBlindFont = 24;
constexpr float kMostTableStretch = 1.3f;
constexpr char kMatchNamePicture[] = "game/holdem/matchName.png";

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
    // The event's address travels in the third argument as a plain integer; zero becomes a null
    // pointer and is ignored.
    const auto* event = reinterpret_cast<const netmsg::SessionEventBuffer*>(a);
    if (event != nullptr) {
      OnMessage(event->data.data(), static_cast<int>(event->data.size()));
    }
  };
  // Both ends of the opcode range are included. The one right after kSnapshot gets no listener;
  // opcodes without a case in OnMessage still arrive and end in its default branch.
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
          // Zero means that no background event has come yet. The comparison is strict: 10 seconds
          // away leave the connection alone, 11 call Start().
          if (backgroundTime_ != 0 && std::time(nullptr) - backgroundTime_ > kReconnectAfter) {
            INetManage::shareNetMgr()->Start();
          }
        },
        Host(), 0);
  }
}

// The result is false if the base fails or a seat view can't be created. A missing felt, girl or
// turn sign is tolerated, so later code tests girl_ and turnSign_ before use but walks players_
// without a test.
bool CHoldemGame::init() {
  if (!CTableBase::init(kGameId, kSeats)) {
    return false;
  }
  const engine::Size w = Win();
  SetContentSize(w);
  if (auto ground = games::TiledSprite("game/holdem/bk/bg.png", {0, 0, w.width, w.height})) {
    ground->SetAnchorPoint({0, 0});
    ground->SetPosition({0, 0});
    AddChild(ground.get(), -10);
  }
  if (auto felt = engine::Sprite::Create("game/holdem/bk/table.png")) {
    felt->SetPosition(Centre());
    // A window taller than the design (4:3) would leave the table floating between wide empty bands: the table grows
    // into part of the extra height, so that the top and bottom rows of seats still lie on its rail.
    const float extra = std::max(0.0f, w.height - kDesignSize.height);
    // The height is a divisor, so zero is kept out. With a felt 600 high and 60 units of extra
    // height the factor is 1 + 60/600 = 1.1; 240 extra would give 1.4 and is held at 1.3.
    if (felt->ContentSize().height > 0) {
      felt->SetScaleY(std::min(kMostTableStretch, 1 + extra / felt->ContentSize().height));
    }
    AddChild(felt.get(), -9);
  }
  girl_ = CHoldemGirl::create();
  if (girl_) {
    girl_->SetPosition(Centre() + engine::Vec2(0, 236));
    AddChild(girl_.get(), kGirlZ);
  }
  blindLabel_ = engine::Label::Create("", "arial", kBlindFont);
  blindLabel_->SetColor(kBlindColour);
  blindLabel_->SetPosition(Centre() + engine::Vec2(0, -50));
  AddChild(blindLabel_.get());
  for (int seat = 0; seat < kSeats; ++seat) {
    players_[seat] = CHoldemPlayer::create(seat, this);
    if (!players_[seat]) {
      return false;
    }
    players_[seat]->SetVisible(false);
    // userIds_ is read at the moment of the tap, so one callback serves the seat through all its
    // changes: an occupied seat shows its user's info, an empty one asks to sit there.
    players_[seat]->SetClickHeadCallback([this](int tapped) {
      if (userIds_[tapped] != 0) {
        PumpUserInfoByUserId(static_cast<int>(userIds_[tapped]), {0, 0}, true);
      } else {
        requestSitdown(tapped);
      }
    });
    AddChild(players_[seat].get(), kSeatZ);
  }
  turnSign_ = engine::Sprite::Create("game/holdem/bk/turn_sign.png");
  if (turnSign_) {
    // The needle turns on its hub, as wide as the picture and at its top.
    const engine::Size needle = turnSign_->ContentSize();
    // A needle 40 wide and 200 high gets the anchor height 1 - 20/200 = 0.9, the centre of a round
    // hub 40 across at its top end.
    turnSign_->SetAnchorPoint({0.5f, 1 - needle.width / 2 / needle.height});
    turnSign_->SetPosition(Centre() + engine::Vec2(0, 80));
    turnSign_->SetVisible(false);
    AddChild(turnSign_.get(), kTurnSignZ);
  }

  const auto corner = [&](const char* picture, engine::Vec2 position, std::function<void()> click) {
    games::AddTableButton(*this, picture, position, std::move(click), kCornerZ);
  };
  corner("game/common/TableButton/Brown/Back.png", {w.width - 50, w.height - 55}, [this] { SendLeaveSceneRequest(); });
  IAgent* agent = IAgent::sharedAgent();
  if (agent == nullptr || !agent->IsRWClient()) {
    corner("game/common/TableButton/Brown/Help.png", {w.width - 145, w.height - 55},
           [this] { AddChild(ui::CGameRulePanel::create(kGameTitle, kRulesText).get(), kPopupZ); });
  }
  corner("game/common/TableButton/Brown/Chat.png", {w.width - 245, w.height - 55}, [this] { PumpChatDlg(); });
  CreateVoiceChatBtn({w.width - 50, 200}, "game/common/TableButton/Brown/Voice1.png",
                     "game/common/TableButton/Brown/Voice2.png");
  if (auto icon = ui::CKZTaskIcon::create()) {
    icon->SetPosition(50, 200);
    AddChild(icon.get(), kCornerZ);
  }
  // The match panel stays empty until a match's notices arrive; it then shows the game's name picture.
  match::MatchResData matchPictures;
  matchPictures.matchNamePicture = kMatchNamePicture;
  CreateMatchPanel({107, w.height - 40}, matchPictures);
  if (auto trumpet = ui::TrumpetPanel::create({760, 45})) {
    trumpet->SetPosition(w.width / 2, w.height - 30);
    AddChild(trumpet.get(), kTrumpetZ);
  }
  if (!IsLocalPlayerOnTable()) {
    SendPeizhuoRequest();
  }
  return true;
}

void CHoldemGame::OnExit() {
  CTableBase::OnExit();
  // Back to the lobby's size, unless a table that follows has laid itself out already.
  if (IsLastLaidOut()) {
    ApplyDesignSize(kLobbyDesignSize);
  }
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

// The wait is an action of the table node itself, so StopAllActions on the table drops the steps
// that are still pending.
void CHoldemGame::After(float seconds, std::function<void()> step) {
  RunAction(engine::Sequence::Create({engine::Delay::Create(seconds), engine::Call::Create(std::move(step))}));
}

void CHoldemGame::startBKMusic(float) {
  TableEnvironment().PlayBackgroundMusic(kMusic);
}

// A body without a readable opcode is dropped at once, and one whose Read yields nothing is
// dropped in its case, so handlers see only parsed messages. The purchase question and the
// next-hand countdown are acted on by opcode alone.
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

// Searches the server seats in userIds_. Zero marks an empty seat there, so a zero id is refused
// first; otherwise it would match the first free seat.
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

// Goes by the ids that the seat views hold, whereas GetSeatIdByUserId goes by userIds_.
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

void CHoldemGame::requestSitdown(int seat) {
  if (IsSeat(seat)) {
    Send(SitDownRequest{static_cast<std::uint8_t>(seat)}.Write());
  }
}

void CHoldemGame::SendDoAction(int code, int amount) {
  Send(ActionRequest{code, amount}.Write());
}

// Asks for the lowest seat that has no user and no part in the running hand. It sends one request
// at most, and none when no such seat is found.
void CHoldemGame::requestAutoSit() {
  for (int seat = 0; seat < kSeats; ++seat) {
    if (userIds_[seat] == 0 && inHand_[seat] == 0) {
      requestSitdown(seat);
      return;
    }
  }
}

// Users, stacks, the inHand_ flags, the dealer and the blinds are left as they are. The lists of
// cards and pots are emptied together with their nodes, so that state and picture agree.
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
    // A hidden sign makes the next TurnToNextPlayer set its angle directly instead of turning from
    // the old one.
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

// Unlike ResetGame, this also cancels the pending After steps, so that no step of the old hand
// runs on the cleared table, and tells each view that its user has left.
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

// Draws from the end of deck_, the card fanned out furthest. The card only leaves the list: its
// node stays a child of the table, and RemoveDeckPile no longer removes it. An empty pile gives
// null, which callers must check.
engine::Ref<CHoldemCard> CHoldemGame::TakeFromPile() {
  if (deck_.empty()) {
    return nullptr;
  }
  auto card = deck_.back();
  deck_.pop_back();
  return card;
}

}  // namespace Holdem
