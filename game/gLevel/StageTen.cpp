#include "gLevel/StageTen.h"

// clang-format off

// Kept unchanged by missions 5 and 6.
void StageTen::O1ToO7() {
    O1(vs.movementY_Snake());
    // O2: back at 1.5 W, a dropping, three light bulbs and a prison alien
    O2(W(1.5));
    O3ToO4();
    O5ToO6();
    // O7, O8: two diagonals of droppings, the second result dropped
    Form({.x = By(-vs.disXL()), .formation = PatNoAFullHDiag2L, .speed = vs.speedXL()});
    Form({                      .formation = PatNoAFullHDiag2M, .speed = vs.speedXL(), .drop = true});
}

// Kept unchanged by missions 3 and 4.
void StageTen::O1ToO4() {
    O1(vs.movementY_Snake());
    // O2: back at 2 W, a dropping, three light bulbs and a prison alien
    O2(W(2));
    O3ToO4();
}

// Kept unchanged by missions 4 and 5.
void StageTen::C2ToC7() {
    C2(Nimbet(), vs.movementY_SnakeAlt(), vs.movementY_SnakeBig());
    C3ToC7();
}

// Kept unchanged by missions 1 and 2.
void StageTen::O1ToO3() {
    O1(vs.movementY_None());
    // O2: back at 2 W, a dropping, three light bulbs and a prison alien
    O2(W(2));
    // O3: diagonal of planet obstacles
    Form({.x = By(vs.disXS()), .formation = PatStageDiagL, .speed = vs.speedXL()});
}

// As every mission places it; from mission 3 on its balls weave.
void StageTen::O1(int32_t movement) {
    // O1: a long line of turning balls holding three Nimbets
    Put({                     .y = To(H(0.1)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.5)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.6)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.7)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.7)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.6)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.5)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({                     .y = To(H(0.3)), .piece = Nimbet(),        .speed = vs.speedXM() + vs.speedXSS(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.5)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.6)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.7)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({                     .y = To(H(0.9)), .piece = Nimbet(),        .speed = vs.speedXM() + vs.speedXSS(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.9)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.7)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({                     .y = To(H(0.6)), .piece = Nimbet(),        .speed = vs.speedXM() + vs.speedXSS(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
}

// Kept unchanged by missions 4, 5 and 6.
void StageTen::C3ToC7() {
    C3ToC5();
    // C7: a very fast row of regular obstacles
    Put({                     .y = To(H(0.4)),  .piece = FireBall(),  .speed = vs.speedXExL() * 2, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(W(2)),       .y = To(H(0.3)),  .piece = FireBall(),  .speed = vs.speedXExL() * 2, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.5)),  .piece = TissueBox(), .speed = vs.speedXExL() * 2, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.3)),  .piece = TissueBox(), .speed = vs.speedXExL() * 2, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.6)),  .piece = FireBall(),  .speed = vs.speedXExL() * 2, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)),  .piece = Bulb(),      .speed = vs.speedXExL() * 2, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.45)), .piece = FireBall(),  .speed = vs.speedXExL() * 2, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.7)),  .piece = Bulb(),      .speed = vs.speedXExL() * 2, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)),  .piece = Bulb(),      .speed = vs.speedXExL() * 2, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.21)), .piece = Bulb(),      .speed = vs.speedXExL() * 2, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.5)),  .piece = TissueBox(), .speed = vs.speedXExL() * 2, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
}

// Kept unchanged by missions 3, 4, 5 and 6.
void StageTen::O3ToO4() {
    // O3: diagonal of planet obstacles
    Form({.x = By(vs.disXS()), .formation = PatStageDiagL, .speed = vs.speedXL()});
    O4();
}

// Kept unchanged by missions 4, 5 and 6.
void StageTen::O5ToO6() {
    // O5: a second fridge train, a weaving Nimbet above the last ball, a refill Nimbet on it
    O5(H(0.2), vs.movementY_SnakeBigAlt());
    Put({.y = To(H(0.55)), .piece = Refill(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O6: back at 1.5 W, a grid of specials
    Form({.x = To(W(1.5)), .formation = PatNoASnakeShoot, .speed = vs.speedXL()});
}

// Kept unchanged by missions 2, 3, 4, 5 and 6.
void StageTen::O4() {
    // O4: a fridge trailing six still balls leftwards, a Nimbet on the last
    Put({.x = By(vs.disXS()),  .y = To(H(0.31)), .piece = Fridge(),        .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()), .y = To(H(0.31)), .piece = DisappearBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()), .y = To(H(0.27)), .piece = DisappearBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()), .y = To(H(0.33)), .piece = DisappearBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()), .y = To(H(0.27)), .piece = DisappearBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()), .y = To(H(0.33)), .piece = DisappearBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()), .y = To(H(0.31)), .piece = DisappearBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.31)), .piece = Nimbet(),        .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Kept unchanged by missions 2, 3, 4, 5 and 6.
void StageTen::C3ToC5() {
    // C3, C4: two overlapping rows, near the bottom and near the top, results dropped
    Form({.x = To(W(1.5)),     .formation = PatStraightDown, .speed = vs.speedXL(), .drop = true});
    Form({.x = By(vs.disXM()), .formation = PatStraightTop,  .speed = vs.speedXL(), .drop = true});
    // C5, C6: two boxes near the bottom, results dropped
    Form({                     .formation = PatDownBox, .speed = vs.speedXL(), .drop = true});
    Form({.x = By(vs.disXM()), .formation = PatDownBox, .speed = vs.speedXL(), .drop = true});
}

// As every mission places it, from 2 W or, from mission 5 on, 1.5 W.
void StageTen::O2(double x) {
    Put({.x = To(x),          .y = To(vs.disYM()), .piece = Shit(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.76)),    .piece = Bulb(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.42)),    .piece = Bulb(),   .speed = vs.speedXL(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.65)),    .piece = Bulb(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.31)),    .piece = Prison(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Three columns of two balls a disXM apart, widening from 0.4/0.6 H to 0.2/0.8 H: how the lens
// and the half lens open.
void StageTen::WideningColumns(int32_t movement) {
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({                     .y = To(H(0.6)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({                     .y = To(H(0.7)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({                     .y = To(H(0.8)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
}

// The lens, as every mission places it: what stands at its tip, how its balls move (weaving
// from mission 3 on) and how its Nimbet moves.
void StageTen::C1(Piece tip, int32_t movement, int32_t nimbetMovement) {
    Put({                     .y = To(H(0.5)), .piece = tip,             .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    WideningColumns(movement);
    Put({                     .y = To(H(0.6)), .piece = Nimbet(),        .speed = vs.speedXM() + vs.speedXSS(), .rotation = -vs.rotateM(), .movement = nimbetMovement});
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({                     .y = To(H(0.8)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({                     .y = To(H(0.7)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({                     .y = To(H(0.6)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.5)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
}

// The half lens, as every mission places it: how its balls move, and what stands among them
// before the prison alien and how it moves.
void StageTen::C2(Piece middle, int32_t movement, int32_t middleMovement) {
    WideningColumns(movement);
    Put({                     .y = To(H(0.6)), .piece = middle,          .speed = vs.speedXM() + vs.speedXSS(), .rotation = -vs.rotateM(), .movement = middleMovement});
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({                     .y = To(H(0.7)), .piece = DisappearBall(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = movement});
    Put({                     .y = To(H(0.6)), .piece = Prison(),        .speed = vs.speedXM() + vs.speedXSS(), .rotation = -vs.rotateM(), .movement = movement});
}

// As missions 5 and 6 place it; mission 6 swaps Snake and SnakeAlt.
void StageTen::C8(int32_t movement, int32_t movement2) {
    // C8: the row goes on, weaving, three balls in it
    Put({.x = By(vs.disXM()), .y = To(H(0.3)),  .piece = DisappearBall(), .speed = vs.speedXExL() * 2, .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.5)),  .piece = TissueBox(),     .speed = vs.speedXExL() * 2, .rotation = vs.rotateM(),  .movement = movement2});
    Put({.x = By(vs.disXM()), .y = To(H(0.3)),  .piece = TissueBox(),     .speed = vs.speedXExL() * 2, .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.6)),  .piece = FireBall(),      .speed = vs.speedXExL() * 2, .rotation = vs.rotateNo(), .movement = movement2});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)),  .piece = Bulb(),          .speed = vs.speedXExL() * 2, .rotation = vs.rotateM(),  .movement = movement});
    C8LastFive(movement, movement2);
}

// C8's last five entries: mission 6 places them again as C9, moving as in mission 5.
void StageTen::C8LastFive(int32_t movement, int32_t movement2) {
    Put({.x = By(vs.disXM()), .y = To(H(0.45)), .piece = DisappearBall(), .speed = vs.speedXExL() * 2, .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.7)),  .piece = Bulb(),          .speed = vs.speedXExL() * 2, .rotation = vs.rotateM(),  .movement = movement2});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)),  .piece = Bulb(),          .speed = vs.speedXExL() * 2, .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.21)), .piece = Bulb(),          .speed = vs.speedXExL() * 2, .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(H(0.5)),  .piece = DisappearBall(), .speed = vs.speedXExL() * 2, .rotation = vs.rotateM(),  .movement = movement2});
}

// The second fridge train, as missions 2 to 6 place it: its Nimbet on the last ball or, from
// mission 4 on, weaving above it.
void StageTen::O5(double y, int32_t movement) {
    Put({.x = By(vs.disXS()),  .y = To(H(0.55)), .piece = Fridge(),        .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()), .y = To(H(0.55)), .piece = DisappearBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()), .y = To(H(0.52)), .piece = DisappearBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()), .y = To(H(0.57)), .piece = DisappearBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()), .y = To(H(0.5)),  .piece = DisappearBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()), .y = To(H(0.55)), .piece = DisappearBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                      .y = To(y),       .piece = Nimbet(),        .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = movement});
}

// As missions 5 and 6 place them; mission 6 has TVs where Nimbets could be.
void StageTen::O9ToO13(Piece piece) {
    // O9: five weaving Nimbets
    Put({.x = By(-2 * vs.disXL()), .y = To(H(0.3)), .piece = piece, .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXExL()),    .y = To(H(0.7)), .piece = piece, .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXExL()),    .y = To(H(0.3)), .piece = piece, .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXExL()),    .y = To(H(0.7)), .piece = piece, .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXExL()),    .y = To(H(0.3)), .piece = piece, .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    // O10 to O13: four hole columns on one x, two gapped at the top, two low down
    Form({.x = To(W(2)), .formation = PatNoAFullHHoleTop,  .speed = vs.speedXL() + vs.speedXSS()});
    Form({               .formation = PatNoAFullHHoleTop,  .speed = vs.speedXL() + vs.speedXSS()});
    Form({               .formation = PatNoAFullHHoleDown, .speed = vs.speedXL() + vs.speedXSS()});
    Form({               .formation = PatNoAFullHHoleDown, .speed = vs.speedXL() + vs.speedXSS()});
}

void StageTen::Level1() {
    MissionHeader(0.3, 0.4, H(0.1));
    O1ToO3();

    RandomStep(30, vs.screenHHalf());

    C1(DisappearBall(), vs.movementY_None(), vs.movementY_None());
    // C2: half a lens, a Nimbet and a prison alien among the balls
    C2(Nimbet(), vs.movementY_None(), vs.movementY_None());
    // C3, C4: two overlapping rows, near the bottom and near the top, results dropped
    Form({.x = To(W(1.5)),     .formation = PatStraightDown, .speed = vs.speedXL(), .drop = true});
    Form({.x = By(vs.disXM()), .formation = PatStraightTop,  .speed = vs.speedXL(), .drop = true});
    MissionEnd();
}

void StageTen::Level2() {
    MissionHeader(0.25, 0.3, H(0.1));
    O1ToO3();
    O4();
    // O5: a second fridge train, a Nimbet on the last ball
    O5(H(0.55), vs.movementY_None());

    RandomStep(75, vs.screenHHalf());

    C1(DisappearBall(), vs.movementY_None(), vs.movementY_None());
    // C2: half a lens, a Nimbet and a prison alien among the balls
    C2(Nimbet(), vs.movementY_None(), vs.movementY_SnakeBig());
    C3ToC5();
    MissionEnd();
}

void StageTen::Level3() {
    MissionHeader(0.2, 0.25, H(0.1));
    O1ToO4();
    // O5: a second fridge train, a Nimbet and a refill Nimbet on the last ball
    O5(H(0.55), vs.movementY_None());
    Put({.y = To(H(0.55)), .piece = Refill(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});

    RandomStep(90, vs.screenHHalf());

    // C1: a lens of turning balls holding a Nimbet
    C1(DisappearBall(), vs.movementY_SnakeAlt(), vs.movementY_None());
    C2(Nimbet(), vs.movementY_SnakeAlt(), vs.movementY_SnakeBig());
    C3ToC5();
    MissionEnd();
}

void StageTen::Level4() {
    MissionHeader(0.15, 0.25, H(0.1));
    O1ToO4();
    O5ToO6();

    RandomStep(90, vs.screenHHalf());

    // C1: a lens of turning balls holding a Nimbet
    C1(DisappearBall(), vs.movementY_SnakeAlt(), vs.movementY_SnakeBig());
    C2ToC7();
    MissionEnd();
}

void StageTen::Level5() {
    MissionHeader(0.15, 0.25, H(0.1));
    O1ToO7();
    // O9 to O13: five weaving Nimbets, then four hole columns on one x
    O9ToO13(Nimbet());

    RandomStep(90, vs.screenHHalf());

    // C1: a lens of turning balls, a refill Nimbet at its tip, holding a Nimbet
    C1(Refill(), vs.movementY_SnakeAlt(), vs.movementY_SnakeBig());
    C2ToC7();
    C8(vs.movementY_SnakeAlt(), vs.movementY_Snake());
    MissionEnd();
}

void StageTen::Level6() {
    MissionHeader(0.15, 0.2, H(0.1));
    O1ToO7();
    // O9 to O13: TVs where mission 5 has Nimbets, then four hole columns on one x
    O9ToO13(Tv());

    RandomStep(90, vs.screenHHalf());

    // C1: a lens of turning balls, a prison alien at its tip, holding a Nimbet
    C1(Prison(), vs.movementY_SnakeAlt(), vs.movementY_SnakeBig());
    // C2: half a lens, a TV and a prison alien among the balls
    C2(Tv(), vs.movementY_SnakeAlt(), vs.movementY_SnakeBig());
    C3ToC7();
    C8(vs.movementY_Snake(), vs.movementY_SnakeAlt());
    // C9: the row's last five once more
    C8LastFive(vs.movementY_SnakeAlt(), vs.movementY_Snake());
    MissionEnd();
}

// clang-format on
