#include "games/mahjong/view/national_table.h"

#include <algorithm>
#include <cstdio>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/layout/armature_data.h"
#include "games/common/screen.h"
#include "games/common/seat_lookup.h"
#include "games/common/table_button.h"
#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/rules/seat_rows.h"
#include "games/mahjong/rules/tile.h"
#include "games/mahjong/rules/tile_set.h"
#include "games/mahjong/view/table_parts.h"
#include "match/match_data.h"
#include "match/screenshot_share.h"
#include "services/agent_interface.h"
#include "table/table_environment.h"
#include "ui/game_rule_panel.h"
#include "ui/kz_task_icon.h"
#include "ui/phrase.h"
#include "ui/phrase_chat_dlg.h"
#include "ui/task_shortcut_button.h"
#include "ui/text_chat_bubble.h"
#include "ui/trumpet_panel.h"
#include "ui/voice_chat_bubble.h"

namespace MJ {

namespace {

constexpr int kHelpZ = 5;
constexpr int kChatZ = 1000;
constexpr int kTingPanelZ = 2;
constexpr int kEndZ = 10;
constexpr const char* kTingButtonPicture = "game/common/mahjong/MJHuPanel/TingButton.png";
constexpr const char* kTingIconPicture = "game/common/mahjong/MJHuPanel/TingIcon.png";
constexpr float kTingJump = 5;
constexpr float kTingJumpSeconds = 2;
constexpr char kDealTimer[] = "national.deal";
constexpr char kClosedTimer[] = "national.closed";
constexpr char kOpenedTimer[] = "national.opened";
constexpr char kStartedTimer[] = "national.started";
constexpr char kEndTimer[] = "national.end";
// The other seats are always dealt 13 face down; the banker's fourteenth comes as a draw.
constexpr int kOtherHandTiles = 13;

const char* SexWord(bool male) {
  return male ? "male" : "female";
}

}  // namespace

NationalTable::NationalTable(const NationalTableLook& look) : look_(look) {}

NationalTable::~NationalTable() = default;

bool NationalTable::init() {
  if (!CTableBase::init(look_.gameId, look_.chairs)) {
    return false;
  }
  for (const char* file : look_.armatureFiles) {
    engine::ArmatureLibrary::instance().AddFile(file);
  }
  const float s = games::S();
  const engine::Size w = games::Win();
  background_ = MakeBackground();
  if (!background_) {
    return false;
  }
  background_->SetBaseGold(TableBaseGold());
  AddChild(background_);
  const int views = std::min(look_.chairs, static_cast<int>(look_.views.size()));
  for (int view = 0; view < views; ++view) {
    engine::Ref<NationalSeat> made;
    if (view == 0) {
      made = MakeLocalSeat();
    } else {
      made = engine::MakeRef<NationalSeat>(look_, view);
    }
    if (!made || !made->init(this)) {
      return false;
    }
    made->SetClickHeadCallback([this](int clicked) { PumpUserInfo(clicked, {0, 0}, true); });
    AddChild(made);
    seats_.push_back(made);
  }
  games::AddTableButton(*this, look_.backButton, {w.width - 50, w.height - 55}, [this] { SendLeaveSceneRequest(); });
  if (!IAgent::sharedAgent()->IsRWClient()) {
    games::AddTableButton(*this, look_.helpButton, {w.width - 50, w.height - 145},
                          [this] { AddChild(ui::CGameRulePanel::create(look_.title, look_.rules), kHelpZ); });
  }
  if (auto shortcut = ui::TaskShortcutButton::create()) {
    // The chest stands centred on its place and drawn a little smaller, clear of the window's edge.
    shortcut->SetAnchorPoint({0.5f, 0.5f});
    shortcut->SetScale(MJ::kChestScale);
    shortcut->SetPosition(w.width - 90, w.height - look_.shortcutBelowTop);
    AddChild(shortcut, look_.shortcutZ);
  }
  CreateVoiceChatBtn({w.width - 50, w.height - look_.voiceBelowTop}, look_.voiceButton, look_.voiceButtonPressed);
  games::AddTableButton(*this, look_.chatButton, {w.width - 50, w.height - look_.chatBelowTop},
                        [this] { PumpChatDlg(); });
  const engine::Vec2 matchCorner{107 * s, w.height - 40 * s};
  CreateMatchPanel(matchCorner, match::MatchResData{});
  CreateKMatchPanel(matchCorner, nullptr);
  if (auto trumpet = ui::TrumpetPanel::create({760, 45})) {
    trumpet->SetPosition(w.width / 2, w.height - 30);
    AddChild(trumpet);
  }
  tingButton_ = MakeTingButton(kTingButtonPicture, false);
  if (auto icon = ui::CKZTaskIcon::create()) {
    icon->SetPosition(50, 340);
    AddChild(icon);
  }
  if (!IsLocalPlayerOnTable()) {
    SendPeizhuoRequest();
  }
  return true;
}

engine::Ref<ui::CButton> NationalTable::MakeTingButton(const char* picture, bool visible) {
  auto button = ui::CButton::create(picture);
  if (!button || look_.views.empty()) {
    return nullptr;
  }
  const NationalSeatGeometry& local = look_.views[0];
  button->SetAnchorPoint(NationalSeat::GetTingIconAnchor(local));
  button->SetPosition(NationalSeat::GetTingIconPos(local));
  button->m_nPressStyle = ui::CButton::kPressShrink;
  button->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) { OnTingButtonClicked(); });
  button->RunAction(
      engine::RepeatForever::Create(engine::JumpBy::Create(kTingJumpSeconds, {0, 0}, kTingJump, 1).get()).get());
  button->SetVisible(visible);
  AddChild(button);
  return button;
}

void NationalTable::OnExit() {
  for (const char* file : look_.armatureFiles) {
    engine::ArmatureLibrary::instance().RemoveFile(file);
  }
  // The framework deletes the seated players as it leaves: no seat keeps one.
  for (const auto& seat : seats_) {
    seat->OnUserLeave();
  }
  CTableBase::OnExit();
}

void NationalTable::startBKMusic(float) {
  TableEnvironment().PlayBackgroundMusic(look_.music);
}

void NationalTable::PlaySound(const std::string& file) {
  if (!file.empty()) {
    TableEnvironment().PlaySndEffect(file.c_str());
  }
}

NationalSeat* NationalTable::seat(int view) const {
  return view >= 0 && view < static_cast<int>(seats_.size()) ? seats_[view].get() : nullptr;
}

NationalLocalSeat* NationalTable::localSeat() const {
  return seats_.empty() ? nullptr : static_cast<NationalLocalSeat*>(seats_[0].get());
}

NationalSeat* NationalTable::GetPlayerByChairId(int chair) const {
  return games::SeatWithChair(seats_, chair);
}

NationalSeat* NationalTable::GetPlayerById(unsigned userId) const {
  return games::SeatWithUser(seats_, static_cast<int>(userId));
}

void NationalTable::Light(NationalSeat* target) {
  background_->SetCurPlayer(target != nullptr ? target->GetViewId() : -1);
}

bool NationalTable::dealing() const {
  return IsScheduled(kDealTimer) || IsScheduled(kClosedTimer) || IsScheduled(kOpenedTimer) ||
         IsScheduled(kStartedTimer);
}

void NationalTable::OnEventUserEnter(ITablePlayer* player, bool ready, bool playing, bool offline, bool local) {
  if (NationalSeat* target = seat(player->GetViewId())) {
    target->OnUserEnter(player);
    target->SetIsReady(ready);
    target->SetIsOffline(offline);
  }
  if (local && !playing) {
    SendReadyRequest();
  }
}

void NationalTable::OnEventUserLeave(int viewSeat, int) {
  if (NationalSeat* target = seat(viewSeat)) {
    target->OnUserLeave();
  }
}

void NationalTable::OnEventUserDisconnect(ITablePlayer* player) {
  if (NationalSeat* target = seat(player->GetViewId())) {
    target->SetIsOffline(true);
  }
}

void NationalTable::OnEventUserReconnect(ITablePlayer* player) {
  if (NationalSeat* target = seat(player->GetViewId())) {
    target->SetIsOffline(false);
  }
}

void NationalTable::OnEventUserGoldUpdate(ITablePlayer* player) {
  if (NationalSeat* target = seat(player->GetViewId())) {
    target->UpdateGold();
  }
}

void NationalTable::OnEventUserReady(ITablePlayer* player) {
  if (NationalSeat* target = seat(player->GetViewId())) {
    target->SetIsReady(true);
  }
}

void NationalTable::OnEventUpdateTableBaseGold() {
  background_->SetBaseGold(TableBaseGold());
}

void NationalTable::OnEventPhraseChat(ITablePlayer* player, int phraseId, const char* text) {
  char voice[96];
  std::snprintf(voice, sizeof voice, "%s/%s/%d.mp3", look_.phraseFolder, player->GetSex() == 1 ? "female" : "male",
                phraseId);
  PlaySound(voice);
  const int view = player->GetViewId();
  if (view < 0 || view >= static_cast<int>(look_.bubbles.size())) {
    return;
  }
  const NationalBubble& place = look_.bubbles[view];
  auto bubble = ui::CTextChatBubble::create(ui::TablePhraseBubble(place.textKind), text != nullptr ? text : "");
  if (!bubble) {
    return;
  }
  bubble->SetScale(games::S());
  bubble->SetAnchorPoint(place.textAnchor);
  bubble->SetPosition(place.text.At());
  AddChild(bubble);
}

void NationalTable::OnEventAudioChat(ITablePlayer* player, unsigned durationMs) {
  const int view = player->GetViewId();
  if (view < 0 || view >= static_cast<int>(look_.bubbles.size())) {
    return;
  }
  const NationalBubble& place = look_.bubbles[view];
  ui::VoiceChatBubbleData data;
  data.side = place.voiceKind;
  data.duration = static_cast<float>(durationMs) / 1000;
  // A message under a second makes no bubble, and then nothing shows.
  auto bubble = ui::CVoiceChatBubble::create(data);
  if (!bubble) {
    return;
  }
  bubble->SetScale(games::S());
  bubble->SetAnchorPoint(place.voiceAnchor);
  bubble->SetPosition(place.voice.At());
  AddChild(bubble);
}

void NationalTable::PumpChatDlg() {
  if (auto dialog = ui::CPhraseChatDlg::create(ui::NumberedPhrases(look_.phrases))) {
    AddChild(dialog, kChatZ);
  }
}

void NationalTable::StopDeal() {
  Unschedule(kDealTimer);
  // The closing steps would put the old hand's wall count on the reset table.
  Unschedule(kClosedTimer);
  Unschedule(kOpenedTimer);
  Unschedule(kStartedTimer);
  dealQueue_.clear();
  dealLeft_.clear();
}

void NationalTable::OnResetGame() {
  for (const auto& seat : seats_) {
    seat->Reset();
  }
  background_->OnGameEnd();
  Unschedule(kEndTimer);
  Drop(end_);
  ClearGuoHuPanel();
  ClearTingDisplayInfo(false);
}

void NationalTable::OnEventResetGame() {
  OnResetGame();
  for (const auto& seat : seats_) {
    seat->OnUserLeave();
  }
  StopDeal();
}

void NationalTable::OnHandStart(const NationalStart& start) {
  // A hand with no result panel before it (a knockout match) still starts from a clean table.
  StopDeal();
  OnResetGame();
  for (const auto& seat : seats_) {
    seat->OnGameStart();
  }
  if (NationalSeat* banker = GetPlayerByChairId(start.bankerChair)) {
    banker->SetIsBanker(true);
  }
  bankerView_ = CalcViewId(start.bankerChair);
  startValue_ = start.wallCount;
  dealQueue_ = start.hand;
  dealLeft_.assign(seats_.size(), kOtherHandTiles);
  if (!dealLeft_.empty()) {
    dealLeft_[0] = static_cast<int>(dealQueue_.size());
  }
  Schedule(
      kDealTimer, [this](float dt) { OnSendHandCardTimer(dt); }, kDealStep);
}

void NationalTable::OnSendHandCardTimer(float) {
  bool done = false;
  for (std::size_t view = 0; view < seats_.size() && view < dealLeft_.size(); ++view) {
    const int left = dealLeft_[view];
    if (left < 1) {
      done = true;
      continue;
    }
    const int k = DealStep(left);
    if (view == 0) {
      const auto take = std::min<std::size_t>(static_cast<std::size_t>(k), dealQueue_.size());
      NationalTiles chunk(dealQueue_.begin(), dealQueue_.begin() + static_cast<std::ptrdiff_t>(take));
      dealQueue_.erase(dealQueue_.begin(), dealQueue_.begin() + static_cast<std::ptrdiff_t>(take));
      seats_[0]->FirstSetHandCard(chunk);
    } else {
      seats_[view]->FirstSetHandCard(NationalTiles(static_cast<std::size_t>(k), kTileBack));
    }
    dealLeft_[view] = left - k;
  }
  if (!done) {
    PlaySound(look_.dealSound);
    return;
  }
  Unschedule(kDealTimer);
  ScheduleOnce(
      kClosedTimer, [this](float) { OnMyCardClosed(); }, kCloseStep);
}

void NationalTable::OnMyCardClosed() {
  seats_[0]->CloseCard();
  ScheduleOnce(
      kOpenedTimer, [this](float) { OnMyCardOpend(); }, kCloseStep);
}

void NationalTable::OnMyCardOpend() {
  seats_[0]->ResetHandCardPos(false);
  seats_[0]->OpenCard();
  ScheduleOnce(
      kStartedTimer, [this](float) { OnAniFinished(); }, kCloseStep);
}

void NationalTable::OnAniFinished() {
  background_->OnStartGame(startValue_, 0);
}

void NationalTable::OnFlowersReplaced(int chair, const NationalTiles& hand, int count) {
  NationalSeat* target = GetPlayerByChairId(chair);
  if (target == nullptr) {
    return;
  }
  for (int i = 0; i < std::min(count, static_cast<int>(kMostTiles)); ++i) {
    target->AddHuaCard();
  }
  if (target->GetViewId() == 0) {
    target->ClearHandCard();
    target->SetHandCard(hand, false);
  }
}

void NationalTable::OnFlowersDrawn(int chair, const NationalTiles& flowers) {
  if (NationalSeat* target = GetPlayerByChairId(chair)) {
    target->AddHuaCard(flowers);
  }
}

void NationalTable::OnDraw(const NationalDraw& draw) {
  NationalSeat* target = GetPlayerByChairId(draw.chair);
  if (target == nullptr) {
    return;
  }
  for (int i = 0; i < std::min(draw.flowers, static_cast<int>(kMostTiles)); ++i) {
    target->AddHuaCard();
  }
  target->AddHandCard(static_cast<std::uint8_t>(draw.tile), false);
  ClearGuoHuPanel();
  if (draw.passWinFan < 1 || !OfferPassWin(target, draw.offers, draw.passWinFan, draw.noDouble, true)) {
    target->OnNextPushCard(draw.offers);
  }
  background_->UpdateRemainCard(draw.wallCount);
  Light(target);
  background_->StartTimer(kTurnClock);
  if (target->GetViewId() == 0) {
    const bool hasHu = std::any_of(draw.offers.begin(), draw.offers.end(),
                                   [](const MJ_OPERATE& offer) { return (offer.code & MJ_OP_HU) != 0; });
    ApplyTingParamsOnPickCard(draw.tings, hasHu);
  }
}

void NationalTable::OnDiscard(const NationalDiscard& discard) {
  NationalSeat* target = GetPlayerByChairId(discard.chair);
  if (target == nullptr) {
    return;
  }
  const auto tile = static_cast<std::uint8_t>(discard.tile);
  target->OnPushCard(tile);
  if (target->GetViewId() == 0) {
    localSeat()->ClearTingOpacity();
  }
  for (const auto& other : seats_) {
    if (other.get() != target) {
      other->OnOtherOper(0, false);
    }
  }
  ClearGuoHuPanel();
  Light(nullptr);
  background_->StartTimer(0);
  PlayPushCardSndEffect(tile, target->IsMale());
  if (target->GetViewId() == 0) {
    ClearTingDisplayInfo(false);
    if (!discard.ting.winningTiles.bytes().empty()) {
      tings_ = {discard.ting};
      SetTingButtonAvailable(true);
    }
  }
}

void NationalTable::OnOffer(const NationalOffer& offer) {
  NationalSeat* target = GetPlayerByChairId(offer.chair);
  if (target == nullptr) {
    if (offer.passWinFan >= 1) {
      OfferPassWin(nullptr, offer.offers, offer.passWinFan, offer.noDouble, false);
    }
    Light(nullptr);
    background_->StartTimer(kTurnClock);
    return;
  }
  if (offer.passWinFan < 1 || !OfferPassWin(target, offer.offers, offer.passWinFan, offer.noDouble, false)) {
    target->OnNextOperate(offer.offers);
  }
  background_->StartTimer(kTurnClock);
  Light(target);
  const bool discardTurn = std::any_of(offer.offers.begin(), offer.offers.end(),
                                       [](const MJ_OPERATE& op) { return (op.code & MJ_OP_FLAG_DISCARD) != 0; });
  if (target->GetViewId() == 0 && discardTurn) {
    ApplyTingParamsOnPickCard(offer.tings, false);
  }
}

void NationalTable::OnOperationDone(const NationalNotice& notice) {
  NationalSeat* acting = GetPlayerByChairId(notice.chair);
  if (acting == nullptr) {
    return;
  }
  const auto tile = static_cast<std::uint8_t>(notice.tile);
  for (const auto& seat : seats_) {
    if (seat.get() == acting) {
      seat->OnOperate(notice.code, tile);
    } else if (notice.code == MJ_OP_PASS) {
      return;
    } else {
      seat->OnOtherOper(tile, seat->IsUserExist() && seat->GetChairId() == notice.fromChair);
    }
  }
  ClearGuoHuPanel();
  if (notice.code != MJ_OP_HU) {
    PlayOperSndEffect(notice.code, acting->IsMale());
  }
  PlayOperEffect(notice.code, acting->GetViewId());
}

void NationalTable::OnAuto(int chair, bool on) {
  if (NationalSeat* target = GetPlayerByChairId(chair)) {
    target->SetIsAuto(on);
  }
}

void NationalTable::OnRestore(const NationalRestore& restore) {
  if (NationalSeat* banker = GetPlayerByChairId(restore.bankerChair)) {
    banker->SetIsBanker(true);
  }
  background_->OnStartGame(restore.wallCount, 0);
  bankerView_ = CalcViewId(restore.bankerChair);
  for (int chair = 0; chair < look_.chairs; ++chair) {
    // A chair the record leaves out is not restored.
    if (chair >= static_cast<int>(restore.cardsByChair.size())) {
      break;
    }
    NationalSeat* target = seat(CalcViewId(chair));
    if (target == nullptr) {
      continue;
    }
    const NationalRestore::Chair& cards = restore.cardsByChair[chair];
    target->SetPushCard(cards.discards);
    for (const MJ_OPERATE& meld : cards.melds) {
      target->AddOperCard(meld);
    }
    target->SetHandCard(cards.hand, false);
    for (int i = 0; i < std::min(cards.flowers, static_cast<int>(kMostTiles)); ++i) {
      target->AddHuaCard();
    }
    if (cards.ready) {
      target->SetTing(true);
      if (target->GetViewId() == 0) {
        ChangeTingButtonIcon();
      } else {
        target->ShowTingIcon();
      }
    }
    const bool autoPlay = chair < static_cast<int>(restore.autoPlayByChair.size()) && restore.autoPlayByChair[chair];
    target->SetIsAuto(autoPlay);
  }
  NationalSeat* turn = seat(CalcViewId(restore.turnChair));
  background_->SetCurPlayer(turn != nullptr ? turn->GetViewId() : -1);
  background_->StartTimer(kTurnClock);
  turn = GetPlayerByChairId(restore.turnChair);
  if (turn == nullptr) {
    return;
  }
  const bool offered = restore.passWinFan >= 1 &&
                       OfferPassWin(turn, restore.offers, restore.passWinFan, restore.noDouble, restore.mustDiscard);
  if (restore.mustDiscard) {
    if (!offered) {
      turn->OnNextPushCard(restore.offers);
    }
    if (turn->GetViewId() == 0) {
      const bool hasHu = std::any_of(restore.offers.begin(), restore.offers.end(),
                                     [](const MJ_OPERATE& op) { return (op.code & MJ_OP_HU) != 0; });
      ApplyTingParamsOnPickCard(restore.tings, hasHu);
    }
  } else if (!offered) {
    turn->OnNextOperate(restore.offers);
  }
}

void NationalTable::OnHandEnd(const NationalReveal& reveal) {
  Light(nullptr);
  background_->StartTimer(0);
  ClearTingDisplayInfo(true);
  localSeat()->ClearOperBtn();
  NationalSeat* winner = GetPlayerByChairId(reveal.winnerChair);
  if (winner == nullptr) {
    return;
  }
  PlayGameEndSndEffect(reveal.kind, winner);
  if (reveal.kind == 0) {
    return;
  }
  winner->ClearOperCard();
  winner->ClearHandCard();
  for (const MJ_OPERATE& meld : reveal.melds) {
    winner->AddOperCard(meld);
  }
  winner->SetHandCard(reveal.hand, true);
  winner->AddHandCard(static_cast<std::uint8_t>(reveal.winningTile), true);
}

void NationalTable::ShowEndPanel(const engine::Ref<engine::Node>& panel) {
  Unschedule(kEndTimer);
  Drop(end_);
  if (GetGameType() == 1 || !panel) {
    return;
  }
  end_ = panel;
  end_->SetVisible(false);
  AddChild(end_.get(), kEndZ);
  ScheduleOnce(
      kEndTimer, [this](float) { OnShowGameEnd(); }, kEndPanelDelay);
}

void NationalTable::OnShowGameEnd() {
  // A reset may have taken the panel away meanwhile.
  if (end_) {
    end_->SetVisible(true);
  }
}

void NationalTable::OnEndEvent(int event) {
  switch (event) {
    case kEndContinue:
      OnResetGame();
      SendReadyRequest();
      break;
    case kEndBack:
      SendLeaveSceneRequest();
      break;
    case kEndChangeTable:
      OnResetGame();
      SendChangeTableRequest();
      break;
    case kEndShare:
      match::ShareScreenshot(look_.shareText);
      break;
    default:
      break;
  }
}

void NationalTable::PlayPushCardSndEffect(int tile, bool male) {
  char file[96];
  std::snprintf(file, sizeof file, "%s/%s/card_%d%d.mp3", look_.voiceFolder, SexWord(male), (tile >> 4) & 0x0F,
                tile & 0x0F);
  PlaySound(file);
}

void NationalTable::PlayOperSndEffect(int code, bool male) {
  const char* word = nullptr;
  switch (code) {
    case MJ_OP_CHI_LOW:
    case MJ_OP_CHI_MID:
    case MJ_OP_CHI_HIGH:
      word = "chi";
      break;
    case MJ_OP_PENG:
      word = "peng";
      break;
    case MJ_OP_GANG_EXPOSED:
    case MJ_OP_GANG_ADDED:
    case MJ_OP_GANG_CONCEALED:
      word = "gang";
      break;
    case MJ_OP_TING:
      if (!look_.tingMode) {
        return;
      }
      word = "ting";
      break;
    default:
      return;
  }
  char file[96];
  std::snprintf(file, sizeof file, "%s/%s/%s.mp3", look_.voiceFolder, SexWord(male), word);
  PlaySound(file);
}

void NationalTable::PlayGameEndSndEffect(int kind, NationalSeat* target) {
  if (target == nullptr || (kind != 1 && kind != 2)) {
    return;
  }
  char file[96];
  std::snprintf(file, sizeof file, "%s/%s/hu.mp3", look_.voiceFolder, SexWord(target->IsMale()));
  PlaySound(file);
  if (CPGAnimation* animation = target->operationAnimation()) {
    animation->Play(kind == 2 ? CPGAnimation::kZimo : CPGAnimation::kHu);
  }
}

void NationalTable::PlayOperEffect(int code, int view) {
  NationalSeat* target = seat(view);
  CPGAnimation* animation = target != nullptr ? target->operationAnimation() : nullptr;
  if (animation == nullptr) {
    return;
  }
  switch (code) {
    case MJ_OP_CHI_LOW:
    case MJ_OP_CHI_MID:
    case MJ_OP_CHI_HIGH:
      animation->Play(CPGAnimation::kChi);
      break;
    case MJ_OP_PENG:
      animation->Play(CPGAnimation::kPeng);
      break;
    case MJ_OP_GANG_EXPOSED:
    case MJ_OP_GANG_ADDED:
    case MJ_OP_GANG_CONCEALED:
      animation->Play(CPGAnimation::kGang);
      break;
    case MJ_OP_TING:
      if (look_.tingMode) {
        animation->Play(CPGAnimation::kTing);
      }
      break;
    default:
      break;
  }
}

void NationalTable::ApplyTingParamsOnPickCard(NationalTings tings, bool hasHu) {
  ClearTingDisplayInfo(false);
  tings_ = std::move(tings);
  NationalLocalSeat* local = localSeat();
  if (tings_.empty() || hasHu || local == nullptr || !local->IsVIP() || local->ting()) {
    return;
  }
  for (const auto& card : local->handCards()) {
    for (const NationalTing& ting : tings_) {
      if (card->m_cbCard == ting.discardTile.value()) {
        card->ShowTingArrow();
        break;
      }
    }
  }
}

void NationalTable::ClearTingDisplayInfo(bool keepButton) {
  Drop(tingPanel_);
  if (NationalLocalSeat* local = localSeat()) {
    for (const auto& card : local->handCards()) {
      Drop(card->m_pTingArrow);
    }
  }
  tings_.clear();
  if (!keepButton) {
    SetTingButtonAvailable(false);
    return;
  }
  Drop(tingButton_);
  tingButton_ = MakeTingButton(kTingButtonPicture, false);
}

void NationalTable::SetTingButtonAvailable(bool available) {
  if (!tingButton_) {
    return;
  }
  NationalLocalSeat* local = localSeat();
  const bool declared = local != nullptr && local->ting();
  tingButton_->setEnabled(available || !declared);
  tingButton_->SetVisible(available || declared);
}

void NationalTable::ChangeTingButtonIcon() {
  Drop(tingButton_);
  tingButton_ = MakeTingButton(kTingIconPicture, true);
}

void NationalTable::OnTingButtonClicked() {
  NationalLocalSeat* local = localSeat();
  if (local == nullptr || !local->IsVIP()) {
    return;
  }
  Drop(tingPanel_);
  if (tings_.empty()) {
    return;
  }
  if (tingButton_) {
    tingButton_->SetVisible(false);
  }
  tingPanel_ = MakeHuPanel(tings_.front(), true);
  if (tingPanel_) {
    tingPanel_->m_fnClose = [this] { OnHuPanelClicked(); };
    AddChild(tingPanel_.get(), kTingPanelZ);
  }
}

void NationalTable::OnHuPanelClicked() {
  Drop(tingPanel_);
  if (tingButton_) {
    tingButton_->SetVisible(true);
  }
}

void NationalTable::OnPlayerSelectCard(NationalTile* card) {
  Drop(tingPanel_);
  NationalLocalSeat* local = localSeat();
  if (card == nullptr || local == nullptr || !local->IsVIP()) {
    return;
  }
  for (const NationalTing& ting : tings_) {
    if (ting.discardTile.value() == card->m_cbCard) {
      tingPanel_ = MakeHuPanel(ting, false);
      if (tingPanel_) {
        AddChild(tingPanel_.get(), kTingPanelZ);
      }
      return;
    }
  }
}

}  // namespace MJ
