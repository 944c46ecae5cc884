/*
 * Receives the Java side's calls into the library. JNI_OnLoad prepares the VM pointer, the lobby,
 * the class cache and the start handler; nativeInit later runs that handler with the surface size.
 * The GameRenderer natives pass frames, touches, keys and pause or resume to the phone
 * application, while the HXGameBase natives pass host events to the current callback sink, and do
 * nothing with them when none is set. The VM finds these functions by their exported names, so a
 * change to a Java package, class or method name must be made here too.
 */
#include "host/jni/jni_entry_points.h"

#include <string>

#include "app/lobby_plug.h"
#include "engine/system/log.h"
#include "host/jni/host_call.h"
#include "host/jni/host_callback_sink.h"
#include "host/jni/java_string.h"
#include "host/jni/java_vm.h"
#include "host/jni/phone_application.h"
#include "host/jni/surface_created_handler.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  // Stored first, because AttachedEnv returns null until a VM is set and calls to the host would
  // then end as kNoHost.
  host::jni::SetJavaVm(vm);
  PlugLobbyIntoClient();
  void* env = nullptr;
  // A failure here does not stop loading: the classes are then looked up when a call first needs
  // them.
  if (vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_OK) {
    host::jni::FindHostClasses(static_cast<JNIEnv*>(env));
  }
  // Only registers the start; StartApplication runs when nativeInit reports a surface, as it needs
  // the width and height.
  host::jni::SetSurfaceCreatedHandler(host::jni::StartApplication);
  // Tells the VM which JNI version the library needs; the VM refuses to load a library that
  // returns a version it does not know.
  return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_com_qz_api_GameRenderer_nativeInit(JNIEnv* /*env*/, jclass /*renderer*/, jint width,
                                                               jint height) {
  engine::Log("native init %d x %d", static_cast<int>(width), static_cast<int>(height));
  if (const auto handler = host::jni::GetSurfaceCreatedHandler()) {
    handler(width, height);
  }
}

JNIEXPORT void JNICALL Java_com_qz_api_GameRenderer_nativeSetFolders(JNIEnv* env, jclass /*renderer*/, jstring pack,
                                                                     jstring data) {
  // Both paths are copied into UTF-8 strings before the call, so no Java reference is kept; a null
  // path arrives as empty text.
  host::jni::SetFolders(host::jni::JavaStringToUtf8(env, pack), host::jni::JavaStringToUtf8(env, data));
}

JNIEXPORT void JNICALL Java_com_qz_api_GameRenderer_nativeRender(JNIEnv* /*env*/, jclass /*renderer*/) {
  host::jni::RenderFrame();
}

JNIEXPORT void JNICALL Java_com_qz_api_GameRenderer_nativeTouchBegan(JNIEnv* /*env*/, jclass /*renderer*/, jfloat x,
                                                                     jfloat y) {
  host::jni::Touch(host::jni::TouchPhase::kBegan, x, y);
}

JNIEXPORT void JNICALL Java_com_qz_api_GameRenderer_nativeTouchMoved(JNIEnv* /*env*/, jclass /*renderer*/, jfloat x,
                                                                     jfloat y) {
  host::jni::Touch(host::jni::TouchPhase::kMoved, x, y);
}

JNIEXPORT void JNICALL Java_com_qz_api_GameRenderer_nativeTouchEnded(JNIEnv* /*env*/, jclass /*renderer*/, jfloat x,
                                                                     jfloat y) {
  host::jni::Touch(host::jni::TouchPhase::kEnded, x, y);
}

JNIEXPORT void JNICALL Java_com_qz_api_GameRenderer_nativeTouchCancelled(JNIEnv* /*env*/, jclass /*renderer*/) {
  // A cancel comes without a position, so the zeros are only fillers and not a touch at the
  // corner.
  host::jni::Touch(host::jni::TouchPhase::kCancelled, 0, 0);
}

JNIEXPORT void JNICALL Java_com_qz_api_GameRenderer_nativeBackKey(JNIEnv* /*env*/, jclass /*renderer*/) {
  host::jni::BackKey();
}

JNIEXPORT void JNICALL Java_com_qz_api_GameRenderer_nativeOnPause(JNIEnv* /*env*/, jclass /*renderer*/) {
  host::jni::PauseApplication();
}

JNIEXPORT void JNICALL Java_com_qz_api_GameRenderer_nativeOnResume(JNIEnv* /*env*/, jclass /*renderer*/) {
  host::jni::ResumeApplication();
}

JNIEXPORT void JNICALL Java_com_qz_api_HXGameBase_OnJavaLoginSuccess(JNIEnv* /*env*/, jobject /*host*/) {
  // The local shared_ptr keeps the sink alive until the call ends, even if another thread replaces
  // it meanwhile.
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
  // Converted right away, since the jstring is a local reference, valid only on this thread and
  // until this function returns, while the sink may pass the path to another thread.
  std::string picture = host::jni::JavaStringToUtf8(env, path);
  engine::Log("Java_com_qz_api_HXGameBase_OnJavaUserHeadSucc id = %d, img = %s", static_cast<int>(id), picture.c_str());
  if (const auto sink = host::jni::GetHostCallbackSink()) {
    // The picture path is moved away here, so the log line has to come before it. The id becomes
    // decimal text: 42 is passed as "42".
    sink->OnUserHeadSuccess(std::to_string(id), std::move(picture));
  }
}

JNIEXPORT void JNICALL Java_com_qz_api_HXGameBase_OnJavaQRCodeSucc(JNIEnv* env, jobject /*host*/, jstring path) {
  std::string picture = host::jni::JavaStringToUtf8(env, path);
  // With no sink set the path is dropped, not kept for a sink that is set later.
  if (const auto sink = host::jni::GetHostCallbackSink()) {
    sink->OnQrCodeSuccess(std::move(picture));
  }
}
}
