#include "gLevel/StageSixteen.h"

void StageSixteen::Header(double a, double b) {
    MissionHeader(a, b);
    // The base leaves the cursor y alone; this planet starts at mid-height.
    currentObsY = 0.5 * H;
}

void StageSixteen::RandomSegment(int32_t length) {
    RandomStep(length);
    // The base puts x back at 1.2 W; the closing also starts again at mid-height.
    currentObsY = 0.5 * H;
}

double StageSixteen::MoveX(Step x) {
    currentObsX = x.set ? x.value : currentObsX + x.value;
    return currentObsX;
}

void StageSixteen::Put(Step x, Step y, Piece piece, double speed, double rotation,
                       int32_t movement) {
    MoveX(x);
    currentObsY = y.set ? y.value : currentObsY + y.value;
    ps->SelectObstacle(obsCount, piece.kind, piece.poolNumber);
    ps->AddObsValue(obsCount, currentObsX, currentObsY, speed, 0, rotation, movement);
}

// clang-format off

void StageSixteen::Level1() {
    Header(0.35, 0.4);
    // O1: rising line of TVs, a diagonal from the bottom on its third
    Put(Keep,          Keep,          Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.45 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.4 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    ps->PatDiagL(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    Put(By(0.2 * W),   To(0.35 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.3 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.25 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    // O2: wall of seven, its end taken, and a snake-shoot grid beyond it
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(By(vs.disXL())), speedXMSS);  ++_alienCount;
    ps->PatNoASnakeShoot(obsCount, currentObsX + vs.disXM(), speedXMSS);
    // O3: diagonal from the top, back at 1.2 W
    ps->PatDiagR(obsCount, MoveX(To(1.2 * W)), speedXMSS);  ++_alienCount;
    // O4: hole columns with cars on top ahead of and between them
    Put(To(1.4 * W),   To(0.1 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.1 * W),   Keep,          Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(1.9 * W)), speedXMSS);
    Put(To(2.05 * W),  To(0.1 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(2.1 * W)), speedXMSS);
    Put(To(2.2 * W),   To(0.1 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(2.3 * W)), speedXMSS);
    // O5: three more hole columns, robots on the top of the first two
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(1.5 * W)), speedXMSS);
    Put(Keep,          Keep,          Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(1.7 * W)), speedXMSS);
    Put(Keep,          Keep,          Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(1.9 * W)), speedXMSS);
    // O6: a fast Nimbet through the columns' gap
    Put(To(2.2 * W),   To(0.7 * H),   Nimbet(),     vs.speedXExL(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    // O7: zigzag of robots on top and cars below
    Put(To(2.2 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.1 * W),   To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(0.1 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.2 * W),   To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(0.1 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.1 * W),   To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());

    RandomSegment(25);

    // C1: rising line of TVs, a diagonal from the bottom on its third
    Put(Keep,          Keep,          Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.45 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.4 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    ps->PatDiagL(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    Put(By(0.2 * W),   To(0.35 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.3 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.25 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    // C2: row along the middle
    ps->PatStraightMid(obsCount, MoveX(By(0.2 * W)), speedXMSS);  ++_alienCount;
    // C3: washing machines near the top and the bottom
    Put(By(0.2 * W),   To(0.15 * H),  WashingMac(), speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.4 * W),   To(0.85 * H),  WashingMac(), speedXMSS,       vs.rotateNo(), vs.movementY_None());
    // C4: weaving line at mid-height
    Put(By(0.4 * W),   To(0.5 * H),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    // C5: prison formation, the refill Nimbet at its pace
    ps->PatNoAPBreak(obsCount, MoveX(To(2.3 * W)), vs.speedXL());
    Put(To(2 * W),     To(0.5 * H),   Refill(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    // C6: two walls of three on one spot
    ps->Pat3WallF(obsCount, MoveX(To(2 * W)), speedXMSS);  ++_alienCount;
    ps->Pat3WallF(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    MissionEnd();
}

void StageSixteen::Level2() {
    Header(0.35, 0.4);
    // O1: rising line of TVs, a diagonal from the bottom on its third
    Put(Keep,          Keep,          Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.45 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.4 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    ps->PatDiagL(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    Put(By(0.2 * W),   To(0.35 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.3 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.25 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    // O2: wall of seven, its end taken, and a snake-shoot grid beyond it
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(By(vs.disXL())), speedXMSS);  ++_alienCount;
    ps->PatNoASnakeShoot(obsCount, currentObsX + vs.disXM(), speedXMSS);
    // O3: diagonals from the top and, faster, from the bottom, both at 1.2 W
    ps->PatDiagR(obsCount, MoveX(To(1.2 * W)), speedXMSS);  ++_alienCount;
    ps->PatDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O4: hole columns with cars on top ahead of and between them
    Put(To(1.4 * W),   To(0.1 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.1 * W),   Keep,          Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(1.9 * W)), speedXMSS);
    Put(To(2.05 * W),  To(0.1 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(2.1 * W)), speedXMSS);
    Put(To(2.2 * W),   To(0.1 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(2.3 * W)), speedXMSS);
    // O5: three more hole columns, robots on the top of the first two
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(1.2 * W)), speedXMSS);
    Put(Keep,          Keep,          Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(1.6 * W)), speedXMSS);
    Put(Keep,          Keep,          Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(1.7 * W)), speedXMSS);
    // O6: fast line through the columns' gap, a Nimbet ahead of two robots
    Put(To(2 * W),     To(0.7 * H),   Nimbet(),     vs.speedXExL(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    Put(By(0.2 * W),   Keep,          Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   Keep,          Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    // O7: zigzag of robots on top and cars below
    Put(To(1.7 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(Keep,          To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(0.1 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.2 * W),   To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(0.1 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.1 * W),   To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(0.1 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.2 * W),   To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(0.1 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.1 * W),   To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    // O8: weaving line at mid-height
    Put(To(1.7 * W),   To(0.5 * H),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_Snake());

    RandomSegment(25);

    // C1: rising line of TVs, a diagonal from the bottom on its third
    Put(Keep,          Keep,          Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.45 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.4 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    ps->PatDiagL(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    Put(By(0.2 * W),   To(0.35 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.3 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.25 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    // C2: row along the middle
    ps->PatStraightMid(obsCount, MoveX(By(0.2 * W)), speedXMSS);  ++_alienCount;
    // C3: washing machines weaving wide near the top and the bottom
    Put(By(0.2 * W),   To(0.15 * H),  WashingMac(), speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBig());
    Put(By(0.4 * W),   To(0.85 * H),  WashingMac(), speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBigAlt());
    // C4: weaving line at mid-height, a Nimbet at its end
    Put(By(0.4 * W),   To(0.5 * H),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    // C5: prison formation, the refill Nimbet at its pace
    ps->PatNoAPBreak(obsCount, MoveX(To(2.3 * W)), vs.speedXL());
    Put(To(2 * W),     To(0.5 * H),   Refill(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    // C6: two walls of three on one spot
    ps->Pat3WallF(obsCount, MoveX(To(2 * W)), speedXMSS);  ++_alienCount;
    ps->Pat3WallF(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    // C7: a last snake-shoot grid
    ps->PatNoASnakeShoot(obsCount, MoveX(To(1.7 * W)), speedXMSS);
    MissionEnd();
}

void StageSixteen::Level3() {
    Header(0.25, 0.31);
    // O1: rising line of TVs, a diagonal from the bottom on its third
    Put(To(1.2 * W),   To(0.5 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.45 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.4 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    ps->PatDiagL(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    Put(By(0.2 * W),   To(0.35 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.3 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.25 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    // O2: wall of seven, its end taken, and a snake-shoot grid beyond it
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(By(vs.disXL())), speedXMSS);  ++_alienCount;
    ps->PatNoASnakeShoot(obsCount, currentObsX + vs.disXM(), speedXMSS);
    // O3: diagonals from the top and, faster, from the bottom, both at 1.2 W
    ps->PatDiagR(obsCount, MoveX(To(1.2 * W)), speedXMSS);  ++_alienCount;
    ps->PatDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O4: hole columns, the first two open at mid-height, with cars on top
    Put(To(1.4 * W),   To(0.1 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.1 * W),   Keep,          Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleMid(obsCount, MoveX(To(1.9 * W)), speedXMSS);
    Put(To(2.05 * W),  To(0.1 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleMid(obsCount, MoveX(To(2.1 * W)), speedXMSS);
    Put(To(2.2 * W),   To(0.1 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(2.3 * W)), speedXMSS);
    // O5: three more hole columns, robots on the top of the first two
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(1.2 * W)), speedXMSS);
    Put(Keep,          Keep,          Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(1.6 * W)), speedXMSS);
    Put(Keep,          Keep,          Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(1.7 * W)), speedXMSS);
    // O6: fast line through the columns' gap, a Nimbet ahead of four robots
    Put(To(2 * W),     To(0.7 * H),   Nimbet(),     vs.speedXExL(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    Put(By(0.2 * W),   Keep,          Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   Keep,          Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   Keep,          Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   Keep,          Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    // O7: zigzag of robots on top and cars below
    Put(To(1.7 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(Keep,          To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(0.1 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.2 * W),   To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(0.1 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.1 * W),   To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(0.1 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.2 * W),   To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(0.1 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.1 * W),   To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    // O8: V pointing down
    ps->PatVDown(obsCount, MoveX(To(1.3 * W)), speedXMSS);  ++_alienCount;
    // O9: weaving line at mid-height headed by the refill Nimbet
    Put(To(1.9 * W),   To(0.5 * H),   Refill(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(By(0.1 * W),   To(0.5 * H),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_Snake());

    RandomSegment(30);

    // C1: rising line of TVs, a diagonal from the bottom on its third
    Put(To(1.2 * W),   To(0.5 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.45 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.4 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    ps->PatDiagL(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    Put(By(0.2 * W),   To(0.35 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.3 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.25 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    // C2: row along the middle
    ps->PatStraightMid(obsCount, MoveX(By(0.2 * W)), speedXMSS);  ++_alienCount;
    // C3: washing machines weaving wide near the top and the bottom
    Put(By(0.2 * W),   To(0.15 * H),  WashingMac(), speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBig());
    Put(By(0.4 * W),   To(0.85 * H),  WashingMac(), speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBigAlt());
    // C4: weaving line at mid-height, a Nimbet at its end
    Put(By(0.4 * W),   To(0.5 * H),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    // C5: prison formation, the refill Nimbet at its pace
    ps->PatNoAPBreak(obsCount, MoveX(To(2.3 * W)), vs.speedXL());
    Put(To(1.5 * W),   To(0.8 * H),   Refill(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    // C6: two walls of three on one spot
    ps->Pat3WallF(obsCount, MoveX(To(2 * W)), speedXMSS);  ++_alienCount;
    ps->Pat3WallF(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    // C7: snake-shoot grid and wall of five on one spot, a wall of seven behind them
    ps->PatNoASnakeShoot(obsCount, MoveX(To(1.7 * W)), speedXMSS);
    ps->Pat5WallF(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    ps->Pat7WallStage(obsCount, MoveX(By(0.1 * W)), speedXMSS);  ++_alienCount;
    MissionEnd();
}

void StageSixteen::Level4() {
    Header(0.25, 0.28);
    // O1: rising line of TVs, a diagonal from the bottom on its third
    Put(To(1.2 * W),   To(0.5 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.45 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.4 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    ps->PatDiagL(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    Put(By(0.2 * W),   To(0.35 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.3 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.25 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    // O2: wall of seven, its end taken, and a snake-shoot grid beyond it
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(By(vs.disXL())), speedXMSS);  ++_alienCount;
    ps->PatNoASnakeShoot(obsCount, currentObsX + vs.disXM(), speedXMSS);
    // O3: diagonals from the top and, faster, from the bottom, both at 1.2 W
    ps->PatDiagR(obsCount, MoveX(To(1.2 * W)), speedXMSS);  ++_alienCount;
    ps->PatDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O4: hole columns, the first two open at mid-height, with cars on top
    Put(To(1.4 * W),   To(0.1 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.1 * W),   Keep,          Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleMid(obsCount, MoveX(To(1.9 * W)), speedXMSS);
    Put(To(2.05 * W),  To(0.1 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleMid(obsCount, MoveX(To(2.1 * W)), speedXMSS);
    Put(To(2.2 * W),   To(0.1 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(2.3 * W)), speedXMSS);
    // O5: three more hole columns, robots on the top of the first two
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(1.2 * W)), speedXMSS);
    Put(Keep,          Keep,          Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(1.6 * W)), speedXMSS);
    Put(Keep,          Keep,          Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(1.7 * W)), speedXMSS);
    // O6: fast line through the columns' gap, a Nimbet ahead of four robots
    Put(To(2 * W),     To(0.7 * H),   Nimbet(),     vs.speedXExL(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    Put(By(0.2 * W),   Keep,          Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   Keep,          Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   Keep,          Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   Keep,          Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    // O7: zigzag of robots on top and cars below
    Put(To(1.7 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(Keep,          To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(0.1 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.2 * W),   To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(0.1 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.1 * W),   To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(0.1 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.2 * W),   To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(0.1 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.1 * W),   To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    // O8: fast V pointing down
    ps->PatVDown(obsCount, MoveX(To(1.3 * W)), vs.speedXL());  ++_alienCount;
    // O9: weaving line of nine at mid-height, then a fast arrow from its end
    Put(To(1.9 * W),   To(0.5 * H),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(By(0.1 * W),   To(0.5 * H),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   Refill(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(By(0.1 * W),   To(0.5 * H),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXL());  ++_alienCount;

    RandomSegment(30);

    // C1: rising line of TVs and robots, a diagonal from the bottom on its third
    Put(To(1.2 * W),   To(0.5 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.45 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.4 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    ps->PatDiagL(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    Put(By(0.2 * W),   To(0.35 * H),  Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.2 * W),   To(0.3 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.25 * H),  Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    // C2: row along the middle
    ps->PatStraightMid(obsCount, MoveX(By(0.2 * W)), speedXMSS);  ++_alienCount;
    // C3: washing machines weaving wide near the top and the bottom, a Nimbet on each
    Put(By(0.2 * W),   To(0.15 * H),  WashingMac(), speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBig());
    Put(Keep,          Keep,          Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBig());  ++_alienCount;
    Put(By(0.4 * W),   To(0.85 * H),  WashingMac(), speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(Keep,          Keep,          Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBigAlt());  ++_alienCount;
    // C4: weaving line at mid-height, a Nimbet at its end
    Put(By(0.4 * W),   To(0.5 * H),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    // C5: prison formation, the refill Nimbet at its pace
    ps->PatNoAPBreak(obsCount, MoveX(To(2.3 * W)), vs.speedXL());
    Put(To(1.5 * W),   To(0.8 * H),   Refill(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    // C6: two walls of three on one spot, and a snake-shoot grid
    ps->Pat3WallF(obsCount, MoveX(To(2 * W)), speedXMSS);  ++_alienCount;
    ps->Pat3WallF(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    ps->PatNoASnakeShoot(obsCount, MoveX(To(1.7 * W)), speedXMSS);
    // C7: walls of five and seven and an arrow, 0.3 W apart
    ps->Pat5WallF(obsCount, MoveX(To(1.4 * W)), speedXMSS);  ++_alienCount;
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(By(0.3 * W)), speedXMSS);  ++_alienCount;
    ps->PatArrowLeft(obsCount, MoveX(By(0.3 * W)), speedXMSS);  ++_alienCount;
    MissionEnd();
}

void StageSixteen::Level5() {
    Header(0.23, 0.27);
    // O1: rising line of robots and TVs, a diagonal from the bottom on its third
    Put(To(1.2 * W),   To(0.5 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.2 * W),   To(0.45 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.4 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatDiagL(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    Put(By(0.2 * W),   To(0.35 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.3 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.25 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    // O2: wall of seven, its end taken, and a snake-shoot grid beyond it
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(By(vs.disXL())), speedXMSS);  ++_alienCount;
    ps->PatNoASnakeShoot(obsCount, currentObsX + vs.disXM(), speedXMSS);
    // O3: diagonals from the top and, faster, from the bottom, both at 1.2 W
    ps->PatDiagR(obsCount, MoveX(To(1.2 * W)), speedXMSS);  ++_alienCount;
    ps->PatDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O4: hole columns, the first two open at mid-height, with cars on top
    Put(To(1.4 * W),   To(0.1 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.1 * W),   Keep,          Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleMid(obsCount, MoveX(To(1.9 * W)), speedXMSS);
    Put(To(2.05 * W),  To(0.1 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleMid(obsCount, MoveX(To(2.1 * W)), speedXMSS);
    Put(To(2.2 * W),   To(0.1 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(2.3 * W)), speedXMSS);
    // O5: three more hole columns, robots on the top of the first two
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(1.2 * W)), speedXMSS);
    Put(Keep,          Keep,          Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(1.6 * W)), speedXMSS);
    Put(Keep,          Keep,          Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(1.7 * W)), speedXMSS);
    // O6: fast line through the columns' gap, a Nimbet ahead of four robots
    Put(To(2 * W),     To(0.7 * H),   Nimbet(),     vs.speedXExL(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    Put(By(0.2 * W),   Keep,          Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   Keep,          Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   Keep,          Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   Keep,          Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    // O7: zigzag of robots on top and cars below
    Put(To(1.7 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(Keep,          To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(0.1 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.2 * W),   To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(0.1 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.1 * W),   To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(0.1 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.2 * W),   To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(0.1 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.1 * W),   To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    // O8: fast V pointing down
    ps->PatVDown(obsCount, MoveX(To(1.2 * W)), vs.speedXL());  ++_alienCount;
    // O9: fast weaving line of nine at mid-height, its last light bulb set back
    Put(To(1.9 * W),   To(0.5 * H),   LightBulb(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   Nimbet(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(By(0.1 * W),   To(0.5 * H),   LightBulb(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   Nimbet(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(To(1.8 * W),   To(0.5 * H),   LightBulb(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    // O10: staggered row of the refill Nimbet and three washing machines, then a fast arrow
    Put(By(0.25 * W),  To(0.8 * H),   Refill(),     speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.25 * W),  To(0.57 * H),  WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.25 * W),  To(0.2 * H),   WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.25 * W),  To(0.57 * H),  WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_None());
    currentObsX = ps->PatArrowLeft(obsCount, MoveX(By(0.2 * W)), vs.speedXL());  ++_alienCount;

    RandomSegment(40);

    // C1: rising line of TVs and robots, a diagonal from the bottom on its third
    Put(To(1.2 * W),   To(0.5 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.45 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.4 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    ps->PatDiagL(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    Put(By(0.2 * W),   To(0.35 * H),  Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.2 * W),   To(0.3 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.25 * H),  Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    // C2: row along the middle
    ps->PatStraightMid(obsCount, MoveX(By(0.2 * W)), speedXMSS);  ++_alienCount;
    // C3: washing machines weaving wide near the top and the bottom, a Nimbet on each
    Put(By(0.2 * W),   To(0.15 * H),  WashingMac(), speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBig());
    Put(Keep,          Keep,          Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBig());  ++_alienCount;
    Put(By(0.4 * W),   To(0.85 * H),  WashingMac(), speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(Keep,          Keep,          Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBigAlt());  ++_alienCount;
    // C4: weaving line at mid-height, a Nimbet at its end
    Put(By(0.4 * W),   To(0.5 * H),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    // C5: prison formation, the refill Nimbet at its pace
    ps->PatNoAPBreak(obsCount, MoveX(To(2.3 * W)), vs.speedXL());
    Put(To(1.5 * W),   To(0.7 * H),   Refill(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    // C6: two walls of three on one spot, and a snake-shoot grid
    ps->Pat3WallF(obsCount, MoveX(To(2 * W)), speedXMSS);  ++_alienCount;
    ps->Pat3WallF(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    ps->PatNoASnakeShoot(obsCount, MoveX(To(1.7 * W)), speedXMSS);
    // C7: walls of five and seven and an arrow, 0.3 W apart, fast pencils beside each
    ps->Pat5WallF(obsCount, MoveX(To(1.4 * W)), speedXMSS);  ++_alienCount;
    Put(Keep,          To(0.8 * H),   Pencil(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.2 * H),   Pencil(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(By(0.3 * W)), speedXMSS);  ++_alienCount;
    Put(Keep,          To(0.8 * H),   Pencil(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.2 * H),   Pencil(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    ps->PatArrowLeft(obsCount, MoveX(By(0.3 * W)), speedXMSS);  ++_alienCount;
    Put(Keep,          To(0.8 * H),   Pencil(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.2 * H),   Pencil(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    MissionEnd();
}

void StageSixteen::Level6() {
    Header(0.2, 0.23);
    // O1: rising line of robots and TVs, a diagonal from the bottom on its third
    Put(To(1.2 * W),   To(0.5 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.2 * W),   To(0.45 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.4 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatDiagL(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    Put(By(0.2 * W),   To(0.35 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.3 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.25 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    // O2: wall of seven, its end taken, and a snake-shoot grid beyond it
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(By(vs.disXL())), speedXMSS);  ++_alienCount;
    ps->PatNoASnakeShoot(obsCount, currentObsX + vs.disXM(), speedXMSS);
    // O3: diagonals from the top and, faster, from the bottom, both at 1.2 W
    ps->PatDiagR(obsCount, MoveX(To(1.2 * W)), speedXMSS);  ++_alienCount;
    ps->PatDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O4: hole columns, the first two open at mid-height, with cars on top
    Put(To(1.4 * W),   To(0.1 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.1 * W),   Keep,          Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleMid(obsCount, MoveX(To(1.9 * W)), speedXMSS);
    Put(To(2.05 * W),  To(0.1 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleMid(obsCount, MoveX(To(2.1 * W)), speedXMSS);
    Put(To(2.2 * W),   To(0.1 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(2.3 * W)), speedXMSS);
    // O5: three more hole columns, robots on the top of the first two
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(1.2 * W)), speedXMSS);
    Put(Keep,          Keep,          Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(1.6 * W)), speedXMSS);
    Put(Keep,          Keep,          Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(1.7 * W)), speedXMSS);
    // O6: fast line through the columns' gap, a Nimbet ahead of four robots
    Put(To(2 * W),     To(0.7 * H),   Nimbet(),     vs.speedXExL(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    Put(By(0.2 * W),   Keep,          Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   Keep,          Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   Keep,          Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   Keep,          Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    // O7: zigzag of robots on top and cars below, a washing machine weaving wide on each
    Put(To(1.7 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(Keep,          Keep,          WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_SnakeBigAlt());
    Put(Keep,          To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(Keep,          Keep,          WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_SnakeBig());
    Put(By(0.1 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(Keep,          Keep,          WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_SnakeBigAlt());
    Put(By(0.2 * W),   To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(Keep,          Keep,          WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_SnakeBig());
    Put(By(0.1 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(Keep,          Keep,          WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_SnakeBigAlt());
    Put(By(0.1 * W),   To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(Keep,          Keep,          WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_SnakeBig());
    Put(By(0.1 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(Keep,          Keep,          WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_SnakeBigAlt());
    Put(By(0.2 * W),   To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(Keep,          Keep,          WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_SnakeBig());
    Put(By(0.1 * W),   To(0.1 * H),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(Keep,          Keep,          WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_SnakeBigAlt());
    Put(By(0.1 * W),   To(0.9 * H),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(Keep,          Keep,          WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_SnakeBig());
    // O8: fast V pointing down
    ps->PatVDown(obsCount, MoveX(To(1.2 * W)), vs.speedXL());  ++_alienCount;
    // O9: fast weaving cluster at mid-height, its Nimbets on tissue boxes
    Put(To(1.9 * W),   To(0.5 * H),   LightBulb(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(Keep,          To(0.5 * H),   Nimbet(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(By(-0.1 * W),  To(0.5 * H),   LightBulb(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(Keep,          To(0.5 * H),   TissueBox(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(Keep,          To(0.5 * H),   Nimbet(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(By(0.05 * W),  To(0.5 * H),   LightBulb(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    // O10: staggered row of three sofas and a washing machine, then a fast arrow
    Put(By(0.25 * W),  To(0.8 * H),   Sofa(),       speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.25 * W),  To(0.57 * H),  Sofa(),       speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.25 * W),  To(0.2 * H),   WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.25 * W),  To(0.7 * H),   Sofa(),       speedXMSS,       vs.rotateM(),  vs.movementY_None());
    currentObsX = ps->PatArrowLeft(obsCount, MoveX(By(0.2 * W)), vs.speedXL());  ++_alienCount;

    RandomSegment(40);

    // C1: rising line of TVs and robots, a diagonal from the bottom on its third
    Put(To(1.2 * W),   To(0.5 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.45 * H),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.4 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    ps->PatDiagL(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    Put(By(0.2 * W),   To(0.35 * H),  Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(0.2 * W),   To(0.3 * H),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.25 * H),  Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    // C2: row along the middle
    ps->PatStraightMid(obsCount, MoveX(By(0.2 * W)), speedXMSS);  ++_alienCount;
    // C3: washing machines weaving wide near the top and the bottom, a Nimbet on each
    Put(By(0.2 * W),   To(0.15 * H),  WashingMac(), speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBig());
    Put(Keep,          Keep,          Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBig());  ++_alienCount;
    Put(By(0.4 * W),   To(0.85 * H),  WashingMac(), speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(Keep,          Keep,          Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBigAlt());  ++_alienCount;
    // C4: weaving line at mid-height with two pencils, a Nimbet at its end
    Put(By(0.4 * W),   To(0.5 * H),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   Pencil(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   Pencil(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.5 * H),   Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    // C5: prison formation, the refill Nimbet at its pace
    ps->PatNoAPBreak(obsCount, MoveX(To(2.3 * W)), vs.speedXL());
    Put(To(1.5 * W),   To(0.7 * H),   Refill(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    // C6: two walls of three on one spot, a hole column just left of them, and a snake-shoot grid
    ps->Pat3WallF(obsCount, MoveX(To(2 * W)), speedXMSS);  ++_alienCount;
    ps->Pat3WallF(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    ps->PatNoAFullHHoleDown(obsCount, MoveX(By(-0.05 * W)), speedXMSS);
    ps->PatNoASnakeShoot(obsCount, MoveX(To(1.7 * W)), speedXMSS);
    // C7: walls of five and seven and an arrow, 0.3 W apart, fast pencils beside each
    ps->Pat5WallF(obsCount, MoveX(To(1.4 * W)), speedXMSS);  ++_alienCount;
    Put(Keep,          To(0.8 * H),   Pencil(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.2 * H),   Pencil(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(By(0.3 * W)), speedXMSS);  ++_alienCount;
    Put(Keep,          To(0.8 * H),   Pencil(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.2 * H),   Pencil(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    ps->PatArrowLeft(obsCount, MoveX(By(0.3 * W)), speedXMSS);  ++_alienCount;
    Put(Keep,          To(0.8 * H),   Pencil(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.2 * H),   Pencil(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    MissionEnd();
}

// clang-format on
