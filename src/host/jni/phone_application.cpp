#include "host/jni/phone_application.h"

#include <memory>

#include "app/app_delegate.h"
#include "app/host_device.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/system/file_utils.h"
#include "engine/system/log.h"
#include "host/jni/agent.h"
#include "host/jni/host_callback_sink.h"
#include "host/jni/jni_host_device.h"
#include "host/jni/link_key.h"

namespace host::jni {
namespace {

// Made by the first native init and never deleted: the engine keeps it for the life of the process.
AppDelegate* application = nullptr;

// The pack's folder as the renderer named it, where the operator's link key lies.
std::string& PackFolder() {
  static std::string folder;
  return folder;
}

// The phone's bridge becomes the process-wide one and hears the host's callbacks; a bridge installed earlier (by an
// embedding program) stays, and the callbacks then go nowhere.
void InstallPhoneBridge() {
  auto agent = std::make_unique<CAgent>();
  if (!IAgent::InstallSharedAgent(agent.get())) {
    engine::Log("a host bridge is already installed; the phone's is not used");
    return;
  }
  SetHostCallbackSink(CAgent::MakeCallbackSink(agent.release()));
}

}  // namespace

void SetFolders(const std::string& pack, const std::string& data) {
  PackFolder() = pack;
  auto& files = engine::FileUtils::instance();
  files.SetSearchPaths({pack});
  files.SetWritablePath(data);
}

void StartApplication(int width, int height) {
  if (application != nullptr) {
    return;
  }
  KeyTheLink(PackFolder());
  InstallPhoneBridge();
  app::SetHostDevice(std::make_shared<JniHostDevice>());
  auto& director = engine::Director::instance();
  auto renderer = std::make_unique<engine::Renderer>();
  if (renderer->Init()) {
    director.SetRenderer(std::move(renderer));
  }
  director.SetFrameSize({static_cast<float>(width), static_cast<float>(height)});
  application = new AppDelegate();
  application->applicationDidFinishLaunching();
}

bool IsApplicationStarted() {
  return application != nullptr;
}

void RenderFrame() {
  auto& director = engine::Director::instance();
  if (application == nullptr || director.IsEnding()) {
    return;
  }
  director.MainLoop();
}

void Touch(TouchPhase phase, float x, float y) {
  if (application == nullptr) {
    return;
  }
  auto& director = engine::Director::instance();
  const engine::Vec2 screen{x, y};
  const engine::Vec2 world = director.ScreenToWorld(screen);
  switch (phase) {
    case TouchPhase::kBegan:
      director.Touches().Began(screen, world);
      break;
    case TouchPhase::kMoved:
      director.Touches().Moved(screen, world);
      break;
    case TouchPhase::kEnded:
      director.Touches().Ended(screen, world);
      break;
    case TouchPhase::kCancelled:
      director.Touches().Cancelled();
      break;
  }
}

void BackKey() {
  if (application != nullptr) {
    engine::Director::instance().Keypad().BackClicked();
  }
}

void PauseApplication() {
  if (application != nullptr) {
    application->applicationDidEnterBackground();
  }
}

void ResumeApplication() {
  if (application != nullptr) {
    application->applicationWillEnterForeground();
  }
}

}  // namespace host::jni
