#include "gLevel/StageEighteen.h"

void StageEighteen::Put(double x, double y, Piece piece, double speed, double rotation,
                        int32_t movement) {
    currentObsX = x;
    Place(y, piece.kind, piece.poolNumber, speed, rotation, movement);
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
    Put(a,            H(0.27), Fridge(), speed, vs.rotateNo(), vs.movementY_None());
    Put(a + step,     H(0.84), Fridge(), speed, vs.rotateNo(), vs.movementY_None());
    Put(a + 2 * step, H(0.52), Fridge(), speed, vs.rotateNo(), vs.movementY_None());
}

void StageEighteen::SixDogFishWave(double a) {
    Put(a,          H(0.52), DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + W(0.4), H(0.30), DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + W(0.8), H(0.60), DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + W(1.2), H(0.44), DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + W(1.6), H(0.50), DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + W(2.0), H(0.70), DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBig());
}

void StageEighteen::EightDogFishWave(double a) {
    SixDogFishWave(a);
    Put(a + W(2.4), H(0.44), DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + W(2.8), H(0.50), DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBig());
}

void StageEighteen::AlternatingDogFishWave(double a) {
    Put(a,          H(0.52), DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + W(0.4), H(0.30), DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + W(0.8), H(0.60), DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + W(1.2), H(0.44), DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + W(1.6), H(0.50), DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + W(2.0), H(0.70), DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBig());
}

// Short waves, a quarter of the screen apart.
void StageEighteen::ThreeDogFish(double a) {
    const double step = vs.disXM() + vs.disXS();
    Put(a,            H(0.52), DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + step,     H(0.30), DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 2 * step, H(0.60), DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBig());
}

void StageEighteen::FiveDogFish(double a) {
    const double step = vs.disXM() + vs.disXS();
    Put(a,            H(0.50), DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + step,     H(0.70), DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 2 * step, H(0.44), DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 3 * step, H(0.65), DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 4 * step, H(0.44), DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
}

void StageEighteen::TwoDogFish(double a) {
    const double step = vs.disXM() + vs.disXS();
    Put(a,        H(0.65), DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + step, H(0.44), DogFish(), speedXMSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
}

void StageEighteen::LoneNimbets(double speed) {
    Put(W(2.25), H(0.20), Nimbet(), speed, -vs.rotateM(), vs.movementY_None());
    Put(W(2.25), H(0.50), Nimbet(), speed, -vs.rotateM(), vs.movementY_None());
}

// An irAlien, the refill Nimbet and two irAliens, disXSS apart.
void StageEighteen::RefillCluster(double a, double speed) {
    Put(a,                   H(0.5), IrAlien(), speed, vs.rotateM(), vs.movementY_None());
    Put(a + vs.disXSS(),     H(0.5), Refill(),  speed, vs.rotateM(), vs.movementY_None());
    Put(a + 2 * vs.disXSS(), H(0.5), IrAlien(), speed, vs.rotateM(), vs.movementY_None());
    Put(a + 3 * vs.disXSS(), H(0.5), IrAlien(), speed, vs.rotateM(), vs.movementY_None());
}

// Two prison aliens between irAliens, the last irAlien on the second prison alien.
void StageEighteen::PrisonPairHigh(double a) {
    Put(a,                   H(0.3), IrAlien(), speedXMSS, vs.rotateM(),  vs.movementY_None());
    Put(a + vs.disXSS(),     H(0.3), Prison(),  speedXMSS, -vs.rotateM(), vs.movementY_None());
    Put(a + 2 * vs.disXSS(), H(0.3), Prison(),  speedXMSS, -vs.rotateM(), vs.movementY_None());
    Put(a + 2 * vs.disXSS(), H(0.3), IrAlien(), speedXMSS, vs.rotateM(),  vs.movementY_None());
}

// Two prison aliens on one point between irAliens.
void StageEighteen::PrisonPairLow(double a) {
    Put(a,           H(0.7), IrAlien(), speedXMSS, vs.rotateM(),  vs.movementY_None());
    Put(a + W(0.05), H(0.7), Prison(),  speedXMSS, -vs.rotateM(), vs.movementY_None());
    Put(a + W(0.05), H(0.7), Prison(),  speedXMSS, -vs.rotateM(), vs.movementY_None());
    Put(a + W(0.1),  H(0.7), IrAlien(), speedXMSS, vs.rotateM(),  vs.movementY_None());
}

void StageEighteen::TvPair() {
    const double a = W(2.4);
    Put(a,          H(0.18), Tv(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a - W(0.1), H(0.35), Tv(), speedXMSS, vs.rotateNo(), vs.movementY_None());
}

// Five regular obstacles at one x, the fastest run of furniture.
void StageEighteen::FastColumn(Piece last) {
    const double a = W(2.5);
    Put(a, H(0.20), FireBall(), speedXExLSS, vs.rotateNo(), vs.movementY_None());
    Put(a, H(0.50), Washer(),   speedXExLSS, vs.rotateNo(), vs.movementY_None());
    Put(a, H(0.60), FireBall(), speedXExLSS, vs.rotateNo(), vs.movementY_None());
    Put(a, H(0.43), Tv(),       speedXExLSS, vs.rotateNo(), vs.movementY_None());
    Put(a, H(0.18), last,       speedXExLSS, vs.rotateNo(), vs.movementY_None());
}

// The line's first fifteen: dogFish and Nimbets disXL apart, weaving in turn, with slower
// furniture on the next one's height.
void StageEighteen::DogFishLineHead() {
    const double a = W(2.0);
    const double L = vs.disXL();
    Put(a,         H(0.5), DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a,         H(0.2), Sofa(),    speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + L,     H(0.2), DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + L,     H(0.3), Tv(),      speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 2 * L, H(0.3), Nimbet(),  speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 2 * L, H(0.4), Fridge(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 3 * L, H(0.4), DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 4 * L, H(0.4), DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 5 * L, H(0.4), DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 5 * L, H(0.2), Sofa(),    speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 6 * L, H(0.2), DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 6 * L, H(0.3), Tv(),      speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 7 * L, H(0.3), Nimbet(),  speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 7 * L, H(0.4), Fridge(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 8 * L, H(0.4), DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
}

void StageEighteen::DogFishLine() {
    const double a = W(2.0);
    const double L = vs.disXL();
    DogFishLineHead();
    Put(a + 9 * L,  H(0.4), DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 10 * L, H(0.4), Nimbet(),  speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 11 * L, H(0.4), DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 12 * L, H(0.4), Fridge(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 12 * L, H(0.4), DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 13 * L, H(0.5), Tv(),      speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 13 * L, H(0.5), DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 14 * L, H(0.6), Sofa(),    speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 14 * L, H(0.6), Nimbet(),  speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 15 * L, H(0.6), Nimbet(),  speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 16 * L, H(0.6), DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 17 * L, H(0.6), DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
}

// Two irAliens, a Nimbet and a prison alien packed on one line.
void StageEighteen::UpperCage() {
    const double a = W(2.2);
    Put(a,           H(0.32), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a - W(0.1),  H(0.32), Nimbet(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + W(0.04), H(0.32), Prison(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a - W(0.06), H(0.32), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
}

// Six irAliens around two Nimbets and a prison alien, three of the irAliens on one point.
void StageEighteen::LowerCage() {
    const double a = W(2.2);
    Put(a,           H(0.70), IrAlien(), speedXMSS, vs.rotateS(),  vs.movementY_None());
    Put(a + W(0.06), H(0.70), Nimbet(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + W(0.01), H(0.70), Prison(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + W(0.03), H(0.70), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + W(0.03), H(0.70), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + W(0.03), H(0.70), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + W(0.08), H(0.70), Nimbet(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a - W(0.08), H(0.70), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a - W(0.03), H(0.70), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
}

// Four irAliens and a Nimbet along the top, the Nimbet between two irAliens on one point.
void StageEighteen::TopRow() {
    const double a = W(1.8);
    Put(a,           H(0.20), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + W(0.15), H(0.20), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + W(0.3),  H(0.20), Nimbet(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + W(0.3),  H(0.20), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + W(0.3),  H(0.20), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
}

// The top row with two irAliens and the Nimbet on its first point.
void StageEighteen::StackedTopRow() {
    const double a = W(1.8);
    Put(a,               H(0.20), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a,               H(0.20), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a,               H(0.20), Nimbet(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a,               H(0.20), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + vs.disXSS(), H(0.20), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
}

// The top row over four points disXSS apart, the Nimbet sharing the third.
void StageEighteen::SpreadTopRow() {
    const double a = W(1.8);
    Put(a,                   H(0.20), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + vs.disXSS(),     H(0.20), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 2 * vs.disXSS(), H(0.20), Nimbet(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 2 * vs.disXSS(), H(0.20), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 3 * vs.disXSS(), H(0.20), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
}

// Sixteen prison aliens and one Nimbet in their first column, all at the break's speed.
void StageEighteen::PrisonBreak(double a) {
    currentObsX = a;  ps->PatNoAPBreak(obsCount, currentObsX, speedBreak);
    Put(a, H(0.35), Nimbet(), speedBreak, -vs.rotateM(), vs.movementY_None());
}

// ---- runs of steps ----

// Six-dogFish wave, box, fridge triple, wall of specials, eight-dogFish wave; the middle three at
// `speed`.
void StageEighteen::MidRun(double speed) {
    SixDogFishWave(W(1.4));
    currentObsX = W(2.0);  ps->PatBoxUp(obsCount, currentObsX, speed);  ++_alienCount;
    FridgeTriple(W(2.2), W(0.25), speed);
    currentObsX = W(2.0);  ps->PatNoASnakeShoot(obsCount, currentObsX, speed);
    EightDogFishWave(W(1.2));
}

// The closed-up opening: O1 to O11.
void StageEighteen::DenseOpening() {
    double a = 0;
    // O1-O2: wall of specials at the header's cursor, fridge triple
    ps->PatNoASnakeShoot(obsCount, currentObsX, speedXMSS);
    FridgeTriple(W(1.3), W(0.25), speedXMSS);
    // O3-O6: three dogFish, boxes at the top and the bottom, row along the middle
    ThreeDogFish(W(2.0));
    currentObsX = W(2.2);  ps->PatBoxUp(obsCount, currentObsX, speedXMSS);        ++_alienCount;
    currentObsX = W(2.6);  ps->PatBoxDown(obsCount, currentObsX, speedXMSS);      ++_alienCount;
    currentObsX = W(3.1);  ps->PatStraightMid(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    // O7: five dogFish
    FiveDogFish(W(1.4));
    // O8: tv and sofa on one point, a Nimbet and an irAlien just right of them
    a = W(1.4);
    Put(a,                                H(0.24), Tv(),      speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a,                                H(0.24), Sofa(),    speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a + vs.disXSS(),                  H(0.24), Nimbet(),  speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    Put(a + 2 * vs.disXSS() + vs.disXS(), H(0.24), IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    // O9: sofa and Nimbet chosen before their values, so the sofa takes the first set and weaves
    a = W(2.2);
    Put(a,                               H(0.77), Tv(),      speedXLSS, vs.rotateNo(), vs.movementY_None());
    Select(Sofa());
    Select(Nimbet());  ++_alienCount;
    Values(a + vs.disXM() + vs.disXSS(), H(0.77),            speedXLSS, vs.rotateNo(), vs.movementY_Snake());
    Values(a + vs.disXM(),               H(0.77),            speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    Put(a + vs.disXM() + vs.disXSS(),    H(0.77), IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    // O10: tv, sofa, a Nimbet and two irAliens going right
    a = W(1.55);
    Put(a,                                    H(0.24), Tv(),      speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a + vs.disXS(),                       H(0.24), Sofa(),    speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a + vs.disXS() + vs.disXSS(),         H(0.24), Nimbet(),  speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    Put(a + 2 * vs.disXS() + 2 * vs.disXSS(), H(0.24), IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    Put(a + 2 * vs.disXS() + 3 * vs.disXSS(), H(0.24), IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    // O11: scattered irAliens
    currentObsX = W(1.9);  ps->PatNoAScattered1(obsCount, currentObsX, speedXMSS);
}

// Lone Nimbets, fridge triple, the middle run, box at the top, V.
void StageEighteen::DenseMiddle(double nimbetSpeed, double fridgeSpeed, double speed) {
    LoneNimbets(nimbetSpeed);
    FridgeTriple(W(1.7), vs.disXL(), fridgeSpeed);
    MidRun(speed);
    currentObsX = W(1.2);  ps->PatBoxUp(obsCount, currentObsX, speed);  ++_alienCount;
    currentObsX = W(1.5);  ps->PatVDown(obsCount, currentObsX, speed);  ++_alienCount;
}

// Row along the bottom, the two prison pairs from 1.2 W, box at the top.
void StageEighteen::PrisonRun() {
    currentObsX = W(1.7);  ps->PatStraightDown(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    PrisonPairHigh(W(1.2));
    PrisonPairLow(W(1.2));
    currentObsX = W(1.6);  ps->PatBoxUp(obsCount, currentObsX, speedXMSS);  ++_alienCount;
}

// C1-C4: six-dogFish wave, box, fridge triple, wall of specials on the last fridge's x.
void StageEighteen::ClosingHead(double fridgeSpeed) {
    SixDogFishWave(W(1.2));
    currentObsX = W(1.3);  ps->PatBoxUp(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    FridgeTriple(W(1.9), W(0.25), fridgeSpeed);
    ps->PatNoASnakeShoot(obsCount, currentObsX, speedXMSS);
}

// C5-C10: irAliens and tvs turning slowly on diagonals, rows at the top and along the middle.
void StageEighteen::IrAlienDiagonals() {
    double a = 0;
    // C5
    a = W(2.4);
    Put(a,           H(0.30), IrAlien(), speedXMSS, vs.rotateS(), vs.movementY_None());
    Put(a + W(0.25), H(0.45), Tv(),      speedXMSS, vs.rotateS(), vs.movementY_None());
    // C6
    Put(W(1.6), H(0.60), IrAlien(), speedXMSS, vs.rotateS(), vs.movementY_None());
    // C7
    a = W(1.7);
    Put(a,           H(0.45), IrAlien(), speedXMSS, vs.rotateS(), vs.movementY_None());
    Put(a + W(0.25), H(0.60), Tv(),      speedXMSS, vs.rotateS(), vs.movementY_None());
    Put(a + W(0.5),  H(0.75), IrAlien(), speedXMSS, vs.rotateS(), vs.movementY_None());
    // C8
    currentObsX = W(2.3);  ps->PatStraightTop(obsCount, currentObsX, speedXLSS);  ++_alienCount;
    // C9
    a = W(2.0);
    Put(a,           H(0.60), IrAlien(), speedXMSS, vs.rotateS(), vs.movementY_None());
    Put(a + W(0.25), H(0.75), Tv(),      speedXMSS, vs.rotateS(), vs.movementY_None());
    Put(a + W(0.5),  H(0.90), IrAlien(), speedXMSS, vs.rotateS(), vs.movementY_None());
    // C10
    currentObsX = W(2.3);  ps->PatStraightMid(obsCount, currentObsX, speedXMSS);  ++_alienCount;
}

// C5-C10 with fridges and Nimbets in the place of five irAliens.
void StageEighteen::FridgeDiagonals() {
    double a = 0;
    // C5
    a = W(2.4);
    Put(a,           H(0.30), IrAlien(), speedXMSS, vs.rotateS(), vs.movementY_None());
    Put(a + W(0.25), H(0.45), Tv(),      speedXMSS, vs.rotateS(), vs.movementY_None());
    // C6
    Put(W(1.6), H(0.60), Fridge(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    // C7
    a = W(1.7);
    Put(a,           H(0.45), Nimbet(), speedXMSS, vs.rotateS(),  vs.movementY_None());
    Put(a + W(0.25), H(0.60), Tv(),     speedXMSS, vs.rotateS(),  vs.movementY_None());
    Put(a + W(0.5),  H(0.75), Fridge(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    // C8
    currentObsX = W(2.3);  ps->PatStraightTop(obsCount, currentObsX, speedXLSS);  ++_alienCount;
    // C9
    a = W(2.0);
    Put(a,           H(0.60), Nimbet(), speedXMSS, vs.rotateS(),  vs.movementY_None());
    Put(a + W(0.25), H(0.75), Tv(),     speedXMSS, vs.rotateS(),  vs.movementY_None());
    Put(a + W(0.5),  H(0.90), Fridge(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    // C10
    currentObsX = W(2.3);  ps->PatStraightMid(obsCount, currentObsX, speedXMSS);  ++_alienCount;
}

// The closed-up cages: C11 to C15.
void StageEighteen::CagesAndBoxes() {
    const double S = vs.disXSS(), M = vs.disXM();
    double a = 0;
    // C11: upper cage, disXSS apart
    a = W(2.2);
    Put(a,         H(0.32), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + S,     H(0.32), Nimbet(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 2 * S, H(0.32), Prison(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 3 * S, H(0.32), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    // C12-C13: tv pair, alternating six-dogFish wave
    TvPair();
    AlternatingDogFishWave(W(2.0));
    // C14: lower cage; its last irAlien is back on the first
    a = W(2.2);
    Put(a,             H(0.70), IrAlien(), speedXMSS, vs.rotateS(),  vs.movementY_None());
    Put(a + S,         H(0.70), Nimbet(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + S,         H(0.70), Prison(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + S,         H(0.70), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 2 * S,     H(0.70), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 2 * S - M, H(0.70), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 3 * S - M, H(0.70), Nimbet(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 3 * S - M, H(0.70), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 4 * S - M, H(0.70), IrAlien(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    // C15: fast box at the bottom
    currentObsX = W(2.5);  ps->PatBoxDown(obsCount, currentObsX, speedXLSS);  ++_alienCount;
}

// ---- missions ----

void StageEighteen::Level1() {
    MissionHeader(0.3, 0.35);
    double a = 0;
    // O1-O3: wall of specials at the header's cursor, fridge triple, six-dogFish wave
    ps->PatNoASnakeShoot(obsCount, currentObsX, speedXMSS);
    FridgeTriple(W(1.3), W(0.25), speedXMSS);
    SixDogFishWave(W(2.0));
    // O4-O5: box at the bottom, row along the middle
    currentObsX = W(2.6);  ps->PatBoxDown(obsCount, currentObsX, speedXMSS);      ++_alienCount;
    currentObsX = W(3.1);  ps->PatStraightMid(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    // O6: tv and sofa on one point, two irAliens
    a = W(1.7);
    Put(a,          H(0.24), Tv(),      speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a,          H(0.24), Sofa(),    speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a + W(0.2), H(0.24), IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    Put(a + W(0.4), H(0.24), IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    // O7: tv and two irAliens on one point, the sofa right of them
    a = W(2.2);
    Put(a,          H(0.77), Tv(),      speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a + W(0.1), H(0.77), Sofa(),    speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a,          H(0.77), IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    Put(a,          H(0.77), IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    // O8: tv and sofa, a Nimbet and two irAliens left of them
    a = W(2.0);
    Put(a,           H(0.24), Tv(),      speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a + W(0.1),  H(0.24), Sofa(),    speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a - W(0.1),  H(0.24), Nimbet(),  speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    Put(a - W(0.03), H(0.24), IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    Put(a - W(0.1),  H(0.24), IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    // O9: scattered irAliens
    currentObsX = W(1.9);  ps->PatNoAScattered1(obsCount, currentObsX, speedXMSS);
    // O10-O14: six-dogFish wave, box, fridge triple, wall, eight-dogFish wave
    MidRun(speedXMSS);
    // O15: box at the top
    currentObsX = W(1.5);  ps->PatBoxUp(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    // O16: refill cluster
    a = W(2.7);
    Put(a,           H(0.5), IrAlien(), speedXMSS, vs.rotateM(), vs.movementY_None());
    Put(a + W(0.05), H(0.5), Refill(),  speedXMSS, vs.rotateM(), vs.movementY_None());
    Put(a + W(0.15), H(0.5), IrAlien(), speedXMSS, vs.rotateM(), vs.movementY_None());
    // O17: row along the bottom
    currentObsX = W(1.7);  ps->PatStraightDown(obsCount, currentObsX, speedXMSS);  ++_alienCount;

    RandomStep(35);

    // C1-C4: six-dogFish wave, box, fridge triple, wall
    ClosingHead(speedXMSS);
    // C5-C10: diagonals of irAliens and tvs, rows at the top and along the middle
    IrAlienDiagonals();
    // C11: upper cage
    UpperCage();
    // C12: alternating six-dogFish wave
    AlternatingDogFishWave(W(2.0));
    // C13: lower cage
    LowerCage();
    // C14: fast box at the bottom
    currentObsX = W(2.5);  ps->PatBoxDown(obsCount, currentObsX, speedXLSS);  ++_alienCount;
    // C15: top row
    TopRow();
    MissionEnd();
}

void StageEighteen::Level2() {
    MissionHeader(0.3, 0.35);
    double a = 0;
    // O1-O3: wall of specials at the header's cursor, fridge triple, six-dogFish wave
    ps->PatNoASnakeShoot(obsCount, currentObsX, speedXMSS);
    FridgeTriple(W(1.3), W(0.25), speedXMSS);
    SixDogFishWave(W(2.0));
    // O4-O5: box at the bottom, row along the middle
    currentObsX = W(2.6);  ps->PatBoxDown(obsCount, currentObsX, speedXMSS);      ++_alienCount;
    currentObsX = W(3.1);  ps->PatStraightMid(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    // O6: tv and sofa on one point, a Nimbet and an irAlien
    a = W(1.7);
    Put(a,          H(0.24), Tv(),      speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a,          H(0.24), Sofa(),    speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a + W(0.2), H(0.24), Nimbet(),  speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    Put(a + W(0.4), H(0.24), IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    // O7: sofa and Nimbet chosen before their values, so the sofa takes the first set and weaves
    a = W(2.2);
    Put(a,             H(0.77), Tv(),      speedXLSS, vs.rotateNo(), vs.movementY_None());
    Select(Sofa());
    Select(Nimbet());  ++_alienCount;
    Values(a + W(0.1), H(0.77),            speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    Values(a,          H(0.77),            speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    Put(a,             H(0.77), IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    // O8: tv and sofa, a Nimbet and two irAliens
    a = W(2.0);
    Put(a,           H(0.24), Tv(),      speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a + W(0.1),  H(0.24), Sofa(),    speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a,           H(0.24), Nimbet(),  speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    Put(a + W(0.07), H(0.24), IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    Put(a,           H(0.24), IrAlien(), speedXLSS, vs.rotateM(),  vs.movementY_Snake());
    // O9: scattered irAliens
    currentObsX = W(1.9);  ps->PatNoAScattered1(obsCount, currentObsX, speedXMSS);
    // O10-O11: lone Nimbets
    LoneNimbets(speedXMSS);
    // O12-O16: six-dogFish wave, box, fridge triple, wall, eight-dogFish wave
    MidRun(speedXMSS);
    // O17: box at the top
    currentObsX = W(1.5);  ps->PatBoxUp(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    // O18: refill cluster, two irAliens on the refill Nimbet
    a = W(2.7);
    Put(a,           H(0.5), IrAlien(), speedXMSS, vs.rotateM(), vs.movementY_None());
    Put(a + W(0.05), H(0.5), Refill(),  speedXMSS, vs.rotateM(), vs.movementY_None());
    Put(a + W(0.05), H(0.5), IrAlien(), speedXMSS, vs.rotateM(), vs.movementY_None());
    Put(a + W(0.05), H(0.5), IrAlien(), speedXMSS, vs.rotateM(), vs.movementY_None());
    // O19: row along the bottom
    currentObsX = W(1.7);  ps->PatStraightDown(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    // O20: prison pair from the row's start x
    a = currentObsX;
    Put(a,           H(0.3), IrAlien(), speedXMSS, vs.rotateM(),  vs.movementY_None());
    Put(a + W(0.05), H(0.3), Prison(),  speedXMSS, -vs.rotateM(), vs.movementY_None());
    Put(a + W(0.05), H(0.3), Prison(),  speedXMSS, -vs.rotateM(), vs.movementY_None());
    Put(a + W(0.05), H(0.3), IrAlien(), speedXMSS, vs.rotateM(),  vs.movementY_None());
    // O21: prison pair low
    PrisonPairLow(W(1.5));

    RandomStep(35);

    // C1-C4: six-dogFish wave, box, fridge triple, wall
    ClosingHead(speedXMSS);
    // C5-C10: diagonals of irAliens and tvs, rows at the top and along the middle
    IrAlienDiagonals();
    // C11-C16: upper cage, tv pair, alternating wave, lower cage, fast box, top row
    UpperCage();
    TvPair();
    AlternatingDogFishWave(W(2.0));
    LowerCage();
    currentObsX = W(2.5);  ps->PatBoxDown(obsCount, currentObsX, speedXLSS);  ++_alienCount;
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
    RefillCluster(W(2.7), speedXMSS);
    // O23-O24: row along the bottom, prison pair from its start x
    currentObsX = W(1.7);  ps->PatStraightDown(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    PrisonPairHigh(currentObsX);
    // O25: prison pair low
    PrisonPairLow(W(1.5));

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
    TwoDogFish(W(1.2));
    // O13-O22: lone Nimbets, fridge triple, middle run, box at the top, V
    DenseMiddle(speedXLSS, speedXMSS, speedXMSS);
    // O23: refill cluster
    RefillCluster(W(2.2), speedXMSS);
    // O24-O27: row along the bottom, prison pairs, box at the top
    PrisonRun();
    // O28-O29: prison break and its Nimbet
    PrisonBreak(W(3.0));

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
    TwoDogFish(W(1.2));
    // O13-O22: faster lone Nimbets, fridges, middle run, box and V
    DenseMiddle(vs.speedXExL(), speedXLSS, vs.speedXL());
    // O23: refill cluster
    RefillCluster(W(2.2), vs.speedXL());
    // O24-O27: row along the bottom, prison pairs, box at the top
    PrisonRun();
    // O28-O29: prison break and its Nimbet
    PrisonBreak(W(3.0));
    // O30-O31: boxes at the top and the bottom
    currentObsX = W(2.2);  ps->PatBoxUp(obsCount, currentObsX, vs.speedXL());    ++_alienCount;
    currentObsX = W(2.0);  ps->PatBoxDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O32-O33: inverted V and V from one x, 1.2 W right of the last box
    currentObsX += W(1.2);
    ps->PatVUp(obsCount, currentObsX, vs.speedXL());    ++_alienCount;
    ps->PatVDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O34: six dogFish along the middle
    a = W(1.2);
    Put(a,                  H(0.5), DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + vs.disXM(),     H(0.5), DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 2 * vs.disXM(), H(0.5), DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 3 * vs.disXM(), H(0.5), DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 4 * vs.disXM(), H(0.5), DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 5 * vs.disXM(), H(0.5), DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBig());
    // O35: wall of specials; its end is taken, and the closing sets the cursor anew
    currentObsX = W(1.2);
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
    currentObsX = W(1.2);  ps->PatArrowLeft(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    MissionEnd();
}

void StageEighteen::Level6() {
    MissionHeader(0.2, 0.2);
    double a = 0;
    const double L = vs.disXL();
    // O1-O12: the closed-up opening, two dogFish
    DenseOpening();
    TwoDogFish(W(1.2));
    // O13-O22: faster lone Nimbets, fridges, middle run, box and V
    DenseMiddle(vs.speedXExL(), speedXLSS, vs.speedXL());
    // O23: refill cluster
    RefillCluster(W(2.2), vs.speedXL());
    // O24-O27: row along the bottom, prison pairs, box at the top
    PrisonRun();
    // O28-O29: both boxes from 1.8 W
    currentObsX = W(1.8);
    ps->PatBoxUp(obsCount, currentObsX, vs.speedXL());    ++_alienCount;
    ps->PatBoxDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O30-O31: inverted V and V from 2.2 W
    currentObsX = W(2.2);
    ps->PatVUp(obsCount, currentObsX, vs.speedXL());    ++_alienCount;
    ps->PatVDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O32-O33: prison break and its Nimbet
    PrisonBreak(W(2.0));
    // O34: dogFish row with a refill Nimbet, two dogFish on its sixth point
    a = W(1.2);
    Put(a,                   H(0.5), DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + vs.disXM(),      H(0.5), DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 2 * vs.disXM(),  H(0.5), DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 3 * vs.disXM(),  H(0.5), DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 4 * vs.disXM(),  H(0.5), DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 5 * vs.disXM(),  H(0.5), DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 5 * vs.disXM(),  H(0.5), DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 6 * vs.disXM(),  H(0.5), DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 7 * vs.disXM(),  H(0.5), Refill(),  vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 8 * vs.disXM(),  H(0.5), DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 9 * vs.disXM(),  H(0.5), DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 10 * vs.disXM(), H(0.5), DogFish(), vs.speedXL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    // O35: wall of specials; its end is taken, and the closing sets the cursor anew
    currentObsX = W(1.2);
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
    a = W(2.0);
    Put(a + 8 * L,  H(0.8),  Tv(),      speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 9 * L,  H(0.8),  DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 9 * L,  H(0.6),  Sofa(),    speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 10 * L, H(0.6),  Nimbet(),  speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 10 * L, H(0.7),  Tv(),      speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 11 * L, H(0.7),  DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 12 * L, H(0.4),  Fridge(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 12 * L, H(0.4),  DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 13 * L, H(0.5),  Tv(),      speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 13 * L, H(0.5),  DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 14 * L, H(0.6),  Sofa(),    speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 14 * L, H(0.6),  Nimbet(),  speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 14 * L, H(0.2),  Fridge(),  speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 15 * L, H(0.2),  Nimbet(),  speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 15 * L, H(0.5),  Tv(),      speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 16 * L, H(0.5),  DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 17 * L, H(0.87), Fridge(),  speedXLSS, vs.rotateNo(), vs.movementY_None());
    Put(a + 17 * L, H(0.87), DogFish(), speedXLSS, vs.rotateNo(), vs.movementY_SnakeBig());
    // C19: arrow
    currentObsX = W(1.2);  ps->PatArrowLeft(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    MissionEnd();
}

// clang-format on
