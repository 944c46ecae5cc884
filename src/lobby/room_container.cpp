/*
 * Fills a sideways scroll view with the cards of one game and keeps them in step with the server.
 * Cards are built from the shared room catalogue: replies first update the catalogue, then either
 * rebuild cards or refresh them in place. The content layer owns the cards and items_ holds plain
 * pointers in display order, so both must change together. Taps on rooms and the arena go out
 * through the public callbacks, while a tap on a match sends a request and puts a waiting layer
 * over the running scene until the reply, a timeout or the list's exit.
 */
#include "lobby/room_container.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "services/listen.h"
#include "services/net_manage_interface.h"
#include "services/room_list.h"
#include "services/user_interface.h"
#include "ui/tip_dialog.h"
#include "util/singleton_object.h"

namespace {

constexpr int kSignUpReply = 10090108;
constexpr int kSignOffReply = 10090110;
constexpr int kRoundInfoReply = 10090104;
// After the handlers that record the new state or open the sign-up dialog.
constexpr int kAfterOthers = -2;
// Separate keys let the detail timeout be cancelled without stopping the regular state request.
constexpr char kStatesKey[] = "kmatchStates";
constexpr char kRoundInfoKey[] = "roundInfoTimeout";

RoomList& Catalogue() {
  return Tavik::SingletonObjectT<RoomList>::instance();
}

}  // namespace

engine::Ref<CRoomContainer> CRoomContainer::create(plovex::PID game, bool unused) {
  engine::Ref<CRoomContainer> list = engine::MakeRef<CRoomContainer>();
  if (!list->init(game, unused)) {
    return nullptr;
  }
  return list;
}

CRoomContainer::CRoomContainer() : engine::ScrollView({kPageWidth, kPageHeight}, nullptr) {
  RegisterListeners();
}

CRoomContainer::~CRoomContainer() {
  RemoveWaitingLayer();
  // The listeners capture this, so their link is cut before the object goes.
  weakHost_.Unlink();
}

void CRoomContainer::OnExit() {
  // A list that leaves the stage takes its pending wait with it, or the layer would block every touch for good.
  RemoveWaitingLayer();
  engine::ScrollView::OnExit();
}

void CRoomContainer::RegisterListeners() {
  services::Listen<plovex::MSG_KMATCH_ROUND_LIST_REPLY>(
      &weakHost_, [this](plovex::MSG_KMATCH_ROUND_LIST_REPLY& reply) { OnKMatchRoundListReply(reply); });
  services::Listen<plovex::MSG_KMATCH_ROUND_STATES_REPLY>(
      &weakHost_, [this](plovex::MSG_KMATCH_ROUND_STATES_REPLY& reply) { OnKMatchRoundStatesReply(reply); });
  services::Listen<plovex::MSG_ARENA_SETTING_REPLY>(
      &weakHost_, [this](plovex::MSG_ARENA_SETTING_REPLY& reply) { OnArenaSettingReply(reply); });
  // These handlers ignore the reply's values and the sign-up ones read the catalogue instead,
  // hence the late priority: the state must be recorded before the cards look at it.
  INetManage* net = INetManage::shareNetMgr();
  net->AddListener(
      kSignUpReply, [this](int, int, long long, long long) { OnKMatchSignStateChanged(); }, &weakHost_, kAfterOthers);
  net->AddListener(
      kSignOffReply, [this](int, int, long long, long long) { OnKMatchSignStateChanged(); }, &weakHost_, kAfterOthers);
  net->AddListener(
      kRoundInfoReply, [this](int, int, long long, long long) { OnKMatchKMatchRoundInfoReply(); }, &weakHost_,
      kAfterOthers);
}

bool CRoomContainer::init(plovex::PID game, bool) {
  gameId_ = game;
  SetTouchEnabled(true);
  SetDelegate(this);
  SetBounceable(true);
  SetDirection(Direction::kHorizontal);
  content_ = engine::Layer::Create();
  content_->SetCascadeOpacityEnabled(true);
  SetContainer(content_);
  content_->SetContentSize({kPageWidth, kPageHeight});
  content_->SetPosition(0, 0);
  SetViewSize({kPageWidth, kPageHeight});
  SetCascadeOpacityEnabled(true);
  // The content layer must already exist here, because the reply to this request adds cards to it.
  // Until then the cards show whatever the catalogue holds.
  if (Catalogue().MatchDataExpires(gameId_)) {
    plovex::MSG_KMATCH_ROUND_LIST_REQUEST request;
    request.gameId = gameId_;
    INetManage::shareNetMgr()->Send(kMatchService, request);
  }
  // The first state request goes out after a full interval of 60 seconds, not at once.
  Schedule(
      kStatesKey, [this](float dt) { OnUpdateKMatchState(dt); }, kStatesInterval, kRepeatForever, kStatesInterval);
  InitGameRoom();
  return true;
}

// Rebuilds the whole list in a fixed order: arena, rooms, matches. InitMatchRoom comes last and
// also places the cards.
void CRoomContainer::InitGameRoom() {
  for (CRoomItem* item : items_) {
    content_->RemoveChild(item, true);
  }
  items_.clear();
  const auto& settings = Catalogue().arenaSettings();
  const auto setting = settings.find(gameId_);
  if (setting != settings.end() && setting->second.open) {
    engine::Ref<CRoomItemArena> arena = CRoomItemArena::create(gameId_);
    arena->callback = [this](int game) { OnArenaRoomClick(game); };
    content_->AddChild(arena);
    items_.push_back(arena.get());
  }
  if (const RoomList::GameItem* game = Catalogue().GetGameInfoByGameId(gameId_)) {
    const plovex::QVM_ROOM* recommended = GetTuiJianRoom(game->rooms);
    for (const plovex::QVM_ROOM& room : game->rooms) {
      engine::Ref<CRoomItemNormal> item = CRoomItemNormal::create(room);
      // Compared by address, which works because the recommendation points into the same vector
      // this loop walks.
      if (&room == recommended && item->recommendedMark() != nullptr) {
        item->recommendedMark()->SetVisible(true);
      }
      item->callback = [this](int id, int grade) { OnRoomItemClick(id, grade); };
      content_->AddChild(item);
      items_.push_back(item.get());
    }
  }
  InitMatchRoom(false);
}

// Replaces only the match cards. Arena and room cards keep their places at the front, and the new
// matches are appended after them.
void CRoomContainer::InitMatchRoom(bool) {
  std::erase_if(items_, [this](CRoomItem* item) {
    // The type is tested before the removal, which may destroy the card.
    if (dynamic_cast<CRoomItemMatch*>(item) == nullptr) {
      return false;
    }
    content_->RemoveChild(item, true);
    return true;
  });
  if (const RoomList::MatchItem* matches = Catalogue().GetMatchInfoByGameId(gameId_)) {
    for (const plovex::QVM_KMATCH_ROUND_LIST_Item& round : matches->items) {
      engine::Ref<CRoomItemMatch> item = CRoomItemMatch::create(gameId_, round);
      item->callback = [this](int game, int match) { OnMatchItemClick(game, match); };
      content_->AddChild(item);
      items_.push_back(item.get());
    }
  }
  RecalcGamePos();
}

// Gives a card's centre, filling two columns row by row, four rows to a page. Index 13 is on page
// 1, right column, third row: x = 900 + 671 = 1571 and y = 465 - 2 * 130 = 205.
engine::Vec2 CRoomContainer::ItemPosition(int index) {
  const int page = index / kItemsPerPage;
  const float x = kPageWidth * static_cast<float>(page) + (index % 2 == 0 ? 231.0f : 671.0f);
  const float y = 465.0f - 130.0f * static_cast<float>((index / 2) % 4);
  return {x, y};
}

void CRoomContainer::RecalcGamePos() {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    items_[i]->SetPosition(ItemPosition(static_cast<int>(i)));
  }
  const int count = static_cast<int>(items_.size());
  // Rounds up to whole pages: 9 cards give (9 + 7) / 8 = 2 pages, a width of 1800. An empty list
  // still keeps one page.
  const int pages = std::max(1, (count + kItemsPerPage - 1) / kItemsPerPage);
  content_->SetContentSize({kPageWidth * static_cast<float>(pages), kPageHeight});
}

// Both limits are inclusive, and a maximum of 0 means no upper limit. A null room fails, which
// lets the search below start from no choice.
bool CRoomContainer::CheckRoomReq(const plovex::QVM_ROOM* room) {
  if (room == nullptr) {
    return false;
  }
  const int gold = IUser::shareLocalUser()->getGold();
  return gold >= room->minGold && (room->maxGold == 0 || room->maxGold >= gold);
}

const plovex::QVM_ROOM* CRoomContainer::GetTuiJianRoom(const plovex::QVM_ROOM* a, const plovex::QVM_ROOM* b) {
  const bool aPasses = CheckRoomReq(a);
  const bool bPasses = CheckRoomReq(b);
  if (!aPasses && !bPasses) {
    return nullptr;
  }
  if (!aPasses) {
    return b;
  }
  if (!bPasses) {
    return a;
  }
  const plovex::QVM_ROOM* hi = a->baseScore > b->baseScore ? a : b;
  const plovex::QVM_ROOM* lo = hi == a ? b : a;
  const int gold = IUser::shareLocalUser()->getGold();
  // The room with the higher base score wins only if the player holds twice its minimum. If that
  // minimum is 10000, 15000 gold gives the lower room and 20000 the higher one. The 2LL keeps the
  // doubling from overflowing an int.
  return static_cast<long long>(gold) >= 2LL * hi->minGold ? hi : lo;
}

// Carries the best choice so far through the list pair by pair. The result is null when the player
// fits no room, and otherwise points into the given vector, so it lasts only as long as that
// vector is unchanged.
const plovex::QVM_ROOM* CRoomContainer::GetTuiJianRoom(const std::vector<plovex::QVM_ROOM>& rooms) {
  const plovex::QVM_ROOM* choice = nullptr;
  for (const plovex::QVM_ROOM& room : rooms) {
    choice = GetTuiJianRoom(choice, &room);
  }
  return choice;
}

void CRoomContainer::OnRoomItemClick(int game, int grade) {
  if (roomCallback) {
    roomCallback(game, grade);
  }
}

void CRoomContainer::OnArenaRoomClick(int game) {
  if (arenaCallback) {
    arenaCallback(game);
  }
}

void CRoomContainer::OnMatchItemClick(int game, int match) {
  plovex::MSG_KMATCH_ROUND_INFO_REQUEST request;
  request.matchId = match;
  INetManage::shareNetMgr()->Send(match, 0, 0, request);
  // A second tap during a wait must not leave two layers stacked.
  RemoveWaitingLayer();
  if (engine::Scene* scene = engine::Director::instance().RunningScene()) {
    engine::Ref<ui::CWaitingLayer> waiting = ui::CWaitingLayer::create(kFetchingDetails);
    // The layer belongs to the scene, not to this list, so it would outlive the list unless
    // removed explicitly.
    scene->AddChild(waiting);
    waitingLayer_ = waiting.get();
  }
  ScheduleOnce(
      kRoundInfoKey, [this](float dt) { OnRequestRoundInfoTimeout(dt); }, kRoundInfoTimeout);
}

void CRoomContainer::RemoveWaitingLayer() {
  // The scene may already have dropped the layer; the weak reference is then null and only needs
  // clearing.
  if (ui::CWaitingLayer* waiting = waitingLayer_.get()) {
    waiting->RemoveFromParent(true);
  }
  waitingLayer_.reset();
}

void CRoomContainer::OnKMatchKMatchRoundInfoReply() {
  // Without this the timeout dialog would still pop up after the details had arrived.
  Unschedule(kRoundInfoKey);
  RemoveWaitingLayer();
}

void CRoomContainer::OnRequestRoundInfoTimeout(float) {
  RemoveWaitingLayer();
  if (engine::Scene* scene = engine::Director::instance().RunningScene()) {
    ui::CTipDialog::popupWithOK(scene, kDetailsTimedOut, nullptr, 0, 0, 400);
  }
}

void CRoomContainer::OnUpdateKMatchState(float) {
  plovex::MSG_KMATCH_ROUND_STATES_REQUEST request;
  request.gameId = gameId_;
  INetManage::shareNetMgr()->Send(kMatchService, request);
}

void CRoomContainer::OnKMatchRoundListReply(plovex::MSG_KMATCH_ROUND_LIST_REPLY& reply) {
  // The catalogue takes the rounds of whichever game the reply names, and must do so before
  // InitMatchRoom reads them back. Cards are rebuilt only for this list's game.
  Catalogue().Reset(reply.gameId, *reply.rounds);
  if (reply.gameId == gameId_) {
    InitMatchRoom(true);
  }
}

void CRoomContainer::OnKMatchRoundStatesReply(plovex::MSG_KMATCH_ROUND_STATES_REPLY& reply) {
  Catalogue().UpdateMatchData(&reply);
  // Existing cards are refreshed in place; a state reply adds and removes none.
  UpdateRoomItem();
}

void CRoomContainer::OnArenaSettingReply(plovex::MSG_ARENA_SETTING_REPLY&) {
  // The arena card stands first, so its coming or going shifts all the others.
  InitGameRoom();
}

void CRoomContainer::OnKMatchSignStateChanged() {
  UpdateRoomItem();
}

void CRoomContainer::UpdateRoomItem() {
  for (CRoomItem* item : items_) {
    if (auto* match = dynamic_cast<CRoomItemMatch*>(item)) {
      match->UpdateData();
    }
  }
}

void CRoomContainer::scrollViewDidScroll(engine::ScrollView*) {
  if (IsDragging() && IsTouchMoved()) {
    dragged_ = true;
  } else if (dragged_) {
    // Cleared before the snap, whose own scrolling can call back into this method and must not
    // start another one.
    dragged_ = false;
    OnStopDragging();
  }
}

void CRoomContainer::touchEnded(const engine::Touch& touch) {
  // The base class ends its drag first, so the call below sees a finished drag even if no further
  // scroll follows.
  engine::ScrollView::touchEnded(touch);
  // The finger is off: the list settles on a page unless it springs back from an end.
  scrollViewDidScroll(this);
}

void CRoomContainer::OnStopDragging() {
  const float x = ContentOffset().x;
  // Past either end the scroll view's own bounce brings the content back.
  if (x < MinContainerOffset().x || x > MaxContainerOffset().x) {
    return;
  }
  // Offsets run from 0 down by 900 a page, and this rounds to the nearest page. At -500, (-500 -
  // 450) / 900 truncates to -1 and the list settles at -900; at -400 it gives 0.
  const float page = std::trunc((x - kPageWidth / 2) / kPageWidth);
  SetContentOffset({kPageWidth * page, 0}, true);
}
