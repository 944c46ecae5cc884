#include "host/jni/java_string.h"

#include "host/jni/utf16_text.h"

namespace host::jni {

jstring NewJavaString(JNIEnv* env, std::string_view text) {
  // NewStringUTF would take the bytes as Java's modified UTF-8, in which four-byte characters do not exist and a
  // malformed byte is undefined behaviour; the string is built from UTF-16 instead.
  const std::u16string units = Utf16FromUtf8(text);
  static_assert(sizeof(jchar) == sizeof(char16_t));
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string JavaStringToUtf8(JNIEnv* env, jstring text) {
  if (text == nullptr) {
    return {};
  }
  std::u16string units(static_cast<std::size_t>(env->GetStringLength(text)), u'\0');
  env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
  return Utf8FromUtf16(units);
}

}  // namespace host::jni
