// The stand-in server program: options and key, then passes until SIGINT or SIGTERM.
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "standin/command_line.h"
#include "standin/link_key.h"
#include "standin/standin_server.h"

namespace {

// Starts the server from the command line and the environment, then runs it until a signal sets
// this flag, which Run is given.
std::atomic<bool> stopRequested{false};

// Only stores to an atomic, as very little else may be done inside a signal handler.
void RequestStop(int) {
  stopRequested.store(true);
}

}  // namespace

int main(int argc, char** argv) {
  const standin::CommandLine commandLine =
      standin::ParseCommandLine(argc, argv, std::getenv(standin::kLinkKeyVariable));
  // Without a start there is only text to print: to standard output for exit code 0, otherwise to
  // standard error.
  if (!commandLine.start) {
    (commandLine.exitCode == 0 ? std::cout : std::cerr) << commandLine.output << std::endl;
    return commandLine.exitCode;
  }
  // Writing to a connection the client has closed now returns an error instead of ending the
  // process.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGINT, RequestStop);
  std::signal(SIGTERM, RequestStop);

  standin::ServerOptions options;
  options.port = commandLine.start->port;
  options.seed = commandLine.start->seed;
  options.key = commandLine.start->key;
  options.pace = commandLine.start->pace;
  options.log = [](const std::string& line) { std::cerr << "teahouse-standin: " << line << std::endl; };
  standin::StandinServer server(std::move(options));
  if (!server.ok()) {
    std::cerr << "teahouse-standin: " << server.error() << std::endl;
    return 1;
  }
  std::cerr << "teahouse-standin: listening on 127.0.0.1:" << server.port() << std::endl;
  server.Run(stopRequested);
  return 0;
}
