#include "games/changsha/view/game_table.h"

#include "engine/layout/armature_data.h"
#include "engine/render/sprite_frame_cache.h"
#include "games/changsha/view/game_table_shared.h"
#include "games/changsha/view/sounds.h"
#include "games/changsha/view/texts.h"
#include "games/common/screen.h"
#include "games/common/seat_lookup.h"
#include "games/common/table_button.h"
#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/rules/seat_rows.h"
#include "games/mahjong/view/table_parts.h"
#include "match/match_data.h"
#include "match/screenshot_share.h"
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

constexpr const char* kEndSheet = "game/csmj/csmj_jiesuan/csmj0.plist";
constexpr const char* kMatchNamePicture = "game/csmj/CSmatchName.png";
constexpr int kHelpZ = 5;
constexpr int kChatZ = 1000;
constexpr int kCentreZ = 1;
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
    games::AddTableButton(*this, look.picture, {w.width - look.fromRight, w.height - look.fromTop}, std::move(click));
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
  return games::SeatWithChair(seats_, chair);
}

void GameTable::Light(MJPlayer* seat) {
  background_->SetCurPlayer(seat != nullptr ? seat->GetViewId() : -1);
}

bool GameTable::dealing() const {
  return IsScheduled(kDealTimer) || IsScheduled(kClosedTimer) || IsScheduled(kOpenedTimer) || IsScheduled(kWildTimer);
}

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
  const ui::ChatBubbleData data = ui::TablePhraseBubble(place.arrowPlacement);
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
  if (auto dialog = ui::CPhraseChatDlg::create(ui::NumberedPhrases(kPhrases))) {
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
  CoverReadyMarks(false);
  ClearTingDisplayInfo();
}

void GameTable::CoverReadyMarks(bool covered) {
  for (const auto& seat : seats_) {
    seat->SetReadyCovered(covered);
  }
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
      match::ShareScreenshot(kShareText);
      break;
  }
}

}  // namespace CSMJ
