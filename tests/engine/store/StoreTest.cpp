/*
 * Checks how a Store behaves with good files and with writes that fail: defaults, round trips,
 * type conversion, key escaping, the file format, the write callback and error reports. Most tests
 * write through one Store, let it go out of scope and open another on the same path, so what they
 * compare has come from the disk and not from memory. Stderr is captured around the steps that
 * must stay silent or report once, and the capture has to start before the Store call it watches.
 * The failure tests block the write in different ways, then check that the old file is unchanged
 * while the new values can still be read from memory.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "StoreTestUtil.h"
#include "engine/store/Store.h"

using engine::Store;
using namespace store_test;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

// Two missing parent folders make any write visible: if the constructor or a getter created
// something, "nested" would exist at the end.
TEST(Store, DefaultsWhenAbsentAndNothingTouchedOnDisk) {
    TempDir tmp;
    const fs::path path = tmp / "nested/deeper/save.store";
    CaptureStderr();
    Store store(path);
    EXPECT_EQ(store.path(), path);
    EXPECT_FALSE(store.getBool("FirstTimeRateUs"));
    EXPECT_TRUE(store.getBool("FirstTimeRateUs", true));
    EXPECT_EQ(store.getInt("ColorKey3"), 0);
    EXPECT_EQ(store.getInt("ColorKey3", 42), 42);
    EXPECT_FALSE(store.has("FirstTimeRateUs"));
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_FALSE(fs::exists(tmp / "nested")) << "the constructor only reads";
}

TEST(Store, RoundTripAcrossReopenAndCreatesTheFolder) {
    TempDir tmp;
    const fs::path path = tmp / "nested/deeper/save.store";
    {
        Store store(path);
        store.setBool("FirstTimeRateUs", true);
        // A stored false must differ from a missing key. That is why it is read back below with a
        // default of true, and why Zero is read with a default of 5.
        store.setBool("CharacterLockVideo", false);
        store.setInt("ColorKey3", 12);
        store.setInt("Negative", -7);
        store.setInt("Max", INT_MAX);
        store.setInt("Min", INT_MIN);
        store.setInt("Zero", 0);
        EXPECT_TRUE(store.getBool("FirstTimeRateUs"));
        EXPECT_EQ(store.getInt("ColorKey3"), 12);
    }
    ASSERT_TRUE(fs::is_regular_file(path));
    CaptureStderr();
    Store again(path);
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_TRUE(again.has("FirstTimeRateUs"));
    EXPECT_TRUE(again.getBool("FirstTimeRateUs"));
    EXPECT_TRUE(again.has("CharacterLockVideo"));
    EXPECT_FALSE(again.getBool("CharacterLockVideo", true));
    EXPECT_EQ(again.getInt("ColorKey3"), 12);
    EXPECT_EQ(again.getInt("Negative"), -7);
    EXPECT_EQ(again.getInt("Max"), INT_MAX);
    EXPECT_EQ(again.getInt("Min"), INT_MIN);
    EXPECT_TRUE(again.has("Zero"));
    EXPECT_EQ(again.getInt("Zero", 5), 0);
    EXPECT_FALSE(again.has("Other"));

    // Only the store file is left in the folder (no temp file).
    std::vector<std::string> names;
    // The store writes through a file named like the store plus ".tmp". Seven writes have gone
    // through it by now, and none may leave it behind.
    for (const auto& e : fs::directory_iterator(path.parent_path()))
        names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"save.store"});
}

TEST(Store, RelativePathInTheCurrentFolder) {
    TempDir tmp;
    const fs::path old = fs::current_path();
    // A bare file name has an empty parent path, so the store must cope with having no folder to
    // create. The current folder belongs to the whole process and has to be set back before the
    // test ends, because TempDir then deletes the folder it points to.
    fs::current_path(tmp.path());
    {
        Store store("plain.store");
        store.setInt("k", 3);
    }
    Store again("plain.store");
    EXPECT_EQ(again.getInt("k"), 3);
    fs::current_path(old);
    EXPECT_TRUE(fs::is_regular_file(tmp / "plain.store"));
}

// Overwrites are checked both within one Store and after a reopen, where the new value must
// replace an entry that was loaded from the file.
TEST(Store, OverwriteKeepsTheLastValue) {
    TempDir tmp;
    const fs::path path = tmp / "save.store";
    {
        Store store(path);
        store.setInt("Coins", 1);
        store.setInt("Coins", 2);
        store.setBool("Sound", true);
        store.setBool("Sound", false);
    }
    {
        Store store(path);
        EXPECT_EQ(store.getInt("Coins"), 2);
        EXPECT_FALSE(store.getBool("Sound", true));
        store.setInt("Coins", 3);  // overwrite after a reopen
    }
    Store store(path);
    EXPECT_EQ(store.getInt("Coins"), 3);
    // Sound was not set by the Store that wrote 3, so this shows that a write saves the loaded
    // entries again along with the changed one.
    EXPECT_FALSE(store.getBool("Sound", true));
}

// An int reads as a bool by being nonzero, so -1 is true, and a bool reads as 1 or 0. The defaults
// are chosen to differ from the converted values, so falling back to a default would fail.
TEST(Store, ReadingTheOtherTypeConverts) {
    TempDir tmp;
    const fs::path path = tmp / "save.store";
    {
        Store store(path);
        store.setInt("IntZero", 0);
        store.setInt("IntSeven", 7);
        store.setInt("IntNegative", -1);
        store.setBool("BoolTrue", true);
        store.setBool("BoolFalse", false);
    }
    for (int pass = 0; pass < 2; ++pass) {  // in memory and after a reopen
        // Each pass opens its own Store. The second one reads what the last sets of the first pass
        // left in the file.
        Store store(path);
        EXPECT_FALSE(store.getBool("IntZero", true));
        EXPECT_TRUE(store.getBool("IntSeven"));
        EXPECT_TRUE(store.getBool("IntNegative"));
        EXPECT_EQ(store.getInt("BoolTrue", 5), 1);
        EXPECT_EQ(store.getInt("BoolFalse", 5), 0);
        // A set of the other type replaces the value and its type.
        store.setBool("IntSeven", false);
        store.setInt("BoolTrue", 9);
        EXPECT_EQ(store.getInt("IntSeven", 5), 0);
        EXPECT_EQ(store.getInt("BoolTrue"), 9);
        // Puts back the values and types that the pass started with, so the same expectations hold
        // in the second pass.
        store.setInt("IntSeven", 7);
        store.setBool("BoolTrue", true);
    }
    // The type in the file is that of the last set, although both keys were stored with the other
    // type in between.
    EXPECT_NE(readFile(path).find("IntSeven\tint\t7\n"), std::string::npos);
    EXPECT_NE(readFile(path).find("BoolTrue\tbool\ttrue\n"), std::string::npos);
}

// Keys may hold any bytes, so the file has to escape tabs, newlines, backslashes and control
// bytes, which would otherwise break its lines and fields. The key with a NUL inside is built with
// an explicit length, because a plain literal would end at the NUL.
TEST(Store, KeysWithOddCharacters) {
    const std::vector<std::string> keys = {
        "",
        "with\ttab",
        "new\nline",
        "\r\n",
        "back\\slash",
        "\\t",  // a literal backslash-t must stay distinct from a tab
        "\\",
        "\\\\n",
        std::string("nul\0byte", 8),
        std::string(1, '\0'),
        "\x01\x1f\x7f",
        "key\tbool\ttrue",  // looks like a whole line
        "# puppyday-store v1 entries=0 crc32=00000000",
        " spaced key ",
        "=:;,\"'{}[]",
        "Welpe \xC3\xBC \xF0\x9F\x90\xB6",  // UTF-8
        "\xFF\xFE",                         // not UTF-8
        std::string(10000, 'k'),
        "ColorKey3",
    };
    TempDir tmp;
    const fs::path path = tmp / "save.store";
    {
        Store store(path);
        // Each key gets its index plus 100, so two keys that were mixed up by escaping would give
        // a wrong number. For example, the tab key at index 1 holds 101, and the literal
        // backslash-t key at index 5 holds 105.
        for (size_t i = 0; i < keys.size(); ++i) store.setInt(keys[i], static_cast<int>(i) + 100);
        store.setBool(keys[0], true);  // the empty key as a bool
    }
    CaptureStderr();
    Store store(path);
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_TRUE(store.getBool(""));
    // The empty key held 100 until the bool replaced it, so reading 1 shows that the later type
    // won and that the empty key is a real entry.
    EXPECT_EQ(store.getInt(""), 1);
    for (size_t i = 1; i < keys.size(); ++i)
        EXPECT_EQ(store.getInt(keys[i]), static_cast<int>(i) + 100) << "key #" << i;
    // These are the leading parts of longer keys. They would exist if a key had been cut at its
    // tab or its NUL, or shortened for its length.
    EXPECT_FALSE(store.has("with"));
    EXPECT_FALSE(store.has("nul"));
    EXPECT_FALSE(store.has("k"));

    // Every line of the file is one key (no raw tab or newline from a key got in).
    const std::string text = readFile(path);
    size_t lines = 0;
    for (char c : text) lines += c == '\n';
    // The extra line is the header. With 19 keys the file has 20 newlines, and a raw newline from
    // any key would raise the count.
    EXPECT_EQ(lines, keys.size() + 1);
    EXPECT_NE(text.find("with\\ttab\tint\t101\n"), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find("nul\\x00byte\t"), std::string::npos);
}

TEST(Store, FileFormatIsTheDocumentedOne) {
    TempDir tmp;
    const fs::path path = tmp / "save.store";
    {
        Store store(path);
        // The keys are set out of order on purpose: the file must list them sorted, with the key
        // that holds a tab first.
        store.setInt("b", -3);
        store.setBool("a\tx", true);
        store.setBool("c", false);
    }
    const std::string body = "a\\tx\tbool\ttrue\nb\tint\t-3\nc\tbool\tfalse\n";
    // makeFile computes the header and its checksum on its own, so comparing whole files also
    // checks the store's entry count and CRC.
    EXPECT_EQ(readFile(path), makeFile(body));

    // And a file written by hand in that format reads back.
    writeFile(path, makeFile("Hand\\nMade\tint\t2024\nOn\tbool\ttrue\n"));
    CaptureStderr();
    Store store(path);
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_EQ(store.getInt("Hand\nMade"), 2024);
    EXPECT_TRUE(store.getBool("On"));

    // An empty store is a header alone.
    writeFile(path, makeFile(""));
    Store empty(path);
    EXPECT_FALSE(empty.has("On"));
    // A file with entries=0 and no body is valid, so it must not be treated as corrupt and moved
    // aside.
    EXPECT_FALSE(fs::exists(aside(path, 1)));
}

TEST(Store, OnWriteTracesEveryWriteAfterItIsOnDisk) {
    TempDir tmp;
    const fs::path path = tmp / "save.store";
    Store store(path);
    std::vector<std::pair<std::string, std::string>> calls;
    // The second argument is the value as JSON text, so bools arrive as true or false and ints as
    // plain digits. Opening another Store inside the callback reads the file at that moment, which
    // fails if the callback runs before the write has finished.
    store.onWrite = [&](const std::string& key, const std::string& json) {
        calls.emplace_back(key, json);
        Store onDisk(path);  // the write is already on disk when traced
        EXPECT_TRUE(onDisk.has(key)) << key;
    };
    store.setBool("FirstTimeRateUs", true);
    store.setBool("CharacterLockVideo", false);
    store.setInt("ColorKey3", 12);
    store.setInt("Neg", -5);
    store.setInt("ColorKey3", 12);  // the same value again is still a write
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"FirstTimeRateUs", "true"}, {"CharacterLockVideo", "false"},
        {"ColorKey3", "12"},         {"Neg", "-5"},
        {"ColorKey3", "12"},
    };
    // Compares the order as well as the contents, and expects ColorKey3 twice because setting an
    // equal value is not skipped.
    EXPECT_EQ(calls, expected);

    store.onWrite = nullptr;  // no callback is fine
    store.setInt("Quiet", 1);
    EXPECT_EQ(calls.size(), expected.size());
}

TEST(Store, FailedWriteKeepsOldFileAndValueInMemoryAndReportsOnce) {
    TempDir tmp;
    const fs::path path = tmp / "save.store";
    {
        Store store(path);
        store.setInt("Coins", 10);
        store.setBool("Sound", true);
    }
    const std::string before = readFile(path);

    // A folder where the temp file goes makes every write fail.
    fs::path tmpFile = path;
    tmpFile += ".tmp";
    // The inner folder keeps the one at the temp path from being empty, so a plain remove cannot
    // clear it. The test later checks that it is still there, so the store must not delete it
    // recursively to make room.
    fs::create_directories(tmpFile / "blocker");

    Store store(path);
    int traced = 0;
    // The callback counts sets, not successful saves: it must run for all three calls below
    // although none of them reaches the disk.
    store.onWrite = [&](const std::string&, const std::string&) { ++traced; };
    CaptureStderr();
    EXPECT_NO_THROW(store.setInt("Coins", 11));
    EXPECT_NO_THROW(store.setBool("Sound", false));
    EXPECT_NO_THROW(store.setInt("NewKey", 5));
    const std::string err = GetCapturedStderr();
    // Three writes fail in a row but give one report, so a lasting disk problem does not flood
    // stderr.
    EXPECT_EQ(countReports(err), 1) << err;
    EXPECT_NE(err.find(path.string()), std::string::npos) << err;
    EXPECT_EQ(traced, 3);

    EXPECT_EQ(store.getInt("Coins"), 11);
    EXPECT_FALSE(store.getBool("Sound", true));
    EXPECT_EQ(store.getInt("NewKey"), 5);
    EXPECT_EQ(readFile(path), before) << "the old file is intact";
    EXPECT_TRUE(fs::is_directory(tmpFile / "blocker"));
    {
        // A second Store on the same path sees only what is on disk, which shows the gap between
        // the file, still at 10, and the 11 held in memory.
        Store onDisk(path);
        EXPECT_EQ(onDisk.getInt("Coins"), 10);
        EXPECT_FALSE(onDisk.has("NewKey"));
    }

    // Once writes work again, the next write saves everything kept in memory...
    fs::remove_all(tmpFile);
    CaptureStderr();
    // Only Later is set here, yet Coins, Sound and NewKey must reach the file too, because a write
    // saves the full contents of memory and not just the changed key.
    store.setInt("Later", 1);
    EXPECT_EQ(GetCapturedStderr(), "");
    {
        Store onDisk(path);
        EXPECT_EQ(onDisk.getInt("Coins"), 11);
        EXPECT_FALSE(onDisk.getBool("Sound", true));
        EXPECT_EQ(onDisk.getInt("NewKey"), 5);
        EXPECT_EQ(onDisk.getInt("Later"), 1);
    }
    // ...and a new run of failures is reported again (once).
    fs::create_directories(tmpFile);
    CaptureStderr();
    // The successful write above ended the first run of failures, so the first of these two is
    // reported again and the second stays silent.
    store.setInt("Later", 2);
    store.setInt("Later", 3);
    EXPECT_EQ(countReports(GetCapturedStderr()), 1);
    fs::remove_all(tmpFile);
}

TEST(Store, FolderThatCannotBeCreatedFailsQuietlyOnce) {
    TempDir tmp;
    writeFile(tmp / "file", "not a folder");
    // One component of the path is a regular file, so the folders below it cannot be created.
    // Opening the store must take this as no file yet, and only the first write reports the
    // problem.
    const fs::path path = tmp / "file/sub/save.store";
    CaptureStderr();
    Store store(path);
    EXPECT_EQ(GetCapturedStderr(), "") << "nothing stored yet is not corrupt";
    CaptureStderr();
    EXPECT_NO_THROW(store.setInt("a", 1));
    EXPECT_NO_THROW(store.setBool("b", true));
    EXPECT_EQ(countReports(GetCapturedStderr()), 1);
    EXPECT_EQ(store.getInt("a"), 1);
    EXPECT_TRUE(store.getBool("b"));
    EXPECT_EQ(readFile(tmp / "file"), "not a folder");
}

TEST(Store, ReadOnlyFolderKeepsOldFile) {
    // Root bypasses the permission bits, so the writes would succeed and the expectations below
    // would fail.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    TempDir tmp;
    const fs::path dir = tmp / "ro";
    const fs::path path = dir / "save.store";
    {
        Store store(path);
        store.setInt("Coins", 1);
    }
    const std::string before = readFile(path);
    // Without the write bit no temp file can be created in the folder, while read and execute
    // still let the store load the old file.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    Store store(path);
    CaptureStderr();
    EXPECT_NO_THROW(store.setInt("Coins", 2));
    EXPECT_NO_THROW(store.setInt("Coins", 3));
    EXPECT_EQ(countReports(GetCapturedStderr()), 1);
    EXPECT_EQ(store.getInt("Coins"), 3);
    EXPECT_EQ(readFile(path), before);
    // The write permission has to come back before TempDir is destroyed, or its cleanup could not
    // delete the file in this folder.
    fs::permissions(dir, fs::perms::owner_all);
}

// A full disk, imitated with a file size limit in a child process: the temp file cannot be
// written in full.
TEST(Store, DiskFullKeepsOldFile) {
    TempDir tmp;
    const fs::path path = tmp / "save.store";
    {
        Store store(path);
        for (int i = 0; i < 200; ++i) store.setInt("Key" + std::to_string(i), i);
    }
    const std::string before = readFile(path);
    // The file must be well above the 1000 byte limit set below, so that writing it again is cut
    // off partway. The 200 entries come to about 2800 bytes.
    ASSERT_GT(before.size(), 2000u);

    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    // The limit applies to the whole process and, with the hard limit lowered too, an ordinary
    // process cannot raise it again. A child keeps it away from the other tests.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::dup2(pipeFds[1], 2);  // a pipe is not limited by RLIMIT_FSIZE
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        ::signal(SIGXFSZ, SIG_IGN);  // get EFBIG instead of being killed
        Store store(path);
        const rlimit limit{1000, 1000};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(10);
        store.setInt("Key0", -1);
        store.setInt("Extra", 5);
        // The child reports through its exit code, 10 for a failed setrlimit and 11 for values
        // lost from memory, since its own test failures would not reach the parent. It leaves with
        // _exit, which runs no destructors, so its copy of TempDir does not delete the folder that
        // the parent still checks.
        if (store.getInt("Key0") != -1 || store.getInt("Extra") != 5) ::_exit(11);
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string err;
    char buf[512];
    // Reads until end of file, which comes once the child has exited, because the parent has
    // closed its own write end. Draining the pipe before waitpid also means that the child cannot
    // block on a full pipe while the parent waits for it.
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) != 0;) {
        if (n < 0) {
            // A read interrupted by a signal is repeated, while other errors end the loop with
            // what has arrived so far.
            if (errno == EINTR) continue;
            break;
        }
        err.append(buf, static_cast<size_t>(n));
    }
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // WEXITSTATUS has a meaning only after a normal exit, so this check comes first. A child
    // killed by a signal stops the test here.
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(countReports(err), 1) << err;
    EXPECT_EQ(readFile(path), before) << "the old file is intact";
    fs::path tmpFile = path;
    tmpFile += ".tmp";
    EXPECT_FALSE(fs::exists(tmpFile)) << "the partial temp file is removed";
    Store store(path);
    // Key0 was first stored as 0. Reading -1 would mean that the cut-off write got through, and 7
    // that the old entry was lost.
    EXPECT_EQ(store.getInt("Key0", 7), 0);
    EXPECT_FALSE(store.has("Extra"));
}
