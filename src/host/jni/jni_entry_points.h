// The functions that the Java side calls: the library's load hook, the renderer's native init and the host's
// callbacks. They are the library's only exported symbols.
#pragma once

#include <jni.h>

extern "C" {

// Keeps the VM for every later call into Java, finds the host classes and lets the first native init start the
// client; returns JNI version 1.4.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* reserved);

// Where the client finds its pack and keeps the player's data (static native void nativeSetFolders(String pack,
// String data) of the renderer); called before the first native init.
JNIEXPORT void JNICALL Java_com_qz_api_GameRenderer_nativeSetFolders(JNIEnv* env, jclass renderer, jstring pack,
                                                                     jstring data);
// The renderer's drawing surface exists (static native void nativeInit(int width, int height) of the renderer); the
// first call starts the client.
JNIEXPORT void JNICALL Java_com_qz_api_GameRenderer_nativeInit(JNIEnv* env, jclass renderer, jint width, jint height);
// The renderer draws a frame (static native void nativeRender()): one frame of the client.
JNIEXPORT void JNICALL Java_com_qz_api_GameRenderer_nativeRender(JNIEnv* env, jclass renderer);
// A finger on the surface, in its pixels with y down (static native void nativeTouchBegan(float x, float y), and
// Moved, Ended, Cancelled), and the back key (static native void nativeBackKey()), on the renderer's thread.
JNIEXPORT void JNICALL Java_com_qz_api_GameRenderer_nativeTouchBegan(JNIEnv* env, jclass renderer, jfloat x, jfloat y);
JNIEXPORT void JNICALL Java_com_qz_api_GameRenderer_nativeTouchMoved(JNIEnv* env, jclass renderer, jfloat x, jfloat y);
JNIEXPORT void JNICALL Java_com_qz_api_GameRenderer_nativeTouchEnded(JNIEnv* env, jclass renderer, jfloat x, jfloat y);
JNIEXPORT void JNICALL Java_com_qz_api_GameRenderer_nativeTouchCancelled(JNIEnv* env, jclass renderer);
JNIEXPORT void JNICALL Java_com_qz_api_GameRenderer_nativeBackKey(JNIEnv* env, jclass renderer);
// The host's activity paused and resumed (static native void nativeOnPause() and nativeOnResume()), called on the
// renderer's thread.
JNIEXPORT void JNICALL Java_com_qz_api_GameRenderer_nativeOnPause(JNIEnv* env, jclass renderer);
JNIEXPORT void JNICALL Java_com_qz_api_GameRenderer_nativeOnResume(JNIEnv* env, jclass renderer);

// The host's callbacks: native methods of the host class.
JNIEXPORT void JNICALL Java_com_qz_api_HXGameBase_OnJavaLoginSuccess(JNIEnv* env, jobject host);
JNIEXPORT void JNICALL Java_com_qz_api_HXGameBase_OnJavaShareSucc(JNIEnv* env, jobject host);
JNIEXPORT void JNICALL Java_com_qz_api_HXGameBase_OnJavaExit(JNIEnv* env, jobject host);
JNIEXPORT void JNICALL Java_com_qz_api_HXGameBase_OnJavaUserHeadSucc(JNIEnv* env, jobject host, jint id, jstring path);
// The QR-code picture that "RequestQRCode" asked for is at the path (native void OnJavaQRCodeSucc(String path)).
JNIEXPORT void JNICALL Java_com_qz_api_HXGameBase_OnJavaQRCodeSucc(JNIEnv* env, jobject host, jstring path);
}
