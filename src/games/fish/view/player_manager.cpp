/*
 * Shows at each of the four views either a player's panel or a blinking waiting sign, switching
 * between them on table events. Seats from the events are turned into views through MyData, and a
 * result outside 0 to 3 is ignored. Panels and signs are held both in the arrays here and by the
 * table, so taking one away means leaving the parent and clearing the slot.
 */
#include "games/fish/view/player_manager.h"

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "games/fish/messages.h"
#include "games/fish/view/my_data.h"
#include "games/fish/view/my_event.h"
#include "games/fish/view/table_area.h"
#include "table/table_base.h"

namespace Fish {

namespace {

constexpr char kWaiter[] = "pao_wait.png";
constexpr float kBlinkSeconds = 0.75f;

// Guards the array indexing in the seat handlers.
bool IsView(int view) {
  return view >= 0 && view < 4;
}

}  // namespace

PlayerManager::PlayerManager(CTableBase* table) : table_(table) {
  ListenEvent(host_, kEventEnterTable, [this](int, int, long long, long long) { onEnterTable(); });
  ListenEvent(host_, kEventPlayerEnter,
              [this](int, int, long long a, long long) { onPlayerEnter(static_cast<int>(a)); });
  ListenEvent(host_, kEventPlayerLeave,
              [this](int, int, long long a, long long) { onPlayerLeave(static_cast<int>(a)); });
  ListenEvent(host_, kEventPlayerGold, [this](int, int, long long a, long long b) {
    onPlayerGoldChanged(static_cast<int>(a), static_cast<int>(b));
  });
}

// Unlinking comes first because the listeners capture this and work on the arrays being emptied.
PlayerManager::~PlayerManager() {
  host_.Unlink();
  for (int view = 0; view < 4; ++view) {
    removeView(view);
  }
}

// Clears the panel and the sign alike and leaves the view bare; the caller then puts in what
// belongs there.
void PlayerManager::removeView(int view) {
  auto& panel = panels_[static_cast<std::size_t>(view)];
  if (panel) {
    panel->RemoveFromParent();
    panel = nullptr;
  }
  auto& waiter = waiters_[static_cast<std::size_t>(view)];
  if (waiter) {
    waiter->RemoveFromParent();
    waiter = nullptr;
  }
}

void PlayerManager::onEnterTable() {
  for (int view = 0; view < 4; ++view) {
    auto& panel = panels_[static_cast<std::size_t>(view)];
    if (panel) {
      panel->RemoveFromParent();
      panel = nullptr;
    }
    // A sign already there is kept, so entering again neither doubles it nor restarts its
    // blinking.
    if (!waiters_[static_cast<std::size_t>(view)]) {
      createWaiter(view);
    }
  }
}

// The slot must hold no sign when this is called: it is simply overwritten, and an earlier sign
// would stay on the table with nothing here to remove it.
void PlayerManager::createWaiter(int view) {
  auto waiter = engine::Sprite::CreateWithFrameName(kWaiter);
  if (!waiter) {
    return;
  }
  const engine::Size area = TableArea();
  const float h = waiter->ContentSize().height;
  // This is the same proportion the cannons use: 190 at a width of 1024, 237.5 at 1280.
  const float dx = 190 * area.width / 1024;
  const bool bottom = view == 0 || view == 1;
  const bool left = view == 0 || view == 3;
  waiter->SetPosition(TableCentre().x + (left ? -dx : dx), bottom ? h / 2 : area.height - h / 2);
  // One blink takes 1.5 seconds, and the opacity never falls below 180, so the sign dims without
  // vanishing.
  waiter->RunAction(engine::RepeatForever::Create(engine::Sequence::Create(
      {engine::FadeTo::Create(kBlinkSeconds, 180), engine::FadeTo::Create(kBlinkSeconds, 255)})));
  table_->AddChild(waiter, kZOrder);
  waiters_[static_cast<std::size_t>(view)] = waiter;
}

void PlayerManager::onPlayerEnter(int seat) {
  const int view = MyData::instance().viewIdFromSeatId(seat);
  if (!IsView(view)) {
    return;
  }
  removeView(view);
  auto panel = PlayerPanel::create(seat);
  if (!panel) {
    return;
  }
  // The panel takes name, gold and badge from the seat record by itself; the head comes from the
  // table's own player, and with no such player an empty address is passed.
  const CTablePlayer* player = table_->GetTablePlayerByChairId(seat);
  panel->setHead(player != nullptr ? player->GetHead() : std::string());
  table_->AddChild(panel, kZOrder);
  panels_[static_cast<std::size_t>(view)] = panel;
}

void PlayerManager::onPlayerLeave(int seat) {
  const int view = MyData::instance().viewIdFromSeatId(seat);
  if (!IsView(view)) {
    return;
  }
  removeView(view);
  createWaiter(view);
}

void PlayerManager::onPlayerGoldChanged(int seat, int gold) {
  const int view = MyData::instance().viewIdFromSeatId(seat);
  // A gold change for a view without a panel is dropped.
  if (IsView(view) && panels_[static_cast<std::size_t>(view)]) {
    panels_[static_cast<std::size_t>(view)]->setGold(gold);
  }
}

}  // namespace Fish
