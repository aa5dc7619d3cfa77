#include "gLevel/StageTwelve.h"

void StageTwelve::Put(Piece piece, double y, double speed, double rotation, int32_t movement) {
    Place(y, piece.kind, piece.poolNumber, speed, rotation, movement);
}

// clang-format off

void StageTwelve::Level1() {
    MissionHeader(0.4, 0.45);
    // O1: four diagonals climbing from the bottom
                                        currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O2: a turning washing machine high up, and a knot of three fireBirds at its x
    currentObsX += vs.disXM();          Put(WashingMac(), H(0.2),           vs.speedXL(),   -vs.rotateL(), vs.movementY_None());
                                        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
                                        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
                                        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());

    RandomStep(15);

    // C1: the walls
                                        currentObsX = ps->Pat7WallStage(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C2: a turning tv, and three fireBirds right of it, the last one back
    currentObsX += vs.disXM();          Put(Tv(),         H(0.3),           vs.speedXL(),   -vs.rotateM(), vs.movementY_None());
    currentObsX += 2 * vs.disXM();      Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= 2 * vs.disXM();      Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    MissionEnd();
}

void StageTwelve::Level2() {
    MissionHeader(0.3, 0.4);
    // O1: four diagonals climbing from the bottom
                                        currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O2: a turning washing machine high up, and a run of eight fireBirds built leftwards
    currentObsX += vs.disXM();          Put(WashingMac(), H(0.2),           vs.speedXL(),   -vs.rotateL(), vs.movementY_None());
    currentObsX += vs.disXL();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXL();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
                                        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
                                        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    // O3: a zigzag of five wheels, turning by turns
    currentObsX -= vs.disXL();          Put(Wheel(),      H(0.15),          vs.speedXL(),   -vs.rotateL(), vs.movementY_None());
                                        Put(Wheel(),      H(0.3),           vs.speedXL(),   vs.rotateL(),  vs.movementY_None());
                                        Put(Wheel(),      H(0.15),          vs.speedXL(),   -vs.rotateL(), vs.movementY_None());
    currentObsX += vs.disXS();          Put(Wheel(),      H(0.3),           vs.speedXL(),   vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXS();          Put(Wheel(),      H(0.15),          vs.speedXL(),   -vs.rotateL(), vs.movementY_None());
    // O4: a fast trio of Nimbets
    currentObsX += W(1);                Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();          Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();          Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;

    RandomStep(15);

    // C1: the walls
                                        currentObsX = ps->Pat7WallStage(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C2: a turning tv, and fireBirds at mid-height going back over their own points
    currentObsX += vs.disXM();          Put(Tv(),         H(0.3),           vs.speedXL(),   -vs.rotateM(), vs.movementY_None());
    currentObsX += vs.disXM();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX = W(2.7);               Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXExL();        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXM();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXExL();        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    // C3: a fast trio of Nimbets, the first on the last fireBird
                                        Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();          Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();          Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    MissionEnd();
}

void StageTwelve::Level3() {
    MissionHeader(0.27, 0.3);
    // O1: four diagonals climbing from the bottom
                                        currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O2: a turning washing machine high up, and a run of eight fireBirds built leftwards
    currentObsX += vs.disXM();          Put(WashingMac(), H(0.2),           vs.speedXL(),   -vs.rotateL(), vs.movementY_None());
    currentObsX += vs.disXL();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXL();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
                                        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
                                        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    // O3: a zigzag of five wheels, turning by turns
    currentObsX -= vs.disXL();          Put(Wheel(),      H(0.15),          vs.speedXL(),   -vs.rotateL(), vs.movementY_None());
                                        Put(Wheel(),      H(0.3),           vs.speedXL(),   vs.rotateL(),  vs.movementY_None());
                                        Put(Wheel(),      H(0.15),          vs.speedXL(),   -vs.rotateL(), vs.movementY_None());
    currentObsX += vs.disXS();          Put(Wheel(),      H(0.3),           vs.speedXL(),   vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXS();          Put(Wheel(),      H(0.15),          vs.speedXL(),   -vs.rotateL(), vs.movementY_None());
    // O4: a fast trio of Nimbets
    currentObsX += W(1);                Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();          Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();          Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    // O5: back at 1.2 W, two identical columns of signs
    currentObsX = W(1.2);               currentObsX = ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                        ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());

    RandomStep(30);

    // C1: the walls
                                        currentObsX = ps->Pat7WallStage(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C2: a turning tv, and fireBirds at mid-height going back over their own points
    currentObsX += vs.disXM();          Put(Tv(),         H(0.3),           vs.speedXL(),   -vs.rotateM(), vs.movementY_None());
    currentObsX += vs.disXM();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX = W(2.7);               Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXExL();        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXM();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXExL();        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    // C3: a fast trio of Nimbets, the first on the last fireBird
                                        Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();          Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();          Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    // C4: an asteroid diagonal going down, straight into a row along the bottom
    currentObsX -= 1.5 * vs.disXExL();  currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
                                        currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C5: four runs of five fireBirds from 2 W, at .7 and .3 by turns
    currentObsX = W(2);                 Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXExL();        Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXM();          Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXExL();        Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
                                        Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXSS();         Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXSS();         Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXSS();         Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    MissionEnd();
}

void StageTwelve::Level4() {
    MissionHeader(0.2, 0.27);
    // O1: four diagonals climbing from the bottom
                                        currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O2: a turning washing machine high up at the last diagonal's end
                                        Put(WashingMac(), H(0.2),           vs.speedXExL(), -vs.rotateL(), vs.movementY_None());
    // O3: two identical columns of signs at 2 W
    currentObsX = W(2);                 currentObsX = ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                        ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // O4: a run of eight fireBirds built leftwards from 2.8 W, the last three in a knot
    currentObsX = W(2.8);               Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXL();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
                                        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
                                        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    // O5: a zigzag of five wheels, turning by turns
    currentObsX -= vs.disXL();          Put(Wheel(),      H(0.15),          vs.speedXL(),   -vs.rotateL(), vs.movementY_None());
                                        Put(Wheel(),      H(0.3),           vs.speedXL(),   vs.rotateL(),  vs.movementY_None());
                                        Put(Wheel(),      H(0.15),          vs.speedXL(),   -vs.rotateL(), vs.movementY_None());
    currentObsX += vs.disXS();          Put(Wheel(),      H(0.3),           vs.speedXL(),   vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXS();          Put(Wheel(),      H(0.15),          vs.speedXL(),   -vs.rotateL(), vs.movementY_None());
    // O6: three Nimbets and two refill Nimbets built leftwards, a column of colas at the last
    currentObsX += vs.screenWHalf();    Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.disXL();          Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.disXL();          Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.disXL();          Put(Refill(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXL();          Put(Refill(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
                                        Put(Cola(),       H(0.18),          vs.speedXL(),   vs.rotateNo(), vs.movementY_None());
                                        Put(Cola(),       H(0.25),          vs.speedXL(),   vs.rotateNo(), vs.movementY_None());
                                        Put(Cola(),       H(0.8),           vs.speedXL(),   vs.rotateNo(), vs.movementY_None());
                                        Put(Cola(),       H(0.9),           vs.speedXL(),   vs.rotateNo(), vs.movementY_None());
    // O7: a snaking train of eight prison aliens from 3 W
    currentObsX = W(3);                 Put(Prison(),     vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(Prison(),     vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(Prison(),     vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(Prison(),     vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(Prison(),     vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(Prison(),     vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(Prison(),     vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXS();          Put(Prison(),     vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_Snake());

    RandomStep(30);

    // C1: the walls
                                        currentObsX = ps->Pat7WallStage(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C2: a turning tv, and fireBirds at mid-height going back over their own points
    currentObsX += vs.disXM();          Put(Tv(),         H(0.3),           vs.speedXExL(), -vs.rotateM(), vs.movementY_None());
                                        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX = W(2.4);               Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXExL();        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXM();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXExL();        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    // C3: a fast trio of Nimbets, the first on the last fireBird
                                        Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();          Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();          Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    // C4: an asteroid diagonal going down, straight into a row along the bottom
    currentObsX -= 1.5 * vs.disXExL();  currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
                                        currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C5: four runs of five fireBirds from 2 W, at .7 and .3 by turns
    currentObsX = W(2);                 Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXExL();        Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXM();          Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXExL();        Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
                                        Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXSS();         Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXSS();         Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXSS();         Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    MissionEnd();
}

void StageTwelve::Level5() {
    MissionHeader(0.2, 0.25);
    // O1: four diagonals climbing from the bottom
                                        currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O2: a turning washing machine high up at the last diagonal's end
                                        Put(WashingMac(), H(0.2),           vs.speedXExL(), -vs.rotateL(), vs.movementY_None());
    // O3: two identical columns of signs at 2 W
    currentObsX = W(2);                 currentObsX = ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                        ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // O4: a run of eight fireBirds built leftwards from 2.8 W, the last three in a knot
    currentObsX = W(2.8);               Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXL();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
                                        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
                                        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    // O5: a zigzag of five wheels, turning by turns
    currentObsX -= vs.disXL();          Put(Wheel(),      H(0.15),          vs.speedXL(),   -vs.rotateL(), vs.movementY_None());
                                        Put(Wheel(),      H(0.3),           vs.speedXL(),   vs.rotateL(),  vs.movementY_None());
                                        Put(Wheel(),      H(0.15),          vs.speedXL(),   -vs.rotateL(), vs.movementY_None());
    currentObsX += vs.disXS();          Put(Wheel(),      H(0.3),           vs.speedXL(),   vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXS();          Put(Wheel(),      H(0.15),          vs.speedXL(),   -vs.rotateL(), vs.movementY_None());
    // O6: three Nimbets and two refill Nimbets built leftwards, a column of colas at the last
    currentObsX += vs.screenWHalf();    Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.disXL();          Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.disXL();          Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.disXL();          Put(Refill(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXL();          Put(Refill(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
                                        Put(Cola(),       H(0.18),          vs.speedXL(),   vs.rotateNo(), vs.movementY_None());
                                        Put(Cola(),       H(0.25),          vs.speedXL(),   vs.rotateNo(), vs.movementY_None());
                                        Put(Cola(),       H(0.8),           vs.speedXL(),   vs.rotateNo(), vs.movementY_None());
                                        Put(Cola(),       H(0.9),           vs.speedXL(),   vs.rotateNo(), vs.movementY_None());
    // O7: a snaking train of eight prison aliens from 3 W
    currentObsX = W(3);                 Put(Prison(),     vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(Prison(),     vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(Prison(),     vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(Prison(),     vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(Prison(),     vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(Prison(),     vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(Prison(),     vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXS();          Put(Prison(),     vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_Snake());
    // O8: five fast wheels around a Nimbet
    currentObsX += vs.disXS();          Put(Wheel(),      H(0.15),          vs.speedXExL(), -vs.rotateL(), vs.movementY_None());
                                        Put(Wheel(),      H(0.3),           vs.speedXExL(), vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXS();          Put(Nimbet(),     H(0.3),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
                                        Put(Wheel(),      H(0.15),          vs.speedXExL(), -vs.rotateL(), vs.movementY_None());
    currentObsX += vs.disXS();          Put(Wheel(),      H(0.3),           vs.speedXExL(), vs.rotateL(),  vs.movementY_None());
                                        Put(Wheel(),      H(0.15),          vs.speedXExL(), -vs.rotateL(), vs.movementY_None());
    // O9: a planet wall at 2.7 W and a snake-shoot grid L to its left, both from their start
    currentObsX = W(2.7);               ps->Pat7WallStage(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX -= vs.disXL();          ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());

    RandomStep(30);

    // C1: the walls
                                        currentObsX = ps->Pat7WallStage(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C2: a turning tv, and fireBirds at mid-height going back over their own points
    currentObsX += vs.disXM();          Put(Tv(),         H(0.3),           vs.speedXExL(), -vs.rotateM(), vs.movementY_None());
                                        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX = W(2.4);               Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXExL();        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXM();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXExL();        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    // C3: a fast trio of Nimbets, the first on the last fireBird
                                        Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();          Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();          Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    // C4: an asteroid diagonal going down, straight into a row along the bottom
    currentObsX -= 1.5 * vs.disXExL();  currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
                                        currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C5: four runs of five fireBirds from 2 W, at .7 and .3 by turns
    currentObsX = W(2);                 Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXExL();        Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXM();          Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXExL();        Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
                                        Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXSS();         Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXSS();         Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXSS();         Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    // C6: five fireOcts, three in one column; knots of five fireBirds at .9, .7 and .5
    currentObsX += vs.disXS();          Put(FireOct(),    H(0.1),           vs.speedXL(),   vs.rotateNo(), vs.movementY_XAtk());
                                        Put(FireOct(),    H(0.5),           vs.speedXL(),   vs.rotateNo(), vs.movementY_XAtk());
                                        Put(FireOct(),    H(0.9),           vs.speedXL(),   vs.rotateNo(), vs.movementY_XAtk());
    currentObsX += vs.disXL();          Put(FireOct(),    H(0.3),           vs.speedXL(),   vs.rotateNo(), vs.movementY_XAtk());
    currentObsX += vs.disXS();          Put(FireOct(),    H(0.7),           vs.speedXL(),   vs.rotateNo(), vs.movementY_XAtk());
                                        Put(FireBird(),   H(0.9),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                        Put(FireBird(),   H(0.9),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                        Put(FireBird(),   H(0.9),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                        Put(FireBird(),   H(0.9),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                        Put(FireBird(),   H(0.9),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXM();          Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                        Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                        Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                        Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                        Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXM();          Put(FireBird(),   H(0.5),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                        Put(FireBird(),   H(0.5),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                        Put(FireBird(),   H(0.5),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                        Put(FireBird(),   H(0.5),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                        Put(FireBird(),   H(0.5),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    MissionEnd();
}

void StageTwelve::Level6() {
    MissionHeader(0.15, 0.19);
    // O1: four diagonals climbing from the bottom
                                        currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O2: a turning washing machine high up at the last diagonal's end
                                        Put(WashingMac(), H(0.2),           vs.speedXExL(), -vs.rotateL(), vs.movementY_None());
    // O3: two identical columns of signs at 2 W
    currentObsX = W(2);                 currentObsX = ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                        ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // O4: a run of eight fireBirds built leftwards from 2.8 W, the last three in a knot
    currentObsX = W(2.8);               Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXL();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
                                        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
                                        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    // O5: a zigzag of five wheels, turning by turns
    currentObsX -= vs.disXL();          Put(Wheel(),      H(0.15),          vs.speedXL(),   -vs.rotateL(), vs.movementY_None());
                                        Put(Wheel(),      H(0.3),           vs.speedXL(),   vs.rotateL(),  vs.movementY_None());
                                        Put(Wheel(),      H(0.15),          vs.speedXL(),   -vs.rotateL(), vs.movementY_None());
    currentObsX += vs.disXS();          Put(Wheel(),      H(0.3),           vs.speedXL(),   vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXS();          Put(Wheel(),      H(0.15),          vs.speedXL(),   -vs.rotateL(), vs.movementY_None());
    // O6: three Nimbets and two refill Nimbets built leftwards, a column of colas at the last
    currentObsX += vs.screenWHalf();    Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.disXL();          Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.disXL();          Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.disXL();          Put(Refill(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXL();          Put(Refill(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
                                        Put(Cola(),       H(0.18),          vs.speedXL(),   vs.rotateNo(), vs.movementY_None());
                                        Put(Cola(),       H(0.25),          vs.speedXL(),   vs.rotateNo(), vs.movementY_None());
                                        Put(Cola(),       H(0.8),           vs.speedXL(),   vs.rotateNo(), vs.movementY_None());
                                        Put(Cola(),       H(0.9),           vs.speedXL(),   vs.rotateNo(), vs.movementY_None());
    // O7: a snaking train of eight prison aliens from 3 W
    currentObsX = W(3);                 Put(Prison(),     vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(Prison(),     vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(Prison(),     vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(Prison(),     vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(Prison(),     vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(Prison(),     vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(Prison(),     vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXS();          Put(Prison(),     vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_Snake());
    // O8: five fast wheels around a Nimbet
    currentObsX += vs.disXS();          Put(Wheel(),      H(0.15),          vs.speedXExL(), -vs.rotateL(), vs.movementY_None());
                                        Put(Wheel(),      H(0.3),           vs.speedXExL(), vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXS();          Put(Nimbet(),     H(0.3),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
                                        Put(Wheel(),      H(0.15),          vs.speedXExL(), -vs.rotateL(), vs.movementY_None());
    currentObsX += vs.disXS();          Put(Wheel(),      H(0.3),           vs.speedXExL(), vs.rotateL(),  vs.movementY_None());
                                        Put(Wheel(),      H(0.15),          vs.speedXExL(), -vs.rotateL(), vs.movementY_None());
    // O9: a planet wall at 2.7 W and a snake-shoot grid L to its left, both from their start
    currentObsX = W(2.7);               ps->Pat7WallStage(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX -= vs.disXL();          ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());
    // O10: a wedge of fire balls over the grid, five columns S apart
                                        Put(FireBall(),   vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();          Put(FireBall(),   H(0.4),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
                                        Put(FireBall(),   H(0.6),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();          Put(FireBall(),   H(0.4),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
                                        Put(FireBall(),   H(0.6),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
                                        Put(FireBall(),   H(0.2),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
                                        Put(FireBall(),   H(0.8),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();          Put(FireBall(),   H(0.4),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
                                        Put(FireBall(),   H(0.6),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
                                        Put(FireBall(),   H(0.2),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
                                        Put(FireBall(),   H(0.8),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
                                        Put(FireBall(),   H(0.1),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
                                        Put(FireBall(),   H(0.9),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();          Put(FireBall(),   H(0.4),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());

    RandomStep(35);

    // C1: the walls
                                        currentObsX = ps->Pat7WallStage(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXM();          currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C2: a turning tv, and fireBirds at mid-height going back over their own points
    currentObsX += vs.disXM();          Put(Tv(),         H(0.3),           vs.speedXExL(), -vs.rotateM(), vs.movementY_None());
                                        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX = W(2.4);               Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXExL();        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXM();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXExL();        Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   vs.screenHHalf(), vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    // C3: a refill Nimbet and a Nimbet on the first fireBird of the run, a wheel, a Nimbet
    currentObsX += vs.disXS();          Put(Refill(),     vs.screenHHalf(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBig());
                                        Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();          Put(Wheel(),      H(0.5),           vs.speedXExL(), -vs.rotateM(), vs.movementY_None());
    currentObsX += vs.disXM();          Put(Nimbet(),     H(0.5),           vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    // C4: an asteroid diagonal going down, straight into a row along the bottom
    currentObsX -= 1.5 * vs.disXExL();  currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
                                        currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C5: four runs of five fireBirds from 2 W, at .7 and .3 by turns
    currentObsX = W(2);                 Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXExL();        Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXM();          Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXExL();        Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
                                        Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXSS();         Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXSS();         Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXSS();         Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    // C6: five fireOcts, three in one column; knots of five fireBirds at .9 and .7, a run at .5
    currentObsX += vs.disXS();          Put(FireOct(),    H(0.1),           vs.speedXL(),   vs.rotateNo(), vs.movementY_XAtk());
                                        Put(FireOct(),    H(0.5),           vs.speedXL(),   vs.rotateNo(), vs.movementY_XAtk());
                                        Put(FireOct(),    H(0.9),           vs.speedXL(),   vs.rotateNo(), vs.movementY_XAtk());
    currentObsX += vs.disXL();          Put(FireOct(),    H(0.3),           vs.speedXL(),   vs.rotateNo(), vs.movementY_XAtk());
    currentObsX += vs.disXS();          Put(FireOct(),    H(0.7),           vs.speedXL(),   vs.rotateNo(), vs.movementY_XAtk());
                                        Put(FireBird(),   H(0.9),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                        Put(FireBird(),   H(0.9),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                        Put(FireBird(),   H(0.9),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                        Put(FireBird(),   H(0.9),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                        Put(FireBird(),   H(0.9),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXM();          Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                        Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                        Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                        Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                        Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= vs.disXM();          Put(FireBird(),   H(0.5),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXSS();         Put(FireBird(),   H(0.5),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXSS();         Put(FireBird(),   H(0.5),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXSS();         Put(FireBird(),   H(0.5),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXSS();         Put(FireBird(),   H(0.5),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    // C7: the weaving chain of fireBirds, wheels and tvs
                                        Put(FireBird(),   H(0.5),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXM();          Put(FireBird(),   H(0.1),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXL();          Put(FireBird(),   H(0.8),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXL();          Put(FireBird(),   H(0.6),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();          Put(FireBird(),   H(0.3),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXM();          Put(Wheel(),      H(0.1),           vs.speedXL(),   vs.rotateM(),  vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(Tv(),         H(0.7),           vs.speedXL(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(Tv(),         H(0.4),           vs.speedXL(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(Wheel(),      H(0.6),           vs.speedXL(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(Wheel(),      H(0.3),           vs.speedXL(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(Wheel(),      H(0.1),           vs.speedXL(),   vs.rotateM(),  vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(FireBird(),   H(0.7),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXL();          Put(Tv(),         H(0.4),           vs.speedXL(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(Wheel(),      H(0.6),           vs.speedXL(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();          Put(Wheel(),      H(0.3),           vs.speedXL(),   vs.rotateNo(), vs.movementY_SnakeBig());
                                        Put(FireBird(),   H(0.5),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXM();          Put(FireBird(),   H(0.1),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();          Put(Wheel(),      H(0.8),           vs.speedXL(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                        Put(FireBird(),   H(0.6),           vs.speedXM(),   vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();          Put(Tv(),         H(0.3),           vs.speedXL(),   vs.rotateNo(), vs.movementY_SnakeBig());
    MissionEnd();
}

// clang-format on
