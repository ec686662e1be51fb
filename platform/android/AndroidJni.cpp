/*
 * Runs static Java methods for native code and converts strings both ways. The public callStatic
 * methods each hand a small lambda to the call template, which checks the signature, gets the
 * thread's environment, resolves class and method, converts the arguments, runs the lambda and
 * cleans up. The VM pointer and the class map are shared by the whole process, so setJavaVM must
 * run before any call can succeed.
 */
#include "platform/android/AndroidJni.h"

#include <cstdint>

#include "game/app/Bridge.h"

namespace android_host {

namespace {

// While this is null, currentEnv returns null and each call falls back to its neutral result.
JavaVM* g_vm = nullptr;
// Class path -> global reference. Filled at load and, for other classes, on first use.
std::unordered_map<std::string, jclass>& classes() {
    // A function-local static is built on first use, so it does not depend on the order in which
    // other globals are initialised. The map owns its references until releaseClasses deletes
    // them.
    static std::unordered_map<std::string, jclass> map;
    return map;
}

const char* const kKnownClasses[] = {kBrenvaultBridgeClass, kBrenvaultRewardedClass, kHostActivityClass};

// True (and the exception cleared) when the last JNI call left one pending.
bool failed(JNIEnv* env) {
    // Most JNI functions must not be called while an exception is pending, so clearing it here is
    // what lets callers go on to further lookups.
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Detaches a thread we attached when it ends.
struct Attachment {
    // Stays false until currentEnv itself attaches the thread, so threads that Java created are
    // not detached by this destructor.
    bool attached = false;
    ~Attachment() {
        if (attached && g_vm) g_vm->DetachCurrentThread();
    }
};

// Turns the local reference into a global one, because a local reference dies with its native
// frame and is valid on one thread only. A failed lookup is not stored, so the next call tries
// again.
jclass findClass(JNIEnv* env, const std::string& path) {
    auto& map = classes();
    if (auto it = map.find(path); it != map.end()) return it->second;
    jclass local = env->FindClass(path.c_str());
    if (failed(env) || !local) return nullptr;
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    if (!global) return nullptr;
    map.emplace(path, global);
    return global;
}

enum class Kind { Void, Boolean, Int, String };

// Splits "(IILjava/lang/String;)V" into parameter codes and the return code; false if malformed
// or using types the facility does not pass.
bool parseSignature(const std::string& sig, std::vector<char>& params, std::string& ret) {
    // For "(IILjava/lang/String;)V" the index steps over 1 and 2, then jumps 18 from 3 to the ')'
    // at 21. That gives the codes I, I, S and the return code "V".
    if (sig.empty() || sig[0] != '(') return false;
    size_t i = 1;
    while (i < sig.size() && sig[i] != ')') {
        const char c = sig[i];
        if (c == 'I' || c == 'F' || c == 'Z') {
            params.push_back(c);
            ++i;
        } else if (sig.compare(i, 18, "Ljava/lang/String;") == 0) {
            params.push_back('S');
            i += 18;
        } else {
            return false;
        }
    }
    // The text ended without a ')'. The return code itself is not judged here; returnMatches does
    // that.
    if (i >= sig.size()) return false;
    ret = sig.substr(i + 1);
    return true;
}

bool returnMatches(Kind kind, const std::string& ret) {
    switch (kind) {
        case Kind::Void: return ret == "V";
        case Kind::Boolean: return ret == "Z";
        case Kind::Int: return ret == "I";
        case Kind::String: return ret == "Ljava/lang/String;";
    }
    return false;
}

// One static call: lookup, arguments, call, clean-up. `result` receives the raw Java answer.
template <class Call>
bool call(const std::string& classPath, const std::string& method, const std::string& signature,
          const std::vector<engine::JniArg>& args, Kind kind, Call&& invoke) {
    std::vector<char> params;
    std::string ret;
    // These checks come before any JNI work. Equal counts also make params[i] valid for every
    // argument in the loop below.
    if (!parseSignature(signature, params, ret) || !returnMatches(kind, ret) || params.size() != args.size()) {
        return false;
    }
    JNIEnv* env = currentEnv();
    if (!env) return false;
    jclass cls = findClass(env, classPath);
    if (!cls) return false;
    jmethodID id = env->GetStaticMethodID(cls, method.c_str(), signature.c_str());
    if (failed(env) || !id) return false;

    // jvalue is an untyped union, so Java would misread a slot filled through the wrong member.
    // Each argument must therefore hold exactly the type the signature names; an int given for F
    // is refused, not converted.
    std::vector<jvalue> values(args.size());
    // Collects the strings made so far, so they are freed at the end even when a later argument
    // fails.
    std::vector<jobject> locals;
    bool ok = true;
    for (size_t i = 0; i < args.size() && ok; ++i) {
        const engine::JniArg& a = args[i];
        switch (params[i]) {
            case 'I':
                if (auto* v = std::get_if<int>(&a)) values[i].i = *v;
                else ok = false;
                break;
            case 'F':
                if (auto* v = std::get_if<float>(&a)) values[i].f = *v;
                else ok = false;
                break;
            case 'Z':
                if (auto* v = std::get_if<bool>(&a)) values[i].z = *v ? JNI_TRUE : JNI_FALSE;
                else ok = false;
                break;
            // Only 'S' arrives here, since parseSignature produces no codes but I, F, Z and S.
            default:
                if (auto* v = std::get_if<std::string>(&a)) {
                    jstring s = newJavaString(env, *v);
                    if (failed(env) || !s) {
                        ok = false;
                    } else {
                        locals.push_back(s);
                        values[i].l = s;
                    }
                } else {
                    ok = false;
                }
        }
    }
    if (ok) {
        invoke(env, cls, id, values.data());
        // The lambda may leave a Java exception pending; it is cleared here and turns the whole
        // call into a failure.
        ok = !failed(env);
    }
    for (jobject l : locals) env->DeleteLocalRef(l);
    return ok;
}

}  // namespace

bool setJavaVM(JavaVM* vm) {
    // Must be stored first, because currentEnv reads it.
    g_vm = vm;
    JNIEnv* env = currentEnv();
    if (!env) return false;
    // Results are ignored on purpose of loading: a known class that is not found does not fail
    // setJavaVM, and findClass looks for it again when it is needed.
    for (const char* path : kKnownClasses) findClass(env, path);
    return true;
}

JavaVM* javaVM() { return g_vm; }

void releaseClasses() {
    JNIEnv* env = currentEnv();
    for (auto& [path, cls] : classes()) {
        if (env) env->DeleteGlobalRef(cls);
    }
    // Emptying the map makes the next findClass look the class up afresh instead of returning a
    // deleted reference.
    classes().clear();
}

JNIEnv* currentEnv() {
    if (!g_vm) return nullptr;
    void* env = nullptr;
    const jint got = g_vm->GetEnv(&env, JNI_VERSION_1_6);
    if (got == JNI_OK) return static_cast<JNIEnv*>(env);
    // Only a detached thread is worth attaching; any other answer, such as an unsupported JNI
    // version, gives null.
    if (got != JNI_EDETACHED) return nullptr;
    // Built only on threads that reach this line, and destroyed when the thread ends, which is
    // when it detaches.
    thread_local Attachment attachment;
    JNIEnv* attachedEnv = nullptr;
    if (g_vm->AttachCurrentThread(reinterpret_cast<void**>(&attachedEnv), nullptr) != JNI_OK) return nullptr;
    attachment.attached = true;
    return attachedEnv;
}

jstring newJavaString(JNIEnv* env, const std::string& utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t n = utf8.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        // These defaults cover every invalid case: one replacement character, then decoding
        // resumes at the very next byte. The bytes C3 28 give U+FFFD followed by '('.
        char32_t cp = 0xFFFD;
        size_t len = 1;
        auto cont = [&](size_t k) { return i + k < n && (s[i + k] & 0xC0) == 0x80; };
        if (c < 0x80) {
            cp = c;
        } else if (c >= 0xC2 && c <= 0xDF && cont(1)) {
            // C3 A9 gives (3 << 6) | 0x29 = 0xE9. Lead bytes C0 and C1 are excluded above because
            // they could only encode values that fit in one byte.
            cp = ((c & 0x1Fu) << 6) | (s[i + 1] & 0x3Fu);
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF && cont(1) && cont(2)) {
            const char32_t v = ((c & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu);
            // Refuses overlong forms and encoded surrogates. E0 80 80 would give 0, so each of its
            // three bytes becomes a U+FFFD instead.
            if (v >= 0x800 && (v < 0xD800 || v > 0xDFFF)) {
                cp = v;
                len = 3;
            }
        } else if (c >= 0xF0 && c <= 0xF4 && cont(1) && cont(2) && cont(3)) {
            const char32_t v = ((c & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) | ((s[i + 2] & 0x3Fu) << 6) |
                               (s[i + 3] & 0x3Fu);
            // F4 90 80 80 would give 0x110000, past the last code point, and is refused.
            if (v >= 0x10000 && v <= 0x10FFFF) {
                cp = v;
                len = 4;
            }
        }
        // Values above 0xFFFF need two UTF-16 units. U+1F436 less 0x10000 is 0xF436, which splits
        // into D83D and DC36.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return env->NewString(reinterpret_cast<const jchar*>(out.data()), static_cast<jsize>(out.size()));
}

std::string toUtf8(JNIEnv* env, jstring str) {
    if (!str) return {};
    const jsize n = env->GetStringLength(str);
    if (failed(env) || n <= 0) return {};
    std::u16string units(static_cast<size_t>(n), u'\0');
    // Copies the units into our own buffer, so there is no Java-side buffer to release afterwards.
    env->GetStringRegion(str, 0, n, reinterpret_cast<jchar*>(units.data()));
    if (failed(env)) return {};
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t cp = units[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            // Reverses the split: D83D DC36 gives 0x10000 + 0xF400 + 0x36 = 0x1F436. The extra
            // increment skips the low half.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;  // a lone surrogate
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            // U+20AC becomes E2 82 AC: the top 4 bits, then two groups of 6.
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

// Looks the method up without calling it. The signature is not run through parseSignature, so
// "(J)V" may be found here although call would refuse it.
bool AndroidJniFacility::hasStaticMethod(const std::string& classPath, const std::string& method,
                                         const std::string& signature) {
    JNIEnv* env = currentEnv();
    if (!env) return false;
    jclass cls = findClass(env, classPath);
    if (!cls) return false;
    jmethodID id = env->GetStaticMethodID(cls, method.c_str(), signature.c_str());
    return !failed(env) && id != nullptr;
}

void AndroidJniFacility::callStaticVoid(const std::string& classPath, const std::string& method,
                                        const std::string& signature, const std::vector<engine::JniArg>& args) {
    call(classPath, method, signature, args, Kind::Void,
         [](JNIEnv* env, jclass cls, jmethodID id, const jvalue* v) { env->CallStaticVoidMethodA(cls, id, v); });
}

bool AndroidJniFacility::callStaticBoolean(const std::string& classPath, const std::string& method,
                                           const std::string& signature, const std::vector<engine::JniArg>& args) {
    jboolean result = JNI_FALSE;
    const bool ok = call(classPath, method, signature, args, Kind::Boolean,
                         [&](JNIEnv* env, jclass cls, jmethodID id, const jvalue* v) {
                             // After a Java exception this value means nothing, which is why it is
                             // used only when call reports success.
                             result = env->CallStaticBooleanMethodA(cls, id, v);
                         });
    return ok && result == JNI_TRUE;
}

int AndroidJniFacility::callStaticInt(const std::string& classPath, const std::string& method,
                                      const std::string& signature, const std::vector<engine::JniArg>& args) {
    jint result = 0;
    const bool ok = call(classPath, method, signature, args, Kind::Int,
                         [&](JNIEnv* env, jclass cls, jmethodID id, const jvalue* v) {
                             result = env->CallStaticIntMethodA(cls, id, v);
                         });
    // A failed call and a Java answer of 0 look the same to the caller.
    return ok ? result : 0;
}

std::string AndroidJniFacility::callStaticString(const std::string& classPath, const std::string& method,
                                                 const std::string& signature,
                                                 const std::vector<engine::JniArg>& args) {
    std::string text;
    call(classPath, method, signature, args, Kind::String, [&](JNIEnv* env, jclass cls, jmethodID id, const jvalue* v) {
        auto s = static_cast<jstring>(env->CallStaticObjectMethodA(cls, id, v));
        // A throwing method leaves the exception pending; the caller clears it and discards this.
        if (!env->ExceptionCheck()) text = toUtf8(env, s);
        // This reference is made inside the lambda and is not in call's list of locals, so it has
        // to be deleted here.
        if (s) env->DeleteLocalRef(s);
    });
    return text;
}

}  // namespace android_host
