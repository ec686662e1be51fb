// Crash safety: a child process writes keys in a known order and is killed with SIGKILL at
// random moments; the file it leaves must always be a state the store really had: the state
// after some whole number of writes of that order, never fewer writes than a previous kill
// left, never corrupt.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "StoreTestUtil.h"
#include "engine/store/Store.h"

using engine::Store;
using namespace store_test;

namespace {

// The child's writes, numbered k = 1, 2, ...: generation g = (k - 1) / 5 + 1 does, one durable
// write each, a = g, b = g, flag = (g is odd), c = g, gen = g.
constexpr int kStepsPerGeneration = 5;
const char* const kKeys[kStepsPerGeneration] = {"a", "b", "flag", "c", "gen"};

void doWrite(Store& store, int64_t k) {
    const int g = static_cast<int>((k - 1) / kStepsPerGeneration + 1);
    const int step = static_cast<int>((k - 1) % kStepsPerGeneration);
    if (step == 2) {
        store.setBool(kKeys[step], g % 2 == 1);
    } else {
        store.setInt(kKeys[step], g);
    }
}

// Whether `store` holds exactly the state after the first `k` writes.
bool holdsStateAfter(const Store& store, int64_t k) {
    const int64_t full = k / kStepsPerGeneration;
    const int64_t rest = k % kStepsPerGeneration;
    for (int step = 0; step < kStepsPerGeneration; ++step) {
        const int64_t g = full + (step < rest ? 1 : 0);  // last generation that wrote this key
        if (g == 0) {
            if (store.has(kKeys[step])) return false;
            continue;
        }
        if (!store.has(kKeys[step])) return false;
        const int expected = step == 2 ? static_cast<int>(g % 2) : static_cast<int>(g);
        if (store.getInt(kKeys[step], -1) != expected) return false;
    }
    return true;
}

// The number of writes whose state `store` holds, if it holds one.
std::optional<int64_t> writesDone(const Store& store) {
    const int64_t gen = store.getInt("gen", 0);
    for (int64_t k = gen * kStepsPerGeneration; k < (gen + 1) * kStepsPerGeneration; ++k)
        if (k >= 0 && holdsStateAfter(store, k)) return k;
    return std::nullopt;
}

std::string describe(const Store& store) {
    std::string s;
    for (const char* key : kKeys)
        s += std::string(key) + "=" + (store.has(key) ? std::to_string(store.getInt(key)) : "-") +
             " ";
    return s;
}

TEST(StoreCrash, SigkillAtRandomMomentsLeavesAWholeRecentState) {
    TempDir tmp;
    const fs::path path = tmp / "save.store";
    fs::path tmpFile = path;
    tmpFile += ".tmp";

    constexpr unsigned kSeed = 20240611;
    constexpr int kKills = 300;
    std::mt19937 rng(kSeed);
    std::uniform_int_distribution<int> delayUs(0, 3000);
    SCOPED_TRACE("seed " + std::to_string(kSeed));

    const pid_t parent = ::getpid();
    const auto start = std::chrono::steady_clock::now();
    int64_t done = 0;  // writes in the file after the previous kill
    int kills = 0, progressed = 0, killedMidWrite = 0;
    for (; kills < kKills; ++kills) {
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(15)) break;
        const int delay = delayUs(rng);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child: go on with the writes from where the file is.
            Store store(path);
            if (!holdsStateAfter(store, done)) ::_exit(3);
            for (int64_t k = done + 1;; ++k) {
                if (::getppid() != parent) ::_exit(4);  // never outlive the test
                doWrite(store, k);
            }
        }
        const timespec ts{0, static_cast<long>(delay) * 1000};
        ::nanosleep(&ts, nullptr);
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child stopped on its own (exit " << WEXITSTATUS(status) << ") after kill "
            << kills;

        if (fs::exists(tmpFile)) ++killedMidWrite;
        const Store store(path);
        ASSERT_FALSE(fs::exists(aside(path, 1)))
            << "the file was corrupt after kill " << kills << " (delay " << delay << " us)";
        const std::optional<int64_t> now = writesDone(store);
        ASSERT_TRUE(now.has_value())
            << "not a state the store had, after kill " << kills << ": " << describe(store);
        ASSERT_GE(*now, done) << "writes were lost after kill " << kills << ": " << describe(store);
        if (*now > done) ++progressed;
        done = *now;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d kills in %.1f s, %d with progress, %lld writes, %d left a temp file\n", kills,
                seconds, progressed, static_cast<long long>(done), killedMidWrite);
    // The test only means something if the children really wrote and really got killed while
    // writing (here about 200 of 300 kills make progress and half leave a temp file; the bounds
    // leave room for a slow disk).
    EXPECT_GE(kills, 100);
    EXPECT_GE(progressed, 10);
    EXPECT_GE(killedMidWrite, 10);
}

}  // namespace
