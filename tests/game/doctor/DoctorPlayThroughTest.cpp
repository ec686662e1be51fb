/*
 * Plays a whole session for each of the four puppies by touch alone, treating everything on both
 * pages in order, and fails on any trace line that reports something missing.
 */
#include "game/scenes/Loading_AD.h"
#include "tests/game/doctor/DoctorTest.h"

namespace {

class DoctorPlayThrough : public DoctorTest, public ::testing::WithParamInterface<int> {};

TEST_P(DoctorPlayThrough, EveryTreatmentByTouchThenNextOpensTheLoadingScreen) {
    start(GetParam());
    dressing();
    pimplesAll();
    eyesAll();
    nailsAll();
    splintersAll();
    injectionAll();
    pageForward();
    stethoscopeAll();
    icePackAll();
    // Puppies 1 to 4 choose bandages 4 to 7, so each run wears a different one.
    xrayAll(GetParam() + 3);
    creamAll();
    tabletAll();
    EXPECT_EQ(d->xray_state, 6);
    for (auto* star : d->panel_stars) EXPECT_TRUE(star->isVisible());
    advance(0.5);
    ASSERT_EQ(at(d->next_button).x, 720);
    tap(720, 875);
    EXPECT_EQ(LevelNo, 3);
    EXPECT_EQ(runningClass(), "Loading_AD");
    for (const auto& line : traceLines())
        if (line.find("\"missing\"") != std::string::npos) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Doctor, DoctorPlayThrough, ::testing::Values(1, 2, 3, 4));

}  // namespace
