/*
 * Tests the script runner that feeds touches, keys and hooks to the director, the recorder that
 * turns live input back into script text, and the JSON dump of the scene graph. The fixture puts
 * listeners on a running layer and notes each event with the frame it arrived in, so a script's
 * timing can be compared exactly. For each frame the runner acts first and the director ticks
 * afterwards, which makes the first command land in frame 0. The replay test closes the circle by
 * recording, parsing and running the same input on a second director.
 */
#include "engine/backends/headless/Script.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "tests/engine/EngineTest.h"

namespace engine_test {
namespace {

using namespace engine;

class ScriptTest : public EngineTest {
protected:
    // Records every touch phase a claiming listener on the running layer hears, with its frame.
    void SetUp() override {
        Layer* layer = runLayerScene();
        auto l = TouchListener::create();
        // The comma logs the touch first and then yields true, which claims it.
        l->onTouchBegan = [this](Touch* t, Event*) { return note("began", t), true; };
        l->onTouchMoved = [this](Touch* t, Event*) { note("moved", t); };
        l->onTouchEnded = [this](Touch* t, Event*) { note("ended", t); };
        d().events().addListener(l, layer);
        auto k = KeyListener::create();
        k->onKeyReleased = [this](KeyCode c, Event*) {
            // Keys share the list with touches: the key's name stands in for the phase, and the
            // position stays at its default.
            events.push_back({d().getTotalFrames(), keyName(c), {}});
        };
        d().events().addListener(k, layer);
    }
    struct Heard {
        uint64_t frame;
        std::string phase;
        Vec2 at;
        // Compares frame, phase and position exactly, so whole event lists can be checked in one
        // go.
        bool operator==(const Heard&) const = default;
    };
    void note(const char* phase, Touch* t) {
        events.push_back({d().getTotalFrames(), phase, t->getLocation()});
    }

    // Runs a script to its end (and `extra` frames more).
    void run(ScriptRunner& r, int extra = 0) {
        // The guard ends the loop for a script that never finishes, so a broken runner fails its
        // checks instead of hanging the test. The order inside matters: ticking first would move
        // every event one frame later.
        for (int guard = 0; guard < 100000 && !r.finished(); ++guard) {
            r.frame(d());
            d().tick();
        }
        for (int i = 0; i < extra; ++i) {
            r.frame(d());
            d().tick();
        }
    }
    std::vector<Heard> events;
};

TEST_F(ScriptTest, ParseErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait 1\njump 3", "line 2: unknown command 'jump'"},
        {"\n\n# c\ntap 1", "line 4: 'tap' takes 2 numbers"},
        {"tap 1 x", "line 1: bad number 'x'"},
        {"wait -1", "line 1: bad number '-1'"},
        {"wait nan", "line 1: bad number 'nan'"},
        {"wait inf", "line 1: bad number 'inf'"},
        {"key", "line 1: 'key' needs an argument"},
        {"up\nscreenshot a.png b.png", "line 2: 'screenshot' needs an argument"},
        {"drag 1 2 3 4", "line 1: 'drag' takes 5 numbers"},
    };
    for (const auto& c : cases) {
        ScriptRunner r;
        std::string error;
        EXPECT_FALSE(r.parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    ScriptRunner ok;
    std::string error;
    EXPECT_TRUE(ok.parse(
        "# comment only\n\nwait 0.5 # trailing\n  tap 1 2\nhost reward-loaded\nrun\n", error))
        << error;
    // Only wait, tap, host and run count; blank lines, comments and the trailing remark do not.
    EXPECT_EQ(ok.commandCount(), 4u);
}

TEST_F(ScriptTest, TimingOfWaitTapDownMoveUpAndKey) {
    ScriptRunner r;
    std::string error;
    ASSERT_TRUE(r.parse(
        "wait 0.5\ntap 100 200\nwait 0.1\ndown 10 20\nmove 11 21\nmove 12 22\nup\nkey back\n",
        error))
        << error;
    run(r, 2);
    // At sixty frames a second, wait 0.5 is 30 frames, so the tap begins in frame 30 and ends in
    // 31. The 0.1 second wait adds 6 and gives 37. Commands that take no time then all run in that
    // same frame, in script order.
    const std::vector<Heard> want = {
        {30, "began", {100, 200}}, {31, "ended", {100, 200}},  // one frame apart
        {37, "began", {10, 20}},   {37, "moved", {11, 21}},   {37, "moved", {12, 22}},
        {37, "ended", {12, 22}},   {37, "back", {}},
    };
    EXPECT_EQ(events, want);
}

TEST_F(ScriptTest, DragMovesOncePerFrameEndingExactlyAtTheTarget) {
    ScriptRunner r;
    std::string error;
    ASSERT_TRUE(r.parse("drag 0 0 100 50 0.1\nup\n", error));
    run(r, 1);
    // One began, six moves for 0.1 seconds and one ended. The touch goes down in frame 0, moves in
    // frames 1 to 6, and the up command gets its turn in frame 7.
    ASSERT_EQ(events.size(), 8u);
    EXPECT_EQ(events[0], (Heard{0, "began", {0, 0}}));
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(events[size_t(i)].phase, "moved");
        EXPECT_EQ(events[size_t(i)].frame, uint64_t(i));
        // Progress is linear: the third move is at 100 * 3 / 6 = 50. The last point is compared
        // without this tolerance below, since the drag must stop right on its target.
        EXPECT_NEAR(events[size_t(i)].at.x, 100.0f * float(i) / 6, 1e-3f);
    }
    EXPECT_EQ(events[6].at, Vec2(100, 50));
    EXPECT_EQ(events[7], (Heard{7, "ended", {100, 50}}));
}

TEST_F(ScriptTest, HostDumpScreenshotAndRunReachTheirHooks) {
    ScriptRunner r;
    std::string error;
    ASSERT_TRUE(
        r.parse("host interstitial-ready yes\nwait 0.05\ndump\nscreenshot shot.png\nrun\n", error));
    std::vector<std::string> got;
    std::vector<uint64_t> when;
    // The hooks are positional: host, dump, screenshot. Each notes the frame it was called in, so
    // timing is checked as well as order.
    r.setHooks({[&](const std::vector<std::string>& a) {
                    got.push_back("host " + a[0] + " " + a[1]);
                    when.push_back(d().getTotalFrames());
                },
                [&] {
                    got.push_back("dump");
                    when.push_back(d().getTotalFrames());
                },
                [&](const std::string& f) {
                    got.push_back("shot " + f);
                    when.push_back(d().getTotalFrames());
                }});
    // Parsing a script that contains run is not enough; keepRunning turns true only once that
    // command has been carried out.
    EXPECT_FALSE(r.keepRunning());
    run(r);
    EXPECT_EQ(got,
              (std::vector<std::string>{"host interstitial-ready yes", "dump", "shot shot.png"}));
    // The 0.05 second wait is 3 frames, after which dump and screenshot share a frame.
    EXPECT_EQ(when, (std::vector<uint64_t>{0, 3, 3}));
    EXPECT_TRUE(r.keepRunning());
}

TEST_F(ScriptTest, HugeWaitsAndDragsAreSafe) {
    ScriptRunner r;
    std::string error;
    // At sixty frames a second this is 6e31 frames, far more than a 64-bit counter can hold, so a
    // plain conversion to an integer would be undefined.
    ASSERT_TRUE(r.parse("wait 1e30\n", error));
    for (int i = 0; i < 3; ++i) {
        r.frame(d());
        d().tick();
    }
    EXPECT_FALSE(r.finished()) << "a very long wait is still waiting";
    ScriptRunner drag;
    ASSERT_TRUE(drag.parse("drag 0 0 1e13 1e13 1e30\n", error));
    for (int i = 0; i < 3; ++i) {
        drag.frame(d());
        d().tick();
    }
    EXPECT_FALSE(drag.finished());
    // The script with only a wait sends no input, so the first event heard has to come from the
    // drag.
    EXPECT_EQ(events.front().phase, "began");
}

TEST_F(ScriptTest, RecordedInputReplaysToTheSameInputTrace) {
    // Live input, recorded as it arrives.
    ScriptRecorder rec;
    // Lets the given number of frames pass, then records the event and sends it in the same frame.
    // The recorder takes design coordinates, while the dispatcher wants view coordinates with y
    // running down, hence the conversion.
    auto live = [&](uint64_t wait, const char* phase, Vec2 p) {
        for (uint64_t i = 0; i < wait; ++i) d().tick();
        rec.touch(d().getTotalFrames(), phase, p.x, p.y);
        const Vec2 view = d().convertToUI(p);
        if (std::string(phase) == "began")
            d().events().touchBegan(view);
        else if (std::string(phase) == "moved")
            d().events().touchMoved(view);
        else
            d().events().touchEnded(view);
    };
    live(7, "began", {100.25f, 200.5f});
    live(1, "moved", {110, 205});
    // A wait of 0 puts two moves into frame 8, so the recorder must keep both, in order, with no
    // pause between them.
    live(0, "moved", {111, 206});
    live(3, "moved", {140.75f, 230});
    live(2, "ended", {140.75f, 230});
    for (int i = 0; i < 4; ++i) d().tick();
    rec.key(d().getTotalFrames(), "back");
    d().events().keyReleased(KeyCode::Back);
    for (int i = 0; i < 5; ++i) d().tick();
    // The current frame is passed in so that the five idle frames after the key become part of the
    // script too.
    const std::string script = rec.text(d().getTotalFrames(), d().getAnimationInterval());
    const std::vector<Heard> recorded = events;

    auto inputLines = [](const std::string& t) {
        std::string out;
        size_t s = 0;
        while (s < t.size()) {
            size_t e = t.find('\n', s);
            const std::string line = t.substr(s, e - s);
            if (line.find("\"ev\":\"input\"") != std::string::npos) out += line + "\n";
            s = e + 1;
        }
        return out;
    };
    // Copied before the director is replaced, because trace() reads from the new one afterwards.
    const std::string liveTrace = inputLines(trace());

    // A fresh director replays the text.
    director.reset();
    // The old director is reset first on purpose: assigning straight away would build the second
    // one while the first still existed.
    director = std::make_unique<Director>();
    director->trace().keepInMemory(true);
    events.clear();
    // Run again by hand because the layer and listeners belonged to the old director.
    SetUp();
    ScriptRunner r;
    std::string error;
    ASSERT_TRUE(r.parse(script, error)) << error << "\n" << script;
    run(r);
    EXPECT_EQ(inputLines(trace()), liveTrace) << script;
    EXPECT_EQ(events, recorded);
    // The waits add up to 22 frames, idle ones included, so the replay has to last exactly as long
    // as the live run.
    EXPECT_EQ(d().getTotalFrames(), 7u + 1 + 3 + 2 + 4 + 5);
}

TEST_F(ScriptTest, DumpSceneGraphIsJsonOfTheTree) {
    writePng("pup.png", 10, 10);
    // The fixture keeps no pointer to its layer, so it is fetched as the first child of the
    // running scene.
    Layer* layer = static_cast<Layer*>(d().getRunningScene()->getChildren().front().get());
    auto s = Sprite::create("pup.png");
    s->setPosition(12.5f, -3);
    s->setScale(-1, 2);
    s->setRotation(30);
    s->setOpacity(99);
    s->setVisible(false);
    s->setTag(7);
    // The quote and the line break must be escaped in the dump, or the JSON check below fails.
    s->setName("quo\"te\n");
    layer->addChild(std::move(s), 4);
    layer->addChild(Node::create(), -1);
    const std::string json = dumpSceneGraph(*d().getRunningScene());
    EXPECT_TRUE(JsonChecker::valid(json)) << json;
    // Number formats are part of the check: two decimals for positions and rotation, four for
    // scales.
    for (const char* part : {"\"kind\":\"scene\"", "\"kind\":\"layer\"", "\"kind\":\"sprite\"",
                             "\"picture\":\"pup.png\"", "\"x\":12.50", "\"y\":-3.00",
                             "\"scale_x\":-1.0000", "\"scale_y\":2.0000", "\"rotation\":30.00",
                             "\"opacity\":99", "\"visible\":false", "\"z\":4", "\"tag\":7"})
        EXPECT_NE(json.find(part), std::string::npos) << part << " in " << json;
    // Children in drawing order: the z -1 node before the sprite.
    EXPECT_LT(json.find("\"kind\":\"node\""), json.find("\"kind\":\"sprite\""));
    // A node far away dumps as a number, not as an integer overflow.
    layer->addChild(Node::create())->setPosition(1e13f, -1e13f);
    EXPECT_TRUE(JsonChecker::valid(dumpSceneGraph(*d().getRunningScene())));
}

}  // namespace
}  // namespace engine_test
