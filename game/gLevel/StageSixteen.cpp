#include "gLevel/StageSixteen.h"

// clang-format off

// O1 (and C1 of missions 1 to 3): rising line of TVs, a diagonal from the bottom on its third;
// the first TV at `firstX`, `firstY` (missions 1 and 2 keep the cursor there).
void StageSixteen::TvLine(Step firstX, Step firstY) {
    Put({.x = firstX,     .y = firstY,      .piece = Tv(), .speed = speedXMSS, .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.45)), .piece = Tv(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.4)),  .piece = Tv(), .speed = speedXMSS, .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Form({.formation = PatDiagL, .speed = speedXMSS, .drop = true});
    Put({.x = By(W(0.2)), .y = To(H(0.35)), .piece = Tv(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.3)),  .piece = Tv(), .speed = speedXMSS, .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.25)), .piece = Tv(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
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

// O2: wall of seven, its end taken, and a snake-shoot grid beyond it.
void StageSixteen::WallAndGrid() {
    Form({.x = By(vs.disXL()),               .formation = Pat7WallStage,    .speed = speedXMSS});
    Form({.x = At(currentObsX + vs.disXM()), .formation = PatNoASnakeShoot, .speed = speedXMSS, .drop = true});
}

// O2-O6 of missions 2 to 6; from mission 3 on the first two hole columns open at mid-height and
// the fast line holds four robots.
void StageSixteen::O2ToO6(Formation firstTwoColumns, int fastRobots) {
    WallAndGrid();
    // O3: diagonals from the top and, faster, from the bottom, both at 1.2 W
    Form({.x = To(W(1.2)), .formation = PatDiagR, .speed = speedXMSS,    .drop = true});
    Form({                 .formation = PatDiagL, .speed = vs.speedXL(), .drop = true});
    O4(firstTwoColumns);
    O5(W(1.2), W(1.6), W(1.7));
    // O6: fast line through the columns' gap, a Nimbet ahead of the robots
    FastLine(W(2), fastRobots);
}

// O4: hole columns with cars on top ahead of and between them; the first two are
// `firstTwoColumns`, the third opens low.
void StageSixteen::O4(Formation firstTwoColumns) {
    Put({.x = To(W(1.4)), .y = To(H(0.1)), .piece = Car(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(W(0.1)),                  .piece = Car(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Form({.x = To(W(1.9)), .formation = firstTwoColumns, .speed = speedXMSS, .drop = true});
    Put({.x = To(W(2.05)), .y = To(H(0.1)), .piece = Car(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Form({.x = To(W(2.1)), .formation = firstTwoColumns, .speed = speedXMSS, .drop = true});
    Put({.x = To(W(2.2)), .y = To(H(0.1)), .piece = Car(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Form({.x = To(W(2.3)), .formation = PatNoAFullHHoleDown, .speed = speedXMSS, .drop = true});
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

// O6: a fast Nimbet at 0.7 H from x, `robots` robots behind it 0.2 W apart.
void StageSixteen::FastLine(double x, int robots) {
    Put({.x = To(x), .y = To(H(0.7)), .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    for (int k = 0; k < robots; ++k) {
        Put({.x = By(W(0.2)), .piece = Robot(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    }
}

// O7 of missions 2 to 6: zigzag of robots on top and cars below; in mission 6 a washing machine
// weaving wide at each one's point.
void StageSixteen::O7(bool washingMacs) {
    const auto onRobot = [&] {
        if (washingMacs) Put({.piece = WashingMac(), .speed = speedXMSS, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeBigAlt()});
    };
    const auto onCar = [&] {
        if (washingMacs) Put({.piece = WashingMac(), .speed = speedXMSS, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeBig()});
    };
    Put({.x = To(W(1.7)), .y = To(H(0.1)), .piece = Robot(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()}); onRobot();
    Put({                 .y = To(H(0.9)), .piece = Car(),   .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});   onCar();
    Put({.x = By(W(0.1)), .y = To(H(0.1)), .piece = Robot(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()}); onRobot();
    Put({.x = By(W(0.2)), .y = To(H(0.9)), .piece = Car(),   .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});   onCar();
    Put({.x = By(W(0.1)), .y = To(H(0.1)), .piece = Robot(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()}); onRobot();
    Put({.x = By(W(0.1)), .y = To(H(0.9)), .piece = Car(),   .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});   onCar();
    Put({.x = By(W(0.1)), .y = To(H(0.1)), .piece = Robot(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()}); onRobot();
    Put({.x = By(W(0.2)), .y = To(H(0.9)), .piece = Car(),   .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});   onCar();
    Put({.x = By(W(0.1)), .y = To(H(0.1)), .piece = Robot(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()}); onRobot();
    Put({.x = By(W(0.1)), .y = To(H(0.9)), .piece = Car(),   .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});   onCar();
}

// As missions 2 and 3 place it, with the values that change between them.
void StageSixteen::O8(double x, Piece piece, Piece piece2) {
    Put({.x = To(x),      .y = To(H(0.5)), .piece = piece,       .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = TissueBox(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = TissueBox(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = piece2,      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = Bulb(),      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
}

// O9 of missions 4 and 5: weaving line of nine at mid-height from 1.9 W; mission 5 runs it at
// speedXL, with a tissue box sixth and its last light bulb set back to 1.8 W.
void StageSixteen::O9(double speed, Piece sixth, Step lastX) {
    Put({.x = To(W(1.9)), .y = To(H(0.5)), .piece = Bulb(),      .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = TissueBox(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = TissueBox(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = Nimbet(),    .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = Bulb(),      .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = sixth,       .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = TissueBox(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = Nimbet(),    .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = lastX,      .y = To(H(0.5)), .piece = Bulb(),      .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
}

// As missions 5 and 6 place it, with the values that change between them.
void StageSixteen::O10(Piece piece, Piece piece2, double y) {
    Put({.x = By(W(0.25)), .y = To(H(0.8)),  .piece = piece,        .speed = speedXMSS, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.25)), .y = To(H(0.57)), .piece = piece2,       .speed = speedXMSS, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.25)), .y = To(H(0.2)),  .piece = WashingMac(), .speed = speedXMSS, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.25)), .y = To(y),       .piece = piece2,       .speed = speedXMSS, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Form({.x = By(W(0.2)), .formation = PatArrowLeft, .speed = vs.speedXL()});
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

// Missions 2 and 3's C2-C4.
void StageSixteen::C2ToC4() {
    // C2: row along the middle
    Form({.x = By(W(0.2)), .formation = PatStraightMid, .speed = speedXMSS, .drop = true});
    // C3: washing machines weaving wide near the top and the bottom
    Put({.x = By(W(0.2)), .y = To(H(0.15)), .piece = WashingMac(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(W(0.4)), .y = To(H(0.85)), .piece = WashingMac(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    // C4: weaving line at mid-height, a Nimbet at its end
    C4(TissueBox(), Bulb(), Nimbet());
}

// C4: weaving line at mid-height; its second, third and last entries change between missions.
void StageSixteen::C4(Piece second, Piece third, Piece last) {
    Put({.x = By(W(0.4)), .y = To(H(0.5)), .piece = Bulb(),      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = second,      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = third,       .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = TissueBox(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = last,        .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
}

// C5-C6 of every mission; the refill Nimbet's point changes.
void StageSixteen::C5ToC6(double x, double y) {
    // C5: prison formation, the refill Nimbet at its pace
    Form({.x = To(W(2.3)), .formation = PatNoAPBreak, .speed = vs.speedXL(), .drop = true});
    Put({.x = To(x), .y = To(y), .piece = Refill(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C6: two walls of three on one spot
    Form({.x = To(W(2)), .formation = Pat3WallF, .speed = speedXMSS, .drop = true});
    Form({               .formation = Pat3WallF, .speed = speedXMSS, .drop = true});
}

// Missions 4 to 6's walls of five and seven and an arrow, 0.3 W apart; from mission 5 on two
// fast pencils beside each.
void StageSixteen::WallsAndArrow(bool pencils) {
    const auto pencilPair = [&] {
        if (!pencils) return;
        Put({.y = To(H(0.8)), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
        Put({.y = To(H(0.2)), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    };
    Form({.x = To(W(1.4)), .formation = Pat5WallF, .speed = speedXMSS, .drop = true});
    pencilPair();
    Form({.x = By(W(0.3)), .formation = Pat7WallStage, .speed = speedXMSS});
    pencilPair();
    Form({.x = By(W(0.3)), .formation = PatArrowLeft, .speed = speedXMSS, .drop = true});
    pencilPair();
}

void StageSixteen::Level1() {
    MissionHeader(0.35, 0.4, H(0.5));
    // O1: rising line of TVs, a diagonal from the bottom on its third
    TvLine(Keep, Keep);
    // O2: wall of seven, its end taken, and a snake-shoot grid beyond it
    WallAndGrid();
    // O3: diagonal from the top, back at 1.2 W
    Form({.x = To(W(1.2)), .formation = PatDiagR, .speed = speedXMSS, .drop = true});
    // O4: hole columns with cars on top ahead of and between them
    O4(PatNoAFullHHoleDown);
    O5(W(1.5), W(1.7), W(1.9));
    // O6: a fast Nimbet through the columns' gap
    FastLine(W(2.2), 0);
    // O7: zigzag of robots on top and cars below
    Put({.x = To(W(2.2)), .y = To(H(0.1)), .piece = Robot(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(W(0.1)), .y = To(H(0.9)), .piece = Car(),   .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({.x = By(W(0.1)), .y = To(H(0.1)), .piece = Robot(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(W(0.2)), .y = To(H(0.9)), .piece = Car(),   .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});
    Put({.x = By(W(0.1)), .y = To(H(0.1)), .piece = Robot(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(W(0.1)), .y = To(H(0.9)), .piece = Car(),   .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Up()});

    RandomStep(25, H(0.5));

    // C1: rising line of TVs, a diagonal from the bottom on its third
    TvLine(Keep, Keep);
    // C2: row along the middle
    Form({.x = By(W(0.2)), .formation = PatStraightMid, .speed = speedXMSS, .drop = true});
    // C3: washing machines near the top and the bottom
    Put({.x = By(W(0.2)), .y = To(H(0.15)), .piece = WashingMac(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.4)), .y = To(H(0.85)), .piece = WashingMac(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C4: weaving line at mid-height
    C4(TissueBox(), TissueBox(), Bulb());
    // C5-C6: prison formation with the refill Nimbet, two walls of three
    C5ToC6(W(2), H(0.5));
    MissionEnd();
}

void StageSixteen::Level2() {
    MissionHeader(0.35, 0.4, H(0.5));
    // O1: rising line of TVs, a diagonal from the bottom on its third
    TvLine(Keep, Keep);
    // O2-O6: wall and grid, two diagonals, hole columns, a fast Nimbet ahead of two robots
    O2ToO6(PatNoAFullHHoleDown, 2);
    // O7: zigzag of robots on top and cars below
    O7();
    // O8: weaving line at mid-height
    O8(W(1.7), Bulb(), TissueBox());

    RandomStep(25, H(0.5));

    // C1: rising line of TVs, a diagonal from the bottom on its third
    TvLine(Keep, Keep);
    C2ToC4();
    // C5-C6: prison formation with the refill Nimbet, two walls of three
    C5ToC6(W(2), H(0.5));
    // C7: a last snake-shoot grid
    Form({.x = To(W(1.7)), .formation = PatNoASnakeShoot, .speed = speedXMSS, .drop = true});
    MissionEnd();
}

void StageSixteen::Level3() {
    MissionHeader(0.25, 0.31, H(0.5));
    // O1: rising line of TVs from 1.2 W, 0.5 H
    TvLine(To(W(1.2)), To(H(0.5)));
    // O2-O6: as mission 2's, the first two hole columns open at mid-height, four fast robots
    O2ToO6(PatNoAFullHHoleMid, 4);
    // O7: zigzag of robots on top and cars below
    O7();
    // O8: V pointing down
    Form({.x = To(W(1.3)), .formation = PatVDown, .speed = speedXMSS, .drop = true});
    // O9: weaving line at mid-height headed by the refill Nimbet
    O8(W(1.9), Refill(), Nimbet());

    RandomStep(30, H(0.5));

    // C1: rising line of TVs from 1.2 W, 0.5 H
    TvLine(To(W(1.2)), To(H(0.5)));
    C2ToC4();
    // C5-C6: prison formation with the refill Nimbet, two walls of three
    C5ToC6(W(1.5), H(0.8));
    // C7: snake-shoot grid and wall of five on one spot, a wall of seven behind them
    Form({.x = To(W(1.7)), .formation = PatNoASnakeShoot, .speed = speedXMSS, .drop = true});
    Form({                 .formation = Pat5WallF,        .speed = speedXMSS, .drop = true});
    Form({.x = By(W(0.1)), .formation = Pat7WallStage,    .speed = speedXMSS, .drop = true});
    MissionEnd();
}

void StageSixteen::Level4() {
    MissionHeader(0.25, 0.28, H(0.5));
    // O1-O7: as mission 3's
    TvLine(To(W(1.2)), To(H(0.5)));
    O2ToO6(PatNoAFullHHoleMid, 4);
    O7();
    // O8: fast V pointing down
    Form({.x = To(W(1.3)), .formation = PatVDown, .speed = vs.speedXL(), .drop = true});
    // O9: weaving line of nine at mid-height, then a fast arrow from its end
    O9(speedXMSS, Refill(), By(W(0.1)));
    Form({.formation = PatArrowLeft, .speed = vs.speedXL()});

    RandomStep(30, H(0.5));

    C1ToC3();
    // C4: weaving line at mid-height, a Nimbet at its end
    C4(TissueBox(), Bulb(), Nimbet());
    // C5-C6: prison formation with the refill Nimbet, two walls of three, and a snake-shoot grid
    C5ToC6(W(1.5), H(0.8));
    Form({.x = To(W(1.7)), .formation = PatNoASnakeShoot, .speed = speedXMSS, .drop = true});
    // C7: walls of five and seven and an arrow, 0.3 W apart
    WallsAndArrow(false);
    MissionEnd();
}

void StageSixteen::Level5() {
    MissionHeader(0.23, 0.27, H(0.5));
    // O1: rising line of robots and TVs
    O1();
    // O2-O7: as mission 4's
    O2ToO6(PatNoAFullHHoleMid, 4);
    O7();
    // O8: fast V pointing down
    Form({.x = To(W(1.2)), .formation = PatVDown, .speed = vs.speedXL(), .drop = true});
    // O9: fast weaving line of nine at mid-height, its last light bulb set back
    O9(vs.speedXL(), TissueBox(), To(W(1.8)));
    // O10: staggered row of the refill Nimbet and three washing machines, then a fast arrow
    O10(Refill(), WashingMac(), H(0.57));

    RandomStep(40, H(0.5));

    C1ToC3();
    // C4: weaving line at mid-height, a Nimbet at its end
    C4(TissueBox(), Bulb(), Nimbet());
    // C5-C6: prison formation with the refill Nimbet higher, two walls of three, a snake-shoot grid
    C5ToC6(W(1.5), H(0.7));
    Form({.x = To(W(1.7)), .formation = PatNoASnakeShoot, .speed = speedXMSS, .drop = true});
    // C7: walls of five and seven and an arrow, 0.3 W apart, fast pencils beside each
    WallsAndArrow(true);
    MissionEnd();
}

void StageSixteen::Level6() {
    MissionHeader(0.2, 0.23, H(0.5));
    // O1: rising line of robots and TVs
    O1();
    // O2-O6: as mission 5's
    O2ToO6(PatNoAFullHHoleMid, 4);
    // O7: zigzag of robots on top and cars below, a washing machine weaving wide on each
    O7(true);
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
    C4(Pencil(), Pencil(), Nimbet());
    // C5-C6: prison formation with the refill Nimbet, two walls of three, a hole column just left
    // of them, and a snake-shoot grid
    C5ToC6(W(1.5), H(0.7));
    Form({.x = By(W(-0.05)), .formation = PatNoAFullHHoleDown, .speed = speedXMSS, .drop = true});
    Form({.x = To(W(1.7)),   .formation = PatNoASnakeShoot,    .speed = speedXMSS, .drop = true});
    // C7: walls of five and seven and an arrow, 0.3 W apart, fast pencils beside each
    WallsAndArrow(true);
    MissionEnd();
}

// clang-format on
