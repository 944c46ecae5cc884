// The operator's configuration: game-server addresses, the lobby's activities, the relief limit and the version.
#pragma once

#include <string>
#include <vector>

// A game server: a host name or numeric address as written, and its port.
struct SERVER_ITEM {
  std::string ip;
  unsigned short port = 0;

  friend bool operator==(const SERVER_ITEM&, const SERVER_ITEM&) = default;
};

struct ACTIVITY_ITEM {
  int id = 0;
  int logo = 0;
  std::string content;
  std::string url;
};

class IDataStorage {
 public:
  // The one store, created and loaded on the first call and never freed.
  static IDataStorage* shareDataStorage();

  virtual int getConfigVersion() const = 0;
  virtual const std::vector<SERVER_ITEM>& getServerList() const = 0;
  virtual const std::vector<ACTIVITY_ITEM>& getActivityList() const = 0;
  // The gold under which the relief fund may be claimed.
  virtual int getJiuJiLimit() const = 0;

 protected:
  ~IDataStorage() = default;
};
