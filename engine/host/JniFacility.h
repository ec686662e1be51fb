#pragma once
// Calls static Java methods of the host (the Android activity and the advertising SDK).
// On Android this is JNI over the process's JavaVM; on the desktop a stand-in answers.
// Every lookup or call that fails (no such class or method, a Java exception) gives the
// neutral result (nothing, false, 0, "") and leaves no pending exception behind.

#include <string>
#include <variant>
#include <vector>

namespace engine {

// An argument of a static call: Java int, float, boolean or String.
using JniArg = std::variant<int, float, bool, std::string>;

class JniFacility {
public:
    virtual ~JniFacility() = default;
    // True when `classPath` (slashes, e.g. "com/sdk/brenvault/BrenvaultBridge") has a static method
    // `method` with the JNI `signature` (e.g. "()V").
    virtual bool hasStaticMethod(const std::string& classPath, const std::string& method,
                                 const std::string& signature) = 0;
    virtual void callStaticVoid(const std::string& classPath, const std::string& method,
                                const std::string& signature, const std::vector<JniArg>& args) = 0;
    virtual bool callStaticBoolean(const std::string& classPath, const std::string& method,
                                   const std::string& signature,
                                   const std::vector<JniArg>& args) = 0;
    virtual int callStaticInt(const std::string& classPath, const std::string& method,
                              const std::string& signature, const std::vector<JniArg>& args) = 0;
    // A null Java string reads as empty.
    virtual std::string callStaticString(const std::string& classPath, const std::string& method,
                                         const std::string& signature,
                                         const std::vector<JniArg>& args) = 0;
};

// Answers nothing: every call gives the neutral result.
class NullJniFacility : public JniFacility {
public:
    bool hasStaticMethod(const std::string&, const std::string&, const std::string&) override {
        return false;
    }
    void callStaticVoid(const std::string&, const std::string&, const std::string&,
                        const std::vector<JniArg>&) override {}
    bool callStaticBoolean(const std::string&, const std::string&, const std::string&,
                           const std::vector<JniArg>&) override {
        return false;
    }
    int callStaticInt(const std::string&, const std::string&, const std::string&,
                      const std::vector<JniArg>&) override {
        return 0;
    }
    std::string callStaticString(const std::string&, const std::string&, const std::string&,
                                 const std::vector<JniArg>&) override {
        return {};
    }
};

}  // namespace engine
