// Device services: the stable device id, the music and effect volumes, brightness and vibration, and the small free
// functions of names, times and floats used all over the client.
#pragma once

#include <cstdint>
#include <string>

#include "util/short_name.h"

// A process-wide service that is never freed. Main thread only.
class IDevice {
 public:
  static IDevice* sharedDevice();

  // The device id from the host, asked for until it is not empty; null while there is none.
  virtual const char* GetDeviceUUID() = 0;
  virtual int GetDeviceType() = 0;
  virtual float GetDeviceBrightness() = 0;
  virtual void SetDeviceBrightness(float brightness) = 0;
  virtual bool GetDeviceVibrate() = 0;
  virtual void SetDeviceVibrate(bool on) = 0;
  virtual void DeviceVibrate() = 0;
  virtual void DeviceVibrate(long milliseconds) = 0;
  virtual void SetBGMusicValue(float value) = 0;
  virtual float GetBGMusicValue() = 0;
  virtual void SetEffectValue(float value) = 0;
  virtual float GetEffectValue() = 0;

 protected:
  ~IDevice() = default;
};

class CDevice final : public IDevice {
 public:
  // The device id holds at most this many bytes; a longer one is cut.
  static constexpr std::size_t kDeviceIdBytes = 127;
  // Brightness is never set below this.
  static constexpr float kMinBrightness = 0.3f;

  CDevice() = default;
  virtual ~CDevice() = default;

  const char* GetDeviceUUID() override;
  int GetDeviceType() override { return 0; }
  float GetDeviceBrightness() override { return brightness_; }
  void SetDeviceBrightness(float brightness) override;
  bool GetDeviceVibrate() override { return vibrate_; }
  void SetDeviceVibrate(bool on) override { vibrate_ = on; }
  void DeviceVibrate() override {}
  void DeviceVibrate(long) override {}
  // The engine's music volume is half the value: the facade sets 0 or 0.5, so music plays at a quarter.
  void SetBGMusicValue(float value) override;
  float GetBGMusicValue() override { return musicValue_; }
  void SetEffectValue(float value) override;
  float GetEffectValue() override { return effectValue_; }

 private:
  std::string deviceId_;
  float brightness_ = 0.5f;
  bool vibrate_ = false;
  float musicValue_ = 0.5f;
  float effectValue_ = 0.5f;
};

// Local calendar fields of a time.
struct TIME_FORMAT {
  int32_t year = 0;
  int32_t month = 0;  // 1 to 12
  int32_t day = 0;
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t second = 0;
};

// True when the two differ by at most 0.01.
bool FloatEqual(float a, float b);
bool IsEquals(float a, float b);
// Ends the engine's director: the application stops.
void Exit();
// The local calendar fields of a time in seconds since 1970; all zero when it cannot be converted. The zone is not
// used: the device's own zone decides.
void GetTime1970(unsigned int time, TIME_FORMAT& out, int zone);
// Whole days from one time to another, rounded toward zero; negative when `to` is earlier.
int GetTimeDaySpan(unsigned int from, unsigned int to);
// True when both times fall on the same local day.
bool IsSameDay(unsigned int a, unsigned int b);
