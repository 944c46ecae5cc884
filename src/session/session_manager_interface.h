// The client's link to the game servers below the message level: addresses in, bodies out, events back.
#pragma once

#include <string_view>

#include "session/proc_path.h"
#include "session/session_event_buffer.h"

namespace netmsg {

// Values of GetState.
enum SessionState : int {
  kSessionIdle = 0,          // not initialised
  kSessionReady = 1,         // initialised, no connection
  kSessionResolving = 2,     // start queued, resolving names
  kSessionConnecting = 3,    // connecting to every resolved address at once
  kSessionConnected = 4,     // a live session exists
  kSessionDisconnected = 5,  // connecting failed, or the live session was lost or went silent
};

// Every operation is called on the main thread. Results are 0 or true for success, negative for failure.
class ISessionManager {
 public:
  // Destroys the object; Clear must have run first.
  virtual void Release() = 0;
  // Starts the worker thread; state 1 on success, else the negative error and state 0.
  virtual int Init() = 0;
  // Drops every session, stops the worker, empties the address list and both queues: state 0.
  // The remembered address is kept.
  virtual void Clear() = 0;
  // Stops, then connects in the background to the remembered address, or else to every address the list resolves
  // to, keeping the first that answers. Drops undrained events. -1 in state 0.
  virtual int Start() = 0;
  // Drops every session and the unsent bodies; keeps the undrained events. -1 in state 0.
  virtual int Stop() = 0;
  virtual int GetState() = 0;
  // Link quality from 0 (lost or silent for 20 s) to 5 (round trip under 300 ms).
  virtual int GetDelayLevel() = 0;
  // Queues a body for the server process at path; -1 unless connected, for a negative length, or for a body too
  // long for a frame. Success means queued.
  virtual int Send(const PROCPATH& path, const void* body, int length) = 0;
  // Moves the oldest event into out; false when there is none.
  virtual bool Receive(SessionEventBuffer& out) = 0;
  // Empties the address list and forgets the remembered address.
  virtual void Addr_Reset() = 0;
  virtual bool Addr_IsEmpty() = 0;
  // Appends a host name or numeric address. Ports 0 and 65535 are never tried.
  virtual void Addr_Append(const char* host, unsigned short port) = 0;

 protected:
  ~ISessionManager() = default;
};

// A new session manager. key is the link key shared with the servers (23 ASCII characters), a setting of the
// caller's: it keys both cipher directions of every connection and is neither kept as text nor logged.
ISessionManager* ISessionManager_CreateObject(std::string_view key);

}  // namespace netmsg
