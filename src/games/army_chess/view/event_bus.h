// The army chess table's own event bus, through which its board, panels and dialogs talk to the table.
#pragma once

#include "util/event_dispatcher.h"
#include "util/singleton_traits.h"

namespace Kardombel {

// The one bus of the process; each new table resets it.
class EventD : public Tavik::SingletonTraitsT<EventD, Tavik::EventDispatcher> {};

// The events on the bus and their two arguments.
enum KdbEvent : int {
  kEventExit = 10,        // the result panel's exit button
  kEventLayoutSave = 20,  // bottom menu buttons 0 to 4
  kEventLayoutLoad = 21,
  kEventLayoutReady = 22,
  kEventDraw = 23,
  kEventGiveup = 24,
  kEventPeizhuo = 26,      // the result panel's change-table button
  kEventContinue = 27,     // the result panel's play-again button
  kEventDrawConfirm = 28,  // the draw confirmation's OK
  kEventDrawAgree = 29,    // the draw question's buttons
  kEventDrawRefuse = 30,
  kEventGiveupConfirm = 31,    // the give-up confirmation's OK
  kEventHeadClicked = 32,      // a = the panel's view seat
  kEventBoardTouchBegan = 40,  // a = column, b = row, screen coordinates
  kEventBoardTouchEnded = 41,
  kEventLayoutCompleted = 50,  // a = the Layout*
  kEventMoveCompleted = 51,    // a = the std::vector<SMALL_POINT>* path, screen coordinates
  kEventLayoutLoaded = 52,     // a = the Layout* picked in the layout panel
};

inline EventD& Bus() {
  return EventD::instance();
}

}  // namespace Kardombel
