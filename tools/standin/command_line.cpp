/*
 * Turns the arguments and the key's environment value into options to start with, or into an exit
 * code and text to print. CLI11 parses and checks the options first, so help and option errors are
 * answered before the key is looked at.
 */
#include "standin/command_line.h"

#include <CLI/CLI.hpp>

#include "standin/link_key.h"

namespace standin {

namespace {

constexpr int kExitUsage = 2;

CommandLine Fail(std::string line) {
  CommandLine result;
  result.exitCode = kExitUsage;
  result.output = "teahouse-standin: " + std::move(line);
  return result;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv, const char* key) {
  CLI::App app{"Loopback game server for the client's play and tests.", "teahouse-standin"};
  StartOptions options;
  app.add_option("--port", options.port, "TCP port on 127.0.0.1 (0 picks a free one)")->check(CLI::Range(0, 65535));
  app.add_option("--seed", options.seed, "seed of every random choice");
  app.add_option("--pace", options.pace, "divides every delay of the tables: turn clocks, robots, pauses (1 to 100)")
      ->envname(kPaceVariable)
      ->check(CLI::Range(1.0, 100.0));
  app.footer(std::string("The 23-character link key is read from ") + kLinkKeyVariable + ".");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // In CLI11 CallForHelp derives from ParseError, so this handler must stand before the general
    // one. The exit code keeps its default of 0.
    CommandLine result;
    result.output = app.help();
    return result;
  } catch (const CLI::ParseError& error) {
    return Fail(error.what());
  }
  // Comparisons with NaN are false, so this negated form rejects it, which "below 1 or above 100"
  // would not.
  if (!(options.pace >= 1.0 && options.pace <= 100.0)) {
    return Fail("--pace: " + std::to_string(options.pace) + " is not a number from 1 to 100");
  }
  if (key == nullptr) {
    return Fail(std::string(kLinkKeyVariable) + " is not set");
  }
  auto checked = CheckLinkKey(key);
  if (!checked) {
    return Fail(std::string(kLinkKeyVariable) + " must be 23 printable ASCII characters without spaces");
  }
  options.key = std::move(*checked);
  CommandLine result;
  result.start = std::move(options);
  return result;
}

}  // namespace standin
