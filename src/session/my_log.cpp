#include "session/my_log.h"

#include <cstdarg>
#include <cstdio>
#include <string>

namespace netmsg {

void MyLog(const char* tag, const char* format, ...) {
  std::string text(256, '\0');
  for (;;) {
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    if (written < 0) {
      return;
    }
    if (static_cast<std::size_t>(written) < text.size()) {
      text.resize(static_cast<std::size_t>(written));
      break;
    }
    text.resize(static_cast<std::size_t>(written) + 1);
  }
  // One write a line, so that lines from the worker and the main thread do not interleave.
  const std::string line = std::string("D/") + tag + ": " + text + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace netmsg
