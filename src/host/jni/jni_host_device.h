// The phone host's device: the device id, the microphone recorder and the screen's turning, through the Java host.
#pragma once

#include "app/host_device.h"

namespace host::jni {

class JniHostDevice final : public app::IHostDevice {
 public:
  std::string GetUuid() override;
  bool StartRecorder(const std::string& path) override;
  void StopRecorder() override;
  void ChangeOrientation(bool landscape) override;
};

}  // namespace host::jni
