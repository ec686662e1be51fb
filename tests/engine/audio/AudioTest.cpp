/*
 * Drives the audio engine through a recording backend and checks which calls get through to it,
 * what the trace says and which sounds the engine still remembers. A play hands out an id, and
 * later calls use that id until the sound is stopped, ends or loses its owner. Loops can belong to
 * a node and stop with it, while effects run on and are dropped on the next frame after the
 * backend reports their end.
 */
#include <set>

#include "engine/audio/Audio.h"
#include "engine/core/Scene.h"
#include "tests/engine/EngineTest.h"

namespace engine_test {
namespace {

using namespace engine;

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        writeFile("bark.mp3", std::string("ID3 not really a sound"));
        writeFile("music.mp3", std::string("ID3"));
    }
    AudioEngine& a() { return d().audio(); }
    // Counts backend calls by both operation and id, so tests with several sounds can tell which
    // one was stopped.
    int callsOf(const std::string& op, int id) {
        return int(std::count_if(audio->calls.begin(), audio->calls.end(),
                                 [&](const auto& c) { return c.op == op && c.id == id; }));
    }
};

TEST_F(AudioTest, PlaysFromTheAssetFolderAndNeverReusesIds) {
    std::set<int> ids;
    // Every third play, 17 of the 50, asks for a file that does not exist and still has to get its
    // own id. The other 33 are stopped at once, so an engine that recycled freed ids would be
    // caught by the set.
    for (int i = 0; i < 50; ++i) {
        const int id = a().play2d(i % 3 == 0 ? "gone.mp3" : "bark.mp3", false, 0.5f);
        EXPECT_TRUE(ids.insert(id).second) << "id " << id << " reused";
        if (i % 3 != 0) a().stop(id);
    }
    ASSERT_FALSE(audio->calls.empty());
    // The very first play was for the missing file, so the first recorded call belongs to the
    // second round. The backend gets the full path, while the trace keeps the short name.
    const auto& first = audio->calls.front();
    EXPECT_EQ(first.op, "play");
    EXPECT_EQ(first.path, (assetDir / "bark.mp3").string());
    EXPECT_EQ(first.volume, 0.5f);
    EXPECT_EQ(countLines(trace(), {"\"ev\":\"sound\"", "\"op\":\"play\"", "\"file\":\"bark.mp3\"",
                                   "\"loop\":false"}),
              33);
}

TEST_F(AudioTest, UnknownIdsAreIgnored) {
    const int id = a().play2d("bark.mp3");
    a().stop(id);
    // Taken after the genuine stop, so only calls caused by the bad ids could change the count.
    // They cover zero, a negative, an id already stopped and one not handed out yet.
    const size_t before = audio->calls.size();
    for (int bad : {0, -1, id, id + 1000}) {
        a().pause(bad);
        a().resume(bad);
        a().stop(bad);
    }
    EXPECT_EQ(audio->calls.size(), before);
    EXPECT_EQ(a().fileOf(id), "");
}

TEST_F(AudioTest, PauseResumeAndLoopsAreTracked) {
    const int id = a().play2d("music.mp3", true);
    EXPECT_TRUE(a().isLooping(id));
    a().pause(id);
    EXPECT_TRUE(a().isPaused(id));
    a().resume(id);
    EXPECT_FALSE(a().isPaused(id));
    EXPECT_EQ(callsOf("pause", id), 1);
    EXPECT_EQ(callsOf("resume", id), 1);
    EXPECT_EQ(countLines(trace(), {"\"op\":\"play\"", "\"loop\":true", "\"file\":\"music.mp3\""}),
              1);
}

// The missing line appears once per file name, but each play still writes its own sound line, and
// stopping such an id sends nothing to the backend.
TEST_F(AudioTest, AMissingFileIsSilentButTracedOnce) {
    const int a1 = a().play2d("nothing.mp3");
    const int a2 = a().play2d("nothing.mp3", true);
    EXPECT_GT(a1, 0);
    EXPECT_NE(a1, a2);
    EXPECT_TRUE(audio->calls.empty()) << "nothing reaches the backend";
    EXPECT_EQ(countLines(trace(), {"\"ev\":\"missing\"", "nothing.mp3"}), 1);
    EXPECT_EQ(countLines(trace(), {"\"ev\":\"sound\"", "nothing.mp3"}), 2);
    a().stop(a2);
    EXPECT_TRUE(audio->calls.empty());
}

TEST_F(AudioTest, ABackendThatCannotPlayTheFileCountsAsMissing) {
    struct Refusing : RecordingAudio {
        // The file does exist on disk here; a false return from play is enough for the engine to
        // trace it as missing and not keep the loop.
        bool play(int, const std::string&, bool, float) override { return false; }
    };
    a().setBackend(std::make_unique<Refusing>());
    const int id = a().play2d("bark.mp3", true);
    EXPECT_FALSE(a().isLooping(id));
    EXPECT_EQ(countLines(trace(), {"\"ev\":\"missing\"", "bark.mp3"}), 1);
}

TEST_F(AudioTest, LoopsOwnedByANodeStopWhenItLeavesOrItsSceneEnds) {
    Layer* layer = runLayerScene();
    Node* tool = layer->addChild(Node::create());
    Node* other = layer->addChild(Node::create());
    const int owned = a().play2d("music.mp3", true, 1, tool);
    const int ownedByLayer = a().play2d("music.mp3", true, 1, layer);
    const int free = a().play2d("music.mp3", true);
    const int effect = a().play2d("bark.mp3", false, 1, other);
    tool->removeFromParent();
    EXPECT_EQ(callsOf("stop", owned), 1);
    EXPECT_EQ(callsOf("stop", ownedByLayer), 0);
    d().replaceScene(Scene::create());
    // The scene swap waits for the end of a frame, so the layer's loop cannot have stopped before
    // this.
    frames(1);
    EXPECT_EQ(callsOf("stop", ownedByLayer), 1);
    EXPECT_EQ(callsOf("stop", free), 0) << "a loop without an owner plays on";
    EXPECT_EQ(callsOf("stop", effect), 0) << "effects are not owned";
    EXPECT_TRUE(a().isLooping(free));
}

TEST_F(AudioTest, ALoopOwnedByANodeThatIsDroppedUnattachedStops) {
    int id = 0;
    {
        auto n = Node::create();
        id = a().play2d("music.mp3", true, 1, n.get());
    }
    EXPECT_EQ(callsOf("stop", id), 1);
    EXPECT_FALSE(a().isLooping(id));
    // A later node at the same address must not own it.
    auto later = Node::create();
    // Called by hand because the allocator may or may not reuse the old address. If it does, an
    // owner entry left behind would show up as a second stop.
    a().ownerGone(later.get());
    EXPECT_EQ(callsOf("stop", id), 1);
}

TEST_F(AudioTest, StopAllReachesTheBackend) {
    const int id = a().play2d("music.mp3", true);
    a().stopAll();
    EXPECT_EQ(audio->calls.back().op, "stopAll");
    EXPECT_FALSE(a().isLooping(id));
    // The id is already forgotten, so this adds no call and stopAll stays the last one recorded.
    a().stop(id);
    EXPECT_EQ(audio->calls.back().op, "stopAll");
}

}  // namespace
}  // namespace engine_test

namespace engine_test {
namespace {

using namespace engine;

class AudioEndTest : public EngineTest {};

TEST_F(AudioEndTest, EffectsThatEndedAreForgottenOnTheNextFrameLoopsAreKept) {
    writeFile("pop.mp3", std::string("ID3 pop"));
    std::vector<int> effects;
    for (int i = 0; i < 20; ++i) effects.push_back(d().audio().play2d("pop.mp3"));
    const int loop = d().audio().play2d("pop.mp3", true);
    ASSERT_EQ(d().audio().liveCount(), 21u);
    for (int id : effects) audio->finish(id);
    audio->finish(loop);  // a backend never ends a loop; if one says so, the loop is still ours
    // The finish reports alone do not drop anything that is checked here; the frame does the
    // clearing, taking the count from 21 to 1 with only the loop left.
    d().tick();
    EXPECT_EQ(d().audio().liveCount(), 1u);
    EXPECT_EQ(d().audio().fileOf(effects.front()), "");
    EXPECT_EQ(d().audio().fileOf(loop), "pop.mp3");
    const size_t calls = audio->calls.size();
    d().audio().stop(effects.back());  // gone: nothing reaches the backend
    EXPECT_EQ(audio->calls.size(), calls);
}

}  // namespace
}  // namespace engine_test
