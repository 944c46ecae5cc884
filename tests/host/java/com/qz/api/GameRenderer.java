package com.qz.api;

/**
 * The renderer's side of the client: it names the client's folders, reports the drawing surface once it exists,
 * asks for each frame and passes the touches, the back key and the activity's pause and resume on.
 */
public class GameRenderer {
  public static native void nativeSetFolders(String pack, String data);

  public static native void nativeInit(int width, int height);

  public static native void nativeRender();

  public static native void nativeTouchBegan(float x, float y);

  public static native void nativeTouchMoved(float x, float y);

  public static native void nativeTouchEnded(float x, float y);

  public static native void nativeTouchCancelled();

  public static native void nativeBackKey();

  public static native void nativeOnPause();

  public static native void nativeOnResume();
}
