#include "gLevel/StageSix.h"

void StageSix::TreePair(double dx, double y, Piece partner, double speed) {
    Put({.x = By(dx),         .y = To(y), .piece = Tree(),  .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXM()), .y = To(y), .piece = partner, .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
}

// clang-format off

// Kept unchanged by missions 5 and 6.
void StageSix::O2ToO5(double speed) {
    // O2: the snake run
    Put({.x = By(vs.disXM()),               .y = To(0.1 * H), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),               .y = To(0.9 * H), .piece = Refill(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()),               .y = To(0.2 * H), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS() + vs.disXSS()), .y = To(0.8 * H), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()),               .y = To(0.3 * H), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),               .y = To(0.7 * H), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()),               .y = To(0.6 * H), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // O3: ten tree-Nimbet pairs from 1.2 W
    Cursor(To(W * 1.2));
    TreePair(0, 0.1 * H, Nimbet(), speed);
    TreePair(vs.disXL(), 0.3 * H, Nimbet(), speed);
    TreePair(vs.disXL(), 0.5 * H, Nimbet(), speed);
    TreePair(vs.disXL(), 0.7 * H, Nimbet(), speed);
    TreePair(vs.disXL(), 0.9 * H, Nimbet(), speed);
    TreePair(vs.disXL(), 0.2 * H, Nimbet(), speed);
    TreePair(vs.disXL(), 0.4 * H, Nimbet(), speed);
    TreePair(vs.disXL(), 0.6 * H, Nimbet(), speed);
    TreePair(vs.disXL(), 0.8 * H, Nimbet(), speed);
    TreePair(vs.disXL(), 0.35 * H, Nimbet(), speed);
    // O4: a snaking fridge
    Put({.x = By(vs.disXM()), .y = To(Hh), .piece = Fridge(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O5: stacked cluster going leftwards from 2.5 W back, its tail stepping right again
    Put({.x = By(-2.5 * W),    .y = To(H - vs.disYM()), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(-vs.disXS()), .y = To(0.3 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.3 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({                      .y = To(0.3 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.3 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(-vs.disXS()), .y = To(0.5 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.5 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({                      .y = To(0.5 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.5 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({                      .y = To(0.5 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXS()), .y = To(0.5 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.5 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.5 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXS()), .y = To(0.5 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.5 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXS()), .y = To(0.5 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.5 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.5 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.7 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()), .y = To(0.7 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.7 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()), .y = To(0.7 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()), .y = To(0.7 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()), .y = To(0.7 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()), .y = To(0.7 * H),        .piece = Refill(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
}

// Kept unchanged by missions 1, 2, 3 and 4.
void StageSix::O1(double speed) {
    // O1: nine tree pairs
    TreePair(0, vs.disYM(), Nimbet(), speed);
    TreePair(vs.disXL(), Hh, Nimbet(), speed);
    TreePair(vs.disXL(), Hh + vs.disYL(), Nimbet(), speed);
    TreePair(vs.disXL(), H - vs.disYS(), Nimbet(), speed);
    TreePair(vs.disXL(), Hh + vs.disYS(), Nimbet(), speed);
    TreePair(vs.disXL(), vs.disYS(), Santa(), speed);
    TreePair(vs.disXL(), H - vs.disYExL(), Santa(), speed);
    TreePair(vs.disXL(), Hh - vs.disYS(), Santa(), speed);
    TreePair(vs.disXL(), Hh, Nimbet(), speed);
}

// Kept unchanged by missions 3, 4 and 5.
void StageSix::C5ToC7(double speed) {
    // C5: column of five left of the V's end
    Put({.x = By(-vs.disXS()), .y = To(0.7 * H), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.6 * H), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.5 * H), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.7 * H), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.2 * H), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    C6ToC7(speed);
}

// Kept unchanged by missions 3, 4 and 5.
void StageSix::C3(double speed) {
    // C3: eight tree pairs
    TreePair(vs.disXL(), Hh + vs.disYS(), Nimbet(), speed);
    TreePair(vs.disXL(), vs.disYS(), Santa(), speed);
    TreePair(vs.disXL(), H - vs.disYExL(), Santa(), speed);
    TreePair(vs.disXL(), Hh - vs.disYS(), Santa(), speed);
    TreePair(vs.disXL(), Hh, Nimbet(), speed);
    TreePair(vs.disXL(), 0.8 * H, Refill(), speed);
    TreePair(vs.disXL(), 0.3 * H, Santa(), speed);
    TreePair(vs.disXL(), H - vs.disYS(), Nimbet(), speed);
}

// Kept unchanged by missions 3, 4, 5 and 6.
void StageSix::C6ToC7(double speed) {
    // C6: checker from the column
    Form({.formation = PatStageChecker, .speed = speed});
    // C7: column of five left of the checker's end
    Put({.x = By(-vs.disXS()), .y = To(0.4 * H), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.4 * H), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.3 * H), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.2 * H), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.4 * H), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
}

void StageSix::Level1() {
    MissionHeader(0.4, 0.45, vs.disYM());
    double speed = vs.speedXM();
    O1(speed);

    RandomStep(15);

    // C1: diagonal rising from the bottom
    Form({.formation = PatStageDiagL, .speed = vs.speedXL()});
    // C2: row along the middle
    Form({.x = By(vs.disXExL()), .formation = PatStraightMid, .speed = vs.speedXL()});
    // C3: five tree pairs
    speed = vs.speedXL();
    TreePair(vs.disXL(), Hh + vs.disYS(), Nimbet(), speed);
    TreePair(vs.disXL(), vs.disYS(), Santa(), speed);
    TreePair(vs.disXL(), H - vs.disYExL(), Santa(), speed);
    TreePair(vs.disXL(), Hh - vs.disYS(), Santa(), speed);
    TreePair(vs.disXL(), Hh, Nimbet(), speed);
    MissionEnd();
}

void StageSix::Level2() {
    MissionHeader(0.4, 0.45, vs.disYM());
    double speed = vs.speedXM();
    O1(speed);
    // O2: a run of singles
    Put({.x = By(vs.disXM()),               .y = To(H - vs.disYM()), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),               .y = To(0.4 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),               .y = To(0.3 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS() + vs.disXSS()), .y = To(0.85 * H),       .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),               .y = To(0.4 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),               .y = To(0.6 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),               .y = To(0.2 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // O3: block of seven columns going leftwards, from 2 W back
    Put({.x = By(-2 * W),      .y = To(H - vs.disYM()), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()), .y = To(0.4 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.3 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.85 * H),       .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.2 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()), .y = To(0.6 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.4 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.4 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.9 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.4 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()), .y = To(0.7 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()), .y = To(0.4 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.3 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()), .y = To(0.9 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.2 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()), .y = To(0.6 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.4 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.7 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.9 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.4 * H),        .piece = Refill(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});

    RandomStep(15);

    // C1: diagonal rising from the bottom
    Form({.formation = PatStageDiagL, .speed = vs.speedXL()});
    // C2: row along the middle
    Form({.x = By(vs.disXExL()), .formation = PatStraightMid, .speed = vs.speedXL()});
    // C3: eight slower tree pairs
    speed = vs.speedXM() + vs.speedXSS();
    TreePair(vs.disXL(), Hh + vs.disYS(), Nimbet(), speed);
    TreePair(vs.disXL(), vs.disYS(), Santa(), speed);
    TreePair(vs.disXL(), H - vs.disYExL(), Santa(), speed);
    TreePair(vs.disXL(), Hh - vs.disYS(), Santa(), speed);
    TreePair(vs.disXL(), Hh, Nimbet(), speed);
    TreePair(vs.disXL(), 0.8 * H, Santa(), speed);
    TreePair(vs.disXL(), 0.3 * H, Santa(), speed);
    TreePair(vs.disXL(), H - vs.disYS(), Nimbet(), speed);
    // C4: V pointing down
    Form({.x = To(W * 2.5 + vs.disXM()), .formation = PatVDown, .speed = speed});
    // C5: block of two columns left of the V's end
    Put({.x = By(-vs.disXS()), .y = To(0.7 * H),  .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.6 * H),  .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.5 * H),  .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.85 * H), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.2 * H),  .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()), .y = To(0.4 * H),  .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.4 * H),  .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.3 * H),  .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.2 * H),  .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.4 * H),  .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    MissionEnd();
}

void StageSix::Level3() {
    MissionHeader(0.4, 0.45, vs.disYM());
    double speed = vs.speedXM();
    O1(speed);
    // O2: the snake run
    Put({.x = By(vs.disXM()),               .y = To(H - vs.disYM()), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),               .y = To(0.4 * H),        .piece = Refill(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()),               .y = To(0.3 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS() + vs.disXSS()), .y = To(0.6 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()),               .y = To(0.4 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),               .y = To(0.6 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()),               .y = To(0.2 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // O3: stacked cluster of seven columns going leftwards, from 2 W back; its first Nimbet
    // starts below the bottom edge
    Put({.x = By(-2 * W),      .y = To(H + vs.disYS()), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(-vs.disXS()), .y = To(0.4 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.3 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({                      .y = To(0.7 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.2 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(-vs.disXS()), .y = To(0.6 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.4 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({                      .y = To(0.4 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.9 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({                      .y = To(0.4 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXS()), .y = To(0.7 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.4 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.3 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXS()), .y = To(0.7 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.2 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXS()), .y = To(0.6 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.4 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.7 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.9 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.4 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXS()), .y = To(0.6 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.4 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.7 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.9 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.2 * H),        .piece = Refill(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});

    RandomStep(20);

    // C1: diagonal rising from the bottom
    Form({.formation = PatStageDiagL, .speed = vs.speedXL()});
    // C2: row along the middle
    speed = vs.speedXM() + vs.speedXSS();
    Form({.x = By(vs.disXExL()), .formation = PatStraightMid, .speed = speed});
    C3(speed);
    // C4: V pointing down
    Form({.x = To(W * 2.5 + vs.disXM()), .formation = PatVDown, .speed = speed});
    C5ToC7(speed);
    MissionEnd();
}

void StageSix::Level4() {
    MissionHeader(0.3, 0.4, vs.disYM());
    double speed = vs.speedXM() + vs.speedXSS();
    O1(speed);
    // O2: the snake run
    Put({.x = By(vs.disXM()),               .y = To(H - vs.disYM()), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),               .y = To(0.4 * H),        .piece = Refill(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()),               .y = To(0.3 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS() + vs.disXSS()), .y = To(0.7 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()),               .y = To(0.4 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),               .y = To(0.6 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()),               .y = To(0.2 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // O3: stacked cluster of seven columns going leftwards, from 2.5 W back
    Put({.x = By(-2.5 * W),    .y = To(H - vs.disYM()), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(-vs.disXS()), .y = To(0.4 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.3 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({                      .y = To(0.7 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.2 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(-vs.disXS()), .y = To(0.6 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.4 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({                      .y = To(0.4 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.9 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({                      .y = To(0.4 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXS()), .y = To(0.7 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.4 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.3 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXS()), .y = To(0.7 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.2 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXS()), .y = To(0.6 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.4 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.7 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.9 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.4 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXS()), .y = To(0.6 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.4 * H),        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.7 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.9 * H),        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(0.2 * H),        .piece = Refill(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // O4: wall of snaking specials, two grids from 1.2 W left of the last column
    Form({.x = By(-W * 1.2), .formation = PatNoASnakeShoot, .speed = vs.speedXL() + vs.speedXSS()});
    Form({                   .formation = PatNoASnakeShoot, .speed = vs.speedXL() + vs.speedXSS()});

    RandomStep(25);

    // C1: diagonal rising from the bottom
    speed = vs.speedXL();
    Form({.formation = PatStageDiagL, .speed = speed});
    // C2: row along the middle
    Form({.x = By(vs.disXExL()), .formation = PatStraightMid, .speed = speed});
    C3(speed);
    // C4: V pointing down
    Form({.x = To(W * 2.2 + vs.disXM()), .formation = PatVDown, .speed = speed});
    C5ToC7(speed);
    MissionEnd();
}

void StageSix::Level5() {
    MissionHeader(0.3, 0.37, vs.disYM());
    double speed = vs.speedXM() + vs.speedXSS();
    // O1: nine tree pairs, 2 disXM apart
    TreePair(0, vs.disYM(), Nimbet(), speed);
    TreePair(vs.disXM(), Hh, Nimbet(), speed);
    TreePair(vs.disXM(), Hh + vs.disYL(), Nimbet(), speed);
    TreePair(vs.disXM(), H - vs.disYS(), Nimbet(), speed);
    TreePair(vs.disXM(), Hh + vs.disYS(), Nimbet(), speed);
    TreePair(vs.disXM(), vs.disYS(), Santa(), speed);
    TreePair(vs.disXM(), H - vs.disYExL(), Santa(), speed);
    TreePair(vs.disXM(), Hh - vs.disYS(), Santa(), speed);
    TreePair(vs.disXM(), Hh, Nimbet(), speed);
    O2ToO5(speed);
    // O6: wall of snaking specials, two grids from 1.2 W left of the cluster's end
    Form({.x = By(-W * 1.2), .formation = PatNoASnakeShoot, .speed = vs.speedXL() + vs.speedXSS()});
    Form({                   .formation = PatNoASnakeShoot, .speed = vs.speedXL() + vs.speedXSS()});

    RandomStep(40);

    // C1: diagonal rising from the bottom
    speed = vs.speedXL();
    Form({.formation = PatStageDiagL, .speed = speed});
    // C2: row along the middle
    Form({.x = By(vs.disXExL()), .formation = PatStraightMid, .speed = speed});
    C3(speed);
    // C4: V pointing down
    Form({.x = To(W * 2.2 + vs.disXM()), .formation = PatVDown, .speed = speed});
    C5ToC7(speed);
    // C8: four diagonals in a row from 1.2 W
    Form({.x = To(W * 1.2), .formation = PatStageDiagL, .speed = vs.speedXM()});
    Form({                  .formation = PatStageDiagL, .speed = vs.speedXM()});
    Form({                  .formation = PatStageDiagL, .speed = vs.speedXM()});
    Form({                  .formation = PatStageDiagL, .speed = vs.speedXM()});
    // C9: a sofa at the last diagonal's end
    Put({.y = To(Hh), .piece = Sofa(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    MissionEnd();
}

void StageSix::Level6() {
    MissionHeader(0.2, 0.25, vs.disYM());
    Cursor(Keep, To(0.2 * H));
    double speed = vs.speedXL();
    // O1: a chain of trees with Nimbets and santas, disXM steps
    Put({                     .y = To(0.2 * H),  .piece = Tree(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXM()), .y = To(0.3 * H),  .piece = Tree(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(Hh),       .piece = Tree(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXM()), .y = To(Hh),       .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(0.7 * H),  .piece = Tree(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXM()), .y = To(0.7 * H),  .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({                     .y = To(0.3 * H),  .piece = Tree(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXM()), .y = To(0.3 * H),  .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(0.45 * H), .piece = Tree(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                     .y = To(0.55 * H), .piece = Tree(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(0.65 * H), .piece = Tree(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXM()), .y = To(0.65 * H), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(0.8 * H),  .piece = Tree(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXM()), .y = To(0.2 * H),  .piece = Tree(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(0.4 * H),  .piece = Tree(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXM()), .y = To(0.4 * H),  .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(0.82 * H), .piece = Tree(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXM()), .y = To(0.82 * H), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    O2ToO5(speed);
    // O6: wall of snaking specials, two grids from 1.2 W left of the cluster's end
    Form({.x = By(-W * 1.2), .formation = PatNoASnakeShoot, .speed = vs.speedXExL()});
    Form({                   .formation = PatNoASnakeShoot, .speed = vs.speedXExL()});

    RandomStep(50);

    // C1: diagonal rising from the bottom
    Form({.formation = PatStageDiagL, .speed = speed});
    // C2: row along the middle
    Form({.x = By(vs.disXExL()), .formation = PatStraightMid, .speed = speed});
    // C3: eight tree pairs, the last along the middle
    TreePair(vs.disXL(), Hh + vs.disYS(), Nimbet(), speed);
    TreePair(vs.disXL(), vs.disYS(), Santa(), speed);
    TreePair(vs.disXL(), H - vs.disYExL(), Santa(), speed);
    TreePair(vs.disXL(), Hh - vs.disYS(), Santa(), speed);
    TreePair(vs.disXL(), Hh, Nimbet(), speed);
    TreePair(vs.disXL(), 0.8 * H, Refill(), speed);
    TreePair(vs.disXL(), 0.3 * H, Santa(), speed);
    TreePair(vs.disXL(), Hh, Nimbet(), speed);
    // C4: V pointing down
    Form({.x = To(W * 2.2 + vs.disXM()), .formation = PatVDown, .speed = speed});
    // C5: column of five left of the V's end
    Put({.x = By(-vs.disXS()), .y = To(0.7 * H), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.6 * H), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.5 * H), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.7 * H), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(0.3 * H), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    C6ToC7(speed);
    // C8: four diagonals in a row from 1.2 W
    Form({.x = To(W * 1.2), .formation = PatStageDiagL, .speed = vs.speedXM()});
    Form({                  .formation = PatStageDiagL, .speed = vs.speedXM()});
    Form({                  .formation = PatStageDiagL, .speed = vs.speedXM()});
    Form({                  .formation = PatStageDiagL, .speed = vs.speedXM()});
    // C9: a fast sofa at the last diagonal's end
    speed = vs.speedXExL();
    Put({.y = To(Hh), .piece = Sofa(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // C10: volley of fifteen sofas around 2.5 W
    const Piece sofa = Regular(os.obs_sofa());
    Put({.x = To(W * 2.5),     .y = To(Hh),              .piece = sofa, .speed = speed, .rotation = vs.rotateL() * 2, .movement = vs.movementY_None()});
    Put({                      .y = To(Hh),              .piece = sofa, .speed = speed, .rotation = vs.rotateL(),     .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXL()), .y = To(Hh),              .piece = sofa, .speed = speed, .rotation = vs.rotateL(),     .movement = vs.movementY_None()});
    Put({.x = To(W * 2.5),     .y = To(Hh),              .piece = sofa, .speed = speed, .rotation = vs.rotateL(),     .movement = vs.movementY_None()});
    Put({                      .y = To(Hh),              .piece = sofa, .speed = speed, .rotation = vs.rotateL(),     .movement = vs.movementY_None()});
    Put({                      .y = To(Hh - vs.disYM()), .piece = sofa, .speed = speed, .rotation = vs.rotateM(),     .movement = vs.movementY_None()});
    Put({                      .y = To(Hh - vs.disYM()), .piece = sofa, .speed = speed, .rotation = vs.rotateM(),     .movement = vs.movementY_None()});
    Put({                      .y = To(Hh - vs.disYM()), .piece = sofa, .speed = speed, .rotation = vs.rotateM(),     .movement = vs.movementY_None()});
    Put({                      .y = To(Hh - vs.disYM()), .piece = sofa, .speed = speed, .rotation = vs.rotateM(),     .movement = vs.movementY_None()});
    Put({                      .y = To(Hh - vs.disYM()), .piece = sofa, .speed = speed, .rotation = vs.rotateM(),     .movement = vs.movementY_None()});
    Put({                      .y = To(Hh),              .piece = sofa, .speed = speed, .rotation = vs.rotateM(),     .movement = vs.movementY_Snake()});
    Put({                      .y = To(Hh),              .piece = sofa, .speed = speed, .rotation = vs.rotateM(),     .movement = vs.movementY_Snake()});
    Put({                      .y = To(Hh),              .piece = sofa, .speed = speed, .rotation = vs.rotateM(),     .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),  .y = To(Hh),              .piece = sofa, .speed = speed, .rotation = vs.rotateM(),     .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),  .y = To(Hh),              .piece = sofa, .speed = speed, .rotation = vs.rotateM(),     .movement = vs.movementY_Snake()});
    MissionEnd();
}

// clang-format on
