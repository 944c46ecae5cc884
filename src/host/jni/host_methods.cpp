/*
 * Binds each host method's name and JNI signature to a typed function and forwards the arguments
 * to the generic callers in host_call, which do the lookup, the call and the clearing of
 * exceptions. Nothing is cached or checked here, so the strings and argument lists in this file
 * are the whole contract with the Java side.
 */
#include "host/jni/host_methods.h"

namespace host::jni {
namespace {

// A signature must match the Java declaration exactly; otherwise the lookup fails and the call
// ends as kNoMethod.
constexpr char kVoid[] = "()V";
constexpr char kText[] = "()Ljava/lang/String;";
constexpr char kInt[] = "()I";
constexpr char kTextArg[] = "(Ljava/lang/String;)V";

}  // namespace

HostCallStatus DoPay(const PayOrder& order) {
  // Seven ints for seven I's. The order alone gives them meaning: swapping two would still call
  // the method, with wrong values.
  return CallHostVoid("doPay", "(IIIIIII)V",
                      {order.offerFirst, order.offerSecond, order.userId, order.appId, order.clientCategory, order.gold,
                       order.buildVersion});
}

HostCallStatus RequestHead(std::int32_t head) {
  return CallHostVoid("RequestHead", "(I)V", {head});
}

HostCallStatus Share(std::string_view picture, std::string_view text) {
  // The views only need to live until the call returns, because Java strings are built from them
  // during it. They need no terminating zero.
  return CallHostVoid("Share", "(Ljava/lang/String;Ljava/lang/String;)V", {picture, text});
}

HostCallStatus OpenUrl(std::string_view url) {
  return CallHostVoid("OpenURL", kTextArg, {url});
}

HostCallStatus GoUpdate(std::string_view url) {
  return CallHostVoid("goUpdate", kTextArg, {url});
}

HostCallStatus StartLobby() {
  return CallHostVoid("startLobby", kVoid);
}

HostCallStatus StartGame() {
  return CallHostVoid("startGame", kVoid);
}

HostCallStatus DoLogin() {
  return CallHostVoid("doLogin", kVoid);
}

HostCallStatus OpeVexa() {
  // The name is the lookup key, so its spelling must stay equal to the host's.
  return CallHostVoid("opeVexa", kVoid);
}

HostCallStatus OpenChangeHead() {
  return CallHostVoid("openChangeHead", kVoid);
}

HostCallStatus RequestQrCode() {
  return CallHostVoid("RequestQRCode", kVoid);
}

HostResult<std::string> GetUserName() {
  return CallHostString("getUserName", kText);
}

HostResult<std::string> GetUserKey() {
  return CallHostString("getUserKey", kText);
}

HostResult<std::string> GetUserFaceUrl() {
  return CallHostString("getUserFaceUrl", kText);
}

HostResult<std::string> GetKzAccount() {
  return CallHostString("getKZAccount", kText);
}

HostResult<std::int32_t> GetUserSex() {
  return CallHostInt("getUserSex", kInt);
}

HostResult<std::int32_t> GetKzSpreaderId() {
  return CallHostInt("getKZSpreaderId", kInt);
}

HostResult<std::int32_t> GetKzProvinceId() {
  return CallHostInt("getKZProvinceId", kInt);
}

HostResult<std::int32_t> GetKzRegionId() {
  return CallHostInt("getKZRegionId", kInt);
}

HostResult<std::int32_t> StartRecorder(std::string_view path) {
  return CallHostInt("StartRecorder", "(Ljava/lang/String;)I", {path});
}

HostCallStatus StopRecorder() {
  return CallHostVoid("StopRecorder", kVoid);
}

HostResult<std::string> GetUuid() {
  return CallHostString("GetUUID", kText);
}

HostCallStatus ChangedActivityOrientation(bool landscape) {
  // HostArg has no boolean, so the flag travels as an int. Passing a class name makes this a
  // static call that needs no host object.
  return CallHostStaticVoid(kHostUtilsClass, "changedActivityOrientation", "(I)V", {landscape ? 1 : 0});
}

}  // namespace host::jni
