#include "gLevel/StageEleven.h"

// clang-format off

// Kept by missions 4, 5 and 6 but for the fourth of the fridge column.
void StageEleven::O1ToO8(Piece fourth) {
    O1ToO4();
    // O5: a Nimbet inside the prison's columns; furniture at 2 W, then two fridges each on the
    // first entry of a formation
    Put({.x = By(-2 * vs.disXExL()), .y = To(H(0.64)), .piece = Nimbet(),     .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    FurnitureAndFridges(To(W(2)));
    // O6: a turning refill Nimbet at 2 W
    Put({.x = To(W(2)), .y = To(H(0.5)), .piece = Refill(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    O7();
    // O8: a weaving fridge column from 1.8 W
    O8(fourth);
}

// Kept unchanged by missions 4, 5 and 6.
void StageEleven::O1ToO4() {
    O1ToO3();
    // O4: back to a Nimbet; a grid at 2 W, the box behind its start, a second wall and the prison
    Put({.x = By(-W(1.7)), .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.x = To(W(2)),          .formation = Pat32X2,       .speed = vs.speedXM(),                 .drop = true});
    Form({.x = By(-vs.disXExL()), .formation = PatDownBox,    .speed = vs.speedXM() + vs.speedXSS()});
    Form({.x = By(-vs.disXM()),   .formation = Pat7WallStage, .speed = vs.speedXL()});
    Form({.x = By(-vs.disXM()),   .formation = PatNoAPBreak,  .speed = vs.speedXM() + vs.speedXSS()});
}

// Kept unchanged by missions 5 and 6.
void StageEleven::C1ToC4() {
    C1ToC3(Refill(), W(1.8));
    // C4: S on, a sixth hole column, an arrow, a hole column and a diagonal from one x; an arrow L back
    Form({.x = By(vs.disXS()),  .formation = PatNoAFullHHoleMid,  .speed = vs.speedXM() + vs.speedXSS(), .drop = true});
    Form({                      .formation = PatArrowLeft,        .speed = vs.speedXL(),                 .drop = true});
    Form({                      .formation = PatNoAFullHHoleDown, .speed = vs.speedXM() + vs.speedXSS(), .drop = true});
    Form({                      .formation = PatStageDiagL,       .speed = vs.speedXExL(),               .drop = true});
    Form({.x = By(-vs.disXL()), .formation = PatArrowLeft,        .speed = vs.speedXL(),                 .drop = true});
}

// Kept unchanged by missions 3, 4, 5 and 6.
void StageEleven::O1ToO3() {
    // O1: the eggPlant line, four of them snaking
    Put({                     .y = To(H(0.44)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.71)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()), .y = To(H(0.62)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXM()), .y = To(H(0.26)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.35)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()), .y = To(H(0.88)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.12)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.57)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXM()), .y = To(H(0.08)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.97)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O2: the wall, at the tenth eggPlant's x
    Put({.y = To(H(0.1)), .piece = Whisky(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.formation = Pat7WallStage, .speed = vs.speedXL()});
    // O3: the eggPlant gate, three of them snaking
    Put({.x = By(W(1.7)),     .y = To(H(0.5)),  .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.45)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({                     .y = To(H(0.65)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXS()), .y = To(H(0.45)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({                     .y = To(H(0.65)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// As missions 3 to 6 place it, the hole columns back from the arrow.
void StageEleven::C1ToC3(Piece third, double back) {
    // C1: checker and snake-shoot grid
    Form({.formation = PatStageChecker,  .speed = vs.speedXM() + vs.speedXSS()});
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXM() + vs.speedXSS()});
    // C2: the closing eggPlant line, two snaking, three slower Nimbets starting on its eggPlants;
    // from mission 5 on a refill Nimbet for its second eggPlant
    Put({.x = By(vs.disXM()), .y = To(H(0.9)),  .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.9)),  .piece = Nimbet(),   .speed = vs.speedXL(),   .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.5)),  .piece = third,      .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({                     .y = To(H(0.5)),  .piece = Nimbet(),   .speed = vs.speedXL(),   .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.57)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXM()), .y = To(H(0.08)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.08)), .piece = Nimbet(),   .speed = vs.speedXL(),   .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.97)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C3: an arrow, then back to five hole columns on one x
    Form({                .formation = PatArrowLeft,       .speed = vs.speedXL(),                 .drop = true});
    Form({.x = By(-back),   .formation = PatNoAFullHHoleMid, .speed = vs.speedXM() + vs.speedXSS()});
    Form({                .formation = PatNoAFullHHoleMid, .speed = vs.speedXM() + vs.speedXSS()});
    Form({                .formation = PatNoAFullHHoleMid, .speed = vs.speedXM() + vs.speedXSS()});
    Form({                .formation = PatNoAFullHHoleMid, .speed = vs.speedXM() + vs.speedXSS()});
    Form({                .formation = PatNoAFullHHoleMid, .speed = vs.speedXM() + vs.speedXSS()});
}

// Kept unchanged by missions 1 and 2.
void StageEleven::O1() {
    // O1: the eggPlant line
    Put({                     .y = To(H(0.44)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.71)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.62)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.26)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.35)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.88)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.12)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.57)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.08)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.97)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Kept unchanged by missions 1 and 2.
void StageEleven::O3() {
    // O3: the eggPlant gate
    Put({.x = By(W(2)),       .y = To(H(0.5)),  .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.45)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.65)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.45)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.65)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Kept unchanged by missions 3, 4, 5 and 6.
void StageEleven::O7() {
    Put({.x = By(W(2)), .y = To(H(0.5)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({               .y = To(H(0.5)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({               .y = To(H(0.5)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({               .y = To(H(0.5)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({               .y = To(H(0.5)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({               .y = To(H(0.5)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({               .y = To(H(0.5)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({               .y = To(H(0.5)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({               .y = To(H(0.5)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({               .y = To(H(0.5)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
}

// As missions 4, 5 and 6 place it, with the values that change between them.
void StageEleven::O8(Piece piece) {
    Put({.x = To(W(1.8)),     .y = To(H(0.8)), .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXS()), .y = To(H(0.8)), .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = piece,    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXS()), .y = To(H(0.8)), .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXS()), .y = To(H(0.8)), .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
}

// Kept unchanged by missions 5 and 6.
void StageEleven::O10() {
    Put({.x = By(vs.disXS()), .y = To(H(0.25)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()), .y = To(H(0.4)),  .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.69)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.54)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()), .y = To(H(0.9)),  .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.62)), .piece = Nimbet(),   .speed = vs.speedXExL(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
}

// The fast run's first wave: five eggPlants S apart, two of them snaking (missions 5 and 6).
void StageEleven::Wave() {
    Put({.x = By(vs.disXS()), .y = To(H(0.2)),  .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()), .y = To(H(0.43)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.77)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.5)),  .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()), .y = To(H(0.86)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// A fire ball, two turning asteroids and a Nimbet (missions 5 and 6).
void StageEleven::FireBallAsteroidsNimbet() {
    Put({.x = By(vs.disXS()), .y = To(H(0.33)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.13)), .piece = Asteroid(), .speed = vs.speedXExL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.76)), .piece = Asteroid(), .speed = vs.speedXExL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.32)), .piece = Nimbet(),   .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// The tail of fire balls and asteroids, its first asteroid stepping by firstAsteroid (missions 5
// and 6).
void StageEleven::Tail(Step firstAsteroid) {
    Put({.x = By(vs.disXS()),  .y = To(H(0.54)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = firstAsteroid,   .y = To(H(0.13)), .piece = Asteroid(), .speed = vs.speedXExL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),  .y = To(H(0.76)), .piece = Asteroid(), .speed = vs.speedXExL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),  .y = To(H(0.44)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),  .y = To(H(0.78)), .piece = Asteroid(), .speed = vs.speedXExL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),  .y = To(H(0.13)), .piece = Asteroid(), .speed = vs.speedXExL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),  .y = To(H(0.65)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),  .y = To(H(0.33)), .piece = Asteroid(), .speed = vs.speedXExL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
}

// Three whisky columns of five, L apart (missions 5 and 6).
void StageEleven::WhiskyColumns(double speed) {
    Put({.x = By(vs.disXL()), .y = To(H(0.15)), .piece = Whisky(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.25)), .piece = Whisky(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.35)), .piece = Whisky(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.45)), .piece = Whisky(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.55)), .piece = Whisky(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL()), .y = To(H(0.55)), .piece = Whisky(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.65)), .piece = Whisky(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.75)), .piece = Whisky(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.85)), .piece = Whisky(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.95)), .piece = Whisky(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL()), .y = To(H(0.35)), .piece = Whisky(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.45)), .piece = Whisky(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.65)), .piece = Whisky(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.75)), .piece = Whisky(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.85)), .piece = Whisky(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// A washing machine and two sofas, then two fridges M apart, each on the first entry of a
// formation (missions 3 to 6, the washing machine from its own step).
void StageEleven::FurnitureAndFridges(Step washingX) {
    Put({.x = washingX,        .y = To(H(0.8)),  .piece = WashingMac(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),  .y = To(H(0.1)),  .piece = Sofa(),       .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()), .y = To(H(0.47)), .piece = Sofa(),       .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),  .y = To(H(0.1)),  .piece = Fridge(),     .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Form({.formation = PatNoAFullHDiag2M, .speed = vs.speedXL() + vs.speedXSS(), .drop = true});
    Put({.x = By(-vs.disXM()), .y = To(H(0.1)),  .piece = Fridge(),     .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Form({.formation = PatNoAFullHHoleDown, .speed = vs.speedXM() + vs.speedXSS(), .drop = true});
}

void StageEleven::Level1() {
    MissionHeader(0.4, 0.45);
    O1();
    // O2: the wall: a slow whisky, and a planet wall at its x
    Put({.x = By(vs.disXM()), .y = To(H(0.1)), .piece = Whisky(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.formation = Pat7WallStage, .speed = vs.speedXL()});
    O3();
    // O4: back to a Nimbet, then the box and the prison on the box's last column
    Put({.x = By(-W(1.7)), .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.x = By(-vs.disXExL()), .formation = PatDownBox,   .speed = vs.speedXM() + vs.speedXSS()});
    Form({.x = By(-vs.disXM()),   .formation = PatNoAPBreak, .speed = vs.speedXM() + vs.speedXSS()});
    // O5: a Nimbet after the prison, a washing machine and two sofas
    Put({.x = By(vs.disXExL()),  .y = To(H(0.64)), .piece = Nimbet(),     .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXExL()), .y = To(H(0.8)),  .piece = WashingMac(), .speed = vs.speedXExL(),               .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.1)),  .piece = Sofa(),       .speed = vs.speedXExL(),               .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),   .y = To(H(0.47)), .piece = Sofa(),       .speed = vs.speedXExL(),               .rotation = vs.rotateNo(), .movement = vs.movementY_None()});

    RandomStep(20);

    // C1: checker and snake-shoot grid
    Form({.formation = PatStageChecker,  .speed = vs.speedXM() + vs.speedXSS()});
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXM() + vs.speedXSS()});
    // C2: the closing eggPlant line
    Put({.x = By(vs.disXM()), .y = To(H(0.88)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.12)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.57)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.08)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.97)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    MissionEnd();
}

void StageEleven::Level2() {
    MissionHeader(0.4, 0.45);
    O1();
    // O2: the wall, at the tenth eggPlant's x
    Put({.y = To(H(0.1)), .piece = Whisky(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.formation = Pat7WallStage, .speed = vs.speedXL()});
    O3();
    // O4: back to a Nimbet, the box, a second wall on its last column, and the prison
    Put({.x = By(-W(1.7)), .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.x = By(-vs.disXExL()), .formation = PatDownBox,    .speed = vs.speedXM() + vs.speedXSS()});
    Form({                        .formation = Pat7WallStage, .speed = vs.speedXM() + vs.speedXSS()});
    Form({.x = By(-vs.disXM()),   .formation = PatNoAPBreak,  .speed = vs.speedXM() + vs.speedXSS()});
    // O5: a Nimbet after the prison, a washing machine and two sofas
    Put({.x = By(vs.disXExL()), .y = To(H(0.64)), .piece = Nimbet(),     .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-W(2)),        .y = To(H(0.8)),  .piece = WashingMac(), .speed = vs.speedXExL(),               .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),   .y = To(H(0.1)),  .piece = Sofa(),       .speed = vs.speedXExL(),               .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),  .y = To(H(0.47)), .piece = Sofa(),       .speed = vs.speedXExL(),               .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O6: two fridges, each on the first entry of a formation
    Put({.y = To(H(0.1)), .piece = Fridge(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Form({.formation = PatNoAFullHDiag2M, .speed = vs.speedXL() + vs.speedXSS(), .drop = true});
    Put({.y = To(H(0.1)), .piece = Fridge(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Form({.formation = PatNoAFullHHoleDown, .speed = vs.speedXM() + vs.speedXSS(), .drop = true});

    RandomStep(20);

    // C1: checker and snake-shoot grid
    Form({.formation = PatStageChecker,  .speed = vs.speedXM() + vs.speedXSS()});
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXM() + vs.speedXSS()});
    // C2: the closing eggPlant line, three slower Nimbets starting on its eggPlants
    Put({.x = By(vs.disXM()), .y = To(H(0.88)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.88)), .piece = Nimbet(),   .speed = vs.speedXL(),   .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.12)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.12)), .piece = Nimbet(),   .speed = vs.speedXL(),   .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.57)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.08)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.08)), .piece = Nimbet(),   .speed = vs.speedXL(),   .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.97)), .piece = EggPlant(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C3: an arrow, then back to two hole columns on one x and a second arrow there
    Form({                  .formation = PatArrowLeft,       .speed = vs.speedXL(),                 .drop = true});
    Form({.x = By(-W(1.5)), .formation = PatNoAFullHHoleMid, .speed = vs.speedXM() + vs.speedXSS()});
    Form({                  .formation = PatNoAFullHHoleMid, .speed = vs.speedXM() + vs.speedXSS()});
    Form({                  .formation = PatArrowLeft,       .speed = vs.speedXL(),                 .drop = true});
    MissionEnd();
}

void StageEleven::Level3() {
    MissionHeader(0.37, 0.45);
    O1ToO3();
    // O4: back to a Nimbet, the box, a second wall M back from its end, and the prison
    Put({.x = By(-W(1.7)), .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.x = By(-vs.disXExL()), .formation = PatDownBox,    .speed = vs.speedXM() + vs.speedXSS()});
    Form({.x = By(-vs.disXM()),   .formation = Pat7WallStage, .speed = vs.speedXL()});
    Form({.x = By(-vs.disXM()),   .formation = PatNoAPBreak,  .speed = vs.speedXM() + vs.speedXSS()});
    // O5: a Nimbet after the prison, a washing machine and two sofas
    Put({.x = By(vs.disXExL()), .y = To(H(0.64)), .piece = Nimbet(),     .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O6: two fridges M apart, each on the first entry of a formation, and a refill Nimbet
    FurnitureAndFridges(By(-W(2)));
    Put({.y = To(H(0.5)), .piece = Refill(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // O7: ten eggPlants stacked at mid-height, weaving by turns
    O7();

    RandomStep(30);

    C1ToC3(EggPlant(), W(1.5));
    // C4: S on, a sixth hole column, and two arrows around a fast planet diagonal, all from one x
    Form({.x = By(vs.disXS()), .formation = PatNoAFullHHoleMid, .speed = vs.speedXM() + vs.speedXSS(), .drop = true});
    Form({                     .formation = PatArrowLeft,       .speed = vs.speedXL(),                 .drop = true});
    Form({                     .formation = PatStageDiagL,      .speed = vs.speedXExL(),               .drop = true});
    Form({                     .formation = PatArrowLeft,       .speed = vs.speedXL(),                 .drop = true});
    MissionEnd();
}

void StageEleven::Level4() {
    MissionHeader(0.35, 0.4);
    // O8: a zigzag of seven fridges from 1.8 W
    O1ToO8(Fridge());

    RandomStep(35);

    C1ToC3(EggPlant(), W(1.5));
    // C4: S on, a sixth hole column, two arrows, a hole column and a fast planet diagonal, all from one x
    Form({.x = By(vs.disXS()), .formation = PatNoAFullHHoleMid,  .speed = vs.speedXM() + vs.speedXSS(), .drop = true});
    Form({                     .formation = PatArrowLeft,        .speed = vs.speedXL(),                 .drop = true});
    Form({                     .formation = PatNoAFullHHoleDown, .speed = vs.speedXM() + vs.speedXSS(), .drop = true});
    Form({                     .formation = PatStageDiagL,       .speed = vs.speedXExL(),               .drop = true});
    Form({                     .formation = PatArrowLeft,        .speed = vs.speedXL(),                 .drop = true});
    MissionEnd();
}

void StageEleven::Level5() {
    MissionHeader(0.3, 0.35);
    // O8: the fourth of the fridge column a Nimbet
    O1ToO8(Nimbet());
    // O9: the fast run: a wave of five eggPlants and its Nimbet
    Wave();
    Put({                     .y = To(H(0.32)), .piece = Nimbet(),   .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O10: a second wave and its turning Nimbet
    O10();
    // O11: a fire ball, two turning asteroids and a Nimbet
    FireBallAsteroidsNimbet();
    // O12: a third wave and its turning Nimbet
    O10();
    // O13: the tail of fire balls and asteroids
    Tail(By(vs.disXS()));

    RandomStep(35);

    C1ToC4();
    // C5: three whisky columns of five, L apart
    WhiskyColumns(vs.speedXL());
    // C6: the last Nimbet, the fastest entry
    Put({.x = By(vs.disXL()), .y = To(H(0.85)), .piece = Nimbet(), .speed = 2.5 * vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    MissionEnd();
}

void StageEleven::Level6() {
    MissionHeader(0.3, 0.33);
    // O8: the fourth of the fridge column a Nimbet
    O1ToO8(Nimbet());
    // O9: the fast run: a wave of five eggPlants
    Wave();
    // O10: the fridge column again from 1.8 W, slower and all fridges; the wave's Nimbet at its end
    Put({.x = To(W(1.8)),     .y = To(H(0.8)),  .piece = Fridge(), .speed = vs.speedXM(),   .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)),  .piece = Fridge(), .speed = vs.speedXM(),   .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXS()), .y = To(H(0.8)),  .piece = Fridge(), .speed = vs.speedXM(),   .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)),  .piece = Fridge(), .speed = vs.speedXM(),   .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXS()), .y = To(H(0.8)),  .piece = Fridge(), .speed = vs.speedXM(),   .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)),  .piece = Fridge(), .speed = vs.speedXM(),   .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXS()), .y = To(H(0.8)),  .piece = Fridge(), .speed = vs.speedXM(),   .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({                     .y = To(H(0.32)), .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O11: a second wave and its turning Nimbet
    O10();
    // O12: a fire ball, two turning asteroids and a Nimbet
    FireBallAsteroidsNimbet();
    // O13: a third wave and its turning Nimbet
    O10();
    // O14: the tail of fire balls and asteroids, its first asteroid a step back
    Tail(By(-vs.disXS()));

    RandomStep(35);

    C1ToC4();
    // C5: five slower whisky columns of five, L apart
    WhiskyColumns(vs.speedXM() + vs.speedXSS());
    Put({.x = By(vs.disXL()), .y = To(H(0.15)), .piece = Whisky(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.35)), .piece = Whisky(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.55)), .piece = Whisky(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.75)), .piece = Whisky(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.85)), .piece = Whisky(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL()), .y = To(H(0.2)),  .piece = Whisky(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.3)),  .piece = Whisky(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.4)),  .piece = Whisky(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.5)),  .piece = Whisky(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.8)),  .piece = Whisky(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C6: five fast fire balls at mid-height, 1.5 W apart
    Put({                 .y = To(vs.screenHHalf()), .piece = FireBall(), .speed = 2 * vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(1.5)), .y = To(vs.screenHHalf()), .piece = FireBall(), .speed = 2 * vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(1.5)), .y = To(vs.screenHHalf()), .piece = FireBall(), .speed = 2 * vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(1.5)), .y = To(vs.screenHHalf()), .piece = FireBall(), .speed = 2 * vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(1.5)), .y = To(vs.screenHHalf()), .piece = FireBall(), .speed = 2 * vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    MissionEnd();
}

// clang-format on
