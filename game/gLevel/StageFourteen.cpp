#include "gLevel/StageFourteen.h"

// clang-format off

// Kept unchanged by missions 4 and 5.
void StageFourteen::RoachColumn() {
    // 25: roach column
    Put({.y = To(H(0.2)), .piece = Roach(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.y = To(H(0.5)), .piece = Roach(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.y = To(H(0.8)), .piece = Roach(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    // 26: two fast light bulbs at twice the cursor x
    Put({.x = At(2 * currentObsX), .y = To(H(0.35)), .piece = Bulb(), .speed = vs.speedXExL(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = At(2 * currentObsX), .y = To(H(0.65)), .piece = Bulb(), .speed = vs.speedXExL(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // 27, 28: two roach fields
    Form({.x = By(vs.screenWFull()), .formation = PatNoAScattered2, .speed = vs.speedXM() + vs.speedXSS()});
    Form({.x = By(vs.disXM()),       .formation = PatNoAScattered2, .speed = vs.speedXM() + vs.speedXSS()});
    // 29: staircase of Nimbets
    Put({.x = To(W(1.2)),     .y = To(H(0.1)), .piece = Nimbet(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = Nimbet(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.7)), .piece = Nimbet(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.9)), .piece = Nimbet(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // 30: roach field
    Form({.formation = PatNoAScattered2, .speed = vs.speedXM() + vs.speedXSS()});
    // 31: zigzag of Nimbets
    Put({.x = To(W(1.2)),     .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = Nimbet(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.1)), .piece = Nimbet(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.9)), .piece = Nimbet(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.7)), .piece = Nimbet(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // 32: light bulb, Nimbet, prison alien, tissue box, light bulb
    Put({                     .y = To(H(0.2)), .piece = Bulb(),      .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.5)), .piece = Nimbet(),    .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Prison(),    .speed = vs.speedXL() + vs.speedXSS(), .rotation = -vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = TissueBox(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = Bulb(),      .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // 33: roach field from 1.6 W
    Form({.x = To(W(1.6)), .formation = PatNoAScattered2, .speed = vs.speedXM() + vs.speedXSS(), .drop = true});
    // 34: two Nimbets
    Put({.x = To(W(1.2)),     .y = To(H(0.4)), .piece = Nimbet(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Nimbet(), .speed = vs.speedXL(),                 .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    // 35: tissue box, light bulb, tissue box
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = TissueBox(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Bulb(),      .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = TissueBox(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // 36: light bulb, Nimbet, prison alien, tissue box, light bulb
    Put({                     .y = To(H(0.2)), .piece = Bulb(),      .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.6)), .piece = Nimbet(),    .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Prison(),    .speed = vs.speedXL() + vs.speedXSS(), .rotation = -vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = TissueBox(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = Bulb(),      .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Kept unchanged by missions 4 and 5.
void StageFourteen::RoachColumnOf4() {
    // 1: roach column
    Put({.y = To(H(0.2)), .piece = Roach(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.y = To(H(0.5)), .piece = Roach(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.y = To(H(0.8)), .piece = Roach(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    CorridorAndFloor();
    // 6: V pointing up
    Form({.x = To(W(1.6)), .formation = PatVUp, .speed = vs.speedXL() + vs.speedXSS()});
    // 7: six Nimbets on a big snake
    Put({.x = To(W(1.5)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(W(1.7)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(W(1.9)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(W(2.1)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(W(2.3)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(W(2.5)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    // 8: V pointing down
    Form({.x = To(W(1.6)), .formation = PatVDown, .speed = vs.speedXL() + vs.speedXSS()});
}

// Kept unchanged by missions 4 and 5.
void StageFourteen::ColaPencilGrid() {
    // 10: grid of colas and pencils
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
    // 11: roach pair and a light-bulb trio
    Put({.x = To(W(2)),        .y = To(H(0.2)), .piece = Roach(), .speed = vs.speedXL(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()), .y = To(H(0.4)), .piece = Roach(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Cursor(By(vs.disXS()));
    Put({.x = At(currentObsX + vs.disXM()), .y = To(H(0.15)), .piece = Bulb(), .speed = vs.speedXL(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                                   .y = To(H(0.25)), .piece = Bulb(), .speed = vs.speedXL(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                                   .y = To(H(0.35)), .piece = Bulb(), .speed = vs.speedXL(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // 12: its Nimbet
    Put({.x = By(vs.disXSS()), .y = To(H(0.25)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // 13: a light bulb and a light-bulb trio
    Put({.x = By(vs.disXS()), .y = To(H(0.2)),  .piece = Bulb(), .speed = vs.speedXL(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.65)), .piece = Bulb(), .speed = vs.speedXL(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.75)), .piece = Bulb(), .speed = vs.speedXL(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.85)), .piece = Bulb(), .speed = vs.speedXL(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // 14: its Nimbet
    Put({.x = By(vs.disXSS()), .y = To(H(0.85)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // 15: roach, roach and Nimbet on one point
    Put({.x = By(vs.disXExL()), .y = To(H(0.35)), .piece = Roach(),  .speed = vs.speedXL(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({                       .y = To(H(0.35)), .piece = Roach(),  .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({                       .y = To(H(0.35)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // 16: roach, roach and Nimbet in a line, the first roach L ahead
    Cursor(By(vs.disXL()));
    Put({.x = At(currentObsX + vs.disXL()), .y = To(H(0.85)), .piece = Roach(),  .speed = vs.speedXL(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),               .y = To(H(0.85)), .piece = Roach(),  .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),               .y = To(H(0.85)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // 17: straight row at mid-height
    Form({.formation = PatStraightMid, .speed = vs.speedXExL()});
}

// Kept unchanged by missions 3, 4 and 5.
void StageFourteen::CorridorAndFloor() {
    SnakingTubeCorridor();
    // 5: snaking floor of ten tubes
    SnakingFloor(vs.movementY_Snake());
}

// Kept unchanged by missions 2 and 3.
void StageFourteen::BulbTrioToWall() {
    BulbTrioOf1();
    // 22: a light bulb
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Bulb(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    BulbTrioAgain();
    // 15: roach pair and a Nimbet, the upper roach L ahead
    Cursor(By(vs.disXL()));
    Put({.x = At(currentObsX + vs.disXL()), .y = To(H(0.75)), .piece = Roach(),  .speed = vs.speedXM() + vs.speedXSS(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({                                   .y = To(H(0.95)), .piece = Roach(),  .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({                                   .y = To(H(0.85)), .piece = Nimbet(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // 23: straight row at mid-height
    Form({.formation = PatStraightMid, .speed = vs.speedXL()});
    // 24: wall from the row's Nimbet
    Form({.formation = Pat5WallF, .speed = vs.speedXL()});
}

// Kept unchanged by missions 2, 3, 4 and 5.
void StageFourteen::SnakingTubeCorridor() {
    // 2: snaking tube corridor at 0.8 H
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()), .y = To(H(0.8)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // 3: snaking tube corridor at 0.2 H
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // 4: snaking tube corridor at 0.2 H
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Kept unchanged by missions 1 and 2.
void StageFourteen::LowTubeRow() {
    // 5: low row of ten tubes
    SnakingFloor(vs.movementY_None());
    // 6: V pointing up
    Form({.x = To(W(1.6)), .formation = PatVUp, .speed = vs.speedXM()});
}

// Kept unchanged by missions 1, 2 and 3.
void StageFourteen::BulbTrioAgain() {
    // 12: light-bulb trio
    Put({.x = By(vs.disXS()), .y = To(H(0.65)), .piece = Bulb(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.75)), .piece = Bulb(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.85)), .piece = Bulb(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // 13: its Nimbet
    Put({.x = By(vs.disXSS()), .y = To(H(0.85)), .piece = Nimbet(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // 14: roach pair and a Nimbet
    Put({.x = By(vs.disXExL()), .y = To(H(0.55)), .piece = Roach(),  .speed = vs.speedXM() + vs.speedXSS(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),  .y = To(H(0.75)), .piece = Roach(),  .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),  .y = To(H(0.65)), .piece = Nimbet(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Kept unchanged by missions 1, 2 and 3.
void StageFourteen::BulbTrioOf1() {
    // 10: light-bulb trio
    Cursor(By(vs.disXS()));
    Put({.x = At(currentObsX + vs.disXM()), .y = To(H(0.15)), .piece = Bulb(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                                   .y = To(H(0.25)), .piece = Bulb(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                                   .y = To(H(0.35)), .piece = Bulb(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // 11: its Nimbet
    Put({.x = By(vs.disXSS()), .y = To(H(0.25)), .piece = Nimbet(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Kept unchanged by missions 2 and 3.
void StageFourteen::RoachPair() {
    // 7: roach pair at 2.5 W
    Put({.x = To(W(2.5)),                   .y = To(H(0.35)), .piece = Roach(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = At(currentObsX - vs.disXS()), .y = To(H(0.55)), .piece = Roach(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    // 8: Nimbet in the grid's first column
    Put({.x = By(-2 * vs.disXM()), .y = To(H(0.45)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // 9: grid of colas and pencils
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
}

// Kept unchanged by missions 1, 2 and 3.
void StageFourteen::FastBulbPair() {
    // 17: two fast light bulbs at twice the cursor x
    Put({.x = At(2 * currentObsX), .y = To(H(0.35)), .piece = Bulb(), .speed = vs.speedXExL(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = At(2 * currentObsX), .y = To(H(0.65)), .piece = Bulb(), .speed = vs.speedXExL(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // 18, 19: two roach fields
    Form({.x = By(vs.screenWFull()), .formation = PatNoAScattered2, .speed = vs.speedXM() + vs.speedXSS()});
    Form({.x = By(vs.disXM()),       .formation = PatNoAScattered2, .speed = vs.speedXM() + vs.speedXSS()});
}

// Kept unchanged by missions 4, 5 and 6.
void StageFourteen::TubeZigzag() {
    Put({.x = By(-vs.disXExL()), .y = To(0),      .piece = Tube(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.8)), .piece = Tube(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                        .y = To(H(0.1)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXS()),   .y = To(H(0.8)), .piece = Tube(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),    .y = To(0),      .piece = Tube(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                        .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),    .y = To(0),      .piece = Tube(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                        .y = To(H(0.8)), .piece = Tube(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                        .y = To(H(0.1)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.8)), .piece = Tube(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),    .y = To(0),      .piece = Tube(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                        .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),    .y = To(0),      .piece = Tube(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.8)), .piece = Tube(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                        .y = To(H(0.1)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
}

// As missions 1, 2, 3, 4, 5 and 6 place it, with the values that change between them.
void StageFourteen::SnakingFloor(int32_t movement) {
    Put({.x = By(vs.disXL()), .y = To(H(0.95)), .piece = Tube(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(vs.disXL()), .y = To(H(0.95)), .piece = Tube(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(vs.disXL()), .y = To(H(0.95)), .piece = Tube(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(vs.disXL()), .y = To(H(0.95)), .piece = Tube(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(vs.disXL()), .y = To(H(0.95)), .piece = Tube(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(vs.disXL()), .y = To(H(0.95)), .piece = Tube(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(vs.disXL()), .y = To(H(0.95)), .piece = Tube(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(vs.disXL()), .y = To(H(0.95)), .piece = Tube(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(vs.disXL()), .y = To(H(0.95)), .piece = Tube(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(vs.disXL()), .y = To(H(0.95)), .piece = Tube(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
}

// As missions 1, 2 and 3 place it, with the values that change between them.
void StageFourteen::RoachTrio(double speed, double speed2) {
    // 16: roach trio
    Put({.y = To(H(0.2)), .piece = Roach(), .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.y = To(H(0.5)), .piece = Roach(), .speed = speed, .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.y = To(H(0.8)), .piece = Roach(), .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    FastBulbPair();
    // 20: line of Nimbets
    Put({.x = To(W(1.2)),     .y = To(H(0.2)), .piece = Nimbet(), .speed = speed2, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.6)), .piece = Nimbet(), .speed = speed2, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Nimbet(), .speed = speed2, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = Nimbet(), .speed = speed2, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = Nimbet(), .speed = speed2, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// As missions 2 and 3 place it, with the values that change between them.
void StageFourteen::MixedNimbetLine(double speed) {
    // 27: mixed line of Nimbets, a prison alien, a tissue box and light bulbs
    Put({.x = To(W(1.2)),     .y = To(H(0.4)), .piece = Nimbet(),    .speed = speed, .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = Nimbet(),    .speed = speed, .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = Nimbet(),    .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Nimbet(),    .speed = speed, .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = Nimbet(),    .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.2)), .piece = Bulb(),      .speed = speed, .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.6)), .piece = Nimbet(),    .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Prison(),    .speed = speed, .rotation = -vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = TissueBox(), .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = Bulb(),      .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// As missions 4, 5 and 6 place it, with the values that change between them.
void StageFourteen::RacingStream(Piece piece) {
    Put({                      .y = To(vs.screenHHalf()), .piece = Bulb(), .speed = vs.speedXExL() * 2, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXL()), .y = To(vs.screenHHalf()), .piece = Bulb(), .speed = vs.speedXExL() * 2, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXL()), .y = To(vs.screenHHalf()), .piece = Bulb(), .speed = vs.speedXExL() * 2, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),  .y = To(vs.screenHHalf()), .piece = Bulb(), .speed = vs.speedXExL() * 2, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = By(-W(1.8)),     .y = To(vs.screenHHalf()), .piece = Bulb(), .speed = vs.speedXExL() * 2, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = By(W(3)),        .y = To(vs.screenHHalf()), .piece = Bulb(), .speed = vs.speedXExL() * 2, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({                      .y = To(vs.screenHHalf()), .piece = Bulb(), .speed = vs.speedXExL() * 2, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({                      .y = To(vs.screenHHalf()), .piece = Bulb(), .speed = vs.speedXExL() * 2, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({                      .y = To(vs.screenHHalf()), .piece = Bulb(), .speed = vs.speedXExL() * 2, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({                      .y = To(vs.screenHHalf()), .piece = piece,  .speed = vs.speedXExL() * 2, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
}

void StageFourteen::Level1() {
    MissionHeader(0.4, 0.45);
    // 1: roach trio
    Put({.y = To(H(0.2)), .piece = Roach(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.y = To(H(0.5)), .piece = Roach(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.y = To(H(0.8)), .piece = Roach(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    // 2: tube corridor at 0.8 H
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.8)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // 3: tube corridor at 0.2 H
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // 4: tube corridor at 0.2 H
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    LowTubeRow();
    // 7: roach pair
    Put({.x = By(vs.disXM()),               .y = To(H(0.35)), .piece = Roach(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = At(currentObsX - vs.disXS()), .y = To(H(0.55)), .piece = Roach(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    // 8: Nimbet below the grid's first cola
    Put({.x = By(-2 * vs.disXM()), .y = To(H(0.45)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // 9: grid of colas and pencils
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
    BulbTrioOf1();
    BulbTrioAgain();
    // 15: roach, Nimbet and roach stacked
    Put({.x = By(vs.disXL()), .y = To(H(0.75)), .piece = Roach(),  .speed = vs.speedXM() + vs.speedXSS(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.95)), .piece = Roach(),  .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.85)), .piece = Nimbet(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});

    RandomStep(15);

    RoachTrio(vs.speedXM(), vs.speedXM() + vs.speedXSS());
    MissionEnd();
}

void StageFourteen::Level2() {
    MissionHeader(0.3, 0.45);
    // 1: roach trio
    Put({.y = To(H(0.2)), .piece = Roach(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.y = To(H(0.5)), .piece = Roach(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.y = To(H(0.8)), .piece = Roach(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    SnakingTubeCorridor();
    LowTubeRow();
    // 21: three Nimbets on a big snake
    Put({.x = To(W(1.5)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(W(1.7)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(W(1.9)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    RoachPair();
    BulbTrioToWall();

    RandomStep(25);

    RoachTrio(vs.speedXM(), vs.speedXM() + vs.speedXSS());
    // 25, 26: two more roach fields
    Form({                     .formation = PatNoAScattered2, .speed = vs.speedXM() + vs.speedXSS()});
    Form({.x = By(vs.disXM()), .formation = PatNoAScattered2, .speed = vs.speedXM() + vs.speedXSS()});
    MixedNimbetLine(vs.speedXM() + vs.speedXSS());
    MissionEnd();
}

void StageFourteen::Level3() {
    MissionHeader(0.3, 0.4);
    // 1: roach trio
    Put({.y = To(H(0.2)), .piece = Roach(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.y = To(H(0.5)), .piece = Roach(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.y = To(H(0.8)), .piece = Roach(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    CorridorAndFloor();
    // 6: V pointing up
    Form({.x = To(W(1.6)), .formation = PatVUp, .speed = vs.speedXM()});
    // 21: six Nimbets on a big snake
    Put({.x = To(W(1.5)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(W(1.7)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(W(1.9)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(W(2.1)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(W(2.3)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(W(2.5)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    RoachPair();
    // 28: roach pair where the grid starts
    Put({                      .y = To(H(0.2)), .piece = Roach(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()), .y = To(H(0.4)), .piece = Roach(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    BulbTrioToWall();
    // 29-33: still tubes beside snaking tubes, each carrying a Nimbet
    Put({.x = By(-vs.disXExL()), .y = To(H(0.5)), .piece = Tube(),   .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.5)), .piece = Tube(),   .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                        .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXS()),   .y = To(H(0.5)), .piece = Tube(),   .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.5)), .piece = Tube(),   .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                        .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.5)), .piece = Tube(),   .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                        .y = To(H(0.5)), .piece = Tube(),   .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                        .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.5)), .piece = Tube(),   .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.5)), .piece = Tube(),   .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                        .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.5)), .piece = Tube(),   .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.5)), .piece = Tube(),   .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                        .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});

    RandomStep(25);

    RoachTrio(vs.speedXM() + vs.speedXSS(), vs.speedXL() + vs.speedXSS());
    // 25: roach field
    Form({.formation = PatNoAScattered2, .speed = vs.speedXM() + vs.speedXSS()});
    MixedNimbetLine(vs.speedXL() + vs.speedXSS());
    // 34: roach field from 1.6 W
    Form({.x = To(W(1.6)), .formation = PatNoAScattered2, .speed = vs.speedXM() + vs.speedXSS(), .drop = true});
    // 35: mixed line, three of its Nimbets become tissue boxes and a light bulb
    Put({.x = To(W(1.2)),     .y = To(H(0.4)), .piece = Nimbet(),    .speed = vs.speedXL() + vs.speedXSS(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Nimbet(),    .speed = vs.speedXL(),                 .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = TissueBox(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Bulb(),      .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = TissueBox(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.2)), .piece = Bulb(),      .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.6)), .piece = Nimbet(),    .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Prison(),    .speed = vs.speedXL() + vs.speedXSS(), .rotation = -vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = TissueBox(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = Bulb(),      .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    MissionEnd();
}

void StageFourteen::Level4() {
    MissionHeader(0.25, 0.35);
    RoachColumnOf4();
    // 9: roach pair and a Nimbet in the grid's first column
    Put({.x = To(W(2.5)),                   .y = To(H(0.35)), .piece = Roach(),  .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = At(currentObsX - vs.disXS()), .y = To(H(0.55)), .piece = Roach(),  .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(-2 * vs.disXM()),          .y = To(H(0.45)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    ColaPencilGrid();
    // 18: wall from the row's Nimbet
    Form({.formation = Pat5WallF, .speed = vs.speedXL() + vs.speedXSS()});
    TubeZigzag();
    // 24: stream of ten racing light bulbs, the last five on one point
    RacingStream(Bulb());

    RandomStep(30);

    RoachColumn();
    MissionEnd();
}

void StageFourteen::Level5() {
    MissionHeader(0.25, 0.28);
    RoachColumnOf4();
    // 9: roach pair and a Nimbet in the grid's first column
    Put({.x = To(W(1.5)),                   .y = To(H(0.35)), .piece = Roach(),  .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = At(currentObsX - vs.disXS()), .y = To(H(0.55)), .piece = Roach(),  .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(-2 * vs.disXM()),          .y = To(H(0.45)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    ColaPencilGrid();
    // 37: straight row along the top, M back
    Form({.x = By(-vs.disXM()), .formation = PatStraightTop, .speed = vs.speedXExL(), .drop = true});
    // 18: wall, XL back from the top row's start
    Form({.x = By(-vs.disXExL()), .formation = Pat5WallF, .speed = vs.speedXL() + vs.speedXSS()});
    TubeZigzag();
    // 24: stream of nine racing light bulbs and a refill Nimbet, the last five on one point
    RacingStream(Refill());
    // 38: grid of roaches and tissue boxes round a Nimbet, XL back
    Form({.x = By(-vs.disXExL()), .formation = Pat32X2, .speed = vs.speedXExL() * 1.4});

    RandomStep(30);

    RoachColumn();
    // 39, 40: two roach diagonals, the second from the first's end
    Form({.x = By(vs.disXS()), .formation = PatNoAFullHDiag2M, .speed = vs.speedXL() + vs.speedXSS()});
    Form({                     .formation = PatNoAFullHDiag2M, .speed = vs.speedXL() + vs.speedXSS(), .drop = true});
    // 41: light bulb, Nimbet, prison alien, tissue box, light bulb
    Put({.x = By(-1.5 * vs.disXExL()), .y = To(H(0.2)), .piece = Bulb(),      .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),          .y = To(H(0.6)), .piece = Nimbet(),    .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),          .y = To(H(0.2)), .piece = Prison(),    .speed = vs.speedXL() + vs.speedXSS(), .rotation = -vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),          .y = To(H(0.4)), .piece = TissueBox(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),          .y = To(H(0.8)), .piece = Bulb(),      .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    MissionEnd();
}

void StageFourteen::Level6() {
    MissionHeader(0.25, 0.28);
    // O1: roach column
    Put({.y = To(H(0.2)), .piece = Roach(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.y = To(H(0.5)), .piece = Roach(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.y = To(H(0.8)), .piece = Roach(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    // O2: low group at 0.8 H
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()), .y = To(H(0.8)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // O3: high group at 0.2 H
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O4: second high group, its last tube snaking too
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O5: snaking bottom row of ten tubes
    SnakingFloor(vs.movementY_Snake());
    // O6: V pointing up
    Form({.x = To(W(1.6)), .formation = PatVUp, .speed = vs.speedXL() + vs.speedXSS()});
    // O7: wave of six Nimbets
    Put({.x = To(W(1.5)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(W(1.7)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(W(1.9)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(W(2.1)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(W(2.3)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(W(2.5)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    // O8: V pointing down
    Form({.x = To(W(1.4)), .formation = PatVDown, .speed = vs.speedXL() + vs.speedXSS()});
    // O9: roach pair, and a Nimbet in the first column of a grid of colas and pencils
    Put({.x = To(W(1.5)),                   .y = To(H(0.35)), .piece = Roach(),  .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = At(currentObsX - vs.disXS()), .y = To(H(0.55)), .piece = Roach(),  .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM() * 2),          .y = To(H(0.45)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
    // O10: roach pair
    Put({.x = To(W(2)),        .y = To(H(0.2)), .piece = Roach(), .speed = vs.speedXL(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()), .y = To(H(0.4)), .piece = Roach(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    // O11: light-bulb trio and its Nimbet
    Cursor(By(vs.disXS()));
    Put({.x = At(currentObsX + vs.disXM()), .y = To(H(0.15)), .piece = Bulb(),   .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({                                   .y = To(H(0.25)), .piece = Bulb(),   .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({                                   .y = To(H(0.35)), .piece = Bulb(),   .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),              .y = To(H(0.25)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O12: a light bulb, a light-bulb trio and its Nimbet
    Put({.x = By(vs.disXS()),  .y = To(H(0.2)),  .piece = Bulb(),   .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),  .y = To(H(0.65)), .piece = Bulb(),   .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.75)), .piece = Bulb(),   .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.85)), .piece = Bulb(),   .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()), .y = To(H(0.85)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O13: two roaches and a Nimbet on one point
    Put({.x = By(vs.disXExL()), .y = To(H(0.35)), .piece = Roach(),  .speed = vs.speedXL(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({                       .y = To(H(0.35)), .piece = Roach(),  .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({                       .y = To(H(0.35)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O14: roach, roach and Nimbet in a line, the first roach L ahead
    Cursor(By(vs.disXL()));
    Put({.x = At(currentObsX + vs.disXL()), .y = To(H(0.85)), .piece = Roach(),  .speed = vs.speedXL(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),               .y = To(H(0.85)), .piece = Roach(),  .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),               .y = To(H(0.85)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O15: straight row at mid-height
    Form({.formation = PatStraightMid, .speed = vs.speedXExL()});
    // O16: straight row along the top
    Form({.x = By(-vs.disXExL()), .formation = PatStraightTop, .speed = vs.speedXExL(), .drop = true});
    // O17: wall
    Form({.x = By(-vs.disXExL()), .formation = Pat5WallF, .speed = vs.speedXL() + vs.speedXSS()});
    // O18: zigzag of ten tubes and five Nimbets
    TubeZigzag();
    // O19: racing light bulbs, the last four and a refill Nimbet on one point
    RacingStream(Refill());
    // O20: grid of roaches and tissue boxes round a Nimbet
    Form({.x = By(-vs.disXExL()), .formation = Pat32X2, .speed = vs.speedXExL() * 1.4});
    // O21: a tube on the point of the next grid's middle roach
    Put({.x = By(-vs.screenWHalf()), .y = To(H(0.5)), .piece = Tube(), .speed = vs.speedXExL() * 1.4, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.formation = Pat32X2, .speed = vs.speedXExL() * 1.4});

    RandomStep(30);

    // C1: roach column
    Put({.y = To(H(0.2)), .piece = Roach(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.y = To(H(0.5)), .piece = Roach(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.y = To(H(0.8)), .piece = Roach(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    // C2: two fast light bulbs at twice the cursor x
    Put({.x = At(currentObsX * 2), .y = To(H(0.35)), .piece = Bulb(), .speed = vs.speedXExL(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = At(currentObsX * 2), .y = To(H(0.65)), .piece = Bulb(), .speed = vs.speedXExL(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // C3, C4: two roach fields
    Form({.x = By(vs.screenWFull()), .formation = PatNoAScattered2, .speed = vs.speedXM() + vs.speedXSS()});
    Form({.x = By(vs.disXM()),       .formation = PatNoAScattered2, .speed = vs.speedXM() + vs.speedXSS()});
    // C5: light bulbs and Nimbets
    Put({.x = To(W(1.2)),     .y = To(H(0.1)), .piece = Bulb(),   .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = Nimbet(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.5)), .piece = Bulb(),   .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.7)), .piece = Nimbet(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.9)), .piece = Nimbet(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C6: roach field from the last Nimbet
    Form({.formation = PatNoAScattered2, .speed = vs.speedXM() + vs.speedXSS()});
    // C7: Nimbets, light bulbs, a prison alien and a tissue box
    Put({.x = To(W(1.2)),     .y = To(H(0.5)), .piece = Nimbet(),    .speed = vs.speedXL() + vs.speedXSS(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = Bulb(),      .speed = vs.speedXL() + vs.speedXSS(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.1)), .piece = Nimbet(),    .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.9)), .piece = Nimbet(),    .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.7)), .piece = Bulb(),      .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.2)), .piece = Bulb(),      .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.5)), .piece = Nimbet(),    .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Prison(),    .speed = vs.speedXL() + vs.speedXSS(), .rotation = -vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = TissueBox(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = Bulb(),      .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C8: roach field from 1.6 W
    Form({.x = To(W(1.6)), .formation = PatNoAScattered2, .speed = vs.speedXM() + vs.speedXSS(), .drop = true});
    // C9: Nimbets, tissue boxes, light bulbs and a prison alien
    Put({.x = To(W(1.2)),     .y = To(H(0.4)), .piece = Nimbet(),    .speed = vs.speedXL() + vs.speedXSS(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Nimbet(),    .speed = vs.speedXL(),                 .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = TissueBox(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Bulb(),      .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = TissueBox(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.2)), .piece = Bulb(),      .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.6)), .piece = Nimbet(),    .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Prison(),    .speed = vs.speedXL() + vs.speedXSS(), .rotation = -vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = TissueBox(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = Bulb(),      .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C10: two roach diagonals, the second from the first's end
    Form({.x = By(vs.disXS()), .formation = PatNoAFullHDiag2M, .speed = vs.speedXL() + vs.speedXSS()});
    Form({                     .formation = PatNoAFullHDiag2M, .speed = vs.speedXL() + vs.speedXSS(), .drop = true});
    // C11: a light bulb, and a Nimbet at the start of a diagonal of asteroids
    Put({.x = By(-vs.disXExL() * 1.5), .y = To(H(0.2)), .piece = Bulb(),   .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),          .y = To(H(0.6)), .piece = Nimbet(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.formation = PatDiagL, .speed = vs.speedXL() + vs.speedXSS(), .drop = true});
    // C12: prison alien, tissue box, light bulb
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Prison(),    .speed = vs.speedXL() + vs.speedXSS(), .rotation = -vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = TissueBox(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = Bulb(),      .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    MissionEnd();
}

// clang-format on
