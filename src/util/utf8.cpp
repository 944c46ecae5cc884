#include "util/utf8.h"

#include <bit>
#include <cstdint>
#include <cwchar>

namespace Tavik {

static_assert(sizeof(wchar_t) == 4, "wide texts hold 32-bit code points");

namespace {

int bytes_for_code_point(wchar_t c) {
  const auto value = std::bit_cast<std::uint32_t>(c);
  if (value < 0x80) {
    return 1;
  }
  if (value < 0x800) {
    return 2;
  }
  if (value <= 0xFFFF) {
    return 3;
  }
  if (value <= 0x1FFFFF) {
    return 4;
  }
  if (value <= 0x3FFFFFF) {
    return 5;
  }
  return 6;
}

int encode(const wchar_t* begin, const wchar_t* end, char* out) {
  int written = 0;
  for (const wchar_t* p = begin; p != end; ++p) {
    const auto value = std::bit_cast<std::uint32_t>(*p);
    const int n = bytes_for_code_point(*p);
    if (n == 1) {
      out[written++] = static_cast<char>(value);
      continue;
    }
    const unsigned int prefix = (0xFF00u >> n) & 0xFFu;
    const unsigned int lead_bits = (value >> (6 * (n - 1))) & (0x7Fu >> n);
    out[written++] = static_cast<char>(prefix | lead_bits);
    for (int shift = 6 * (n - 2); shift >= 0; shift -= 6) {
      out[written++] = static_cast<char>(0x80u | ((value >> shift) & 0x3Fu));
    }
  }
  return written;
}

int encoded_size(const wchar_t* begin, const wchar_t* end) {
  int bytes = 0;
  for (const wchar_t* p = begin; p != end; ++p) {
    bytes += bytes_for_code_point(*p);
  }
  return bytes;
}

std::string encode_to_string(const wchar_t* begin, const wchar_t* end) {
  std::string text(static_cast<size_t>(encoded_size(begin, end)), '\0');
  encode(begin, end, text.data());
  return text;
}

// Bytes of the character starting at text, at least 1, fewer than its leader says when the text ends first.
int sequence_length(const unsigned char* text) {
  const int n = utf8_bytes_from_leader(*text);
  int length = 1;
  while (length < n && text[length] != '\0') {
    ++length;
  }
  return length;
}

// Calls visit(first byte, length its leader gives, bytes the text holds of it) for each character, skipping stray
// continuation bytes.
template <class Visit>
void for_each_char(const char* text, Visit&& visit) {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p != '\0') {
    const int n = utf8_bytes_from_leader(*p);
    if (n == 0) {
      ++p;
      continue;
    }
    const int length = sequence_length(p);
    visit(p, n, length);
    p += length;
  }
}

}  // namespace

int utf8_bytes_from_leader(unsigned int byte) {
  byte &= 0xFFu;
  if (byte < 0x80) {
    return 1;
  }
  if (byte < 0xC0) {
    return 0;
  }
  if (byte < 0xE0) {
    return 2;
  }
  if (byte < 0xF0) {
    return 3;
  }
  if (byte < 0xF8) {
    return 4;
  }
  if (byte < 0xFC) {
    return 5;
  }
  return 6;
}

int utf8_compute_bytes(const wchar_t* text) {
  if (text == nullptr) {
    return 0;
  }
  return encoded_size(text, text + std::wcslen(text));
}

int utf8_from_unicode(const wchar_t* text, char* out) {
  if (text == nullptr) {
    return 0;
  }
  return encode(text, text + std::wcslen(text), out);
}

std::string utf8_from_unicode(const wchar_t* text) {
  if (text == nullptr) {
    return {};
  }
  return encode_to_string(text, text + std::wcslen(text));
}

std::string utf8_from_unicode(const std::wstring& text) {
  return encode_to_string(text.data(), text.data() + text.size());
}

int utf8_compute_chars(const char* text) {
  if (text == nullptr) {
    return 0;
  }
  int chars = 0;
  for_each_char(text, [&chars](const unsigned char*, int, int) { ++chars; });
  return chars;
}

int utf8_to_unicode(const char* text, wchar_t* out) {
  if (text == nullptr) {
    return 0;
  }
  int written = 0;
  for_each_char(text, [&](const unsigned char* p, int n, int length) {
    if (n == 1) {
      out[written++] = static_cast<wchar_t>(*p);
      return;
    }
    unsigned int value = *p & ((1u << (7 - n)) - 1u);
    for (int i = 1; i < length; ++i) {
      value = (value << 6) | (p[i] & 0x3Fu);
    }
    out[written++] = static_cast<wchar_t>(value);
  });
  return written;
}

std::wstring utf8_to_unicode(const char* text) {
  if (text == nullptr) {
    return {};
  }
  std::wstring wide(static_cast<size_t>(utf8_compute_chars(text)), L'\0');
  wide.resize(static_cast<size_t>(utf8_to_unicode(text, wide.data())));
  return wide;
}

std::wstring utf8_to_unicode(const std::string& text) {
  return utf8_to_unicode(text.c_str());
}

int utf8_compute_limited_printable_chars(const char* text, int width) {
  if (text == nullptr) {
    return -1;
  }
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  int bytes = 0;
  int units = 0;
  while (p[bytes] != '\0') {
    // A stray continuation byte is shown as one unit, like a single-byte character.
    const int n = utf8_bytes_from_leader(p[bytes]);
    const int cost = n > 1 ? 2 : 1;
    if (units + cost > width) {
      break;
    }
    units += cost;
    bytes += n > 1 ? sequence_length(p + bytes) : 1;
  }
  return bytes;
}

std::string utf8_to_limited_printable_chars(const char* text, int width) {
  const int bytes = utf8_compute_limited_printable_chars(text, width);
  if (bytes <= 0) {
    return {};
  }
  return std::string(text, static_cast<size_t>(bytes));
}

std::string utf8_to_limited_printable_chars(const std::string& text, int width) {
  return utf8_to_limited_printable_chars(text.c_str(), width);
}

}  // namespace Tavik
