#include "gLevel/StageTen.h"

void StageTen::Header(double a, double b) {
    MissionHeader(a, b);
    currentObsY = vs.screenHFull() * 0.1;  // the base's header sets the cursor x only
}

void StageTen::RandomSegment(int32_t length) {
    RandomStep(length);
    currentObsY = vs.screenHHalf();  // the base's random step resets the cursor x only
}

// clang-format off

void StageTen::Level1() {
    Header(0.3, 0.4);
    // O1: a long line of turning balls holding three Nimbets
                                                    Place(H(0.1),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.2),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.9),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.9),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.6),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    // O2: back at 2 W, a dropping, three light bulbs and a prison alien
    currentObsX = W(2);                             Place(vs.disYM(),        os.stageID(),    os.obs_stage10_shit(),            vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.76),           os.regularID(),  os.obs_lightBulb(),               vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.42),           os.regularID(),  os.obs_lightBulb(),               vs.speedXL(),                 -vs.rotateM(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.65),           os.regularID(),  os.obs_lightBulb(),               vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.31),           os.alienID_p(),  os.alienID_p(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    // O3: diagonal of planet obstacles
    currentObsX += vs.disXS();                      currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;

    RandomSegment(30);

    // C1: a lens of turning balls holding a Nimbet
                                                    Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.2),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.6),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.2),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    // C2: half a lens, a Nimbet and a prison alien among the balls
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.2),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.6),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.6),            os.alienID_p(),  os.alienID_p(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    // C3, C4: two overlapping rows, near the bottom and near the top, results dropped
    currentObsX = W(1.5);                           ps->PatStraightDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();                      ps->PatStraightTop(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    MissionEnd();
}

void StageTen::Level2() {
    Header(0.25, 0.3);
    // O1: a long line of turning balls holding three Nimbets
                                                    Place(H(0.1),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.2),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.9),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.9),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.6),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    // O2: back at 2 W, a dropping, three light bulbs and a prison alien
    currentObsX = W(2);                             Place(vs.disYM(),        os.stageID(),    os.obs_stage10_shit(),            vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.76),           os.regularID(),  os.obs_lightBulb(),               vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.42),           os.regularID(),  os.obs_lightBulb(),               vs.speedXL(),                 -vs.rotateM(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.65),           os.regularID(),  os.obs_lightBulb(),               vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.31),           os.alienID_p(),  os.alienID_p(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    // O3: diagonal of planet obstacles
    currentObsX += vs.disXS();                      currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O4: a fridge trailing six still balls leftwards, a Nimbet on the last
    currentObsX += vs.disXS();                      Place(H(0.31),           os.regularID(),  os.obs_frige(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.31),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.27),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.33),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.27),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.33),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.31),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.31),           os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());  ++_alienCount;
    // O5: a second fridge train, a Nimbet on the last ball
    currentObsX += vs.disXS();                      Place(H(0.55),           os.regularID(),  os.obs_frige(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.55),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.52),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.57),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.55),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.55),           os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());  ++_alienCount;

    RandomSegment(75);

    // C1: a lens of turning balls holding a Nimbet
                                                    Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.2),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.6),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.2),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    // C2: half a lens, a Nimbet and a prison alien among the balls
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.2),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.6),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_SnakeBig());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.6),            os.alienID_p(),  os.alienID_p(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    // C3, C4: two overlapping rows, near the bottom and near the top, results dropped
    currentObsX = W(1.5);                           ps->PatStraightDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();                      ps->PatStraightTop(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C5, C6: two boxes near the bottom, results dropped
                                                    ps->PatDownBox(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();                      ps->PatDownBox(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    MissionEnd();
}

void StageTen::Level3() {
    Header(0.2, 0.25);
    // O1: a long line of turning balls holding three Nimbets
                                                    Place(H(0.1),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.2),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
                                                    Place(H(0.9),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.9),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
                                                    Place(H(0.6),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    // O2: back at 2 W, a dropping, three light bulbs and a prison alien
    currentObsX = W(2);                             Place(vs.disYM(),        os.stageID(),    os.obs_stage10_shit(),            vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.76),           os.regularID(),  os.obs_lightBulb(),               vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.42),           os.regularID(),  os.obs_lightBulb(),               vs.speedXL(),                 -vs.rotateM(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.65),           os.regularID(),  os.obs_lightBulb(),               vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.31),           os.alienID_p(),  os.alienID_p(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    // O3: diagonal of planet obstacles
    currentObsX += vs.disXS();                      currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O4: a fridge trailing six still balls leftwards, a Nimbet on the last
    currentObsX += vs.disXS();                      Place(H(0.31),           os.regularID(),  os.obs_frige(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.31),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.27),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.33),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.27),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.33),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.31),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.31),           os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());  ++_alienCount;
    // O5: a second fridge train, a Nimbet and a refill Nimbet on the last ball
    currentObsX += vs.disXS();                      Place(H(0.55),           os.regularID(),  os.obs_frige(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.55),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.52),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.57),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.55),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.55),           os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());  ++_alienCount;
                                                    Place(H(0.55),           os.alienID_g(),  os.alienID_g(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());

    RandomSegment(90);

    // C1: a lens of turning balls holding a Nimbet
                                                    Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.2),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.6),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.2),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    // C2: half a lens, a Nimbet and a prison alien among the balls
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.2),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.6),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_SnakeBig());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.6),            os.alienID_p(),  os.alienID_p(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_SnakeAlt());
    // C3, C4: two overlapping rows, near the bottom and near the top, results dropped
    currentObsX = W(1.5);                           ps->PatStraightDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();                      ps->PatStraightTop(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C5, C6: two boxes near the bottom, results dropped
                                                    ps->PatDownBox(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();                      ps->PatDownBox(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    MissionEnd();
}

void StageTen::Level4() {
    Header(0.15, 0.25);
    // O1: a long line of turning balls holding three Nimbets
                                                    Place(H(0.1),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.2),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
                                                    Place(H(0.9),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.9),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
                                                    Place(H(0.6),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    // O2: back at 2 W, a dropping, three light bulbs and a prison alien
    currentObsX = W(2);                             Place(vs.disYM(),        os.stageID(),    os.obs_stage10_shit(),            vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.76),           os.regularID(),  os.obs_lightBulb(),               vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.42),           os.regularID(),  os.obs_lightBulb(),               vs.speedXL(),                 -vs.rotateM(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.65),           os.regularID(),  os.obs_lightBulb(),               vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.31),           os.alienID_p(),  os.alienID_p(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    // O3: diagonal of planet obstacles
    currentObsX += vs.disXS();                      currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O4: a fridge trailing six still balls leftwards, a Nimbet on the last
    currentObsX += vs.disXS();                      Place(H(0.31),           os.regularID(),  os.obs_frige(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.31),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.27),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.33),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.27),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.33),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.31),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.31),           os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());  ++_alienCount;
    // O5: a second fridge train, a weaving Nimbet above the last ball, a refill Nimbet on it
    currentObsX += vs.disXS();                      Place(H(0.55),           os.regularID(),  os.obs_frige(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.55),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.52),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.57),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.55),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.2),            os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_SnakeBigAlt());  ++_alienCount;
                                                    Place(H(0.55),           os.alienID_g(),  os.alienID_g(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    // O6: back at 1.5 W, a grid of specials
    currentObsX = W(1.5);                           currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());

    RandomSegment(90);

    // C1: a lens of turning balls holding a Nimbet
                                                    Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.2),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.6),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_SnakeBig());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.2),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    // C2: half a lens, a Nimbet and a prison alien among the balls
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.2),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.6),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_SnakeBig());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.6),            os.alienID_p(),  os.alienID_p(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_SnakeAlt());
    // C3, C4: two overlapping rows, near the bottom and near the top, results dropped
    currentObsX = W(1.5);                           ps->PatStraightDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();                      ps->PatStraightTop(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C5, C6: two boxes near the bottom, results dropped
                                                    ps->PatDownBox(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();                      ps->PatDownBox(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C7: a very fast row of regular obstacles
                                                    Place(H(0.4),            os.regularID(),  os.obs_fireBall(),                vs.speedXExL() * 2,           vs.rotateNo(),  vs.movementY_None());
    currentObsX = W(2);                             Place(H(0.3),            os.regularID(),  os.obs_fireBall(),                vs.speedXExL() * 2,           vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.regularID(),  os.obs_tissueBox(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.regularID(),  os.obs_tissueBox(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.regularID(),  os.obs_fireBall(),                vs.speedXExL() * 2,           vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.regularID(),  os.obs_lightBulb(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.45),           os.regularID(),  os.obs_fireBall(),                vs.speedXExL() * 2,           vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.regularID(),  os.obs_lightBulb(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.regularID(),  os.obs_lightBulb(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.21),           os.regularID(),  os.obs_lightBulb(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.regularID(),  os.obs_tissueBox(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_None());
    MissionEnd();
}

void StageTen::Level5() {
    Header(0.15, 0.25);
    // O1: a long line of turning balls holding three Nimbets
                                                    Place(H(0.1),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.2),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
                                                    Place(H(0.9),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.9),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
                                                    Place(H(0.6),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    // O2: back at 1.5 W, a dropping, three light bulbs and a prison alien
    currentObsX = W(1.5);                           Place(vs.disYM(),        os.stageID(),    os.obs_stage10_shit(),            vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.76),           os.regularID(),  os.obs_lightBulb(),               vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.42),           os.regularID(),  os.obs_lightBulb(),               vs.speedXL(),                 -vs.rotateM(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.65),           os.regularID(),  os.obs_lightBulb(),               vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.31),           os.alienID_p(),  os.alienID_p(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    // O3: diagonal of planet obstacles
    currentObsX += vs.disXS();                      currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O4: a fridge trailing six still balls leftwards, a Nimbet on the last
    currentObsX += vs.disXS();                      Place(H(0.31),           os.regularID(),  os.obs_frige(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.31),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.27),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.33),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.27),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.33),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.31),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.31),           os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());  ++_alienCount;
    // O5: a second fridge train, a weaving Nimbet above the last ball, a refill Nimbet on it
    currentObsX += vs.disXS();                      Place(H(0.55),           os.regularID(),  os.obs_frige(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.55),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.52),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.57),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.55),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.2),            os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_SnakeBigAlt());  ++_alienCount;
                                                    Place(H(0.55),           os.alienID_g(),  os.alienID_g(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    // O6: back at 1.5 W, a grid of specials
    currentObsX = W(1.5);                           currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());
    // O7, O8: two diagonals of droppings, the second result dropped
    currentObsX -= vs.disXL();                      currentObsX = ps->PatNoAFullHDiag2L(obsCount, currentObsX, vs.speedXL());
                                                    ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL());
    // O9: five weaving Nimbets
    currentObsX -= 2 * vs.disXL();                  Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_SnakeBigAlt());  ++_alienCount;
    currentObsX += vs.disXExL();                    Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_SnakeBig());  ++_alienCount;
    currentObsX += vs.disXExL();                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_SnakeBigAlt());  ++_alienCount;
    currentObsX += vs.disXExL();                    Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_SnakeBig());  ++_alienCount;
    currentObsX += vs.disXExL();                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_SnakeBigAlt());  ++_alienCount;
    // O10 to O13: four hole columns on one x, two gapped at the top, two low down
    currentObsX = W(2);                             currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
                                                    currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
                                                    currentObsX = ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
                                                    currentObsX = ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());

    RandomSegment(90);

    // C1: a lens of turning balls, a refill Nimbet at its tip, holding a Nimbet
                                                    Place(H(0.5),            os.alienID_g(),  os.alienID_g(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.2),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.6),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_SnakeBig());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.2),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    // C2: half a lens, a Nimbet and a prison alien among the balls
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.2),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.6),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_SnakeBig());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.6),            os.alienID_p(),  os.alienID_p(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_SnakeAlt());
    // C3, C4: two overlapping rows, near the bottom and near the top, results dropped
    currentObsX = W(1.5);                           ps->PatStraightDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();                      ps->PatStraightTop(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C5, C6: two boxes near the bottom, results dropped
                                                    ps->PatDownBox(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();                      ps->PatDownBox(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C7: a very fast row of regular obstacles
                                                    Place(H(0.4),            os.regularID(),  os.obs_fireBall(),                vs.speedXExL() * 2,           vs.rotateNo(),  vs.movementY_None());
    currentObsX = W(2);                             Place(H(0.3),            os.regularID(),  os.obs_fireBall(),                vs.speedXExL() * 2,           vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.regularID(),  os.obs_tissueBox(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.regularID(),  os.obs_tissueBox(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.regularID(),  os.obs_fireBall(),                vs.speedXExL() * 2,           vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.regularID(),  os.obs_lightBulb(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.45),           os.regularID(),  os.obs_fireBall(),                vs.speedXExL() * 2,           vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.regularID(),  os.obs_lightBulb(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.regularID(),  os.obs_lightBulb(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.21),           os.regularID(),  os.obs_lightBulb(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.regularID(),  os.obs_tissueBox(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_None());
    // C8: the row goes on, weaving, three balls in it
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXExL() * 2,           vs.rotateNo(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.regularID(),  os.obs_tissueBox(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.regularID(),  os.obs_tissueBox(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.regularID(),  os.obs_fireBall(),                vs.speedXExL() * 2,           vs.rotateNo(),  vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.regularID(),  os.obs_lightBulb(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.45),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXExL() * 2,           vs.rotateNo(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.regularID(),  os.obs_lightBulb(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.regularID(),  os.obs_lightBulb(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.21),           os.regularID(),  os.obs_lightBulb(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_Snake());
    MissionEnd();
}

void StageTen::Level6() {
    Header(0.15, 0.2);
    // O1: a long line of turning balls holding three Nimbets
                                                    Place(H(0.1),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.2),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
                                                    Place(H(0.9),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.9),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
                                                    Place(H(0.6),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_Snake());
    // O2: back at 1.5 W, a dropping, three light bulbs and a prison alien
    currentObsX = W(1.5);                           Place(vs.disYM(),        os.stageID(),    os.obs_stage10_shit(),            vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.76),           os.regularID(),  os.obs_lightBulb(),               vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.42),           os.regularID(),  os.obs_lightBulb(),               vs.speedXL(),                 -vs.rotateM(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.65),           os.regularID(),  os.obs_lightBulb(),               vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.31),           os.alienID_p(),  os.alienID_p(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    // O3: diagonal of planet obstacles
    currentObsX += vs.disXS();                      currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O4: a fridge trailing six still balls leftwards, a Nimbet on the last
    currentObsX += vs.disXS();                      Place(H(0.31),           os.regularID(),  os.obs_frige(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.31),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.27),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.33),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.27),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.33),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.31),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.31),           os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());  ++_alienCount;
    // O5: a second fridge train, a weaving Nimbet above the last ball, a refill Nimbet on it
    currentObsX += vs.disXS();                      Place(H(0.55),           os.regularID(),  os.obs_frige(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.55),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.52),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.57),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.55),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.2),            os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_SnakeBigAlt());  ++_alienCount;
                                                    Place(H(0.55),           os.alienID_g(),  os.alienID_g(),                   vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    // O6: back at 1.5 W, a grid of specials
    currentObsX = W(1.5);                           currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());
    // O7, O8: two diagonals of droppings, the second result dropped
    currentObsX -= vs.disXL();                      currentObsX = ps->PatNoAFullHDiag2L(obsCount, currentObsX, vs.speedXL());
                                                    ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL());
    // O9: five weaving TVs where Nimbets could be
    currentObsX -= 2 * vs.disXL();                  Place(H(0.3),            os.regularID(),  os.obs_tv(),                      vs.speedXL(),                 vs.rotateNo(),  vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXExL();                    Place(H(0.7),            os.regularID(),  os.obs_tv(),                      vs.speedXL(),                 vs.rotateNo(),  vs.movementY_SnakeBig());
    currentObsX += vs.disXExL();                    Place(H(0.3),            os.regularID(),  os.obs_tv(),                      vs.speedXL(),                 vs.rotateNo(),  vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXExL();                    Place(H(0.7),            os.regularID(),  os.obs_tv(),                      vs.speedXL(),                 vs.rotateNo(),  vs.movementY_SnakeBig());
    currentObsX += vs.disXExL();                    Place(H(0.3),            os.regularID(),  os.obs_tv(),                      vs.speedXL(),                 vs.rotateNo(),  vs.movementY_SnakeBigAlt());
    // O10 to O13: four hole columns on one x, two gapped at the top, two low down
    currentObsX = W(2);                             currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
                                                    currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
                                                    currentObsX = ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
                                                    currentObsX = ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());

    RandomSegment(90);

    // C1: a lens of turning balls, a prison alien at its tip, holding a Nimbet
                                                    Place(H(0.5),            os.alienID_p(),  os.alienID_p(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.2),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.6),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_SnakeBig());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.2),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    // C2: half a lens, a TV and a prison alien among the balls
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.6),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.2),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.8),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.6),            os.regularID(),  os.obs_tv(),                      vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_SnakeBig());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.7),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.6),            os.alienID_p(),  os.alienID_p(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_SnakeAlt());
    // C3, C4: two overlapping rows, near the bottom and near the top, results dropped
    currentObsX = W(1.5);                           ps->PatStraightDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();                      ps->PatStraightTop(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C5, C6: two boxes near the bottom, results dropped
                                                    ps->PatDownBox(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();                      ps->PatDownBox(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C7: a very fast row of regular obstacles
                                                    Place(H(0.4),            os.regularID(),  os.obs_fireBall(),                vs.speedXExL() * 2,           vs.rotateNo(),  vs.movementY_None());
    currentObsX = W(2);                             Place(H(0.3),            os.regularID(),  os.obs_fireBall(),                vs.speedXExL() * 2,           vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.regularID(),  os.obs_tissueBox(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.regularID(),  os.obs_tissueBox(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.regularID(),  os.obs_fireBall(),                vs.speedXExL() * 2,           vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.regularID(),  os.obs_lightBulb(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.45),           os.regularID(),  os.obs_fireBall(),                vs.speedXExL() * 2,           vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.regularID(),  os.obs_lightBulb(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.regularID(),  os.obs_lightBulb(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.21),           os.regularID(),  os.obs_lightBulb(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.regularID(),  os.obs_tissueBox(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_None());
    // C8: the row goes on, weaving, three balls in it
    currentObsX += vs.disXM();                      Place(H(0.3),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXExL() * 2,           vs.rotateNo(),  vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.regularID(),  os.obs_tissueBox(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.3),            os.regularID(),  os.obs_tissueBox(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.regularID(),  os.obs_fireBall(),                vs.speedXExL() * 2,           vs.rotateNo(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.regularID(),  os.obs_lightBulb(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.45),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXExL() * 2,           vs.rotateNo(),  vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.regularID(),  os.obs_lightBulb(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.regularID(),  os.obs_lightBulb(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.21),           os.regularID(),  os.obs_lightBulb(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_SnakeAlt());
    // C9: the row's last five once more
    currentObsX += vs.disXM();                      Place(H(0.45),           os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXExL() * 2,           vs.rotateNo(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.7),            os.regularID(),  os.obs_lightBulb(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.regularID(),  os.obs_lightBulb(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.21),           os.regularID(),  os.obs_lightBulb(),               vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.5),            os.stageID(),    os.obs_stage10_disappearBall(),   vs.speedXExL() * 2,           vs.rotateM(),   vs.movementY_Snake());
    MissionEnd();
}

// clang-format on
