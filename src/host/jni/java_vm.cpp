#include "host/jni/java_vm.h"

#include <atomic>

namespace host::jni {
namespace {

std::atomic<JavaVM*> g_vm{nullptr};

// Detaches the thread at its end, when this library attached it.
class ThreadAttachment {
 public:
  ThreadAttachment() = default;
  ThreadAttachment(const ThreadAttachment&) = delete;
  ThreadAttachment& operator=(const ThreadAttachment&) = delete;
  ~ThreadAttachment() {
    if (vm_ != nullptr) {
      vm_->DetachCurrentThread();
    }
  }

  void Attached(JavaVM* vm) { vm_ = vm; }

 private:
  JavaVM* vm_ = nullptr;
};

thread_local ThreadAttachment t_attachment;

}  // namespace

void SetJavaVm(JavaVM* vm) {
  g_vm.store(vm);
}

JavaVM* GetJavaVm() {
  return g_vm.load();
}

JNIEnv* AttachedEnv() {
  JavaVM* vm = g_vm.load();
  if (vm == nullptr) {
    return nullptr;
  }
  void* env = nullptr;
  const jint state = vm->GetEnv(&env, JNI_VERSION_1_4);
  if (state == JNI_OK) {
    return static_cast<JNIEnv*>(env);
  }
  if (state != JNI_EDETACHED) {
    return nullptr;
  }
  // As a daemon, a thread of ours that is still attached never holds up the VM's shutdown.
  if (vm->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) {
    return nullptr;
  }
  t_attachment.Attached(vm);
  return static_cast<JNIEnv*>(env);
}

}  // namespace host::jni
