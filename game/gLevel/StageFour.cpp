#include "gLevel/StageFour.h"

// clang-format off

// Kept unchanged by missions 4 and 5.
void StageFour::O1ToO8() {
    O1ToO5();
    // O6: four stop-sign boxes, bottom and top in turn
    Form({.x = By(-(vs.disXExL() + vs.disXL())), .formation = PatBoxDown, .speed = vs.speedXM()});
    Form({.x = By(vs.disXS()),                   .formation = PatBoxUp,   .speed = vs.speedXM()});
    Form({.x = By(vs.disXS()),                   .formation = PatBoxDown, .speed = vs.speedXM()});
    Form({.x = By(vs.disXS()),                   .formation = PatBoxUp,   .speed = vs.speedXM()});
    O7ToO8();
}

// Kept unchanged by missions 5 and 6.
void StageFour::C1ToC4() {
    C1ToC3();
    // C4: two diagonals, two weaving fridges and a top row at the second's end
    Form({.x = To(W(1.2) + vs.disXL()), .formation = PatDiagR, .speed = vs.speedXM()});
    Form({.x = By(vs.disXL()),          .formation = PatDiagL, .speed = vs.speedXM()});
    Put({.y = To(vs.disYS()),                    .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.y = To(vs.screenHFull() - vs.disYS()), .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Form({.formation = PatStraightTop, .speed = vs.speedXM()});
}

// Kept unchanged by missions 4, 5 and 6.
void StageFour::O1ToO5() {
    O1ToO4Of3();
    // O5: column of two traffic signs (one further back), a fast prison alien, two dancing flowers
    Put({.x = By(vs.disXS()), .y = To(vs.disYExL() + vs.disYS()),     .piece = Traffic(),       .speed = vs.speedXM(),   .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = At(W(1.5)),     .y = To(vs.disYExL() + 2 * vs.disYS()), .piece = Traffic(),       .speed = vs.speedXM(),   .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(vs.disYExL() + vs.disYL()),     .piece = Prison(),        .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(vs.disYS()),                    .piece = DancingFlower(), .speed = vs.speedXL(),   .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(vs.disYExL()),                  .piece = DancingFlower(), .speed = vs.speedXL(),   .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Kept unchanged by missions 3, 4 and 5.
void StageFour::O7ToO8() {
    // O7: row of three dancing flowers, a refill Nimbet on the last
    Put({.x = By(vs.disXS()),                .y = To(vs.screenHHalf()), .piece = DancingFlower(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXExL() + vs.disXM()),                            .piece = DancingFlower(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXExL() + vs.disXM()),                            .piece = DancingFlower(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                                               .piece = Refill(),        .speed = vs.speedXL(), .rotation = vs.rotateS(),  .movement = vs.movementY_Snake()});
    // O8: two wheels at the second flower's x
    Put({.x = By(-(vs.disXExL() + vs.disXM())), .y = To(vs.screenHHalf() + vs.disYM()), .piece = Wheel(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({                                       .y = To(vs.screenHHalf() - vs.disYM()), .piece = Wheel(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
}

// Kept unchanged by missions 4, 5 and 6.
void StageFour::C1ToC3() {
    // C1: top, middle and bottom rows, each one step behind the one before
    Form({                     .formation = PatStraightTop,  .speed = vs.speedXM(), .drop = true});
    Form({.x = By(vs.disXM()), .formation = PatStraightMid,  .speed = vs.speedXM(), .drop = true});
    Form({.x = By(vs.disXM()), .formation = PatStraightDown, .speed = vs.speedXM()});
    // C2: arrow, a refill Nimbet at its end
    Form({.x = By(vs.disXExL()), .formation = PatArrowLeft, .speed = vs.speedXM()});
    Put({.y = To(vs.screenHFull() - vs.disYM()), .piece = Refill(), .speed = vs.speedXL(), .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    // C3: top row
    Form({.x = By(vs.disXM()), .formation = PatStraightTop, .speed = vs.speedXM()});
}

// Kept unchanged by missions 1 and 2.
void StageFour::O1ToO4() {
    // O1: diagonal
    Form({.formation = PatDiagR, .speed = vs.speedXM()});
    // O2: top row
    Form({.x = By(vs.disXS()), .formation = PatStraightTop, .speed = vs.speedXM()});
    // O3: diagonal
    Form({.x = By(vs.disXExL()), .formation = PatDiagL, .speed = vs.speedXM()});
    // O4: top row from the diagonal's last asteroid
    Form({.formation = PatStraightTop, .speed = vs.speedXM()});
}

// Kept unchanged by missions 3, 4, 5 and 6.
void StageFour::O1ToO4Of3() {
    // O1: top row
    Form({.formation = PatStraightTop, .speed = vs.speedXM()});
    // O2, O3: two diagonals
    Form({.x = To(W(1.2) + vs.disXL()), .formation = PatDiagR, .speed = vs.speedXM()});
    Form({.x = By(vs.disXL()),          .formation = PatDiagL, .speed = vs.speedXM()});
    // O4: top row from the diagonal's last asteroid
    Form({.formation = PatStraightTop, .speed = vs.speedXM()});
}

// As missions 4 and 5 place it, with the values that change between them.
void StageFour::C5ToC7(double x, double dx) {
    // C5: two diagonals, two weaving fridges, a slow top row and a V at the second's end
    Form({.x = To(x),  .formation = PatDiagR, .speed = vs.speedXM()});
    Form({.x = By(dx), .formation = PatDiagL, .speed = vs.speedXM()});
    Put({.y = To(vs.disYS()),                    .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.y = To(vs.screenHFull() - vs.disYS()), .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Form({.formation = PatStraightTop, .speed = vs.speedXS(), .drop = true});
    Form({.formation = PatVDown,       .speed = vs.speedXM()});
    // C6: fast block of eight
    Form({.x = By(vs.disXM()), .formation = Pat32X2, .speed = vs.speedXL()});
    // C7: two fast diagonals crossing at one x
    Form({.x = By(vs.disXM()), .formation = PatDiagL, .speed = vs.speedXL(), .drop = true});
    Form({                     .formation = PatDiagR, .speed = vs.speedXL(), .drop = true});
}

void StageFour::Level1() {
    MissionHeader(0.4, 0.45);
    O1ToO4();
    // O5: a traffic sign
    Put({.x = By(vs.disXS()), .y = To(vs.disYExL() + vs.disYS()), .piece = Traffic(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O6: three stop-sign boxes, bottom, top, bottom
    Form({.x = To(W(3)),       .formation = PatBoxDown, .speed = vs.speedXM()});
    Form({.x = By(vs.disXS()), .formation = PatBoxUp,   .speed = vs.speedXM()});
    Form({.x = By(vs.disXS()), .formation = PatBoxDown, .speed = vs.speedXM()});
    // O7: row of three dancing flowers, a refill Nimbet on the last
    Put({.x = By(vs.disXM()),                .y = To(vs.screenHHalf()), .piece = DancingFlower(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXExL() + vs.disXM()),                            .piece = DancingFlower(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXExL() + vs.disXM()),                            .piece = DancingFlower(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                                               .piece = Refill(),        .speed = vs.speedXL(), .rotation = vs.rotateS(),  .movement = vs.movementY_Snake()});

    RandomStep(20);

    // C1: top row, and a bottom row one step behind it
    Form({                     .formation = PatStraightTop,  .speed = vs.speedXM(), .drop = true});
    Form({.x = By(vs.disXM()), .formation = PatStraightDown, .speed = vs.speedXM()});
    MissionEnd();
}

void StageFour::Level2() {
    MissionHeader(0.4, 0.45);
    O1ToO4();
    // O5: a traffic sign and a fast prison alien below it
    Put({.x = By(vs.disXS()), .y = To(vs.disYExL() + vs.disYS()), .piece = Traffic(), .speed = vs.speedXM(),   .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(vs.disYExL() + vs.disYL()), .piece = Prison(),  .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O6: four stop-sign boxes, bottom and top in turn
    Form({.x = To(W(2.8)),     .formation = PatBoxDown, .speed = vs.speedXM()});
    Form({.x = By(vs.disXS()), .formation = PatBoxUp,   .speed = vs.speedXM()});
    Form({.x = By(vs.disXS()), .formation = PatBoxDown, .speed = vs.speedXM()});
    Form({.x = By(vs.disXS()), .formation = PatBoxUp,   .speed = vs.speedXM()});
    // O7: row of three dancing flowers, a refill Nimbet on the last
    Put({.x = By(vs.disXM()),                .y = To(vs.screenHHalf()), .piece = DancingFlower(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXExL() + vs.disXM()),                            .piece = DancingFlower(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXExL() + vs.disXM()),                            .piece = DancingFlower(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                                               .piece = Refill(),        .speed = vs.speedXL(), .rotation = vs.rotateS(),  .movement = vs.movementY_Snake()});
    // O8: wall of five
    Form({.x = To(W(3.5)), .formation = Pat5WallF, .speed = vs.speedXM()});

    RandomStep(20);

    // C1: top, middle and bottom rows, each one step behind the one before
    Form({                     .formation = PatStraightTop,  .speed = vs.speedXM(), .drop = true});
    Form({.x = By(vs.disXM()), .formation = PatStraightMid,  .speed = vs.speedXM(), .drop = true});
    Form({.x = By(vs.disXM()), .formation = PatStraightDown, .speed = vs.speedXM()});
    // C2: arrow
    Form({.x = By(vs.disXExL()), .formation = PatArrowLeft, .speed = vs.speedXM()});
    MissionEnd();
}

void StageFour::Level3() {
    MissionHeader(0.4, 0.45);
    O1ToO4Of3();
    // O5: two traffic signs, one of them further back, and a fast prison alien
    Put({.x = By(vs.disXS()), .y = To(vs.disYExL() + vs.disYS()),     .piece = Traffic(), .speed = vs.speedXM(),   .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = At(W(1.5)),     .y = To(vs.disYExL() + 2 * vs.disYS()), .piece = Traffic(), .speed = vs.speedXM(),   .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(vs.disYExL() + vs.disYL()),     .piece = Prison(),  .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O6: four stop-sign boxes, bottom and top in turn
    Form({.x = To(W(2.2)),     .formation = PatBoxDown, .speed = vs.speedXM()});
    Form({.x = By(vs.disXS()), .formation = PatBoxUp,   .speed = vs.speedXM()});
    Form({.x = By(vs.disXS()), .formation = PatBoxDown, .speed = vs.speedXM()});
    Form({.x = By(vs.disXS()), .formation = PatBoxUp,   .speed = vs.speedXM()});
    O7ToO8();
    // O9: two walls of five, and two wheels at the second
    Form({.x = To(W(2.5)), .formation = Pat5WallF, .speed = vs.speedXM()});
    Form({                 .formation = Pat5WallF, .speed = vs.speedXM(), .drop = true});
    Put({.y = To(vs.screenHHalf() + vs.disYM()), .piece = Wheel(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.y = To(vs.screenHHalf() - vs.disYM()), .piece = Wheel(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});

    RandomStep(20);

    // C1: top, middle and bottom rows, each one step behind the one before
    Form({                     .formation = PatStraightTop,  .speed = vs.speedXM(), .drop = true});
    Form({.x = By(vs.disXL()), .formation = PatStraightMid,  .speed = vs.speedXM(), .drop = true});
    Form({.x = By(vs.disXL()), .formation = PatStraightDown, .speed = vs.speedXM()});
    // C2: a refill Nimbet at the row's Nimbet
    Put({.y = To(vs.screenHFull() - vs.disYM()), .piece = Refill(), .speed = vs.speedXL(), .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    // C3: top row
    Form({.x = By(vs.disXM()), .formation = PatStraightTop, .speed = vs.speedXM()});
    // C4: two diagonals, a weaving fridge at the second's end
    Form({.x = To(W(1.2) + vs.disXL()), .formation = PatDiagR, .speed = vs.speedXM()});
    Form({.x = By(vs.disXExL()),        .formation = PatDiagL, .speed = vs.speedXM()});
    Put({.y = To(vs.disYS()), .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // C5: diagonal, back where the first one started
    Form({.x = To(W(1.2) + vs.disXL()), .formation = PatDiagR, .speed = vs.speedXM()});
    MissionEnd();
}

void StageFour::Level4() {
    MissionHeader(0.3, 0.35);
    O1ToO8();
    // O9: walls of three and five stacked at one x, and another wall of five at the end
    Form({.formation = Pat3WallF, .speed = vs.speedXM() + vs.speedXSS(), .drop = true});
    Form({.formation = Pat5WallF, .speed = vs.speedXM()});
    Form({.formation = Pat5WallF, .speed = vs.speedXM(),                 .drop = true});
    // O10: top row, a wall of five, two wheels and a V stacked at one x
    Form({.x = By(vs.disXS()), .formation = PatStraightTop, .speed = vs.speedXM(), .drop = true});
    Form({                     .formation = Pat5WallF,      .speed = vs.speedXM(), .drop = true});
    Put({.y = To(vs.screenHHalf() + vs.disYM()), .piece = Wheel(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.y = To(vs.screenHHalf() - vs.disYM()), .piece = Wheel(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Form({.formation = PatVDown, .speed = vs.speedXM()});
    // O11: fast block of eight
    Form({.x = By(vs.disXM()), .formation = Pat32X2, .speed = vs.speedXL()});

    RandomStep(25);

    C1ToC3();
    // C4: two diagonals, two weaving fridges and a top row at the second's end
    Form({.x = To(W(1.2) + vs.disXL()), .formation = PatDiagR, .speed = vs.speedXM()});
    Form({.x = By(vs.disXExL()),        .formation = PatDiagL, .speed = vs.speedXM()});
    Put({.y = To(vs.disYS()),                    .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.y = To(vs.screenHFull() - vs.disYS()), .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Form({.formation = PatStraightTop, .speed = vs.speedXM()});
    C5ToC7(W(1.2) + vs.disXL(), vs.disXM());
    MissionEnd();
}

void StageFour::Level5() {
    MissionHeader(0.3, 0.35);
    O1ToO8();
    // O9: wall of three; a step back, a wall of five, and another wall of five at the end
    Form({                      .formation = Pat3WallF, .speed = vs.speedXM() + vs.speedXSS(), .drop = true});
    Form({.x = By(-vs.disXM()), .formation = Pat5WallF, .speed = vs.speedXM()});
    Form({                      .formation = Pat5WallF, .speed = vs.speedXM(),                 .drop = true});
    // O10: top row, a wall of five and two wheels stacked at one x; a V further back
    Form({.x = By(vs.disXS()), .formation = PatStraightTop, .speed = vs.speedXM(), .drop = true});
    Form({                     .formation = Pat5WallF,      .speed = vs.speedXM(), .drop = true});
    Put({.y = To(vs.screenHHalf() + vs.disYM()), .piece = Wheel(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.y = To(vs.screenHHalf() - vs.disYM()), .piece = Wheel(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Form({.x = To(W(2)), .formation = PatVDown, .speed = vs.speedXM()});
    // O11: fast block of eight
    Form({.x = By(vs.disXM()), .formation = Pat32X2, .speed = vs.speedXL()});
    // O12: fast weaving grid of colas and pencils
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXL()});

    RandomStep(30);

    C1ToC4();
    C5ToC7(W(1.2) + vs.disXM(), vs.disXS());
    MissionEnd();
}

void StageFour::Level6() {
    MissionHeader(0.3, 0.35);
    O1ToO5();
    // O6: four stop-sign boxes, bottom and top in turn
    Form({.x = To(W(1.8)),     .formation = PatBoxDown, .speed = vs.speedXM()});
    Form({.x = By(vs.disXS()), .formation = PatBoxUp,   .speed = vs.speedXM()});
    Form({.x = By(vs.disXS()), .formation = PatBoxDown, .speed = vs.speedXM()});
    Form({.x = By(vs.disXS()), .formation = PatBoxUp,   .speed = vs.speedXM()});
    // O7: row of four dancing flowers, a refill Nimbet on the last
    Put({.x = By(-vs.disXS()),               .y = To(vs.screenHHalf()), .piece = DancingFlower(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXExL() + vs.disXM()),                            .piece = DancingFlower(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXExL() + vs.disXM()),                            .piece = DancingFlower(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXExL() + vs.disXM()),                            .piece = DancingFlower(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                                               .piece = Refill(),        .speed = vs.speedXL(), .rotation = vs.rotateS(),  .movement = vs.movementY_Snake()});
    // O8: two wheels at the third flower's x
    Put({.x = By(-(vs.disXExL() + vs.disXM())), .y = To(vs.screenHHalf() + vs.disYM()), .piece = Wheel(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({                                       .y = To(vs.screenHHalf() - vs.disYM()), .piece = Wheel(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // O9: wall of three; a step back, a wall of five, and another wall of five at the end
    Form({                      .formation = Pat3WallF, .speed = vs.speedXM() + vs.speedXSS(), .drop = true});
    Form({.x = By(-vs.disXM()), .formation = Pat5WallF, .speed = vs.speedXM()});
    Form({                      .formation = Pat5WallF, .speed = vs.speedXM(),                 .drop = true});
    // O10: top row, a wall of five, the top row again and two wheels stacked at one x; a V further back
    Form({.x = By(vs.disXS()), .formation = PatStraightTop, .speed = vs.speedXM(), .drop = true});
    Form({                     .formation = Pat5WallF,      .speed = vs.speedXM(), .drop = true});
    Form({                     .formation = PatStraightTop, .speed = vs.speedXM(), .drop = true});
    Put({.y = To(vs.screenHHalf() + vs.disYM()), .piece = Wheel(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.y = To(vs.screenHHalf() - vs.disYM()), .piece = Wheel(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Form({.x = To(W(2)), .formation = PatVDown, .speed = vs.speedXM()});
    // O11: fast block of eight
    Form({.x = By(vs.disXM()), .formation = Pat32X2, .speed = vs.speedXL()});
    // O12: fast weaving grid of colas and pencils
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXL()});

    RandomStep(35);

    C1ToC4();
    // C5: two diagonals, two weaving fridges, a slow top row, a V and a weaving grid at the second's end
    Form({.x = To(W(1.2) + vs.disXM()), .formation = PatDiagR, .speed = vs.speedXM()});
    Form({.x = By(vs.disXS()),          .formation = PatDiagL, .speed = vs.speedXM()});
    Put({.y = To(vs.disYS()),                    .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.y = To(vs.screenHFull() - vs.disYS()), .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Form({.formation = PatStraightTop,   .speed = vs.speedXS(), .drop = true});
    Form({.formation = PatVDown,         .speed = vs.speedXM()});
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
    // C6: fast block of eight
    Form({.x = By(vs.disXM()), .formation = Pat32X2, .speed = vs.speedXL()});
    // C7: two fast diagonals crossing at one x
    Form({.x = By(vs.disXM()), .formation = PatDiagL, .speed = vs.speedXL(), .drop = true});
    Form({                     .formation = PatDiagR, .speed = vs.speedXL()});
    // C8: fast checker grid, a step back
    Form({.x = By(-vs.disXExL()), .formation = PatStageChecker, .speed = vs.speedXL(), .drop = true});
    MissionEnd();
}

// clang-format on
