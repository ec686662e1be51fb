// A corrupt or truncated store file reads as defaults, is moved aside with its bytes, is
// reported once and is never overwritten.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "StoreTestUtil.h"
#include "engine/store/Store.h"

using engine::Store;
using namespace store_test;
using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

namespace {

// The keys are in sorted order, the order in which the store writes its entries. The body is 44
// bytes in three lines, and its last line, for Zeta, is the one that the truncation cases cut into
// or drop.
const std::string kBody = "Coins\tint\t1234\nSound\tbool\ttrue\nZeta\tint\t-99\n";
const std::string kValid = makeFile(kBody);

// Replaces the first match only. A missing match throws, because returning the string unchanged
// would turn a corrupt case into a valid file.
std::string replaced(std::string s, const std::string& from, const std::string& to) {
    const size_t pos = s.find(from);
    if (pos == std::string::npos) throw std::logic_error("test data: no " + from);
    return s.replace(pos, from.size(), to);
}

// The name becomes the suffix of the generated test name, so it has to be unique and made of
// letters, digits or underscores.
struct CorruptCase {
    std::string name;
    std::string bytes;       // the file's contents
    bool directory = false;  // a folder (holding a file "inside") in place of the file
};

// Builds the cases in two groups: damage done to the bytes of kValid or to its header fields, and
// bodies that makeFile gives a matching checksum, so that only the parsing of the lines can reject
// them. MissingFinalNewline passes its entry count of 1 explicitly, since makeFile counts newlines
// and would write 0.
std::vector<CorruptCase> corruptCases() {
    const size_t headerEnd = kValid.find('\n');
    // The search starts one byte before the final newline, so it finds the end of the Sound line.
    // Cutting just after it drops the Zeta line whole and leaves two well-formed lines under a
    // header that says entries=3.
    const size_t lastLine = kValid.rfind('\n', kValid.size() - 2);
    std::string badChecksum = kValid;
    // Changes the last checksum digit to a different one that is still a valid hex digit, so the
    // header keeps its form and only the checksum value is wrong.
    badChecksum[headerEnd - 1] = badChecksum[headerEnd - 1] == '0' ? '1' : '0';
    return {
        {"GarbageBytes", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe garbage", 24)},
        {"TextGarbage", "hello world\nthis is not a store\n"},
        {"EmptyFile", ""},
        {"TruncatedInHeader", kValid.substr(0, 20)},
        {"HeaderWithoutNewline", kValid.substr(0, headerEnd)},
        {"TruncatedMidLine", kValid.substr(0, kValid.size() - 5)},
        {"TruncatedBeforeLastNewline", kValid.substr(0, kValid.size() - 1)},
        {"TruncatedAtLineEnd", kValid.substr(0, lastLine + 1)},
        {"HeaderOnlyOfANonEmptyStore", kValid.substr(0, headerEnd + 1)},
        {"BadChecksumValueChanged", replaced(kValid, "1234", "1235")},
        {"BadChecksumInHeader", badChecksum},
        {"NonCanonicalHeader", replaced(kValid, "entries=3", "entries=03")},
        {"NoHeader", kBody},
        {"WrongEntryCount", makeFile(kBody, 2)},
        {"FutureVersion", makeFile(kBody, -1, 2)},
        {"ZeroBytesAppended", kValid + std::string(16, '\0')},
        {"CrLfLineEnds", makeFile("Coins\tint\t1\r\nSound\tbool\ttrue\r\n")},
        // Right checksum, wrong contents:
        {"BadBool", makeFile("Sound\tbool\tyes\n")},
        {"BadInt", makeFile("Coins\tint\t12a\n")},
        {"EmptyInt", makeFile("Coins\tint\t\n")},
        {"IntOverflow", makeFile("Coins\tint\t2147483648\n")},
        {"IntWithPlus", makeFile("Coins\tint\t+5\n")},
        {"UnknownType", makeFile("Coins\tfloat\t1.5\n")},
        {"TwoFields", makeFile("Coins\t1234\n")},
        {"FourFields", makeFile("Coins\tint\t1\t2\n")},
        {"EmptyLine", makeFile("Coins\tint\t1\n\n")},
        {"UnknownEscape", makeFile("Co\\qins\tint\t1\n")},
        {"TrailingBackslash", makeFile("Coins\\\tint\t1\n")},
        {"ShortHexEscape", makeFile("Coins\\x4\tint\t1\n")},
        {"RawControlByteInKey", makeFile("Co\x01ins\tint\t1\n")},
        {"DuplicateKey", makeFile("Coins\tint\t1\nCoins\tint\t2\n")},
        {"MissingFinalNewline", makeFile("Coins\tint\t1", 1)},
        {"DirectoryInPlace", "", true},
    };
}

class StoreCorrupt : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(StoreCorrupt, ReadsAsDefaultsIsKeptAsideReportedOnceAndNeverOverwritten) {
    const CorruptCase& c = GetParam();
    TempDir tmp;
    const fs::path path = tmp / "save.store";
    // A folder cannot be read as a file at all, yet it has to go through the same steps: moved
    // aside with its contents, then replaced by a regular file on the first write.
    if (c.directory) {
        fs::create_directories(path);
        writeFile(path / "inside", "precious");
    } else {
        writeFile(path, c.bytes);
        // Makes sure that the bytes reached the disk unaltered, since several cases hold NUL bytes
        // or CR LF pairs.
        ASSERT_EQ(readFile(path), c.bytes);
    }

    CaptureStderr();
    {
        Store store(path);
        EXPECT_FALSE(store.has("Coins"));
        // The defaults differ from the 1234 and true in kBody or from each other, so a value
        // salvaged from a damaged file would show up here.
        EXPECT_EQ(store.getInt("Coins", 77), 77);
        EXPECT_TRUE(store.getBool("Sound", true));
        EXPECT_FALSE(store.getBool("Sound"));
        store.setInt("Coins", 5);  // a later write...
        store.setBool("Fresh", true);
        EXPECT_EQ(store.getInt("Coins"), 5);
    }
    const std::string err = GetCapturedStderr();
    // The capture spans the load and both writes, so the count also shows that writing after a
    // corrupt load adds no second report.
    EXPECT_EQ(countReports(err), 1) << err;
    EXPECT_NE(err.find("corrupt"), std::string::npos) << err;
    EXPECT_NE(err.find(aside(path, 1).string()), std::string::npos) << err;

    // ...does not touch the aside copy, which holds the original bytes.
    if (c.directory) {
        ASSERT_TRUE(fs::is_directory(aside(path, 1)));
        EXPECT_EQ(readFile(aside(path, 1) / "inside"), "precious");
    } else {
        ASSERT_TRUE(fs::is_regular_file(aside(path, 1)));
        EXPECT_EQ(readFile(aside(path, 1)), c.bytes);
    }
    // The two writes replaced a file that the store had made itself, so neither of them may cause
    // another move.
    EXPECT_FALSE(fs::exists(aside(path, 2)));

    // The new file is good.
    CaptureStderr();
    Store again(path);
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_EQ(again.getInt("Coins"), 5);
    EXPECT_TRUE(again.getBool("Fresh"));
    // Zeta is in kBody but was not set above. If entries from a partly readable file, such as
    // TruncatedAtLineEnd, had been kept in memory, the writes would have carried Zeta into the new
    // file.
    EXPECT_FALSE(again.has("Zeta"));
    EXPECT_FALSE(fs::exists(aside(path, 2)));
}

// The lambda names each test after its case, so a failure shows the kind of damage and not just an
// index.
INSTANTIATE_TEST_SUITE_P(Cases, StoreCorrupt, ::testing::ValuesIn(corruptCases()),
                         [](const auto& info) { return info.param.name; });

TEST(StoreCorruptAside, UsesTheFirstFreeNumberAndLeavesOlderCopies) {
    TempDir tmp;
    const fs::path path = tmp / "save.store";
    // With 1 and 3 taken, the first free number is 2. A scheme that took the highest number plus
    // one would pick 4 and fail below.
    writeFile(aside(path, 1), "older one");
    writeFile(aside(path, 3), "older three");
    writeFile(path, "broken");
    CaptureStderr();
    {
        Store store(path);
        store.setInt("x", 1);
    }
    EXPECT_EQ(countReports(GetCapturedStderr()), 1);
    EXPECT_EQ(readFile(aside(path, 1)), "older one");
    EXPECT_EQ(readFile(aside(path, 2)), "broken");
    EXPECT_EQ(readFile(aside(path, 3)), "older three");

    // A second corruption of the same store goes to the next free number.
    writeFile(path, kValid.substr(0, 30));
    // The 30 bytes end just after "entries=3 ", so the header breaks off before its checksum.
    // Numbers 1 to 3 are now taken, which makes 4 the next free one.
    CaptureStderr();
    Store store(path);
    EXPECT_EQ(countReports(GetCapturedStderr()), 1);
    // The key x was in the good file that the test has just overwritten, so it must not come back
    // from an aside copy.
    EXPECT_FALSE(store.has("x"));
    EXPECT_EQ(readFile(aside(path, 4)), kValid.substr(0, 30));
    EXPECT_EQ(readFile(aside(path, 2)), "broken");
}

TEST(StoreCorruptAside, ValidFileIsNotMovedAside) {
    TempDir tmp;
    const fs::path path = tmp / "save.store";
    writeFile(path, kValid);
    CaptureStderr();
    Store store(path);
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_EQ(store.getInt("Coins"), 1234);
    EXPECT_TRUE(store.getBool("Sound"));
    EXPECT_EQ(store.getInt("Zeta"), -99);
    // Loading must leave a valid file byte for byte as it was, without writing it again.
    EXPECT_EQ(readFile(path), kValid);
    EXPECT_FALSE(fs::exists(aside(path, 1)));
}

// When the corrupt file cannot be renamed aside (here: the aside name would be too long), it is
// never replaced: the values live in memory only.
TEST(StoreCorruptAside, FileThatCannotBeMovedAsideIsNeverOverwritten) {
    TempDir tmp;
    // The aside suffix ".corrupt-1" adds 10 bytes and makes 261, over the usual limit of 255 for a
    // file name, while ".tmp" makes exactly 255. The move is therefore what fails, not the
    // creation of a temp file.
    const fs::path path = tmp / (std::string(245, 'x') + ".store");  // 251 bytes, ".tmp" fits
    writeFile(path, "broken bytes");
    CaptureStderr();
    Store store(path);
    EXPECT_FALSE(store.has("Coins"));
    EXPECT_NO_THROW(store.setInt("Coins", 3));
    // The second refused write belongs to the same run of failures as the first, so it adds no
    // report of its own.
    EXPECT_NO_THROW(store.setInt("Coins", 4));
    const std::string err = GetCapturedStderr();
    EXPECT_EQ(countReports(err), 2) << "one for the corrupt file, one for the writes: " << err;
    EXPECT_NE(err.find("could not be moved aside"), std::string::npos) << err;
    EXPECT_EQ(store.getInt("Coins"), 4);
    EXPECT_EQ(readFile(path), "broken bytes");
}

}  // namespace
