#pragma once
// The host facility over the process's Java VM: static Java method calls for the bridge.
//
// - The VM is kept by JNI_OnLoad (or given with setJavaVM where the program made the VM itself).
// - A thread attaches once, at its first call, and is detached when it ends.
// - Classes are global references: the known ones (the SDK's bridge and reward classes, the host
//   activity) are taken at load, since a native thread's FindClass cannot see app classes on
//   Android; any other class is found once on first use and kept.
// - Every local reference a call makes (argument strings, the returned string) is deleted
//   before the call returns, since the render thread never returns to Java to free them.
// - Every lookup and call is followed by an exception check: a pending exception is cleared and
//   the call gives the neutral result (nothing, false, 0, "").
// - Arguments must match the signature's parameters (I, F, Z, Ljava/lang/String;) and the call
//   kind its return type; anything else gives the neutral result without calling Java.
// - Strings cross as UTF-16, so any UTF-8 text (invalid bytes read as U+FFFD) is safe to pass.
//
// Outgoing calls come from the game's thread only.

#include <jni.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/host/JniFacility.h"

namespace android_host {

// Keeps `vm` and takes the global class references. Returns false if no environment is available.
bool setJavaVM(JavaVM* vm);
JavaVM* javaVM();
// Drops the kept class references (tests; the library is never unloaded on Android).
void releaseClasses();

// The calling thread's environment, attaching it once; null without a VM.
JNIEnv* currentEnv();

// UTF-8 <-> Java strings without the pitfalls of modified UTF-8.
jstring newJavaString(JNIEnv* env, const std::string& utf8);
std::string toUtf8(JNIEnv* env, jstring s);

class AndroidJniFacility : public engine::JniFacility {
public:
    bool hasStaticMethod(const std::string& classPath, const std::string& method,
                         const std::string& signature) override;
    void callStaticVoid(const std::string& classPath, const std::string& method, const std::string& signature,
                        const std::vector<engine::JniArg>& args) override;
    bool callStaticBoolean(const std::string& classPath, const std::string& method,
                           const std::string& signature, const std::vector<engine::JniArg>& args) override;
    int callStaticInt(const std::string& classPath, const std::string& method, const std::string& signature,
                      const std::vector<engine::JniArg>& args) override;
    std::string callStaticString(const std::string& classPath, const std::string& method,
                                 const std::string& signature, const std::vector<engine::JniArg>& args) override;
};

}  // namespace android_host
