// The process-wide network manager: the link to the game servers, sending, and dispatching what arrives.
#pragma once

#include <string>
#include <string_view>

#include "session/proc_path.h"
#include "util/event_dispatcher.h"
#include "wire/message.h"

// Main thread only. Sends return 0 or an error code of services/result_codes.h.
class INetManage {
 public:
  using Listener = Tavik::EventDispatcher::Listener;

  // The one manager, created on the first call and never freed.
  static INetManage* shareNetMgr();
  // The 23-character link key shared with the servers, a setting of the program's; given before the first
  // shareNetMgr() call, used once to key the session and not kept. A manager made without one never connects.
  static void SetLinkKey(std::string_view key);

  // Shows the text in the one waiting layer, adding it to the running scene when none is shown.
  virtual void CreateWaitingLayer(const std::string& text) = 0;
  virtual void RemoveWaitingLayer() = 0;

  // Listeners of an opcode get a = the address of the received netmsg::SessionEventBuffer; see services/listen.h.
  virtual int AddListener(int id, const Listener& fn, Tavik::EventDispatcher::WeakHost* host, int priority) = 0;
  virtual void RemoveListener(int listenerId) = 0;
  // Listeners held, those of gone owners not yet dropped included.
  virtual std::size_t ListenerCount() const = 0;
  // Listeners whose owners are still there.
  virtual std::size_t LiveListenerCount() const = 0;
  // Hands a message body (opcode first) to the listeners as if it had just arrived on the path, at once and whether
  // or not dispatching is paused: how tests and fuzzing play the server without a link.
  virtual void DispatchReceived(const netmsg::PROCPATH& from, std::string_view body) = 0;

  // Connects (or reconnects) to a server and logs in once the link is up; with no link key it shows that the link
  // cannot start and returns an error.
  virtual int Start() = 0;
  // Closes the link without reconnecting and stops dispatching.
  virtual void Stop() = 0;
  // Pause keeps received events queued until Resume and the next DealNetMsg.
  virtual void Pause() = 0;
  virtual void Resume() = 0;

  virtual int Send(const netmsg::PROCPATH& path, const void* body, int length) = 0;
  virtual int Send(const netmsg::PROCPATH& path, const trivem::Message& record) = 0;
  // To (0, 0, service).
  virtual int Send(int service, const void* body, int length) = 0;
  virtual int Send(int service, const trivem::Message& record) = 0;
  virtual int Send(int x, int y, int z, const void* body, int length) = 0;
  virtual int Send(int x, int y, int z, const trivem::Message& record) = 0;
  virtual int SendToLobby(const void* body, int length) = 0;
  virtual int SendToLobby(const trivem::Message& record) = 0;
  // To the local user's scene and table.
  virtual int SendToScene(const void* body, int length) = 0;
  virtual int SendToScene(const trivem::Message& record) = 0;
  virtual int SendToTable(const void* body, int length) = 0;
  virtual int SendToTable(const trivem::Message& record) = 0;

  // Socket-style operations kept for callers of the older interface; each does nothing and returns 0.
  virtual int Connect(unsigned int ip, unsigned short port) = 0;
  virtual int Connect(const char* host, unsigned short port) = 0;
  virtual int SendData(unsigned short main, unsigned short sub) = 0;
  virtual int SendData(unsigned short main, unsigned short sub, const void* data, unsigned short size) = 0;
  virtual int RecData(unsigned short& main, unsigned short& sub, char* data, unsigned short& size) = 0;
  virtual int CloseSocket(bool notify) = 0;

  virtual bool IsLogined() = 0;
  virtual bool IsWorking() = 0;
  // Called once a frame by the running scene: dispatches the queued session events while dispatching is on.
  virtual void DealNetMsg() = 0;
  virtual void DispatchUserCoinChangedEvent() = 0;

 protected:
  ~INetManage() = default;
};
