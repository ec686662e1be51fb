#pragma once
// JSON-lines trace of what the game did: one object a line, stamped with virtual time.

#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

// Builds the body of one JSON object field by field.
class JsonObject {
public:
    JsonObject& str(std::string_view key, std::string_view value);
    JsonObject& num(std::string_view key, double value, int decimals = 3);
    JsonObject& integer(std::string_view key, long long value);
    JsonObject& boolean(std::string_view key, bool value);
    JsonObject& raw(std::string_view key, std::string_view json);
    std::string text() const { return "{" + body_ + "}"; }
    const std::string& body() const { return body_; }

    static std::string quote(std::string_view s);

private:
    void key(std::string_view k);
    std::string body_;
};

class Trace {
public:
    Trace() = default;
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // "-" writes to standard output. Returns false when the file cannot be opened.
    bool open(const std::string& path);
    bool enabled() const { return out_ != nullptr || keepLines_; }
    // Keeps lines in memory too (tests read them back).
    void keepInMemory(bool keep) { keepLines_ = keep; }
    const std::string& lines() const { return memory_; }

    void setTime(double t) { time_ = t; }
    // Writes {"t":..,"ev":ev, <fields>}.
    void event(std::string_view ev, const JsonObject& fields = {});
    void flush();

private:
    FILE* out_ = nullptr;
    bool ownsFile_ = false;
    bool keepLines_ = false;
    std::string memory_;
    double time_ = 0;
};

}  // namespace engine
