/*
 * Passes each device request on to a free function of the same namespace and keeps no state.
 */
#include "host/jni/jni_host_device.h"

#include "host/jni/host_methods.h"

namespace host::jni {

std::string JniHostDevice::GetUuid() {
  // The qualified name is needed: a bare GetUuid() would find this method again and recurse.
  return host::jni::GetUuid().value;
}

bool JniHostDevice::StartRecorder(const std::string& path) {
  const auto started = host::jni::StartRecorder(path);
  return started.done() && started.value == 1;
}

void JniHostDevice::StopRecorder() {
  host::jni::StopRecorder();
}

void JniHostDevice::ChangeOrientation(bool landscape) {
  ChangedActivityOrientation(landscape);
}

}  // namespace host::jni
