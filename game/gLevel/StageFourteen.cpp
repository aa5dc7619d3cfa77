#include "gLevel/StageFourteen.h"

void StageFourteen::Put(double step, double y, Piece piece, double speed, double rotation,
                        int32_t movement) {
    currentObsX += step;
    PutAt(currentObsX, y, piece, speed, rotation, movement);
}

void StageFourteen::PutTo(double x, double y, Piece piece, double speed, double rotation,
                          int32_t movement) {
    currentObsX = x;
    PutAt(currentObsX, y, piece, speed, rotation, movement);
}

void StageFourteen::PutAt(double x, double y, Piece piece, double speed, double rotation,
                          int32_t movement) {
    currentObsY = y;
    ps->SelectObstacle(obsCount, piece.kind, piece.poolNumber);
    ps->AddObsValue(obsCount, x, currentObsY, speed, 0, rotation, movement);
    if (piece.kind == os.alienID_b()) ++_alienCount;
}

// clang-format off

void StageFourteen::Level1() {
    MissionHeader(0.4, 0.45);
    // 1: roach trio
    Put(0,                          0.2 * H,  Roach(),     vs.speedXM(),                  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.5 * H,  Roach(),     vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.8 * H,  Roach(),     vs.speedXM(),                  vs.rotateM(),  vs.movementY_None());
    // 2: tube corridor at 0.8 H
    Put(vs.disXM(),                 0.8 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),                 0.8 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.8 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    // 3: tube corridor at 0.2 H
    Put(vs.disXM(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    // 4: tube corridor at 0.2 H
    Put(vs.disXM(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    // 5: low row of ten tubes
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    // 6: V pointing up
    currentObsX = 1.6 * W;
    currentObsX = ps->PatVUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // 7: roach pair
    Put(vs.disXM(),                 0.35 * H, Roach(),     vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());
    PutAt(currentObsX - vs.disXS(), 0.55 * H, Roach(),     vs.speedXM(),                  vs.rotateM(),  vs.movementY_None());
    // 8: Nimbet below the grid's first cola
    Put(-2 * vs.disXM(),            0.45 * H, Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    // 9: grid of colas and pencils
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // 10: light-bulb trio
    currentObsX += vs.disXS();
    PutAt(currentObsX + vs.disXM(), 0.15 * H, LightBulb(), vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.25 * H, LightBulb(), vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.35 * H, LightBulb(), vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    // 11: its Nimbet
    Put(vs.disXSS(),                0.25 * H, Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // 12: light-bulb trio
    Put(vs.disXS(),                 0.65 * H, LightBulb(), vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.75 * H, LightBulb(), vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.85 * H, LightBulb(), vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    // 13: its Nimbet
    Put(vs.disXSS(),                0.85 * H, Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // 14: roach pair and a Nimbet
    Put(vs.disXExL(),               0.55 * H, Roach(),     vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    Put(-vs.disXM(),                0.75 * H, Roach(),     vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(-vs.disXM(),                0.65 * H, Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // 15: roach, Nimbet and roach stacked
    Put(vs.disXL(),                 0.75 * H, Roach(),     vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.95 * H, Roach(),     vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.85 * H, Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());

    RandomStep(15);

    // 16: roach trio
    Put(0,                          0.2 * H,  Roach(),     vs.speedXM(),                  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.5 * H,  Roach(),     vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.8 * H,  Roach(),     vs.speedXM(),                  vs.rotateM(),  vs.movementY_None());
    // 17: two fast light bulbs at twice the cursor x
    PutAt(2 * currentObsX,          0.35 * H, LightBulb(), vs.speedXExL(),                vs.rotateM(),  vs.movementY_None());
    PutAt(2 * currentObsX,          0.65 * H, LightBulb(), vs.speedXExL(),                vs.rotateM(),  vs.movementY_None());
    // 18, 19: two roach fields
    currentObsX += W;
    currentObsX = ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    currentObsX += vs.disXM();
    currentObsX = ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // 20: line of Nimbets
    PutTo(1.2 * W,                  0.2 * H,  Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),                 0.6 * H,  Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),                 0.8 * H,  Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),                 0.4 * H,  Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    MissionEnd();
}

void StageFourteen::Level2() {
    MissionHeader(0.3, 0.45);
    // 1: roach trio
    Put(0,                          0.2 * H,  Roach(),     vs.speedXM(),                  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.5 * H,  Roach(),     vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.8 * H,  Roach(),     vs.speedXM(),                  vs.rotateM(),  vs.movementY_None());
    // 2: snaking tube corridor at 0.8 H
    Put(vs.disXM(),                 0.8 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXM(),                 0.8 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXS(),                 0.8 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    // 3: snaking tube corridor at 0.2 H
    Put(vs.disXM(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    // 4: snaking tube corridor at 0.2 H
    Put(vs.disXM(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    // 5: low row of ten tubes
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    // 6: V pointing up
    currentObsX = 1.6 * W;
    currentObsX = ps->PatVUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // 21: three Nimbets on a big snake
    PutTo(1.5 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    PutTo(1.7 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    PutTo(1.9 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    // 7: roach pair at 2.5 W
    PutTo(2.5 * W,                  0.35 * H, Roach(),     vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());
    PutAt(currentObsX - vs.disXS(), 0.55 * H, Roach(),     vs.speedXM(),                  vs.rotateM(),  vs.movementY_None());
    // 8: Nimbet in the grid's first column
    Put(-2 * vs.disXM(),            0.45 * H, Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    // 9: grid of colas and pencils
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // 10: light-bulb trio
    currentObsX += vs.disXS();
    PutAt(currentObsX + vs.disXM(), 0.15 * H, LightBulb(), vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.25 * H, LightBulb(), vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.35 * H, LightBulb(), vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    // 11: its Nimbet
    Put(vs.disXSS(),                0.25 * H, Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // 22: a light bulb
    Put(vs.disXS(),                 0.2 * H,  LightBulb(), vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    // 12: light-bulb trio
    Put(vs.disXS(),                 0.65 * H, LightBulb(), vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.75 * H, LightBulb(), vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.85 * H, LightBulb(), vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    // 13: its Nimbet
    Put(vs.disXSS(),                0.85 * H, Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // 14: roach pair and a Nimbet
    Put(vs.disXExL(),               0.55 * H, Roach(),     vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    Put(-vs.disXM(),                0.75 * H, Roach(),     vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(-vs.disXM(),                0.65 * H, Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // 15: roach pair and a Nimbet, the upper roach L ahead
    currentObsX += vs.disXL();
    PutAt(currentObsX + vs.disXL(), 0.75 * H, Roach(),     vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.95 * H, Roach(),     vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.85 * H, Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // 23: straight row at mid-height
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // 24: wall from the row's Nimbet
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXL());  ++_alienCount;

    RandomStep(25);

    // 16: roach trio
    Put(0,                          0.2 * H,  Roach(),     vs.speedXM(),                  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.5 * H,  Roach(),     vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.8 * H,  Roach(),     vs.speedXM(),                  vs.rotateM(),  vs.movementY_None());
    // 17: two fast light bulbs at twice the cursor x
    PutAt(2 * currentObsX,          0.35 * H, LightBulb(), vs.speedXExL(),                vs.rotateM(),  vs.movementY_None());
    PutAt(2 * currentObsX,          0.65 * H, LightBulb(), vs.speedXExL(),                vs.rotateM(),  vs.movementY_None());
    // 18, 19: two roach fields
    currentObsX += W;
    currentObsX = ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    currentObsX += vs.disXM();
    currentObsX = ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // 20: line of Nimbets
    PutTo(1.2 * W,                  0.2 * H,  Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),                 0.6 * H,  Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),                 0.8 * H,  Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),                 0.4 * H,  Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // 25, 26: two more roach fields
    currentObsX = ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    currentObsX += vs.disXM();
    currentObsX = ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // 27: mixed line of Nimbets, a prison alien, a tissue box and light bulbs
    PutTo(1.2 * W,                  0.4 * H,  Nimbet(),    vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.8 * H,  Nimbet(),    vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.8 * H,  Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.2 * H,  Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.4 * H,  Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(0,                          0.2 * H,  LightBulb(), vs.speedXM() + vs.speedXSS(),  vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.6 * H,  Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Prison(),    vs.speedXM() + vs.speedXSS(), -vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.4 * H,  TissueBox(), vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.8 * H,  LightBulb(), vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    MissionEnd();
}

void StageFourteen::Level3() {
    MissionHeader(0.3, 0.4);
    // 1: roach trio
    Put(0,                          0.2 * H,  Roach(),     vs.speedXM(),                  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.5 * H,  Roach(),     vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.8 * H,  Roach(),     vs.speedXM(),                  vs.rotateM(),  vs.movementY_None());
    // 2: snaking tube corridor at 0.8 H
    Put(vs.disXM(),                 0.8 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXM(),                 0.8 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXS(),                 0.8 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    // 3: snaking tube corridor at 0.2 H
    Put(vs.disXM(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    // 4: snaking tube corridor at 0.2 H
    Put(vs.disXM(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    // 5: snaking floor of ten tubes
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    // 6: V pointing up
    currentObsX = 1.6 * W;
    currentObsX = ps->PatVUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // 21: six Nimbets on a big snake
    PutTo(1.5 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    PutTo(1.7 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    PutTo(1.9 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    PutTo(2.1 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    PutTo(2.3 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    PutTo(2.5 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    // 7: roach pair at 2.5 W
    PutTo(2.5 * W,                  0.35 * H, Roach(),     vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());
    PutAt(currentObsX - vs.disXS(), 0.55 * H, Roach(),     vs.speedXM(),                  vs.rotateM(),  vs.movementY_None());
    // 8: Nimbet in the grid's first column
    Put(-2 * vs.disXM(),            0.45 * H, Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    // 9: grid of colas and pencils
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // 28: roach pair where the grid starts
    Put(0,                          0.2 * H,  Roach(),     vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    Put(-vs.disXM(),                0.4 * H,  Roach(),     vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    // 10: light-bulb trio
    currentObsX += vs.disXS();
    PutAt(currentObsX + vs.disXM(), 0.15 * H, LightBulb(), vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.25 * H, LightBulb(), vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.35 * H, LightBulb(), vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    // 11: its Nimbet
    Put(vs.disXSS(),                0.25 * H, Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // 22: a light bulb
    Put(vs.disXS(),                 0.2 * H,  LightBulb(), vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    // 12: light-bulb trio
    Put(vs.disXS(),                 0.65 * H, LightBulb(), vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.75 * H, LightBulb(), vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.85 * H, LightBulb(), vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    // 13: its Nimbet
    Put(vs.disXSS(),                0.85 * H, Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // 14: roach pair and a Nimbet
    Put(vs.disXExL(),               0.55 * H, Roach(),     vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    Put(-vs.disXM(),                0.75 * H, Roach(),     vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(-vs.disXM(),                0.65 * H, Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // 15: roach pair and a Nimbet, the upper roach L ahead
    currentObsX += vs.disXL();
    PutAt(currentObsX + vs.disXL(), 0.75 * H, Roach(),     vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.95 * H, Roach(),     vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.85 * H, Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // 23: straight row at mid-height
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // 24: wall from the row's Nimbet
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // 29-33: still tubes beside snaking tubes, each carrying a Nimbet
    Put(-vs.disXExL(),              0.5 * H,  Tube(),      vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),                 0.5 * H,  Tube(),      vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.5 * H,  Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_Snake());
    Put(-vs.disXS(),                0.5 * H,  Tube(),      vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),                 0.5 * H,  Tube(),      vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.5 * H,  Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.5 * H,  Tube(),      vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(0,                          0.5 * H,  Tube(),      vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.5 * H,  Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.5 * H,  Tube(),      vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),                 0.5 * H,  Tube(),      vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.5 * H,  Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.5 * H,  Tube(),      vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),                 0.5 * H,  Tube(),      vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.5 * H,  Nimbet(),    vs.speedXM() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_Snake());

    RandomStep(25);

    // 16: roach trio
    Put(0,                          0.2 * H,  Roach(),     vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.5 * H,  Roach(),     vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.8 * H,  Roach(),     vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    // 17: two fast light bulbs at twice the cursor x
    PutAt(2 * currentObsX,          0.35 * H, LightBulb(), vs.speedXExL(),                vs.rotateM(),  vs.movementY_None());
    PutAt(2 * currentObsX,          0.65 * H, LightBulb(), vs.speedXExL(),                vs.rotateM(),  vs.movementY_None());
    // 18, 19: two roach fields
    currentObsX += W;
    currentObsX = ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    currentObsX += vs.disXM();
    currentObsX = ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // 20: line of Nimbets
    PutTo(1.2 * W,                  0.2 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),                 0.6 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),                 0.8 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),                 0.4 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // 25: roach field
    currentObsX = ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // 27: mixed line of Nimbets, a prison alien, a tissue box and light bulbs
    PutTo(1.2 * W,                  0.4 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.8 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.8 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.2 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.4 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(0,                          0.2 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.6 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Prison(),    vs.speedXL() + vs.speedXSS(), -vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.4 * H,  TissueBox(), vs.speedXL() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.8 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // 34: roach field from 1.6 W
    currentObsX = 1.6 * W;
    ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // 35: mixed line, three of its Nimbets become tissue boxes and a light bulb
    PutTo(1.2 * W,                  0.4 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.2 * H,  Nimbet(),    vs.speedXL(),                 -vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.8 * H,  TissueBox(), vs.speedXL() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.2 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.4 * H,  TissueBox(), vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(0,                          0.2 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.6 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Prison(),    vs.speedXL() + vs.speedXSS(), -vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.4 * H,  TissueBox(), vs.speedXL() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.8 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    MissionEnd();
}

void StageFourteen::Level4() {
    MissionHeader(0.25, 0.35);
    // 1: roach column
    Put(0,                          0.2 * H,  Roach(),     vs.speedXM(),                  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.5 * H,  Roach(),     vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.8 * H,  Roach(),     vs.speedXM(),                  vs.rotateM(),  vs.movementY_None());
    // 2: snaking tube corridor at 0.8 H
    Put(vs.disXM(),                 0.8 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXM(),                 0.8 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXS(),                 0.8 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    // 3: snaking tube corridor at 0.2 H
    Put(vs.disXM(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    // 4: snaking tube corridor at 0.2 H
    Put(vs.disXM(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    // 5: snaking floor of ten tubes
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    // 6: V pointing up
    currentObsX = 1.6 * W;
    currentObsX = ps->PatVUp(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());  ++_alienCount;
    // 7: six Nimbets on a big snake
    PutTo(1.5 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    PutTo(1.7 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    PutTo(1.9 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    PutTo(2.1 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    PutTo(2.3 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    PutTo(2.5 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    // 8: V pointing down
    currentObsX = 1.6 * W;
    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());  ++_alienCount;
    // 9: roach pair and a Nimbet in the grid's first column
    PutTo(2.5 * W,                  0.35 * H, Roach(),     vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());
    PutAt(currentObsX - vs.disXS(), 0.55 * H, Roach(),     vs.speedXM(),                  vs.rotateM(),  vs.movementY_None());
    Put(-2 * vs.disXM(),            0.45 * H, Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    // 10: grid of colas and pencils
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // 11: roach pair and a light-bulb trio
    PutTo(2 * W,                    0.2 * H,  Roach(),     vs.speedXL(),                 -vs.rotateM(),  vs.movementY_None());
    Put(-vs.disXM(),                0.4 * H,  Roach(),     vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    currentObsX += vs.disXS();
    PutAt(currentObsX + vs.disXM(), 0.15 * H, LightBulb(), vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.25 * H, LightBulb(), vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.35 * H, LightBulb(), vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    // 12: its Nimbet
    Put(vs.disXSS(),                0.25 * H, Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_None());
    // 13: a light bulb and a light-bulb trio
    Put(vs.disXS(),                 0.2 * H,  LightBulb(), vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXS(),                 0.65 * H, LightBulb(), vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.75 * H, LightBulb(), vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.85 * H, LightBulb(), vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    // 14: its Nimbet
    Put(vs.disXSS(),                0.85 * H, Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_None());
    // 15: roach, roach and Nimbet on one point
    Put(vs.disXExL(),               0.35 * H, Roach(),     vs.speedXL(),                 -vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.35 * H, Roach(),     vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.35 * H, Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_None());
    // 16: roach, roach and Nimbet in a line, the first roach L ahead
    currentObsX += vs.disXL();
    PutAt(currentObsX + vs.disXL(), 0.85 * H, Roach(),     vs.speedXL(),                 -vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.85 * H, Roach(),     vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.85 * H, Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_None());
    // 17: straight row at mid-height
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // 18: wall from the row's Nimbet
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());  ++_alienCount;
    // 19-23: zigzag of tubes between the top edge and 0.8 H, five Nimbets in it
    Put(-vs.disXExL(),              0,        Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.8 * H,  Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.1 * H,  Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(-vs.disXS(),                0.8 * H,  Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0,        Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.8 * H,  Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0,        Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.8 * H,  Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.1 * H,  Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.8 * H,  Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0,        Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.8 * H,  Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0,        Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.8 * H,  Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.1 * H,  Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    // 24: stream of ten racing light bulbs, the last five on one point
    Put(0,                          Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(-vs.disXL(),                Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(-vs.disXL(),                Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(-1.8 * W,                   Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(3 * W,                      Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(0,                          Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(0,                          Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(0,                          Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(0,                          Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());

    RandomStep(30);

    // 25: roach column
    Put(0,                          0.2 * H,  Roach(),     vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.5 * H,  Roach(),     vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.8 * H,  Roach(),     vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    // 26: two fast light bulbs at twice the cursor x
    PutAt(2 * currentObsX,          0.35 * H, LightBulb(), vs.speedXExL(),                vs.rotateM(),  vs.movementY_None());
    PutAt(2 * currentObsX,          0.65 * H, LightBulb(), vs.speedXExL(),                vs.rotateM(),  vs.movementY_None());
    // 27, 28: two roach fields
    currentObsX += W;
    currentObsX = ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    currentObsX += vs.disXM();
    currentObsX = ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // 29: staircase of Nimbets
    PutTo(1.2 * W,                  0.1 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),                 0.3 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.5 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),                 0.7 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),                 0.9 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // 30: roach field
    currentObsX = ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // 31: zigzag of Nimbets
    PutTo(1.2 * W,                  0.5 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.3 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.1 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.9 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.7 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // 32: light bulb, Nimbet, prison alien, tissue box, light bulb
    Put(0,                          0.2 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.5 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Prison(),    vs.speedXL() + vs.speedXSS(), -vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.4 * H,  TissueBox(), vs.speedXL() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.8 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // 33: roach field from 1.6 W
    currentObsX = 1.6 * W;
    ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // 34: two Nimbets
    PutTo(1.2 * W,                  0.4 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.2 * H,  Nimbet(),    vs.speedXL(),                 -vs.rotateM(),  vs.movementY_None());
    // 35: tissue box, light bulb, tissue box
    Put(vs.disXM(),                 0.8 * H,  TissueBox(), vs.speedXL() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.2 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.4 * H,  TissueBox(), vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // 36: light bulb, Nimbet, prison alien, tissue box, light bulb
    Put(0,                          0.2 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.6 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Prison(),    vs.speedXL() + vs.speedXSS(), -vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.4 * H,  TissueBox(), vs.speedXL() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.8 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    MissionEnd();
}

void StageFourteen::Level5() {
    MissionHeader(0.25, 0.28);
    // 1: roach column
    Put(0,                          0.2 * H,  Roach(),     vs.speedXM(),                  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.5 * H,  Roach(),     vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.8 * H,  Roach(),     vs.speedXM(),                  vs.rotateM(),  vs.movementY_None());
    // 2: snaking tube corridor at 0.8 H
    Put(vs.disXM(),                 0.8 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXM(),                 0.8 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXS(),                 0.8 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    // 3: snaking tube corridor at 0.2 H
    Put(vs.disXM(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    // 4: snaking tube corridor at 0.2 H
    Put(vs.disXM(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    // 5: snaking floor of ten tubes
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    // 6: V pointing up
    currentObsX = 1.6 * W;
    currentObsX = ps->PatVUp(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());  ++_alienCount;
    // 7: six Nimbets on a big snake
    PutTo(1.5 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    PutTo(1.7 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    PutTo(1.9 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    PutTo(2.1 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    PutTo(2.3 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    PutTo(2.5 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    // 8: V pointing down
    currentObsX = 1.6 * W;
    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());  ++_alienCount;
    // 9: roach pair and a Nimbet in the grid's first column
    PutTo(1.5 * W,                  0.35 * H, Roach(),     vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());
    PutAt(currentObsX - vs.disXS(), 0.55 * H, Roach(),     vs.speedXM(),                  vs.rotateM(),  vs.movementY_None());
    Put(-2 * vs.disXM(),            0.45 * H, Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    // 10: grid of colas and pencils
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // 11: roach pair and a light-bulb trio
    PutTo(2 * W,                    0.2 * H,  Roach(),     vs.speedXL(),                 -vs.rotateM(),  vs.movementY_None());
    Put(-vs.disXM(),                0.4 * H,  Roach(),     vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    currentObsX += vs.disXS();
    PutAt(currentObsX + vs.disXM(), 0.15 * H, LightBulb(), vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.25 * H, LightBulb(), vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.35 * H, LightBulb(), vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    // 12: its Nimbet
    Put(vs.disXSS(),                0.25 * H, Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_None());
    // 13: a light bulb and a light-bulb trio
    Put(vs.disXS(),                 0.2 * H,  LightBulb(), vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXS(),                 0.65 * H, LightBulb(), vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.75 * H, LightBulb(), vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.85 * H, LightBulb(), vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    // 14: its Nimbet
    Put(vs.disXSS(),                0.85 * H, Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_None());
    // 15: roach, roach and Nimbet on one point
    Put(vs.disXExL(),               0.35 * H, Roach(),     vs.speedXL(),                 -vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.35 * H, Roach(),     vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.35 * H, Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_None());
    // 16: roach, roach and Nimbet in a line, the first roach L ahead
    currentObsX += vs.disXL();
    PutAt(currentObsX + vs.disXL(), 0.85 * H, Roach(),     vs.speedXL(),                 -vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.85 * H, Roach(),     vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.85 * H, Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_None());
    // 17: straight row at mid-height
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // 37: straight row along the top, M back
    currentObsX -= vs.disXM();
    ps->PatStraightTop(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // 18: wall, XL back from the top row's start
    currentObsX -= vs.disXExL();
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());  ++_alienCount;
    // 19-23: zigzag of tubes between the top edge and 0.8 H, five Nimbets in it
    Put(-vs.disXExL(),              0,        Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.8 * H,  Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.1 * H,  Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(-vs.disXS(),                0.8 * H,  Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0,        Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.8 * H,  Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0,        Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.8 * H,  Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.1 * H,  Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.8 * H,  Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0,        Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.8 * H,  Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0,        Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.8 * H,  Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.1 * H,  Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    // 24: stream of nine racing light bulbs and a refill Nimbet, the last five on one point
    Put(0,                          Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(-vs.disXL(),                Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(-vs.disXL(),                Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(-1.8 * W,                   Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(3 * W,                      Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(0,                          Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(0,                          Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(0,                          Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(0,                          Hh,       Refill(),    vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    // 38: grid of roaches and tissue boxes round a Nimbet, XL back
    currentObsX -= vs.disXExL();
    currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXExL() * 1.4);  ++_alienCount;

    RandomStep(30);

    // 25: roach column
    Put(0,                          0.2 * H,  Roach(),     vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.5 * H,  Roach(),     vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.8 * H,  Roach(),     vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    // 26: two fast light bulbs at twice the cursor x
    PutAt(2 * currentObsX,          0.35 * H, LightBulb(), vs.speedXExL(),                vs.rotateM(),  vs.movementY_None());
    PutAt(2 * currentObsX,          0.65 * H, LightBulb(), vs.speedXExL(),                vs.rotateM(),  vs.movementY_None());
    // 27, 28: two roach fields
    currentObsX += W;
    currentObsX = ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    currentObsX += vs.disXM();
    currentObsX = ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // 29: staircase of Nimbets
    PutTo(1.2 * W,                  0.1 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),                 0.3 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.5 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),                 0.7 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),                 0.9 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // 30: roach field
    currentObsX = ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // 31: zigzag of Nimbets
    PutTo(1.2 * W,                  0.5 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.3 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.1 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.9 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.7 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // 32: light bulb, Nimbet, prison alien, tissue box, light bulb
    Put(0,                          0.2 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.5 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Prison(),    vs.speedXL() + vs.speedXSS(), -vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.4 * H,  TissueBox(), vs.speedXL() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.8 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // 33: roach field from 1.6 W
    currentObsX = 1.6 * W;
    ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // 34: two Nimbets
    PutTo(1.2 * W,                  0.4 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.2 * H,  Nimbet(),    vs.speedXL(),                 -vs.rotateM(),  vs.movementY_None());
    // 35: tissue box, light bulb, tissue box
    Put(vs.disXM(),                 0.8 * H,  TissueBox(), vs.speedXL() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.2 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.4 * H,  TissueBox(), vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // 36: light bulb, Nimbet, prison alien, tissue box, light bulb
    Put(0,                          0.2 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.6 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Prison(),    vs.speedXL() + vs.speedXSS(), -vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.4 * H,  TissueBox(), vs.speedXL() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.8 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // 39, 40: two roach diagonals, the second from the first's end
    currentObsX += vs.disXS();
    currentObsX = ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
    ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
    // 41: light bulb, Nimbet, prison alien, tissue box, light bulb
    Put(-1.5 * vs.disXExL(),        0.2 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.6 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Prison(),    vs.speedXL() + vs.speedXSS(), -vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.4 * H,  TissueBox(), vs.speedXL() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.8 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    MissionEnd();
}

void StageFourteen::Level6() {
    MissionHeader(0.25, 0.28);
    currentObsY = 0.2 * H;
    // O1: roach column
    Put(0,                          0.2 * H,  Roach(),     vs.speedXM(),                  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.5 * H,  Roach(),     vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.8 * H,  Roach(),     vs.speedXM(),                  vs.rotateM(),  vs.movementY_None());
    // O2: low group at 0.8 H
    Put(vs.disXM(),                 0.8 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXM(),                 0.8 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXS(),                 0.8 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeAlt());
    // O3: high group at 0.2 H
    Put(vs.disXM(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    // O4: second high group, its last tube snaking too
    Put(vs.disXM(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(),                 0.2 * H,  Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    // O5: snaking bottom row of ten tubes
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXL(),                 0.95 * H, Tube(),      vs.speedXM(),                  vs.rotateNo(), vs.movementY_Snake());
    // O6: V pointing up
    currentObsX = 1.6 * W;
    currentObsX = ps->PatVUp(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());  ++_alienCount;
    // O7: wave of six Nimbets
    PutTo(1.5 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    PutTo(1.7 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    PutTo(1.9 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    PutTo(2.1 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    PutTo(2.3 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    PutTo(2.5 * W,                  0.8 * H,  Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_SnakeBig());
    // O8: V pointing down
    currentObsX = 1.4 * W;
    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());  ++_alienCount;
    // O9: roach pair, and a Nimbet in the first column of a grid of colas and pencils
    PutTo(1.5 * W,                  0.35 * H, Roach(),     vs.speedXM(),                 -vs.rotateM(),  vs.movementY_None());
    PutAt(currentObsX - vs.disXS(), 0.55 * H, Roach(),     vs.speedXM(),                  vs.rotateM(),  vs.movementY_None());
    Put(-vs.disXM() * 2,            0.45 * H, Nimbet(),    vs.speedXM(),                  vs.rotateNo(), vs.movementY_None());
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // O10: roach pair
    PutTo(2 * W,                    0.2 * H,  Roach(),     vs.speedXL(),                 -vs.rotateM(),  vs.movementY_None());
    Put(-vs.disXM(),                0.4 * H,  Roach(),     vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    // O11: light-bulb trio and its Nimbet
    currentObsX += vs.disXS();
    PutAt(currentObsX + vs.disXM(), 0.15 * H, LightBulb(), vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.25 * H, LightBulb(), vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.35 * H, LightBulb(), vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXSS(),                0.25 * H, Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_None());
    // O12: a light bulb, a light-bulb trio and its Nimbet
    Put(vs.disXS(),                 0.2 * H,  LightBulb(), vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXS(),                 0.65 * H, LightBulb(), vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.75 * H, LightBulb(), vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.85 * H, LightBulb(), vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXSS(),                0.85 * H, Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_None());
    // O13: two roaches and a Nimbet on one point
    Put(vs.disXExL(),               0.35 * H, Roach(),     vs.speedXL(),                 -vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.35 * H, Roach(),     vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.35 * H, Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_None());
    // O14: roach, roach and Nimbet in a line, the first roach L ahead
    currentObsX += vs.disXL();
    PutAt(currentObsX + vs.disXL(), 0.85 * H, Roach(),     vs.speedXL(),                 -vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.85 * H, Roach(),     vs.speedXL(),                  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.85 * H, Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_None());
    // O15: straight row at mid-height
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // O16: straight row along the top
    currentObsX -= vs.disXExL();
    ps->PatStraightTop(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // O17: wall
    currentObsX -= vs.disXExL();
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());  ++_alienCount;
    // O18: zigzag of ten tubes and five Nimbets
    Put(-vs.disXExL(),              0,        Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.8 * H,  Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.1 * H,  Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(-vs.disXS(),                0.8 * H,  Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0,        Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.8 * H,  Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0,        Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.8 * H,  Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.1 * H,  Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.8 * H,  Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0,        Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.8 * H,  Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0,        Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.8 * H,  Tube(),      vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.1 * H,  Nimbet(),    vs.speedXL(),                  vs.rotateNo(), vs.movementY_Snake());
    // O19: racing light bulbs, the last four and a refill Nimbet on one point
    Put(0,                          Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(-vs.disXL(),                Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(-vs.disXL(),                Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(-W * 1.8,                   Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(W * 3,                      Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(0,                          Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(0,                          Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(0,                          Hh,       LightBulb(), vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    Put(0,                          Hh,       Refill(),    vs.speedXExL() * 2,            vs.rotateS(),  vs.movementY_None());
    // O20: grid of roaches and tissue boxes round a Nimbet
    currentObsX -= vs.disXExL();
    currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXExL() * 1.4);  ++_alienCount;
    // O21: a tube on the point of the next grid's middle roach
    Put(-vs.screenWHalf(),          0.5 * H,  Tube(),      vs.speedXExL() * 1.4,          vs.rotateNo(), vs.movementY_None());
    currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXExL() * 1.4);  ++_alienCount;

    RandomStep(30);

    // C1: roach column
    Put(0,                          0.2 * H,  Roach(),     vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.5 * H,  Roach(),     vs.speedXM() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    Put(0,                          0.8 * H,  Roach(),     vs.speedXM() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    // C2: two fast light bulbs at twice the cursor x
    PutAt(currentObsX * 2,          0.35 * H, LightBulb(), vs.speedXExL(),                vs.rotateM(),  vs.movementY_None());
    PutAt(currentObsX * 2,          0.65 * H, LightBulb(), vs.speedXExL(),                vs.rotateM(),  vs.movementY_None());
    // C3, C4: two roach fields
    currentObsX += W;
    currentObsX = ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    currentObsX += vs.disXM();
    currentObsX = ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // C5: light bulbs and Nimbets
    PutTo(1.2 * W,                  0.1 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),                 0.3 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.5 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),                 0.7 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXM(),                 0.9 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // C6: roach field from the last Nimbet
    currentObsX = ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // C7: Nimbets, light bulbs, a prison alien and a tissue box
    PutTo(1.2 * W,                  0.5 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.3 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.1 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.9 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.7 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(0,                          0.2 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.5 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Prison(),    vs.speedXL() + vs.speedXSS(), -vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.4 * H,  TissueBox(), vs.speedXL() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.8 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // C8: roach field from 1.6 W
    currentObsX = 1.6 * W;
    ps->PatNoAScattered2(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());
    // C9: Nimbets, tissue boxes, light bulbs and a prison alien
    PutTo(1.2 * W,                  0.4 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(), -vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.2 * H,  Nimbet(),    vs.speedXL(),                 -vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.8 * H,  TissueBox(), vs.speedXL() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.2 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.4 * H,  TissueBox(), vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(0,                          0.2 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.6 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 0.2 * H,  Prison(),    vs.speedXL() + vs.speedXSS(), -vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.4 * H,  TissueBox(), vs.speedXL() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.8 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    // C10: two roach diagonals, the second from the first's end
    currentObsX += vs.disXS();
    currentObsX = ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
    ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());
    // C11: a light bulb, and a Nimbet at the start of a diagonal of asteroids
    Put(-vs.disXExL() * 1.5,        0.2 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.6 * H,  Nimbet(),    vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    ps->PatDiagL(obsCount, currentObsX, vs.speedXL() + vs.speedXSS());  ++_alienCount;
    // C12: prison alien, tissue box, light bulb
    Put(vs.disXS(),                 0.2 * H,  Prison(),    vs.speedXL() + vs.speedXSS(), -vs.rotateS(),  vs.movementY_None());
    Put(vs.disXM(),                 0.4 * H,  TissueBox(), vs.speedXL() + vs.speedXSS(),  vs.rotateM(),  vs.movementY_None());
    Put(vs.disXM(),                 0.8 * H,  LightBulb(), vs.speedXL() + vs.speedXSS(),  vs.rotateNo(), vs.movementY_None());
    MissionEnd();
}

// clang-format on
