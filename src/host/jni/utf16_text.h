// Conversion between the client's UTF-8 text and Java's UTF-16 strings.
#pragma once

#include <string>
#include <string_view>

namespace host::jni {

// Every well-formed character, characters outside the BMP as surrogate pairs. Each ill-formed part (a stray or
// missing continuation byte, an overlong form, an encoded surrogate, a value above U+10FFFF) becomes one U+FFFD,
// the largest part that could have begun a valid character counting as one. A NUL byte is kept.
std::u16string Utf16FromUtf8(std::string_view text);

// Surrogate pairs become four-byte characters; a surrogate without its partner becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view text);

}  // namespace host::jni
