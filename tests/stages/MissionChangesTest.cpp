// The missions told as changes to the one before: the changed and added groups, at the design's
// figures on a 960 x 640 screen, must stand in the scripted segments in this order.
#include <gtest/gtest.h>

#include "StageTestSupport.h"

namespace {

using namespace stages;

// The width that CheckChanges sets on its screen, so the two must change together. Positions are
// written as whole widths plus a remainder: W + 192 is 1152, which is 192 past the right edge, and
// 4 * W + 72 is 3912. No entry in these lists starts at less than one full width. It is a double,
// so fractions such as 2.8 * W work too.
constexpr double W = 960;
// Named steps for the fifth figure of an obstacle entry and the last figure of a pattern entry.
// Some entries add to a step to get a value between two names: XM + 3 is 11, just under XL, while
// XM + 4 is 12 and so equals XL. Changing XM moves those sums with it.
constexpr double XS = 4, XM = 8, XL = 12, ExL = 20;
// Sizes for the sixth figure of an obstacle entry, which also takes 0 and negative values: -L is
// -5. The sign matters, since some pairs of entries differ in it on purpose.
constexpr double S = 1, M = 3, L = 5;

// Name stems that end in an underscore, which keeps obs_1_ from being a prefix of obs_10_. The
// start of a stem counts as well: obs_2_ also occurs inside s_obs_2_ and u1_obs_2_, so only a
// comparison from the first character tells wheel, cola and asteroid apart.
const char* const bulb = "obs_10_";
const char* const tissue = "obs_1_";
const char* const wheel = "obs_2_";
const char* const fire = "obs_3_";
const char* const washer = "obs_4_";
const char* const fridge = "obs_5_";
const char* const stop = "obs_6_";
const char* const sofa = "obs_7_";
const char* const traffic = "obs_8_";
const char* const tv = "obs_9_";
const char* const pencil = "s_obs_1_";
const char* const cola = "s_obs_2_";
const char* const asteroid = "u1_obs_2_";
const char* const nimbet = "alien_b_";
const char* const refill = "alien_g_";
const char* const prisoner = "alien_p_";
// From here on the digit after st is the planet whose tests use the stem: coconut stands only in a
// planet 1 list, native and skull in planet 2, and so on to bottle and cactus in planet 5.
const char* const coconut = "st1_obs_special_2_";
const char* const native = "st2_obs_special_1_";
const char* const skull = "st2_obs_special_2_";
const char* const rainbow = "st3_obs_special_1_";
const char* const fairy = "st3_obs_special_2_";
const char* const dancer = "st4_obs_special_1_";
const char* const bottle = "st5_obs_special_1_";
const char* const cactus = "st5_obs_special_2_";

// Forms a pointer to a member of PatternSelector, which C++ accepts only with the ampersand and
// the qualified name. A pattern that is renamed or removed therefore stops the build here instead
// of failing at run time.
#define PAT(name) &PatternSelector::name

// Builds one mission and checks its two scripted ends separately. The opening list is looked for
// from record 0 up to randomStartNum, the closing list from randomEndNum up to numOfObs, and the
// records between those two marks are not looked at. An entry that moves from one end of the
// mission to the other must therefore move between the lists as well.
void CheckChanges(int32_t planet, int32_t mission, const Expect& opening, const Expect& closing) {
    // Must stand before Build, because the figures hold only for a screen of this size, and it
    // stays in force until both checks are done. The callers fill their lists before this point,
    // so those positions come from W and not from the current screen.
    ScreenScope screen(960, 640);
    const LevelRecord r = Build(planet, mission);
    // The marks have to be zero or more: the cast would turn -1 into the largest size_t and the
    // range would lose its meaning.
    ExpectInOrder(r, 0, static_cast<size_t>(r.randomStartNum), opening);
    ExpectInOrder(r, static_cast<size_t>(r.randomEndNum), static_cast<size_t>(r.numOfObs), closing);
}

// The planet number is given three times in each test, to both Expect objects and to CheckChanges.
// A test copied for another planet has to change all three.
TEST(missionChanges, m1_2) {
    Expect o(1), c(1);
    // Entries may share a position, and then their order in the list still counts: nimbet and the
    // wall after it both stand at 2 * W + 832, which is 2752, with nimbet first.
    o.E(bulb, kReg, W + 432, 200, XM, -S, None)
        .E(cola, kSpe, 2 * W + 592, 200, XM, 0, None)
        .E(nimbet, kNb, 2 * W + 832, 400, XM, S, Snake)
        .F(PAT(Pat3WallF), 2 * W + 832, XM)
        .E(cola, kSpe, 3 * W + 272, 325, XM, 0, None)
        .F(PAT(Pat3WallF), 3 * W + 352, XM);
    c.E(coconut, kSta, W + 192, 100, XM, 0, None)
        .E(refill, kRefill, W + 672, 300, XL, -L, Snake)
        .F(PAT(PatDiagR), W + 672, XM)
        .F(PAT(PatDiagL), 2 * W + 352, XM);
    CheckChanges(1, 2, o, c);
}

TEST(missionChanges, m1_3) {
    Expect o(1), c(1);
    // The three walls come 480 apart, at 2832, 3312 and 3792, each following the single obstacle
    // it belongs with in the list.
    o.E(cola, kSpe, 2 * W + 592, 320, XM, 0, None)
        .E(pencil, kSpe, 2 * W + 912, 420, XM, 0, None)
        .F(PAT(Pat3WallF), 2 * W + 912, XM)
        .E(nimbet, kNb, 3 * W + 432, 512, XM, S, Snake)
        .F(PAT(Pat3WallF), 3 * W + 432, XM)
        .E(cola, kSpe, 3 * W + 832, 312, XM, 0, None)
        .F(PAT(Pat3WallF), 3 * W + 912, XM)
        .E(fire, kReg, 4 * W + 432, 212, XL, 0, None)
        .E(refill, kRefill, 4 * W + 432, 242, XM, M, Snake);
    // Takes up the refill and two diagonals that close mission 2, with the refill's sixth figure
    // turned from -L to L. The patterns then go on at the same spacing of 640: 1632, 2272, 2912
    // and 3552.
    c.E(refill, kRefill, W + 672, 300, XL, L, Snake)
        .F(PAT(PatDiagR), W + 672, XM)
        .F(PAT(PatDiagL), 2 * W + 352, XM)
        .F(PAT(PatDiagR), 3 * W + 32, XM)
        .F(PAT(Pat3WallF), 3 * W + 672, XM)
        .E(fire, kReg, 4 * W + 192, 200, ExL, 0, None)
        .E(fire, kReg, 4 * W + 272, 300, ExL, 0, None)
        .E(fire, kReg, 4 * W + 432, 200, ExL, 0, None)
        .E(fire, kReg, 4 * W + 592, -50, ExL, 0, None);
    CheckChanges(1, 3, o, c);
}

// Six pencils as one group, placed relative to x. They are listed in record order, not from left
// to right: for x = W + 480 they stand at 1440, 1680, 1720, 1640, 1800 and 1760. Sorting them by
// position would change what the test demands. The same Expect comes back, so a caller can go on
// adding to it.
Expect& PencilCluster(Expect& e, double x) {
    return e.E(pencil, kSpe, x, 250, XS, 0, None)
        .E(pencil, kSpe, x + 240, 200, XM, 0, None)
        .E(pencil, kSpe, x + 280, 250, XM, 0, None)
        .E(pencil, kSpe, x + 200, 100, XS, 0, None)
        .E(pencil, kSpe, x + 360, 75, XL, 0, None)
        .E(pencil, kSpe, x + 320, 30, XM, 0, None);
}

TEST(missionChanges, m1_5) {
    Expect o(1), c(1);
    // The order here is that of the records, not of the positions: the list begins beyond four
    // widths, at 3912, and later returns to W + 192, which is 1152. The jump back is part of the
    // expectation, so the entries must not be sorted.
    o.E(cola, kSpe, 4 * W + 72, 420, XM, 0, None)
        .F(PAT(Pat3WallF), 4 * W + 152, XM)
        .E(fire, kReg, 4 * W + 632, 320, XL, 0, None)
        .E(refill, kRefill, 4 * W + 632, 350, XM, M, Snake)
        .E(pencil, kSpe, 4 * W + 632, 350, XM, 0, None)
        .F(PAT(Pat3WallF), 4 * W + 632, XL)
        .E(pencil, kSpe, 4 * W + 952, 200, XM, 0, None)
        .F(PAT(PatStraightDown), W + 192, XM)
        .F(PAT(PatStraightTop), 2 * W + 192, XM)
        .F(PAT(PatStraightMid), 2 * W + 192, XM)
        .E(nimbet, kNb, 2 * W + 432, 420, XM, S, None)
        .E(fire, kReg, 2 * W + 592, 420, XL, 0, None)
        .E(fire, kReg, 2 * W + 592, 220, XL, 0, None)
        .E(pencil, kSpe, 2 * W + 592, 100, XL, 0, None)
        .F(PAT(PatDiagR), 2 * W + 592, XL);
    // Adds to the end of the opening list, so the cluster is expected after the diagonal at 2 * W
    // + 592 although it starts further left, at 1440.
    PencilCluster(o, W + 480);
    c.E(refill, kRefill, 2 * W + 192, 300, XL, L, Snake)
        .F(PAT(PatDiagR), 2 * W + 192, XM)
        .F(PAT(Pat3WallF), W + 480, XM)
        .F(PAT(PatStraightMid), W + 800, XM)
        .E(fridge, kReg, 2 * W + 640, 275, XM, 0, Snake)
        .E(stop, kReg, 2 * W, 100, XS, L, None)
        .E(tv, kReg, 2 * W + 160, 100, XL, S, Snake)
        .E(tv, kReg, 2 * W + 320, 300, XL, S, Snake)
        .F(PAT(Pat3WallF), 2 * W + 320, XM)
        .E(nimbet, kNb, 2 * W + 640, 440, XM, L, None);
    PencilCluster(c, 2 * W + 640);
    CheckChanges(1, 5, o, c);
}

TEST(missionChanges, m1_6) {
    Expect o(1), c(1);
    // The diagonal and the cluster at W + 480 are the same as at the end of the opening of mission
    // 5; the two sofas are expected between them.
    o.F(PAT(PatDiagR), 2 * W + 592, XL)
        .E(sofa, kReg, 2 * W + 752, 200, XL, 0, Snake)
        .E(sofa, kReg, 2 * W + 912, 250, XL, 0, Snake);
    PencilCluster(o, W + 480);
    // Compared with the closing of mission 5, the refill stays, the diagonal comes 160 later, and
    // the wall and the straight row come 288 earlier, the wall going from W + 480 to W + 192. The
    // stop and the first tv move 480 later, behind the two box patterns.
    c.E(refill, kRefill, 2 * W + 192, 300, XL, L, Snake)
        .F(PAT(PatDiagR), 2 * W + 352, XM)
        .F(PAT(Pat3WallF), W + 192, XM)
        .F(PAT(PatStraightMid), W + 512, XM)
        .F(PAT(PatBoxUp), 2 * W, XM)
        .F(PAT(PatBoxDown), 2 * W + 240, XM)
        .E(stop, kReg, 2 * W + 480, 100, XS, L, None)
        .E(tv, kReg, 2 * W + 640, 100, XL, S, Snake);
    CheckChanges(1, 6, o, c);
}

TEST(missionChanges, m2_2) {
    Expect o(2), c(2);
    // The last entry goes back from 6 * W + 72 to W + 192, so it is a later record that starts
    // further left.
    o.E(native, kSta, 3 * W + 192, 550, XS, 0, Snake)
        .E(cola, kSpe, 3 * W + 352, 550, XM, 0, None)
        .F(PAT(PatDiagL), 4 * W + 832, XM)
        .F(PAT(PatArrowLeft), 5 * W + 592, XM)
        .E(native, kSta, 6 * W + 72, 320, XM, 0, Snake)
        .F(PAT(PatUpBox), W + 192, XM);
    // The four patterns keep fixed gaps of 520, 640 and 560, standing at 2512, 3032, 3672 and
    // 4232. The same run comes back in missions 3 and 6 as a block, so a change to one gap here is
    // worth checking there too.
    c.F(PAT(PatDiagL), 2 * W + 592, XM)
        .F(PAT(PatDiagR), 3 * W + 152, XM)
        .F(PAT(Pat3WallF), 3 * W + 792, XM)
        .F(PAT(PatBoxDown), 4 * W + 392, XL)
        .E(native, kSta, W + 240, 320, XS, 0, Snake)
        .E(native, kSta, W + 320, 100, XM, 0, None)
        .E(skull, kSta, W + 400, 350, XM + 3, -L, None)
        .E(native, kSta, W + 640, 450, XL, 0, None);
    CheckChanges(2, 2, o, c);
}

TEST(missionChanges, m2_3) {
    Expect o(2), c(2);
    // Pairs that share a position and differ in height or in the last argument are separate
    // obstacles. The natives at 4 * W + 952 differ in both: one is at 200 with Snake, the other at
    // 320 with Alt.
    o.E(sofa, kReg, W + 192, 390, XM, -S, None)
        .E(sofa, kReg, W + 192, 250, XM, -S, None)
        .E(native, kSta, 3 * W + 192, 550, XS, 0, Snake)
        .E(cola, kSpe, 3 * W + 272, 550, XM, 0, None)
        .F(PAT(Pat3WallF), 3 * W + 352, XM)
        .F(PAT(PatArrowLeft), 5 * W + 352, XM)
        .E(native, kSta, 4 * W + 952, 200, XL, 0, Snake)
        .E(native, kSta, 4 * W + 952, 320, XL, 0, Alt)
        .F(PAT(PatUpBox), 2 * W, XM)
        .E(skull, kSta, 2 * W + 560, 100, XM, 0, Snake)
        .E(skull, kSta, 2 * W + 640, 325, XM, 0, None)
        .E(skull, kSta, 2 * W + 720, 250, XM, 0, None)
        .F(PAT(PatBoxDown), 2 * W + 720, XM)
        .E(pencil, kSpe, 3 * W + 160, 100, XL, 0, Snake)
        .E(pencil, kSpe, 3 * W + 160, 540, XL, 0, Snake);
    // The first two skulls are alike except for Snake and Alt, and the natives at W + 240 are
    // paired the same way, so neither entry of a pair is a spare copy. The run from PatDiagL to
    // PatBoxDown is that of mission 2 moved 240 later, from 2512 to 2752 for its first pattern.
    c.E(skull, kSta, 2 * W + 432, 100, XM, M, Snake)
        .E(skull, kSta, 2 * W + 432, 100, XM, M, Alt)
        .E(skull, kSta, 2 * W + 432, 300, XM + 1, L, None)
        .F(PAT(PatStraightDown), 2 * W + 672, XM)
        .E(skull, kSta, 2 * W + 672, 400, XM + 4, -S, None)
        .E(skull, kSta, 2 * W + 672, 500, XM + 3, L, None)
        .F(PAT(PatDiagL), 2 * W + 832, XM)
        .F(PAT(PatDiagR), 3 * W + 392, XM)
        .F(PAT(Pat3WallF), 4 * W + 72, XM)
        .F(PAT(PatBoxDown), 4 * W + 632, XL)
        .E(native, kSta, W + 240, 320, XS, 0, Snake)
        .E(native, kSta, W + 240, 320, XS, 0, Alt)
        .E(native, kSta, W + 320, 100, XM, 0, None);
    CheckChanges(2, 3, o, c);
}

TEST(missionChanges, m2_5) {
    Expect o(2), c(2);
    // Compared with the opening of mission 3, a third sofa stands at 450 between the other two,
    // and the native, wall, left arrow and pair of natives each come 240 earlier: the wall goes
    // from 3 * W + 352 to 3 * W + 112. The pair also changes from XL to XS.
    o.E(sofa, kReg, W + 192, 390, XM, -S, None)
        .E(sofa, kReg, W + 192, 450, XM, -S, None)
        .E(sofa, kReg, W + 192, 250, XM, -S, None)
        .E(native, kSta, 2 * W + 912, 550, XS, 0, Snake)
        .F(PAT(Pat3WallF), 3 * W + 112, XM)
        .F(PAT(PatDiagL), 3 * W + 672, XM)
        .F(PAT(PatDiagL), 4 * W + 432, XM)
        .F(PAT(PatArrowLeft), 5 * W + 112, XM)
        .E(native, kSta, 4 * W + 712, 200, XS, 0, Snake)
        .E(native, kSta, 4 * W + 712, 320, XS, 0, Alt)
        .F(PAT(PatDownBox), 4 * W + 792, XM)
        .F(PAT(PatUpBox), 2 * W, XM)
        .E(skull, kSta, 4 * W + 240, 320, XM, -M, Alt)
        .E(refill, kRefill, 4 * W + 240, 520, XM, -M, Alt)
        .F(PAT(PatUpBox), 4 * W + 320, XM)
        .F(PAT(PatVDown), 5 * W, XM + 2)
        .F(PAT(PatStraightMid), 5 * W + 720, XL)
        .F(PAT(PatStraightTop), 7 * W, ExL);
    // Two runs, the second starting again at W + 192 after the first has reached 2 * W + 800. The
    // pencils at the end form a block of two columns 240 apart, each with one at 200 and one at
    // 440.
    c.E(stop, kReg, W + 640, 450, XL, 0, None)
        .F(PAT(PatStraightMid), W + 640, XM)
        .F(PAT(PatDiagR), 2 * W + 800, XM + 2)
        .E(native, kSta, W + 192, 450, XL, 0, None)
        .E(fridge, kReg, W + 192, 100, XL, 0, None)
        .E(fridge, kReg, W + 192, 540, XM, 0, None)
        .F(PAT(PatStraightMid), W + 192, XM)
        .F(PAT(PatDiagR), 2 * W + 352, XM + 2)
        .F(PAT(Pat32X2), 2 * W + 352, XM)
        .F(PAT(PatStraightMid), 2 * W + 912, XM)
        .E(pencil, kSpe, 4 * W + 32, 200, XL, 0, Snake)
        .E(pencil, kSpe, 4 * W + 32, 440, XL, 0, Snake)
        .E(pencil, kSpe, 4 * W + 272, 200, XL, 0, Snake)
        .E(pencil, kSpe, 4 * W + 272, 440, XL, 0, Snake);
    CheckChanges(2, 5, o, c);
}

TEST(missionChanges, m2_6) {
    Expect o(2), c(2);
    // The straight row at 5 * W + 720 also stands in the opening of mission 5. The three patterns
    // after it start again near the first width.
    o.F(PAT(PatStraightMid), 5 * W + 720, XL)
        .F(PAT(Pat32X2), W + 192, XM + 2)
        .F(PAT(PatStraightTop), W + 192, XM + 2)
        .F(PAT(PatVDown), W + 672, XL);
    // The six pencils after the refill have the offsets, heights and steps of PencilCluster with x
    // = W + 432, but are written out here: 432 + 240 gives 672 and 432 + 280 gives 712. A change
    // to that helper does not reach them. Further down, the run from PatDiagL to PatBoxDown is the
    // one of mission 2 moved 240 earlier.
    c.E(refill, kRefill, W + 432, 300, XL, -L, Snake)
        .E(pencil, kSpe, W + 432, 250, XS, 0, None)
        .E(pencil, kSpe, W + 672, 200, XM, 0, None)
        .E(pencil, kSpe, W + 712, 250, XM, 0, None)
        .E(pencil, kSpe, W + 632, 100, XS, 0, None)
        .E(pencil, kSpe, W + 792, 75, XL, 0, None)
        .E(pencil, kSpe, W + 752, 30, XM, 0, None)
        .E(skull, kSta, W + 912, 0, XM + 2, 0, None)
        .F(PAT(PatStraightDown), 2 * W + 192, XM)
        .E(skull, kSta, 2 * W + 192, 400, XM + 4, -S, None)
        .F(PAT(PatDiagL), 2 * W + 352, XM)
        .F(PAT(PatDiagR), 2 * W + 872, XM)
        .F(PAT(Pat3WallF), 3 * W + 552, XM)
        .F(PAT(PatBoxDown), 4 * W + 152, XL)
        .F(PAT(Pat32X2), 2 * W + 352, XM)
        .F(PAT(PatStraightMid), 2 * W + 872, XM)
        .F(PAT(PatStraightTop), 2 * W + 872, XM)
        .F(PAT(PatStraightDown), 2 * W + 872, XM)
        .E(pencil, kSpe, 3 * W + 712, 200, XL, 0, Snake)
        .E(pencil, kSpe, 3 * W + 712, 440, XL, 0, Snake)
        .E(pencil, kSpe, 3 * W + 872, 200, XL, 0, Snake)
        .E(pencil, kSpe, 3 * W + 872, 440, XL, 0, Snake)
        .E(pencil, kSpe, 3 * W + 952, 440, XL, 0, Snake)
        .E(pencil, kSpe, 3 * W + 952, 440, XL, 0, Snake)
        .E(pencil, kSpe, 4 * W + 152, 200, XL, 0, Snake)
        .E(pencil, kSpe, 4 * W + 152, 440, XL, 0, Snake);
    CheckChanges(2, 6, o, c);
}

TEST(missionChanges, m3_2) {
    Expect o(3), c(3);
    // The two fairies mirror each other about the middle height of 320: 512 and 128 both lie 192
    // away from it, and M turns into -M. The asteroids stand 160 apart and alternate between 448
    // and 192, the first two with None and the last two with Snake.
    o.F(PAT(PatDiagL), W + 832, XM)
        .F(PAT(PatDiagR), 2 * W + 512, XM)
        .E(fairy, kSta, 3 * W + 192, 512, XM, M, Snake)
        .E(fairy, kSta, 3 * W + 192, 128, XM, -M, Snake)
        .E(tissue, kReg, 3 * W + 512, 320, XM, M, Snake)
        .E(tissue, kReg, 3 * W + 672, 128, XM, M, Snake)
        .E(tissue, kReg, 3 * W + 832, 512, XM, M, Snake)
        .E(stop, kReg, 4 * W + 32, 480, XM, 0, None)
        .E(stop, kReg, 4 * W + 192, 288, XM, 0, None)
        .E(nimbet, kNb, 4 * W + 352, 384, XM, L, None)
        .E(asteroid, kUni, 4 * W + 352, 448, XM, L, None)
        .E(asteroid, kUni, 4 * W + 512, 192, XM, L, None)
        .E(asteroid, kUni, 4 * W + 672, 448, XM, L, Snake)
        .E(asteroid, kUni, 4 * W + 832, 192, XM, L, Snake)
        .E(sofa, kReg, 4 * W + 912, 320, XL, S, None)
        .E(nimbet, kNb, 4 * W + 912, 288, XM, L, Alt)
        .E(refill, kRefill, 4 * W + 912, 288, XM, L, Alt)
        .E(tv, kReg, 4 * W + 952, 448, XL, M, Snake);
    // Positions step back twice, from 2 * W + 592 to 2 * W + 512 and from 4 * W + 472 to 3 * W +
    // 872, and the order must stay so. Near the end the wheels at 224 and 416 and the stops at 128
    // and 512 are mirrored pairs about 320, each with opposite signs in the sixth figure.
    c.E(rainbow, kSta, W + 192, 512, XL, 0, None)
        .F(PAT(PatVUp), W + 432, XL)
        .E(fire, kReg, 2 * W + 432, 128, XL, 0, None)
        .E(fire, kReg, 2 * W + 592, 96, XL, 0, Snake)
        .E(stop, kReg, 2 * W + 512, 160, XM, -M, None)
        .F(PAT(Pat5WallF), 2 * W + 832, XM)
        .E(sofa, kReg, 3 * W + 432, 512, XM, L, Alt)
        .E(nimbet, kNb, 3 * W + 592, 512, XM, -L, None)
        .E(bulb, kReg, 3 * W + 832, 160, XM, L, Snake)
        .E(bulb, kReg, 4 * W + 112, 160, XM, L, Snake)
        .E(nimbet, kNb, 4 * W + 272, 160, XM, 0, Snake)
        .E(stop, kReg, 4 * W + 432, 160, XM, -S, Snake)
        .F(PAT(Pat32X2), 4 * W + 112, XM)
        .E(tv, kReg, 4 * W + 472, 416, XM, -L, None)
        .E(nimbet, kNb, 3 * W + 872, 416, XM, L, Snake)
        .E(tv, kReg, 4 * W + 72, 416, XM, -L, None)
        .E(tissue, kReg, 3 * W + 872, 320, XM, 0, None)
        .E(wheel, kReg, 4 * W + 72, 224, XM, S, None)
        .E(wheel, kReg, 4 * W + 72, 416, XM, -S, None)
        .E(stop, kReg, 4 * W + 232, 128, XM, L, None)
        .E(stop, kReg, 4 * W + 232, 512, XM, -L, None)
        .E(nimbet, kNb, 4 * W + 232, 320, XM, 0, Snake);
    CheckChanges(3, 2, o, c);
}

TEST(missionChanges, m3_4) {
    Expect o(3), c(3);
    // The longest list here, and its positions go back several times, for example from 2 * W + 752
    // to 2 * W + 272. Where entries share a position, the last argument can be the only
    // difference, as with the two fires at 4 * W + 832.
    o.E(pencil, kSpe, W + 592, 448, XM, 0, None)
        .E(pencil, kSpe, W + 592, 192, XM, 0, None)
        .E(fairy, kSta, W + 672, 320, XM, 0, Snake)
        .E(fairy, kSta, W + 832, 512, XM, 0, Snake)
        .F(PAT(PatDiagL), 2 * W + 32, XM)
        .E(fairy, kSta, 2 * W + 592, 576, XM, 0, Alt)
        .E(fairy, kSta, 2 * W + 592, 320, XM, 0, Alt)
        .F(PAT(PatDiagR), 2 * W + 752, XM)
        .E(fairy, kSta, 3 * W + 432, 576, XM, M, Alt)
        .E(fairy, kSta, 2 * W + 432, 320, XM, -M, Alt)
        .E(tissue, kReg, 3 * W + 32, 320, XM, L, Snake)
        .E(tissue, kReg, 2 * W + 672, 128, XM, M, Snake)
        .E(tissue, kReg, 2 * W + 512, 512, XM, S, Snake)
        .E(tissue, kReg, 2 * W + 592, 320, XM, S, Snake)
        .F(PAT(PatBoxDown), 2 * W + 752, XM)
        .F(PAT(PatNoASnakeShoot), 2 * W + 272, XM)
        .E(asteroid, kUni, 3 * W + 32, 448, XL, L, None)
        .E(asteroid, kUni, 3 * W + 352, 448, XL, L, Snake)
        .E(refill, kRefill, 3 * W + 512, 192, XL, L, Snake)
        .E(sofa, kReg, 3 * W + 672, 320, XL, S, None)
        .F(PAT(PatBoxUp), 3 * W + 32, XM)
        .E(tv, kReg, 3 * W + 352, 448, XL, M, Snake)
        .E(cola, kSpe, 3 * W + 352, 448, XM, 0, Snake)
        .F(PAT(PatVDown), 3 * W + 432, XM)
        .E(pencil, kSpe, 3 * W + 912, 512, XM, 0, Alt)
        .E(pencil, kSpe, 3 * W + 912, 128, XM, 0, Snake)
        .F(PAT(PatStraightTop), 4 * W + 32, XM)
        .E(fire, kReg, 4 * W + 832, 448, XL, 0, None)
        .E(fire, kReg, 4 * W + 832, 448, XL, 0, Snake)
        .E(pencil, kSpe, 4 * W + 592, 448, XM, 0, Alt)
        .E(pencil, kSpe, 4 * W + 672, 384, XM, 0, Alt)
        .E(refill, kRefill, 4 * W + 752, 256, XM, 0, Snake)
        .E(nimbet, kNb, 4 * W + 832, 320, ExL, 0, Snake)
        .F(PAT(PatArrowLeft), 4 * W + 832, XM);
    // Refill and pencil at 2 * W + 952 share height, step and last argument, so only the name and
    // kind tell them apart. The two colas come last in the records although they stand at 3592,
    // well before the washer at 4872.
    c.F(PAT(PatNoASnakeShoot), W + 192, XM)
        .E(rainbow, kSta, W + 912, 128, ExL, 0, None)
        .F(PAT(PatVDown), 2 * W + 192, XL)
        .E(fridge, kReg, 3 * W + 32, 512, XL, M, Alt)
        .E(washer, kReg, 3 * W + 352, 128, XL, L, Snake)
        .E(tv, kReg, 3 * W + 672, 448, XL, S, Snake)
        .F(PAT(Pat5WallF), 3 * W + 832, XL)
        .E(bulb, kReg, 2 * W + 432, 480, XM, L, Snake)
        .E(bulb, kReg, 2 * W + 472, 480, XM, L, Snake)
        .E(nimbet, kNb, 2 * W + 552, 480, XM, 0, Snake)
        .E(nimbet, kNb, 2 * W + 712, 320, XM, M, Snake)
        .E(refill, kRefill, 2 * W + 952, 384, XM, 0, Alt)
        .E(pencil, kSpe, 3 * W + 152, 256, XM, 0, Snake)
        .E(pencil, kSpe, 2 * W + 952, 384, XM, 0, Alt)
        .E(pencil, kSpe, 3 * W + 72, 320, XM, 0, Alt)
        .F(PAT(PatStageChecker), 2 * W + 872, XM)
        .F(PAT(PatNoASnakeShoot), W + 952, XM)
        .E(fairy, kSta, 2 * W + 952, 448, XM, 0, Snake)
        .E(fairy, kSta, 2 * W + 952, 320, XM, 0, Alt)
        .E(fairy, kSta, 4 * W + 312, 320, XM, 0, None)
        .E(tv, kReg, 4 * W + 552, 320, XM, M, Snake)
        .E(bulb, kReg, 4 * W + 632, 448, XM, M, Snake)
        .E(tissue, kReg, 4 * W + 672, 192, XM, -M, Alt)
        .E(fire, kReg, 4 * W + 712, 256, XM, 0, Snake)
        .E(traffic, kReg, 4 * W + 792, 384, XM, M, Snake)
        .E(nimbet, kNb, 4 * W + 872, 128, XM, -M, Snake)
        .E(washer, kReg, 5 * W + 72, 320, XM, M, Snake)
        .E(cola, kSpe, 3 * W + 712, 384, XM, 0, None)
        .E(cola, kSpe, 3 * W + 712, 256, XM, 0, None);
    CheckChanges(3, 4, o, c);
}

TEST(missionChanges, m4_2) {
    Expect o(4), c(4);
    // The box patterns alternate every 240, at 2688, 2928, 3168 and 3408; the first is written as
    // 2.8 * W and the others as a width plus a remainder. The wall at 3.5 * W is 3360, so it
    // stands among them although it is expected last.
    o.E(traffic, kReg, 4 * W + 352, 325, XM, 0, None)
        .E(prisoner, kPrison, 4 * W + 352, 450, ExL, 0, None)
        .F(PAT(PatBoxDown), 2.8 * W, XM)
        .F(PAT(PatBoxUp), 3 * W + 48, XM)
        .F(PAT(PatBoxDown), 3 * W + 288, XM)
        .F(PAT(PatBoxUp), 3 * W + 528, XM)
        .E(dancer, kSSp, 3 * W + 848, 320, XL, 0, None)
        .E(refill, kRefill, 4 * W + 848, 320, XL, S, Snake)
        .F(PAT(Pat5WallF), 3.5 * W, XM);
    c.F(PAT(PatStraightTop), W + 192, XM)
        .F(PAT(PatStraightMid), W + 352, XM)
        .F(PAT(PatStraightDown), W + 512, XM)
        .F(PAT(PatArrowLeft), 2 * W + 672, XM);
    CheckChanges(4, 2, o, c);
}

TEST(missionChanges, m4_5) {
    Expect o(4), c(4);
    // The 3-wall comes before the 5-walls in the records although the first 5-wall stands 160
    // further left.
    o.F(PAT(Pat3WallF), 4 * W + 512, XM + 2)
        .F(PAT(Pat5WallF), 4 * W + 352, XM)
        .F(PAT(Pat5WallF), 4 * W + 592, XM)
        .F(PAT(PatStraightTop), 4 * W + 672, XM)
        .E(wheel, kReg, 4 * W + 672, 420, XM, L, None)
        .F(PAT(PatVDown), 2 * W, XM)
        .F(PAT(Pat32X2), 2 * W + 640, XL)
        .F(PAT(PatNoASnakeShoot), 3 * W + 200, XL);
    // The two fridges lie 75 from the top and 75 from the bottom, as 565 is 640 - 75. The last two
    // diagonals share 3 * W + 792, with PatDiagL expected first.
    c.F(PAT(PatDiagL), 2 * W + 192, XM)
        .E(fridge, kReg, 2 * W + 672, 75, XL, 0, Snake)
        .F(PAT(PatStraightTop), 2 * W + 672, XM)
        .F(PAT(PatDiagR), W + 352, XM)
        .F(PAT(PatDiagL), W + 912, XM)
        .E(fridge, kReg, 2 * W + 432, 565, XL, 0, Alt)
        .F(PAT(PatStraightTop), 2 * W + 432, XS)
        .F(PAT(PatVDown), 2 * W + 432, XM)
        .F(PAT(Pat32X2), 3 * W + 112, XL)
        .F(PAT(PatDiagL), 3 * W + 792, XL)
        .F(PAT(PatDiagR), 3 * W + 792, XL);
    CheckChanges(4, 5, o, c);
}

TEST(missionChanges, m4_6) {
    Expect o(4), c(4);
    // The two box patterns are the first and last of the four in mission 2, one whole width
    // earlier: 2688 becomes 1728 and 3408 becomes 2448. The group around the walls comes from
    // mission 5, 864 earlier, so that its 3-wall goes from 4352 to 3488, and the first wheel now
    // precedes that wall.
    o.F(PAT(PatBoxDown), W + 768, XM)
        .F(PAT(PatBoxUp), 2 * W + 528, XM)
        .E(dancer, kSSp, 2 * W + 608, 320, XL, 0, None)
        .E(dancer, kSSp, 4 * W + 128, 320, XL, 0, None)
        .E(refill, kRefill, 4 * W + 128, 320, XL, S, Snake)
        .E(wheel, kReg, 3 * W + 608, 420, XM, L, None)
        .F(PAT(Pat3WallF), 3 * W + 608, XM + 2)
        .F(PAT(Pat5WallF), 3 * W + 448, XM)
        .F(PAT(Pat5WallF), 3 * W + 688, XM)
        .F(PAT(PatStraightTop), 3 * W + 768, XM)
        .F(PAT(Pat5WallF), 3 * W + 768, XM)
        .F(PAT(PatStraightTop), 3 * W + 768, XM)
        .E(wheel, kReg, 3 * W + 768, 420, XM, L, None);
    c.F(PAT(PatVDown), 2 * W + 432, XM)
        .F(PAT(PatNoASnakeShoot), 2 * W + 912, XM)
        .F(PAT(Pat32X2), 3 * W + 112, XL)
        .F(PAT(PatDiagL), 3 * W + 792, XL)
        .F(PAT(PatDiagR), 3 * W + 792, XL)
        .F(PAT(PatStageChecker), 3 * W + 952, XL);
    CheckChanges(4, 6, o, c);
}

// One repeating group of fridges and cacti. The last cactus is 400 after x, and callers start the
// next group 400 on, so the two meet: groups at W + 480 and W + 880 share the position 1840. The
// flag adds a cactus at the same position as the one before it, 80 lower, and it has to stay
// between the other two to match the record order.
Expect& Unit(Expect& e, double x, bool thirdCactus) {
    e.E(fridge, kReg, x, 240, XL, 0, Snake)
        .E(fridge, kReg, x + 80, 80, XL, 0, Alt)
        .E(cactus, kAtk, x + 240, 160, XL, 0, XAtk);
    if (thirdCactus) e.E(cactus, kAtk, x + 240, 240, XL, 0, XAtk);
    return e.E(cactus, kAtk, x + 400, 480, XL, 0, XAtk);
}

TEST(missionChanges, m5_2) {
    Expect o(5), c(5);
    o.F(PAT(PatArrowLeft), W + 432, XM)
        .E(cola, kSpe, 3 * W + 192, 320, XM, 0, None)
        .F(PAT(PatStraightMid), 3 * W + 352, XM)
        .E(fridge, kReg, 5 * W + 192, 80, XL, 0, None)
        .E(fridge, kReg, 5 * W + 192, 560, XL, 0, None)
        .F(PAT(PatStraightMid), 2 * W + 480, XM)
        .F(PAT(PatStraightTop), 2 * W + 560, XM)
        .F(PAT(PatStraightMid), 3 * W + 560, XM);
    // The inner call runs first, so the group at W + 480 is listed before the one at W + 880. The
    // fridge at 2 * W + 320 follows a further 400 on, at 2240, but is written out because the rest
    // of that group differs.
    Unit(Unit(c, W + 480, false), W + 880, false)
        .E(fridge, kReg, 2 * W + 320, 240, XL, 0, Snake)
        .F(PAT(PatVUp), 2 * W + 560, XM)
        .E(cactus, kAtk, 2 * W + 560, 160, XL, 0, XAtk)
        .E(cactus, kAtk, 2 * W + 720, 480, XL, 0, XAtk)
        .E(bottle, kSta, 2 * W + 800, 80, XL, 0, Snake)
        .E(bottle, kSta, 3 * W, 160, XL, 0, Alt)
        .E(bottle, kSta, 3 * W, 240, XL, 0, Snake)
        .E(bottle, kSta, 3 * W + 160, 480, XL, 0, Alt);
    CheckChanges(5, 2, o, c);
}

TEST(missionChanges, m5_3) {
    Expect o(5), c(5);
    // Compared with mission 2, the left arrow comes 80 earlier, the cola 160 and the first
    // straight row 240, while the row at 3 * W + 560 keeps its place.
    o.F(PAT(PatArrowLeft), W + 352, XM)
        .E(cola, kSpe, 3 * W + 32, 320, XM, 0, None)
        .F(PAT(PatStraightMid), 3 * W + 112, XM)
        .F(PAT(PatStraightMid), 3 * W + 560, XM)
        .E(bottle, kSta, 4 * W + 400, 240, XL, 0, None)
        .F(PAT(PatStageChecker), W + 480, XM);
    c.F(PAT(PatStraightDown), 3 * W + 72, XM)
        .F(PAT(PatStraightMid), 4 * W + 152, XM)
        .E(refill, kRefill, W + 192, 240, XL, L, None);
    // Both groups now have the third cactus, and the cacti written out below gain one at height
    // 240 in the same way, between those at 160 and 480.
    Unit(Unit(c, W + 480, true), W + 880, true)
        .F(PAT(PatVUp), 2 * W + 560, XM)
        .E(cactus, kAtk, 2 * W + 560, 160, XL, 0, XAtk)
        .E(cactus, kAtk, 2 * W + 560, 240, XL, 0, XAtk)
        .E(cactus, kAtk, 2 * W + 720, 480, XL, 0, XAtk)
        .E(bottle, kSta, 2 * W + 800, 80, XL, 0, Snake)
        .E(bottle, kSta, 3 * W, 160, XL, 0, Alt)
        .E(bottle, kSta, 3 * W, 240, XL, 0, Snake);
    CheckChanges(5, 3, o, c);
}

TEST(missionChanges, m5_4) {
    Expect o(5), c(5);
    // The refill at W + 192 is listed here and again in the closing list. Each list is checked
    // against its own segment, so both entries are needed.
    o.F(PAT(PatArrowLeft), W + 192, XM)
        .F(PAT(Pat3WallF), W + 712, XM)
        .F(PAT(PatArrowLeft), 2 * W + 312, XM)
        .E(cola, kSpe, 2 * W + 672, 320, XM, 0, None)
        .F(PAT(PatStraightMid), 2 * W + 672, XM)
        .E(fridge, kReg, 4 * W + 32, 80, XL, 0, None)
        .E(fridge, kReg, 4 * W + 32, 560, XL, 0, Snake)
        .F(PAT(PatStraightMid), 2 * W + 480, XM)
        .E(fridge, kReg, 3 * W + 800, 80, XL, 0, None)
        .E(fridge, kReg, 3 * W + 800, 560, XL, 0, Snake)
        .E(cactus, kAtk, 4 * W + 160, 80, XL, 0, XAtk)
        .E(nimbet, kNb, 4 * W + 160, 560, XL, 0, Alt)
        .E(fridge, kReg, 4 * W + 160, 80, XL, 0, None)
        .E(fridge, kReg, 4 * W + 160, 560, XL, 0, Snake)
        .F(PAT(PatStraightTop), 2 * W + 560, XM)
        .F(PAT(PatStraightMid), 3 * W + 560, XM)
        .E(bottle, kSta, 4 * W + 400, 240, XL, 0, None)
        .F(PAT(PatStageChecker), W + 480, XM)
        .E(refill, kRefill, W + 192, 240, XL, L, None)
        .F(PAT(PatNoASnakeShoot), 2 * W + 240, XL);
    c.F(PAT(Pat32X2), W + 192, XM)
        .F(PAT(PatStraightDown), W + 952, XM)
        .F(PAT(PatStraightDown), 3 * W + 72, XM)
        .F(PAT(PatStraightMid), 4 * W + 152, XM)
        .E(refill, kRefill, W + 192, 240, XL, L, None);
    // From here the closing of mission 3 comes 288 earlier: the groups go from W + 480 to W + 192,
    // and PatVUp from 2 * W + 560 to 2 * W + 272. The bottles change from XL to ExL, and the
    // fridge pair at 2 * W + 32 carries on the spacing of 400.
    Unit(Unit(c, W + 192, true), W + 592, true)
        .E(fridge, kReg, 2 * W + 32, 240, XL, 0, Snake)
        .E(fridge, kReg, 2 * W + 112, 80, XL, 0, Alt)
        .F(PAT(PatVUp), 2 * W + 272, XM)
        .E(cactus, kAtk, 2 * W + 272, 160, XL, 0, XAtk)
        .E(cactus, kAtk, 2 * W + 272, 240, XL, 0, XAtk)
        .E(cactus, kAtk, 2 * W + 432, 480, XL, 0, XAtk)
        .E(bottle, kSta, 2 * W + 512, 80, ExL, 0, Snake)
        .E(bottle, kSta, 2 * W + 672, 160, ExL, 0, Alt)
        .E(bottle, kSta, 2 * W + 672, 240, ExL, 0, Snake)
        .F(PAT(Pat5WallF), 2 * W + 672, ExL);
    CheckChanges(5, 4, o, c);
}

TEST(missionChanges, m5_5) {
    Expect o(5), c(5);
    // The first prisoner shares position, height and both figures with the refill, 200 high at W +
    // 192, so the two differ only in name and kind. One of the cacti at 2 * W + 672 stands at 640,
    // exactly on the bottom edge.
    o.F(PAT(Pat3WallF), W + 472, XM)
        .F(PAT(PatArrowLeft), W + 792, XM)
        .E(cola, kSpe, 2 * W + 192, 220, XM, 0, None)
        .E(fridge, kReg, 3 * W + 512, 80, XL, 0, None)
        .F(PAT(PatStraightTop), 2 * W, XM)
        .E(fridge, kReg, 3 * W + 240, 80, XL, 0, None)
        .E(cactus, kAtk, 3 * W + 480, 80, XL, 0, XAtk)
        .F(PAT(PatStraightTop), 2 * W + 192, XM)
        .E(bottle, kSta, 4 * W + 32, 240, XL, 0, None)
        .F(PAT(PatStageChecker), W + 192, XM)
        .E(refill, kRefill, W + 192, 200, XL, L, None)
        .F(PAT(PatNoASnakeShoot), W + 912, XL)
        .E(cactus, kAtk, 2 * W + 672, 320, XL, 0, XAtk)
        .E(cactus, kAtk, 2 * W + 672, 75, XL, 0, XAtk)
        .E(cactus, kAtk, 2 * W + 672, 640, XL, 0, XAtk)
        .E(prisoner, kPrison, W + 192, 200, XL, L, None)
        .E(prisoner, kPrison, W + 192, 400, XL, L, None)
        .E(prisoner, kPrison, W + 192, 540, XL, L, None)
        .F(PAT(PatNoASnakeShoot), 2 * W + 672, XL);
    // PatVUp stays where mission 4 has it, but the cacti, bottles and 5-wall kept from that
    // mission come 720 later: the first cactus goes from 2 * W + 272 to 3 * W + 32, that is from
    // 2192 to 2912.
    c.F(PAT(PatStraightDown), W + 872, XM)
        .F(PAT(PatStraightDown), 2 * W + 872, XM)
        .F(PAT(PatStraightMid), 3 * W + 872, XM)
        .F(PAT(PatVUp), 2 * W + 272, XM)
        .F(PAT(PatStageChecker), 2 * W + 272, XM)
        .E(cactus, kAtk, 3 * W + 32, 160, XL, 0, XAtk)
        .E(cactus, kAtk, 3 * W + 192, 480, XL, 0, XAtk)
        .E(bottle, kSta, 3 * W + 272, 80, ExL, 0, Snake)
        .E(bottle, kSta, 3 * W + 432, 240, ExL, 0, Snake)
        .F(PAT(Pat5WallF), 3 * W + 432, ExL)
        .E(nimbet, kNb, 3 * W + 672, 160, XL, 0, Snake)
        .E(nimbet, kNb, 3 * W + 832, 395, XL, 0, Alt);
    CheckChanges(5, 5, o, c);
}

TEST(missionChanges, m5_6) {
    Expect o(5), c(5);
    // The three cacti at W + 912 use XM, where the other cacti in these lists use XL.
    o.F(PAT(PatStraightTop), 2 * W, XM)
        .F(PAT(PatDownBox), 2 * W + 800, XM)
        .E(fridge, kReg, 3 * W + 800, 80, XL, 0, None)
        .E(cactus, kAtk, 4 * W + 80, 80, XL, 0, XAtk)
        .F(PAT(PatStageChecker), W + 192, XM)
        .E(cactus, kAtk, W + 912, 100, XM, 0, XAtk)
        .E(cactus, kAtk, W + 912, 320, XM, 0, XAtk)
        .E(cactus, kAtk, W + 912, 520, XM, 0, XAtk)
        .E(refill, kRefill, W + 192, 200, XL, L, None);
    // The run from the first cactus to the last nimbet is that of mission 5 moved 280 later,
    // without the second bottle: 3 * W + 32 becomes 3 * W + 312, and 3 * W + 832 passes into the
    // next width as 4 * W + 152. PatStageChecker does not move with it and stays at 2 * W + 272.
    c.F(PAT(Pat32X2), W + 192, XM)
        .F(PAT(PatStraightMid), W + 192, XM)
        .E(fridge, kReg, W + 192, 240, XL, 0, Snake)
        .F(PAT(PatStageChecker), 2 * W + 272, XM)
        .F(PAT(PatArrowLeft), 3 * W + 32, XM)
        .E(cactus, kAtk, 3 * W + 312, 160, XL, 0, XAtk)
        .E(cactus, kAtk, 3 * W + 472, 480, XL, 0, XAtk)
        .E(bottle, kSta, 3 * W + 552, 80, ExL, 0, Snake)
        .F(PAT(Pat5WallF), 3 * W + 712, ExL)
        .E(nimbet, kNb, 3 * W + 952, 160, XL, 0, Snake)
        .E(nimbet, kNb, 4 * W + 152, 395, XL, 0, Alt);
    CheckChanges(5, 6, o, c);
}

}  // namespace
