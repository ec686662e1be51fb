/*
 * Builds JSON text field by field and writes it as one-line events to a file or standard output,
 * to memory, or to both. A JsonObject holds just the inside of an object, without braces, so event
 * can join its own time and name fields to the caller's. The time is the one last given to
 * setTime, and an event is dropped when there is neither an output nor memory keeping.
 */
#include "engine/core/Trace.h"

#include <cmath>
#include <cstdio>

namespace engine {

std::string JsonObject::quote(std::string_view s) {
    std::string out = "\"";
    // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and fall into the
    // control-character branch; they pass through unchanged.
    for (unsigned char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

void JsonObject::key(std::string_view k) {
    if (!body_.empty()) body_ += ',';
    body_ += quote(k);
    body_ += ':';
}

JsonObject& JsonObject::str(std::string_view k, std::string_view v) {
    key(k);
    body_ += quote(v);
    return *this;
}

JsonObject& JsonObject::num(std::string_view k, double v, int decimals) {
    key(k);
    // JSON has no NaN or infinity, so null stands in and the line stays parseable.
    if (!std::isfinite(v)) {
        body_ += "null";
        return *this;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    body_ += buf;
    return *this;
}

JsonObject& JsonObject::integer(std::string_view k, long long v) {
    key(k);
    body_ += std::to_string(v);
    return *this;
}

JsonObject& JsonObject::boolean(std::string_view k, bool v) {
    key(k);
    body_ += v ? "true" : "false";
    return *this;
}

JsonObject& JsonObject::raw(std::string_view k, std::string_view json) {
    key(k);
    body_ += json;
    return *this;
}

Trace::~Trace() {
    flush();
    // Standard output is left open because open marks it as not owned.
    if (ownsFile_ && out_) std::fclose(out_);
}

bool Trace::open(const std::string& path) {
    if (path == "-") {
        out_ = stdout;
        ownsFile_ = false;
        return true;
    }
    out_ = std::fopen(path.c_str(), "w");
    ownsFile_ = out_ != nullptr;
    return out_ != nullptr;
}

void Trace::event(std::string_view ev, const JsonObject& fields) {
    if (!enabled()) return;
    JsonObject head;
    head.num("t", time_).str("ev", ev);
    std::string line = "{" + head.body();
    if (!fields.body().empty()) line += "," + fields.body();
    line += "}\n";
    if (out_) std::fwrite(line.data(), 1, line.size(), out_);
    if (keepLines_) memory_ += line;
}

void Trace::flush() {
    if (out_) std::fflush(out_);
}

}  // namespace engine
