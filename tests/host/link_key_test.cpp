// The phone's link key as the operator's pack holds it: the file's exact form, and nothing for anything else.
#include "host/jni/link_key.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine/scratch_folder.h"

namespace {

// The key has 23 characters, a space and punctuation among them, so the reader has to accept those
// as part of a key.
constexpr char kKey[] = "Tea-house:link/key 2024";

TEST(LinkKeyTest, ThePackFileHoldsExactlyTheKeyAndOneLineEndAtMost) {
  const std::string key = kKey;
  ASSERT_EQ(key.size(), host::jni::kLinkKeyLength);
  struct Case {
    const char* what;
    std::string file;
    bool read;
  };
  // Length alone cannot decide these cases: the tab and the two-byte character replace as many
  // bytes as they add, which leaves 23, and two line ends make 25 bytes just as the accepted
  // "\r\n" does.
  const Case cases[] = {
      {"the key alone", key, true},
      {"a line end", key + "\n", true},
      {"a DOS line end", key + "\r\n", true},
      {"an empty file", "", false},
      {"a character short", key.substr(1), false},
      {"a character over", key + "x", false},
      {"two line ends", key + "\n\n", false},
      {"a second line", key + "\n" + key, false},
      {"a tab in the key", "\t" + key.substr(1), false},
      {"a byte outside ASCII", "\xC3\xA9" + key.substr(2), false},
      {"a long file that begins with the key", key + std::string(5000, 'k'), false},
  };
  for (const Case& c : cases) {
    const engine_test::ScratchFolder pack("phone_link_key");
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before it is read. Binary mode keeps "\n" from turning into "\r\n" on Windows.
    std::ofstream(pack.File(host::jni::kLinkKeyFile), std::ios::binary) << c.file;
    const std::optional<std::string> read = host::jni::ReadLinkKey(pack.path().string());
    EXPECT_EQ(read, c.read ? std::optional<std::string>(key) : std::nullopt) << c.what;
  }
}

TEST(LinkKeyTest, NoFileOrNoPackGivesNoKey) {
  const engine_test::ScratchFolder pack("phone_no_link_key");
  EXPECT_EQ(host::jni::ReadLinkKey(pack.path().string()), std::nullopt);
  EXPECT_EQ(host::jni::ReadLinkKey(""), std::nullopt);
}

}  // namespace
