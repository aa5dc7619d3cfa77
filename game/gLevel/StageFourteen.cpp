#include "gLevel/StageFourteen.h"

// clang-format off

// The roach trio at the cursor x, turning alternately.
void StageFourteen::RoachTrio(double speed) {
    Put({.y = To(H(0.2)), .piece = Roach(), .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.y = To(H(0.5)), .piece = Roach(), .speed = speed, .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.y = To(H(0.8)), .piece = Roach(), .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
}

// A tube corridor at height y: two tubes, a Nimbet between the second and a last tube; the
// first tube and the Nimbet move by `movement`, the last tube by `lastMovement`.
void StageFourteen::TubeCorridor(double y, int32_t movement, int32_t lastMovement) {
    Put({.x = By(vs.disXM()), .y = To(y), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(vs.disXM()), .y = To(y), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(y), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    Put({.x = By(vs.disXS()), .y = To(y), .piece = Tube(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = lastMovement});
}

// Kept unchanged by missions 2 and 3.
void StageFourteen::SnakingTubeCorridors() {
    // 2: snaking tube corridor at 0.8 H
    TubeCorridor(H(0.8), vs.movementY_SnakeAlt(), vs.movementY_None());
    // 3: snaking tube corridor at 0.2 H
    TubeCorridor(H(0.2), vs.movementY_Snake(), vs.movementY_None());
    // 4: snaking tube corridor at 0.2 H
    TubeCorridor(H(0.2), vs.movementY_Snake(), vs.movementY_None());
}

// As every mission places it: the floor of ten tubes, snaking from mission 3 on.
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

// Kept unchanged by missions 1 and 2.
void StageFourteen::LowTubeRow() {
    // 5: low row of ten tubes
    SnakingFloor(vs.movementY_None());
    // 6: V pointing up
    Form({.x = To(W(1.6)), .formation = PatVUp, .speed = vs.speedXM()});
}

// Six Nimbets on a big snake at 0.8 H, at fixed x from 1.5 W to 2.5 W (missions 3 to 6).
void StageFourteen::SnakingNimbetLine() {
    Put({.x = To(W(1.5)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(W(1.7)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(W(1.9)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(W(2.1)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(W(2.3)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(W(2.5)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
}

// Kept by missions 4, 5 and 6 but for the last tubes of the low corridor and of the second high
// one, and the x of the V pointing down.
void StageFourteen::O1ToO8(int32_t lastLowTube, int32_t lastHighTube, double vDownX) {
    // 1: roach trio
    RoachTrio(vs.speedXM());
    // 2 to 4: snaking tube corridors at 0.8 H, 0.2 H and 0.2 H
    TubeCorridor(H(0.8), vs.movementY_SnakeAlt(), lastLowTube);
    TubeCorridor(H(0.2), vs.movementY_Snake(), vs.movementY_None());
    TubeCorridor(H(0.2), vs.movementY_Snake(), lastHighTube);
    // 5: snaking floor of ten tubes
    SnakingFloor(vs.movementY_Snake());
    // 6: V pointing up
    Form({.x = To(W(1.6)), .formation = PatVUp, .speed = vs.speedXL() + vs.speedXSS()});
    // 7: six Nimbets on a big snake
    SnakingNimbetLine();
    // 8: V pointing down
    Form({.x = To(vDownX), .formation = PatVDown, .speed = vs.speedXL() + vs.speedXSS()});
}

// A roach pair turning in opposite senses, a Nimbet 2 disXM back and the grid of colas and
// pencils on it, its result dropped.
void StageFourteen::RoachPairAndGrid(Step x) {
    Put({.x = x,                            .y = To(H(0.35)), .piece = Roach(),  .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = At(currentObsX - vs.disXS()), .y = To(H(0.55)), .piece = Roach(),  .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(-2 * vs.disXM()),          .y = To(H(0.45)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
}

// The first cluster of three light bulbs and its Nimbet.
void StageFourteen::FirstBulbCluster(double speed) {
    Cursor(By(vs.disXS()));
    Put({.x = At(currentObsX + vs.disXM()), .y = To(H(0.15)), .piece = Bulb(),   .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({                                   .y = To(H(0.25)), .piece = Bulb(),   .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({                                   .y = To(H(0.35)), .piece = Bulb(),   .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),              .y = To(H(0.25)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// The second cluster of three light bulbs and its Nimbet.
void StageFourteen::SecondBulbCluster(double speed) {
    Put({.x = By(vs.disXS()),  .y = To(H(0.65)), .piece = Bulb(),   .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.75)), .piece = Bulb(),   .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.85)), .piece = Bulb(),   .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()), .y = To(H(0.85)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Kept unchanged by missions 1, 2 and 3.
void StageFourteen::O12ToO14() {
    // 12, 13: light-bulb cluster and its Nimbet
    SecondBulbCluster(vs.speedXM() + vs.speedXSS());
    // 14: roach pair and a Nimbet
    Put({.x = By(vs.disXExL()), .y = To(H(0.55)), .piece = Roach(),  .speed = vs.speedXM() + vs.speedXSS(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),  .y = To(H(0.75)), .piece = Roach(),  .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),  .y = To(H(0.65)), .piece = Nimbet(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Kept unchanged by missions 2 and 3.
void StageFourteen::O10ToO24() {
    // 10, 11: light-bulb cluster and its Nimbet
    FirstBulbCluster(vs.speedXM() + vs.speedXSS());
    // 22: a light bulb
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Bulb(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    O12ToO14();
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

// Kept unchanged by missions 4, 5 and 6.
void StageFourteen::O11ToO17() {
    // 11, 12: roach pair, a light-bulb cluster and its Nimbet
    Put({.x = To(W(2)),        .y = To(H(0.2)), .piece = Roach(), .speed = vs.speedXL(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()), .y = To(H(0.4)), .piece = Roach(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    FirstBulbCluster(vs.speedXL());
    // 13, 14: a light bulb, a light-bulb cluster and its Nimbet
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Bulb(), .speed = vs.speedXL(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    SecondBulbCluster(vs.speedXL());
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

// As missions 4, 5 and 6 place it: ten racing light bulbs, the last a refill Nimbet from
// mission 5 on.
void StageFourteen::RacingStream(Piece last) {
    Put({                      .y = To(vs.screenHHalf()), .piece = Bulb(), .speed = vs.speedXExL() * 2, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXL()), .y = To(vs.screenHHalf()), .piece = Bulb(), .speed = vs.speedXExL() * 2, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXL()), .y = To(vs.screenHHalf()), .piece = Bulb(), .speed = vs.speedXExL() * 2, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),  .y = To(vs.screenHHalf()), .piece = Bulb(), .speed = vs.speedXExL() * 2, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = By(-W(1.8)),     .y = To(vs.screenHHalf()), .piece = Bulb(), .speed = vs.speedXExL() * 2, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = By(W(3)),        .y = To(vs.screenHHalf()), .piece = Bulb(), .speed = vs.speedXExL() * 2, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({                      .y = To(vs.screenHHalf()), .piece = Bulb(), .speed = vs.speedXExL() * 2, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({                      .y = To(vs.screenHHalf()), .piece = Bulb(), .speed = vs.speedXExL() * 2, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({                      .y = To(vs.screenHHalf()), .piece = Bulb(), .speed = vs.speedXExL() * 2, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({                      .y = To(vs.screenHHalf()), .piece = last,   .speed = vs.speedXExL() * 2, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
}

// Two fast light bulbs at twice the cursor x, then two roach fields, as every closing places
// them after its roach trio.
void StageFourteen::FastBulbsAndFields() {
    Put({.x = At(2 * currentObsX), .y = To(H(0.35)), .piece = Bulb(), .speed = vs.speedXExL(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = At(2 * currentObsX), .y = To(H(0.65)), .piece = Bulb(), .speed = vs.speedXExL(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Form({.x = By(vs.screenWFull()), .formation = PatNoAScattered2, .speed = vs.speedXM() + vs.speedXSS()});
    Form({.x = By(vs.disXM()),       .formation = PatNoAScattered2, .speed = vs.speedXM() + vs.speedXSS()});
}

// As missions 1, 2 and 3 place it, with the values that change between them.
void StageFourteen::C16ToC20(double trioSpeed, double lineSpeed) {
    // 16: roach trio
    RoachTrio(trioSpeed);
    // 17 to 19: two fast light bulbs at twice the cursor x, two roach fields
    FastBulbsAndFields();
    // 20: line of Nimbets
    Put({.x = To(W(1.2)),     .y = To(H(0.2)), .piece = Nimbet(), .speed = lineSpeed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.6)), .piece = Nimbet(), .speed = lineSpeed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Nimbet(), .speed = lineSpeed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = Nimbet(), .speed = lineSpeed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = Nimbet(), .speed = lineSpeed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// The form that closes the Nimbet lines: light bulb, Nimbet at nimbetY, prison alien, tissue box
// and light bulb.
void StageFourteen::BulbNimbetPrisonForm(Step x, double nimbetY, double speed) {
    Put({.x = x,              .y = To(H(0.2)),  .piece = Bulb(),      .speed = speed, .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(nimbetY), .piece = Nimbet(),    .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)),  .piece = Prison(),    .speed = speed, .rotation = -vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)),  .piece = TissueBox(), .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.8)),  .piece = Bulb(),      .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// As missions 2 and 3 place it, with the values that change between them.
void StageFourteen::MixedNimbetLine(double speed) {
    // 27: mixed line of Nimbets, a prison alien, a tissue box and light bulbs
    Put({.x = To(W(1.2)),     .y = To(H(0.4)), .piece = Nimbet(), .speed = speed, .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = Nimbet(), .speed = speed, .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    BulbNimbetPrisonForm(Keep, H(0.6), speed);
}

// The mixed line in which three Nimbets became tissue boxes and a light bulb, from 1.2 W: row 35
// of mission 3, rows 34 to 36 of missions 4 and 5, C9 of mission 6.
void StageFourteen::TissueBoxLine() {
    Put({.x = To(W(1.2)),     .y = To(H(0.4)), .piece = Nimbet(),    .speed = vs.speedXL() + vs.speedXSS(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Nimbet(),    .speed = vs.speedXL(),                 .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = TissueBox(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Bulb(),      .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = TissueBox(), .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    BulbNimbetPrisonForm(Keep, H(0.6), vs.speedXL() + vs.speedXSS());
}

// The closing of missions 4, 5 and 6; mission 6 has light bulbs for the first and third Nimbets
// of the staircase and for the second and fifth of the zigzag.
void StageFourteen::C25ToC36(Piece inStaircase, Piece inZigzag) {
    // 25: roach trio
    RoachTrio(vs.speedXM() + vs.speedXSS());
    // 26 to 28: two fast light bulbs at twice the cursor x, two roach fields
    FastBulbsAndFields();
    // 29: staircase of Nimbets
    Put({.x = To(W(1.2)),     .y = To(H(0.1)), .piece = inStaircase, .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = Nimbet(),    .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.5)), .piece = inStaircase, .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.7)), .piece = Nimbet(),    .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.9)), .piece = Nimbet(),    .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // 30: roach field
    Form({.formation = PatNoAScattered2, .speed = vs.speedXM() + vs.speedXSS()});
    // 31: zigzag of Nimbets
    Put({.x = To(W(1.2)),     .y = To(H(0.5)), .piece = Nimbet(),   .speed = vs.speedXL() + vs.speedXSS(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = inZigzag, .speed = vs.speedXL() + vs.speedXSS(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.1)), .piece = Nimbet(),   .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.9)), .piece = Nimbet(),   .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.7)), .piece = inZigzag, .speed = vs.speedXL() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // 32: light bulb, Nimbet, prison alien, tissue box, light bulb
    BulbNimbetPrisonForm(Keep, H(0.5), vs.speedXL() + vs.speedXSS());
    // 33: roach field from 1.6 W
    Form({.x = To(W(1.6)), .formation = PatNoAScattered2, .speed = vs.speedXM() + vs.speedXSS(), .drop = true});
    // 34 to 36: two Nimbets; tissue box, light bulb, tissue box; light bulb, Nimbet, prison
    // alien, tissue box, light bulb
    TissueBoxLine();
}

void StageFourteen::Level1() {
    MissionHeader(0.4, 0.45);
    // 1: roach trio
    RoachTrio(vs.speedXM());
    // 2 to 4: tube corridors at 0.8 H, 0.2 H and 0.2 H
    TubeCorridor(H(0.8), vs.movementY_None(), vs.movementY_None());
    TubeCorridor(H(0.2), vs.movementY_None(), vs.movementY_None());
    TubeCorridor(H(0.2), vs.movementY_None(), vs.movementY_None());
    LowTubeRow();
    // 7 to 9: roach pair, a Nimbet below the grid's first cola, the grid of colas and pencils
    RoachPairAndGrid(By(vs.disXM()));
    // 10, 11: light-bulb cluster and its Nimbet
    FirstBulbCluster(vs.speedXM() + vs.speedXSS());
    O12ToO14();
    // 15: roach, Nimbet and roach stacked
    Put({.x = By(vs.disXL()), .y = To(H(0.75)), .piece = Roach(),  .speed = vs.speedXM() + vs.speedXSS(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.95)), .piece = Roach(),  .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.85)), .piece = Nimbet(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});

    RandomStep(15);

    C16ToC20(vs.speedXM(), vs.speedXM() + vs.speedXSS());
    MissionEnd();
}

void StageFourteen::Level2() {
    MissionHeader(0.3, 0.45);
    // 1: roach trio
    RoachTrio(vs.speedXM());
    SnakingTubeCorridors();
    LowTubeRow();
    // 21: three Nimbets on a big snake
    Put({.x = To(W(1.5)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(W(1.7)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(W(1.9)), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    // 7 to 9: roach pair at 2.5 W, a Nimbet in the grid's first column, the grid
    RoachPairAndGrid(To(W(2.5)));
    O10ToO24();

    RandomStep(25);

    C16ToC20(vs.speedXM(), vs.speedXM() + vs.speedXSS());
    // 25, 26: two more roach fields
    Form({                     .formation = PatNoAScattered2, .speed = vs.speedXM() + vs.speedXSS()});
    Form({.x = By(vs.disXM()), .formation = PatNoAScattered2, .speed = vs.speedXM() + vs.speedXSS()});
    MixedNimbetLine(vs.speedXM() + vs.speedXSS());
    MissionEnd();
}

void StageFourteen::Level3() {
    MissionHeader(0.3, 0.4);
    // 1: roach trio
    RoachTrio(vs.speedXM());
    SnakingTubeCorridors();
    // 5: snaking floor of ten tubes
    SnakingFloor(vs.movementY_Snake());
    // 6: V pointing up
    Form({.x = To(W(1.6)), .formation = PatVUp, .speed = vs.speedXM()});
    // 21: six Nimbets on a big snake
    SnakingNimbetLine();
    // 7 to 9: roach pair at 2.5 W, a Nimbet in the grid's first column, the grid
    RoachPairAndGrid(To(W(2.5)));
    // 28: roach pair where the grid starts
    Put({                      .y = To(H(0.2)), .piece = Roach(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()), .y = To(H(0.4)), .piece = Roach(), .speed = vs.speedXM() + vs.speedXSS(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    O10ToO24();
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

    C16ToC20(vs.speedXM() + vs.speedXSS(), vs.speedXL() + vs.speedXSS());
    // 25: roach field
    Form({.formation = PatNoAScattered2, .speed = vs.speedXM() + vs.speedXSS()});
    MixedNimbetLine(vs.speedXL() + vs.speedXSS());
    // 34: roach field from 1.6 W
    Form({.x = To(W(1.6)), .formation = PatNoAScattered2, .speed = vs.speedXM() + vs.speedXSS(), .drop = true});
    // 35: mixed line, three of its Nimbets become tissue boxes and a light bulb
    TissueBoxLine();
    MissionEnd();
}

void StageFourteen::Level4() {
    MissionHeader(0.25, 0.35);
    O1ToO8(vs.movementY_None(), vs.movementY_None(), W(1.6));
    // 9, 10: roach pair at 2.5 W, a Nimbet in the grid's first column, the grid
    RoachPairAndGrid(To(W(2.5)));
    O11ToO17();
    // 18: wall from the row's Nimbet
    Form({.formation = Pat5WallF, .speed = vs.speedXL() + vs.speedXSS()});
    // 19 to 23: zigzag of ten tubes and five Nimbets
    TubeZigzag();
    // 24: stream of ten racing light bulbs, the last five on one point
    RacingStream(Bulb());

    RandomStep(30);

    C25ToC36(Nimbet(), Nimbet());
    MissionEnd();
}

void StageFourteen::Level5() {
    MissionHeader(0.25, 0.28);
    O1ToO8(vs.movementY_None(), vs.movementY_None(), W(1.6));
    // 9, 10: roach pair at 1.5 W, a Nimbet in the grid's first column, the grid
    RoachPairAndGrid(To(W(1.5)));
    O11ToO17();
    // 37: straight row along the top, M back
    Form({.x = By(-vs.disXM()), .formation = PatStraightTop, .speed = vs.speedXExL(), .drop = true});
    // 18: wall, XL back from the top row's start
    Form({.x = By(-vs.disXExL()), .formation = Pat5WallF, .speed = vs.speedXL() + vs.speedXSS()});
    // 19 to 23: zigzag of ten tubes and five Nimbets
    TubeZigzag();
    // 24: stream of nine racing light bulbs and a refill Nimbet, the last five on one point
    RacingStream(Refill());
    // 38: grid of roaches and tissue boxes round a Nimbet, XL back
    Form({.x = By(-vs.disXExL()), .formation = Pat32X2, .speed = vs.speedXExL() * 1.4});

    RandomStep(30);

    C25ToC36(Nimbet(), Nimbet());
    // 39, 40: two roach diagonals, the second from the first's end
    Form({.x = By(vs.disXS()), .formation = PatNoAFullHDiag2M, .speed = vs.speedXL() + vs.speedXSS()});
    Form({                     .formation = PatNoAFullHDiag2M, .speed = vs.speedXL() + vs.speedXSS(), .drop = true});
    // 41: light bulb, Nimbet, prison alien, tissue box, light bulb
    BulbNimbetPrisonForm(By(-1.5 * vs.disXExL()), H(0.6), vs.speedXL() + vs.speedXSS());
    MissionEnd();
}

void StageFourteen::Level6() {
    MissionHeader(0.25, 0.28);
    // O1 to O8: as in mission 5, but the last tubes of the low corridor and of the second high
    // one snake, and the V pointing down stands at 1.4 W
    O1ToO8(vs.movementY_SnakeAlt(), vs.movementY_Snake(), W(1.4));
    // O9: roach pair, and a Nimbet in the first column of a grid of colas and pencils
    RoachPairAndGrid(To(W(1.5)));
    // O10 to O15: roach pair, light-bulb clusters, roaches and Nimbets, straight row at mid-height
    O11ToO17();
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

    // C1 to C9: mission 5's closing, light bulbs for four of its Nimbets
    C25ToC36(Bulb(), Bulb());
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
