#include "gLevel/StageNine.h"

void StageNine::Header(double a, double b) {
    MissionHeader(a, b);
    currentObsY = vs.screenHHalf();  // the base's header sets the cursor x only
}

// clang-format off

void StageNine::Level1() {
    Header(0.4, 0.45);
    // O1: three slow attacking birds
                                                    Place(H(0.5),            os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXS(),                 vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX += W(0.5);                          Place(H(0.8),            os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXS(),                 vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX += W(0.5);                          Place(H(0.57),           os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXS(),                 vs.rotateNo(),  vs.movementY_XAtk());
    // O2: arrow, back at 1.5 W
    currentObsX = W(1.5);                           currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O3: a snaking line of yattis
    currentObsX += vs.screenWHalf();                Place(H(0.6),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateM(),   vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateS(),   vs.movementY_SnakeBig());
    currentObsX += 2 * vs.disXM();                  Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateM(),   vs.movementY_SnakeBig());
    currentObsX += 2 * vs.disXM();                  Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 -vs.rotateM(),  vs.movementY_SnakeBig());
    // O4: a row of five Nimbets at mid-height
    currentObsX = W(2.5);                           Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    // O5: a stair of logs
    currentObsX += W(1.5);                          Place(H(0.1),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.2),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXL();                      Place(H(0.3),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    // O6, O7: two columns of logs, each further back
    currentObsX -= W(0.5);                          Place(H(0.5),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.6),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.7),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.screenWHalf();                Place(H(0.8),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.9),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.8),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.7),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.6),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.5),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    // O8: a Nimbet guarded by three asteroids
    currentObsX -= vs.disXL() + vs.disXSS();        Place(H(0.8),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.screenWHalf() * 0.25;         Place(H(0.8),            os.universeID(), os.obs_u1_asteroid_s(),           vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.9),            os.universeID(), os.obs_u1_asteroid_s(),           vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.8),            os.universeID(), os.obs_u1_asteroid_s(),           vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());

    RandomStep(15);

    // C1: a refill Nimbet
                                                    Place(H(0.8),            os.alienID_g(),  os.alienID_g(),                   vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    // C2, C3: two crossing diagonals of asteroids at one x
    currentObsX += vs.disXExL();                    ps->PatDiagL(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
                                                    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    // C4: wide diagonal of yattis
    currentObsX += vs.disXM();                      currentObsX = ps->PatNoAFullHDiag2L(obsCount, currentObsX, vs.speedXL());
    // C5: wall of five, result dropped
    currentObsX += vs.disXM();                      ps->Pat5WallF(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    MissionEnd();
}

void StageNine::Level2() {
    Header(0.4, 0.45);
    // O1: three slow attacking birds
                                                    Place(H(0.5),            os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXS(),                 vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX += W(0.5);                          Place(H(0.8),            os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXS(),                 vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX += W(0.5);                          Place(H(0.57),           os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXS(),                 vs.rotateNo(),  vs.movementY_XAtk());
    // O2: arrow, back at 1.5 W
    currentObsX = W(1.5);                           currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O3: a snaking line of yattis, zig-zagging
    currentObsX += vs.screenWHalf();                Place(H(0.6),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateM(),   vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateS(),   vs.movementY_SnakeBig());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateS(),   vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateM(),   vs.movementY_SnakeBig());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateL(),   vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 -vs.rotateM(),  vs.movementY_SnakeBig());
    // O4: a row of five Nimbets at mid-height
    currentObsX = W(2.5);                           Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    // O5: a stair of logs
    currentObsX += W(0.5);                          Place(H(0.1),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.2),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXL();                      Place(H(0.3),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    // O6, O7: two columns of logs, each further back
    currentObsX -= W(0.5);                          Place(H(0.5),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.6),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.7),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.screenWHalf();                Place(H(0.8),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.9),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.8),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.7),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.6),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.5),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    // O8: a Nimbet guarded by three asteroids
    currentObsX -= vs.disXL() + vs.disXSS();        Place(H(0.8),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.screenWHalf() * 0.25;         Place(H(0.8),            os.universeID(), os.obs_u1_asteroid_s(),           vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.9),            os.universeID(), os.obs_u1_asteroid_s(),           vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.8),            os.universeID(), os.obs_u1_asteroid_s(),           vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    // O9: grid of yattis and tissue boxes
    currentObsX += vs.disXExL();                    currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXL());  ++_alienCount;

    RandomStep(20);

    // C1: a refill Nimbet
                                                    Place(H(0.8),            os.alienID_g(),  os.alienID_g(),                   vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    // C2 to C5: two pairs of crossing diagonals of asteroids, results dropped
    currentObsX += vs.disXExL();                    ps->PatDiagL(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
                                                    ps->PatDiagR(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    currentObsX += vs.screenWFull();                ps->PatDiagL(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
                                                    ps->PatDiagR(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    // C6, C7: wide diagonal of yattis and a wall of five at one x, results dropped
    currentObsX += W(1.2);                          ps->PatNoAFullHDiag2L(obsCount, currentObsX, vs.speedXL());
                                                    ps->Pat5WallF(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C8: checker of planet obstacles, result dropped
    currentObsX += vs.disXL();                      ps->PatStageChecker(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C9: washing machines with a yatti, a bird and a Nimbet
    currentObsX += vs.screenWFull();                Place(H(0.5),            os.regularID(),  os.obs_washingMac(),              vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.28),           os.stageID(),    os.obs_stage9_yatti(),            vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXL();                      Place(H(0.6),            os.regularID(),  os.obs_washingMac(),              vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.4),            os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXL(),                 vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    // C10: far back, a washing machine and a still yatti
    currentObsX -= W(1.5);                          Place(H(0.5),            os.regularID(),  os.obs_washingMac(),              vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= W(0.55);                         Place(H(0.28),           os.stageID(),    os.obs_stage9_yatti(),            vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    MissionEnd();
}

void StageNine::Level3() {
    Header(0.4, 0.45);
    // O1: three slow attacking birds
                                                    Place(H(0.5),            os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXS(),                 vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX += W(0.5);                          Place(H(0.8),            os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXS(),                 vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX += W(0.5);                          Place(H(0.57),           os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXS(),                 vs.rotateNo(),  vs.movementY_XAtk());
    // O2: arrow, back at 1.5 W
    currentObsX = W(1.5);                           currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O3: a long snaking line of yattis, zig-zagging
    currentObsX += vs.screenWHalf();                Place(H(0.6),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateM(),   vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateS(),   vs.movementY_SnakeBig());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateS(),   vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateM(),   vs.movementY_SnakeBig());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateL(),   vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 -vs.rotateM(),  vs.movementY_SnakeBig());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateS(),   vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateM(),   vs.movementY_SnakeBig());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateL(),   vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 -vs.rotateM(),  vs.movementY_SnakeBig());
    // O4: a row of five Nimbets at mid-height
    currentObsX = W(2.5);                           Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    // O5: a stair of logs from the last Nimbet's x
                                                    Place(H(0.1),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.2),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXL();                      Place(H(0.3),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    // O6, O7: two columns of logs, each further back
    currentObsX -= W(0.5);                          Place(H(0.5),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.6),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.7),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.screenWHalf();                Place(H(0.8),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.9),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.8),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.7),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.6),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.5),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    // O8: a Nimbet guarded by three asteroids
    currentObsX -= vs.disXL() + vs.disXSS();        Place(H(0.8),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.screenWHalf() * 0.25;         Place(H(0.8),            os.universeID(), os.obs_u1_asteroid_s(),           vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.9),            os.universeID(), os.obs_u1_asteroid_s(),           vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.8),            os.universeID(), os.obs_u1_asteroid_s(),           vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    // O9: grid of yattis and tissue boxes
    currentObsX += vs.disXExL();                    currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O10: a pair of very fast fire balls
                                                    Place(H(0.3),            os.regularID(),  os.obs_fireBall(),                vs.speedXL() * 2,             vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.7),            os.regularID(),  os.obs_fireBall(),                vs.speedXL() * 2,             vs.rotateNo(),  vs.movementY_None());
    // O11: back, five Nimbets on one point
    currentObsX -= W(0.3);                          Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeBig());  ++_alienCount;
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeBig());  ++_alienCount;
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeBig());  ++_alienCount;
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeBig());  ++_alienCount;
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeBig());  ++_alienCount;
    // O12: further back, five Nimbets at 0.7 H in three columns
    currentObsX -= W(0.23);                         Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeBigAlt());  ++_alienCount;
                                                    Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeBigAlt());  ++_alienCount;
    currentObsX += vs.disXS();                      Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeBigAlt());  ++_alienCount;
                                                    Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeBigAlt());  ++_alienCount;
    currentObsX += vs.disXS();                      Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeBigAlt());  ++_alienCount;
    // O13: two attacking birds
                                                    Place(vs.screenHHalf(),  os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX += vs.disXSS();                     Place(vs.screenHHalf(),  os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_XAtk());
    // O14: stop-sign box near the top
                                                    currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    // O15: a refill Nimbet
                                                    Place(H(0.3),            os.alienID_g(),  os.alienID_g(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateL(),  vs.movementY_None());

    RandomStep(20);

    // C1: a refill Nimbet
                                                    Place(H(0.8),            os.alienID_g(),  os.alienID_g(),                   vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    // C2 to C5: two pairs of crossing diagonals of asteroids, results dropped
    currentObsX += vs.disXExL();                    ps->PatDiagL(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
                                                    ps->PatDiagR(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    currentObsX += vs.screenWFull();                ps->PatDiagL(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
                                                    ps->PatDiagR(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    // C6, C7: wide diagonal of yattis and a wall of five at one x, results dropped
    currentObsX += W(1.2);                          ps->PatNoAFullHDiag2L(obsCount, currentObsX, vs.speedXL());
                                                    ps->Pat5WallF(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C8: checker of planet obstacles, result dropped
    currentObsX += vs.disXL();                      ps->PatStageChecker(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C9: washing machines with a yatti, a bird and a Nimbet
    currentObsX += vs.screenWFull();                Place(H(0.5),            os.regularID(),  os.obs_washingMac(),              vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.28),           os.stageID(),    os.obs_stage9_yatti(),            vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXL();                      Place(H(0.6),            os.regularID(),  os.obs_washingMac(),              vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.4),            os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXL(),                 vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    // C10: far back, a washing machine and a still yatti
    currentObsX -= W(1.5);                          Place(H(0.5),            os.regularID(),  os.obs_washingMac(),              vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= W(0.55);                         Place(H(0.28),           os.stageID(),    os.obs_stage9_yatti(),            vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    // C11, C12: two grids of specials on one x, results dropped
                                                    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
                                                    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
    MissionEnd();
}

void StageNine::Level4() {
    Header(0.4, 0.45);
    // O1: three slow attacking birds
                                                    Place(H(0.5),            os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXS(),                 vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX += W(0.5);                          Place(H(0.8),            os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXS(),                 vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX += W(0.5);                          Place(H(0.57),           os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXS(),                 vs.rotateNo(),  vs.movementY_XAtk());
    // O2: arrow, back at 1.5 W
    currentObsX = W(1.5);                           currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O3: a long snaking line of yattis, zig-zagging
    currentObsX += vs.screenWHalf();                Place(H(0.6),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateM(),   vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateS(),   vs.movementY_SnakeBig());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateS(),   vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateM(),   vs.movementY_SnakeBig());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateL(),   vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 -vs.rotateM(),  vs.movementY_SnakeBig());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateS(),   vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateM(),   vs.movementY_SnakeBig());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateL(),   vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 -vs.rotateM(),  vs.movementY_SnakeBig());
    // O4: a row of five Nimbets at mid-height
    currentObsX = W(2.5);                           Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    // O5: a stair of logs from the last Nimbet's x
                                                    Place(H(0.1),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.2),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXL();                      Place(H(0.3),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    // O6, O7: two columns of logs, each further back
    currentObsX -= W(0.5);                          Place(H(0.5),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.6),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.7),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.screenWHalf();                Place(H(0.8),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.9),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.8),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.7),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.6),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.5),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    // O8: a Nimbet guarded by three asteroids
    currentObsX -= vs.disXL() + vs.disXSS();        Place(H(0.8),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.screenWHalf() * 0.25;         Place(H(0.8),            os.universeID(), os.obs_u1_asteroid_s(),           vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.9),            os.universeID(), os.obs_u1_asteroid_s(),           vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.8),            os.universeID(), os.obs_u1_asteroid_s(),           vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    // O9: grid of yattis and tissue boxes, closer in
    currentObsX += vs.disXM();                      currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O10: a pair of very fast fire balls
                                                    Place(H(0.3),            os.regularID(),  os.obs_fireBall(),                vs.speedXL() * 2,             vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.7),            os.regularID(),  os.obs_fireBall(),                vs.speedXL() * 2,             vs.rotateNo(),  vs.movementY_None());
    // O11: back, five Nimbets on one point
    currentObsX -= W(0.3);                          Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeBig());  ++_alienCount;
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeBig());  ++_alienCount;
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeBig());  ++_alienCount;
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeBig());  ++_alienCount;
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeBig());  ++_alienCount;
    // O12: further back, five Nimbets at 0.7 H in three columns
    currentObsX -= W(0.23);                         Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeBigAlt());  ++_alienCount;
                                                    Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeBigAlt());  ++_alienCount;
    currentObsX += vs.disXS();                      Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeBigAlt());  ++_alienCount;
                                                    Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeBigAlt());  ++_alienCount;
    currentObsX += vs.disXS();                      Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_SnakeBigAlt());  ++_alienCount;
    // O13: four attacking birds, the last on the second's point
                                                    Place(vs.screenHHalf(),  os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX += vs.disXSS();                     Place(vs.screenHHalf(),  os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX += vs.disXSS();                     Place(vs.screenHHalf(),  os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX -= vs.disXSS();                     Place(vs.screenHHalf(),  os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_XAtk());
    // O14: stop-sign box near the top
                                                    currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    // O15: a refill Nimbet
                                                    Place(H(0.3),            os.alienID_g(),  os.alienID_g(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateL(),  vs.movementY_None());

    RandomStep(20);

    // C1: a refill Nimbet
                                                    Place(H(0.8),            os.alienID_g(),  os.alienID_g(),                   vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    // C2 to C5: two pairs of crossing diagonals of asteroids, results dropped
    currentObsX += vs.disXExL();                    ps->PatDiagL(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
                                                    ps->PatDiagR(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    currentObsX += 1.3 * vs.disXExL();              ps->PatDiagL(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
                                                    ps->PatDiagR(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    // C6, C7: wide diagonal of yattis and a wall of five at one x, results dropped
    currentObsX += W(1.2);                          ps->PatNoAFullHDiag2L(obsCount, currentObsX, vs.speedXL());
                                                    ps->Pat5WallF(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C8: checker of planet obstacles, result dropped
    currentObsX += vs.disXL();                      ps->PatStageChecker(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C9: washing machines with a yatti, a bird and a Nimbet
    currentObsX += vs.screenWFull();                Place(H(0.5),            os.regularID(),  os.obs_washingMac(),              vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.28),           os.stageID(),    os.obs_stage9_yatti(),            vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXL();                      Place(H(0.6),            os.regularID(),  os.obs_washingMac(),              vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.4),            os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXL(),                 vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    // C10: far back, a washing machine and a still yatti
    currentObsX -= W(1.5);                          Place(H(0.5),            os.regularID(),  os.obs_washingMac(),              vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= W(0.55);                         Place(H(0.28),           os.stageID(),    os.obs_stage9_yatti(),            vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    // C11, C12: two grids of specials, the second a disXS back, results dropped
                                                    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
    currentObsX -= vs.disXS();                      ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
    MissionEnd();
}

void StageNine::Level5() {
    Header(0.35, 0.4);
    // O1: three slow attacking birds
                                                    Place(H(0.5),            os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXS(),                 vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX += W(0.5);                          Place(H(0.8),            os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXS(),                 vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX += W(0.5);                          Place(H(0.57),           os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXS(),                 vs.rotateNo(),  vs.movementY_XAtk());
    // O2: arrow, back at 1.5 W
    currentObsX = W(1.5);                           currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O3: a long snaking line of yattis, zig-zagging
    currentObsX += vs.screenWHalf();                Place(H(0.6),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateM(),   vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateS(),   vs.movementY_SnakeBig());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateS(),   vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateM(),   vs.movementY_SnakeBig());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateL(),   vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 -vs.rotateM(),  vs.movementY_SnakeBig());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateS(),   vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateM(),   vs.movementY_SnakeBig());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateL(),   vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 -vs.rotateM(),  vs.movementY_SnakeBig());
    // O4: a row of five Nimbets at mid-height
    currentObsX = W(2.5);                           Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    // O5: a stair of logs from the last Nimbet's x
                                                    Place(H(0.1),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.2),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXL();                      Place(H(0.3),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    // O6, O7: two columns of logs, each further back
    currentObsX -= W(0.5);                          Place(H(0.5),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.6),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.7),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.screenWHalf();                Place(H(0.8),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.9),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.8),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.7),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.6),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.5),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    // O8: a Nimbet guarded by three asteroids
    currentObsX -= vs.disXL() + vs.disXSS();        Place(H(0.8),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.screenWHalf() * 0.25;         Place(H(0.8),            os.universeID(), os.obs_u1_asteroid_s(),           vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.9),            os.universeID(), os.obs_u1_asteroid_s(),           vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.8),            os.universeID(), os.obs_u1_asteroid_s(),           vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    // O9: grid of yattis and tissue boxes, closer in
    currentObsX += vs.disXM();                      currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O10: a pair of very fast fire balls
                                                    Place(H(0.3),            os.regularID(),  os.obs_fireBall(),                vs.speedXL() * 2,             vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.7),            os.regularID(),  os.obs_fireBall(),                vs.speedXL() * 2,             vs.rotateNo(),  vs.movementY_None());
    // O11: back, five Nimbets on one point
    currentObsX -= W(0.7);                          Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateM(),   vs.movementY_SnakeBig());  ++_alienCount;
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateM(),   vs.movementY_SnakeBig());  ++_alienCount;
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateM(),   vs.movementY_SnakeBig());  ++_alienCount;
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateM(),   vs.movementY_SnakeBig());  ++_alienCount;
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateM(),   vs.movementY_SnakeBig());  ++_alienCount;
    // O12: further back, five Nimbets at 0.7 H in three columns
    currentObsX -= W(0.23);                         Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateM(),   vs.movementY_SnakeBigAlt());  ++_alienCount;
                                                    Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateM(),   vs.movementY_SnakeBigAlt());  ++_alienCount;
    currentObsX += vs.disXS();                      Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateM(),   vs.movementY_SnakeBigAlt());  ++_alienCount;
                                                    Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateM(),   vs.movementY_SnakeBigAlt());  ++_alienCount;
    currentObsX += vs.disXS();                      Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateM(),   vs.movementY_SnakeBigAlt());  ++_alienCount;
    // O13: four attacking birds, the last on the second's point
                                                    Place(vs.screenHHalf(),  os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX += vs.disXSS();                     Place(vs.screenHHalf(),  os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX += vs.disXSS();                     Place(vs.screenHHalf(),  os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX -= vs.disXSS();                     Place(vs.screenHHalf(),  os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_XAtk());
    // O14: stop-sign box near the top
                                                    currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    // O15: a refill Nimbet
                                                    Place(H(0.3),            os.alienID_g(),  os.alienID_g(),                   vs.speedXM() + vs.speedXSS(), -vs.rotateL(),  vs.movementY_None());
    // O16: a pair of TVs
    currentObsX += vs.disXM();                      Place(H(0.5),            os.regularID(),  os.obs_tv(),                      vs.speedXL(),                 -vs.rotateL(),  vs.movementY_None());
                                                    Place(H(0.6),            os.regularID(),  os.obs_tv(),                      vs.speedXL(),                 -vs.rotateL(),  vs.movementY_None());
    // O17: wall of three at 2.7 W, result dropped
    currentObsX = W(2.7);                           ps->Pat3WallF(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O18: five hole columns on that x, results dropped
                                                    ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXL());
                                                    ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXL());
                                                    ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL());
                                                    ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXL());
                                                    ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXL());

    RandomStep(25);

    // C1: a refill Nimbet
                                                    Place(H(0.8),            os.alienID_g(),  os.alienID_g(),                   vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    // C2 to C5: two pairs of crossing diagonals of asteroids, results dropped
    currentObsX += vs.disXExL();                    ps->PatDiagL(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
                                                    ps->PatDiagR(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    currentObsX += 1.3 * vs.disXExL();              ps->PatDiagL(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
                                                    ps->PatDiagR(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    // C6: wide diagonal of yattis on the same x, result dropped
                                                    ps->PatNoAFullHDiag2L(obsCount, currentObsX, vs.speedXL());
    // C7: wall of five, result dropped
    currentObsX += vs.screenWHalf();                ps->Pat5WallF(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C8: checker of planet obstacles, result dropped
    currentObsX += vs.disXL();                      ps->PatStageChecker(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C9: washing machines with a yatti, a bird and a Nimbet
    currentObsX += vs.screenWFull();                Place(H(0.5),            os.regularID(),  os.obs_washingMac(),              vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.28),           os.stageID(),    os.obs_stage9_yatti(),            vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXL();                      Place(H(0.6),            os.regularID(),  os.obs_washingMac(),              vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.4),            os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXL(),                 vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.alienID_b(),  os.alienID_b(),                   vs.speedXL(),                 vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    // C10: far back, a washing machine and a still yatti
    currentObsX -= W(1.5);                          Place(H(0.5),            os.regularID(),  os.obs_washingMac(),              vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    currentObsX -= W(0.55);                         Place(H(0.28),           os.stageID(),    os.obs_stage9_yatti(),            vs.speedXL(),                 vs.rotateNo(),  vs.movementY_None());
    // C11, C12: two grids of specials, the second a disXS back, results dropped
                                                    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
    currentObsX -= vs.disXS();                      ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
    // C13, C14: a fast checker and a fast diagonal of yattis on the second grid, results dropped
                                                    ps->PatStageChecker(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
                                                    ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXExL());
    // C15 to C17: a hole column, a diagonal and a hole column, results dropped
    currentObsX += vs.disXL();                      ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXExL());
                                                    ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXExL());
    currentObsX += vs.disXL();                      ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXExL());
    MissionEnd();
}

void StageNine::Level6() {
    Header(0.3, 0.35);
    // O1: three slow attacking birds
                                                    Place(H(0.5),            os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXS(),                 vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX += W(0.5);                          Place(H(0.8),            os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXS(),                 vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX += W(0.5);                          Place(H(0.57),           os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXS(),                 vs.rotateNo(),  vs.movementY_XAtk());
    // O2: arrow, back at 1.5 W
    currentObsX = W(1.5);                           currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O3: a long snaking line of yattis, zig-zagging
    currentObsX += vs.screenWHalf();                Place(H(0.6),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateM(),   vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateS(),   vs.movementY_SnakeBig());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateS(),   vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateM(),   vs.movementY_SnakeBig());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateL(),   vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 -vs.rotateM(),  vs.movementY_SnakeBig());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateS(),   vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateM(),   vs.movementY_SnakeBig());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 vs.rotateL(),   vs.movementY_SnakeBigAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.stageID(),    os.obs_stage9_yatti(),            vs.speedXM(),                 -vs.rotateM(),  vs.movementY_SnakeBig());
    // O4: a row of five Nimbets at mid-height
    currentObsX = W(2.5);                           Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(vs.screenHHalf(),  os.alienID_b(),  os.alienID_b(),                   vs.speedXM(),                 vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    // O5: a stair of logs from the last Nimbet's x
                                                    Place(H(0.1),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.2),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXL();                      Place(H(0.3),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.4),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    // O6, O7: two columns of logs, each further back
    currentObsX -= W(0.5);                          Place(H(0.5),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.6),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.7),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.screenWHalf();                Place(H(0.8),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.9),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.8),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.7),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.6),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.5),            os.universeID(), os.obs_u1_log(),                  vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    // O8: a Nimbet guarded by three asteroids
    currentObsX -= vs.disXL() + vs.disXSS();        Place(H(0.8),            os.alienID_b(),  os.alienID_b(),                   vs.speedXM() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.screenWHalf() * 0.25;         Place(H(0.8),            os.universeID(), os.obs_u1_asteroid_s(),           vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.9),            os.universeID(), os.obs_u1_asteroid_s(),           vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.8),            os.universeID(), os.obs_u1_asteroid_s(),           vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    // O9: grid of yattis and tissue boxes, closer in
    currentObsX += vs.disXM();                      currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O10: a pair of very fast fire balls
                                                    Place(H(0.3),            os.regularID(),  os.obs_fireBall(),                vs.speedXL() * 2,             vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.7),            os.regularID(),  os.obs_fireBall(),                vs.speedXL() * 2,             vs.rotateNo(),  vs.movementY_None());
    // O11: back, five Nimbets on one point
    currentObsX -= W(0.7);                          Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXExL(),               vs.rotateM(),   vs.movementY_SnakeBig());  ++_alienCount;
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXExL(),               vs.rotateM(),   vs.movementY_SnakeBig());  ++_alienCount;
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXExL(),               vs.rotateM(),   vs.movementY_SnakeBig());  ++_alienCount;
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXExL(),               vs.rotateM(),   vs.movementY_SnakeBig());  ++_alienCount;
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXExL(),               vs.rotateM(),   vs.movementY_SnakeBig());  ++_alienCount;
    // O12: further back, five Nimbets at 0.7 H in three columns
    currentObsX -= W(0.23);                         Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXExL(),               vs.rotateM(),   vs.movementY_SnakeBigAlt());  ++_alienCount;
                                                    Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXExL(),               vs.rotateM(),   vs.movementY_SnakeBigAlt());  ++_alienCount;
    currentObsX += vs.disXS();                      Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXExL(),               vs.rotateM(),   vs.movementY_SnakeBigAlt());  ++_alienCount;
                                                    Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXExL(),               vs.rotateM(),   vs.movementY_SnakeBigAlt());  ++_alienCount;
    currentObsX += vs.disXS();                      Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXExL(),               vs.rotateM(),   vs.movementY_SnakeBigAlt());  ++_alienCount;
    // O13: four attacking birds, the last on the second's point
                                                    Place(vs.screenHHalf(),  os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX += vs.disXSS();                     Place(vs.screenHHalf(),  os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX += vs.disXSS();                     Place(vs.screenHHalf(),  os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX -= vs.disXSS();                     Place(vs.screenHHalf(),  os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_XAtk());
    // O14: stop-sign box near the top
                                                    currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());  ++_alienCount;
    // O15: a refill Nimbet
                                                    Place(H(0.3),            os.alienID_g(),  os.alienID_g(),                   vs.speedXL() + vs.speedXSS(), -vs.rotateL(),  vs.movementY_None());
    // O16: a pair of TVs
    currentObsX += vs.disXM();                      Place(H(0.5),            os.regularID(),  os.obs_tv(),                      vs.speedXExL(),               -vs.rotateL(),  vs.movementY_None());
                                                    Place(H(0.6),            os.regularID(),  os.obs_tv(),                      vs.speedXExL(),               -vs.rotateL(),  vs.movementY_None());
    // O17: wall of three at 2.5 W, result dropped
    currentObsX = W(2.5);                           ps->Pat3WallF(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());  ++_alienCount;
    // O18: five hole columns on that x, results dropped
                                                    ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
                                                    ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
                                                    ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
                                                    ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
                                                    ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
    // O19: a fast TV in the columns' lower gap
                                                    Place(H(0.7),            os.regularID(),  os.obs_tv(),                      vs.speedXExL(),               -vs.rotateL(),  vs.movementY_None());
    // O20: back, five fast Nimbets on one point
    currentObsX -= W(0.7);                          Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXExL(),               vs.rotateM(),   vs.movementY_SnakeBig());  ++_alienCount;
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXExL(),               vs.rotateM(),   vs.movementY_SnakeBig());  ++_alienCount;
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXExL(),               vs.rotateM(),   vs.movementY_SnakeBig());  ++_alienCount;
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXExL(),               vs.rotateM(),   vs.movementY_SnakeBig());  ++_alienCount;
                                                    Place(H(0.3),            os.alienID_b(),  os.alienID_b(),                   vs.speedXExL(),               vs.rotateM(),   vs.movementY_SnakeBig());  ++_alienCount;
    // O21: further back, five fast Nimbets at 0.7 H in three columns
    currentObsX -= W(0.23);                         Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXExL(),               vs.rotateM(),   vs.movementY_SnakeBigAlt());  ++_alienCount;
                                                    Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXExL(),               vs.rotateM(),   vs.movementY_SnakeBigAlt());  ++_alienCount;
    currentObsX += vs.disXS();                      Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXExL(),               vs.rotateM(),   vs.movementY_SnakeBigAlt());  ++_alienCount;
                                                    Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXExL(),               vs.rotateM(),   vs.movementY_SnakeBigAlt());  ++_alienCount;
    currentObsX += vs.disXS();                      Place(H(0.7),            os.alienID_b(),  os.alienID_b(),                   vs.speedXExL(),               vs.rotateM(),   vs.movementY_SnakeBigAlt());  ++_alienCount;

    RandomStep(25);

    // C1: a refill Nimbet
                                                    Place(H(0.8),            os.alienID_g(),  os.alienID_g(),                   vs.speedXM() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    // C2 to C5: two pairs of crossing diagonals of asteroids, results dropped
    currentObsX += vs.disXExL();                    ps->PatDiagL(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
                                                    ps->PatDiagR(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    currentObsX += 1.3 * vs.disXExL();              ps->PatDiagL(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
                                                    ps->PatDiagR(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    // C6: wide diagonal of yattis on the same x, result dropped
                                                    ps->PatNoAFullHDiag2L(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
    // C7: wall of five, result dropped
    currentObsX += vs.screenWHalf();                ps->Pat5WallF(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());  ++_alienCount;
    // C8: checker of planet obstacles, result dropped
    currentObsX += vs.disXL();                      ps->PatStageChecker(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());  ++_alienCount;
    // C9: washing machines with a yatti, a bird and a Nimbet
    currentObsX += vs.screenWFull();                Place(H(0.5),            os.regularID(),  os.obs_washingMac(),              vs.speedXL() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.28),           os.stageID(),    os.obs_stage9_yatti(),            vs.speedXL() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXL();                      Place(H(0.6),            os.regularID(),  os.obs_washingMac(),              vs.speedXL() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.4),            os.attackID(),   os.obs_stage9_atkBird(),          vs.speedXL() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_XAtk());
    currentObsX += vs.disXM();                      Place(H(0.6),            os.alienID_b(),  os.alienID_b(),                   vs.speedXL() + vs.speedXSS(), vs.rotateM(),   vs.movementY_None());  ++_alienCount;
    // C10: far back, a washing machine and a still yatti
    currentObsX -= W(1.5);                          Place(H(0.5),            os.regularID(),  os.obs_washingMac(),              vs.speedXL() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    currentObsX -= W(0.55);                         Place(H(0.28),           os.stageID(),    os.obs_stage9_yatti(),            vs.speedXL() + vs.speedXSS(), vs.rotateNo(),  vs.movementY_None());
    // C11, C12: two grids of specials, the second a disXS back, results dropped
                                                    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
    currentObsX -= vs.disXS();                      ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
    // C13, C14: a checker and a fast diagonal of yattis on the second grid, results dropped
                                                    ps->PatStageChecker(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());  ++_alienCount;
                                                    ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXExL());
    // C15 to C17: a hole column, a diagonal and a hole column, results dropped
    currentObsX += vs.disXL();                      ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXExL());
                                                    ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXExL());
    currentObsX += vs.disXL();                      ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXExL());
    // C18: a fast grid of specials, result dropped
                                                    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXExL());
    // C19: back, six hole columns a disXS apart, results dropped
    currentObsX -= 2 * vs.disXExL();                ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
    currentObsX += vs.disXS();                      ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
    currentObsX += vs.disXS();                      ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
    currentObsX += vs.disXS();                      ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
    currentObsX += vs.disXS();                      ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
    currentObsX += vs.disXS();                      ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
    MissionEnd();
}

// clang-format on
