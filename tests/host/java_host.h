// The tests' JVM and the controls of the tests' Java host, driven through plain JNI so that they do not depend on
// the call layer under test.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>
#include <vector>

namespace host_test {

// One JVM for the process, made on first use with the test host's classes; the main thread is attached to it.
JavaVM* TestVm();
// The calling thread's env; the thread must be attached.
JNIEnv* Env();

// What the host's getInstance gives (see the Java host).
enum class InstanceMode { kHost = 0, kNone = 1, kStranger = 2, kThrows = 3 };

// Static methods of the Java host. A Java exception fails the test and is cleared.
class JavaHost {
 public:
  static void Reset();
  static void SetText(const char* method, std::u16string_view value);
  static void SetNumber(const char* method, int value);
  static void FailOn(const char* method);
  static void SetInstanceMode(InstanceMode mode);
  static std::vector<std::u16string> TakeCalls();
  static bool LastCallerAlive();
  static void CallBackFromThread(int headId, const std::u16string* path);
  static void CallThroughLibrary(const char* library);
  // The renderer's static nativeInit, called from Java's side.
  static void NativeInit(int width, int height);
  static void NativeSetFolders(const std::string& pack, const std::string& data);
  // The renderer's other natives: a frame, the activity's pause and resume.
  static void NativeRender();
  static void NativePause();
  // A tap at the surface's pixel (y down) and the back key.
  static void NativeTap(float x, float y);
  static void NativeBackKey();
  static void NativeResume();
  // Binds the natives of the host and the renderer to the entry points linked into this test.
  static void BindNatives();
};

}  // namespace host_test
