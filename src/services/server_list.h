// The rotation of configured game servers: a shuffled list walked from its end, kept for a minute after a pick.
#pragma once

#include <string>
#include <vector>

#include "services/data_storage_interface.h"

class ServerList {
 public:
  // A pick this recent (seconds) moves on to the next server at the next pick.
  static constexpr int kRepickSeconds = 60;

  // Seeds the random sequence from the time.
  ServerList();

  // The server to connect to; false when none is configured.
  bool SelectOne(std::string& host, unsigned short& port);

  // A server named on the program's command line, picked every time in place of the configured list; a port of 0
  // goes back to the list.
  static void SetFixedServer(std::string host, unsigned short port);

 private:
  std::vector<SERVER_ITEM> candidates_;  // the last one is the current server
  int lastPick_ = 0;
};
