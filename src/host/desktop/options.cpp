/*
 * Turns the command line and the link key into checked options, or into a message and an exit
 * code. CLI11 splits the arguments into texts, the helpers convert server and size, then the key
 * is checked and a missing data folder filled in. The first problem ends the work, and a request
 * for help is answered before the key is looked at.
 */
#include "host/desktop/options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace host::desktop {
namespace {

constexpr int kMinSide = 320;
constexpr int kMaxSide = 8192;
// The session layer never connects to port 65535, so a server there would leave the client connecting for ever.
constexpr unsigned kMaxServerPort = 65534;

bool ParseServer(const std::string& text, DesktopOptions& options) {
  // The last colon divides the text, so the host may hold colons itself: "a:b:7000" gives host
  // "a:b" and port 7000. An empty host or port is refused.
  const auto colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 == text.size()) {
    return false;
  }
  // Wider than the stored port on purpose of the range check: 70000 is read whole and refused,
  // where an unsigned short would wrap it to 4464.
  unsigned port = 0;
  const char* first = text.data() + colon + 1;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(first, last, port);
  if (error != std::errc() || end != last || port == 0 || port > kMaxServerPort) {
    return false;
  }
  // The options are written only after every check has passed, so a refused text leaves them as
  // they were.
  options.serverHost = text.substr(0, colon);
  options.serverPort = static_cast<unsigned short>(port);
  return true;
}

bool ParseSize(const std::string& text, DesktopOptions& options) {
  const auto x = text.find('x');
  if (x == std::string::npos) {
    return false;
  }
  int width = 0;
  int height = 0;
  const char* last = text.data() + text.size();
  // Each number has to fill its side of the first small x exactly: "1365x768" passes, while
  // "800x600x2" stops at the second x and is refused.
  const auto widthEnd = std::from_chars(text.data(), text.data() + x, width);
  const auto heightEnd = std::from_chars(text.data() + x + 1, last, height);
  if (widthEnd.ec != std::errc() || widthEnd.ptr != text.data() + x || heightEnd.ec != std::errc() ||
      heightEnd.ptr != last) {
    return false;
  }
  if (width < kMinSide || height < kMinSide || width > kMaxSide || height > kMaxSide) {
    return false;
  }
  options.width = width;
  options.height = height;
  return true;
}

ParseResult Failure(std::string message) {
  // The missing options are what tells the caller to print the message and leave.
  return {std::nullopt, std::move(message), 2};
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& arguments, const char* sessionKey) {
  CLI::App parser("The Teahouse game client.", "teahouse");
  std::string server;
  std::string size;
  DesktopOptions options;
  parser.add_option("--server", server, "HOST:PORT of the game server, in place of the shipped list");
  parser.add_option("--data", options.dataFolder, "the writable folder (default by XDG)");
  parser.add_option("--resources", options.resourcesFolder, "a folder searched before the default pack");
  parser.add_option("--size", size, "the window's size, WxH");
  parser.add_option("--name", options.name, "the player's name");

  // CLI11 takes a vector's arguments from the back, so they are handed over reversed; in their
  // usual order a value would be met before its option.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    parser.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // Help is itself a kind of ParseError, so its handler has to stand before the general one; the
    // exit code keeps its default of 0.
    ParseResult help;
    help.message = parser.help();
    return help;
  } catch (const CLI::ParseError& error) {
    return Failure(std::string("teahouse: ") + error.what());
  }
  if (!server.empty() && !ParseServer(server, options)) {
    return Failure("teahouse: --server wants HOST:PORT with a port from 1 to 65534");
  }
  if (!size.empty() && !ParseSize(size, options)) {
    return Failure("teahouse: --size wants WxH, each side from 320 to 8192");
  }
  // Null is tested first, because a string_view must not be built from it.
  if (sessionKey == nullptr || std::string_view(sessionKey).size() != kSessionKeyLength) {
    return Failure("teahouse: TEAHOUSE_SESSION_KEY must hold the 23-character link key");
  }
  options.sessionKey = sessionKey;
  if (options.dataFolder.empty()) {
    options.dataFolder = DefaultDataFolder();
  }
  return {std::move(options), {}, 0};
}

std::string DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // The XDG rules ask for an absolute path, so a relative or empty value is passed over.
  if (xdg != nullptr && xdg[0] == '/') {
    return std::string(xdg) + "/teahouse";
  }
  const char* home = std::getenv("HOME");
  // Without HOME the folder ends up below the working directory.
  return std::string(home != nullptr ? home : ".") + "/.local/share/teahouse";
}

}  // namespace host::desktop
