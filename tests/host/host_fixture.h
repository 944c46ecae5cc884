// The fixture of the JVM tests: the test JVM with the client's entry points bound, a reset Java host and a sink
// that writes down every callback with the thread it came on.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/jni/host_callback_sink.h"
#include "host/jni/jni_entry_points.h"
#include "java_host.h"

namespace host_test {

class RecordingSink : public host::jni::IHostCallbackSink {
 public:
  struct Event {
    std::string what;
    std::thread::id thread;
  };

  // Runs inside the head callback, on the host's thread; what it returns is written down with the event.
  std::function<std::string()> duringHead;

  void OnLoginSuccess() override { Add("login"); }
  void OnShareSuccess() override { Add("share"); }
  void OnExit() override { Add("exit"); }
  void OnUserHeadSuccess(std::string id, std::string path) override {
    std::string what = "head " + id + " " + path;
    if (duringHead) {
      what += " / " + duringHead();
    }
    Add(what);
  }
  void OnQrCodeSuccess(std::string path) override { Add("qr " + path); }

  // The events once there are at least count of them, or what there is after ten seconds.
  std::vector<Event> WaitFor(std::size_t count) {
    std::unique_lock lock(lock_);
    arrived_.wait_for(lock, std::chrono::seconds(10), [&] { return events_.size() >= count; });
    return events_;
  }

 private:
  void Add(std::string what) {
    const std::lock_guard guard(lock_);
    events_.push_back({std::move(what), std::this_thread::get_id()});
    arrived_.notify_all();
  }

  std::mutex lock_;
  std::condition_variable arrived_;
  std::vector<Event> events_;
};

class HostJvmTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(JNI_OnLoad(TestVm(), nullptr), 0x10004);
    JavaHost::BindNatives();
    JavaHost::Reset();
    host::jni::SetHostCallbackSink(sink_);
  }

  void TearDown() override {
    host::jni::SetHostCallbackSink(nullptr);
    EXPECT_FALSE(Env()->ExceptionCheck()) << "no Java exception is left pending";
  }

  std::shared_ptr<RecordingSink> sink_ = std::make_shared<RecordingSink>();
};

}  // namespace host_test
