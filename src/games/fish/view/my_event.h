// The fishing table's private event bus: how its parts (stage, seats, cannons, fish, bullets, firing, menus, match
// board) tell each other what happened, and the numbers of its events.
#pragma once

#include <utility>

#include "util/event_dispatcher.h"
#include "util/singleton_traits.h"

namespace Fish {

// The one bus of the fishing table. The table clears it each time it enters and leaves the scene.
class MyEvent : public Tavik::SingletonTraitsT<MyEvent, Tavik::EventDispatcher> {};

// Event ids, with what their two values carry. A seat is a server chair 0-3; a record is the address of a decoded
// record, valid only while the event is dispatched.
enum EventId : int {
  kEventEnterTable = 1,    // a = 1 when the welcome is for the table seen before (a reconnect), else 0
  kEventLocalLeft = 2,     // the local player left the table; heard by nobody
  kEventPlayerEnter = 11,  // a = seat
  kEventPlayerLeave = 12,  // a = seat
  kEventPlayerGold = 13,   // a = seat, b = the value its panel shows
  kEventClickExit = 20,    // left menu buttons 0-4: back, stats, kinds, setting, change table
  kEventClickStats = 21,
  kEventClickKinds = 22,
  kEventClickSetting = 23,
  kEventClickPeizhuo = 24,
  kEventClickVoice = 30,  // right menu buttons 0-3; a = 1 switched on, 0 off (the voice button is never shown)
  kEventClickAuto = 31,
  kEventClickSpeed = 32,
  kEventClickLock = 33,
  kEventClickPanel = 40,        // a = the tapped panel's seat
  kEventAdjustPaoRequest = 50,  // a = the requested cannon size
  kEventAdjustPaoNotify = 51,   // a = seat, b = 1 from the notice (animated), 0 from the welcome
  kEventStageChanged = 55,      // a = new stage, b = previous stage
  kEventFireRequest = 60,       // a = angle in whole degrees
  kEventFireNotify = 61,        // a = MSG_FISH_FIRE_NOTIFY
  kEventCaptureRequest = 62,    // a = MSG_FISH_CAPTURE_REQUEST
  kEventCaptureNotify = 63,     // a = MSG_FISH_CAPTURE_NOTIFY
  kEventLockRequest = 64,       // a = fish id, 0 unlocks
  kEventLockNotify = 65,        // a = seat, b = fish id (0 none)
  kEventAddFish = 70,           // a = MSG_FISH_NOTIFY_ADD_FISH
  kEventDeleteFish = 71,        // a = fish id
  kEventMatchState = 80,        // the knockout match's state changed
  kEventMatchBeOut = 81,        // a = plovex::MSG_KMATCH_NOTIFY_BE_OUT
};

// Raises an event on the bus.
inline void RaiseEvent(int event, long long a = 0, long long b = 0) {
  MyEvent::instance().DispatchEvent(event, a, b);
}

// Raises an event whose first value is a record.
template <class R>
void RaiseRecord(int event, const R& record) {
  MyEvent::instance().DispatchEvent(event, reinterpret_cast<long long>(&record), 0);
}

// The record an event carries; null for an event raised without one.
template <class R>
const R* RecordOf(long long a) {
  return reinterpret_cast<const R*>(a);
}

// Adds a listener to the bus. It stays until the bus is cleared or, sooner, until its owner's host goes, so that a
// part destroyed before the bus is cleared is never called.
inline int ListenEvent(Tavik::EventDispatcher::WeakHost& owner, int event, Tavik::EventDispatcher::Listener listener) {
  return MyEvent::instance().AddListener(event, std::move(listener), &owner, 0);
}

}  // namespace Fish
