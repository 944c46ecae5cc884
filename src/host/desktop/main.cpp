// The desktop program: reads its options and the link key, then runs the client in a window.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/desktop/desktop_client.h"
#include "host/desktop/options.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const auto parsed = host::desktop::ParseOptions(arguments, std::getenv("TEAHOUSE_SESSION_KEY"));
  if (!parsed.options) {
    std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
    if (!parsed.message.empty() && parsed.message.back() != '\n') {
      std::fputc('\n', parsed.exitCode == 0 ? stdout : stderr);
    }
    return parsed.exitCode;
  }
  return host::desktop::RunDesktopClient(*parsed.options);
}
