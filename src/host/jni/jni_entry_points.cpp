#include "host/jni/jni_entry_points.h"

#include <string>

#include "app/lobby_plug.h"
#include "engine/system/log.h"
#include "host/jni/host_call.h"
#include "host/jni/host_callback_sink.h"
#include "host/jni/java_string.h"
#include "host/jni/java_vm.h"
#include "host/jni/surface_created_handler.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  host::jni::SetJavaVm(vm);
  PlugLobbyIntoClient();
  void* env = nullptr;
  if (vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK) {
    host::jni::FindHostClasses(static_cast<JNIEnv*>(env));
  }
  return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_qz_api_GameRenderer_nativeInit(JNIEnv* /*env*/, jclass /*renderer*/, jint width,
                                                               jint height) {
  engine::Log("native init %d x %d", static_cast<int>(width), static_cast<int>(height));
  if (const auto handler = host::jni::GetSurfaceCreatedHandler()) {
    handler(width, height);
  }
}

JNIEXPORT void JNICALL Java_com_qz_api_HXGameBase_OnJavaLoginSuccess(JNIEnv* /*env*/, jobject /*host*/) {
  if (const auto sink = host::jni::GetHostCallbackSink()) {
    sink->OnLoginSuccess();
  }
}

JNIEXPORT void JNICALL Java_com_qz_api_HXGameBase_OnJavaShareSucc(JNIEnv* /*env*/, jobject /*host*/) {
  if (const auto sink = host::jni::GetHostCallbackSink()) {
    sink->OnShareSuccess();
  }
}

JNIEXPORT void JNICALL Java_com_qz_api_HXGameBase_OnJavaExit(JNIEnv* /*env*/, jobject /*host*/) {
  if (const auto sink = host::jni::GetHostCallbackSink()) {
    sink->OnExit();
  }
}

JNIEXPORT void JNICALL Java_com_qz_api_HXGameBase_OnJavaUserHeadSucc(JNIEnv* env, jobject /*host*/, jint id,
                                                                     jstring path) {
  std::string picture = host::jni::JavaStringToUtf8(env, path);
  engine::Log("Java_com_qz_api_HXGameBase_OnJavaUserHeadSucc id = %d, img = %s", static_cast<int>(id), picture.c_str());
  if (const auto sink = host::jni::GetHostCallbackSink()) {
    sink->OnUserHeadSuccess(std::to_string(id), std::move(picture));
  }
}
}
