// A stand-in lobby for the panel flows: it logs in, drains the link every frame, and holds the panels a test opens.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/layer.h"
#include "engine/scene/node.h"
#include "support/client_flow.h"

namespace lobby_test {

class PanelHost : public engine::Layer {
 public:
  PanelHost();
  ~PanelHost() override;
  void Update(float) override;
  // The host on stage, or null before the login hand-over.
  static PanelHost* Current();

  // Counts the calls of the close notification of a panel opened with a target.
  void OnPanelClosed() { ++closed; }
  int closed = 0;
};

// Installs the lobby maker for the life of the object.
class PanelHostInstaller {
 public:
  PanelHostInstaller();
  ~PanelHostInstaller();
};

// Waits for the login and the stand-in lobby; false when either never came.
bool LogIn(support::ClientFlow& flow);
// The first node on stage, visible or not, that matches.
engine::Node* Find(const std::function<bool(const engine::Node&)>& match);
engine::Node* FindPicture(std::string_view picture);
engine::Node* FindText(std::string_view text);
// How many visible nodes show a text that contains the part.
int CountTextContaining(support::ClientFlow& flow, std::string_view part);
// The one player the stand-in knows.
standin::User* Player(support::ClientFlow& flow);
// Pushes the player's gold and flags from the stand-in to the client.
void PushCoinsAndFlags(support::ClientFlow& flow);
// Frames for a panel's slide or shrink to end.
inline constexpr int kSlideFrames = 20;

}  // namespace lobby_test
