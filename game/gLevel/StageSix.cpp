#include "gLevel/StageSix.h"

void StageSix::Header(double a, double b) {
    MissionHeader(a, b);
    currentObsY = vs.disYM();
}

void StageSix::Put(double dx, double y, Piece piece, double speed, double rotation,
                   int32_t movement) {
    currentObsX += dx;
    currentObsY = y;
    ps->SelectObstacle(obsCount, piece.kind, piece.poolNumber);
    ps->AddObsValue(obsCount, currentObsX, currentObsY, speed, 0, rotation, movement);
    if (piece.kind == os.alienID_b()) ++_alienCount;
}

void StageSix::TreePair(double dx, double y, Piece partner, double speed) {
    Put(dx, y, Tree(), speed, vs.rotateNo(), vs.movementY_XAtk());
    Put(vs.disXM(), y, partner, speed, vs.rotateM(), vs.movementY_None());
}

// clang-format off

void StageSix::Level1() {
    Header(0.4, 0.45);
    double speed = vs.speedXM();
    // O1: nine tree pairs
    TreePair(0,          vs.disYM(),        Nimbet(), speed);
    TreePair(vs.disXL(), Hh,                Nimbet(), speed);
    TreePair(vs.disXL(), Hh + vs.disYL(),   Nimbet(), speed);
    TreePair(vs.disXL(), H - vs.disYS(),    Nimbet(), speed);
    TreePair(vs.disXL(), Hh + vs.disYS(),   Nimbet(), speed);
    TreePair(vs.disXL(), vs.disYS(),        Santa(),  speed);
    TreePair(vs.disXL(), H - vs.disYExL(),  Santa(),  speed);
    TreePair(vs.disXL(), Hh - vs.disYS(),   Santa(),  speed);
    TreePair(vs.disXL(), Hh,                Nimbet(), speed);

    RandomStep(15);

    // C1: diagonal rising from the bottom
    currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C2: row along the middle
    currentObsX += vs.disXExL();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C3: five tree pairs
    speed = vs.speedXL();
    TreePair(vs.disXL(), Hh + vs.disYS(),   Nimbet(), speed);
    TreePair(vs.disXL(), vs.disYS(),        Santa(),  speed);
    TreePair(vs.disXL(), H - vs.disYExL(),  Santa(),  speed);
    TreePair(vs.disXL(), Hh - vs.disYS(),   Santa(),  speed);
    TreePair(vs.disXL(), Hh,                Nimbet(), speed);
    MissionEnd();
}

void StageSix::Level2() {
    Header(0.4, 0.45);
    double speed = vs.speedXM();
    // O1: nine tree pairs
    TreePair(0,          vs.disYM(),        Nimbet(), speed);
    TreePair(vs.disXL(), Hh,                Nimbet(), speed);
    TreePair(vs.disXL(), Hh + vs.disYL(),   Nimbet(), speed);
    TreePair(vs.disXL(), H - vs.disYS(),    Nimbet(), speed);
    TreePair(vs.disXL(), Hh + vs.disYS(),   Nimbet(), speed);
    TreePair(vs.disXL(), vs.disYS(),        Santa(),  speed);
    TreePair(vs.disXL(), H - vs.disYExL(),  Santa(),  speed);
    TreePair(vs.disXL(), Hh - vs.disYS(),   Santa(),  speed);
    TreePair(vs.disXL(), Hh,                Nimbet(), speed);
    // O2: a run of singles
    Put(vs.disXM(),               H - vs.disYM(), Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(vs.disXS(),               0.4 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(vs.disXS(),               0.3 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(vs.disXS() + vs.disXSS(), 0.85 * H,       Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(vs.disXS(),               0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(vs.disXS(),               0.6 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(vs.disXS(),               0.2 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    // O3: block of seven columns going leftwards, from 2 W back
    Put(-2 * W,                   H - vs.disYM(), Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(-vs.disXS(),              0.4 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.3 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.85 * H,       Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.2 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(-vs.disXS(),              0.6 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.4 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.9 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(-vs.disXS(),              0.7 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(-vs.disXS(),              0.4 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.3 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(-vs.disXS(),              0.9 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.2 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(-vs.disXS(),              0.6 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.7 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.9 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.4 * H,        Refill(), speed, vs.rotateM(), vs.movementY_None());

    RandomStep(15);

    // C1: diagonal rising from the bottom
    currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C2: row along the middle
    currentObsX += vs.disXExL();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C3: eight slower tree pairs
    speed = vs.speedXM() + vs.speedXSS();
    TreePair(vs.disXL(), Hh + vs.disYS(),   Nimbet(), speed);
    TreePair(vs.disXL(), vs.disYS(),        Santa(),  speed);
    TreePair(vs.disXL(), H - vs.disYExL(),  Santa(),  speed);
    TreePair(vs.disXL(), Hh - vs.disYS(),   Santa(),  speed);
    TreePair(vs.disXL(), Hh,                Nimbet(), speed);
    TreePair(vs.disXL(), 0.8 * H,           Santa(),  speed);
    TreePair(vs.disXL(), 0.3 * H,           Santa(),  speed);
    TreePair(vs.disXL(), H - vs.disYS(),    Nimbet(), speed);
    // C4: V pointing down
    currentObsX = W * 2.5 + vs.disXM();
    currentObsX = ps->PatVDown(obsCount, currentObsX, speed);  ++_alienCount;
    // C5: block of two columns left of the V's end
    Put(-vs.disXS(),              0.7 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.6 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.5 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.85 * H,       Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.2 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(-vs.disXS(),              0.4 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.3 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.2 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    MissionEnd();
}

void StageSix::Level3() {
    Header(0.4, 0.45);
    double speed = vs.speedXM();
    // O1: nine tree pairs
    TreePair(0,          vs.disYM(),        Nimbet(), speed);
    TreePair(vs.disXL(), Hh,                Nimbet(), speed);
    TreePair(vs.disXL(), Hh + vs.disYL(),   Nimbet(), speed);
    TreePair(vs.disXL(), H - vs.disYS(),    Nimbet(), speed);
    TreePair(vs.disXL(), Hh + vs.disYS(),   Nimbet(), speed);
    TreePair(vs.disXL(), vs.disYS(),        Santa(),  speed);
    TreePair(vs.disXL(), H - vs.disYExL(),  Santa(),  speed);
    TreePair(vs.disXL(), Hh - vs.disYS(),   Santa(),  speed);
    TreePair(vs.disXL(), Hh,                Nimbet(), speed);
    // O2: the snake run
    Put(vs.disXM(),               H - vs.disYM(), Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(vs.disXS(),               0.4 * H,        Refill(), speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(vs.disXS(),               0.3 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(vs.disXS() + vs.disXSS(), 0.6 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(vs.disXS(),               0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(vs.disXS(),               0.6 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(vs.disXS(),               0.2 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    // O3: stacked cluster of seven columns going leftwards, from 2 W back; its first Nimbet
    // starts below the bottom edge
    Put(-2 * W,                   H + vs.disYS(), Nimbet(), speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(-vs.disXS(),              0.4 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.3 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(0,                        0.7 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.2 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(-vs.disXS(),              0.6 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(0,                        0.4 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.9 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(0,                        0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(-vs.disXS(),              0.7 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.4 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.3 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(-vs.disXS(),              0.7 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.2 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(-vs.disXS(),              0.6 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.7 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.9 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(-vs.disXS(),              0.6 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.7 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.9 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.2 * H,        Refill(), speed, vs.rotateM(), vs.movementY_Snake());

    RandomStep(20);

    // C1: diagonal rising from the bottom
    currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C2: row along the middle
    speed = vs.speedXM() + vs.speedXSS();
    currentObsX += vs.disXExL();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, speed);  ++_alienCount;
    // C3: eight tree pairs
    TreePair(vs.disXL(), Hh + vs.disYS(),   Nimbet(), speed);
    TreePair(vs.disXL(), vs.disYS(),        Santa(),  speed);
    TreePair(vs.disXL(), H - vs.disYExL(),  Santa(),  speed);
    TreePair(vs.disXL(), Hh - vs.disYS(),   Santa(),  speed);
    TreePair(vs.disXL(), Hh,                Nimbet(), speed);
    TreePair(vs.disXL(), 0.8 * H,           Refill(), speed);
    TreePair(vs.disXL(), 0.3 * H,           Santa(),  speed);
    TreePair(vs.disXL(), H - vs.disYS(),    Nimbet(), speed);
    // C4: V pointing down
    currentObsX = W * 2.5 + vs.disXM();
    currentObsX = ps->PatVDown(obsCount, currentObsX, speed);  ++_alienCount;
    // C5: column of five left of the V's end
    Put(-vs.disXS(),              0.7 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.6 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.5 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.7 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.2 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    // C6: checker from the column
    currentObsX = ps->PatStageChecker(obsCount, currentObsX, speed);  ++_alienCount;
    // C7: column of five left of the checker's end
    Put(-vs.disXS(),              0.4 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.3 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.2 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    MissionEnd();
}

void StageSix::Level4() {
    Header(0.3, 0.4);
    double speed = vs.speedXM() + vs.speedXSS();
    // O1: nine tree pairs
    TreePair(0,          vs.disYM(),        Nimbet(), speed);
    TreePair(vs.disXL(), Hh,                Nimbet(), speed);
    TreePair(vs.disXL(), Hh + vs.disYL(),   Nimbet(), speed);
    TreePair(vs.disXL(), H - vs.disYS(),    Nimbet(), speed);
    TreePair(vs.disXL(), Hh + vs.disYS(),   Nimbet(), speed);
    TreePair(vs.disXL(), vs.disYS(),        Santa(),  speed);
    TreePair(vs.disXL(), H - vs.disYExL(),  Santa(),  speed);
    TreePair(vs.disXL(), Hh - vs.disYS(),   Santa(),  speed);
    TreePair(vs.disXL(), Hh,                Nimbet(), speed);
    // O2: the snake run
    Put(vs.disXM(),               H - vs.disYM(), Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(vs.disXS(),               0.4 * H,        Refill(), speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(vs.disXS(),               0.3 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(vs.disXS() + vs.disXSS(), 0.7 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(vs.disXS(),               0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(vs.disXS(),               0.6 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(vs.disXS(),               0.2 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    // O3: stacked cluster of seven columns going leftwards, from 2.5 W back
    Put(-2.5 * W,                 H - vs.disYM(), Nimbet(), speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(-vs.disXS(),              0.4 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.3 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(0,                        0.7 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.2 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(-vs.disXS(),              0.6 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(0,                        0.4 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.9 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(0,                        0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(-vs.disXS(),              0.7 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.4 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.3 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(-vs.disXS(),              0.7 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.2 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(-vs.disXS(),              0.6 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.7 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.9 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(-vs.disXS(),              0.6 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.7 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.9 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.2 * H,        Refill(), speed, vs.rotateM(), vs.movementY_Snake());
    // O4: wall of snaking specials, two grids from 1.2 W left of the last column
    currentObsX -= W * 1.2;
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());

    RandomStep(25);

    // C1: diagonal rising from the bottom
    speed = vs.speedXL();
    currentObsX = ps->PatStageDiagL(obsCount, currentObsX, speed);  ++_alienCount;
    // C2: row along the middle
    currentObsX += vs.disXExL();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, speed);  ++_alienCount;
    // C3: eight tree pairs
    TreePair(vs.disXL(), Hh + vs.disYS(),   Nimbet(), speed);
    TreePair(vs.disXL(), vs.disYS(),        Santa(),  speed);
    TreePair(vs.disXL(), H - vs.disYExL(),  Santa(),  speed);
    TreePair(vs.disXL(), Hh - vs.disYS(),   Santa(),  speed);
    TreePair(vs.disXL(), Hh,                Nimbet(), speed);
    TreePair(vs.disXL(), 0.8 * H,           Refill(), speed);
    TreePair(vs.disXL(), 0.3 * H,           Santa(),  speed);
    TreePair(vs.disXL(), H - vs.disYS(),    Nimbet(), speed);
    // C4: V pointing down
    currentObsX = W * 2.2 + vs.disXM();
    currentObsX = ps->PatVDown(obsCount, currentObsX, speed);  ++_alienCount;
    // C5: column of five left of the V's end
    Put(-vs.disXS(),              0.7 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.6 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.5 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.7 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.2 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    // C6: checker from the column
    currentObsX = ps->PatStageChecker(obsCount, currentObsX, speed);  ++_alienCount;
    // C7: column of five left of the checker's end
    Put(-vs.disXS(),              0.4 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.3 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.2 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    MissionEnd();
}

void StageSix::Level5() {
    Header(0.3, 0.37);
    double speed = vs.speedXM() + vs.speedXSS();
    // O1: nine tree pairs, 2 disXM apart
    TreePair(0,          vs.disYM(),        Nimbet(), speed);
    TreePair(vs.disXM(), Hh,                Nimbet(), speed);
    TreePair(vs.disXM(), Hh + vs.disYL(),   Nimbet(), speed);
    TreePair(vs.disXM(), H - vs.disYS(),    Nimbet(), speed);
    TreePair(vs.disXM(), Hh + vs.disYS(),   Nimbet(), speed);
    TreePair(vs.disXM(), vs.disYS(),        Santa(),  speed);
    TreePair(vs.disXM(), H - vs.disYExL(),  Santa(),  speed);
    TreePair(vs.disXM(), Hh - vs.disYS(),   Santa(),  speed);
    TreePair(vs.disXM(), Hh,                Nimbet(), speed);
    // O2: the snake run
    Put(vs.disXM(),               0.1 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(vs.disXS(),               0.9 * H,        Refill(), speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(vs.disXS(),               0.2 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(vs.disXS() + vs.disXSS(), 0.8 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(vs.disXS(),               0.3 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(vs.disXS(),               0.7 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(vs.disXS(),               0.6 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    // O3: ten tree-Nimbet pairs from 1.2 W
    currentObsX = W * 1.2;
    TreePair(0,          0.1 * H,           Nimbet(), speed);
    TreePair(vs.disXL(), 0.3 * H,           Nimbet(), speed);
    TreePair(vs.disXL(), 0.5 * H,           Nimbet(), speed);
    TreePair(vs.disXL(), 0.7 * H,           Nimbet(), speed);
    TreePair(vs.disXL(), 0.9 * H,           Nimbet(), speed);
    TreePair(vs.disXL(), 0.2 * H,           Nimbet(), speed);
    TreePair(vs.disXL(), 0.4 * H,           Nimbet(), speed);
    TreePair(vs.disXL(), 0.6 * H,           Nimbet(), speed);
    TreePair(vs.disXL(), 0.8 * H,           Nimbet(), speed);
    TreePair(vs.disXL(), 0.35 * H,          Nimbet(), speed);
    // O4: a snaking fridge
    Put(vs.disXM(),               Hh,             Regular(os.obs_frige()), speed, vs.rotateNo(), vs.movementY_Snake());
    // O5: stacked cluster going leftwards from 2.5 W back, its tail stepping right again
    Put(-2.5 * W,                 H - vs.disYM(), Nimbet(), speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(-vs.disXS(),              0.3 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.3 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(0,                        0.3 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.3 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(-vs.disXS(),              0.5 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.5 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(0,                        0.5 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.5 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(0,                        0.5 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(-vs.disXS(),              0.5 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.5 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.5 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(-vs.disXS(),              0.5 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.5 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(-vs.disXS(),              0.5 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.5 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.5 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.7 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(vs.disXSS(),              0.7 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.7 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(vs.disXSS(),              0.7 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(vs.disXSS(),              0.7 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(vs.disXSS(),              0.7 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(vs.disXSS(),              0.7 * H,        Refill(), speed, vs.rotateM(), vs.movementY_Snake());
    // O6: wall of snaking specials, two grids from 1.2 W left of the cluster's end
    currentObsX -= W * 1.2;
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());

    RandomStep(40);

    // C1: diagonal rising from the bottom
    speed = vs.speedXL();
    currentObsX = ps->PatStageDiagL(obsCount, currentObsX, speed);  ++_alienCount;
    // C2: row along the middle
    currentObsX += vs.disXExL();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, speed);  ++_alienCount;
    // C3: eight tree pairs
    TreePair(vs.disXL(), Hh + vs.disYS(),   Nimbet(), speed);
    TreePair(vs.disXL(), vs.disYS(),        Santa(),  speed);
    TreePair(vs.disXL(), H - vs.disYExL(),  Santa(),  speed);
    TreePair(vs.disXL(), Hh - vs.disYS(),   Santa(),  speed);
    TreePair(vs.disXL(), Hh,                Nimbet(), speed);
    TreePair(vs.disXL(), 0.8 * H,           Refill(), speed);
    TreePair(vs.disXL(), 0.3 * H,           Santa(),  speed);
    TreePair(vs.disXL(), H - vs.disYS(),    Nimbet(), speed);
    // C4: V pointing down
    currentObsX = W * 2.2 + vs.disXM();
    currentObsX = ps->PatVDown(obsCount, currentObsX, speed);  ++_alienCount;
    // C5: column of five left of the V's end
    Put(-vs.disXS(),              0.7 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.6 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.5 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.7 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.2 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    // C6: checker from the column
    currentObsX = ps->PatStageChecker(obsCount, currentObsX, speed);  ++_alienCount;
    // C7: column of five left of the checker's end
    Put(-vs.disXS(),              0.4 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.3 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.2 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    // C8: four diagonals in a row from 1.2 W
    currentObsX = W * 1.2;
    currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C9: a sofa at the last diagonal's end
    Put(0,                        Hh,             Regular(os.obs_sofa()), speed, vs.rotateM(), vs.movementY_None());
    MissionEnd();
}

void StageSix::Level6() {
    Header(0.2, 0.25);
    currentObsY = 0.2 * H;
    double speed = vs.speedXL();
    // O1: a chain of trees with Nimbets and santas, disXM steps
    Put(0,                        0.2 * H,        Tree(),   speed, vs.rotateNo(), vs.movementY_XAtk());
    Put(vs.disXM(),               0.3 * H,        Tree(),   speed, vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),               Hh,             Tree(),   speed, vs.rotateNo(), vs.movementY_XAtk());
    Put(vs.disXM(),               Hh,             Nimbet(), speed, vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),               0.7 * H,        Tree(),   speed, vs.rotateNo(), vs.movementY_XAtk());
    Put(vs.disXM(),               0.7 * H,        Nimbet(), speed, vs.rotateM(),  vs.movementY_None());
    Put(0,                        0.3 * H,        Tree(),   speed, vs.rotateNo(), vs.movementY_XAtk());
    Put(vs.disXM(),               0.3 * H,        Nimbet(), speed, vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),               0.45 * H,       Tree(),   speed, vs.rotateNo(), vs.movementY_XAtk());
    Put(0,                        0.55 * H,       Tree(),   speed, vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),               0.65 * H,       Tree(),   speed, vs.rotateNo(), vs.movementY_XAtk());
    Put(vs.disXM(),               0.65 * H,       Santa(),  speed, vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),               0.8 * H,        Tree(),   speed, vs.rotateNo(), vs.movementY_XAtk());
    Put(vs.disXM(),               0.2 * H,        Tree(),   speed, vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),               0.4 * H,        Tree(),   speed, vs.rotateNo(), vs.movementY_XAtk());
    Put(vs.disXM(),               0.4 * H,        Santa(),  speed, vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),               0.82 * H,       Tree(),   speed, vs.rotateNo(), vs.movementY_XAtk());
    Put(vs.disXM(),               0.82 * H,       Nimbet(), speed, vs.rotateM(),  vs.movementY_None());
    // O2: the snake run
    Put(vs.disXM(),               0.1 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(vs.disXS(),               0.9 * H,        Refill(), speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(vs.disXS(),               0.2 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(vs.disXS() + vs.disXSS(), 0.8 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(vs.disXS(),               0.3 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(vs.disXS(),               0.7 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(vs.disXS(),               0.6 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    // O3: ten tree-Nimbet pairs from 1.2 W
    currentObsX = W * 1.2;
    TreePair(0,          0.1 * H,           Nimbet(), speed);
    TreePair(vs.disXL(), 0.3 * H,           Nimbet(), speed);
    TreePair(vs.disXL(), 0.5 * H,           Nimbet(), speed);
    TreePair(vs.disXL(), 0.7 * H,           Nimbet(), speed);
    TreePair(vs.disXL(), 0.9 * H,           Nimbet(), speed);
    TreePair(vs.disXL(), 0.2 * H,           Nimbet(), speed);
    TreePair(vs.disXL(), 0.4 * H,           Nimbet(), speed);
    TreePair(vs.disXL(), 0.6 * H,           Nimbet(), speed);
    TreePair(vs.disXL(), 0.8 * H,           Nimbet(), speed);
    TreePair(vs.disXL(), 0.35 * H,          Nimbet(), speed);
    // O4: a snaking fridge
    Put(vs.disXM(),               Hh,             Regular(os.obs_frige()), speed, vs.rotateNo(), vs.movementY_Snake());
    // O5: stacked cluster going leftwards from 2.5 W back, its tail stepping right again
    Put(-2.5 * W,                 H - vs.disYM(), Nimbet(), speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(-vs.disXS(),              0.3 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.3 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(0,                        0.3 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.3 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(-vs.disXS(),              0.5 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.5 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(0,                        0.5 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.5 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_SnakeAlt());
    Put(0,                        0.5 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(-vs.disXS(),              0.5 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.5 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.5 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(-vs.disXS(),              0.5 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.5 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(-vs.disXS(),              0.5 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.5 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.5 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.7 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(vs.disXSS(),              0.7 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(0,                        0.7 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(vs.disXSS(),              0.7 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_Snake());
    Put(vs.disXSS(),              0.7 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(vs.disXSS(),              0.7 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_Snake());
    Put(vs.disXSS(),              0.7 * H,        Refill(), speed, vs.rotateM(), vs.movementY_Snake());
    // O6: wall of snaking specials, two grids from 1.2 W left of the cluster's end
    currentObsX -= W * 1.2;
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXExL());
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXExL());

    RandomStep(50);

    // C1: diagonal rising from the bottom
    currentObsX = ps->PatStageDiagL(obsCount, currentObsX, speed);  ++_alienCount;
    // C2: row along the middle
    currentObsX += vs.disXExL();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, speed);  ++_alienCount;
    // C3: eight tree pairs, the last along the middle
    TreePair(vs.disXL(), Hh + vs.disYS(),   Nimbet(), speed);
    TreePair(vs.disXL(), vs.disYS(),        Santa(),  speed);
    TreePair(vs.disXL(), H - vs.disYExL(),  Santa(),  speed);
    TreePair(vs.disXL(), Hh - vs.disYS(),   Santa(),  speed);
    TreePair(vs.disXL(), Hh,                Nimbet(), speed);
    TreePair(vs.disXL(), 0.8 * H,           Refill(), speed);
    TreePair(vs.disXL(), 0.3 * H,           Santa(),  speed);
    TreePair(vs.disXL(), Hh,                Nimbet(), speed);
    // C4: V pointing down
    currentObsX = W * 2.2 + vs.disXM();
    currentObsX = ps->PatVDown(obsCount, currentObsX, speed);  ++_alienCount;
    // C5: column of five left of the V's end
    Put(-vs.disXS(),              0.7 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.6 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.5 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.7 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.3 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    // C6: checker from the column
    currentObsX = ps->PatStageChecker(obsCount, currentObsX, speed);  ++_alienCount;
    // C7: column of five left of the checker's end
    Put(-vs.disXS(),              0.4 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.3 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.2 * H,        Santa(),  speed, vs.rotateM(), vs.movementY_None());
    Put(0,                        0.4 * H,        Nimbet(), speed, vs.rotateM(), vs.movementY_None());
    // C8: four diagonals in a row from 1.2 W
    currentObsX = W * 1.2;
    currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C9: a fast sofa at the last diagonal's end
    speed = vs.speedXExL();
    Put(0,                        Hh,             Regular(os.obs_sofa()), speed, vs.rotateM(),      vs.movementY_None());
    // C10: volley of fifteen sofas around 2.5 W
    const Piece sofa = Regular(os.obs_sofa());
    currentObsX = W * 2.5;
    Put(0,                         Hh,              sofa, speed, vs.rotateL() * 2, vs.movementY_None());
    Put(0,                         Hh,              sofa, speed, vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXL(),               Hh,              sofa, speed, vs.rotateL(),     vs.movementY_None());
    currentObsX = W * 2.5;
    Put(0,                         Hh,              sofa, speed, vs.rotateL(),     vs.movementY_None());
    Put(0,                         Hh,              sofa, speed, vs.rotateL(),     vs.movementY_None());
    Put(0,                         Hh - vs.disYM(), sofa, speed, vs.rotateM(),     vs.movementY_None());
    Put(0,                         Hh - vs.disYM(), sofa, speed, vs.rotateM(),     vs.movementY_None());
    Put(0,                         Hh - vs.disYM(), sofa, speed, vs.rotateM(),     vs.movementY_None());
    Put(0,                         Hh - vs.disYM(), sofa, speed, vs.rotateM(),     vs.movementY_None());
    Put(0,                         Hh - vs.disYM(), sofa, speed, vs.rotateM(),     vs.movementY_None());
    Put(0,                         Hh,              sofa, speed, vs.rotateM(),     vs.movementY_Snake());
    Put(0,                         Hh,              sofa, speed, vs.rotateM(),     vs.movementY_Snake());
    Put(0,                         Hh,              sofa, speed, vs.rotateM(),     vs.movementY_Snake());
    Put(vs.disXS(),                Hh,              sofa, speed, vs.rotateM(),     vs.movementY_Snake());
    Put(vs.disXS(),                Hh,              sofa, speed, vs.rotateM(),     vs.movementY_Snake());
    MissionEnd();
}

// clang-format on
