/*
 * Lays out the planet's six missions, each a fixed run: MissionHeader, the opening groups,
 * RandomStep, the closing groups, MissionEnd. All placements share one cursor. To sets a
 * coordinate outright, By steps from where the cursor stands, and a coordinate left out stays as
 * it is. Single pieces here give their height with To, so what carries over from piece to piece is
 * x, and the order of the calls decides where a By step lands. Groups that open with To can follow
 * anything, while those that open with By or with no x depend on what was placed before them.
 */
#include "gLevel/StageSeven.h"

// clang-format off

void StageSeven::RacoonTrio(double x0) {
    // The racoons stand at x0, x0 + disXM and x0 + 2 disXM, all at 0.15 H. The cursor is left on
    // the third, and AsteroidClusters, which follows in every mission, takes its first step from
    // there.
    const double speed = vs.speedXS();
    Put({.x = To(x0),         .y = To(H(0.15)),              .piece = Racoon(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM()), .y = To(H(0.15)),              .piece = Racoon(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    // Gives no x, so it hangs disYL under the middle racoon and leaves the step to the third
    // untouched. It has to stay between the two: placed last, it would hang under the third racoon
    // instead.
    Put({                     .y = To(H(0.15) + vs.disYL()), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()), .y = To(H(0.15)),              .piece = Racoon(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
}

// Same cast as RacoonTrio but with uneven gaps, and pinned to 1.4 W. The asteroid clusters before
// it leave the cursor far from their starting point, so the To in the first line is what keeps
// this trio independent of them.
void StageSeven::SecondRacoonTrio() {
    const double speed = vs.speedXS();
    Put({.x = To(W(1.4)),               .y = To(H(0.15)),              .piece = Racoon(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM()),           .y = To(H(0.15)),              .piece = Racoon(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    // This small step left also moves the cursor. The third racoon therefore stands disXS - 0.5
    // disXSS after the second, not a full disXS, and changing the Nimbet's offset shifts that
    // racoon too.
    Put({.x = By(-(0.5 * vs.disXSS())), .y = To(H(0.15) + vs.disYL()), .piece = Nimbet(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),           .y = To(H(0.15)),              .piece = Racoon(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
}

// Places sixteen asteroids in two clusters of eight, measured from the caller's cursor. After
// RacoonTrio(W(1.7)) the first asteroid is at 1.7 W + 2 disXM + 1.5 W = 3.2 W + 2 disXM; after
// RacoonTrio(W(2)) in Level1 it is at 3.5 W + 2 disXM.
void StageSeven::AsteroidClusters() {
    const double speed = vs.speedXL();
    // the first cluster, its tail stepping right
    Put({.x = By(W(1.5)),      .y = To(H(0.30)), .piece = Asteroid(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXL()), .y = To(H(0.35)), .piece = Asteroid(), .speed = speed, .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXL()), .y = To(H(0.26)), .piece = Asteroid(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXL()), .y = To(H(0.30)), .piece = Asteroid(), .speed = speed, .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // No step here: it shares the x of the asteroid before it, 3 disXL left of the cluster's
    // first, and sits just 0.01 H lower. The tail is measured from this x.
    Put({                      .y = To(H(0.31)), .piece = Asteroid(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()), .y = To(H(0.16)), .piece = Asteroid(), .speed = speed, .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()), .y = To(H(0.24)), .piece = Asteroid(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // The second cluster is stepped from this asteroid, which stands 3 disXL left and 3 disXSS
    // right of the first one. Adding or dropping a tail step moves the whole second cluster along
    // with it.
    Put({.x = By(vs.disXSS()), .y = To(H(0.22)), .piece = Asteroid(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // the second, half the screen's height further, 0.3 H lower, its tail stepping left
    Put({.x = By(vs.screenHHalf()), .y = To(H(0.60)), .piece = Asteroid(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXL()),      .y = To(H(0.65)), .piece = Asteroid(), .speed = speed, .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXL()),      .y = To(H(0.56)), .piece = Asteroid(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXL()),      .y = To(H(0.60)), .piece = Asteroid(), .speed = speed, .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // The single disXM among disXL steps. From its first asteroid the second cluster runs 6 disXL
    // + disXM to the left, without the turn back to the right that the first one makes.
    Put({.x = By(-vs.disXM()),      .y = To(H(0.61)), .piece = Asteroid(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXL()),      .y = To(H(0.46)), .piece = Asteroid(), .speed = speed, .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXL()),      .y = To(H(0.54)), .piece = Asteroid(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // Leaves the cursor on the second cluster's leftmost asteroid. SecondRacoonTrio discards that
    // x with its To, whereas Level1 goes straight on to RandomStep from here.
    Put({.x = By(-vs.disXL()),      .y = To(H(0.52)), .piece = Asteroid(), .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
}

// Opens the closing half of every mission. Its first piece gives no x, so the group starts
// wherever the cursor stands after RandomStep. The speed argument reaches just the refill and the
// prison break: speedXM from missions 1 to 4, speedXL from C1ToC8.
void StageSeven::ClosingHead(double speed) {
    Put({.y = To(vs.screenHHalf()), .piece = Refill(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.x = By(vs.disXL()), .formation = PatNoAPBreak, .speed = speed});
    // The three Nimbets keep speedXM whatever the caller passes. With 0.1, 0.5 and 0.9 H at equal
    // disXL steps they form a straight slope from near the top edge to near the bottom, centred on
    // mid-height.
    Put({.x = By(vs.disXL()), .y = To(H(0.1)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL()), .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL()), .y = To(H(0.9)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // Fixed at speedXL, so in missions 1 to 4 it is faster than everything else in this group.
    Form({.x = By(vs.disXL()), .formation = PatNoAFullHDiag2L, .speed = vs.speedXL()});
}

// Places nineteen racoons: a pair stacked on x0, then the loop's seventeen. The To makes the
// zigzag independent of ClosingHead, which comes right before it, so the callers choose its start
// alone: 1.7 W in C1ToC4 and 2 W in C1ToC8.
void StageSeven::RacoonZigzag(double x0) {
    const double speed = vs.speedXM();
    Put({.x = To(x0), .y = To(H(0.1)), .piece = Racoon(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({             .y = To(H(0.2)), .piece = Racoon(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    // seventeen more, each disXSS on, alternating 0.1 H and 0.2 H from 0.1 H
    for (int k = 0; k < 17; ++k) {
        // Even k gives the upper height. k = 0 lands at x0 + disXSS and 0.1 H, k = 1 at x0 + 2
        // disXSS and 0.2 H, and the last, k = 16, at x0 + 17 disXSS and 0.1 H again.
        const double y = k % 2 == 0 ? H(0.1) : H(0.2);
        Put({.x = By(vs.disXSS()), .y = To(y), .piece = Racoon(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    }
}

// Six columns of two bulbs, each pair mirrored about mid-height: 0.2 and 0.8, 0.3 and 0.7, 0.4 and
// 0.6 H. The gap narrows from 0.6 H to 0.2 H and then opens again. The columns run from 2.2 W to
// 2.2 W + 5 disXM, and O7ToO9 hangs its V on that last x, so another column here would move the V
// as well.
void StageSeven::BulbLattice(double speed) {
    const Piece bulb = Regular(os.obs_lightBulb());
    Put({.x = To(W(2.2)),     .y = To(H(0.2)), .piece = bulb, .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.8)), .piece = bulb, .speed = speed, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = bulb, .speed = speed, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.7)), .piece = bulb, .speed = speed, .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = bulb, .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.6)), .piece = bulb, .speed = speed, .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // From here the first three columns repeat, heights and rotations alike. To keep the two
    // halves equal, a change to one has to be made in the other.
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = bulb, .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.8)), .piece = bulb, .speed = speed, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = bulb, .speed = speed, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.7)), .piece = bulb, .speed = speed, .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = bulb, .speed = speed, .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.6)), .piece = bulb, .speed = speed, .rotation = vs.rotateL(), .movement = vs.movementY_None()});
}

// The lead is a distance to the left: the row starts that far before the cursor and then works
// rightwards. Its last piece stands at the old x - lead + disXSS + 9.3 disXM. What follows in both
// callers is again a step back from that last piece, so the row's length also decides where C6
// begins.
void StageSeven::RowOfEleven(double lead) {
    const double speed = vs.speedXL();
    const Piece frige = Regular(os.obs_frige()), traffic = Regular(os.obs_traffic());
    Put({.x = By(-lead),            .y = To(H(0.4)),  .piece = frige,   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // Height and movement go together throughout the row: pieces at 0.4 H take SnakeAlt and pieces
    // at 0.55 H take Snake. The kinds change on a different beat, mostly in twos, so neighbours of
    // one kind still differ in height and movement.
    Put({.x = By(vs.disXSS()),      .y = To(H(0.55)), .piece = traffic, .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.4)),  .piece = traffic, .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.55)), .piece = frige,   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.4)),  .piece = frige,   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.55)), .piece = traffic, .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.4)),  .piece = traffic, .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.55)), .piece = frige,   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.4)),  .piece = frige,   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // Breaks the alternation of heights: the ninth and tenth pieces both ride at 0.4 H with
    // SnakeAlt, and the eleventh, after a wider step, returns to 0.55 H.
    Put({.x = By(vs.disXM()),       .y = To(H(0.4)),  .piece = traffic, .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM() * 1.3), .y = To(H(0.55)), .piece = frige,   .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
}

// Begins on the caller's x, since its first piece gives none; callers have to place the cursor
// beforehand. Seven pieces go on that x and five go 0.1 W further on. The speed is written out
// again in FurnitureBlock and Level6, which continue this group, and the three have to change
// together for the stretch to keep one speed.
void StageSeven::FurnitureColumns() {
    const double speed = vs.speedXExL() * 1.5;
    const Piece sofa = Regular(os.obs_sofa()), tv = Regular(os.obs_tv());
    Put({                 .y = To(H(0.3)),  .piece = sofa, .speed = speed, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({                 .y = To(H(0.7)),  .piece = sofa, .speed = speed, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({                 .y = To(H(0.25)), .piece = tv,   .speed = speed, .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({                 .y = To(H(0.75)), .piece = tv,   .speed = speed, .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({                 .y = To(H(0.3)),  .piece = sofa, .speed = speed, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({                 .y = To(H(0.7)),  .piece = sofa, .speed = speed, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({                 .y = To(H(0.25)), .piece = tv,   .speed = speed, .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // The one step in the group. It sits on the lower television, so this piece and the four after
    // it share the new x, and the cursor is left there for the caller's next pieces.
    Put({.x = By(W(0.1)), .y = To(H(0.75)), .piece = tv,   .speed = speed, .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({                 .y = To(H(0.3)),  .piece = sofa, .speed = speed, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({                 .y = To(H(0.7)),  .piece = sofa, .speed = speed, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({                 .y = To(H(0.25)), .piece = tv,   .speed = speed, .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({                 .y = To(H(0.75)), .piece = tv,   .speed = speed, .rotation = vs.rotateL(), .movement = vs.movementY_None()});
}

// Adds three pieces to the second column, making fifteen in all. They give no x and rely on
// FurnitureColumns having just moved the cursor: started at 6 W, the group ends at 6.1 W.
void StageSeven::FurnitureBlock() {
    const double speed = vs.speedXExL() * 1.5;
    const Piece sofa = Regular(os.obs_sofa()), tv = Regular(os.obs_tv());
    FurnitureColumns();
    Put({                 .y = To(H(0.3)),  .piece = sofa, .speed = speed, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({                 .y = To(H(0.7)),  .piece = sofa, .speed = speed, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({                 .y = To(H(0.25)), .piece = tv,   .speed = speed, .rotation = vs.rotateL(), .movement = vs.movementY_None()});
}

// Two triples of columns at left, middle and right, faster to the right: a stop sign left and
// racoons right, then racoons left and a stop sign right, two traffic lights in the middle.
void StageSeven::TwoTriples(double left, double middle, double right, int32_t trafficMovement) {
    // Each column is set with To, so the cursor on entry has no effect and is left at right on
    // return. The ten pieces run at 1, 1.4 and 1.8 times speedXL by column, so the spread between
    // the columns changes as they travel.
    Put({.x = To(left),   .y = To(H(0.5)), .piece = StopSign(), .speed = vs.speedXL(),       .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // The caller's movement applies to the traffic lights alone: none in mission 5, snaking in
    // mission 6. Racoons and stop signs have theirs fixed.
    Put({.x = To(middle), .y = To(H(0.3)), .piece = Traffic(),  .speed = vs.speedXL() * 1.4, .rotation = vs.rotateNo(), .movement = trafficMovement});
    Put({                 .y = To(H(0.7)), .piece = Traffic(),  .speed = vs.speedXL() * 1.4, .rotation = vs.rotateNo(), .movement = trafficMovement});
    Put({.x = To(right),  .y = To(H(0.1)), .piece = Racoon(),   .speed = vs.speedXL() * 1.8, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({                 .y = To(H(0.9)), .piece = Racoon(),   .speed = vs.speedXL() * 1.8, .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    // The second triple reuses the same three x values with the outer columns exchanged. Between
    // them, the two triples put pieces at 0.1, 0.5 and 0.9 H on both the left and the right.
    Put({.x = To(left),   .y = To(H(0.1)), .piece = Racoon(),   .speed = vs.speedXL(),       .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({                 .y = To(H(0.9)), .piece = Racoon(),   .speed = vs.speedXL(),       .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = To(middle), .y = To(H(0.3)), .piece = Traffic(),  .speed = vs.speedXL() * 1.4, .rotation = vs.rotateNo(), .movement = trafficMovement});
    Put({                 .y = To(H(0.7)), .piece = Traffic(),  .speed = vs.speedXL() * 1.4, .rotation = vs.rotateNo(), .movement = trafficMovement});
    Put({.x = To(right),  .y = To(H(0.5)), .piece = StopSign(), .speed = vs.speedXL() * 1.8, .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
}

// Kept by missions 5 and 6 but for the speeds of C3 and of the last three hole columns.
void StageSeven::C1ToC8(double speedC3, double speedHoles) {
    // C1: refill, prison break, three Nimbets and a diagonal
    ClosingHead(vs.speedXL());
    // C2: racoon zigzag
    RacoonZigzag(W(2));
    // C3: row along the middle
    Form({.x = To(W(1.5)), .formation = PatStraightMid, .speed = speedC3});
    // C4: fast row along the bottom
    Form({.x = To(W(2)), .formation = PatStraightDown, .speed = vs.speedXExL()});
    // C5: row of eleven fridges and traffic lights
    RowOfEleven(vs.disXExL());
    // C6: snaking specials, then four hole columns and a refill on their last x
    Form({.x = By(-vs.disXExL()), .formation = PatNoASnakeShoot,   .speed = vs.speedXL() * 1.4});
    // Keeps its own 1.4 factor whatever speedHoles is. The four columns alternate the middle and
    // the top hole, so the opening changes height from one to the next.
    Form({                        .formation = PatNoAFullHHoleMid, .speed = vs.speedXL() * 1.4});
    // Mission 5 passes 1.4 times speedXL, which gives all four columns one speed. Mission 6 passes
    // 1.7, and these three then run faster than the column before them and the refill after them.
    Form({                        .formation = PatNoAFullHHoleTop, .speed = speedHoles});
    Form({                        .formation = PatNoAFullHHoleMid, .speed = speedHoles});
    Form({                        .formation = PatNoAFullHHoleTop, .speed = speedHoles});
    // Tied to the fixed 1.4 factor and not to speedHoles, so it matches the first hole column in
    // both missions.
    Put({.y = To(H(0.5)), .piece = Refill(), .speed = vs.speedXL() * 1.4, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    C7();
    // C8: furniture at the last Nimbet
    FurnitureBlock();
}

// Kept unchanged by missions 5 and 6.
void StageSeven::C7() {
    // C7: washing machines and seven Nimbets from 5 W
    Put({.x = To(W(5)),   .y = To(H(0.5)), .piece = WashingMac(), .speed = vs.speedXL() * 1.4, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The To in the line before cuts C7 loose from C6. The machines stand at 5, 5.1 and 5.2 W.
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = WashingMac(), .speed = vs.speedXL() * 1.4, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = WashingMac(), .speed = vs.speedXL() * 1.4, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // A double step sets the Nimbets apart from the machines: they run from 5.4 W in steps of 0.1
    // W.
    Put({.x = By(W(0.2)), .y = To(H(0.5)), .piece = Nimbet(),     .speed = vs.speedXL() * 1.4, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = Nimbet(),     .speed = vs.speedXL() * 1.4, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = Nimbet(),     .speed = vs.speedXL() * 1.4, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = Nimbet(),     .speed = vs.speedXL() * 1.4, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = Nimbet(),     .speed = vs.speedXL() * 1.4, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = Nimbet(),     .speed = vs.speedXL() * 1.4, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Ends at 5 + 0.1 + 0.1 + 0.2 + 6 x 0.1 = 6 W. C8's furniture takes its x from here, so one
    // more Nimbet would push that block 0.1 W further.
    Put({.x = By(W(0.1)), .y = To(H(0.5)), .piece = Nimbet(),     .speed = vs.speedXL() * 1.4, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Kept unchanged by missions 2, 3, 4, 5 and 6.
void StageSeven::O1ToO5() {
    // O1: wall of five
    Form({.formation = Pat5WallF, .speed = vs.speedXM()});
    // O2: three short diagonals of shoot-off racoons
    Form({.x = By(vs.disXM()), .formation = PatNoAFullHDiag2M, .speed = vs.speedXL()});
    // Closer together than in Level1, which uses the 2L diagonal with disXL steps. Nothing after
    // O2 depends on these steps, because RacoonTrio starts from a fixed x.
    Form({.x = By(vs.disXS()), .formation = PatNoAFullHDiag2M, .speed = vs.speedXL()});
    Form({.x = By(vs.disXS()), .formation = PatNoAFullHDiag2M, .speed = vs.speedXL()});
    // O3: racoon trio
    RacoonTrio(W(1.7));
    // O4: two asteroid clusters
    AsteroidClusters();
    // O5: second racoon trio
    SecondRacoonTrio();
}

// Kept unchanged by missions 3 and 4.
void StageSeven::C1ToC4() {
    // C1: refill, prison break, three Nimbets and a diagonal
    ClosingHead(vs.speedXM());
    // C2: racoon zigzag
    RacoonZigzag(W(1.7));
    // C3: row along the middle
    Form({.x = To(W(1.5)), .formation = PatStraightMid, .speed = vs.speedXL()});
    // C4: fast row along the bottom
    Form({.x = To(W(2)), .formation = PatStraightDown, .speed = vs.speedXExL()});
}

// Kept unchanged by missions 5 and 6.
void StageSeven::O7ToO9() {
    // O7: fast row along the middle
    Form({.x = To(W(2.5)), .formation = PatStraightMid, .speed = vs.speedXExL()});
    // O8: lattice of light bulbs
    BulbLattice(vs.speedXExL() + vs.speedXS());
    // O9: upside-down V on the last bulb column, and a stop sign after it
    Form({.formation = PatVUp, .speed = vs.speedXExL()});
    // Runs at speedXExL like the V, while the bulbs have speedXS on top of that. The bulbs
    // therefore gain on both, although all of them are placed around the same x.
    Put({.x = By(vs.disXM()), .y = To(vs.screenHHalf()), .piece = StopSign(), .speed = vs.speedXExL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
}

// The shortest mission: the opening stops after the asteroids and the closing is ClosingHead
// alone. O1ToO5 can't stand in here, since this mission spaces its diagonals differently and
// starts its trio at 2 W instead of 1.7 W.
void StageSeven::Level1() {
    MissionHeader(0.4, 0.45, vs.disYM());
    // O1: wall of five
    Form({.formation = Pat5WallF, .speed = vs.speedXM()});
    // O2: three diagonals of shoot-off racoons, disXL apart
    Form({                     .formation = PatNoAFullHDiag2L, .speed = vs.speedXL()});
    Form({.x = By(vs.disXL()), .formation = PatNoAFullHDiag2L, .speed = vs.speedXL()});
    Form({.x = By(vs.disXL()), .formation = PatNoAFullHDiag2L, .speed = vs.speedXL()});
    // O3: racoon trio
    RacoonTrio(W(2));
    // O4: two asteroid clusters
    AsteroidClusters();

    // The argument never falls from one mission to the next: 15, 20, 25, 25, 35, 40.
    RandomStep(15);

    // C1: refill, prison break, three Nimbets and a diagonal
    ClosingHead(vs.speedXM());
    MissionEnd();
}

// First mission with the full O1ToO5 opening. Its closing adds a level row of racoons at 0.15 H,
// where missions 3 to 6 use RacoonZigzag.
void StageSeven::Level2() {
    MissionHeader(0.4, 0.45, vs.disYM());
    O1ToO5();

    RandomStep(20);

    // C1: refill, prison break, three Nimbets and a diagonal
    ClosingHead(vs.speedXM());
    // C2: row of ten racoons, the first two on one point
    Put({.x = To(W(1.7)),     .y = To(H(0.15)), .piece = Racoon(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({                     .y = To(H(0.15)), .piece = Racoon(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM()), .y = To(H(0.15)), .piece = Racoon(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM()), .y = To(H(0.15)), .piece = Racoon(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM()), .y = To(H(0.15)), .piece = Racoon(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM()), .y = To(H(0.15)), .piece = Racoon(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM()), .y = To(H(0.15)), .piece = Racoon(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM()), .y = To(H(0.15)), .piece = Racoon(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    Put({.x = By(vs.disXM()), .y = To(H(0.15)), .piece = Racoon(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    // The row ends at 1.7 W + 8 disXM. C3 is stepped from here, so lengthening the row delays C3
    // by the same amount; in C1ToC4 and C1ToC8 the corresponding row sits at a fixed 1.5 W.
    Put({.x = By(vs.disXM()), .y = To(H(0.15)), .piece = Racoon(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Drop()});
    // C3: row along the middle
    Form({.x = By(vs.disXL()), .formation = PatStraightMid, .speed = vs.speedXL()});
    MissionEnd();
}

// Adds the box to the opening and uses C1ToC4 for the closing. The furniture row is written out
// here because its kinds strictly alternate, which RowOfEleven's do not.
void StageSeven::Level3() {
    MissionHeader(0.4, 0.45, vs.disYM());
    O1ToO5();
    // O6: box near the bottom
    Form({.x = By(vs.disXL()), .formation = PatBoxDown, .speed = vs.speedXL()});

    RandomStep(25);

    C1ToC4();
    // C5: row of nine, fridges and traffic lights in turn
    Put({.x = By(-vs.disXL()), .y = To(H(0.4)),  .piece = Fridge(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // After the short disXSS step the other seven are disXM apart, so the row ends at its first x
    // + disXSS + 7 disXM. Fridges stay at 0.4 H with SnakeAlt and traffic lights at 0.55 H with
    // Snake.
    Put({.x = By(vs.disXSS()), .y = To(H(0.55)), .piece = Traffic(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),  .y = To(H(0.4)),  .piece = Fridge(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),  .y = To(H(0.55)), .piece = Traffic(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),  .y = To(H(0.4)),  .piece = Fridge(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),  .y = To(H(0.55)), .piece = Traffic(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),  .y = To(H(0.4)),  .piece = Fridge(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),  .y = To(H(0.55)), .piece = Traffic(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),  .y = To(H(0.4)),  .piece = Fridge(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    MissionEnd();
}

// Extends mission 3 at both ends: a middle row and the bulb lattice before RandomStep, hole
// columns after C1ToC4. The lattice runs at the slower speedXM + speedXS here; missions 5 and 6
// use speedXExL + speedXS.
void StageSeven::Level4() {
    MissionHeader(0.4, 0.47, vs.disYM());
    O1ToO5();
    // O6: box near the bottom
    Form({.x = By(vs.disXL()), .formation = PatBoxDown, .speed = vs.speedXL()});
    // O7: row along the middle
    Form({.x = To(W(2.5)), .formation = PatStraightMid, .speed = vs.speedXM()});
    // O8: lattice of light bulbs
    BulbLattice(vs.speedXM() + vs.speedXS());

    RandomStep(25);

    C1ToC4();
    // C5: row of eleven fridges and traffic lights
    RowOfEleven(vs.disXL());
    // C6: snaking specials, then three hole columns on their last x
    Form({.x = By(-vs.screenWFull()), .formation = PatNoASnakeShoot,   .speed = vs.speedXL()});
    // Three columns at plain speedXL, with the hole in the middle, at the top and in the middle
    // again. C1ToC8 has four, with faster speeds.
    Form({                            .formation = PatNoAFullHHoleMid, .speed = vs.speedXL()});
    Form({                            .formation = PatNoAFullHHoleTop, .speed = vs.speedXL()});
    Form({                            .formation = PatNoAFullHHoleMid, .speed = vs.speedXL()});
    MissionEnd();
}

// Shares its middle part and its closing with mission 6 through O7ToO9 and C1ToC8. What sets it
// apart is passed as arguments or added after those calls.
void StageSeven::Level5() {
    MissionHeader(0.35, 0.4, vs.disYM());
    O1ToO5();
    // O6: box near the bottom
    Form({.x = By(vs.disXL()), .formation = PatBoxDown, .speed = vs.speedXL()});
    O7ToO9();
    // O10: four triples of columns at 3.5, 4 and 4.5 W, faster to the right
    TwoTriples(W(3.5), W(4), W(4.5), vs.movementY_None());
    // Lands on the same points as the call above, because TwoTriples takes its columns as absolute
    // x. A cursor step between the two calls would change nothing; other arguments would.
    TwoTriples(W(3.5), W(4), W(4.5), vs.movementY_None());

    RandomStep(35);

    C1ToC8(vs.speedXL(), vs.speedXL() * 1.4);
    // C8 again from 1.5 W
    Cursor(To(W(1.5)));
    // Takes its x from the Cursor call. Without it the block would begin where C8 ended, at 6.1 W,
    // instead of at 1.5 W.
    FurnitureBlock();
    MissionEnd();
}

// Builds on mission 5's groups with a faster box, closer and snaking triples, and extra runs at
// the end of both the opening and the closing.
void StageSeven::Level6() {
    MissionHeader(0.3, 0.35, vs.disYM());
    O1ToO5();
    // O6: fast box near the bottom
    Form({.x = By(vs.disXL()), .formation = PatBoxDown, .speed = vs.speedXExL()});
    O7ToO9();
    // O10: two runs of ten at 2, 2.5 and 3 W, faster to the right, the traffic lights snaking
    TwoTriples(W(2), W(2.5), W(3), vs.movementY_Snake());
    // Leaves the cursor at 3 W, its right column. O11 steps one screen width back from there, to 2
    // W, so changing the third argument moves the five racoons too.
    TwoTriples(W(2), W(2.5), W(3), vs.movementY_Snake());
    // O11: five snaking shoot-off racoons from W left of the last stop sign
    Put({.x = By(-vs.screenWFull()), .y = To(vs.screenHHalf()), .piece = TOffRacoon(), .speed = vs.speedXL() * 1.4, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // Gives no x and shares the first racoon's point; the remaining three follow at 2 W + disXS, +
    // 2 disXS and + 3 disXS.
    Put({                            .y = To(vs.screenHHalf()), .piece = TOffRacoon(), .speed = vs.speedXL() * 1.4, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),        .y = To(vs.screenHHalf()), .piece = TOffRacoon(), .speed = vs.speedXL() * 1.4, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),        .y = To(vs.screenHHalf()), .piece = TOffRacoon(), .speed = vs.speedXL() * 1.4, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),        .y = To(vs.screenHHalf()), .piece = TOffRacoon(), .speed = vs.speedXL() * 1.4, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});

    RandomStep(40);

    // C3 faster, and the last three hole columns
    C1ToC8(vs.speedXExL(), vs.speedXL() * 1.7);
    // C9: longer furniture stretch from 1.5 W, its tail in pairs disXS apart
    const double speed = vs.speedXExL() * 1.5;
    // Built the same way as the pieces in FurnitureColumns, so the tail below continues that group
    // with the same kinds and the same speed.
    const Piece sofa = Regular(os.obs_sofa()), tv = Regular(os.obs_tv());
    Cursor(To(W(1.5)));
    // Called directly instead of through FurnitureBlock, because the tail that follows is spread
    // out and not stacked on the second column. The cursor comes back at 1.5 W + 0.1 W = 1.6 W.
    FurnitureColumns();
    Put({.x = By(vs.disXS()), .y = To(H(0.3)),  .piece = sofa, .speed = speed, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    // No x, so it pairs with the sofa above it. In this tail the first piece of each pair carries
    // the step and the second reuses it; swapping their order would split the pair.
    Put({                     .y = To(H(0.7)),  .piece = sofa, .speed = speed, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.25)), .piece = tv,   .speed = speed, .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.75)), .piece = tv,   .speed = speed, .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.3)),  .piece = sofa, .speed = speed, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.7)),  .piece = sofa, .speed = speed, .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    // The tail closes on a single television, as FurnitureBlock does, at 1.6 W + 4 disXS. The
    // fridges are measured from this x.
    Put({.x = By(vs.disXS()), .y = To(H(0.25)), .piece = tv,   .speed = speed, .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // C10: six fridges along the middle
    Put({.x = By(vs.disXExL()), .y = To(vs.screenHHalf()), .piece = Fridge(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),   .y = To(vs.screenHHalf()), .piece = Fridge(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),   .y = To(vs.screenHHalf()), .piece = Fridge(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),   .y = To(vs.screenHHalf()), .piece = Fridge(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),   .y = To(vs.screenHHalf()), .piece = Fridge(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The last fridge stands at 1.6 W + 9 disXS + disXExL, the sum of the tail's four steps, the
    // disXExL gap and the five steps between fridges.
    Put({.x = By(vs.disXS()),   .y = To(vs.screenHHalf()), .piece = Fridge(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    MissionEnd();
}

// clang-format on
