// Java strings made from and read into the client's UTF-8 text.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace host::jni {

// A new local reference, or null with an exception pending when the VM could not make it.
jstring NewJavaString(JNIEnv* env, std::string_view text);

// The string's text as UTF-8; empty for a null reference.
std::string JavaStringToUtf8(JNIEnv* env, jstring text);

}  // namespace host::jni
