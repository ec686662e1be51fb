// The library's load hook: keeps the VM and the class references before any game code runs.

#include "platform/android/AndroidJni.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    return android_host::setJavaVM(vm) ? JNI_VERSION_1_6 : JNI_ERR;
}
