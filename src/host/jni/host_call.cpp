#include "host/jni/host_call.h"

#include <map>
#include <mutex>
#include <vector>

#include "host/jni/java_string.h"
#include "host/jni/java_vm.h"

namespace host::jni {
namespace {

enum class ReturnKind { kVoid, kInt, kString };

struct Reply {
  HostCallStatus status = HostCallStatus::kNoHost;
  std::int32_t number = 0;
  std::string text;
};

// Every local reference made during one call is freed when the call returns, also on threads that never go back
// to Java and so would keep them for good.
class LocalFrame {
 public:
  LocalFrame(JNIEnv* env, std::size_t references)
      : env_(env), pushed_(env->PushLocalFrame(static_cast<jint>(references)) == JNI_OK) {
    if (!pushed_) {
      env_->ExceptionClear();
    }
  }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  ~LocalFrame() {
    if (pushed_) {
      env_->PopLocalFrame(nullptr);
    }
  }

  bool pushed() const { return pushed_; }

 private:
  JNIEnv* env_;
  bool pushed_;
};

// True when an exception was pending; it is cleared either way.
bool ClearException(JNIEnv* env) {
  if (!env->ExceptionCheck()) {
    return false;
  }
  env->ExceptionClear();
  return true;
}

// The host classes as global references, by name.
class ClassCache {
 public:
  // The cached class, else the one the calling thread finds (and then keeps); null with no exception when missing.
  jclass Find(JNIEnv* env, const char* name) {
    {
      const std::lock_guard guard(lock_);
      const auto found = classes_.find(name);
      if (found != classes_.end()) {
        return found->second;
      }
    }
    return Load(env, name);
  }

  // Looks the class up; a class already kept stays, since other threads may be using it.
  jclass Load(JNIEnv* env, const char* name) {
    const jclass local = env->FindClass(name);
    if (local == nullptr) {
      ClearException(env);
      return nullptr;
    }
    const auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    if (global == nullptr) {
      ClearException(env);
      return nullptr;
    }
    const std::lock_guard guard(lock_);
    const auto [kept, added] = classes_.try_emplace(name, global);
    if (!added) {
      env->DeleteGlobalRef(global);
    }
    return kept->second;
  }

 private:
  std::mutex lock_;
  std::map<std::string, jclass, std::less<>> classes_;
};

ClassCache& Classes() {
  static ClassCache cache;
  return cache;
}

// The host object: "getInstance" must give an instance of the host class, or there is nothing to call.
jobject HostObject(JNIEnv* env, jclass hostClass) {
  const jmethodID getInstance = env->GetStaticMethodID(hostClass, kHostInstanceMethod, kHostInstanceSignature);
  if (getInstance == nullptr) {
    ClearException(env);
    return nullptr;
  }
  const jobject host = env->CallStaticObjectMethod(hostClass, getInstance);
  if (ClearException(env) || host == nullptr || !env->IsInstanceOf(host, hostClass)) {
    return nullptr;
  }
  return host;
}

// The arguments as JNI values; false, with the exception cleared, when a string could not be made.
bool MakeArguments(JNIEnv* env, HostArgs args, std::vector<jvalue>& values) {
  values.reserve(args.size());
  for (const HostArg& arg : args) {
    jvalue value{};
    if (const auto* number = std::get_if<std::int32_t>(&arg)) {
      value.i = *number;
    } else {
      value.l = NewJavaString(env, std::get<std::string_view>(arg));
      if (value.l == nullptr) {
        ClearException(env);
        return false;
      }
    }
    values.push_back(value);
  }
  return true;
}

// Calls the method and reads its result. The target is the host object, or the class for a static method.
Reply Invoke(JNIEnv* env, jobject target, jmethodID method, bool isStatic, ReturnKind kind,
             const std::vector<jvalue>& values) {
  Reply reply;
  const jvalue* argv = values.data();
  const auto cls = static_cast<jclass>(target);
  jobject text = nullptr;
  switch (kind) {
    case ReturnKind::kVoid:
      isStatic ? env->CallStaticVoidMethodA(cls, method, argv) : env->CallVoidMethodA(target, method, argv);
      break;
    case ReturnKind::kInt:
      reply.number =
          isStatic ? env->CallStaticIntMethodA(cls, method, argv) : env->CallIntMethodA(target, method, argv);
      break;
    case ReturnKind::kString:
      text = isStatic ? env->CallStaticObjectMethodA(cls, method, argv) : env->CallObjectMethodA(target, method, argv);
      break;
  }
  if (ClearException(env)) {
    return {HostCallStatus::kThrew, 0, {}};
  }
  reply.text = JavaStringToUtf8(env, static_cast<jstring>(text));
  reply.status = HostCallStatus::kDone;
  return reply;
}

// One call, all of whose local references live in one frame. With no class name the method is an instance method
// of the host object; otherwise a static method of that class.
Reply Call(const char* className, const char* name, const char* signature, ReturnKind kind, HostArgs args) {
  JNIEnv* env = AttachedEnv();
  if (env == nullptr) {
    return {};
  }
  // The host object, the strings made for the arguments and the result.
  const LocalFrame frame(env, args.size() + 2);
  if (!frame.pushed()) {
    return {HostCallStatus::kThrew, 0, {}};
  }
  const bool isStatic = className != nullptr;
  const jclass cls = Classes().Find(env, isStatic ? className : kHostClass);
  if (cls == nullptr) {
    return {};
  }
  jobject target = cls;
  if (!isStatic) {
    target = HostObject(env, cls);
    if (target == nullptr) {
      return {};
    }
  }
  const jmethodID method =
      isStatic ? env->GetStaticMethodID(cls, name, signature) : env->GetMethodID(cls, name, signature);
  if (method == nullptr) {
    ClearException(env);
    return {HostCallStatus::kNoMethod, 0, {}};
  }
  std::vector<jvalue> values;
  if (!MakeArguments(env, args, values)) {
    return {HostCallStatus::kThrew, 0, {}};
  }
  return Invoke(env, target, method, isStatic, kind, values);
}

}  // namespace

HostCallStatus CallHostVoid(const char* name, const char* signature, HostArgs args) {
  return Call(nullptr, name, signature, ReturnKind::kVoid, args).status;
}

HostResult<std::int32_t> CallHostInt(const char* name, const char* signature, HostArgs args) {
  const Reply reply = Call(nullptr, name, signature, ReturnKind::kInt, args);
  return {reply.status, reply.status == HostCallStatus::kDone ? reply.number : 0};
}

HostResult<std::string> CallHostString(const char* name, const char* signature, HostArgs args) {
  Reply reply = Call(nullptr, name, signature, ReturnKind::kString, args);
  return {reply.status, std::move(reply.text)};
}

HostCallStatus CallHostStaticVoid(const char* className, const char* name, const char* signature, HostArgs args) {
  return Call(className, name, signature, ReturnKind::kVoid, args).status;
}

void FindHostClasses(JNIEnv* env) {
  for (const char* name : {kHostClass, kHostUtilsClass}) {
    Classes().Load(env, name);
  }
}

}  // namespace host::jni
