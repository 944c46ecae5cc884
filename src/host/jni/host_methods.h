// One function for each method of the Java host that the client calls, with the host's own name and signature.
// Each does nothing and returns the neutral value when the host or the method is missing or the host throws.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/jni/host_call.h"

namespace host::jni {

// What "doPay" is told, in the order the host takes it.
struct PayOrder {
  std::int32_t offerFirst = 0;  // the two numbers of the offer chosen in the shop
  std::int32_t offerSecond = 0;
  std::int32_t userId = 0;
  std::int32_t appId = 0;
  std::int32_t clientCategory = 0;
  std::int32_t gold = 0;
  std::int32_t buildVersion = 0;
};

// "doPay" (IIIIIII)V
HostCallStatus DoPay(const PayOrder& order);
// "RequestHead" (I)V
HostCallStatus RequestHead(std::int32_t head);
// "Share" (Ljava/lang/String;Ljava/lang/String;)V
HostCallStatus Share(std::string_view picture, std::string_view text);
// "OpenURL" (Ljava/lang/String;)V
HostCallStatus OpenUrl(std::string_view url);
// "goUpdate" (Ljava/lang/String;)V
HostCallStatus GoUpdate(std::string_view url);

// "startLobby", "startGame", "doLogin", "opeVexa", "openChangeHead", "RequestQRCode": ()V
HostCallStatus StartLobby();
HostCallStatus StartGame();
HostCallStatus DoLogin();
HostCallStatus OpeVexa();
HostCallStatus OpenChangeHead();
HostCallStatus RequestQrCode();

// "getUserName", "getUserKey", "getUserFaceUrl", "getKZAccount": ()Ljava/lang/String;
// The user key, and the serial made from it, are the login's only credential: never log them.
HostResult<std::string> GetUserName();
HostResult<std::string> GetUserKey();
HostResult<std::string> GetUserFaceUrl();
HostResult<std::string> GetKzAccount();

// "getUserSex", "getKZSpreaderId", "getKZProvinceId", "getKZRegionId": ()I
HostResult<std::int32_t> GetUserSex();
HostResult<std::int32_t> GetKzSpreaderId();
HostResult<std::int32_t> GetKzProvinceId();
HostResult<std::int32_t> GetKzRegionId();

// "StartRecorder" (Ljava/lang/String;)I: the host records the microphone into the file; 1 when it started.
HostResult<std::int32_t> StartRecorder(std::string_view path);
// "StopRecorder" ()V
HostCallStatus StopRecorder();

// "GetUUID" ()Ljava/lang/String;: the device id, which anonymous logins use as their serial: never log it.
HostResult<std::string> GetUuid();

// The static "changedActivityOrientation" (I)V of the utils class: 1 turns the activity to landscape, 0 to portrait.
HostCallStatus ChangedActivityOrientation(bool landscape);

}  // namespace host::jni
