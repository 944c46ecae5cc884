#include "games/changsha/view/game_table.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/layout/armature_data.h"
#include "engine/render/sprite_frame_cache.h"
#include "games/changsha/view/bu_effect.h"
#include "games/changsha/view/mj_player0.h"
#include "games/changsha/view/sounds.h"
#include "games/changsha/view/texts.h"
#include "games/common/chair_list.h"
#include "games/common/screen.h"
#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/rules/seat_rows.h"
#include "games/mahjong/rules/tile.h"
#include "games/mahjong/view/table_parts.h"
#include "match/match_data.h"
#include "services/agent_interface.h"
#include "services/listen.h"
#include "table/table_environment.h"
#include "ui/game_rule_panel.h"
#include "ui/kz_task_icon.h"
#include "ui/phrase_chat_dlg.h"
#include "ui/task_shortcut_button.h"
#include "ui/text_chat_bubble.h"
#include "ui/trumpet_panel.h"
#include "ui/voice_chat_bubble.h"

namespace CSMJ {

namespace {

using games::AtChair;

constexpr char kDealTimer[] = "csmj.deal";
constexpr char kClosedTimer[] = "csmj.closed";
constexpr char kOpenedTimer[] = "csmj.opened";
constexpr char kWildTimer[] = "csmj.wild";
constexpr const char* kEndSheet = "game/csmj/csmj_jiesuan/csmj0.plist";
constexpr const char* kMatchNamePicture = "game/csmj/CSmatchName.png";
constexpr int kHelpZ = 5;
constexpr int kEndZ = 10;
constexpr int kChatZ = 1000;
constexpr int kCentreZ = 1;
// Turn clocks in seconds.
constexpr float kTurnClock = 10;
constexpr float kOpeningClock = 4;
constexpr float kLastTileClock = 5;
constexpr float kLastTileDrawClock = 1;
// The other seats are always dealt 13 face down; the banker's fourteenth comes as a draw.
constexpr int kOtherHandTiles = 13;

// A round button on the right edge, in points from the top-right corner.
struct EdgeButton {
  const char* picture;
  float fromRight;
  float fromTop;
};
constexpr EdgeButton kBackButton{"game/common/TableButton/Green/Back.png", 50, 55};
constexpr EdgeButton kHelpButton{"game/common/TableButton/Green/Help.png", 50, 145};
constexpr EdgeButton kChatButton{"game/common/TableButton/Green/Chat.png", 50, 580};

// Where a speaker's chat bubble goes, by view seat.
struct BubblePlace {
  SeatPoint at;
  engine::Vec2 anchor;
  int arrowPlacement;
  int voiceSide;
};
const std::array<BubblePlace, kSeats> kBubbles = {{
    {{{0, 210, 0}, {0, 180, 0}}, {0, 0.5f}, 0, 0},
    {{{1, -105, 0}, {0.5f, 150, 0}}, {1, 0.5f}, 3, 1},
    {{{1, 0, -275}, {1, -60, 0}}, {1, 0.5f}, 3, 1},
    {{{0, 105, 0}, {0.5f, 150, 0}}, {0, 0.5f}, 0, 0},
}};
// A speaker outside the four views.
const BubblePlace kNoBubblePlace{{}, {0, 0}, 0, 0};

const BubblePlace& BubbleOf(int view) {
  return view >= 0 && view < kSeats ? kBubbles[view] : kNoBubblePlace;
}

// No list of tiles a message carries holds more than a whole set; a longer one is cut there, so that a server's list
// cannot make the table lay out tiles without end.
constexpr std::size_t kMostTiles = 136;

Tiles TilesOf(std::string_view bytes) {
  return Tiles(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), kMostTiles)));
}

Offers OffersOf(const trivem::VectorT<plovex::CSMJ_OPERATE>& list) {
  return Offers(list.begin(), list.end());
}

bool AnyBit(const trivem::VectorT<plovex::CSMJ_OPERATE>& offers, int bits) {
  return std::any_of(offers.begin(), offers.end(),
                     [bits](const plovex::CSMJ_OPERATE& offer) { return (offer.code.value() & bits) != 0; });
}

// The per-chair fields of a record, read by chair; an index outside the chairs reads the first.
template <class T>
const T& ByChair(int chair, const T& c0, const T& c1, const T& c2, const T& c3) {
  switch (chair) {
    case 1:
      return c1;
    case 2:
      return c2;
    case 3:
      return c3;
    default:
      return c0;
  }
}

std::vector<int> IntsOf(const trivem::VectorT<trivem::VariantIntT<int>>& list) {
  std::vector<int> out;
  out.reserve(list.size());
  for (const auto& value : list) {
    out.push_back(value.value());
  }
  return out;
}

}  // namespace

engine::Ref<GameTable> GameTable::create() {
  auto table = engine::MakeRef<GameTable>();
  if (!table->init()) {
    return nullptr;
  }
  return table;
}

GameTable::GameTable()
    : ting_(
          this, [](const MJ::TingDisplay::TingParam& param, bool modal) { return HuInfoPanel::create(param, modal); },
          [this] {
            std::vector<MJ::BaseMJCard*> hand;
            if (seats_[0]) {
              for (const auto& card : seats_[0]->handCards()) {
                hand.push_back(card.get());
              }
            }
            return hand;
          }) {
  using services::Listen;
  using namespace plovex;
  Listen<MSG_CSMJ_GAMESTART>(Host(), [this](auto& m) { OnGameStartMsg(m); });
  Listen<MSG_CSMJ_PUSHCARD>(Host(), [this](auto& m) { OnPushCardMsg(m); });
  Listen<MSG_CSMJ_PICKCARD>(Host(), [this](auto& m) { OnPickCardMsg(m); });
  Listen<MSG_CSMJ_OPERATE>(Host(), [this](auto& m) { OnOperateMsg(m); });
  Listen<MSG_CSMJ_OPERATE_NOTIFY>(Host(), [this](auto& m) { OnOperateNotifyMsg(m); });
  Listen<MSG_CSMJ_OPERATE_QISHOU>(Host(), [this](auto& m) { OnOperateQishouhuMsg(m); });
  Listen<MSG_CSMJ_OPERATE_QISHOU_FANPAI>(Host(), [this](auto& m) { OnOperateQishouhuFanpaiMsg(m); });
  Listen<MSG_CSMJ_GAMEEND>(Host(), [this](auto& m) { OnGameEndMsg(m); });
  Listen<MSG_CSMJ_RECONNECT>(Host(), [this](auto& m) { OnReconnectMsg(m); });
  Listen<MSG_CSMJ_OPERATE_HAIDI>(Host(), [this](auto& m) { OnOperateHaidiMsg(m); });
  Listen<MSG_CSMJ_PICKHAIDICARD>(Host(), [this](auto& m) { OnPickHaidiCardMsg(m); });
  Listen<MSG_CSMJ_PUSHHAIDICARD>(Host(), [this](auto& m) { OnPushHaidiCardMsg(m); });
  Listen<MSG_CSMJ_NIAOCARD>(Host(), [this](auto& m) { OnShowBirdCardMsg(m); });
  Listen<MSG_CSMJ_AUTO>(Host(), [this](auto& m) { OnAutoMsg(m); });
}

GameTable::~GameTable() = default;

bool GameTable::init() {
  if (!CTableBase::init(kGameId, kChairs)) {
    return false;
  }
  engine::ArmatureLibrary::instance().AddFile(MJ::CPGAnimation::kFile);
  const float s = games::S();
  const engine::Size w = games::Win();
  background_ = TableBackground::create();
  if (!background_) {
    return false;
  }
  background_->SetBaseGold(TableBaseGold());
  AddChild(background_);
  for (int view = 0; view < kChairs; ++view) {
    seats_[view] = MJPlayer::create(this, view);
    seats_[view]->SetClickHeadCallback([this](int clicked) { PumpUserInfo(clicked, {0, 0}, true); });
    AddChild(seats_[view]);
  }

  const auto edge = [&](const EdgeButton& look, std::function<void()> click) {
    auto button = ui::CButton::create(look.picture);
    if (!button) {
      return;
    }
    button->m_nPressStyle = ui::CButton::kPressShrink;
    button->SetPosition(w.width - look.fromRight, w.height - look.fromTop);
    button->setButtonEvent(ui::CButton::kClicked, [click = std::move(click)](ui::CButton::BtEvent) { click(); });
    AddChild(button);
  };
  edge(kBackButton, [this] { SendLeaveSceneRequest(); });
  if (!IAgent::sharedAgent()->IsRWClient()) {
    edge(kHelpButton, [this] { AddChild(ui::CGameRulePanel::create(kGameTitle, kRulesText), kHelpZ); });
  }
  if (auto shortcut = ui::TaskShortcutButton::create()) {
    shortcut->SetPosition(w.width - 90, w.height - 420);
    AddChild(shortcut);
  }
  CreateVoiceChatBtn({w.width - 50, w.height - 490}, "game/common/TableButton/Green/Voice1.png",
                     "game/common/TableButton/Green/Voice2.png");
  edge(kChatButton, [this] { PumpChatDlg(); });
  match::MatchResData matchPictures;
  matchPictures.matchNamePicture = kMatchNamePicture;
  const engine::Vec2 matchCorner{107 * s, w.height - 40 * s};
  CreateMatchPanel(matchCorner, matchPictures);
  CreateKMatchPanel(matchCorner, nullptr);
  if (auto trumpet = ui::TrumpetPanel::create({760, 45})) {
    trumpet->SetPosition(w.width / 2 + 23, w.height - 30);
    AddChild(trumpet);
  }
  if (auto icon = ui::CKZTaskIcon::create()) {
    icon->SetPosition(50, 340);
    AddChild(icon);
  }
  centre_ = MJ::CPGAnimation::create();
  if (centre_) {
    centre_->SetPosition(w.width / 2, w.height / 2);
    AddChild(centre_.get(), kCentreZ);
  }
  if (!IsLocalPlayerOnTable()) {
    SendPeizhuoRequest();
  }
  return true;
}

void GameTable::OnExit() {
  engine::ArmatureLibrary::instance().RemoveFile(MJ::CPGAnimation::kFile);
  // The framework deletes the seated players as it leaves: no seat keeps one.
  for (const auto& seat : seats_) {
    if (seat) {
      seat->OnUserLeave();
    }
  }
  CTableBase::OnExit();
}

void GameTable::startBKMusic(float) {
  TableEnvironment().PlayBackgroundMusic(kMusic);
}

void GameTable::PlaySound(const std::string& file) {
  if (!file.empty()) {
    TableEnvironment().PlaySndEffect(file.c_str());
  }
}

MJPlayer* GameTable::seat(int view) const {
  return view >= 0 && view < kChairs ? seats_[view].get() : nullptr;
}

MJPlayer* GameTable::GetPlayerByChairId(int chair) const {
  if (chair < 0) {
    return nullptr;
  }
  for (const auto& seat : seats_) {
    if (seat->IsUserExist() && seat->GetChairId() == chair) {
      return seat.get();
    }
  }
  return nullptr;
}

void GameTable::Light(MJPlayer* seat) {
  background_->SetCurPlayer(seat != nullptr ? seat->GetViewId() : -1);
}

bool GameTable::dealing() const {
  return IsScheduled(kDealTimer) || IsScheduled(kClosedTimer) || IsScheduled(kOpenedTimer) || IsScheduled(kWildTimer);
}

// ---- Table framework events ----

void GameTable::OnEventUserEnter(ITablePlayer* player, bool ready, bool playing, bool offline, bool local) {
  if (MJPlayer* target = seat(player->GetViewId())) {
    target->OnUserEnter(player);
    target->SetIsReady(ready);
    target->SetIsOffline(offline);
  }
  if (local) {
    if (!playing) {
      SendReadyRequest();
    }
    background_->SetDirect(player->GetChairId());
  }
}

void GameTable::OnEventUserLeave(int viewSeat, int) {
  if (MJPlayer* target = seat(viewSeat)) {
    target->OnUserLeave();
  }
}

void GameTable::OnEventUserDisconnect(ITablePlayer* player) {
  if (MJPlayer* target = seat(player->GetViewId())) {
    target->SetIsOffline(true);
  }
}

void GameTable::OnEventUserReconnect(ITablePlayer* player) {
  if (MJPlayer* target = seat(player->GetViewId())) {
    target->SetIsOffline(false);
  }
}

void GameTable::OnEventUserGoldUpdate(ITablePlayer* player) {
  if (MJPlayer* target = seat(player->GetViewId())) {
    target->UpdateGold();
  }
}

void GameTable::OnEventUserReady(ITablePlayer* player) {
  if (MJPlayer* target = seat(player->GetViewId())) {
    target->SetIsReady(true);
  }
}

void GameTable::OnEventUpdateTableBaseGold() {
  background_->SetBaseGold(TableBaseGold());
}

void GameTable::OnEventPhraseChat(ITablePlayer* player, int phraseId, const char* text) {
  const BubblePlace& place = BubbleOf(player->GetViewId());
  PlaySound(PhraseVoice(player->IsMale(), phraseId));
  ui::ChatBubbleData data;
  data.placement = place.arrowPlacement;
  data.arrowShown = true;
  data.arrowOffset = 0;
  data.fade = true;
  data.closeDelay = 1.0f;
  auto bubble = ui::CTextChatBubble::create(data, text != nullptr ? text : "");
  if (!bubble) {
    return;
  }
  bubble->SetScale(games::S());
  bubble->SetAnchorPoint(place.anchor);
  bubble->SetPosition(place.at.At());
  AddChild(bubble);
}

void GameTable::OnEventAudioChat(ITablePlayer* player, unsigned durationMs) {
  const BubblePlace& place = BubbleOf(player->GetViewId());
  ui::VoiceChatBubbleData data;
  data.side = place.voiceSide;
  data.duration = static_cast<float>(durationMs) / 1000;
  // A message under a second makes no bubble, and then nothing shows.
  auto bubble = ui::CVoiceChatBubble::create(data);
  if (!bubble) {
    return;
  }
  bubble->SetScale(games::S());
  bubble->SetAnchorPoint(place.anchor);
  bubble->SetPosition(place.at.At());
  AddChild(bubble);
}

void GameTable::PumpChatDlg() {
  std::vector<ui::Phrase> phrases;
  phrases.reserve(kPhrases.size());
  for (int id = 0; id < static_cast<int>(kPhrases.size()); ++id) {
    phrases.push_back({id, kPhrases[id]});
  }
  if (auto dialog = ui::CPhraseChatDlg::create(phrases)) {
    AddChild(dialog, kChatZ);
  }
}

void GameTable::StopDeal() {
  Unschedule(kDealTimer);
  // The closing steps would put the old hand's wall count on the reset table.
  Unschedule(kClosedTimer);
  Unschedule(kOpenedTimer);
  Unschedule(kWildTimer);
  dealBuffer_.clear();
  dealCounts_ = {};
}

void GameTable::OnResetGame() {
  for (const auto& seat : seats_) {
    seat->Reset();
  }
  background_->OnGameEnd();
  MJ::Drop(end_);
  ClearTingDisplayInfo();
}

void GameTable::OnEventResetGame() {
  OnResetGame();
  for (const auto& seat : seats_) {
    seat->OnUserLeave();
  }
  StopDeal();
}

void GameTable::OnEndEvent(GameEndPanel::EventType event) {
  switch (event) {
    case GameEndPanel::kContinue:
      SendReadyRequest();
      OnResetGame();
      break;
    case GameEndPanel::kBack:
      SendLeaveSceneRequest();
      engine::SpriteFrameCache::instance().RemoveSheet(kEndSheet);
      break;
    case GameEndPanel::kChangeTable:
      SendChangeTableRequest();
      OnResetGame();
      break;
    case GameEndPanel::kShare:
      TableEnvironment().Share(kShareText);
      break;
  }
}

// ---- The hand ----

void GameTable::OnGameStartMsg(plovex::MSG_CSMJ_GAMESTART& msg) {
  // A hand with no result panel before it (a knockout match) still starts from a clean table.
  StopDeal();
  OnResetGame();
  for (const auto& seat : seats_) {
    seat->Reset();
    seat->OnGameStart();
  }
  if (MJPlayer* banker = GetPlayerByChairId(msg.bankerChair.value())) {
    banker->SetIsBanker(true);
  }
  bankerView_ = CalcViewId(msg.bankerChair.value());
  startByte_ = msg.reserved2.value();
  wild_ = static_cast<std::uint8_t>(msg.wildTile.value());
  second_ = static_cast<std::uint8_t>(msg.shownTile.value());
  remaining_ = msg.wallCount.value();
  dealBuffer_ = TilesOf(msg.hand.bytes());
  dealCounts_ = {static_cast<int>(dealBuffer_.size()), kOtherHandTiles, kOtherHandTiles, kOtherHandTiles};
  Schedule(
      kDealTimer, [this](float dt) { OnSendHandCardTimer(dt); }, kDealStep);
}

void GameTable::OnSendHandCardTimer(float) {
  bool final = false;
  for (int view = 0; view < kChairs; ++view) {
    const int n = dealCounts_[view];
    if (n < 1) {
      final = true;
      continue;
    }
    const int k = MJ::DealStep(n);
    if (view == 0) {
      const auto take = std::min<std::size_t>(static_cast<std::size_t>(k), dealBuffer_.size());
      Tiles chunk(dealBuffer_.begin(), dealBuffer_.begin() + static_cast<std::ptrdiff_t>(take));
      dealBuffer_.erase(dealBuffer_.begin(), dealBuffer_.begin() + static_cast<std::ptrdiff_t>(take));
      seats_[0]->FirstSetHandCard(chunk);
    } else {
      seats_[view]->FirstSetHandCard(Tiles(static_cast<std::size_t>(k), MJ::kTileBack));
    }
    dealCounts_[view] = n - k;
  }
  if (!final) {
    PlaySound(kDealSound);
    return;
  }
  Unschedule(kDealTimer);
  ScheduleOnce(
      kClosedTimer, [this](float) { OnMyCardClosed(); }, kCloseStep);
}

void GameTable::OnMyCardClosed() {
  seats_[0]->CloseCard();
  ScheduleOnce(
      kOpenedTimer, [this](float) { OnMyCardOpend(); }, kCloseStep);
}

void GameTable::OnMyCardOpend() {
  seats_[0]->ResetHandCardPos(false);
  seats_[0]->OpenCard();
  ScheduleOnce(
      kWildTimer, [this](float) { OnSelLaiziAni(); }, kCloseStep);
}

void GameTable::OnSelLaiziAni() {
  background_->OnStartGame(remaining_, wild_, second_);
  seats_[0]->SetLaiZi(wild_);
}

void GameTable::OnPickCardMsg(plovex::MSG_CSMJ_PICKCARD& msg) {
  MJPlayer* target = GetPlayerByChairId(msg.chair.value());
  if (target == nullptr) {
    return;
  }
  target->AddHandCard(static_cast<std::uint8_t>(msg.tile.value()), wild_, false);
  target->OnNextPushCard(OffersOf(msg.offers));
  background_->UpdateRemainCard(msg.wallCount.value());
  remaining_ = msg.wallCount.value();
  Light(target);
  background_->StartTimer(kTurnClock);
  if (target->IsVIP() && target->GetViewId() == 0) {
    ApplyTingParamsOnPickCard(msg.tings, AnyBit(msg.offers, MJ::MJ_OP_HU));
  }
}

void GameTable::OnPushCardMsg(plovex::MSG_CSMJ_PUSHCARD& msg) {
  MJPlayer* target = GetPlayerByChairId(msg.chair.value());
  if (target == nullptr) {
    return;
  }
  const auto tile = static_cast<std::uint8_t>(msg.tile.value());
  target->OnPushCard(tile);
  for (const auto& other : seats_) {
    if (other.get() != target) {
      other->OnOtherOper(0, false);
    }
  }
  Light(nullptr);
  background_->StartTimer(0);
  PlayPushCardSndEffect(tile, target->IsMale());
  if (target->IsVIP() && target->GetViewId() == 0) {
    ting_.AfterDiscard(TingOf(*msg.ting));
  }
}

void GameTable::OnOperateMsg(plovex::MSG_CSMJ_OPERATE& msg) {
  MJPlayer* target = GetPlayerByChairId(msg.chair.value());
  background_->StartTimer(kTurnClock);
  Light(target);
  if (target == nullptr) {
    return;
  }
  target->OnNextOperate(OffersOf(msg.offers));
  if (target->IsVIP() && target->GetViewId() == 0 && AnyBit(msg.offers, MJ::MJ_OP_FLAG_DISCARD)) {
    ApplyTingParamsOnPickCard(msg.tings, false);
  }
}

void GameTable::OnOperateNotifyMsg(plovex::MSG_CSMJ_OPERATE_NOTIFY& msg) {
  MJPlayer* operating = GetPlayerByChairId(msg.chair.value());
  if (operating == nullptr) {
    return;
  }
  const int code = msg.code.value();
  const auto tile = static_cast<std::uint8_t>(msg.tile.value());
  for (const auto& seat : seats_) {
    if (seat.get() == operating) {
      seat->OnOperate(code, tile);
    } else if (code == MJ::MJ_OP_PASS) {
      return;
    } else {
      seat->OnOtherOper(tile, seat->IsUserExist() && seat->GetChairId() == msg.fromChair.value());
    }
  }
  if (code == MJ::MJ_OP_HU) {
    PlayGameEndSndEffect(
        msg.chair.value() == msg.fromChair.value() ? plovex::kCsmjEndSelfDrawn : plovex::kCsmjEndOnDiscard, operating);
  } else {
    PlayOperSndEffect(code, operating->IsMale());
  }
  PlayOperEffect(code, operating->GetViewId());
}

void GameTable::PlayPushCardSndEffect(int tile, bool male) {
  PlaySound(DiscardVoice(male, tile));
}

void GameTable::PlayOperSndEffect(int code, bool male) {
  PlaySound(OperationVoice(code, male, lrand48()));
}

void GameTable::PlayGameEndSndEffect(int kind, MJPlayer* seat) {
  const bool male = seat == nullptr || seat->IsMale();
  MJ::CPGAnimation* animation = seat != nullptr ? seat->operationAnimation() : nullptr;
  if (kind == plovex::kCsmjEndSelfDrawn || kind == plovex::kCsmjEndOnDiscard) {
    const bool selfDrawn = kind == plovex::kCsmjEndSelfDrawn;
    PlaySound(WinVoice(selfDrawn, male, lrand48()));
    if (animation != nullptr) {
      animation->Play(selfDrawn ? MJ::CPGAnimation::kZimo : MJ::CPGAnimation::kHu);
    }
    return;
  }
  if (centre_) {
    centre_->Play(MJ::CPGAnimation::kHuangZhuang);
  }
}

void GameTable::PlayOperEffect(int code, int view) {
  MJPlayer* target = seat(view);
  if (target == nullptr) {
    return;
  }
  MJ::CPGAnimation* animation = target->operationAnimation();
  if ((code & MJ::kChiMask) != 0 && (code & ~MJ::kChiMask) == 0) {
    if (animation != nullptr) {
      animation->Play(MJ::CPGAnimation::kChi);
    }
  } else if (code == MJ::MJ_OP_PENG) {
    if (animation != nullptr) {
      animation->Play(MJ::CPGAnimation::kPeng);
    }
  } else if (code == MJ::MJ_OP_GANG_EXPOSED || code == MJ::MJ_OP_GANG_ADDED || code == MJ::MJ_OP_GANG_CONCEALED) {
    if (animation != nullptr) {
      animation->Play(MJ::CPGAnimation::kGang);
    }
  } else if (code == MJ::MJ_OP_BU_EXPOSED || code == MJ::MJ_OP_BU_ADDED || code == MJ::MJ_OP_BU_CONCEALED) {
    if (auto flash = BuEffect::create()) {
      flash->ApplyDefaultPosition(view);
      AddChild(flash);
    }
  }
}

void GameTable::OnOperateQishouhuMsg(plovex::MSG_CSMJ_OPERATE_QISHOU& msg) {
  MJPlayer* target = GetPlayerByChairId(msg.chair.value());
  background_->StartTimer(kOpeningClock);
  Light(target);
  if (target != nullptr) {
    target->OnNextOperateQishouhu(OffersOf(msg.offers));
  }
}

void GameTable::OnOperateQishouhuFanpaiMsg(plovex::MSG_CSMJ_OPERATE_QISHOU_FANPAI& msg) {
  MJPlayer* target = GetPlayerByChairId(msg.chair.value());
  if (target == nullptr) {
    return;
  }
  target->CleanHandCard();
  target->showHangCard(TilesOf(msg.hand.bytes()));
  target->SetIsQishouhuTag(IntsOf(msg.winTypes));
}

void GameTable::OnOperateHaidiMsg(plovex::MSG_CSMJ_OPERATE_HAIDI& msg) {
  MJPlayer* target = GetPlayerByChairId(msg.chair.value());
  background_->StartTimer(kLastTileClock);
  Light(target);
  if (target != nullptr) {
    target->OnNextOperateYaoHaidi(OffersOf(msg.offers));
  }
  background_->showAskHaiPai();
}

void GameTable::OnPickHaidiCardMsg(plovex::MSG_CSMJ_PICKHAIDICARD& msg) {
  MJPlayer* target = GetPlayerByChairId(msg.chair.value());
  if (target == nullptr) {
    return;
  }
  target->AddHandCard(static_cast<std::uint8_t>(msg.tile.value()), wild_, false);
  background_->UpdateRemainCard(msg.wallCount.value());
  remaining_ = msg.wallCount.value();
  Light(target);
  background_->StartTimer(kLastTileDrawClock);
  background_->hideAskHaiPai();
}

void GameTable::OnPushHaidiCardMsg(plovex::MSG_CSMJ_PUSHHAIDICARD& msg) {
  MJPlayer* target = GetPlayerByChairId(msg.chair.value());
  if (target == nullptr) {
    return;
  }
  for (const auto& seat : seats_) {
    seat->OnOtherOper(0, false);
  }
  const auto tile = static_cast<std::uint8_t>(msg.tile.value());
  target->OnPushCard(tile);
  Light(nullptr);
  background_->StartTimer(0);
  PlayPushCardSndEffect(tile, target->IsMale());
}

void GameTable::RevealChair(int chair, const std::vector<plovex::CSMJ_OPERATE>& melds, std::string_view hand,
                            int winningTile) {
  MJPlayer* target = GetPlayerByChairId(chair);
  if (target == nullptr) {
    return;
  }
  target->CleanOperCard();
  target->CleanHandCard();
  for (const auto& op : melds) {
    target->SetOperCard(op);
  }
  target->SetHandCard(TilesOf(hand), wild_, true);
  target->ResetHandCardPos(false);
  if (winningTile > 0) {
    target->AddHandCard(static_cast<std::uint8_t>(winningTile), wild_, true);
  }
}

void GameTable::OnShowBirdCardMsg(plovex::MSG_CSMJ_NIAOCARD& msg) {
  background_->ShowBirdCard(this, static_cast<std::uint8_t>(msg.birdTile.value()), CalcViewId(msg.birdChair.value()));
  background_->UpdateRemainCard(msg.wallCount.value());
  remaining_ = msg.wallCount.value();
  std::set<int> opened;
  for (const auto& chair : msg.openChairs) {
    const int c = chair.value();
    // A chair named again is already open.
    if (!opened.insert(c).second) {
      continue;
    }
    const auto& melds = ByChair(c, msg.meldsOfChair0, msg.meldsOfChair1, msg.meldsOfChair2, msg.meldsOfChair3);
    const auto& hand = ByChair(c, msg.handOfChair0, msg.handOfChair1, msg.handOfChair2, msg.handOfChair3);
    RevealChair(c, std::vector<plovex::CSMJ_OPERATE>(melds.begin(), melds.end()), hand.bytes(),
                msg.winningTile.value());
  }
}

void GameTable::OnGameEndMsg(plovex::MSG_CSMJ_GAMEEND& msg) {
  OnGameEnd();
  Light(nullptr);
  background_->StartTimer(0);
  background_->hideAskHaiPai();
  ClearTingDisplayInfo();
  CSMJGameEndData data;
  const int kind = msg.endKind.value();
  const auto view = [this](int chair) { return CalcViewId(chair); };
  const auto inViews = [](int v) { return v >= 0 && v < kChairs; };
  for (const auto& winner : msg.winnerChairs) {
    const int c = winner.value();
    const int v = view(c);
    if (inViews(v)) {
      data.winnerMark[v] = v + 1;
    }
    if (kind != plovex::kCsmjEndDrawn) {
      const auto& melds = ByChair(c, msg.meldsOfChair0, msg.meldsOfChair1, msg.meldsOfChair2, msg.meldsOfChair3);
      const auto& hand = ByChair(c, msg.handOfChair0, msg.handOfChair1, msg.handOfChair2, msg.handOfChair3);
      RevealChair(c, std::vector<plovex::CSMJ_OPERATE>(melds.begin(), melds.end()), hand.bytes(),
                  msg.winningTile.value());
    }
  }
  data.endKind = kind;
  data.laizi = wild_;
  data.bankerView = bankerView_;
  data.dianpaoView = -1;
  for (int i = 0; i < kChairs; ++i) {
    data.nickNames[i] = seats_[i]->GetNickName();
    const int v = view(i);
    if (!inViews(v)) {
      continue;
    }
    data.extraValue[v] = AtChair(msg.reserved9ByChair, i);
    data.gold[v] = AtChair(msg.goldChangeByChair, i);
    data.huCount[v] = AtChair(msg.huCountByChair, i);
    data.winKind[v] = AtChair(msg.winKindByChair, i);
  }
  if (kind != plovex::kCsmjEndDrawn) {
    for (int c = 0; c < kChairs; ++c) {
      const int v = view(c);
      if (!inViews(v)) {
        continue;
      }
      data.score[v] = AtChair(msg.scoreByChair, c);
      const auto& melds = ByChair(c, msg.meldsOfChair0, msg.meldsOfChair1, msg.meldsOfChair2, msg.meldsOfChair3);
      data.melds[v].assign(melds.begin(), melds.end());
      data.hands[v] =
          std::string(ByChair(c, msg.handOfChair0, msg.handOfChair1, msg.handOfChair2, msg.handOfChair3).bytes());
      data.fanTypes[v] =
          IntsOf(ByChair(c, msg.fanTypesOfChair0, msg.fanTypesOfChair1, msg.fanTypesOfChair2, msg.fanTypesOfChair3));
      // A fan type without its value counts 0.
      const auto& values =
          ByChair(c, msg.fanValuesOfChair0, msg.fanValuesOfChair1, msg.fanValuesOfChair2, msg.fanValuesOfChair3);
      data.fanValues[v].assign(data.fanTypes[v].size(), 0);
      for (std::size_t k = 0; k < data.fanTypes[v].size() && k < values.size(); ++k) {
        data.fanValues[v][k] = values[k].value();
      }
    }
    data.huCard = msg.winningTile.value();
    data.dianpaoView = view(msg.discardChair.value());
    data.birdView = view(msg.birdChair.value());
  }
  if (GetGameType() == 1) {
    return;
  }
  MJ::Drop(end_);
  end_ = GameEndPanel::create();
  if (!end_) {
    return;
  }
  end_->SetGameEnd(data, [this](GameEndPanel::EventType event) { OnEndEvent(event); });
  end_->SetVisible(true);
  AddChild(end_, kEndZ);
}

void GameTable::OnReconnectMsg(plovex::MSG_CSMJ_RECONNECT& msg) {
  if (MJPlayer* banker = GetPlayerByChairId(msg.bankerChair.value())) {
    banker->SetIsBanker(true);
  }
  // A restored hand replaces whatever the background showed of the last one.
  background_->OnGameEnd();
  background_->OnStartGame(msg.wallCount.value(), static_cast<std::uint8_t>(msg.wildTile.value()),
                           static_cast<std::uint8_t>(msg.shownTile.value()));
  wild_ = static_cast<std::uint8_t>(msg.wildTile.value());
  second_ = static_cast<std::uint8_t>(msg.shownTile.value());
  if (msg.bankerChair.value() != plovex::kCsmjNoChair) {
    bankerView_ = CalcViewId(msg.bankerChair.value());
  }
  for (int c = 0; c < kChairs; ++c) {
    MJPlayer* target = seat(CalcViewId(c));
    if (target == nullptr) {
      continue;
    }
    if (c < static_cast<int>(msg.cardsByChair.size())) {
      const plovex::MSG_CSMJ_RECONNECT_USERCARD& cards = msg.cardsByChair[c];
      target->SetPushCard(TilesOf(cards.discards.bytes()));
      for (const auto& op : cards.melds) {
        target->SetOperCard(op);
      }
      const Tiles hand = TilesOf(cards.hand.bytes());
      target->SetHandCard(target->GetViewId() == 0 ? hand : Tiles(hand.size(), MJ::kTileBack), wild_, false);
    }
    target->SetIsAuto(AtChair(msg.autoPlayByChair, c));
  }
  background_->SetCurPlayer(CalcViewId(msg.turnChair.value()));
  background_->StartTimer(kTurnClock);
  MJPlayer* turn = GetPlayerByChairId(msg.turnChair.value());
  if (turn == nullptr) {
    return;
  }
  if (!msg.mustDiscard.value()) {
    turn->OnNextOperate(OffersOf(msg.offers));
    return;
  }
  turn->OnNextPushCard(OffersOf(msg.offers));
  if (turn->IsVIP() && turn->GetViewId() == 0) {
    ApplyTingParamsOnPickCard(msg.tings, AnyBit(msg.offers, MJ::MJ_OP_HU));
  }
}

void GameTable::OnAutoMsg(plovex::MSG_CSMJ_AUTO& msg) {
  if (MJPlayer* target = GetPlayerByChairId(msg.chair.value())) {
    target->SetIsAuto(msg.on.value());
  }
}

// ---- The ready-hand display ----

void GameTable::ClearTingDisplayInfo() {
  ting_.Clear();
}

void GameTable::ApplyTingParamsOnPickCard(const trivem::VectorT<plovex::CSMJ_TING_PARAM>& list, bool huOffered) {
  std::vector<MJ::TingDisplay::TingParam> tings;
  tings.reserve(list.size());
  for (const auto& ting : list) {
    tings.push_back(TingOf(ting));
  }
  ting_.Apply(std::move(tings), huOffered);
}

void GameTable::OnPlayerSelectCard(MJCard* card) {
  if (card != nullptr) {
    ting_.OnSelect(card->m_cbCard);
  }
}

}  // namespace CSMJ
