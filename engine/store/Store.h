#pragma once
// A small crash-safe key-value store for settings and progress (bools and ints), kept in one
// human-readable text file.
//
// File format (version 1), UTF-8/bytes, '\n' line ends, nothing else:
//
//     # puppyday-store v1 entries=<N> crc32=<8 lowercase hex digits>
//     <escaped key>\t<type>\t<value>
//     ...
//
// - The header's crc32 is the CRC-32 (IEEE, as in zlib) of every byte after the header's '\n';
//   N is the number of entry lines. The writer sorts lines by key.
// - <type> is "bool" (value "true" or "false") or "int" (decimal with an optional '-', no '+',
//   must fit in an int).
// - Keys are escaped so no key can break a line: '\\' -> "\\\\", tab -> "\\t", newline -> "\\n",
//   CR -> "\\r", any other byte below 0x20 and 0x7f -> "\\xHH". Every other byte is written as
//   is, so keys may hold any bytes (also '\0' and UTF-8); the empty key is a valid key.
// - Anything else — a bad header, an unknown version, a checksum or count mismatch, a line with
//   the wrong number of fields, an unknown type or escape, a bad value, a duplicate key, a body
//   not ending in '\n', an empty file, a directory or other non-file at the path, an unreadable
//   or oversized (> 16 MiB) file — makes the whole file corrupt.
//
// A corrupt file reads as defaults. In the constructor it is renamed aside to
// `<path>.corrupt-<n>` (n = 1, 2, ... the first free name), which keeps its bytes, and it is
// reported once on standard error. If it cannot be renamed aside, the store never replaces it:
// writes then stay in memory only (reported once).
//
// Writes: every set writes the whole store to `<path>.tmp` in the same folder (fflush + fsync),
// renames it over `<path>` and fsyncs the folder, so after a crash or power loss the file holds
// either the state before or after that set, never a mix. The folder (and its parents) are
// created on the first write; the constructor only reads. A failed write (disk full, read-only
// or missing folder, ...) leaves the old file as it was, keeps the new value in memory (the
// next successful write saves it too) and is reported on stderr once per run of failures: the
// first failure is reported, further ones are not until a write has succeeded again. Sets
// never throw (except std::bad_alloc, and whatever onWrite throws).
//
// Types: a key holds one value, either a bool or an int; a set of the other type replaces the
// value and its type. getBool of an int key gives value != 0; getInt of a bool key gives 0 or 1.
//
// A Store is not thread-safe, and one path should have one Store writing to it at a time
// (two Stores on one path each write their own in-memory view over the other's).

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace engine {

class Store {
public:
    // Opens (or creates on first write) the store file `path` (its folder is created if missing).
    // A corrupt or truncated file reads as defaults: it is renamed aside to `<path>.corrupt-<n>`
    // (n = 1,2,.. first free), reported once on standard error, and never overwritten with less.
    explicit Store(std::filesystem::path path);
    bool getBool(const std::string& key, bool defaultValue = false) const;
    int getInt(const std::string& key, int defaultValue = 0) const;
    // Every write is durable when it returns: write a new temp file in the same folder, fflush +
    // fsync, rename over the old one, fsync the folder. A failed write (disk full, read-only
    // folder) keeps the old file intact, keeps the value in memory and reports once on stderr;
    // never throws.
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    bool has(const std::string& key) const;
    const std::filesystem::path& path() const;
    // Called after each write with the key and its value as JSON text ("true", "false", "12");
    // used for traces. Called whether or not the write reached the disk.
    std::function<void(const std::string& key, const std::string& jsonValue)> onWrite;

private:
    enum class Type { Bool, Int };
    struct Entry {
        Type type = Type::Int;
        int value = 0;  // a bool is kept as 0 / 1
    };

    void set(const std::string& key, Type type, int value);
    void load();
    bool persist(std::string& error);
    void reportWriteFailure(const std::string& error);

    std::filesystem::path path_;
    std::map<std::string, Entry> entries_;
    bool blocked_ = false;          // a corrupt file could not be moved aside: never replace it
    bool failureReported_ = false;  // the current run of write failures has been reported
};

}  // namespace engine
