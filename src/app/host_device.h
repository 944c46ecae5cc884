// What the client's device services need from the host: the device id, the microphone recorder and turning the
// screen. Each host (the phone's, the desktop's) installs its own; without one every call gives the neutral value.
#pragma once

#include <memory>
#include <string>

namespace app {

// Main thread only.
class IHostDevice {
 public:
  virtual ~IHostDevice() = default;

  // A text that stays the same across starts; empty when the host has none. Never logged: anonymous logins use it
  // as their serial.
  virtual std::string GetUuid() = 0;
  // Records the microphone into the file; false when recording did not start.
  virtual bool StartRecorder(const std::string& path) = 0;
  virtual void StopRecorder() = 0;
  // Turns the host's window to landscape or portrait.
  virtual void ChangeOrientation(bool landscape) = 0;
};

// The host set last; a host without a device before any is set.
IHostDevice& HostDevice();
void SetHostDevice(std::shared_ptr<IHostDevice> host);

}  // namespace app
