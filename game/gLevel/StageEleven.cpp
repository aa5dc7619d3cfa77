#include "gLevel/StageEleven.h"

void StageEleven::Put(Piece piece, double y, double speed, double rotation, int32_t movement) {
    Place(y, piece.kind, piece.poolNumber, speed, rotation, movement);
}

// clang-format off

void StageEleven::Level1() {
    MissionHeader(0.4, 0.45);
    // O1: the eggPlant line
                                      Put(EggPlant(),   H(0.44),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.71),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.62),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.26),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.35),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.88),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.12),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.57),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.08),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.97),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    // O2: the wall: a slow whisky, and a planet wall at its x
    currentObsX += vs.disXM();        Put(Whisky(),     H(0.1),           vs.speedXM(),                 vs.rotateNo(), vs.movementY_None());
                                      currentObsX = ps->Pat7WallStage(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O3: the eggPlant gate
    currentObsX += W(2);              Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.45),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
                                      Put(EggPlant(),   H(0.65),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.45),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
                                      Put(EggPlant(),   H(0.65),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    // O4: back to a Nimbet, then the box and the prison on the box's last column
    currentObsX -= W(1.7);            Put(Nimbet(),     H(0.5),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.disXExL();      currentObsX = ps->PatDownBox(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    currentObsX -= vs.disXM();        currentObsX = ps->PatNoAPBreak(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // O5: a Nimbet after the prison, a washing machine and two sofas
    currentObsX += vs.disXExL();      Put(Nimbet(),     H(0.64),          vs.speedXL() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.disXExL();      Put(WashingMac(), H(0.8),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(Sofa(),       H(0.1),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXM();        Put(Sofa(),       H(0.47),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());

    RandomStep(20);

    // C1: checker and snake-shoot grid
                                      currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
                                      currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // C2: the closing eggPlant line
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.88),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.12),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.57),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.08),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.97),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    MissionEnd();
}

void StageEleven::Level2() {
    MissionHeader(0.4, 0.45);
    // O1: the eggPlant line
                                      Put(EggPlant(),   H(0.44),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.71),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.62),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.26),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.35),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.88),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.12),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.57),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.08),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.97),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    // O2: the wall, at the tenth eggPlant's x
                                      Put(Whisky(),     H(0.1),           vs.speedXM(),                 vs.rotateNo(), vs.movementY_None());
                                      currentObsX = ps->Pat7WallStage(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O3: the eggPlant gate
    currentObsX += W(2);              Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.45),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
                                      Put(EggPlant(),   H(0.65),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.45),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
                                      Put(EggPlant(),   H(0.65),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    // O4: back to a Nimbet, the box, a second wall on its last column, and the prison
    currentObsX -= W(1.7);            Put(Nimbet(),     H(0.5),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.disXExL();      currentObsX = ps->PatDownBox(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
                                      currentObsX = ps->Pat7WallStage(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    currentObsX -= vs.disXM();        currentObsX = ps->PatNoAPBreak(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // O5: a Nimbet after the prison, a washing machine and two sofas
    currentObsX += vs.disXExL();      Put(Nimbet(),     H(0.64),          vs.speedXL() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX -= W(2);              Put(WashingMac(), H(0.8),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(Sofa(),       H(0.1),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXM();        Put(Sofa(),       H(0.47),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    // O6: two fridges, each on the first entry of a formation
                                      Put(Frige(),      H(0.1),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
                                      Put(Frige(),      H(0.1),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());

    RandomStep(20);

    // C1: checker and snake-shoot grid
                                      currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
                                      currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // C2: the closing eggPlant line, three slower Nimbets starting on its eggPlants
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.88),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
                                      Put(Nimbet(),     H(0.88),          vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.12),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
                                      Put(Nimbet(),     H(0.12),          vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.57),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.08),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
                                      Put(Nimbet(),     H(0.08),          vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.97),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    // C3: an arrow, then back to two hole columns on one x and a second arrow there
                                      ps->PatArrowLeft(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX -= W(1.5);            currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      ps->PatArrowLeft(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    MissionEnd();
}

void StageEleven::Level3() {
    MissionHeader(0.37, 0.45);
    // O1: the eggPlant line, four of them snaking
                                      Put(EggPlant(),   H(0.44),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.71),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.62),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.26),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.35),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.88),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.12),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.57),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.08),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.97),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    // O2: the wall, at the tenth eggPlant's x
                                      Put(Whisky(),     H(0.1),           vs.speedXM(),                 vs.rotateNo(), vs.movementY_None());
                                      currentObsX = ps->Pat7WallStage(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O3: the eggPlant gate, three of them snaking
    currentObsX += W(1.7);            Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.45),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                      Put(EggPlant(),   H(0.65),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.45),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeAlt());
                                      Put(EggPlant(),   H(0.65),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    // O4: back to a Nimbet, the box, a second wall M back from its end, and the prison
    currentObsX -= W(1.7);            Put(Nimbet(),     H(0.5),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.disXExL();      currentObsX = ps->PatDownBox(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    currentObsX -= vs.disXM();        currentObsX = ps->Pat7WallStage(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX -= vs.disXM();        currentObsX = ps->PatNoAPBreak(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // O5: a Nimbet after the prison, a washing machine and two sofas
    currentObsX += vs.disXExL();      Put(Nimbet(),     H(0.64),          vs.speedXL() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX -= W(2);              Put(WashingMac(), H(0.8),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(Sofa(),       H(0.1),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXM();        Put(Sofa(),       H(0.47),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    // O6: two fridges M apart, each on the first entry of a formation, and a refill Nimbet
    currentObsX += vs.disXM();        Put(Frige(),      H(0.1),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
    currentObsX -= vs.disXM();        Put(Frige(),      H(0.1),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      Put(Refill(),     H(0.5),           vs.speedXL() + vs.speedXSS(), vs.rotateM(),  vs.movementY_None());
    // O7: ten eggPlants stacked at mid-height, weaving by turns
    currentObsX += W(2);              Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());

    RandomStep(30);

    // C1: checker and snake-shoot grid
                                      currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
                                      currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // C2: the closing eggPlant line, two snaking, three slower Nimbets starting on its eggPlants
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.9),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
                                      Put(Nimbet(),     H(0.9),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      Put(Nimbet(),     H(0.5),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.57),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.08),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
                                      Put(Nimbet(),     H(0.08),          vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.97),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    // C3: an arrow, then back to five hole columns on one x
                                      ps->PatArrowLeft(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX -= W(1.5);            currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // C4: S on, a sixth hole column, and two arrows around a fast planet diagonal, all from one x
    currentObsX += vs.disXS();        ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      ps->PatArrowLeft(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
                                      ps->PatStageDiagL(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
                                      ps->PatArrowLeft(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    MissionEnd();
}

void StageEleven::Level4() {
    MissionHeader(0.35, 0.4);
    // O1: the eggPlant line, four of them snaking
                                      Put(EggPlant(),   H(0.44),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.71),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.62),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.26),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.35),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.88),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.12),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.57),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.08),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.97),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    // O2: the wall, at the tenth eggPlant's x
                                      Put(Whisky(),     H(0.1),           vs.speedXM(),                 vs.rotateNo(), vs.movementY_None());
                                      currentObsX = ps->Pat7WallStage(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O3: the eggPlant gate, three of them snaking
    currentObsX += W(1.7);            Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.45),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                      Put(EggPlant(),   H(0.65),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.45),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeAlt());
                                      Put(EggPlant(),   H(0.65),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    // O4: back to a Nimbet; a grid at 2 W, the box behind its start, a second wall and the prison
    currentObsX -= W(1.7);            Put(Nimbet(),     H(0.5),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX = W(2);               ps->Pat32X2(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX -= vs.disXExL();      currentObsX = ps->PatDownBox(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    currentObsX -= vs.disXM();        currentObsX = ps->Pat7WallStage(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX -= vs.disXM();        currentObsX = ps->PatNoAPBreak(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // O5: a Nimbet inside the prison's columns; a washing machine and two sofas at 2 W
    currentObsX -= 2 * vs.disXExL();  Put(Nimbet(),     H(0.64),          vs.speedXL() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX = W(2);               Put(WashingMac(), H(0.8),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(Sofa(),       H(0.1),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXM();        Put(Sofa(),       H(0.47),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    // O6: two fridges M apart, each on the first entry of a formation, and a refill Nimbet at 2 W
    currentObsX += vs.disXM();        Put(Frige(),      H(0.1),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
    currentObsX -= vs.disXM();        Put(Frige(),      H(0.1),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    currentObsX = W(2);               Put(Refill(),     H(0.5),           vs.speedXL() + vs.speedXSS(), vs.rotateM(),  vs.movementY_None());
    // O7: ten eggPlants stacked at 4 W, weaving by turns
    currentObsX += W(2);              Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
    // O8: a zigzag of seven fridges from 1.8 W
    currentObsX = W(1.8);             Put(Frige(),      H(0.8),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();        Put(Frige(),      H(0.2),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();        Put(Frige(),      H(0.8),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();        Put(Frige(),      H(0.2),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();        Put(Frige(),      H(0.8),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();        Put(Frige(),      H(0.2),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();        Put(Frige(),      H(0.8),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_SnakeBig());

    RandomStep(35);

    // C1: checker and snake-shoot grid
                                      currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
                                      currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // C2: the closing eggPlant line, two snaking, three slower Nimbets starting on its eggPlants
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.9),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
                                      Put(Nimbet(),     H(0.9),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      Put(Nimbet(),     H(0.5),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.57),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.08),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
                                      Put(Nimbet(),     H(0.08),          vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.97),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    // C3: an arrow, then back to five hole columns on one x
                                      ps->PatArrowLeft(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX -= W(1.5);            currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // C4: S on, a sixth hole column, two arrows, a hole column and a fast planet diagonal, all from one x
    currentObsX += vs.disXS();        ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      ps->PatArrowLeft(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
                                      ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      ps->PatStageDiagL(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
                                      ps->PatArrowLeft(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    MissionEnd();
}

void StageEleven::Level5() {
    MissionHeader(0.3, 0.35);
    // O1: the eggPlant line, four of them snaking
                                      Put(EggPlant(),   H(0.44),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.71),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.62),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.26),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.35),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.88),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.12),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.57),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.08),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.97),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    // O2: the wall, at the tenth eggPlant's x
                                      Put(Whisky(),     H(0.1),           vs.speedXM(),                 vs.rotateNo(), vs.movementY_None());
                                      currentObsX = ps->Pat7WallStage(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O3: the eggPlant gate, three of them snaking
    currentObsX += W(1.7);            Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.45),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                      Put(EggPlant(),   H(0.65),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.45),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeAlt());
                                      Put(EggPlant(),   H(0.65),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    // O4: back to a Nimbet; a grid at 2 W, the box behind its start, a second wall and the prison
    currentObsX -= W(1.7);            Put(Nimbet(),     H(0.5),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX = W(2);               ps->Pat32X2(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX -= vs.disXExL();      currentObsX = ps->PatDownBox(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    currentObsX -= vs.disXM();        currentObsX = ps->Pat7WallStage(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX -= vs.disXM();        currentObsX = ps->PatNoAPBreak(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // O5: a Nimbet inside the prison's columns; furniture at 2 W between two formations
    currentObsX -= 2 * vs.disXExL();  Put(Nimbet(),     H(0.64),          vs.speedXL() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX = W(2);               Put(WashingMac(), H(0.8),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(Sofa(),       H(0.1),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXM();        Put(Sofa(),       H(0.47),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(Frige(),      H(0.1),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
    currentObsX -= vs.disXM();        Put(Frige(),      H(0.1),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // O6: a turning refill Nimbet at 2 W
    currentObsX = W(2);               Put(Refill(),     H(0.5),           vs.speedXL() + vs.speedXSS(), vs.rotateM(),  vs.movementY_None());
    // O7: ten eggPlants stacked at 4 W, weaving by turns
    currentObsX += W(2);              Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
    // O8: a weaving fridge column from 1.8 W, the fourth a Nimbet
    currentObsX = W(1.8);             Put(Frige(),      H(0.8),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();        Put(Frige(),      H(0.2),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();        Put(Frige(),      H(0.8),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();        Put(Nimbet(),     H(0.2),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_SnakeBigAlt());  ++_alienCount;
    currentObsX += vs.disXS();        Put(Frige(),      H(0.8),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();        Put(Frige(),      H(0.2),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();        Put(Frige(),      H(0.8),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_SnakeBig());
    // O9: the fast run: a wave of five eggPlants and its Nimbet
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.2),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.43),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.77),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.86),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
                                      Put(Nimbet(),     H(0.32),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    // O10: a second wave and its turning Nimbet
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.25),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.4),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.69),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.54),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.9),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
                                      Put(Nimbet(),     H(0.62),          vs.speedXExL(),               -vs.rotateL(), vs.movementY_None());  ++_alienCount;
    // O11: a fire ball, two turning asteroids and a Nimbet
    currentObsX += vs.disXS();        Put(FireBall(),   H(0.33),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(Asteroid(),   H(0.13),          vs.speedXExL(),               vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXS();        Put(Asteroid(),   H(0.76),          vs.speedXExL(),               vs.rotateM(),  vs.movementY_None());
                                      Put(Nimbet(),     H(0.32),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    // O12: a third wave and its turning Nimbet
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.25),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.4),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.69),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.54),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.9),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
                                      Put(Nimbet(),     H(0.62),          vs.speedXExL(),               -vs.rotateL(), vs.movementY_None());  ++_alienCount;
    // O13: the tail of fire balls and asteroids
    currentObsX += vs.disXS();        Put(FireBall(),   H(0.54),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(Asteroid(),   H(0.13),          vs.speedXExL(),               vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXS();        Put(Asteroid(),   H(0.76),          vs.speedXExL(),               vs.rotateM(),  vs.movementY_None());
    currentObsX += vs.disXS();        Put(FireBall(),   H(0.44),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(Asteroid(),   H(0.78),          vs.speedXExL(),               vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXS();        Put(Asteroid(),   H(0.13),          vs.speedXExL(),               vs.rotateM(),  vs.movementY_None());
    currentObsX += vs.disXS();        Put(FireBall(),   H(0.65),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(Asteroid(),   H(0.33),          vs.speedXExL(),               vs.rotateL(),  vs.movementY_None());

    RandomStep(35);

    // C1: checker and snake-shoot grid
                                      currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
                                      currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // C2: three pairs on one point each, a fast eggPlant or refill Nimbet with a slower Nimbet
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.9),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
                                      Put(Nimbet(),     H(0.9),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();        Put(Refill(),     H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      Put(Nimbet(),     H(0.5),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.57),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.08),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
                                      Put(Nimbet(),     H(0.08),          vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.97),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    // C3: an arrow, then back to five hole columns on one x
                                      ps->PatArrowLeft(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX -= W(1.8);            currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // C4: S on, a sixth hole column, an arrow, a hole column and a diagonal from one x; an arrow L back
    currentObsX += vs.disXS();        ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      ps->PatArrowLeft(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
                                      ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      ps->PatStageDiagL(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    currentObsX -= vs.disXL();        ps->PatArrowLeft(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C5: three whisky columns of five, L apart
    currentObsX += vs.disXL();        Put(Whisky(),     H(0.15),          vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.25),          vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.35),          vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.45),          vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.55),          vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXL();        Put(Whisky(),     H(0.55),          vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.65),          vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.75),          vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.85),          vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.95),          vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXL();        Put(Whisky(),     H(0.35),          vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.45),          vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.65),          vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.75),          vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.85),          vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());
    // C6: the last Nimbet, the fastest entry
    currentObsX += vs.disXL();        Put(Nimbet(),     H(0.85),          2.5 * vs.speedXExL(),         vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    MissionEnd();
}

void StageEleven::Level6() {
    MissionHeader(0.3, 0.33);
    // O1: the eggPlant line, four of them snaking
                                      Put(EggPlant(),   H(0.44),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.71),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.62),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.26),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.35),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.88),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.12),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.57),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.08),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.97),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    // O2: the wall, at the tenth eggPlant's x
                                      Put(Whisky(),     H(0.1),           vs.speedXM(),                 vs.rotateNo(), vs.movementY_None());
                                      currentObsX = ps->Pat7WallStage(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O3: the eggPlant gate, three of them snaking
    currentObsX += W(1.7);            Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.45),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                      Put(EggPlant(),   H(0.65),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.45),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeAlt());
                                      Put(EggPlant(),   H(0.65),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    // O4: back to a Nimbet; a grid at 2 W, the box behind its start, a second wall and the prison
    currentObsX -= W(1.7);            Put(Nimbet(),     H(0.5),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX = W(2);               ps->Pat32X2(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX -= vs.disXExL();      currentObsX = ps->PatDownBox(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    currentObsX -= vs.disXM();        currentObsX = ps->Pat7WallStage(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX -= vs.disXM();        currentObsX = ps->PatNoAPBreak(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // O5: a Nimbet inside the prison's columns; furniture at 2 W between two formations
    currentObsX -= 2 * vs.disXExL();  Put(Nimbet(),     H(0.64),          vs.speedXL() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX = W(2);               Put(WashingMac(), H(0.8),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(Sofa(),       H(0.1),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXM();        Put(Sofa(),       H(0.47),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        Put(Frige(),      H(0.1),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
    currentObsX -= vs.disXM();        Put(Frige(),      H(0.1),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // O6: a turning refill Nimbet at 2 W
    currentObsX = W(2);               Put(Refill(),     H(0.5),           vs.speedXL() + vs.speedXSS(), vs.rotateM(),  vs.movementY_None());
    // O7: ten eggPlants stacked at 4 W, weaving by turns
    currentObsX += W(2);              Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBigAlt());
    // O8: a weaving fridge column from 1.8 W, the fourth a Nimbet
    currentObsX = W(1.8);             Put(Frige(),      H(0.8),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();        Put(Frige(),      H(0.2),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();        Put(Frige(),      H(0.8),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();        Put(Nimbet(),     H(0.2),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_SnakeBigAlt());  ++_alienCount;
    currentObsX += vs.disXS();        Put(Frige(),      H(0.8),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();        Put(Frige(),      H(0.2),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();        Put(Frige(),      H(0.8),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_SnakeBig());
    // O9: the fast run: a wave of five eggPlants
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.2),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.43),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.77),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.86),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    // O10: the fridge column again from 1.8 W, slower and all fridges; the wave's Nimbet at its end
    currentObsX = W(1.8);             Put(Frige(),      H(0.8),           vs.speedXM(),                 vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();        Put(Frige(),      H(0.2),           vs.speedXM(),                 vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();        Put(Frige(),      H(0.8),           vs.speedXM(),                 vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();        Put(Frige(),      H(0.2),           vs.speedXM(),                 vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();        Put(Frige(),      H(0.8),           vs.speedXM(),                 vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXS();        Put(Frige(),      H(0.2),           vs.speedXM(),                 vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXS();        Put(Frige(),      H(0.8),           vs.speedXM(),                 vs.rotateNo(), vs.movementY_SnakeBig());
                                      Put(Nimbet(),     H(0.32),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    // O11: a second wave and its turning Nimbet
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.25),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.4),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.69),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.54),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.9),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
                                      Put(Nimbet(),     H(0.62),          vs.speedXExL(),               -vs.rotateL(), vs.movementY_None());  ++_alienCount;
    // O12: a fire ball, two turning asteroids and a Nimbet
    currentObsX += vs.disXS();        Put(FireBall(),   H(0.33),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(Asteroid(),   H(0.13),          vs.speedXExL(),               vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXS();        Put(Asteroid(),   H(0.76),          vs.speedXExL(),               vs.rotateM(),  vs.movementY_None());
                                      Put(Nimbet(),     H(0.32),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    // O13: a third wave and its turning Nimbet
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.25),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.4),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.69),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.54),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();        Put(EggPlant(),   H(0.9),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
                                      Put(Nimbet(),     H(0.62),          vs.speedXExL(),               -vs.rotateL(), vs.movementY_None());  ++_alienCount;
    // O14: the tail of fire balls and asteroids, its first asteroid a step back
    currentObsX += vs.disXS();        Put(FireBall(),   H(0.54),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXS();        Put(Asteroid(),   H(0.13),          vs.speedXExL(),               vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXS();        Put(Asteroid(),   H(0.76),          vs.speedXExL(),               vs.rotateM(),  vs.movementY_None());
    currentObsX += vs.disXS();        Put(FireBall(),   H(0.44),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(Asteroid(),   H(0.78),          vs.speedXExL(),               vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXS();        Put(Asteroid(),   H(0.13),          vs.speedXExL(),               vs.rotateM(),  vs.movementY_None());
    currentObsX += vs.disXS();        Put(FireBall(),   H(0.65),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        Put(Asteroid(),   H(0.33),          vs.speedXExL(),               vs.rotateL(),  vs.movementY_None());

    RandomStep(35);

    // C1: checker and snake-shoot grid
                                      currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
                                      currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // C2: three pairs on one point each, a fast eggPlant or refill Nimbet with a slower Nimbet
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.9),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
                                      Put(Nimbet(),     H(0.9),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();        Put(Refill(),     H(0.5),           vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
                                      Put(Nimbet(),     H(0.5),           vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.57),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.08),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
                                      Put(Nimbet(),     H(0.08),          vs.speedXL(),                 vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();        Put(EggPlant(),   H(0.97),          vs.speedXExL(),               vs.rotateNo(), vs.movementY_None());
    // C3: an arrow, then back to five hole columns on one x
                                      ps->PatArrowLeft(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX -= W(1.8);            currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // C4: S on, a sixth hole column, an arrow, a hole column and a diagonal from one x; an arrow L back
    currentObsX += vs.disXS();        ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      ps->PatArrowLeft(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
                                      ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
                                      ps->PatStageDiagL(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    currentObsX -= vs.disXL();        ps->PatArrowLeft(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C5: five slower whisky columns of five, L apart
    currentObsX += vs.disXL();        Put(Whisky(),     H(0.15),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.25),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.35),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.45),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.55),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXL();        Put(Whisky(),     H(0.55),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.65),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.75),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.85),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.95),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXL();        Put(Whisky(),     H(0.35),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.45),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.65),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.75),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.85),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXL();        Put(Whisky(),     H(0.15),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.35),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.55),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.75),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.85),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXL();        Put(Whisky(),     H(0.2),           vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.3),           vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.4),           vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.5),           vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());
                                      Put(Whisky(),     H(0.8),           vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());
    // C6: five fast fire balls at mid-height, 1.5 W apart
                                      Put(FireBall(),   vs.screenHHalf(), 2 * vs.speedXExL(),           vs.rotateNo(), vs.movementY_None());
    currentObsX += W(1.5);            Put(FireBall(),   vs.screenHHalf(), 2 * vs.speedXExL(),           vs.rotateNo(), vs.movementY_None());
    currentObsX += W(1.5);            Put(FireBall(),   vs.screenHHalf(), 2 * vs.speedXExL(),           vs.rotateNo(), vs.movementY_None());
    currentObsX += W(1.5);            Put(FireBall(),   vs.screenHHalf(), 2 * vs.speedXExL(),           vs.rotateNo(), vs.movementY_None());
    currentObsX += W(1.5);            Put(FireBall(),   vs.screenHHalf(), 2 * vs.speedXExL(),           vs.rotateNo(), vs.movementY_None());
    MissionEnd();
}

// clang-format on
