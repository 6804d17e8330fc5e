// The game's library on Android. The application's JVM loads it (System.loadLibrary) on its main
// thread, whose class loader knows the application's classes: that is when the host bridge finds
// the activity's class and methods, once. From then on the game, whatever thread it runs on, sends
// its commands to that activity.
#include <jni.h>

#include "app/config/HostConfig.hpp"
#include "engine/android/JniHostBridge.hpp"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    stage::JniHostBridge::load(vm, {ANDROID_HOST_CLASS, ANDROID_HOST_CALL, ANDROID_HOST_REPLY});
    return JNI_VERSION_1_6;
}

extern "C" JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
    stage::JniHostBridge::unload();
}
