/*
 * Runs the game's table: it builds the board, keeps track of who sits where and turns taps into
 * popups. The constructor connects the server messages to their handlers, and init then creates
 * the board, the buttons and the one-second timer. Player events keep present_, chairAtView_ and
 * TYGLogic's two player tables in step; the tap handling and the list of other players read from
 * these and from seats_. The player events use board_ directly, so init must have succeeded before
 * the first one.
 */
#include "games/tyg/view/tyg_game.h"

#include <algorithm>

#include "engine/input/touch.h"
#include "games/common/chat_bubbles.h"
#include "games/common/screen.h"
#include "games/common/table_button.h"
#include "games/common/table_phrases.h"
#include "games/tyg/rules/rules_text.h"
#include "games/tyg/view/tyg_logic.h"
#include "services/agent_interface.h"
#include "services/listen.h"
#include "table/table_environment.h"
#include "ui/game_rule_panel.h"
#include "ui/phrase_chat_dlg.h"
#include "ui/trumpet_panel.h"

namespace TYG {

namespace {

constexpr char kMusic[] = "GameSound/tuiyiguo/bksound.mp3";
constexpr char kTickKey[] = "timeOnce";
constexpr int kPopupZ = CTableBase::kPopupZOrder;

constexpr const auto& kPhrases = games::kCasinoPhrases;

engine::Vec2 BubblePoint(int view) {
  const float s = games::S();
  const engine::Size w = games::Win();
  switch (view) {
    case 0:
      return {210 * s, 180 * s};
    case 1:
      return {w.width - 105 * s, 150 * s + w.height / 2};
    case 2:
      return {w.width - 275 * games::SW(), w.height - 60 * s};
    case 3:
      return {105 * s, 150 * s + w.height / 2};
    default:
      return {0, 0};
  }
}

// Where a chat bubble of a view seat stands and how it points.
games::BubbleSpot BubbleOf(int view) {
  // Seats on the left anchor the bubble at its left edge and those on the right at its right edge,
  // so it extends towards the middle of the screen.
  switch (view) {
    case 0:
    case 3:
      return {BubblePoint(view), {0, 0.5f}, 0, 0, games::S()};
    case 1:
    case 2:
      return {BubblePoint(view), {1, 0.5f}, 3, 1, games::S()};
    default:
      return {BubblePoint(view), {0, 0}, 0, 0, games::S()};
  }
}

// The caller passes the lower left corner, because nodes are anchored differently. The size is
// scaled and the edges count as inside: a node 100 wide at scale 0.8 with its corner at 200 covers
// x from 200 to 280.
bool Within(const engine::Node* node, engine::Vec2 point, engine::Vec2 corner) {
  const engine::Size size = node->ContentSize();
  return point.x >= corner.x && point.x <= corner.x + size.width * node->ScaleX() && point.y >= corner.y &&
         point.y <= corner.y + size.height * node->ScaleY();
}

}  // namespace

engine::Ref<CTYGMJGame> CTYGMJGame::create() {
  auto table = engine::MakeRef<CTYGMJGame>();
  if (!table->init()) {
    return nullptr;
  }
  return table;
}

// The stakes are emptied before the first handler is connected, so no message can meet old values.
CTYGMJGame::CTYGMJGame() {
  ReseteDate();
  using services::Listen;
  Listen<plovex::MSG_TYG_GAME_FREE>(Host(), [this](auto& m) { OnGameFreeMsg(m); });
  Listen<plovex::MSG_TYG_GAME_STAR>(Host(), [this](auto& m) { OnGameStartMsg(m); });
  Listen<plovex::MSG_TYG_GAME_BET>(Host(), [this](auto& m) { OnGameBetMsg(m); });
  Listen<plovex::MSG_TYG_GAME_TOUZI>(Host(), [this](auto& m) { OnGameTouZiMsg(m); });
  Listen<plovex::MSG_TYG_GAME_FAPAI>(Host(), [this](auto& m) { OnGameSendCardMsg(m); });
  Listen<plovex::MSG_TYG_GAME_CUOCARD>(Host(), [this](auto& m) { OnGameCuoCardMsg(m); });
  Listen<plovex::MSG_TYG_GAME_BIJIAOCARD>(Host(), [this](auto& m) { OnGameBiJiaoMsg(m); });
  Listen<plovex::MSG_TYG_GAME_END>(Host(), [this](auto& m) { OnGameEndMsg(m); });
  Listen<plovex::MSG_TYG_ZhuangList>(Host(), [this](auto& m) { OnGameVillageMsg(m); });
  Listen<plovex::MSG_TYG_RECONNECT>(Host(), [this](auto& m) { OnGameReconnectMsg(m); });
  Listen<plovex::MSG_TYG_TongJiList>(Host(), [this](auto& m) { OnUpDateTjListMsg(m); });
  Listen<plovex::MSG_TYG_GAME_BETDOWN>(Host(), [this](auto& m) { OnBetDownMsg(m); });
  Listen<plovex::MSG_TYG_ChairDate>(Host(), [this](auto& m) { OnUpDateChairMsg(m); });
  Listen<plovex::MSG_TYG_updateViewChair>(Host(), [this](auto& m) { OnUpdateViewChair(m); });
  Listen<plovex::MSG_TYG_isBankerWin>(Host(), [this](auto& m) { OnUpZhuangIsWin(m); });
  Listen<plovex::MSG_TYG_UpDateGold>(Host(), [this](auto& m) { OnUpdateMoveGold(m); });
  Listen<plovex::MSG_TYG_StopGame>(Host(), [this](auto& m) { OnGameEnd(m); });
  Listen<plovex::MSG_TYG_BESTDOWN>(Host(), [this](auto& m) { OnBestDown(m); });
  Listen<plovex::MSG_TYG_userleave>(Host(), [this](auto& m) { OnUserleave(m); });
}

// TYGLogic keeps its player pointers outside this object, so they have to be cleared when the
// table goes; init clears them again before use.
CTYGMJGame::~CTYGMJGame() {
  TYGLogic::initPlayer();
}

bool CTYGMJGame::init() {
  if (!CTableBase::init(kGameId, kChairs)) {
    return false;
  }
  TYGLogic::initPlayer();
  seats_.fill(kNoChair);
  toastCoolDown_ = 0;
  phase_ = kPhaseFree;
  board_ = CTYGBK::create();
  if (!board_) {
    return false;
  }
  board_->SetBaseGold(TableBaseGold());
  AddChild(board_);
  const float s = games::S();
  const engine::Size w = games::Win();
  ui::CButton* back = games::AddTableButton(*this, "game/common/TableButton/Brown/Back.png",
                                            {w.width - 50 * s, w.height - 50 * s}, [this] { SendLeave(); });
  if (!IAgent::sharedAgent()->IsRWClient()) {
    // Moves the help button left by the back button's height: with a height of 80 and s = 1 it
    // stands at w.width - 130. Without a back button the offset is 0.
    const float backHeight = back != nullptr ? back->ContentSize().height : 0;
    games::AddTableButton(*this, "game/common/TableButton/Brown/Help.png",
                          {w.width - backHeight - 50 * s, w.height - 50 * s}, [this] {
                            const std::string rules(RulesText());
                            AddChild(ui::CGameRulePanel::create(kGameTitle, rules.c_str()), kPopupZ);
                          });
  }
  if (auto trumpet = ui::TrumpetPanel::create({760, 45})) {
    trumpet->SetPosition(w.width / 2, w.height - 30);
    AddChild(trumpet);
  }
  if (!IsLocalPlayerOnTable()) {
    SendPeizhuoRequest();
  }
  Schedule(
      kTickKey, [this](float dt) { timeOnce(dt); }, 1.0f);
  SetTouchEnabled(true);
  return true;
}

// The tick's lambda holds this, so the timers must not go on once the table has left the screen.
void CTYGMJGame::OnExit() {
  CTableBase::OnExit();
  UnscheduleAllCallbacks();
}

void CTYGMJGame::startBKMusic(float) {
  TableEnvironment().PlayBackgroundMusic(kMusic);
}

// Clears the stakes and what is pending, but not the seats or the players present, which outlast a
// round.
void CTYGMJGame::ReseteDate() {
  totals_ = {};
  spare_ = {};
  bets_ = {};
  spareBytes_.clear();
  pending_.clear();
}

// The same message type is listened to in the constructor, so an answer from the server arrives in
// OnUserleave.
void CTYGMJGame::SendLeave() {
  // Without a table there is no game server to ask: the player leaves the room at once.
  if (!IsLocalPlayerOnTable()) {
    SendLeaveSceneRequest();
    return;
  }
  plovex::MSG_TYG_userleave request;
  request.mayLeave = false;
  SendRequest(request);
}

void CTYGMJGame::onBackKeyClicked() {
  // Standing up is sent before the wish to leave. With sit false, seatOrChair carries the player's
  // own chair.
  if (IsLocalPlayerOnTable()) {
    plovex::MSG_TYG_UpDownChair stand;
    stand.sit = false;
    stand.seatOrChair = ownChair_;
    SendRequest(stand);
  }
  SendLeave();
}

void CTYGMJGame::OnStand() {
  plovex::MSG_TYG_UpDownChair stand;
  stand.sit = false;
  stand.seatOrChair = ownChair_;
  SendRequest(stand);
}

// Runs once a second, so both counters are in seconds: a betHold_ of 2 is used up after two ticks
// and then stays at 0.
void CTYGMJGame::timeOnce(float) {
  toastCoolDown_ = std::max(0, toastCoolDown_ - 1);
  betHold_ = std::max(0, betHold_ - 1);
}

void CTYGMJGame::OnEventUserEnter(ITablePlayer* player, bool, bool playing, bool, bool local) {
  if (player == nullptr) {
    return;
  }
  const int chair = player->GetChairId();
  // A player seated where another sat, with no leave between (a chair the server gave twice, or one past the last
  // that falls on the same seat), has replaced that one, which the table has already let go.
  const int view = player->GetViewId();
  if (IsChair(view)) {
    const int replaced = chairAtView_[static_cast<std::size_t>(view)];
    // The same chair coming in again is not a replacement, so its entries are kept.
    if (replaced != chair && !IsNoChair(replaced)) {
      TYGLogic::setIPlayer(nullptr, replaced);
      present_.erase(std::remove(present_.begin(), present_.end(), replaced), present_.end());
    }
    chairAtView_[static_cast<std::size_t>(view)] = chair;
  }
  if (std::find(present_.begin(), present_.end(), chair) == present_.end()) {
    present_.push_back(chair);
  }
  // View seat 0 is the local player's, and this is where the player's own chair becomes known.
  if (player->GetViewId() == 0) {
    board_->addMyself(player);
    ownChair_ = chair;
  }
  TYGLogic::setIPlayer(player, chair);
  // This second table goes by view seat, and OnEventUserLeave needs it to find the player. Both
  // tables are filled before setChangWai is called.
  TYGLogic::setTestIPlayer(player, player->GetViewId());
  board_->setChangWai();
  if (local && !playing) {
    SendReadyRequest();
  }
}

void CTYGMJGame::OnEventUserLeave(int viewSeat, int) {
  // Has to be read before the slot is cleared on the next line: the chair to free in the other
  // table and in present_ comes from this player.
  ITablePlayer* player = TYGLogic::getTestIPlayer(viewSeat);
  TYGLogic::setTestIPlayer(nullptr, viewSeat);
  if (IsChair(viewSeat)) {
    chairAtView_[static_cast<std::size_t>(viewSeat)] = kNoChair;
  }
  if (player == nullptr) {
    board_->setChangWai();
    return;
  }
  const int chair = player->GetChairId();
  TYGLogic::setIPlayer(nullptr, chair);
  board_->setChangWai();
  present_.erase(std::remove(present_.begin(), present_.end(), chair), present_.end());
}

void CTYGMJGame::OnEventResetGame() {
  // A new welcome replaces every seated player without a leave event: nothing may point at the old ones.
  TYGLogic::initPlayer();
  present_.clear();
  chairAtView_ = NoChairs();
}

void CTYGMJGame::OnEventUserGoldUpdate(ITablePlayer* player) {
  if (player == nullptr) {
    return;
  }
  board_->updateAllUserGameGold(bets_, seats_, ownChair_);
  board_->updateAllUserGole(player, ownChair_);
  for (int k = 0; k < kSeats; ++k) {
    if (seats_[static_cast<std::size_t>(k)] == player->GetChairId()) {
      // The board numbers these seats from 1, while seats_ starts at 0.
      board_->addChairDate(player, k + 1);
    }
  }
}

void CTYGMJGame::OnEventPhraseChat(ITablePlayer* player, int, const char* text) {
  if (player != nullptr) {
    games::ShowPhraseBubble(*this, BubbleOf(player->GetViewId()), text);
  }
}

void CTYGMJGame::OnEventAudioChat(ITablePlayer* player, unsigned durationMs) {
  if (player != nullptr) {
    games::ShowVoiceBubble(*this, BubbleOf(player->GetViewId()), durationMs);
  }
}

void CTYGMJGame::PumpChatDlg() {
  if (auto dialog = ui::CPhraseChatDlg::create(ui::NumberedPhrases(kPhrases))) {
    AddChild(dialog, kPopupZ);
  }
}

// Everyone present except the banker, richest first. A chair without a player counts as 0 gold,
// and the stable sort keeps the order of arrival on a tie: chairs 4, 7 and 9 with 50, 80 and 50
// give 7, 4, 9.
std::vector<int> CTYGMJGame::OthersByGold() const {
  std::vector<int> chairs;
  for (int chair : present_) {
    if (chair != banker_) {
      chairs.push_back(chair);
    }
  }
  const auto gold = [](int chair) {
    ITablePlayer* player = TYGLogic::getIPlayer(chair);
    return player == nullptr ? 0 : player->GetGold();
  };
  std::stable_sort(chairs.begin(), chairs.end(), [&](int a, int b) { return gold(a) > gold(b); });
  return chairs;
}

// Tests the seats, the own seat, the banker and the outside area in that order, and the first hit
// wins where they overlap. The corners are worked out differently because seats are placed by
// their lower left corner, the own sprite by its centre and the banker by the middle of its top
// edge.
int CTYGMJGame::AreaAt(engine::Vec2 point) const {
  for (int k = 0; k < kSeats; ++k) {
    const engine::Sprite* seat = board_->getChairSpr(k);
    if (seat != nullptr && seat->ChildCount() > 1 && Within(seat, point, seat->Position())) {
      return kAreaSeat1 + k;
    }
  }
  if (const engine::Sprite* mine = board_->getMySpr()) {
    const engine::Size size = mine->ContentSize();
    const engine::Vec2 corner{mine->PositionX() - size.width * mine->ScaleX() / 2,
                              mine->PositionY() - size.height * mine->ScaleY() / 2};
    if (Within(mine, point, corner)) {
      return kAreaOwnSeat;
    }
  }
  const engine::Sprite* banker = board_->getZhuangSpr();
  // A local banker is left out here, since the own seat already opens that player's information.
  if (banker != nullptr && banker->IsVisible() && !IsNoChair(banker_) && !IsLocalBanker()) {
    const engine::Vec2 corner{banker->PositionX() - banker->ContentSize().width / 2,
                              banker->PositionY() - banker->ContentSize().height};
    if (Within(banker, point, corner)) {
      return kAreaBanker;
    }
  }
  if (const engine::Sprite* seat1 = board_->getChairSpr(0)) {
    // This area has a fixed corner and borrows only its size from the first seat's sprite.
    if (Within(seat1, point, {10, 540})) {
      return kAreaOutside;
    }
  }
  return kAreaNone;
}

bool CTYGMJGame::touchBegan(const engine::Touch& touch) {
  return AreaAt(touch.Location()) != kAreaNone;
}

// A tap counts only if it starts and ends on the same area, so sliding off cancels it. A seat or
// banker without a player opens nothing.
void CTYGMJGame::touchEnded(const engine::Touch& touch) {
  const int area = AreaAt(touch.Location());
  if (area == kAreaNone || area != AreaAt(touch.StartLocation())) {
    return;
  }
  if (area >= kAreaSeat1 && area < kAreaSeat1 + kSeats) {
    if (ITablePlayer* player = TYGLogic::getIPlayer(seats_[static_cast<std::size_t>(area - kAreaSeat1)])) {
      PumpUserInfo(player->GetViewId(), {0, 0}, true);
    }
  } else if (area == kAreaOwnSeat) {
    PumpUserInfo(0, {0, 0}, true);
  } else if (area == kAreaBanker) {
    if (ITablePlayer* player = TYGLogic::getIPlayer(banker_)) {
      PumpUserInfo(player->GetViewId(), {0, 0}, true);
    }
  } else if (area == kAreaOutside) {
    board_->CreateUserList(OthersByGold());
  }
}

}  // namespace TYG
