/*
 * Checks the built pictures on disk against the manifest, which gives a name and a size per
 * picture. find() looks a name up there, decode() reads the PNG through libpng, and
 * expect_picture() joins the two: the name must be listed, the file must decode, and both sizes
 * must agree. The name tables drive the first two tests and the third walks the manifest itself.
 * The last two compare manifest sizes with each other or with a limit and open no file.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <string>

#include "manifest.h"

namespace {

// The size stays 0 x 0 and ok stays false until the whole read has succeeded, so w and h mean
// something only when ok is true.
struct Decoded {
    bool ok = false;
    int w = 0, h = 0;
};

// Decodes the whole picture, so a truncated or corrupt file fails.
Decoded decode(const std::string& path) {
    Decoded d;
    // libpng's simplified API expects a zeroed struct with the version filled in before the first
    // call; it refuses the read otherwise.
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return d;
    // Set between the two calls, the format makes libpng convert whatever the file holds to 8-bit
    // RGBA. The buffer then needs 4 bytes a pixel, so a 40 x 20 picture takes 3200.
    img.format = PNG_FORMAT_RGBA;
    std::string buf(PNG_IMAGE_SIZE(img), '\0');
    // The rows are decompressed here, so a file with a good header but damaged data gets past the
    // first call and fails at this one. A row stride of 0 means the rows are packed without gaps.
    // libpng releases its own read state whether this succeeds or fails.
    if (!png_image_finish_read(&img, nullptr, buf.data(), 0, nullptr)) return d;
    d.ok = true;
    d.w = static_cast<int>(img.width);
    d.h = static_cast<int>(img.height);
    return d;
}

// Returns the first entry with exactly this name, or null if there is none. The list is static, so
// it is built on the first call and the returned pointer stays valid for the rest of the tests.
const art::Picture* find(const std::string& name) {
    static const auto all = art::all_pictures();
    for (const auto& p : all)
        if (p.name == name) return &p;
    return nullptr;
}

std::string path_of(const std::string& name) {
    return std::string(PUPPYDAY_ASSETS_DIR) + "/" + name;
}

// Names as the Parts write them (Parts 2.1 to 2.6, 3.1, 4.3, 5.1, 8.1, 9.1).
const char* const kNavigation[] = {"loding_screen_poitrate_bg.png",
                                   "play_button.png",
                                   "more_game_button.png",
                                   "poitrat_loading_02.png",
                                   "poitrat_loading_01.png",
                                   "count_button.png",
                                   "main_BG.png",
                                   "main_Character.png",
                                   "Tittle_01.png",
                                   "Icon_Frame.png",
                                   "Play.png",
                                   "More.png",
                                   "YoutubeButton.png",
                                   "charactor-selection-screen-bg.png",
                                   "charactor-bg.png",
                                   "charactor-1.png",
                                   "charactor-2.png",
                                   "charactor-3.png",
                                   "charactor-4.png",
                                   "Character_frame_video.png",
                                   "home.png",
                                   "ad_popup.png",
                                   "ad_yes.png",
                                   "ad_no.png",
                                   "level_bg.png",
                                   "back.png",
                                   "level_frame_1.png",
                                   "level_frame_2.png",
                                   "level_frame_3.png",
                                   "level_frame_4.png",
                                   "level_frame_5.png",
                                   "level_frame_6.png",
                                   "level_frame_7.png",
                                   "loading_bg.png",
                                   "loading_progress_back.png",
                                   "loading_progress_front.png",
                                   "load_more.png",
                                   "trans-bg.png",
                                   "Lt_exit_box.png",
                                   "YES.png",
                                   "newMORE.png",
                                   "NO.png",
                                   "next.png"};

// Each pattern goes to snprintf as the format with a single int, the puppy's number, so a new one
// must hold exactly one %d. For puppy 3 the first becomes "charactor-3-tail.png".
const char* const kPetPatterns[] = {"charactor-%d-tail.png",
                                    "charactor-%d-body.png",
                                    "charactor-%d-left-hand.png",
                                    "charactor-%d-right-hand.png",
                                    "charactor-%d-head.png",
                                    "charactor-%d-right-leg.png",
                                    "charactor-%d-left-leg.png",
                                    "charactor-%d-left-ear.png",
                                    "charactor-%d-right-ear.png",
                                    "character-%d-nose.png",
                                    "charactor-%d-eye-exp-1.png",
                                    "charactor-%d-eye-exp-2.png",
                                    "charactor-%d-eye-exp-3.png",
                                    "charactor-%d-eye-exp-4.png",
                                    "charactor-%d-eye-exp-5.png",
                                    "charactor-%d-left-eye-lance.png",
                                    "charactor-%d-right-eye-lance.png",
                                    "charactor-%d-left-eye-bro.png",
                                    "charactor-%d-right-eye-bro.png",
                                    "charactor-%d-mouth-exp-2.png",
                                    "charactor-%d-mouth-exp-3.png",
                                    "charactor-%d-mouth-exp-4.png",
                                    "charactor-%d-mouth-exp-5.png",
                                    "charactor-%d-mouth-exp-6.png",
                                    "charactor-%d-mouth.png",
                                    "charactor-%d-nail.png",
                                    "charactor-%d-skin.png",
                                    "main_charactor-%d-skin.png",
                                    "dressup_charactor-%d.png",
                                    "dog%d.png"};

// A failed ASSERT returns from this function only. The caller's loop goes on with the next name,
// so one run reports all the bad pictures, and p is not read when it is null.
void expect_picture(const std::string& name) {
    const art::Picture* p = find(name);
    ASSERT_NE(p, nullptr) << name << " is not in the manifest";
    Decoded d = decode(path_of(name));
    ASSERT_TRUE(d.ok) << name << " is missing or does not decode";
    EXPECT_EQ(d.w, p->w) << name;
    EXPECT_EQ(d.h, p->h) << name;
}

TEST(Pictures, NavigationNamesExistWithTheirSize) {
    for (const char* name : kNavigation) expect_picture(name);
}

TEST(Pictures, EveryPetPartOfEveryPuppy) {
    char buf[128];
    for (int n = 1; n <= 4; ++n)
        for (const char* pattern : kPetPatterns) {
            std::snprintf(buf, sizeof buf, pattern, n);
            expect_picture(buf);
        }
}

// Covers entries that no table above names. Here the ASSERT stands in the test body itself, so the
// first picture that does not decode ends the test, while a wrong size is noted and the loop goes
// on.
TEST(Pictures, EveryManifestEntryIsOnDisk) {
    for (const auto& p : art::all_pictures()) {
        Decoded d = decode(path_of(p.name));
        ASSERT_TRUE(d.ok) << p.name;
        EXPECT_EQ(d.w, p.w) << p.name;
        EXPECT_EQ(d.h, p.h) << p.name;
    }
}

// Pictures swapped into one sprite must share the first picture's size.
TEST(Pictures, SwappedPicturesShareTheirSize) {
    char a[128], b[128];
    for (int n = 1; n <= 4; ++n) {
        // Expression 5 is the yardstick for 1 to 4. Pictures that all match one size also match
        // each other, so no other pairs need comparing.
        std::snprintf(a, sizeof a, "charactor-%d-eye-exp-5.png", n);
        for (int v = 1; v <= 4; ++v) {
            std::snprintf(b, sizeof b, "charactor-%d-eye-exp-%d.png", n, v);
            EXPECT_EQ(find(a)->w, find(b)->w);
            EXPECT_EQ(find(a)->h, find(b)->h);
        }
        std::snprintf(a, sizeof a, "charactor-%d-mouth-exp-3.png", n);
        // Exp-3 is the yardstick here and the range includes it, so v = 3 compares the picture
        // with itself. The plain "mouth.png" without a number is not part of this check.
        for (int v = 2; v <= 6; ++v) {
            std::snprintf(b, sizeof b, "charactor-%d-mouth-exp-%d.png", n, v);
            EXPECT_EQ(find(a)->w, find(b)->w);
            EXPECT_EQ(find(a)->h, find(b)->h);
        }
    }
}

// Every button a finger presses is at least 90 x 90 design points at its smallest scale.
TEST(Pictures, ButtonsAreFingerSized) {
    // The scale shrinks the manifest size before the limit is applied. At 0.5 a picture must be at
    // least 180 x 180, and at 0.7 at least 129 x 129, since 128 x 0.7 is 89.6.
    const struct {
        const char* name;
        double scale;
    } buttons[] = {{"Play.png", 1},         {"More.png", 0.7},  {"YoutubeButton.png", 0.5},
                   {"home.png", 1},         {"back.png", 1},    {"next.png", 1},
                   {"ad_yes.png", 1},       {"ad_no.png", 1},   {"YES.png", 1},
                   {"NO.png", 1},           {"newMORE.png", 1}, {"load_more.png", 1},
                   {"level_frame_1.png", 1}};
    for (const auto& b : buttons) {
        const art::Picture* p = find(b.name);
        ASSERT_NE(p, nullptr) << b.name;
        EXPECT_GE(p->w * b.scale, 90) << b.name;
        EXPECT_GE(p->h * b.scale, 90) << b.name;
    }
}

}  // namespace
