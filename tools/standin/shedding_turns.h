// What the stand-in's three-seat shedding games do alike at a turn: the server's clock of the chair to play, which
// plays for a player who lets it run out and from then on until he takes his turns back, and robots that act soon.
#pragma once

#include <array>
#include <functional>
#include <utility>

#include "standin/banker_deal.h"
#include "standin/table_game.h"

namespace standin {

class SheddingTurns {
 public:
  static constexpr int kChairs = 3;
  // How long the server waits for a player before it plays for them, and how long a robot thinks.
  static constexpr long long kTurnMs = 15000;
  static constexpr long long kRobotMs = 1000;

  // Whether the server plays for the chair.
  bool autoPlay(int chair) const { return auto_[chair]; }
  void ClearAuto() { auto_ = {}; }
  // Sets whether the server plays for the chair and, when that changes, tells every seat with the game's notice
  // (a record with `chair` and `on`).
  template <class Notice>
  void SetAuto(TableHost& host, int chair, bool on) {
    if (auto_[chair] == on) {
      return;
    }
    auto_[chair] = on;
    Notice notice;
    notice.chair = chair;
    notice.on = on;
    host.SendToAll(notice);
  }

  // Arms the clock of the chair to play: a robot or an auto-played chair acts after kRobotMs, a player after kTurnMs,
  // and a player who lets it run out is played for from then on. When it fires, `act` plays for the chair, unless a
  // later clock or Stop has voided it or `live` says the hand no longer runs.
  template <class Notice>
  void Arm(TableHost& host, Table& table, int chair, std::function<bool()> live,
           std::function<void(TableHost&, Table&)> act) {
    const long long serial = ++serial_;
    const bool robot = IsRobotChair(table, chair);
    const long long delay = robot || auto_[chair] ? kRobotMs : kTurnMs;
    host.Later(delay,
               [this, serial, chair, robot, live = std::move(live), act = std::move(act)](TableHost& later, Table& at) {
                 if (serial != serial_ || !live()) {
                   return;
                 }
                 if (!robot && !IsRobotChair(at, chair)) {
                   SetAuto<Notice>(later, chair, true);
                 }
                 act(later, at);
               });
  }

  // Voids every clock armed so far; serial() names the clocks of now, for a game's own timers.
  void Stop() { ++serial_; }
  long long serial() const { return serial_; }

 private:
  std::array<bool, kChairs> auto_{};
  long long serial_ = 0;
};

}  // namespace standin
