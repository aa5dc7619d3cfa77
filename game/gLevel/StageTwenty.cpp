#include "gLevel/StageTwenty.h"

// clang-format off

// Kept unchanged by missions 1 and 2.
void StageTwenty::G1ToG9() {
    G1();
    G2(vs.movementY_None(), vs.movementY_None());
    G3();
    G4(2 * vs.disYL(), vs.movementY_None());
    Put({.x = By(0.7 * vs.disXM()), .y = To(2 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    G5(Bulb());
    G6(2 * vs.disYL(), vs.movementY_None());
    G7ToG8();
    // G9: checker of attackers
    Form({.x = To(5 * vs.disXExL()), .formation = PatStageChecker, .speed = vs.speedXM()});
}

// Kept unchanged by missions 3, 4, 5 and 6 but for the last light bulb of G5.
void StageTwenty::G1ToG8(Piece lastOfG5) {
    G1();
    G2(vs.movementY_Snake(), vs.movementY_SnakeAlt());
    G3();
    G4(1.7 * vs.disYL(), vs.movementY_Snake());
    Put({.x = By(0.7 * vs.disXM()), .y = To(vs.screenHFull() - vs.disYS()), .piece = Nimbet(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    G5(lastOfG5);
    G6(1.7 * vs.disYL(), vs.movementY_Snake());
    G7ToG8();
}

// Kept unchanged by missions 3, 4 and 5.
void StageTwenty::G1ToG16() {
    G1ToG8(Bulb());
    // G9: checker of attackers
    Form({.x = To(5 * vs.disXExL()), .formation = PatStageChecker, .speed = vs.speedXM()});
    G16(8 * vs.disXExL());
}

// Kept unchanged by missions 4 and 5.
void StageTwenty::G1ToG29() {
    G1ToG16();
    G17(7 * vs.disXExL());
    G17FourMore();
    G18ToG20(8.3 * vs.disXExL(), 4 * vs.disXExL(), 13 * vs.disXExL());
    // G28: box opening upward, faster
    Form({.x = To(7.6 * vs.disXExL()), .formation = PatUpBox, .speed = vs.speedXL(), .drop = true});
    G29(7 * vs.disXExL(), -0.5 * vs.disXSS());
}

// Kept unchanged by missions 1, 2, 3, 4, 5 and 6.
void StageTwenty::G1() {
    // G1: four stacked traffic pairs, each with an attacker disXM to its right
    Put({                      .y = To(vs.disYM()),     .piece = Traffic(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                      .y = To(vs.disYM()),     .piece = Traffic(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),  .y = To(vs.disYM()),     .piece = Vorgak(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM()),  .y = To(3 * vs.disYM()), .piece = Traffic(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                      .y = To(3 * vs.disYM()), .piece = Traffic(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),  .y = To(3 * vs.disYM()), .piece = RoboE(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(-vs.disXM()), .y = To(5 * vs.disYM()), .piece = Traffic(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                      .y = To(5 * vs.disYM()), .piece = Traffic(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),  .y = To(5 * vs.disYM()), .piece = RoboE(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXM()),  .y = To(vs.disYM()),     .piece = Traffic(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                      .y = To(vs.disYM()),     .piece = Traffic(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),  .y = To(vs.disYM()),     .piece = Vorgak(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
}

// As every mission places it; missions 1 and 2 keep it still, the others weave it.
void StageTwenty::G2(int32_t upper, int32_t lower) {
    // G2: lattice of five columns, a Nimbet at the foot of the middle one; in each column the
    // upper of the two entries that are not attackers moves by `upper`, the lower by `lower`
    Put({.x = To(7 * vs.disXExL()), .y = To(vs.disYS()),       .piece = Bulb(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = upper});
    Put({                           .y = To(4.3 * vs.disYS()), .piece = RoboE(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                           .y = To(7.6 * vs.disYS()), .piece = Bulb(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = lower});
    Put({.x = By(vs.disXM()),       .y = To(0.9 * vs.disYL()), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = upper});
    Put({                           .y = To(2.3 * vs.disYL()), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = lower});
    Put({.x = By(vs.disXM()),       .y = To(vs.disYS()),       .piece = Vorgak(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({                           .y = To(4.3 * vs.disYS()), .piece = Bulb(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = upper});
    Put({                           .y = To(7.6 * vs.disYS()), .piece = Nimbet(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = lower});
    Put({.x = By(vs.disXM()),       .y = To(0.9 * vs.disYL()), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = upper});
    Put({                           .y = To(2.3 * vs.disYL()), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = lower});
    Put({.x = By(vs.disXM()),       .y = To(vs.disYS()),       .piece = Bulb(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = upper});
    Put({                           .y = To(4.3 * vs.disYS()), .piece = RoboE(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                           .y = To(7.6 * vs.disYS()), .piece = Bulb(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = lower});
}

// Kept unchanged by missions 1, 2, 3, 4, 5 and 6.
void StageTwenty::G3() {
    // G3: row of five Vorgaks, two pairs stacked
    Put({.x = To(6 * vs.disXExL()),  .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(1.5 * vs.disXM()),  .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({                            .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(1.35 * vs.disXM()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({                            .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
}

// As every mission places it, but for its last entry, which each caller places after it.
void StageTwenty::G4(double y, int32_t movement) {
    // G4: prison row, three stacked, the second Nimbet inside it
    Put({.x = To(5 * vs.disXExL()),  .y = To(y), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(vs.disXM()),        .y = To(y), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(-1.7 * vs.disXS()), .y = To(y), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(vs.disXM()),        .y = To(y), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(-vs.disXS()),       .y = To(y), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(0.7 * vs.disXM()),  .y = To(y), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(0.6 * vs.disXM()),  .y = To(y), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({                            .y = To(y), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({                            .y = To(y), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
}

// As every mission places it; mission 6 ends it with a Nimbet.
void StageTwenty::G5(Piece last) {
    // G5: four snaking light bulbs
    Put({.x = To(5 * vs.disXExL()), .y = To(vs.disYM()), .piece = Bulb(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                           .y = To(vs.disYM()), .piece = Bulb(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(0.5 * vs.disXM()), .y = To(vs.disYM()), .piece = Bulb(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(0.2 * vs.disXM()), .y = To(vs.disYM()), .piece = last,   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
}

// As every mission places it; missions 1 and 2 keep it still and lower.
void StageTwenty::G6(double y, int32_t movement) {
    // G6: second prison row, its first alien turning
    Put({.x = To(5.8 * vs.disXExL()), .y = To(y), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = movement});
    Put({.x = By(2 * vs.disXS()),     .y = To(y), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(2 * vs.disXS()),     .y = To(y), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(vs.disXS()),         .y = To(y), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(vs.disXS()),         .y = To(y), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(-vs.disXM()),        .y = To(y), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(vs.disXSS()),        .y = To(y), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(1.2 * vs.disXS()),   .y = To(y), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(1.2 * vs.disXS()),   .y = To(y), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(-0.8 * vs.disXS()),  .y = To(y), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
}

// Kept unchanged by missions 1, 2, 3, 4, 5 and 6.
void StageTwenty::G7ToG8() {
    // G7: box opening upward
    Form({.x = To(4 * vs.disXExL()), .formation = PatUpBox, .speed = vs.speedXM(), .drop = true});
    // G8: snaking specials
    Form({.x = To(7 * vs.disXExL()), .formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
}

// As missions 2, 3, 4, 5 and 6 place it, from their own anchor.
void StageTwenty::G16(double x) {
    // G16: row of five Vorgaks
    Put({.x = To(x),                .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(1.2 * vs.disXS()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(1.3 * vs.disXS()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(1.3 * vs.disXS()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
}

// As missions 2, 3, 4, 5 and 6 place it, from their own anchor.
void StageTwenty::G17(double x) {
    // G17: zigzag of five Nimbets
    Put({.x = To(x),                .y = To(H(0.5)),              .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(1.2 * vs.disXS()), .y = To(H(0.5) + vs.disYS()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),       .y = To(H(0.5)),              .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),       .y = To(H(0.5) + vs.disYS()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),       .y = To(H(0.5)),              .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Added by missions 4, 5 and 6 right after G17.
void StageTwenty::G17FourMore() {
    // G17 continued: the zigzag grows to nine Nimbets
    Put({.x = By(vs.disXS()),       .y = To(H(0.5) + vs.disYS()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),       .y = To(H(0.5)),              .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(H(0.5) + vs.disYS()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),       .y = To(H(0.5)),              .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// As missions 2, 3, 4, 5 and 6 place it, from their own anchors.
void StageTwenty::G18ToG20(double x18, double x19, double x20) {
    // G18: diagonal of roboE
    Form({.x = To(x18), .formation = PatNoAFullHDiag1L, .speed = vs.speedXM(), .drop = true});
    // G19: three roboE close together
    Put({.x = To(x19),         .y = To(vs.disYS()), .piece = RoboE(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXSS()), .y = To(vs.disYS()), .piece = RoboE(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXSS()), .y = To(vs.disYS()), .piece = RoboE(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // G20: fast diagonal far out
    Form({.x = To(x20), .formation = PatDiagL, .speed = vs.speedXExL()});
}

// As missions 4, 5 and 6 place it: the light bulbs after the first step by `step`.
void StageTwenty::G29(double x, double step) {
    // G29: a tv and spinning bulbs on the big snake
    Put({.x = To(x),           .y = To(vs.disYExL()), .piece = Tv(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(),    .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXSS()), .y = To(vs.disYExL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(step),        .y = To(vs.disYExL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(step),        .y = To(vs.disYExL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(step),        .y = To(vs.disYExL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(step),        .y = To(vs.disYExL()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = vs.movementY_SnakeBig()});
}

// As missions 4, 5 and 6 place it; from mission 5 the second light bulb stands wider and
// rides the other snake.
void StageTwenty::G30(double x, double secondStep, int32_t secondMovement) {
    // G30: a tv and spinning bulbs on the other big snake
    Put({.x = To(x),                 .y = To(vs.disYL()), .piece = Tv(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(),    .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXSS()),       .y = To(vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(secondStep),        .y = To(vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = secondMovement});
    Put({.x = By(0.2 * vs.disXSS()), .y = To(vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(0.2 * vs.disXSS()), .y = To(vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(0.2 * vs.disXSS()), .y = To(vs.disYL()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = vs.movementY_SnakeBigAlt()});
}

// As missions 5 and 6 place them, each column from its own anchor.
void StageTwenty::G31ToG35(double x31, double x32, double x33, double x34, double x35) {
    // G31: fast column of log, roboE and log
    Put({.x = To(x31), .y = To(0.7 * vs.disYL()),                           .piece = Log(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({              .y = To(0.7 * vs.disYL() + vs.disYS()),              .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({              .y = To(0.7 * vs.disYL() + vs.disYS() + vs.disYM()), .piece = Log(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // G32: fast column of roboE, sofa and roboE
    Put({.x = To(x32), .y = To(2 * vs.disYL()),                           .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({              .y = To(2 * vs.disYL() + vs.disYS()),              .piece = Sofa(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({              .y = To(2 * vs.disYL() + vs.disYS() + vs.disYM()), .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // G33: the same column
    Put({.x = To(x33), .y = To(1.6 * vs.disYL()),                           .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({              .y = To(1.6 * vs.disYL() + vs.disYS()),              .piece = Sofa(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({              .y = To(1.6 * vs.disYL() + vs.disYS() + vs.disYM()), .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // G34: the column slanting back
    Put({.x = To(x34),           .y = To(2.2 * vs.disYL()),                           .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(-2 * vs.disXM()), .y = To(2.2 * vs.disYL() + vs.disYS()),              .piece = Sofa(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-2 * vs.disXM()), .y = To(2.2 * vs.disYL() + vs.disYS() + vs.disYM()), .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // G35: the same column
    Put({.x = To(x35), .y = To(0.7 * vs.disYL()),                           .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({              .y = To(0.7 * vs.disYL() + vs.disYS()),              .piece = Sofa(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({              .y = To(0.7 * vs.disYL() + vs.disYS() + vs.disYM()), .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
}

// Kept unchanged by missions 1, 2, 3, 4, 5 and 6.
void StageTwenty::G10ToG12() {
    // G10: two top rows, from the random step's 1.2 W
    Form({                     .formation = PatStraightTop, .speed = vs.speedXM()});
    Form({.x = By(vs.disXM()), .formation = PatStraightTop, .speed = vs.speedXM()});
    // G11: fast stop-sign box
    Form({.x = To(9 * vs.disXExL()), .formation = PatBoxDown, .speed = vs.speedXExL(), .drop = true});
    // G12: two more top rows
    Form({.x = To(10 * vs.disXExL()), .formation = PatStraightTop, .speed = vs.speedXM()});
    Form({.x = By(vs.disXM()),        .formation = PatStraightTop, .speed = vs.speedXM()});
}

// Kept unchanged by missions 2, 3, 4, 5 and 6.
void StageTwenty::G10ToG24() {
    G10ToG12();
    // G13: refill Nimbet, faster
    Put({.x = To(3.8 * vs.disXExL()), .y = To(vs.screenHHalf() + vs.disYS()), .piece = Refill(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // G21: fast traffic and wheels around a Nimbet, running backwards
    Put({.x = To(9 * vs.disXExL()),    .y = To(vs.screenHHalf() + vs.disYS()),                    .piece = Traffic(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-1.4 * vs.disXS()),   .y = To(vs.screenHHalf() + vs.disYS() + 1.5 * vs.disYM()), .piece = Wheel(),   .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-1.4 * vs.disXExL()), .y = To(vs.screenHHalf() + vs.disYS() + 1.5 * vs.disYM()), .piece = Nimbet(),  .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),          .y = To(vs.screenHHalf() + vs.disYS()),                    .piece = Traffic(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-2 * vs.disXExL()),   .y = To(vs.screenHHalf() + vs.disYS() + 1.5 * vs.disYM()), .piece = Wheel(),   .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // G14: a Nimbet and three roboE, nearer
    G14(4 * vs.disXExL(), -0.5 * vs.disXM());
    // G15: two diagonals from one x
    Form({.x = To(6 * vs.disXExL()), .formation = PatDiagR,          .speed = vs.speedXM(), .drop = true});
    Form({                           .formation = PatNoAFullHDiag1L, .speed = vs.speedXM(), .drop = true});
    // G22: middle row
    Form({.x = To(6 * vs.disXExL()), .formation = PatStraightMid, .speed = vs.speedXM(), .drop = true});
    // G23: three hole columns stacked, fastest
    Form({.x = To(10 * vs.disXExL()), .formation = PatNoAFullHHoleMid, .speed = 1.3 * vs.speedXExL(), .drop = true});
    Form({                            .formation = PatNoAFullHHoleMid, .speed = 1.3 * vs.speedXExL(), .drop = true});
    Form({                            .formation = PatNoAFullHHoleMid, .speed = 1.3 * vs.speedXExL(), .drop = true});
    // G24: wall of seven
    Form({.x = To(5 * vs.disXExL()), .formation = Pat7WallStage, .speed = vs.speedXM(), .drop = true});
}

// Kept unchanged by missions 3 and 4.
void StageTwenty::G10ToG27() {
    G10ToG24();
    // G25: a roboE, and above it spinning light bulbs snaking to a Nimbet
    G25(1.25 * vs.disYL(), vs.movementY_Snake(), By(vs.disXSS()), Bulb(), Nimbet());
    // G26: the same line, higher, its Nimbet on the third bulb
    G26(0.75 * vs.disYM(), vs.movementY_Snake(), Bulb(), By(-vs.disXS()), Nimbet());
    // G27: the folded line, snaking to a Nimbet
    G27(2.15 * vs.disYL(), vs.movementY_Snake(), Bulb(), Nimbet());
}

// Kept unchanged by missions 5 and 6.
void StageTwenty::G10ToG26() {
    G10ToG24();
    // G25: the bulb line with a Nimbet on its second bulb
    G25(1.25 * vs.disYL(), vs.movementY_Snake(), Keep, Nimbet(), Nimbet());
    // G26: the same line, higher, a Nimbet for its third bulb and one on its last
    G26(0.75 * vs.disYM(), vs.movementY_Snake(), Nimbet(), Keep, Nimbet());
}

// As missions 1 and 2 and later place it: a Nimbet and three roboE.
void StageTwenty::G14(double x, double lastStep) {
    Put({.x = To(x),                 .y = To(vs.screenHHalf() + vs.disYS()),                    .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),        .y = To(vs.screenHHalf() + vs.disYS()),                    .piece = RoboE(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(-1.3 * vs.disXM()), .y = To(vs.screenHHalf() + vs.disYS() - 1.4 * vs.disYS()), .piece = RoboE(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(lastStep),          .y = To(vs.screenHHalf() + vs.disYS() + 1.4 * vs.disYS()), .piece = RoboE(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
}

// As missions 2 to 6 place it: a roboE at 1.5 disYL, then six spinning entries at height y; the
// step to the third light bulb, and what stands for the third and the last, change.
void StageTwenty::G25(double y, int32_t movement, Step thirdStep, Piece third, Piece last) {
    Put({.x = To(6 * vs.disXExL()), .y = To(1.5 * vs.disYL()), .piece = RoboE(), .speed = vs.speedXM(), .rotation = vs.rotateNo(),    .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXSS()),      .y = To(y),                .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = movement});
    Put({.x = By(vs.disXSS()),      .y = To(y),                .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = movement});
    Put({.x = thirdStep,            .y = To(y),                .piece = third,   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = movement});
    Put({.x = By(vs.disXSS()),      .y = To(y),                .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = movement});
    Put({.x = By(vs.disXSS()),      .y = To(y),                .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = movement});
    Put({.x = By(vs.disXSS()),      .y = To(y),                .piece = last,    .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = movement});
}

// As missions 2 to 6 place it: a roboE at disYM, then six spinning entries at height y; what
// stands for the third light bulb, the step to the last and what stands for it change.
void StageTwenty::G26(double y, int32_t movement, Piece third, Step lastStep, Piece last) {
    Put({.x = To(6.5 * vs.disXExL()), .y = To(vs.disYM()), .piece = RoboE(), .speed = vs.speedXM(), .rotation = vs.rotateNo(),    .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXSS()),        .y = To(y),          .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = movement});
    Put({.x = By(vs.disXSS()),        .y = To(y),          .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = movement});
    Put({.x = By(vs.disXSS()),        .y = To(y),          .piece = third,   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = movement});
    Put({.x = By(vs.disXSS()),        .y = To(y),          .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = movement});
    Put({.x = By(vs.disXSS()),        .y = To(y),          .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = movement});
    Put({.x = lastStep,               .y = To(y),          .piece = last,    .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = movement});
}

// As missions 2 to 5 place it: a roboE at 2.4 disYL, then six spinning entries folding back at
// height y; what stands for the third light bulb and for the last changes. Mission 6 unfolds it.
void StageTwenty::G27(double y, int32_t movement, Piece third, Piece last) {
    Put({.x = To(6 * vs.disXExL()), .y = To(2.4 * vs.disYL()), .piece = RoboE(), .speed = vs.speedXM(), .rotation = vs.rotateNo(),    .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXSS()),      .y = To(y),                .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = movement});
    Put({.x = By(-vs.disXM()),      .y = To(y),                .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = movement});
    Put({.x = By(vs.disXSS()),      .y = To(y),                .piece = third,   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = movement});
    Put({.x = By(vs.disXSS()),      .y = To(y),                .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = movement});
    Put({.x = By(-vs.disXM()),      .y = To(y),                .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = movement});
    Put({.x = By(-vs.disXSS()),     .y = To(y),                .piece = last,    .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = movement});
}

// As missions 4, 5 and 6 place it, with the values that change between them.
void StageTwenty::G36(double x, double speed) {
    // G36: wave of traffic with six spinning Nimbets
    Put({.x = To(x),          .y = To(2 * vs.disYL()),                  .piece = Traffic(), .speed = speed, .rotation = vs.rotateNo(),    .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(2 * vs.disYL() + vs.disYM()),     .piece = Nimbet(),  .speed = speed, .rotation = 3 * vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(2 * vs.disYL() + 2 * vs.disYM()), .piece = Traffic(), .speed = speed, .rotation = vs.rotateNo(),    .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(2 * vs.disYL() + vs.disYM()),     .piece = Nimbet(),  .speed = speed, .rotation = 3 * vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(2 * vs.disYL()),                  .piece = Traffic(), .speed = speed, .rotation = vs.rotateNo(),    .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(2 * vs.disYL() - vs.disYM()),     .piece = Nimbet(),  .speed = speed, .rotation = 3 * vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(2 * vs.disYL()),                  .piece = Traffic(), .speed = speed, .rotation = vs.rotateNo(),    .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(2 * vs.disYL() + vs.disYM()),     .piece = Nimbet(),  .speed = speed, .rotation = 3 * vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(2 * vs.disYL() + 2 * vs.disYM()), .piece = Traffic(), .speed = speed, .rotation = vs.rotateNo(),    .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(2 * vs.disYL() + vs.disYM()),     .piece = Nimbet(),  .speed = speed, .rotation = 3 * vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(2 * vs.disYL()),                  .piece = Traffic(), .speed = speed, .rotation = vs.rotateNo(),    .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(2 * vs.disYL() - vs.disYM()),     .piece = Nimbet(),  .speed = speed, .rotation = 3 * vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(2 * vs.disYL() - 2 * vs.disYM()), .piece = Traffic(), .speed = speed, .rotation = vs.rotateNo(),    .movement = vs.movementY_None()});
}

// As missions 4, 5 and 6 place it, with the values that change between them.
void StageTwenty::G37(double x, double step) {
    // G37: row of eight Vorgaks
    Put({.x = To(x),    .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(step), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(step), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(step), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(step), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(step), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(step), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(step), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
}

// Mission 6's row of ten, placed as G37 and again as G43.
void StageTwenty::G37OfTen(double x, double step) {
    G37(x, step);
    Put({.x = By(step), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(step), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
}

// As missions 5 and 6 place it; mission 6 swaps the refill Nimbet and the prison alien.
void StageTwenty::G38(double x, double speed, Piece third, Piece fifth) {
    // G38: snaking zigzag of every regular and universe obstacle
    Put({.x = To(x),          .y = To(vs.disYL()),                  .piece = Bulb(),       .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()), .y = To(vs.disYL() + vs.disYS()),     .piece = TissueBox(),  .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()), .y = To(vs.disYL() + 2 * vs.disYS()), .piece = third,        .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()), .y = To(vs.disYL() + 3 * vs.disYS()), .piece = FireBall(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()), .y = To(vs.disYL() + 4 * vs.disYS()), .piece = fifth,        .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()), .y = To(vs.disYL() + 3 * vs.disYS()), .piece = Log(),        .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()), .y = To(vs.disYL() + 2 * vs.disYS()), .piece = Wheel(),      .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()), .y = To(vs.disYL() + vs.disYS()),     .piece = StopSign(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()), .y = To(vs.disYL()),                  .piece = Asteroid(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()), .y = To(vs.disYL() - vs.disYS()),     .piece = Tv(),         .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()), .y = To(vs.disYL() - 2 * vs.disYS()), .piece = Traffic(),    .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()), .y = To(vs.disYL() - vs.disYS()),     .piece = Sofa(),       .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()), .y = To(vs.disYL()),                  .piece = WashingMac(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()), .y = To(vs.disYL() + vs.disYS()),     .piece = Fridge(),     .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()), .y = To(vs.disYL()),                  .piece = Nimbet(),     .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
}

void StageTwenty::Level1() {
    MissionHeader(0.3, 0.3, vs.disYM());
    G1ToG9();

    RandomStep(35);

    G10ToG12();
    // G13: refill Nimbet
    Put({.x = To(3.8 * vs.disXExL()), .y = To(vs.screenHHalf() + vs.disYS()), .piece = Refill(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // G14: a Nimbet and three roboE
    G14(9 * vs.disXExL(), -vs.disXM());
    // G15: two diagonals from one x
    Form({.x = To(8 * vs.disXExL()), .formation = PatDiagR,          .speed = vs.speedXM(), .drop = true});
    Form({                           .formation = PatNoAFullHDiag1L, .speed = vs.speedXM(), .drop = true});
    MissionEnd();
}

void StageTwenty::Level2() {
    MissionHeader(0.3, 0.3, vs.disYM());
    G1ToG9();
    G16(8 * vs.disXExL());
    G17(7 * vs.disXExL());
    G18ToG20(8.3 * vs.disXExL(), 7 * vs.disXExL(), 13 * vs.disXExL());

    RandomStep(45);

    G10ToG24();
    // G25: a roboE and a line of six spinning light bulbs
    G25(1.5 * vs.disYL(), vs.movementY_None(), By(vs.disXSS()), Bulb(), Bulb());
    // G26: the same line, higher
    G26(vs.disYM(), vs.movementY_None(), Bulb(), By(vs.disXSS()), Bulb());
    // G27: the line folded back, low
    G27(2.4 * vs.disYL(), vs.movementY_None(), Bulb(), Bulb());
    MissionEnd();
}

void StageTwenty::Level3() {
    MissionHeader(0.3, 0.3, vs.disYM());
    G1ToG16();
    G17(7 * vs.disXExL());
    G18ToG20(8.3 * vs.disXExL(), 7 * vs.disXExL(), 13 * vs.disXExL());

    RandomStep(45);

    G10ToG27();
    MissionEnd();
}

void StageTwenty::Level4() {
    MissionHeader(0.25, 0.25, vs.disYM());
    G1ToG29();
    G30(7 * vs.disXExL(), 0.2 * vs.disXSS(), vs.movementY_SnakeBigAlt());
    // G31: fast column of log, sofa and log
    Put({.x = To(8 * vs.disXExL()), .y = To(0.7 * vs.disYL()),                           .piece = Log(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(0.7 * vs.disYL() + vs.disYS()),              .piece = Sofa(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(0.7 * vs.disYL() + vs.disYS() + vs.disYM()), .piece = Log(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // G32: the same column
    Put({.x = To(9 * vs.disXExL()), .y = To(2 * vs.disYL()),                           .piece = Log(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(2 * vs.disYL() + vs.disYS()),              .piece = Sofa(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(2 * vs.disYL() + vs.disYS() + vs.disYM()), .piece = Log(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // G33: the same column
    Put({.x = To(10 * vs.disXExL()), .y = To(1.6 * vs.disYL()),                           .piece = Log(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                            .y = To(1.6 * vs.disYL() + vs.disYS()),              .piece = Sofa(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                            .y = To(1.6 * vs.disYL() + vs.disYS() + vs.disYM()), .piece = Log(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // G34: the column slanting back
    Put({.x = To(11 * vs.disXExL()), .y = To(2.2 * vs.disYL()),                           .piece = Log(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-2 * vs.disXM()),   .y = To(2.2 * vs.disYL() + vs.disYS()),              .piece = Sofa(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-2 * vs.disXM()),   .y = To(2.2 * vs.disYL() + vs.disYS() + vs.disYM()), .piece = Log(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // G35: the same column
    Put({.x = To(9.5 * vs.disXExL()), .y = To(0.7 * vs.disYL()),                           .piece = Log(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                             .y = To(0.7 * vs.disYL() + vs.disYS()),              .piece = Sofa(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                             .y = To(0.7 * vs.disYL() + vs.disYS() + vs.disYM()), .piece = Log(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});

    RandomStep(50);

    G10ToG27();
    G36(6 * vs.disXExL(), vs.speedXM());
    // G37: far out
    G37(12 * vs.disXExL(), vs.disXS());
    MissionEnd();
}

void StageTwenty::Level5() {
    MissionHeader(0.25, 0.25, vs.disYM());
    G1ToG29();
    G30(7 * vs.disXExL(), vs.disXSS(), vs.movementY_SnakeBig());
    G31ToG35(8 * vs.disXExL(), 9 * vs.disXExL(), 10 * vs.disXExL(), 11 * vs.disXExL(), 9.5 * vs.disXExL());

    RandomStep(55);

    G10ToG26();
    // G27: the folded line, a Nimbet for its third bulb
    G27(2.15 * vs.disYL(), vs.movementY_Snake(), Nimbet(), Nimbet());
    G36(6 * vs.disXExL(), vs.speedXM());
    // G37: nearer and spread out
    G37(4 * vs.disXExL(), vs.disXM());
    G38(8 * vs.disXExL(), vs.speedXM(), Prison(), Refill());
    MissionEnd();
}

void StageTwenty::Level6() {
    MissionHeader(0.2, 0.25, vs.disYM());
    // G5 ends with a Nimbet
    G1ToG8(Nimbet());
    // G9: checker of attackers, nearer
    Form({.x = To(4.5 * vs.disXExL()), .formation = PatStageChecker, .speed = vs.speedXM()});
    G16(7 * vs.disXExL());
    G17(6 * vs.disXExL());
    G17FourMore();
    G18ToG20(6.3 * vs.disXExL(), 3.6 * vs.disXExL(), 10 * vs.disXExL());
    // G28: box opening upward, faster
    Form({.x = To(6.6 * vs.disXExL()), .formation = PatUpBox, .speed = vs.speedXL(), .drop = true});
    // G29: stepping forward
    G29(6 * vs.disXExL(), 0.5 * vs.disXSS());
    G30(6 * vs.disXExL(), vs.disXSS(), vs.movementY_SnakeBig());
    G31ToG35(7 * vs.disXExL(), 8 * vs.disXExL(), 9 * vs.disXExL(), 10 * vs.disXExL(), 8.5 * vs.disXExL());
    // G39: snaking specials, faster
    Form({.x = To(5 * vs.disXExL()), .formation = PatNoASnakeShoot, .speed = vs.speedXL(), .drop = true});
    // G40: fastest wall of three, far out
    Form({.x = To(14 * vs.disXExL()), .formation = Pat3WallF, .speed = 1.5 * vs.speedXExL(), .drop = true});
    // G41: another, farther
    Form({.x = To(16 * vs.disXExL()), .formation = Pat3WallF, .speed = 1.5 * vs.speedXExL(), .drop = true});
    // G42: three-two crossing
    Form({.x = To(4.5 * vs.disXExL()), .formation = Pat32X2, .speed = vs.speedXL()});

    RandomStep(55);

    G10ToG26();
    // G27: the line unfolded into three stacks
    Put({.x = To(6 * vs.disXExL()), .y = To(2.4 * vs.disYL()),  .piece = RoboE(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(),    .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXSS()),      .y = To(2.15 * vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({                           .y = To(2.15 * vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()),      .y = To(2.15 * vs.disYL()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()),      .y = To(2.15 * vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({                           .y = To(2.15 * vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({                           .y = To(2.15 * vs.disYL()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    // G36: faster
    G36(9 * vs.disXExL(), vs.speedXL() + vs.speedXSS());
    // G37: ten Vorgaks, spread wider
    G37OfTen(3.6 * vs.disXExL(), vs.disXM() + vs.disXSS());
    // G38: faster, the refill Nimbet and the prison alien swapped
    G38(9 * vs.disXExL(), vs.speedXL() + vs.speedXSS(), Refill(), Prison());
    // G43: G37's row from 5 disXExL
    G37OfTen(5 * vs.disXExL(), vs.disXM() + vs.disXSS());
    // G44: middle row, faster
    Form({.x = To(6 * vs.disXExL()), .formation = PatStraightMid, .speed = vs.speedXL() + vs.speedXSS(), .drop = true});
    // G45: stop-sign box
    Form({.x = To(7 * vs.disXExL()), .formation = PatBoxDown, .speed = vs.speedXL() + vs.speedXSS(), .drop = true});
    // G46: middle row
    Form({.x = To(8 * vs.disXExL()), .formation = PatStraightMid, .speed = vs.speedXL() + vs.speedXSS(), .drop = true});
    // G47: column of three roboE
    Put({.x = To(4.5 * vs.disXExL()), .y = To(2.4 * vs.disYL()),              .piece = RoboE(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                             .y = To(2.4 * vs.disYL() - vs.disYS()), .piece = RoboE(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                             .y = To(2.4 * vs.disYL() + vs.disYM()), .piece = RoboE(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    MissionEnd();
}

// clang-format on
