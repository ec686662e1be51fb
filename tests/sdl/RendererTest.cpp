// The renderer through the offscreen path: pixels land where the scene graph puts them.

#include <SDL.h>

#include "SdlTestSupport.h"
#include "engine/backends/sdl/Offscreen.h"
#include "engine/backends/sdl/Renderer.h"
#include "engine/core/DrawNode.h"
#include "engine/core/Label.h"
#include "engine/core/ProgressTimer.h"
#include "engine/core/Scene.h"
#include "engine/core/Sprite.h"
#include "engine/particles/ParticleSystem.h"

namespace {

using namespace engine;
using sdltest::maxDiff;
using sdltest::str;

constexpr Color4B kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kRed{255, 0, 0, 255},
    kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

// The tests build a small scene from pictures of known colour, draw it into shot and compare
// single pixels. add() places a sprite by its centre in design points, and at() reads the frame
// back in the same coordinates, so a test can use one set of numbers for both.
class RendererTest : public sdltest::SdlTest {
protected:
    void SetUp() override {
        // The base goes first, because the lines below use its dir and director.
        SdlTest::SetUp();
        ASSERT_TRUE(sdltest::writeSolid(dir / "white.png", 100, 100, kWhite));
        ASSERT_TRUE(sdltest::writeSolid(dir / "red.png", 100, 100, kRed));
        ASSERT_TRUE(sdltest::writeSolid(dir / "blue.png", 100, 100, kBlue));
        ASSERT_TRUE(sdltest::writeSolid(dir / "bar.png", 200, 20, kWhite));
        ASSERT_TRUE(sdltest::writeSolid(dir / "progress.png", 200, 40, kWhite));
        // Left half red, right half blue: shows mirroring.
        ASSERT_TRUE(sdltest::writePicture(dir / "halves.png", 100, 60,
                                          [](int x, int) { return x < 50 ? kRed : kBlue; }));
        scene = Scene::create();
        director->runWithScene(scene);
        director->swapScene();
    }
    Sprite* add(const std::string& file, Vec2 pos, int z = 0) {
        auto s = Sprite::create(file);
        s->setPosition(pos);
        // The scene keeps the sprite alive after the local pointer is gone. The returned pointer
        // is only good while the sprite stays in the scene.
        return scene->addChild(s, z);
    }
    // The colour at a design point (y up) of the last offscreen frame.
    Color4B at(float x, float y) const {
        const Size f = director->getFrameSize();
        // Scales to the frame and turns y over, since picture rows count from the top: (100, 900)
        // is pixel (100, 124) on a 768 x 1024 frame and (50, 62) on one of half the size. y must
        // be above 0, as y 0 gives the row just past the last one.
        const float px = x * f.width / 768.0f, py = (1024.0f - y) * f.height / 1024.0f;
        return shot.pixel(static_cast<int>(px), static_cast<int>(py));
    }
    std::shared_ptr<Scene> scene;
    // Kept for the whole test, so what is cached in one render is there for the next and the
    // counters add up.
    sdl::Offscreen shot;
};

TEST_F(RendererTest, SpritesLandWithTheirTintOpacityMirrorRotationAnchorAndOrder) {
    add("white.png", {100, 900})->setColor({0, 255, 0});
    add("white.png", {300, 900})->setOpacity(128);
    add("halves.png", {500, 900})->setScaleX(-1);
    add("halves.png", {650, 900});
    // The 200 x 20 bar now covers x 90 to 110 and y 500 to 700, so (100, 680) is white and (180,
    // 600) is black.
    add("bar.png", {100, 600})->setRotation(90);
    auto* corner = add("white.png", {300, 600});
    // With the anchor in the lower-left corner and 100 points scaled to 40, the sprite covers x
    // 300 to 340 and y 600 to 640. A centred one would also cover the probe at (290, 620).
    corner->setAnchorPoint({0, 0});
    corner->setScale(0.4f);
    add("red.png", {500, 600}, 1);
    add("blue.png", {520, 620}, 0);  // added later but below: z decides
    add("red.png", {650, 600});
    add("blue.png", {670, 620});  // same z: the later one is on top
    auto* glow = add("blue.png", {650, 450});
    // Additive blending sums the channels: (0, 0, 255) over (255, 0, 0) gives (255, 0, 255), where
    // normal blending would leave plain blue.
    glow->setBlend(Blend::Additive);
    scene->addChild(Sprite::create("red.png"), -1)->setPosition(650, 450);  // under the glow
    auto bar = ProgressTimer::create(Sprite::create("progress.png"));
    // The bar is 200 wide and centred on 384, so it starts at 284. 30 % is 60 points, which ends
    // the filled part at 344, between the probes at 340 and 350.
    bar->setPercentage(30);
    bar->setPosition(384, 300);
    scene->addChild(bar);

    ASSERT_NE(shot.render(*director), nullptr);
    struct Case {
        const char* what;
        float x, y;
        Color4B want;
    };
    const Case cases[] = {
        {"tinted green", 100, 900, kGreen},
        {"tint stays inside the sprite", 160, 900, kBlack},
        {"half opacity over black", 300, 900, {128, 128, 128, 255}},
        {"mirrored: left shows the right half", 470, 900, kBlue},
        {"mirrored: right shows the left half", 530, 900, kRed},
        {"unmirrored left", 620, 900, kRed},
        {"unmirrored right", 680, 900, kBlue},
        {"rotated bar reaches up", 100, 680, kWhite},
        {"rotated bar no longer reaches sideways", 180, 600, kBlack},
        {"anchor (0,0) puts the corner at the position", 320, 620, kWhite},
        {"nothing left of the anchored corner", 290, 620, kBlack},
        {"higher z on top", 510, 610, kRed},
        {"later arrival on top at the same z", 660, 610, kBlue},
        {"additive blue over red", 650, 450, {255, 0, 255, 255}},
        {"progress 30 %: filled near the start", 300, 300, kWhite},
        {"progress 30 %: filled up to 60 of 200 points", 340, 300, kWhite},
        {"progress 30 %: empty beyond", 350, 300, kBlack},
        {"progress 30 %: empty at the end", 470, 300, kBlack},
    };
    for (const Case& c : cases) {
        const Color4B got = at(c.x, c.y);
        // A difference of 3 is allowed for rounding in tint and blending.
        EXPECT_LE(maxDiff(got, c.want), 3) << c.what << ": got " << str(got) << " want " << str(c.want);
    }
}

TEST_F(RendererTest, ExactFitStretchesTheCanvasOverAnyFrame) {
    struct Case {
        float w, h;
    };
    // The last two sizes change only the width, so they fail if both axes share one scale or if
    // the picture is letterboxed.
    for (Case f : {Case{768, 1024}, Case{384, 512}, Case{600, 1024}, Case{1536, 1024}}) {
        director->setFrameSize({f.w, f.h});
        // The scene is reused for every size, so the sprite of the previous round has to go.
        scene->removeAllChildren();
        auto* s = add("red.png", {0, 0});
        s->setAnchorPoint({0, 0});  // covers design (0..100, 0..100), the lower-left corner
        ASSERT_NE(shot.render(*director), nullptr);
        ASSERT_EQ(shot.surface()->w, int(f.w));
        ASSERT_EQ(shot.surface()->h, int(f.h));
        const float kx = f.w / 768, ky = f.h / 1024;
        // The probes lie five design points inside and outside the edge at 100. At width 600 the
        // edge falls at 78.1 and the probes at 74 and 82; at half size more than two pixels still
        // remain on each side.
        const int inX = int(95 * kx), inY = int(f.h - 95 * ky), outX = int(105 * kx), outY = int(f.h - 105 * ky);
        EXPECT_EQ(str(shot.pixel(inX, inY)), str(kRed)) << f.w << "x" << f.h;
        EXPECT_EQ(str(shot.pixel(outX, inY)), str(kBlack)) << f.w << "x" << f.h;
        EXPECT_EQ(str(shot.pixel(inX, outY)), str(kBlack)) << f.w << "x" << f.h;
    }
}

TEST_F(RendererTest, LabelTextIsDrawnInsideItsBoxInItsColour) {
    auto label = Label::createWithTTF("Puppy", "Marker Felt.ttf", 64);
    label->setPosition(384, 512);
    label->setColor({255, 255, 0});
    scene->addChild(label);
    const Size s = label->getContentSize();
    ASSERT_GT(s.width, 64);  // the font's own metrics, wider than one glyph
    ASSERT_NE(shot.render(*director), nullptr);
    int yellow = 0, outside = 0;
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 768; ++x) {
            const Color4B c = shot.pixel(x, y);
            // Only clearly lit pixels count, so a faint smoothed edge is not taken for text
            // outside the box.
            const bool lit = c.r > 128 || c.g > 128 || c.b > 128;
            // Pixel rows are turned into y up before the comparison, and one extra point on each
            // side allows for rounding of the box.
            const bool inBox = std::abs(x - 384) <= s.width / 2 + 1 && std::abs((1024 - y) - 512) <= s.height / 2 + 1;
            if (lit && !inBox) ++outside;
            if (inBox && c.r > 200 && c.g > 200 && c.b < 60) ++yellow;
        }
    EXPECT_GT(yellow, 200) << "strokes of the text in the label's colour";
    EXPECT_EQ(outside, 0);
}

TEST_F(RendererTest, UploadsPicturesAndTextOnceAndBatchesLikeQuads) {
    // The sprites stand next to each other in drawing order and share a picture, with the text
    // last. A sprite of another picture between them would split the batch.
    for (int i = 0; i < 10; ++i) add("white.png", {50.0f + i * 60, 500});
    auto label = Label::createWithTTF("one", "Marker Felt.ttf", 30);
    label->setPosition(384, 200);
    scene->addChild(label);
    ASSERT_NE(shot.render(*director), nullptr);
    // This is a copy, so later frames do not change it. Pictures and text are counted apart: one
    // upload for white.png, one text render for the label.
    const auto first = shot.renderer()->stats();
    EXPECT_EQ(first.geometryCalls, 2u) << "ten quads of one picture in one call, the text in another";
    EXPECT_EQ(first.textureUploads, 1u);
    EXPECT_EQ(first.textRenders, 1u);
    // The counts run on over frames, so a total that is still 1 afterwards means that nothing was
    // uploaded or rendered again.
    for (int i = 0; i < 3; ++i) shot.render(*director);
    EXPECT_EQ(shot.renderer()->stats().textureUploads, 1u);
    EXPECT_EQ(shot.renderer()->stats().textRenders, 1u);
    label->setString("two");
    shot.render(*director);
    EXPECT_EQ(shot.renderer()->stats().textRenders, 2u);
    EXPECT_EQ(shot.renderer()->cachedTexts(), 1u) << "one entry per label, not per string";
}

TEST_F(RendererTest, PaintKeepsItsDotsAndAddsOnlyNewOnes) {
    auto paint = DrawNode::create();
    scene->addChild(paint);
    paint->drawDot({200, 300}, 15, {1, 0, 0, 1});
    ASSERT_NE(shot.render(*director), nullptr);
    EXPECT_EQ(str(at(200, 300)), str(kRed));
    // Added after a frame has already been drawn, so the renderer must find the one dot it has not
    // painted yet. Painting both again would bring the count below to 3.
    paint->drawDot({400, 300}, 15, {0, 0, 1, 1});
    shot.render(*director);
    EXPECT_EQ(str(at(200, 300)), str(kRed)) << "earlier paint stays";
    EXPECT_EQ(str(at(400, 300)), str(kBlue));
    EXPECT_EQ(str(at(300, 300)), str(kBlack));
    EXPECT_EQ(str(at(200, 318)), str(kBlack)) << "a dot of radius 15 ends at 15 points";
    EXPECT_EQ(shot.renderer()->stats().dotsPainted, 2u) << "each dot painted once";
    // Clearing and drawing happen between two frames, so the renderer next meets a node with one
    // dot where it had painted two. It must wipe the old paint before adding the new dot.
    paint->clear();
    paint->drawDot({600, 300}, 15, {0, 1, 0, 1});
    shot.render(*director);
    EXPECT_EQ(str(at(200, 300)), str(kBlack)) << "clear removes the old paint";
    EXPECT_EQ(str(at(600, 300)), str(kGreen));
    // Opacity 0 hides the paint although the dot is still in the node.
    paint->setOpacity(0);
    shot.render(*director);
    EXPECT_EQ(str(at(600, 300)), str(kBlack));
}

TEST_F(RendererTest, PaintFollowsItsNodeTransform) {
    auto layer = Layer::create();
    scene->addChild(layer);
    auto paint = DrawNode::create();
    layer->addChild(paint);
    paint->drawDot({100, 100}, 10, {1, 1, 1, 1});
    shot.render(*director);
    EXPECT_EQ(str(at(100, 100)), str(kWhite));
    // Only the parent moves and no dot is drawn again, so the paint already made must be shown at
    // its new place: (100, 100) + (200, 50) = (300, 150).
    layer->setPosition(200, 50);
    shot.render(*director);
    EXPECT_EQ(str(at(100, 100)), str(kBlack));
    EXPECT_EQ(str(at(300, 150)), str(kWhite));
}

TEST_F(RendererTest, ScreenshotsAreIdenticalFromRunToRunAndReadBack) {
    add("halves.png", {384, 512})->setRotation(33);
    auto label = Label::createWithTTF("Day", "Marker Felt.ttf", 40);
    label->setPosition(384, 300);
    scene->addChild(label);
    const auto a = dir / "a.png", b = dir / "b.png";
    ASSERT_TRUE(shot.screenshot(*director, a.string()));
    // A second Offscreen starts without the caches of the first, so equal files show that the
    // picture does not depend on what was drawn before.
    sdl::Offscreen other;
    ASSERT_TRUE(other.screenshot(*director, b.string()));
    sdltest::Picture pa, pb;
    ASSERT_TRUE(sdltest::readPicture(a, pa));
    ASSERT_TRUE(sdltest::readPicture(b, pb));
    EXPECT_EQ(pa.width, 768);
    EXPECT_EQ(pa.height, 1024);
    EXPECT_TRUE(pa.rgba == pb.rgba);
    EXPECT_EQ(str(pa.at(384, 512)), str(shot.pixel(384, 512)));
    // A file that cannot be written is reported by the return value.
    EXPECT_FALSE(shot.screenshot(*director, (dir / "no-such-folder" / "c.png").string()));
}

TEST_F(RendererTest, MissingPictureAndFontDrawNothingAndDoNotCrash) {
    add("not-there.png", {384, 512});
    auto label = Label::createWithTTF("gone", "No Such Font.ttf", 30);
    scene->addChild(label);
    // Without a font of its own, the lookup falls back to a system font; without that, to nothing.
    ASSERT_NE(shot.render(*director), nullptr);
    EXPECT_EQ(str(at(384, 512)), str(kBlack));
    // The label still needs a size for layout, whichever font or estimate it comes from.
    EXPECT_GT(label->getContentSize().width, 0);
}

TEST_F(RendererTest, AFullFramePictureIsDrawnWhole) {
    // Marks in the corners and the middle of a 768 x 1024 background must all arrive.
    struct Mark {
        int x, y;  // picture pixels, rows from the top
    };
    const Mark marks[] = {{10, 10}, {740, 10}, {10, 990}, {740, 990}, {384, 512}, {200, 900}};
    ASSERT_TRUE(sdltest::writePicture(dir / "bg.png", 768, 1024, [&](int x, int y) {
        for (const Mark& m : marks)
            if (x >= m.x && x < m.x + 20 && y >= m.y && y < m.y + 20) return kRed;
        return kBlue;
    }));
    // Anchored at the lower-left corner, the background covers the canvas one to one, so picture
    // pixels and frame pixels have the same coordinates.
    add("bg.png", {0, 0})->setAnchorPoint({0, 0});
    ASSERT_NE(shot.render(*director), nullptr);
    for (const Mark& m : marks) {
        EXPECT_EQ(str(shot.pixel(m.x + 10, m.y + 10)), str(kRed)) << m.x << "," << m.y;
        // The marks are 20 wide. This probe lies 10 pixels outside, on the side towards the middle
        // so that it stays in the picture: 10 gives 40, and 740 gives 730.
        const int beside = m.x < 384 ? m.x + 30 : m.x - 10;
        EXPECT_EQ(str(shot.pixel(beside, m.y + 10)), str(kBlue)) << m.x << "," << m.y;
    }
}

TEST_F(RendererTest, ParticlesWithoutAPictureAreSoftDots) {
    DrawList list;
    // Put straight into the draw list with no picture: a square from 300 to 400 on both axes, with
    // its centre at (350, 350).
    list.quad(Affine::identity(), {300, 300, 100, 100}, nullptr, 0, 0, 1, 1, kWhite);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 768, 1024, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    ASSERT_NE(r, nullptr);
    {
        // The block ends the life of this object before the SDL renderer it draws with is
        // destroyed below.
        sdl::Renderer renderer(r, director->assets());
        renderer.draw(list);
    }
    // Reads the red byte, which comes first in RGBA32. Rows are pitch bytes apart, which may be
    // more than width * 4.
    auto px = [s](int x, int y) { return static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x * 4]; };
    // The dot has a radius of 50. mid is 35 from the centre, partly faded; corner is 48 away on
    // both axes, about 68 in all, so it is outside the circle though inside the square.
    const int centre = px(350, 1024 - 350), mid = px(385, 1024 - 350), corner = px(302, 1024 - 302);
    EXPECT_GT(centre, 240);
    EXPECT_GT(centre, mid);
    EXPECT_GT(mid, corner);
    EXPECT_LT(corner, 10) << "round, not square";
    // The renderer draws into the surface, so it is destroyed first.
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
}

}  // namespace

namespace {

// A quarter turn lies axis-aligned on screen but swaps the picture's axes; the software
// renderer must not draw it as an unturned (or flipped) copy.
TEST_F(RendererTest, QuarterTurnsKeepThePictureTurned) {
    add("halves.png", {200, 450})->setRotation(90);   // clockwise: the left (red) half goes up
    add("halves.png", {500, 450})->setRotation(-90);  // anticlockwise: the red half goes down
    add("halves.png", {350, 200})->setRotation(180);  // upside down: red on the right
    ASSERT_NE(shot.render(*director), nullptr);
    struct Case {
        const char* what;
        float x, y;
        Color4B want;
    };
    // Turned by 90, the 100 x 60 picture is 60 wide and 100 high, so the probes 30 above and below
    // the centre lie in different halves. An unturned or mirrored copy has its halves side by side
    // and could not show red above blue in one column.
    const Case cases[] = {
        {"+90: top is red", 200, 480, kRed},
        {"+90: bottom is blue", 200, 420, kBlue},
        {"-90: top is blue", 500, 480, kBlue},
        {"-90: bottom is red", 500, 420, kRed},
        {"180: left is blue", 320, 200, kBlue},
        {"180: right is red", 380, 200, kRed},
    };
    for (const Case& c : cases) {
        const Color4B got = at(c.x, c.y);
        EXPECT_LE(maxDiff(got, c.want), 3) << c.what << ": got " << str(got) << " want " << str(c.want);
    }
}

}  // namespace
