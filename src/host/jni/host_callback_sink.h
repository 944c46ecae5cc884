// Where the host's calls into the client go: the natives that the host calls hand each one to the sink set here.
#pragma once

#include <memory>
#include <string>

namespace host::jni {

// Called on whatever thread the host uses; an implementation brings each call onto the main thread itself.
class IHostCallbackSink {
 public:
  virtual ~IHostCallbackSink() = default;

  // The platform login succeeded: the identity can now be read from the host.
  virtual void OnLoginSuccess() = 0;
  virtual void OnShareSuccess() = 0;
  // The host is closing the client.
  virtual void OnExit() = 0;
  // A head picture arrived: the head's id in decimal and the picture's local path.
  virtual void OnUserHeadSuccess(std::string id, std::string path) = 0;
  // The QR-code picture that the client asked for arrived: its local path.
  virtual void OnQrCodeSuccess(std::string path) = 0;
};

// Replaces the sink; null leaves the callbacks doing nothing. A callback already running keeps the sink it took.
void SetHostCallbackSink(std::shared_ptr<IHostCallbackSink> sink);
std::shared_ptr<IHostCallbackSink> GetHostCallbackSink();

}  // namespace host::jni
