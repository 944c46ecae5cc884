// The stand-in program's options and link key: what starts it, and the one line and exit code 2 for the rest.
#include "standin/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// Twenty-three characters, A to W, so the 22 and 24 character keys below differ from a good one in
// length alone.
constexpr const char* kGoodKey = "ABCDEFGHIJKLMNOPQRSTUVW";

// Takes the arguments by value so the program name can go in front. No null pointer follows the
// last entry, so the parser has only the count to go by.
standin::CommandLine Parse(std::vector<const char*> args, const char* key) {
  args.insert(args.begin(), "teahouse-standin");
  return standin::ParseCommandLine(static_cast<int>(args.size()), args.data(), key);
}

TEST(StandinCommandLineTest, PortSeedAndKeyStartTheServer) {
  const auto parsed = Parse({"--port", "4321", "--seed", "99", "--pace", "2.5"}, kGoodKey);
  ASSERT_TRUE(parsed.start);
  EXPECT_EQ(parsed.start->port, 4321);
  EXPECT_EQ(parsed.start->seed, 99u);
  EXPECT_EQ(parsed.start->key, kGoodKey);
  EXPECT_EQ(parsed.start->pace, 2.5);

  // Relies on the pace variable being unset when the test runs, since a value there would take the
  // place of 1.0.
  const auto defaults = Parse({}, kGoodKey);
  ASSERT_TRUE(defaults.start);
  EXPECT_EQ(defaults.start->port, 0);
  EXPECT_EQ(defaults.start->pace, 1.0);
}

TEST(StandinCommandLineTest, ThePaceComesFromItsVariableUnlessTheOptionGivesIt) {
  ::setenv(standin::kPaceVariable, "5", 1);
  const auto fromVariable = Parse({}, kGoodKey);
  const auto fromOption = Parse({"--pace", "3"}, kGoodKey);
  ::setenv(standin::kPaceVariable, "quick", 1);
  const auto bad = Parse({}, kGoodKey);
  ::unsetenv(standin::kPaceVariable);
  // ASSERT_TRUE leaves the test at once, so the checks wait until the variable is unset again;
  // otherwise a failure would leave "quick" behind for the tests that follow.
  ASSERT_TRUE(fromVariable.start);
  EXPECT_EQ(fromVariable.start->pace, 5.0);
  ASSERT_TRUE(fromOption.start);
  EXPECT_EQ(fromOption.start->pace, 3.0);
  EXPECT_FALSE(bad.start);
  EXPECT_EQ(bad.exitCode, 2);
}

TEST(StandinCommandLineTest, HelpNeedsNoKey) {
  const auto parsed = Parse({"--help"}, nullptr);
  EXPECT_FALSE(parsed.start);
  EXPECT_EQ(parsed.exitCode, 0);
  EXPECT_NE(parsed.output.find("--port"), std::string::npos);
  EXPECT_NE(parsed.output.find("TEAHOUSE_SESSION_KEY"), std::string::npos);
}

TEST(StandinCommandLineTest, ABadOptionOrKeyGivesOneLineAndExitCodeTwo) {
  struct Case {
    std::vector<const char*> args;
    const char* key;
  };
  // The key with the control character is also 23 long, 11 + 1 + 11, because the escape ends at M,
  // which is no hex digit. So it fails on the character and not on its length.
  const Case cases[] = {
      {{}, nullptr},                               // no key
      {{}, ""},                                    // empty key
      {{}, "ABCDEFGHIJKLMNOPQRSTUV"},              // 22 characters
      {{}, "ABCDEFGHIJKLMNOPQRSTUVWX"},            // 24 characters
      {{}, "ABCDEFGHIJK MNOPQRSTUVW"},             // a space
      {{}, "ABCDEFGHIJK\x01MNOPQRSTUVW"},          // a control character
      {{"--port", "70000"}, kGoodKey},             // no such port
      {{"--port", "eighty"}, kGoodKey},            // no number
      {{"--seed"}, kGoodKey},                      // no value
      {{"--verbose"}, kGoodKey},                   // no such option
      {{"--pace", "0.5"}, kGoodKey},               // slower than the game
      {{"--pace", "nan"}, kGoodKey},               // no number
      {{"--pace", "1000"}, kGoodKey},              // past the limit
      {{"--port", "1", "--port", "2"}, kGoodKey},  // twice
  };
  for (const Case& c : cases) {
    const auto parsed = Parse(c.args, c.key);
    EXPECT_FALSE(parsed.start) << parsed.output;
    EXPECT_EQ(parsed.exitCode, 2) << parsed.output;
    EXPECT_EQ(parsed.output.find('\n'), std::string::npos) << parsed.output;
    EXPECT_FALSE(parsed.output.empty());
    // Searching for an empty string finds it at position 0 in any output, and a null pointer
    // cannot be searched for, so both are left out.
    if (c.key != nullptr && *c.key != '\0') {
      EXPECT_EQ(parsed.output.find(c.key), std::string::npos) << "the key is never shown";
    }
  }
}

}  // namespace
