// The Java VM that loaded the library, and a JNIEnv for whichever thread needs to call into Java.
#pragma once

#include <jni.h>

namespace host::jni {

// JNI_OnLoad keeps the VM here; until then no call reaches Java.
void SetJavaVm(JavaVM* vm);

// The calling thread's JNIEnv, attaching the thread to the VM when it is not yet attached. A thread attached here
// is detached again when it ends; threads that Java started, or attached by others, are left as they are.
// Null when there is no VM or the thread cannot be attached.
JNIEnv* AttachedEnv();

}  // namespace host::jni
