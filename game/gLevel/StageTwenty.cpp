#include "gLevel/StageTwenty.h"

void StageTwenty::Header(double a, double b) {
    MissionHeader(a, b);
    // Every mission of the planet starts its cursor at disYM; the base leaves y alone.
    currentObsY = vs.disYM();
}

void StageTwenty::Put(double dx, double y, Piece piece, double speed, double rotation,
                      int32_t movement) {
    currentObsX += dx;
    Place(y, piece.kind, piece.poolNumber, speed, rotation, movement);
}

// clang-format off

void StageTwenty::Level1() {
    Header(0.3, 0.3);
    // G1: four stacked traffic pairs, each with an attacker disXM to its right
    Put(0,           vs.disYM(),     Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,           vs.disYM(),     Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),  vs.disYM(),     Vorgak(),  vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM(),  3 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,           3 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),  3 * vs.disYM(), RoboE(),   vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(-vs.disXM(), 5 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,           5 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),  5 * vs.disYM(), RoboE(),   vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(vs.disXM(),  vs.disYM(),     Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,           vs.disYM(),     Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),  vs.disYM(),     Vorgak(),  vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    // G2: lattice of five columns, a Nimbet at the foot of the middle one
    currentObsX = 7 * vs.disXExL();
    Put(0,          vs.disYS(),       Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,          4.3 * vs.disYS(), RoboE(),    vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(0,          7.6 * vs.disYS(), Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(), 0.9 * vs.disYL(), Asteroid(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,          2.3 * vs.disYL(), Asteroid(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(), vs.disYS(),       Vorgak(),   vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(0,          4.3 * vs.disYS(), Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,          7.6 * vs.disYS(), Nimbet(),   vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXM(), 0.9 * vs.disYL(), Asteroid(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,          2.3 * vs.disYL(), Asteroid(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(), vs.disYS(),       Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,          4.3 * vs.disYS(), RoboE(),    vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(0,          7.6 * vs.disYS(), Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    // G3: row of five Vorgaks, two pairs stacked
    currentObsX = 6 * vs.disXExL();
    Put(0,                 vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.5 * vs.disXM(),  vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(0,                 vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.35 * vs.disXM(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(0,                 vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    // G4: prison row, three stacked, the second Nimbet inside it
    currentObsX = 5 * vs.disXExL();
    Put(0,                 2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),        2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(-1.7 * vs.disXS(), 2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),        2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(-vs.disXS(),       2 * vs.disYL(), Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(0.7 * vs.disXM(),  2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0.6 * vs.disXM(),  2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,                 2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,                 2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0.7 * vs.disXM(),  2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    // G5: four snaking light bulbs
    currentObsX = 5 * vs.disXExL();
    Put(0,                vs.disYM(), Bulb(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,                vs.disYM(), Bulb(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0.5 * vs.disXM(), vs.disYM(), Bulb(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0.2 * vs.disXM(), vs.disYM(), Bulb(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    // G6: second prison row, its first alien turning
    currentObsX = 5.8 * vs.disXExL();
    Put(0,                 2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateM(),  vs.movementY_None());
    Put(2 * vs.disXS(),    2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(2 * vs.disXS(),    2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),        2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),        2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(-vs.disXM(),       2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXSS(),       2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(1.2 * vs.disXS(),  2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(1.2 * vs.disXS(),  2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(-0.8 * vs.disXS(), 2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    // G7: box opening upward
    currentObsX = 4 * vs.disXExL();
    ps->PatUpBox(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G8: snaking specials
    currentObsX = 7 * vs.disXExL();
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // G9: checker of attackers
    currentObsX = 5 * vs.disXExL();
    currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM());  ++_alienCount;

    RandomStep(35);

    // G10: two top rows, from the random step's 1.2 W
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G11: fast stop-sign box
    currentObsX = 9 * vs.disXExL();
    ps->PatBoxDown(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // G12: two more top rows
    currentObsX = 10 * vs.disXExL();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G13: refill Nimbet
    currentObsX = 3.8 * vs.disXExL();
    Put(0, Hh + vs.disYS(), Refill(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    // G14: a Nimbet and three roboE
    currentObsX = 9 * vs.disXExL();
    Put(0,                 Hh + vs.disYS(),                    Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),        Hh + vs.disYS(),                    RoboE(),  vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(-1.3 * vs.disXM(), Hh + vs.disYS() - 1.4 * vs.disYS(), RoboE(),  vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(-vs.disXM(),       Hh + vs.disYS() + 1.4 * vs.disYS(), RoboE(),  vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    // G15: two diagonals from one x
    currentObsX = 8 * vs.disXExL();
    ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    ps->PatNoAFullHDiag1L(obsCount, currentObsX, vs.speedXM());
    MissionEnd();
}

void StageTwenty::Level2() {
    Header(0.3, 0.3);
    // G1: four stacked traffic pairs, each with an attacker disXM to its right
    Put(0,           vs.disYM(),     Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,           vs.disYM(),     Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),  vs.disYM(),     Vorgak(),  vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM(),  3 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,           3 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),  3 * vs.disYM(), RoboE(),   vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(-vs.disXM(), 5 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,           5 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),  5 * vs.disYM(), RoboE(),   vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(vs.disXM(),  vs.disYM(),     Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,           vs.disYM(),     Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),  vs.disYM(),     Vorgak(),  vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    // G2: lattice of five columns, a Nimbet at the foot of the middle one
    currentObsX = 7 * vs.disXExL();
    Put(0,          vs.disYS(),       Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,          4.3 * vs.disYS(), RoboE(),    vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(0,          7.6 * vs.disYS(), Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(), 0.9 * vs.disYL(), Asteroid(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,          2.3 * vs.disYL(), Asteroid(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(), vs.disYS(),       Vorgak(),   vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(0,          4.3 * vs.disYS(), Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,          7.6 * vs.disYS(), Nimbet(),   vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXM(), 0.9 * vs.disYL(), Asteroid(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,          2.3 * vs.disYL(), Asteroid(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(), vs.disYS(),       Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,          4.3 * vs.disYS(), RoboE(),    vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(0,          7.6 * vs.disYS(), Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    // G3: row of five Vorgaks, two pairs stacked
    currentObsX = 6 * vs.disXExL();
    Put(0,                 vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.5 * vs.disXM(),  vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(0,                 vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.35 * vs.disXM(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(0,                 vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    // G4: prison row, three stacked, the second Nimbet inside it
    currentObsX = 5 * vs.disXExL();
    Put(0,                 2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),        2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(-1.7 * vs.disXS(), 2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),        2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(-vs.disXS(),       2 * vs.disYL(), Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(0.7 * vs.disXM(),  2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0.6 * vs.disXM(),  2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,                 2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,                 2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0.7 * vs.disXM(),  2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    // G5: four snaking light bulbs
    currentObsX = 5 * vs.disXExL();
    Put(0,                vs.disYM(), Bulb(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,                vs.disYM(), Bulb(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0.5 * vs.disXM(), vs.disYM(), Bulb(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0.2 * vs.disXM(), vs.disYM(), Bulb(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    // G6: second prison row, its first alien turning
    currentObsX = 5.8 * vs.disXExL();
    Put(0,                 2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateM(),  vs.movementY_None());
    Put(2 * vs.disXS(),    2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(2 * vs.disXS(),    2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),        2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),        2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(-vs.disXM(),       2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXSS(),       2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(1.2 * vs.disXS(),  2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(1.2 * vs.disXS(),  2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(-0.8 * vs.disXS(), 2 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    // G7: box opening upward
    currentObsX = 4 * vs.disXExL();
    ps->PatUpBox(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G8: snaking specials
    currentObsX = 7 * vs.disXExL();
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // G9: checker of attackers
    currentObsX = 5 * vs.disXExL();
    currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G16: row of five Vorgaks
    currentObsX = 8 * vs.disXExL();
    Put(0,                vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXS(),       vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.2 * vs.disXS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.3 * vs.disXS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.3 * vs.disXS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    // G17: zigzag of five Nimbets
    currentObsX = 7 * vs.disXExL();
    Put(0,                H(0.5),              Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(1.2 * vs.disXS(), H(0.5) + vs.disYS(), Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),       H(0.5),              Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),       H(0.5) + vs.disYS(), Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),       H(0.5),              Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    // G18: diagonal of roboE
    currentObsX = 8.3 * vs.disXExL();
    ps->PatNoAFullHDiag1L(obsCount, currentObsX, vs.speedXM());
    // G19: three roboE close together
    currentObsX = 7 * vs.disXExL();
    Put(0,           vs.disYS(), RoboE(), vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(vs.disXSS(), vs.disYS(), RoboE(), vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(vs.disXSS(), vs.disYS(), RoboE(), vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    // G20: fast diagonal far out
    currentObsX = 13 * vs.disXExL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;

    RandomStep(45);

    // G10: two top rows, from the random step's 1.2 W
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G11: fast stop-sign box
    currentObsX = 9 * vs.disXExL();
    ps->PatBoxDown(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // G12: two more top rows
    currentObsX = 10 * vs.disXExL();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G13: refill Nimbet, faster
    currentObsX = 3.8 * vs.disXExL();
    Put(0, Hh + vs.disYS(), Refill(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    // G21: fast traffic and wheels around a Nimbet, running backwards
    currentObsX = 9 * vs.disXExL();
    Put(0,                   Hh + vs.disYS(),                    Traffic(), vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(-1.4 * vs.disXS(),   Hh + vs.disYS() + 1.5 * vs.disYM(), Wheel(),   vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(-1.4 * vs.disXExL(), Hh + vs.disYS() + 1.5 * vs.disYM(), Nimbet(),  vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),          Hh + vs.disYS(),                    Traffic(), vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(-2 * vs.disXExL(),   Hh + vs.disYS() + 1.5 * vs.disYM(), Wheel(),   vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    // G14: a Nimbet and three roboE, nearer
    currentObsX = 4 * vs.disXExL();
    Put(0,                 Hh + vs.disYS(),                    Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),        Hh + vs.disYS(),                    RoboE(),  vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(-1.3 * vs.disXM(), Hh + vs.disYS() - 1.4 * vs.disYS(), RoboE(),  vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(-0.5 * vs.disXM(), Hh + vs.disYS() + 1.4 * vs.disYS(), RoboE(),  vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    // G15: two diagonals from one x
    currentObsX = 6 * vs.disXExL();
    ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    ps->PatNoAFullHDiag1L(obsCount, currentObsX, vs.speedXM());
    // G22: middle row
    currentObsX = 6 * vs.disXExL();
    ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G23: three hole columns stacked, fastest
    currentObsX = 10 * vs.disXExL();
    ps->PatNoAFullHHoleMid(obsCount, currentObsX, 1.3 * vs.speedXExL());
    ps->PatNoAFullHHoleMid(obsCount, currentObsX, 1.3 * vs.speedXExL());
    ps->PatNoAFullHHoleMid(obsCount, currentObsX, 1.3 * vs.speedXExL());
    // G24: wall of seven
    currentObsX = 5 * vs.disXExL();
    ps->Pat7WallStage(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G25: a roboE and a line of six spinning light bulbs
    currentObsX = 6 * vs.disXExL();
    Put(0,           1.5 * vs.disYL(), RoboE(), vs.speedXM(), vs.rotateNo(),    vs.movementY_XAtk());
    Put(vs.disXSS(), 1.5 * vs.disYL(), Bulb(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());
    Put(vs.disXSS(), 1.5 * vs.disYL(), Bulb(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());
    Put(vs.disXSS(), 1.5 * vs.disYL(), Bulb(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());
    Put(vs.disXSS(), 1.5 * vs.disYL(), Bulb(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());
    Put(vs.disXSS(), 1.5 * vs.disYL(), Bulb(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());
    Put(vs.disXSS(), 1.5 * vs.disYL(), Bulb(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());
    // G26: the same line, higher
    currentObsX = 6.5 * vs.disXExL();
    Put(0,           vs.disYM(), RoboE(), vs.speedXM(), vs.rotateNo(),    vs.movementY_XAtk());
    Put(vs.disXSS(), vs.disYM(), Bulb(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());
    Put(vs.disXSS(), vs.disYM(), Bulb(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());
    Put(vs.disXSS(), vs.disYM(), Bulb(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());
    Put(vs.disXSS(), vs.disYM(), Bulb(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());
    Put(vs.disXSS(), vs.disYM(), Bulb(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());
    Put(vs.disXSS(), vs.disYM(), Bulb(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());
    // G27: the line folded back, low
    currentObsX = 6 * vs.disXExL();
    Put(0,            2.4 * vs.disYL(), RoboE(), vs.speedXM(), vs.rotateNo(),    vs.movementY_XAtk());
    Put(vs.disXSS(),  2.4 * vs.disYL(), Bulb(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());
    Put(-vs.disXM(),  2.4 * vs.disYL(), Bulb(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());
    Put(vs.disXSS(),  2.4 * vs.disYL(), Bulb(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());
    Put(vs.disXSS(),  2.4 * vs.disYL(), Bulb(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());
    Put(-vs.disXM(),  2.4 * vs.disYL(), Bulb(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());
    Put(-vs.disXSS(), 2.4 * vs.disYL(), Bulb(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());
    MissionEnd();
}

void StageTwenty::Level3() {
    Header(0.3, 0.3);
    // G1: four stacked traffic pairs, each with an attacker disXM to its right
    Put(0,           vs.disYM(),     Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,           vs.disYM(),     Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),  vs.disYM(),     Vorgak(),  vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM(),  3 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,           3 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),  3 * vs.disYM(), RoboE(),   vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(-vs.disXM(), 5 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,           5 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),  5 * vs.disYM(), RoboE(),   vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(vs.disXM(),  vs.disYM(),     Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,           vs.disYM(),     Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),  vs.disYM(),     Vorgak(),  vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    // G2: the lattice weaving, upper of each pair Snake, lower SnakeAlt
    currentObsX = 7 * vs.disXExL();
    Put(0,          vs.disYS(),       Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,          4.3 * vs.disYS(), RoboE(),    vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(0,          7.6 * vs.disYS(), Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXM(), 0.9 * vs.disYL(), Asteroid(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,          2.3 * vs.disYL(), Asteroid(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXM(), vs.disYS(),       Vorgak(),   vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(0,          4.3 * vs.disYS(), Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,          7.6 * vs.disYS(), Nimbet(),   vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(vs.disXM(), 0.9 * vs.disYL(), Asteroid(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,          2.3 * vs.disYL(), Asteroid(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXM(), vs.disYS(),       Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,          4.3 * vs.disYS(), RoboE(),    vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(0,          7.6 * vs.disYS(), Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeAlt());
    // G3: row of five Vorgaks, two pairs stacked
    currentObsX = 6 * vs.disXExL();
    Put(0,                 vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.5 * vs.disXM(),  vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(0,                 vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.35 * vs.disXM(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(0,                 vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    // G4: the prison row higher and snaking, its last alien a Nimbet near the bottom edge
    currentObsX = 5 * vs.disXExL();
    Put(0,                 1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),        1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(-1.7 * vs.disXS(), 1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),        1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(-vs.disXS(),       1.7 * vs.disYL(),              Nimbet(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    Put(0.7 * vs.disXM(),  1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(0.6 * vs.disXM(),  1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(0,                 1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(0,                 1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(0.7 * vs.disXM(),  vs.screenHFull() - vs.disYS(), Nimbet(), vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    // G5: four snaking light bulbs
    currentObsX = 5 * vs.disXExL();
    Put(0,                vs.disYM(), Bulb(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,                vs.disYM(), Bulb(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0.5 * vs.disXM(), vs.disYM(), Bulb(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0.2 * vs.disXM(), vs.disYM(), Bulb(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    // G6: the second prison row higher and snaking
    currentObsX = 5.8 * vs.disXExL();
    Put(0,                 1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateM(),  vs.movementY_Snake());
    Put(2 * vs.disXS(),    1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(2 * vs.disXS(),    1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(),        1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(),        1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(-vs.disXM(),       1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXSS(),       1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(1.2 * vs.disXS(),  1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(1.2 * vs.disXS(),  1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(-0.8 * vs.disXS(), 1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    // G7: box opening upward
    currentObsX = 4 * vs.disXExL();
    ps->PatUpBox(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G8: snaking specials
    currentObsX = 7 * vs.disXExL();
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // G9: checker of attackers
    currentObsX = 5 * vs.disXExL();
    currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G16: row of five Vorgaks
    currentObsX = 8 * vs.disXExL();
    Put(0,                vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXS(),       vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.2 * vs.disXS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.3 * vs.disXS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.3 * vs.disXS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    // G17: zigzag of five Nimbets
    currentObsX = 7 * vs.disXExL();
    Put(0,                H(0.5),              Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(1.2 * vs.disXS(), H(0.5) + vs.disYS(), Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),       H(0.5),              Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),       H(0.5) + vs.disYS(), Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),       H(0.5),              Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    // G18: diagonal of roboE
    currentObsX = 8.3 * vs.disXExL();
    ps->PatNoAFullHDiag1L(obsCount, currentObsX, vs.speedXM());
    // G19: three roboE close together
    currentObsX = 7 * vs.disXExL();
    Put(0,           vs.disYS(), RoboE(), vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(vs.disXSS(), vs.disYS(), RoboE(), vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(vs.disXSS(), vs.disYS(), RoboE(), vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    // G20: fast diagonal far out
    currentObsX = 13 * vs.disXExL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;

    RandomStep(45);

    // G10: two top rows, from the random step's 1.2 W
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G11: fast stop-sign box
    currentObsX = 9 * vs.disXExL();
    ps->PatBoxDown(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // G12: two more top rows
    currentObsX = 10 * vs.disXExL();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G13: refill Nimbet, faster
    currentObsX = 3.8 * vs.disXExL();
    Put(0, Hh + vs.disYS(), Refill(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    // G21: fast traffic and wheels around a Nimbet, running backwards
    currentObsX = 9 * vs.disXExL();
    Put(0,                   Hh + vs.disYS(),                    Traffic(), vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(-1.4 * vs.disXS(),   Hh + vs.disYS() + 1.5 * vs.disYM(), Wheel(),   vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(-1.4 * vs.disXExL(), Hh + vs.disYS() + 1.5 * vs.disYM(), Nimbet(),  vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),          Hh + vs.disYS(),                    Traffic(), vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(-2 * vs.disXExL(),   Hh + vs.disYS() + 1.5 * vs.disYM(), Wheel(),   vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    // G14: a Nimbet and three roboE, nearer
    currentObsX = 4 * vs.disXExL();
    Put(0,                 Hh + vs.disYS(),                    Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),        Hh + vs.disYS(),                    RoboE(),  vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(-1.3 * vs.disXM(), Hh + vs.disYS() - 1.4 * vs.disYS(), RoboE(),  vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(-0.5 * vs.disXM(), Hh + vs.disYS() + 1.4 * vs.disYS(), RoboE(),  vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    // G15: two diagonals from one x
    currentObsX = 6 * vs.disXExL();
    ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    ps->PatNoAFullHDiag1L(obsCount, currentObsX, vs.speedXM());
    // G22: middle row
    currentObsX = 6 * vs.disXExL();
    ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G23: three hole columns stacked, fastest
    currentObsX = 10 * vs.disXExL();
    ps->PatNoAFullHHoleMid(obsCount, currentObsX, 1.3 * vs.speedXExL());
    ps->PatNoAFullHHoleMid(obsCount, currentObsX, 1.3 * vs.speedXExL());
    ps->PatNoAFullHHoleMid(obsCount, currentObsX, 1.3 * vs.speedXExL());
    // G24: wall of seven
    currentObsX = 5 * vs.disXExL();
    ps->Pat7WallStage(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G25: a roboE, and above it spinning light bulbs snaking to a Nimbet
    currentObsX = 6 * vs.disXExL();
    Put(0,           1.5 * vs.disYL(),  RoboE(),  vs.speedXM(), vs.rotateNo(),    vs.movementY_XAtk());
    Put(vs.disXSS(), 1.25 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 1.25 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 1.25 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 1.25 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 1.25 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 1.25 * vs.disYL(), Nimbet(), vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());  ++_alienCount;
    // G26: the same line, higher, its Nimbet on the third bulb
    currentObsX = 6.5 * vs.disXExL();
    Put(0,           vs.disYM(),        RoboE(),  vs.speedXM(), vs.rotateNo(),    vs.movementY_XAtk());
    Put(vs.disXSS(), 0.75 * vs.disYM(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 0.75 * vs.disYM(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 0.75 * vs.disYM(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 0.75 * vs.disYM(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 0.75 * vs.disYM(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(-vs.disXS(), 0.75 * vs.disYM(), Nimbet(), vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());  ++_alienCount;
    // G27: the folded line, snaking to a Nimbet
    currentObsX = 6 * vs.disXExL();
    Put(0,            2.4 * vs.disYL(),  RoboE(),  vs.speedXM(), vs.rotateNo(),    vs.movementY_XAtk());
    Put(vs.disXSS(),  2.15 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(-vs.disXM(),  2.15 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(),  2.15 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(),  2.15 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(-vs.disXM(),  2.15 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(-vs.disXSS(), 2.15 * vs.disYL(), Nimbet(), vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());  ++_alienCount;
    MissionEnd();
}

void StageTwenty::Level4() {
    Header(0.25, 0.25);
    // G1: four stacked traffic pairs, each with an attacker disXM to its right
    Put(0,           vs.disYM(),     Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,           vs.disYM(),     Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),  vs.disYM(),     Vorgak(),  vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM(),  3 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,           3 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),  3 * vs.disYM(), RoboE(),   vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(-vs.disXM(), 5 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,           5 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),  5 * vs.disYM(), RoboE(),   vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(vs.disXM(),  vs.disYM(),     Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,           vs.disYM(),     Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),  vs.disYM(),     Vorgak(),  vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    // G2: the lattice weaving, upper of each pair Snake, lower SnakeAlt
    currentObsX = 7 * vs.disXExL();
    Put(0,          vs.disYS(),       Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,          4.3 * vs.disYS(), RoboE(),    vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(0,          7.6 * vs.disYS(), Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXM(), 0.9 * vs.disYL(), Asteroid(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,          2.3 * vs.disYL(), Asteroid(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXM(), vs.disYS(),       Vorgak(),   vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(0,          4.3 * vs.disYS(), Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,          7.6 * vs.disYS(), Nimbet(),   vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(vs.disXM(), 0.9 * vs.disYL(), Asteroid(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,          2.3 * vs.disYL(), Asteroid(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXM(), vs.disYS(),       Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,          4.3 * vs.disYS(), RoboE(),    vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(0,          7.6 * vs.disYS(), Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeAlt());
    // G3: row of five Vorgaks, two pairs stacked
    currentObsX = 6 * vs.disXExL();
    Put(0,                 vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.5 * vs.disXM(),  vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(0,                 vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.35 * vs.disXM(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(0,                 vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    // G4: the prison row higher and snaking, its last alien a Nimbet near the bottom edge
    currentObsX = 5 * vs.disXExL();
    Put(0,                 1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),        1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(-1.7 * vs.disXS(), 1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),        1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(-vs.disXS(),       1.7 * vs.disYL(),              Nimbet(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    Put(0.7 * vs.disXM(),  1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(0.6 * vs.disXM(),  1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(0,                 1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(0,                 1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(0.7 * vs.disXM(),  vs.screenHFull() - vs.disYS(), Nimbet(), vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    // G5: four snaking light bulbs
    currentObsX = 5 * vs.disXExL();
    Put(0,                vs.disYM(), Bulb(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,                vs.disYM(), Bulb(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0.5 * vs.disXM(), vs.disYM(), Bulb(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0.2 * vs.disXM(), vs.disYM(), Bulb(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    // G6: the second prison row higher and snaking
    currentObsX = 5.8 * vs.disXExL();
    Put(0,                 1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateM(),  vs.movementY_Snake());
    Put(2 * vs.disXS(),    1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(2 * vs.disXS(),    1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(),        1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(),        1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(-vs.disXM(),       1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXSS(),       1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(1.2 * vs.disXS(),  1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(1.2 * vs.disXS(),  1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(-0.8 * vs.disXS(), 1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    // G7: box opening upward
    currentObsX = 4 * vs.disXExL();
    ps->PatUpBox(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G8: snaking specials
    currentObsX = 7 * vs.disXExL();
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // G9: checker of attackers
    currentObsX = 5 * vs.disXExL();
    currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G16: row of five Vorgaks
    currentObsX = 8 * vs.disXExL();
    Put(0,                vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXS(),       vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.2 * vs.disXS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.3 * vs.disXS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.3 * vs.disXS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    // G17: zigzag of nine Nimbets
    currentObsX = 7 * vs.disXExL();
    Put(0,                H(0.5),              Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(1.2 * vs.disXS(), H(0.5) + vs.disYS(), Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),       H(0.5),              Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),       H(0.5) + vs.disYS(), Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),       H(0.5),              Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),       H(0.5) + vs.disYS(), Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),       H(0.5),              Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(0,                H(0.5) + vs.disYS(), Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),       H(0.5),              Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    // G18: diagonal of roboE
    currentObsX = 8.3 * vs.disXExL();
    ps->PatNoAFullHDiag1L(obsCount, currentObsX, vs.speedXM());
    // G19: three roboE close together
    currentObsX = 4 * vs.disXExL();
    Put(0,           vs.disYS(), RoboE(), vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(vs.disXSS(), vs.disYS(), RoboE(), vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(vs.disXSS(), vs.disYS(), RoboE(), vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    // G20: fast diagonal far out
    currentObsX = 13 * vs.disXExL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // G28: box opening upward, faster
    currentObsX = 7.6 * vs.disXExL();
    ps->PatUpBox(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // G29: a tv and spinning bulbs on the big snake, stepping back to a Nimbet
    currentObsX = 7 * vs.disXExL();
    Put(0,                  vs.disYExL(), Tv(),     vs.speedXM(), vs.rotateNo(),    vs.movementY_SnakeBig());
    Put(vs.disXSS(),        vs.disYExL(), Bulb(),   vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBig());
    Put(-0.5 * vs.disXSS(), vs.disYExL(), Bulb(),   vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBig());
    Put(-0.5 * vs.disXSS(), vs.disYExL(), Bulb(),   vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBig());
    Put(-0.5 * vs.disXSS(), vs.disYExL(), Bulb(),   vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBig());
    Put(-0.5 * vs.disXSS(), vs.disYExL(), Nimbet(), vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBig());  ++_alienCount;
    // G30: a tv and spinning bulbs on the other big snake
    currentObsX = 7 * vs.disXExL();
    Put(0,                 vs.disYL(), Tv(),     vs.speedXM(), vs.rotateNo(),    vs.movementY_SnakeBigAlt());
    Put(vs.disXSS(),       vs.disYL(), Bulb(),   vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBigAlt());
    Put(0.2 * vs.disXSS(), vs.disYL(), Bulb(),   vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBigAlt());
    Put(0.2 * vs.disXSS(), vs.disYL(), Bulb(),   vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBigAlt());
    Put(0.2 * vs.disXSS(), vs.disYL(), Bulb(),   vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBigAlt());
    Put(0.2 * vs.disXSS(), vs.disYL(), Nimbet(), vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBigAlt());  ++_alienCount;
    // G31: fast column of log, sofa and log
    currentObsX = 8 * vs.disXExL();
    Put(0, 0.7 * vs.disYL(),                           Log(),  vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(0, 0.7 * vs.disYL() + vs.disYS(),              Sofa(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(0, 0.7 * vs.disYL() + vs.disYS() + vs.disYM(), Log(),  vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    // G32: the same column
    currentObsX = 9 * vs.disXExL();
    Put(0, 2 * vs.disYL(),                           Log(),  vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(0, 2 * vs.disYL() + vs.disYS(),              Sofa(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(0, 2 * vs.disYL() + vs.disYS() + vs.disYM(), Log(),  vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    // G33: the same column
    currentObsX = 10 * vs.disXExL();
    Put(0, 1.6 * vs.disYL(),                           Log(),  vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(0, 1.6 * vs.disYL() + vs.disYS(),              Sofa(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(0, 1.6 * vs.disYL() + vs.disYS() + vs.disYM(), Log(),  vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    // G34: the column slanting back
    currentObsX = 11 * vs.disXExL();
    Put(0,               2.2 * vs.disYL(),                           Log(),  vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(-2 * vs.disXM(), 2.2 * vs.disYL() + vs.disYS(),              Sofa(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(-2 * vs.disXM(), 2.2 * vs.disYL() + vs.disYS() + vs.disYM(), Log(),  vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    // G35: the same column
    currentObsX = 9.5 * vs.disXExL();
    Put(0, 0.7 * vs.disYL(),                           Log(),  vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(0, 0.7 * vs.disYL() + vs.disYS(),              Sofa(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(0, 0.7 * vs.disYL() + vs.disYS() + vs.disYM(), Log(),  vs.speedXL(), vs.rotateNo(), vs.movementY_None());

    RandomStep(50);

    // G10: two top rows, from the random step's 1.2 W
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G11: fast stop-sign box
    currentObsX = 9 * vs.disXExL();
    ps->PatBoxDown(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // G12: two more top rows
    currentObsX = 10 * vs.disXExL();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G13: refill Nimbet, faster
    currentObsX = 3.8 * vs.disXExL();
    Put(0, Hh + vs.disYS(), Refill(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    // G21: fast traffic and wheels around a Nimbet, running backwards
    currentObsX = 9 * vs.disXExL();
    Put(0,                   Hh + vs.disYS(),                    Traffic(), vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(-1.4 * vs.disXS(),   Hh + vs.disYS() + 1.5 * vs.disYM(), Wheel(),   vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(-1.4 * vs.disXExL(), Hh + vs.disYS() + 1.5 * vs.disYM(), Nimbet(),  vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),          Hh + vs.disYS(),                    Traffic(), vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(-2 * vs.disXExL(),   Hh + vs.disYS() + 1.5 * vs.disYM(), Wheel(),   vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    // G14: a Nimbet and three roboE, nearer
    currentObsX = 4 * vs.disXExL();
    Put(0,                 Hh + vs.disYS(),                    Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),        Hh + vs.disYS(),                    RoboE(),  vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(-1.3 * vs.disXM(), Hh + vs.disYS() - 1.4 * vs.disYS(), RoboE(),  vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(-0.5 * vs.disXM(), Hh + vs.disYS() + 1.4 * vs.disYS(), RoboE(),  vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    // G15: two diagonals from one x
    currentObsX = 6 * vs.disXExL();
    ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    ps->PatNoAFullHDiag1L(obsCount, currentObsX, vs.speedXM());
    // G22: middle row
    currentObsX = 6 * vs.disXExL();
    ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G23: three hole columns stacked, fastest
    currentObsX = 10 * vs.disXExL();
    ps->PatNoAFullHHoleMid(obsCount, currentObsX, 1.3 * vs.speedXExL());
    ps->PatNoAFullHHoleMid(obsCount, currentObsX, 1.3 * vs.speedXExL());
    ps->PatNoAFullHHoleMid(obsCount, currentObsX, 1.3 * vs.speedXExL());
    // G24: wall of seven
    currentObsX = 5 * vs.disXExL();
    ps->Pat7WallStage(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G25: a roboE, and above it spinning light bulbs snaking to a Nimbet
    currentObsX = 6 * vs.disXExL();
    Put(0,           1.5 * vs.disYL(),  RoboE(),  vs.speedXM(), vs.rotateNo(),    vs.movementY_XAtk());
    Put(vs.disXSS(), 1.25 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 1.25 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 1.25 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 1.25 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 1.25 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 1.25 * vs.disYL(), Nimbet(), vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());  ++_alienCount;
    // G26: the same line, higher, its Nimbet on the third bulb
    currentObsX = 6.5 * vs.disXExL();
    Put(0,           vs.disYM(),        RoboE(),  vs.speedXM(), vs.rotateNo(),    vs.movementY_XAtk());
    Put(vs.disXSS(), 0.75 * vs.disYM(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 0.75 * vs.disYM(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 0.75 * vs.disYM(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 0.75 * vs.disYM(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 0.75 * vs.disYM(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(-vs.disXS(), 0.75 * vs.disYM(), Nimbet(), vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());  ++_alienCount;
    // G27: the folded line, snaking to a Nimbet
    currentObsX = 6 * vs.disXExL();
    Put(0,            2.4 * vs.disYL(),  RoboE(),  vs.speedXM(), vs.rotateNo(),    vs.movementY_XAtk());
    Put(vs.disXSS(),  2.15 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(-vs.disXM(),  2.15 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(),  2.15 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(),  2.15 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(-vs.disXM(),  2.15 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(-vs.disXSS(), 2.15 * vs.disYL(), Nimbet(), vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());  ++_alienCount;
    // G36: wave of traffic with six spinning Nimbets
    currentObsX = 6 * vs.disXExL();
    Put(0,          2 * vs.disYL(),                  Traffic(), vs.speedXM(), vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(), 2 * vs.disYL() + vs.disYM(),     Nimbet(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXM(), 2 * vs.disYL() + 2 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(), 2 * vs.disYL() + vs.disYM(),     Nimbet(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXM(), 2 * vs.disYL(),                  Traffic(), vs.speedXM(), vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(), 2 * vs.disYL() - vs.disYM(),     Nimbet(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXM(), 2 * vs.disYL(),                  Traffic(), vs.speedXM(), vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(), 2 * vs.disYL() + vs.disYM(),     Nimbet(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXM(), 2 * vs.disYL() + 2 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(), 2 * vs.disYL() + vs.disYM(),     Nimbet(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXM(), 2 * vs.disYL(),                  Traffic(), vs.speedXM(), vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(), 2 * vs.disYL() - vs.disYM(),     Nimbet(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXM(), 2 * vs.disYL() - 2 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(),    vs.movementY_None());
    // G37: row of eight Vorgaks far out
    currentObsX = 12 * vs.disXExL();
    Put(0,          vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    MissionEnd();
}

void StageTwenty::Level5() {
    Header(0.25, 0.25);
    // G1: four stacked traffic pairs, each with an attacker disXM to its right
    Put(0,           vs.disYM(),     Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,           vs.disYM(),     Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),  vs.disYM(),     Vorgak(),  vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM(),  3 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,           3 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),  3 * vs.disYM(), RoboE(),   vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(-vs.disXM(), 5 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,           5 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),  5 * vs.disYM(), RoboE(),   vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(vs.disXM(),  vs.disYM(),     Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,           vs.disYM(),     Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),  vs.disYM(),     Vorgak(),  vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    // G2: the lattice weaving, upper of each pair Snake, lower SnakeAlt
    currentObsX = 7 * vs.disXExL();
    Put(0,          vs.disYS(),       Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,          4.3 * vs.disYS(), RoboE(),    vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(0,          7.6 * vs.disYS(), Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXM(), 0.9 * vs.disYL(), Asteroid(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,          2.3 * vs.disYL(), Asteroid(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXM(), vs.disYS(),       Vorgak(),   vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(0,          4.3 * vs.disYS(), Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,          7.6 * vs.disYS(), Nimbet(),   vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(vs.disXM(), 0.9 * vs.disYL(), Asteroid(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,          2.3 * vs.disYL(), Asteroid(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXM(), vs.disYS(),       Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,          4.3 * vs.disYS(), RoboE(),    vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(0,          7.6 * vs.disYS(), Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeAlt());
    // G3: row of five Vorgaks, two pairs stacked
    currentObsX = 6 * vs.disXExL();
    Put(0,                 vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.5 * vs.disXM(),  vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(0,                 vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.35 * vs.disXM(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(0,                 vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    // G4: the prison row higher and snaking, its last alien a Nimbet near the bottom edge
    currentObsX = 5 * vs.disXExL();
    Put(0,                 1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),        1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(-1.7 * vs.disXS(), 1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),        1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(-vs.disXS(),       1.7 * vs.disYL(),              Nimbet(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    Put(0.7 * vs.disXM(),  1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(0.6 * vs.disXM(),  1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(0,                 1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(0,                 1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(0.7 * vs.disXM(),  vs.screenHFull() - vs.disYS(), Nimbet(), vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    // G5: four snaking light bulbs
    currentObsX = 5 * vs.disXExL();
    Put(0,                vs.disYM(), Bulb(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,                vs.disYM(), Bulb(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0.5 * vs.disXM(), vs.disYM(), Bulb(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0.2 * vs.disXM(), vs.disYM(), Bulb(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    // G6: the second prison row higher and snaking
    currentObsX = 5.8 * vs.disXExL();
    Put(0,                 1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateM(),  vs.movementY_Snake());
    Put(2 * vs.disXS(),    1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(2 * vs.disXS(),    1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(),        1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(),        1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(-vs.disXM(),       1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXSS(),       1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(1.2 * vs.disXS(),  1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(1.2 * vs.disXS(),  1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(-0.8 * vs.disXS(), 1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    // G7: box opening upward
    currentObsX = 4 * vs.disXExL();
    ps->PatUpBox(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G8: snaking specials
    currentObsX = 7 * vs.disXExL();
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // G9: checker of attackers
    currentObsX = 5 * vs.disXExL();
    currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G16: row of five Vorgaks
    currentObsX = 8 * vs.disXExL();
    Put(0,                vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXS(),       vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.2 * vs.disXS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.3 * vs.disXS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.3 * vs.disXS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    // G17: zigzag of nine Nimbets
    currentObsX = 7 * vs.disXExL();
    Put(0,                H(0.5),              Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(1.2 * vs.disXS(), H(0.5) + vs.disYS(), Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),       H(0.5),              Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),       H(0.5) + vs.disYS(), Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),       H(0.5),              Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),       H(0.5) + vs.disYS(), Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),       H(0.5),              Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(0,                H(0.5) + vs.disYS(), Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),       H(0.5),              Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    // G18: diagonal of roboE
    currentObsX = 8.3 * vs.disXExL();
    ps->PatNoAFullHDiag1L(obsCount, currentObsX, vs.speedXM());
    // G19: three roboE close together
    currentObsX = 4 * vs.disXExL();
    Put(0,           vs.disYS(), RoboE(), vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(vs.disXSS(), vs.disYS(), RoboE(), vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(vs.disXSS(), vs.disYS(), RoboE(), vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    // G20: fast diagonal far out
    currentObsX = 13 * vs.disXExL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // G28: box opening upward, faster
    currentObsX = 7.6 * vs.disXExL();
    ps->PatUpBox(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // G29: a tv and spinning bulbs on the big snake, stepping back to a Nimbet
    currentObsX = 7 * vs.disXExL();
    Put(0,                  vs.disYExL(), Tv(),     vs.speedXM(), vs.rotateNo(),    vs.movementY_SnakeBig());
    Put(vs.disXSS(),        vs.disYExL(), Bulb(),   vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBig());
    Put(-0.5 * vs.disXSS(), vs.disYExL(), Bulb(),   vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBig());
    Put(-0.5 * vs.disXSS(), vs.disYExL(), Bulb(),   vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBig());
    Put(-0.5 * vs.disXSS(), vs.disYExL(), Bulb(),   vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBig());
    Put(-0.5 * vs.disXSS(), vs.disYExL(), Nimbet(), vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBig());  ++_alienCount;
    // G30: a tv and spinning bulbs on the other big snake, wider, one bulb on the first snake
    currentObsX = 7 * vs.disXExL();
    Put(0,                 vs.disYL(), Tv(),     vs.speedXM(), vs.rotateNo(),    vs.movementY_SnakeBigAlt());
    Put(vs.disXSS(),       vs.disYL(), Bulb(),   vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBigAlt());
    Put(vs.disXSS(),       vs.disYL(), Bulb(),   vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBig());
    Put(0.2 * vs.disXSS(), vs.disYL(), Bulb(),   vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBigAlt());
    Put(0.2 * vs.disXSS(), vs.disYL(), Bulb(),   vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBigAlt());
    Put(0.2 * vs.disXSS(), vs.disYL(), Nimbet(), vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBigAlt());  ++_alienCount;
    // G31: fast column of log, roboE and log
    currentObsX = 8 * vs.disXExL();
    Put(0, 0.7 * vs.disYL(),                           Log(),   vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(0, 0.7 * vs.disYL() + vs.disYS(),              RoboE(), vs.speedXL(), vs.rotateNo(), vs.movementY_XAtk());
    Put(0, 0.7 * vs.disYL() + vs.disYS() + vs.disYM(), Log(),   vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    // G32: fast column of roboE, sofa and roboE
    currentObsX = 9 * vs.disXExL();
    Put(0, 2 * vs.disYL(),                           RoboE(), vs.speedXL(), vs.rotateNo(), vs.movementY_XAtk());
    Put(0, 2 * vs.disYL() + vs.disYS(),              Sofa(),  vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(0, 2 * vs.disYL() + vs.disYS() + vs.disYM(), RoboE(), vs.speedXL(), vs.rotateNo(), vs.movementY_XAtk());
    // G33: the same column
    currentObsX = 10 * vs.disXExL();
    Put(0, 1.6 * vs.disYL(),                           RoboE(), vs.speedXL(), vs.rotateNo(), vs.movementY_XAtk());
    Put(0, 1.6 * vs.disYL() + vs.disYS(),              Sofa(),  vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(0, 1.6 * vs.disYL() + vs.disYS() + vs.disYM(), RoboE(), vs.speedXL(), vs.rotateNo(), vs.movementY_XAtk());
    // G34: the column slanting back
    currentObsX = 11 * vs.disXExL();
    Put(0,               2.2 * vs.disYL(),                           RoboE(), vs.speedXL(), vs.rotateNo(), vs.movementY_XAtk());
    Put(-2 * vs.disXM(), 2.2 * vs.disYL() + vs.disYS(),              Sofa(),  vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(-2 * vs.disXM(), 2.2 * vs.disYL() + vs.disYS() + vs.disYM(), RoboE(), vs.speedXL(), vs.rotateNo(), vs.movementY_XAtk());
    // G35: the same column
    currentObsX = 9.5 * vs.disXExL();
    Put(0, 0.7 * vs.disYL(),                           RoboE(), vs.speedXL(), vs.rotateNo(), vs.movementY_XAtk());
    Put(0, 0.7 * vs.disYL() + vs.disYS(),              Sofa(),  vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(0, 0.7 * vs.disYL() + vs.disYS() + vs.disYM(), RoboE(), vs.speedXL(), vs.rotateNo(), vs.movementY_XAtk());

    RandomStep(55);

    // G10: two top rows, from the random step's 1.2 W
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G11: fast stop-sign box
    currentObsX = 9 * vs.disXExL();
    ps->PatBoxDown(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // G12: two more top rows
    currentObsX = 10 * vs.disXExL();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G13: refill Nimbet, faster
    currentObsX = 3.8 * vs.disXExL();
    Put(0, Hh + vs.disYS(), Refill(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    // G21: fast traffic and wheels around a Nimbet, running backwards
    currentObsX = 9 * vs.disXExL();
    Put(0,                   Hh + vs.disYS(),                    Traffic(), vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(-1.4 * vs.disXS(),   Hh + vs.disYS() + 1.5 * vs.disYM(), Wheel(),   vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(-1.4 * vs.disXExL(), Hh + vs.disYS() + 1.5 * vs.disYM(), Nimbet(),  vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),          Hh + vs.disYS(),                    Traffic(), vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(-2 * vs.disXExL(),   Hh + vs.disYS() + 1.5 * vs.disYM(), Wheel(),   vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    // G14: a Nimbet and three roboE, nearer
    currentObsX = 4 * vs.disXExL();
    Put(0,                 Hh + vs.disYS(),                    Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),        Hh + vs.disYS(),                    RoboE(),  vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(-1.3 * vs.disXM(), Hh + vs.disYS() - 1.4 * vs.disYS(), RoboE(),  vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(-0.5 * vs.disXM(), Hh + vs.disYS() + 1.4 * vs.disYS(), RoboE(),  vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    // G15: two diagonals from one x
    currentObsX = 6 * vs.disXExL();
    ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    ps->PatNoAFullHDiag1L(obsCount, currentObsX, vs.speedXM());
    // G22: middle row
    currentObsX = 6 * vs.disXExL();
    ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G23: three hole columns stacked, fastest
    currentObsX = 10 * vs.disXExL();
    ps->PatNoAFullHHoleMid(obsCount, currentObsX, 1.3 * vs.speedXExL());
    ps->PatNoAFullHHoleMid(obsCount, currentObsX, 1.3 * vs.speedXExL());
    ps->PatNoAFullHHoleMid(obsCount, currentObsX, 1.3 * vs.speedXExL());
    // G24: wall of seven
    currentObsX = 5 * vs.disXExL();
    ps->Pat7WallStage(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G25: the bulb line with a Nimbet on its second bulb
    currentObsX = 6 * vs.disXExL();
    Put(0,           1.5 * vs.disYL(),  RoboE(),  vs.speedXM(), vs.rotateNo(),    vs.movementY_XAtk());
    Put(vs.disXSS(), 1.25 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 1.25 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(0,           1.25 * vs.disYL(), Nimbet(), vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());  ++_alienCount;
    Put(vs.disXSS(), 1.25 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 1.25 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 1.25 * vs.disYL(), Nimbet(), vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());  ++_alienCount;
    // G26: the same line, higher, a Nimbet for its third bulb and one on its last
    currentObsX = 6.5 * vs.disXExL();
    Put(0,           vs.disYM(),        RoboE(),  vs.speedXM(), vs.rotateNo(),    vs.movementY_XAtk());
    Put(vs.disXSS(), 0.75 * vs.disYM(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 0.75 * vs.disYM(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 0.75 * vs.disYM(), Nimbet(), vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());  ++_alienCount;
    Put(vs.disXSS(), 0.75 * vs.disYM(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 0.75 * vs.disYM(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(0,           0.75 * vs.disYM(), Nimbet(), vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());  ++_alienCount;
    // G27: the folded line, a Nimbet for its third bulb
    currentObsX = 6 * vs.disXExL();
    Put(0,            2.4 * vs.disYL(),  RoboE(),  vs.speedXM(), vs.rotateNo(),    vs.movementY_XAtk());
    Put(vs.disXSS(),  2.15 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(-vs.disXM(),  2.15 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(),  2.15 * vs.disYL(), Nimbet(), vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());  ++_alienCount;
    Put(vs.disXSS(),  2.15 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(-vs.disXM(),  2.15 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(-vs.disXSS(), 2.15 * vs.disYL(), Nimbet(), vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());  ++_alienCount;
    // G36: wave of traffic with six spinning Nimbets
    currentObsX = 6 * vs.disXExL();
    Put(0,          2 * vs.disYL(),                  Traffic(), vs.speedXM(), vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(), 2 * vs.disYL() + vs.disYM(),     Nimbet(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXM(), 2 * vs.disYL() + 2 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(), 2 * vs.disYL() + vs.disYM(),     Nimbet(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXM(), 2 * vs.disYL(),                  Traffic(), vs.speedXM(), vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(), 2 * vs.disYL() - vs.disYM(),     Nimbet(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXM(), 2 * vs.disYL(),                  Traffic(), vs.speedXM(), vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(), 2 * vs.disYL() + vs.disYM(),     Nimbet(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXM(), 2 * vs.disYL() + 2 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(), 2 * vs.disYL() + vs.disYM(),     Nimbet(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXM(), 2 * vs.disYL(),                  Traffic(), vs.speedXM(), vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(), 2 * vs.disYL() - vs.disYM(),     Nimbet(),  vs.speedXM(), 3 * vs.rotateL(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXM(), 2 * vs.disYL() - 2 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(),    vs.movementY_None());
    // G37: row of eight Vorgaks, nearer and spread out
    currentObsX = 4 * vs.disXExL();
    Put(0,          vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    // G38: snaking zigzag of every regular and universe obstacle
    currentObsX = 8 * vs.disXExL();
    Put(0,          vs.disYL(),                  Bulb(),       vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL() + vs.disYS(),     TissueBox(),  vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL() + 2 * vs.disYS(), Prison(),     vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL() + 3 * vs.disYS(), FireBall(),   vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL() + 4 * vs.disYS(), Refill(),     vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL() + 3 * vs.disYS(), Log(),        vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL() + 2 * vs.disYS(), Wheel(),      vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL() + vs.disYS(),     StopSign(),   vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL(),                  Asteroid(),   vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL() - vs.disYS(),     Tv(),         vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL() - 2 * vs.disYS(), Traffic(),    vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL() - vs.disYS(),     Sofa(),       vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL(),                  WashingMac(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL() + vs.disYS(),     Frige(),      vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL(),                  Nimbet(),     vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    MissionEnd();
}

void StageTwenty::Level6() {
    Header(0.2, 0.25);
    // G1: four stacked traffic pairs, each with an attacker disXM to its right
    Put(0,           vs.disYM(),     Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,           vs.disYM(),     Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),  vs.disYM(),     Vorgak(),  vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM(),  3 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,           3 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),  3 * vs.disYM(), RoboE(),   vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(-vs.disXM(), 5 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,           5 * vs.disYM(), Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),  5 * vs.disYM(), RoboE(),   vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(vs.disXM(),  vs.disYM(),     Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(0,           vs.disYM(),     Traffic(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),  vs.disYM(),     Vorgak(),  vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    // G2: the lattice weaving, upper of each pair Snake, lower SnakeAlt
    currentObsX = 7 * vs.disXExL();
    Put(0,          vs.disYS(),       Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,          4.3 * vs.disYS(), RoboE(),    vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(0,          7.6 * vs.disYS(), Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXM(), 0.9 * vs.disYL(), Asteroid(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,          2.3 * vs.disYL(), Asteroid(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXM(), vs.disYS(),       Vorgak(),   vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(0,          4.3 * vs.disYS(), Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,          7.6 * vs.disYS(), Nimbet(),   vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(vs.disXM(), 0.9 * vs.disYL(), Asteroid(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,          2.3 * vs.disYL(), Asteroid(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXM(), vs.disYS(),       Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,          4.3 * vs.disYS(), RoboE(),    vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(0,          7.6 * vs.disYS(), Bulb(),     vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeAlt());
    // G3: row of five Vorgaks, two pairs stacked
    currentObsX = 6 * vs.disXExL();
    Put(0,                 vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.5 * vs.disXM(),  vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(0,                 vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.35 * vs.disXM(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(0,                 vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    // G4: the prison row higher and snaking, its last alien a Nimbet near the bottom edge
    currentObsX = 5 * vs.disXExL();
    Put(0,                 1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),        1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(-1.7 * vs.disXS(), 1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),        1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(-vs.disXS(),       1.7 * vs.disYL(),              Nimbet(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    Put(0.7 * vs.disXM(),  1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(0.6 * vs.disXM(),  1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(0,                 1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(0,                 1.7 * vs.disYL(),              Prison(), vs.speedXM(),                 vs.rotateNo(), vs.movementY_Snake());
    Put(0.7 * vs.disXM(),  vs.screenHFull() - vs.disYS(), Nimbet(), vs.speedXM() + vs.speedXSS(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    // G5: three snaking light bulbs and a Nimbet
    currentObsX = 5 * vs.disXExL();
    Put(0,                vs.disYM(), Bulb(),   vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0,                vs.disYM(), Bulb(),   vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0.5 * vs.disXM(), vs.disYM(), Bulb(),   vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(0.2 * vs.disXM(), vs.disYM(), Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    // G6: the second prison row higher and snaking
    currentObsX = 5.8 * vs.disXExL();
    Put(0,                 1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateM(),  vs.movementY_Snake());
    Put(2 * vs.disXS(),    1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(2 * vs.disXS(),    1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(),        1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(),        1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(-vs.disXM(),       1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXSS(),       1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(1.2 * vs.disXS(),  1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(1.2 * vs.disXS(),  1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(-0.8 * vs.disXS(), 1.7 * vs.disYL(), Prison(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    // G7: box opening upward
    currentObsX = 4 * vs.disXExL();
    ps->PatUpBox(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G8: snaking specials
    currentObsX = 7 * vs.disXExL();
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // G9: checker of attackers
    currentObsX = 4.5 * vs.disXExL();
    currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G16: row of five Vorgaks
    currentObsX = 7 * vs.disXExL();
    Put(0,                vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXS(),       vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.2 * vs.disXS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.3 * vs.disXS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(1.3 * vs.disXS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    // G17: zigzag of nine Nimbets
    currentObsX = 6 * vs.disXExL();
    Put(0,                H(0.5),              Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(1.2 * vs.disXS(), H(0.5) + vs.disYS(), Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),       H(0.5),              Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),       H(0.5) + vs.disYS(), Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),       H(0.5),              Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),       H(0.5) + vs.disYS(), Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),       H(0.5),              Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(0,                H(0.5) + vs.disYS(), Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),       H(0.5),              Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    // G18: diagonal of roboE
    currentObsX = 6.3 * vs.disXExL();
    ps->PatNoAFullHDiag1L(obsCount, currentObsX, vs.speedXM());
    // G19: three roboE close together
    currentObsX = 3.6 * vs.disXExL();
    Put(0,           vs.disYS(), RoboE(), vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(vs.disXSS(), vs.disYS(), RoboE(), vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(vs.disXSS(), vs.disYS(), RoboE(), vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    // G20: fast diagonal far out
    currentObsX = 10 * vs.disXExL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // G28: box opening upward, faster
    currentObsX = 6.6 * vs.disXExL();
    ps->PatUpBox(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // G29: a tv and spinning bulbs on the big snake, stepping forward
    currentObsX = 6 * vs.disXExL();
    Put(0,                 vs.disYExL(), Tv(),     vs.speedXM(), vs.rotateNo(),    vs.movementY_SnakeBig());
    Put(vs.disXSS(),       vs.disYExL(), Bulb(),   vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBig());
    Put(0.5 * vs.disXSS(), vs.disYExL(), Bulb(),   vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBig());
    Put(0.5 * vs.disXSS(), vs.disYExL(), Bulb(),   vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBig());
    Put(0.5 * vs.disXSS(), vs.disYExL(), Bulb(),   vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBig());
    Put(0.5 * vs.disXSS(), vs.disYExL(), Nimbet(), vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBig());  ++_alienCount;
    // G30: a tv and spinning bulbs on the other big snake, wider, one bulb on the first snake
    currentObsX = 6 * vs.disXExL();
    Put(0,                 vs.disYL(), Tv(),     vs.speedXM(), vs.rotateNo(),    vs.movementY_SnakeBigAlt());
    Put(vs.disXSS(),       vs.disYL(), Bulb(),   vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBigAlt());
    Put(vs.disXSS(),       vs.disYL(), Bulb(),   vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBig());
    Put(0.2 * vs.disXSS(), vs.disYL(), Bulb(),   vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBigAlt());
    Put(0.2 * vs.disXSS(), vs.disYL(), Bulb(),   vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBigAlt());
    Put(0.2 * vs.disXSS(), vs.disYL(), Nimbet(), vs.speedXM(), 4 * vs.rotateL(), vs.movementY_SnakeBigAlt());  ++_alienCount;
    // G31: fast column of log, roboE and log
    currentObsX = 7 * vs.disXExL();
    Put(0, 0.7 * vs.disYL(),                           Log(),   vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(0, 0.7 * vs.disYL() + vs.disYS(),              RoboE(), vs.speedXL(), vs.rotateNo(), vs.movementY_XAtk());
    Put(0, 0.7 * vs.disYL() + vs.disYS() + vs.disYM(), Log(),   vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    // G32: fast column of roboE, sofa and roboE
    currentObsX = 8 * vs.disXExL();
    Put(0, 2 * vs.disYL(),                           RoboE(), vs.speedXL(), vs.rotateNo(), vs.movementY_XAtk());
    Put(0, 2 * vs.disYL() + vs.disYS(),              Sofa(),  vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(0, 2 * vs.disYL() + vs.disYS() + vs.disYM(), RoboE(), vs.speedXL(), vs.rotateNo(), vs.movementY_XAtk());
    // G33: the same column
    currentObsX = 9 * vs.disXExL();
    Put(0, 1.6 * vs.disYL(),                           RoboE(), vs.speedXL(), vs.rotateNo(), vs.movementY_XAtk());
    Put(0, 1.6 * vs.disYL() + vs.disYS(),              Sofa(),  vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(0, 1.6 * vs.disYL() + vs.disYS() + vs.disYM(), RoboE(), vs.speedXL(), vs.rotateNo(), vs.movementY_XAtk());
    // G34: the column slanting back
    currentObsX = 10 * vs.disXExL();
    Put(0,               2.2 * vs.disYL(),                           RoboE(), vs.speedXL(), vs.rotateNo(), vs.movementY_XAtk());
    Put(-2 * vs.disXM(), 2.2 * vs.disYL() + vs.disYS(),              Sofa(),  vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(-2 * vs.disXM(), 2.2 * vs.disYL() + vs.disYS() + vs.disYM(), RoboE(), vs.speedXL(), vs.rotateNo(), vs.movementY_XAtk());
    // G35: the same column
    currentObsX = 8.5 * vs.disXExL();
    Put(0, 0.7 * vs.disYL(),                           RoboE(), vs.speedXL(), vs.rotateNo(), vs.movementY_XAtk());
    Put(0, 0.7 * vs.disYL() + vs.disYS(),              Sofa(),  vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(0, 0.7 * vs.disYL() + vs.disYS() + vs.disYM(), RoboE(), vs.speedXL(), vs.rotateNo(), vs.movementY_XAtk());
    // G39: snaking specials, faster
    currentObsX = 5 * vs.disXExL();
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());
    // G40: fastest wall of three, far out
    currentObsX = 14 * vs.disXExL();
    ps->Pat3WallF(obsCount, currentObsX, 1.5 * vs.speedXExL());  ++_alienCount;
    // G41: another, farther
    currentObsX = 16 * vs.disXExL();
    ps->Pat3WallF(obsCount, currentObsX, 1.5 * vs.speedXExL());  ++_alienCount;
    // G42: three-two crossing
    currentObsX = 4.5 * vs.disXExL();
    currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXL());  ++_alienCount;

    RandomStep(55);

    // G10: two top rows, from the random step's 1.2 W
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G11: fast stop-sign box
    currentObsX = 9 * vs.disXExL();
    ps->PatBoxDown(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // G12: two more top rows
    currentObsX = 10 * vs.disXExL();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G13: refill Nimbet, faster
    currentObsX = 3.8 * vs.disXExL();
    Put(0, Hh + vs.disYS(), Refill(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    // G21: fast traffic and wheels around a Nimbet, running backwards
    currentObsX = 9 * vs.disXExL();
    Put(0,                   Hh + vs.disYS(),                    Traffic(), vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(-1.4 * vs.disXS(),   Hh + vs.disYS() + 1.5 * vs.disYM(), Wheel(),   vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(-1.4 * vs.disXExL(), Hh + vs.disYS() + 1.5 * vs.disYM(), Nimbet(),  vs.speedXExL(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),          Hh + vs.disYS(),                    Traffic(), vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(-2 * vs.disXExL(),   Hh + vs.disYS() + 1.5 * vs.disYM(), Wheel(),   vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    // G14: a Nimbet and three roboE, nearer
    currentObsX = 4 * vs.disXExL();
    Put(0,                 Hh + vs.disYS(),                    Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXS(),        Hh + vs.disYS(),                    RoboE(),  vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(-1.3 * vs.disXM(), Hh + vs.disYS() - 1.4 * vs.disYS(), RoboE(),  vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(-0.5 * vs.disXM(), Hh + vs.disYS() + 1.4 * vs.disYS(), RoboE(),  vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    // G15: two diagonals from one x
    currentObsX = 6 * vs.disXExL();
    ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    ps->PatNoAFullHDiag1L(obsCount, currentObsX, vs.speedXM());
    // G22: middle row
    currentObsX = 6 * vs.disXExL();
    ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G23: three hole columns stacked, fastest
    currentObsX = 10 * vs.disXExL();
    ps->PatNoAFullHHoleMid(obsCount, currentObsX, 1.3 * vs.speedXExL());
    ps->PatNoAFullHHoleMid(obsCount, currentObsX, 1.3 * vs.speedXExL());
    ps->PatNoAFullHHoleMid(obsCount, currentObsX, 1.3 * vs.speedXExL());
    // G24: wall of seven
    currentObsX = 5 * vs.disXExL();
    ps->Pat7WallStage(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // G25: the bulb line with a Nimbet on its second bulb
    currentObsX = 6 * vs.disXExL();
    Put(0,           1.5 * vs.disYL(),  RoboE(),  vs.speedXM(), vs.rotateNo(),    vs.movementY_XAtk());
    Put(vs.disXSS(), 1.25 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 1.25 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(0,           1.25 * vs.disYL(), Nimbet(), vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());  ++_alienCount;
    Put(vs.disXSS(), 1.25 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 1.25 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 1.25 * vs.disYL(), Nimbet(), vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());  ++_alienCount;
    // G26: the same line, higher, a Nimbet for its third bulb and one on its last
    currentObsX = 6.5 * vs.disXExL();
    Put(0,           vs.disYM(),        RoboE(),  vs.speedXM(), vs.rotateNo(),    vs.movementY_XAtk());
    Put(vs.disXSS(), 0.75 * vs.disYM(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 0.75 * vs.disYM(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 0.75 * vs.disYM(), Nimbet(), vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());  ++_alienCount;
    Put(vs.disXSS(), 0.75 * vs.disYM(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 0.75 * vs.disYM(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(0,           0.75 * vs.disYM(), Nimbet(), vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());  ++_alienCount;
    // G27: the line unfolded into three stacks
    currentObsX = 6 * vs.disXExL();
    Put(0,           2.4 * vs.disYL(),  RoboE(),  vs.speedXM(), vs.rotateNo(),    vs.movementY_XAtk());
    Put(vs.disXSS(), 2.15 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(0,           2.15 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(vs.disXSS(), 2.15 * vs.disYL(), Nimbet(), vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());  ++_alienCount;
    Put(vs.disXSS(), 2.15 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(0,           2.15 * vs.disYL(), Bulb(),   vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());
    Put(0,           2.15 * vs.disYL(), Nimbet(), vs.speedXM(), 3 * vs.rotateL(), vs.movementY_Snake());  ++_alienCount;
    // G36: wave of traffic with six spinning Nimbets, faster
    currentObsX = 9 * vs.disXExL();
    Put(0,          2 * vs.disYL(),                  Traffic(), vs.speedXL() + vs.speedXSS(), vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(), 2 * vs.disYL() + vs.disYM(),     Nimbet(),  vs.speedXL() + vs.speedXSS(), 3 * vs.rotateL(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXM(), 2 * vs.disYL() + 2 * vs.disYM(), Traffic(), vs.speedXL() + vs.speedXSS(), vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(), 2 * vs.disYL() + vs.disYM(),     Nimbet(),  vs.speedXL() + vs.speedXSS(), 3 * vs.rotateL(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXM(), 2 * vs.disYL(),                  Traffic(), vs.speedXL() + vs.speedXSS(), vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(), 2 * vs.disYL() - vs.disYM(),     Nimbet(),  vs.speedXL() + vs.speedXSS(), 3 * vs.rotateL(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXM(), 2 * vs.disYL(),                  Traffic(), vs.speedXL() + vs.speedXSS(), vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(), 2 * vs.disYL() + vs.disYM(),     Nimbet(),  vs.speedXL() + vs.speedXSS(), 3 * vs.rotateL(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXM(), 2 * vs.disYL() + 2 * vs.disYM(), Traffic(), vs.speedXL() + vs.speedXSS(), vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(), 2 * vs.disYL() + vs.disYM(),     Nimbet(),  vs.speedXL() + vs.speedXSS(), 3 * vs.rotateL(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXM(), 2 * vs.disYL(),                  Traffic(), vs.speedXL() + vs.speedXSS(), vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(), 2 * vs.disYL() - vs.disYM(),     Nimbet(),  vs.speedXL() + vs.speedXSS(), 3 * vs.rotateL(), vs.movementY_None());  ++_alienCount;
    Put(vs.disXM(), 2 * vs.disYL() - 2 * vs.disYM(), Traffic(), vs.speedXL() + vs.speedXSS(), vs.rotateNo(),    vs.movementY_None());
    // G37: row of ten Vorgaks, spread wider
    currentObsX = 3.6 * vs.disXExL();
    Put(0,                        vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM() + vs.disXSS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM() + vs.disXSS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM() + vs.disXSS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM() + vs.disXSS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM() + vs.disXSS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM() + vs.disXSS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM() + vs.disXSS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM() + vs.disXSS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM() + vs.disXSS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    // G38: snaking zigzag of every regular and universe obstacle, faster, refill and prison alien swapped
    currentObsX = 9 * vs.disXExL();
    Put(0,          vs.disYL(),                  Bulb(),       vs.speedXL() + vs.speedXSS(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL() + vs.disYS(),     TissueBox(),  vs.speedXL() + vs.speedXSS(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL() + 2 * vs.disYS(), Refill(),     vs.speedXL() + vs.speedXSS(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL() + 3 * vs.disYS(), FireBall(),   vs.speedXL() + vs.speedXSS(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL() + 4 * vs.disYS(), Prison(),     vs.speedXL() + vs.speedXSS(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL() + 3 * vs.disYS(), Log(),        vs.speedXL() + vs.speedXSS(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL() + 2 * vs.disYS(), Wheel(),      vs.speedXL() + vs.speedXSS(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL() + vs.disYS(),     StopSign(),   vs.speedXL() + vs.speedXSS(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL(),                  Asteroid(),   vs.speedXL() + vs.speedXSS(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL() - vs.disYS(),     Tv(),         vs.speedXL() + vs.speedXSS(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL() - 2 * vs.disYS(), Traffic(),    vs.speedXL() + vs.speedXSS(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL() - vs.disYS(),     Sofa(),       vs.speedXL() + vs.speedXSS(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL(),                  WashingMac(), vs.speedXL() + vs.speedXSS(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL() + vs.disYS(),     Frige(),      vs.speedXL() + vs.speedXSS(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(), vs.disYL(),                  Nimbet(),     vs.speedXL() + vs.speedXSS(), vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    // G43: second row of ten Vorgaks
    currentObsX = 5 * vs.disXExL();
    Put(0,                        vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM() + vs.disXSS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM() + vs.disXSS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM() + vs.disXSS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM() + vs.disXSS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM() + vs.disXSS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM() + vs.disXSS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM() + vs.disXSS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM() + vs.disXSS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM() + vs.disXSS(), vs.disYS(), Vorgak(), vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    // G44: middle row, faster
    currentObsX = 6 * vs.disXExL();
    ps->PatStraightMid(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());  ++_alienCount;
    // G45: stop-sign box
    currentObsX = 7 * vs.disXExL();
    ps->PatBoxDown(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());  ++_alienCount;
    // G46: middle row
    currentObsX = 8 * vs.disXExL();
    ps->PatStraightMid(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());  ++_alienCount;
    // G47: column of three roboE
    currentObsX = 4.5 * vs.disXExL();
    Put(0, 2.4 * vs.disYL(),              RoboE(), vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(0, 2.4 * vs.disYL() - vs.disYS(), RoboE(), vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    Put(0, 2.4 * vs.disYL() + vs.disYM(), RoboE(), vs.speedXM(), vs.rotateNo(), vs.movementY_XAtk());
    MissionEnd();
}

// clang-format on
