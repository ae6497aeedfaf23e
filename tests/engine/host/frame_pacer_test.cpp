/*
 * Feeds a FramePacer display intervals and checks that sixty game frames a second come out at
 * various refresh rates, and that a stall gives a limited number.
 */
#include "engine/host/frame_pacer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FramePacerTest, PlaysSixtyFramesASecondOnAnyDisplay) {
    for (const int hertz : {20, 30, 50, 60, 75, 144, 240}) {
        FramePacer pacer;
        int frames = 0;
        // Ten seconds of display time: at 20 hertz, 200 calls of about three frames.
        for (int i = 0; i < 10 * hertz; ++i) frames += pacer.Advance(1.0 / hertz);
        EXPECT_NEAR(frames, 600, 2) << hertz;
    }
}

TEST(FramePacerTest, AWobblingDisplayGetsOneFrameEachTimeAndAStallIsNoJump) {
    FramePacer pacer;
    pacer.Advance(0);
    for (int i = 0; i < 600; ++i) ASSERT_EQ(pacer.Advance(1.0 / 60 + (i % 2 == 0 ? -0.003 : 0.003)), 1);
    EXPECT_EQ(pacer.Advance(30), FramePacer::kMaxFramesAtOnce);
    EXPECT_EQ(pacer.Advance(0), 0);
    EXPECT_EQ(pacer.Advance(pacer.SecondsUntilNextFrame()), 1);
}

}  // namespace
}  // namespace engine
