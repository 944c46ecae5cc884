/*
 * Runs the session client against real loopback sockets while its clock stands still unless a test
 * steps it. Most tests connect through the fixture, which takes the connected event and the first
 * echo, then exchange frames with the peer end and read what the client queued through NextEvent.
 * The client works on a thread of its own, so a test that needs a message handled waits for
 * something that can only follow it, such as a marker message sent behind it. The waits themselves
 * use real time.
 */
#include "session/session_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "loopback_peer.h"
#include "plain_frame.h"
#include "session/frame_layout.h"
#include "util/clock.h"

namespace {

using namespace std::chrono_literals;
using netmsg::PROCPATH;
using netmsg::SessionEventType;
using netmsg::SessionManager;
using session_test::CachedPath;
using session_test::FirstPath;
using session_test::LoopbackListener;
using session_test::Opcode;
using session_test::PeerConnection;
using session_test::PlainFrame;

constexpr PROCPATH kTable{5, 6, 7};
// Must differ from the echo path, because ExpectWakeAndEcho tells the two frames apart by path
// alone.
constexpr PROCPATH kWakePath{9, 9, 9};

// Builds the 12-byte answer to an echo: the opcode in bytes 0 to 3, the stamp in bytes 4 to 11.
// The client takes its clock minus this stamp as the delay, so a stamp of now - 299 reads as 299
// ms.
std::string EchoReply(long long sentAt) {
  std::string body = Opcode(SessionManager::kEchoReply);
  body.resize(12);
  netmsg::StoreLE64(body.data() + 4, static_cast<std::uint64_t>(sentAt));
  return body;
}

// The client under a clock the test steps, against peers on loopback.
class SessionManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = Tavik::set_time_source([this] { return now_.load(); });
  }

  void TearDown() override {
    // The manager goes before the clock, since its worker may still ask for the time through this
    // fixture. Tests that call Clear themselves get a second one here, so clearing twice has to
    // work.
    if (manager_ != nullptr) {
      manager_->Clear();
      manager_.reset();
    }
    Tavik::set_time_source(previous_);
  }

  // A resolver that captures a test's locals obliges that test to call Clear itself, because
  // TearDown runs only after the test body has returned and its locals are gone.
  void Create(netmsg::AddressResolver resolver = netmsg::ResolveStreamAddresses) {
    manager_ = std::make_unique<SessionManager>(session_test::kLinkKey, std::move(resolver));
    ASSERT_EQ(manager_->Init(), 0);
  }

  // Starts against the listener and returns the accepted connection, once the client reports it connected and the
  // first echo has arrived.
  std::unique_ptr<PeerConnection> Connect(LoopbackListener& listener) {
    if (manager_ == nullptr) {
      Create();
    }
    manager_->Addr_Append("127.0.0.1", listener.port());
    EXPECT_EQ(manager_->Start(), 0);
    auto peer = listener.Accept();
    EXPECT_NE(peer, nullptr);
    EXPECT_EQ(NextEvent().type, SessionEventType::kConnected);
    EXPECT_EQ(manager_->GetState(), netmsg::kSessionConnected);
    // Expectations do not stop this helper, so a failed accept returns null and callers assert on
    // it. The stamp check needs the clock unstepped since Start.
    if (peer != nullptr) {
      ExpectEcho(*peer, now_.load());
    }
    return peer;
  }

  static void ExpectEcho(PeerConnection& peer, long long sentAt) {
    const auto echo = peer.ReadFrame();
    ASSERT_TRUE(echo.has_value());
    EXPECT_EQ(echo->path, SessionManager::kEchoPath);
    ASSERT_EQ(echo->body.size(), 12u);
    EXPECT_EQ(netmsg::LoadLE32(echo->body.data()), SessionManager::kEchoRequest);
    EXPECT_EQ(static_cast<long long>(netmsg::LoadLE64(echo->body.data() + 4)), sentAt);
  }

  // Makes the worker run a pass (its poll included) and waits until the peer has the frame that woke it.
  void Wake(PeerConnection& peer, const std::string& tag) {
    // Only one frame is read, so an echo sent ahead of the tag fails the comparison. That lets a
    // caller show that no echo was due.
    ASSERT_EQ(manager_->Send(kWakePath, tag.data(), static_cast<int>(tag.size())), 0);
    const auto frame = peer.ReadFrame();
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->body, tag);
  }

  // Sends a body that wakes the worker, then reads two frames in either order: the body and an echo, since the
  // pass the clock step falls into may run its poll before or after the send.
  void ExpectWakeAndEcho(PeerConnection& peer, const std::string& tag, long long stampedAt) {
    manager_->Send(kWakePath, tag.data(), static_cast<int>(tag.size()));
    auto first = peer.ReadFrame();
    auto second = peer.ReadFrame();
    ASSERT_TRUE(first.has_value() && second.has_value());
    // Puts the tagged body first and the echo second. Two echoes would fail on the tag, two bodies
    // without an echo on the path.
    if (first->path == SessionManager::kEchoPath) {
      std::swap(first, second);
    }
    EXPECT_EQ(first->body, tag);
    ASSERT_EQ(second->path, SessionManager::kEchoPath);
    ASSERT_EQ(second->body.size(), 12u);
    EXPECT_EQ(static_cast<long long>(netmsg::LoadLE64(second->body.data() + 4)), stampedAt);
  }

  // Polls once a millisecond and returns the first event. When time runs out it returns the buffer
  // as it was made, which the tests read as kNone; timeouts of 50 ms are used that way to show
  // that nothing more comes.
  netmsg::SessionEventBuffer NextEvent(std::chrono::milliseconds timeout = 5s) {
    netmsg::SessionEventBuffer event;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!manager_->Receive(event) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(1ms);
    }
    return event;
  }

  // True when the state reaches the value within the time.
  bool WaitForState(int state) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (manager_->GetState() != state && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(1ms);
    }
    return manager_->GetState() == state;
  }

  // In milliseconds. Atomic because the test steps it while the worker reads it.
  std::atomic<long long> now_{1700000000000};
  Tavik::TimeSource previous_;
  std::unique_ptr<SessionManager> manager_;
};

// Builds the manager by hand because Create would already call Init, and the refusals before Init
// are checked too.
TEST_F(SessionManagerTest, RefusesWorkOutsideItsStates) {
  manager_ = std::make_unique<SessionManager>(session_test::kLinkKey);
  EXPECT_EQ(manager_->GetState(), netmsg::kSessionIdle);
  EXPECT_EQ(manager_->Start(), -1);
  EXPECT_EQ(manager_->Stop(), -1);
  ASSERT_EQ(manager_->Init(), 0);
  EXPECT_EQ(manager_->GetState(), netmsg::kSessionReady);
  EXPECT_EQ(manager_->Send(kTable, "body", 4), -1);
  netmsg::SessionEventBuffer event;
  EXPECT_FALSE(manager_->Receive(event));
  EXPECT_TRUE(manager_->Addr_IsEmpty());
  manager_->Addr_Append("127.0.0.1", 1);
  EXPECT_FALSE(manager_->Addr_IsEmpty());
  manager_->Addr_Reset();
  EXPECT_TRUE(manager_->Addr_IsEmpty());
  manager_->Clear();
  EXPECT_EQ(manager_->GetState(), netmsg::kSessionIdle);
}

TEST_F(SessionManagerTest, ExchangesMessagesAndKeepsShortBodiesAndEchoRepliesToItself) {
  LoopbackListener listener;
  auto peer = Connect(listener);
  ASSERT_NE(peer, nullptr);

  const std::string request = Opcode(10030010) + "enter";
  ASSERT_EQ(manager_->Send(kTable, request.data(), static_cast<int>(request.size())), 0);
  const auto frame = peer->ReadFrame();
  ASSERT_TRUE(frame.has_value());
  EXPECT_EQ(frame->path, kTable);
  EXPECT_EQ(frame->body, request);

  const std::string echoLike = EchoReply(now_.load()) + "!";
  ASSERT_TRUE(peer->SendMessage(0, kTable, "abc"));               // under 4 bytes: dropped
  ASSERT_TRUE(peer->SendMessage(0, kTable, Opcode(10030011)));    // 4 bytes: queued
  ASSERT_TRUE(peer->SendMessage(1, {0, 0, 1032}, echoLike));      // 13 bytes: an ordinary message
  ASSERT_TRUE(peer->SendMessage(1, {0, 0, 1032}, EchoReply(0)));  // consumed
  // The header names slot 0 without a path, so the client has to supply kTable from the earlier
  // frames. Being last, it also marks the end: once it is delivered, an empty queue means the
  // missing bodies were not merely late.
  ASSERT_TRUE(peer->SendPlain(PlainFrame(CachedPath(0), {}, "last")));
  const std::vector<std::pair<PROCPATH, std::string>> expected = {
      {kTable, Opcode(10030011)}, {{0, 0, 1032}, echoLike}, {kTable, "last"}};
  for (const auto& [path, body] : expected) {
    const netmsg::SessionEventBuffer event = NextEvent();
    ASSERT_EQ(event.type, SessionEventType::kMessage);
    EXPECT_EQ(event.path, path);
    EXPECT_EQ(std::string(event.data.begin(), event.data.end()), body);
  }
  netmsg::SessionEventBuffer none;
  EXPECT_FALSE(manager_->Receive(none));
}

TEST_F(SessionManagerTest, RefusesBodiesThatDoNotFitAFrame) {
  LoopbackListener listener;
  auto peer = Connect(listener);
  ASSERT_NE(peer, nullptr);
  std::vector<char> body(netmsg::kMaxSendBody + 1, 'b');
  EXPECT_EQ(manager_->Send(kTable, body.data(), -1), -1);
  EXPECT_EQ(manager_->Send(kTable, body.data(), netmsg::kMaxSendBody + 1), -1);
  EXPECT_EQ(manager_->Send(kTable, nullptr, 4), -1);
  // The longest body still fits with its path: a frame of exactly 10,000,000 bytes.
  ASSERT_EQ(manager_->Send(kTable, body.data(), netmsg::kMaxSendBody), 0);
  // kTable has not been sent on this link before, so its path must travel along, which makes this
  // the largest case. The longer timeout allows for the millions of bytes.
  const auto frame = peer->ReadFrame(10s);
  ASSERT_TRUE(frame.has_value());
  EXPECT_TRUE(frame->pathTravelled);
  // The length field leaves out the 4 header bytes, so a full frame carries 9,999,996 in it.
  EXPECT_EQ(4 + static_cast<int>(frame->header & netmsg::kFrameLengthMask), netmsg::kMaxFrameBytes);
  EXPECT_EQ(frame->body.size(), static_cast<std::size_t>(netmsg::kMaxSendBody));
}

TEST_F(SessionManagerTest, ReusesSlotsAndCopesWithFramesSplitAtEveryByte) {
  LoopbackListener listener;
  auto peer = Connect(listener);  // the echo took slot 7
  ASSERT_NE(peer, nullptr);
  // Client to server: new paths take slots 6, 5, ...; a repeated path travels no more.
  const std::vector<std::pair<PROCPATH, int>> sends = {
      {{1, 0, 0}, 6}, {{2, 0, 0}, 5}, {{1, 0, 0}, 6}, {{3, 0, 0}, 4}, {{0, 0, 1032}, 7}};
  // Slots are handed out downwards from 7, so the third send finds {1, 0, 0} again in slot 6 and
  // {3, 0, 0} gets 4. The last path is the echo's, still in slot 7.
  for (const auto& [path, slot] : sends) {
    ASSERT_EQ(manager_->Send(path, "body", 4), 0);
    const auto frame = peer->ReadFrame();
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->path, path);
    EXPECT_EQ(static_cast<int>(frame->header >> 24 & 7), slot);
  }
  // Server to client, one byte a write: stored paths, a reused slot and a second path that only updates its slot.
  const PROCPATH scene{1, 2, 0}, table{1, 2, 3}, other{4, 4, 4};
  // Frame 1 stores scene in slot 2 and frame 2 reuses it. Frame 3 overwrites slot 2 with table and
  // puts other in slot 3; its own message belongs to the first path, table. Frame 4 reads slot 3,
  // frame 5 the new slot 2. The last body is 304 bytes, so its length needs more than the lowest
  // header byte.
  const std::string stream =
      PlainFrame(FirstPath(2), {scene}, Opcode(1) + "a") + PlainFrame(CachedPath(2), {}, Opcode(2)) +
      PlainFrame(FirstPath(2) | 3u << 28 | netmsg::kSecondPathFollows, {table, other}, Opcode(3)) +
      PlainFrame(CachedPath(3), {}, Opcode(4)) + PlainFrame(CachedPath(2), {}, Opcode(5) + std::string(300, 'x'));
  ASSERT_TRUE(peer->SendPlain(stream, true));
  const std::vector<std::pair<PROCPATH, std::string>> expected = {{scene, Opcode(1) + "a"},
                                                                  {scene, Opcode(2)},
                                                                  {table, Opcode(3)},
                                                                  {other, Opcode(4)},
                                                                  {table, Opcode(5) + std::string(300, 'x')}};
  for (const auto& [path, body] : expected) {
    const netmsg::SessionEventBuffer event = NextEvent();
    ASSERT_EQ(event.type, SessionEventType::kMessage);
    EXPECT_EQ(event.path, path);
    EXPECT_EQ(std::string(event.data.begin(), event.data.end()), body);
  }
}

TEST_F(SessionManagerTest, EchoEveryTenSecondsMeasuresTheLink) {
  LoopbackListener listener;
  auto peer = Connect(listener);
  ASSERT_NE(peer, nullptr);
  const long long firstEcho = now_.load();
  EXPECT_EQ(manager_->GetDelayLevel(), 0);  // nothing received yet

  now_ += 9999;
  Wake(*peer, "early");  // no echo yet, nor with the clock at 9,999 ms after the first (its stamp would show)
  now_ += 1;
  ExpectWakeAndEcho(*peer, "due", firstEcho + 10000);

  struct Case {
    int delay;
    int level;
  };
  // Each bound is tried on both sides: 299 ms is still level 5 and 300 ms is level 4. From 2000 ms
  // on the level is 0, the same as with nothing measured.
  const Case cases[] = {{0, 5},    {299, 5},  {300, 4},  {599, 4},  {600, 3}, {999, 3},
                        {1000, 2}, {1499, 2}, {1500, 1}, {1999, 1}, {2000, 0}};
  for (const Case& c : cases) {
    // The marker behind the reply shows that the reply has been handled.
    ASSERT_TRUE(peer->SendMessage(7, SessionManager::kEchoPath, EchoReply(now_.load() - c.delay)));
    ASSERT_TRUE(peer->SendMessage(0, kTable, Opcode(1)));
    ASSERT_EQ(NextEvent().type, SessionEventType::kMessage);
    EXPECT_EQ(manager_->GetDelayMS(), c.delay);
    EXPECT_EQ(manager_->GetDelayLevel(), c.level) << "delay " << c.delay;
  }
  // The last case left level 0, so a quick reply is needed first; otherwise the fall to 0 below
  // would show nothing.
  ASSERT_TRUE(peer->SendMessage(7, SessionManager::kEchoPath, EchoReply(now_.load() - 100)));
  ASSERT_TRUE(peer->SendMessage(0, kTable, Opcode(1)));
  ASSERT_EQ(NextEvent().type, SessionEventType::kMessage);
  // Past 20 seconds the measurement has expired. No pass of the worker is awaited, so the getters
  // must give these answers whether or not one has run since the step.
  now_ += 20001;
  EXPECT_EQ(manager_->GetDelayLevel(), 0);
  EXPECT_EQ(manager_->GetDelayMS(), -1);
}

// The limit is 20 seconds since the last message that counted. What the client itself sends does
// not extend it: at 19,999 ms a body and an echo still go out, and one millisecond later the link
// is lost.
TEST_F(SessionManagerTest, SilenceLosesTheLinkOnlyAfterAFirstMessage) {
  LoopbackListener listener;
  auto peer = Connect(listener);
  ASSERT_NE(peer, nullptr);
  // Nothing received, then only a body too short to count: silence never ends the link.
  // The echo shows that the poll ran past its silence check.
  now_ += 60000;
  ExpectWakeAndEcho(*peer, "one", now_.load());
  ASSERT_TRUE(peer->SendMessage(0, kTable, "abc"));
  std::this_thread::sleep_for(20ms);
  now_ += 60000;
  ExpectWakeAndEcho(*peer, "two", now_.load());
  EXPECT_EQ(manager_->GetState(), netmsg::kSessionConnected);

  ASSERT_TRUE(peer->SendMessage(0, kTable, Opcode(1)));
  // Waiting for the event ties the message to the clock before the step; otherwise it might be
  // timed 19,999 ms later.
  ASSERT_EQ(NextEvent().type, SessionEventType::kMessage);
  now_ += 19999;
  ExpectWakeAndEcho(*peer, "three", now_.load());
  EXPECT_EQ(manager_->GetState(), netmsg::kSessionConnected);
  now_ += 1;
  manager_->Send(kWakePath, "four", 4);  // any pass now ends the link, perhaps before this is queued
  EXPECT_EQ(NextEvent().type, SessionEventType::kDisconnected);
  EXPECT_EQ(manager_->GetState(), netmsg::kSessionDisconnected);
  EXPECT_TRUE(peer->WaitClosed());
  EXPECT_EQ(NextEvent(50ms).type, SessionEventType::kNone);
}

TEST_F(SessionManagerTest, PeerClosingDisconnectsAndStartReturnsToTheRememberedAddress) {
  LoopbackListener first;
  LoopbackListener second;
  auto peer = Connect(first);
  ASSERT_NE(peer, nullptr);
  manager_->Addr_Append("127.0.0.1", second.port());
  peer->Close();
  EXPECT_EQ(NextEvent().type, SessionEventType::kDisconnected);
  EXPECT_EQ(manager_->GetState(), netmsg::kSessionDisconnected);
  EXPECT_EQ(NextEvent(50ms).type, SessionEventType::kNone);

  // The remembered address alone, although the list now holds two.
  ASSERT_EQ(manager_->Start(), 0);
  auto again = first.Accept();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(NextEvent().type, SessionEventType::kConnected);
  EXPECT_EQ(second.Accept(50ms), nullptr);

  // Resetting the list also drops the remembered address. This Start comes while connected: the
  // old link is closed without a disconnected event, and the next event is already the new
  // connection.
  manager_->Addr_Reset();
  manager_->Addr_Append("127.0.0.1", second.port());
  ASSERT_EQ(manager_->Start(), 0);
  auto other = second.Accept();
  EXPECT_NE(other, nullptr);
  EXPECT_EQ(NextEvent().type, SessionEventType::kConnected);
  EXPECT_TRUE(again->WaitClosed());
}

TEST_F(SessionManagerTest, EveryFailedStartEndsInOneConnectFailedEvent) {
  Create();
  const unsigned short closed = session_test::ClosedPort();
  const std::vector<std::vector<unsigned short>> lists = {{}, {closed}, {0, 65535}, {closed, closed}};
  for (const auto& ports : lists) {
    manager_->Addr_Reset();
    for (unsigned short port : ports) {
      manager_->Addr_Append("127.0.0.1", port);
    }
    // Start returns 0 even with an empty list; failure is told only by the event. Two dead
    // addresses still give one event, not two.
    ASSERT_EQ(manager_->Start(), 0);
    EXPECT_EQ(NextEvent().type, SessionEventType::kConnectFailed) << ports.size() << " ports";
    EXPECT_EQ(manager_->GetState(), netmsg::kSessionDisconnected);
    EXPECT_EQ(NextEvent(50ms).type, SessionEventType::kNone);
  }
}

TEST_F(SessionManagerTest, FirstOfTwoAddressesWinsAndTheOtherIsClosed) {
  LoopbackListener one;
  LoopbackListener two;
  // One name yields both addresses, so they belong to the same attempt. The host and port asked
  // for are ignored.
  Create([&](const std::string&, unsigned short) { return std::vector{one.address(), two.address()}; });
  manager_->Addr_Append("servers", 8000);
  ASSERT_EQ(manager_->Start(), 0);
  auto first = one.Accept();
  auto second = two.Accept();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(NextEvent().type, SessionEventType::kConnected);
  // The winner gets the echo; the loser is closed.
  const bool firstWon = first->ReadFrame().has_value();
  // No frame from the first means that it was closed, since the client sends its echo on the
  // winner only.
  PeerConnection& loser = firstWon ? *second : *first;
  EXPECT_TRUE(loser.WaitClosed());
  if (!firstWon) {
    ExpectEcho(*second, now_.load());
  }
  EXPECT_EQ(NextEvent(50ms).type, SessionEventType::kNone);
  manager_->Clear();  // before the listeners its resolver names go
}

// Holds the resolution of one Start until a second Start has begun, then lets the stale answer in.
// It must neither open a connection nor raise an event.
TEST_F(SessionManagerTest, ResolutionOutrunByANewStartIsDropped) {
  LoopbackListener old;
  LoopbackListener fresh;
  std::mutex mutex;
  std::condition_variable changed;
  bool resolving = false;
  bool release = false;
  Create([&](const std::string& host, unsigned short) {
    if (host != "old") {
      return std::vector{fresh.address()};
    }
    // The resolver signals that it is inside before it waits; without that, Stop could come before
    // there was a resolution to outrun.
    std::unique_lock lock(mutex);
    resolving = true;
    changed.notify_all();
    changed.wait(lock, [&] { return release; });
    return std::vector{old.address()};
  });
  manager_->Addr_Append("old", 8000);
  ASSERT_EQ(manager_->Start(), 0);
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, 5s, [&] { return resolving; }));
  }
  manager_->Stop();
  manager_->Addr_Reset();
  manager_->Addr_Append("new", 8000);
  ASSERT_EQ(manager_->Start(), 0);
  {
    std::lock_guard lock(mutex);
    release = true;
  }
  changed.notify_all();
  auto peer = fresh.Accept();
  EXPECT_NE(peer, nullptr);
  EXPECT_EQ(NextEvent().type, SessionEventType::kConnected);
  EXPECT_EQ(old.Accept(50ms), nullptr);
  EXPECT_EQ(NextEvent(50ms).type, SessionEventType::kNone);
  manager_->Clear();  // before the resolver's state goes
}

TEST_F(SessionManagerTest, StartAndStopWhileMessagesPourIn) {
  LoopbackListener listener;
  std::atomic<bool> done{false};
  // Serves one connection at a time and sends until the client closes it, going through eight
  // slots in turn. The 100 ms limit on Accept lets the thread notice done when nobody connects.
  std::thread flood([&] {
    while (!done.load()) {
      auto peer = listener.Accept(100ms);
      for (int n = 0; peer != nullptr && !done.load(); ++n) {
        if (!peer->SendMessage(n % 8, {n % 8, 0, 0}, Opcode(static_cast<std::uint32_t>(n)) + "payload")) {
          break;
        }
      }
    }
  });
  Create();
  manager_->Addr_Append("127.0.0.1", listener.port());
  for (int round = 0; round < 20; ++round) {
    ASSERT_EQ(manager_->Start(), 0);
    // Nothing from before the Start survives it: the first event is the new connection.
    ASSERT_EQ(NextEvent().type, SessionEventType::kConnected) << "round " << round;
    // Takes 1 to 5 messages (round 0 takes 1, round 4 takes 5, round 5 takes 1 again), so Stop
    // falls at different points of the stream.
    for (int k = 0; k < round % 5 + 1; ++k) {
      ASSERT_EQ(NextEvent().type, SessionEventType::kMessage);
    }
    manager_->Stop();
  }
  ASSERT_EQ(manager_->Start(), 0);
  ASSERT_EQ(NextEvent().type, SessionEventType::kConnected);
  ASSERT_EQ(NextEvent().type, SessionEventType::kMessage);
  manager_->Clear();  // while the worker delivers
  EXPECT_EQ(manager_->GetState(), netmsg::kSessionIdle);
  // Set only after Clear, so that the flood is still running while the client shuts down. The join
  // must come before the listener goes out of scope.
  done = true;
  flood.join();
}

}  // namespace
