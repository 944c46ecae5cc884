/*
 * Keeps one cannon slot for each view, the seat's place on this screen, and fills or empties the
 * slots as table events arrive. Events and callers name a seat; the handlers for a single seat
 * turn it into a view through MyData first, and a negative view means there is no slot. A cannon
 * is held both by its slot and by the table's scene tree, so removing one has to undo both.
 */
#include "games/fish/view/pao_manager.h"

#include "games/fish/view/my_data.h"
#include "games/fish/view/my_event.h"
#include "games/fish/view/world.h"
#include "table/table_environment.h"
#include "ui/button.h"

namespace Fish {

PaoManager::PaoManager(engine::Node* table) : table_(table) {
  world().pao = this;
  ListenEvent(bus_, kEventEnterTable, [this](int, int, long long, long long) { onEnterTable(); });
  ListenEvent(bus_, kEventPlayerEnter,
              [this](int, int, long long a, long long) { onPlayerEnter(static_cast<int>(a)); });
  ListenEvent(bus_, kEventPlayerLeave,
              [this](int, int, long long a, long long) { onPlayerLeave(static_cast<int>(a)); });
  ListenEvent(bus_, kEventAdjustPaoNotify,
              [this](int, int, long long a, long long b) { onAdjustPaoSizeNotify(static_cast<int>(a), b != 0); });
  // Here the first number leads to a notice record instead of being a seat, and the event is
  // ignored when no such record is found.
  ListenEvent(bus_, kEventFireNotify, [this](int, int, long long a, long long) {
    if (const auto* notice = RecordOf<MSG_FISH_FIRE_NOTIFY>(a)) {
      onFireNotify(*notice);
    }
  });
}

// The listeners capture this, so they are unlinked before anything else is taken down.
PaoManager::~PaoManager() {
  bus_.Unlink();
  for (int view = 0; view < kSeatCount; ++view) {
    removeAt(view);
  }
  // Another manager may have put itself here since; its pointer must survive this one's end.
  if (world().pao == this) {
    world().pao = nullptr;
  }
  ui::CButton::SetBtnClickSndEnabled(!TableEnvironment().IsSndEffectMute());
}

PaoNode* PaoManager::getPao(int seat) const {
  const int view = MyData::instance().viewIdFromSeatId(seat);
  return view >= 0 ? cannons_[static_cast<std::size_t>(view)].get() : nullptr;
}

engine::Vec2 PaoManager::getPaoPosition(int seat) const {
  const PaoNode* cannon = getPao(seat);
  return cannon != nullptr ? cannon->getOriginPosition() : engine::Vec2{};
}

void PaoManager::removeAt(int view) {
  auto& slot = cannons_[static_cast<std::size_t>(view)];
  if (slot) {
    slot->RemoveFromParent();
    slot.reset();
  }
}

void PaoManager::onEnterTable() {
  for (int view = 0; view < kSeatCount; ++view) {
    removeAt(view);
  }
}

void PaoManager::onPlayerEnter(int seat) {
  const int view = MyData::instance().viewIdFromSeatId(seat);
  if (view < 0) {
    return;
  }
  // Emptying the slot first makes a repeated enter event replace the cannon instead of leaving two
  // in the scene.
  removeAt(view);
  auto cannon = PaoNode::create(seat);
  if (!cannon) {
    return;
  }
  if (table_ != nullptr) {
    table_->AddChild(cannon.get(), kZOrder);
  }
  cannons_[static_cast<std::size_t>(view)] = cannon;
}

void PaoManager::onPlayerLeave(int seat) {
  const int view = MyData::instance().viewIdFromSeatId(seat);
  if (view >= 0) {
    removeAt(view);
  }
}

// The event tells just the seat and whether to animate. The size is read from the seat record,
// which must therefore hold the new value before the event is raised.
void PaoManager::onAdjustPaoSizeNotify(int seat, bool animate) {
  PaoNode* cannon = getPao(seat);
  const SeatRecord* record = MyData::instance().seat(seat);
  if (cannon != nullptr && record != nullptr) {
    cannon->setSize(record->cannonSize, animate);
  }
}

void PaoManager::onFireNotify(const MSG_FISH_FIRE_NOTIFY& notice) {
  if (PaoNode* cannon = getPao(notice.seat)) {
    cannon->fire(static_cast<float>(notice.angle));
  }
}

}  // namespace Fish
