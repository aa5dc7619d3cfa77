#include "gLevel/StageThirteen.h"

void StageThirteen::Header(double a, double b, double y) {
    MissionHeader(a, b);
    currentObsY = y;
}

void StageThirteen::Put(double step, double y, Piece piece, double speed, double rotation,
                        int32_t movement) {
    currentObsX += step;
    currentObsY = y;
    ps->SelectObstacle(obsCount, piece.kind, piece.poolNumber);
    ps->AddObsValue(obsCount, currentObsX, currentObsY, speed, 0, rotation, movement);
    if (piece.kind == os.alienID_b()) ++_alienCount;
}

// clang-format off

void StageThirteen::Level1() {
    Header(0.5, 0.7, 0.3 * H);
    // O1: pair
    Put(0,                                   0.3 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.7 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    // O2: row at mid-height
    Put(vs.disXExL() + vs.disXM(),           0.5 * H,  SleepingA(),  vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(),                          0.5 * H,  SleepingA(),  vs.speedXM(),         vs.rotateM(),     vs.movementY_None());
    Put(vs.disXM(),                          0.5 * H,  SleepingA(),  vs.speedXM(),        -vs.rotateM(),     vs.movementY_None());
    Put(vs.disXM(),                          0.5 * H,  Nimbet(),     vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    // O3: bottom row
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O4: post and top row
    Put(0,                                   0.5 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O5: wall
    currentObsX += vs.disXL();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O6: slow meltingT back over O3
    Put(-5 * vs.disXExL(),                   0.85 * H, MeltingT(),   vs.speedXS(),         vs.rotateNo(),    vs.movementY_None());
    currentObsX += 5 * vs.disXExL();
    // O7: first stop-sign grid
    Put(vs.disXExL(),                        0.2 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(4 * vs.disXExL() + vs.disXSS()),   0.4 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.6 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXM(),                         0.2 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.2 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(vs.disXL() - vs.disXSS()),         0.4 * H,  Nimbet(),     vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXS(),                         0.6 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(),                          0.6 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXS(),                          0.2 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXM(),                         0.4 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXM(),                         0.6 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    // O8: slow meltingT
    Put(-2 * vs.disXExL(),                   0.15 * H, MeltingT(),   vs.speedXS(),         vs.rotateNo(),    vs.movementY_None());
    currentObsX += 2 * vs.disXExL();
    // O9: second stop-sign grid
    Put(vs.disXExL(),                        0.4 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-1.5 * vs.disXSS(),                  0.6 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-0.5 * vs.disXSS(),                  0.8 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(),                          0.8 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXS(),                          0.4 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXM(),                         0.6 * H,  Nimbet(),     vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXM(),                         0.8 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.4 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.4 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.6 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.8 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    // O10: snaking cluster
    Put(vs.disXL(),                          0.35 * H, SleepingA(),  vs.speedXM(),         vs.rotateM(),     vs.movementY_Snake());
    Put(-vs.disXM(),                         0.35 * H, Prison(),     vs.speedXM(),         vs.rotateM(),     vs.movementY_Snake());
    Put(vs.disXM(),                          0.35 * H, Nimbet(),     vs.speedXM(),         vs.rotateM(),     vs.movementY_Snake());
    Put(vs.disXM(),                          0.35 * H, Prison(),     vs.speedXM(),         vs.rotateM(),     vs.movementY_Snake());
    Put(-vs.disXSS(),                        0.35 * H, SleepingA(),  vs.speedXM(),         vs.rotateM(),     vs.movementY_Snake());

    RandomStep(15);

    // C1: scatter
    currentObsX = ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXS());
    // C2: hole column
    currentObsX += 7 * vs.disXExL();
    currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXM());
    // C3: lone Nimbet
    Put(vs.disXExL(),                        0.5 * H,  Nimbet(),     vs.speedXM(),        -vs.rotateM(),     vs.movementY_None());
    // C4: hole column
    currentObsX += vs.disXExL();
    currentObsX = ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXM());
    // C5: sofa
    Put(vs.disXExL(),                        0.7 * H,  Sofa(),       vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    // C6: pair and Nimbet
    Put(vs.disXExL(),                        0.5 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.8 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(),                          0.15 * H, Nimbet(),     vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    // C7: pair
    Put(vs.disXExL(),                        0.2 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.5 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    // C8: Nimbet and prison alien, back between C1 and C2
    Put(-7 * vs.disXExL(),                   0.85 * H, Nimbet(),     vs.speedXM(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.8 * H,  Prison(),     vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    // C9: fire-ball cluster
    Put(vs.disXExL(),                        0.5 * H,  FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXL(),                         0.35 * H, FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.65 * H, FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(vs.disXL() + vs.disXS()),          0.4 * H,  LightBulb(),  vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXS(),                          0.2 * H,  FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.8 * H,  FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(vs.disXM() + vs.disXS()),          0.05 * H, FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.95 * H, FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXS(),                         0.2 * H,  FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.8 * H,  FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXL(),                          0.35 * H, FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.65 * H, FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXS(),                         0.5 * H,  FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXS(),                         0.4 * H,  FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.6 * H,  FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(),                          0.3 * H,  FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.5 * H,  FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(vs.disXExL() + vs.disXSS()),       0.7 * H,  FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(),                          0.35 * H, Nimbet(),     vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    MissionEnd();
}

void StageThirteen::Level2() {
    Header(0.5, 0.7, 0.2 * H);
    // O1: snaking pair
    Put(0,                                   0.2 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(0,                                   0.8 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    // O2: snaking row at 0.2 H
    Put(vs.disXExL() + vs.disXM(),           0.2 * H,  SleepingA(),  vs.speedXM(),         vs.rotateL(),     vs.movementY_Snake());
    Put(vs.disXM(),                          0.2 * H,  Prison(),     vs.speedXM(),         vs.rotateM(),     vs.movementY_Snake());
    Put(vs.disXM(),                          0.2 * H,  Nimbet(),     vs.speedXM(),        -vs.rotateM(),     vs.movementY_Snake());
    Put(vs.disXM(),                          0.2 * H,  SleepingA(),  vs.speedXM(),         vs.rotateL(),     vs.movementY_Snake());
    // O3: bottom row
    currentObsX += 2 * vs.disXExL();
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O4: post and top row
    Put(0,                                   0.5 * H,  MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O5: wall, back over O3
    currentObsX -= 4 * vs.disXExL();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O6: slow trio
    Put(-4 * vs.disXExL(),                   0.85 * H, MeltingT(),   vs.speedXS(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(),                          0.75 * H, SleepingA(),  vs.speedXS(),         vs.rotateNo(),    vs.movementY_Snake());
    currentObsX += vs.disXM();
    Put(-2 * vs.disXExL(),                   0.75 * H, SleepingA(),  vs.speedXS(),         vs.rotateNo(),    vs.movementY_Snake());
    currentObsX += 4 * vs.disXExL() + vs.disXL();
    currentObsX -= 2 * vs.disXExL();
    // O7: first stop-sign grid
    Put(0,                                   0.2 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(vs.disXExL() + vs.disXS() + 0.5 * vs.disXSS()), 0.4 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXM(),                         0.6 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(),                          0.6 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXS(),                          0.2 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXS(),                         0.4 * H,  Nimbet(),     vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(-0.5 * vs.disXSS(),                  0.6 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXS(),                          0.2 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(),                          0.2 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-1.5 * vs.disXSS(),                  0.4 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(vs.disXS() + 0.5 * vs.disXSS()),   0.6 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    // O8: three meltingTs
    Put(vs.disXL(),                          0.2 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.5 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXSS(),                        0.8 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    // O9: three traffic signs
    Put(vs.disXM(),                          0.2 * H,  Traffic(),    vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(vs.disXS() + vs.disXSS()),         0.5 * H,  Traffic(),    vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(vs.disXS() + vs.disXSS()),         0.8 * H,  Traffic(),    vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    // O10: three asteroids
    Put(vs.disXM(),                          0.15 * H, Asteroid(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_Snake());
    Put(-vs.disXL(),                         0.5 * H,  Asteroid(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.85 * H, Asteroid(),   vs.speedXM(),        -vs.rotateL(),     vs.movementY_SnakeAlt());
    // O11: slow trio near the top
    Put(-2 * vs.disXExL(),                   0.15 * H, MeltingT(),   vs.speedXS(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(),                          0.1 * H,  Nimbet(),     vs.speedXS(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-vs.disXM(),                         0.1 * H,  Prison(),     vs.speedXS(),         vs.rotateNo(),    vs.movementY_Snake());
    // O12: second stop-sign grid
    Put(2 * vs.disXExL() - vs.disXL(),       0.4 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.6 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(-(vs.disXM() + 0.5 * vs.disXSS()),   0.8 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXSS(),                         0.4 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM() - 0.5 * vs.disXSS(),      0.4 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXSS(),                        0.6 * H,  Nimbet(),     vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(-0.5 * vs.disXSS(),                  0.8 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXSS(),                         0.8 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXS() + vs.disXSS(),            0.4 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXM(),                         0.6 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.8 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    // O13: snaking block
    Put(2.5 * vs.disXExL(),                  0.35 * H, SleepingA(),  vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-(vs.disXM() + 0.5 * vs.disXSS()),   0.5 * H,  SleepingA(),  vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXSS(),                         0.35 * H, MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(0,                                   0.5 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXM(),                          0.35 * H, Prison(),     vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-(vs.disXM() + vs.disXS()),          0.5 * H,  Nimbet(),     vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXM(),                          0.35 * H, SleepingA(),  vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-0.5 * vs.disXSS(),                  0.5 * H,  SleepingA(),  vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-vs.disXSS(),                        0.35 * H, MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(0,                                   0.5 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());

    RandomStep(20);

    // C1: post
    Put(0,                                   0.5 * H,  MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    // C2: arrow
    currentObsX += vs.disXM();
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C3: hole column
    currentObsX += vs.disXExL();
    currentObsX = ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXM());
    // C4: Nimbet in the gap of a hole column
    Put(vs.disXL(),                          0.5 * H,  Nimbet(),     vs.speedXM(),        -vs.rotateM(),     vs.movementY_None());
    currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM());
    // C5: hole column
    currentObsX += vs.disXL();
    currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXM());
    // C6: column with a Nimbet
    Put(2 * vs.disXExL(),                    0.2 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.5 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.8 * H,  Nimbet(),     vs.speedXM(),        -vs.rotateM(),     vs.movementY_None());
    // C7: two sleepingAs, the second back at C5
    Put(vs.disXL(),                          0.8 * H,  SleepingA(),  vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(3 * vs.disXExL() - vs.disXS()),    0.6 * H,  SleepingA(),  vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    // C8: snaking line at 0.25 H
    Put(vs.disXExL(),                        0.25 * H, Log(),        vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-(vs.disXL() + vs.disXS()),          0.25 * H, TissueBox(),  vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXM(),                          0.25 * H, Wheel(),      vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXM() + vs.disXS(),             0.25 * H, Tv(),         vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXS(),                          0.25 * H, Sofa(),       vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXL(),                          0.25 * H, Fridge(),     vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    // C9: snaking line at 0.8 H
    Put(-vs.disXExL(),                       0.8 * H,  Log(),        vs.speedXM(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(0,                                   0.8 * H,  TissueBox(),  vs.speedXM(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.8 * H,  Wheel(),      vs.speedXM(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.8 * H,  Tv(),         vs.speedXM(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXL(),                          0.8 * H,  Sofa(),       vs.speedXM(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXS(),                          0.8 * H,  Nimbet(),     vs.speedXM(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.8 * H,  Fridge(),     vs.speedXM(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    // C10: fast fire-ball cluster
    Put(7 * vs.disXExL(),                    0.5 * H,  FireBall(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(),                          0.35 * H, FireBall(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.65 * H, FireBall(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXM(),                         0.4 * H,  LightBulb(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM() - vs.disXSS(),            0.2 * H,  FireBall(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-1.5 * vs.disXSS(),                  0.8 * H,  FireBall(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXL() + vs.disXSS(),            0.05 * H, FireBall(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(2 * vs.disXExL() + vs.disXL()),    0.95 * H, FireBall(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXL(),                          0.2 * H,  FireBall(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.8 * H,  FireBall(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.35 * H, FireBall(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.65 * H, FireBall(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(vs.disXExL() + vs.disXM()),        0.5 * H,  FireBall(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXSS(),                        0.4 * H,  FireBall(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(vs.disXL() + vs.disXM()),          0.6 * H,  FireBall(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(vs.disXM() + vs.disXSS()),         0.3 * H,  FireBall(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(1.5 * vs.disXM() + vs.disXSS()),   0.5 * H,  FireBall(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(vs.disXM() - 0.5 * vs.disXSS()),   0.7 * H,  FireBall(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    // C11: scatter and the last Nimbet between its first two columns
    ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXL());
    Put(vs.disXM(),                          0.15 * H, Nimbet(),     vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    MissionEnd();
}

void StageThirteen::Level3() {
    Header(0.45, 0.6, 0.5 * H);
    // O1: fast line at mid-height
    Put(vs.disXExL() + vs.disXM(),           0.5 * H,  SleepingA(),  vs.speedXExL(),       vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM(),                          0.5 * H,  Prison(),     vs.speedXExL(),       vs.rotateM(),     vs.movementY_None());
    Put(vs.disXM(),                          0.5 * H,  Nimbet(),     vs.speedXExL(),      -vs.rotateM(),     vs.movementY_None());
    Put(vs.disXM(),                          0.5 * H,  SleepingA(),  vs.speedXExL(),       vs.rotateL(),     vs.movementY_None());
    // O2: snaking pair at the Nimbet's x
    Put(-vs.disXM(),                         0.2 * H,  MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(0,                                   0.8 * H,  MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    // O3: three rows, each XL left of the row before's Nimbet
    Put(vs.disXS(),                          0.3 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX -= vs.disXExL();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX -= vs.disXExL();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O4: a meltingT
    Put(-2 * vs.disXExL(),                   0.8 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    // O5: snake-shoot block, then back to O4's x
    currentObsX -= 5 * vs.disXExL();
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    currentObsX += 5 * vs.disXExL();
    // O6: snaking line
    Put(-3 * vs.disXExL(),                   0.75 * H, Asteroid(),   vs.speedXM(),         vs.rotateM(),     vs.movementY_Snake());
    Put(vs.disXM(),                          0.75 * H, SleepingA(),  vs.speedXM(),        -vs.rotateL(),     vs.movementY_Snake());
    Put(vs.disXM(),                          0.75 * H, Tv(),         vs.speedXM(),         vs.rotateL(),     vs.movementY_Snake());
    // O7: first stop-sign cluster
    Put(-2 * vs.disXExL(),                   0.2 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.4 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXSS(),                        0.6 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXL(),                          0.6 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXM(),                         0.4 * H,  Prison(),     vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXL(),                          0.2 * H,  StopSign(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(vs.disXM() + vs.disXSS()),         0.4 * H,  Nimbet(),     vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXSS(),                        0.6 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXL() - vs.disXS(),             0.2 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.4 * H,  SleepingA(),  vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXL(),                          0.2 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(-1.5 * vs.disXSS(),                  0.4 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXSS(),                        0.6 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    // O8: snaking pair and two columns
    Put(5 * vs.disXExL(),                    0.25 * H, MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(0,                                   0.75 * H, MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.2 * H,  Traffic(),    vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXS(),                         0.5 * H,  Traffic(),    vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(2 * vs.disXS() - vs.disXSS() / 2), 0.8 * H,  Traffic(),    vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXS(),                          0.15 * H, Asteroid(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_Snake());
    Put(-vs.disXSS(),                        0.5 * H,  Asteroid(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(vs.disXL() + vs.disXSS()),         0.85 * H, Asteroid(),   vs.speedXL(),        -vs.rotateL(),     vs.movementY_SnakeAlt());
    // O9: top trio
    Put(-2 * vs.disXExL(),                   0.15 * H, MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXL(),                         0.1 * H,  SleepingA(),  vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXM(),                          0.1 * H,  Wheel(),      vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    // O10: second stop-sign cluster
    Put(-vs.disXExL(),                       0.4 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXSS() / 3,                    0.6 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(-(vs.disXM() + vs.disXSS() / 2),     0.8 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM(),                          0.4 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXSS(),                        0.6 * H,  SleepingA(),  vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXSS(),                         0.4 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXSS(),                        0.6 * H,  Nimbet(),     vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXSS() / 3,                    0.8 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXS(),                          0.8 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(-(vs.disXS() + vs.disXSS()),         0.6 * H,  Prison(),     vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM() + vs.disXSS(),            0.4 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(-(vs.disXM() + vs.disXSS()),         0.6 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXSS(),                        0.8 * H,  StopSign(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    // O11: paired rows at 0.35 H and 0.5 H
    Put(2.5 * vs.disXExL(),                  0.35 * H, SleepingA(),  vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-2 * vs.disXM(),                     0.5 * H,  SleepingA(),  vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXM(),                          0.35 * H, MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-vs.disXL(),                         0.5 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXM(),                          0.35 * H, Prison(),     vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(0,                                   0.5 * H,  Nimbet(),     vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXSS(),                         0.35 * H, SleepingA(),  vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-vs.disXSS() / 2,                    0.5 * H,  SleepingA(),  vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXM(),                          0.35 * H, MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    // plus two raw pixels, the same on every screen
    Put(-(vs.disXExL() + 2),                 0.5 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());

    RandomStep(18);

    // C1: a snaking meltingT
    Put(0,                                   0.4 * H,  MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    // C2: arrow
    currentObsX += vs.disXExL();
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C3: hole column
    currentObsX += vs.disXL();
    currentObsX = ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXM());
    // C4: Nimbet in the gap of a hole column
    Put(vs.disXExL(),                        0.25 * H, Nimbet(),     vs.speedXM(),        -vs.rotateM(),     vs.movementY_None());
    currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXM());
    // C5: refill Nimbet in the gap of a hole column
    Put(vs.disXL(),                          0.5 * H,  Refill(),     vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXM());
    // C6: column of three
    Put(2 * vs.disXExL(),                    0.8 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.5 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.2 * H,  Nimbet(),     vs.speedXM(),        -vs.rotateM(),     vs.movementY_None());
    // C7: prison alien and two sleepingAs
    Put(-(2 * vs.disXExL() + vs.disXSS()),   0.1 * H,  Prison(),     vs.speedXM(),        -vs.rotateL(),     vs.movementY_Snake());
    Put(vs.disXS(),                          0.35 * H, SleepingA(),  vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXSS(),                        0.2 * H,  SleepingA(),  vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    // C8: snake-shoot block
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // C9: snaking line at 0.65 H
    Put(-2 * vs.disXExL(),                   0.65 * H, Log(),        vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXM(),                          0.65 * H, TissueBox(),  vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXM(),                          0.65 * H, Wheel(),      vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXM() + vs.disXS(),             0.65 * H, Tv(),         vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXM(),                          0.65 * H, Sofa(),       vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXL(),                          0.65 * H, Fridge(),     vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    // C10: snaking line at 0.35 H
    Put(-vs.disXExL(),                       0.35 * H, Log(),        vs.speedXM(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.35 * H, TissueBox(),  vs.speedXM(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.35 * H, Wheel(),      vs.speedXM(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.35 * H, Tv(),         vs.speedXM(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXSS(),                         0.35 * H, Sofa(),       vs.speedXM(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.35 * H, Nimbet(),     vs.speedXM(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.35 * H, Fridge(),     vs.speedXM(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.35 * H, WashingMac(), vs.speedXM(),         vs.rotateS(),     vs.movementY_SnakeAlt());
    Put(vs.disXL(),                          0.35 * H, Tv(),         vs.speedXM(),         vs.rotateL(),     vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.35 * H, Asteroid(),   vs.speedXM(),        -vs.rotateL(),     vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.35 * H, LightBulb(),  vs.speedXM(),         vs.rotateM(),     vs.movementY_SnakeAlt());
    Put(vs.disXL(),                          0.35 * H, FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    // C11: fire-ball grid
    Put(vs.disXExL(),                        0.2 * H,  FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXSS() / 2,                    0.4 * H,  FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXM(),                         0.6 * H,  FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(vs.disXExL() + vs.disXL()),        0.2 * H,  FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXSS() / 2,                    0.4 * H,  SleepingA(),  vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.6 * H,  FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(),                          0.2 * H,  FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-1.5 * vs.disXSS(),                  0.4 * H,  FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXM(),                         0.6 * H,  FireBall(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    // C12: tissue boxes around the last Nimbet
    Put(vs.disXS(),                          0.9 * H,  TissueBox(),  vs.speedXM(),         vs.rotateM(),     vs.movementY_None());
    Put(-(vs.disXS() + vs.disXSS()),         0.7 * H,  TissueBox(),  vs.speedXM(),         vs.rotateM(),     vs.movementY_None());
    Put(-(vs.disXS() + vs.disXSS()),         0.9 * H,  TissueBox(),  vs.speedXM(),         vs.rotateM(),     vs.movementY_None());
    Put(vs.disXSS(),                         0.5 * H,  TissueBox(),  vs.speedXM(),         vs.rotateM(),     vs.movementY_None());
    Put(-vs.disXS(),                         0.7 * H,  Nimbet(),     vs.speedXM(),        -vs.rotateM(),     vs.movementY_None());
    Put(-(vs.disXS() + vs.disXSS()),         0.9 * H,  TissueBox(),  vs.speedXM(),         vs.rotateM(),     vs.movementY_None());
    Put(vs.disXS(),                          0.7 * H,  TissueBox(),  vs.speedXM(),         vs.rotateM(),     vs.movementY_None());
    Put(-vs.disXS(),                         0.9 * H,  TissueBox(),  vs.speedXM(),         vs.rotateM(),     vs.movementY_None());
    MissionEnd();
}

void StageThirteen::Level4() {
    Header(0.4, 0.55, 0.9 * H);
    // O1: fast falling diagonal
    Put(vs.disXExL() + vs.disXM(),           0.9 * H,  MeltingT(),   vs.speedXExL(),       vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.7 * H,  SleepingA(),  vs.speedXExL(),       vs.rotateM(),     vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.5 * H,  Prison(),     vs.speedXExL(),      -vs.rotateM(),     vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.3 * H,  MeltingT(),   vs.speedXExL(),       vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.1 * H,  SleepingA(),  vs.speedXExL(),       vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXL(),                          0.6 * H,  Nimbet(),     vs.speedXExL(),      -vs.rotateM(),     vs.movementY_Snake());
    // O2: lower box
    Put(-2 * vs.disXExL(),                   0.3 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O3: middle row
    currentObsX += vs.disXS();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O4: upper box
    Put(vs.disXS(),                          0.8 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O5: snake-shoot block
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // O6: snaking line
    Put(-3 * vs.disXExL(),                   0.75 * H, Asteroid(),   vs.speedXM(),         vs.rotateM(),     vs.movementY_Snake());
    Put(vs.disXM(),                          0.75 * H, SleepingA(),  vs.speedXM(),        -vs.rotateL(),     vs.movementY_Snake());
    Put(vs.disXM(),                          0.75 * H, Tv(),         vs.speedXM(),         vs.rotateL(),     vs.movementY_Snake());
    // O7: first stop-sign cluster
    Put(-vs.disXL(),                         0.2 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXSS() / 2,                    0.4 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXL(),                         0.6 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.6 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXM(),                         0.4 * H,  Refill(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXS(),                          0.2 * H,  StopSign(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(vs.disXM() + vs.disXS()),          0.4 * H,  Nimbet(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXExL(),                       0.6 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXS(),                          0.2 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.4 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM() + vs.disXSS(),            0.2 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-(vs.disXS() + vs.disXSS()),         0.4 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.6 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    // O8: snaking pair and two columns
    Put(2 * vs.disXExL(),                    0.25 * H, MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-vs.disXSS() / 2,                    0.75 * H, MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXL(),                          0.2 * H,  Traffic(),    vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(vs.disXL() + vs.disXM() + vs.disXSS()), 0.5 * H,  Traffic(),    vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(vs.disXS() + vs.disXSS() / 2),     0.8 * H,  Traffic(),    vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(),                          0.25 * H, Asteroid(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXSS() / 2,                    0.5 * H,  Asteroid(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.75 * H, Asteroid(),   vs.speedXL(),        -vs.rotateL(),     vs.movementY_None());
    // O9: snaking sleepingA pairs
    Put(vs.disXM(),                          0.15 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(0,                                   0.85 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXS(),                          0.25 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-(vs.disXS() + vs.disXSS() / 2),     0.75 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    // O10: top trio
    Put(1.5 * vs.disXExL(),                  0.15 * H, MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(),                          0.1 * H,  SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXM(),                          0.1 * H,  Wheel(),      vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    // O11: second stop-sign cluster
    Put(-vs.disXExL(),                       0.4 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXSS() / 3,                    0.6 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-(vs.disXM() + 0.66 * vs.disXSS()),  0.8 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXL() - vs.disXS(),             0.4 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.6 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXL() - vs.disXS(),             0.4 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-(vs.disXL() + 1.5 * vs.disXS()),    0.6 * H,  Nimbet(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-(vs.disXL() + 1.5 * vs.disXS()),    0.8 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXL() - vs.disXS(),             0.8 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXS(),                         0.6 * H,  Prison(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXS(),                          0.4 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.6 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.8 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    // O12: three rows at 0.25, 0.45 and 0.65 H
    Put(2.5 * vs.disXExL(),                  0.25 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-2 * vs.disXM(),                     0.45 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-vs.disXSS() / 2,                    0.65 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXM(),                          0.25 * H, MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(0,                                   0.45 * H, MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-(vs.disXL() + vs.disXSS()),         0.65 * H, MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXL(),                          0.25 * H, Prison(),     vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-1.5 * vs.disXS(),                   0.45 * H, Nimbet(),     vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(0,                                   0.65 * H, Prison(),     vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-(vs.disXL() + vs.disXS()),          0.25 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-(vs.disXS() + vs.disXSS() / 2),     0.45 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-1.5 * vs.disXS(),                   0.65 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXL(),                          0.25 * H, MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(0,                                   0.45 * H, MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-1.25 * vs.disXSS(),                 0.65 * H, MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());

    RandomStep(22);

    // C1: arrow
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C2: a snaking sleepingA
    Put(vs.disXM(),                          0.4 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_Snake());
    // C3: refill Nimbet in the gap of a hole column
    currentObsX += vs.disXExL() - vs.disXM();
    currentObsX = ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXM());
    Put(0,                                   0.7 * H,  Refill(),     vs.speedXM(),         vs.rotateM(),     vs.movementY_None());
    // C4: a prison alien
    Put(vs.disXM(),                          0.6 * H,  Prison(),     vs.speedXM(),        -vs.rotateM(),     vs.movementY_Snake());
    // C5: Nimbet in the gap of a hole column
    currentObsX += 1.5 * vs.disXExL();
    currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXM());
    Put(0,                                   0.3 * H,  Nimbet(),     vs.speedXM(),         vs.rotateM(),     vs.movementY_None());
    // C6: a prison alien
    Put(vs.disXM(),                          0.2 * H,  Prison(),     vs.speedXM(),         vs.rotateL(),     vs.movementY_Snake());
    // C7: column of three
    Put(2 * vs.disXExL(),                    0.2 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.5 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.8 * H,  Nimbet(),     vs.speedXM(),        -vs.rotateM(),     vs.movementY_None());
    // C8: prison alien and two sleepingAs
    Put(vs.disXM(),                          0.7 * H,  Prison(),     vs.speedXM(),        -vs.rotateL(),     vs.movementY_Snake());
    Put(vs.disXM(),                          0.6 * H,  SleepingA(),  vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-2 * vs.disXExL(),                   0.8 * H,  SleepingA(),  vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    // C9: snake-shoot block
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // C10: upward V
    currentObsX -= vs.disXExL();
    ps->PatVUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C11: snaking line and a low pair
    Put(-vs.disXExL(),                       0.65 * H, Log(),        vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXM(),                          0.65 * H, TissueBox(),  vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXM(),                          0.65 * H, Wheel(),      vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXM(),                          0.65 * H, Tv(),         vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-vs.disXM(),                         0.8 * H,  Sofa(),       vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXL(),                          0.8 * H,  Fridge(),     vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    // C12: downward V
    currentObsX += vs.disXExL();
    ps->PatVDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C13: snaking line and a high pair
    Put(-vs.disXExL(),                       0.35 * H, Log(),        vs.speedXM(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.35 * H, TissueBox(),  vs.speedXM(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.35 * H, Wheel(),      vs.speedXM(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.2 * H,  Tv(),         vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXSS(),                         0.2 * H,  Sofa(),       vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXL(),                         0.35 * H, Fridge(),     vs.speedXM(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    // C14: asteroid grid
    Put(6 * vs.disXExL(),                    0.2 * H,  Asteroid(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.4 * H,  Asteroid(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(vs.disXS() + vs.disXSS()),         0.6 * H,  Asteroid(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.2 * H,  Asteroid(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.4 * H,  SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-2 * vs.disXS(),                     0.6 * H,  Asteroid(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(1.5 * vs.disXS(),                    0.2 * H,  Asteroid(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(vs.disXM() + vs.disXS() + 1.5 * vs.disXSS()), 0.4 * H,  Asteroid(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(vs.disXL() + vs.disXM() + 1.25 * vs.disXSS()), 0.6 * H,  Asteroid(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    // C15: tissue boxes around the last Nimbet
    Put(vs.disXS(),                          0.9 * H,  TissueBox(),  vs.speedXL(),         vs.rotateM(),     vs.movementY_None());
    Put(-(vs.disXM() + vs.disXS()),          0.7 * H,  TissueBox(),  vs.speedXL(),         vs.rotateM(),     vs.movementY_None());
    Put(0,                                   0.9 * H,  TissueBox(),  vs.speedXL(),         vs.rotateM(),     vs.movementY_None());
    Put(-(vs.disXExL() - vs.disXS()),        0.5 * H,  TissueBox(),  vs.speedXL(),         vs.rotateM(),     vs.movementY_None());
    Put(-(vs.disXExL() + 1.5 * vs.disXS()),  0.7 * H,  Nimbet(),     vs.speedXL(),        -vs.rotateM(),     vs.movementY_None());
    Put(vs.disXSS(),                         0.9 * H,  TissueBox(),  vs.speedXL(),         vs.rotateM(),     vs.movementY_None());
    Put(-1.7 * vs.disXS(),                   0.7 * H,  TissueBox(),  vs.speedXL(),         vs.rotateM(),     vs.movementY_None());
    Put(0.8 * vs.disXS(),                    0.9 * H,  TissueBox(),  vs.speedXL(),         vs.rotateM(),     vs.movementY_None());
    MissionEnd();
}

void StageThirteen::Level5() {
    Header(0.35, 0.5, 0.9 * H);
    // O1: snaking arch and a Nimbet
    Put(vs.disXExL() + vs.disXM(),           0.9 * H,  MeltingT(),   vs.speedXExL(),       vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.7 * H,  SleepingA(),  vs.speedXExL(),       vs.rotateM(),     vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.5 * H,  Prison(),     vs.speedXExL(),      -vs.rotateM(),     vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.7 * H,  MeltingT(),   vs.speedXExL(),       vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.9 * H,  SleepingA(),  vs.speedXExL(),       vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXExL(),                        0.6 * H,  Nimbet(),     vs.speedXExL(),      -vs.rotateM(),     vs.movementY_Snake());
    // O2: top box, from the arch's prison alien
    Put(-vs.disXExL() * 2,                   0.15 * H, MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    currentObsX += vs.disXM();
    currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O3: middle row
    currentObsX += vs.disXS();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O4: bottom box
    Put(vs.disXM(),                          0.7 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    currentObsX += vs.disXM();
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O5: snaking specials
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // O6: low row at 0.8 H, from the middle row's first entry
    Put(-vs.disXExL() * 4,                   0.8 * H,  TissueBox(),  vs.speedXM() * 1.25,  vs.rotateM(),     vs.movementY_None());
    Put(vs.disXM(),                          0.8 * H,  Asteroid(),   vs.speedXM() * 1.25,  vs.rotateM(),     vs.movementY_None());
    Put(vs.disXS(),                          0.8 * H,  SleepingA(),  vs.speedXM() * 1.25, -vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM(),                          0.8 * H,  MeltingT(),   vs.speedXM() * 1.25,  vs.rotateL(),     vs.movementY_None());
    Put(vs.disXL(),                          0.8 * H,  Sofa(),       vs.speedXM() * 1.25,  vs.rotateL() * 3, vs.movementY_None());
    // O7: stop-sign lattice, ending back at entry 0's x
    Put(-vs.disXExL(),                       0.2 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-(vs.disXL() + vs.disXS() * 1.5),    0.4 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-(vs.disXM() - vs.disXSS()),         0.6 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXS(),                          0.6 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXM(),                         0.4 * H,  Refill(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXM(),                         0.2 * H,  StopSign(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(vs.disXM() + vs.disXS() * 1.3),    0.4 * H,  Nimbet(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXM() * 1.25,                  0.6 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM(),                          0.2 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXS() * 1.2,                   0.4 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM(),                          0.2 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXS(),                         0.4 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.6 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    // O8: first prison block
    ps->PatNoAPBreak(obsCount, currentObsX, vs.speedXM());
    // O9: a column on the block's fifth column
    Put(vs.disXExL(),                        0.25 * H, MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.75 * H, MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.5 * H,  Pencil(),     vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    // O10: on the block's ninth column
    Put(vs.disXExL(),                        0.1 * H,  StopSign(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.5 * H,  Traffic(),    vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXSS() * 1.5,                  0.8 * H,  Traffic(),    vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    // O11: three asteroids
    Put(vs.disXL(),                          0.25 * H, Asteroid(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-(vs.disXExL() * 2 + vs.disXS()),    0.5 * H,  Asteroid(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXSS() * 1.2,                  0.75 * H, Asteroid(),   vs.speedXL(),        -vs.rotateL(),     vs.movementY_None());
    // O12: snaking pairs
    Put(vs.disXS(),                          0.15 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-vs.disXS(),                         0.85 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.25 * H, Nimbet(),     vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-vs.disXSS(),                        0.75 * H, Refill(),     vs.speedXL(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    // O13: top row at 0.15 H
    Put(vs.disXExL() * 1.5,                  0.15 * H, MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXS(),                          0.15 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(),                          0.15 * H, Asteroid(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(),                          0.15 * H, Tv(),         vs.speedXL(),        -vs.rotateL() * 2, vs.movementY_None());
    // O14: sleepingA cage
    Put(-vs.disXExL() * 2,                   0.4 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXS() * 1.5,                   0.6 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXSS() / 2,                    0.8 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM(),                          0.4 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.6 * H,  Prison(),     vs.speedXL(),        -vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM(),                          0.4 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.6 * H,  Nimbet(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-(vs.disXM() + vs.disXSS() / 2),     0.8 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM(),                          0.8 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXSS(),                        0.6 * H,  Prison(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM(),                          0.4 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXS(),                         0.6 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXSS() / 2,                    0.8 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    // O15: snaking block
    Put(vs.disXExL() * 2.5,                  0.25 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-vs.disXS(),                         0.45 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-vs.disXS() * 1.1,                   0.65 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXM(),                          0.25 * H, MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-vs.disXS(),                         0.45 * H, MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-vs.disXS(),                         0.65 * H, MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXL(),                          0.25 * H, Prison(),     vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(0,                                   0.45 * H, Nimbet(),     vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-vs.disXExL() * 2,                   0.65 * H, Prison(),     vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(0,                                   0.25 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-vs.disXSS() / 2,                    0.45 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-vs.disXSS() * 0.3,                  0.65 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXL(),                          0.2 * H,  MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-(vs.disXM() - vs.disXSS() / 2),     0.45 * H, MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(0,                                   0.7 * H,  MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());

    RandomStep(25);

    // C1: a fast Nimbet
    Put(0,                                   0.8 * H,  Nimbet(),     vs.speedXExL(),       vs.rotateM(),     vs.movementY_None());
    // C2: arrow and a snaking sleepingA
    currentObsX += vs.disXExL();
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    Put(vs.disXM(),                          0.4 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_Snake());
    // C3: wall with its gap at 0.3 H, a refill Nimbet in the gap
    currentObsX += vs.disXExL();
    currentObsX += vs.disXExL();
    currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL());
    Put(0,                                   0.3 * H,  Refill(),     vs.speedXL(),         vs.rotateM(),     vs.movementY_None());
    Put(vs.disXM(),                          0.2 * H,  Prison(),     vs.speedXL(),        -vs.rotateM(),     vs.movementY_Snake());
    // C4: wall with its gap at 0.7 H, a Nimbet in the gap
    currentObsX += vs.disXExL() * 2;
    currentObsX = ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXL());
    Put(0,                                   0.7 * H,  Nimbet(),     vs.speedXL(),         vs.rotateM(),     vs.movementY_None());
    Put(vs.disXM(),                          0.6 * H,  Prison(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_Snake());
    // C5: column with a Nimbet, and a prison alien
    Put(vs.disXExL() * 2,                    0.2 * H,  MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.8 * H,  MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.5 * H,  Nimbet(),     vs.speedXL(),        -vs.rotateM(),     vs.movementY_None());
    Put(vs.disXM(),                          0.4 * H,  Prison(),     vs.speedXL(),        -vs.rotateL(),     vs.movementY_Snake());
    // C6: two sleepingAs and a snake-shoot block, back at C4's Nimbet
    Put(-vs.disXExL() * 2,                   0.6 * H,  SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(-vs.disXExL(),                       0.4 * H,  SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // C7: Nimbets among asteroids and tvs, back at C3's prison alien
    Put(-vs.disXExL() * 2,                   0.4 * H,  Nimbet(),     vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXM(),                          0.5 * H,  Log(),        vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(),                          0.3 * H,  Asteroid(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXS(),                         0.7 * H,  Asteroid(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXL() * 1.7,                   0.1 * H,  Tv(),         vs.speedXL(),         vs.rotateM(),     vs.movementY_None());
    Put(0,                                   0.9 * H,  Tv(),         vs.speedXL(),         vs.rotateM(),     vs.movementY_None());
    Put(vs.disXM() * 1.5,                    0.3 * H,  Asteroid(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.7 * H,  Asteroid(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.6 * H,  Nimbet(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.5 * H,  StopSign(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    // C8: second prison block
    currentObsX -= vs.disXExL();
    ps->PatNoAPBreak(obsCount, currentObsX, vs.speedXM());
    // C9: zigzag from the block's fourth column
    Put(vs.disXL(),                          0.2 * H,  Nimbet(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXExL(),                        0.5 * H,  WashingMac(), vs.speedXL(),        -vs.rotateM(),     vs.movementY_None());
    Put(vs.disXExL(),                        0.8 * H,  Nimbet(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXExL(),                        0.5 * H,  Sofa(),       vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXExL(),                        0.2 * H,  Nimbet(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXExL(),                        0.5 * H,  Fridge(),     vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXExL(),                        0.8 * H,  Nimbet(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    // C10: last cluster, back at the sofa, and a scatter over it
    Put(-vs.disXExL() * 3,                   0.3 * H,  Fridge(),     vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXM(),                         0.8 * H,  Pencil(),     vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXM(),                         0.9 * H,  Cola(),       vs.speedXM(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.45 * H, Refill(),     vs.speedXM(),         vs.rotateM(),     vs.movementY_None());
    Put(vs.disXM(),                          0.2 * H,  Cola(),       vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(0,                                   0.5 * H,  Pencil(),     vs.speedXM(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXL());
    MissionEnd();
}

void StageThirteen::Level6() {
    Header(0.3, 0.4, 0.5 * H);
    currentObsX = 1.5 * W;  // this mission alone opens at 1.5 W, past the header's 1.2 W
    // O1: fast group
    Put(vs.disXExL() + vs.disXM(),           0.5 * H,  MeltingT(),   vs.speedXExL(),       vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(),                          0.2 * H,  MeltingT(),   vs.speedXExL(),       vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.8 * H,  MeltingT(),   vs.speedXExL(),       vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXM(),                          0.6 * H,  SleepingA(),  vs.speedXExL(),       vs.rotateL(),     vs.movementY_SnakeAlt());
    Put(vs.disXS(),                          0.4 * H,  SleepingA(),  vs.speedXExL(),      -vs.rotateL(),     vs.movementY_Snake());
    Put(vs.disXL(),                          0.4 * H,  Nimbet(),     vs.speedXExL(),      -vs.rotateM(),     vs.movementY_Snake());
    // O2: two formations, from entry 0's x
    Put(-vs.disXExL() * 2,                   0.15 * H, MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    currentObsX += vs.disXM();
    currentObsX = ps->PatUpBox(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXS();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O3: two more formations
    Put(vs.disXM(),                          0.7 * H,  MeltingT(),   vs.speedXM(),         vs.rotateNo(),    vs.movementY_Snake());
    currentObsX += vs.disXM();
    currentObsX = ps->PatDownBox(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // O4: stop-sign maze, running back below 1.5 W
    Put(-vs.disXExL() * 2,                   0.2 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXM(),                         0.4 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXS() * 1.5,                   0.6 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.6 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXM(),                         0.4 * H,  Refill(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.2 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXM(),                         0.4 * H,  Nimbet(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXSS() * 0.5,                  0.6 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM(),                          0.2 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXS() * 1.5,                   0.4 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXSS(),                        0.2 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-(vs.disXM() + vs.disXSS()),         0.4 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-(vs.disXL() + vs.disXS()),          0.6 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXSS(),                        0.8 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXS(),                          0.6 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-(vs.disXExL() + vs.disXS()),        0.8 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM(),                          0.4 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXS(),                         0.6 * H,  Nimbet(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-(vs.disXExL() + vs.disXS()),        0.8 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.4 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-(vs.disXM() + vs.disXSS() / 2),     0.6 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM(),                          0.4 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXSS(),                        0.6 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXS() * 1.5,                   0.8 * H,  StopSign(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    // O5: first prison formation
    ps->PatNoAPBreak(obsCount, currentObsX, vs.speedXM());
    // O6: meltingTs and pencils
    Put(vs.disXExL(),                        0.25 * H, MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXS() * 1.5,                   0.75 * H, MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.4 * H,  Pencil(),     vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.6 * H,  Pencil(),     vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    // O7: stop signs and traffic
    Put(vs.disXExL(),                        0.1 * H,  StopSign(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.5 * H,  Traffic(),    vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXSS() * 0.5,                  0.8 * H,  Traffic(),    vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXExL(),                        0.9 * H,  StopSign(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXL() * 2,                     0.2 * H,  Traffic(),    vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXSS(),                        0.5 * H,  Traffic(),    vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    // O8: three asteroids
    Put(vs.disXL(),                          0.25 * H, Asteroid(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXSS(),                        0.5 * H,  Asteroid(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXS(),                         0.75 * H, Asteroid(),   vs.speedXL(),        -vs.rotateL(),     vs.movementY_None());
    // O9: snaking sleepingAs and two Nimbets
    Put(vs.disXM(),                          0.15 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(0,                                   0.85 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(vs.disXM(),                          0.25 * H, Nimbet(),     vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-vs.disXM(),                         0.75 * H, Refill(),     vs.speedXL(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    // O10: block of sleepingAs
    Put(vs.disXExL(),                        0.4 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.6 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXS(),                         0.8 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXS(),                         0.4 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXSS(),                        0.6 * H,  Prison(),     vs.speedXL(),        -vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM(),                          0.4 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.6 * H,  Nimbet(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.8 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM(),                          0.8 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXS(),                         0.6 * H,  Prison(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.4 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXM(),                         0.6 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.8 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXSS(),                        0.2 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM(),                          0.2 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXS(),                         0.4 * H,  Prison(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXS(),                          0.2 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXS() * 1.5,                   0.4 * H,  Nimbet(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.6 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM(),                          0.6 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.4 * H,  Prison(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXS(),                          0.2 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXSS(),                        0.4 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-(vs.disXL() + vs.disXSS()),         0.6 * H,  SleepingA(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    // O11: snaking block
    Put(vs.disXExL() * 2,                    0.25 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-(vs.disXL() + vs.disXS() * 1.5),    0.45 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-vs.disXSS(),                        0.65 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXM(),                          0.25 * H, MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-vs.disXM(),                         0.45 * H, MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(0,                                   0.65 * H, MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXL(),                          0.25 * H, Prison(),     vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(0,                                   0.45 * H, Nimbet(),     vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(0,                                   0.65 * H, Prison(),     vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXM(),                          0.25 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(0,                                   0.45 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-vs.disXM(),                         0.65 * H, SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXL(),                          0.2 * H,  MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(0,                                   0.45 * H, MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(-vs.disXSS() * 0.25,                 0.7 * H,  MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());

    RandomStep(30);

    // C1: two fast Nimbets and a checker
    Put(0,                                   0.7 * H,  Nimbet(),     vs.speedXExL(),       vs.rotateM(),     vs.movementY_None());
    Put(vs.disXExL() * 1.5,                  0.35 * H, Nimbet(),     vs.speedXExL(),       vs.rotateM(),     vs.movementY_None());
    currentObsX += vs.disXExL();
    currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C2: wall with its gap at 0.3 H, a refill Nimbet in the gap
    currentObsX += vs.disXExL();
    currentObsX += vs.disXExL();
    currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL());
    Put(0,                                   0.3 * H,  Refill(),     vs.speedXL(),         vs.rotateM(),     vs.movementY_None());
    Put(vs.disXM(),                          0.2 * H,  Prison(),     vs.speedXL(),        -vs.rotateM(),     vs.movementY_Snake());
    Put(vs.disXExL(),                        0.5 * H,  Tv(),         vs.speedXL(),         vs.rotateM(),     vs.movementY_None());
    // C3: wall with its gap at 0.7 H, a Nimbet in the gap
    currentObsX += vs.disXExL();
    currentObsX = ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXL());
    Put(0,                                   0.7 * H,  Nimbet(),     vs.speedXL(),         vs.rotateM(),     vs.movementY_None());
    Put(vs.disXM(),                          0.6 * H,  Prison(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_Snake());
    Put(vs.disXExL(),                        0.4 * H,  WashingMac(), vs.speedXL(),         vs.rotateL(),     vs.movementY_Snake());
    Put(-vs.disXExL(),                       0.2 * H,  MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-(vs.disXL() + vs.disXSS()),         0.8 * H,  MeltingT(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    // C4: Nimbet, prison alien, sleepingAs and a snake-shoot block
    Put(-vs.disXExL() * 3,                   0.5 * H,  Nimbet(),     vs.speedXL(),        -vs.rotateM(),     vs.movementY_None());
    Put(vs.disXM(),                          0.4 * H,  Prison(),     vs.speedXL(),        -vs.rotateL(),     vs.movementY_Snake());
    Put(vs.disXL(),                          0.6 * H,  SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    Put(0,                                   0.4 * H,  SleepingA(),  vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // C5: Nimbets among asteroids and tvs
    Put(-vs.disXExL() * 2,                   0.4 * H,  Nimbet(),     vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(vs.disXM(),                          0.5 * H,  Log(),        vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXM(),                         0.3 * H,  Asteroid(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXM() * 1.5,                   0.7 * H,  Asteroid(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM(),                          0.1 * H,  Tv(),         vs.speedXL(),         vs.rotateM(),     vs.movementY_None());
    Put(0,                                   0.9 * H,  Tv(),         vs.speedXL(),         vs.rotateM(),     vs.movementY_None());
    Put(0,                                   0.5 * H,  TissueBox(),  vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM() * 1.5,                    0.3 * H,  Asteroid(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXM(),                         0.7 * H,  Asteroid(),   vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(-(vs.disXExL() + vs.disXM()),        0.6 * H,  Nimbet(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_SnakeAlt());
    Put(-vs.disXS(),                         0.5 * H,  StopSign(),   vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    // C6: second prison formation, slow
    currentObsX -= vs.disXExL();
    ps->PatNoAPBreak(obsCount, currentObsX, vs.speedXS());
    // C7: tvs, tissue boxes, light bulbs and asteroids round two Nimbets
    Put(-vs.disXExL() * 2,                   0.9 * H,  Tv(),         vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM(),                          0.7 * H,  Tv(),         vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM(),                          0.5 * H,  Tv(),         vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM(),                          0.3 * H,  Tv(),         vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM(),                          0.3 * H,  TissueBox(),  vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXL(),                         0.3 * H,  TissueBox(),  vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXM(),                          0.3 * H,  TissueBox(),  vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.1 * H,  Nimbet(),     vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXExL(),                        0.1 * H,  LightBulb(),  vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXExL(),                       0.3 * H,  LightBulb(),  vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXS(),                         0.5 * H,  LightBulb(),  vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(0,                                   0.7 * H,  LightBulb(),  vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXS(),                          0.7 * H,  Asteroid(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXS(),                          0.7 * H,  Asteroid(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXS(),                         0.7 * H,  Asteroid(),   vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    Put(-vs.disXM(),                         0.9 * H,  Nimbet(),     vs.speedXM(),         vs.rotateL(),     vs.movementY_None());
    // C8: snake-shoot block ahead, then back to the last Nimbet
    currentObsX += vs.disXExL() * 2;
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    currentObsX -= vs.disXExL() * 2;
    // C9: zigzag
    Put(vs.disXL(),                          0.2 * H,  Nimbet(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXExL(),                        0.5 * H,  WashingMac(), vs.speedXL(),        -vs.rotateM(),     vs.movementY_None());
    Put(0,                                   0.8 * H,  Nimbet(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXExL(),                        0.5 * H,  Sofa(),       vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXL(),                          0.2 * H,  Nimbet(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXExL(),                        0.5 * H,  Fridge(),     vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(vs.disXExL(),                        0.8 * H,  Nimbet(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    Put(vs.disXExL(),                        0.4 * H,  Wheel(),      vs.speedXL(),         vs.rotateL() * 3, vs.movementY_Snake());
    Put(vs.disXExL(),                        0.2 * H,  Nimbet(),     vs.speedXL(),         vs.rotateL(),     vs.movementY_None());
    // C10: last cluster and a fast scatter over it
    Put(vs.disXExL() * 2,                    0.3 * H,  Fridge(),     vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXM(),                         0.8 * H,  Pencil(),     vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(-vs.disXM(),                         0.9 * H,  Cola(),       vs.speedXL(),         vs.rotateNo(),    vs.movementY_None());
    Put(0,                                   0.45 * H, Nimbet(),     vs.speedXL(),         vs.rotateM(),     vs.movementY_None());
    Put(vs.disXM(),                          0.2 * H,  Cola(),       vs.speedXL(),         vs.rotateNo(),    vs.movementY_Snake());
    Put(0,                                   0.5 * H,  Pencil(),     vs.speedXL(),         vs.rotateNo(),    vs.movementY_SnakeAlt());
    ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXExL());
    MissionEnd();
}

// clang-format on
