package com.qz.api;

/** The renderer's side of the client: it reports the drawing surface once it exists. */
public class GameRenderer {
  public static native void nativeInit(int width, int height);
}
