// The configuration store over "config.xml": the writable copy first, the resource copy as fallback, replaced by the
// lobby's configuration notice.
#pragma once

#include <string>
#include <vector>

#include "protocol/lobby.h"
#include "services/data_storage_interface.h"
#include "util/event_dispatcher.h"

class CDataStorage final : public IDataStorage {
 public:
  static constexpr int kDefaultReliefLimit = 2000;
  static constexpr const char* kFileName = "config.xml";

  // Registers for the configuration notice and loads.
  CDataStorage();
  ~CDataStorage();
  CDataStorage(const CDataStorage&) = delete;
  CDataStorage& operator=(const CDataStorage&) = delete;

  int getConfigVersion() const override { return version_; }
  const std::vector<SERVER_ITEM>& getServerList() const override { return servers_; }
  const std::vector<ACTIVITY_ITEM>& getActivityList() const override { return activities_; }
  int getJiuJiLimit() const override { return reliefLimit_; }

  // Loads one file, a full path or a resource name; true when it was read and had its "servers" element.
  bool LoadConfig(const std::string& path);
  // The writable copy, else the resource copy.
  void initConfig();
  void init() { initConfig(); }
  void deleteConfig();
  // Stores the notice's text as the writable copy and reloads; a failed write keeps the old file and lists.
  void OnConfigNotfiy(plovex::MSG_LOBBY_CONFIG_NOTIFY* notice);
  static bool IsFileExist(const char* path);

 private:
  static std::string WritableCopy();

  Tavik::EventDispatcher::WeakHost weakHost_;
  std::vector<SERVER_ITEM> servers_;
  std::vector<ACTIVITY_ITEM> activities_;
  int version_ = 0;
  int reliefLimit_ = kDefaultReliefLimit;
};
