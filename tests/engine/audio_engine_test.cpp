/*
 * Exercises the audio engine on SDL's dummy driver, with sound files written to a scratch folder,
 * so no sound hardware is needed. The fixture picks the driver and points the file search at the
 * folder before a test creates its engine. Effects and voice files return an id that later calls
 * use to query or stop them, and 0 means that nothing plays. Music has no id: there is one track,
 * and a new one takes its place.
 */
#include "engine/audio/audio_engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>

#include "engine/system/file_utils.h"
#include "scratch_folder.h"

namespace {

// A mono 16-bit WAVE file of silence.
void WriteWave(const std::string& path, int sampleRate, int samples) {
  // Writes the lowest byte first, as WAVE requires, whatever the byte order of the machine: 22050
  // is 0x5622 and goes out as 22 56.
  const auto put = [](std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
      out.put(static_cast<char>((value >> (8 * i)) & 0xff));
    }
  };
  std::ofstream out(path, std::ios::binary);
  const auto data = static_cast<uint32_t>(samples * 2);
  out << "RIFF";
  // The RIFF size counts all that follows it: 36 more header bytes and the samples. For long.wav
  // that is 36 + 132300 = 132336.
  put(out, 36 + data, 4);
  // The space belongs to the four-character chunk name "fmt ".
  out << "WAVEfmt ";
  // The format chunk is 16 bytes long: PCM, one channel, the sample rate, the bytes per second, 2
  // bytes per frame and 16 bits per sample.
  put(out, 16, 4);
  put(out, 1, 2);
  put(out, 1, 2);
  put(out, static_cast<uint32_t>(sampleRate), 4);
  put(out, static_cast<uint32_t>(sampleRate * 2), 4);
  put(out, 2, 2);
  put(out, 16, 2);
  out << "data";
  put(out, data, 4);
  for (int i = 0; i < samples; ++i) {
    put(out, 0, 2);
  }
}

class AudioEngineTest : public ::testing::Test {
 protected:
  // The driver variable belongs to the whole process and one test changes it, so it is set again
  // before every test.
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Three seconds of silence, long enough for a sound to be still playing when a test asks about
    // it.
    WriteWave(folder_.File("long.wav"), 22050, 22050 * 3);
    std::ofstream(folder_.File("garbage.wav"), std::ios::binary) << "RIFF not really a sound";
    std::ofstream(folder_.File("voice.amr"), std::ios::binary) << "#!AMR\n....";
    engine::FileUtils::instance().SetSearchPaths({folder_.path().string()});
    // The file utilities are shared by all tests, so names missed earlier would otherwise appear
    // in the list that is compared below.
    engine::FileUtils::instance().ClearMissingNames();
  }

  engine_test::ScratchFolder folder_{"teahouse_audio"};
};

TEST_F(AudioEngineTest, EffectsOverlapAndStopByIdOrAllAtOnce) {
  engine::AudioEngine audio;
  ASSERT_TRUE(audio.IsAvailable());
  std::set<unsigned> ids;
  for (int i = 0; i < 40; ++i) {
    const unsigned id = audio.PlayEffect("long.wav");
    EXPECT_NE(id, 0u) << "more effects at once than the device starts with";
    ids.insert(id);
  }
  EXPECT_EQ(ids.size(), 40u);
  // The set is sorted, so these are the lowest and the highest id, which belong to two different
  // running effects.
  const unsigned first = *ids.begin();
  const unsigned last = *ids.rbegin();
  EXPECT_TRUE(audio.IsEffectPlaying(first));
  audio.StopEffect(first);
  EXPECT_FALSE(audio.IsEffectPlaying(first));
  EXPECT_TRUE(audio.IsEffectPlaying(last));
  // Stopping an effect that has already stopped, or the id 0 of a failed play, must be harmless.
  audio.StopEffect(first);
  audio.StopEffect(0);
  audio.StopAllEffects();
  EXPECT_FALSE(audio.IsEffectPlaying(last));

  // Unloading a playing effect stops it; playing it again loads it again.
  const unsigned again = audio.PlayEffect("long.wav");
  audio.UnloadEffect("long.wav");
  EXPECT_FALSE(audio.IsEffectPlaying(again));
  EXPECT_NE(audio.PlayEffect("long.wav"), 0u);
}

TEST_F(AudioEngineTest, MissingAndUnreadableSoundsAreSilentAndLoggedOnce) {
  engine::AudioEngine audio;
  testing::internal::CaptureStderr();
  // The second round repeats every failure, which shows that each file is logged once and not once
  // per attempt. garbage.wav fails both as an effect and as music, yet still gets a single line.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(audio.PlayEffect("GameSound/male/none.mp3"), 0u);
    EXPECT_EQ(audio.PlayEffect("garbage.wav"), 0u);
    EXPECT_EQ(audio.PlayFile(folder_.File("voice.amr")), 0u) << "no decoder for the recorder's format yet";
    audio.PlayMusic("garbage.wav");
    EXPECT_FALSE(audio.IsMusicPlaying());
  }
  const std::string log = testing::internal::GetCapturedStderr();
  const auto count = [&log](const std::string& text) {
    int found = 0;
    for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) {
      ++found;
    }
    return found;
  };
  EXPECT_EQ(count("GameSound/male/none.mp3"), 1) << log;
  EXPECT_EQ(count("garbage.wav"), 1) << log;
  EXPECT_EQ(count("voice.amr"), 1) << log;
  // Only the file that was not found counts as missing; the other two exist and merely cannot be
  // played.
  EXPECT_EQ(engine::FileUtils::instance().MissingNames(), std::vector<std::string>{"GameSound/male/none.mp3"});
}

TEST_F(AudioEngineTest, MusicLoopsPausesResumesAndStops) {
  engine::AudioEngine audio;
  audio.SetMusicVolume(0.25f);
  audio.PlayMusic("long.wav");
  EXPECT_TRUE(audio.IsMusicPlaying());
  audio.PauseMusic();
  EXPECT_FALSE(audio.IsMusicPlaying());
  audio.ResumeMusic();
  EXPECT_TRUE(audio.IsMusicPlaying());
  audio.PlayMusic("none.mp3");
  EXPECT_FALSE(audio.IsMusicPlaying()) << "a missing track replaces the old one with silence";
  audio.PlayMusic("long.wav");
  audio.StopMusic();
  EXPECT_FALSE(audio.IsMusicPlaying());
  // Resuming continues paused music only. After a stop there is nothing left to resume.
  audio.ResumeMusic();
  EXPECT_FALSE(audio.IsMusicPlaying());
  EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.25f);

  // Volumes are held to 0 to 1. NaN has a case of its own because it compares false with both
  // limits, so a plain clamp would let it through; it has to become 0.
  for (const auto& [given, kept] : {std::pair{2.0f, 1.0f}, {-1.0f, 0.0f}, {NAN, 0.0f}, {0.5f, 0.5f}}) {
    audio.SetMusicVolume(given);
    audio.SetEffectsVolume(given);
    EXPECT_FLOAT_EQ(audio.MusicVolume(), kept) << given;
    EXPECT_FLOAT_EQ(audio.EffectsVolume(), kept) << given;
  }
}

TEST_F(AudioEngineTest, AVoiceFilePlaysThroughItsDecoderEachTimeAnew) {
  engine::AudioEngine audio;
  int decoded = 0;
  // The decoder receives the file's bytes and returns the samples, or nullopt when it cannot read
  // them. Counting its calls shows whether a play reads the file anew.
  audio.SetDecoder("AMR", [&decoded](std::string_view bytes) -> std::optional<engine::PcmSound> {
    ++decoded;
    if (bytes.substr(0, 6) != "#!AMR\n") {
      return std::nullopt;
    }
    // 16000 samples at 8000 per second make two seconds, so the voice is still playing when it is
    // checked.
    return engine::PcmSound{8000, 1, std::vector<int16_t>(8000 * 2, 0)};
  });
  const std::string voice = folder_.File("voice.amr");
  const unsigned id = audio.PlayFile(voice);
  EXPECT_NE(id, 0u);
  EXPECT_TRUE(audio.IsEffectPlaying(id));
  EXPECT_NE(audio.PlayFile(voice), 0u);
  EXPECT_EQ(decoded, 2) << "a voice file is read again at every play";
  audio.StopAllEffects();

  // The path stays the same but the header is gone. A copy kept from the earlier plays would still
  // sound here.
  std::ofstream(voice, std::ios::binary) << "damaged";
  EXPECT_EQ(audio.PlayFile(voice), 0u);
}

TEST_F(AudioEngineTest, WithoutASoundDeviceEveryCallDoesNothing) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // The engine is created after the driver name has been changed, so it finds no device, and every
  // call below has to cope with that.
  engine::AudioEngine audio;
  EXPECT_FALSE(audio.IsAvailable());
  EXPECT_EQ(audio.PlayEffect("long.wav"), 0u);
  EXPECT_EQ(audio.PlayFile(folder_.File("long.wav")), 0u);
  audio.PreloadEffect("long.wav");
  audio.UnloadEffect("long.wav");
  audio.StopEffect(1);
  audio.StopAllEffects();
  audio.PlayMusic("long.wav");
  audio.PauseMusic();
  audio.ResumeMusic();
  EXPECT_FALSE(audio.IsMusicPlaying());
  audio.SetMusicVolume(0.5f);
  // The volume is remembered even though there is no device to apply it to.
  EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.5f);
  audio.StopMusic();
}

}  // namespace
