// Timers and per-frame updates of nodes and of the engine itself, driven by the director's frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

class Scheduler {
 public:
  using Callback = std::function<void(float)>;

  // A timer for a node (or for the engine when target is null): its first call comes delay seconds on (one interval
  // on when delay is 0), and the next ones an interval apart. Only one timer a key a target: scheduling again
  // replaces the interval, repeat and delay. Timers of a node not on stage wait.
  void Schedule(Node* target, std::string key, Callback callback, float interval, unsigned repeat, float delay);
  void Unschedule(const Node* target, std::string_view key);
  bool IsScheduled(const Node* target, std::string_view key) const;
  void UnscheduleAll(const Node* target);
  std::size_t TimerCount() const;

  // Runs every due timer once; a timer that fires gets the time since it last fired (or was scheduled).
  void Update(float dt);
  // Multiplies every dt (a global speed).
  void SetTimeScale(float scale) { timeScale_ = scale; }

 private:
  struct Timer {
    Node* target = nullptr;
    std::string key;
    Callback callback;
    float interval = 0;
    unsigned repeat = 0;
    float delay = 0;
    // Summed in double, so that a second of sixtieths comes to a second and not a hair less.
    double elapsed = 0;
    bool fired = false;
    unsigned timesFired = 0;
    bool removed = false;
  };
  Timer* Find(const Node* target, std::string_view key) const;

  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<std::unique_ptr<Timer>> added_;
  bool updating_ = false;
  float timeScale_ = 1;
};

}  // namespace engine
