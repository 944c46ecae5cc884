#include "session/socket_thread.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "loopback_peer.h"
#include "session/socket_event.h"

namespace {

using namespace std::chrono_literals;
using session_test::LoopbackListener;

// Runs a call on the worker and waits for its result.
template <class Call>
auto OnWorker(netmsg::SocketThread& thread, Call call) {
  std::promise<decltype(call())> result;
  auto future = result.get_future();
  thread.QueueCallback([&] { result.set_value(call()); });
  EXPECT_EQ(future.wait_for(2s), std::future_status::ready) << "the worker did not run the callback";
  return future.get();
}

// Records what a socket reports; can let go of the socket from inside a report.
class RecordingSink : public netmsg::ISocketEvent {
 public:
  void OnConnected(netmsg::SocketItem*, int error) override {
    std::lock_guard lock(mutex_);
    connects.push_back(error);
    changed_.notify_all();
  }
  void OnClosed(netmsg::SocketItem*, int error) override {
    std::lock_guard lock(mutex_);
    ++closes;
    changed_.notify_all();
  }
  int OnReceived(netmsg::SocketItem* socket, char* buffer, int length) override {
    std::lock_guard lock(mutex_);
    received.assign(buffer, static_cast<std::size_t>(length));
    capacity = socket->receiveCapacity();
    ++reads;
    if (deleteOnReceive != nullptr) {
      deleteOnReceive->DeleteSocket(socket);
    }
    changed_.notify_all();
    return length;  // keep everything: received is the whole stream so far
  }

  template <class Predicate>
  bool WaitUntil(Predicate done) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, 5s, done);
  }

  std::vector<int> connects;
  std::atomic<int> closes{0};
  std::atomic<int> reads{0};
  int capacity = 0;
  std::string received;
  netmsg::SocketThread* deleteOnReceive = nullptr;

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
};

class SocketThreadTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(thread_.Init(), 0); }
  void TearDown() override { thread_.Clear(); }

  // A socket connected to the listener, seen from both ends.
  netmsg::SocketItem* Connect(LoopbackListener& listener, std::unique_ptr<session_test::PeerConnection>& peer) {
    netmsg::SocketItem* socket = OnWorker(thread_, [&] {
      netmsg::SocketItem* created = thread_.CreateSocket(&sink_);
      EXPECT_EQ(created->Connect(listener.address()), 0);
      return created;
    });
    peer = listener.Accept();
    EXPECT_NE(peer, nullptr);
    if (peer != nullptr) {
      peer->SetUnciphered();
    }
    EXPECT_TRUE(sink_.WaitUntil([&] { return !sink_.connects.empty(); }));
    EXPECT_EQ(sink_.connects, std::vector<int>{0});
    return socket;
  }

  static netmsg::SocketBuffer Bytes(const std::string& text) {
    netmsg::SocketBuffer buffer;
    buffer.data.assign(text.begin(), text.end());
    return buffer;
  }

  netmsg::SocketThread thread_;
  RecordingSink sink_;
};

TEST_F(SocketThreadTest, CallbacksRunAtOnceAndNestedOnesInTheSamePass) {
  // The poll stays with the worker until the fixture stops it, after this body has returned: what it counts is
  // shared with it, not left on this body's stack.
  auto passes = std::make_shared<std::atomic<int>>(0);
  thread_.AppendPoll([passes] { ++*passes; });
  auto seen = std::make_shared<std::promise<std::pair<int, int>>>();
  auto result = seen->get_future();
  const auto started = std::chrono::steady_clock::now();
  thread_.QueueCallback([this, passes, seen] {
    const int outer = passes->load();
    thread_.QueueCallback([passes, seen, outer] { seen->set_value({outer, passes->load()}); });
  });
  // The worker waits up to 5 s in select; a queued callback must not wait that out.
  ASSERT_EQ(result.wait_for(2s), std::future_status::ready);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
  const auto [outer, inner] = result.get();
  EXPECT_EQ(outer, inner);  // polls run only once the pass's callbacks are done
}

TEST_F(SocketThreadTest, BytesLeaveInOrderThroughPartialWrites) {
  LoopbackListener listener;
  std::unique_ptr<session_test::PeerConnection> peer;
  netmsg::SocketItem* socket = Connect(listener, peer);
  // The peer reads nothing yet, so the first buffer outgrows the socket's send space and is only partly written.
  std::string expected;
  std::vector<std::string> parts;
  for (int part = 0; part < 3; ++part) {
    std::string bytes(part == 0 ? 8 << 20 : 1000 + part, '\0');
    for (std::size_t k = 0; k < bytes.size(); ++k) {
      bytes[k] = static_cast<char>('a' + (k * 7 + static_cast<std::size_t>(part)) % 26);
    }
    expected += bytes;
    parts.push_back(std::move(bytes));
  }
  const bool queued = OnWorker(thread_, [&] {
    socket->Send(Bytes(parts[0]));
    const bool partial = socket->HasQueuedData();
    socket->Send(Bytes(parts[1]));
    socket->Send(Bytes(parts[2]));
    return partial;
  });
  EXPECT_TRUE(queued);
  std::string got;
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (got.size() < expected.size() && std::chrono::steady_clock::now() < deadline) {
    got += peer->ReadRaw(expected.size() - got.size());
  }
  EXPECT_EQ(got.size(), expected.size());
  EXPECT_TRUE(got == expected) << "bytes reordered, repeated or lost";
}

TEST_F(SocketThreadTest, PeerClosingIsReportedOnceWithoutSpinning) {
  LoopbackListener listener;
  std::unique_ptr<session_test::PeerConnection> peer;
  netmsg::SocketItem* socket = Connect(listener, peer);
  peer->Close();
  ASSERT_TRUE(sink_.WaitUntil([&] { return sink_.closes == 1; }));
  // Writing to the closed peer must neither end the process (SIGPIPE) nor report a second time.
  OnWorker(thread_, [&] {
    for (int k = 0; k < 20; ++k) {
      socket->Send(Bytes(std::string(100000, 'x')));
    }
    return 0;
  });
  auto passes = std::make_shared<std::atomic<int>>(0);  // the poll outlives this body
  thread_.AppendPoll([passes] { ++*passes; });
  std::this_thread::sleep_for(200ms);
  EXPECT_LE(passes->load(), 3);  // a closed socket is no longer watched
  EXPECT_EQ(sink_.closes, 1);
  EXPECT_EQ(socket->state(), netmsg::SocketItem::State::kClosed);
}

TEST_F(SocketThreadTest, ReceiveBufferGrowsByStepsThenDoubles) {
  LoopbackListener listener;
  std::unique_ptr<session_test::PeerConnection> peer;
  Connect(listener, peer);
  const std::string message(1500, 'm');
  ASSERT_TRUE(peer->SendRaw(message));
  ASSERT_TRUE(sink_.WaitUntil([&] { return sink_.received.size() == message.size(); }));
  EXPECT_EQ(sink_.received, message);
  EXPECT_EQ(sink_.capacity, 2048);
}

TEST_F(SocketThreadTest, SocketLetGoDuringAReportHearsNothingMore) {
  LoopbackListener listener;
  std::unique_ptr<session_test::PeerConnection> peer;
  Connect(listener, peer);
  sink_.deleteOnReceive = &thread_;
  ASSERT_TRUE(peer->SendRaw("first"));
  ASSERT_TRUE(sink_.WaitUntil([&] { return sink_.reads == 1; }));
  peer->SendRaw("second");
  peer->Close();
  // The socket is destroyed at the next pass; wait for two passes to be sure.
  for (int pass = 0; pass < 2; ++pass) {
    OnWorker(thread_, [] { return 0; });
  }
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(sink_.reads, 1);
  EXPECT_EQ(sink_.closes, 0);
}

TEST_F(SocketThreadTest, DescriptorTooLargeForTheSetFailsTheConnect) {
  // Fill the descriptor table up to the set size, so that the socket's descriptor lands beyond it.
  std::vector<int> fillers;
  for (;;) {
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
      break;
    }
    fillers.push_back(fd);
    if (fd >= FD_SETSIZE) {
      break;
    }
  }
  if (fillers.empty() || fillers.back() < FD_SETSIZE) {
    for (int fd : fillers) {
      ::close(fd);
    }
    GTEST_SKIP() << "the descriptor limit is below the set size";
  }
  ::close(fillers.back());  // the next descriptor is exactly FD_SETSIZE
  fillers.pop_back();
  LoopbackListener listener;  // takes FD_SETSIZE itself; the socket gets the one after
  const int result = OnWorker(thread_, [&] {
    netmsg::SocketItem* socket = thread_.CreateSocket(&sink_);
    const int error = socket->Connect(listener.address());
    thread_.DeleteSocket(socket);
    return error;
  });
  for (int fd : fillers) {
    ::close(fd);
  }
  EXPECT_EQ(result, -EMFILE);
  EXPECT_TRUE(sink_.connects.empty());
}

TEST(SocketThread, ClearOnAStoppedThreadDoesNothing) {
  netmsg::SocketThread thread;
  thread.Clear();
  EXPECT_FALSE(thread.running());
  ASSERT_EQ(thread.Init(), 0);
  EXPECT_TRUE(thread.running());
  thread.Clear();
  thread.Clear();
  EXPECT_FALSE(thread.running());
}

}  // namespace
