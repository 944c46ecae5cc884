// A game's table host for tests: it records what the game sends, begins the game at once as the table service does,
// and runs the game's timers as a stepped clock passes them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "standin/table.h"
#include "standin/table_game.h"
#include "util/serializer.h"
#include "wire/message.h"

namespace standin_test {

inline std::string BodyOf(const trivem::MessageWithOpcode& message) {
  Tavik::Serializer out;
  EXPECT_TRUE(message.SerializeWithSR(out));
  return std::string(out.begin(), out.begin() + out.offset());
}

class SteppedTableHost final : public standin::TableHost {
 public:
  struct Sent {
    int chair;  // -1 for every chair
    unsigned opcode;
    std::string body;
  };

  SteppedTableHost(standin::Table& table, unsigned seed) : table_(table), random_(seed) {}

  void SendToChair(int chair, const trivem::MessageWithOpcode& message) override {
    sent.push_back({chair, message.GetOpcode(), BodyOf(message)});
  }
  void SendToAll(const trivem::MessageWithOpcode& message) override { SendToChair(-1, message); }
  void BeginGame() override {
    ++begun;
    table_.game()->OnBegin(*this, table_);
  }
  void EndGame(const std::map<int, int>& gold) override { ended.push_back(gold); }
  void After(long long delayMs, std::function<void()> call) override {
    timers_.emplace(now_ + delayMs, [call](standin::TableHost&, standin::Table&) { call(); });
  }
  void Later(long long delayMs, std::function<void(standin::TableHost&, standin::Table&)> call) override {
    timers_.emplace(now_ + delayMs, std::move(call));
  }
  std::mt19937& random() override { return random_; }
  long long nowMs() override { return now_; }

  // Runs the timers due within the next ms milliseconds, in time order.
  void Step(long long ms) {
    const long long until = now_ + ms;
    while (!timers_.empty() && timers_.begin()->first <= until) {
      auto node = timers_.extract(timers_.begin());
      now_ = node.key();
      node.mapped()(*this, table_);
    }
    now_ = until;
  }

  // The records of a type sent to the chair (to it alone or to every chair); every one for chair -2.
  template <class R>
  std::vector<R> All(int chair = -2) const {
    std::vector<R> found;
    for (const Sent& s : sent) {
      if (s.opcode != R::kOpcode || (chair != -2 && s.chair != chair && s.chair != -1)) {
        continue;
      }
      R record;
      EXPECT_TRUE(trivem::Decode(record, s.body.data(), static_cast<int>(s.body.size())));
      found.push_back(record);
    }
    return found;
  }

  std::vector<Sent> sent;
  std::vector<std::map<int, int>> ended;
  int begun = 0;

 private:
  standin::Table& table_;
  std::multimap<long long, std::function<void(standin::TableHost&, standin::Table&)>> timers_;
  std::mt19937 random_;
  long long now_ = 0;
};

}  // namespace standin_test
