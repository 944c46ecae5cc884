// What a scene implements to hear that the platform login succeeded.
#pragma once

class IAgentCallBack {
 public:
  virtual void OnAgentLoginSuccess() = 0;
  virtual void OnAgentLoginFailed() = 0;
  virtual void OnAgentPaySuccess() = 0;
  virtual void OnAgentPayFailed() = 0;

 protected:
  ~IAgentCallBack() = default;
};
