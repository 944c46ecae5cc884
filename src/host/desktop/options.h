// The desktop program's command line and link key: parsed and checked before anything starts.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host::desktop {

struct DesktopOptions {
  std::string serverHost;  // empty: the shipped server list
  unsigned short serverPort = 0;
  std::string dataFolder;       // empty: the XDG data folder
  std::string resourcesFolder;  // searched before the default pack; empty for none
  int width = 1365;
  int height = 768;
  std::string name;  // the player's name; empty gives one made from the identity
  std::string sessionKey;
};

// What parsing gave: the options, or the one line to print and the exit code (0 after --help, 2 for a bad option
// or key).
struct ParseResult {
  std::optional<DesktopOptions> options;
  std::string message;
  int exitCode = 0;
};

// The link key is exactly this many characters.
inline constexpr std::size_t kSessionKeyLength = 23;

// Arguments after the program's name; the key as read from TEAHOUSE_SESSION_KEY (null when unset).
ParseResult ParseOptions(const std::vector<std::string>& arguments, const char* sessionKey);

// The writable folder when --data is not given: $XDG_DATA_HOME/teahouse, else ~/.local/share/teahouse.
std::string DefaultDataFolder();

}  // namespace host::desktop
