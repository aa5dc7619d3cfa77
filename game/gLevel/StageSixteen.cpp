#include "gLevel/StageSixteen.h"

void StageSixteen::Header(double a, double b) {
    MissionHeader(a, b);
    // The base leaves the cursor y alone; this planet starts at mid-height.
    currentObsY = H(0.5);
}

void StageSixteen::RandomSegment(int32_t length) {
    RandomStep(length);
    // The base puts x back at 1.2 W; the closing also starts again at mid-height.
    currentObsY = H(0.5);
}

double StageSixteen::MoveX(Step x) {
    currentObsX = x.set ? x.value : currentObsX + x.value;
    return currentObsX;
}

void StageSixteen::Put(Step x, Step y, Piece piece, double speed, double rotation,
                       int32_t movement) {
    MoveX(x);
    Place(y.set ? y.value : currentObsY + y.value, piece.kind, piece.poolNumber, speed, rotation,
          movement);
}

// clang-format off

void StageSixteen::Level1() {
    Header(0.35, 0.4);
    // O1: rising line of TVs, a diagonal from the bottom on its third
    Put(Keep,         Keep,         Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.45)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.4)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    ps->PatDiagL(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    Put(By(W(0.2)),   To(H(0.35)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.3)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.25)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    // O2: wall of seven, its end taken, and a snake-shoot grid beyond it
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(By(vs.disXL())), speedXMSS);  ++_alienCount;
    ps->PatNoASnakeShoot(obsCount, currentObsX + vs.disXM(), speedXMSS);
    // O3: diagonal from the top, back at 1.2 W
    ps->PatDiagR(obsCount, MoveX(To(W(1.2))), speedXMSS);  ++_alienCount;
    // O4: hole columns with cars on top ahead of and between them
    Put(To(W(1.4)),   To(H(0.1)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.1)),   Keep,         Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(1.9))), speedXMSS);
    Put(To(W(2.05)),  To(H(0.1)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(2.1))), speedXMSS);
    Put(To(W(2.2)),   To(H(0.1)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(2.3))), speedXMSS);
    // O5: three more hole columns, robots on the top of the first two
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(1.5))), speedXMSS);
    Put(Keep,         Keep,         Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(1.7))), speedXMSS);
    Put(Keep,         Keep,         Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(1.9))), speedXMSS);
    // O6: a fast Nimbet through the columns' gap
    Put(To(W(2.2)),   To(H(0.7)),   Nimbet(),     vs.speedXExL(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    // O7: zigzag of robots on top and cars below
    Put(To(W(2.2)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.1)),   To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(W(0.1)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.2)),   To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(W(0.1)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.1)),   To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());

    RandomSegment(25);

    // C1: rising line of TVs, a diagonal from the bottom on its third
    Put(Keep,         Keep,         Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.45)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.4)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    ps->PatDiagL(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    Put(By(W(0.2)),   To(H(0.35)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.3)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.25)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    // C2: row along the middle
    ps->PatStraightMid(obsCount, MoveX(By(W(0.2))), speedXMSS);  ++_alienCount;
    // C3: washing machines near the top and the bottom
    Put(By(W(0.2)),   To(H(0.15)),  WashingMac(), speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.4)),   To(H(0.85)),  WashingMac(), speedXMSS,       vs.rotateNo(), vs.movementY_None());
    // C4: weaving line at mid-height
    Put(By(W(0.4)),   To(H(0.5)),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    // C5: prison formation, the refill Nimbet at its pace
    ps->PatNoAPBreak(obsCount, MoveX(To(W(2.3))), vs.speedXL());
    Put(To(W(2)),     To(H(0.5)),   Refill(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    // C6: two walls of three on one spot
    ps->Pat3WallF(obsCount, MoveX(To(W(2))), speedXMSS);  ++_alienCount;
    ps->Pat3WallF(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    MissionEnd();
}

void StageSixteen::Level2() {
    Header(0.35, 0.4);
    // O1: rising line of TVs, a diagonal from the bottom on its third
    Put(Keep,         Keep,         Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.45)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.4)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    ps->PatDiagL(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    Put(By(W(0.2)),   To(H(0.35)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.3)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.25)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    // O2: wall of seven, its end taken, and a snake-shoot grid beyond it
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(By(vs.disXL())), speedXMSS);  ++_alienCount;
    ps->PatNoASnakeShoot(obsCount, currentObsX + vs.disXM(), speedXMSS);
    // O3: diagonals from the top and, faster, from the bottom, both at 1.2 W
    ps->PatDiagR(obsCount, MoveX(To(W(1.2))), speedXMSS);  ++_alienCount;
    ps->PatDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O4: hole columns with cars on top ahead of and between them
    Put(To(W(1.4)),   To(H(0.1)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.1)),   Keep,         Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(1.9))), speedXMSS);
    Put(To(W(2.05)),  To(H(0.1)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(2.1))), speedXMSS);
    Put(To(W(2.2)),   To(H(0.1)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(2.3))), speedXMSS);
    // O5: three more hole columns, robots on the top of the first two
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(1.2))), speedXMSS);
    Put(Keep,         Keep,         Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(1.6))), speedXMSS);
    Put(Keep,         Keep,         Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(1.7))), speedXMSS);
    // O6: fast line through the columns' gap, a Nimbet ahead of two robots
    Put(To(W(2)),     To(H(0.7)),   Nimbet(),     vs.speedXExL(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    Put(By(W(0.2)),   Keep,         Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   Keep,         Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    // O7: zigzag of robots on top and cars below
    Put(To(W(1.7)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(Keep,         To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(W(0.1)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.2)),   To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(W(0.1)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.1)),   To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(W(0.1)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.2)),   To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(W(0.1)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.1)),   To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    // O8: weaving line at mid-height
    Put(To(W(1.7)),   To(H(0.5)),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_Snake());

    RandomSegment(25);

    // C1: rising line of TVs, a diagonal from the bottom on its third
    Put(Keep,         Keep,         Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.45)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.4)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    ps->PatDiagL(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    Put(By(W(0.2)),   To(H(0.35)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.3)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.25)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    // C2: row along the middle
    ps->PatStraightMid(obsCount, MoveX(By(W(0.2))), speedXMSS);  ++_alienCount;
    // C3: washing machines weaving wide near the top and the bottom
    Put(By(W(0.2)),   To(H(0.15)),  WashingMac(), speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBig());
    Put(By(W(0.4)),   To(H(0.85)),  WashingMac(), speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBigAlt());
    // C4: weaving line at mid-height, a Nimbet at its end
    Put(By(W(0.4)),   To(H(0.5)),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    // C5: prison formation, the refill Nimbet at its pace
    ps->PatNoAPBreak(obsCount, MoveX(To(W(2.3))), vs.speedXL());
    Put(To(W(2)),     To(H(0.5)),   Refill(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    // C6: two walls of three on one spot
    ps->Pat3WallF(obsCount, MoveX(To(W(2))), speedXMSS);  ++_alienCount;
    ps->Pat3WallF(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    // C7: a last snake-shoot grid
    ps->PatNoASnakeShoot(obsCount, MoveX(To(W(1.7))), speedXMSS);
    MissionEnd();
}

void StageSixteen::Level3() {
    Header(0.25, 0.31);
    // O1: rising line of TVs, a diagonal from the bottom on its third
    Put(To(W(1.2)),   To(H(0.5)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.45)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.4)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    ps->PatDiagL(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    Put(By(W(0.2)),   To(H(0.35)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.3)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.25)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    // O2: wall of seven, its end taken, and a snake-shoot grid beyond it
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(By(vs.disXL())), speedXMSS);  ++_alienCount;
    ps->PatNoASnakeShoot(obsCount, currentObsX + vs.disXM(), speedXMSS);
    // O3: diagonals from the top and, faster, from the bottom, both at 1.2 W
    ps->PatDiagR(obsCount, MoveX(To(W(1.2))), speedXMSS);  ++_alienCount;
    ps->PatDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O4: hole columns, the first two open at mid-height, with cars on top
    Put(To(W(1.4)),   To(H(0.1)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.1)),   Keep,         Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleMid(obsCount, MoveX(To(W(1.9))), speedXMSS);
    Put(To(W(2.05)),  To(H(0.1)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleMid(obsCount, MoveX(To(W(2.1))), speedXMSS);
    Put(To(W(2.2)),   To(H(0.1)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(2.3))), speedXMSS);
    // O5: three more hole columns, robots on the top of the first two
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(1.2))), speedXMSS);
    Put(Keep,         Keep,         Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(1.6))), speedXMSS);
    Put(Keep,         Keep,         Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(1.7))), speedXMSS);
    // O6: fast line through the columns' gap, a Nimbet ahead of four robots
    Put(To(W(2)),     To(H(0.7)),   Nimbet(),     vs.speedXExL(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    Put(By(W(0.2)),   Keep,         Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   Keep,         Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   Keep,         Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   Keep,         Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    // O7: zigzag of robots on top and cars below
    Put(To(W(1.7)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(Keep,         To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(W(0.1)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.2)),   To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(W(0.1)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.1)),   To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(W(0.1)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.2)),   To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(W(0.1)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.1)),   To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    // O8: V pointing down
    ps->PatVDown(obsCount, MoveX(To(W(1.3))), speedXMSS);  ++_alienCount;
    // O9: weaving line at mid-height headed by the refill Nimbet
    Put(To(W(1.9)),   To(H(0.5)),   Refill(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(By(W(0.1)),   To(H(0.5)),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_Snake());

    RandomSegment(30);

    // C1: rising line of TVs, a diagonal from the bottom on its third
    Put(To(W(1.2)),   To(H(0.5)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.45)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.4)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    ps->PatDiagL(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    Put(By(W(0.2)),   To(H(0.35)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.3)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.25)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    // C2: row along the middle
    ps->PatStraightMid(obsCount, MoveX(By(W(0.2))), speedXMSS);  ++_alienCount;
    // C3: washing machines weaving wide near the top and the bottom
    Put(By(W(0.2)),   To(H(0.15)),  WashingMac(), speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBig());
    Put(By(W(0.4)),   To(H(0.85)),  WashingMac(), speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBigAlt());
    // C4: weaving line at mid-height, a Nimbet at its end
    Put(By(W(0.4)),   To(H(0.5)),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    // C5: prison formation, the refill Nimbet at its pace
    ps->PatNoAPBreak(obsCount, MoveX(To(W(2.3))), vs.speedXL());
    Put(To(W(1.5)),   To(H(0.8)),   Refill(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    // C6: two walls of three on one spot
    ps->Pat3WallF(obsCount, MoveX(To(W(2))), speedXMSS);  ++_alienCount;
    ps->Pat3WallF(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    // C7: snake-shoot grid and wall of five on one spot, a wall of seven behind them
    ps->PatNoASnakeShoot(obsCount, MoveX(To(W(1.7))), speedXMSS);
    ps->Pat5WallF(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    ps->Pat7WallStage(obsCount, MoveX(By(W(0.1))), speedXMSS);  ++_alienCount;
    MissionEnd();
}

void StageSixteen::Level4() {
    Header(0.25, 0.28);
    // O1: rising line of TVs, a diagonal from the bottom on its third
    Put(To(W(1.2)),   To(H(0.5)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.45)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.4)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    ps->PatDiagL(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    Put(By(W(0.2)),   To(H(0.35)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.3)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.25)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    // O2: wall of seven, its end taken, and a snake-shoot grid beyond it
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(By(vs.disXL())), speedXMSS);  ++_alienCount;
    ps->PatNoASnakeShoot(obsCount, currentObsX + vs.disXM(), speedXMSS);
    // O3: diagonals from the top and, faster, from the bottom, both at 1.2 W
    ps->PatDiagR(obsCount, MoveX(To(W(1.2))), speedXMSS);  ++_alienCount;
    ps->PatDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O4: hole columns, the first two open at mid-height, with cars on top
    Put(To(W(1.4)),   To(H(0.1)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.1)),   Keep,         Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleMid(obsCount, MoveX(To(W(1.9))), speedXMSS);
    Put(To(W(2.05)),  To(H(0.1)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleMid(obsCount, MoveX(To(W(2.1))), speedXMSS);
    Put(To(W(2.2)),   To(H(0.1)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(2.3))), speedXMSS);
    // O5: three more hole columns, robots on the top of the first two
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(1.2))), speedXMSS);
    Put(Keep,         Keep,         Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(1.6))), speedXMSS);
    Put(Keep,         Keep,         Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(1.7))), speedXMSS);
    // O6: fast line through the columns' gap, a Nimbet ahead of four robots
    Put(To(W(2)),     To(H(0.7)),   Nimbet(),     vs.speedXExL(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    Put(By(W(0.2)),   Keep,         Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   Keep,         Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   Keep,         Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   Keep,         Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    // O7: zigzag of robots on top and cars below
    Put(To(W(1.7)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(Keep,         To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(W(0.1)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.2)),   To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(W(0.1)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.1)),   To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(W(0.1)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.2)),   To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(W(0.1)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.1)),   To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    // O8: fast V pointing down
    ps->PatVDown(obsCount, MoveX(To(W(1.3))), vs.speedXL());  ++_alienCount;
    // O9: weaving line of nine at mid-height, then a fast arrow from its end
    Put(To(W(1.9)),   To(H(0.5)),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(By(W(0.1)),   To(H(0.5)),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   Refill(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(By(W(0.1)),   To(H(0.5)),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXL());  ++_alienCount;

    RandomSegment(30);

    // C1: rising line of TVs and robots, a diagonal from the bottom on its third
    Put(To(W(1.2)),   To(H(0.5)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.45)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.4)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    ps->PatDiagL(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    Put(By(W(0.2)),   To(H(0.35)),  Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.2)),   To(H(0.3)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.25)),  Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    // C2: row along the middle
    ps->PatStraightMid(obsCount, MoveX(By(W(0.2))), speedXMSS);  ++_alienCount;
    // C3: washing machines weaving wide near the top and the bottom, a Nimbet on each
    Put(By(W(0.2)),   To(H(0.15)),  WashingMac(), speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBig());
    Put(Keep,         Keep,         Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBig());  ++_alienCount;
    Put(By(W(0.4)),   To(H(0.85)),  WashingMac(), speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(Keep,         Keep,         Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBigAlt());  ++_alienCount;
    // C4: weaving line at mid-height, a Nimbet at its end
    Put(By(W(0.4)),   To(H(0.5)),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    // C5: prison formation, the refill Nimbet at its pace
    ps->PatNoAPBreak(obsCount, MoveX(To(W(2.3))), vs.speedXL());
    Put(To(W(1.5)),   To(H(0.8)),   Refill(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    // C6: two walls of three on one spot, and a snake-shoot grid
    ps->Pat3WallF(obsCount, MoveX(To(W(2))), speedXMSS);  ++_alienCount;
    ps->Pat3WallF(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    ps->PatNoASnakeShoot(obsCount, MoveX(To(W(1.7))), speedXMSS);
    // C7: walls of five and seven and an arrow, 0.3 W apart
    ps->Pat5WallF(obsCount, MoveX(To(W(1.4))), speedXMSS);  ++_alienCount;
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(By(W(0.3))), speedXMSS);  ++_alienCount;
    ps->PatArrowLeft(obsCount, MoveX(By(W(0.3))), speedXMSS);  ++_alienCount;
    MissionEnd();
}

void StageSixteen::Level5() {
    Header(0.23, 0.27);
    // O1: rising line of robots and TVs, a diagonal from the bottom on its third
    Put(To(W(1.2)),   To(H(0.5)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.2)),   To(H(0.45)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.4)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatDiagL(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    Put(By(W(0.2)),   To(H(0.35)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.3)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.25)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    // O2: wall of seven, its end taken, and a snake-shoot grid beyond it
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(By(vs.disXL())), speedXMSS);  ++_alienCount;
    ps->PatNoASnakeShoot(obsCount, currentObsX + vs.disXM(), speedXMSS);
    // O3: diagonals from the top and, faster, from the bottom, both at 1.2 W
    ps->PatDiagR(obsCount, MoveX(To(W(1.2))), speedXMSS);  ++_alienCount;
    ps->PatDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O4: hole columns, the first two open at mid-height, with cars on top
    Put(To(W(1.4)),   To(H(0.1)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.1)),   Keep,         Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleMid(obsCount, MoveX(To(W(1.9))), speedXMSS);
    Put(To(W(2.05)),  To(H(0.1)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleMid(obsCount, MoveX(To(W(2.1))), speedXMSS);
    Put(To(W(2.2)),   To(H(0.1)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(2.3))), speedXMSS);
    // O5: three more hole columns, robots on the top of the first two
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(1.2))), speedXMSS);
    Put(Keep,         Keep,         Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(1.6))), speedXMSS);
    Put(Keep,         Keep,         Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(1.7))), speedXMSS);
    // O6: fast line through the columns' gap, a Nimbet ahead of four robots
    Put(To(W(2)),     To(H(0.7)),   Nimbet(),     vs.speedXExL(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    Put(By(W(0.2)),   Keep,         Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   Keep,         Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   Keep,         Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   Keep,         Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    // O7: zigzag of robots on top and cars below
    Put(To(W(1.7)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(Keep,         To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(W(0.1)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.2)),   To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(W(0.1)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.1)),   To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(W(0.1)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.2)),   To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(By(W(0.1)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.1)),   To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    // O8: fast V pointing down
    ps->PatVDown(obsCount, MoveX(To(W(1.2))), vs.speedXL());  ++_alienCount;
    // O9: fast weaving line of nine at mid-height, its last light bulb set back
    Put(To(W(1.9)),   To(H(0.5)),   LightBulb(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   Nimbet(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(By(W(0.1)),   To(H(0.5)),   LightBulb(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   Nimbet(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(To(W(1.8)),   To(H(0.5)),   LightBulb(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    // O10: staggered row of the refill Nimbet and three washing machines, then a fast arrow
    Put(By(W(0.25)),  To(H(0.8)),   Refill(),     speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.25)),  To(H(0.57)),  WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.25)),  To(H(0.2)),   WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.25)),  To(H(0.57)),  WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_None());
    currentObsX = ps->PatArrowLeft(obsCount, MoveX(By(W(0.2))), vs.speedXL());  ++_alienCount;

    RandomSegment(40);

    // C1: rising line of TVs and robots, a diagonal from the bottom on its third
    Put(To(W(1.2)),   To(H(0.5)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.45)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.4)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    ps->PatDiagL(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    Put(By(W(0.2)),   To(H(0.35)),  Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.2)),   To(H(0.3)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.25)),  Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    // C2: row along the middle
    ps->PatStraightMid(obsCount, MoveX(By(W(0.2))), speedXMSS);  ++_alienCount;
    // C3: washing machines weaving wide near the top and the bottom, a Nimbet on each
    Put(By(W(0.2)),   To(H(0.15)),  WashingMac(), speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBig());
    Put(Keep,         Keep,         Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBig());  ++_alienCount;
    Put(By(W(0.4)),   To(H(0.85)),  WashingMac(), speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(Keep,         Keep,         Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBigAlt());  ++_alienCount;
    // C4: weaving line at mid-height, a Nimbet at its end
    Put(By(W(0.4)),   To(H(0.5)),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    // C5: prison formation, the refill Nimbet at its pace
    ps->PatNoAPBreak(obsCount, MoveX(To(W(2.3))), vs.speedXL());
    Put(To(W(1.5)),   To(H(0.7)),   Refill(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    // C6: two walls of three on one spot, and a snake-shoot grid
    ps->Pat3WallF(obsCount, MoveX(To(W(2))), speedXMSS);  ++_alienCount;
    ps->Pat3WallF(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    ps->PatNoASnakeShoot(obsCount, MoveX(To(W(1.7))), speedXMSS);
    // C7: walls of five and seven and an arrow, 0.3 W apart, fast pencils beside each
    ps->Pat5WallF(obsCount, MoveX(To(W(1.4))), speedXMSS);  ++_alienCount;
    Put(Keep,         To(H(0.8)),   Pencil(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.2)),   Pencil(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(By(W(0.3))), speedXMSS);  ++_alienCount;
    Put(Keep,         To(H(0.8)),   Pencil(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.2)),   Pencil(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    ps->PatArrowLeft(obsCount, MoveX(By(W(0.3))), speedXMSS);  ++_alienCount;
    Put(Keep,         To(H(0.8)),   Pencil(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.2)),   Pencil(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    MissionEnd();
}

void StageSixteen::Level6() {
    Header(0.2, 0.23);
    // O1: rising line of robots and TVs, a diagonal from the bottom on its third
    Put(To(W(1.2)),   To(H(0.5)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.2)),   To(H(0.45)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.4)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatDiagL(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    Put(By(W(0.2)),   To(H(0.35)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.3)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.25)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    // O2: wall of seven, its end taken, and a snake-shoot grid beyond it
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(By(vs.disXL())), speedXMSS);  ++_alienCount;
    ps->PatNoASnakeShoot(obsCount, currentObsX + vs.disXM(), speedXMSS);
    // O3: diagonals from the top and, faster, from the bottom, both at 1.2 W
    ps->PatDiagR(obsCount, MoveX(To(W(1.2))), speedXMSS);  ++_alienCount;
    ps->PatDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O4: hole columns, the first two open at mid-height, with cars on top
    Put(To(W(1.4)),   To(H(0.1)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.1)),   Keep,         Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleMid(obsCount, MoveX(To(W(1.9))), speedXMSS);
    Put(To(W(2.05)),  To(H(0.1)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleMid(obsCount, MoveX(To(W(2.1))), speedXMSS);
    Put(To(W(2.2)),   To(H(0.1)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(2.3))), speedXMSS);
    // O5: three more hole columns, robots on the top of the first two
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(1.2))), speedXMSS);
    Put(Keep,         Keep,         Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(1.6))), speedXMSS);
    Put(Keep,         Keep,         Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    ps->PatNoAFullHHoleDown(obsCount, MoveX(To(W(1.7))), speedXMSS);
    // O6: fast line through the columns' gap, a Nimbet ahead of four robots
    Put(To(W(2)),     To(H(0.7)),   Nimbet(),     vs.speedXExL(), -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    Put(By(W(0.2)),   Keep,         Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   Keep,         Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   Keep,         Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   Keep,         Robot(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    // O7: zigzag of robots on top and cars below, a washing machine weaving wide on each
    Put(To(W(1.7)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(Keep,         Keep,         WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_SnakeBigAlt());
    Put(Keep,         To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(Keep,         Keep,         WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_SnakeBig());
    Put(By(W(0.1)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(Keep,         Keep,         WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_SnakeBigAlt());
    Put(By(W(0.2)),   To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(Keep,         Keep,         WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_SnakeBig());
    Put(By(W(0.1)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(Keep,         Keep,         WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_SnakeBigAlt());
    Put(By(W(0.1)),   To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(Keep,         Keep,         WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_SnakeBig());
    Put(By(W(0.1)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(Keep,         Keep,         WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_SnakeBigAlt());
    Put(By(W(0.2)),   To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(Keep,         Keep,         WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_SnakeBig());
    Put(By(W(0.1)),   To(H(0.1)),   Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(Keep,         Keep,         WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_SnakeBigAlt());
    Put(By(W(0.1)),   To(H(0.9)),   Car(),        speedXMSS,       vs.rotateNo(), vs.movementY_Up());
    Put(Keep,         Keep,         WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_SnakeBig());
    // O8: fast V pointing down
    ps->PatVDown(obsCount, MoveX(To(W(1.2))), vs.speedXL());  ++_alienCount;
    // O9: fast weaving cluster at mid-height, its Nimbets on tissue boxes
    Put(To(W(1.9)),   To(H(0.5)),   LightBulb(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(Keep,         To(H(0.5)),   Nimbet(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(By(W(-0.1)),  To(H(0.5)),   LightBulb(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(Keep,         To(H(0.5)),   TissueBox(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(Keep,         To(H(0.5)),   Nimbet(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(By(W(0.05)),  To(H(0.5)),   LightBulb(),  vs.speedXL(),    vs.rotateNo(), vs.movementY_SnakeAlt());
    // O10: staggered row of three sofas and a washing machine, then a fast arrow
    Put(By(W(0.25)),  To(H(0.8)),   Sofa(),       speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.25)),  To(H(0.57)),  Sofa(),       speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.25)),  To(H(0.2)),   WashingMac(), speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.25)),  To(H(0.7)),   Sofa(),       speedXMSS,       vs.rotateM(),  vs.movementY_None());
    currentObsX = ps->PatArrowLeft(obsCount, MoveX(By(W(0.2))), vs.speedXL());  ++_alienCount;

    RandomSegment(40);

    // C1: rising line of TVs and robots, a diagonal from the bottom on its third
    Put(To(W(1.2)),   To(H(0.5)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.45)),  Tv(),         speedXMSS,       vs.rotateM(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.4)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    ps->PatDiagL(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    Put(By(W(0.2)),   To(H(0.35)),  Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    Put(By(W(0.2)),   To(H(0.3)),   Tv(),         speedXMSS,      -vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.25)),  Robot(),      speedXMSS,       vs.rotateNo(), vs.movementY_Drop());
    // C2: row along the middle
    ps->PatStraightMid(obsCount, MoveX(By(W(0.2))), speedXMSS);  ++_alienCount;
    // C3: washing machines weaving wide near the top and the bottom, a Nimbet on each
    Put(By(W(0.2)),   To(H(0.15)),  WashingMac(), speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBig());
    Put(Keep,         Keep,         Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBig());  ++_alienCount;
    Put(By(W(0.4)),   To(H(0.85)),  WashingMac(), speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(Keep,         Keep,         Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeBigAlt());  ++_alienCount;
    // C4: weaving line at mid-height with two pencils, a Nimbet at its end
    Put(By(W(0.4)),   To(H(0.5)),   LightBulb(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   Pencil(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   Pencil(),     speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   TissueBox(),  speedXMSS,       vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.5)),   Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    // C5: prison formation, the refill Nimbet at its pace
    ps->PatNoAPBreak(obsCount, MoveX(To(W(2.3))), vs.speedXL());
    Put(To(W(1.5)),   To(H(0.7)),   Refill(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    // C6: two walls of three on one spot, a hole column just left of them, and a snake-shoot grid
    ps->Pat3WallF(obsCount, MoveX(To(W(2))), speedXMSS);  ++_alienCount;
    ps->Pat3WallF(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    ps->PatNoAFullHHoleDown(obsCount, MoveX(By(W(-0.05))), speedXMSS);
    ps->PatNoASnakeShoot(obsCount, MoveX(To(W(1.7))), speedXMSS);
    // C7: walls of five and seven and an arrow, 0.3 W apart, fast pencils beside each
    ps->Pat5WallF(obsCount, MoveX(To(W(1.4))), speedXMSS);  ++_alienCount;
    Put(Keep,         To(H(0.8)),   Pencil(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.2)),   Pencil(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(By(W(0.3))), speedXMSS);  ++_alienCount;
    Put(Keep,         To(H(0.8)),   Pencil(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.2)),   Pencil(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    ps->PatArrowLeft(obsCount, MoveX(By(W(0.3))), speedXMSS);  ++_alienCount;
    Put(Keep,         To(H(0.8)),   Pencil(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.2)),   Pencil(),     vs.speedXL(),    vs.rotateNo(), vs.movementY_None());
    MissionEnd();
}

// clang-format on
