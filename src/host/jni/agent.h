// The host's half of the host bridge on the phone: each operation calls the Java host's method of that name.
#pragma once

#include <memory>
#include <string>

#include "services/agent_base.h"

namespace host::jni {
class IHostCallbackSink;
}

class CAgent final : public CAgentBase {
 public:
  CAgent();

  void GoLogin() override;
  void GoPay() override { GoPay(10, 1, 10); }
  void GoPay(int a, int b, int c) override;
  void GoPayVip() override { GoPay(10, 1, 10); }
  void Share(const char* picture, const char* text) override;
  void GoChangeHead() override;
  void AsynRequestHead(const std::string& head) override;
  void AsynRequestQRCode() override;
  void StartLobby() override;
  void StartGame() override;
  void OnPlatformButton(unsigned int button) override;
  void OnAppRestore() override {}
  void GoUpdate(const char* url) override;
  void OnOpenURL(const char* url) override;

  // Reads the identity from the host, stopping at the first method that cannot be reached.
  bool UpdatePlayerUserInfo() override;

  // Calls a ()V or a ()Ljava/lang/String; method of the host; false or empty when it could not be called.
  bool CallJavaVoidFunction(const char* name, const char* signature);
  std::string CallJavaObjFunction(const char* name, const char* signature);

  // The sink for the host's callbacks: each is brought onto the main thread before it reaches the bridge.
  static std::shared_ptr<host::jni::IHostCallbackSink> MakeCallbackSink(CAgent* agent);

 protected:
  std::string GetDeviceUUID() override;
};
