#include "app/audio_recorder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <tinyxml2.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "app/fake_host_device.h"
#include "engine/scratch_folder.h"
#include "engine/system/clock.h"
#include "engine/system/file_utils.h"

namespace {

class AudioRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    writable_ = engine::FileUtils::instance().WritablePath();
    engine::FileUtils::instance().SetWritablePath(folder_.path().string());
    app::SetHostDevice(host_);
    engine::Clock::Replace([this] { return now_; }, 0);
  }
  void TearDown() override {
    engine::FileUtils::instance().SetWritablePath(writable_);
    engine::Clock::Restore();
    app::SetHostDevice(nullptr);
  }

  std::string File(const std::string& name) const { return folder_.File(name); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(folder_.path() / name); }

  // The (user, serial) pairs of the index, in order.
  std::vector<std::pair<int, unsigned>> Index() const {
    std::vector<std::pair<int, unsigned>> entries;
    tinyxml2::XMLDocument document;
    if (document.LoadFile(File("audioCache.xml").c_str()) != tinyxml2::XML_SUCCESS) {
      return entries;
    }
    for (auto* e = document.RootElement()->FirstChildElement("audio"); e != nullptr;
         e = e->NextSiblingElement("audio")) {
      entries.emplace_back(e->IntAttribute("UserId"), e->UnsignedAttribute("FileSn"));
    }
    return entries;
  }

  std::string writable_;
  engine_test::ScratchFolder folder_{"audio_recorder_test"};
  std::shared_ptr<app_test::FakeHostDevice> host_ = std::make_shared<app_test::FakeHostDevice>();
  int64_t now_ = 1'000'000;
  CAudioRecorderImpl recorder_;
};

TEST_F(AudioRecorderTest, RecordingsUnderASecondAreRefusedButStayIndexed) {
  ASSERT_TRUE(recorder_.StartRecorder(7, 100));
  EXPECT_FALSE(recorder_.StartRecorder(7, 101));
  ASSERT_EQ(host_->recordings.size(), 1u);
  EXPECT_EQ(host_->recordings[0], File("7_100.amr"));
  now_ += 999;
  RecorderInfo info{1, 2, 3};
  EXPECT_FALSE(recorder_.StopRecorder(info));
  EXPECT_EQ(info.user, 1);
  EXPECT_EQ(host_->stops, 1);

  ASSERT_TRUE(recorder_.StartRecorder(-3, 4000000000u));
  now_ += 1000;
  ASSERT_TRUE(recorder_.StopRecorder(info));
  EXPECT_EQ(info.user, -3);
  EXPECT_EQ(info.serial, 4000000000u);
  EXPECT_EQ(info.durationMilliseconds, 1000u);
  EXPECT_FALSE(recorder_.StopRecorder(info));
  EXPECT_EQ(Index(), (std::vector<std::pair<int, unsigned>>{{7, 100}, {-3, 4000000000u}}));

  host_->recorderStarts = false;
  EXPECT_FALSE(recorder_.StartRecorder(8, 1));
  EXPECT_FALSE(recorder_.StopRecorder(info));
}

TEST_F(AudioRecorderTest, ReceivedMessagesAreWrittenOnlyWhenWholeAndInOrder) {
  EXPECT_FALSE(recorder_.SaveRecorder(1, 1, 3, 1, 0, 3, "abc"));
  EXPECT_FALSE(Exists("1_1.amr"));

  // One chunk short of its announced length never completes.
  recorder_.StartSaveRecorder(2, 5);
  const std::string short499(499, 'a');
  EXPECT_TRUE(recorder_.SaveRecorder(2, 5, 500, 1, 0, 499, short499.data()));
  EXPECT_TRUE(recorder_.IsSavingRecorder(2, 5));
  EXPECT_FALSE(Exists("2_5.amr"));

  // Chunk 2 before chunk 1 is dropped; in order the message completes, bytes unchanged, zeros included.
  recorder_.StartSaveRecorder(3, 9);
  recorder_.StartSaveRecorder(3, 9);
  const char first[] = {'x', '\0'};
  EXPECT_TRUE(recorder_.SaveRecorder(3, 9, 5, 3, 0, 2, first));
  EXPECT_TRUE(recorder_.SaveRecorder(3, 9, 5, 3, 2, 1, "z"));
  EXPECT_TRUE(recorder_.SaveRecorder(3, 9, 5, 3, 1, 2, "yy"));
  EXPECT_TRUE(recorder_.IsSavingRecorder(3, 9));
  EXPECT_TRUE(recorder_.SaveRecorder(3, 9, 5, 3, 2, 1, "z"));
  EXPECT_FALSE(recorder_.IsSavingRecorder(3, 9));
  AudioFile bytes;
  ASSERT_TRUE(recorder_.GetRecorderContext(3, 9, bytes));
  EXPECT_EQ(std::string(bytes.data.get(), bytes.size), std::string("x\0yyz", 5));
  EXPECT_TRUE(recorder_.IsRecorderExist(3, 9));
  EXPECT_FALSE(recorder_.IsRecorderExist(2, 5));
  EXPECT_EQ(Index(), (std::vector<std::pair<int, unsigned>>{{3, 9}}));
}

TEST_F(AudioRecorderTest, AFailedWriteLeavesTheMessageIncomplete) {
  // The message's file is a folder here, so no byte can be written.
  std::filesystem::create_directory(folder_.path() / "4_4.amr");
  recorder_.StartSaveRecorder(4, 4);
  EXPECT_TRUE(recorder_.SaveRecorder(4, 4, 2, 1, 0, 2, "ok"));
  EXPECT_TRUE(recorder_.IsSavingRecorder(4, 4));
  EXPECT_TRUE(Index().empty());
}

TEST_F(AudioRecorderTest, ClearingTheCacheDeletesEveryIndexedFileAndTheIndex) {
  ASSERT_TRUE(recorder_.StartRecorder(1, 10));
  std::ofstream(File("1_10.amr")) << "recorded";
  now_ += 1500;
  RecorderInfo info;
  ASSERT_TRUE(recorder_.StopRecorder(info));
  recorder_.StartSaveRecorder(2, 20);
  ASSERT_TRUE(recorder_.SaveRecorder(2, 20, 4, 1, 0, 4, "abcd"));
  std::ofstream(File("9_9.amr")) << "not indexed";
  ASSERT_TRUE(Exists("2_20.amr"));

  recorder_.ClearCache();
  EXPECT_FALSE(Exists("1_10.amr"));
  EXPECT_FALSE(Exists("2_20.amr"));
  EXPECT_FALSE(Exists("audioCache.xml"));
  EXPECT_TRUE(Exists("9_9.amr"));
  recorder_.ClearCache();
}

TEST_F(AudioRecorderTest, ADamagedIndexKeepsItsReadableEntriesAndWorksAgain) {
  const std::string good =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n    <audio UserId=\"1\" FileSn=\"10\"/>\n"
      "    <audio UserId=\"2\" FileSn=\"20\"/>\n    <audio UserId=\"3\" FileSn=\"30\"/>\n</root>\n";
  using Entries = std::vector<std::pair<int, unsigned>>;
  const struct {
    const char* name;
    std::string index;
    Entries kept;
  } cases[] = {
      {"truncated at half", good.substr(0, good.size() / 2), {{1, 10}}},
      {"random garbage", "\x93\x01\xff<<audio&&", {}},
      {"empty", "", {}},
      {"garbage in the middle",
       std::string(good).replace(good.find("FileSn=\"20\""), 11, "Fi\x01\x02<<"),
       {{1, 10}, {3, 30}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [user, serial] : Entries{{1, 10}, {2, 20}, {3, 30}, {5, 50}}) {
      std::ofstream(File(std::to_string(user) + "_" + std::to_string(serial) + ".amr")) << "voice";
    }
    std::ofstream(File("audioCache.xml"), std::ios::binary) << c.index;
    // A recording goes on being indexed, after what could be read of the damaged index.
    ASSERT_TRUE(recorder_.StartRecorder(5, 50));
    now_ += 1500;
    RecorderInfo info;
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(recorder_.StopRecorder(info));
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("voice index " + File("audioCache.xml") + " is damaged"), std::string::npos) << log;
    Entries expected = c.kept;
    expected.emplace_back(5, 50);
    EXPECT_EQ(Index(), expected);
    // And clearing deletes every file the index still names.
    recorder_.ClearCache();
    for (const auto& [user, serial] : expected) {
      EXPECT_FALSE(Exists(std::to_string(user) + "_" + std::to_string(serial) + ".amr")) << user;
    }
    EXPECT_FALSE(Exists("audioCache.xml"));
  }
}

TEST_F(AudioRecorderTest, AnIndexThatCannotBeWrittenSaysSo) {
  std::filesystem::create_directories(folder_.path() / "audioCache.xml" / "held");
  ASSERT_TRUE(recorder_.StartRecorder(6, 60));
  now_ += 1500;
  RecorderInfo info;
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(recorder_.StopRecorder(info)) << "the recording itself is kept and sent";
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("cannot write " + File("audioCache.xml")), std::string::npos) << log;
  recorder_.ClearCache();
  EXPECT_TRUE(Exists("audioCache.xml/held"));
}

}  // namespace
