/*
 * Starts a JVM inside the test process and steers the Java host through its static control
 * methods. A control packs its arguments into jvalues and passes them with a class, a name and a
 * signature to CallStatic, which looks the method up, calls it and turns a Java exception into a
 * test failure. The VM is made on first use and shared from then on; Env only finds the calling
 * thread's env and does not attach the thread. BindNatives must run before a control makes Java
 * call the native functions linked into this test.
 */
#include "java_host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "host/jni/jni_entry_points.h"

namespace host_test {
namespace {

constexpr char kHost[] = "com/qz/api/HXGameBase";
constexpr char kRenderer[] = "com/qz/api/GameRenderer";

JavaVM* CreateVm() {
  // The macro has to be a string literal, as it is joined to the option at compile time. The
  // options are kept in std::string because JavaVMOption wants a pointer to non-const char, and
  // they must outlive the JNI_CreateJavaVM call.
  std::string classPath = "-Djava.class.path=" TEAHOUSE_JAVA_HOST_JAR;
  // Makes the VM check how JNI is used and report misuse that might otherwise pass unnoticed.
  std::string checks = "-Xcheck:jni";
  // No signal handlers of the JVM's own for the process, and no attach listener: tests neither dump threads nor
  // take tools.
  std::string signals = "-Xrs";
  std::string noAttach = "-XX:+DisableAttachMechanism";
  JavaVMOption options[] = {
      {classPath.data(), nullptr}, {checks.data(), nullptr}, {signals.data(), nullptr}, {noAttach.data(), nullptr}};
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(std::size(options));
  args.options = options;
  // An option that the VM does not know makes the creation fail instead of being dropped silently.
  args.ignoreUnrecognized = JNI_FALSE;
  JavaVM* vm = nullptr;
  void* env = nullptr;
  // Creating the VM also attaches the calling thread. The env it hands out is not kept, since Env
  // asks for it again.
  if (JNI_CreateJavaVM(&vm, &env, &args) != JNI_OK) {
    std::fprintf(stderr, "the JVM could not be created\n");
    std::abort();
  }
  return vm;
}

// The test's thread never returns to Java, so each of these functions frees its local references itself.
class LocalFrame {
 public:
  // Reserves room for 16 local references. Popping the frame frees those made since, and the null
  // argument carries none out, so a result must be copied into C++ data before the frame ends. A
  // copied object would pop a second time, hence the deleted copies.
  LocalFrame() { Env()->PushLocalFrame(16); }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  ~LocalFrame() { Env()->PopLocalFrame(nullptr); }
};

// Fails the test on a pending exception, showing it, and clears it.
void CheckNoException(JNIEnv* env, const char* what) {
  // Has to run right after a JNI call that may throw, because most JNI functions must not be
  // called while an exception is pending.
  if (env->ExceptionCheck()) {
    env->ExceptionDescribe();
    env->ExceptionClear();
    ADD_FAILURE() << "the Java host threw in " << what;
  }
}

jclass HostClass(JNIEnv* env, const char* name) {
  const jclass cls = env->FindClass(name);
  CheckNoException(env, name);
  return cls;
}

jstring NewString(JNIEnv* env, std::u16string_view text) {
  // Passes the UTF-16 units with their count, so a NUL or a lone surrogate reaches Java unchanged.
  return env->NewString(reinterpret_cast<const jchar*>(text.data()), static_cast<jsize>(text.size()));
}

std::u16string ReadString(JNIEnv* env, jstring text) {
  // GetStringRegion copies exactly this many units and adds no terminator. The string must not be
  // null.
  std::u16string units(static_cast<std::size_t>(env->GetStringLength(text)), u'\0');
  env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
  return units;
}

// Calls a static method of the host class that returns void, int, a boolean or an object.
jvalue CallStatic(const char* className, const char* name, const char* signature, std::initializer_list<jvalue> args) {
  JNIEnv* env = Env();
  const jclass cls = HostClass(env, className);
  // Stays zeroed when the class or the method is not found, so the caller then reads null or false
  // beside the recorded test failure.
  jvalue result{};
  if (cls == nullptr) {
    return result;
  }
  const jmethodID method = env->GetStaticMethodID(cls, name, signature);
  // A failed lookup leaves a Java exception pending, which has to be cleared before the reference
  // is deleted below.
  CheckNoException(env, name);
  if (method == nullptr) {
    env->DeleteLocalRef(cls);
    return result;
  }
  const std::string_view sig(signature);
  // The return type follows the closing parenthesis: in "(II)V" that is at index 3, so index 4
  // gives 'V'.
  const char returned = sig[sig.find(')') + 1];
  // The A forms get neither a count nor types, so the list must match the signature in number,
  // order and union member.
  const jvalue* argv = std::data(args);
  switch (returned) {
    case 'V':
      env->CallStaticVoidMethodA(cls, method, argv);
      break;
    case 'Z':
      result.z = env->CallStaticBooleanMethodA(cls, method, argv);
      break;
    default:
      // Class types ('L') and arrays ('[') both come here. The result is a local reference that
      // the caller has to free, here through its LocalFrame.
      result.l = env->CallStaticObjectMethodA(cls, method, argv);
      break;
  }
  CheckNoException(env, name);
  env->DeleteLocalRef(cls);
  return result;
}

jvalue Int(int value) {
  jvalue v{};
  // A jvalue is a union, so the member that is set must be the one the signature's letter names.
  v.i = value;
  return v;
}

jvalue Object(jobject value) {
  jvalue v{};
  v.l = value;
  return v;
}

}  // namespace

JavaVM* TestVm() {
  // The static is initialised once even if several threads ask at the same time, and the VM is not
  // destroyed here.
  static JavaVM* const vm = CreateVm();
  return vm;
}

JNIEnv* Env() {
  void* env = nullptr;
  // A native thread that was never attached gets an error here rather than being attached quietly.
  if (TestVm()->GetEnv(&env, JNI_VERSION_1_8) != JNI_OK) {
    ADD_FAILURE() << "the thread is not attached to the JVM";
    return nullptr;
  }
  return static_cast<JNIEnv*>(env);
}

void JavaHost::Reset() {
  // Needs no LocalFrame: no strings are made, and CallStatic frees the class reference itself. The
  // same goes for the other controls without a frame.
  CallStatic(kHost, "reset", "()V", {});
}

void JavaHost::SetText(const char* method, std::u16string_view value) {
  const LocalFrame frame;
  // The method name goes through NewStringUTF, which reads Java's modified UTF-8; the value goes
  // through NewString so that its units arrive as given.
  CallStatic(kHost, "setText", "(Ljava/lang/String;Ljava/lang/String;)V",
             {Object(Env()->NewStringUTF(method)), Object(NewString(Env(), value))});
}

void JavaHost::SetNumber(const char* method, int value) {
  const LocalFrame frame;
  CallStatic(kHost, "setNumber", "(Ljava/lang/String;I)V", {Object(Env()->NewStringUTF(method)), Int(value)});
}

void JavaHost::FailOn(const char* method) {
  const LocalFrame frame;
  CallStatic(kHost, "failOn", "(Ljava/lang/String;)V", {Object(Env()->NewStringUTF(method))});
}

void JavaHost::SetInstanceMode(InstanceMode mode) {
  // Java receives the enumerator's number, so the values of InstanceMode must agree with the Java
  // host's.
  CallStatic(kHost, "setInstanceMode", "(I)V", {Int(static_cast<int>(mode))});
}

std::vector<std::u16string> JavaHost::TakeCalls() {
  const LocalFrame frame;
  JNIEnv* env = Env();
  const auto lines = static_cast<jobjectArray>(CallStatic(kHost, "takeCalls", "()[Ljava/lang/String;", {}).l);
  std::vector<std::u16string> calls;
  // After a failed call the array is null, and the result is an empty list.
  for (jsize i = 0; lines != nullptr && i < env->GetArrayLength(lines); ++i) {
    calls.push_back(ReadString(env, static_cast<jstring>(env->GetObjectArrayElement(lines, i))));
  }
  return calls;
}

bool JavaHost::LastCallerAlive() {
  // A failed call also reads as false, but it has recorded a test failure by then.
  return CallStatic(kHost, "lastCallerAlive", "()Z", {}).z == JNI_TRUE;
}

void JavaHost::CallBackFromThread(int headId, const std::u16string* path) {
  const LocalFrame frame;
  // A null pointer becomes a Java null, which is not the same as an empty string.
  const jstring text = path != nullptr ? NewString(Env(), *path) : nullptr;
  CallStatic(kHost, "callBackFromThread", "(ILjava/lang/String;)V", {Int(headId), Object(text)});
}

void JavaHost::CallThroughLibrary(const char* library) {
  const LocalFrame frame;
  CallStatic(kHost, "callThroughLibrary", "(Ljava/lang/String;)V", {Object(Env()->NewStringUTF(library))});
}

void JavaHost::NativeInit(int width, int height) {
  CallStatic(kRenderer, "nativeInit", "(II)V", {Int(width), Int(height)});
}

void JavaHost::NativeSetFolders(const std::string& pack, const std::string& data) {
  const LocalFrame frame;
  CallStatic(kRenderer, "nativeSetFolders", "(Ljava/lang/String;Ljava/lang/String;)V",
             {Object(Env()->NewStringUTF(pack.c_str())), Object(Env()->NewStringUTF(data.c_str()))});
}

void JavaHost::NativeRender() {
  CallStatic(kRenderer, "nativeRender", "()V", {});
}

void JavaHost::NativeTap(float x, float y) {
  jvalue vx{};
  vx.f = x;
  jvalue vy{};
  vy.f = y;
  // Press and release come at the same point with no move between them, and both calls have
  // returned before the tap does.
  CallStatic(kRenderer, "nativeTouchBegan", "(FF)V", {vx, vy});
  CallStatic(kRenderer, "nativeTouchEnded", "(FF)V", {vx, vy});
}

void JavaHost::NativeBackKey() {
  CallStatic(kRenderer, "nativeBackKey", "()V", {});
}

void JavaHost::NativePause() {
  CallStatic(kRenderer, "nativeOnPause", "()V", {});
}

void JavaHost::NativeResume() {
  CallStatic(kRenderer, "nativeOnResume", "()V", {});
}

void JavaHost::BindNatives() {
  JNIEnv* env = Env();
  // The casts hide the functions' types from the compiler, so each signature must be kept in step
  // with the parameters of its entry point by hand. The const_casts are there because
  // JNINativeMethod holds plain char pointers.
  const JNINativeMethod hostNatives[] = {
      {const_cast<char*>("OnJavaLoginSuccess"), const_cast<char*>("()V"),
       reinterpret_cast<void*>(&Java_com_qz_api_HXGameBase_OnJavaLoginSuccess)},
      {const_cast<char*>("OnJavaShareSucc"), const_cast<char*>("()V"),
       reinterpret_cast<void*>(&Java_com_qz_api_HXGameBase_OnJavaShareSucc)},
      {const_cast<char*>("OnJavaExit"), const_cast<char*>("()V"),
       reinterpret_cast<void*>(&Java_com_qz_api_HXGameBase_OnJavaExit)},
      {const_cast<char*>("OnJavaUserHeadSucc"), const_cast<char*>("(ILjava/lang/String;)V"),
       reinterpret_cast<void*>(&Java_com_qz_api_HXGameBase_OnJavaUserHeadSucc)},
      {const_cast<char*>("OnJavaQRCodeSucc"), const_cast<char*>("(Ljava/lang/String;)V"),
       reinterpret_cast<void*>(&Java_com_qz_api_HXGameBase_OnJavaQRCodeSucc)},
  };
  const JNINativeMethod rendererNatives[] = {
      {const_cast<char*>("nativeInit"), const_cast<char*>("(II)V"),
       reinterpret_cast<void*>(&Java_com_qz_api_GameRenderer_nativeInit)},
      {const_cast<char*>("nativeSetFolders"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
       reinterpret_cast<void*>(&Java_com_qz_api_GameRenderer_nativeSetFolders)},
      {const_cast<char*>("nativeRender"), const_cast<char*>("()V"),
       reinterpret_cast<void*>(&Java_com_qz_api_GameRenderer_nativeRender)},
      {const_cast<char*>("nativeTouchBegan"), const_cast<char*>("(FF)V"),
       reinterpret_cast<void*>(&Java_com_qz_api_GameRenderer_nativeTouchBegan)},
      {const_cast<char*>("nativeTouchMoved"), const_cast<char*>("(FF)V"),
       reinterpret_cast<void*>(&Java_com_qz_api_GameRenderer_nativeTouchMoved)},
      {const_cast<char*>("nativeTouchEnded"), const_cast<char*>("(FF)V"),
       reinterpret_cast<void*>(&Java_com_qz_api_GameRenderer_nativeTouchEnded)},
      {const_cast<char*>("nativeTouchCancelled"), const_cast<char*>("()V"),
       reinterpret_cast<void*>(&Java_com_qz_api_GameRenderer_nativeTouchCancelled)},
      {const_cast<char*>("nativeBackKey"), const_cast<char*>("()V"),
       reinterpret_cast<void*>(&Java_com_qz_api_GameRenderer_nativeBackKey)},
      {const_cast<char*>("nativeOnPause"), const_cast<char*>("()V"),
       reinterpret_cast<void*>(&Java_com_qz_api_GameRenderer_nativeOnPause)},
      {const_cast<char*>("nativeOnResume"), const_cast<char*>("()V"),
       reinterpret_cast<void*>(&Java_com_qz_api_GameRenderer_nativeOnResume)},
  };
  const jclass host = HostClass(env, kHost);
  const jclass renderer = HostClass(env, kRenderer);
  ASSERT_NE(host, nullptr);
  ASSERT_NE(renderer, nullptr);
  // Fails if the Java class declares no native method with one of these names and signatures.
  // SetUp repeats the binding for each test, which simply sets the same functions again.
  EXPECT_EQ(env->RegisterNatives(host, hostNatives, static_cast<jint>(std::size(hostNatives))), JNI_OK);
  EXPECT_EQ(env->RegisterNatives(renderer, rendererNatives, static_cast<jint>(std::size(rendererNatives))), JNI_OK);
  CheckNoException(env, "RegisterNatives");
  env->DeleteLocalRef(renderer);
  env->DeleteLocalRef(host);
}

}  // namespace host_test
