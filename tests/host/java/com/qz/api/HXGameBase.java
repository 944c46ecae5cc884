package com.qz.api;

import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * The host as the tests play it: it answers the client's calls with values that a test sets, writes down every
 * call, fails when asked to, and calls the client's natives from threads of its own, as a real host does.
 */
public class HXGameBase {
  /** What getInstance gives: the host, nothing, an object that is no host, or an exception. */
  static final int HOST = 0;
  static final int NONE = 1;
  static final int STRANGER = 2;
  static final int THROWS = 3;

  private static final HXGameBase instance = new HXGameBase();
  private static int instanceMode = HOST;
  private static String failing = "";
  private static final List<String> calls = new ArrayList<>();
  private static final Map<String, String> texts = new HashMap<>();
  private static final Map<String, Integer> numbers = new HashMap<>();
  private static Thread lastCaller;

  public static synchronized Object getInstance() {
    switch (instanceMode) {
      case NONE:
        return null;
      case STRANGER:
        return "no host";
      case THROWS:
        throw new IllegalStateException("the host is not ready");
      default:
        return instance;
    }
  }

  // The tests' controls.

  public static synchronized void reset() {
    instanceMode = HOST;
    failing = "";
    calls.clear();
    texts.clear();
    numbers.clear();
    lastCaller = null;
  }

  /** The text that a string getter answers; null until set. */
  public static synchronized void setText(String method, String value) {
    texts.put(method, value);
  }

  /** The number that an int method answers; 0 until set. */
  public static synchronized void setNumber(String method, int value) {
    numbers.put(method, value);
  }

  /** The method of that name throws from now on. */
  public static synchronized void failOn(String method) {
    failing = method;
  }

  public static synchronized void setInstanceMode(int mode) {
    instanceMode = mode;
  }

  /** The calls written down since the last take, one line each: the name and the arguments. */
  public static synchronized String[] takeCalls() {
    String[] taken = calls.toArray(new String[0]);
    calls.clear();
    return taken;
  }

  public static synchronized boolean lastCallerAlive() {
    return lastCaller != null && lastCaller.isAlive();
  }

  static synchronized void record(String method, Object... args) {
    lastCaller = Thread.currentThread();
    if (method.equals(failing)) {
      throw new IllegalStateException(method + " failed");
    }
    StringBuilder line = new StringBuilder(method);
    for (Object arg : args) {
      line.append(' ').append(arg);
    }
    calls.add(line.toString());
  }

  private static synchronized String text(String method) {
    record(method);
    return texts.get(method);
  }

  private static synchronized int number(String method, Object... args) {
    record(method, args);
    return numbers.getOrDefault(method, 0);
  }

  // What the client calls.

  public void doPay(int a, int b, int c, int d, int e, int f, int g) {
    record("doPay", a, b, c, d, e, f, g);
  }

  public void RequestHead(int head) {
    record("RequestHead", head);
  }

  public void Share(String picture, String text) {
    record("Share", picture, text);
  }

  public void OpenURL(String url) {
    record("OpenURL", url);
  }

  public void goUpdate(String url) {
    record("goUpdate", url);
  }

  public void startLobby() {
    record("startLobby");
  }

  public void startGame() {
    record("startGame");
  }

  /** The platform login finishes later, on a thread of the host's. */
  public void doLogin() {
    record("doLogin");
    new Thread(this::OnJavaLoginSuccess, "host login").start();
  }

  public void opeVexa() {
    record("opeVexa");
  }

  public void openChangeHead() {
    record("openChangeHead");
  }

  /** With a picture's path set as its text, the QR code arrives later, on a thread of the host's. */
  public void RequestQRCode() {
    String picture = text("RequestQRCode");
    if (picture != null) {
      new Thread(() -> OnJavaQRCodeSucc(picture), "host QR code").start();
    }
  }

  public String getUserName() {
    return text("getUserName");
  }

  public String getUserKey() {
    return text("getUserKey");
  }

  public String getUserFaceUrl() {
    return text("getUserFaceUrl");
  }

  public String getKZAccount() {
    return text("getKZAccount");
  }

  public int getUserSex() {
    return number("getUserSex");
  }

  public int getKZSpreaderId() {
    return number("getKZSpreaderId");
  }

  public int getKZProvinceId() {
    return number("getKZProvinceId");
  }

  public int getKZRegionId() {
    return number("getKZRegionId");
  }

  public int StartRecorder(String path) {
    return number("StartRecorder", path);
  }

  public void StopRecorder() {
    record("StopRecorder");
  }

  public String GetUUID() {
    return text("GetUUID");
  }

  // What the client exports.

  public native void OnJavaLoginSuccess();

  public native void OnJavaShareSucc();

  public native void OnJavaExit();

  public native void OnJavaUserHeadSucc(int id, String path);

  public native void OnJavaQRCodeSucc(String path);

  /**
   * A head picture, a QR code at the same path, a share and the exit arrive from a host thread, one after the
   * other.
   */
  public static void callBackFromThread(int headId, String path) throws InterruptedException {
    Thread thread =
        new Thread(
            () -> {
              instance.OnJavaUserHeadSucc(headId, path);
              instance.OnJavaQRCodeSucc(path);
              instance.OnJavaShareSucc();
              instance.OnJavaExit();
            },
            "host callbacks");
    thread.start();
    thread.join();
  }

  public static void loadLibrary(String path) {
    System.load(path);
  }

  /**
   * Loads this class and the renderer afresh in a class loader of their own, binds their natives to the library at
   * the path, as the host does, and calls each of them once. Fails when the library does not load, does not accept
   * this VM, or lacks a native.
   */
  public static void callThroughLibrary(String library) throws Exception {
    URL classes = HXGameBase.class.getProtectionDomain().getCodeSource().getLocation();
    try (URLClassLoader loader = new URLClassLoader(new URL[] {classes}, null)) {
      Class<?> base = loader.loadClass(HXGameBase.class.getName());
      if (base == HXGameBase.class) {
        throw new IllegalStateException("the host class was not loaded again");
      }
      base.getMethod("loadLibrary", String.class).invoke(null, new File(library).getAbsolutePath());
      Object host = base.getMethod("getInstance").invoke(null);
      base.getMethod("OnJavaLoginSuccess").invoke(host);
      base.getMethod("OnJavaShareSucc").invoke(host);
      base.getMethod("OnJavaUserHeadSucc", int.class, String.class).invoke(host, 7, "/sdcard/头像/7.png");
      base.getMethod("OnJavaQRCodeSucc", String.class).invoke(host, "/sdcard/二维码.png");
      base.getMethod("OnJavaExit").invoke(host);
      Class<?> renderer = loader.loadClass(GameRenderer.class.getName());
      renderer.getMethod("nativeInit", int.class, int.class).invoke(null, 1024, 768);
      for (String name : new String[] {"nativeRender", "nativeOnPause", "nativeOnResume", "nativeRender"}) {
        renderer.getMethod(name).invoke(null);
      }
      for (String name : new String[] {"nativeTouchBegan", "nativeTouchMoved", "nativeTouchEnded"}) {
        renderer.getMethod(name, float.class, float.class).invoke(null, 10f, 20f);
      }
      renderer.getMethod("nativeTouchCancelled").invoke(null);
      renderer.getMethod("nativeBackKey").invoke(null);
    }
  }
}
