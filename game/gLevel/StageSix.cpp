/*
 * Lays out six missions as sequences of placements along a shared cursor. A step given with By is
 * measured from the last placed piece or formation, To jumps to an absolute position, and an entry
 * without x stays in the current column, so the order of the calls is part of the layout. A
 * mission opens with MissionHeader, places its O groups, calls RandomStep, places its C groups and
 * closes with MissionEnd. Groups shared between missions are helpers that take the differing
 * speeds, heights and pieces as arguments and leave the cursor at their last placement for
 * whatever follows.
 */
#include "gLevel/StageSix.h"

// Places a tree dx from the cursor and its partner disXM further on at the same height, so one
// call moves the cursor by dx + disXM. With dx = disXL, successive trees therefore stand disXL +
// disXM apart, not disXL. A dx of 0 starts the pair right at the cursor, which is how the first
// pair of a run is placed.
void StageSix::TreePair(double dx, double y, Piece partner, double speed) {
    Put({.x = By(dx),         .y = To(y), .piece = Tree(),  .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // This step counts from the tree just placed, so the tree has to go first. Only the tree gets
    // movementY_XAtk; the partner gets no vertical movement.
    Put({.x = By(vs.disXM()), .y = To(y), .piece = partner, .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
}

// clang-format off

// Kept unchanged by missions 5 and 6.
void StageSix::O2ToO5(double speed) {
    // O2: the snake run
    Put({.x = By(vs.disXM()),               .y = To(H(0.1)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // The heights close in on the middle from alternate sides: 0.1, 0.9, 0.2, 0.8, 0.3, 0.7 and
    // then 0.6. Snake and SnakeAlt alternate in step with them, so the pieces starting high use
    // one and those starting low the other, until the last piece breaks the pattern by starting
    // low with Snake.
    Put({.x = By(vs.disXS()),               .y = To(H(0.9)), .piece = Refill(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()),               .y = To(H(0.2)), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // The one wider gap of the run. From the cursor at its start, the seven pieces cover disXM + 6
    // disXS + disXSS.
    Put({.x = By(vs.disXS() + vs.disXSS()), .y = To(H(0.8)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()),               .y = To(H(0.3)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),               .y = To(H(0.7)), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()),               .y = To(H(0.6)), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // O3: ten tree-Nimbet pairs from 1.2 W
    Cursor(To(W(1.2)));
    // The cursor was just set to an absolute x, so this pair takes a step of 0 to stand exactly
    // there. It also means that the length of the snake run has no effect on where the trees
    // begin. After ten pairs the cursor is at 1.2 W + 9 disXL + 10 disXM.
    TreePair(0, H(0.1), Nimbet(), speed);
    TreePair(vs.disXL(), H(0.3), Nimbet(), speed);
    TreePair(vs.disXL(), H(0.5), Nimbet(), speed);
    TreePair(vs.disXL(), H(0.7), Nimbet(), speed);
    TreePair(vs.disXL(), H(0.9), Nimbet(), speed);
    // The second pass fills the heights between those of the first: 0.1 to 0.9 in steps of 0.2
    // came before, now 0.2 to 0.8 in the same steps. The tenth pair at 0.35 stands outside both
    // passes.
    TreePair(vs.disXL(), H(0.2), Nimbet(), speed);
    TreePair(vs.disXL(), H(0.4), Nimbet(), speed);
    TreePair(vs.disXL(), H(0.6), Nimbet(), speed);
    TreePair(vs.disXL(), H(0.8), Nimbet(), speed);
    TreePair(vs.disXL(), H(0.35), Nimbet(), speed);
    // O4: a snaking fridge
    Put({.x = By(vs.disXM()), .y = To(vs.screenHHalf()), .piece = Fridge(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O5: stacked cluster going leftwards from 2.5 W back, its tail stepping right again
    Put({.x = By(-W(2.5)),     .y = To(vs.screenHFull() - vs.disYM()), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    // From here five steps of disXS lead left, giving six columns with the first Nimbet's. Their
    // sizes are 1, 4, 5, 3, 2 and 4 pieces. Inserting a piece with its own x step would shift all
    // that come after it, including the wall that missions 5 and 6 measure from the end of this
    // cluster.
    Put({.x = By(-vs.disXS()), .y = To(H(0.3)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // Without x the piece shares the column of the one before. These four share the height too and
    // differ in kind and in movement, Snake or SnakeAlt.
    Put({                      .y = To(H(0.3)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({                      .y = To(H(0.3)),                        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(H(0.3)),                        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(-vs.disXS()), .y = To(H(0.5)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(H(0.5)),                        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({                      .y = To(H(0.5)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(H(0.5)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({                      .y = To(H(0.5)),                        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // From this column on, SnakeAlt is no longer used. Pieces with no vertical movement stand
    // among the snaking ones instead.
    Put({.x = By(-vs.disXS()), .y = To(H(0.5)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(H(0.5)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.5)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXS()), .y = To(H(0.5)),                        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.5)),                        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXS()), .y = To(H(0.5)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.5)),                        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(H(0.5)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // The last piece of the leftmost column already drops to 0.7 H, the height that the whole tail
    // keeps.
    Put({                      .y = To(H(0.7)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // The direction turns here: five steps of disXSS go right, less than one disXS column at a
    // time if disXSS is the smaller unit. The cluster ends at its first Nimbet's x - 5 disXS + 5
    // disXSS.
    Put({.x = By(vs.disXSS()), .y = To(H(0.7)),                        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(H(0.7)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()), .y = To(H(0.7)),                        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()), .y = To(H(0.7)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()), .y = To(H(0.7)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // The Refill closes the cluster, and its x is the point from which the callers step 1.2 W left
    // for their wall of specials.
    Put({.x = By(vs.disXSS()), .y = To(H(0.7)),                        .piece = Refill(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
}

// As missions 1 to 5 place it, the pairs dx apart after the tree's partner.
void StageSix::O1(double dx, double speed) {
    // O1: nine tree pairs
    TreePair(0, vs.disYM(), Nimbet(), speed);
    // The first pair used 0 and the other eight use dx, so the whole opening moves the cursor by 8
    // dx + 9 disXM. With dx = disXM, as in mission 5, that is 17 disXM.
    TreePair(dx, vs.screenHHalf(), Nimbet(), speed);
    TreePair(dx, vs.screenHHalf() + vs.disYL(), Nimbet(), speed);
    TreePair(dx, vs.screenHFull() - vs.disYS(), Nimbet(), speed);
    // The remaining five pairs continue from the fourth pair's Nimbet, so this call has to come
    // last.
    PairsFiveToNine(dx, speed);
}

// The opening's pairs 5 to 9, which the closing's tree pairs repeat.
void StageSix::PairsFiveToNine(double dx, double speed) {
    // The first pair steps by dx as well, so the caller's cursor must already stand at the piece
    // or formation that this run is to follow. The five pairs move it by 5 (dx + disXM). Changing
    // a height or a partner here changes both the opening of missions 1 to 5 and the closing of
    // all six.
    TreePair(dx, vs.screenHHalf() + vs.disYS(), Nimbet(), speed);
    TreePair(dx, vs.disYS(), Santa(), speed);
    TreePair(dx, vs.screenHFull() - vs.disYExL(), Santa(), speed);
    TreePair(dx, vs.screenHHalf() - vs.disYS(), Santa(), speed);
    TreePair(dx, vs.screenHHalf(), Nimbet(), speed);
}

// As missions 3 to 6 place it, the column's last Nimbet at lastY.
void StageSix::C5ToC7(double speed, double lastY) {
    // C5: column of five left of the V's end
    Put({.x = By(-vs.disXS()), .y = To(H(0.7)), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // The column holds three Santas at 0.7, 0.6 and 0.5 H, then two Nimbets, the first of them at
    // the top Santa's 0.7 start height rather than in a gap of its own.
    Put({                      .y = To(H(0.6)), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.5)), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.7)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // The callers pass 0.2 H for missions 3, 4 and 5, and 0.3 H for mission 6.
    Put({                      .y = To(lastY),  .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // The checker that comes next has no x of its own and starts from this column, so nothing may
    // move the cursor in between.
    C6ToC7(speed);
}

// The closing's tree pairs, as missions 2 to 6 place them: what stands with the sixth tree, and
// the height of the last pair.
void StageSix::C3(double speed, Piece sixth, double lastY) {
    // C3: eight tree pairs
    PairsFiveToNine(vs.disXL(), speed);
    // Pairs 1 to 5 of this group came from the shared helper, which makes this the sixth. Mission
    // 2 passes a Santa here, missions 3 to 6 a Refill.
    TreePair(vs.disXL(), H(0.8), sixth, speed);
    TreePair(vs.disXL(), H(0.3), Santa(), speed);
    // The eight pairs together move the cursor by 8 (disXL + disXM). The V that follows in each
    // caller is placed at an absolute x, so that length does not carry over to it.
    TreePair(vs.disXL(), lastY, Nimbet(), speed);
}

// Kept unchanged by missions 3, 4, 5 and 6.
void StageSix::C6ToC7(double speed) {
    // C6: checker from the column
    Form({.formation = PatStageChecker, .speed = speed});
    // C7: column of five left of the checker's end
    Put({.x = By(-vs.disXS()), .y = To(H(0.4)), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // The column uses three heights for its five pieces: 0.4 H for a Santa and two Nimbets, 0.3 H
    // and 0.2 H for one Santa each.
    Put({                      .y = To(H(0.4)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.3)), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.2)), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.4)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
}

// As missions 3 and 4 place it, with the values that change between them.
void StageSix::O3(double dx, double y, double speed) {
    // The callers pass a negative dx, which puts this first Nimbet far left of the last snake
    // single: -2 W in mission 3 and -2.5 W in mission 4. The remaining pieces follow from it in
    // six steps of -disXS, so changing dx moves the cluster as a whole.
    Put({.x = By(dx),          .y = To(y),      .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    // The seven columns hold 1, 4, 5, 3, 2, 5 and 5 pieces, 25 in all. Through the first three
    // columns SnakeAlt and Snake alternate from one piece to the next; the later columns use Snake
    // and None.
    Put({.x = By(-vs.disXS()), .y = To(H(0.4)), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(H(0.3)), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({                      .y = To(H(0.7)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(H(0.2)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(-vs.disXS()), .y = To(H(0.6)), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(H(0.4)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({                      .y = To(H(0.4)), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(H(0.9)), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({                      .y = To(H(0.4)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // From here on each column has one piece without vertical movement and snaking pieces around
    // it. In this column it is the second piece, in the remaining ones the first.
    Put({.x = By(-vs.disXS()), .y = To(H(0.7)), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(H(0.4)), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.3)), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXS()), .y = To(H(0.7)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.2)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXS()), .y = To(H(0.6)), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.4)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(H(0.7)), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(H(0.9)), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(H(0.4)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // This column repeats the previous one piece by piece, except that the last is a Refill at 0.2
    // H in place of a Nimbet at 0.4 H.
    Put({.x = By(-vs.disXS()), .y = To(H(0.6)), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.4)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(H(0.7)), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(H(0.9)), .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // The cursor ends here, at the first Nimbet's x - 6 disXS. Mission 4 measures its wall of
    // specials from this column.
    Put({                      .y = To(H(0.2)), .piece = Refill(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
}

// As missions 3 and 4 place it, with the values that change between them.
void StageSix::O2(double y, double speed) {
    // O2: the snake run
    Put({.x = By(vs.disXM()),               .y = To(vs.screenHFull() - vs.disYM()), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // The x steps, and the Refill in second place, match the snake run that missions 5 and 6 use;
    // the heights and the order of the kinds differ.
    Put({.x = By(vs.disXS()),               .y = To(H(0.4)),                        .piece = Refill(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()),               .y = To(H(0.3)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // The fourth piece is the one whose height the missions vary: 0.6 H in mission 3 and 0.7 H in
    // mission 4. It also follows the run's widest inner gap, disXS + disXSS.
    Put({.x = By(vs.disXS() + vs.disXSS()), .y = To(y),                             .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()),               .y = To(H(0.4)),                        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),               .y = To(H(0.6)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    // The cluster placed next steps back from this Santa, so the length of this run, disXM + 6
    // disXS + disXSS, also decides where that cluster stands.
    Put({.x = By(vs.disXS()),               .y = To(H(0.2)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
}

// Kept by missions 4, 5 and 6 but for the heights of the last tree pair and of the column's last
// Nimbet.
void StageSix::C1ToC7(double lastPairY, double lastY) {
    // One speed serves the whole closing, whatever speed the mission used for its opening. Mission
    // 5, for example, opens at speedXM + speedXSS and still gets speedXL here.
    const double speed = vs.speedXL();
    // C1: diagonal rising from the bottom
    Form({.formation = PatStageDiagL, .speed = speed});
    // C2: row along the middle
    Form({.x = By(vs.disXExL()), .formation = PatStraightMid, .speed = speed});
    // The tree pairs follow from the end of the row along the middle. The Refill goes to the sixth
    // tree.
    C3(speed, Refill(), lastPairY);
    // C4: V pointing down
    Form({.x = To(W(2.2) + vs.disXM()), .formation = PatVDown, .speed = speed});
    // The first column is measured from the end of the V, so this has to come directly after it.
    // The V itself stands 0.3 W nearer than in missions 2 and 3, which place it at 2.5 W + disXM.
    C5ToC7(speed, lastY);
}

// As missions 5 and 6 place them, the sofa at its own speed.
void StageSix::C8ToC9(double sofaSpeed) {
    // C8: four diagonals in a row from 1.2 W
    Form({.x = To(W(1.2)), .formation = PatStageDiagL, .speed = vs.speedXM()});
    // Without x each further diagonal starts where the previous one ended. Only the first has an
    // absolute x, so moving that one moves all four and the sofa after them. Their speed is fixed
    // at speedXM and does not follow the sofa's.
    Form({                 .formation = PatStageDiagL, .speed = vs.speedXM()});
    Form({                 .formation = PatStageDiagL, .speed = vs.speedXM()});
    Form({                 .formation = PatStageDiagL, .speed = vs.speedXM()});
    // C9: a sofa at the last diagonal's end
    Put({.y = To(vs.screenHHalf()), .piece = Sofa(), .speed = sofaSpeed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
}

// The shortest mission: the nine opening pairs, a diagonal, a row and five more pairs, with no run
// of singles and no cluster.
void StageSix::Level1() {
    // The first two arguments stay at 0.4 and 0.45 for missions 1 to 3 and then fall to 0.3 and
    // 0.4, 0.3 and 0.37, and 0.2 and 0.25 in missions 4, 5 and 6.
    MissionHeader(0.4, 0.45, vs.disYM());
    double speed = vs.speedXM();
    O1(vs.disXL(), speed);

    // Divides the opening from the closing. The diagonal after it gives no x, so it starts from
    // the cursor as it stands after this call. The argument never falls from mission to mission:
    // 15, 15, 20, 25, 40 and 50.
    RandomStep(15);

    // C1: diagonal rising from the bottom
    Form({.formation = PatStageDiagL, .speed = vs.speedXL()});
    // C2: row along the middle
    Form({.x = By(vs.disXExL()), .formation = PatStraightMid, .speed = vs.speedXL()});
    // C3: five tree pairs
    speed = vs.speedXL();
    // Calls the five-pair helper directly, since the three extra pairs of the longer closing begin
    // with mission 2. The first tree stands disXL after the row.
    PairsFiveToNine(vs.disXL(), speed);
    MissionEnd();
}

// Introduces the singles, the block of columns and the V, with no vertical movement on the singles
// and blocks. Missions 3 and 4 use similar layouts with snaking pieces, which is why the groups
// are written out here and not shared.
void StageSix::Level2() {
    MissionHeader(0.4, 0.45, vs.disYM());
    double speed = vs.speedXM();
    O1(vs.disXL(), speed);
    // O2: a run of singles
    Put({.x = By(vs.disXM()),               .y = To(vs.screenHFull() - vs.disYM()), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // The x steps are those of the later snake runs. Here the second piece is a Santa; this
    // mission's first Refill comes at the end of the block.
    Put({.x = By(vs.disXS()),               .y = To(H(0.4)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),               .y = To(H(0.3)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS() + vs.disXSS()), .y = To(H(0.85)),                       .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),               .y = To(H(0.4)),                        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),               .y = To(H(0.6)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),               .y = To(H(0.2)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // O3: block of seven columns going leftwards, from 2 W back
    Put({.x = By(-W(2)),       .y = To(vs.screenHFull() - vs.disYM()), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // Six steps of -disXS from the first Nimbet make the seven columns, with 1, 4, 5, 1, 2, 2 and
    // 5 pieces. Pieces without x join the column opened before them.
    Put({.x = By(-vs.disXS()), .y = To(H(0.4)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.3)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.85)),                       .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.2)),                        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()), .y = To(H(0.6)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.4)),                        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.4)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.9)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.4)),                        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // This column holds a single Santa, because the next entry already steps left again.
    Put({.x = By(-vs.disXS()), .y = To(H(0.7)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()), .y = To(H(0.4)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.3)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()), .y = To(H(0.9)),                        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.2)),                        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()), .y = To(H(0.6)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.4)),                        .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.7)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.9)),                        .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // The Refill is the last of the block's twenty pieces and stands in its leftmost column.
    Put({                      .y = To(H(0.4)),                        .piece = Refill(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});

    RandomStep(15);

    // C1: diagonal rising from the bottom
    Form({.formation = PatStageDiagL, .speed = vs.speedXL()});
    // C2: row along the middle
    Form({.x = By(vs.disXExL()), .formation = PatStraightMid, .speed = vs.speedXL()});
    // C3: eight slower tree pairs
    speed = vs.speedXM() + vs.speedXSS();
    // The new speed applies from here on, so the diagonal and the row above keep speedXL. The last
    // pair stands disYS above the bottom edge.
    C3(speed, Santa(), vs.screenHFull() - vs.disYS());
    // C4: V pointing down
    Form({.x = To(W(2.5) + vs.disXM()), .formation = PatVDown, .speed = speed});
    // C5: block of two columns left of the V's end
    Put({.x = By(-vs.disXS()), .y = To(H(0.7)),  .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.6)),  .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.5)),  .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.85)), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.2)),  .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // This second column has the same kinds and heights as the one missions 3 to 6 put after the
    // checker. With no checker in this mission, it stands directly disXS left of the first.
    Put({.x = By(-vs.disXS()), .y = To(H(0.4)),  .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.4)),  .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.3)),  .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.2)),  .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.4)),  .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    MissionEnd();
}

void StageSix::Level3() {
    MissionHeader(0.4, 0.45, vs.disYM());
    double speed = vs.speedXM();
    O1(vs.disXL(), speed);
    // The fourth single goes at 0.6 H. The run begins at the ninth pair's Nimbet, where the
    // opening left the cursor.
    O2(H(0.6), speed);
    // O3: stacked cluster of seven columns going leftwards, from 2 W back; its first Nimbet
    // starts below the bottom edge
    O3(-W(2), vs.screenHFull() + vs.disYS(), speed);

    RandomStep(20);

    // C1: diagonal rising from the bottom
    Form({.formation = PatStageDiagL, .speed = vs.speedXL()});
    // C2: row along the middle
    speed = vs.speedXM() + vs.speedXSS();
    // The slower speed already applies to the row, one group earlier than in mission 2. Only the
    // diagonal runs at speedXL.
    Form({.x = By(vs.disXExL()), .formation = PatStraightMid, .speed = speed});
    C3(speed, Refill(), vs.screenHFull() - vs.disYS());
    // C4: V pointing down
    Form({.x = To(W(2.5) + vs.disXM()), .formation = PatVDown, .speed = speed});
    // The V, the column, the checker and the last column all share this slower speed, because the
    // helper passes its argument on to each of them.
    C5ToC7(speed, H(0.2));
    MissionEnd();
}

void StageSix::Level4() {
    MissionHeader(0.3, 0.4, vs.disYM());
    // This speed holds for the opening, the singles and the cluster. The wall and the closing
    // below set their own.
    double speed = vs.speedXM() + vs.speedXSS();
    O1(vs.disXL(), speed);
    O2(H(0.7), speed);
    // O3: stacked cluster of seven columns going leftwards, from 2.5 W back
    O3(-W(2.5), vs.screenHFull() - vs.disYM(), speed);
    // O4: wall of snaking specials, two grids from 1.2 W left of the last column
    Form({.x = By(-W(1.2)), .formation = PatNoASnakeShoot, .speed = vs.speedXL() + vs.speedXSS()});
    // With no x of its own, the second grid continues from the end of the first, so both must stay
    // in this order and next to each other.
    Form({                  .formation = PatNoASnakeShoot, .speed = vs.speedXL() + vs.speedXSS()});

    RandomStep(25);

    // Replaces the closing that mission 3 still writes out in part, at speedXL throughout. The two
    // heights are the same as in mission 3.
    C1ToC7(vs.screenHFull() - vs.disYS(), H(0.2));
    MissionEnd();
}

void StageSix::Level5() {
    MissionHeader(0.3, 0.37, vs.disYM());
    double speed = vs.speedXM() + vs.speedXSS();
    // O1: nine tree pairs, 2 disXM apart
    O1(vs.disXM(), speed);
    // Starts from the ninth pair's Nimbet, 17 disXM after the mission's first tree. Only its snake
    // run depends on that, since the trees after it restart at 1.2 W.
    O2ToO5(speed);
    // O6: wall of snaking specials, two grids from 1.2 W left of the cluster's end
    Form({.x = By(-W(1.2)), .formation = PatNoASnakeShoot, .speed = vs.speedXL() + vs.speedXSS()});
    Form({                  .formation = PatNoASnakeShoot, .speed = vs.speedXL() + vs.speedXSS()});

    RandomStep(40);

    C1ToC7(vs.screenHFull() - vs.disYS(), H(0.2));
    // The diagonals go back to an absolute 1.2 W, left of the V's start at 2.2 W + disXM, so
    // placement does not run in order of x here. The sofa gets speedXL against the diagonals'
    // speedXM.
    C8ToC9(vs.speedXL());
    MissionEnd();
}

void StageSix::Level6() {
    MissionHeader(0.2, 0.25, vs.disYM());
    // Sets the height alone and keeps x, so the first tree, which gives no x, stands at the x the
    // header leaves.
    Cursor(Keep, To(H(0.2)));
    double speed = vs.speedXL();
    // O1: a chain of trees with Nimbets and santas, disXM steps
    Put({                     .y = To(H(0.2)),           .piece = Tree(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // One of three trees in the chain without vertical movement; the others stand at 0.55 and 0.2
    // H. None of the three has a partner.
    Put({.x = By(vs.disXM()), .y = To(H(0.3)),           .piece = Tree(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(vs.screenHHalf()), .piece = Tree(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // A partner stands disXM after its tree at the same height, as in a TreePair. The chain is
    // written out because its lone trees and shared columns do not fit that helper. It has twelve
    // trees and six partners.
    Put({.x = By(vs.disXM()), .y = To(vs.screenHHalf()), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.7)),           .piece = Tree(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXM()), .y = To(H(0.7)),           .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    // This tree shares its column with the Nimbet at 0.7 H, and its own partner follows disXM
    // later at 0.3 H.
    Put({                     .y = To(H(0.3)),           .piece = Tree(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXM()), .y = To(H(0.3)),           .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.45)),          .piece = Tree(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // Two trees stand in one column here, at 0.45 and 0.55 H, the first with movementY_XAtk and
    // this one still.
    Put({                     .y = To(H(0.55)),          .piece = Tree(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.65)),          .piece = Tree(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXM()), .y = To(H(0.65)),          .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.8)),           .piece = Tree(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXM()), .y = To(H(0.2)),           .piece = Tree(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)),           .piece = Tree(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)),           .piece = Santa(),  .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.82)),          .piece = Tree(),   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // The chain ends 15 disXM from its first tree: of its eighteen pieces, the first and two more
    // take no step.
    Put({.x = By(vs.disXM()), .y = To(H(0.82)),          .piece = Nimbet(), .speed = speed, .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    O2ToO5(speed);
    // O6: wall of snaking specials, two grids from 1.2 W left of the cluster's end
    Form({.x = By(-W(1.2)), .formation = PatNoASnakeShoot, .speed = vs.speedXExL()});
    Form({                  .formation = PatNoASnakeShoot, .speed = vs.speedXExL()});

    RandomStep(50);

    // C3's last pair along the middle, C5's last Nimbet higher
    C1ToC7(vs.screenHHalf(), H(0.3));
    // C9: the sofa faster
    speed = vs.speedXExL();
    // Only the sofa takes the higher speed, as the diagonals keep the one set in the helper. The
    // same variable then drives the volley below.
    C8ToC9(speed);
    // C10: volley of fifteen sofas around 2.5 W
    const Piece sofa = Regular(os.obs_sofa());
    // One Piece value serves all fifteen sofas. The absolute x frees the volley from wherever the
    // diagonals ended, and twelve of the fifteen stand in this column. This first one turns at
    // twice rotateL.
    Put({.x = To(W(2.5)),      .y = To(vs.screenHHalf()),              .piece = sofa, .speed = speed, .rotation = vs.rotateL() * 2, .movement = vs.movementY_None()});
    Put({                      .y = To(vs.screenHHalf()),              .piece = sofa, .speed = speed, .rotation = vs.rotateL(),     .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXL()), .y = To(vs.screenHHalf()),              .piece = sofa, .speed = speed, .rotation = vs.rotateL(),     .movement = vs.movementY_None()});
    // Returns to 2.5 W, since the sofa before it stepped disXL to the left. Without the absolute
    // x, the rest of the volley would stay in that left column.
    Put({.x = To(W(2.5)),      .y = To(vs.screenHHalf()),              .piece = sofa, .speed = speed, .rotation = vs.rotateL(),     .movement = vs.movementY_None()});
    Put({                      .y = To(vs.screenHHalf()),              .piece = sofa, .speed = speed, .rotation = vs.rotateL(),     .movement = vs.movementY_None()});
    // Five sofas disYM above the middle, now with rotateM in place of rotateL and still no
    // vertical movement.
    Put({                      .y = To(vs.screenHHalf() - vs.disYM()), .piece = sofa, .speed = speed, .rotation = vs.rotateM(),     .movement = vs.movementY_None()});
    Put({                      .y = To(vs.screenHHalf() - vs.disYM()), .piece = sofa, .speed = speed, .rotation = vs.rotateM(),     .movement = vs.movementY_None()});
    Put({                      .y = To(vs.screenHHalf() - vs.disYM()), .piece = sofa, .speed = speed, .rotation = vs.rotateM(),     .movement = vs.movementY_None()});
    Put({                      .y = To(vs.screenHHalf() - vs.disYM()), .piece = sofa, .speed = speed, .rotation = vs.rotateM(),     .movement = vs.movementY_None()});
    Put({                      .y = To(vs.screenHHalf() - vs.disYM()), .piece = sofa, .speed = speed, .rotation = vs.rotateM(),     .movement = vs.movementY_None()});
    // The last five snake from the middle height: three in the 2.5 W column, then one each at 2.5
    // W + disXS and 2.5 W + 2 disXS.
    Put({                      .y = To(vs.screenHHalf()),              .piece = sofa, .speed = speed, .rotation = vs.rotateM(),     .movement = vs.movementY_Snake()});
    Put({                      .y = To(vs.screenHHalf()),              .piece = sofa, .speed = speed, .rotation = vs.rotateM(),     .movement = vs.movementY_Snake()});
    Put({                      .y = To(vs.screenHHalf()),              .piece = sofa, .speed = speed, .rotation = vs.rotateM(),     .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),  .y = To(vs.screenHHalf()),              .piece = sofa, .speed = speed, .rotation = vs.rotateM(),     .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),  .y = To(vs.screenHHalf()),              .piece = sofa, .speed = speed, .rotation = vs.rotateM(),     .movement = vs.movementY_Snake()});
    MissionEnd();
}

// clang-format on
