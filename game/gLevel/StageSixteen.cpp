#include "gLevel/StageSixteen.h"

// clang-format off

// Kept unchanged by missions 3 and 4.
void StageSixteen::O1ToO7() {
    // O1: rising line of TVs, a diagonal from the bottom on its third
    Put({.x = To(W(1.2)), .y = To(H(0.5)),  .piece = Tv(), .speed = speedXMSS, .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.45)), .piece = Tv(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.4)),  .piece = Tv(), .speed = speedXMSS, .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Form({.formation = PatDiagL, .speed = speedXMSS, .drop = true});
    Put({.x = By(W(0.2)), .y = To(H(0.35)), .piece = Tv(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.3)),  .piece = Tv(), .speed = speedXMSS, .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.25)), .piece = Tv(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    O2ToO7();
}

// Kept unchanged by missions 3, 4 and 5.
void StageSixteen::O2ToO7() {
    O2ToO6();
    O7();
}

// Kept unchanged by missions 3, 4, 5 and 6.
void StageSixteen::O2ToO6() {
    // O2: wall of seven, its end taken, and a snake-shoot grid beyond it
    Form({.x = By(vs.disXL()),               .formation = Pat7WallStage,    .speed = speedXMSS});
    Form({.x = At(currentObsX + vs.disXM()), .formation = PatNoASnakeShoot, .speed = speedXMSS, .drop = true});
    // O3: diagonals from the top and, faster, from the bottom, both at 1.2 W
    Form({.x = To(W(1.2)), .formation = PatDiagR, .speed = speedXMSS,    .drop = true});
    Form({                 .formation = PatDiagL, .speed = vs.speedXL(), .drop = true});
    // O4: hole columns, the first two open at mid-height, with cars on top
    Put({.x = To(W(1.4)), .y = To(H(0.1)), .piece = Car(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(W(0.1)),                  .piece = Car(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Form({.x = To(W(1.9)), .formation = PatNoAFullHHoleMid, .speed = speedXMSS, .drop = true});
    Put({.x = To(W(2.05)), .y = To(H(0.1)), .piece = Car(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Form({.x = To(W(2.1)), .formation = PatNoAFullHHoleMid, .speed = speedXMSS, .drop = true});
    Put({.x = To(W(2.2)), .y = To(H(0.1)), .piece = Car(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Form({.x = To(W(2.3)), .formation = PatNoAFullHHoleDown, .speed = speedXMSS, .drop = true});
    O5(W(1.2), W(1.6), W(1.7));
    // O6: fast line through the columns' gap, a Nimbet ahead of four robots
    Put({.x = To(W(2)),   .y = To(H(0.7)), .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)),                  .piece = Robot(),  .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)),                  .piece = Robot(),  .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)),                  .piece = Robot(),  .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)),                  .piece = Robot(),  .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Kept unchanged by missions 4 and 5.
void StageSixteen::C1ToC4() {
    C1ToC3();
    C4(TissueBox(), Bulb());
}

// Kept unchanged by missions 2 and 3.
void StageSixteen::C2ToC4() {
    // C2: row along the middle
    Form({.x = By(W(0.2)), .formation = PatStraightMid, .speed = speedXMSS, .drop = true});
    // C3: washing machines weaving wide near the top and the bottom
    Put({.x = By(W(0.2)), .y = To(H(0.15)), .piece = WashingMac(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(W(0.4)), .y = To(H(0.85)), .piece = WashingMac(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    C4(TissueBox(), Bulb());
}

// Kept unchanged by missions 4, 5 and 6.
void StageSixteen::C1ToC3() {
    // C1: rising line of TVs and robots, a diagonal from the bottom on its third
    Put({.x = To(W(1.2)), .y = To(H(0.5)),  .piece = Tv(), .speed = speedXMSS, .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.45)), .piece = Tv(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.4)),  .piece = Tv(), .speed = speedXMSS, .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Form({.formation = PatDiagL, .speed = speedXMSS, .drop = true});
    Put({.x = By(W(0.2)), .y = To(H(0.35)), .piece = Robot(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(W(0.2)), .y = To(H(0.3)),  .piece = Tv(),    .speed = speedXMSS, .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.25)), .piece = Robot(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    // C2: row along the middle
    Form({.x = By(W(0.2)), .formation = PatStraightMid, .speed = speedXMSS, .drop = true});
    // C3: washing machines weaving wide near the top and the bottom, a Nimbet on each
    Put({.x = By(W(0.2)), .y = To(H(0.15)), .piece = WashingMac(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({                                   .piece = Nimbet(),     .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(W(0.4)), .y = To(H(0.85)), .piece = WashingMac(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({                                   .piece = Nimbet(),     .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
}

// Kept unchanged by missions 1 and 2.
void StageSixteen::O1ToO2() {
    // O1: rising line of TVs, a diagonal from the bottom on its third
    O1Of1();
    // O2: wall of seven, its end taken, and a snake-shoot grid beyond it
    Form({.x = By(vs.disXL()),               .formation = Pat7WallStage,    .speed = speedXMSS});
    Form({.x = At(currentObsX + vs.disXM()), .formation = PatNoASnakeShoot, .speed = speedXMSS, .drop = true});
}

// Kept unchanged by missions 2, 3, 4 and 5.
void StageSixteen::O7() {
    // O7: zigzag of robots on top and cars below
    Put({.x = To(W(1.7)), .y = To(H(0.1)), .piece = Robot(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({                 .y = To(H(0.9)), .piece = Car(),   .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({.x = By(W(0.1)), .y = To(H(0.1)), .piece = Robot(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(W(0.2)), .y = To(H(0.9)), .piece = Car(),   .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({.x = By(W(0.1)), .y = To(H(0.1)), .piece = Robot(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(W(0.1)), .y = To(H(0.9)), .piece = Car(),   .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({.x = By(W(0.1)), .y = To(H(0.1)), .piece = Robot(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(W(0.2)), .y = To(H(0.9)), .piece = Car(),   .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({.x = By(W(0.1)), .y = To(H(0.1)), .piece = Robot(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(W(0.1)), .y = To(H(0.9)), .piece = Car(),   .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
}

// Kept unchanged by missions 5 and 6.
void StageSixteen::C7() {
    // C7: walls of five and seven and an arrow, 0.3 W apart, fast pencils beside each
    Form({.x = To(W(1.4)), .formation = Pat5WallF, .speed = speedXMSS, .drop = true});
    Put({.y = To(H(0.8)), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.y = To(H(0.2)), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.x = By(W(0.3)), .formation = Pat7WallStage, .speed = speedXMSS});
    Put({.y = To(H(0.8)), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.y = To(H(0.2)), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.x = By(W(0.3)), .formation = PatArrowLeft, .speed = speedXMSS, .drop = true});
    Put({.y = To(H(0.8)), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.y = To(H(0.2)), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Kept unchanged by missions 1 and 2.
void StageSixteen::O4() {
    // O4: hole columns with cars on top ahead of and between them
    Put({.x = To(W(1.4)), .y = To(H(0.1)), .piece = Car(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(W(0.1)),                  .piece = Car(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Form({.x = To(W(1.9)), .formation = PatNoAFullHHoleDown, .speed = speedXMSS, .drop = true});
    Put({.x = To(W(2.05)), .y = To(H(0.1)), .piece = Car(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Form({.x = To(W(2.1)), .formation = PatNoAFullHHoleDown, .speed = speedXMSS, .drop = true});
    Put({.x = To(W(2.2)), .y = To(H(0.1)), .piece = Car(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Form({.x = To(W(2.3)), .formation = PatNoAFullHHoleDown, .speed = speedXMSS, .drop = true});
}

// Kept unchanged by missions 5 and 6.
void StageSixteen::O1() {
    // O1: rising line of robots and TVs, a diagonal from the bottom on its third
    Put({.x = To(W(1.2)), .y = To(H(0.5)),  .piece = Robot(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(W(0.2)), .y = To(H(0.45)), .piece = Tv(),    .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.4)),  .piece = Robot(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Form({.formation = PatDiagL, .speed = speedXMSS, .drop = true});
    Put({.x = By(W(0.2)), .y = To(H(0.35)), .piece = Tv(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.3)),  .piece = Tv(), .speed = speedXMSS, .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.25)), .piece = Tv(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
}

// Kept unchanged by missions 1 and 2.
void StageSixteen::O1Of1() {
    Put({                                   .piece = Tv(), .speed = speedXMSS, .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.45)), .piece = Tv(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.4)),  .piece = Tv(), .speed = speedXMSS, .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Form({.formation = PatDiagL, .speed = speedXMSS, .drop = true});
    Put({.x = By(W(0.2)), .y = To(H(0.35)), .piece = Tv(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.3)),  .piece = Tv(), .speed = speedXMSS, .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.25)), .piece = Tv(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
}

// As missions 1, 2 and 3 place it, with the values that change between them.
void StageSixteen::C5ToC6(double x, double y) {
    // C5: prison formation, the refill Nimbet at its pace
    Form({.x = To(W(2.3)), .formation = PatNoAPBreak, .speed = vs.speedXL(), .drop = true});
    Put({.x = To(x), .y = To(y), .piece = Refill(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C6: two walls of three on one spot
    Form({.x = To(W(2)), .formation = Pat3WallF, .speed = speedXMSS, .drop = true});
    Form({               .formation = Pat3WallF, .speed = speedXMSS, .drop = true});
}

// As missions 1, 2, 3, 4, 5 and 6 place it, with the values that change between them.
void StageSixteen::O5(double x, double x2, double x3) {
    // O5: three more hole columns, robots on the top of the first two
    Form({.x = To(x), .formation = PatNoAFullHHoleDown, .speed = speedXMSS, .drop = true});
    Put({.piece = Robot(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Form({.x = To(x2), .formation = PatNoAFullHHoleDown, .speed = speedXMSS, .drop = true});
    Put({.piece = Robot(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Form({.x = To(x3), .formation = PatNoAFullHHoleDown, .speed = speedXMSS, .drop = true});
}

// As missions 2, 3, 4, 5 and 6 place it, with the values that change between them.
void StageSixteen::C4(Piece piece, Piece piece2) {
    Put({.x = By(W(0.4)), .y = To(H(0.5)), .piece = Bulb(),      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = piece,       .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = piece2,      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = TissueBox(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = Nimbet(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
}

// As missions 2 and 3 place it, with the values that change between them.
void StageSixteen::O8(double x, Piece piece, Piece piece2) {
    Put({.x = To(x),      .y = To(H(0.5)), .piece = piece,       .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = TissueBox(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = TissueBox(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = piece2,      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = Bulb(),      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
}

// As missions 5 and 6 place it, with the values that change between them.
void StageSixteen::O10(Piece piece, Piece piece2, double y) {
    Put({.x = By(W(0.25)), .y = To(H(0.8)),  .piece = piece,        .speed = speedXMSS, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.25)), .y = To(H(0.57)), .piece = piece2,       .speed = speedXMSS, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.25)), .y = To(H(0.2)),  .piece = WashingMac(), .speed = speedXMSS, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.25)), .y = To(y),       .piece = piece2,       .speed = speedXMSS, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Form({.x = By(W(0.2)), .formation = PatArrowLeft, .speed = vs.speedXL()});
}

void StageSixteen::Level1() {
    MissionHeader(0.35, 0.4, H(0.5));
    O1ToO2();
    // O3: diagonal from the top, back at 1.2 W
    Form({.x = To(W(1.2)), .formation = PatDiagR, .speed = speedXMSS, .drop = true});
    O4();
    O5(W(1.5), W(1.7), W(1.9));
    // O6: a fast Nimbet through the columns' gap
    Put({.x = To(W(2.2)), .y = To(H(0.7)), .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    // O7: zigzag of robots on top and cars below
    Put({.x = To(W(2.2)), .y = To(H(0.1)), .piece = Robot(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(W(0.1)), .y = To(H(0.9)), .piece = Car(),   .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({.x = By(W(0.1)), .y = To(H(0.1)), .piece = Robot(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(W(0.2)), .y = To(H(0.9)), .piece = Car(),   .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({.x = By(W(0.1)), .y = To(H(0.1)), .piece = Robot(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(W(0.1)), .y = To(H(0.9)), .piece = Car(),   .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});

    RandomStep(25, H(0.5));

    O1Of1();
    // C2: row along the middle
    Form({.x = By(W(0.2)), .formation = PatStraightMid, .speed = speedXMSS, .drop = true});
    // C3: washing machines near the top and the bottom
    Put({.x = By(W(0.2)), .y = To(H(0.15)), .piece = WashingMac(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.4)), .y = To(H(0.85)), .piece = WashingMac(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C4: weaving line at mid-height
    Put({.x = By(W(0.4)), .y = To(H(0.5)), .piece = Bulb(),      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = TissueBox(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = TissueBox(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = TissueBox(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = Bulb(),      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    C5ToC6(W(2), H(0.5));
    MissionEnd();
}

void StageSixteen::Level2() {
    MissionHeader(0.35, 0.4, H(0.5));
    O1ToO2();
    // O3: diagonals from the top and, faster, from the bottom, both at 1.2 W
    Form({.x = To(W(1.2)), .formation = PatDiagR, .speed = speedXMSS,    .drop = true});
    Form({                 .formation = PatDiagL, .speed = vs.speedXL(), .drop = true});
    O4();
    O5(W(1.2), W(1.6), W(1.7));
    // O6: fast line through the columns' gap, a Nimbet ahead of two robots
    Put({.x = To(W(2)),   .y = To(H(0.7)), .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)),                  .piece = Robot(),  .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)),                  .piece = Robot(),  .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    O7();
    // O8: weaving line at mid-height
    O8(W(1.7), Bulb(), TissueBox());

    RandomStep(25, H(0.5));

    O1Of1();
    C2ToC4();
    C5ToC6(W(2), H(0.5));
    // C7: a last snake-shoot grid
    Form({.x = To(W(1.7)), .formation = PatNoASnakeShoot, .speed = speedXMSS, .drop = true});
    MissionEnd();
}

void StageSixteen::Level3() {
    MissionHeader(0.25, 0.31, H(0.5));
    O1ToO7();
    // O8: V pointing down
    Form({.x = To(W(1.3)), .formation = PatVDown, .speed = speedXMSS, .drop = true});
    // O9: weaving line at mid-height headed by the refill Nimbet
    O8(W(1.9), Refill(), Nimbet());

    RandomStep(30, H(0.5));

    // C1: rising line of TVs, a diagonal from the bottom on its third
    Put({.x = To(W(1.2)), .y = To(H(0.5)),  .piece = Tv(), .speed = speedXMSS, .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.45)), .piece = Tv(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.4)),  .piece = Tv(), .speed = speedXMSS, .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Form({.formation = PatDiagL, .speed = speedXMSS, .drop = true});
    Put({.x = By(W(0.2)), .y = To(H(0.35)), .piece = Tv(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.3)),  .piece = Tv(), .speed = speedXMSS, .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.25)), .piece = Tv(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    C2ToC4();
    C5ToC6(W(1.5), H(0.8));
    // C7: snake-shoot grid and wall of five on one spot, a wall of seven behind them
    Form({.x = To(W(1.7)), .formation = PatNoASnakeShoot, .speed = speedXMSS, .drop = true});
    Form({                 .formation = Pat5WallF,        .speed = speedXMSS, .drop = true});
    Form({.x = By(W(0.1)), .formation = Pat7WallStage,    .speed = speedXMSS, .drop = true});
    MissionEnd();
}

void StageSixteen::Level4() {
    MissionHeader(0.25, 0.28, H(0.5));
    O1ToO7();
    // O8: fast V pointing down
    Form({.x = To(W(1.3)), .formation = PatVDown, .speed = vs.speedXL(), .drop = true});
    // O9: weaving line of nine at mid-height, then a fast arrow from its end
    Put({.x = To(W(1.9)), .y = To(H(0.5)), .piece = Bulb(),      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = TissueBox(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = TissueBox(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = Nimbet(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = Bulb(),      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = Refill(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = TissueBox(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = Nimbet(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = Bulb(),      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Form({.formation = PatArrowLeft, .speed = vs.speedXL()});

    RandomStep(30, H(0.5));

    C1ToC4();
    // C5: prison formation, the refill Nimbet at its pace
    Form({.x = To(W(2.3)), .formation = PatNoAPBreak, .speed = vs.speedXL(), .drop = true});
    Put({.x = To(W(1.5)), .y = To(H(0.8)), .piece = Refill(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C6: two walls of three on one spot, and a snake-shoot grid
    Form({.x = To(W(2)),   .formation = Pat3WallF,        .speed = speedXMSS, .drop = true});
    Form({                 .formation = Pat3WallF,        .speed = speedXMSS, .drop = true});
    Form({.x = To(W(1.7)), .formation = PatNoASnakeShoot, .speed = speedXMSS, .drop = true});
    // C7: walls of five and seven and an arrow, 0.3 W apart
    Form({.x = To(W(1.4)), .formation = Pat5WallF,     .speed = speedXMSS, .drop = true});
    Form({.x = By(W(0.3)), .formation = Pat7WallStage, .speed = speedXMSS});
    Form({.x = By(W(0.3)), .formation = PatArrowLeft,  .speed = speedXMSS, .drop = true});
    MissionEnd();
}

void StageSixteen::Level5() {
    MissionHeader(0.23, 0.27, H(0.5));
    O1();
    O2ToO7();
    // O8: fast V pointing down
    Form({.x = To(W(1.2)), .formation = PatVDown, .speed = vs.speedXL(), .drop = true});
    // O9: fast weaving line of nine at mid-height, its last light bulb set back
    Put({.x = To(W(1.9)), .y = To(H(0.5)), .piece = Bulb(),      .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = TissueBox(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = TissueBox(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = Bulb(),      .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = TissueBox(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = TissueBox(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = To(W(1.8)), .y = To(H(0.5)), .piece = Bulb(),      .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // O10: staggered row of the refill Nimbet and three washing machines, then a fast arrow
    O10(Refill(), WashingMac(), H(0.57));

    RandomStep(40, H(0.5));

    C1ToC4();
    // C5: prison formation, the refill Nimbet at its pace
    Form({.x = To(W(2.3)), .formation = PatNoAPBreak, .speed = vs.speedXL(), .drop = true});
    Put({.x = To(W(1.5)), .y = To(H(0.7)), .piece = Refill(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C6: two walls of three on one spot, and a snake-shoot grid
    Form({.x = To(W(2)),   .formation = Pat3WallF,        .speed = speedXMSS, .drop = true});
    Form({                 .formation = Pat3WallF,        .speed = speedXMSS, .drop = true});
    Form({.x = To(W(1.7)), .formation = PatNoASnakeShoot, .speed = speedXMSS, .drop = true});
    C7();
    MissionEnd();
}

void StageSixteen::Level6() {
    MissionHeader(0.2, 0.23, H(0.5));
    O1();
    O2ToO6();
    // O7: zigzag of robots on top and cars below, a washing machine weaving wide on each
    Put({.x = To(W(1.7)), .y = To(H(0.1)), .piece = Robot(),      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({                                  .piece = WashingMac(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeBigAlt()});
    Put({                 .y = To(H(0.9)), .piece = Car(),        .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({                                  .piece = WashingMac(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeBig()});
    Put({.x = By(W(0.1)), .y = To(H(0.1)), .piece = Robot(),      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({                                  .piece = WashingMac(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(W(0.2)), .y = To(H(0.9)), .piece = Car(),        .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({                                  .piece = WashingMac(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeBig()});
    Put({.x = By(W(0.1)), .y = To(H(0.1)), .piece = Robot(),      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({                                  .piece = WashingMac(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.9)), .piece = Car(),        .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({                                  .piece = WashingMac(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeBig()});
    Put({.x = By(W(0.1)), .y = To(H(0.1)), .piece = Robot(),      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({                                  .piece = WashingMac(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(W(0.2)), .y = To(H(0.9)), .piece = Car(),        .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({                                  .piece = WashingMac(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeBig()});
    Put({.x = By(W(0.1)), .y = To(H(0.1)), .piece = Robot(),      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({                                  .piece = WashingMac(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.9)), .piece = Car(),        .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({                                  .piece = WashingMac(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeBig()});
    // O8: fast V pointing down
    Form({.x = To(W(1.2)), .formation = PatVDown, .speed = vs.speedXL(), .drop = true});
    // O9: fast weaving cluster at mid-height, its Nimbets on tissue boxes
    Put({.x = To(W(1.9)),  .y = To(H(0.5)), .piece = Bulb(),      .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)),  .y = To(H(0.5)), .piece = TissueBox(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)),  .y = To(H(0.5)), .piece = TissueBox(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({                  .y = To(H(0.5)), .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(-0.1)), .y = To(H(0.5)), .piece = Bulb(),      .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({                  .y = To(H(0.5)), .piece = TissueBox(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)),  .y = To(H(0.5)), .piece = TissueBox(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({                  .y = To(H(0.5)), .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.05)), .y = To(H(0.5)), .piece = Bulb(),      .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // O10: staggered row of three sofas and a washing machine, then a fast arrow
    O10(Sofa(), Sofa(), H(0.7));

    RandomStep(40, H(0.5));

    C1ToC3();
    // C4: weaving line at mid-height with two pencils, a Nimbet at its end
    C4(Pencil(), Pencil());
    // C5: prison formation, the refill Nimbet at its pace
    Form({.x = To(W(2.3)), .formation = PatNoAPBreak, .speed = vs.speedXL(), .drop = true});
    Put({.x = To(W(1.5)), .y = To(H(0.7)), .piece = Refill(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C6: two walls of three on one spot, a hole column just left of them, and a snake-shoot grid
    Form({.x = To(W(2)),     .formation = Pat3WallF,           .speed = speedXMSS, .drop = true});
    Form({                   .formation = Pat3WallF,           .speed = speedXMSS, .drop = true});
    Form({.x = By(W(-0.05)), .formation = PatNoAFullHHoleDown, .speed = speedXMSS, .drop = true});
    Form({.x = To(W(1.7)),   .formation = PatNoASnakeShoot,    .speed = speedXMSS, .drop = true});
    C7();
    MissionEnd();
}

// clang-format on
