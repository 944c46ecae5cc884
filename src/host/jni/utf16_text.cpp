/*
 * Converts text one code point at a time: each public function decodes a character from its input
 * and an Append helper writes it in the other encoding. Bad input does not stop a conversion; it
 * becomes U+FFFD and decoding goes on behind it. No state is kept between calls.
 */
#include "host/jni/utf16_text.h"

namespace host::jni {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf16(std::u16string& out, char32_t code) {
  if (code < 0x10000) {
    out.push_back(static_cast<char16_t>(code));
    return;
  }
  // Above the BMP the 20 bits left after the subtraction are split in two: U+1F600 leaves 0xF600,
  // giving 0xD83D and 0xDE00.
  code -= 0x10000;
  out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
  out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    // U+20AC, for example, becomes E2 82 AC: four bits, then six, then six.
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

// What a leading byte allows: how many continuation bytes follow, and the range of the first of them, which rules
// out overlong forms, surrogates and values above U+10FFFF.
struct Leader {
  int continuations = 0;
  unsigned char firstLow = 0x80;
  unsigned char firstHigh = 0xBF;
  // The payload bits of the leading byte, to which each continuation byte adds six more.
  char32_t bits = 0;
};

bool ReadLeader(unsigned char byte, Leader& leader) {
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII; 0x80 to 0xBF
  // cannot lead at all.
  if (byte >= 0xC2 && byte <= 0xDF) {
    leader = {1, 0x80, 0xBF, static_cast<char32_t>(byte & 0x1F)};
  } else if (byte >= 0xE0 && byte <= 0xEF) {
    leader = {2, static_cast<unsigned char>(byte == 0xE0 ? 0xA0 : 0x80),
              static_cast<unsigned char>(byte == 0xED ? 0x9F : 0xBF), static_cast<char32_t>(byte & 0x0F)};
  } else if (byte >= 0xF0 && byte <= 0xF4) {
    leader = {3, static_cast<unsigned char>(byte == 0xF0 ? 0x90 : 0x80),
              static_cast<unsigned char>(byte == 0xF4 ? 0x8F : 0xBF), static_cast<char32_t>(byte & 0x07)};
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::u16string Utf16FromUtf8(std::string_view text) {
  std::u16string out;
  // Enough for the whole result: no input byte yields more than one UTF-16 unit.
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const auto byte = static_cast<unsigned char>(text[at++]);
    if (byte < 0x80) {
      out.push_back(byte);
      continue;
    }
    Leader leader;
    if (!ReadLeader(byte, leader)) {
      AppendUtf16(out, kReplacement);
      continue;
    }
    char32_t code = leader.bits;
    unsigned char low = leader.firstLow;
    unsigned char high = leader.firstHigh;
    int left = leader.continuations;
    while (left > 0 && at < text.size()) {
      const auto next = static_cast<unsigned char>(text[at]);
      // The byte is not consumed here: in E2 82 41 the first two bytes become one U+FFFD and 41 is
      // still read as "A".
      if (next < low || next > high) {
        break;
      }
      code = (code << 6) | (next & 0x3F);
      // Only the first continuation byte has a narrowed range; the later ones take the full one.
      low = 0x80;
      high = 0xBF;
      ++at;
      --left;
    }
    // A byte that does not continue the character is read again as the start of the next one.
    AppendUtf16(out, left == 0 ? code : kReplacement);
  }
  return out;
}

std::string Utf8FromUtf16(std::u16string_view text) {
  std::string out;
  // Only a starting size: a single unit can need three bytes.
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char32_t unit = text[at];
    if (unit >= 0xD800 && unit <= 0xDBFF && at + 1 < text.size() && text[at + 1] >= 0xDC00 && text[at + 1] <= 0xDFFF) {
      // Takes the second half as well, so the loop steps over both: 0xD83D 0xDE00 gives 0x10000 +
      // 0xF400 + 0x200 = U+1F600.
      const char32_t low = text[++at];
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

}  // namespace host::jni
