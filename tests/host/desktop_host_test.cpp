// The desktop host: its kept identity, voice messages as AMR, the microphone's refusal, and the bridge's answers.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/scratch_folder.h"
#include "engine/system/main_queue.h"
#include "head_events.h"
#include "host/desktop/amr_codec.h"
#include "host/desktop/desktop_agent.h"
#include "host/desktop/identity_store.h"
#include "host/desktop/microphone_recorder.h"
#include "host/desktop/url_opener.h"
#include "services/event_ids.h"
#include "services/fake_screen.h"

namespace {

using namespace host::desktop;

// Gives the permission bits alone: a regular file's 0100600 masked with 0777 is 0600. The struct
// starts zeroed, so a failed stat yields 0 and cannot pass for 0600.
unsigned Mode(const std::string& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 0777;
}

TEST(DesktopIdentityTest, TheIdentityIsKeptPrivateAndStable) {
  engine_test::ScratchFolder folder("desktop_identity");
  const std::string file = folder.File(kIdentityFile);
  // With the mask cleared, the file's mode is purely what the code asks for. Under a mask of 077
  // even a file created with 0666 would end up 0600 and the check below would prove nothing.
  const mode_t old = ::umask(0);
  const std::string first = LoadOrCreateIdentity(folder.path().string());
  ::umask(old);
  EXPECT_EQ(first.size(), kIdentityLength);
  EXPECT_EQ(Mode(file), 0600u);
  EXPECT_EQ(LoadOrCreateIdentity(folder.path().string()), first);
  EXPECT_NE(LoadOrCreateIdentity(engine_test::ScratchFolder("desktop_identity_2").path().string()), first);

  ::chmod(file.c_str(), 0644);
  EXPECT_EQ(LoadOrCreateIdentity(folder.path().string()), first);
  EXPECT_EQ(Mode(file), 0600u) << "an older file is made private again";

  // Unusable content is replaced by a new identity, and the second load shows that the replacement
  // was written back, not just returned.
  std::ofstream(file) << "not an id\n";
  const std::string fresh = LoadOrCreateIdentity(folder.path().string());
  EXPECT_EQ(fresh.size(), kIdentityLength);
  EXPECT_NE(fresh, first);
  EXPECT_EQ(LoadOrCreateIdentity(folder.path().string()), fresh);

  // When the identity cannot be stored the answer is empty, so a player never gets an id that
  // would be different at the next start.
  EXPECT_EQ(LoadOrCreateIdentity(folder.File("no/such/folder")), "");
}

TEST(DesktopIdentityTest, ADamagedIdentityFileIsLoggedAndBlanksAroundAnIdAreNoDamage) {
  engine_test::ScratchFolder folder("desktop_identity_damaged");
  const std::string file = folder.File(kIdentityFile);
  const std::string id = "0123456789abcdef0123456789abcdef";
  // An editor's line end or blanks keep the player's identity.
  std::ofstream(file) << "  " << id << " \r\n";
  EXPECT_EQ(LoadOrCreateIdentity(folder.path().string()), id);

  // Half an id, bytes that are not text, and an empty file all count as damage. An empty file is
  // thus treated differently from a missing one as far as the log is concerned.
  for (const std::string& damaged : {id.substr(0, 16), std::string("\x01\x02\xff garbage"), std::string()}) {
    // Removes the file the previous pass left, so each damaged file is created from nothing.
    std::filesystem::remove_all(file);
    std::ofstream(file, std::ios::binary) << damaged;
    ::testing::internal::CaptureStderr();
    const std::string fresh = LoadOrCreateIdentity(folder.path().string());
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(fresh.size(), kIdentityLength);
    EXPECT_NE(log.find("the identity file " + file + " is damaged"), std::string::npos) << log;
    EXPECT_EQ(LoadOrCreateIdentity(folder.path().string()), fresh) << "the new one is kept";
  }
}

TEST(DesktopVoiceTest, SpeechSurvivesTheAmrRoundTripAndDamagedFilesAreRefused) {
  // The 50 extra samples do not fill a frame. At 8000 samples a second and 160 a frame, 8050
  // samples need 50.3 frames, so the last is filled up to make 51 and decoding returns 8160
  // samples, more than went in.
  std::vector<int16_t> tone(kAmrSampleRate + 50);
  for (std::size_t i = 0; i < tone.size(); ++i) {
    tone[i] = static_cast<int16_t>(8000 * std::sin(2 * M_PI * 440 * static_cast<double>(i) / kAmrSampleRate));
  }
  const std::string file = EncodeAmr(tone);
  ASSERT_EQ(file.substr(0, 6), "#!AMR\n");
  // 51 frames of 12.2 kbit/s: one header byte and 31 bytes of speech each.
  EXPECT_EQ(file.size(), 6u + 51 * 32);
  const auto decoded = DecodeAmr(file);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->size(), 51u * kAmrFrameSamples);
  double energy = 0;
  // Measures a tenth of a second from the middle, away from the codec's start and the filled-up
  // end. A sine of height 8000 has a mean size of about 5093, so 1000 leaves ample room for lossy
  // coding and still rules out silence.
  for (std::size_t i = 4000; i < 4800; ++i) {
    energy += std::abs((*decoded)[i]);
  }
  EXPECT_GT(energy / 800, 1000) << "the tone is still heard";

  // Losing 3 bytes leaves the last frame with 29 of its 32; one incomplete frame refuses the whole
  // file.
  EXPECT_FALSE(DecodeAmr(file.substr(0, file.size() - 3)));
  EXPECT_FALSE(DecodeAmr("RIFF....WAVE"));
  // No speech is a valid message: it decodes to an empty list, which callers must tell apart from
  // the missing result of a damaged file.
  ASSERT_TRUE(DecodeAmr(EncodeAmr({})));
  EXPECT_TRUE(DecodeAmr(EncodeAmr({}))->empty());
}

TEST(DesktopVoiceTest, WithoutASoundSystemRecordingIsRefusedCleanly) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied because the pointer from getenv may no longer hold the old value once setenv has run.
  const std::string saved = before == nullptr ? "" : before;
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  MicrophoneRecorder microphone;
  EXPECT_FALSE(microphone.Start("/tmp/never.amr"));
  EXPECT_FALSE(microphone.IsRecording());
  EXPECT_FALSE(microphone.Stop());
  // An unset variable is removed again and not set to an empty text, so later tests in this
  // process find the environment as it was.
  if (before == nullptr) {
    ::unsetenv("SDL_AUDIODRIVER");
  } else {
    ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  }
}

// The scheme may be in capitals, but a host must follow it, and a blank or line end anywhere
// refuses the address. "--help" is in the table because it would read as an option if handed to a
// program.
TEST(DesktopUrlTest, OnlyWebAddressesAreOpened) {
  const struct {
    const char* url;
    bool opened;
  } cases[] = {
      {"http://example.org/", true},
      {"HTTPS://example.org/a?b=1&c=2", true},
      {"http://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"http://a b", false},
      {"http://a\n", false},
      {"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsWebAddress(c.url), c.opened) << c.url;
  }
  // The opener refuses on its own too, so a caller that did not ask IsWebAddress first gets the
  // same answer.
  EXPECT_FALSE(OpenWebAddress("file:///etc/passwd"));
}

class DesktopAgentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_->Reset();
    services::SetScreen(screen_);
  }
  // The screen is taken away before the leftovers run, so they cannot show anything on this test's
  // screen; draining keeps them out of the next test.
  void TearDown() override {
    services::SetScreen(nullptr);
    engine::MainQueue::instance().RunPending();
  }

  engine_test::ScratchFolder folder_{"desktop_agent"};
  std::shared_ptr<services_test::FakeScreen> screen_ = std::make_shared<services_test::FakeScreen>();
};

TEST_F(DesktopAgentTest, LoginAnswersOnALaterFrameWithTheKeptIdentity) {
  DesktopAgent agent("0123456789abcdef0123456789abcdef", "", folder_.path().string());
  EXPECT_TRUE(agent.IsSupportPlatformLogin());
  agent.GoLogin();
  // GoLogin only queues its answer; the login counts once the main queue has run.
  EXPECT_FALSE(agent.IsPlatformLoginSuccess());
  engine::MainQueue::instance().RunPending();
  EXPECT_TRUE(agent.IsPlatformLoginSuccess());
  EXPECT_EQ(std::string(agent.GetUserSn()), "wqzpd-0123456789abcdef0123456789abcdef");
  // With no name given, one is made from a fixed word and the first four characters of the
  // identity.
  EXPECT_EQ(std::string(agent.GetUserName()), "茶客0123");
  EXPECT_EQ(agent.GetSex(), plovex::kUserSexMale);

  DesktopAgent named("0123456789abcdef0123456789abcdef", "阿明", folder_.path().string());
  ASSERT_TRUE(named.UpdatePlayerUserInfo());
  EXPECT_EQ(std::string(named.GetUserName()), "阿明");

  // An empty identity, as LoadOrCreateIdentity returns on failure, never becomes a login, even
  // after the queue has run.
  DesktopAgent without("", "", folder_.path().string());
  without.GoLogin();
  engine::MainQueue::instance().RunPending();
  EXPECT_FALSE(without.IsPlatformLoginSuccess());
}

TEST_F(DesktopAgentTest, PaymentIsRefusedPlainlyAndNeverReportedDone) {
  DesktopAgent agent("0123456789abcdef0123456789abcdef", "", folder_.path().string());
  agent.GoPay(30, 1, 300);
  agent.GoPayVip();
  // Stops here on a wrong count, since the lines below index the first dialog.
  ASSERT_EQ(screen_->dialogs.size(), 2u);
  EXPECT_EQ(screen_->dialogs[0].text, DesktopAgent::kNoPaymentText);
  EXPECT_TRUE(screen_->dialogs[0].okOnly);
}

TEST_F(DesktopAgentTest, CallsWithNowhereToGoAreToldInAToast) {
  DesktopAgent agent("0123456789abcdef0123456789abcdef", "", folder_.path().string());
  agent.Share("", "房号123456，不服来战！");
  agent.GoChangeHead();
  agent.OnPlatformButton(0);
  // Empty and null are told as a missing address. The two after them, a path without scheme or
  // host and a file address, are told as not being web addresses.
  agent.OnOpenURL("");
  agent.OnOpenURL(nullptr);
  agent.OnOpenURL("/Api/Web/help1.html?appCode=4001");
  agent.OnOpenURL("file:///etc/passwd");
  EXPECT_EQ(screen_->toasts,
            (std::vector<std::string>{DesktopAgent::kNoShareText, DesktopAgent::kNoHeadChangeText,
                                      DesktopAgent::kNoBrandPageText, DesktopAgent::kNoWebAddressText,
                                      DesktopAgent::kNoWebAddressText, DesktopAgent::kNotWebAddressText,
                                      DesktopAgent::kNotWebAddressText}));
  EXPECT_TRUE(screen_->dialogs.empty());
}

TEST_F(DesktopAgentTest, HeadsComeFromTheDataFolderByNumberOnlyAndQrPicturesAreMade) {
  DesktopAgent agent("0123456789abcdef0123456789abcdef", "", folder_.path().string());
  std::filesystem::create_directories(folder_.path() / "heads");
  std::ofstream(folder_.File("heads/12.png")) << "png";
  // A real file outside the heads folder: "../secret" would find it if the id were pasted into a
  // path, so its absence from the answers shows the id itself is refused.
  std::ofstream(folder_.File("secret.png")) << "png";
  std::vector<std::string> heads;
  agent.AddListener(services::kEventHeadFetched, host_test::RecordHeads(heads), nullptr, 0);
  // "12abc" and "-12" must not be read as 12, whose picture exists. "13" is a proper number
  // without a picture and gets no event at all, so a caller cannot count on an answer to each
  // request.
  for (const char* head : {"12", "13", "0", "", "../secret", "12/../../secret", "-12", "12abc"}) {
    agent.AsynRequestHead(head);
  }
  EXPECT_TRUE(heads.empty()) << "answers come on a later frame";
  engine::MainQueue::instance().RunPending();
  EXPECT_EQ(heads, std::vector<std::string>{"12 " + folder_.File("heads/12.png")});

  std::string qr;
  // The event carries the path as a pointer packed into a number, so the listener copies the text
  // out during the call.
  agent.AddListener(
      services::kEventQrCodeFetched,
      [&](int, int, long long a, long long) { qr = *reinterpret_cast<const std::string*>(a); }, nullptr, 0);
  agent.AsynRequestQRCode();
  engine::MainQueue::instance().RunPending();
  ASSERT_EQ(qr, folder_.File(DesktopAgent::kQrFile));
  const engine::Image picture = engine::Image::Load(qr);
  EXPECT_GE(picture.width, 300);
  EXPECT_EQ(picture.width, picture.height);
  // The first byte belongs to the corner pixel, which lies in the margin around the code.
  EXPECT_EQ(picture.rgba[0], 0xff) << "a white quiet zone";
}

}  // namespace
