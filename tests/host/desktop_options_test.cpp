// The desktop program's command line and link key.
#include "host/desktop/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using host::desktop::ParseOptions;

// Has 23 characters. The refused key in the last test has one more, so the length is tested right
// at its upper edge.
constexpr char kKey[] = "abcdefghijklmnopqrstuvw";

// The link key is passed beside the arguments, not among them. A server splits into host and port
// at the colon, a size into width and height at the "x".
TEST(DesktopOptionsTest, GoodOptionsAreTakenAndDefaultsFilled) {
  const auto parsed = ParseOptions({"--server", "127.0.0.1:7001", "--data", "/tmp/th", "--resources", "/opt/res",
                                    "--size", "1024x768", "--name", "茶客一号"},
                                   kKey);
  ASSERT_TRUE(parsed.options);
  EXPECT_EQ(parsed.options->serverHost, "127.0.0.1");
  EXPECT_EQ(parsed.options->serverPort, 7001);
  EXPECT_EQ(parsed.options->dataFolder, "/tmp/th");
  EXPECT_EQ(parsed.options->resourcesFolder, "/opt/res");
  EXPECT_EQ(parsed.options->width, 1024);
  EXPECT_EQ(parsed.options->height, 768);
  EXPECT_EQ(parsed.options->name, "茶客一号");
  EXPECT_EQ(parsed.options->sessionKey, kKey);

  const auto plain = ParseOptions({}, kKey);
  ASSERT_TRUE(plain.options);
  // Port 0 means that no server was given; it cannot be mistaken for a typed one, as "host:0" is
  // refused.
  EXPECT_EQ(plain.options->serverPort, 0);
  EXPECT_EQ(plain.options->width, 1365);
  EXPECT_FALSE(plain.options->dataFolder.empty());

  // Help works even without a key. It returns no options but exit code 0, so missing options alone
  // do not mean an error.
  const auto help = ParseOptions({"--help"}, nullptr);
  EXPECT_FALSE(help.options);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.message.find("--server"), std::string::npos);
}

TEST(DesktopOptionsTest, ABadOptionOrKeyGivesOneLineAndExitCodeTwo) {
  // Port 65535 is refused although it fits 16 bits, and "12ab" is not read as 12. "100x100" is
  // well formed but not an accepted size. The last three have nothing wrong but the key: none, 9
  // characters, and 24.
  const struct {
    std::vector<std::string> arguments;
    const char* key;
  } cases[] = {
      {{"--bogus"}, kKey},
      {{"stray"}, kKey},
      {{"--server", "127.0.0.1"}, kKey},
      {{"--server", ":7001"}, kKey},
      {{"--server", "host:0"}, kKey},
      {{"--server", "host:65535"}, kKey},
      {{"--server", "host:70000"}, kKey},
      {{"--server", "host:12ab"}, kKey},
      {{"--size", "1024"}, kKey},
      {{"--size", "100x100"}, kKey},
      {{"--size", "1024x768x2"}, kKey},
      {{"--name"}, kKey},
      {{}, nullptr},
      {{}, "too short"},
      {{}, "abcdefghijklmnopqrstuvwx"},
  };
  for (const auto& c : cases) {
    const auto parsed = ParseOptions(c.arguments, c.key);
    // The key cases have no arguments, so there is no first one to print.
    EXPECT_FALSE(parsed.options) << (c.arguments.empty() ? "key" : c.arguments[0]);
    EXPECT_EQ(parsed.exitCode, 2);
    EXPECT_FALSE(parsed.message.empty());
    EXPECT_EQ(parsed.message.find('\n'), std::string::npos) << parsed.message;
  }
}

}  // namespace
