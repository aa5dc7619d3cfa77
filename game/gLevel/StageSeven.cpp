#include "gLevel/StageSeven.h"

void StageSeven::Header(double a, double b) {
    MissionHeader(a, b);
    currentObsY = vs.disYM();
}

void StageSeven::Put(double dx, double y, Piece piece, double speed, double rotation,
                     int32_t movement) {
    currentObsX += dx;
    currentObsY = y;
    ps->SelectObstacle(obsCount, piece.kind, piece.poolNumber);
    ps->AddObsValue(obsCount, currentObsX, currentObsY, speed, 0, rotation, movement);
    if (piece.kind == os.alienID_b()) ++_alienCount;
}

// clang-format off

void StageSeven::RacoonTrio(double x0) {
    const double speed = vs.speedXS();
    currentObsX = x0;
    Put(0,                          0.15 * H,              Racoon(), speed, vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM(),                 0.15 * H,              Racoon(), speed, vs.rotateNo(), vs.movementY_Drop());
    Put(0,                          0.15 * H + vs.disYL(), Nimbet(), speed, vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.15 * H,              Racoon(), speed, vs.rotateNo(), vs.movementY_Drop());
}

void StageSeven::SecondRacoonTrio() {
    const double speed = vs.speedXS();
    currentObsX = W * 1.4;
    Put(0,                          0.15 * H,              Racoon(), speed, vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM(),                 0.15 * H,              Racoon(), speed, vs.rotateNo(), vs.movementY_Drop());
    Put(-(0.5 * vs.disXSS()),       0.15 * H + vs.disYL(), Nimbet(), speed, vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(),                 0.15 * H,              Racoon(), speed, vs.rotateNo(), vs.movementY_Drop());
}

void StageSeven::AsteroidClusters() {
    const double speed = vs.speedXL();
    // the first cluster, its tail stepping right
    Put(1.5 * W,                    0.30 * H,   Asteroid(), speed, vs.rotateM(), vs.movementY_None());
    Put(-vs.disXL(),                0.35 * H,   Asteroid(), speed, vs.rotateL(), vs.movementY_None());
    Put(-vs.disXL(),                0.26 * H,   Asteroid(), speed, vs.rotateM(), vs.movementY_None());
    Put(-vs.disXL(),                0.30 * H,   Asteroid(), speed, vs.rotateL(), vs.movementY_None());
    Put(0,                          0.31 * H,   Asteroid(), speed, vs.rotateM(), vs.movementY_None());
    Put(vs.disXSS(),                0.16 * H,   Asteroid(), speed, vs.rotateL(), vs.movementY_None());
    Put(vs.disXSS(),                0.24 * H,   Asteroid(), speed, vs.rotateM(), vs.movementY_None());
    Put(vs.disXSS(),                0.22 * H,   Asteroid(), speed, vs.rotateM(), vs.movementY_None());
    // the second, half the screen's height further, 0.3 H lower, its tail stepping left
    Put(Hh,                         0.60 * H,   Asteroid(), speed, vs.rotateM(), vs.movementY_None());
    Put(-vs.disXL(),                0.65 * H,   Asteroid(), speed, vs.rotateL(), vs.movementY_None());
    Put(-vs.disXL(),                0.56 * H,   Asteroid(), speed, vs.rotateM(), vs.movementY_None());
    Put(-vs.disXL(),                0.60 * H,   Asteroid(), speed, vs.rotateL(), vs.movementY_None());
    Put(-vs.disXM(),                0.61 * H,   Asteroid(), speed, vs.rotateM(), vs.movementY_None());
    Put(-vs.disXL(),                0.46 * H,   Asteroid(), speed, vs.rotateL(), vs.movementY_None());
    Put(-vs.disXL(),                0.54 * H,   Asteroid(), speed, vs.rotateM(), vs.movementY_None());
    Put(-vs.disXL(),                0.52 * H,   Asteroid(), speed, vs.rotateM(), vs.movementY_None());
}

void StageSeven::ClosingHead(double speed) {
    Put(0,                          Hh,         Refill(),   speed, vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXL();
    currentObsX = ps->PatNoAPBreak(obsCount, currentObsX, speed);
    Put(vs.disXL(),                 0.1 * H,    Nimbet(),   vs.speedXM(), vs.rotateM(), vs.movementY_None());
    Put(vs.disXL(),                 0.5 * H,    Nimbet(),   vs.speedXM(), vs.rotateM(), vs.movementY_None());
    Put(vs.disXL(),                 0.9 * H,    Nimbet(),   vs.speedXM(), vs.rotateM(), vs.movementY_None());
    currentObsX += vs.disXL();
    currentObsX = ps->PatNoAFullHDiag2L(obsCount, currentObsX, vs.speedXL());
}

void StageSeven::RacoonZigzag(double x0) {
    const double speed = vs.speedXM();
    currentObsX = x0;
    Put(0,                          0.1 * H,    Racoon(),   speed, vs.rotateNo(), vs.movementY_Drop());
    Put(0,                          0.2 * H,    Racoon(),   speed, vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXSS(),                0.1 * H,    Racoon(),   speed, vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXSS(),                0.2 * H,    Racoon(),   speed, vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXSS(),                0.1 * H,    Racoon(),   speed, vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXSS(),                0.2 * H,    Racoon(),   speed, vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXSS(),                0.1 * H,    Racoon(),   speed, vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXSS(),                0.2 * H,    Racoon(),   speed, vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXSS(),                0.1 * H,    Racoon(),   speed, vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXSS(),                0.2 * H,    Racoon(),   speed, vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXSS(),                0.1 * H,    Racoon(),   speed, vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXSS(),                0.2 * H,    Racoon(),   speed, vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXSS(),                0.1 * H,    Racoon(),   speed, vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXSS(),                0.2 * H,    Racoon(),   speed, vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXSS(),                0.1 * H,    Racoon(),   speed, vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXSS(),                0.2 * H,    Racoon(),   speed, vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXSS(),                0.1 * H,    Racoon(),   speed, vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXSS(),                0.2 * H,    Racoon(),   speed, vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXSS(),                0.1 * H,    Racoon(),   speed, vs.rotateNo(), vs.movementY_Drop());
}

void StageSeven::BulbLattice(double speed) {
    const Piece bulb = Regular(os.obs_lightBulb());
    currentObsX = W * 2.2;
    Put(0,                          0.2 * H,    bulb,       speed, vs.rotateM(), vs.movementY_None());
    Put(0,                          0.8 * H,    bulb,       speed, vs.rotateS(), vs.movementY_None());
    Put(vs.disXM(),                 0.3 * H,    bulb,       speed, vs.rotateS(), vs.movementY_None());
    Put(0,                          0.7 * H,    bulb,       speed, vs.rotateL(), vs.movementY_None());
    Put(vs.disXM(),                 0.4 * H,    bulb,       speed, vs.rotateM(), vs.movementY_None());
    Put(0,                          0.6 * H,    bulb,       speed, vs.rotateL(), vs.movementY_None());
    Put(vs.disXM(),                 0.2 * H,    bulb,       speed, vs.rotateM(), vs.movementY_None());
    Put(0,                          0.8 * H,    bulb,       speed, vs.rotateS(), vs.movementY_None());
    Put(vs.disXM(),                 0.3 * H,    bulb,       speed, vs.rotateS(), vs.movementY_None());
    Put(0,                          0.7 * H,    bulb,       speed, vs.rotateL(), vs.movementY_None());
    Put(vs.disXM(),                 0.4 * H,    bulb,       speed, vs.rotateM(), vs.movementY_None());
    Put(0,                          0.6 * H,    bulb,       speed, vs.rotateL(), vs.movementY_None());
}

void StageSeven::RowOfEleven(double lead) {
    const double speed = vs.speedXL();
    const Piece frige = Regular(os.obs_frige()), traffic = Regular(os.obs_traffic());
    Put(-lead,                      0.4 * H,    frige,      speed, vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXSS(),                0.55 * H,   traffic,    speed, vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.4 * H,    traffic,    speed, vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXM(),                 0.55 * H,   frige,      speed, vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.4 * H,    frige,      speed, vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXM(),                 0.55 * H,   traffic,    speed, vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.4 * H,    traffic,    speed, vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXM(),                 0.55 * H,   frige,      speed, vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.4 * H,    frige,      speed, vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXM(),                 0.4 * H,    traffic,    speed, vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXM() * 1.3,           0.55 * H,   frige,      speed, vs.rotateNo(), vs.movementY_Snake());
}

void StageSeven::FurnitureBlock() {
    const double speed = vs.speedXExL() * 1.5;
    const Piece sofa = Regular(os.obs_sofa()), tv = Regular(os.obs_tv());
    Put(0,                          0.3 * H,    sofa,       speed, vs.rotateS(), vs.movementY_None());
    Put(0,                          0.7 * H,    sofa,       speed, vs.rotateS(), vs.movementY_None());
    Put(0,                          0.25 * H,   tv,         speed, vs.rotateL(), vs.movementY_None());
    Put(0,                          0.75 * H,   tv,         speed, vs.rotateL(), vs.movementY_None());
    Put(0,                          0.3 * H,    sofa,       speed, vs.rotateS(), vs.movementY_None());
    Put(0,                          0.7 * H,    sofa,       speed, vs.rotateS(), vs.movementY_None());
    Put(0,                          0.25 * H,   tv,         speed, vs.rotateL(), vs.movementY_None());
    Put(0.1 * W,                    0.75 * H,   tv,         speed, vs.rotateL(), vs.movementY_None());
    Put(0,                          0.3 * H,    sofa,       speed, vs.rotateS(), vs.movementY_None());
    Put(0,                          0.7 * H,    sofa,       speed, vs.rotateS(), vs.movementY_None());
    Put(0,                          0.25 * H,   tv,         speed, vs.rotateL(), vs.movementY_None());
    Put(0,                          0.75 * H,   tv,         speed, vs.rotateL(), vs.movementY_None());
    Put(0,                          0.3 * H,    sofa,       speed, vs.rotateS(), vs.movementY_None());
    Put(0,                          0.7 * H,    sofa,       speed, vs.rotateS(), vs.movementY_None());
    Put(0,                          0.25 * H,   tv,         speed, vs.rotateL(), vs.movementY_None());
}

void StageSeven::Level1() {
    Header(0.4, 0.45);
    // O1: wall of five
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O2: three diagonals of shoot-off racoons, disXL apart
    currentObsX = ps->PatNoAFullHDiag2L(obsCount, currentObsX, vs.speedXL());
    currentObsX += vs.disXL();
    currentObsX = ps->PatNoAFullHDiag2L(obsCount, currentObsX, vs.speedXL());
    currentObsX += vs.disXL();
    currentObsX = ps->PatNoAFullHDiag2L(obsCount, currentObsX, vs.speedXL());
    // O3: racoon trio
    RacoonTrio(W * 2);
    // O4: two asteroid clusters
    AsteroidClusters();

    RandomStep(15);

    // C1: refill, prison break, three Nimbets and a diagonal
    ClosingHead(vs.speedXM());
    MissionEnd();
}

void StageSeven::Level2() {
    Header(0.4, 0.45);
    // O1: wall of five
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O2: three short diagonals of shoot-off racoons
    currentObsX += vs.disXM();
    currentObsX = ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL());
    currentObsX += vs.disXS();
    currentObsX = ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL());
    currentObsX += vs.disXS();
    currentObsX = ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL());
    // O3: racoon trio
    RacoonTrio(W * 1.7);
    // O4: two asteroid clusters
    AsteroidClusters();
    // O5: second racoon trio
    SecondRacoonTrio();

    RandomStep(20);

    // C1: refill, prison break, three Nimbets and a diagonal
    ClosingHead(vs.speedXM());
    // C2: row of ten racoons, the first two on one point
    currentObsX = W * 1.7;
    Put(0,                          0.15 * H,   Racoon(),   vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(0,                          0.15 * H,   Racoon(),   vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM(),                 0.15 * H,   Racoon(),   vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM(),                 0.15 * H,   Racoon(),   vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM(),                 0.15 * H,   Racoon(),   vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM(),                 0.15 * H,   Racoon(),   vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM(),                 0.15 * H,   Racoon(),   vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM(),                 0.15 * H,   Racoon(),   vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM(),                 0.15 * H,   Racoon(),   vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    Put(vs.disXM(),                 0.15 * H,   Racoon(),   vs.speedXM(), vs.rotateNo(), vs.movementY_Drop());
    // C3: row along the middle
    currentObsX += vs.disXL();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    MissionEnd();
}

void StageSeven::Level3() {
    Header(0.4, 0.45);
    // O1: wall of five
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O2: three short diagonals of shoot-off racoons
    currentObsX += vs.disXM();
    currentObsX = ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL());
    currentObsX += vs.disXS();
    currentObsX = ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL());
    currentObsX += vs.disXS();
    currentObsX = ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL());
    // O3: racoon trio
    RacoonTrio(W * 1.7);
    // O4: two asteroid clusters
    AsteroidClusters();
    // O5: second racoon trio
    SecondRacoonTrio();
    // O6: box near the bottom
    currentObsX += vs.disXL();
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;

    RandomStep(25);

    // C1: refill, prison break, three Nimbets and a diagonal
    ClosingHead(vs.speedXM());
    // C2: racoon zigzag
    RacoonZigzag(W * 1.7);
    // C3: row along the middle
    currentObsX = W * 1.5;
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C4: fast row along the bottom
    currentObsX = W * 2;
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // C5: row of nine, fridges and traffic lights in turn
    Put(-vs.disXL(),                0.4 * H,    Regular(os.obs_frige()),   vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXSS(),                0.55 * H,   Regular(os.obs_traffic()), vs.speedXL(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.4 * H,    Regular(os.obs_frige()),   vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXM(),                 0.55 * H,   Regular(os.obs_traffic()), vs.speedXL(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.4 * H,    Regular(os.obs_frige()),   vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXM(),                 0.55 * H,   Regular(os.obs_traffic()), vs.speedXL(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.4 * H,    Regular(os.obs_frige()),   vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(vs.disXM(),                 0.55 * H,   Regular(os.obs_traffic()), vs.speedXL(), vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXM(),                 0.4 * H,    Regular(os.obs_frige()),   vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeAlt());
    MissionEnd();
}

void StageSeven::Level4() {
    Header(0.4, 0.47);
    // O1: wall of five
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O2: three short diagonals of shoot-off racoons
    currentObsX += vs.disXM();
    currentObsX = ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL());
    currentObsX += vs.disXS();
    currentObsX = ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL());
    currentObsX += vs.disXS();
    currentObsX = ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL());
    // O3: racoon trio
    RacoonTrio(W * 1.7);
    // O4: two asteroid clusters
    AsteroidClusters();
    // O5: second racoon trio
    SecondRacoonTrio();
    // O6: box near the bottom
    currentObsX += vs.disXL();
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O7: row along the middle
    currentObsX = W * 2.5;
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O8: lattice of light bulbs
    BulbLattice(vs.speedXM() + vs.speedXS());

    RandomStep(25);

    // C1: refill, prison break, three Nimbets and a diagonal
    ClosingHead(vs.speedXM());
    // C2: racoon zigzag
    RacoonZigzag(W * 1.7);
    // C3: row along the middle
    currentObsX = W * 1.5;
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C4: fast row along the bottom
    currentObsX = W * 2;
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // C5: row of eleven fridges and traffic lights
    RowOfEleven(vs.disXL());
    // C6: snaking specials, then three hole columns on their last x
    currentObsX -= W;
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());
    currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXL());
    currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL());
    currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXL());
    MissionEnd();
}

void StageSeven::Level5() {
    Header(0.35, 0.4);
    // O1: wall of five
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O2: three short diagonals of shoot-off racoons
    currentObsX += vs.disXM();
    currentObsX = ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL());
    currentObsX += vs.disXS();
    currentObsX = ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL());
    currentObsX += vs.disXS();
    currentObsX = ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL());
    // O3: racoon trio
    RacoonTrio(W * 1.7);
    // O4: two asteroid clusters
    AsteroidClusters();
    // O5: second racoon trio
    SecondRacoonTrio();
    // O6: box near the bottom
    currentObsX += vs.disXL();
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O7: fast row along the middle
    currentObsX = W * 2.5;
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // O8: lattice of light bulbs
    BulbLattice(vs.speedXExL() + vs.speedXS());
    // O9: upside-down V on the last bulb column, and a stop sign after it
    currentObsX = ps->PatVUp(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    Put(vs.disXM(),                 Hh,         Regular(os.obs_stopSign()), vs.speedXExL(), vs.rotateL(), vs.movementY_None());
    // O10: four triples of columns at 3.5, 4 and 4.5 W, faster to the right
    currentObsX = W * 3.5;
    Put(0,                          0.5 * H,    Regular(os.obs_stopSign()), vs.speedXL(),       vs.rotateL(),  vs.movementY_None());
    currentObsX = W * 4;
    Put(0,                          0.3 * H,    Regular(os.obs_traffic()),  vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    Put(0,                          0.7 * H,    Regular(os.obs_traffic()),  vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    currentObsX = W * 4.5;
    Put(0,                          0.1 * H,    Racoon(),                   vs.speedXL() * 1.8, vs.rotateNo(), vs.movementY_Drop());
    Put(0,                          0.9 * H,    Racoon(),                   vs.speedXL() * 1.8, vs.rotateNo(), vs.movementY_Drop());
    currentObsX = W * 3.5;
    Put(0,                          0.1 * H,    Racoon(),                   vs.speedXL(),       vs.rotateNo(), vs.movementY_Drop());
    Put(0,                          0.9 * H,    Racoon(),                   vs.speedXL(),       vs.rotateNo(), vs.movementY_Drop());
    currentObsX = W * 4;
    Put(0,                          0.3 * H,    Regular(os.obs_traffic()),  vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    Put(0,                          0.7 * H,    Regular(os.obs_traffic()),  vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    currentObsX = W * 4.5;
    Put(0,                          0.5 * H,    Regular(os.obs_stopSign()), vs.speedXL() * 1.8, vs.rotateL(),  vs.movementY_None());
    currentObsX = W * 3.5;
    Put(0,                          0.5 * H,    Regular(os.obs_stopSign()), vs.speedXL(),       vs.rotateL(),  vs.movementY_None());
    currentObsX = W * 4;
    Put(0,                          0.3 * H,    Regular(os.obs_traffic()),  vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    Put(0,                          0.7 * H,    Regular(os.obs_traffic()),  vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    currentObsX = W * 4.5;
    Put(0,                          0.1 * H,    Racoon(),                   vs.speedXL() * 1.8, vs.rotateNo(), vs.movementY_Drop());
    Put(0,                          0.9 * H,    Racoon(),                   vs.speedXL() * 1.8, vs.rotateNo(), vs.movementY_Drop());
    currentObsX = W * 3.5;
    Put(0,                          0.1 * H,    Racoon(),                   vs.speedXL(),       vs.rotateNo(), vs.movementY_Drop());
    Put(0,                          0.9 * H,    Racoon(),                   vs.speedXL(),       vs.rotateNo(), vs.movementY_Drop());
    currentObsX = W * 4;
    Put(0,                          0.3 * H,    Regular(os.obs_traffic()),  vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    Put(0,                          0.7 * H,    Regular(os.obs_traffic()),  vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    currentObsX = W * 4.5;
    Put(0,                          0.5 * H,    Regular(os.obs_stopSign()), vs.speedXL() * 1.8, vs.rotateL(),  vs.movementY_None());

    RandomStep(35);

    // C1: refill, prison break, three Nimbets and a diagonal
    ClosingHead(vs.speedXL());
    // C2: racoon zigzag
    RacoonZigzag(W * 2);
    // C3: row along the middle
    currentObsX = W * 1.5;
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C4: fast row along the bottom
    currentObsX = W * 2;
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // C5: row of eleven fridges and traffic lights
    RowOfEleven(vs.disXExL());
    // C6: snaking specials, then four hole columns and a refill on their last x
    currentObsX -= vs.disXExL();
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL() * 1.4);
    currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXL() * 1.4);
    currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL() * 1.4);
    currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXL() * 1.4);
    currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL() * 1.4);
    Put(0,                          0.5 * H,    Refill(),                     vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    // C7: washing machines and seven Nimbets from 5 W
    currentObsX = W * 5;
    Put(0,                          0.5 * H,    Regular(os.obs_washingMac()), vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    Put(0.1 * W,                    0.5 * H,    Regular(os.obs_washingMac()), vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    Put(0.1 * W,                    0.5 * H,    Regular(os.obs_washingMac()), vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    Put(0.2 * W,                    0.5 * H,    Nimbet(),                     vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    Put(0.1 * W,                    0.5 * H,    Nimbet(),                     vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    Put(0.1 * W,                    0.5 * H,    Nimbet(),                     vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    Put(0.1 * W,                    0.5 * H,    Nimbet(),                     vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    Put(0.1 * W,                    0.5 * H,    Nimbet(),                     vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    Put(0.1 * W,                    0.5 * H,    Nimbet(),                     vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    Put(0.1 * W,                    0.5 * H,    Nimbet(),                     vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    // C8: furniture at the last Nimbet, and again from 1.5 W
    FurnitureBlock();
    currentObsX = W * 1.5;
    FurnitureBlock();
    MissionEnd();
}

void StageSeven::Level6() {
    Header(0.3, 0.35);
    // O1: wall of five
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O2: three short diagonals of shoot-off racoons
    currentObsX += vs.disXM();
    currentObsX = ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL());
    currentObsX += vs.disXS();
    currentObsX = ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL());
    currentObsX += vs.disXS();
    currentObsX = ps->PatNoAFullHDiag2M(obsCount, currentObsX, vs.speedXL());
    // O3: racoon trio
    RacoonTrio(W * 1.7);
    // O4: two asteroid clusters
    AsteroidClusters();
    // O5: second racoon trio
    SecondRacoonTrio();
    // O6: fast box near the bottom
    currentObsX += vs.disXL();
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // O7: fast row along the middle
    currentObsX = W * 2.5;
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // O8: lattice of light bulbs
    BulbLattice(vs.speedXExL() + vs.speedXS());
    // O9: upside-down V on the last bulb column, and a stop sign after it
    currentObsX = ps->PatVUp(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    Put(vs.disXM(),                 Hh,         Regular(os.obs_stopSign()), vs.speedXExL(), vs.rotateL(), vs.movementY_None());
    // O10: two runs of ten at 2, 2.5 and 3 W, faster to the right
    currentObsX = W * 2;
    Put(0,                          0.5 * H,    Regular(os.obs_stopSign()), vs.speedXL(),       vs.rotateL(),  vs.movementY_None());
    currentObsX = W * 2.5;
    Put(0,                          0.3 * H,    Regular(os.obs_traffic()),  vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.7 * H,    Regular(os.obs_traffic()),  vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_Snake());
    currentObsX = W * 3;
    Put(0,                          0.1 * H,    Racoon(),                   vs.speedXL() * 1.8, vs.rotateNo(), vs.movementY_Drop());
    Put(0,                          0.9 * H,    Racoon(),                   vs.speedXL() * 1.8, vs.rotateNo(), vs.movementY_Drop());
    currentObsX = W * 2;
    Put(0,                          0.1 * H,    Racoon(),                   vs.speedXL(),       vs.rotateNo(), vs.movementY_Drop());
    Put(0,                          0.9 * H,    Racoon(),                   vs.speedXL(),       vs.rotateNo(), vs.movementY_Drop());
    currentObsX = W * 2.5;
    Put(0,                          0.3 * H,    Regular(os.obs_traffic()),  vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.7 * H,    Regular(os.obs_traffic()),  vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_Snake());
    currentObsX = W * 3;
    Put(0,                          0.5 * H,    Regular(os.obs_stopSign()), vs.speedXL() * 1.8, vs.rotateL(),  vs.movementY_None());
    currentObsX = W * 2;
    Put(0,                          0.5 * H,    Regular(os.obs_stopSign()), vs.speedXL(),       vs.rotateL(),  vs.movementY_None());
    currentObsX = W * 2.5;
    Put(0,                          0.3 * H,    Regular(os.obs_traffic()),  vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.7 * H,    Regular(os.obs_traffic()),  vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_Snake());
    currentObsX = W * 3;
    Put(0,                          0.1 * H,    Racoon(),                   vs.speedXL() * 1.8, vs.rotateNo(), vs.movementY_Drop());
    Put(0,                          0.9 * H,    Racoon(),                   vs.speedXL() * 1.8, vs.rotateNo(), vs.movementY_Drop());
    currentObsX = W * 2;
    Put(0,                          0.1 * H,    Racoon(),                   vs.speedXL(),       vs.rotateNo(), vs.movementY_Drop());
    Put(0,                          0.9 * H,    Racoon(),                   vs.speedXL(),       vs.rotateNo(), vs.movementY_Drop());
    currentObsX = W * 2.5;
    Put(0,                          0.3 * H,    Regular(os.obs_traffic()),  vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          0.7 * H,    Regular(os.obs_traffic()),  vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_Snake());
    currentObsX = W * 3;
    Put(0,                          0.5 * H,    Regular(os.obs_stopSign()), vs.speedXL() * 1.8, vs.rotateL(),  vs.movementY_None());
    // O11: five snaking shoot-off racoons from W left of the last stop sign
    Put(-W,                         Hh,         TOffRacoon(),               vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_Snake());
    Put(0,                          Hh,         TOffRacoon(),               vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(),                 Hh,         TOffRacoon(),               vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(),                 Hh,         TOffRacoon(),               vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_Snake());
    Put(vs.disXS(),                 Hh,         TOffRacoon(),               vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_Snake());

    RandomStep(40);

    // C1: refill, prison break, three Nimbets and a diagonal
    ClosingHead(vs.speedXL());
    // C2: racoon zigzag
    RacoonZigzag(W * 2);
    // C3: fast row along the middle
    currentObsX = W * 1.5;
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // C4: fast row along the bottom
    currentObsX = W * 2;
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // C5: row of eleven fridges and traffic lights
    RowOfEleven(vs.disXExL());
    // C6: snaking specials, then four hole columns and a refill on their last x
    currentObsX -= vs.disXExL();
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL() * 1.4);
    currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXL() * 1.4);
    currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL() * 1.7);
    currentObsX = ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXL() * 1.7);
    currentObsX = ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXL() * 1.7);
    Put(0,                          0.5 * H,    Refill(),                     vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    // C7: washing machines and seven Nimbets from 5 W
    currentObsX = W * 5;
    Put(0,                          0.5 * H,    Regular(os.obs_washingMac()), vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    Put(0.1 * W,                    0.5 * H,    Regular(os.obs_washingMac()), vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    Put(0.1 * W,                    0.5 * H,    Regular(os.obs_washingMac()), vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    Put(0.2 * W,                    0.5 * H,    Nimbet(),                     vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    Put(0.1 * W,                    0.5 * H,    Nimbet(),                     vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    Put(0.1 * W,                    0.5 * H,    Nimbet(),                     vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    Put(0.1 * W,                    0.5 * H,    Nimbet(),                     vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    Put(0.1 * W,                    0.5 * H,    Nimbet(),                     vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    Put(0.1 * W,                    0.5 * H,    Nimbet(),                     vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    Put(0.1 * W,                    0.5 * H,    Nimbet(),                     vs.speedXL() * 1.4, vs.rotateNo(), vs.movementY_None());
    // C8: furniture at the last Nimbet
    FurnitureBlock();
    // C9: longer furniture stretch from 1.5 W, its tail in pairs disXS apart
    const double speed = vs.speedXExL() * 1.5;
    const Piece sofa = Regular(os.obs_sofa()), tv = Regular(os.obs_tv());
    currentObsX = W * 1.5;
    Put(0,                          0.3 * H,    sofa,       speed, vs.rotateS(), vs.movementY_None());
    Put(0,                          0.7 * H,    sofa,       speed, vs.rotateS(), vs.movementY_None());
    Put(0,                          0.25 * H,   tv,         speed, vs.rotateL(), vs.movementY_None());
    Put(0,                          0.75 * H,   tv,         speed, vs.rotateL(), vs.movementY_None());
    Put(0,                          0.3 * H,    sofa,       speed, vs.rotateS(), vs.movementY_None());
    Put(0,                          0.7 * H,    sofa,       speed, vs.rotateS(), vs.movementY_None());
    Put(0,                          0.25 * H,   tv,         speed, vs.rotateL(), vs.movementY_None());
    Put(0.1 * W,                    0.75 * H,   tv,         speed, vs.rotateL(), vs.movementY_None());
    Put(0,                          0.3 * H,    sofa,       speed, vs.rotateS(), vs.movementY_None());
    Put(0,                          0.7 * H,    sofa,       speed, vs.rotateS(), vs.movementY_None());
    Put(0,                          0.25 * H,   tv,         speed, vs.rotateL(), vs.movementY_None());
    Put(0,                          0.75 * H,   tv,         speed, vs.rotateL(), vs.movementY_None());
    Put(vs.disXS(),                 0.3 * H,    sofa,       speed, vs.rotateS(), vs.movementY_None());
    Put(0,                          0.7 * H,    sofa,       speed, vs.rotateS(), vs.movementY_None());
    Put(vs.disXS(),                 0.25 * H,   tv,         speed, vs.rotateL(), vs.movementY_None());
    Put(0,                          0.75 * H,   tv,         speed, vs.rotateL(), vs.movementY_None());
    Put(vs.disXS(),                 0.3 * H,    sofa,       speed, vs.rotateS(), vs.movementY_None());
    Put(0,                          0.7 * H,    sofa,       speed, vs.rotateS(), vs.movementY_None());
    Put(vs.disXS(),                 0.25 * H,   tv,         speed, vs.rotateL(), vs.movementY_None());
    // C10: six fridges along the middle
    Put(vs.disXExL(),               Hh,         Regular(os.obs_frige()), speed, vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 Hh,         Regular(os.obs_frige()), speed, vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 Hh,         Regular(os.obs_frige()), speed, vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 Hh,         Regular(os.obs_frige()), speed, vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 Hh,         Regular(os.obs_frige()), speed, vs.rotateNo(), vs.movementY_None());
    Put(vs.disXS(),                 Hh,         Regular(os.obs_frige()), speed, vs.rotateNo(), vs.movementY_None());
    MissionEnd();
}

// clang-format on
