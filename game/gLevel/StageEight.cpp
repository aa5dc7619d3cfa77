#include "gLevel/StageEight.h"

void StageEight::Header(double a, double b) {
    MissionHeader(a, b);
    currentObsY = vs.screenHHalf();  // the base's header sets the cursor x only
}

// clang-format off

void StageEight::Level1() {
    Header(0.4, 0.45);
    // O1: a slow still frozen man, then a snowwoman
                                                    Place(H(0.5),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXS(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.5),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXS(),   vs.rotateNo(),  vs.movementY_None());
    // O2: a weaving row at 0.2 H
    currentObsX += 4 * vs.disXExL();                Place(H(0.2),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXM(),   vs.rotateL(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.2),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_Snake());
    // O3: a weaving row at 0.6 H led by a Nimbet
    currentObsX += vs.disXExL();                    Place(H(0.6),  os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_Snake());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.6),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXM(),   -vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.6),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_Snake());
    // O4: hole column, gap in the middle
    currentObsX += vs.disXL();                      currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM());
    // O5: full-height diagonal of frozen men
    currentObsX += vs.disXM();                      currentObsX = ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXM());
    // O6: a low Nimbet and a snowwoman
    currentObsX += vs.disXL();                      Place(H(0.9),  os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.9),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    // O7: five small asteroids
    currentObsX += vs.disXExL();                    Place(H(0.2),  os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   vs.rotateL(),   vs.movementY_None());
                                                    Place(H(0.8),  os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   -vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXL();                      Place(H(0.5),  os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   vs.rotateL(),   vs.movementY_None());
    currentObsX += vs.disXL();                      Place(H(0.2),  os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   vs.rotateL(),   vs.movementY_None());
                                                    Place(H(0.8),  os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   -vs.rotateL(),  vs.movementY_None());
    // O8: grid of specials, result dropped
                                                    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // O9: far back, planet obstacles around a washing machine, ending with a Nimbet
    currentObsX -= 10 * vs.disXExL();               Place(H(0.3),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.7),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.2),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.8),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.5),  os.regularID(),  os.obs_washingMac(),        vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.2),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.8),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.3),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXM();                      Place(H(0.7),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.6),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXS();                      Place(H(0.2),  os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateL(),   vs.movementY_None());  ++_alienCount;
    // O10: further back, a slow prison formation, result dropped
    currentObsX -= 3 * vs.disXExL();                ps->PatNoAPBreak(obsCount, currentObsX, vs.speedXS());

    RandomStep(15);

    // C1: a refill Nimbet, a Nimbet and a prison alien in a row
                                                    Place(H(0.2),  os.alienID_g(),  os.alienID_g(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_Snake());
    currentObsX += vs.disXS();                      Place(H(0.2),  os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_Snake());  ++_alienCount;
    currentObsX += vs.disXS();                      Place(H(0.2),  os.alienID_p(),  os.alienID_p(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_Snake());
    // C2, C3: two hole columns
    currentObsX += vs.disXL();                      currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXM());
    currentObsX += vs.disXL();                      currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM());
    // C4, C5: the two V formations
    currentObsX += vs.disXL();                      currentObsX = ps->PatVUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXExL();                    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C6: a pair of TVs and a Nimbet behind them
    currentObsX += vs.disXExL();                    Place(H(0.25), os.regularID(),  os.obs_tv(),                vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.75), os.regularID(),  os.obs_tv(),                vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= 2 * vs.disXExL();                Place(H(0.35), os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateL(),   vs.movementY_Snake());  ++_alienCount;
    // C7: three fast light bulbs
    currentObsX += 5 * vs.disXExL();                Place(H(0.6),  os.regularID(),  os.obs_lightBulb(),         vs.speedXL(),   vs.rotateL(),   vs.movementY_None());
    currentObsX += vs.disXL();                      Place(H(0.3),  os.regularID(),  os.obs_lightBulb(),         vs.speedXL(),   vs.rotateL(),   vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.5),  os.regularID(),  os.obs_lightBulb(),         vs.speedXL(),   vs.rotateL(),   vs.movementY_None());
    // C8: wall of three further back, result dropped
    currentObsX -= 3 * vs.disXExL();                ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    MissionEnd();
}

void StageEight::Level2() {
    Header(0.4, 0.45);
    // O1: a still frozen man, then a snowwoman
                                                    Place(H(0.5),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.5),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    // O2: a weaving row at 0.2 H
    currentObsX += vs.disXExL();                    Place(H(0.2),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXM(),   vs.rotateL(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.2),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_Snake());
    // O3: a weaving row at 0.8 H led by a Nimbet
    currentObsX += vs.disXExL();                    Place(H(0.8),  os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_SnakeAlt());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.8),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXM(),   -vs.rotateL(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.8),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_SnakeAlt());
    // O4: hole column, gap at the top
    currentObsX += vs.disXL();                      currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXM());
    // O5: narrow diagonal of frozen men, result dropped
    currentObsX += vs.disXM();                      ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXM());
    // O6: wide diagonal of frozen men
    currentObsX += vs.disXL();                      currentObsX = ps->PatNoAFullHDiag2L(obsCount, currentObsX, vs.speedXM());
    // O7: a Nimbet and a snowwoman at 0.2 H
    currentObsX -= vs.disXL();                      Place(H(0.2),  os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.2),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    // O8: small asteroids, a pair and three further back
    currentObsX += vs.disXExL();                    Place(H(0.25), os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   vs.rotateL(),   vs.movementY_None());
                                                    Place(H(0.75), os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   -vs.rotateL(),  vs.movementY_None());
    currentObsX -= 3 * vs.disXExL() + vs.disXM();   Place(H(0.5),  os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   vs.rotateL(),   vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.25), os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   vs.rotateL(),   vs.movementY_None());
    currentObsX -= vs.disXExL() + vs.disXS();       Place(H(0.75), os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   -vs.rotateL(),  vs.movementY_None());
    // O9: grid of specials, result dropped
                                                    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // O10: back, planet obstacles around a fridge, ending with a Nimbet
    currentObsX -= 3 * vs.disXExL();                Place(H(0.3),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXSS();                     Place(H(0.7),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.2),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_Snake());
    currentObsX -= vs.disXL();                      Place(H(0.8),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXL();                      Place(H(0.5),  os.regularID(),  os.obs_frige(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXL();                      Place(H(0.2),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.8),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.3),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXM();                      Place(H(0.7),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.6),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXS();                      Place(H(0.2),  os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateL(),   vs.movementY_None());  ++_alienCount;
    // O11: prison formation, result dropped
    currentObsX += vs.disXExL();                    ps->PatNoAPBreak(obsCount, currentObsX, vs.speedXM());

    RandomStep(18);

    // C1: a row at 0.9 H holding the refill Nimbet
                                                    Place(H(0.9),  os.regularID(),  os.obs_tissueBox(),         vs.speedXM(),   vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXS();                      Place(H(0.9),  os.alienID_g(),  os.alienID_g(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXS();                      Place(H(0.9),  os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_SnakeAlt());  ++_alienCount;
    currentObsX += vs.disXS();                      Place(H(0.9),  os.alienID_p(),  os.alienID_p(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_SnakeAlt());
    // C2, C3: two hole columns
    currentObsX += vs.disXExL();                    currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM());
    currentObsX += vs.disXL();                      currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXM());
    // C4, C5: the two V formations
    currentObsX += vs.disXL();                      currentObsX = ps->PatVUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXExL();                    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C6: two TVs far apart and a Nimbet between them
    currentObsX += vs.disXExL();                    Place(H(0.25), os.regularID(),  os.obs_tv(),                vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    currentObsX -= 4 * vs.disXExL();                Place(H(0.75), os.regularID(),  os.obs_tv(),                vs.speedXM(),   -vs.rotateM(),  vs.movementY_None());
    currentObsX += vs.disXExL();                    Place(H(0.35), os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateL(),   vs.movementY_Snake());  ++_alienCount;
    // C7: three fast weaving asteroids
    currentObsX += 5 * vs.disXExL();                Place(H(0.6),  os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXL(),   vs.rotateL(),   vs.movementY_Snake());
    currentObsX += vs.disXL();                      Place(H(0.2),  os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXL(),   vs.rotateL(),   vs.movementY_Snake());
    currentObsX -= vs.disXM();                      Place(H(0.4),  os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXL(),   vs.rotateL(),   vs.movementY_Snake());
    // C8: wall of five, further back
    currentObsX -= 3 * vs.disXExL();                currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C9: cluster of fire balls
    currentObsX += vs.disXExL();                    Place(H(0.5),  os.regularID(),  os.obs_fireBall(),          vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXM();                      Place(H(0.5),  os.regularID(),  os.obs_fireBall(),          vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.5),  os.regularID(),  os.obs_fireBall(),          vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.4),  os.regularID(),  os.obs_fireBall(),          vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXSS();                     Place(H(0.6),  os.regularID(),  os.obs_fireBall(),          vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.3),  os.regularID(),  os.obs_fireBall(),          vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXL();                      Place(H(0.7),  os.regularID(),  os.obs_fireBall(),          vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXExL();                    Place(H(0.2),  os.regularID(),  os.obs_fireBall(),          vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXSS();                     Place(H(0.8),  os.regularID(),  os.obs_fireBall(),          vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    MissionEnd();
}

void StageEight::Level3() {
    Header(0.4, 0.45);
    // O1: a still frozen man, then a pair of snowwomen
                                                    Place(H(0.5),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.3),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.7),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    // O2: a weaving row at 0.2 H
    currentObsX += vs.disXExL();                    Place(H(0.2),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXM(),   vs.rotateL(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.2),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.2),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_Snake());
    // O3: a weaving row at 0.8 H holding a Nimbet
    currentObsX += vs.disXExL();                    Place(H(0.8),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXM(),   -vs.rotateL(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.8),  os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_SnakeAlt());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.8),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.8),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_SnakeAlt());
    // O4: hole column, gap at the top
    currentObsX += vs.disXL();                      currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXM());
    // O5: diagonal of frozen men, result dropped
    currentObsX += vs.disXM();                      ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXM());
    // O6: diagonal of asteroids
    currentObsX += vs.disXL();                      currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O7: back, a lone snowwoman
    currentObsX -= 4 * vs.disXExL() - vs.disXS();   Place(H(0.35), os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    // O8: four small asteroids
    currentObsX += vs.disXExL();                    Place(H(0.15), os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   vs.rotateL(),   vs.movementY_None());
                                                    Place(H(0.4),  os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   -vs.rotateL(),  vs.movementY_None());
    currentObsX -= vs.disXExL() + vs.disXS();       Place(H(0.6),  os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   vs.rotateL(),   vs.movementY_None());
    currentObsX -= vs.disXSS();                     Place(H(0.85), os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   -vs.rotateL(),  vs.movementY_None());
    // O9: two wheels
    currentObsX += vs.disXS();                      Place(H(0.3),  os.regularID(),  os.obs_wheel(),             vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    currentObsX -= vs.disXExL() + vs.disXS();       Place(H(0.7),  os.regularID(),  os.obs_wheel(),             vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    // O10: planet obstacles around a TV, ending with a Nimbet
    currentObsX += vs.disXExL();                    Place(H(0.3),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXM();                      Place(H(0.7),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.2),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXL();                      Place(H(0.8),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXL();                      Place(H(0.35), os.regularID(),  os.obs_tv(),                vs.speedXM(),   vs.rotateNo(),  vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.2),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.8),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.3),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXL() - vs.disXSS();        Place(H(0.7),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.6),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXS();                      Place(H(0.5),  os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateL(),   vs.movementY_None());  ++_alienCount;
    // O11: prison formation, result dropped
    currentObsX += vs.disXExL();                    ps->PatNoAPBreak(obsCount, currentObsX, vs.speedXM());

    RandomStep(22);

    // C1: a row at 0.9 H holding the refill Nimbet
                                                    Place(H(0.9),  os.regularID(),  os.obs_tissueBox(),         vs.speedXM(),   vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXS();                      Place(H(0.9),  os.alienID_g(),  os.alienID_g(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXS();                      Place(H(0.9),  os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_SnakeAlt());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.9),  os.regularID(),  os.obs_stopSign(),          vs.speedXM(),   vs.rotateNo(),  vs.movementY_SnakeAlt());
    // C2 to C4: three hole columns
    currentObsX += vs.disXExL() + vs.disXL();       currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXM());
    currentObsX += vs.disXL();                      currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM());
    currentObsX += vs.disXL();                      currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXM());
    // C5: stop-sign box near the top
    currentObsX += vs.disXExL();                    currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C6: hole column, gap in the middle
    currentObsX += vs.disXExL();                    currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM());
    // C7: back, a washing machine and a Nimbet
    currentObsX -= 3 * vs.disXExL();                Place(H(0.5),  os.regularID(),  os.obs_washingMac(),        vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXExL();                    Place(H(0.35), os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateL(),   vs.movementY_Snake());  ++_alienCount;
    // C8: a fast log, Nimbet and sofa
    currentObsX += 5 * vs.disXExL();                Place(H(0.35), os.universeID(), os.obs_u1_log(),            vs.speedXL(),   vs.rotateNo(),  vs.movementY_Snake());
    currentObsX += vs.disXS();                      Place(H(0.65), os.alienID_b(),  os.alienID_b(),             vs.speedXL(),   -vs.rotateL(),  vs.movementY_SnakeAlt());  ++_alienCount;
    currentObsX -= vs.disXExL() + vs.disXL();       Place(H(0.35), os.regularID(),  os.obs_sofa(),              vs.speedXL(),   vs.rotateL(),   vs.movementY_Snake());
    // C9: an asteroid between two traffic signs
    currentObsX -= 2 * vs.disXExL();                Place(H(0.5),  os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.25), os.regularID(),  os.obs_traffic(),           vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.75), os.regularID(),  os.obs_traffic(),           vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    // C10: two logs
    currentObsX += vs.disXExL();                    Place(H(0.5),  os.universeID(), os.obs_u1_log(),            vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.5),  os.universeID(), os.obs_u1_log(),            vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    // C11: a cluster of pencils
    currentObsX += vs.disXM();                      Place(H(0.5),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.4),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.6),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.3),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.7),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXExL();                    Place(H(0.2),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.8),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    MissionEnd();
}

void StageEight::Level4() {
    Header(0.4, 0.45);
    // O1, O2: a still frozen man, then a pair of snowwomen
                                                    Place(H(0.5),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.3),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.7),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    // O3: a weaving row at 0.2 H
    currentObsX += vs.disXM();                      Place(H(0.2),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXM(),   vs.rotateL(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.2),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.2),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_Snake());
    // O4: a fast weaving row at 0.8 H holding a Nimbet
    currentObsX += 3 * vs.disXExL();                Place(H(0.8),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXL(),   -vs.rotateL(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.8),  os.alienID_b(),  os.alienID_b(),             vs.speedXL(),   vs.rotateNo(),  vs.movementY_SnakeAlt());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.8),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.8),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_SnakeAlt());
    // O5: hole column, gap at the top
    currentObsX -= vs.disXExL();                    currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXM());
    // O6: diagonal of asteroids, result dropped
    currentObsX += vs.disXM();                      ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O7: diagonal of frozen men
    currentObsX += vs.disXExL();                    currentObsX = ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXM());
    // O8, O9: two zig-zags of weaving asteroids
    currentObsX -= vs.disXExL() + vs.disXL();       Place(H(0.15), os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   vs.rotateL(),   vs.movementY_Snake());
    currentObsX -= vs.disXS();                      Place(H(0.85), os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   vs.rotateL(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.15), os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   vs.rotateL(),   vs.movementY_Snake());
    currentObsX -= 2 * vs.disXExL() + vs.disXS();   Place(H(0.85), os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   vs.rotateL(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.15), os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   vs.rotateL(),   vs.movementY_Snake());
    currentObsX -= vs.disXM();                      Place(H(0.85), os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   vs.rotateL(),   vs.movementY_SnakeAlt());
    // O10: staggered column of planet obstacles
    currentObsX += vs.disXExL();                    Place(H(0.3),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXM(),   -vs.rotateL(),  vs.movementY_None());
    currentObsX -= vs.disXSS();                     Place(H(0.7),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXM(),   vs.rotateL(),   vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.2),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.8),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    // O11: two weaving TVs
    currentObsX -= 2 * vs.disXExL();                Place(H(0.35), os.regularID(),  os.obs_tv(),                vs.speedXM(),   vs.rotateL(),   vs.movementY_Snake());
    currentObsX += vs.disXL();                      Place(H(0.35), os.regularID(),  os.obs_tv(),                vs.speedXM(),   vs.rotateL(),   vs.movementY_Snake());
    // O12: a pair of snowwomen
    currentObsX += vs.disXM();                      Place(H(0.2),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.8),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    // O13: two turning frozen men and a Nimbet
    currentObsX += vs.disXS();                      Place(H(0.25), os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXM(),   vs.rotateM(),   vs.movementY_Snake());
    currentObsX -= vs.disXM();                      Place(H(0.75), os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXM(),   -vs.rotateM(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.5),  os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateL(),   vs.movementY_None());  ++_alienCount;
    // O14: fast prison formation, result dropped
    currentObsX += 3 * vs.disXExL();                ps->PatNoAPBreak(obsCount, currentObsX, vs.speedXL());

    RandomStep(30);

    // C1: a fast row at 0.65 H holding the refill Nimbet
                                                    Place(H(0.65), os.regularID(),  os.obs_wheel(),             vs.speedXL(),   vs.rotateM(),   vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.65), os.alienID_g(),  os.alienID_g(),             vs.speedXL(),   vs.rotateNo(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.65), os.regularID(),  os.obs_tv(),                vs.speedXL(),   vs.rotateNo(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.65), os.alienID_b(),  os.alienID_b(),             vs.speedXL(),   vs.rotateNo(),  vs.movementY_SnakeAlt());  ++_alienCount;
    // C2 to C4: three hole columns
    currentObsX += vs.disXL();                      currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM());
    currentObsX += vs.disXL();                      currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXM());
    currentObsX += vs.disXL();                      currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM());
    // C5: stop-sign box near the bottom
    currentObsX += vs.disXExL();                    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C6: a washing machine in the box's middle column
    currentObsX -= vs.disXS();                      Place(H(0.2),  os.regularID(),  os.obs_washingMac(),        vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    // C7: a cola and two light bulbs
    currentObsX += 2 * vs.disXExL();                Place(H(0.3),  os.specialID(),  os.obs_special_cola(),      vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.2),  os.regularID(),  os.obs_lightBulb(),         vs.speedXM(),   vs.rotateS(),   vs.movementY_None());
                                                    Place(H(0.4),  os.regularID(),  os.obs_lightBulb(),         vs.speedXM(),   -vs.rotateS(),  vs.movementY_None());
    // C8: back, a Nimbet above a fridge
    currentObsX -= 2 * vs.disXExL() + vs.disXS();   Place(H(0.15), os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateL(),   vs.movementY_Snake());  ++_alienCount;
                                                    Place(H(0.75), os.regularID(),  os.obs_frige(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    // C9: grid of specials, result dropped
                                                    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // C10: back, a lattice of stop signs around two Nimbets
    currentObsX -= 3 * vs.disXExL();                Place(H(0.2),  os.regularID(),  os.obs_stopSign(),          vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.4),  os.regularID(),  os.obs_stopSign(),          vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.6),  os.regularID(),  os.obs_stopSign(),          vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXS() + vs.disXSS();        Place(H(0.8),  os.regularID(),  os.obs_stopSign(),          vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.2),  os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateL(),   vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.disXL() - vs.disXSS();        Place(H(0.6),  os.regularID(),  os.obs_stopSign(),          vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.4),  os.regularID(),  os.obs_stopSign(),          vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.2),  os.regularID(),  os.obs_stopSign(),          vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.8),  os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateL(),   vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.disXS();                      Place(H(0.4),  os.regularID(),  os.obs_stopSign(),          vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.6),  os.regularID(),  os.obs_stopSign(),          vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.8),  os.regularID(),  os.obs_stopSign(),          vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    // C11: two weaving sofas and a Nimbet
    currentObsX += 3 * vs.disXExL();                Place(H(0.25), os.regularID(),  os.obs_sofa(),              vs.speedXL(),   vs.rotateNo(),  vs.movementY_Snake());
    currentObsX -= vs.disXS();                      Place(H(0.65), os.regularID(),  os.obs_sofa(),              vs.speedXL(),   vs.rotateNo(),  vs.movementY_Snake());
    currentObsX -= vs.disXSS();                     Place(H(0.6),  os.alienID_b(),  os.alienID_b(),             vs.speedXL(),   -vs.rotateL(),  vs.movementY_SnakeAlt());  ++_alienCount;
    // C12: stepping back, a pencil, two traffic signs and a tissue box
    currentObsX -= vs.disXExL();                    Place(H(0.5),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXM();                      Place(H(0.25), os.regularID(),  os.obs_traffic(),           vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS() + vs.disXSS();        Place(H(0.75), os.regularID(),  os.obs_traffic(),           vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.5),  os.regularID(),  os.obs_tissueBox(),         vs.speedXM(),   vs.rotateL(),   vs.movementY_None());
    // C13: two logs and a cluster of pencils
    currentObsX += vs.disXExL();                    Place(H(0.5),  os.universeID(), os.obs_u1_log(),            vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.5),  os.universeID(), os.obs_u1_log(),            vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.5),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.4),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.6),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.3),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.7),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXExL();                    Place(H(0.2),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.8),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    // C14: three fast fridges
    currentObsX += 4 * vs.disXExL();                Place(H(0.5),  os.regularID(),  os.obs_frige(),             vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXL();                      Place(H(0.5),  os.regularID(),  os.obs_frige(),             vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXL();                      Place(H(0.5),  os.regularID(),  os.obs_frige(),             vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    // C15: a last fast Nimbet
    currentObsX += 6 * vs.disXExL();                Place(H(0.8),  os.alienID_b(),  os.alienID_b(),             vs.speedXExL(), -vs.rotateL(),  vs.movementY_None());  ++_alienCount;
    MissionEnd();
}

void StageEight::Level5() {
    Header(0.4, 0.45);
    // O1, O2: a still frozen man, then a weaving pair of snowwomen
                                                    Place(H(0.5),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.2),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_Snake());
                                                    Place(H(0.6),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_Snake());
    // O3: a weaving row at mid-height
    currentObsX += vs.disXL();                      Place(H(0.5),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXL(),   vs.rotateL(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.5),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.5),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_Snake());
    // O4: a fast row at 0.4 H holding a Nimbet and a prison alien
    currentObsX += 5 * vs.disXExL();                Place(H(0.4),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXExL(), -vs.rotateL(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),  os.alienID_b(),  os.alienID_b(),             vs.speedXExL(), vs.rotateNo(),  vs.movementY_SnakeAlt());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.4),  os.alienID_p(),  os.alienID_p(),             vs.speedXExL(), vs.rotateNo(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXExL(), vs.rotateNo(),  vs.movementY_SnakeAlt());
    // O5, O6: far back, a cola in the gap of a hole column
    currentObsX -= 5 * vs.disXExL();                Place(H(0.3),  os.specialID(),  os.obs_special_cola(),      vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
                                                    currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXM());
    // O7 to O9: a Nimbet between two diagonals of frozen men, the first result dropped
    currentObsX += vs.disXM();                      ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXM());
    currentObsX += vs.disXExL();                    Place(H(0.25), os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateL(),   vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.disXSS();                     currentObsX = ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXM());
    // O10: three TVs
    currentObsX -= 2 * vs.disXExL();                Place(H(0.2),  os.regularID(),  os.obs_tv(),                vs.speedXM(),   vs.rotateL(),   vs.movementY_None());
                                                    Place(H(0.5),  os.regularID(),  os.obs_tv(),                vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXM();                      Place(H(0.8),  os.regularID(),  os.obs_tv(),                vs.speedXM(),   -vs.rotateL(),  vs.movementY_None());
    // O11: four pencils and two colas
    currentObsX += 2 * vs.disXExL();                Place(H(0.4),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXM();                      Place(H(0.6),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.25), os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXSS();                     Place(H(0.75), os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.1),  os.specialID(),  os.obs_special_cola(),      vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXSS();                     Place(H(0.9),  os.specialID(),  os.obs_special_cola(),      vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    // O12: a lone fast asteroid far ahead
    currentObsX += 8 * vs.disXExL();                Place(H(0.5),  os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXExL(), vs.rotateL(),   vs.movementY_None());
    // O13: far back, a block of two fridges and two wheels
    currentObsX -= 10 * vs.disXExL();               Place(H(0.25), os.regularID(),  os.obs_frige(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.75), os.regularID(),  os.obs_frige(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXL();                      Place(H(0.25), os.regularID(),  os.obs_wheel(),             vs.speedXM(),   vs.rotateL(),   vs.movementY_Snake());
                                                    Place(H(0.75), os.regularID(),  os.obs_wheel(),             vs.speedXM(),   vs.rotateL(),   vs.movementY_SnakeAlt());
    // O14: planet obstacles around two Nimbets
    currentObsX += 5 * vs.disXExL();                Place(H(0.3),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXM();                      Place(H(0.7),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.15), os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.85), os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.4),  os.alienID_b(),  os.alienID_b(),             vs.speedXL(),   vs.rotateL(),   vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.disXM();                      Place(H(0.6),  os.alienID_b(),  os.alienID_b(),             vs.speedXL(),   vs.rotateL(),   vs.movementY_None());  ++_alienCount;
    // O15: two weaving TVs
    currentObsX += vs.disXL();                      Place(H(0.35), os.regularID(),  os.obs_tv(),                vs.speedXL(),   vs.rotateL(),   vs.movementY_Snake());
    currentObsX += vs.disXL();                      Place(H(0.35), os.regularID(),  os.obs_tv(),                vs.speedXL(),   -vs.rotateL(),  vs.movementY_Snake());
    // O16: stepping back, two snowwomen and two frozen men
    currentObsX += vs.disXM();                      Place(H(0.2),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXExL() - vs.disXS();       Place(H(0.8),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXExL();                    Place(H(0.25), os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.75), os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    // O17, O18: a Nimbet on a frozen man's point, then a refill Nimbet
    currentObsX += vs.disXM();                      Place(H(0.7),  os.alienID_b(),  os.alienID_b(),             vs.speedXL(),   vs.rotateL(),   vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXExL();                    Place(H(0.2),  os.alienID_g(),  os.alienID_g(),             vs.speedXL(),   vs.rotateL(),   vs.movementY_Snake());
    // O19, O20: two fast prison formations end to end
    currentObsX += 9 * vs.disXExL();                currentObsX = ps->PatNoAPBreak(obsCount, currentObsX, vs.speedXExL());
                                                    currentObsX = ps->PatNoAPBreak(obsCount, currentObsX, vs.speedXExL());

    RandomStep(35);

    // C1: a fast weaving row at 0.6 H holding the refill Nimbet
                                                    Place(H(0.6),  os.regularID(),  os.obs_wheel(),             vs.speedXExL(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.6),  os.alienID_g(),  os.alienID_g(),             vs.speedXExL(), vs.rotateNo(),  vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.6),  os.regularID(),  os.obs_tv(),                vs.speedXExL(), vs.rotateNo(),  vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.6),  os.alienID_b(),  os.alienID_b(),             vs.speedXExL(), vs.rotateNo(),  vs.movementY_Snake());  ++_alienCount;
    // C2 to C4: three fast hole columns
    currentObsX += vs.disXL();                      currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL());
    currentObsX += vs.disXL();                      currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXL());
    currentObsX += vs.disXL();                      currentObsX = ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXL());
    // C5: stop-sign box around the middle column
    currentObsX -= vs.disXExL();                    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C6: a weaving sofa in the middle column
    currentObsX -= vs.disXS();                      Place(H(0.15), os.regularID(),  os.obs_sofa(),              vs.speedXM(),   vs.rotateM(),   vs.movementY_Snake());
    // C7: a cola and two pencils
    currentObsX += 2 * vs.disXExL();                Place(H(0.25), os.specialID(),  os.obs_special_cola(),      vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.2),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.4),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    // C8: a weaving Nimbet
    currentObsX += vs.disXM();                      Place(H(0.15), os.alienID_b(),  os.alienID_b(),             vs.speedXL(),   -vs.rotateL(),  vs.movementY_Snake());  ++_alienCount;
    // C9: grid of specials, result dropped
                                                    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // C10: back, a lattice around two Nimbets
    currentObsX -= 4 * vs.disXExL();                Place(H(0.2),  os.regularID(),  os.obs_stopSign(),          vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.4),  os.regularID(),  os.obs_stopSign(),          vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    currentObsX -= vs.disXSS();                     Place(H(0.6),  os.regularID(),  os.obs_stopSign(),          vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXS() + vs.disXSS();        Place(H(0.8),  os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.15), os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateL(),   vs.movementY_Snake());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.6),  os.regularID(),  os.obs_tv(),                vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    currentObsX -= vs.disXExL();                    Place(H(0.4),  os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.2),  os.regularID(),  os.obs_tv(),                vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
                                                    Place(H(0.85), os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateL(),   vs.movementY_SnakeAlt());  ++_alienCount;
    currentObsX += vs.disXS();                      Place(H(0.4),  os.regularID(),  os.obs_stopSign(),          vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.6),  os.regularID(),  os.obs_stopSign(),          vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.8),  os.regularID(),  os.obs_stopSign(),          vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    // C11: a cluster of fire balls running back, around a Nimbet
    currentObsX += vs.disXExL();                    Place(H(0.5),  os.regularID(),  os.obs_fireBall(),          vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.4),  os.regularID(),  os.obs_fireBall(),          vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXSS();                     Place(H(0.6),  os.regularID(),  os.obs_fireBall(),          vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXM();                      Place(H(0.5),  os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.disXL() + vs.disXS();         Place(H(0.3),  os.regularID(),  os.obs_fireBall(),          vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.7),  os.regularID(),  os.obs_fireBall(),          vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.2),  os.regularID(),  os.obs_fireBall(),          vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXL();                      Place(H(0.4),  os.regularID(),  os.obs_fireBall(),          vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.6),  os.regularID(),  os.obs_fireBall(),          vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.8),  os.regularID(),  os.obs_fireBall(),          vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.1),  os.regularID(),  os.obs_fireBall(),          vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.5),  os.regularID(),  os.obs_fireBall(),          vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXL();                      Place(H(0.9),  os.regularID(),  os.obs_fireBall(),          vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    // C12: stepping back, a pencil, two traffic signs and a tissue box
    currentObsX += 2 * vs.disXExL();                Place(H(0.5),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXM();                      Place(H(0.25), os.regularID(),  os.obs_traffic(),           vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXSS();                     Place(H(0.75), os.regularID(),  os.obs_traffic(),           vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.5),  os.regularID(),  os.obs_tissueBox(),         vs.speedXM(),   vs.rotateL(),   vs.movementY_None());
    // C13: two logs and a cluster of pencils
    currentObsX += vs.disXExL();                    Place(H(0.5),  os.universeID(), os.obs_u1_log(),            vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.5),  os.universeID(), os.obs_u1_log(),            vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.5),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.4),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.6),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.3),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.7),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXExL();                    Place(H(0.2),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.8),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    // C14: three fast weaving fridges
    currentObsX += 4 * vs.disXExL();                Place(H(0.5),  os.regularID(),  os.obs_frige(),             vs.speedXL(),   vs.rotateNo(),  vs.movementY_Snake());
    currentObsX += vs.disXL();                      Place(H(0.5),  os.regularID(),  os.obs_frige(),             vs.speedXL(),   vs.rotateNo(),  vs.movementY_Snake());
    currentObsX += vs.disXL();                      Place(H(0.5),  os.regularID(),  os.obs_frige(),             vs.speedXL(),   vs.rotateNo(),  vs.movementY_Snake());
    // C15: a last fast Nimbet
    currentObsX += 6 * vs.disXExL();                Place(H(0.8),  os.alienID_b(),  os.alienID_b(),             vs.speedXExL(), -vs.rotateL(),  vs.movementY_None());  ++_alienCount;
    MissionEnd();
}

void StageEight::Level6() {
    Header(0.3, 0.4);
    currentObsX = W(1.5);  // this mission starts further right than the base's header
    // O1: a still frozen man, then a turning pair
                                                    Place(H(0.5),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXExL(), vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.2),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXExL(), vs.rotateL(),   vs.movementY_Snake());
                                                    Place(H(0.6),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXExL(), vs.rotateL(),   vs.movementY_Snake());
    // O2: a weaving row at mid-height
    currentObsX += vs.disXL();                      Place(H(0.5),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXL(),   vs.rotateL(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.5),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.5),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_Snake());
    // O3: a fast row at 0.4 H holding a Nimbet and a prison alien
    currentObsX += 5 * vs.disXExL();                Place(H(0.4),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXExL(), -vs.rotateL(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),  os.alienID_b(),  os.alienID_b(),             vs.speedXExL(), vs.rotateNo(),  vs.movementY_SnakeAlt());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.4),  os.alienID_p(),  os.alienID_p(),             vs.speedXExL(), vs.rotateNo(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.4),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXExL(), vs.rotateNo(),  vs.movementY_SnakeAlt());
    // O4: far back, a weaving cola and a hole column at its x
    currentObsX -= 5 * vs.disXExL();                Place(H(0.65), os.specialID(),  os.obs_special_cola(),      vs.speedXM(),   vs.rotateNo(),  vs.movementY_Snake());
                                                    currentObsX = ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXM());
    // O5 to O7: a Nimbet between two diagonals of frozen men, the first result dropped
    currentObsX += vs.disXM();                      ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXM());
    currentObsX += vs.disXExL();                    Place(H(0.25), os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateL(),   vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.disXSS();                     currentObsX = ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXM());
    // O8: three TVs
    currentObsX -= vs.disXExL();                    Place(H(0.3),  os.regularID(),  os.obs_tv(),                vs.speedXM(),   vs.rotateL(),   vs.movementY_SnakeAlt());
                                                    Place(H(0.5),  os.regularID(),  os.obs_tv(),                vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= 2 * vs.disXExL() - vs.disXS();   Place(H(0.7),  os.regularID(),  os.obs_tv(),                vs.speedXM(),   -vs.rotateL(),  vs.movementY_Snake());
    // O9: prison formation, result dropped
                                                    ps->PatNoAPBreak(obsCount, currentObsX, vs.speedXM());
    // O10: back, four pencils and two colas
    currentObsX -= 3 * vs.disXExL();                Place(H(0.4),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXM();                      Place(H(0.6),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.25), os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXSS();                     Place(H(0.75), os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.1),  os.specialID(),  os.obs_special_cola(),      vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXSS();                     Place(H(0.9),  os.specialID(),  os.obs_special_cola(),      vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    // O11: a lone fast asteroid far ahead
    currentObsX += 8 * vs.disXExL();                Place(H(0.5),  os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXExL(), vs.rotateL(),   vs.movementY_None());
    // O12: far back, two traffic signs, a washing machine and a TV, all weaving
    currentObsX -= 7 * vs.disXExL();                Place(H(0.2),  os.regularID(),  os.obs_traffic(),           vs.speedXM(),   vs.rotateNo(),  vs.movementY_Snake());
                                                    Place(H(0.7),  os.regularID(),  os.obs_traffic(),           vs.speedXM(),   vs.rotateNo(),  vs.movementY_Snake());
    currentObsX += vs.disXL();                      Place(H(0.25), os.regularID(),  os.obs_washingMac(),        vs.speedXM(),   vs.rotateL(),   vs.movementY_Snake());
                                                    Place(H(0.75), os.regularID(),  os.obs_tv(),                vs.speedXM(),   vs.rotateL(),   vs.movementY_SnakeAlt());
    // O13: five fire balls around a Nimbet
    currentObsX += 5 * vs.disXExL();                Place(H(0.1),  os.regularID(),  os.obs_fireBall(),          vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.5),  os.regularID(),  os.obs_fireBall(),          vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.3),  os.alienID_b(),  os.alienID_b(),             vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.2),  os.regularID(),  os.obs_fireBall(),          vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXM();                      Place(H(0.4),  os.regularID(),  os.obs_fireBall(),          vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.3),  os.regularID(),  os.obs_fireBall(),          vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    // O14: a line of asteroids stepping back, holding a refill Nimbet
    currentObsX += vs.disXExL();                    Place(H(0.5),  os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS() + vs.disXSS();        Place(H(0.9),  os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXM();                      Place(H(0.7),  os.alienID_g(),  os.alienID_g(),             vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXM() + vs.disXSS();        Place(H(0.6),  os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXExL() + vs.disXSS();      Place(H(0.8),  os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= 2 * vs.disXExL() + vs.disXS();   Place(H(0.7),  os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    // O15: five TVs around a Nimbet
    currentObsX += vs.disXExL();                    Place(H(0.1),  os.regularID(),  os.obs_tv(),                vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.5),  os.regularID(),  os.obs_tv(),                vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXSS();                     Place(H(0.3),  os.alienID_b(),  os.alienID_b(),             vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXM();                      Place(H(0.2),  os.regularID(),  os.obs_tv(),                vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXExL() + vs.disXS();       Place(H(0.4),  os.regularID(),  os.obs_tv(),                vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.3),  os.regularID(),  os.obs_tv(),                vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    // O16: planet obstacles around two Nimbets
    currentObsX += 2 * vs.disXExL();                Place(H(0.3),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXM();                      Place(H(0.7),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.15), os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_Snake());
    currentObsX -= vs.disXS();                      Place(H(0.85), os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_SnakeAlt());
                                                    Place(H(0.4),  os.alienID_b(),  os.alienID_b(),             vs.speedXL(),   vs.rotateL(),   vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.disXS();                      Place(H(0.6),  os.alienID_b(),  os.alienID_b(),             vs.speedXL(),   vs.rotateL(),   vs.movementY_None());  ++_alienCount;
    // O17: pairs mirrored about mid-height, then a refill Nimbet
    currentObsX += vs.disXM();                      Place(H(0.2),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_Snake());
    currentObsX -= vs.disXExL() + vs.disXSS();      Place(H(0.8),  os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                      Place(H(0.2),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.8),  os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.25), os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.75), os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.8),  os.alienID_g(),  os.alienID_g(),             vs.speedXL(),   vs.rotateL(),   vs.movementY_None());
    // O18: a fast weaving Nimbet far ahead
    currentObsX += 6 * vs.disXExL();                Place(H(0.15), os.alienID_b(),  os.alienID_b(),             vs.speedXExL(), vs.rotateL(),   vs.movementY_Snake());  ++_alienCount;
    // O19, O20: two fast prison formations end to end
    currentObsX += 3 * vs.disXExL();                currentObsX = ps->PatNoAPBreak(obsCount, currentObsX, vs.speedXExL());
                                                    currentObsX = ps->PatNoAPBreak(obsCount, currentObsX, vs.speedXExL());

    RandomStep(45);

    // C1: a fast weaving row at 0.3 H holding the refill Nimbet
                                                    Place(H(0.3),  os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXExL(), vs.rotateM(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.3),  os.alienID_g(),  os.alienID_g(),             vs.speedXExL(), vs.rotateNo(),  vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.3),  os.regularID(),  os.obs_stopSign(),          vs.speedXExL(), vs.rotateL(),   vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.3),  os.alienID_b(),  os.alienID_b(),             vs.speedXExL(), vs.rotateNo(),  vs.movementY_Snake());  ++_alienCount;
    // C2 to C4: three fast hole columns
    currentObsX += vs.disXL();                      currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL());
    currentObsX += vs.disXExL();                    currentObsX = ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXL());
    currentObsX += vs.disXExL();                    currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL());
    // C5: stop-sign box at the second column's x
    currentObsX -= vs.disXExL();                    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C6: a weaving washing machine
    currentObsX -= vs.disXS();                      Place(H(0.15), os.regularID(),  os.obs_washingMac(),        vs.speedXM(),   vs.rotateM(),   vs.movementY_Snake());
    // C7: a cola, two pencils and a weaving Nimbet
    currentObsX += 2 * vs.disXExL();                Place(H(0.25), os.specialID(),  os.obs_special_cola(),      vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.2),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.4),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.15), os.alienID_b(),  os.alienID_b(),             vs.speedXL(),   -vs.rotateL(),  vs.movementY_Snake());  ++_alienCount;
    // C8 to C11: back, a field of prison aliens around two Nimbets
    currentObsX -= 2 * vs.disXExL();                Place(H(0.6),  os.alienID_p(),  os.alienID_p(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.8),  os.alienID_p(),  os.alienID_p(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.5),  os.alienID_p(),  os.alienID_p(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= 2 * vs.disXExL() - vs.disXSS();  Place(H(0.9),  os.alienID_p(),  os.alienID_p(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.7),  os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXSS();                     Place(H(0.5),  os.alienID_p(),  os.alienID_p(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.9),  os.alienID_p(),  os.alienID_p(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.6),  os.alienID_p(),  os.alienID_p(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.8),  os.alienID_p(),  os.alienID_p(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXExL();                    Place(H(0.2),  os.alienID_p(),  os.alienID_p(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.4),  os.alienID_p(),  os.alienID_p(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.1),  os.alienID_p(),  os.alienID_p(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.5),  os.alienID_p(),  os.alienID_p(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.3),  os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());  ++_alienCount;
    currentObsX += vs.disXSS();                     Place(H(0.1),  os.alienID_p(),  os.alienID_p(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXExL() + vs.disXM() + vs.disXSS();
                                                    Place(H(0.5),  os.alienID_p(),  os.alienID_p(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.2),  os.alienID_p(),  os.alienID_p(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.4),  os.alienID_p(),  os.alienID_p(),             vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    // C12: grid of specials, result dropped
                                                    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // C13: a descending line of asteroids, a TV and a Nimbet
    currentObsX -= vs.disXExL();                    Place(H(0.2),  os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.4),  os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.6),  os.universeID(), os.obs_u1_asteroid_s(),     vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.8),  os.regularID(),  os.obs_tv(),                vs.speedXM(),   vs.rotateL(),   vs.movementY_None());
                                                    Place(H(0.15), os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateL(),   vs.movementY_Snake());  ++_alienCount;
    // C14: a rising line of signs and a TV, and a Nimbet
    currentObsX += vs.disXSS();                     Place(H(0.6),  os.regularID(),  os.obs_traffic(),           vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXS() + vs.disXSS();        Place(H(0.4),  os.regularID(),  os.obs_tv(),                vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.2),  os.regularID(),  os.obs_traffic(),           vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.85), os.alienID_b(),  os.alienID_b(),             vs.speedXM(),   vs.rotateL(),   vs.movementY_SnakeAlt());  ++_alienCount;
    // C15: a zig-zag of stop signs
    currentObsX += vs.disXM();                      Place(H(0.4),  os.regularID(),  os.obs_stopSign(),          vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    currentObsX -= vs.disXM();                      Place(H(0.6),  os.regularID(),  os.obs_stopSign(),          vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.8),  os.regularID(),  os.obs_stopSign(),          vs.speedXM(),   vs.rotateM(),   vs.movementY_None());
    // C16: ten fire balls around a Nimbet
    currentObsX += 4 * vs.disXExL();                Place(H(0.5),  os.regularID(),  os.obs_fireBall(),          vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.4),  os.regularID(),  os.obs_fireBall(),          vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.6),  os.regularID(),  os.obs_fireBall(),          vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.5),  os.alienID_b(),  os.alienID_b(),             vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());  ++_alienCount;
    currentObsX -= vs.disXSS();                     Place(H(0.3),  os.regularID(),  os.obs_fireBall(),          vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.7),  os.regularID(),  os.obs_fireBall(),          vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.2),  os.regularID(),  os.obs_fireBall(),          vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS() + vs.disXSS();        Place(H(0.4),  os.regularID(),  os.obs_fireBall(),          vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.6),  os.regularID(),  os.obs_fireBall(),          vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.8),  os.regularID(),  os.obs_fireBall(),          vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
                                                    Place(H(0.1),  os.regularID(),  os.obs_fireBall(),          vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    // C17: back, two more fire balls
    currentObsX -= 2 * vs.disXExL() + vs.disXS();   Place(H(0.5),  os.regularID(),  os.obs_fireBall(),          vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXSS();                     Place(H(0.9),  os.regularID(),  os.obs_fireBall(),          vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    // C18: a diagonal of pencils going down
    currentObsX += 2 * vs.disXExL();                Place(H(0.1),  os.specialID(),  os.obs_special_pencil(),    vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.2),  os.specialID(),  os.obs_special_pencil(),    vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.3),  os.specialID(),  os.obs_special_pencil(),    vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.4),  os.specialID(),  os.obs_special_pencil(),    vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.5),  os.specialID(),  os.obs_special_pencil(),    vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.6),  os.specialID(),  os.obs_special_pencil(),    vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXM();                      Place(H(0.7),  os.specialID(),  os.obs_special_pencil(),    vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.8),  os.specialID(),  os.obs_special_pencil(),    vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.9),  os.specialID(),  os.obs_special_pencil(),    vs.speedXL(),   vs.rotateNo(),  vs.movementY_None());
    // C19: back, two logs and a cluster of pencils
    currentObsX -= 2 * vs.disXExL();                Place(H(0.5),  os.universeID(), os.obs_u1_log(),            vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.5),  os.universeID(), os.obs_u1_log(),            vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXM();                      Place(H(0.5),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.4),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.6),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXS();                      Place(H(0.3),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXS();                      Place(H(0.7),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX -= vs.disXExL();                    Place(H(0.2),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    currentObsX += vs.disXSS();                     Place(H(0.8),  os.specialID(),  os.obs_special_pencil(),    vs.speedXM(),   vs.rotateNo(),  vs.movementY_None());
    // C20: far ahead, a fast weaving line of planet obstacles at 0.35 H
    currentObsX += 12 * vs.disXExL();               Place(H(0.35), os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXExL(), vs.rotateNo(),  vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.35), os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXExL(), vs.rotateNo(),  vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.35), os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXExL(), vs.rotateNo(),  vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.35), os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXExL(), vs.rotateNo(),  vs.movementY_Snake());
    currentObsX -= vs.disXM();                      Place(H(0.35), os.stageID(),    os.obs_stage8_frozenMan(),  vs.speedXExL(), vs.rotateNo(),  vs.movementY_Snake());
    currentObsX += vs.disXM();                      Place(H(0.35), os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXExL(), vs.rotateNo(),  vs.movementY_Snake());
    currentObsX += vs.disXS();                      Place(H(0.35), os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXExL(), vs.rotateNo(),  vs.movementY_Snake());
    currentObsX -= vs.disXExL();                    Place(H(0.35), os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXExL(), vs.rotateNo(),  vs.movementY_Snake());
    currentObsX -= vs.disXM();                      Place(H(0.35), os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXExL(), vs.rotateNo(),  vs.movementY_Snake());
    currentObsX -= vs.disXS();                      Place(H(0.35), os.stageID(),    os.obs_stage8_snowwoman(),  vs.speedXExL(), vs.rotateNo(),  vs.movementY_Snake());
    MissionEnd();
}

// clang-format on
