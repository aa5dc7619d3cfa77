#include "gLevel/StageEighteen.h"

// clang-format off

// ---- shapes ----

// Three still fridges going right, `step` apart; the cursor ends on the third.
void StageEighteen::FridgeTriple(double a, double step, double speed) {
    Put({.x = To(a),            .y = To(H(0.27)), .piece = Fridge(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + step),     .y = To(H(0.84)), .piece = Fridge(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 2 * step), .y = To(H(0.52)), .piece = Fridge(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

void StageEighteen::SixDogFishWave(double a) {
    Put({.x = To(a),          .y = To(H(0.52)), .piece = DogFish(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + W(0.4)), .y = To(H(0.30)), .piece = DogFish(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + W(0.8)), .y = To(H(0.60)), .piece = DogFish(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + W(1.2)), .y = To(H(0.44)), .piece = DogFish(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + W(1.6)), .y = To(H(0.50)), .piece = DogFish(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + W(2.0)), .y = To(H(0.70)), .piece = DogFish(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
}

void StageEighteen::EightDogFishWave(double a) {
    SixDogFishWave(a);
    Put({.x = To(a + W(2.4)), .y = To(H(0.44)), .piece = DogFish(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + W(2.8)), .y = To(H(0.50)), .piece = DogFish(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
}

void StageEighteen::AlternatingDogFishWave(double a) {
    Put({.x = To(a),          .y = To(H(0.52)), .piece = DogFish(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + W(0.4)), .y = To(H(0.30)), .piece = DogFish(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + W(0.8)), .y = To(H(0.60)), .piece = DogFish(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + W(1.2)), .y = To(H(0.44)), .piece = DogFish(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + W(1.6)), .y = To(H(0.50)), .piece = DogFish(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + W(2.0)), .y = To(H(0.70)), .piece = DogFish(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
}

// Short waves, a quarter of the screen apart.
void StageEighteen::ThreeDogFish(double a) {
    const double step = vs.disXM() + vs.disXS();
    Put({.x = To(a),            .y = To(H(0.52)), .piece = DogFish(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + step),     .y = To(H(0.30)), .piece = DogFish(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + 2 * step), .y = To(H(0.60)), .piece = DogFish(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
}

void StageEighteen::FiveDogFish(double a) {
    const double step = vs.disXM() + vs.disXS();
    Put({.x = To(a),            .y = To(H(0.50)), .piece = DogFish(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + step),     .y = To(H(0.70)), .piece = DogFish(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + 2 * step), .y = To(H(0.44)), .piece = DogFish(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + 3 * step), .y = To(H(0.65)), .piece = DogFish(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + 4 * step), .y = To(H(0.44)), .piece = DogFish(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
}

void StageEighteen::TwoDogFish(double a) {
    const double step = vs.disXM() + vs.disXS();
    Put({.x = To(a),        .y = To(H(0.65)), .piece = DogFish(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + step), .y = To(H(0.44)), .piece = DogFish(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
}

void StageEighteen::LoneNimbets(double speed) {
    Put({.x = To(W(2.25)), .y = To(H(0.20)), .piece = Nimbet(), .speed = speed, .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = To(W(2.25)), .y = To(H(0.50)), .piece = Nimbet(), .speed = speed, .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
}

// An irAlien, the refill Nimbet and two irAliens, disXSS apart.
void StageEighteen::RefillCluster(double a, double speed) {
    Put({.x = To(a),                   .y = To(H(0.5)), .piece = IrAlien(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = To(a + vs.disXSS()),     .y = To(H(0.5)), .piece = Refill(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = To(a + 2 * vs.disXSS()), .y = To(H(0.5)), .piece = IrAlien(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = To(a + 3 * vs.disXSS()), .y = To(H(0.5)), .piece = IrAlien(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
}

// Two prison aliens between irAliens, the last irAlien on the second prison alien.
void StageEighteen::PrisonPairHigh(double a) {
    Put({.x = To(a),                   .y = To(H(0.3)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = To(a + vs.disXSS()),     .y = To(H(0.3)), .piece = Prison(),  .speed = speedXMSS, .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = To(a + 2 * vs.disXSS()), .y = To(H(0.3)), .piece = Prison(),  .speed = speedXMSS, .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = To(a + 2 * vs.disXSS()), .y = To(H(0.3)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
}

// Two prison aliens on one point between irAliens.
void StageEighteen::PrisonPairLow(double a) {
    Put({.x = To(a),           .y = To(H(0.7)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.05)), .y = To(H(0.7)), .piece = Prison(),  .speed = speedXMSS, .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.05)), .y = To(H(0.7)), .piece = Prison(),  .speed = speedXMSS, .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.1)),  .y = To(H(0.7)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
}

void StageEighteen::TvPair() {
    const double a = W(2.4);
    Put({.x = To(a),          .y = To(H(0.18)), .piece = Tv(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - W(0.1)), .y = To(H(0.35)), .piece = Tv(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Five regular obstacles at one x, the fastest run of furniture.
void StageEighteen::FastColumn(Piece last) {
    const double a = W(2.5);
    Put({.x = To(a), .y = To(H(0.20)), .piece = FireBall(),   .speed = speedXExLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a), .y = To(H(0.50)), .piece = WashingMac(), .speed = speedXExLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a), .y = To(H(0.60)), .piece = FireBall(),   .speed = speedXExLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a), .y = To(H(0.43)), .piece = Tv(),         .speed = speedXExLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a), .y = To(H(0.18)), .piece = last,         .speed = speedXExLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// The line's first fifteen: dogFish and Nimbets disXL apart, weaving in turn, with slower
// furniture on the next one's height.
void StageEighteen::DogFishLineHead() {
    const double a = W(2.0);
    const double L = vs.disXL();
    Put({.x = To(a),         .y = To(H(0.5)), .piece = DogFish(), .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a),         .y = To(H(0.2)), .piece = Sofa(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + L),     .y = To(H(0.2)), .piece = DogFish(), .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + L),     .y = To(H(0.3)), .piece = Tv(),      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 2 * L), .y = To(H(0.3)), .piece = Nimbet(),  .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + 2 * L), .y = To(H(0.4)), .piece = Fridge(),  .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 3 * L), .y = To(H(0.4)), .piece = DogFish(), .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + 4 * L), .y = To(H(0.4)), .piece = DogFish(), .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + 5 * L), .y = To(H(0.4)), .piece = DogFish(), .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + 5 * L), .y = To(H(0.2)), .piece = Sofa(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 6 * L), .y = To(H(0.2)), .piece = DogFish(), .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + 6 * L), .y = To(H(0.3)), .piece = Tv(),      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 7 * L), .y = To(H(0.3)), .piece = Nimbet(),  .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + 7 * L), .y = To(H(0.4)), .piece = Fridge(),  .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 8 * L), .y = To(H(0.4)), .piece = DogFish(), .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
}

void StageEighteen::DogFishLine() {
    const double a = W(2.0);
    const double L = vs.disXL();
    DogFishLineHead();
    Put({.x = To(a + 9 * L),  .y = To(H(0.4)), .piece = DogFish(), .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + 10 * L), .y = To(H(0.4)), .piece = Nimbet(),  .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + 11 * L), .y = To(H(0.4)), .piece = DogFish(), .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    PairsAt12To14(a, L);
    Put({.x = To(a + 15 * L), .y = To(H(0.6)), .piece = Nimbet(),  .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + 16 * L), .y = To(H(0.6)), .piece = DogFish(), .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + 17 * L), .y = To(H(0.6)), .piece = DogFish(), .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
}

// The dogFish line's pairs at a + 12, 13 and 14 L: a slower regular entry and a dogFish or
// Nimbet on each point.
void StageEighteen::PairsAt12To14(double a, double L) {
    Put({.x = To(a + 12 * L), .y = To(H(0.4)), .piece = Fridge(),  .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 12 * L), .y = To(H(0.4)), .piece = DogFish(), .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + 13 * L), .y = To(H(0.5)), .piece = Tv(),      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 13 * L), .y = To(H(0.5)), .piece = DogFish(), .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + 14 * L), .y = To(H(0.6)), .piece = Sofa(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 14 * L), .y = To(H(0.6)), .piece = Nimbet(),  .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
}

// Two irAliens, a Nimbet and a prison alien packed on one line.
void StageEighteen::UpperCage() {
    const double a = W(2.2);
    Put({.x = To(a),           .y = To(H(0.32)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - W(0.1)),  .y = To(H(0.32)), .piece = Nimbet(),  .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.04)), .y = To(H(0.32)), .piece = Prison(),  .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - W(0.06)), .y = To(H(0.32)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Six irAliens around two Nimbets and a prison alien, three of the irAliens on one point.
void StageEighteen::LowerCage() {
    const double a = W(2.2);
    Put({.x = To(a),           .y = To(H(0.70)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.06)), .y = To(H(0.70)), .piece = Nimbet(),  .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.01)), .y = To(H(0.70)), .piece = Prison(),  .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.03)), .y = To(H(0.70)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.03)), .y = To(H(0.70)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.03)), .y = To(H(0.70)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.08)), .y = To(H(0.70)), .piece = Nimbet(),  .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - W(0.08)), .y = To(H(0.70)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - W(0.03)), .y = To(H(0.70)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Four irAliens and a Nimbet along the top, the Nimbet between two irAliens on one point.
void StageEighteen::TopRow() {
    const double a = W(1.8);
    Put({.x = To(a),           .y = To(H(0.20)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.15)), .y = To(H(0.20)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.3)),  .y = To(H(0.20)), .piece = Nimbet(),  .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.3)),  .y = To(H(0.20)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.3)),  .y = To(H(0.20)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// The top row with two irAliens and the Nimbet on its first point.
void StageEighteen::StackedTopRow() {
    const double a = W(1.8);
    Put({.x = To(a),               .y = To(H(0.20)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a),               .y = To(H(0.20)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a),               .y = To(H(0.20)), .piece = Nimbet(),  .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a),               .y = To(H(0.20)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + vs.disXSS()), .y = To(H(0.20)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// The top row over four points disXSS apart, the Nimbet sharing the third.
void StageEighteen::SpreadTopRow() {
    const double a = W(1.8);
    Put({.x = To(a),                   .y = To(H(0.20)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + vs.disXSS()),     .y = To(H(0.20)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 2 * vs.disXSS()), .y = To(H(0.20)), .piece = Nimbet(),  .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 2 * vs.disXSS()), .y = To(H(0.20)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 3 * vs.disXSS()), .y = To(H(0.20)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Sixteen prison aliens and one Nimbet in their first column, all at the break's speed.
void StageEighteen::PrisonBreak(double a) {
    Form({.x = To(a), .formation = PatNoAPBreak, .speed = speedBreak, .drop = true});
    Put({.x = To(a), .y = To(H(0.35)), .piece = Nimbet(), .speed = speedBreak, .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
}

// ---- runs of steps ----

// Six-dogFish wave, box, fridge triple, wall of specials, eight-dogFish wave; the middle three at
// `speed`.
void StageEighteen::MidRun(double speed) {
    SixDogFishWave(W(1.4));
    Form({.x = To(W(2.0)), .formation = PatBoxUp, .speed = speed, .drop = true});
    FridgeTriple(W(2.2), W(0.25), speed);
    Form({.x = To(W(2.0)), .formation = PatNoASnakeShoot, .speed = speed, .drop = true});
    EightDogFishWave(W(1.2));
}

// The closed-up opening: O1 to O11.
void StageEighteen::DenseOpening() {
    double a = 0;
    // O1-O2: wall of specials at the header's cursor, fridge triple
    Form({.formation = PatNoASnakeShoot, .speed = speedXMSS, .drop = true});
    FridgeTriple(W(1.3), W(0.25), speedXMSS);
    // O3-O6: three dogFish, boxes at the top and the bottom, row along the middle
    ThreeDogFish(W(2.0));
    Form({.x = To(W(2.2)), .formation = PatBoxUp,       .speed = speedXMSS, .drop = true});
    Form({.x = To(W(2.6)), .formation = PatBoxDown,     .speed = speedXMSS, .drop = true});
    Form({.x = To(W(3.1)), .formation = PatStraightMid, .speed = speedXMSS, .drop = true});
    // O7: five dogFish
    FiveDogFish(W(1.4));
    // O8: tv and sofa on one point, a Nimbet and an irAlien just right of them
    a = W(1.4);
    Put({.x = To(a),                                .y = To(H(0.24)), .piece = Tv(),      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a),                                .y = To(H(0.24)), .piece = Sofa(),    .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + vs.disXSS()),                  .y = To(H(0.24)), .piece = Nimbet(),  .speed = speedXLSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = To(a + 2 * vs.disXSS() + vs.disXS()), .y = To(H(0.24)), .piece = IrAlien(), .speed = speedXLSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    // O9: sofa and Nimbet chosen before their values, so the sofa takes the first set and weaves
    a = W(2.2);
    Put({.x = To(a),                            .y = To(H(0.77)), .piece = Tv(),      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + vs.disXM() + vs.disXSS()), .y = To(H(0.77)), .piece = Sofa(),    .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = To(a + vs.disXM()),               .y = To(H(0.77)), .piece = Nimbet(),  .speed = speedXLSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = To(a + vs.disXM() + vs.disXSS()), .y = To(H(0.77)), .piece = IrAlien(), .speed = speedXLSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    // O10: tv, sofa, a Nimbet and two irAliens going right
    a = W(1.55);
    Put({.x = To(a),                                    .y = To(H(0.24)), .piece = Tv(),      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + vs.disXS()),                       .y = To(H(0.24)), .piece = Sofa(),    .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + vs.disXS() + vs.disXSS()),         .y = To(H(0.24)), .piece = Nimbet(),  .speed = speedXLSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = To(a + 2 * vs.disXS() + 2 * vs.disXSS()), .y = To(H(0.24)), .piece = IrAlien(), .speed = speedXLSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = To(a + 2 * vs.disXS() + 3 * vs.disXSS()), .y = To(H(0.24)), .piece = IrAlien(), .speed = speedXLSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    // O11: scattered irAliens
    Form({.x = To(W(1.9)), .formation = PatNoAScattered1, .speed = speedXMSS, .drop = true});
}

// Lone Nimbets, fridge triple, the middle run, box at the top, V.
void StageEighteen::DenseMiddle(double nimbetSpeed, double fridgeSpeed, double speed) {
    LoneNimbets(nimbetSpeed);
    FridgeTriple(W(1.7), vs.disXL(), fridgeSpeed);
    MidRun(speed);
    Form({.x = To(W(1.2)), .formation = PatBoxUp, .speed = speed, .drop = true});
    Form({.x = To(W(1.5)), .formation = PatVDown, .speed = speed, .drop = true});
}

// Row along the bottom, the two prison pairs from 1.2 W, box at the top.
void StageEighteen::PrisonRun() {
    Form({.x = To(W(1.7)), .formation = PatStraightDown, .speed = speedXMSS, .drop = true});
    PrisonPairHigh(W(1.2));
    PrisonPairLow(W(1.2));
    Form({.x = To(W(1.6)), .formation = PatBoxUp, .speed = speedXMSS, .drop = true});
}

// C1-C4: six-dogFish wave, box, fridge triple, wall of specials on the last fridge's x.
void StageEighteen::ClosingHead(double fridgeSpeed) {
    SixDogFishWave(W(1.2));
    Form({.x = To(W(1.3)), .formation = PatBoxUp, .speed = speedXMSS, .drop = true});
    FridgeTriple(W(1.9), W(0.25), fridgeSpeed);
    Form({.formation = PatNoASnakeShoot, .speed = speedXMSS, .drop = true});
}

// C5-C10: irAliens and tvs turning slowly on diagonals, rows at the top and along the middle.
void StageEighteen::IrAlienDiagonals() {
    double a = 0;
    // C5
    a = W(2.4);
    Put({.x = To(a),           .y = To(H(0.30)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.25)), .y = To(H(0.45)), .piece = Tv(),      .speed = speedXMSS, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    // C6
    Put({.x = To(W(1.6)), .y = To(H(0.60)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    // C7
    a = W(1.7);
    Put({.x = To(a),           .y = To(H(0.45)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.25)), .y = To(H(0.60)), .piece = Tv(),      .speed = speedXMSS, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.5)),  .y = To(H(0.75)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    // C8
    Form({.x = To(W(2.3)), .formation = PatStraightTop, .speed = speedXLSS, .drop = true});
    // C9
    a = W(2.0);
    Put({.x = To(a),           .y = To(H(0.60)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.25)), .y = To(H(0.75)), .piece = Tv(),      .speed = speedXMSS, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.5)),  .y = To(H(0.90)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    // C10
    Form({.x = To(W(2.3)), .formation = PatStraightMid, .speed = speedXMSS, .drop = true});
}

// C5-C10 with fridges and Nimbets in the place of five irAliens.
void StageEighteen::FridgeDiagonals() {
    double a = 0;
    // C5
    a = W(2.4);
    Put({.x = To(a),           .y = To(H(0.30)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.25)), .y = To(H(0.45)), .piece = Tv(),      .speed = speedXMSS, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    // C6
    Put({.x = To(W(1.6)), .y = To(H(0.60)), .piece = Fridge(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C7
    a = W(1.7);
    Put({.x = To(a),           .y = To(H(0.45)), .piece = Nimbet(), .speed = speedXMSS, .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.25)), .y = To(H(0.60)), .piece = Tv(),     .speed = speedXMSS, .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.5)),  .y = To(H(0.75)), .piece = Fridge(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C8
    Form({.x = To(W(2.3)), .formation = PatStraightTop, .speed = speedXLSS, .drop = true});
    // C9
    a = W(2.0);
    Put({.x = To(a),           .y = To(H(0.60)), .piece = Nimbet(), .speed = speedXMSS, .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.25)), .y = To(H(0.75)), .piece = Tv(),     .speed = speedXMSS, .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.5)),  .y = To(H(0.90)), .piece = Fridge(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C10
    Form({.x = To(W(2.3)), .formation = PatStraightMid, .speed = speedXMSS, .drop = true});
}

// The closed-up cages: C11 to C15.
void StageEighteen::CagesAndBoxes() {
    const double S = vs.disXSS(), M = vs.disXM();
    double a = 0;
    // C11: upper cage, disXSS apart
    a = W(2.2);
    Put({.x = To(a),         .y = To(H(0.32)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + S),     .y = To(H(0.32)), .piece = Nimbet(),  .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 2 * S), .y = To(H(0.32)), .piece = Prison(),  .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 3 * S), .y = To(H(0.32)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C12-C13: tv pair, alternating six-dogFish wave
    TvPair();
    AlternatingDogFishWave(W(2.0));
    // C14: lower cage; its last irAlien is back on the first
    a = W(2.2);
    Put({.x = To(a),             .y = To(H(0.70)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = To(a + S),         .y = To(H(0.70)), .piece = Nimbet(),  .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + S),         .y = To(H(0.70)), .piece = Prison(),  .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + S),         .y = To(H(0.70)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 2 * S),     .y = To(H(0.70)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 2 * S - M), .y = To(H(0.70)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 3 * S - M), .y = To(H(0.70)), .piece = Nimbet(),  .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 3 * S - M), .y = To(H(0.70)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 4 * S - M), .y = To(H(0.70)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C15: fast box at the bottom
    Form({.x = To(W(2.5)), .formation = PatBoxDown, .speed = speedXLSS, .drop = true});
}

// O6 of missions 1 and 2: a tv and a sofa on one point, then `third` and an irAlien going right.
void StageEighteen::O6(Piece third) {
    const double a = W(1.7);
    Put({.x = To(a),          .y = To(H(0.24)), .piece = Tv(),      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a),          .y = To(H(0.24)), .piece = Sofa(),    .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.2)), .y = To(H(0.24)), .piece = third,     .speed = speedXLSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = To(a + W(0.4)), .y = To(H(0.24)), .piece = IrAlien(), .speed = speedXLSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
}

// ---- missions ----

// Kept unchanged by missions 1 and 2.
void StageEighteen::O1ToO4() {
    // O1-O3: wall of specials at the header's cursor, fridge triple, six-dogFish wave
    Form({.formation = PatNoASnakeShoot, .speed = speedXMSS, .drop = true});
    FridgeTriple(W(1.3), W(0.25), speedXMSS);
    SixDogFishWave(W(2.0));
    // O4-O5: box at the bottom, row along the middle
    Form({.x = To(W(2.6)), .formation = PatBoxDown,     .speed = speedXMSS, .drop = true});
    Form({.x = To(W(3.1)), .formation = PatStraightMid, .speed = speedXMSS, .drop = true});
}

// Kept unchanged by missions 5 and 6.
void StageEighteen::O1ToO24() {
    // O1-O12: the closed-up opening, two dogFish
    DenseOpening();
    TwoDogFish(W(1.2));
    // O13-O22: faster lone Nimbets, fridges, middle run, box and V
    DenseMiddle(vs.speedXExL(), speedXLSS, vs.speedXL());
    // O23: refill cluster
    RefillCluster(W(2.2), vs.speedXL());
    // O24-O27: row along the bottom, prison pairs, box at the top
    PrisonRun();
}

// Kept unchanged by missions 5 and 6.
void StageEighteen::C1ToC11() {
    // C1-C4: closing head with faster fridges
    ClosingHead(vs.speedXL());
    // C5-C10: diagonals with fridges and Nimbets, rows
    FridgeDiagonals();
    // C11-C15: cages, tv pair, alternating wave, fast box
    CagesAndBoxes();
}

void StageEighteen::Level1() {
    MissionHeader(0.3, 0.35);
    double a = 0;
    O1ToO4();
    // O6: tv and sofa on one point, two irAliens
    O6(IrAlien());
    // O7: tv and two irAliens on one point, the sofa right of them
    a = W(2.2);
    Put({.x = To(a),          .y = To(H(0.77)), .piece = Tv(),      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.1)), .y = To(H(0.77)), .piece = Sofa(),    .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a),          .y = To(H(0.77)), .piece = IrAlien(), .speed = speedXLSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = To(a),          .y = To(H(0.77)), .piece = IrAlien(), .speed = speedXLSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    // O8: tv and sofa, a Nimbet and two irAliens left of them
    a = W(2.0);
    Put({.x = To(a),           .y = To(H(0.24)), .piece = Tv(),      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.1)),  .y = To(H(0.24)), .piece = Sofa(),    .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - W(0.1)),  .y = To(H(0.24)), .piece = Nimbet(),  .speed = speedXLSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = To(a - W(0.03)), .y = To(H(0.24)), .piece = IrAlien(), .speed = speedXLSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = To(a - W(0.1)),  .y = To(H(0.24)), .piece = IrAlien(), .speed = speedXLSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    // O9: scattered irAliens
    Form({.x = To(W(1.9)), .formation = PatNoAScattered1, .speed = speedXMSS, .drop = true});
    // O10-O14: six-dogFish wave, box, fridge triple, wall, eight-dogFish wave
    MidRun(speedXMSS);
    // O15: box at the top
    Form({.x = To(W(1.5)), .formation = PatBoxUp, .speed = speedXMSS, .drop = true});
    // O16: refill cluster
    a = W(2.7);
    Put({.x = To(a),           .y = To(H(0.5)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.05)), .y = To(H(0.5)), .piece = Refill(),  .speed = speedXMSS, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.15)), .y = To(H(0.5)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // O17: row along the bottom
    Form({.x = To(W(1.7)), .formation = PatStraightDown, .speed = speedXMSS, .drop = true});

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
    Form({.x = To(W(2.5)), .formation = PatBoxDown, .speed = speedXLSS, .drop = true});
    // C15: top row
    TopRow();
    MissionEnd();
}

void StageEighteen::Level2() {
    MissionHeader(0.3, 0.35);
    double a = 0;
    O1ToO4();
    // O6: tv and sofa on one point, a Nimbet and an irAlien
    O6(Nimbet());
    // O7: sofa and Nimbet chosen before their values, so the sofa takes the first set and weaves
    a = W(2.2);
    Put({.x = To(a),          .y = To(H(0.77)), .piece = Tv(),      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.1)), .y = To(H(0.77)), .piece = Sofa(),    .speed = speedXLSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = To(a),          .y = To(H(0.77)), .piece = Nimbet(),  .speed = speedXLSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = To(a),          .y = To(H(0.77)), .piece = IrAlien(), .speed = speedXLSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    // O8: tv and sofa, a Nimbet and two irAliens
    a = W(2.0);
    Put({.x = To(a),           .y = To(H(0.24)), .piece = Tv(),      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.1)),  .y = To(H(0.24)), .piece = Sofa(),    .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a),           .y = To(H(0.24)), .piece = Nimbet(),  .speed = speedXLSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = To(a + W(0.07)), .y = To(H(0.24)), .piece = IrAlien(), .speed = speedXLSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = To(a),           .y = To(H(0.24)), .piece = IrAlien(), .speed = speedXLSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    // O9: scattered irAliens
    Form({.x = To(W(1.9)), .formation = PatNoAScattered1, .speed = speedXMSS, .drop = true});
    // O10-O11: lone Nimbets
    LoneNimbets(speedXMSS);
    // O12-O16: six-dogFish wave, box, fridge triple, wall, eight-dogFish wave
    MidRun(speedXMSS);
    // O17: box at the top
    Form({.x = To(W(1.5)), .formation = PatBoxUp, .speed = speedXMSS, .drop = true});
    // O18: refill cluster, two irAliens on the refill Nimbet
    a = W(2.7);
    Put({.x = To(a),           .y = To(H(0.5)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.05)), .y = To(H(0.5)), .piece = Refill(),  .speed = speedXMSS, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.05)), .y = To(H(0.5)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.05)), .y = To(H(0.5)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // O19: row along the bottom
    Form({.x = To(W(1.7)), .formation = PatStraightDown, .speed = speedXMSS, .drop = true});
    // O20: prison pair from the row's start x
    a = currentObsX;
    Put({.x = To(a),           .y = To(H(0.3)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.05)), .y = To(H(0.3)), .piece = Prison(),  .speed = speedXMSS, .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.05)), .y = To(H(0.3)), .piece = Prison(),  .speed = speedXMSS, .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = To(a + W(0.05)), .y = To(H(0.3)), .piece = IrAlien(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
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
    Form({.x = To(W(2.5)), .formation = PatBoxDown, .speed = speedXLSS, .drop = true});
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
    Form({.x = To(W(1.7)), .formation = PatStraightDown, .speed = speedXMSS, .drop = true});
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
    O1ToO24();
    // O28-O29: prison break and its Nimbet
    PrisonBreak(W(3.0));
    // O30-O31: boxes at the top and the bottom
    Form({.x = To(W(2.2)), .formation = PatBoxUp,   .speed = vs.speedXL(), .drop = true});
    Form({.x = To(W(2.0)), .formation = PatBoxDown, .speed = vs.speedXL(), .drop = true});
    // O32-O33: inverted V and V from one x, 1.2 W right of the last box
    Form({.x = By(W(1.2)), .formation = PatVUp,   .speed = vs.speedXL(), .drop = true});
    Form({                 .formation = PatVDown, .speed = vs.speedXL(), .drop = true});
    // O34: six dogFish along the middle
    a = W(1.2);
    Put({.x = To(a),                  .y = To(H(0.5)), .piece = DogFish(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + vs.disXM()),     .y = To(H(0.5)), .piece = DogFish(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + 2 * vs.disXM()), .y = To(H(0.5)), .piece = DogFish(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + 3 * vs.disXM()), .y = To(H(0.5)), .piece = DogFish(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + 4 * vs.disXM()), .y = To(H(0.5)), .piece = DogFish(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + 5 * vs.disXM()), .y = To(H(0.5)), .piece = DogFish(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    // O35: wall of specials; its end is taken, and the closing sets the cursor anew
    Form({.x = To(W(1.2)), .formation = PatNoASnakeShoot, .speed = vs.speedXL()});

    RandomStep(40);

    C1ToC11();
    // C16-C18: spread top row, fast column ending in a fridge, dogFish line
    SpreadTopRow();
    FastColumn(Fridge());
    DogFishLine();
    // C19: arrow
    Form({.x = To(W(1.2)), .formation = PatArrowLeft, .speed = speedXMSS, .drop = true});
    MissionEnd();
}

void StageEighteen::Level6() {
    MissionHeader(0.2, 0.2);
    double a = 0;
    const double L = vs.disXL();
    O1ToO24();
    // O28-O29: both boxes from 1.8 W
    Form({.x = To(W(1.8)), .formation = PatBoxUp,   .speed = vs.speedXL(), .drop = true});
    Form({                 .formation = PatBoxDown, .speed = vs.speedXL(), .drop = true});
    // O30-O31: inverted V and V from 2.2 W
    Form({.x = To(W(2.2)), .formation = PatVUp,   .speed = vs.speedXL(), .drop = true});
    Form({                 .formation = PatVDown, .speed = vs.speedXL(), .drop = true});
    // O32-O33: prison break and its Nimbet
    PrisonBreak(W(2.0));
    // O34: dogFish row with a refill Nimbet, two dogFish on its sixth point
    a = W(1.2);
    Put({.x = To(a),                   .y = To(H(0.5)), .piece = DogFish(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + vs.disXM()),      .y = To(H(0.5)), .piece = DogFish(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + 2 * vs.disXM()),  .y = To(H(0.5)), .piece = DogFish(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + 3 * vs.disXM()),  .y = To(H(0.5)), .piece = DogFish(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + 4 * vs.disXM()),  .y = To(H(0.5)), .piece = DogFish(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + 5 * vs.disXM()),  .y = To(H(0.5)), .piece = DogFish(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + 5 * vs.disXM()),  .y = To(H(0.5)), .piece = DogFish(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + 6 * vs.disXM()),  .y = To(H(0.5)), .piece = DogFish(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + 7 * vs.disXM()),  .y = To(H(0.5)), .piece = Refill(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + 8 * vs.disXM()),  .y = To(H(0.5)), .piece = DogFish(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + 9 * vs.disXM()),  .y = To(H(0.5)), .piece = DogFish(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + 10 * vs.disXM()), .y = To(H(0.5)), .piece = DogFish(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    // O35: wall of specials; its end is taken, and the closing sets the cursor anew
    Form({.x = To(W(1.2)), .formation = PatNoASnakeShoot, .speed = vs.speedXL()});

    RandomStep(40);

    C1ToC11();
    // C16-C17: spread top row, fast column ending in a fridge
    SpreadTopRow();
    FastColumn(Fridge());
    // C18: the dogFish line's first fifteen, then its changed tail
    DogFishLineHead();
    a = W(2.0);
    Put({.x = To(a + 8 * L),  .y = To(H(0.8)),  .piece = Tv(),      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 9 * L),  .y = To(H(0.8)),  .piece = DogFish(), .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + 9 * L),  .y = To(H(0.6)),  .piece = Sofa(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 10 * L), .y = To(H(0.6)),  .piece = Nimbet(),  .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + 10 * L), .y = To(H(0.7)),  .piece = Tv(),      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 11 * L), .y = To(H(0.7)),  .piece = DogFish(), .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    PairsAt12To14(a, L);
    Put({.x = To(a + 14 * L), .y = To(H(0.2)),  .piece = Fridge(),  .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 15 * L), .y = To(H(0.2)),  .piece = Nimbet(),  .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + 15 * L), .y = To(H(0.5)),  .piece = Tv(),      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 16 * L), .y = To(H(0.5)),  .piece = DogFish(), .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + 17 * L), .y = To(H(0.87)), .piece = Fridge(),  .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 17 * L), .y = To(H(0.87)), .piece = DogFish(), .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    // C19: arrow
    Form({.x = To(W(1.2)), .formation = PatArrowLeft, .speed = speedXMSS, .drop = true});
    MissionEnd();
}

// clang-format on
