/*
 * Keeps the current host behind a shared pointer that is never null: a neutral host serves before
 * any is set and again after null is set.
 */
#include "app/host_device.h"

namespace app {
namespace {

class NoHostDevice final : public IHostDevice {
 public:
  std::string GetUuid() override { return {}; }
  bool StartRecorder(const std::string&) override { return false; }
  void StopRecorder() override {}
  void ChangeOrientation(bool) override {}
};

std::shared_ptr<IHostDevice>& Current() {
  static std::shared_ptr<IHostDevice> host = std::make_shared<NoHostDevice>();
  return host;
}

}  // namespace

IHostDevice& HostDevice() {
  return *Current();
}

void SetHostDevice(std::shared_ptr<IHostDevice> host) {
  // The previous host's pointer is released here, so fetch HostDevice() afresh after a change.
  Current() = host ? std::move(host) : std::make_shared<NoHostDevice>();
}

}  // namespace app
