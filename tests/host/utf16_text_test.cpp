// UTF-8 to UTF-16 and back, with one U+FFFD for each ill-formed part.
#include "host/jni/utf16_text.h"

#include <gtest/gtest.h>

namespace {

using host::jni::Utf16FromUtf8;
using host::jni::Utf8FromUtf16;

TEST(Utf16Text, WellFormedTextRoundTrips) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  // The cases sit on the edges of the encoded lengths: U+0080 and U+07FF for two bytes, U+FFFF for
  // three, U+10000 and U+10FFFF for four. A surrogate pair comes from the code point less 0x10000:
  // U+1F004 leaves 0xF004, whose upper bits give D83C and whose low ten bits give DC04. The NUL
  // needs an explicit length, or the string would end before it.
  const Case cases[] = {
      {"", u""},
      {"ASCII ~", u"ASCII ~"},
      {std::string("\0", 1), std::u16string(u"\0", 1)},
      {"\xC2\x80\xDF\xBF", u"\u0080\u07FF"},
      {"斗地主", u"斗地主"},
      {"\xEF\xBF\xBF", u"\uFFFF"},
      {"\xF0\x90\x80\x80", u"\xD800\xDC00"},
      {"\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
      {"牌🀄🂡", u"牌\xD83C\xDC04\xD83C\xDCA1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(Utf8FromUtf16(c.utf16), c.utf8) << c.utf8;
  }
}

TEST(Utf16Text, IllFormedUtf8GivesOneReplacementForEachPart) {
  struct Case {
    const char* what;
    std::string utf8;
    std::u16string utf16;
  };
  // A sequence cut short counts as one part, so E4 B8 gives one U+FFFD. Where the second byte is
  // already impossible after its leader, as 9F after E0 or A0 after ED, the leader and each
  // following byte count separately. The literal is split before "a" because a hex escape would
  // take that letter as another digit.
  const Case cases[] = {
      {"stray continuation bytes", "a\x80\xBF", u"a\uFFFD\uFFFD"},
      {"bytes that never lead", "\xC0\xC1\xF5\xFF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"overlong NUL", "\xC0\x80", u"\uFFFD\uFFFD"},
      {"overlong three-byte form", "\xE0\x9F\xBF", u"\uFFFD\uFFFD\uFFFD"},
      {"overlong four-byte form", "\xF0\x8F\xBF\xBF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"cut at the end", "\xE4\xB8", u"\uFFFD"},
      {"cut by the next character",
       "\xF0\x9F\x80"
       "a\xE6\x96\x97",
       u"\uFFFDa斗"},
      {"cut by another leader", "\xE4\xE6\x96\x97", u"\uFFFD斗"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16) << c.what;
  }
}

// A high surrogate must come directly before a low one: DC04 D83C, the wrong way round, gives two
// replacements, and the "a" after a lone D83C is kept.
TEST(Utf16Text, UnpairedSurrogatesBecomeReplacements) {
  EXPECT_EQ(Utf8FromUtf16(std::u16string(u"\xD83C", 1)), "\xEF\xBF\xBD");
  EXPECT_EQ(Utf8FromUtf16(std::u16string(u"\xDC04\xD83C", 2)), "\xEF\xBF\xBD\xEF\xBF\xBD");
  EXPECT_EQ(Utf8FromUtf16(std::u16string(u"\xD83C"
                                         u"a",
                                         2)),
            "\xEF\xBF\xBD"
            "a");
}

}  // namespace
