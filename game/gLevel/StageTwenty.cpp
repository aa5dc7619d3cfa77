#include "gLevel/StageTwenty.h"

// clang-format off

// Kept unchanged by missions 4 and 5.
void StageTwenty::G1ToG29() {
    G1ToG16();
    // G17: zigzag of nine Nimbets
    Put({.x = To(7 * vs.disXExL()), .y = To(H(0.5)),              .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(1.2 * vs.disXS()), .y = To(H(0.5) + vs.disYS()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),       .y = To(H(0.5)),              .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),       .y = To(H(0.5) + vs.disYS()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),       .y = To(H(0.5)),              .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),       .y = To(H(0.5) + vs.disYS()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),       .y = To(H(0.5)),              .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(H(0.5) + vs.disYS()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),       .y = To(H(0.5)),              .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    G18ToG20(4 * vs.disXExL());
    // G28: box opening upward, faster
    Form({.x = To(7.6 * vs.disXExL()), .formation = PatUpBox, .speed = vs.speedXL(), .drop = true});
    // G29: a tv and spinning bulbs on the big snake, stepping back to a Nimbet
    G29(vs.disYExL(), vs.movementY_SnakeBig(), -0.5 * vs.disXSS());
}

// Kept unchanged by missions 3, 4 and 5.
void StageTwenty::G1ToG16() {
    G1ToG4();
    // G5: four snaking light bulbs
    G5(Bulb());
    // G9: checker of attackers
    Form({.x = To(5 * vs.disXExL()), .formation = PatStageChecker, .speed = vs.speedXM()});
    G16(8 * vs.disXExL());
}

// Kept unchanged by missions 1 and 2.
void StageTwenty::G1ToG9() {
    G1();
    // G2: lattice of five columns, a Nimbet at the foot of the middle one
    Put({.x = To(7 * vs.disXExL()), .y = To(vs.disYS()),       .piece = Bulb(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(4.3 * vs.disYS()), .piece = RoboE(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                           .y = To(7.6 * vs.disYS()), .piece = Bulb(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),       .y = To(0.9 * vs.disYL()), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(2.3 * vs.disYL()), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),       .y = To(vs.disYS()),       .piece = Vorgak(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({                           .y = To(4.3 * vs.disYS()), .piece = Bulb(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(7.6 * vs.disYS()), .piece = Nimbet(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),       .y = To(0.9 * vs.disYL()), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(2.3 * vs.disYL()), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),       .y = To(vs.disYS()),       .piece = Bulb(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(4.3 * vs.disYS()), .piece = RoboE(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                           .y = To(7.6 * vs.disYS()), .piece = Bulb(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    G3();
    // G4: prison row, three stacked, the second Nimbet inside it
    Put({.x = To(5 * vs.disXExL()),  .y = To(2 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),        .y = To(2 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-1.7 * vs.disXS()), .y = To(2 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),        .y = To(2 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),       .y = To(2 * vs.disYL()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(0.7 * vs.disXM()),  .y = To(2 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(0.6 * vs.disXM()),  .y = To(2 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                            .y = To(2 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                            .y = To(2 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(0.7 * vs.disXM()),  .y = To(2 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // G5: four snaking light bulbs
    Put({.x = To(5 * vs.disXExL()), .y = To(vs.disYM()), .piece = Bulb(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                           .y = To(vs.disYM()), .piece = Bulb(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(0.5 * vs.disXM()), .y = To(vs.disYM()), .piece = Bulb(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(0.2 * vs.disXM()), .y = To(vs.disYM()), .piece = Bulb(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // G6: second prison row, its first alien turning
    Put({.x = To(5.8 * vs.disXExL()), .y = To(2 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(2 * vs.disXS()),     .y = To(2 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(2 * vs.disXS()),     .y = To(2 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),         .y = To(2 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),         .y = To(2 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),        .y = To(2 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),        .y = To(2 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(1.2 * vs.disXS()),   .y = To(2 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(1.2 * vs.disXS()),   .y = To(2 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-0.8 * vs.disXS()),  .y = To(2 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // G7: box opening upward
    Form({.x = To(4 * vs.disXExL()), .formation = PatUpBox, .speed = vs.speedXM(), .drop = true});
    // G8: snaking specials
    Form({.x = To(7 * vs.disXExL()), .formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
    // G9: checker of attackers
    Form({.x = To(5 * vs.disXExL()), .formation = PatStageChecker, .speed = vs.speedXM()});
}

// Kept unchanged by missions 3 and 4.
void StageTwenty::G10ToG27() {
    G10ToG24();
    // G25: a roboE, and above it spinning light bulbs snaking to a Nimbet
    Put({.x = To(6 * vs.disXExL()), .y = To(1.5 * vs.disYL()),  .piece = RoboE(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(),    .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXSS()),      .y = To(1.25 * vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()),      .y = To(1.25 * vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()),      .y = To(1.25 * vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()),      .y = To(1.25 * vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()),      .y = To(1.25 * vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()),      .y = To(1.25 * vs.disYL()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    // G26: the same line, higher, its Nimbet on the third bulb
    Put({.x = To(6.5 * vs.disXExL()), .y = To(vs.disYM()),        .piece = RoboE(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(),    .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXSS()),        .y = To(0.75 * vs.disYM()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()),        .y = To(0.75 * vs.disYM()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()),        .y = To(0.75 * vs.disYM()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()),        .y = To(0.75 * vs.disYM()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()),        .y = To(0.75 * vs.disYM()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXS()),        .y = To(0.75 * vs.disYM()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    // G27: the folded line, snaking to a Nimbet
    Put({.x = To(6 * vs.disXExL()), .y = To(2.4 * vs.disYL()),  .piece = RoboE(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(),    .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXSS()),      .y = To(2.15 * vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXM()),      .y = To(2.15 * vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()),      .y = To(2.15 * vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()),      .y = To(2.15 * vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXM()),      .y = To(2.15 * vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXSS()),     .y = To(2.15 * vs.disYL()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
}

// Kept unchanged by missions 5 and 6.
void StageTwenty::G10ToG26() {
    G10ToG24();
    // G25: the bulb line with a Nimbet on its second bulb
    Put({.x = To(6 * vs.disXExL()), .y = To(1.5 * vs.disYL()),  .piece = RoboE(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(),    .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXSS()),      .y = To(1.25 * vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()),      .y = To(1.25 * vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({                           .y = To(1.25 * vs.disYL()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()),      .y = To(1.25 * vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()),      .y = To(1.25 * vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()),      .y = To(1.25 * vs.disYL()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    // G26: the same line, higher, a Nimbet for its third bulb and one on its last
    Put({.x = To(6.5 * vs.disXExL()), .y = To(vs.disYM()),        .piece = RoboE(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(),    .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXSS()),        .y = To(0.75 * vs.disYM()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()),        .y = To(0.75 * vs.disYM()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()),        .y = To(0.75 * vs.disYM()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()),        .y = To(0.75 * vs.disYM()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()),        .y = To(0.75 * vs.disYM()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({                             .y = To(0.75 * vs.disYM()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
}

// Kept unchanged by missions 3, 4, 5 and 6.
void StageTwenty::G1ToG4() {
    G1();
    // G2: the lattice weaving, upper of each pair Snake, lower SnakeAlt
    Put({.x = To(7 * vs.disXExL()), .y = To(vs.disYS()),       .piece = Bulb(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                           .y = To(4.3 * vs.disYS()), .piece = RoboE(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                           .y = To(7.6 * vs.disYS()), .piece = Bulb(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),       .y = To(0.9 * vs.disYL()), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                           .y = To(2.3 * vs.disYL()), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),       .y = To(vs.disYS()),       .piece = Vorgak(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({                           .y = To(4.3 * vs.disYS()), .piece = Bulb(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                           .y = To(7.6 * vs.disYS()), .piece = Nimbet(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),       .y = To(0.9 * vs.disYL()), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                           .y = To(2.3 * vs.disYL()), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),       .y = To(vs.disYS()),       .piece = Bulb(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                           .y = To(4.3 * vs.disYS()), .piece = RoboE(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                           .y = To(7.6 * vs.disYS()), .piece = Bulb(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    G3();
    // G4: the prison row higher and snaking, its last alien a Nimbet near the bottom edge
    Put({.x = To(5 * vs.disXExL()),  .y = To(1.7 * vs.disYL()),              .piece = Prison(), .speed = vs.speedXM(),                 .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),        .y = To(1.7 * vs.disYL()),              .piece = Prison(), .speed = vs.speedXM(),                 .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-1.7 * vs.disXS()), .y = To(1.7 * vs.disYL()),              .piece = Prison(), .speed = vs.speedXM(),                 .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),        .y = To(1.7 * vs.disYL()),              .piece = Prison(), .speed = vs.speedXM(),                 .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXS()),       .y = To(1.7 * vs.disYL()),              .piece = Nimbet(), .speed = vs.speedXM(),                 .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(0.7 * vs.disXM()),  .y = To(1.7 * vs.disYL()),              .piece = Prison(), .speed = vs.speedXM(),                 .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(0.6 * vs.disXM()),  .y = To(1.7 * vs.disYL()),              .piece = Prison(), .speed = vs.speedXM(),                 .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                            .y = To(1.7 * vs.disYL()),              .piece = Prison(), .speed = vs.speedXM(),                 .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                            .y = To(1.7 * vs.disYL()),              .piece = Prison(), .speed = vs.speedXM(),                 .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(0.7 * vs.disXM()),  .y = To(vs.screenHFull() - vs.disYS()), .piece = Nimbet(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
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
    Put({.x = To(4 * vs.disXExL()),  .y = To(vs.screenHHalf() + vs.disYS()),                    .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),        .y = To(vs.screenHHalf() + vs.disYS()),                    .piece = RoboE(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(-1.3 * vs.disXM()), .y = To(vs.screenHHalf() + vs.disYS() - 1.4 * vs.disYS()), .piece = RoboE(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(-0.5 * vs.disXM()), .y = To(vs.screenHHalf() + vs.disYS() + 1.4 * vs.disYS()), .piece = RoboE(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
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

// Kept unchanged by missions 3, 4, 5 and 6.
void StageTwenty::G6ToG8() {
    // G6: the second prison row higher and snaking
    Put({.x = To(5.8 * vs.disXExL()), .y = To(1.7 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = By(2 * vs.disXS()),     .y = To(1.7 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(2 * vs.disXS()),     .y = To(1.7 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),         .y = To(1.7 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),         .y = To(1.7 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXM()),        .y = To(1.7 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()),        .y = To(1.7 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(1.2 * vs.disXS()),   .y = To(1.7 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(1.2 * vs.disXS()),   .y = To(1.7 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-0.8 * vs.disXS()),  .y = To(1.7 * vs.disYL()), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // G7: box opening upward
    Form({.x = To(4 * vs.disXExL()), .formation = PatUpBox, .speed = vs.speedXM(), .drop = true});
    // G8: snaking specials
    Form({.x = To(7 * vs.disXExL()), .formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
}

// Kept unchanged by missions 2 and 3.
void StageTwenty::G17ToG20() {
    // G17: zigzag of five Nimbets
    Put({.x = To(7 * vs.disXExL()), .y = To(H(0.5)),              .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(1.2 * vs.disXS()), .y = To(H(0.5) + vs.disYS()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),       .y = To(H(0.5)),              .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),       .y = To(H(0.5) + vs.disYS()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),       .y = To(H(0.5)),              .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    G18ToG20(7 * vs.disXExL());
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

// Kept unchanged by missions 1, 2, 3, 4, 5 and 6.
void StageTwenty::G3() {
    // G3: row of five Vorgaks, two pairs stacked
    Put({.x = To(6 * vs.disXExL()),  .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(1.5 * vs.disXM()),  .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({                            .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(1.35 * vs.disXM()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({                            .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
}

// As missions 4, 5 and 6 place it, with the values that change between them.
void StageTwenty::G36(double x, double speed) {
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

// As missions 4 and 5 place it, with the values that change between them.
void StageTwenty::G37(double x, double dx) {
    Put({.x = To(x),  .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(dx), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(dx), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(dx), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(dx), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(dx), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(dx), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(dx), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
}

// As missions 2, 3, 4 and 5 place it, with the values that change between them.
void StageTwenty::G18ToG20(double x) {
    G18ToG20Of2(8.3 * vs.disXExL(), x, 13 * vs.disXExL());
}

// As missions 2, 3, 4, 5 and 6 place it, with the values that change between them.
void StageTwenty::G18ToG20Of2(double x, double x2, double x3) {
    // G18: diagonal of roboE
    Form({.x = To(x), .formation = PatNoAFullHDiag1L, .speed = vs.speedXM(), .drop = true});
    // G19: three roboE close together
    Put({.x = To(x2),          .y = To(vs.disYS()), .piece = RoboE(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXSS()), .y = To(vs.disYS()), .piece = RoboE(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXSS()), .y = To(vs.disYS()), .piece = RoboE(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // G20: fast diagonal far out
    Form({.x = To(x3), .formation = PatDiagL, .speed = vs.speedXExL()});
}

// As missions 4 and 5 place it, with the values that change between them.
void StageTwenty::G29(double y, int32_t movement, double dx) {
    Put({.x = To(7 * vs.disXExL()), .y = To(y), .piece = Tv(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(),    .movement = movement});
    Put({.x = By(vs.disXSS()),      .y = To(y), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = movement});
    Put({.x = By(dx),               .y = To(y), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = movement});
    Put({.x = By(dx),               .y = To(y), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = movement});
    Put({.x = By(dx),               .y = To(y), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = movement});
    Put({.x = By(dx),               .y = To(y), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = movement});
}

// As missions 3, 4, 5 and 6 place it, with the values that change between them.
void StageTwenty::G5(Piece piece) {
    Put({.x = To(5 * vs.disXExL()), .y = To(vs.disYM()), .piece = Bulb(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                           .y = To(vs.disYM()), .piece = Bulb(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(0.5 * vs.disXM()), .y = To(vs.disYM()), .piece = Bulb(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(0.2 * vs.disXM()), .y = To(vs.disYM()), .piece = piece,  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    G6ToG8();
}

// As missions 2, 3, 4, 5 and 6 place it, with the values that change between them.
void StageTwenty::G16(double x) {
    // G16: row of five Vorgaks
    Put({.x = To(x),                .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(1.2 * vs.disXS()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(1.3 * vs.disXS()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(1.3 * vs.disXS()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
}

void StageTwenty::Level1() {
    MissionHeader(0.3, 0.3, vs.disYM());
    G1ToG9();

    RandomStep(35);

    G10ToG12();
    // G13: refill Nimbet
    Put({.x = To(3.8 * vs.disXExL()), .y = To(vs.screenHHalf() + vs.disYS()), .piece = Refill(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // G14: a Nimbet and three roboE
    Put({.x = To(9 * vs.disXExL()),  .y = To(vs.screenHHalf() + vs.disYS()),                    .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),        .y = To(vs.screenHHalf() + vs.disYS()),                    .piece = RoboE(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(-1.3 * vs.disXM()), .y = To(vs.screenHHalf() + vs.disYS() - 1.4 * vs.disYS()), .piece = RoboE(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(-vs.disXM()),       .y = To(vs.screenHHalf() + vs.disYS() + 1.4 * vs.disYS()), .piece = RoboE(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // G15: two diagonals from one x
    Form({.x = To(8 * vs.disXExL()), .formation = PatDiagR,          .speed = vs.speedXM(), .drop = true});
    Form({                           .formation = PatNoAFullHDiag1L, .speed = vs.speedXM(), .drop = true});
    MissionEnd();
}

void StageTwenty::Level2() {
    MissionHeader(0.3, 0.3, vs.disYM());
    G1ToG9();
    G16(8 * vs.disXExL());
    G17ToG20();

    RandomStep(45);

    G10ToG24();
    // G25: a roboE and a line of six spinning light bulbs
    Put({.x = To(6 * vs.disXExL()), .y = To(1.5 * vs.disYL()), .piece = RoboE(), .speed = vs.speedXM(), .rotation = vs.rotateNo(),    .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXSS()),      .y = To(1.5 * vs.disYL()), .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),      .y = To(1.5 * vs.disYL()), .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),      .y = To(1.5 * vs.disYL()), .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),      .y = To(1.5 * vs.disYL()), .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),      .y = To(1.5 * vs.disYL()), .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),      .y = To(1.5 * vs.disYL()), .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_None()});
    // G26: the same line, higher
    Put({.x = To(6.5 * vs.disXExL()), .y = To(vs.disYM()), .piece = RoboE(), .speed = vs.speedXM(), .rotation = vs.rotateNo(),    .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXSS()),        .y = To(vs.disYM()), .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),        .y = To(vs.disYM()), .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),        .y = To(vs.disYM()), .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),        .y = To(vs.disYM()), .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),        .y = To(vs.disYM()), .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),        .y = To(vs.disYM()), .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_None()});
    // G27: the line folded back, low
    Put({.x = To(6 * vs.disXExL()), .y = To(2.4 * vs.disYL()), .piece = RoboE(), .speed = vs.speedXM(), .rotation = vs.rotateNo(),    .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXSS()),      .y = To(2.4 * vs.disYL()), .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),      .y = To(2.4 * vs.disYL()), .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),      .y = To(2.4 * vs.disYL()), .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),      .y = To(2.4 * vs.disYL()), .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),      .y = To(2.4 * vs.disYL()), .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()),     .y = To(2.4 * vs.disYL()), .piece = Bulb(),  .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_None()});
    MissionEnd();
}

void StageTwenty::Level3() {
    MissionHeader(0.3, 0.3, vs.disYM());
    G1ToG16();
    G17ToG20();

    RandomStep(45);

    G10ToG27();
    MissionEnd();
}

void StageTwenty::Level4() {
    MissionHeader(0.25, 0.25, vs.disYM());
    G1ToG29();
    // G30: a tv and spinning bulbs on the other big snake
    G29(vs.disYL(), vs.movementY_SnakeBigAlt(), 0.2 * vs.disXSS());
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
    // G37: row of eight Vorgaks far out
    G37(12 * vs.disXExL(), vs.disXS());
    MissionEnd();
}

void StageTwenty::Level5() {
    MissionHeader(0.25, 0.25, vs.disYM());
    G1ToG29();
    // G30: a tv and spinning bulbs on the other big snake, wider, one bulb on the first snake
    Put({.x = To(7 * vs.disXExL()),  .y = To(vs.disYL()), .piece = Tv(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(),    .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXSS()),       .y = To(vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXSS()),       .y = To(vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(0.2 * vs.disXSS()), .y = To(vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(0.2 * vs.disXSS()), .y = To(vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(0.2 * vs.disXSS()), .y = To(vs.disYL()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = vs.movementY_SnakeBigAlt()});
    // G31: fast column of log, roboE and log
    Put({.x = To(8 * vs.disXExL()), .y = To(0.7 * vs.disYL()),                           .piece = Log(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(0.7 * vs.disYL() + vs.disYS()),              .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                           .y = To(0.7 * vs.disYL() + vs.disYS() + vs.disYM()), .piece = Log(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // G32: fast column of roboE, sofa and roboE
    Put({.x = To(9 * vs.disXExL()), .y = To(2 * vs.disYL()),                           .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                           .y = To(2 * vs.disYL() + vs.disYS()),              .piece = Sofa(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(2 * vs.disYL() + vs.disYS() + vs.disYM()), .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // G33: the same column
    Put({.x = To(10 * vs.disXExL()), .y = To(1.6 * vs.disYL()),                           .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                            .y = To(1.6 * vs.disYL() + vs.disYS()),              .piece = Sofa(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                            .y = To(1.6 * vs.disYL() + vs.disYS() + vs.disYM()), .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // G34: the column slanting back
    Put({.x = To(11 * vs.disXExL()), .y = To(2.2 * vs.disYL()),                           .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(-2 * vs.disXM()),   .y = To(2.2 * vs.disYL() + vs.disYS()),              .piece = Sofa(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-2 * vs.disXM()),   .y = To(2.2 * vs.disYL() + vs.disYS() + vs.disYM()), .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // G35: the same column
    Put({.x = To(9.5 * vs.disXExL()), .y = To(0.7 * vs.disYL()),                           .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                             .y = To(0.7 * vs.disYL() + vs.disYS()),              .piece = Sofa(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                             .y = To(0.7 * vs.disYL() + vs.disYS() + vs.disYM()), .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});

    RandomStep(55);

    G10ToG26();
    // G27: the folded line, a Nimbet for its third bulb
    Put({.x = To(6 * vs.disXExL()), .y = To(2.4 * vs.disYL()),  .piece = RoboE(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(),    .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXSS()),      .y = To(2.15 * vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXM()),      .y = To(2.15 * vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()),      .y = To(2.15 * vs.disYL()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()),      .y = To(2.15 * vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXM()),      .y = To(2.15 * vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXSS()),     .y = To(2.15 * vs.disYL()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = 3 * vs.rotateL(), .movement = vs.movementY_Snake()});
    G36(6 * vs.disXExL(), vs.speedXM());
    // G37: row of eight Vorgaks, nearer and spread out
    G37(4 * vs.disXExL(), vs.disXM());
    // G38: snaking zigzag of every regular and universe obstacle
    Put({.x = To(8 * vs.disXExL()), .y = To(vs.disYL()),                  .piece = Bulb(),       .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL() + vs.disYS()),     .piece = TissueBox(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL() + 2 * vs.disYS()), .piece = Prison(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL() + 3 * vs.disYS()), .piece = FireBall(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL() + 4 * vs.disYS()), .piece = Refill(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL() + 3 * vs.disYS()), .piece = Log(),        .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL() + 2 * vs.disYS()), .piece = Wheel(),      .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL() + vs.disYS()),     .piece = StopSign(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL()),                  .piece = Asteroid(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL() - vs.disYS()),     .piece = Tv(),         .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL() - 2 * vs.disYS()), .piece = Traffic(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL() - vs.disYS()),     .piece = Sofa(),       .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL()),                  .piece = WashingMac(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL() + vs.disYS()),     .piece = Fridge(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL()),                  .piece = Nimbet(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    MissionEnd();
}

void StageTwenty::Level6() {
    MissionHeader(0.2, 0.25, vs.disYM());
    G1ToG4();
    // G5: three snaking light bulbs and a Nimbet
    G5(Nimbet());
    // G9: checker of attackers
    Form({.x = To(4.5 * vs.disXExL()), .formation = PatStageChecker, .speed = vs.speedXM()});
    G16(7 * vs.disXExL());
    // G17: zigzag of nine Nimbets
    Put({.x = To(6 * vs.disXExL()), .y = To(H(0.5)),              .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(1.2 * vs.disXS()), .y = To(H(0.5) + vs.disYS()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),       .y = To(H(0.5)),              .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),       .y = To(H(0.5) + vs.disYS()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),       .y = To(H(0.5)),              .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),       .y = To(H(0.5) + vs.disYS()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),       .y = To(H(0.5)),              .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(H(0.5) + vs.disYS()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),       .y = To(H(0.5)),              .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    G18ToG20Of2(6.3 * vs.disXExL(), 3.6 * vs.disXExL(), 10 * vs.disXExL());
    // G28: box opening upward, faster
    Form({.x = To(6.6 * vs.disXExL()), .formation = PatUpBox, .speed = vs.speedXL(), .drop = true});
    // G29: a tv and spinning bulbs on the big snake, stepping forward
    Put({.x = To(6 * vs.disXExL()),  .y = To(vs.disYExL()), .piece = Tv(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(),    .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXSS()),       .y = To(vs.disYExL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(0.5 * vs.disXSS()), .y = To(vs.disYExL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(0.5 * vs.disXSS()), .y = To(vs.disYExL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(0.5 * vs.disXSS()), .y = To(vs.disYExL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(0.5 * vs.disXSS()), .y = To(vs.disYExL()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = vs.movementY_SnakeBig()});
    // G30: a tv and spinning bulbs on the other big snake, wider, one bulb on the first snake
    Put({.x = To(6 * vs.disXExL()),  .y = To(vs.disYL()), .piece = Tv(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(),    .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXSS()),       .y = To(vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXSS()),       .y = To(vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(0.2 * vs.disXSS()), .y = To(vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(0.2 * vs.disXSS()), .y = To(vs.disYL()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(0.2 * vs.disXSS()), .y = To(vs.disYL()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = 4 * vs.rotateL(), .movement = vs.movementY_SnakeBigAlt()});
    // G31: fast column of log, roboE and log
    Put({.x = To(7 * vs.disXExL()), .y = To(0.7 * vs.disYL()),                           .piece = Log(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(0.7 * vs.disYL() + vs.disYS()),              .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                           .y = To(0.7 * vs.disYL() + vs.disYS() + vs.disYM()), .piece = Log(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // G32: fast column of roboE, sofa and roboE
    Put({.x = To(8 * vs.disXExL()), .y = To(2 * vs.disYL()),                           .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                           .y = To(2 * vs.disYL() + vs.disYS()),              .piece = Sofa(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(2 * vs.disYL() + vs.disYS() + vs.disYM()), .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // G33: the same column
    Put({.x = To(9 * vs.disXExL()), .y = To(1.6 * vs.disYL()),                           .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                           .y = To(1.6 * vs.disYL() + vs.disYS()),              .piece = Sofa(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(1.6 * vs.disYL() + vs.disYS() + vs.disYM()), .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // G34: the column slanting back
    Put({.x = To(10 * vs.disXExL()), .y = To(2.2 * vs.disYL()),                           .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(-2 * vs.disXM()),   .y = To(2.2 * vs.disYL() + vs.disYS()),              .piece = Sofa(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-2 * vs.disXM()),   .y = To(2.2 * vs.disYL() + vs.disYS() + vs.disYM()), .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // G35: the same column
    Put({.x = To(8.5 * vs.disXExL()), .y = To(0.7 * vs.disYL()),                           .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                             .y = To(0.7 * vs.disYL() + vs.disYS()),              .piece = Sofa(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                             .y = To(0.7 * vs.disYL() + vs.disYS() + vs.disYM()), .piece = RoboE(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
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
    // G36: wave of traffic with six spinning Nimbets, faster
    G36(9 * vs.disXExL(), vs.speedXL() + vs.speedXSS());
    // G37: row of ten Vorgaks, spread wider
    Put({.x = To(3.6 * vs.disXExL()),       .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM() + vs.disXSS()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM() + vs.disXSS()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM() + vs.disXSS()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM() + vs.disXSS()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM() + vs.disXSS()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM() + vs.disXSS()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM() + vs.disXSS()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM() + vs.disXSS()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM() + vs.disXSS()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    // G38: snaking zigzag of every regular and universe obstacle, faster, refill and prison alien swapped
    Put({.x = To(9 * vs.disXExL()), .y = To(vs.disYL()),                  .piece = Bulb(),       .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL() + vs.disYS()),     .piece = TissueBox(),  .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL() + 2 * vs.disYS()), .piece = Refill(),     .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL() + 3 * vs.disYS()), .piece = FireBall(),   .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL() + 4 * vs.disYS()), .piece = Prison(),     .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL() + 3 * vs.disYS()), .piece = Log(),        .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL() + 2 * vs.disYS()), .piece = Wheel(),      .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL() + vs.disYS()),     .piece = StopSign(),   .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL()),                  .piece = Asteroid(),   .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL() - vs.disYS()),     .piece = Tv(),         .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL() - 2 * vs.disYS()), .piece = Traffic(),    .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL() - vs.disYS()),     .piece = Sofa(),       .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL()),                  .piece = WashingMac(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL() + vs.disYS()),     .piece = Fridge(),     .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),       .y = To(vs.disYL()),                  .piece = Nimbet(),     .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // G43: second row of ten Vorgaks
    Put({.x = To(5 * vs.disXExL()),         .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM() + vs.disXSS()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM() + vs.disXSS()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM() + vs.disXSS()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM() + vs.disXSS()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM() + vs.disXSS()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM() + vs.disXSS()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM() + vs.disXSS()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM() + vs.disXSS()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM() + vs.disXSS()), .y = To(vs.disYS()), .piece = Vorgak(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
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
