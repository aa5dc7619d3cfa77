#include "gLevel/StageFifteen.h"

void StageFifteen::Header(double a, double b) {
    MissionHeader(a, b);
    currentObsY = vs.disYM();  // the base's header sets the cursor x only
}

void StageFifteen::RandomSegment(int32_t length) {
    RandomStep(length);
    currentObsY = H(0.4);  // the base's random step sets the cursor x only
}

void StageFifteen::Put(Piece piece, double y, double rotation, int32_t movement) {
    currentObsY = y;
    ps->SelectObstacle(obsCount, piece.kind, piece.poolNumber);
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0, rotation, movement);
}

// clang-format off

void StageFifteen::Level1() {
    Header(0.35, 0.4);
    // O1: a gem, a volcano and the diagonal
                                Put(Gem(),        vs.disYM(),  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();  Put(Volcano(),    H(0.9),      vs.rotateNo(), vs.movementY_Up());
    currentObsX += vs.disXM();  currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O2: gem pair
    currentObsX  = W(1.9);      Put(Gem(),        H(0.4),      vs.rotateNo(), vs.movementY_None());
    currentObsX  = W(1.93);     Put(Gem(),        H(0.37),     vs.rotateNo(), vs.movementY_None());
    // O3: cluster round a Nimbet
    currentObsX  = W(2.5);      Put(Gem(),        H(0.7),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.05);     Put(Nimbet(),     H(0.68),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += W(0.05);     Put(Gem(),        H(0.7),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    // O4: row along the bottom
    currentObsX  = W(3);        ps->PatStraightDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O5: block of four at the bottom
    currentObsX  = W(3.81);     Put(Gem(),        H(0.9),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.95),     vs.rotateNo(), vs.movementY_None());
    currentObsX  = W(3.85);     Put(Gem(),        H(0.9),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.95),     vs.rotateNo(), vs.movementY_None());
    // O6: cluster stepping back
    currentObsX  = W(3);        Put(Gem(),        H(0.55),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.22);     Put(Gem(),        H(0.52),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.12);     Put(Nimbet(),     H(0.53),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.55),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.08);     Put(Gem(),        H(0.52),     vs.rotateNo(), vs.movementY_None());
    // O7: row at 0.73 H
    currentObsX  = W(3.1);      Put(Gem(),        H(0.73),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Gem(),        H(0.73),     vs.rotateNo(), vs.movementY_None());
                                Put(Nimbet(),     H(0.73),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += W(0.1);      Put(Gem(),        H(0.73),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Gem(),        H(0.73),     vs.rotateNo(), vs.movementY_None());
    // O8: upper cluster stepping back
    currentObsX  = W(3.8);      Put(Gem(),        H(0.31),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.22);     Put(Gem(),        H(0.28),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.12);     Put(Nimbet(),     H(0.29),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.31),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.08);     Put(Gem(),        H(0.28),     vs.rotateNo(), vs.movementY_None());
    // O9: line at 0.44 H stepping back
    currentObsX  = W(4.5);      Put(Gem(),        H(0.44),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.44),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.1);      Put(Nimbet(),     H(0.44),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX -= W(0.1);      Put(Gem(),        H(0.44),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.44),     vs.rotateNo(), vs.movementY_None());
    // O10: volcanoes and a refill Nimbet
    currentObsX  = W(4.7);      Put(Volcano(),    H(0.9),      vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.1);      Put(Volcano(),    H(0.9),      vs.rotateNo(), vs.movementY_Up());
                                Put(Refill(),     H(0.45),    -vs.rotateM(),  vs.movementY_Snake());
    // O11: traffic lights near the top
    currentObsX  = W(4.69);     Put(Traffic(),    H(0.1),      vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Traffic(),    H(0.1),      vs.rotateNo(), vs.movementY_None());

    RandomSegment(25);

    // C1: cluster round a Nimbet
                                Put(Gem(),        H(0.4),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.37),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.05);     Put(Nimbet(),     H(0.38),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += W(0.05);     Put(Gem(),        H(0.4),      vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Gem(),        H(0.37),     vs.rotateNo(), vs.movementY_None());
    // C2: row at 0.67 H
    currentObsX  = W(1.7);      Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
                                Put(Nimbet(),     H(0.67),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += W(0.1);      Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    // C3: volcano grid
    currentObsX  = W(2.3);      currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C4: gem pair
    currentObsX  = W(2.6);      Put(Gem(),        H(0.53),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.56),     vs.rotateNo(), vs.movementY_None());
    // C5: row at 0.23 H
    currentObsX  = W(3.1);      Put(Gem(),        H(0.23),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Gem(),        H(0.23),     vs.rotateNo(), vs.movementY_None());
                                Put(Nimbet(),     H(0.23),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += W(0.1);      Put(Gem(),        H(0.23),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Gem(),        H(0.23),     vs.rotateNo(), vs.movementY_None());
    // C6: cluster stepping back
    currentObsX  = W(2.5);      Put(Gem(),        H(0.55),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.22);     Put(Gem(),        H(0.52),     vs.rotateNo(), vs.movementY_None());
                                Put(Nimbet(),     H(0.53),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.55),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.52),     vs.rotateNo(), vs.movementY_None());
    MissionEnd();
}

void StageFifteen::Level2() {
    Header(0.35, 0.36);
    // O1: a gem, a volcano and the diagonal
                                Put(Gem(),        vs.disYM(),  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();  Put(Volcano(),    H(0.9),      vs.rotateNo(), vs.movementY_Up());
    currentObsX += vs.disXM();  currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O2: gem pair
    currentObsX  = W(1.9);      Put(Gem(),        H(0.4),      vs.rotateNo(), vs.movementY_None());
    currentObsX  = W(1.93);     Put(Gem(),        H(0.37),     vs.rotateNo(), vs.movementY_None());
    // O3: cluster round a Nimbet
    currentObsX  = W(2.5);      Put(Gem(),        H(0.7),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.05);     Put(Nimbet(),     H(0.68),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += W(0.05);     Put(Gem(),        H(0.7),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    // O4: row along the bottom
    currentObsX  = W(3);        ps->PatStraightDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O5: block of four at the bottom
    currentObsX  = W(3.81);     Put(Gem(),        H(0.9),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.95),     vs.rotateNo(), vs.movementY_None());
    currentObsX  = W(3.85);     Put(Gem(),        H(0.9),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.95),     vs.rotateNo(), vs.movementY_None());
    // O6: hole column, open at mid-height
    currentObsX  = W(1.4);      ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXL());
    // O7: cluster stepping back
    currentObsX  = W(3);        Put(Gem(),        H(0.55),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.22);     Put(Gem(),        H(0.52),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.12);     Put(Nimbet(),     H(0.53),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.55),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.08);     Put(Gem(),        H(0.52),     vs.rotateNo(), vs.movementY_None());
    // O8: row at 0.73 H, back and on
    currentObsX  = W(3.1);      Put(Gem(),        H(0.73),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.3);      Put(Gem(),        H(0.73),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.05);     Put(Nimbet(),     H(0.73),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.73),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.05);     Put(Gem(),        H(0.73),     vs.rotateNo(), vs.movementY_None());
    // O9: weaving specials
                                ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());
    // O10: upper cluster stepping back
    currentObsX  = W(2.5);      Put(Gem(),        H(0.31),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.22);     Put(Gem(),        H(0.28),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.12);     Put(Nimbet(),     H(0.29),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.31),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.08);     Put(Gem(),        H(0.28),     vs.rotateNo(), vs.movementY_None());
    // O11: washing machine
    currentObsX  = W(3);        Put(WashingMac(), H(0.8),      vs.rotateNo(), vs.movementY_Snake());
    // O12: five fireballs
    currentObsX  = W(2.5);      Put(FireBall(),   H(0.6),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.6),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.6),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.6),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.6),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    // O13: five on one point
    currentObsX  = W(2.5);      Put(Gem(),        H(0.44),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.44),     vs.rotateNo(), vs.movementY_None());
                                Put(Nimbet(),     H(0.44),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.44),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.44),     vs.rotateNo(), vs.movementY_None());
    // O14: volcanoes and a refill Nimbet
    currentObsX  = W(2.8);      Put(Volcano(),    H(0.95),     vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.1);      Put(Volcano(),    H(0.95),     vs.rotateNo(), vs.movementY_Up());
                                Put(Refill(),     H(0.45),    -vs.rotateM(),  vs.movementY_Snake());
    // O15: traffic lights near the top
    currentObsX  = W(2.6);      Put(Traffic(),    H(0.05),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Traffic(),    H(0.05),     vs.rotateNo(), vs.movementY_None());

    RandomSegment(30);

    // C1: cluster round a Nimbet
                                Put(Gem(),        H(0.4),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.37),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.05);     Put(Nimbet(),     H(0.38),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += W(0.05);     Put(Gem(),        H(0.4),      vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Gem(),        H(0.37),     vs.rotateNo(), vs.movementY_None());
    // C2: row at 0.67 H
    currentObsX  = W(1.7);      Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
                                Put(Nimbet(),     H(0.67),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += W(0.1);      Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    // C3: line of four stop signs
    currentObsX  = W(1.2);      Put(StopSign(),   H(0.3),      vs.rotateL(),  vs.movementY_SnakeBig());
    currentObsX += W(0.07);     Put(StopSign(),   H(0.3),      vs.rotateL(),  vs.movementY_SnakeBig());
    currentObsX += W(0.07);     Put(StopSign(),   H(0.3),      vs.rotateL(),  vs.movementY_SnakeBig());
    currentObsX += W(0.07);     Put(StopSign(),   H(0.3),      vs.rotateL(),  vs.movementY_SnakeBig());
    // C4: volcano grid
    currentObsX  = W(2.3);      currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C5: gem pair
    currentObsX  = W(2.6);      Put(Gem(),        H(0.53),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.56),     vs.rotateNo(), vs.movementY_None());
    // C6: weaving specials
    currentObsX  = W(1.8);      ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());
    // C7: row at 0.23 H, back and on
    currentObsX  = W(2.1);      Put(Gem(),        H(0.23),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.23),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.13);     Put(Nimbet(),     H(0.23),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.23),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Gem(),        H(0.23),     vs.rotateNo(), vs.movementY_None());
    // C8: scattered volcanoes
    currentObsX  = W(2);        ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXL());
    // C9: cluster stepping back
    currentObsX  = W(3);        Put(Gem(),        H(0.55),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.22);     Put(Gem(),        H(0.52),     vs.rotateNo(), vs.movementY_None());
                                Put(Nimbet(),     H(0.53),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.55),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.52),     vs.rotateNo(), vs.movementY_None());
    MissionEnd();
}

void StageFifteen::Level3() {
    Header(0.3, 0.34);
    // O1: a gem, a volcano and the diagonal
                                Put(Gem(),        vs.disYM(),  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();  Put(Volcano(),    H(0.9),      vs.rotateNo(), vs.movementY_Up());
    currentObsX += vs.disXM();  currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O2: gem pair
    currentObsX  = W(1.9);      Put(Gem(),        H(0.4),      vs.rotateNo(), vs.movementY_None());
    currentObsX  = W(1.93);     Put(Gem(),        H(0.37),     vs.rotateNo(), vs.movementY_None());
    // O3: cluster round a Nimbet
    currentObsX  = W(2.5);      Put(Gem(),        H(0.7),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.05);     Put(Nimbet(),     H(0.68),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += W(0.05);     Put(Gem(),        H(0.7),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    // O4: row along the bottom
    currentObsX  = W(3);        ps->PatStraightDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O5: block of four at the bottom
    currentObsX  = W(3.81);     Put(Gem(),        H(0.9),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.95),     vs.rotateNo(), vs.movementY_None());
    currentObsX  = W(3.85);     Put(Gem(),        H(0.9),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.95),     vs.rotateNo(), vs.movementY_None());
    // O6: three hole columns
    currentObsX  = W(1.4);      ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXL());
    currentObsX  = W(1.6);      ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL());
    currentObsX  = W(1.8);      ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL());
    // O7: cluster, back and on
    currentObsX  = W(2.5);      Put(Gem(),        H(0.55),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.22);     Put(Gem(),        H(0.52),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.05);     Put(Nimbet(),     H(0.53),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.55),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.08);     Put(Gem(),        H(0.52),     vs.rotateNo(), vs.movementY_None());
    // O8: stack at 0.73 H
    currentObsX  = W(2.6);      Put(Gem(),        H(0.73),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.35);     Put(Gem(),        H(0.73),     vs.rotateNo(), vs.movementY_None());
                                Put(Nimbet(),     H(0.73),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.73),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.05);     Put(Gem(),        H(0.73),     vs.rotateNo(), vs.movementY_None());
    // O9: weaving specials
                                ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());
    // O10: four fireballs
    currentObsX  = W(2.5);      Put(FireBall(),   H(0.5),      vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.5),      vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.5),      vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.5),      vs.rotateNo(), vs.movementY_None());
    // O11: cluster stepping back
    currentObsX  = W(2.5);      Put(Gem(),        H(0.31),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.27);     Put(Gem(),        H(0.28),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.27);     Put(Nimbet(),     H(0.29),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.31),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.28),     vs.rotateNo(), vs.movementY_None());
    // O12: washing machine
    currentObsX  = W(3);        Put(WashingMac(), H(0.8),      vs.rotateNo(), vs.movementY_Snake());
    // O13: five fireballs
    currentObsX  = W(2.5);      Put(FireBall(),   H(0.6),      vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.6),      vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.6),      vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.6),      vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.6),      vs.rotateNo(), vs.movementY_SnakeAlt());
    // O14: five on one point
    currentObsX  = W(2.5);      Put(Gem(),        H(0.44),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.44),     vs.rotateNo(), vs.movementY_None());
                                Put(Nimbet(),     H(0.44),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.44),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.44),     vs.rotateNo(), vs.movementY_None());
    // O15: volcanoes and a refill Nimbet
    currentObsX  = W(2.8);      Put(Volcano(),    H(0.95),     vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.1);      Put(Volcano(),    H(0.95),     vs.rotateNo(), vs.movementY_Up());
                                Put(Refill(),     H(0.45),    -vs.rotateM(),  vs.movementY_Snake());
    // O16: traffic lights near the top
    currentObsX  = W(2.6);      Put(Traffic(),    H(0.05),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Traffic(),    H(0.05),     vs.rotateNo(), vs.movementY_None());
    // O17: volcano diagonal, the box at its end
    currentObsX  = W(3);        currentObsX = ps->PatNoAFullHDiag2L(obsCount, currentObsX, vs.speedXL());
                                currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXL());  ++_alienCount;

    RandomSegment(30);

    // C1: cluster round a Nimbet
                                Put(Gem(),        H(0.4),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.37),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.05);     Put(Nimbet(),     H(0.38),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += W(0.05);     Put(Gem(),        H(0.4),      vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Gem(),        H(0.37),     vs.rotateNo(), vs.movementY_None());
    // C2: row at 0.67 H
    currentObsX  = W(1.7);      Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
                                Put(Nimbet(),     H(0.67),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += W(0.1);      Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    // C3: a refill Nimbet and three stop signs
    currentObsX  = W(1.4);      Put(Refill(),     H(0.3),      vs.rotateL(),  vs.movementY_SnakeBig());
    currentObsX += W(0.07);     Put(StopSign(),   H(0.3),      vs.rotateL(),  vs.movementY_SnakeBig());
    currentObsX += W(0.07);     Put(StopSign(),   H(0.3),      vs.rotateL(),  vs.movementY_SnakeBig());
    currentObsX += W(0.07);     Put(StopSign(),   H(0.3),      vs.rotateL(),  vs.movementY_SnakeBig());
    // C4: volcano grid
    currentObsX  = W(2.3);      currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C5: gem pair
    currentObsX  = W(2.6);      Put(Gem(),        H(0.53),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.56),     vs.rotateNo(), vs.movementY_None());
    // C6: weaving specials
    currentObsX  = W(1.8);      ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());
    // C7: row at 0.23 H, back and on
    currentObsX  = W(2.1);      Put(Gem(),        H(0.23),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.23),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.13);     Put(Nimbet(),     H(0.23),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.23),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Gem(),        H(0.23),     vs.rotateNo(), vs.movementY_None());
    // C8: scattered volcanoes
    currentObsX  = W(2);        ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXL());
    // C9: cluster stepping back
    currentObsX  = W(2.2);      Put(Gem(),        H(0.55),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.22);     Put(Gem(),        H(0.52),     vs.rotateNo(), vs.movementY_None());
                                Put(Nimbet(),     H(0.53),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.55),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.52),     vs.rotateNo(), vs.movementY_None());
    // C10: six volcanoes, low and high in turn
    currentObsX  = W(2.6);      Put(Volcano(),    H(0.95),     vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.13);     Put(Volcano(),    H(0.8),      vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.13);     Put(Volcano(),    H(0.95),     vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.13);     Put(Volcano(),    H(0.8),      vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.13);     Put(Volcano(),    H(0.95),     vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.13);     Put(Volcano(),    H(0.8),      vs.rotateNo(), vs.movementY_Up());
    // C11: box near the top
    currentObsX  = W(2.8);      currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    MissionEnd();
}

void StageFifteen::Level4() {
    Header(0.3, 0.34);
    // O1: a gem, a volcano and the diagonal
                                Put(Gem(),        vs.disYM(),  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();  Put(Volcano(),    H(0.9),      vs.rotateNo(), vs.movementY_Up());
    currentObsX += vs.disXM();  currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O2: gem pair
    currentObsX  = W(1.9);      Put(Gem(),        H(0.4),      vs.rotateNo(), vs.movementY_None());
    currentObsX  = W(1.93);     Put(Gem(),        H(0.37),     vs.rotateNo(), vs.movementY_None());
    // O3: cluster round a Nimbet
    currentObsX  = W(2.5);      Put(Gem(),        H(0.7),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.05);     Put(Nimbet(),     H(0.68),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += W(0.05);     Put(Gem(),        H(0.7),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    // O4: row along the bottom
    currentObsX  = W(3);        ps->PatStraightDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O5: block of four at the bottom
    currentObsX  = W(3.81);     Put(Gem(),        H(0.9),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.95),     vs.rotateNo(), vs.movementY_None());
    currentObsX  = W(3.85);     Put(Gem(),        H(0.9),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.95),     vs.rotateNo(), vs.movementY_None());
    // O6: three hole columns
    currentObsX  = W(1.4);      ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXL());
    currentObsX  = W(1.6);      ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL());
    currentObsX  = W(1.8);      ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL());
    // O7: cluster, back and on
    currentObsX  = W(2.5);      Put(Gem(),        H(0.55),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.22);     Put(Gem(),        H(0.52),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.05);     Put(Nimbet(),     H(0.53),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.55),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.08);     Put(Gem(),        H(0.52),     vs.rotateNo(), vs.movementY_None());
    // O8: stack at 0.73 H
    currentObsX  = W(2.6);      Put(Gem(),        H(0.73),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.35);     Put(Gem(),        H(0.73),     vs.rotateNo(), vs.movementY_None());
                                Put(Nimbet(),     H(0.73),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.73),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.05);     Put(Gem(),        H(0.73),     vs.rotateNo(), vs.movementY_None());
    // O9: weaving specials
                                ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());
    // O10: four weaving fireballs
    currentObsX  = W(2.5);      Put(FireBall(),   H(0.5),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.5),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.5),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.5),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    // O11: cluster stepping back
    currentObsX  = W(2.5);      Put(Gem(),        H(0.31),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.27);     Put(Gem(),        H(0.28),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.27);     Put(Nimbet(),     H(0.29),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.31),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.28),     vs.rotateNo(), vs.movementY_None());
    // O12: washing machine
    currentObsX  = W(3);        Put(WashingMac(), H(0.8),      vs.rotateNo(), vs.movementY_Snake());
    // O13: five fireballs
    currentObsX  = W(2.5);      Put(FireBall(),   H(0.6),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.6),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.6),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.6),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.6),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    // O14: five on one point
    currentObsX  = W(2.5);      Put(Gem(),        H(0.44),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.44),     vs.rotateNo(), vs.movementY_None());
                                Put(Nimbet(),     H(0.44),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.44),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.44),     vs.rotateNo(), vs.movementY_None());
    // O15: volcanoes and a refill Nimbet
    currentObsX  = W(2.8);      Put(Volcano(),    H(0.95),     vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.1);      Put(Volcano(),    H(0.95),     vs.rotateNo(), vs.movementY_Up());
                                Put(Refill(),     H(0.45),    -vs.rotateM(),  vs.movementY_Snake());
    // O16: traffic lights near the top
    currentObsX  = W(2.6);      Put(Traffic(),    H(0.05),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Traffic(),    H(0.05),     vs.rotateNo(), vs.movementY_None());
    // O17: weaving specials at the second light, then the volcano diagonal with the box on its start
                                ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());
    currentObsX  = W(2);        ps->PatNoAFullHDiag2L(obsCount, currentObsX, vs.speedXL());
                                currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXL());  ++_alienCount;

    RandomSegment(30);

    // C1: cluster round a Nimbet
                                Put(Gem(),        H(0.4),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.37),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.05);     Put(Nimbet(),     H(0.38),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += W(0.05);     Put(Gem(),        H(0.4),      vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Gem(),        H(0.37),     vs.rotateNo(), vs.movementY_None());
    // C2: row at 0.67 H
    currentObsX  = W(1.7);      Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
                                Put(Nimbet(),     H(0.67),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += W(0.1);      Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    // C3: a refill Nimbet and three stop signs
    currentObsX  = W(1.2);      Put(Refill(),     H(0.3),      vs.rotateL(),  vs.movementY_SnakeBig());
    currentObsX += W(0.07);     Put(StopSign(),   H(0.3),      vs.rotateL(),  vs.movementY_SnakeBig());
    currentObsX += W(0.07);     Put(StopSign(),   H(0.3),      vs.rotateL(),  vs.movementY_SnakeBig());
    currentObsX += W(0.07);     Put(StopSign(),   H(0.3),      vs.rotateL(),  vs.movementY_SnakeBig());
    // C4: volcano grid
    currentObsX  = W(2.3);      currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C5: gem pair
    currentObsX  = W(2.6);      Put(Gem(),        H(0.53),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.56),     vs.rotateNo(), vs.movementY_None());
    // C6: weaving specials
    currentObsX  = W(1.8);      ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());
    // C7: row at 0.23 H, back and on
    currentObsX  = W(2.1);      Put(Gem(),        H(0.23),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.23),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.13);     Put(Nimbet(),     H(0.23),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.23),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Gem(),        H(0.23),     vs.rotateNo(), vs.movementY_None());
    // C8: scattered volcanoes
    currentObsX  = W(2);        ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXL());
    // C9: cluster stepping back
    currentObsX  = W(2.2);      Put(Gem(),        H(0.55),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.22);     Put(Gem(),        H(0.52),     vs.rotateNo(), vs.movementY_None());
                                Put(Nimbet(),     H(0.53),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.55),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.52),     vs.rotateNo(), vs.movementY_None());
    // C10: six volcanoes, low and high in turn
    currentObsX  = W(2.6);      Put(Volcano(),    H(0.95),     vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.13);     Put(Volcano(),    H(0.8),      vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.13);     Put(Volcano(),    H(0.95),     vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.13);     Put(Volcano(),    H(0.8),      vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.13);     Put(Volcano(),    H(0.95),     vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.13);     Put(Volcano(),    H(0.8),      vs.rotateNo(), vs.movementY_Up());
    // C11: box near the top
    currentObsX  = W(2.8);      currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    MissionEnd();
}

void StageFifteen::Level5() {
    Header(0.25, 0.3);
    // O1: a gem, a volcano and the diagonal
                                Put(Gem(),        vs.disYM(),  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();  Put(Volcano(),    H(0.9),      vs.rotateNo(), vs.movementY_Up());
    currentObsX += vs.disXM();  currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O2: gem pair
    currentObsX  = W(1.9);      Put(Gem(),        H(0.4),      vs.rotateNo(), vs.movementY_None());
    currentObsX  = W(1.93);     Put(Gem(),        H(0.37),     vs.rotateNo(), vs.movementY_None());
    // O3: cluster round a Nimbet
    currentObsX  = W(2.5);      Put(Gem(),        H(0.7),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.05);     Put(Nimbet(),     H(0.68),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += W(0.05);     Put(Gem(),        H(0.7),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    // O4: row along the bottom
    currentObsX  = W(3);        ps->PatStraightDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O5: block of four at the bottom
    currentObsX  = W(3.81);     Put(Gem(),        H(0.9),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.95),     vs.rotateNo(), vs.movementY_None());
    currentObsX  = W(3.85);     Put(Gem(),        H(0.9),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.95),     vs.rotateNo(), vs.movementY_None());
    // O6: three hole columns
    currentObsX  = W(1.4);      ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXL());
    currentObsX  = W(1.6);      ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL());
    currentObsX  = W(1.8);      ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL());
    // O7: cluster, back and on, and two tvs
    currentObsX  = W(2.5);      Put(Gem(),        H(0.55),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.22);     Put(Gem(),        H(0.52),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.05);     Put(Nimbet(),     H(0.53),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.55),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.08);     Put(Gem(),        H(0.52),     vs.rotateNo(), vs.movementY_None());
                                Put(Tv(),         H(0.15),     vs.rotateNo(), vs.movementY_None());
                                Put(Tv(),         H(0.85),     vs.rotateNo(), vs.movementY_None());
    // O8: stack at 0.73 H, then weaving specials
    currentObsX  = W(2.6);      Put(Gem(),        H(0.73),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.35);     Put(Gem(),        H(0.73),     vs.rotateNo(), vs.movementY_None());
                                Put(Nimbet(),     H(0.73),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.73),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.05);     Put(Gem(),        H(0.73),     vs.rotateNo(), vs.movementY_None());
                                ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());
    // O9: four weaving fireballs
    currentObsX  = W(2.5);      Put(FireBall(),   H(0.5),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.5),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.5),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.5),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    // O10: cluster stepping back
    currentObsX  = W(2.5);      Put(Gem(),        H(0.31),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.27);     Put(Gem(),        H(0.28),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.27);     Put(Nimbet(),     H(0.29),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.31),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.28),     vs.rotateNo(), vs.movementY_None());
    // O11: washing machine
    currentObsX  = W(3);        Put(WashingMac(), H(0.8),      vs.rotateNo(), vs.movementY_Snake());
    // O12: five weaving fireballs
    currentObsX  = W(2.5);      Put(FireBall(),   H(0.6),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.6),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.6),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.6),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.6),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    // O13: five on one point
    currentObsX  = W(2.5);      Put(Gem(),        H(0.44),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.44),     vs.rotateNo(), vs.movementY_None());
                                Put(Nimbet(),     H(0.44),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.44),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.44),     vs.rotateNo(), vs.movementY_None());
    // O14: volcanoes and a refill Nimbet
    currentObsX  = W(2.8);      Put(Volcano(),    H(0.95),     vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.1);      Put(Volcano(),    H(0.95),     vs.rotateNo(), vs.movementY_Up());
                                Put(Refill(),     H(0.45),    -vs.rotateM(),  vs.movementY_Snake());
    // O15: traffic lights near the top, then weaving specials
    currentObsX  = W(2.6);      Put(Traffic(),    H(0.05),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Traffic(),    H(0.05),     vs.rotateNo(), vs.movementY_None());
                                ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());
    // O16: column of refill Nimbets, prison aliens and tvs
    currentObsX  = W(1.6);      Put(Refill(),     H(0.14),     vs.rotateNo(), vs.movementY_None());
                                Put(Prison(),     H(0.14),     vs.rotateNo(), vs.movementY_None());
                                Put(Refill(),     H(0.86),     vs.rotateNo(), vs.movementY_None());
                                Put(Prison(),     H(0.86),     vs.rotateNo(), vs.movementY_None());
                                Put(Tv(),         H(0.3),      vs.rotateNo(), vs.movementY_None());
                                Put(Tv(),         H(0.5),      vs.rotateNo(), vs.movementY_None());
                                Put(Tv(),         H(0.7),      vs.rotateNo(), vs.movementY_None());
    // O17: volcano diagonal with the box on its start
    currentObsX  = W(2);        ps->PatNoAFullHDiag2L(obsCount, currentObsX, vs.speedXL());
                                currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXL());  ++_alienCount;

    RandomSegment(30);

    // C1: weaving cluster round a Nimbet
                                Put(Gem(),        H(0.4),      vs.rotateNo(), vs.movementY_Snake());
                                Put(Gem(),        H(0.37),     vs.rotateNo(), vs.movementY_Snake());
    currentObsX += W(0.05);     Put(Nimbet(),     H(0.38),     vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    currentObsX += W(0.05);     Put(Gem(),        H(0.4),      vs.rotateNo(), vs.movementY_Snake());
    currentObsX += W(0.1);      Put(Gem(),        H(0.37),     vs.rotateNo(), vs.movementY_Snake());
    // C2: row at 0.67 H
    currentObsX  = W(1.7);      Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
                                Put(Nimbet(),     H(0.67),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += W(0.1);      Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    // C3: a refill Nimbet and three stop signs
    currentObsX  = W(1.2);      Put(Refill(),     H(0.3),      vs.rotateL(),  vs.movementY_SnakeBig());
    currentObsX += W(0.07);     Put(StopSign(),   H(0.3),      vs.rotateL(),  vs.movementY_SnakeBig());
    currentObsX += W(0.07);     Put(StopSign(),   H(0.3),      vs.rotateL(),  vs.movementY_SnakeBig());
    currentObsX += W(0.07);     Put(StopSign(),   H(0.3),      vs.rotateL(),  vs.movementY_SnakeBig());
    // C4: volcano grid
    currentObsX  = W(2.3);      currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C5: gem pair
    currentObsX  = W(2.6);      Put(Gem(),        H(0.53),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.56),     vs.rotateNo(), vs.movementY_None());
    // C6: weaving specials
    currentObsX  = W(1.8);      ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());
    // C7: weaving row at 0.23 H, back and on
    currentObsX  = W(2.1);      Put(Gem(),        H(0.23),     vs.rotateNo(), vs.movementY_Snake());
                                Put(Gem(),        H(0.23),     vs.rotateNo(), vs.movementY_Snake());
    currentObsX -= W(0.13);     Put(Nimbet(),     H(0.23),     vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
                                Put(Gem(),        H(0.23),     vs.rotateNo(), vs.movementY_Snake());
    currentObsX += W(0.1);      Put(Gem(),        H(0.23),     vs.rotateNo(), vs.movementY_Snake());
    // C8: checker of gems and volcanoes
    currentObsX  = W(2);        ps->PatStageChecker(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C9: cluster stepping back
    currentObsX  = W(2.2);      Put(Gem(),        H(0.55),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.22);     Put(Gem(),        H(0.52),     vs.rotateNo(), vs.movementY_None());
                                Put(Nimbet(),     H(0.53),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.55),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.52),     vs.rotateNo(), vs.movementY_None());
    // C10: six volcanoes, low and high in turn
    currentObsX  = W(2.6);      Put(Volcano(),    H(0.95),     vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.13);     Put(Volcano(),    H(0.8),      vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.13);     Put(Volcano(),    H(0.95),     vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.13);     Put(Volcano(),    H(0.8),      vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.13);     Put(Volcano(),    H(0.95),     vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.13);     Put(Volcano(),    H(0.8),      vs.rotateNo(), vs.movementY_Up());
    // C11: box near the top, box near the bottom
    currentObsX  = W(2.1);      currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX  = W(2.5);      currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    MissionEnd();
}

void StageFifteen::Level6() {
    Header(0.25, 0.3);
    // O1: a gem, a volcano and the diagonal
                                Put(Gem(),        vs.disYM(),  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();  Put(Volcano(),    H(0.9),      vs.rotateNo(), vs.movementY_Up());
    currentObsX += vs.disXM();  currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O2: gem pair
    currentObsX  = W(1.9);      Put(Gem(),        H(0.4),      vs.rotateNo(), vs.movementY_None());
    currentObsX  = W(1.93);     Put(Gem(),        H(0.37),     vs.rotateNo(), vs.movementY_None());
    // O3: cluster round a Nimbet
    currentObsX  = W(2.5);      Put(Gem(),        H(0.7),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.05);     Put(Nimbet(),     H(0.68),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += W(0.05);     Put(Gem(),        H(0.7),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    // O4: row along the bottom
    currentObsX  = W(3);        ps->PatStraightDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O5: block of four at the bottom
    currentObsX  = W(3.81);     Put(Gem(),        H(0.9),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.95),     vs.rotateNo(), vs.movementY_None());
    currentObsX  = W(3.85);     Put(Gem(),        H(0.9),      vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.95),     vs.rotateNo(), vs.movementY_None());
    // O6: four hole columns
    currentObsX  = W(1.2);      ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXL());
    currentObsX  = W(1.4);      ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXL());
    currentObsX  = W(1.6);      ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL());
    currentObsX  = W(1.8);      ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL());
    // O7: weaving gems, one of them turning, and three tvs
    currentObsX  = W(2.5);      Put(Gem(),        H(0.55),     vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= W(0.22);     Put(Gem(),        H(0.52),     vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.05);     Put(Gem(),        H(0.53),     vs.rotateM(),  vs.movementY_SnakeBigAlt());
                                Put(Gem(),        H(0.55),     vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX -= W(0.08);     Put(Gem(),        H(0.52),     vs.rotateNo(), vs.movementY_SnakeBigAlt());
                                Put(Tv(),         H(0.15),     vs.rotateNo(), vs.movementY_None());
                                Put(Tv(),         H(0.55),     vs.rotateNo(), vs.movementY_None());
                                Put(Tv(),         H(0.85),     vs.rotateNo(), vs.movementY_None());
    // O8: stack at 0.73 H, then weaving specials
    currentObsX  = W(2.6);      Put(Gem(),        H(0.73),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.35);     Put(Gem(),        H(0.73),     vs.rotateNo(), vs.movementY_None());
                                Put(Nimbet(),     H(0.73),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.73),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.05);     Put(Gem(),        H(0.73),     vs.rotateNo(), vs.movementY_None());
                                ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());
    // O9: four weaving fireballs
    currentObsX  = W(1.7);      Put(FireBall(),   H(0.5),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.5),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.5),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.5),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    // O10: weaving gems stepping back, one of them turning
    currentObsX  = W(1.8);      Put(Gem(),        H(0.31),     vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= W(0.27);     Put(Gem(),        H(0.28),     vs.rotateNo(), vs.movementY_SnakeBig());
    currentObsX -= W(0.27);     Put(Gem(),        H(0.29),     vs.rotateM(),  vs.movementY_SnakeBig());
                                Put(Gem(),        H(0.31),     vs.rotateNo(), vs.movementY_SnakeBig());
                                Put(Gem(),        H(0.28),     vs.rotateNo(), vs.movementY_SnakeBig());
    // O11: washing machine
    currentObsX  = W(2);        Put(WashingMac(), H(0.8),      vs.rotateNo(), vs.movementY_Snake());
    // O12: five weaving fireballs
    currentObsX  = W(1.7);      Put(FireBall(),   H(0.6),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.6),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.6),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.6),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    currentObsX += W(0.04);     Put(FireBall(),   H(0.6),      vs.rotateNo(), vs.movementY_SnakeBigAlt());
    // O13: five on one point
    currentObsX  = W(1.8);      Put(Gem(),        H(0.44),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.44),     vs.rotateNo(), vs.movementY_None());
                                Put(Nimbet(),     H(0.44),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.44),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.44),     vs.rotateNo(), vs.movementY_None());
    // O14: volcanoes and a refill Nimbet
    currentObsX  = W(2);        Put(Volcano(),    H(0.95),     vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.1);      Put(Volcano(),    H(0.95),     vs.rotateNo(), vs.movementY_Up());
                                Put(Refill(),     H(0.45),    -vs.rotateM(),  vs.movementY_Snake());
    // O15: traffic lights near the top, then weaving specials
    currentObsX  = W(1.8);      Put(Traffic(),    H(0.05),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Traffic(),    H(0.05),     vs.rotateNo(), vs.movementY_None());
                                ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());
    // O16: column of refill Nimbets, prison aliens and tvs
    currentObsX  = W(1.3);      Put(Refill(),     H(0.14),     vs.rotateNo(), vs.movementY_None());
                                Put(Prison(),     H(0.14),     vs.rotateNo(), vs.movementY_None());
                                Put(Refill(),     H(0.86),     vs.rotateNo(), vs.movementY_None());
                                Put(Prison(),     H(0.86),     vs.rotateNo(), vs.movementY_None());
                                Put(Tv(),         H(0.3),      vs.rotateNo(), vs.movementY_None());
                                Put(Tv(),         H(0.5),      vs.rotateNo(), vs.movementY_None());
                                Put(Tv(),         H(0.7),      vs.rotateNo(), vs.movementY_None());
    // O17: volcano diagonal with the box on its start, a second box after it
    currentObsX  = W(2);        ps->PatNoAFullHDiag2L(obsCount, currentObsX, vs.speedXL());
                                currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += W(0.1);      currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;

    RandomSegment(30);

    // C1: weaving cluster round a Nimbet
                                Put(Gem(),        H(0.4),      vs.rotateNo(), vs.movementY_Snake());
                                Put(Gem(),        H(0.37),     vs.rotateNo(), vs.movementY_Snake());
    currentObsX += W(0.05);     Put(Nimbet(),     H(0.38),     vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    currentObsX += W(0.05);     Put(Gem(),        H(0.4),      vs.rotateNo(), vs.movementY_Snake());
    currentObsX += W(0.1);      Put(Gem(),        H(0.37),     vs.rotateNo(), vs.movementY_Snake());
    // C2: row at 0.67 H
    currentObsX  = W(1.7);      Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
                                Put(Nimbet(),     H(0.67),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += W(0.1);      Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    currentObsX += W(0.1);      Put(Gem(),        H(0.67),     vs.rotateNo(), vs.movementY_None());
    // C3: a refill Nimbet and three stop signs
    currentObsX  = W(1.2);      Put(Refill(),     H(0.3),      vs.rotateL(),  vs.movementY_SnakeBig());
    currentObsX += W(0.07);     Put(StopSign(),   H(0.3),      vs.rotateL(),  vs.movementY_SnakeBig());
    currentObsX += W(0.07);     Put(StopSign(),   H(0.3),      vs.rotateL(),  vs.movementY_SnakeBig());
    currentObsX += W(0.07);     Put(StopSign(),   H(0.3),      vs.rotateL(),  vs.movementY_SnakeBig());
    // C4: volcano grid
    currentObsX  = W(2.3);      currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C5: gem pair
    currentObsX  = W(2.6);      Put(Gem(),        H(0.53),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.56),     vs.rotateNo(), vs.movementY_None());
    // C6: weaving specials
    currentObsX  = W(1.8);      ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());
    // C7: weaving row at 0.23 H, back and on
    currentObsX  = W(2.1);      Put(Gem(),        H(0.23),     vs.rotateNo(), vs.movementY_Snake());
                                Put(Gem(),        H(0.23),     vs.rotateNo(), vs.movementY_Snake());
    currentObsX -= W(0.13);     Put(Nimbet(),     H(0.23),     vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
                                Put(Gem(),        H(0.23),     vs.rotateNo(), vs.movementY_Snake());
    currentObsX += W(0.1);      Put(Gem(),        H(0.23),     vs.rotateNo(), vs.movementY_Snake());
    // C8: checker of gems and volcanoes
    currentObsX  = W(2);        ps->PatStageChecker(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C9: cluster stepping back
    currentObsX  = W(2.2);      Put(Gem(),        H(0.55),     vs.rotateNo(), vs.movementY_None());
    currentObsX -= W(0.22);     Put(Gem(),        H(0.52),     vs.rotateNo(), vs.movementY_None());
                                Put(Nimbet(),     H(0.53),     vs.rotateM(),  vs.movementY_None());  ++_alienCount;
                                Put(Gem(),        H(0.55),     vs.rotateNo(), vs.movementY_None());
                                Put(Gem(),        H(0.52),     vs.rotateNo(), vs.movementY_None());
    // C10: six volcanoes, low and high in turn
    currentObsX  = W(2.6);      Put(Volcano(),    H(0.95),     vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.13);     Put(Volcano(),    H(0.8),      vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.13);     Put(Volcano(),    H(0.95),     vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.13);     Put(Volcano(),    H(0.8),      vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.13);     Put(Volcano(),    H(0.95),     vs.rotateNo(), vs.movementY_Up());
    currentObsX += W(0.13);     Put(Volcano(),    H(0.8),      vs.rotateNo(), vs.movementY_Up());
    // C11: box near the top, box near the bottom
    currentObsX  = W(2.1);      currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX  = W(2.5);      currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    MissionEnd();
}

// clang-format on
