// Typed calls into the Java host: find the host object, call one of its methods by name and signature, and come
// back with the method's result or the neutral value, never with a Java exception still pending.
#pragma once

#include <jni.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace host::jni {

// The host class: its static "getInstance" gives the object whose methods the client calls.
inline constexpr char kHostClass[] = "com/qz/api/HXGameBase";
inline constexpr char kHostInstanceMethod[] = "getInstance";
inline constexpr char kHostInstanceSignature[] = "()Ljava/lang/Object;";
// The host's class of static utilities.
inline constexpr char kHostUtilsClass[] = "com/qz/api/utils";

enum class HostCallStatus {
  kDone,      // the method ran and returned
  kNoHost,    // no VM, no such class, or "getInstance" missing, throwing or giving no host object
  kNoMethod,  // the class has no method of that name and signature
  kThrew,     // the method, or making an argument, raised an exception, which was cleared
};

// A call's result: the method's value when it ran, else the neutral value (0, empty text).
template <typename T>
struct HostResult {
  HostCallStatus status = HostCallStatus::kNoHost;
  T value{};

  bool done() const { return status == HostCallStatus::kDone; }
};

// One argument: a Java int, or a Java string given as UTF-8.
using HostArg = std::variant<std::int32_t, std::string_view>;
using HostArgs = std::initializer_list<HostArg>;

// Instance methods of the host object; the arguments must match the signature.
HostCallStatus CallHostVoid(const char* name, const char* signature, HostArgs args = {});
HostResult<std::int32_t> CallHostInt(const char* name, const char* signature, HostArgs args = {});
// A null string from the host reads as empty text.
HostResult<std::string> CallHostString(const char* name, const char* signature, HostArgs args = {});

// A static method of a host class.
HostCallStatus CallHostStaticVoid(const char* className, const char* name, const char* signature, HostArgs args = {});

// Looks up the host classes while the library loads: on a thread that the client attached later, the VM may only
// see the system's classes. Called by JNI_OnLoad; a class that is missing then is looked for again at each call.
void FindHostClasses(JNIEnv* env);

}  // namespace host::jni
