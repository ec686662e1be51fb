#pragma once
// Helpers shared by the engine::Store tests.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

namespace store_test {

namespace fs = std::filesystem;

// A fresh folder per test (ctest runs tests in parallel), removed afterwards.
class TempDir {
public:
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir_ = fs::temp_directory_path() /
               ("puppyday-store-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& path() const { return dir_; }
    fs::path operator/(const std::string& name) const { return dir_ / name; }

private:
    fs::path dir_;
};

inline std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const fs::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << p;
}

inline fs::path aside(const fs::path& store, int n) {
    fs::path p = store;
    p += ".corrupt-" + std::to_string(n);
    return p;
}

// Number of store reports ("engine::Store: ...") in captured stderr text.
inline int countReports(const std::string& err) {
    int n = 0;
    for (size_t pos = err.find("engine::Store:"); pos != std::string::npos;
         pos = err.find("engine::Store:", pos + 1))
        ++n;
    return n;
}

// An independent CRC-32 (IEEE) so the tests can build files in the documented format.
inline uint32_t crc32(std::string_view bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// A file in the documented format with a correct header for `body` (entries = its line count
// unless given).
inline std::string makeFile(std::string_view body, int entries = -1, unsigned version = 1) {
    if (entries < 0) {
        entries = 0;
        for (char c : body) entries += c == '\n';
    }
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(crc32(body)));
    std::ostringstream s;
    s << "# puppyday-store v" << version << " entries=" << entries << " crc32=" << hex << "\n"
      << body;
    return s.str();
}

}  // namespace store_test
