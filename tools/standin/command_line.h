// The stand-in program's options and its link key, read before anything starts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace standin {

struct StartOptions {
  std::uint16_t port = 0;  // 0 lets the system choose
  std::uint32_t seed = 1;
  std::string key;
  double pace = 1;  // divides the tables' delays
};

// The environment's pace when --pace is not given.
inline constexpr const char* kPaceVariable = "TEAHOUSE_STANDIN_PACE";

// What the command line asks for: start with the options, or leave with an exit code and one line to print.
struct CommandLine {
  std::optional<StartOptions> start;
  int exitCode = 0;
  std::string output;  // for stdout when exitCode is 0 (the help text), else the one line for stderr
};

// Parses --port N, --seed N, --pace N (else the pace variable's value) and --help; key is the environment's value
// (null when unset). A bad option or a missing or bad key gives exit code 2 and a line that never shows the key.
CommandLine ParseCommandLine(int argc, const char* const* argv, const char* key);

}  // namespace standin
