// printf-style formatting into a caller's fixed buffer or into a string of any length.
#pragma once

#include <cstdarg>
#include <string>

namespace Tavik {

// Formats into buffer, always NUL-terminated when size > 0; a text that does not fit is cut to size - 1 characters.
// Returns the number of characters stored; 0 (and nothing written) when size <= 0. A format that fails stores "".
template <class C>
int string_format_t(C* buffer, int size, const C* format, ...);

// Returns the formatted text whole; a format that fails gives an empty string.
template <class C>
std::basic_string<C> string_format2_t(const C* format, ...);

template <class C>
std::basic_string<C> string_format2v_t(const C* format, va_list args);

template <>
int string_format_t<char>(char* buffer, int size, const char* format, ...) __attribute__((format(printf, 3, 4)));

template <>
std::string string_format2_t<char>(const char* format, ...) __attribute__((format(printf, 1, 2)));

template <>
std::string string_format2v_t<char>(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

}  // namespace Tavik
