// The portable half of the host bridge: "Agent.xml" settings, the user identity, login flags, host events and the
// share-task report. The host's half derives from it and supplies the calls into the host.
#pragma once

#include <string>
#include <string_view>

#include "protocol/data_records.h"
#include "services/agent_interface.h"

class CAgentBase : public IAgent {
 public:
  // The user name, serial and head address hold at most this many bytes; longer text is cut.
  static constexpr std::size_t kIdentityBytes = 127;
  static constexpr int kClientCategory = 10;
  static constexpr int kShareTaskId = 10;
  static constexpr const char* kSettingsFile = "Agent.xml";

  CAgentBase();
  CAgentBase(const CAgentBase&) = delete;
  CAgentBase& operator=(const CAgentBase&) = delete;

  bool Init() override { return InitXML(); }
  int AddListener(int event, const Listener& fn, Tavik::EventDispatcher::WeakHost* host, int priority) override;
  void RemoveListener(int listenerId) override;
  void GoAnonymousLogin() override;
  void ResetLogin() override { platformLoginSucceeded_ = false; }
  void OnShareComplete() override;
  void OnHeadSuccess(std::string id, std::string path) override;
  void OnQrCodeSuccess(std::string path) override;
  void OnAppEnterBackground() override;
  void OnAppEnterForeground() override;
  void OnPlatformLoginSuccess() override;
  const char* GetUserName() override { return userName_.c_str(); }
  const char* GetUserSn() override { return userSn_.c_str(); }
  const std::string& GetVersion() override { return version_; }
  int GetBuildVersion() override { return buildVersion_; }
  int GetClientCategory() override { return kClientCategory; }
  int GetClientPartner() override { return clientPartner_; }
  int GetAppId() override { return appId_; }
  int GetExpectedSid() override { return expectedSid_; }
  const std::string& GetUpdateAddr() override { return updateAddr_; }
  int GetSex() override { return sex_; }
  const char* GetUserHead() override { return userHead_.c_str(); }
  const std::string& GetKZAccount() override { return brandAccount_; }
  int GetKZSpreaderId() override { return promoterId_; }
  int GetKZProvinceId() override { return provinceId_; }
  int GetKZRegionId() override { return regionId_; }
  const std::string& GetShareWords() override { return shareWords_; }
  const std::string& GetWebHost() override { return webHost_; }
  const std::string& GetEquipmentId() override { return equipmentId_; }
  void SetEquipmentId(std::string id) override { equipmentId_ = std::move(id); }
  const std::string& GetPublishedString() override { return publishedText_; }
  bool IsPlatformLoginSuccess() override { return platformLoginSucceeded_; }
  bool IsSupportAnonymousLogin() override { return anonymousLogin_; }
  bool IsSupportPlatformLogin() override { return platformLogin_; }
  int GetDefaultPID() override { return defaultGameId_; }
  bool IsSupportLottery() override { return lottery_; }
  bool IsRWClient() override { return rwClient_; }
  void RegisterCallBack(IAgentCallBack* callback) override { loginCallback_ = callback; }
  void UnregisterCallBack() override { loginCallback_ = nullptr; }

  // Reads the user identity from the host; false when the host could not give it.
  virtual bool UpdatePlayerUserInfo() = 0;
  void SetUserName(const char* name);
  void SetUserSn(const char* serial);
  void SetUserHead(const char* address);
  void SetUserSex(plovex::UserSex sex) { sex_ = sex; }
  void SetKZAccount(const char* account);
  void SetKZSpreaderId(int id) { promoterId_ = id; }
  void SetKZProvinceId(int id) { provinceId_ = id; }
  void SetKZRegionId(int id) { regionId_ = id; }

  // Reads "Agent.xml" from the resources; false, changing nothing, when it is missing, damaged or has no root.
  bool InitXML();
  // Parses the text of an "Agent.xml".
  bool ReadSettings(std::string_view text);
  // Tells the role service that the share task made progress.
  void SendShareTaskProgress();

 protected:
  ~CAgentBase() = default;

  // The device's anonymous id from the device services; empty when there is none.
  virtual std::string GetDeviceUUID() { return {}; }

  void SetSupportAnonymousLogin(bool on) { anonymousLogin_ = on; }
  void SetSupportPlatformLogin(bool on) { platformLogin_ = on; }

 private:
  Tavik::EventDispatcher dispatcher_;
  int clientPartner_ = 1;
  int appId_ = 4001;
  int expectedSid_ = 0;
  std::string updateAddr_;
  int defaultGameId_ = plovex::kPidDoudizhu;
  std::string brandAccount_;
  int promoterId_ = 0;
  int provinceId_ = 0;
  int regionId_ = 0;
  std::string userName_;
  std::string userSn_;
  std::string userHead_;
  int sex_ = plovex::kUserSexMale;
  std::string shareWords_;
  std::string webHost_;
  std::string equipmentId_;
  bool anonymousLogin_ = true;
  bool platformLogin_ = false;
  bool platformLoginSucceeded_ = false;
  bool lottery_ = true;
  bool rwClient_ = false;
  IAgentCallBack* loginCallback_ = nullptr;
  std::string version_;
  int buildVersion_ = 0;
  std::string publishedText_;
};
