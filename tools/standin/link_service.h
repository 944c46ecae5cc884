// The link's own traffic: the keep-alive echo, answered with the same eight bytes.
#pragma once

namespace standin {

class StandinServer;

class LinkService {
 public:
  static constexpr unsigned kEchoRequest = 10320002;
  static constexpr unsigned kEchoReply = 10320003;
  static constexpr int kEchoBytes = 12;

  explicit LinkService(StandinServer& server);
};

}  // namespace standin
