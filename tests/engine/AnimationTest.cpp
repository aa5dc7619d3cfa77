/*
 * Checks the timing of movie clips, the shared juggler and the virtual timers by stepping time by
 * hand, so no result depends on the real clock. The clip timing tests put a clip on the shared
 * juggler, advance it in steps of 1/30 second and read its frame and completion; the timer test
 * advances its own clock in milliseconds.
 */
#include <gtest/gtest.h>

#include "engine/Juggler.h"
#include "engine/MovieClip.h"
#include "engine/Timers.h"

using namespace engine;

namespace {

std::vector<Texture> Frames(int n) {
    return std::vector<Texture>(n);
}

// Advances the shared clock by whole 30 fps frames.
void Frames30(int n) {
    for (int i = 0; i < n; ++i) Juggler::Shared().AdvanceTime(1.0 / 30);
}

}  // namespace

TEST(MovieClip, StopRewindsAndClearsCompleted) {
    MovieClip clip(Frames(4), 15);
    clip.SetLoop(false);
    Juggler::Shared().Add(clip);
    Frames30(8);
    EXPECT_TRUE(clip.isComplete());
    EXPECT_EQ(clip.currentFrame(), 3);
    clip.Stop();
    EXPECT_FALSE(clip.isComplete());
    EXPECT_EQ(clip.currentFrame(), 0);
    Frames30(3);
    EXPECT_EQ(clip.currentFrame(), 0);  // stopped: the clock does not move it
    Juggler::Shared().Remove(clip);
}

TEST(MovieClip, NonLoopingClipHoldsItsLastFrame) {
    MovieClip clip(Frames(10), 15);
    clip.SetLoop(false);
    Juggler::Shared().Add(clip);
    // Ten frames at 15 fps last two steps each: the last one shows from step 18 but ends only on
    // step 20.
    Frames30(19);
    EXPECT_FALSE(clip.isComplete());
    EXPECT_EQ(clip.currentFrame(), 9);
    Frames30(1);
    EXPECT_TRUE(clip.isComplete());
    Frames30(30);
    EXPECT_TRUE(clip.isComplete());
    EXPECT_EQ(clip.currentFrame(), 9);
    clip.Play();  // already at the end: nothing changes
    EXPECT_TRUE(clip.isComplete());
    Juggler::Shared().Remove(clip);
}

TEST(MovieClip, FramesLastWholeGameFramesAndLoop) {
    MovieClip clip(Frames(3), 15);
    Juggler::Shared().Add(clip);
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i) {
        Frames30(1);
        seen.push_back(clip.currentFrame());
    }
    // Two steps to a frame: the second step moves to 1, the fourth to 2, the sixth wraps to 0.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 2, 2, 0, 0, 1}));
    Juggler::Shared().Remove(clip);
}

TEST(Juggler, CountsAndForgetsDestroyedClips) {
    // The juggler outlives each test, so counts are compared with this one. Adding a clip twice
    // must raise it by one only.
    int before = Juggler::Shared().Count();
    {
        MovieClip clip(Frames(2), 8);
        Juggler::Shared().Add(clip);
        Juggler::Shared().Add(clip);
        EXPECT_EQ(Juggler::Shared().Count(), before + 1);
    }
    EXPECT_EQ(Juggler::Shared().Count(), before);
}

TEST(Timers, FireOnTheVirtualClockAndCancel) {
    Timers::Reset();
    int fired = 0;
    Timers::After(500, [&] { ++fired; });
    TimerId cancelled = Timers::After(500, [&] { fired += 100; });
    Timers::Cancel(cancelled);
    for (int f = 1; f <= 14; ++f) Timers::Advance(1000.0 / 30);
    EXPECT_EQ(fired, 0);
    Timers::Advance(1000.0 / 30);  // frame 15 reaches 500 ms
    EXPECT_EQ(fired, 1);
    Timers::Cancel(cancelled);
    EXPECT_EQ(Timers::Pending(), 0);
}
