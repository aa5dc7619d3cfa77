#include "gLevel/StageTwo.h"

// clang-format off

// Kept unchanged by missions 5 and 6.
void StageTwo::O1ToO21() {
    // O1: three sofas at one x
    Put({.y = To(vs.screenHFull() - vs.disYExL()), .piece = Sofa(), .speed = vs.speedXM(), .rotation = -vs.rotateS(), .movement = vs.movementY_None()});
    Put({.y = To(vs.disYExL() + vs.disYL()),       .piece = Sofa(), .speed = vs.speedXM(), .rotation = -vs.rotateS(), .movement = vs.movementY_None()});
    Put({.y = To(vs.disYExL()),                    .piece = Sofa(), .speed = vs.speedXM(), .rotation = -vs.rotateS(), .movement = vs.movementY_None()});
    O2ToO4(vs.disXL());
    // O10: native twin, back behind the arrow
    Put({.x = By(-2 * vs.disXExL()), .y = To(vs.disYL()),       .piece = Native(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                            .y = To(vs.screenHHalf()), .piece = Native(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // O11: box near the bottom
    Form({.x = By(vs.disXS()), .formation = PatDownBox, .speed = vs.speedXM()});
    // O12 to O20: box near the top, skulls, pencils and boxes as in mission 4, a refill Nimbet
    // below the last skull twin
    O11ToO19();
    Put({                     .y = By(vs.disYL()),       .piece = Refill(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    // O21: box near the top
    Form({.x = By(vs.disXS()), .formation = PatUpBox, .speed = vs.speedXM()});
}

// Kept unchanged by missions 4 and 5.
void StageTwo::C1ToC9() {
    // C1: a skull
    Put({.y = To(vs.disYM()), .piece = Skull(), .speed = vs.speedXM(), .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    // C2: a refill Nimbet
    Put({.x = By(vs.disXL()), .y = By(vs.disYL()), .piece = Refill(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    // C3, C4: skull column with a twin, a bottom row, the column going on at its x
    SkullColumn(By(vs.screenWFull()));
    // C5 to C7: two diagonals, wall of three, fast box near the bottom
    DiagonalsWallAndBox();
    // C8, C9: native twin and a fast arrow on it, then a native and a skull
    NativesArrowAndSkull();
}

// Kept unchanged by missions 3 and 4.
void StageTwo::O1ToO9() {
    // O1: two sofas at one x
    Put({.y = To(vs.screenHFull() - vs.disYExL()), .piece = Sofa(), .speed = vs.speedXM(), .rotation = -vs.rotateS(), .movement = vs.movementY_None()});
    Put({.y = To(vs.disYExL()),                    .piece = Sofa(), .speed = vs.speedXM(), .rotation = -vs.rotateS(), .movement = vs.movementY_None()});
    O2ToO4(vs.screenWHalf());
}

// Kept unchanged by missions 1 and 2.
void StageTwo::C1ToC3() {
    // C1: a skull
    Put({.y = To(vs.disYM()), .piece = Skull(), .speed = vs.speedXM(), .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    // C2: a refill Nimbet
    Put({.x = By(vs.disXL()), .y = By(vs.disYL()), .piece = Refill(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    // C3: column of six skulls, each at a speed of its own
    Put({.x = By(vs.screenWFull()), .y = To(0),          .piece = Skull(), .speed = vs.speedXM() + 2, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = By(vs.disYM()), .piece = Skull(), .speed = vs.speedXM(),     .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({                           .y = By(vs.disYM()), .piece = Skull(), .speed = vs.speedXM() + 4, .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({                           .y = By(vs.disYM()), .piece = Skull(), .speed = vs.speedXM() + 1, .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({                           .y = By(vs.disYM()), .piece = Skull(), .speed = vs.speedXM() + 4, .rotation = -vs.rotateS(), .movement = vs.movementY_None()});
    Put({                           .y = By(vs.disYM()), .piece = Skull(), .speed = vs.speedXM() + 3, .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
}

// Kept unchanged by missions 3, 4, 5 and 6.
void StageTwo::O5ToO9() {
    // O5: a cola close beside it
    Put({.x = By(vs.disXS()), .piece = Cola(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O6: wall of three
    Form({.x = By(vs.disXS()), .formation = Pat3WallF, .speed = vs.speedXM()});
    // O7, O8: two diagonals
    Form({.x = By(vs.disXL()), .formation = PatDiagL, .speed = vs.speedXM()});
    Form({.x = By(vs.disXL()), .formation = PatDiagL, .speed = vs.speedXM()});
    // O9: arrow
    Form({.x = By(vs.disXM()), .formation = PatArrowLeft, .speed = vs.speedXM()});
}

// Kept unchanged by missions 1 and 2.
void StageTwo::O1ToO3() {
    // O1: a sofa
    Put({.y = To(vs.disYExL()), .piece = Sofa(), .speed = vs.speedXM(), .rotation = -vs.rotateS(), .movement = vs.movementY_None()});
    // O2: a weaving light bulb
    Put({.x = By(vs.disXL()), .y = By(vs.disYM()), .piece = Bulb(), .speed = vs.speedXM(), .rotation = -vs.rotateS(), .movement = vs.movementY_Snake()});
    // O3: checker grid
    Form({.x = By(vs.screenWHalf()), .formation = PatStageChecker, .speed = vs.speedXM()});
}

// Kept unchanged by missions 1 and 2.
void StageTwo::O5ToO7() {
    // O5: a cola beside it
    Put({.x = By(vs.disXM()), .piece = Cola(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O6: wall of three
    Form({.x = By(vs.disXM()), .formation = Pat3WallF, .speed = vs.speedXM()});
    // O7, O8: two diagonals
    Form({.x = By(vs.disXL()), .formation = PatDiagL, .speed = vs.speedXM()});
    Form({.x = By(vs.disXL()), .formation = PatDiagL, .speed = vs.speedXM()});
}

// As missions 3, 4, 5 and 6 place it, with the values that change between them.
void StageTwo::O2ToO4(double dx) {
    // O2: a weaving light bulb
    Put({.x = By(vs.disXL()), .y = By(vs.disYM()), .piece = Bulb(), .speed = vs.speedXM(), .rotation = -vs.rotateS(), .movement = vs.movementY_Snake()});
    // O3: checker grid
    Form({.x = By(vs.screenWHalf()), .formation = PatStageChecker, .speed = vs.speedXM()});
    // O4: a slow weaving native
    Put({.x = By(dx), .y = By(vs.disYL()), .piece = Native(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    O5ToO9();
}

// Steps 11 to 19 of missions 4 to 6: a box near the top at 2 W, skulls, pencils and boxes.
void StageTwo::O11ToO19() {
    // O11: box near the top
    Form({.x = To(W(2)), .formation = PatUpBox, .speed = vs.speedXM()});
    // O12: a weaving skull
    Put({.x = By(vs.disXS()), .y = To(vs.disYM()), .piece = Skull(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O13: two weaving pencils at one x
    Put({.x = By(vs.disXL()), .y = To(vs.disYM()),                    .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                     .y = To(vs.screenHFull() - vs.disYM()), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O14: skull twin at mid-height
    Put({.x = By(vs.disXM()), .y = To(vs.screenHHalf()), .piece = Skull(), .speed = vs.speedXM(), .rotation = vs.rotateS(),  .movement = vs.movementY_Snake()});
    Put({                                                .piece = Skull(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    // O15: box near the bottom
    Form({.formation = PatDownBox, .speed = vs.speedXM()});
    // O16: two skulls
    Put({.x = By(vs.disXS()), .y = To(vs.disYExL() + vs.disYS()), .piece = Skull(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(vs.disYExL()),              .piece = Skull(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O17: stop-sign box near the bottom
    Form({.formation = PatBoxDown, .speed = vs.speedXM()});
    // O18: two weaving pencils at one x
    Put({.x = By(vs.disXL()), .y = To(vs.disYM()),                    .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                     .y = To(vs.screenHFull() - vs.disYM()), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O19: skull twin at mid-height
    Put({.x = By(vs.disXM()), .y = To(vs.screenHHalf()), .piece = Skull(), .speed = vs.speedXM(), .rotation = vs.rotateS(),  .movement = vs.movementY_Snake()});
    Put({                                                .piece = Skull(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
}

// A column of skulls at one x, a twin in it, broken by a bottom row and going on at its x.
void StageTwo::SkullColumn(Step x) {
    Put({.x = x,                    .y = To(0),          .piece = Skull(), .speed = vs.speedXM() + 2, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = By(vs.disYM()), .piece = Skull(), .speed = vs.speedXM(),     .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({                                                .piece = Skull(), .speed = vs.speedXM(),     .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeAlt()});
    Put({                           .y = By(vs.disYM()), .piece = Skull(), .speed = vs.speedXM() + 4, .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({                           .y = By(vs.disYM()), .piece = Skull(), .speed = vs.speedXM() + 1, .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Form({.x = By(vs.disXL()), .formation = PatStraightDown, .speed = vs.speedXM(), .drop = true});
    Put({.y = By(vs.disYM()), .piece = Skull(), .speed = vs.speedXM() + 4, .rotation = -vs.rotateS(), .movement = vs.movementY_None()});
    Put({.y = By(vs.disYM()), .piece = Skull(), .speed = vs.speedXM() + 3, .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
}

// Two diagonals, a wall of three and a fast box near the bottom.
void StageTwo::DiagonalsWallAndBox() {
    Form({.x = By(vs.disXM()),  .formation = PatDiagL, .speed = vs.speedXM()});
    Form({.x = By(vs.disXSS()), .formation = PatDiagR, .speed = vs.speedXM()});
    Form({.x = By(vs.disXM()), .formation = Pat3WallF, .speed = vs.speedXM()});
    Form({.x = By(vs.disXL()), .formation = PatBoxDown, .speed = vs.speedXL()});
}

// A native twin and a fast arrow on it, then a native and a skull.
void StageTwo::NativesArrowAndSkull() {
    Put({.x = To(vs.screenWFull() + vs.disXL()), .y = To(vs.screenHHalf()), .piece = Native(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                                                                   .piece = Native(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Form({.formation = PatArrowLeft, .speed = vs.speedXL(), .drop = true});
    Put({.x = By(vs.disXS()), .y = To(vs.disYM()),                .piece = Native(), .speed = vs.speedXM(),     .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(vs.disYM() + vs.disYExL()), .piece = Skull(),  .speed = vs.speedXM() + 3, .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
}

// Three at one x, `top` above two fridges, then a middle row and a slightly faster diagonal.
void StageTwo::ColumnRowAndDiagonal(Step x, Piece top) {
    Put({.x = x, .y = To(vs.disYM() + vs.disYExL() + vs.disYM()), .piece = top,      .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({        .y = To(vs.disYM()),                             .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({        .y = To(vs.screenHFull() - vs.disYM()),          .piece = Fridge(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.formation = PatStraightMid, .speed = vs.speedXM()});
    Form({.x = By(vs.disXExL()), .formation = PatDiagR, .speed = vs.speedXM() + 2, .drop = true});
}

void StageTwo::Level1() {
    MissionHeader(0.4, 0.45);
    O1ToO3();
    // O4: a slow weaving native
    Put({.x = By(vs.screenWHalf()), .y = To(H(0.8)), .piece = Native(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    O5ToO7();
    // O9: five slow natives at fixed points
    Put({.x = At(W(1.5)), .y = At(H(0.5)), .piece = Native(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = At(W(1.7)), .y = At(H(0.3)), .piece = Native(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = At(W(1.9)), .y = At(H(0.6)), .piece = Native(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = At(W(2)),   .y = At(H(0.2)), .piece = Native(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = At(W(2.2)), .y = At(H(0.4)), .piece = Native(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});

    RandomStep(10);

    C1ToC3();
    // C4: diagonal
    Form({.x = By(vs.disXM()), .formation = PatDiagR, .speed = vs.speedXM()});
    // C5: wall of three
    Form({.x = By(vs.disXM()), .formation = Pat3WallF, .speed = vs.speedXM()});
    MissionEnd();
}

void StageTwo::Level2() {
    MissionHeader(0.4, 0.45);
    O1ToO3();
    // O4: a slow weaving native
    Put({.x = By(vs.screenWHalf()), .y = By(vs.disYL()), .piece = Native(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    O5ToO7();
    // O9: arrow
    Form({.x = By(vs.disXL()), .formation = PatArrowLeft, .speed = vs.speedXM()});
    // O10: a weaving native at mid-height
    Put({.x = By(vs.disXM()), .y = To(H(0.5)), .piece = Native(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O11: box near the top, back at the start
    Form({.x = To(W(1.2)), .formation = PatUpBox, .speed = vs.speedXM()});

    RandomStep(15);

    C1ToC3();
    // C4 to C6: two diagonals, wall of three, fast box near the bottom
    DiagonalsWallAndBox();
    // C7: three natives and a skull
    Put({.x = To(vs.screenWFull() + vs.disXL()), .y = To(H(0.5)),                        .piece = Native(), .speed = vs.speedXS(),     .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),                    .y = To(vs.disYM()),                    .piece = Native(), .speed = vs.speedXM(),     .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                    .y = To(vs.disYM() + vs.disYExL()),     .piece = Skull(),  .speed = vs.speedXM() + 3, .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL()),                    .y = To(2 * vs.disYM() + vs.disYExL()), .piece = Native(), .speed = vs.speedXL(),     .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    MissionEnd();
}

void StageTwo::Level3() {
    MissionHeader(0.4, 0.45);
    O1ToO9();
    // O10: two fast natives, back behind the arrow
    Put({.x = By(-2 * vs.disXExL()), .y = To(vs.disYL()), .piece = Native(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                            .y = To(H(0.5)),     .piece = Native(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // O11: box near the top
    Form({.x = To(W(2)), .formation = PatUpBox, .speed = vs.speedXM()});
    // O12: three skulls
    Put({.x = By(vs.disXS()), .y = To(vs.disYM()),                .piece = Skull(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()), .y = To(vs.disYExL() + vs.disYS()), .piece = Skull(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(vs.disYExL()),              .piece = Skull(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O13: stop-sign box near the bottom
    Form({.formation = PatBoxDown, .speed = vs.speedXM()});
    // O14: two weaving pencils at one x
    Put({.x = By(vs.disXL()), .y = To(vs.disYM()),                    .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                     .y = To(vs.screenHFull() - vs.disYM()), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});

    RandomStep(15);

    // C1: a skull
    Put({.y = To(vs.disYM()), .piece = Skull(), .speed = vs.speedXM(), .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    // C2: a refill Nimbet
    Put({.x = By(vs.disXL()), .y = By(vs.disYL()), .piece = Refill(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    // C3: skull column with a twin, broken by a bottom row, going on at its x
    SkullColumn(By(vs.screenWFull()));
    // C4 to C6: two diagonals, wall of three, fast box near the bottom
    DiagonalsWallAndBox();
    // C7: a native twin, two natives and a skull
    Put({.x = To(vs.screenWFull() + vs.disXL()), .y = To(H(0.5)),                        .piece = Native(), .speed = vs.speedXS(),     .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                                                                                .piece = Native(), .speed = vs.speedXS(),     .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()),                    .y = To(vs.disYM()),                    .piece = Native(), .speed = vs.speedXM(),     .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                    .y = To(vs.disYM() + vs.disYExL()),     .piece = Skull(),  .speed = vs.speedXM() + 3, .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL()),                    .y = To(2 * vs.disYM() + vs.disYExL()), .piece = Native(), .speed = vs.speedXL(),     .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    MissionEnd();
}

void StageTwo::Level4() {
    MissionHeader(0.4, 0.45);
    O1ToO9();
    // O10: native twin, back behind the arrow
    Put({.x = By(-2 * vs.disXExL()), .y = To(vs.disYL()),       .piece = Native(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                            .y = To(vs.screenHHalf()), .piece = Native(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // O11 to O19: box near the top, a weaving skull, pencils, skull twins, boxes and two skulls
    O11ToO19();
    // O20: box near the top
    Form({.x = By(vs.disXS()), .formation = PatUpBox, .speed = vs.speedXM()});

    RandomStep(25);

    C1ToC9();
    // C10, C11: a native and two fridges at one x, then middle row; diagonal, a little faster
    ColumnRowAndDiagonal(By(vs.disXL()), Native());
    MissionEnd();
}

void StageTwo::Level5() {
    MissionHeader(0.3, 0.4);
    O1ToO21();
    // O22: V, middle row and top row, each faster
    Form({.x = By(vs.disXM()),              .formation = PatVDown,       .speed = vs.speedXM() + vs.speedXSS()});
    Form({.x = By(vs.disXL()),              .formation = PatStraightMid, .speed = vs.speedXL()});
    Form({.x = By(vs.disXL() + vs.disXM()), .formation = PatStraightTop, .speed = vs.speedXExL()});

    RandomStep(25);

    C1ToC9();
    // C10, C11: a stop sign and two fridges at one x, then middle row; diagonal, a little faster
    ColumnRowAndDiagonal(By(vs.disXL()), StopSign());
    // C12, C13: back at the start, the same with a native; a block of eight at the diagonal's x
    ColumnRowAndDiagonal(To(W(1.2)), Native());
    Form({                       .formation = Pat32X2,  .speed = vs.speedXM()});
    // C14: middle row
    Form({.x = By(vs.disXSS()), .formation = PatStraightMid, .speed = vs.speedXM()});
    // C15: two pairs of weaving pencils
    Put({.x = By(vs.disXL()), .y = To(vs.disYL()),                    .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                     .y = To(vs.screenHFull() - vs.disYL()), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXL()), .y = To(vs.disYL()),                    .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                     .y = To(vs.screenHFull() - vs.disYL()), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    MissionEnd();
}

void StageTwo::Level6() {
    MissionHeader(0.3, 0.4);
    O1ToO21();
    // O22: V and middle row, each faster
    Form({.x = By(vs.disXM()), .formation = PatVDown,       .speed = vs.speedXM() + vs.speedXSS()});
    Form({.x = By(vs.disXL()), .formation = PatStraightMid, .speed = vs.speedXL()});
    // O23: block of eight, top row and V stacked from the start
    Form({.x = To(W(1.2)),           .formation = Pat32X2,        .speed = vs.speedXM() + vs.speedXSS(), .drop = true});
    Form({                           .formation = PatStraightTop, .speed = vs.speedXM() + vs.speedXSS(), .drop = true});
    Form({.x = By(vs.screenWHalf()), .formation = PatVDown,       .speed = vs.speedXL(),                 .drop = true});

    RandomStep(25);

    // C1: a skull
    Put({.y = To(vs.disYM()), .piece = Skull(), .speed = vs.speedXM(), .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    // C2: a refill Nimbet
    Put({.x = By(vs.disXL()), .y = By(vs.disYL()), .piece = Refill(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    // C3: cluster of six pencils at mixed speeds
    Put({                       .y = To(vs.disYExL()), .piece = Pencil(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL()),   .y = To(vs.disYL()),   .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),  .y = To(vs.disYExL()), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),  .y = To(vs.disYM()),   .piece = Pencil(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),   .y = To(vs.disYS()),   .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()), .y = To(vs.disYSS()),  .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C4, C5: skull column with a twin, a bottom row, the column going on at its x
    SkullColumn(By(vs.disXM()));
    // C6 to C8: two diagonals, wall of three, fast box near the bottom
    DiagonalsWallAndBox();
    // C9, C10: native twin and a fast arrow on it, then a native and a skull
    NativesArrowAndSkull();
    // C11, C12: a stop sign and two fridges at one x, then middle row; diagonal, a little faster
    ColumnRowAndDiagonal(By(vs.disXL()), StopSign());
    // C13, C14: back at the start, the same with a native; a block of eight at the diagonal's x
    ColumnRowAndDiagonal(To(W(1.2)), Native());
    Form({                       .formation = Pat32X2,  .speed = vs.speedXM()});
    // C15: three rows stacked at one x
    Form({.formation = PatStraightMid,  .speed = vs.speedXM(), .drop = true});
    Form({.formation = PatStraightTop,  .speed = vs.speedXM(), .drop = true});
    Form({.formation = PatStraightDown, .speed = vs.speedXM()});
    // C16: eight weaving pencils, two of them on one point
    Put({                     .y = To(vs.disYL()),                    .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                     .y = To(vs.screenHFull() - vs.disYL()), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()), .y = To(vs.disYL()),                    .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                     .y = To(vs.screenHFull() - vs.disYL()), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),                                         .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                                                             .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()), .y = To(vs.disYL()),                    .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                     .y = To(vs.screenHFull() - vs.disYL()), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    MissionEnd();
}

// clang-format on
