/*
 * Keeps the device settings in one process-wide CDevice and passes volume changes on to the audio
 * engine, ignoring a new value within 0.01 of the stored one. The time helpers work in the
 * device's local zone, and IsSameDay compares two such conversions.
 */
#include "app/device.h"

#include <cmath>

#include "app/host_device.h"
#include "engine/audio/audio_engine.h"
#include "engine/scene/director.h"
#include "engine/system/clock.h"
#include "engine/system/log.h"

namespace {

constexpr float kEpsilon = 0.01f;
constexpr int kSecondsPerDay = 86400;

}  // namespace

IDevice* IDevice::sharedDevice() {
  static IDevice* device = nullptr;
  if (device == nullptr) {
    device = new CDevice();
  }
  return device;
}

const char* CDevice::GetDeviceUUID() {
  if (!deviceId_.empty()) {
    return deviceId_.c_str();
  }
  // The id is the anonymous login's serial, so only whether it came is logged.
  engine::Log("Get Device UUID");
  // An empty answer is not remembered, so the next call asks the host again.
  deviceId_ = app::HostDevice().GetUuid();
  if (deviceId_.size() > kDeviceIdBytes) {
    deviceId_.resize(kDeviceIdBytes);
  }
  engine::Log(deviceId_.empty() ? "Device UUID: none" : "Device UUID: received");
  // The pointer leads into deviceId_, which is not changed again once it is filled.
  return deviceId_.empty() ? nullptr : deviceId_.c_str();
}

void CDevice::SetDeviceBrightness(float brightness) {
  if (brightness < kMinBrightness) {
    brightness = kMinBrightness;
  }
  if (!FloatEqual(brightness, brightness_)) {
    brightness_ = brightness;
  }
}

void CDevice::SetBGMusicValue(float value) {
  if (FloatEqual(value, musicValue_)) {
    return;
  }
  // The unhalved value is kept for GetBGMusicValue: setting 0.5 stores 0.5 and sends 0.25 to the
  // engine.
  musicValue_ = value;
  engine::AudioEngine::instance().SetMusicVolume(value * 0.5f);
}

void CDevice::SetEffectValue(float value) {
  if (FloatEqual(value, effectValue_)) {
    return;
  }
  effectValue_ = value;
  engine::AudioEngine::instance().SetEffectsVolume(value);
}

bool FloatEqual(float a, float b) {
  return std::fabs(a - b) <= kEpsilon;
}

bool IsEquals(float a, float b) {
  return FloatEqual(a, b);
}

void Exit() {
  engine::Director::instance().End();
}

void GetTime1970(unsigned int time, TIME_FORMAT& out, int) {
  // Cleared first, so that a reused `out` does not keep old fields when the conversion fails.
  out = TIME_FORMAT{};
  const auto local = engine::Clock::LocalTime(time);
  if (!local) {
    return;
  }
  out.year = local->tm_year + 1900;
  out.month = local->tm_mon + 1;
  out.day = local->tm_mday;
  out.hour = local->tm_hour;
  out.minute = local->tm_min;
  out.second = local->tm_sec;
}

int GetTimeDaySpan(unsigned int from, unsigned int to) {
  // The unsigned difference wraps and the cast restores its sign: from 86400 to 0 gives -86400,
  // which is -1 day. The result counts full 86400-second spans, not dates, so 23:00 to 01:00 the
  // next day is 0.
  const auto difference = static_cast<int32_t>(to - from);
  return difference / kSecondsPerDay;
}

bool IsSameDay(unsigned int a, unsigned int b) {
  TIME_FORMAT first;
  TIME_FORMAT second;
  GetTime1970(a, first, 8);
  GetTime1970(b, second, 8);
  return first.year == second.year && first.month == second.month && first.day == second.day;
}
