#include "util/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "中" is U+4E2D, E4 B8 AD; "文" is U+6587, E6 96 87.
const char kZhong[] = "\xE4\xB8\xAD";

TEST(Utf8, LengthFromLeader) {
  const struct {
    unsigned int byte;
    int length;
  } cases[] = {{0x00, 1}, {0x7F, 1}, {0x80, 0}, {0xBF, 0}, {0xC0, 2}, {0xDF, 2}, {0xE0, 3},
               {0xEF, 3}, {0xF0, 4}, {0xF7, 4}, {0xF8, 5}, {0xFB, 5}, {0xFC, 6}, {0xFF, 6}};
  for (const auto& c : cases) {
    EXPECT_EQ(Tavik::utf8_bytes_from_leader(c.byte), c.length) << std::hex << c.byte;
  }
  // A plain char holding a leader byte, widened with its sign.
  const char leader = '\xE4';
  EXPECT_EQ(Tavik::utf8_bytes_from_leader(static_cast<unsigned int>(leader)), 3);
}

TEST(Utf8, EncodesEveryLengthAndDecodesItBack) {
  const struct {
    wchar_t code;
    std::string bytes;
  } cases[] = {
      {L'A', "A"},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0x7FF, "\xDF\xBF"},
      {0x4E2D, kZhong},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x1F600, "\xF0\x9F\x98\x80"},
      {0x1FFFFF, "\xF7\xBF\xBF\xBF"},
      {0x200000, "\xF8\x88\x80\x80\x80"},
      {0x3FFFFFF, "\xFB\xBF\xBF\xBF\xBF"},
      {0x4000000, "\xFC\x84\x80\x80\x80\x80"},
      {0x7FFFFFFF, "\xFD\xBF\xBF\xBF\xBF\xBF"},
  };
  for (const auto& c : cases) {
    const wchar_t text[2] = {c.code, 0};
    EXPECT_EQ(Tavik::utf8_compute_bytes(text), static_cast<int>(c.bytes.size()))
        << std::hex << static_cast<unsigned>(c.code);
    char out[8] = {};
    ASSERT_EQ(Tavik::utf8_from_unicode(text, out), static_cast<int>(c.bytes.size()));
    EXPECT_EQ(std::string(out, c.bytes.size()), c.bytes) << std::hex << static_cast<unsigned>(c.code);
    EXPECT_EQ(Tavik::utf8_to_unicode(c.bytes), std::wstring(1, c.code)) << std::hex << static_cast<unsigned>(c.code);
  }

  const std::wstring mixed = L"ab\x4e2d\x6587!";
  const std::string utf8 = "ab\xE4\xB8\xAD\xE6\x96\x87!";
  EXPECT_EQ(Tavik::utf8_from_unicode(mixed), utf8);
  EXPECT_EQ(Tavik::utf8_from_unicode(mixed.c_str()), utf8);
  EXPECT_EQ(Tavik::utf8_to_unicode(utf8.c_str()), mixed);
  EXPECT_EQ(Tavik::utf8_compute_chars(utf8.c_str()), 5);
}

TEST(Utf8, NullAndEmptyTexts) {
  EXPECT_EQ(Tavik::utf8_compute_bytes(nullptr), 0);
  EXPECT_EQ(Tavik::utf8_from_unicode(static_cast<const wchar_t*>(nullptr), nullptr), 0);
  EXPECT_EQ(Tavik::utf8_from_unicode(static_cast<const wchar_t*>(nullptr)), "");
  EXPECT_EQ(Tavik::utf8_from_unicode(std::wstring()), "");
  EXPECT_EQ(Tavik::utf8_compute_chars(nullptr), 0);
  EXPECT_EQ(Tavik::utf8_to_unicode(static_cast<const char*>(nullptr), nullptr), 0);
  EXPECT_EQ(Tavik::utf8_to_unicode(static_cast<const char*>(nullptr)), L"");
  EXPECT_EQ(Tavik::utf8_to_unicode(std::string()), L"");
  EXPECT_EQ(Tavik::utf8_compute_limited_printable_chars(nullptr, 10), -1);
  EXPECT_EQ(Tavik::utf8_to_limited_printable_chars(static_cast<const char*>(nullptr), 10), "");
}

TEST(Utf8, MalformedTextIsTakenByteByByte) {
  const struct {
    const char* name;
    std::string text;
    int chars;
    std::wstring wide;
  } cases[] = {
      {"stray continuation bytes",
       "a\x80\xBF"
       "b",
       2, L"ab"},
      {"leading continuation byte",
       "\x80"
       "\xE4\xB8\xAD",
       1, L"\x4e2d"},
      {"sequence cut by the end", "a\xE4\xB8", 2, std::wstring(L"a") + wchar_t((0x04 << 6) | 0x38)},
      {"lone leader at the end", "ab\xF0", 3, std::wstring(L"ab") + wchar_t(0)},
      {"leader steps over what follows",
       "\xE4"
       "ab"
       "c",
       2, std::wstring(1, wchar_t((0x04 << 12) | (0x21 << 6) | 0x22)) + L"c"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Tavik::utf8_compute_chars(c.text.c_str()), c.chars) << c.name;
    EXPECT_EQ(Tavik::utf8_to_unicode(c.text), c.wide) << c.name;
  }
}

TEST(Utf8, LimitedPrintablePrefix) {
  const std::string name = std::string("ab") + kZhong + "\xE6\x96\x87";
  const struct {
    std::string text;
    int width;
    int bytes;
  } cases[] = {
      {name, 4, 5},    // "ab" and the first Chinese character
      {name, 3, 2},    // the Chinese character would need the last unit alone
      {name, 6, 8},    // everything
      {name, 100, 8},  // stops at the end
      {name, 0, 0},
      {name, -1, 0},
      {"", 5, 0},
      {"\x80\x80x", 2, 2},             // stray bytes take one unit each
      {std::string(kZhong, 2), 2, 2},  // a character cut by the end takes what is there
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Tavik::utf8_compute_limited_printable_chars(c.text.c_str(), c.width), c.bytes)
        << c.text << " in " << c.width;
    EXPECT_EQ(Tavik::utf8_to_limited_printable_chars(c.text, c.width), c.text.substr(0, c.bytes));
  }
}

}  // namespace
