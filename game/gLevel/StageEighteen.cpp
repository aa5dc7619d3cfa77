#include "gLevel/StageEighteen.h"

void StageEighteen::Put(double x, double y, Piece piece, double speed, double rotation,
                        int32_t movement) {
    Select(piece);
    Values(x, y, speed, rotation, movement);
    if (piece.kind == os.alienID_b()) ++_alienCount;
}

void StageEighteen::Select(Piece piece) {
    ps->SelectObstacle(obsCount, piece.kind, piece.poolNumber);
}

void StageEighteen::Values(double x, double y, double speed, double rotation, int32_t movement) {
    currentObsX = x;
    currentObsY = y;
    ps->AddObsValue(obsCount, currentObsX, currentObsY, speed, 0, rotation, movement);
}

// clang-format off

// ---- shapes ----

// Three still fridges going right, `step` apart; the cursor ends on the third.
void StageEighteen::FridgeTriple(double a, double step, double speed) {
    Put(a,            0.27 * H, Fridge(), speed, vs.rotateNo(), vs.movementY_None());
    Put(a + step,     0.84 * H, Fridge(), speed, vs.rotateNo(), vs.movementY_None());
    Put(a + 2 * step, 0.52 * H, Fridge(), speed, vs.rotateNo(), vs.movementY_None());
}

void StageEighteen::SixDogFishWave(double a) {
    Put(a,           0.52 * H, DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 0.4 * W, 0.30 * H, DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 0.8 * W, 0.60 * H, DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 1.2 * W, 0.44 * H, DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 1.6 * W, 0.50 * H, DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 2.0 * W, 0.70 * H, DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBig());
}

void StageEighteen::EightDogFishWave(double a) {
    SixDogFishWave(a);
    Put(a + 2.4 * W, 0.44 * H, DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 2.8 * W, 0.50 * H, DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBig());
}

void StageEighteen::AlternatingDogFishWave(double a) {
    Put(a,           0.52 * H, DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 0.4 * W, 0.30 * H, DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 0.8 * W, 0.60 * H, DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 1.2 * W, 0.44 * H, DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 1.6 * W, 0.50 * H, DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 2.0 * W, 0.70 * H, DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBig());
}

// Short waves, a quarter of the screen apart.
void StageEighteen::ThreeDogFish(double a) {
    const double step = vs.disXM() + vs.disXS();
    Put(a,            0.52 * H, DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + step,     0.30 * H, DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 2 * step, 0.60 * H, DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBig());
}

void StageEighteen::FiveDogFish(double a) {
    const double step = vs.disXM() + vs.disXS();
    Put(a,            0.50 * H, DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + step,     0.70 * H, DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 2 * step, 0.44 * H, DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 3 * step, 0.65 * H, DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 4 * step, 0.44 * H, DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
}

void StageEighteen::TwoDogFish(double a) {
    const double step = vs.disXM() + vs.disXS();
    Put(a,        0.65 * H, DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + step, 0.44 * H, DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
}

void StageEighteen::LoneNimbets(double speed) {
    Put(2.25 * W, 0.20 * H, Nimbet(), speed, -vs.rotateM(), vs.movementY_None());
    Put(2.25 * W, 0.50 * H, Nimbet(), speed, -vs.rotateM(), vs.movementY_None());
}

// An irAlien, the refill Nimbet and two irAliens, disXSS apart.
void StageEighteen::RefillCluster(double a, double speed) {
    Put(a,                   0.5 * H, IrAlien(), speed, vs.rotateM(), vs.movementY_None());
    Put(a + vs.disXSS(),     0.5 * H, Refill(),  speed, vs.rotateM(), vs.movementY_None());
    Put(a + 2 * vs.disXSS(), 0.5 * H, IrAlien(), speed, vs.rotateM(), vs.movementY_None());
    Put(a + 3 * vs.disXSS(), 0.5 * H, IrAlien(), speed, vs.rotateM(), vs.movementY_None());
}

// Two prison aliens between irAliens, the last irAlien on the second prison alien.
void StageEighteen::PrisonPairHigh(double a) {
    Put(a,                   0.3 * H, IrAlien(), speedXMSS, vs.rotateM(),  vs.movementY_None());
    Put(a + vs.disXSS(),     0.3 * H, Prison(),  speedXMSS, -vs.rotateM(), vs.movementY_None());
    Put(a + 2 * vs.disXSS(), 0.3 * H, Prison(),  speedXMSS, -vs.rotateM(), vs.movementY_None());
    Put(a + 2 * vs.disXSS(), 0.3 * H, IrAlien(), speedXMSS, vs.rotateM(),  vs.movementY_None());
}

// Two prison aliens on one point between irAliens.
void StageEighteen::PrisonPairLow(double a) {
    Put(a,            0.7 * H, IrAlien(), speedXMSS, vs.rotateM(),  vs.movementY_None());
    Put(a + 0.05 * W, 0.7 * H, Prison(),  speedXMSS, -vs.rotateM(), vs.movementY_None());
    Put(a + 0.05 * W, 0.7 * H, Prison(),  speedXMSS, -vs.rotateM(), vs.movementY_None());
    Put(a + 0.1 * W,  0.7 * H, IrAlien(), speedXMSS, vs.rotateM(),  vs.movementY_None());
}

void StageEighteen::TvPair() {
    const double a = 2.4 * W;
    Put(a,           0.18 * H, Tv(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a - 0.1 * W, 0.35 * H, Tv(), speedXMSS, vs.rotateNo(), vs.movementY_None());
}

// Five regular obstacles at one x, the fastest run of furniture.
void StageEighteen::FastColumn(Piece last) {
    const double a = 2.5 * W;
    Put(a, 0.20 * H, FireBall(), speedXExLSS, vs.rotateNo(), vs.movementY_None());
    Put(a, 0.50 * H, Washer(),   speedXExLSS, vs.rotateNo(), vs.movementY_None());
    Put(a, 0.60 * H, FireBall(), speedXExLSS, vs.rotateNo(), vs.movementY_None());
    Put(a, 0.43 * H, Tv(),       speedXExLSS, vs.rotateNo(), vs.movementY_None());
    Put(a, 0.18 * H, last,       speedXExLSS, vs.rotateNo(), vs.movementY_None());
}

// The line's first fifteen: dogFish and Nimbets disXL apart, weaving in turn, with slower
// furniture on the next one's height.
void StageEighteen::DogFishLineHead() {
    const double a = 2.0 * W;
    const double L = vs.disXL();
    Put(a,         0.5 * H, DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a,         0.2 * H, Sofa(),    speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + L,     0.2 * H, DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + L,     0.3 * H, Tv(),      speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 2 * L, 0.3 * H, Nimbet(),  speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 2 * L, 0.4 * H, Fridge(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 3 * L, 0.4 * H, DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 4 * L, 0.4 * H, DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 5 * L, 0.4 * H, DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 5 * L, 0.2 * H, Sofa(),    speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 6 * L, 0.2 * H, DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 6 * L, 0.3 * H, Tv(),      speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 7 * L, 0.3 * H, Nimbet(),  speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 7 * L, 0.4 * H, Fridge(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 8 * L, 0.4 * H, DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
}

void StageEighteen::DogFishLine() {
    const double a = 2.0 * W;
    const double L = vs.disXL();
    DogFishLineHead();
    Put(a + 9 * L,  0.4 * H, DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 10 * L, 0.4 * H, Nimbet(),  speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 11 * L, 0.4 * H, DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 12 * L, 0.4 * H, Fridge(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 12 * L, 0.4 * H, DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 13 * L, 0.5 * H, Tv(),      speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 13 * L, 0.5 * H, DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 14 * L, 0.6 * H, Sofa(),    speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 14 * L, 0.6 * H, Nimbet(),  speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 15 * L, 0.6 * H, Nimbet(),  speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 16 * L, 0.6 * H, DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 17 * L, 0.6 * H, DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
}

// Two irAliens, a Nimbet and a prison alien packed on one line.
void StageEighteen::UpperCage() {
    const double a = 2.2 * W;
    Put(a,            0.32 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a - 0.1 * W,  0.32 * H, Nimbet(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 0.04 * W, 0.32 * H, Prison(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a - 0.06 * W, 0.32 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
}

// Six irAliens around two Nimbets and a prison alien, three of the irAliens on one point.
void StageEighteen::LowerCage() {
    const double a = 2.2 * W;
    Put(a,            0.70 * H, IrAlien(), speedXMSS, vs.rotateS(),  vs.movementY_None());
    Put(a + 0.06 * W, 0.70 * H, Nimbet(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 0.01 * W, 0.70 * H, Prison(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 0.03 * W, 0.70 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 0.03 * W, 0.70 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 0.03 * W, 0.70 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 0.08 * W, 0.70 * H, Nimbet(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a - 0.08 * W, 0.70 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a - 0.03 * W, 0.70 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
}

// Four irAliens and a Nimbet along the top, the Nimbet between two irAliens on one point.
void StageEighteen::TopRow() {
    const double a = 1.8 * W;
    Put(a,            0.20 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 0.15 * W, 0.20 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 0.3 * W,  0.20 * H, Nimbet(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 0.3 * W,  0.20 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 0.3 * W,  0.20 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
}

// The top row with two irAliens and the Nimbet on its first point.
void StageEighteen::StackedTopRow() {
    const double a = 1.8 * W;
    Put(a,               0.20 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a,               0.20 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a,               0.20 * H, Nimbet(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a,               0.20 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + vs.disXSS(), 0.20 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
}

// The top row over four points disXSS apart, the Nimbet sharing the third.
void StageEighteen::SpreadTopRow() {
    const double a = 1.8 * W;
    Put(a,                   0.20 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + vs.disXSS(),     0.20 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 2 * vs.disXSS(), 0.20 * H, Nimbet(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 2 * vs.disXSS(), 0.20 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 3 * vs.disXSS(), 0.20 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
}

// Sixteen prison aliens and one Nimbet in their first column, all at the break's speed.
void StageEighteen::PrisonBreak(double a) {
    currentObsX = a;  ps->PatNoAPBreak(obsCount, currentObsX, speedBreak);
    Put(a, 0.35 * H, Nimbet(), speedBreak, -vs.rotateM(), vs.movementY_None());
}

// ---- runs of steps ----

// Six-dogFish wave, box, fridge triple, wall of specials, eight-dogFish wave; the middle three at
// `speed`.
void StageEighteen::MidRun(double speed) {
    SixDogFishWave(1.4 * W);
    currentObsX = 2.0 * W;  ps->PatBoxUp(obsCount, currentObsX, speed);  ++_alienCount;
    FridgeTriple(2.2 * W, 0.25 * W, speed);
    currentObsX = 2.0 * W;  ps->PatNoASnakeShoot(obsCount, currentObsX, speed);
    EightDogFishWave(1.2 * W);
}

// The closed-up opening: O1 to O11.
void StageEighteen::DenseOpening() {
    double a = 0;
    // O1-O2: wall of specials at the header's cursor, fridge triple
    ps->PatNoASnakeShoot(obsCount, currentObsX, speedXMSS);
    FridgeTriple(1.3 * W, 0.25 * W, speedXMSS);
    // O3-O6: three dogFish, boxes at the top and the bottom, row along the middle
    ThreeDogFish(2.0 * W);
    currentObsX = 2.2 * W;  ps->PatBoxUp(obsCount, currentObsX, speedXMSS);        ++_alienCount;
    currentObsX = 2.6 * W;  ps->PatBoxDown(obsCount, currentObsX, speedXMSS);      ++_alienCount;
    currentObsX = 3.1 * W;  ps->PatStraightMid(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    // O7: five dogFish
    FiveDogFish(1.4 * W);
    // O8: tv and sofa on one point, a Nimbet and an irAlien just right of them
    a = 1.4 * W;
    Put(a,                                0.24 * H, Tv(),      speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a,                                0.24 * H, Sofa(),    speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a + vs.disXSS(),                  0.24 * H, Nimbet(),  speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    Put(a + 2 * vs.disXSS() + vs.disXS(), 0.24 * H, IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    // O9: sofa and Nimbet chosen before their values, so the sofa takes the first set and weaves
    a = 2.2 * W;
    Put(a, 0.77 * H, Tv(), speedXLSS, vs.rotateNo(), vs.movementY_None());
    Select(Sofa());
    Select(Nimbet());  ++_alienCount;
    Values(a + vs.disXM() + vs.disXSS(), 0.77 * H, speedXLSS, vs.rotateNo(), vs.movementY_Snake());
    Values(a + vs.disXM(),               0.77 * H, speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    Put(a + vs.disXM() + vs.disXSS(), 0.77 * H, IrAlien(), speedXLSS, vs.rotateM(), vs.movementY_Snake());
    // O10: tv, sofa, a Nimbet and two irAliens going right
    a = 1.55 * W;
    Put(a,                                    0.24 * H, Tv(),      speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a + vs.disXS(),                       0.24 * H, Sofa(),    speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a + vs.disXS() + vs.disXSS(),         0.24 * H, Nimbet(),  speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    Put(a + 2 * vs.disXS() + 2 * vs.disXSS(), 0.24 * H, IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    Put(a + 2 * vs.disXS() + 3 * vs.disXSS(), 0.24 * H, IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    // O11: scattered irAliens
    currentObsX = 1.9 * W;  ps->PatNoAScattered1(obsCount, currentObsX, speedXMSS);
}

// Lone Nimbets, fridge triple, the middle run, box at the top, V.
void StageEighteen::DenseMiddle(double nimbetSpeed, double fridgeSpeed, double speed) {
    LoneNimbets(nimbetSpeed);
    FridgeTriple(1.7 * W, vs.disXL(), fridgeSpeed);
    MidRun(speed);
    currentObsX = 1.2 * W;  ps->PatBoxUp(obsCount, currentObsX, speed);  ++_alienCount;
    currentObsX = 1.5 * W;  ps->PatVDown(obsCount, currentObsX, speed);  ++_alienCount;
}

// Row along the bottom, the two prison pairs from 1.2 W, box at the top.
void StageEighteen::PrisonRun() {
    currentObsX = 1.7 * W;  ps->PatStraightDown(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    PrisonPairHigh(1.2 * W);
    PrisonPairLow(1.2 * W);
    currentObsX = 1.6 * W;  ps->PatBoxUp(obsCount, currentObsX, speedXMSS);  ++_alienCount;
}

// C1-C4: six-dogFish wave, box, fridge triple, wall of specials on the last fridge's x.
void StageEighteen::ClosingHead(double fridgeSpeed) {
    SixDogFishWave(1.2 * W);
    currentObsX = 1.3 * W;  ps->PatBoxUp(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    FridgeTriple(1.9 * W, 0.25 * W, fridgeSpeed);
    ps->PatNoASnakeShoot(obsCount, currentObsX, speedXMSS);
}

// C5-C10: irAliens and tvs turning slowly on diagonals, rows at the top and along the middle.
void StageEighteen::IrAlienDiagonals() {
    double a = 0;
    // C5
    a = 2.4 * W;
    Put(a,            0.30 * H, IrAlien(), speedXMSS, vs.rotateS(), vs.movementY_None());
    Put(a + 0.25 * W, 0.45 * H, Tv(),      speedXMSS, vs.rotateS(), vs.movementY_None());
    // C6
    Put(1.6 * W, 0.60 * H, IrAlien(), speedXMSS, vs.rotateS(), vs.movementY_None());
    // C7
    a = 1.7 * W;
    Put(a,            0.45 * H, IrAlien(), speedXMSS, vs.rotateS(), vs.movementY_None());
    Put(a + 0.25 * W, 0.60 * H, Tv(),      speedXMSS, vs.rotateS(), vs.movementY_None());
    Put(a + 0.5 * W,  0.75 * H, IrAlien(), speedXMSS, vs.rotateS(), vs.movementY_None());
    // C8
    currentObsX = 2.3 * W;  ps->PatStraightTop(obsCount, currentObsX, speedXLSS);  ++_alienCount;
    // C9
    a = 2.0 * W;
    Put(a,            0.60 * H, IrAlien(), speedXMSS, vs.rotateS(), vs.movementY_None());
    Put(a + 0.25 * W, 0.75 * H, Tv(),      speedXMSS, vs.rotateS(), vs.movementY_None());
    Put(a + 0.5 * W,  0.90 * H, IrAlien(), speedXMSS, vs.rotateS(), vs.movementY_None());
    // C10
    currentObsX = 2.3 * W;  ps->PatStraightMid(obsCount, currentObsX, speedXMSS);  ++_alienCount;
}

// C5-C10 with fridges and Nimbets in the place of five irAliens.
void StageEighteen::FridgeDiagonals() {
    double a = 0;
    // C5
    a = 2.4 * W;
    Put(a,            0.30 * H, IrAlien(), speedXMSS, vs.rotateS(), vs.movementY_None());
    Put(a + 0.25 * W, 0.45 * H, Tv(),      speedXMSS, vs.rotateS(), vs.movementY_None());
    // C6
    Put(1.6 * W, 0.60 * H, Fridge(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    // C7
    a = 1.7 * W;
    Put(a,            0.45 * H, Nimbet(), speedXMSS, vs.rotateS(),  vs.movementY_None());
    Put(a + 0.25 * W, 0.60 * H, Tv(),     speedXMSS, vs.rotateS(),  vs.movementY_None());
    Put(a + 0.5 * W,  0.75 * H, Fridge(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    // C8
    currentObsX = 2.3 * W;  ps->PatStraightTop(obsCount, currentObsX, speedXLSS);  ++_alienCount;
    // C9
    a = 2.0 * W;
    Put(a,            0.60 * H, Nimbet(), speedXMSS, vs.rotateS(),  vs.movementY_None());
    Put(a + 0.25 * W, 0.75 * H, Tv(),     speedXMSS, vs.rotateS(),  vs.movementY_None());
    Put(a + 0.5 * W,  0.90 * H, Fridge(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    // C10
    currentObsX = 2.3 * W;  ps->PatStraightMid(obsCount, currentObsX, speedXMSS);  ++_alienCount;
}

// The closed-up cages: C11 to C15.
void StageEighteen::CagesAndBoxes() {
    const double S = vs.disXSS(), M = vs.disXM();
    double a = 0;
    // C11: upper cage, disXSS apart
    a = 2.2 * W;
    Put(a,         0.32 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + S,     0.32 * H, Nimbet(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 2 * S, 0.32 * H, Prison(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 3 * S, 0.32 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    // C12-C13: tv pair, alternating six-dogFish wave
    TvPair();
    AlternatingDogFishWave(2.0 * W);
    // C14: lower cage; its last irAlien is back on the first
    a = 2.2 * W;
    Put(a,             0.70 * H, IrAlien(), speedXMSS, vs.rotateS(),  vs.movementY_None());
    Put(a + S,         0.70 * H, Nimbet(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + S,         0.70 * H, Prison(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + S,         0.70 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 2 * S,     0.70 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 2 * S - M, 0.70 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 3 * S - M, 0.70 * H, Nimbet(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 3 * S - M, 0.70 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 4 * S - M, 0.70 * H, IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    // C15: fast box at the bottom
    currentObsX = 2.5 * W;  ps->PatBoxDown(obsCount, currentObsX, speedXLSS);  ++_alienCount;
}

// ---- missions ----

void StageEighteen::Level1() {
    MissionHeader(0.3, 0.35);
    double a = 0;
    // O1-O3: wall of specials at the header's cursor, fridge triple, six-dogFish wave
    ps->PatNoASnakeShoot(obsCount, currentObsX, speedXMSS);
    FridgeTriple(1.3 * W, 0.25 * W, speedXMSS);
    SixDogFishWave(2.0 * W);
    // O4-O5: box at the bottom, row along the middle
    currentObsX = 2.6 * W;  ps->PatBoxDown(obsCount, currentObsX, speedXMSS);      ++_alienCount;
    currentObsX = 3.1 * W;  ps->PatStraightMid(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    // O6: tv and sofa on one point, two irAliens
    a = 1.7 * W;
    Put(a,           0.24 * H, Tv(),      speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a,           0.24 * H, Sofa(),    speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 0.2 * W, 0.24 * H, IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    Put(a + 0.4 * W, 0.24 * H, IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    // O7: tv and two irAliens on one point, the sofa right of them
    a = 2.2 * W;
    Put(a,           0.77 * H, Tv(),      speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 0.1 * W, 0.77 * H, Sofa(),    speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a,           0.77 * H, IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    Put(a,           0.77 * H, IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    // O8: tv and sofa, a Nimbet and two irAliens left of them
    a = 2.0 * W;
    Put(a,            0.24 * H, Tv(),      speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 0.1 * W,  0.24 * H, Sofa(),    speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a - 0.1 * W,  0.24 * H, Nimbet(),  speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    Put(a - 0.03 * W, 0.24 * H, IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    Put(a - 0.1 * W,  0.24 * H, IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    // O9: scattered irAliens
    currentObsX = 1.9 * W;  ps->PatNoAScattered1(obsCount, currentObsX, speedXMSS);
    // O10-O14: six-dogFish wave, box, fridge triple, wall, eight-dogFish wave
    MidRun(speedXMSS);
    // O15: box at the top
    currentObsX = 1.5 * W;  ps->PatBoxUp(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    // O16: refill cluster
    a = 2.7 * W;
    Put(a,            0.5 * H, IrAlien(), speedXMSS, vs.rotateM(), vs.movementY_None());
    Put(a + 0.05 * W, 0.5 * H, Refill(),  speedXMSS, vs.rotateM(), vs.movementY_None());
    Put(a + 0.15 * W, 0.5 * H, IrAlien(), speedXMSS, vs.rotateM(), vs.movementY_None());
    // O17: row along the bottom
    currentObsX = 1.7 * W;  ps->PatStraightDown(obsCount, currentObsX, speedXMSS);  ++_alienCount;

    RandomStep(35);

    // C1-C4: six-dogFish wave, box, fridge triple, wall
    ClosingHead(speedXMSS);
    // C5-C10: diagonals of irAliens and tvs, rows at the top and along the middle
    IrAlienDiagonals();
    // C11: upper cage
    UpperCage();
    // C12: alternating six-dogFish wave
    AlternatingDogFishWave(2.0 * W);
    // C13: lower cage
    LowerCage();
    // C14: fast box at the bottom
    currentObsX = 2.5 * W;  ps->PatBoxDown(obsCount, currentObsX, speedXLSS);  ++_alienCount;
    // C15: top row
    TopRow();
    MissionEnd();
}

void StageEighteen::Level2() {
    MissionHeader(0.3, 0.35);
    double a = 0;
    // O1-O3: wall of specials at the header's cursor, fridge triple, six-dogFish wave
    ps->PatNoASnakeShoot(obsCount, currentObsX, speedXMSS);
    FridgeTriple(1.3 * W, 0.25 * W, speedXMSS);
    SixDogFishWave(2.0 * W);
    // O4-O5: box at the bottom, row along the middle
    currentObsX = 2.6 * W;  ps->PatBoxDown(obsCount, currentObsX, speedXMSS);      ++_alienCount;
    currentObsX = 3.1 * W;  ps->PatStraightMid(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    // O6: tv and sofa on one point, a Nimbet and an irAlien
    a = 1.7 * W;
    Put(a,           0.24 * H, Tv(),      speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a,           0.24 * H, Sofa(),    speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 0.2 * W, 0.24 * H, Nimbet(),  speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    Put(a + 0.4 * W, 0.24 * H, IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    // O7: sofa and Nimbet chosen before their values, so the sofa takes the first set and weaves
    a = 2.2 * W;
    Put(a, 0.77 * H, Tv(), speedXLSS, vs.rotateNo(), vs.movementY_None());
    Select(Sofa());
    Select(Nimbet());  ++_alienCount;
    Values(a + 0.1 * W, 0.77 * H, speedXLSS, vs.rotateM(), vs.movementY_Snake());
    Values(a,           0.77 * H, speedXLSS, vs.rotateM(), vs.movementY_Snake());
    Put(a, 0.77 * H, IrAlien(), speedXLSS, vs.rotateM(), vs.movementY_Snake());
    // O8: tv and sofa, a Nimbet and two irAliens
    a = 2.0 * W;
    Put(a,            0.24 * H, Tv(),      speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 0.1 * W,  0.24 * H, Sofa(),    speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a,            0.24 * H, Nimbet(),  speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    Put(a + 0.07 * W, 0.24 * H, IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    Put(a,            0.24 * H, IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    // O9: scattered irAliens
    currentObsX = 1.9 * W;  ps->PatNoAScattered1(obsCount, currentObsX, speedXMSS);
    // O10-O11: lone Nimbets
    LoneNimbets(speedXMSS);
    // O12-O16: six-dogFish wave, box, fridge triple, wall, eight-dogFish wave
    MidRun(speedXMSS);
    // O17: box at the top
    currentObsX = 1.5 * W;  ps->PatBoxUp(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    // O18: refill cluster, two irAliens on the refill Nimbet
    a = 2.7 * W;
    Put(a,            0.5 * H, IrAlien(), speedXMSS, vs.rotateM(), vs.movementY_None());
    Put(a + 0.05 * W, 0.5 * H, Refill(),  speedXMSS, vs.rotateM(), vs.movementY_None());
    Put(a + 0.05 * W, 0.5 * H, IrAlien(), speedXMSS, vs.rotateM(), vs.movementY_None());
    Put(a + 0.05 * W, 0.5 * H, IrAlien(), speedXMSS, vs.rotateM(), vs.movementY_None());
    // O19: row along the bottom
    currentObsX = 1.7 * W;  ps->PatStraightDown(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    // O20: prison pair from the row's start x
    a = currentObsX;
    Put(a,            0.3 * H, IrAlien(), speedXMSS, vs.rotateM(),  vs.movementY_None());
    Put(a + 0.05 * W, 0.3 * H, Prison(),  speedXMSS, -vs.rotateM(), vs.movementY_None());
    Put(a + 0.05 * W, 0.3 * H, Prison(),  speedXMSS, -vs.rotateM(), vs.movementY_None());
    Put(a + 0.05 * W, 0.3 * H, IrAlien(), speedXMSS, vs.rotateM(),  vs.movementY_None());
    // O21: prison pair low
    PrisonPairLow(1.5 * W);

    RandomStep(35);

    // C1-C4: six-dogFish wave, box, fridge triple, wall
    ClosingHead(speedXMSS);
    // C5-C10: diagonals of irAliens and tvs, rows at the top and along the middle
    IrAlienDiagonals();
    // C11-C16: upper cage, tv pair, alternating wave, lower cage, fast box, top row
    UpperCage();
    TvPair();
    AlternatingDogFishWave(2.0 * W);
    LowerCage();
    currentObsX = 2.5 * W;  ps->PatBoxDown(obsCount, currentObsX, speedXLSS);  ++_alienCount;
    TopRow();
    // C17: fast column
    FastColumn(FireBall());
    MissionEnd();
}

void StageEighteen::Level3() {
    MissionHeader(0.25, 0.3);
    // O1-O11: the closed-up opening
    DenseOpening();
    // O12-O21: lone Nimbets faster, fridge triple, middle run, box at the top, V
    DenseMiddle(speedXLSS, speedXMSS, speedXMSS);
    // O22: refill cluster
    RefillCluster(2.7 * W, speedXMSS);
    // O23-O24: row along the bottom, prison pair from its start x
    currentObsX = 1.7 * W;  ps->PatStraightDown(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    PrisonPairHigh(currentObsX);
    // O25: prison pair low
    PrisonPairLow(1.5 * W);

    RandomStep(40);

    // C1-C10: closing head, diagonals and rows
    ClosingHead(speedXMSS);
    IrAlienDiagonals();
    // C11-C15: cages, tv pair, alternating wave, fast box
    CagesAndBoxes();
    // C16-C17: top row, fast column
    StackedTopRow();
    FastColumn(FireBall());
    MissionEnd();
}

void StageEighteen::Level4() {
    MissionHeader(0.25, 0.25);
    // O1-O12: the closed-up opening, two dogFish
    DenseOpening();
    TwoDogFish(1.2 * W);
    // O13-O22: lone Nimbets, fridge triple, middle run, box at the top, V
    DenseMiddle(speedXLSS, speedXMSS, speedXMSS);
    // O23: refill cluster
    RefillCluster(2.2 * W, speedXMSS);
    // O24-O27: row along the bottom, prison pairs, box at the top
    PrisonRun();
    // O28-O29: prison break and its Nimbet
    PrisonBreak(3.0 * W);

    RandomStep(40);

    // C1-C10: closing head, diagonals and rows
    ClosingHead(speedXMSS);
    IrAlienDiagonals();
    // C11-C15: cages, tv pair, alternating wave, fast box
    CagesAndBoxes();
    // C16-C18: top row, fast column ending in a fridge, dogFish line
    StackedTopRow();
    FastColumn(Fridge());
    DogFishLine();
    MissionEnd();
}

void StageEighteen::Level5() {
    MissionHeader(0.25, 0.25);
    double a = 0;
    // O1-O12: the closed-up opening, two dogFish
    DenseOpening();
    TwoDogFish(1.2 * W);
    // O13-O22: faster lone Nimbets, fridges, middle run, box and V
    DenseMiddle(vs.speedXExL(), speedXLSS, vs.speedXL());
    // O23: refill cluster
    RefillCluster(2.2 * W, vs.speedXL());
    // O24-O27: row along the bottom, prison pairs, box at the top
    PrisonRun();
    // O28-O29: prison break and its Nimbet
    PrisonBreak(3.0 * W);
    // O30-O31: boxes at the top and the bottom
    currentObsX = 2.2 * W;  ps->PatBoxUp(obsCount, currentObsX, vs.speedXL());    ++_alienCount;
    currentObsX = 2.0 * W;  ps->PatBoxDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O32-O33: inverted V and V from one x, 1.2 W right of the last box
    currentObsX += 1.2 * W;
    ps->PatVUp(obsCount, currentObsX, vs.speedXL());    ++_alienCount;
    ps->PatVDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O34: six dogFish along the middle
    a = 1.2 * W;
    Put(a,                  0.5 * H, DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + vs.disXM(),     0.5 * H, DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 2 * vs.disXM(), 0.5 * H, DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 3 * vs.disXM(), 0.5 * H, DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 4 * vs.disXM(), 0.5 * H, DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 5 * vs.disXM(), 0.5 * H, DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBig());
    // O35: wall of specials; its end is taken, and the closing sets the cursor anew
    currentObsX = 1.2 * W;
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());

    RandomStep(40);

    // C1-C4: closing head with faster fridges
    ClosingHead(vs.speedXL());
    // C5-C10: diagonals with fridges and Nimbets, rows
    FridgeDiagonals();
    // C11-C15: cages, tv pair, alternating wave, fast box
    CagesAndBoxes();
    // C16-C18: spread top row, fast column ending in a fridge, dogFish line
    SpreadTopRow();
    FastColumn(Fridge());
    DogFishLine();
    // C19: arrow
    currentObsX = 1.2 * W;  ps->PatArrowLeft(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    MissionEnd();
}

void StageEighteen::Level6() {
    MissionHeader(0.2, 0.2);
    double a = 0;
    const double L = vs.disXL();
    // O1-O12: the closed-up opening, two dogFish
    DenseOpening();
    TwoDogFish(1.2 * W);
    // O13-O22: faster lone Nimbets, fridges, middle run, box and V
    DenseMiddle(vs.speedXExL(), speedXLSS, vs.speedXL());
    // O23: refill cluster
    RefillCluster(2.2 * W, vs.speedXL());
    // O24-O27: row along the bottom, prison pairs, box at the top
    PrisonRun();
    // O28-O29: both boxes from 1.8 W
    currentObsX = 1.8 * W;
    ps->PatBoxUp(obsCount, currentObsX, vs.speedXL());    ++_alienCount;
    ps->PatBoxDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O30-O31: inverted V and V from 2.2 W
    currentObsX = 2.2 * W;
    ps->PatVUp(obsCount, currentObsX, vs.speedXL());    ++_alienCount;
    ps->PatVDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O32-O33: prison break and its Nimbet
    PrisonBreak(2.0 * W);
    // O34: dogFish row with a refill Nimbet, two dogFish on its sixth point
    a = 1.2 * W;
    Put(a,                   0.5 * H, DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + vs.disXM(),      0.5 * H, DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 2 * vs.disXM(),  0.5 * H, DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 3 * vs.disXM(),  0.5 * H, DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 4 * vs.disXM(),  0.5 * H, DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 5 * vs.disXM(),  0.5 * H, DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 5 * vs.disXM(),  0.5 * H, DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 6 * vs.disXM(),  0.5 * H, DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 7 * vs.disXM(),  0.5 * H, Refill(),  vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 8 * vs.disXM(),  0.5 * H, DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 9 * vs.disXM(),  0.5 * H, DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 10 * vs.disXM(), 0.5 * H, DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    // O35: wall of specials; its end is taken, and the closing sets the cursor anew
    currentObsX = 1.2 * W;
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());

    RandomStep(40);

    // C1-C4: closing head with faster fridges
    ClosingHead(vs.speedXL());
    // C5-C10: diagonals with fridges and Nimbets, rows
    FridgeDiagonals();
    // C11-C15: cages, tv pair, alternating wave, fast box
    CagesAndBoxes();
    // C16-C17: spread top row, fast column ending in a fridge
    SpreadTopRow();
    FastColumn(Fridge());
    // C18: the dogFish line's first fifteen, then its changed tail
    DogFishLineHead();
    a = 2.0 * W;
    Put(a + 8 * L,  0.8 * H,  Tv(),      speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 9 * L,  0.8 * H,  DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 9 * L,  0.6 * H,  Sofa(),    speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 10 * L, 0.6 * H,  Nimbet(),  speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 10 * L, 0.7 * H,  Tv(),      speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 11 * L, 0.7 * H,  DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 12 * L, 0.4 * H,  Fridge(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 12 * L, 0.4 * H,  DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 13 * L, 0.5 * H,  Tv(),      speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 13 * L, 0.5 * H,  DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 14 * L, 0.6 * H,  Sofa(),    speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 14 * L, 0.6 * H,  Nimbet(),  speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 14 * L, 0.2 * H,  Fridge(),  speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 15 * L, 0.2 * H,  Nimbet(),  speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 15 * L, 0.5 * H,  Tv(),      speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 16 * L, 0.5 * H,  DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 17 * L, 0.87 * H, Fridge(),  speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 17 * L, 0.87 * H, DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    // C19: arrow
    currentObsX = 1.2 * W;  ps->PatArrowLeft(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    MissionEnd();
}

// clang-format on
