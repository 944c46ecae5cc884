// A running client with a bare stage in place of the lobby, for playing one panel against the stand-in: the stage
// keeps the link running and does what the lobby does with the replies a panel leaves to it.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/layer.h"
#include "protocol/lobby.h"
#include "support/client_flow.h"
#include "util/event_dispatcher.h"

namespace lobby_test {

// The layer a panel is added to: it starts the link, reads it every frame, stores each game's private-room options
// and, as the lobby does, opens the success panel on a created room and records where an entry led.
class Stage : public engine::Layer {
 public:
  Stage();
  void Update(float) override;

  // The last enter reply with a non-negative result: (domain, scene), 0 before any.
  int enteredDomain = 0;
  int enteredScene = 0;
  int createRefusals = 0;

 private:
  Tavik::EventDispatcher::WeakHost weakHost_;
};

class PanelFlow {
 public:
  explicit PanelFlow(engine::Size window = {1365, 768});
  ~PanelFlow();

  support::ClientFlow& flow() { return *flow_; }
  engine::testing::TestHost& host() { return flow_->host(); }
  Stage& stage() { return *stage_; }
  // Logs in and waits for the options of the game's private rooms; false when either does not come.
  bool LogIn(int privateRoomGame = 0);
  // The stand-in's record of the local player.
  const standin::User& Player();
  // Steps frames until the predicate holds, at most the seconds given.
  bool WaitSeconds(float seconds, const std::function<bool()>& done);
  // Taps a node's centre and steps one frame.
  void Tap(const engine::Node* node);
  // A screenshot of each panel state, named with the window's width.
  void Shot(const std::string& name);
  std::string Width() const;

 private:
  std::unique_ptr<support::ClientFlow> flow_;
  Stage* stage_ = nullptr;
  engine::Size window_;
};

}  // namespace lobby_test
