// What the lobby's panels need of the engine facade, which stands above the lobby: the application plugs it in.
#pragma once

#include <memory>

namespace lobby {

// Main thread only.
class ILobbyEngine {
 public:
  virtual ~ILobbyEngine() = default;

  // The uniform screen scale and the horizontal one.
  virtual float GetScreenScale() = 0;
  virtual float GetScreenScaleW() = 0;
  virtual bool IsBGMusicMute() = 0;
  virtual bool IsSndEffectMute() = 0;
  virtual bool IsVoiceChatMute() = 0;
  // Each stores the choice at once.
  virtual void SetBGMusicMute(bool mute) = 0;
  virtual void SetSndEffectMute(bool mute) = 0;
  virtual void SetVoiceChatMute(bool mute) = 0;
};

// The facade set last; before any is set, one that scales from the window and keeps the mutes in the user defaults.
ILobbyEngine& LobbyEngine();
// An empty pointer goes back to the default.
void SetLobbyEngine(std::shared_ptr<ILobbyEngine> engine);

}  // namespace lobby
