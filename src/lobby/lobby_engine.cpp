/*
 * Gives the lobby's panels one place to ask for screen scales and mute choices. Calls go to the
 * engine plugged in by SetLobbyEngine or, while there is none, to a built-in one that works from
 * the window size and the user defaults.
 */
#include "lobby/lobby_engine.h"

#include <algorithm>
#include <utility>

#include "engine/scene/director.h"
#include "engine/system/user_default.h"

namespace lobby {

namespace {

constexpr float kDesignLong = 1024;
constexpr float kDesignShort = 768;

// Without the application: the design size's scales and the mutes straight in the store, as the facade keeps them.
class StandaloneEngine final : public ILobbyEngine {
 public:
  float GetScreenScale() override {
    const engine::Size size = engine::Director::instance().WinSize();
    // The shorter side counts, whichever way the window is turned: 1920 by 1080 gives 1080 / 768,
    // about 1.41. The longer side gives the other scale, 1920 / 1024 = 1.875.
    return std::min(size.width, size.height) / kDesignShort;
  }
  float GetScreenScaleW() override {
    const engine::Size size = engine::Director::instance().WinSize();
    return std::max(size.width, size.height) / kDesignLong;
  }
  bool IsBGMusicMute() override { return Get("BGMusicMute"); }
  bool IsSndEffectMute() override { return Get("SndEffectMute"); }
  bool IsVoiceChatMute() override { return Get("VoiceChatMute"); }
  void SetBGMusicMute(bool mute) override { Set("BGMusicMute", mute); }
  void SetSndEffectMute(bool mute) override { Set("SndEffectMute", mute); }
  void SetVoiceChatMute(bool mute) override { Set("VoiceChatMute", mute); }

 private:
  static bool Get(const char* key) { return engine::UserDefault::instance().GetBool(key, false); }
  static void Set(const char* key, bool mute) {
    auto& store = engine::UserDefault::instance();
    store.SetBool(key, mute);
    // Written out at once, so that a choice does not wait for some later flush.
    store.Flush();
  }
};

std::shared_ptr<ILobbyEngine>& Current() {
  static std::shared_ptr<ILobbyEngine> current;
  return current;
}

}  // namespace

// Looks the engine up anew at each call. A reference kept across SetLobbyEngine may dangle, since
// the replaced engine can be destroyed there.
ILobbyEngine& LobbyEngine() {
  static StandaloneEngine standalone;
  if (Current()) {
    return *Current();
  }
  return standalone;
}

void SetLobbyEngine(std::shared_ptr<ILobbyEngine> engine) {
  Current() = std::move(engine);
}

}  // namespace lobby
