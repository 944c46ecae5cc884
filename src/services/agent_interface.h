// The host bridge: everything the client needs from the host application, the fixed client settings and the host's
// events.
#pragma once

#include <functional>
#include <string>

#include "services/agent_callback.h"
#include "util/event_dispatcher.h"

// A process-wide service that is never freed. Main thread only: the host's callbacks are brought onto the main thread
// before they reach it. Operations the bridge has no use for do nothing by default.
class IAgent {
 public:
  using Listener = Tavik::EventDispatcher::Listener;

  // The one bridge: the one installed before the first call, or else a bridge without a host.
  static IAgent* sharedAgent();
  // The host's bridge, installed once before the first sharedAgent() call; owned from then on and never freed.
  // False, leaving the agent to the caller, when a bridge is already in use.
  static bool InstallSharedAgent(IAgent* agent);

  virtual bool Init() = 0;
  virtual int AddListener(int event, const Listener& fn, Tavik::EventDispatcher::WeakHost* host, int priority) = 0;
  virtual void RemoveListener(int listenerId) = 0;
  virtual void GoAnonymousLogin() = 0;
  virtual void GoLogin() {}
  virtual void ResetLogin() = 0;
  virtual void GoPay() {}
  // The shop passes an offer's two numbers as a and c; b is not passed on.
  virtual void GoPay(int a, int b, int c) {}
  virtual void GoPayVip() {}
  virtual void Share(const char* picture, const char* text) {}
  virtual void OnShareComplete() = 0;
  virtual void GoChangeHead() {}
  virtual void AsynRequestHead(const std::string& head) {}
  virtual void OnHeadSuccess(std::string id, std::string path) = 0;
  virtual void AsynRequestQRCode() {}
  virtual void OnQrCodeSuccess(std::string path) = 0;
  virtual void OnAppEnterBackground() = 0;
  virtual void OnAppEnterForeground() = 0;
  virtual void LaunchProgram() {}
  virtual void ExitProgram() {}
  virtual void StartLobby() {}
  virtual void StartGame() {}
  virtual void OnPlatformButton(unsigned int button) {}
  virtual void OnAppRestore() {}
  virtual void OnPlatformLoginSuccess() = 0;
  virtual void OnPlatformLogoutSuccess() {}
  virtual const char* GetUserName() = 0;
  virtual const char* GetUserSn() = 0;
  virtual const std::string& GetVersion() = 0;
  virtual int GetBuildVersion() = 0;
  virtual int GetClientCategory() = 0;
  virtual int GetClientPartner() = 0;
  virtual int GetAppId() = 0;
  virtual int GetExpectedSid() = 0;
  virtual const std::string& GetUpdateAddr() = 0;
  virtual int GetSex() = 0;
  virtual const char* GetUserHead() = 0;
  virtual const std::string& GetKZAccount() = 0;
  virtual int GetKZSpreaderId() = 0;
  virtual int GetKZProvinceId() = 0;
  virtual int GetKZRegionId() = 0;
  virtual const std::string& GetShareWords() = 0;
  // The operator's web server of the help and about pages, with its scheme ("https://help.example").
  virtual const std::string& GetWebHost() = 0;
  virtual const std::string& GetEquipmentId() = 0;
  virtual void SetEquipmentId(std::string id) = 0;
  virtual const std::string& GetPublishedString() = 0;
  virtual bool IsPlatformLoginSuccess() = 0;
  virtual bool IsSupportAnonymousLogin() = 0;
  virtual bool IsSupportPlatformLogin() = 0;
  virtual int GetDefaultPID() = 0;
  virtual bool IsSupportLottery() = 0;
  virtual bool IsRWClient() = 0;
  virtual void GoUpdate(const char* url) {}
  virtual void OnOpenURL(const char* url) {}
  // The one login callback, replacing any earlier one; not owned.
  virtual void RegisterCallBack(IAgentCallBack* callback) = 0;
  virtual void UnregisterCallBack() = 0;

 protected:
  ~IAgent() = default;
};
