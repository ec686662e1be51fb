// The mixer backend on SDL's dummy audio driver (no sound card needed).

#include <SDL.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "SdlTestSupport.h"
#include "engine/backends/sdl/MixerAudio.h"

namespace {

using engine::sdl::MixerAudio;
namespace fs = std::filesystem;

const fs::path kData = PUPPYDAY_SDL_TEST_DATA;

// Each test gets a mixer of its own and an empty folder to write bad files into, so ids and cached
// sounds do not carry over from one test to the next.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads the driver name when audio is opened, so it must be set before tryOpen(). The
        // last argument replaces a value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        mixer = MixerAudio::tryOpen(&error);
        // A fatal failure here skips the test body, so the tests use mixer without checking it
        // again.
        ASSERT_NE(mixer, nullptr) << error;
        dir = sdltest::scratchDir("audio");
    }
    void TearDown() override {
        // The mixer goes first, so that no file is deleted while it could still be in use.
        mixer.reset();
        fs::remove_all(dir);
    }
    std::string write(const std::string& name, const std::string& bytes) {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the path is handed to the mixer.
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    }
    std::unique_ptr<MixerAudio> mixer;
    fs::path dir;
};

TEST_F(AudioTest, PlayPauseResumeStopByIdForMp3AndWav) {
    int id = 1;
    for (const char* file : {"tone.mp3", "tone.wav"}) {
        SCOPED_TRACE(file);
        const std::string path = (kData / file).string();
        // Looped, so that the sound cannot run out between two checks and make isPlaying() false
        // by itself.
        ASSERT_TRUE(mixer->play(id, path, true, 0.5f));
        EXPECT_TRUE(mixer->isPlaying(id));
        EXPECT_FALSE(mixer->isPaused(id));
        mixer->pause(id);
        EXPECT_TRUE(mixer->isPaused(id));
        mixer->update();
        EXPECT_TRUE(mixer->isPlaying(id)) << "a paused sound is kept";
        mixer->resume(id);
        EXPECT_FALSE(mixer->isPaused(id));
        EXPECT_TRUE(mixer->isPlaying(id));
        mixer->stop(id);
        EXPECT_FALSE(mixer->isPlaying(id));
        mixer->stop(id);  // twice, and unknown ids: nothing happens
        mixer->pause(999);
        mixer->resume(999);
        ++id;
    }
}

TEST_F(AudioTest, AnEffectEndsByItselfAndALoopDoesNot) {
    ASSERT_TRUE(mixer->play(1, (kData / "tone.wav").string(), false, 1));
    ASSERT_TRUE(mixer->play(2, (kData / "tone.mp3").string(), true, 1));
    // The limit turns a sound that never ends into a failed check below instead of a hanging test.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (mixer->isPlaying(1) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(400));  // longer than the loop's file
    // The wait above polls isPlaying(1) without update(), so it must turn false without that call.
    // update() runs before the live count and the list of ended sounds are checked.
    mixer->update();
    EXPECT_FALSE(mixer->isPlaying(1));
    EXPECT_TRUE(mixer->isPlaying(2));
    EXPECT_EQ(mixer->liveSounds(), 1u) << "the finished effect is forgotten";
    std::vector<int> ended;
    mixer->takeFinished(ended);
    EXPECT_EQ(ended, std::vector<int>{1}) << "the engine hears of the ended effect, not of the loop";
    // The vector goes in with the 1 still in it: reporting the effect again by appending would
    // make the size 2.
    mixer->takeFinished(ended);
    EXPECT_EQ(ended.size(), 1u) << "each end is reported once";
}

TEST_F(AudioTest, BadFilesPlayNothing) {
    struct Case {
        const char* what;
        std::string path;
    };
    const Case cases[] = {
        {"missing", (dir / "nothing.mp3").string()},
        {"8 bytes", write("tiny.mp3", "ID3\x03\0\0\0\0")},
        {"11 bytes of a WAV header", write("tiny.wav", "RIFF\x04\0\0\0WAV")},
        {"corrupt mp3", write("junk.mp3", std::string(4000, '\x5a'))},
        {"corrupt wav", write("junk.wav", "RIFF\xff\xff\0\0WAVEfmt " + std::string(200, '\x01'))},
        {"empty", write("empty.wav", "")},
        {"a folder", dir.string()},
    };
    int id = 1;
    for (const Case& c : cases) {
        EXPECT_FALSE(mixer->play(id, c.path, false, 1)) << c.what;
        // The second try, under another id, shows that a file that failed once is not taken from
        // the cache as good.
        EXPECT_FALSE(mixer->play(id + 1, c.path, true, 1)) << c.what << " (again, looping)";
        EXPECT_FALSE(mixer->isPlaying(id)) << c.what;
        id += 2;
    }
    EXPECT_EQ(mixer->liveSounds(), 0u);
    EXPECT_TRUE(mixer->play(id, (kData / "tone.wav").string(), false, 1)) << "the mixer still works";
}

TEST_F(AudioTest, DecodesEachFileOnce) {
    const std::string path = (kData / "tone.mp3").string();
    for (int id = 1; id <= 5; ++id) ASSERT_TRUE(mixer->play(id, path, false, 1));
    EXPECT_EQ(mixer->cachedChunks(), 1u);
}

TEST_F(AudioTest, PausedLoopsNeverStarveANewEffect) {
    const std::string path = (kData / "tone.mp3").string();
    // Eight more than the mixer starts with, so the loops only fit if channels are added. A paused
    // loop does not end, so it never gives its channel back by itself.
    const int loops = MixerAudio::kInitialChannels + 8;
    for (int id = 1; id <= loops; ++id) {
        ASSERT_TRUE(mixer->play(id, path, true, 1)) << id;
        mixer->pause(id);
    }
    // Checked before the effect is played: one channel beyond the loops must already be there.
    EXPECT_GE(mixer->channelCount(), loops + 1);
    ASSERT_TRUE(mixer->play(loops + 1, (kData / "tone.wav").string(), false, 1));
    EXPECT_TRUE(mixer->isPlaying(loops + 1));
    EXPECT_FALSE(mixer->isPaused(loops + 1));
    // The effect must not have taken over the channel of a paused loop.
    for (int id = 1; id <= loops; ++id) EXPECT_TRUE(mixer->isPaused(id)) << id;
    mixer->stopAll();
    EXPECT_EQ(mixer->liveSounds(), 0u);
    EXPECT_FALSE(mixer->isPlaying(1));
}

TEST(AudioFallback, NoDeviceFallsBackToTheDummyDriverWithOneLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    ::testing::internal::CaptureStderr();
    auto backend = MixerAudio::open();
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Put back before the first ASSERT, which could leave the test early and hand the bad driver
    // name to later tests in the same process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_NE(backend, nullptr);
    auto* mixer = dynamic_cast<MixerAudio*>(backend.get());
    ASSERT_NE(mixer, nullptr) << "the dummy driver carries the mixer";
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_TRUE(mixer->play(1, (kData / "tone.wav").string(), false, 1));
}

}  // namespace
