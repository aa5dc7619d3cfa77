#include "gLevel/StageNine.h"

// clang-format off

// ---- groups ----

// Kept unchanged by missions 1 to 6.
void StageNine::O1ToO2() {
    // O1: three slow attacking birds
    Put({                 .y = To(H(0.5)),  .piece = AtkBird(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.5)), .y = To(H(0.8)),  .piece = AtkBird(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.5)), .y = To(H(0.57)), .piece = AtkBird(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // O2: arrow, back at 1.5 W
    Form({.x = To(W(1.5)), .formation = PatArrowLeft, .speed = vs.speedXM()});
}

// O3 of missions 2 to 6: a snaking line of yattis, zig-zagging; from mission 3 on four more are
// appended with the same step and alternation.
void StageNine::O3(bool fourMore) {
    Put({.x = By(vs.screenWHalf()), .y = To(H(0.6)), .piece = Yatti(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.4)), .piece = Yatti(), .speed = vs.speedXM(), .rotation = vs.rotateS(),  .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.6)), .piece = Yatti(), .speed = vs.speedXM(), .rotation = vs.rotateS(),  .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.4)), .piece = Yatti(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.6)), .piece = Yatti(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.4)), .piece = Yatti(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_SnakeBig()});
    if (!fourMore) return;
    Put({.x = By(vs.disXM()),       .y = To(H(0.6)), .piece = Yatti(), .speed = vs.speedXM(), .rotation = vs.rotateS(),  .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.4)), .piece = Yatti(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.6)), .piece = Yatti(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.4)), .piece = Yatti(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_SnakeBig()});
}

// Kept unchanged by missions 1 to 6.
void StageNine::O4() {
    // O4: a row of five Nimbets at mid-height
    Put({.x = To(W(2.5)),     .y = To(vs.screenHHalf()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(vs.screenHHalf()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(vs.screenHHalf()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(vs.screenHHalf()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(vs.screenHHalf()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
}

// O5-O8 of every mission; the stair starts `stairStart` from the row's last Nimbet (mission 1:
// 1.5 W on, mission 2: 0.5 W on, from mission 3 on at its x).
void StageNine::O5ToO8(Step stairStart) {
    // O5: a stair of logs
    Put({.x = stairStart,     .y = To(H(0.1)), .piece = Log(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Log(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL()), .y = To(H(0.3)), .piece = Log(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = Log(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O6, O7: two columns of logs, each further back
    Put({.x = By(-W(0.5)),           .y = To(H(0.5)), .piece = Log(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                            .y = To(H(0.6)), .piece = Log(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                            .y = To(H(0.7)), .piece = Log(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.screenWHalf()), .y = To(H(0.8)), .piece = Log(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                            .y = To(H(0.9)), .piece = Log(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                            .y = To(H(0.8)), .piece = Log(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                            .y = To(H(0.7)), .piece = Log(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                            .y = To(H(0.6)), .piece = Log(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                            .y = To(H(0.5)), .piece = Log(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O8: a Nimbet guarded by three asteroids
    Put({.x = By(-(vs.disXL() + vs.disXSS())), .y = To(H(0.8)), .piece = Nimbet(),   .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.screenWHalf() * 0.25),    .y = To(H(0.8)), .piece = Asteroid(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                      .y = To(H(0.9)), .piece = Asteroid(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                      .y = To(H(0.8)), .piece = Asteroid(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Missions 3 to 6's O1-O10; the grid of O9 starts `gridStep` after O8's last asteroid
// (mission 3: disXExL, from mission 4 on disXM, closer in).
void StageNine::O1ToO10(double gridStep) {
    O1ToO2();
    // O3: a long snaking line of yattis, zig-zagging
    O3(true);
    O4();
    O5ToO8(Keep);
    // O9: grid of yattis and tissue boxes
    Form({.x = By(gridStep), .formation = Pat32X2, .speed = vs.speedXL()});
    // O10: a pair of very fast fire balls
    Put({.y = To(H(0.3)), .piece = FireBall(), .speed = vs.speedXL() * 2, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.y = To(H(0.7)), .piece = FireBall(), .speed = vs.speedXL() * 2, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// O11-O12 of missions 3 to 6 (and O20-O21 of mission 6): five Nimbets on one point `dx` back,
// then five at 0.7 H in three columns further back.
void StageNine::O11ToO12(double dx, double speed) {
    // O11: back, five Nimbets on one point
    Put({.x = By(dx), .y = To(H(0.3)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeBig()});
    Put({             .y = To(H(0.3)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeBig()});
    Put({             .y = To(H(0.3)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeBig()});
    Put({             .y = To(H(0.3)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeBig()});
    Put({             .y = To(H(0.3)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeBig()});
    // O12: further back, five Nimbets at 0.7 H in three columns
    Put({.x = By(-W(0.23)),   .y = To(H(0.7)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeBigAlt()});
    Put({                     .y = To(H(0.7)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXS()), .y = To(H(0.7)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeBigAlt()});
    Put({                     .y = To(H(0.7)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXS()), .y = To(H(0.7)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeBigAlt()});
}

// O13-O15 of missions 4 to 6; the box and the refill Nimbet run at `speed`.
void StageNine::O13ToO15(double speed) {
    // O13: four attacking birds, the last on the second's point
    Put({                       .y = To(vs.screenHHalf()), .piece = AtkBird(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXSS()),  .y = To(vs.screenHHalf()), .piece = AtkBird(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXSS()),  .y = To(vs.screenHHalf()), .piece = AtkBird(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(-vs.disXSS()), .y = To(vs.screenHHalf()), .piece = AtkBird(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // O14: stop-sign box near the top
    Form({.formation = PatBoxUp, .speed = speed});
    // O15: a refill Nimbet
    Put({.y = To(H(0.3)), .piece = Refill(), .speed = speed, .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
}

// O16-O18 of missions 5 and 6: a pair of TVs, then a wall of three at `wallX` and five hole
// columns on that x.
void StageNine::O16ToO18(double tvSpeed, double wallX, double wallSpeed) {
    // O16: a pair of TVs
    Put({.x = By(vs.disXM()), .y = To(H(0.5)), .piece = Tv(), .speed = tvSpeed, .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.6)), .piece = Tv(), .speed = tvSpeed, .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    // O17: wall of three, result dropped
    Form({.x = To(wallX), .formation = Pat3WallF, .speed = wallSpeed, .drop = true});
    // O18: five hole columns on that x, results dropped
    Form({.formation = PatNoAFullHHoleMid,  .speed = wallSpeed, .drop = true});
    Form({.formation = PatNoAFullHHoleMid,  .speed = wallSpeed, .drop = true});
    Form({.formation = PatNoAFullHHoleTop,  .speed = wallSpeed, .drop = true});
    Form({.formation = PatNoAFullHHoleMid,  .speed = wallSpeed, .drop = true});
    Form({.formation = PatNoAFullHHoleDown, .speed = wallSpeed, .drop = true});
}

// C1-C5 of missions 2 to 6; the second pair of diagonals starts `secondPairStep` on (missions 2
// and 3: a full screen, from mission 4 on 1.3 disXExL).
void StageNine::C1ToC5(double secondPairStep) {
    // C1: a refill Nimbet
    Put({.y = To(H(0.8)), .piece = Refill(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C2 to C5: two pairs of crossing diagonals of asteroids, results dropped
    Form({.x = By(vs.disXExL()),     .formation = PatDiagL, .speed = vs.speedXM() + vs.speedXSS(), .drop = true});
    Form({                           .formation = PatDiagR, .speed = vs.speedXM() + vs.speedXSS(), .drop = true});
    Form({.x = By(secondPairStep),   .formation = PatDiagL, .speed = vs.speedXM() + vs.speedXSS(), .drop = true});
    Form({                           .formation = PatDiagR, .speed = vs.speedXM() + vs.speedXSS(), .drop = true});
}

// Kept unchanged by missions 2, 3 and 4.
void StageNine::C6ToC10() {
    // C6, C7: wide diagonal of yattis and a wall of five at one x, results dropped
    Form({.x = By(W(1.2)), .formation = PatNoAFullHDiag2L, .speed = vs.speedXL(), .drop = true});
    Form({                 .formation = Pat5WallF,         .speed = vs.speedXL(), .drop = true});
    C8ToC10(vs.speedXL());
}

// C8-C10 of missions 2 to 6, every entry at `speed`.
void StageNine::C8ToC10(double speed) {
    // C8: checker of planet obstacles, result dropped
    Form({.x = By(vs.disXL()), .formation = PatStageChecker, .speed = speed, .drop = true});
    // C9: washing machines with a yatti, a bird and a Nimbet
    Put({.x = By(vs.screenWFull()), .y = To(H(0.5)),  .piece = WashingMac(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(H(0.28)), .piece = Yatti(),      .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL()),       .y = To(H(0.6)),  .piece = WashingMac(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(H(0.4)),  .piece = AtkBird(),    .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.6)),  .piece = Nimbet(),     .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    // C10: far back, a washing machine and a still yatti
    Put({.x = By(-W(1.5)),  .y = To(H(0.5)),  .piece = WashingMac(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-W(0.55)), .y = To(H(0.28)), .piece = Yatti(),      .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// C6-C17 of missions 5 and 6; C6 to C10 run at `speed`, the checker of C13 at `checkerSpeed`.
void StageNine::C6ToC17(double speed, double checkerSpeed) {
    // C6: wide diagonal of yattis on the same x, result dropped
    Form({.formation = PatNoAFullHDiag2L, .speed = speed, .drop = true});
    // C7: wall of five, result dropped
    Form({.x = By(vs.screenWHalf()), .formation = Pat5WallF, .speed = speed, .drop = true});
    C8ToC10(speed);
    // C11, C12: two grids of specials, the second a disXS back, results dropped
    Form({                      .formation = PatNoASnakeShoot, .speed = vs.speedXL() + vs.speedXSS(), .drop = true});
    Form({.x = By(-vs.disXS()), .formation = PatNoASnakeShoot, .speed = vs.speedXL() + vs.speedXSS(), .drop = true});
    // C13, C14: a checker and a fast diagonal of yattis on the second grid, results dropped
    Form({.formation = PatStageChecker,   .speed = checkerSpeed,   .drop = true});
    Form({.formation = PatNoAFullHDiag2M, .speed = vs.speedXExL(), .drop = true});
    // C15 to C17: a hole column, a diagonal and a hole column, results dropped
    Form({.x = By(vs.disXL()), .formation = PatNoAFullHHoleMid, .speed = vs.speedXExL(), .drop = true});
    Form({                     .formation = PatNoAFullHDiag2M,  .speed = vs.speedXExL(), .drop = true});
    Form({.x = By(vs.disXL()), .formation = PatNoAFullHHoleMid, .speed = vs.speedXExL(), .drop = true});
}

// ---- missions ----

void StageNine::Level1() {
    MissionHeader(0.4, 0.45, vs.screenHHalf());
    O1ToO2();
    // O3: a snaking line of yattis
    Put({.x = By(vs.screenWHalf()), .y = To(H(0.6)), .piece = Yatti(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.4)), .piece = Yatti(), .speed = vs.speedXM(), .rotation = vs.rotateS(),  .movement = vs.movementY_SnakeBig()});
    Put({.x = By(2 * vs.disXM()),   .y = To(H(0.4)), .piece = Yatti(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeBig()});
    Put({.x = By(2 * vs.disXM()),   .y = To(H(0.4)), .piece = Yatti(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_SnakeBig()});
    O4();
    // O5-O8: the stair 1.5 W on from the row's last Nimbet, log columns, a guarded Nimbet
    O5ToO8(By(W(1.5)));

    RandomStep(15);

    // C1: a refill Nimbet
    Put({.y = To(H(0.8)), .piece = Refill(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C2, C3: two crossing diagonals of asteroids at one x
    Form({.x = By(vs.disXExL()), .formation = PatDiagL, .speed = vs.speedXM() + vs.speedXSS(), .drop = true});
    Form({                       .formation = PatDiagR, .speed = vs.speedXM() + vs.speedXSS()});
    // C4: wide diagonal of yattis
    Form({.x = By(vs.disXM()), .formation = PatNoAFullHDiag2L, .speed = vs.speedXL()});
    // C5: wall of five, result dropped
    Form({.x = By(vs.disXM()), .formation = Pat5WallF, .speed = vs.speedXL(), .drop = true});
    MissionEnd();
}

void StageNine::Level2() {
    MissionHeader(0.4, 0.45, vs.screenHHalf());
    O1ToO2();
    // O3: a snaking line of yattis, zig-zagging
    O3(false);
    O4();
    // O5-O8: the stair 0.5 W on from the row's last Nimbet, log columns, a guarded Nimbet
    O5ToO8(By(W(0.5)));
    // O9: grid of yattis and tissue boxes
    Form({.x = By(vs.disXExL()), .formation = Pat32X2, .speed = vs.speedXL()});

    RandomStep(20);

    C1ToC5(vs.screenWFull());
    C6ToC10();
    MissionEnd();
}

void StageNine::Level3() {
    MissionHeader(0.4, 0.45, vs.screenHHalf());
    O1ToO10(vs.disXExL());
    O11ToO12(-W(0.3), vs.speedXM() + vs.speedXSS());
    // O13: two attacking birds
    Put({                      .y = To(vs.screenHHalf()), .piece = AtkBird(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXSS()), .y = To(vs.screenHHalf()), .piece = AtkBird(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // O14: stop-sign box near the top
    Form({.formation = PatBoxUp, .speed = vs.speedXM() + vs.speedXSS()});
    // O15: a refill Nimbet
    Put({.y = To(H(0.3)), .piece = Refill(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});

    RandomStep(20);

    C1ToC5(vs.screenWFull());
    C6ToC10();
    // C11, C12: two grids of specials on one x, results dropped
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXL() + vs.speedXSS(), .drop = true});
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXL() + vs.speedXSS(), .drop = true});
    MissionEnd();
}

void StageNine::Level4() {
    MissionHeader(0.4, 0.45, vs.screenHHalf());
    O1ToO10(vs.disXM());
    O11ToO12(-W(0.3), vs.speedXM() + vs.speedXSS());
    O13ToO15(vs.speedXM() + vs.speedXSS());

    RandomStep(20);

    C1ToC5(1.3 * vs.disXExL());
    C6ToC10();
    // C11, C12: two grids of specials, the second a disXS back, results dropped
    Form({                      .formation = PatNoASnakeShoot, .speed = vs.speedXL() + vs.speedXSS(), .drop = true});
    Form({.x = By(-vs.disXS()), .formation = PatNoASnakeShoot, .speed = vs.speedXL() + vs.speedXSS(), .drop = true});
    MissionEnd();
}

void StageNine::Level5() {
    MissionHeader(0.35, 0.4, vs.screenHHalf());
    O1ToO10(vs.disXM());
    // O11-O12: as mission 4's, fast, starting 0.7 W back
    O11ToO12(-W(0.7), vs.speedXL());
    O13ToO15(vs.speedXM() + vs.speedXSS());
    // O16-O18: a pair of TVs, a wall of three at 2.7 W, five hole columns on that x
    O16ToO18(vs.speedXL(), W(2.7), vs.speedXL());

    RandomStep(25);

    C1ToC5(1.3 * vs.disXExL());
    // C6-C17: diagonal and wall, checker, washing machines, grids, fast checker and diagonals
    C6ToC17(vs.speedXL(), vs.speedXExL());
    MissionEnd();
}

void StageNine::Level6() {
    MissionHeader(0.3, 0.35, vs.screenHHalf());
    O1ToO10(vs.disXM());
    O11ToO12(-W(0.7), vs.speedXExL());
    O13ToO15(vs.speedXL() + vs.speedXSS());
    // O16-O18: a pair of fast TVs, a wall of three at 2.5 W, five hole columns on that x
    O16ToO18(vs.speedXExL(), W(2.5), vs.speedXL() + vs.speedXSS());
    // O19: a fast TV in the columns' lower gap
    Put({.y = To(H(0.7)), .piece = Tv(), .speed = vs.speedXExL(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    // O20-O21: back, five fast Nimbets on one point, and five at 0.7 H in three columns
    O11ToO12(-W(0.7), vs.speedXExL());

    RandomStep(25);

    C1ToC5(1.3 * vs.disXExL());
    // C6-C17: as mission 5's, C6 to C10 and the checker at speedXL + speedXSS
    C6ToC17(vs.speedXL() + vs.speedXSS(), vs.speedXL() + vs.speedXSS());
    // C18: a fast grid of specials, result dropped
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXExL(), .drop = true});
    // C19: back, six hole columns a disXS apart, results dropped
    Form({.x = By(-2 * vs.disXExL()), .formation = PatNoAFullHHoleMid,  .speed = vs.speedXL() + vs.speedXSS(), .drop = true});
    Form({.x = By(vs.disXS()),        .formation = PatNoAFullHHoleTop,  .speed = vs.speedXL() + vs.speedXSS(), .drop = true});
    Form({.x = By(vs.disXS()),        .formation = PatNoAFullHHoleTop,  .speed = vs.speedXL() + vs.speedXSS(), .drop = true});
    Form({.x = By(vs.disXS()),        .formation = PatNoAFullHHoleTop,  .speed = vs.speedXL() + vs.speedXSS(), .drop = true});
    Form({.x = By(vs.disXS()),        .formation = PatNoAFullHHoleDown, .speed = vs.speedXL() + vs.speedXSS(), .drop = true});
    Form({.x = By(vs.disXS()),        .formation = PatNoAFullHHoleDown, .speed = vs.speedXL() + vs.speedXSS(), .drop = true});
    MissionEnd();
}

// clang-format on
