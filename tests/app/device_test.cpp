#include "app/device.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/fake_host_device.h"
#include "engine/audio/audio_engine.h"
#include "engine/system/clock.h"

namespace {

TEST(DeviceTest, ShortNamesCountAsciiAsOneUnitAndOthersAsTwo) {
  const struct {
    const char* name;
    const char* expected;
  } cases[] = {
      {"abcdefghij", "abcdefghij"},   {"abcdefghijk", "abcdefgh.."},  {"一二三四五", "一二三四五"},
      {"一二三四五六", "一二三四.."}, {"ab一二三四五", "ab一二三.."}, {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NameToShortName(c.name), c.expected) << c.name;
  }
}

TEST(DeviceTest, DeviceIdIsAskedForUntilTheHostHasOneAndIsCut) {
  auto host = std::make_shared<app_test::FakeHostDevice>();
  app::SetHostDevice(host);
  CDevice device;
  EXPECT_EQ(device.GetDeviceUUID(), nullptr);
  host->uuid = std::string(200, 'x');
  ASSERT_NE(device.GetDeviceUUID(), nullptr);
  EXPECT_EQ(std::string(device.GetDeviceUUID()), std::string(127, 'x'));
  host->uuid = "changed";
  EXPECT_EQ(std::string(device.GetDeviceUUID()), std::string(127, 'x'));
  app::SetHostDevice(nullptr);
}

TEST(DeviceTest, BrightnessHasAFloorAndVolumesChangeOnlyBeyondTheTolerance) {
  CDevice device;
  device.SetDeviceBrightness(0.1f);
  EXPECT_FLOAT_EQ(device.GetDeviceBrightness(), 0.3f);
  device.SetDeviceBrightness(0.305f);
  EXPECT_FLOAT_EQ(device.GetDeviceBrightness(), 0.3f);

  auto& audio = engine::AudioEngine::instance();
  audio.SetMusicVolume(0.9f);
  device.SetBGMusicValue(0.5f);
  EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.9f);
  device.SetBGMusicValue(0);
  EXPECT_FLOAT_EQ(audio.MusicVolume(), 0);
  device.SetBGMusicValue(0.5f);
  EXPECT_FLOAT_EQ(audio.MusicVolume(), 0.25f);
  device.SetEffectValue(0.8f);
  EXPECT_FLOAT_EQ(audio.EffectsVolume(), 0.8f);
}

TEST(DeviceTest, DaySpansRoundTowardZeroAndDaysFollowLocalTime) {
  EXPECT_EQ(GetTimeDaySpan(100, 100 + 86399), 0);
  EXPECT_EQ(GetTimeDaySpan(100, 100 + 86400), 1);
  EXPECT_EQ(GetTimeDaySpan(100 + 86400 * 2, 100), -2);
  EXPECT_EQ(GetTimeDaySpan(100 + 86399, 100), 0);

  engine::Clock::Replace([] { return 0; }, 8 * 3600);
  // 2024-01-01 23:59:59 and the next midnight, both at UTC+8.
  const unsigned int lastSecond = 1704124799;
  EXPECT_TRUE(IsSameDay(lastSecond - 3600, lastSecond));
  EXPECT_FALSE(IsSameDay(lastSecond, lastSecond + 1));
  TIME_FORMAT fields;
  GetTime1970(lastSecond, fields, 8);
  EXPECT_EQ(fields.year, 2024);
  EXPECT_EQ(fields.month, 1);
  EXPECT_EQ(fields.day, 1);
  EXPECT_EQ(fields.hour, 23);
  EXPECT_EQ(fields.minute, 59);
  EXPECT_EQ(fields.second, 59);
  engine::Clock::Restore();
}

}  // namespace
