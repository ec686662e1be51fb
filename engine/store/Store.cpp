/*
 * Holds settings in a sorted map and mirrors the whole map to a checksummed text file. The
 * constructor loads the file through a strict parser and, when that fails, moves it aside and
 * starts with no entries. Each set changes the map first, then rebuilds the full text and swaps it
 * in through a temp file, a rename and folder syncs. Reads touch only the map, so they keep
 * working when the disk does not.
 */
#include "engine/store/Store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kHeaderPrefix = "# puppyday-store v";
constexpr unsigned kVersion = 1;
constexpr size_t kMaxFileSize = 16u << 20;

// Entry i is the result of pushing the byte i through eight shift steps of the bit-reversed CRC-32
// polynomial. It is built at compile time, so crc32 needs one lookup per byte.
constexpr std::array<uint32_t, 256> makeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = makeCrcTable();

// The register starts as all ones and is inverted at the end, as the standard CRC-32 requires.
// Empty input therefore gives 0, which is the checksum of a store without entries.
uint32_t crc32(std::string_view bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = kCrcTable[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Used both to write the header and to check one while loading, so a change to the format here
// also changes what parseFile accepts. The buffer holds eight hex digits and the terminating zero.
std::string makeHeader(unsigned version, size_t entries, uint32_t crc) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(crc));
    return std::string(kHeaderPrefix) + std::to_string(version) +
           " entries=" + std::to_string(entries) + " crc32=" + hex;
}

// Appends to `out` without clearing it, because persist builds the whole body in one string. The
// byte 0x01 becomes the four characters \x01.
void escapeKey(std::string_view key, std::string& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (char ch : key) {
        // The range test below needs the unsigned value: where char is signed, a UTF-8 byte such
        // as 0xC3 would be negative and count as below 0x20.
        const auto b = static_cast<unsigned char>(ch);
        switch (ch) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (b < 0x20 || b == 0x7f) {
                    out += "\\x";
                    out += kHex[b >> 4];
                    out += kHex[b & 0xF];
                } else {
                    out += ch;
                }
        }
    }
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reverses escapeKey but is a little more lenient: it takes uppercase hex digits, and \x for any
// byte, so \x41 decodes to A. On failure `out` may hold a partly decoded key.
bool unescapeKey(std::string_view in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        const char ch = in[i];
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x20 || b == 0x7f) return false;  // the writer escapes every control byte
        if (ch != '\\') {
            out += ch;
            continue;
        }
        if (++i == in.size()) return false;
        switch (in[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 'x': {
                // Here i is at the x, and both i + 1 and i + 2 must exist. For \x1f the size is 4
                // and i is 1, so 3 is still inside; \x1 has size 3 and fails.
                if (i + 2 >= in.size()) return false;
                const int hi = hexDigit(in[i + 1]);
                const int lo = hexDigit(in[i + 2]);
                if (hi < 0 || lo < 0) return false;
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            default:
                return false;
        }
    }
    return true;
}

// Reads decimal digits from the front of `s` and removes them, leaving the rest for the next step.
// A sign, a leading space or a number too large for 64 bits fails, and `s` then stays unchanged.
bool parseUnsigned(std::string_view& s, uint64_t& value) {
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, value);
    if (ec != std::errc() || ptr == s.data()) return false;
    s.remove_prefix(static_cast<size_t>(ptr - s.data()));
    return true;
}

bool consume(std::string_view& s, std::string_view prefix) {
    if (s.substr(0, prefix.size()) != prefix) return false;
    s.remove_prefix(prefix.size());
    return true;
}

struct ParsedValue {
    bool isBool = false;
    int value = 0;
};

// Parses a whole store file; on failure `reason` says why and `out` is unspecified.
bool parseFile(std::string_view text, std::map<std::string, ParsedValue>& out,
               std::string& reason) {
    out.clear();
    if (text.empty()) {
        reason = "empty file";
        return false;
    }
    const size_t nl = text.find('\n');
    if (nl == std::string_view::npos) {
        reason = "no complete header line";
        return false;
    }
    const std::string_view header = text.substr(0, nl);
    const std::string_view body = text.substr(nl + 1);

    std::string_view h = header;
    uint64_t version = 0, entries = 0, crc = 0;
    // Each step eats its part from the front of h, and the chain stops at the first mismatch. What
    // remains afterwards must be just the checksum digits.
    bool headerOk = consume(h, kHeaderPrefix) && parseUnsigned(h, version) &&
                    consume(h, " entries=") && parseUnsigned(h, entries) && consume(h, " crc32=");
    if (headerOk) {
        auto [ptr, ec] = std::from_chars(h.data(), h.data() + h.size(), crc, 16);
        // The 32-bit limits keep the casts below from cutting off high bits, which could make a
        // different number look right. An entry count above the file's size in bytes cannot be
        // true.
        headerOk = ec == std::errc() && ptr == h.data() + h.size() && crc <= 0xFFFFFFFFu &&
                   version <= 0xFFFFFFFFu && entries <= text.size();
    }
    // Only the exact form the writer produces is accepted (no leading zeros, lowercase hex, ...).
    if (!headerOk || makeHeader(static_cast<unsigned>(version), static_cast<size_t>(entries),
                                static_cast<uint32_t>(crc)) != header) {
        reason = "bad header line";
        return false;
    }
    if (version != kVersion) {
        reason = "unsupported version " + std::to_string(version);
        return false;
    }
    if (crc32(body) != crc) {
        reason = "checksum mismatch";
        return false;
    }
    // This guarantees that the search for a line end in the loop below always finds one, so `end`
    // is never npos and `pos` moves forward each time.
    if (!body.empty() && body.back() != '\n') {
        reason = "last line not terminated";
        return false;
    }

    size_t lineNo = 1;
    std::string key;
    for (size_t pos = 0; pos < body.size();) {
        ++lineNo;
        const size_t end = body.find('\n', pos);
        const std::string_view line = body.substr(pos, end - pos);
        pos = end + 1;
        const std::string where = "line " + std::to_string(lineNo) + ": ";

        const size_t tab1 = line.find('\t');
        const size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        // Exactly two tabs are allowed. A tab inside a key is written as \t, so a raw one can only
        // be a separator.
        if (tab2 == std::string_view::npos || line.find('\t', tab2 + 1) != std::string_view::npos) {
            reason = where + "expected 3 tab-separated fields";
            return false;
        }
        const std::string_view type = line.substr(tab1 + 1, tab2 - tab1 - 1);
        const std::string_view value = line.substr(tab2 + 1);
        if (!unescapeKey(line.substr(0, tab1), key)) {
            reason = where + "bad key escape";
            return false;
        }
        ParsedValue v;
        if (type == "bool") {
            v.isBool = true;
            if (value == "true") {
                v.value = 1;
            } else if (value != "false") {
                reason = where + "bad bool value";
                return false;
            }
        } else if (type == "int") {
            const char* last = value.data() + value.size();
            // The number must fill the whole field: 12x stops at the x and fails, as do +5 and a
            // value outside the range of int.
            auto [ptr, ec] = std::from_chars(value.data(), last, v.value);
            if (ec != std::errc() || ptr != last || value.empty()) {
                reason = where + "bad int value";
                return false;
            }
        } else {
            reason = where + "unknown type";
            return false;
        }
        // The check works on decoded keys, so two different escapes of the same key also count as
        // duplicates. emplace does not replace the first entry.
        if (!out.emplace(key, v).second) {
            reason = where + "duplicate key";
            return false;
        }
    }
    if (out.size() != entries) {
        reason = "entry count mismatch";
        return false;
    }
    return true;
}

std::string errnoText(const char* what, int err) {
    return std::string(what) + ": " + std::strerror(err);
}

// fsync on a folder; true when it worked.
bool syncFolder(const std::filesystem::path& dir, std::string& error) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = errnoText("cannot open folder for fsync", errno);
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    if (!ok) error = errnoText("folder fsync failed", errno);
    ::close(fd);
    return ok;
}

}  // namespace

Store::Store(std::filesystem::path path) : path_(std::move(path)) {
    load();
}

// An empty `reason` means that all went well so far. Any failure to open, stat, read or parse
// fills it, and all of these end in the same move-aside step below.
void Store::load() {
    std::string reason;
    std::string text;
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Nothing stored yet (also when a parent is not a folder: then the writes will fail).
        if (errno == ENOENT || errno == ENOTDIR) return;
        reason = errnoText("cannot open", errno);
    } else {
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            reason = errnoText("cannot stat", errno);
        } else if (!S_ISREG(st.st_mode)) {
            reason = "not a regular file";
        } else if (static_cast<uint64_t>(st.st_size) > kMaxFileSize) {
            reason = "file too large";
        } else {
            // The spare byte lets an unchanged file be read without growing the buffer: 100 bytes
            // get room for 101, the first read returns 100, and the next has one byte of room and
            // returns 0 for the end.
            text.resize(static_cast<size_t>(st.st_size) + 1);
            size_t got = 0;
            while (reason.empty()) {
                // A read into zero bytes of room would return 0 and look like the end of the file,
                // so the buffer grows first.
                if (got == text.size()) text.resize(text.size() * 2);
                const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
                if (n < 0) {
                    if (errno == EINTR) continue;
                    reason = errnoText("read error", errno);
                } else if (n == 0) {
                    break;
                } else {
                    got += static_cast<size_t>(n);
                    // The file may have grown since fstat, so the limit is checked again on the
                    // bytes really read.
                    if (got > kMaxFileSize) reason = "file too large";
                }
            }
            text.resize(got);
        }
        ::close(fd);
    }

    std::map<std::string, ParsedValue> parsed;
    if (reason.empty() && parseFile(text, parsed, reason)) {
        for (auto& [key, v] : parsed)
            entries_.emplace(key, Entry{v.isBool ? Type::Bool : Type::Int, v.value});
        return;
    }

    // Corrupt: keep its bytes aside under the first free `<path>.corrupt-<n>`.
    std::filesystem::path aside;
    int renameErr = 0;
    for (unsigned n = 1;; ++n) {
        aside = path_;
        aside += ".corrupt-" + std::to_string(n);
        struct stat st {};
        // lstat does not follow links, so a name held by a dangling symbolic link counts as taken
        // and is not replaced by the rename.
        if (::lstat(aside.c_str(), &st) == 0) continue;
        if (errno != ENOENT) {
            renameErr = errno;
            break;
        }
        if (::rename(path_.c_str(), aside.c_str()) != 0) renameErr = errno;
        break;
    }
    if (renameErr == 0) {
        std::string ignored;
        std::filesystem::path dir = path_.parent_path();
        syncFolder(dir.empty() ? "." : dir, ignored);
        std::fprintf(stderr,
                     "engine::Store: %s is corrupt (%s); moved it aside to %s, using defaults\n",
                     path_.c_str(), reason.c_str(), aside.c_str());
    } else {
        // From here on persist refuses to write, because its rename would replace the bytes that
        // could not be saved aside.
        blocked_ = true;
        std::fprintf(stderr,
                     "engine::Store: %s is corrupt (%s) and could not be moved aside to %s (%s); "
                     "using defaults, changes will not be saved\n",
                     path_.c_str(), reason.c_str(), aside.c_str(), std::strerror(renameErr));
    }
}

bool Store::getBool(const std::string& key, bool defaultValue) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? defaultValue : it->second.value != 0;
}

int Store::getInt(const std::string& key, int defaultValue) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? defaultValue : it->second.value;
}

bool Store::has(const std::string& key) const {
    return entries_.count(key) != 0;
}

const std::filesystem::path& Store::path() const {
    return path_;
}

void Store::setBool(const std::string& key, bool value) {
    set(key, Type::Bool, value ? 1 : 0);
}

void Store::setInt(const std::string& key, int value) {
    set(key, Type::Int, value);
}

// The map changes before the save, so a failed save loses nothing in memory, and the next one that
// works writes this value too. onWrite runs last and sees the new value in place.
void Store::set(const std::string& key, Type type, int value) {
    entries_[key] = Entry{type, value};
    std::string error;
    if (persist(error)) {
        failureReported_ = false;
    } else {
        reportWriteFailure(error);
    }
    if (onWrite) {
        onWrite(key, type == Type::Bool ? (value ? "true" : "false") : std::to_string(value));
    }
}

// set clears the flag after a save that works, so the sequence fail, fail, success, fail prints
// two messages.
void Store::reportWriteFailure(const std::string& error) {
    if (failureReported_) return;
    failureReported_ = true;
    std::fprintf(stderr, "engine::Store: cannot save %s (%s); keeping the values in memory\n",
                 path_.c_str(), error.c_str());
}

bool Store::persist(std::string& error) {
    if (blocked_) {
        error = "its corrupt file could not be moved aside";
        return false;
    }

    std::string body;
    // The map iterates in key order, so equal contents give equal bytes whatever the order of the
    // sets.
    for (const auto& [key, entry] : entries_) {
        escapeKey(key, body);
        if (entry.type == Type::Bool) {
            body += entry.value ? "\tbool\ttrue\n" : "\tbool\tfalse\n";
        } else {
            body += "\tint\t";
            body += std::to_string(entry.value);
            body += '\n';
        }
    }
    const std::string text = makeHeader(kVersion, entries_.size(), crc32(body)) + "\n" + body;

    std::filesystem::path dir = path_.parent_path();
    if (dir.empty()) dir = ".";
    std::error_code ec;
    // create_directories returns false both when the folder already exists and when it fails; only
    // `ec` tells the two apart.
    if (std::filesystem::create_directories(dir, ec)) {
        std::string ignored;  // make the new folder's own entry durable too (best effort)
        const std::filesystem::path parent = dir.parent_path();
        syncFolder(parent.empty() ? "." : parent, ignored);
    } else if (ec) {
        error = "cannot create folder: " + ec.message();
        return false;
    }

    std::filesystem::path tmp = path_;
    tmp += ".tmp";
    // O_TRUNC empties a temp file left over from an interrupted save, so none of its old bytes can
    // end up in the new store.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errnoText("cannot create temp file", errno);
        return false;
    }
    // Once fdopen works, the stream owns the descriptor and fclose closes it. Only when fdopen
    // fails must it be closed by hand.
    std::FILE* f = ::fdopen(fd, "wb");
    if (!f) {
        error = errnoText("fdopen failed", errno);
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (!ok) error = errnoText("write failed", errno);
    // fsync covers only what has reached the kernel, so the stream's own buffer must be flushed
    // before it.
    if (ok && std::fflush(f) != 0) {
        ok = false;
        error = errnoText("write failed", errno);
    }
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = errnoText("fsync failed", errno);
    }
    // The stream is closed even after an earlier failure, so that the descriptor is not leaked,
    // but the first error text is kept.
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        error = errnoText("close failed", errno);
    }
    // The rename replaces the old file in one step, and comes only after the new contents have
    // been synced and closed. Done earlier, a crash could leave the store's name on incomplete
    // data.
    if (ok && ::rename(tmp.c_str(), path_.c_str()) != 0) {
        ok = false;
        error = errnoText("cannot rename temp file over the store", errno);
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    return syncFolder(dir, error);
}

}  // namespace engine
