#include "gLevel/StageFifteen.h"

// clang-format off

// Kept unchanged by missions 5 and 6.
void StageFifteen::C1ToC11() {
    // C1: weaving cluster round a Nimbet
    C1(vs.movementY_Snake());
    // C3: a refill Nimbet and three stop signs
    Put({.x = To(W(1.2)),  .y = To(H(0.3)), .piece = Refill(),   .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(W(0.07)), .y = To(H(0.3)), .piece = StopSign(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(W(0.07)), .y = To(H(0.3)), .piece = StopSign(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(W(0.07)), .y = To(H(0.3)), .piece = StopSign(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_SnakeBig()});
    C4ToC6();
    // C7: weaving row at 0.23 H, back and on
    C7(vs.movementY_Snake());
    // C8: checker of gems and volcanoes
    Form({.x = To(W(2)), .formation = PatStageChecker, .speed = vs.speedXL(), .drop = true});
    C9ToC10();
    // C11: box near the top, box near the bottom
    Form({.x = To(W(2.1)), .formation = PatBoxUp,   .speed = vs.speedXL()});
    Form({.x = To(W(2.5)), .formation = PatBoxDown, .speed = vs.speedXL()});
}

// Kept unchanged by missions 3 and 4.
void StageFifteen::O1ToO9() {
    O1ToO6();
    // O7: cluster, back and on
    O7(W(2.5), W(0.05));
    // O8, O9: stack at 0.73 H, then weaving specials
    O8();
}

// Kept unchanged by missions 3 and 4.
void StageFifteen::C4ToC11() {
    C4ToC8();
    C9ToC10();
    // C11: box near the top
    Form({.x = To(W(2.8)), .formation = PatBoxUp, .speed = vs.speedXL()});
}

// Kept unchanged by missions 3, 4 and 5.
void StageFifteen::O1ToO6() {
    O1ToO5();
    // O6: three hole columns
    Form({.x = To(W(1.4)), .formation = PatNoAFullHHoleMid, .speed = vs.speedXL(), .drop = true});
    Form({.x = To(W(1.6)), .formation = PatNoAFullHHoleTop, .speed = vs.speedXL(), .drop = true});
    Form({.x = To(W(1.8)), .formation = PatNoAFullHHoleTop, .speed = vs.speedXL(), .drop = true});
}

// Kept unchanged by missions 1, 2, 3, 4, 5 and 6.
void StageFifteen::O1ToO5() {
    // O1: a gem, a volcano and the diagonal
    Put({                     .y = To(vs.disYM()), .piece = Gem(),     .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.9)),     .piece = Volcano(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Form({.x = By(vs.disXM()), .formation = PatDiagR, .speed = vs.speedXL()});
    // O2: gem pair
    Put({.x = To(W(1.9)),  .y = To(H(0.4)),  .piece = Gem(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(W(1.93)), .y = To(H(0.37)), .piece = Gem(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O3: cluster round a Nimbet
    Put({.x = To(W(2.5)),  .y = To(H(0.7)),  .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.67)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.05)), .y = To(H(0.68)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(W(0.05)), .y = To(H(0.7)),  .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.67)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O4: row along the bottom
    Form({.x = To(W(3)), .formation = PatStraightDown, .speed = vs.speedXL(), .drop = true});
    // O5: block of four at the bottom
    Put({.x = To(W(3.81)), .y = To(H(0.9)),  .piece = Gem(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.95)), .piece = Gem(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(W(3.85)), .y = To(H(0.9)),  .piece = Gem(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.95)), .piece = Gem(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Kept unchanged by missions 2, 3 and 4.
void StageFifteen::C4ToC8() {
    C4ToC6();
    // C7: row at 0.23 H, back and on
    C7(vs.movementY_None());
    // C8: scattered volcanoes
    Form({.x = To(W(2)), .formation = PatNoAScattered2, .speed = vs.speedXL(), .drop = true});
}

// Kept unchanged by missions 2 and 5.
void StageFifteen::O13ToO14() {
    O13(W(2.5));
    // O14: volcanoes and a refill Nimbet
    Put({.x = To(W(2.8)), .y = To(H(0.95)), .piece = Volcano(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({.x = By(W(0.1)), .y = To(H(0.95)), .piece = Volcano(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({                 .y = To(H(0.45)), .piece = Refill(),  .speed = vs.speedXL(), .rotation = -vs.rotateM(), .movement = vs.movementY_Snake()});
}

// Kept unchanged by missions 3 and 4.
void StageFifteen::O14ToO16() {
    // O14: five on one point
    O14(W(2.5));
    // O15: volcanoes and a refill Nimbet
    Put({.x = To(W(2.8)), .y = To(H(0.95)), .piece = Volcano(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({.x = By(W(0.1)), .y = To(H(0.95)), .piece = Volcano(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({                 .y = To(H(0.45)), .piece = Refill(),  .speed = vs.speedXL(), .rotation = -vs.rotateM(), .movement = vs.movementY_Snake()});
    // O16: traffic lights near the top
    Put({.x = To(W(2.6)), .y = To(H(0.05)), .piece = Traffic(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)), .y = To(H(0.05)), .piece = Traffic(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Kept unchanged by missions 3, 4, 5 and 6.
void StageFifteen::C9ToC10() {
    // C9: cluster stepping back
    C9(W(2.2));
    // C10: six volcanoes, low and high in turn
    Put({.x = To(W(2.6)),  .y = To(H(0.95)), .piece = Volcano(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({.x = By(W(0.13)), .y = To(H(0.8)),  .piece = Volcano(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({.x = By(W(0.13)), .y = To(H(0.95)), .piece = Volcano(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({.x = By(W(0.13)), .y = To(H(0.8)),  .piece = Volcano(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({.x = By(W(0.13)), .y = To(H(0.95)), .piece = Volcano(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({.x = By(W(0.13)), .y = To(H(0.8)),  .piece = Volcano(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
}

// A gem cluster stepping back round a Nimbet, then a weaving washing machine (missions 3 to 5).
void StageFifteen::ClusterAndWashingMac() {
    // O11: cluster stepping back
    Put({.x = To(W(2.5)),   .y = To(H(0.31)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-W(0.27)), .y = To(H(0.28)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-W(0.27)), .y = To(H(0.29)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({                   .y = To(H(0.31)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                   .y = To(H(0.28)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O12: washing machine
    Put({.x = To(W(3)), .y = To(H(0.8)), .piece = WashingMac(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
}

// Kept unchanged by missions 3, 4, 5 and 6.
void StageFifteen::O8() {
    // O8: stack at 0.73 H, then weaving specials
    Put({.x = To(W(2.6)),   .y = To(H(0.73)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-W(0.35)), .y = To(H(0.73)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                   .y = To(H(0.73)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({                   .y = To(H(0.73)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.05)),  .y = To(H(0.73)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXL(), .drop = true});
}

// Kept unchanged by missions 2, 3, 4, 5 and 6.
void StageFifteen::C4ToC6() {
    // C4: volcano grid
    Form({.x = To(W(2.3)), .formation = Pat32X2, .speed = vs.speedXL()});
    // C5: gem pair
    Put({.x = To(W(2.6)), .y = To(H(0.53)), .piece = Gem(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                 .y = To(H(0.56)), .piece = Gem(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C6: weaving specials
    Form({.x = To(W(1.8)), .formation = PatNoASnakeShoot, .speed = vs.speedXL(), .drop = true});
}

// As missions 5 and 6 place it, with the values that change between them.
void StageFifteen::O15ToO16(double x, double x2) {
    // O15: traffic lights near the top, then weaving specials
    Put({.x = To(x),      .y = To(H(0.05)), .piece = Traffic(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)), .y = To(H(0.05)), .piece = Traffic(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXL(), .drop = true});
    // O16: column of refill Nimbets, prison aliens and tvs
    Put({.x = To(x2), .y = To(H(0.14)), .piece = Refill(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({             .y = To(H(0.14)), .piece = Prison(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({             .y = To(H(0.86)), .piece = Refill(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({             .y = To(H(0.86)), .piece = Prison(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({             .y = To(H(0.3)),  .piece = Tv(),     .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({             .y = To(H(0.5)),  .piece = Tv(),     .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({             .y = To(H(0.7)),  .piece = Tv(),     .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// As missions 1, 2, 3, 4, 5 and 6 place it, with the values that change between them.
void StageFifteen::C1(int32_t movement) {
    Put({                  .y = To(H(0.4)),  .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = movement});
    Put({                  .y = To(H(0.37)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(W(0.05)), .y = To(H(0.38)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(W(0.05)), .y = To(H(0.4)),  .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(W(0.1)),  .y = To(H(0.37)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = movement});
    C2(W(1.7), H(0.67));
}

// As missions 2, 3, 4, 5 and 6 place it, with the values that change between them.
void StageFifteen::C7(int32_t movement) {
    Put({.x = To(W(2.1)),   .y = To(H(0.23)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = movement});
    Put({                   .y = To(H(0.23)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(-W(0.13)), .y = To(H(0.23)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = movement});
    Put({                   .y = To(H(0.23)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(W(0.1)),   .y = To(H(0.23)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = movement});
}

// As missions 1, 2, 3 and 4 place it, with the values that change between them.
void StageFifteen::O7(double x, double dx) {
    Put({.x = To(x),        .y = To(H(0.55)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-W(0.22)), .y = To(H(0.52)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(dx),       .y = To(H(0.53)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({                   .y = To(H(0.55)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-W(0.08)), .y = To(H(0.52)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// As missions 2, 5 and 6 place it, with the values that change between them.
void StageFifteen::O13(double x) {
    // O13: five on one point
    O14(x);
}

// As missions 2, 3, 4, 5 and 6 place it, with the values that change between them.
void StageFifteen::O14(double x) {
    Put({.x = To(x), .y = To(H(0.44)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({            .y = To(H(0.44)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({            .y = To(H(0.44)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({            .y = To(H(0.44)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({            .y = To(H(0.44)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// As missions 1, 2, 3, 4, 5 and 6 place it, with the values that change between them.
void StageFifteen::C9(double x) {
    Put({.x = To(x),        .y = To(H(0.55)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-W(0.22)), .y = To(H(0.52)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                   .y = To(H(0.53)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({                   .y = To(H(0.55)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                   .y = To(H(0.52)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// As missions 1, 2, 3, 4, 5 and 6 place it, with the values that change between them.
void StageFifteen::C2(double x, double y) {
    Put({.x = To(x),      .y = To(y), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)), .y = To(y), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                 .y = To(y), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)), .y = To(y), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)), .y = To(y), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// As missions 1 and 2 place it, with the values that change between them.
void StageFifteen::O8Of1(double x) {
    Put({.x = To(x),        .y = To(H(0.31)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-W(0.22)), .y = To(H(0.28)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-W(0.12)), .y = To(H(0.29)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({                   .y = To(H(0.31)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-W(0.08)), .y = To(H(0.28)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// As missions 3 and 4 place it, with the values that change between them.
void StageFifteen::C3(double x) {
    // C3: a refill Nimbet and three stop signs
    Put({.x = To(x),       .y = To(H(0.3)), .piece = Refill(),   .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(W(0.07)), .y = To(H(0.3)), .piece = StopSign(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(W(0.07)), .y = To(H(0.3)), .piece = StopSign(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(W(0.07)), .y = To(H(0.3)), .piece = StopSign(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_SnakeBig()});
    C4ToC11();
}

// Four fire balls W/25 apart at one height.
void StageFifteen::FireBallLine(double x, double y, int32_t movement) {
    Put({.x = To(x),       .y = To(y), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(W(0.04)), .y = To(y), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(W(0.04)), .y = To(y), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(W(0.04)), .y = To(y), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = movement});
}

// Five fire balls W/25 apart at 0.6 H.
void StageFifteen::FiveFireBalls(double x, int32_t movement) {
    FireBallLine(x, H(0.6), movement);
    Put({.x = By(W(0.04)), .y = To(H(0.6)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = movement});
}

void StageFifteen::Level1() {
    MissionHeader(0.35, 0.4, vs.disYM());
    O1ToO5();
    // O6: cluster stepping back
    O7(W(3), -W(0.12));
    // O7: row at 0.73 H
    C2(W(3.1), H(0.73));
    // O8: upper cluster stepping back
    O8Of1(W(3.8));
    // O9: line at 0.44 H stepping back
    Put({.x = To(W(4.5)),  .y = To(H(0.44)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.44)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-W(0.1)), .y = To(H(0.44)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(-W(0.1)), .y = To(H(0.44)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.44)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O10: volcanoes and a refill Nimbet
    Put({.x = To(W(4.7)), .y = To(H(0.9)),  .piece = Volcano(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({.x = By(W(0.1)), .y = To(H(0.9)),  .piece = Volcano(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({                 .y = To(H(0.45)), .piece = Refill(),  .speed = vs.speedXL(), .rotation = -vs.rotateM(), .movement = vs.movementY_Snake()});
    // O11: traffic lights near the top
    Put({.x = To(W(4.69)), .y = To(H(0.1)), .piece = Traffic(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)),  .y = To(H(0.1)), .piece = Traffic(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});

    RandomStep(25, H(0.4));

    C1(vs.movementY_None());
    // C3: volcano grid
    Form({.x = To(W(2.3)), .formation = Pat32X2, .speed = vs.speedXL()});
    // C4: gem pair
    Put({.x = To(W(2.6)), .y = To(H(0.53)), .piece = Gem(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                 .y = To(H(0.56)), .piece = Gem(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C5: row at 0.23 H
    C2(W(3.1), H(0.23));
    // C6: cluster stepping back
    C9(W(2.5));
    MissionEnd();
}

void StageFifteen::Level2() {
    MissionHeader(0.35, 0.36, vs.disYM());
    O1ToO5();
    // O6: hole column, open at mid-height
    Form({.x = To(W(1.4)), .formation = PatNoAFullHHoleMid, .speed = vs.speedXL(), .drop = true});
    // O7: cluster stepping back
    O7(W(3), -W(0.12));
    // O8: row at 0.73 H, back and on
    Put({.x = To(W(3.1)),  .y = To(H(0.73)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-W(0.3)), .y = To(H(0.73)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.05)), .y = To(H(0.73)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.73)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.05)), .y = To(H(0.73)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O9: weaving specials
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXL(), .drop = true});
    // O10: upper cluster stepping back
    O8Of1(W(2.5));
    // O11: washing machine
    Put({.x = To(W(3)), .y = To(H(0.8)), .piece = WashingMac(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O12: five fireballs
    FiveFireBalls(W(2.5), vs.movementY_SnakeBigAlt());
    O13ToO14();
    // O15: traffic lights near the top
    Put({.x = To(W(2.6)), .y = To(H(0.05)), .piece = Traffic(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)), .y = To(H(0.05)), .piece = Traffic(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});

    RandomStep(30, H(0.4));

    C1(vs.movementY_None());
    // C3: line of four stop signs
    Put({.x = To(W(1.2)),  .y = To(H(0.3)), .piece = StopSign(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(W(0.07)), .y = To(H(0.3)), .piece = StopSign(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(W(0.07)), .y = To(H(0.3)), .piece = StopSign(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(W(0.07)), .y = To(H(0.3)), .piece = StopSign(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_SnakeBig()});
    C4ToC8();
    // C9: cluster stepping back
    C9(W(3));
    MissionEnd();
}

void StageFifteen::Level3() {
    MissionHeader(0.3, 0.34, vs.disYM());
    O1ToO9();
    // O10: four fireballs
    FireBallLine(W(2.5), H(0.5), vs.movementY_None());
    // O11, O12: cluster stepping back, and the washing machine
    ClusterAndWashingMac();
    // O13: five fireballs
    FiveFireBalls(W(2.5), vs.movementY_SnakeAlt());
    O14ToO16();
    // O17: volcano diagonal, the box at its end
    Form({.x = To(W(3)), .formation = PatNoAFullHDiag2L, .speed = vs.speedXL()});
    Form({               .formation = PatBoxUp,          .speed = vs.speedXL()});

    RandomStep(30, H(0.4));

    C1(vs.movementY_None());
    C3(W(1.4));
    MissionEnd();
}

void StageFifteen::Level4() {
    MissionHeader(0.3, 0.34, vs.disYM());
    O1ToO9();
    // O10: four weaving fireballs
    FireBallLine(W(2.5), H(0.5), vs.movementY_SnakeBigAlt());
    // O11, O12: cluster stepping back, and the washing machine
    ClusterAndWashingMac();
    // O13: five fireballs
    FiveFireBalls(W(2.5), vs.movementY_SnakeBigAlt());
    O14ToO16();
    // O17: weaving specials at the second light, then the volcano diagonal with the box on its start
    Form({               .formation = PatNoASnakeShoot,  .speed = vs.speedXL(), .drop = true});
    Form({.x = To(W(2)), .formation = PatNoAFullHDiag2L, .speed = vs.speedXL(), .drop = true});
    Form({               .formation = PatBoxUp,          .speed = vs.speedXL()});

    RandomStep(30, H(0.4));

    C1(vs.movementY_None());
    C3(W(1.2));
    MissionEnd();
}

void StageFifteen::Level5() {
    MissionHeader(0.25, 0.3, vs.disYM());
    O1ToO6();
    // O7: cluster, back and on, and two tvs
    Put({.x = To(W(2.5)),   .y = To(H(0.55)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-W(0.22)), .y = To(H(0.52)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.05)),  .y = To(H(0.53)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({                   .y = To(H(0.55)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-W(0.08)), .y = To(H(0.52)), .piece = Gem(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                   .y = To(H(0.15)), .piece = Tv(),     .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                   .y = To(H(0.85)), .piece = Tv(),     .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    O8();
    // O9: four weaving fireballs
    FireBallLine(W(2.5), H(0.5), vs.movementY_SnakeBigAlt());
    // O10, O11: cluster stepping back, and the washing machine
    ClusterAndWashingMac();
    // O12: five weaving fireballs
    FiveFireBalls(W(2.5), vs.movementY_SnakeBigAlt());
    O13ToO14();
    O15ToO16(W(2.6), W(1.6));
    // O17: volcano diagonal with the box on its start
    Form({.x = To(W(2)), .formation = PatNoAFullHDiag2L, .speed = vs.speedXL(), .drop = true});
    Form({               .formation = PatBoxUp,          .speed = vs.speedXL()});

    RandomStep(30, H(0.4));

    C1ToC11();
    MissionEnd();
}

void StageFifteen::Level6() {
    MissionHeader(0.25, 0.3, vs.disYM());
    O1ToO5();
    // O6: four hole columns
    Form({.x = To(W(1.2)), .formation = PatNoAFullHHoleMid, .speed = vs.speedXL(), .drop = true});
    Form({.x = To(W(1.4)), .formation = PatNoAFullHHoleMid, .speed = vs.speedXL(), .drop = true});
    Form({.x = To(W(1.6)), .formation = PatNoAFullHHoleTop, .speed = vs.speedXL(), .drop = true});
    Form({.x = To(W(1.8)), .formation = PatNoAFullHHoleTop, .speed = vs.speedXL(), .drop = true});
    // O7: weaving gems, one of them turning, and three tvs
    Put({.x = To(W(2.5)),   .y = To(H(0.55)), .piece = Gem(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(-W(0.22)), .y = To(H(0.52)), .piece = Gem(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(W(0.05)),  .y = To(H(0.53)), .piece = Gem(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeBigAlt()});
    Put({                   .y = To(H(0.55)), .piece = Gem(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(-W(0.08)), .y = To(H(0.52)), .piece = Gem(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({                   .y = To(H(0.15)), .piece = Tv(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                   .y = To(H(0.55)), .piece = Tv(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                   .y = To(H(0.85)), .piece = Tv(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    O8();
    // O9: four weaving fireballs
    FireBallLine(W(1.7), H(0.5), vs.movementY_SnakeBigAlt());
    // O10: weaving gems stepping back, one of them turning
    Put({.x = To(W(1.8)),   .y = To(H(0.31)), .piece = Gem(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(-W(0.27)), .y = To(H(0.28)), .piece = Gem(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(-W(0.27)), .y = To(H(0.29)), .piece = Gem(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeBig()});
    Put({                   .y = To(H(0.31)), .piece = Gem(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({                   .y = To(H(0.28)), .piece = Gem(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    // O11: washing machine
    Put({.x = To(W(2)), .y = To(H(0.8)), .piece = WashingMac(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O12: five weaving fireballs
    FiveFireBalls(W(1.7), vs.movementY_SnakeBigAlt());
    O13(W(1.8));
    // O14: volcanoes and a refill Nimbet
    Put({.x = To(W(2)),   .y = To(H(0.95)), .piece = Volcano(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({.x = By(W(0.1)), .y = To(H(0.95)), .piece = Volcano(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({                 .y = To(H(0.45)), .piece = Refill(),  .speed = vs.speedXL(), .rotation = -vs.rotateM(), .movement = vs.movementY_Snake()});
    O15ToO16(W(1.8), W(1.3));
    // O17: volcano diagonal with the box on its start, a second box after it
    Form({.x = To(W(2)),   .formation = PatNoAFullHDiag2L, .speed = vs.speedXL(), .drop = true});
    Form({                 .formation = PatBoxUp,          .speed = vs.speedXL()});
    Form({.x = By(W(0.1)), .formation = PatBoxDown,        .speed = vs.speedXL()});

    RandomStep(30, H(0.4));

    C1ToC11();
    MissionEnd();
}

// clang-format on
