#include "util/string_format.h"

#include <cstdio>

namespace Tavik {

namespace {

// Room tried first; most texts of the client are far shorter.
constexpr int kFirstGuess = 256;

}  // namespace

template <>
int string_format_t<char>(char* buffer, int size, const char* format, ...) {
  if (size <= 0) {
    return 0;
  }
  va_list args;
  va_start(args, format);
  const int length = std::vsnprintf(buffer, static_cast<size_t>(size), format, args);
  va_end(args);
  if (length < 0) {
    // vsnprintf leaves the buffer unspecified on failure: store nothing rather than claim size - 1 characters.
    buffer[0] = '\0';
    return 0;
  }
  return length < size ? length : size - 1;
}

template <>
std::string string_format2v_t<char>(const char* format, va_list args) {
  std::string text(kFirstGuess, '\0');
  va_list attempt;
  va_copy(attempt, args);
  const int length = std::vsnprintf(text.data(), text.size() + 1, format, attempt);
  va_end(attempt);
  if (length < 0) {
    // A format that cannot be rendered gives nothing, not an ever-growing buffer.
    return {};
  }
  if (static_cast<size_t>(length) > text.size()) {
    text.assign(static_cast<size_t>(length), '\0');
    va_copy(attempt, args);
    std::vsnprintf(text.data(), text.size() + 1, format, attempt);
    va_end(attempt);
  }
  text.resize(static_cast<size_t>(length));
  return text;
}

template <>
std::string string_format2_t<char>(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = string_format2v_t<char>(format, args);
  va_end(args);
  return text;
}

}  // namespace Tavik
