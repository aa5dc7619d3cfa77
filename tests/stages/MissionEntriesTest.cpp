// The scripted segments of the missions told step by step, entry by entry on a 960 x 640 screen,
// written from the design's figures (W + 192 is 1.2 W): name, kind, position, speed, rotation,
// movement and frame rate of every entry, formations as their call (start x and speed).
#include <gtest/gtest.h>

#include "StageTestSupport.h"

namespace {

using namespace stages;

// Design width that the x values below are written against. It has to match the width CheckMission
// sets: with both at 960 the offsets are plain pixels, so 2 * W + 272 is 2192. Changing one
// without the other would move every expected position away from the record.
constexpr double W = 960;

// Speeds and rotations of the design canvas.
constexpr double XS = 4, XM = 8, XL = 12, ExL = 20;
// Rotations in degrees per frame; a minus sign turns the other way. The record holds radians, so
// the hat's M in mission 1-1 is 3 x pi / 180, about 0.0524, in obsRotateSpeed, and the refill's L
// is about 0.0873. They also scale with the width: 960 leaves them as they are, while on an 800
// wide screen M becomes 2.5 degrees.
constexpr double S = 1, M = 3, L = 5;

// These strings are compared with obsName, so the trailing underscore is part of the name. In this
// file the prefix goes with the kind passed beside it: obs_ with kReg, s_obs_ with kSpe, u1_obs_
// with kUni. Names that belong to one planet start with st and its number and are declared inside
// the tests that use them.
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
const char* const logU = "u1_obs_1_";
const char* const asteroid = "u1_obs_2_";
// Always paired with kNb here. It may stand on a point that another entry already holds, as on the
// last tissue box of mission 1-4 at (W + 832, 440), and both entries must then be listed, since
// the record merges nothing.
const char* const nimbet = "alien_b_";
const char* const refill = "alien_g_";
const char* const prisoner = "alien_p_";

// Yields the address of a PatternSelector member, so F can be told which formation to expect
// without its entries being spelled out. The start x given to F is not the x of the whole
// formation: in mission 3-3 PatStageChecker starts at 2 * W + 872 and its last entry stands 720
// further on, at 3 * W + 632.
#define PAT(name) &PatternSelector::name

// Builds one mission and checks the two scripted parts of its record: the opening from index 0 up
// to randomStartNum, and the closing from randomEndNum up to numOfObs. The entries between the two
// bounds get their gaps from random draws, so they are left out here. In mission 1-1 the opening
// is 0 to 11, the random segment 12 to 21 and the closing 22 to 27.
void CheckMission(int32_t planet, int32_t mission, const Expect& opening, const Expect& closing) {
    // Must be set before Build, because positions, speeds and rotations in the record depend on
    // the screen. Entry 5 of mission 1-1 stands at 2192 on this screen but at about 2922.67 on one
    // 1280 wide.
    ScreenScope screen(960, 640);
    const LevelRecord r = Build(planet, mission);
    // The length comes from the record's own bound and not from the list, so an entry added to or
    // dropped from a mission's opening has to be changed in the list as well. For mission 1-1 the
    // bound is 12, one for each E call.
    ExpectRun(r, 0, opening, static_cast<size_t>(r.randomStartNum));
    // The closing starts where the random segment ends, which keeps the lists free of absolute
    // indices. The subtraction is done before the cast; if numOfObs were below randomEndNum, the
    // negative result would turn into a huge count.
    ExpectRun(r, static_cast<size_t>(r.randomEndNum), closing,
              static_cast<size_t>(r.numOfObs - r.randomEndNum));
}

// The smallest case, built from single entries without formations, so its list can be matched to
// record indices by counting: the hat is entry 3, the cola entry 6. That makes it the best place
// to start when E or the index bounds change.
TEST(missionEntries, m1_1) {
    const char* hat = "st1_obs_special_1_";
    Expect o(1), c(1);
    o.E(bulb, kReg, W + 192, 100, XM, S, None)
        .E(bulb, kReg, W + 432, 200, XM, S, None)
        .E(logU, kUni, W + 912, 75, XM, 0, None)
        .E(hat, kSta, W + 912, 305, XM, M, None)
        .E(logU, kUni, W + 912, 535, XM, 0, None)
        .E(nimbet, kNb, 2 * W + 272, 305, XM, S, None)
        .E(cola, kSpe, 2 * W + 592, 125, XM, 0, None)
        .E(nimbet, kNb, 2 * W + 752, 325, XM, -S, Snake)
        .E(logU, kUni, 2 * W + 832, 75, XM, 0, None)
        .E(hat, kSta, 2 * W + 832, 305, XM, M, None)
        .E(logU, kUni, 2 * W + 832, 535, XM, 0, None)
        .E(nimbet, kNb, 3 * W + 192, 305, XM, S, None);
    // Coordinates start again at W + 192, because the closing follows the random segment with a
    // fresh start and does not continue from the opening's last x. This entry is index 22 of the
    // record and the refill below it is 23.
    c.E("st1_obs_special_2_", kSta, W + 192, 100, XM, 0, None)
        .E(refill, kRefill, 2 * W + 192, 300, XL, L, Snake)
        .E(logU, kUni, 2 * W + 512, 75, XM, 0, None)
        .E(hat, kSta, 2 * W + 512, 305, XM, M, None)
        .E(logU, kUni, 2 * W + 512, 535, XM, 0, None)
        .E(nimbet, kNb, 2 * W + 832, 305, XM, S, None);
    CheckMission(1, 1, o, c);
}

// Mixes single entries with formations, so a line is no longer one index. PatArrowLeft takes seven
// entries and Pat3WallF four, which puts the Nimbet at height 620 on index 20: 1 + 7 + 1 + 4 + 3 +
// 4 entries come before it.
TEST(missionEntries, m1_4) {
    Expect o(1), c(1);
    o.E(bulb, kReg, W + 192, 100, XM, S, None)
        .F(PAT(PatArrowLeft), W + 432, XM)
        .E(bulb, kReg, W + 712, 200, XM, S, None)
        .F(PAT(Pat3WallF), 2 * W + 232, XM)
        .E(fire, kReg, 2 * W + 552, 100, XL, 0, None)
        .E(cola, kSpe, 2 * W + 872, 320, XM, 0, None)
        .E(pencil, kSpe, 3 * W + 232, 420, XM, 0, None)
        .F(PAT(Pat3WallF), 3 * W + 232, XM)
        .E(nimbet, kNb, 3 * W + 712, 620, XS, S, Snake)
        .F(PAT(Pat3WallF), 3 * W + 712, XM)
        .E(cola, kSpe, 4 * W + 152, 420, XM, 0, None)
        .F(PAT(Pat3WallF), 4 * W + 232, XM)
        .E(fire, kReg, 4 * W + 712, 320, XL, 0, None)
        .E(refill, kRefill, 4 * W + 712, 350, XM, M, Snake)
        .F(PAT(PatStraightDown), 4 * W + 712, XM)
        .F(PAT(PatStraightTop), 5 * W + 552, XM)
        .E(fire, kReg, 6 * W + 392, 420, XL, 0, None)
        .E(fire, kReg, 6 * W + 392, 220, XL, 0, None);
    // The x values run back more than once: the wall at 3 * W + 752 comes after a fire ball at 4 *
    // W + 112, and the stop entry returns to W + 192 after a television at 5 * W + 272. Order here
    // is order in the record, not order on the screen, so sorting these lines by x would break the
    // comparison. The fire ball at -50 starts above the top edge.
    c.E("st1_obs_special_2_", kSta, W + 192, 100, XM, 0, None)
        .E(refill, kRefill, W + 672, 300, XL, L, Snake)
        .F(PAT(PatDiagR), W + 672, XM)
        .F(PAT(PatDiagL), 2 * W + 352, XM)
        .F(PAT(PatDiagR), 3 * W + 32, XM)
        .E(fire, kReg, 3 * W + 672, 200, XL, 0, None)
        .E(fire, kReg, 3 * W + 752, 300, ExL, 0, None)
        .E(fire, kReg, 3 * W + 912, 200, XL, 0, None)
        .E(fire, kReg, 4 * W + 112, -50, ExL, 0, None)
        .F(PAT(Pat3WallF), 3 * W + 752, XM)
        .F(PAT(PatStraightMid), 4 * W + 112, XM)
        .E(fridge, kReg, 4 * W + 912, 275, XM, 0, Snake)
        .E(traffic, kReg, 5 * W + 112, 350, XM, 0, Snake)
        .E(tv, kReg, 5 * W + 272, 100, XM, S, Snake)
        .E(stop, kReg, W + 192, 100, XS, L, None)
        .E(tv, kReg, W + 352, 100, XL, S, Snake)
        .E(tv, kReg, W + 512, 300, XL, S, Snake)
        .E(wheel, kReg, W + 512, 75, XM, 0, Snake)
        .E(wheel, kReg, W + 512, 565, XM, 0, Snake)
        .F(PAT(Pat3WallF), W + 512, XM)
        .E(tissue, kReg, W + 832, 465, XM, L, None)
        .E(tissue, kReg, W + 832, 565, XM, L, None)
        .E(tissue, kReg, W + 832, 365, XM, L, None)
        .E(tissue, kReg, W + 832, 440, XM, L, None)
        .E(nimbet, kNb, W + 832, 440, XM, L, None);
    CheckMission(1, 4, o, c);
}

// The five natives that end the opening stand at plain multiples of the width, 1.5 to 2.2 W,
// although the formation before them starts at 4 * W + 832. Their heights are tenths of the screen
// height: 320, 192, 384, 128 and 256 are 0.5, 0.3, 0.6, 0.2 and 0.4 of 640.
TEST(missionEntries, m2_1) {
    const char* native = "st2_obs_special_1_";
    const char* skull = "st2_obs_special_2_";
    Expect o(2), c(2);
    o.E(sofa, kReg, W + 192, 250, XM, -S, None)
        .E(bulb, kReg, W + 432, 350, XM, -S, Snake)
        .F(PAT(PatStageChecker), W + 912, XM)
        .E(native, kSta, 3 * W + 192, 512, XS, 0, Snake)
        .E(cola, kSpe, 3 * W + 352, 512, XM, 0, None)
        .F(PAT(Pat3WallF), 3 * W + 512, XM)
        .F(PAT(PatDiagL), 4 * W + 112, XM)
        .F(PAT(PatDiagL), 4 * W + 832, XM)
        .E(native, kSta, 1.5 * W, 320, XS, 0, Snake)
        .E(native, kSta, 1.7 * W, 192, XS, 0, Snake)
        .E(native, kSta, 1.9 * W, 384, XS, 0, Snake)
        .E(native, kSta, 2 * W, 128, XS, 0, Snake)
        .E(native, kSta, 2.2 * W, 256, XS, 0, Snake);
    // In the skull column the steps added to XM are bare pixels that do not scale with the screen.
    // At 960 wide the six speeds are 10, 8, 12, 9, 12 and 11, and XM + 4 cannot be told from XL.
    // At 1920 wide XM becomes 16 and the record holds -18, -16, -20, -17, -20 and -19, with the
    // sign showing movement to the left. Keep the sums written out, as they say which part scales.
    c.E(skull, kSta, W + 192, 100, XM, S, None)
        .E(refill, kRefill, W + 432, 300, XL, -L, Snake)
        .E(skull, kSta, 2 * W + 432, 0, XM + 2, 0, None)
        .E(skull, kSta, 2 * W + 432, 100, XM, M, None)
        .E(skull, kSta, 2 * W + 432, 200, XM + 4, -M, None)
        .E(skull, kSta, 2 * W + 432, 300, XM + 1, L, None)
        .E(skull, kSta, 2 * W + 432, 400, XM + 4, -S, None)
        .E(skull, kSta, 2 * W + 432, 500, XM + 3, L, None)
        .F(PAT(PatDiagR), 2 * W + 592, XM)
        .F(PAT(Pat3WallF), 3 * W + 272, XM);
    CheckMission(2, 1, o, c);
}

// Several pairs here differ only in how they move or turn. The two skulls at (3 * W, 320) share a
// speed, but one has rotation S with Snake and the other -M with Alt. They are separate entries,
// and dropping one would shift each later index by one.
TEST(missionEntries, m2_4) {
    const char* native = "st2_obs_special_1_";
    const char* skull = "st2_obs_special_2_";
    Expect o(2), c(2);
    o.E(sofa, kReg, W + 192, 390, XM, -S, None)
        .E(sofa, kReg, W + 192, 250, XM, -S, None)
        .E(bulb, kReg, W + 432, 350, XM, -S, Snake)
        .F(PAT(PatStageChecker), W + 912, XM)
        .E(native, kSta, 3 * W + 192, 550, XS, 0, Snake)
        .E(cola, kSpe, 3 * W + 272, 550, XM, 0, None)
        .F(PAT(Pat3WallF), 3 * W + 352, XM)
        .F(PAT(PatDiagL), 3 * W + 912, XM)
        .F(PAT(PatDiagL), 4 * W + 672, XM)
        .F(PAT(PatArrowLeft), 5 * W + 352, XM)
        .E(native, kSta, 4 * W + 952, 200, XS, 0, Snake)
        .E(native, kSta, 4 * W + 952, 320, XS, 0, Alt)
        .F(PAT(PatUpBox), 2 * W, XM)
        .E(skull, kSta, 2 * W + 560, 100, XM, 0, Snake)
        .E(pencil, kSpe, 2 * W + 800, 100, XL, 0, Snake)
        .E(pencil, kSpe, 2 * W + 800, 540, XL, 0, Snake)
        .E(skull, kSta, 3 * W, 320, XM, S, Snake)
        .E(skull, kSta, 3 * W, 320, XM, -M, Alt)
        .F(PAT(PatDownBox), 3 * W, XM)
        .E(skull, kSta, 3 * W + 560, 325, XM, 0, None)
        .E(skull, kSta, 3 * W + 640, 250, XM, 0, None)
        .F(PAT(PatBoxDown), 3 * W + 640, XM)
        .E(pencil, kSpe, 4 * W + 80, 100, XL, 0, Snake)
        .E(pencil, kSpe, 4 * W + 80, 540, XL, 0, Snake)
        .E(skull, kSta, 4 * W + 240, 320, XM, S, Snake)
        .E(skull, kSta, 4 * W + 240, 320, XM, -M, Alt)
        .F(PAT(PatUpBox), 4 * W + 320, XM);
    // The column of mission 2-1 returns with changes: the skull at height 100 appears twice, once
    // with Snake and once with Alt, and PatStraightDown sits between the skulls at 300 and 400.
    // The last two skulls therefore start at 2 * W + 672, 240 further on than the rest. The
    // closing formation uses XM + 2, which is 10 here and 18 on a 1920 wide screen, where a scaled
    // 10 would give 20.
    c.E(skull, kSta, W + 192, 100, XM, S, None)
        .E(refill, kRefill, W + 432, 300, XL, -L, Snake)
        .E(skull, kSta, 2 * W + 432, 0, XM + 2, 0, None)
        .E(skull, kSta, 2 * W + 432, 100, XM, M, Snake)
        .E(skull, kSta, 2 * W + 432, 100, XM, M, Alt)
        .E(skull, kSta, 2 * W + 432, 200, XM + 4, -M, None)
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
        .F(PAT(PatArrowLeft), W + 240, XL)
        .E(native, kSta, W + 320, 100, XM, 0, None)
        .E(skull, kSta, W + 400, 350, XM + 3, -L, None)
        .E(native, kSta, W + 640, 450, XL, 0, None)
        .E(fridge, kReg, W + 640, 100, XL, 0, None)
        .E(fridge, kReg, W + 640, 540, XM, 0, None)
        .F(PAT(PatStraightMid), W + 640, XM)
        .F(PAT(PatDiagR), 2 * W + 800, XM + 2);
    CheckMission(2, 4, o, c);
}

TEST(missionEntries, m3_1) {
    const char* rainbow = "st3_obs_special_1_";
    Expect o(3), c(3);
    o.E(rainbow, kSta, W + 192, 320, XM, 0, None)
        .E(rainbow, kSta, W + 352, 64, XM, 0, None)
        .E(rainbow, kSta, W + 512, 576, XM, 0, None)
        .F(PAT(PatDiagL), 2 * W + 352, XM)
        .E(tissue, kReg, 3 * W + 192, 320, XM, M, Snake)
        .E(tissue, kReg, 3 * W + 352, 128, XM, M, Snake)
        .E(tissue, kReg, 3 * W + 512, 512, XM, M, Snake)
        .F(PAT(PatArrowLeft), 3 * W + 672, XM)
        .E(asteroid, kUni, 4 * W + 152, 448, XM, L, None)
        .E(asteroid, kUni, 4 * W + 312, 192, XM, L, None)
        .E(sofa, kReg, 4 * W + 392, 320, XM, S, None)
        .E(nimbet, kNb, 4 * W + 392, 416, XM, L, Alt)
        .E(tv, kReg, 4 * W + 552, 384, XM, M, Snake);
    // The five bulbs are one row at height 160, 80 apart from 3 * W + 432 to 3 * W + 752. The
    // Nimbet follows 160 after the last of them, and the stop entry another 160 after that, which
    // makes it the mission's last entry at 4 * W + 112.
    c.F(PAT(PatVUp), W + 192, XL)
        .E(rainbow, kSta, W + 832, 512, XL, 0, None)
        .E(fire, kReg, 2 * W + 112, 128, XL, 0, None)
        .E(fire, kReg, 2 * W + 272, 96, XL, 0, Snake)
        .F(PAT(Pat5WallF), 2 * W + 432, XM)
        .E(sofa, kReg, 3 * W + 32, 64, XM, S, Snake)
        .E(sofa, kReg, 3 * W + 32, 576, XM, L, Alt)
        .E(nimbet, kNb, 3 * W + 192, 320, XM, -L, None)
        .E(bulb, kReg, 3 * W + 432, 160, XM, L, Snake)
        .E(bulb, kReg, 3 * W + 512, 160, XM, L, Snake)
        .E(bulb, kReg, 3 * W + 592, 160, XM, L, Snake)
        .E(bulb, kReg, 3 * W + 672, 160, XM, L, Snake)
        .E(bulb, kReg, 3 * W + 752, 160, XM, L, Snake)
        .E(nimbet, kNb, 3 * W + 912, 160, XM, 0, Snake)
        .E(stop, kReg, 4 * W + 112, 160, XM, -S, Snake);
    CheckMission(3, 1, o, c);
}

// The five fairies after the pencil open like a wedge: the first is at mid height 320, the next
// pair at 320 - 96 and 320 + 96, the last pair at 320 - 192 and 320 + 192, each step 80 further
// right. Later entries jump back in x, for example from 3 * W + 592 to 2 * W + 592 between two
// fairies, and must keep that order.
TEST(missionEntries, m3_3) {
    const char* rainbow = "st3_obs_special_1_";
    const char* fairy = "st3_obs_special_2_";
    Expect o(3), c(3);
    o.E(rainbow, kSta, W + 192, 320, XL, 0, None)
        .E(rainbow, kSta, W + 352, 64, XL, 0, None)
        .E(rainbow, kSta, W + 512, 576, XL, 0, None)
        .E(pencil, kSpe, W + 592, 448, XM, 0, None)
        .E(fairy, kSta, W + 912, 320, XM, 0, None)
        .E(fairy, kSta, 2 * W + 32, 224, XM, 0, None)
        .E(fairy, kSta, 2 * W + 32, 416, XM, 0, None)
        .E(fairy, kSta, 2 * W + 112, 128, XM, 0, None)
        .E(fairy, kSta, 2 * W + 112, 512, XM, 0, None)
        .F(PAT(PatDiagL), 2 * W + 272, XM)
        .F(PAT(PatDiagR), 2 * W + 912, XM)
        .E(fairy, kSta, 3 * W + 592, 512, XM, M, Alt)
        .E(fairy, kSta, 2 * W + 592, 256, XM, -M, Alt)
        .E(tissue, kReg, 3 * W + 112, 320, XM, L, Snake)
        .E(tissue, kReg, 2 * W + 752, 128, XM, M, Snake)
        .E(tissue, kReg, 2 * W + 832, 320, XM, S, Snake)
        .F(PAT(PatBoxDown), 3 * W + 32, XM)
        .E(asteroid, kUni, 3 * W + 192, 448, XL, L, None)
        .E(asteroid, kUni, 3 * W + 352, 192, XL, L, None)
        .E(asteroid, kUni, 3 * W + 512, 448, XL, L, Snake)
        .E(asteroid, kUni, 3 * W + 672, 192, XL, L, Snake)
        .E(sofa, kReg, 3 * W + 752, 320, XL, S, None)
        .F(PAT(PatBoxUp), 3 * W + 112, XM)
        .E(tv, kReg, 3 * W + 432, 448, XL, M, Snake)
        .F(PAT(PatVDown), 3 * W + 592, XM)
        .F(PAT(PatStraightTop), 4 * W + 272, XM)
        .E(pencil, kSpe, 5 * W + 192, 256, XM, 0, Snake)
        .E(nimbet, kNb, 5 * W + 272, 320, XL, 0, Snake)
        .F(PAT(Pat3WallF), 5 * W + 272, XM);
    // The fourth bulb, at 2 * W + 792, lies between the first two and not 80 after the third. The
    // Nimbet follows 80 after that bulb, at 2 * W + 872, so the step back carries on into the
    // entries below it. PatStageChecker starts at the Nimbet's x and supplies the last entry of
    // the mission.
    c.F(PAT(PatNoASnakeShoot), W + 192, XM)
        .F(PAT(PatVDown), 2 * W + 192, XL)
        .E(fridge, kReg, 3 * W + 32, 512, XL, M, Alt)
        .E(tv, kReg, 3 * W + 352, 448, XL, M, Snake)
        .F(PAT(Pat5WallF), 2 * W + 832, XM)
        .E(bulb, kReg, 2 * W + 752, 160, XM, L, Snake)
        .E(bulb, kReg, 2 * W + 832, 160, XM, L, Snake)
        .E(bulb, kReg, 2 * W + 912, 160, XM, L, Snake)
        .E(bulb, kReg, 2 * W + 792, 160, XM, L, Snake)
        .E(nimbet, kNb, 2 * W + 872, 160, XM, 0, Snake)
        .F(PAT(PatStageChecker), 2 * W + 872, XM);
    CheckMission(3, 3, o, c);
}

// The longest list to keep in step, and it holds true repeats. The fire ball at (3 * W + 752, 256)
// with Alt is both entry 83 and entry 85, and the log at (2 * W + 632, 384) is both 95 and 99,
// equal in every value. They look like copying slips, but the record has both, so removing one
// would make the opening too short.
TEST(missionEntries, m3_5) {
    const char* rainbow = "st3_obs_special_1_";
    const char* fairy = "st3_obs_special_2_";
    Expect o(3), c(3);
    o.E(rainbow, kSta, W + 192, 320, ExL, 0, None)
        .E(rainbow, kSta, W + 432, 64, ExL, 0, None)
        .E(rainbow, kSta, W + 672, 576, ExL, 0, None)
        .E(pencil, kSpe, W + 512, 448, XM, 0, None)
        .E(pencil, kSpe, W + 512, 192, XM, 0, None)
        .E(pencil, kSpe, W + 512, 320, XM, 0, Snake)
        .E(fairy, kSta, W + 592, 320, XM, 0, Snake)
        .E(fairy, kSta, W + 672, 224, XM, 0, Snake)
        .E(fairy, kSta, W + 672, 416, XM, 0, Snake)
        .E(fairy, kSta, W + 752, 128, XM, 0, Snake)
        .E(fairy, kSta, W + 752, 512, XM, 0, Snake)
        .F(PAT(PatDiagR), W + 912, XM)
        .E(fairy, kSta, 2 * W + 592, 576, XM, 0, Alt)
        .E(fairy, kSta, 2 * W + 592, 320, XM, 0, Alt)
        .F(PAT(PatDiagL), 2 * W + 752, XM)
        .E(fairy, kSta, 2 * W + 432, 576, XM, M, Alt)
        .E(fairy, kSta, 2 * W + 432, 320, XM, -M, Alt)
        .E(refill, kRefill, 3 * W + 112, 320, XM, L, Snake)
        .E(tissue, kReg, 2 * W + 752, 128, XM, M, Snake)
        .E(tissue, kReg, 2 * W + 592, 512, XM, S, Snake)
        .E(tissue, kReg, 2 * W + 672, 320, XM, S, Snake)
        .E(bulb, kReg, 2 * W + 432, 128, XM, S, None)
        .E(bulb, kReg, 2 * W + 432, 192, XM, S, None)
        .E(bulb, kReg, 2 * W + 472, 128, XM, S, None)
        .E(bulb, kReg, 2 * W + 472, 256, XM, S, None)
        .E(nimbet, kNb, 2 * W + 472, 192, XM, 0, None)
        .E(bulb, kReg, 2 * W + 392, 128, XM, S, None)
        .E(bulb, kReg, 2 * W + 312, 192, XM, S, None)
        .E(bulb, kReg, 2 * W + 272, 128, XM, S, None)
        .F(PAT(PatBoxDown), 2 * W + 432, XM)
        .F(PAT(PatNoASnakeShoot), W + 592, XM)
        .E(asteroid, kUni, 2 * W + 352, 448, XL, L, None)
        .E(asteroid, kUni, 2 * W + 432, 192, XL, L, None)
        .E(asteroid, kUni, 2 * W + 272, 448, XL, L, Snake)
        .E(refill, kRefill, 2 * W + 312, 192, XL, L, Snake)
        .E(sofa, kReg, 2 * W + 472, 192, XL, S, None)
        .F(PAT(PatBoxUp), W + 792, XM)
        .E(tv, kReg, W + 952, 448, XL, M, Snake)
        .E(cola, kSpe, W + 952, 448, XM, 0, Snake)
        .E(fridge, kReg, 2 * W + 232, 448, XL, M, Snake)
        .E(pencil, kSpe, 2 * W + 232, 320, XM, 0, Snake)
        .E(rainbow, kSta, 2 * W + 272, 64, XM, 0, None)
        .F(PAT(PatVDown), 2 * W + 272, XM)
        .E(pencil, kSpe, 2 * W + 752, 512, XM, 0, Alt)
        .E(pencil, kSpe, 2 * W + 752, 128, XM, 0, Snake)
        .F(PAT(PatStraightTop), 2 * W + 832, XM)
        .E(fire, kReg, 3 * W + 672, 384, XL, 0, None)
        .E(fire, kReg, 3 * W + 752, 256, XL, 0, Alt)
        .E(fire, kReg, 3 * W + 752, 448, XL, 0, Snake)
        .E(fire, kReg, 3 * W + 752, 256, XL, 0, Alt)
        .E(fire, kReg, 3 * W + 752, 384, XL, 0, Snake)
        .E(pencil, kSpe, 3 * W + 512, 384, XM, 0, Alt)
        .E(pencil, kSpe, 3 * W + 592, 384, XM, 0, Alt)
        .E(pencil, kSpe, 3 * W + 672, 256, XM, 0, Snake)
        .E(nimbet, kNb, 3 * W + 712, 320, XL, 0, Snake)
        .E(logU, kUni, 3 * W + 392, 384, XM, 0, None)
        .E(nimbet, kNb, 2 * W + 872, 384, XM, 0, None)
        .E(logU, kUni, 2 * W + 792, 320, XM, 0, None)
        .E(logU, kUni, 2 * W + 792, 448, XM, 0, None)
        .E(logU, kUni, 2 * W + 632, 384, XM, 0, None)
        .E(logU, kUni, 2 * W + 632, 256, XM, 0, None)
        .E(logU, kUni, 2 * W + 632, 512, XM, 0, None)
        .E(logU, kUni, 2 * W + 712, 384, XM, 0, None)
        .E(logU, kUni, 2 * W + 632, 384, XM, 0, None)
        .F(PAT(PatNoASnakeShoot), 2 * W + 312, XM);
    // Entries of different kinds share points here. The pencil and the cola at (3 * W + 392, 384)
    // are indices 165 and 167, and the asteroid and the Nimbet at (3 * W + 152, 160) are 195 and
    // 196, turning by M and -M. The single log at the end is the last entry of the mission.
    c.F(PAT(PatNoASnakeShoot), W + 192, XL)
        .E(rainbow, kSta, W + 912, 128, ExL, 0, None)
        .F(PAT(PatStraightMid), 2 * W + 192, XL)
        .E(fridge, kReg, 3 * W + 352, 512, XL, M, Alt)
        .E(washer, kReg, 3 * W + 672, 128, XL, L, Snake)
        .E(sofa, kReg, 4 * W + 32, 448, XL, -S, Snake)
        .F(PAT(Pat5WallF), 4 * W + 192, XL)
        .E(nimbet, kNb, 2 * W + 752, 256, XM, -L, Snake)
        .E(refill, kRefill, 2 * W + 832, 256, XM, -L, Snake)
        .E(asteroid, kUni, 2 * W + 912, 256, XM, L, Snake)
        .E(asteroid, kUni, 2 * W + 872, 256, XM, -L, Snake)
        .E(asteroid, kUni, 2 * W + 952, 256, XM, L, Snake)
        .E(nimbet, kNb, 3 * W + 152, 320, XM, M, Snake)
        .E(pencil, kSpe, 3 * W + 392, 384, XM, 0, Alt)
        .E(pencil, kSpe, 3 * W + 552, 256, XM, 0, Snake)
        .E(cola, kSpe, 3 * W + 392, 384, XM, 0, Alt)
        .E(pencil, kSpe, 3 * W + 472, 320, XM, 0, Alt)
        .E(traffic, kReg, 3 * W + 152, 320, XM, S, None)
        .E(fridge, kReg, 3 * W + 392, 192, XM, M, None)
        .E(wheel, kReg, 3 * W + 472, 384, XM, S, Snake)
        .E(asteroid, kUni, 3 * W + 552, 256, XM, S, Snake)
        .F(PAT(PatNoASnakeShoot), W + 872, XM)
        .E(fairy, kSta, 2 * W + 872, 448, XM, 0, Snake)
        .E(fairy, kSta, 2 * W + 872, 320, XM, 0, Alt)
        .E(fairy, kSta, 3 * W + 232, 320, XL, 0, None)
        .E(tv, kReg, 3 * W + 472, 320, XL, M, Snake)
        .E(bulb, kReg, 3 * W + 552, 448, XL, M, Snake)
        .E(tissue, kReg, 3 * W + 592, 192, XL, -M, Alt)
        .E(fire, kReg, 3 * W + 632, 256, XL, 0, Snake)
        .E(traffic, kReg, 3 * W + 712, 384, XL, M, Snake)
        .E(nimbet, kNb, 3 * W + 792, 128, XL, -M, Snake)
        .E(washer, kReg, 3 * W + 952, 320, XL, M, Snake)
        .E(cola, kSpe, 3 * W + 312, 384, XM, 0, None)
        .E(cola, kSpe, 3 * W + 312, 256, XM, 0, None)
        .E(refill, kRefill, 3 * W + 312, 320, XM, 0, None)
        .E(asteroid, kUni, 3 * W + 152, 160, XM, M, Alt)
        .E(nimbet, kNb, 3 * W + 152, 160, XM, -M, Snake)
        .E(asteroid, kUni, 2 * W + 952, 512, XM, M, Snake)
        .E(logU, kUni, 2 * W + 792, 512, XM, 0, Alt);
    CheckMission(3, 5, o, c);
}

// Close to mission 3-5 but not a shifted copy: kinds, speeds and gaps change from line to line, so
// neither list can be derived from the other. The bulb and the Nimbet at (2 * W + 32, 192) are
// entries 32 and 35, and the television and the cola at (W + 872, 448) are 63 and 64.
TEST(missionEntries, m3_6) {
    const char* rainbow = "st3_obs_special_1_";
    const char* fairy = "st3_obs_special_2_";
    Expect o(3), c(3);
    o.E(rainbow, kSta, W + 192, 320, ExL, 0, None)
        .E(rainbow, kSta, W + 432, 64, ExL, 0, None)
        .E(rainbow, kSta, W + 672, 576, ExL, 0, None)
        .E(pencil, kSpe, W + 512, 448, XM, 0, None)
        .E(pencil, kSpe, W + 512, 192, XM, 0, None)
        .E(pencil, kSpe, W + 512, 320, XM, 0, Snake)
        .E(fairy, kSta, 2 * W + 192, 320, XL, 0, Snake)
        .E(fairy, kSta, 2 * W + 432, 128, XL, 0, Snake)
        .E(fairy, kSta, 2 * W + 432, 576, XL, 0, Alt)
        .E(stop, kReg, 2 * W + 592, 384, XL, M, None)
        .F(PAT(PatDiagR), 2 * W + 592, XL)
        .E(fairy, kSta, 3 * W + 272, 576, XL, 0, Alt)
        .E(fairy, kSta, 3 * W + 272, 320, XL, 0, Alt)
        .E(stop, kReg, 3 * W + 432, 256, XL, M, None)
        .F(PAT(PatDiagL), 3 * W + 432, XL)
        .E(fairy, kSta, 2 * W + 912, 576, XL, M, Alt)
        .E(fairy, kSta, 2 * W + 912, 320, XL, -M, Alt)
        .E(refill, kRefill, 2 * W + 752, 320, XM, L, Snake)
        .E(tissue, kReg, 2 * W + 432, 128, XM, M, Snake)
        .E(tissue, kReg, 2 * W + 272, 512, XM, S, Snake)
        .E(wheel, kReg, 2 * W + 352, 320, XM, S, Snake)
        .E(bulb, kReg, 2 * W + 112, 128, XM, S, None)
        .E(bulb, kReg, 2 * W + 32, 192, XM, S, None)
        .E(bulb, kReg, 2 * W + 72, 128, XM, S, None)
        .E(bulb, kReg, 2 * W + 32, 256, XM, S, None)
        .E(nimbet, kNb, 2 * W + 32, 192, XM, 0, None)
        .E(bulb, kReg, W + 952, 128, XM, S, None)
        .E(bulb, kReg, W + 952, 192, XM, S, None)
        .E(bulb, kReg, W + 912, 128, XM, S, None)
        .F(PAT(PatBoxDown), 2 * W + 512, XL)
        .F(PAT(PatNoASnakeShoot), W + 352, XM)
        .E(asteroid, kUni, 2 * W + 112, 448, XL, L, None)
        .E(asteroid, kUni, 2 * W + 192, 192, XL, L, None)
        .E(asteroid, kUni, 2 * W + 32, 448, XL, L, Snake)
        .E(asteroid, kUni, 2 * W + 72, 192, XL, L, Snake)
        .E(sofa, kReg, 2 * W + 392, 192, XL, S, None)
        .F(PAT(PatBoxUp), W + 712, XM)
        .E(tv, kReg, W + 872, 448, XL, M, Snake)
        .E(cola, kSpe, W + 872, 448, XM, 0, Snake)
        .E(fridge, kReg, 2 * W + 152, 448, XL, M, Snake)
        .E(pencil, kSpe, 2 * W + 152, 320, XM, 0, Snake)
        .E(rainbow, kSta, 4 * W + 152, 64, ExL, 0, None)
        .F(PAT(PatVDown), 3 * W + 472, XL)
        .E(refill, kRefill, 3 * W + 712, 512, XM, 0, Alt)
        .E(pencil, kSpe, 3 * W + 712, 128, XM, 0, Snake)
        .F(PAT(PatVUp), 3 * W + 232, XM)
        .E(fire, kReg, 3 * W + 872, 384, XL, 0, None)
        .E(bulb, kReg, 3 * W + 952, 256, XL, L, Alt)
        .E(wheel, kReg, 3 * W + 952, 448, XL, M, Snake)
        .E(asteroid, kUni, 3 * W + 952, 256, XL, 0, Alt)
        .E(fire, kReg, 3 * W + 952, 384, XL, 0, Snake)
        .E(pencil, kSpe, 3 * W + 712, 384, XM, 0, Alt)
        .E(pencil, kSpe, 3 * W + 792, 384, XM, 0, Alt)
        .E(pencil, kSpe, 3 * W + 872, 256, XM, 0, Snake)
        .E(logU, kUni, 3 * W + 592, 384, XM, 0, None)
        .E(nimbet, kNb, 3 * W + 752, 384, XM, 0, None)
        .E(logU, kUni, 3 * W + 512, 320, XM, 0, None)
        .E(logU, kUni, 3 * W + 192, 448, XM, 0, None)
        .E(logU, kUni, 2 * W + 832, 384, XM, 0, None)
        .E(logU, kUni, 2 * W + 912, 256, XM, 0, None)
        .E(logU, kUni, 2 * W + 912, 512, XM, 0, None)
        .E(logU, kUni, 3 * W + 112, 384, XM, 0, None)
        .E(logU, kUni, 3 * W + 32, 384, XM, 0, None)
        .F(PAT(PatNoASnakeShoot), 2 * W + 32, XM);
    c.F(PAT(PatNoASnakeShoot), W + 192, XL)
        .E(rainbow, kSta, W + 912, 512, ExL, 0, None)
        .F(PAT(PatDiagR), 2 * W + 192, ExL);
    // Four pairs of asteroids, 80 apart in x, at heights 224 and 416, which are 96 above and below
    // the middle. Both are appended within one pass because the record alternates upper and lower;
    // two separate loops would give the same eight entries in the wrong order.
    for (double x : {W + 672, W + 752, W + 832, W + 912})
        c.E(asteroid, kUni, x, 224, XM, -L, Snake).E(asteroid, kUni, x, 416, XM, -L, Snake);
    // Continues the spacing of the loop, since 2 * W + 32 is 80 after W + 912. Further down, the
    // log at (2 * W + 952, 416) is listed twice, as entries 176 and 178 with another log between
    // them; both belong to the record.
    c.E(refill, kRefill, 2 * W + 32, 288, XM, -L, Snake)
        .F(PAT(Pat5WallF), 2 * W + 672, XL)
        .E(wheel, kReg, 2 * W + 672, 64, XM, L, None)
        .E(wheel, kReg, 2 * W + 672, 576, XM, -L, None)
        .E(tissue, kReg, 2 * W + 752, 160, XM, L, None)
        .E(tissue, kReg, 2 * W + 752, 480, XM, -L, None)
        .E(bulb, kReg, 2 * W + 792, 256, XM, L, None)
        .E(bulb, kReg, 2 * W + 792, 416, XM, -L, None)
        .E(logU, kUni, 2 * W + 952, 256, XM, 0, None)
        .E(logU, kUni, 2 * W + 952, 416, XM, 0, None)
        .E(logU, kUni, 3 * W + 152, 256, XM, 0, None)
        .E(logU, kUni, 2 * W + 952, 416, XM, 0, None)
        .E(refill, kRefill, 2 * W + 632, 256, XM, 0, Snake)
        .E(nimbet, kNb, 2 * W + 632, 416, XM, 0, Snake)
        .F(PAT(PatNoASnakeShoot), W + 632, XM)
        .E(asteroid, kUni, 3 * W + 392, 320, XL, L, Snake)
        .E(asteroid, kUni, 3 * W + 232, 320, XL, L, Snake)
        .E(nimbet, kNb, 3 * W + 312, 320, XL, 0, Snake)
        .E(asteroid, kUni, 2 * W + 912, 448, XL, L, Snake)
        .E(asteroid, kUni, 2 * W + 872, 192, XL, L, Snake)
        .E(asteroid, kUni, 2 * W + 912, 320, XL, L, Snake)
        .E(asteroid, kUni, 2 * W + 872, 320, XL, L, Snake)
        .F(PAT(Pat32X2), 2 * W + 872, XL);
    // Appends one asteroid of the top row to c at the given x. The lambda captures c by reference,
    // so the entry lands at the current end of the closing and the order of the calls below
    // decides its index.
    auto upper = [&](double x) { c.E(asteroid, kUni, x, 128, XL, L, Snake); };
    // The bottom row's counterpart at height 512 differs in more than height: it turns the other
    // way, by -L, and moves with Alt where the top row uses Snake.
    auto lower = [&](double x) { c.E(asteroid, kUni, x, 512, XL, -L, Alt); };
    // The comma operator evaluates its left side first, so the upper asteroid is always appended
    // before the lower one at the same x.
    upper(3 * W + 272), lower(3 * W + 272);
    // This x has an upper asteroid only, and the next call adds a lower one at 3 * W + 192 only.
    // They are not a pair, which is why they stay outside the loop.
    upper(3 * W + 432);
    lower(3 * W + 192);
    // The x values are deliberately out of order, with 3 * W + 312 last. The final call is then
    // lower(3 * W + 312), giving the mission's last entry at height 512 with rotation -5. With the
    // four calls above, the two rows add twelve entries.
    for (double x : {3 * W + 352, 3 * W + 392, 3 * W + 552, 3 * W + 312}) upper(x), lower(x);
    CheckMission(3, 6, o, c);
}

// Spacing is regular after the traffic sign: the three box formations start 240 apart from 3 * W,
// and the three flowers stand 480 apart, since 4 * W + 320 is 480 after 3 * W + 800. The refill
// shares the point of the last flower, (4 * W + 800, 320).
TEST(missionEntries, m4_1) {
    const char* flower = "st4_obs_special_1_";
    Expect o(4), c(4);
    o.F(PAT(PatDiagR), W + 192, XM)
        .F(PAT(PatStraightTop), W + 752, XM)
        .F(PAT(PatDiagL), 2 * W + 912, XM)
        .F(PAT(PatStraightTop), 3 * W + 432, XM)
        .E(traffic, kReg, 4 * W + 352, 325, XM, 0, None)
        .F(PAT(PatBoxDown), 3 * W, XM)
        .F(PAT(PatBoxUp), 3 * W + 240, XM)
        .F(PAT(PatBoxDown), 3 * W + 480, XM)
        .E(flower, kSSp, 3 * W + 800, 320, XL, 0, None)
        .E(flower, kSSp, 4 * W + 320, 320, XL, 0, None)
        .E(flower, kSSp, 4 * W + 800, 320, XL, 0, None)
        .E(refill, kRefill, 4 * W + 800, 320, XL, S, Snake);
    c.F(PAT(PatStraightTop), W + 192, XM).F(PAT(PatStraightDown), W + 352, XM);
    CheckMission(4, 1, o, c);
}

// The second traffic sign, at W + 480, is 1.5 W and does not follow from the sign before it at 3 *
// W + 592. The four boxes again step by 240 from 2 * W + 192, and the flowers by 480 from 3 * W +
// 192.
TEST(missionEntries, m4_3) {
    const char* flower = "st4_obs_special_1_";
    Expect o(4), c(4);
    o.F(PAT(PatStraightTop), W + 192, XM)
        .F(PAT(PatDiagR), W + 432, XM)
        .F(PAT(PatDiagL), 2 * W + 192, XM)
        .F(PAT(PatStraightTop), 2 * W + 672, XM)
        .E(traffic, kReg, 3 * W + 592, 325, XM, 0, None)
        .E(traffic, kReg, W + 480, 400, XM, 0, None)
        .E(prisoner, kPrison, 3 * W + 592, 450, ExL, 0, None)
        .F(PAT(PatBoxDown), 2 * W + 192, XM)
        .F(PAT(PatBoxUp), 2 * W + 432, XM)
        .F(PAT(PatBoxDown), 2 * W + 672, XM)
        .F(PAT(PatBoxUp), 2 * W + 912, XM)
        .E(flower, kSSp, 3 * W + 192, 320, XL, 0, None)
        .E(flower, kSSp, 3 * W + 672, 320, XL, 0, None)
        .E(flower, kSSp, 4 * W + 192, 320, XL, 0, None)
        .E(refill, kRefill, 4 * W + 192, 320, XL, S, Snake)
        .E(wheel, kReg, 3 * W + 672, 420, XM, L, None)
        .E(wheel, kReg, 3 * W + 672, 220, XL, L, None)
        .F(PAT(Pat5WallF), 2 * W + 480, XM)
        .F(PAT(Pat5WallF), 2 * W + 720, XM)
        .E(wheel, kReg, 2 * W + 720, 420, XM, L, None)
        .E(wheel, kReg, 2 * W + 720, 220, XM, L, None);
    // PatDiagR at W + 432 is listed twice with the same speed, once before PatDiagL and once at
    // the very end. Both calls count towards the closing, so the second is not a leftover line.
    c.F(PAT(PatStraightTop), W + 192, XM)
        .F(PAT(PatStraightMid), W + 432, XM)
        .F(PAT(PatStraightDown), W + 672, XM)
        .E(refill, kRefill, 2 * W + 512, 540, XL, S, None)
        .F(PAT(PatStraightTop), 2 * W + 672, XM)
        .F(PAT(PatDiagR), W + 432, XM)
        .F(PAT(PatDiagL), 2 * W + 272, XM)
        .E(fridge, kReg, 2 * W + 752, 75, XL, 0, Snake)
        .F(PAT(PatDiagR), W + 432, XM);
    CheckMission(4, 3, o, c);
}

// The first four formations take six entries each, which puts the traffic signs at indices 24 and
// 25, the second one at 1.5 W. Four boxes of five entries follow the prisoner and two flowers, so
// the last flower is entry 51 and the refill on the same point, (5 * W + 32, 320), is entry 52.
TEST(missionEntries, m4_4) {
    const char* flower = "st4_obs_special_1_";
    Expect o(4), c(4);
    o.F(PAT(PatStraightTop), W + 192, XM)
        .F(PAT(PatDiagR), W + 432, XM)
        .F(PAT(PatDiagL), 2 * W + 192, XM)
        .F(PAT(PatStraightTop), 2 * W + 672, XM)
        .E(traffic, kReg, 3 * W + 592, 325, XM, 0, None)
        .E(traffic, kReg, W + 480, 400, XM, 0, None)
        .E(prisoner, kPrison, 3 * W + 592, 450, ExL, 0, None)
        .E(flower, kSSp, 3 * W + 592, 75, XL, 0, None)
        .E(flower, kSSp, 3 * W + 592, 250, XL, 0, None)
        .F(PAT(PatBoxDown), 3 * W + 32, XM)
        .F(PAT(PatBoxUp), 3 * W + 272, XM)
        .F(PAT(PatBoxDown), 3 * W + 512, XM)
        .F(PAT(PatBoxUp), 3 * W + 752, XM)
        .E(flower, kSSp, 4 * W + 32, 320, XL, 0, None)
        .E(flower, kSSp, 4 * W + 512, 320, XL, 0, None)
        .E(flower, kSSp, 5 * W + 32, 320, XL, 0, None)
        .E(refill, kRefill, 5 * W + 32, 320, XL, S, Snake)
        .E(wheel, kReg, 4 * W + 512, 420, XM, L, None)
        .E(wheel, kReg, 4 * W + 512, 220, XL, L, None)
        .F(PAT(Pat3WallF), 4 * W + 512, XM + 2)
        .F(PAT(Pat5WallF), 4 * W + 512, XM)
        .F(PAT(Pat5WallF), 4 * W + 752, XM)
        .F(PAT(PatStraightTop), 4 * W + 832, XM)
        .F(PAT(Pat5WallF), 4 * W + 832, XM)
        .E(wheel, kReg, 4 * W + 832, 420, XM, L, None)
        .E(wheel, kReg, 4 * W + 832, 220, XM, L, None)
        .F(PAT(PatVDown), 4 * W + 832, XM)
        .F(PAT(Pat32X2), 5 * W + 512, XL);
    // The two PatDiagR calls at W + 432 give the same six entries twice, at indices 156 to 161 and
    // 176 to 181. The 20 places between their starts are two diagonals, two fridges and one
    // straight row: 6 + 6 + 2 + 6. The last two diagonals start together at 3 * W + 952, and
    // PatDiagR must come second because its final asteroid, 480 further on, ends the mission.
    c.F(PAT(PatStraightTop), W + 192, XM)
        .F(PAT(PatStraightMid), W + 352, XM)
        .F(PAT(PatStraightDown), W + 512, XM)
        .F(PAT(PatArrowLeft), 2 * W + 672, XM)
        .E(refill, kRefill, 2 * W + 952, 540, XL, S, None)
        .F(PAT(PatStraightTop), 3 * W + 152, XM)
        .F(PAT(PatDiagR), W + 432, XM)
        .F(PAT(PatDiagL), 2 * W + 272, XM)
        .E(fridge, kReg, 2 * W + 752, 75, XL, 0, Snake)
        .E(fridge, kReg, 2 * W + 752, 565, XL, 0, Alt)
        .F(PAT(PatStraightTop), 2 * W + 752, XM)
        .F(PAT(PatDiagR), W + 432, XM)
        .F(PAT(PatDiagL), 2 * W + 112, XM)
        .E(fridge, kReg, 2 * W + 592, 75, XL, 0, Snake)
        .E(fridge, kReg, 2 * W + 592, 565, XL, 0, Alt)
        .F(PAT(PatStraightTop), 2 * W + 592, XS)
        .F(PAT(PatVDown), 2 * W + 592, XM)
        .F(PAT(Pat32X2), 3 * W + 272, XL)
        .F(PAT(PatDiagL), 3 * W + 952, XL)
        .F(PAT(PatDiagR), 3 * W + 952, XL);
    CheckMission(4, 4, o, c);
}

// Fridge and cactus heights 80 and 560 are the middle, 320, minus and plus 240, and that 240 is a
// quarter of the width, not a share of the height. On a 1920 x 960 screen the first fridge pair,
// entries 24 and 25, therefore stands at 480 - 480 = 0 and 480 + 480 = 960, right on the edges.
TEST(missionEntries, m5_1) {
    const char* cactus = "st5_obs_special_2_";
    Expect o(5), c(5);
    o.F(PAT(PatArrowLeft), W + 512, XM)
        .F(PAT(Pat3WallF), 2 * W + 152, XM)
        .F(PAT(PatArrowLeft), 2 * W + 792, XM)
        .F(PAT(PatStraightMid), 3 * W + 432, XM)
        .E(fridge, kReg, 5 * W + 272, 80, XL, 0, None)
        .E(fridge, kReg, 5 * W + 272, 560, XL, 0, None)
        .E(bulb, kReg, 5 * W + 272, 240, XL, 0, None)
        .F(PAT(PatStraightMid), 2 * W + 480, XM)
        .E(fridge, kReg, 4 * W + 320, 80, XL, 0, None)
        .E(fridge, kReg, 4 * W + 320, 560, XL, 0, None)
        .E(cactus, kAtk, 4 * W + 640, 80, XL, 0, XAtk)
        .E(cactus, kAtk, 4 * W + 640, 560, XL, 0, XAtk)
        .E(fridge, kReg, 4 * W + 640, 80, XL, 0, None)
        .E(fridge, kReg, 4 * W + 640, 560, XL, 0, None);
    c.F(PAT(Pat32X2), W + 192, XM)
        .F(PAT(PatStraightDown), W + 952, XM)
        .F(PAT(PatStraightDown), 3 * W + 72, XM)
        .F(PAT(PatStraightDown), 4 * W + 152, XM);
    // Each start lies 400 after the one before, as 2 * W + 320 is W + 1280. A group's last cactus
    // is at u + 400, so it shares its x with the next group's first fridge but stands at 480
    // instead of 240. The third pass ends at 2 * W + 720, the last entry of the mission.
    for (double u : {W + 480, W + 880, 2 * W + 320}) {
        c.E(fridge, kReg, u, 240, XL, 0, Snake)
            .E(fridge, kReg, u + 80, 80, XL, 0, Alt)
            .E(cactus, kAtk, u + 240, 160, XL, 0, XAtk)
            .E(cactus, kAtk, u + 400, 480, XL, 0, XAtk);
    }
    CheckMission(5, 1, o, c);
}

}  // namespace
