/*
 * Checks the random praise voices and the one-shot particle bursts. A pick is the next number of a
 * seedable generator modulo the list length, and an empty entry in the list means that nothing is
 * played. Setting the seed makes each run repeatable, so the statistical bounds cannot fail by
 * chance from one run to the next.
 */
#include "game/pet/praise.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "engine/core/Scene.h"
#include "tests/game/GameTest.h"

namespace {

class PraiseTest : public GameTest {};

TEST_F(PraiseTest, FeedingListHasTwentyVoicesAndOneSilence) {
    const PraiseList& list = feeding_praise_list();
    ASSERT_EQ(list.size(), 21u);
    EXPECT_EQ(list[0], "wonderful.mp3");
    EXPECT_EQ(list[3], "Vary_Good.mp3");
    EXPECT_EQ(list[12], "Well_Done.mp3");
    EXPECT_EQ(list[15], "sound_4.mp3");
    EXPECT_EQ(list[19], "sound_8.mp3");
    EXPECT_EQ(list[20], "");
    // The silent entry is last and left out, so twenty distinct names prove that no voice is
    // listed twice and favoured.
    std::set<std::string> distinct(list.begin(), list.begin() + 20);
    EXPECT_EQ(distinct.size(), 20u);
}

TEST_F(PraiseTest, EveryVoiceOccursAndAboutOnePickIn21IsSilent) {
    const PraiseList& list = feeding_praise_list();
    // The last seed is above the signed 32-bit range.
    for (uint32_t seed : {1u, 77u, 4000000000u}) {
        set_praise_seed(seed);
        audio().calls.clear();
        constexpr int kPicks = 21000;
        std::map<std::string, int> heard;
        int silent = 0;
        for (int i = 0; i < kPicks; ++i) {
            // The growth of the call list shows whether this one pick played a sound.
            const size_t before = audio().calls.size();
            const size_t r = play_random_praise(list);
            ASSERT_LT(r, list.size());
            const size_t played = audio().calls.size() - before;
            if (list[r].empty()) {
                EXPECT_EQ(played, 0u);
                ++silent;
            } else {
                ASSERT_EQ(played, 1u);
                EXPECT_NE(audio().calls.back().path.find(list[r]), std::string::npos);
                EXPECT_EQ(audio().calls.back().volume, 1.0f);
                EXPECT_FALSE(audio().calls.back().loop);
                ++heard[list[r]];
            }
        }
        EXPECT_EQ(heard.size(), 20u) << "seed " << seed;
        // 1000 expected; five standard deviations either way.
        EXPECT_NEAR(silent, 1000, 160) << "seed " << seed;
        // The deviation is the root of 21000 * 1/21 * 20/21, about 31, so five of them are about
        // 154.
        for (const auto& [file, n] : heard) EXPECT_NEAR(n, 1000, 160) << file;
    }
}

TEST_F(PraiseTest, PickIsTheNext32BitNumberModuloN) {
    set_praise_seed(9);
    std::vector<uint32_t> raw;
    for (int i = 0; i < 50; ++i) raw.push_back(praise_random());
    // The same seed replays the sequence just recorded.
    set_praise_seed(9);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(praise_pick(21), raw[i] % 21u);
    // Zero choices must give 0 and not divide by zero; for an empty list the returned 0 is no
    // valid index.
    EXPECT_EQ(praise_pick(0), 0u);
    EXPECT_EQ(play_random_praise({}), 0u);
}

TEST_F(PraiseTest, ScenesKeepOnlyTheLatestBurstAndItReadsEmptyOnceGone) {
    auto scene = engine::Scene::create();
    auto* layer = scene->addChild(engine::Layer::create());
    run(scene);
    ParticleBursts bursts;
    EXPECT_EQ(bursts.latest(), nullptr);
    auto* first = bursts.add(layer, "blast_particle.plist", {385, 608}, 5);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getLocalZOrder(), 5);
    EXPECT_FLOAT_EQ(first->getPositionX(), 385);
    EXPECT_FLOAT_EQ(first->getPositionY(), 608);
    auto* second = bursts.add(layer, "star.plist", {384, 512}, 5);
    EXPECT_EQ(bursts.latest(), second);
    // Both are one-shot: they remove themselves once their last particle has died.
    advance(3.0);
    // The bursts were removed by the layer, not through this object, so latest must notice that
    // its sprite is gone.
    EXPECT_EQ(bursts.latest(), nullptr);
    EXPECT_TRUE(layer->getChildren().empty());
    // A missing file still gives a burst that harms nothing.
    EXPECT_NE(bursts.add(layer, "no_such_effect.plist", {0, 0}, 0), nullptr);
    advance(0.5);
    // With no parent there is nothing to hold a burst, so none is made.
    EXPECT_EQ(bursts.add(nullptr, "star.plist", {0, 0}, 0), nullptr);
}

}  // namespace
