#include "gLevel/StageOne.h"

// clang-format off

// Kept unchanged by missions 5 and 6.
void StageOne::O1ToO13() {
    O1ToO8();
    // O9: a cola at the wall's end, and a wall
    Put({.y = By(-vs.disYL()), .piece = Cola(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.x = By(vs.disXS()), .formation = Pat3WallF, .speed = vs.speedXM()});
    // O10: a fire ball above a refill Nimbet and a pencil, a fast wall, a pencil at its end
    Put({.x = By(vs.disXM()), .y = By(-vs.disYM()), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = By(vs.disYSS()), .piece = Refill(),   .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({                                           .piece = Pencil(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.formation = Pat3WallF, .speed = vs.speedXL()});
    Put({.y = To(vs.disYL()), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O11: bottom row; then top and middle rows stacked at one x
    Form({.x = To(W(1.2)),     .formation = PatStraightDown, .speed = vs.speedXM()});
    Form({.x = By(vs.disXM()), .formation = PatStraightTop,  .speed = vs.speedXM(), .drop = true});
    Form({                     .formation = PatStraightMid,  .speed = vs.speedXM(), .drop = true});
    // O12: a Nimbet, then two fire balls around mid-height
    Put({.x = By(vs.disXL()), .y = To(H(0.5) + vs.disYM()), .piece = Nimbet(),   .speed = vs.speedXM(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.5) + vs.disYM()), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.5) - vs.disYM()), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O13: a fast pencil, and a fast diagonal over it
    Put({.y = To(vs.disYM()), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.formation = PatDiagR, .speed = vs.speedXL(), .drop = true});
}

// Kept unchanged by missions 5 and 6.
void StageOne::C8ToC11() {
    C8ToC10();
    // C11: cluster of six pencils at mixed speeds, from the Nimbet's x
    PencilCluster(Keep);
}

// Kept unchanged by missions 4, 5 and 6.
void StageOne::O1ToO8() {
    // O1: a light bulb
    Put({.y = To(vs.disYM()), .piece = Bulb(), .speed = vs.speedXM(), .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    // O2: arrow
    Cursor(Keep, By(vs.disYM()));
    Form({.x = By(vs.disXL()), .formation = PatArrowLeft, .speed = vs.speedXM()});
    // O3: a second light bulb
    Put({.piece = Bulb(), .speed = vs.speedXM(), .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    // O4: wall of three
    Form({.x = By(vs.screenWHalf()), .formation = Pat3WallF, .speed = vs.speedXM()});
    // O5: a fire ball
    Put({.y = By(-vs.disYM()), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O6: a cola at mid-height
    Put({.x = By(vs.disXExL()), .y = To(H(0.5)), .piece = Cola(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O7: a pencil inside the next wall's column, and the wall
    Put({.x = By(vs.disXExL()), .y = By(vs.disYM()), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.formation = Pat3WallF, .speed = vs.speedXM()});
    // O8: a slow Nimbet near the bottom edge, and a wall at its x
    Put({.x = By(vs.disXM()), .y = By(vs.disYL()), .piece = Nimbet(), .speed = vs.speedXS(), .rotation = vs.rotateS(), .movement = vs.movementY_Snake()});
    Form({.formation = Pat3WallF, .speed = vs.speedXM()});
}

// Kept unchanged by missions 4, 5 and 6.
void StageOne::C8ToC10() {
    // C8: two televisions
    Put({.x = By(vs.disXM()), .y = To(vs.disYM()), .piece = Tv(), .speed = vs.speedXL(), .rotation = vs.rotateS(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()), .y = By(vs.disYL()), .piece = Tv(), .speed = vs.speedXL(), .rotation = vs.rotateS(), .movement = vs.movementY_Snake()});
    // C9: two wheels, and a wall at their x
    Put({.y = To(vs.disYS()),                    .piece = Wheel(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.y = To(vs.screenHFull() - vs.disYS()), .piece = Wheel(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Form({.formation = Pat3WallF, .speed = vs.speedXM()});
    // C10: four tissue boxes, a Nimbet on the last
    Put({.y = By(-vs.disYM()), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.y = By(vs.disYM()),  .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.y = By(-vs.disYL()), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.y = By(vs.disYS()),  .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({                      .piece = Nimbet(),    .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
}

// As missions 4 to 6 place it, the first diagonal from its own step.
void StageOne::C3ToC4(Step first) {
    // C3: three diagonals
    Form({.x = first,          .formation = PatDiagR, .speed = vs.speedXM()});
    Form({.x = By(vs.disXM()), .formation = PatDiagL, .speed = vs.speedXM()});
    Form({.x = By(vs.disXM()), .formation = PatDiagR, .speed = vs.speedXM()});
    // C4: zig-zag of four fire balls, the last above the top edge
    Put({.x = By(vs.disXM()), .y = By(-vs.disYM()),   .piece = FireBall(), .speed = vs.speedXL(),   .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = By(vs.disYM()),    .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = By(-vs.disYM()),   .piece = FireBall(), .speed = vs.speedXL(),   .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = By(-vs.disYExL()), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Kept unchanged by missions 2 and 3.
void StageOne::O1ToO3() {
    // O1: a light bulb
    Put({.y = To(vs.disYM()), .piece = Bulb(), .speed = vs.speedXM(), .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    // O2: a second light bulb, turning the other way
    Put({.x = By(vs.disXL()), .y = By(vs.disYM()), .piece = Bulb(), .speed = vs.speedXM(), .rotation = -vs.rotateS(), .movement = vs.movementY_None()});
    // O3: wall of three
    Form({.x = By(vs.screenWHalf()), .formation = Pat3WallF, .speed = vs.speedXM()});
}

// The cluster of six pencils at mixed speeds (missions 5 and 6, in the opening and again in the
// closing).
void StageOne::PencilCluster(Step x) {
    Put({.x = x,                .y = To(vs.disYExL()), .piece = Pencil(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL()),   .y = To(vs.disYL()),   .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),  .y = To(vs.disYExL()), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),  .y = To(vs.disYM()),   .piece = Pencil(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),   .y = To(vs.disYS()),   .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()), .y = To(vs.disYSS()),  .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// As missions 4 to 6 place it, the wall from its own step.
void StageOne::C5ToC6(Step x) {
    // C5: wall of three, then middle row
    Form({.x = x, .formation = Pat3WallF,      .speed = vs.speedXM()});
    Form({        .formation = PatStraightMid, .speed = vs.speedXM()});
    // C6: a fridge, a traffic sign and a television
    Put({                     .y = By(vs.disYExL() + vs.disYS()), .piece = Fridge(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()), .y = By(vs.disYS()),                .piece = Traffic(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()), .y = By(-vs.disYExL()),             .piece = Tv(),      .speed = vs.speedXM(), .rotation = vs.rotateS(),  .movement = vs.movementY_Snake()});
}

void StageOne::Level1() {
    MissionHeader(0.4, 0.45);
    // O1: a light bulb
    Put({.y = To(vs.disYM()), .piece = Bulb(), .speed = vs.speedXM(), .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    // O2: a second light bulb
    Put({.x = By(vs.disXL()), .y = By(vs.disYM()), .piece = Bulb(), .speed = vs.speedXM(), .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    // O3: wall of three
    Form({.x = By(vs.screenWHalf()), .formation = Pat3WallF, .speed = vs.speedXM()});
    // O4: a cola
    Put({.x = By(vs.disXExL()), .y = By(-vs.disYS()), .piece = Cola(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O5: a Nimbet
    Put({.x = By(vs.disXM()), .y = By(vs.disYL()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = -vs.rotateS(), .movement = vs.movementY_Snake()});
    // O6: wall of three
    Form({.x = By(vs.disXS()), .formation = Pat3WallF, .speed = vs.speedXM()});

    RandomStep(10);

    // C1: the coconut
    Put({.y = To(vs.disYM()), .piece = Coconut(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C2: a refill Nimbet
    Put({.x = By(vs.screenWFull()), .y = By(vs.disYL()), .piece = Refill(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // C3: wall of three
    Cursor(By(vs.disXM()));
    Form({.x = By(vs.disXM()), .formation = Pat3WallF, .speed = vs.speedXM()});
    MissionEnd();
}

void StageOne::Level2() {
    MissionHeader(0.4, 0.45);
    O1ToO3();
    // O4: a cola
    Put({.x = By(vs.disXExL()), .piece = Cola(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O5: a Nimbet inside the next wall's column
    Put({.x = By(vs.disXL()), .y = By(vs.disYL()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateS(), .movement = vs.movementY_Snake()});
    // O6: wall of three
    Form({.formation = Pat3WallF, .speed = vs.speedXM()});
    // O7: a cola
    Put({.x = By(vs.disXS()), .y = By(-vs.disYS()), .piece = Cola(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O8: wall of three
    Form({.x = By(vs.disXS()), .formation = Pat3WallF, .speed = vs.speedXM()});

    RandomStep(15);

    // C1: the coconut
    Put({.y = To(vs.disYM()), .piece = Coconut(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C2: a refill Nimbet
    Put({.x = By(vs.screenWHalf()), .y = By(vs.disYL()), .piece = Refill(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    // C3: two diagonals
    Form({                     .formation = PatDiagR, .speed = vs.speedXM()});
    Form({.x = By(vs.disXM()), .formation = PatDiagL, .speed = vs.speedXM()});
    MissionEnd();
}

void StageOne::Level3() {
    MissionHeader(0.4, 0.45);
    O1ToO3();
    // O4: a cola at mid-height
    Put({.x = By(vs.disXExL()), .y = To(H(0.5)), .piece = Cola(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O5: a pencil inside the next wall's column, and the wall
    Put({.x = By(vs.disXExL()), .y = By(vs.disYM()), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.formation = Pat3WallF, .speed = vs.speedXM()});
    // O6: a Nimbet inside the next wall's column, and the wall
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateS(), .movement = vs.movementY_Snake()});
    Form({.formation = Pat3WallF, .speed = vs.speedXM()});
    // O7: a cola
    Put({.x = By(vs.disXS()), .y = By(-vs.disYL()), .piece = Cola(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O8: wall of three
    Form({.x = By(vs.disXS()), .formation = Pat3WallF, .speed = vs.speedXM()});
    // O9: a fire ball above a refill Nimbet
    Put({.x = By(vs.disXM()), .y = By(-vs.disYM()), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = By(vs.disYSS()), .piece = Refill(),   .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});

    RandomStep(15);

    // C1: the coconut
    Put({.y = To(vs.disYM()), .piece = Coconut(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C2: a refill Nimbet
    Put({.x = By(vs.screenWHalf()), .y = By(vs.disYL()), .piece = Refill(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // C3: three diagonals and a wall
    Form({                     .formation = PatDiagR,  .speed = vs.speedXM()});
    Form({.x = By(vs.disXM()), .formation = PatDiagL,  .speed = vs.speedXM()});
    Form({.x = By(vs.disXM()), .formation = PatDiagR,  .speed = vs.speedXM()});
    Form({.x = By(vs.disXM()), .formation = Pat3WallF, .speed = vs.speedXM()});
    // C4: zig-zag of four fast fire balls, the last above the top edge
    Put({.x = By(vs.disXM()), .y = By(-vs.disYM()),   .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = By(vs.disYM()),    .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = By(-vs.disYM()),   .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = By(-vs.disYExL()), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    MissionEnd();
}

void StageOne::Level4() {
    MissionHeader(0.4, 0.45);
    O1ToO8();
    // O9: a cola and a wall
    Put({.x = By(vs.disXS()), .y = By(-vs.disYL()), .piece = Cola(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.x = By(vs.disXS()), .formation = Pat3WallF, .speed = vs.speedXM()});
    // O10: a fire ball above a refill Nimbet
    Put({.x = By(vs.disXM()), .y = By(-vs.disYM()), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = By(vs.disYSS()), .piece = Refill(),   .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    // O11: bottom row, then top row
    Form({.formation = PatStraightDown, .speed = vs.speedXM()});
    Form({.formation = PatStraightTop,  .speed = vs.speedXM()});
    // O12: two fire balls around mid-height
    Put({.y = To(H(0.5) + vs.disYM()), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.y = To(H(0.5) - vs.disYM()), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});

    RandomStep(25);

    // C1: the coconut
    Put({.y = To(vs.disYM()), .piece = Coconut(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C2: a refill Nimbet
    Put({.x = By(vs.screenWHalf()), .y = By(vs.disYL()), .piece = Refill(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    C3ToC4(Keep);
    // C5, C6: back to the second fire ball: wall of three, middle row, and a fridge, a traffic sign
    // and a television
    C5ToC6(By(-vs.disXExL()));
    // C7: a slow stop sign
    Put({.x = To(W(1.2)), .piece = StopSign(), .speed = vs.speedXS(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    C8ToC10();
    MissionEnd();
}

void StageOne::Level5() {
    MissionHeader(0.4, 0.45);
    O1ToO13();
    // O14: cluster of six pencils at mixed speeds
    PencilCluster(To(W(1.5)));

    RandomStep(25);

    // C1: the coconut
    Put({.y = To(vs.disYM()), .piece = Coconut(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C2: a refill Nimbet
    Put({.x = By(vs.screenWFull()), .y = By(vs.disYL()), .piece = Refill(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    C3ToC4(Keep);
    C5ToC6(To(W(1.5)));
    // C7: a slow stop sign
    Put({.x = To(W(2)), .piece = StopSign(), .speed = vs.speedXS(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    C8ToC11();
    MissionEnd();
}

void StageOne::Level6() {
    MissionHeader(0.3, 0.4);
    O1ToO13();
    // O14: two weaving sofas
    Put({.x = By(vs.disXM()), .y = To(vs.disYL()),   .piece = Sofa(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()), .y = To(vs.disYExL()), .piece = Sofa(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O15: cluster of six pencils at mixed speeds
    PencilCluster(To(W(1.5)));

    RandomStep(35);

    // C1: the coconut
    Put({.y = To(vs.disYM()), .piece = Coconut(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C2: a refill Nimbet
    Put({.x = By(vs.screenWFull()), .y = By(vs.disYL()), .piece = Refill(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    C3ToC4(By(vs.disXM()));
    C5ToC6(To(W(1.2)));
    // C7: two stop-sign boxes, then a slow stop sign
    Form({.x = To(W(2)),                    .formation = PatBoxUp,   .speed = vs.speedXM(), .drop = true});
    Form({.x = By(vs.disXM() + vs.disXS()), .formation = PatBoxDown, .speed = vs.speedXM()});
    Put({.x = By(vs.disXS()), .piece = StopSign(), .speed = vs.speedXS(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    C8ToC11();
    MissionEnd();
}

// clang-format on
