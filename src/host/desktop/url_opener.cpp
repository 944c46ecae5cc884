#include "host/desktop/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <thread>

extern char** environ;

namespace host::desktop {

bool IsWebAddress(const std::string& url) {
  const std::string_view text(url);
  const auto hasScheme = [&](std::string_view scheme) {
    return text.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), text.begin(), [](char a, char b) {
             return a == std::tolower(static_cast<unsigned char>(b));
           });
  };
  if (!hasScheme("http://") && !hasScheme("https://")) {
    return false;
  }
  return std::none_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f;
  });
}

bool OpenWebAddress(const std::string& url) {
  if (!IsWebAddress(url)) {
    return false;
  }
  // The address is the opener's one argument, and starting with its scheme it cannot be taken for an option.
  std::string program = "xdg-open";
  std::string address = url;
  char* arguments[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
    return false;
  }
  // The opener hands the address to the browser and ends; it is reaped on a thread of its own.
  std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace host::desktop
