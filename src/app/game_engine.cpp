/*
 * Joins the client's sound, mute, orientation and sharing controls in one process-wide facade. The
 * constructor reads the three mutes from the user store and each change is written back; the music
 * mute acts through the device's music value, while the other two are checked when a sound is
 * asked for. TableAudioChatBegin needs a matching cancel or finish, since recording_ holds back
 * effects and voice messages until then.
 */
#include "app/game_engine.h"

#include <algorithm>
#include <utility>

#include "app/audio_recorder.h"
#include "app/device.h"
#include "app/host_device.h"
#include "app/layout_traits.h"
#include "engine/audio/audio_engine.h"
#include "engine/render/render_target.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/system/file_utils.h"
#include "engine/system/log.h"
#include "engine/system/user_default.h"
#include "services/agent_interface.h"
#include "util/singleton_object.h"

namespace {

constexpr char kMusicMuteKey[] = "BGMusicMute";
constexpr char kEffectMuteKey[] = "SndEffectMute";
constexpr char kVoiceMuteKey[] = "VoiceChatMute";
constexpr float kMusicOn = 0.5f;
constexpr float kDesignLong = 1024;
constexpr float kDesignShort = 768;

// A function-local static, so that the switch can be set before the facade exists.
CGameEngine::ClickSoundSwitch& ClickSwitch() {
  static CGameEngine::ClickSoundSwitch fn;
  return fn;
}

void StoreMute(const char* key, bool mute) {
  auto& store = engine::UserDefault::instance();
  store.SetBool(key, mute);
  store.Flush();
}

}  // namespace

IGameEngine* IGameEngine::shareGameEngine() {
  static IGameEngine* facade = nullptr;
  if (facade == nullptr) {
    facade = new CGameEngine();
  }
  return facade;
}

// Best set before the first shareGameEngine() call: the constructor passes the stored effects mute
// to the switch once, and one set later hears nothing until the next change.
void CGameEngine::SetClickSoundSwitch(ClickSoundSwitch fn) {
  ClickSwitch() = std::move(fn);
}

CGameEngine::CGameEngine() {
  RecalcScreenScale();
  auto& store = engine::UserDefault::instance();
  musicMuted_ = store.GetBool(kMusicMuteKey, false);
  effectsMuted_ = store.GetBool(kEffectMuteKey, false);
  voiceMuted_ = store.GetBool(kVoiceMuteKey, false);
  ApplyMusicValue();
  // The device services change the engine's volume only when their value changes, and they start at the unmuted
  // value: set the engine's volume from that value once, so that unmuted music plays at a quarter from the start.
  engine::AudioEngine::instance().SetMusicVolume(IDevice::sharedDevice()->GetBGMusicValue() * 0.5f);
  SwitchClickSound(!effectsMuted_);
}

void CGameEngine::RecalcScreenScale() {
  const engine::Size size = engine::Director::instance().WinSize();
  // Sorted by length, not by axis, so that turning the screen keeps the scales: 2048x1536 and
  // 1536x2048 both give 2 and 2.
  const float longSide = std::max(size.width, size.height);
  const float shortSide = std::min(size.width, size.height);
  scaleW_ = longSide / kDesignLong;
  scaleH_ = shortSide / kDesignShort;
}

void CGameEngine::ChangeSceenOrientation(bool landscape) {
  auto& director = engine::Director::instance();
  const engine::Size frame = director.FrameSize();
  // A square frame already fits either orientation, so it is left unchanged.
  if ((landscape && frame.width >= frame.height) || (!landscape && frame.width <= frame.height)) {
    return;
  }
  native_ChangeSceenOrientation(landscape);
  // A portrait window may come out smaller than asked (shrunk to fit the display's height): turning back gives the
  // window the player had before it, not the shrunk one turned.
  engine::Size wanted{frame.height, frame.width};
  if (!landscape) {
    // From 1024x768 this keeps 1024x768 and asks for 768x1024; if the window comes out as 600x800,
    // turning back still asks for 1024x768.
    landscapeFrame_ = frame;
  } else if (landscapeFrame_) {
    wanted = *landscapeFrame_;
    // Used once, so that a later turn to landscape cannot pick up an outdated size; with nothing
    // remembered the sides are simply swapped.
    landscapeFrame_.reset();
  }
  director.SetFrameSize(wanted);
  director.SetDesignResolutionSize(wanted);
}

void CGameEngine::native_ChangeSceenOrientation(bool landscape) {
  app::HostDevice().ChangeOrientation(landscape);
}

void CGameEngine::setDesignSizeAndSceenOrientation(float width, float height) {
  Tavik::SingletonObjectT<LayoutTraits>::instance().setDesignSizeAndSceenOrientation(width, height);
}

void CGameEngine::ApplyMusicValue() {
  IDevice::sharedDevice()->SetBGMusicValue(musicMuted_ ? 0.0f : kMusicOn);
}

void CGameEngine::SwitchClickSound(bool on) {
  // The switch is empty until SetClickSoundSwitch has been called, and calling an empty
  // std::function would throw.
  if (ClickSwitch()) {
    ClickSwitch()(on);
  }
}

void CGameEngine::SetBGMusicMute(bool mute) {
  musicMuted_ = mute;
  StoreMute(kMusicMuteKey, mute);
  ApplyMusicValue();
}

void CGameEngine::SetSndEffectMute(bool mute) {
  effectsMuted_ = mute;
  SwitchClickSound(!mute);
  StoreMute(kEffectMuteKey, mute);
}

void CGameEngine::SetVoiceChatMute(bool mute) {
  voiceMuted_ = mute;
  StoreMute(kVoiceMuteKey, mute);
}

void CGameEngine::PlayBackgroundMusic(const char* file) {
  if (file != nullptr) {
    engine::AudioEngine::instance().PlayMusic(file);
  }
}

void CGameEngine::StopBackgroundMusic() {
  engine::AudioEngine::instance().StopMusic();
}

unsigned int CGameEngine::PlaySndEffect(const char* file) {
  // effectsEnabled_ is a gate apart from the stored mute, and PlayVoiceChat checks it too. When a
  // gate is closed the answer is 0 and the audio engine is not reached.
  if (file == nullptr || effectsMuted_ || recording_ || !effectsEnabled_) {
    return 0;
  }
  return engine::AudioEngine::instance().PlayEffect(file);
}

void CGameEngine::PlayVoiceChat(int user, unsigned int serial) {
  if (voiceMuted_ || recording_ || !effectsEnabled_) {
    return;
  }
  IAudioRecorder::shareAudioRecorder()->PlayRecorder(user, serial);
}

void CGameEngine::TableAudioChatBegin() {
  recording_ = true;
  SwitchClickSound(false);
}

void CGameEngine::TableAudioChatCancel() {
  recording_ = false;
  // Clicks come back only if effects are not muted, since TableAudioChatBegin turned them off
  // whatever the mute was.
  SwitchClickSound(!effectsMuted_);
}

void CGameEngine::TableAudioChatFinished() {
  // Both endings do the same here: the facade only lifts the silence, and the recording itself is
  // stopped through the recorder.
  TableAudioChatCancel();
}

void CGameEngine::Share(const char* text) {
  auto& director = engine::Director::instance();
  engine::Scene* scene = director.RunningScene();
  if (scene == nullptr) {
    return;
  }
  const engine::Size window = director.WinSize();
  // One factor serves both sides, which keeps the window's proportions: for a 1024x768 window and
  // a share width of 512 it is 0.5, and the height becomes 384.
  const float scale = kShareWidth / window.width;
  const auto height = static_cast<int>(scale * window.height);
  // The running scene itself is shrunk for the picture, so its scale on both axes and its anchor
  // are kept for putting back.
  const float oldScaleX = scene->ScaleX();
  const float oldScaleY = scene->ScaleY();
  const engine::Vec2 oldAnchor = scene->AnchorPoint();
  scene->SetScale(scale);
  scene->SetAnchorPoint({0, 0});
  auto target = engine::RenderTarget::Create(kShareWidth, height);
  if (target) {
    target->Begin();
    target->Render(scene);
    target->End();
  }
  // Restored before the failure check below, so that a picture that could not be made or saved
  // does not leave the visible scene shrunk.
  scene->SetScale(oldScaleX, oldScaleY);
  scene->SetAnchorPoint(oldAnchor);
  const std::string path = engine::FileUtils::instance().WritablePath() + kShareFile;
  if (!target || !target->SaveToFile(path)) {
    engine::LogWrite(engine::LogPriority::kError, "teahouse", "the screenshot %s cannot be saved: nothing is shared",
                     path.c_str());
    return;
  }
  // Reached only once the picture is on disk, because the agent is given its path and not the
  // image; a null text is sent as an empty one.
  IAgent::sharedAgent()->Share(path.c_str(), text == nullptr ? "" : text);
}
