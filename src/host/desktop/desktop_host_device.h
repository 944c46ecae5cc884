// The desktop's device: the identity kept in the data folder as the device id, and the microphone recorder.
#pragma once

#include <string>

#include "app/host_device.h"
#include "host/desktop/microphone_recorder.h"

namespace host::desktop {

class DesktopHostDevice final : public app::IHostDevice {
 public:
  explicit DesktopHostDevice(std::string identity) : identity_(std::move(identity)) {}

  std::string GetUuid() override { return identity_; }
  bool StartRecorder(const std::string& path) override { return microphone_.Start(path); }
  void StopRecorder() override { microphone_.Stop(); }
  // The window itself is turned by the engine facade; a desktop has no activity to turn besides.
  void ChangeOrientation(bool) override {}

 private:
  std::string identity_;
  MicrophoneRecorder microphone_;
};

}  // namespace host::desktop
