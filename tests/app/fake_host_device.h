// A host device for the tests: a fixed device id, a recorder that can refuse, and the orientation turns it was asked.
#pragma once

#include <string>
#include <vector>

#include "app/host_device.h"

namespace app_test {

class FakeHostDevice final : public app::IHostDevice {
 public:
  std::string uuid;
  bool recorderStarts = true;
  std::vector<std::string> recordings;
  int stops = 0;
  std::vector<bool> turns;

  std::string GetUuid() override { return uuid; }
  bool StartRecorder(const std::string& path) override {
    if (recorderStarts) {
      recordings.push_back(path);
    }
    return recorderStarts;
  }
  void StopRecorder() override { ++stops; }
  void ChangeOrientation(bool landscape) override { turns.push_back(landscape); }
};

}  // namespace app_test
