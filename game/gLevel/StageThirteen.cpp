/*
 * Builds the six missions of one stage as fixed sequences of pieces and ready-made formations,
 * each between a header call and an end call. One horizontal cursor runs through a mission: By
 * steps from the last placement, an omitted x reuses it, and Cursor moves it without placing
 * anything, so one altered step shifts what follows. To sets an absolute position, which is why
 * heights can be edited on their own. Formations start from the same cursor and, with drop set,
 * leave it at their start. RandomStep parts the O groups from the C groups, and the order of calls
 * matters throughout.
 */
#include "gLevel/StageThirteen.h"

// clang-format off

// As missions 4 and 5 place it, with the values that change between them.
void StageThirteen::O1(double y, double y2, double dx) {
    // The group opens disXExL + disXM past the cursor that the mission header leaves. Its six
    // pieces share speedXExL, so their horizontal spacing holds while they move. They differ only
    // in height, spin and, for the last piece, the vertical pattern.
    Put({.x = By(vs.disXExL() + vs.disXM()), .y = To(H(0.9)), .piece = MeltingT(),  .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),                .y = To(H(0.7)), .piece = SleepingA(), .speed = vs.speedXExL(), .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeAlt()});
    // The third piece is the fixed middle of the shape: the heights before it are 0.9 and 0.7 H in
    // both missions, and the two parameters after it decide whether the line carries on or turns
    // back. It also spins opposite to the piece before it.
    Put({.x = By(vs.disXM()),                .y = To(H(0.5)), .piece = Prison(),    .speed = vs.speedXExL(), .rotation = -vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    // The two heights passed in finish the shape. Mission 4 passes 0.3 and 0.1 H, giving 0.9, 0.7,
    // 0.5, 0.3, 0.1, an even line across the screen. Mission 5 passes 0.7 and 0.9 H, giving 0.9,
    // 0.7, 0.5, 0.7, 0.9, which is symmetrical about the third piece.
    Put({.x = By(vs.disXM()),                .y = To(y),      .piece = MeltingT(),  .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),                .y = To(y2),     .piece = SleepingA(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // The Nimbet stands dx past the fifth piece, so the group spans four disXM plus dx from its
    // first piece. Both callers measure their next group from here, so a new dx moves the rest of
    // the mission as well. It takes the plain snake pattern where the other five take the
    // alternate one.
    Put({.x = By(dx),                        .y = To(H(0.6)), .piece = Nimbet(),    .speed = vs.speedXExL(), .rotation = -vs.rotateM(), .movement = vs.movementY_Snake()});
}

// Mission 1 runs mostly at speedXM with straight paths. The slow pieces of O6 and O8 are slotted
// in by stepping far back, placing one piece and then moving the cursor forward by the same
// amount, so they overlap earlier groups without displacing later ones. C8 jumps back too, but
// nothing undoes that jump: C9 carries on from there and the mission ends in that earlier stretch.
void StageThirteen::Level1() {
    // The third argument repeats the height of the mission's first placement, here 0.3 H. The
    // other five missions keep the same match (0.2, 0.5, 0.9, 0.9 and 0.5 H), so a change to the
    // first piece's height should be made in both places.
    MissionHeader(0.5, 0.7, H(0.3));
    // O1: pair
    Put({.y = To(H(0.3)), .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // With no x given, this piece stands in the same column as the one at 0.3 H. The two heights
    // leave the middle open, and the O2 row comes through at exactly that height, 0.5 H.
    Put({.y = To(H(0.7)), .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O2: row at mid-height
    Put({.x = By(vs.disXExL() + vs.disXM()), .y = To(H(0.5)), .piece = SleepingA(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Measured from the O1 pair, the row stands at disXExL plus one, two, three and four disXM,
    // with the Nimbet last. The wider first step is what separates the row from the pair; the
    // equal steps after it keep the row even.
    Put({.x = By(vs.disXM()),                .y = To(H(0.5)), .piece = SleepingA(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                .y = To(H(0.5)), .piece = SleepingA(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    // The Nimbet closes the row and is also the anchor for what follows: the bottom row has no x
    // of its own and starts from here. Adding a piece after this one would push O3 and every later
    // relative group along with it.
    Put({.x = By(vs.disXM()),                .y = To(H(0.5)), .piece = Nimbet(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O3: bottom row
    Form({.formation = PatStraightDown, .speed = vs.speedXM()});
    // O4: post and top row
    Put({.y = To(H(0.5)), .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Neither the post nor this row gives an x. The post therefore stands where the bottom row
    // left the cursor, and the top row begins at the post, so the post ties the two rows together.
    // Any step inserted between them would break that join.
    Form({.formation = PatStraightTop, .speed = vs.speedXM()});
    // O5: wall
    Form({.x = By(vs.disXL()), .formation = Pat3WallF, .speed = vs.speedXM()});
    // O6: slow meltingT back over O3
    Put({.x = By(-5 * vs.disXExL()), .y = To(H(0.85)), .piece = MeltingT(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O7: first stop-sign grid
    Cursor(By(5 * vs.disXExL()));
    // O6 went five disXExL back and the Cursor call above goes five forward, so this sign is
    // measured from where the wall ended, as if O6 were not there. The two fives must stay equal.
    // The sign itself stands one disXExL past that point.
    Put({.x = By(vs.disXExL()),                      .y = To(H(0.2)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // From one disXExL past the wall's end, this step back leads to 3 * disXExL + disXSS before
    // it. The rest of the grid is built from here, so the first sign stands alone far to the right
    // while the others lie across earlier groups.
    Put({.x = By(-(4 * vs.disXExL() + vs.disXSS())), .y = To(H(0.4)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                            .y = To(H(0.6)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),                       .y = To(H(0.2)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                            .y = To(H(0.2)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The disXSS subtracted here cancels the one taken at the second sign. Counted from the wall's
    // end the Nimbet is at -(3 * disXExL + disXM + disXL), with no disXSS left over. It spins at
    // rotateL, unlike the still signs around it.
    Put({.x = By(-(vs.disXL() - vs.disXSS())),       .y = To(H(0.4)), .piece = Nimbet(),   .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                       .y = To(H(0.6)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // This step forward undoes the disXM taken before the Nimbet, so the sign ends disXL + disXS
    // before the second sign's column, apart from the small disXSS. The pair at 0.6 H is thus
    // disXM wide, with the Nimbet's x falling between its two signs if disXS is less than disXM.
    Put({.x = By(vs.disXM()),                        .y = To(H(0.6)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                        .y = To(H(0.2)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),                       .y = To(H(0.4)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Steps in the grid go both ways, so list order is not screen order. The grid finishes here,
    // well before the wall rather than after it, and O8 and O9 both count from this sign. Moving
    // it moves them too.
    Put({.x = By(-vs.disXM()),                       .y = To(H(0.6)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O8: slow meltingT
    Put({.x = By(-2 * vs.disXExL()), .y = To(H(0.15)), .piece = MeltingT(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O9: second stop-sign grid
    Cursor(By(2 * vs.disXExL()));
    // O8 stepped back two disXExL and the Cursor call above steps forward two, so this grid begins
    // one disXExL past the last sign of O7. The slow meltingT in between therefore has no
    // influence on where the grid stands.
    Put({.x = By(vs.disXExL()),       .y = To(H(0.4)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-1.5 * vs.disXSS()), .y = To(H(0.6)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The first three signs form a slanted line: 0.4 H, then 0.6 H after 1.5 * disXSS back, then
    // 0.8 H after another half, so the lowest is two disXSS before the highest. The next sign
    // stands level with this one, disXM further on.
    Put({.x = By(-0.5 * vs.disXSS()), .y = To(H(0.8)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),         .y = To(H(0.8)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),         .y = To(H(0.4)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The second Nimbet of the stop-sign groups sits at 0.6 H. The step back of disXM follows a
    // step forward of disXS, so it lands between the neighbouring signs rather than in line with
    // either of them.
    Put({.x = By(-vs.disXM()),        .y = To(H(0.6)), .piece = Nimbet(),   .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),        .y = To(H(0.8)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                             .y = To(H(0.4)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                             .y = To(H(0.4)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                             .y = To(H(0.6)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                             .y = To(H(0.8)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O10: snaking cluster
    Put({.x = By(vs.disXL()),   .y = To(H(0.35)), .piece = SleepingA(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXM()),  .y = To(H(0.35)), .piece = Prison(),    .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // The steps swing back and forth instead of running along. Taking the first sleepingA's x as
    // zero, the prison aliens land at -disXM and +disXM and this Nimbet returns to zero, midway
    // between them. Equal speed, spin and snake pattern keep the cluster together.
    Put({.x = By(vs.disXM()),   .y = To(H(0.35)), .piece = Nimbet(),    .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),   .y = To(H(0.35)), .piece = Prison(),    .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXSS()), .y = To(H(0.35)), .piece = SleepingA(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});

    // In each of the six missions the first C placement gives no x, so it begins at the cursor as
    // it stands after this call. Giving such a placement a step, or moving groups across this
    // line, changes where the whole second half starts.
    RandomStep(15);

    // C1: scatter
    Form({.formation = PatNoAScattered2, .speed = vs.speedXS()});
    // C2: hole column
    Form({.x = By(7 * vs.disXExL()), .formation = PatNoAFullHHoleTop, .speed = vs.speedXM()});
    // C3: lone Nimbet
    Put({.x = By(vs.disXExL()), .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    // C4: hole column
    Form({.x = By(vs.disXExL()), .formation = PatNoAFullHHoleDown, .speed = vs.speedXM()});
    // C5: sofa
    Put({.x = By(vs.disXExL()), .y = To(H(0.7)), .piece = Sofa(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C6: pair and Nimbet
    Put({.x = By(vs.disXExL()), .y = To(H(0.5)),  .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // This pair fills the middle and the bottom, 0.5 and 0.8 H, and leaves the top open for the
    // Nimbet that follows at 0.15 H. C7 answers with the other choice, 0.2 and 0.5 H, leaving the
    // bottom open.
    Put({                       .y = To(H(0.8)),  .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The Nimbet is disXM behind the pair and snakes from 0.15 H while the pair flies straight, so
    // its height relative to the pair is only fixed at the start. C7 then counts one disXExL from
    // here, not from the pair.
    Put({.x = By(vs.disXM()),   .y = To(H(0.15)), .piece = Nimbet(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // C7: pair
    Put({.x = By(vs.disXExL()), .y = To(H(0.2)), .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                       .y = To(H(0.5)), .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C8: Nimbet and prison alien, back between C1 and C2
    Put({.x = By(-7 * vs.disXExL()), .y = To(H(0.85)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // From C2 to C7 the cursor walked five disXExL and one disXM. Going back seven puts the Nimbet
    // 2 * disXExL - disXM before C2, and this prison alien one disXM closer. That is how the pair
    // lands in the wide space of seven disXExL left between C1 and C2.
    Put({.x = By(vs.disXM()),        .y = To(H(0.8)),  .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C9: fire-ball cluster
    Put({.x = By(vs.disXExL()),                  .y = To(H(0.5)),  .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXL()),                   .y = To(H(0.35)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The fire-balls come in twos that share an x and mirror each other about mid-height: 0.35
    // with 0.65, 0.2 with 0.8, 0.05 with 0.95. Each such pair adds up to one full H, so if one of
    // the two heights is changed the other must follow to keep the figure even.
    Put({                                        .y = To(H(0.65)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The light bulb is the odd piece inside the ring. It is placed disXL + disXS before the first
    // narrow pair, and the next pair comes disXS forward again, so the 0.2 and 0.8 H fire-balls
    // end up exactly disXL before the narrow pair.
    Put({.x = By(-(vs.disXL() + vs.disXS())),    .y = To(H(0.4)),  .piece = Bulb(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                    .y = To(H(0.2)),  .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                        .y = To(H(0.8)),  .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXM() + vs.disXS())),    .y = To(H(0.05)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The widest pair, almost at the screen edges. After it the heights close in again through 0.2
    // and 0.8 H, then 0.35 and 0.65 H, down to a single fire-ball at 0.5 H, so the second half of
    // the ring repeats the first half's heights in reverse.
    Put({                                        .y = To(H(0.95)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                   .y = To(H(0.2)),  .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                        .y = To(H(0.8)),  .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL()),                    .y = To(H(0.35)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                        .y = To(H(0.65)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                   .y = To(H(0.5)),  .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                   .y = To(H(0.4)),  .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // A smaller set follows the ring: 0.4 with 0.6 H at one x, then 0.3 with 0.5 H one disXM
    // further on, and last 0.7 H much further back. It fills the central band instead of the
    // edges.
    Put({                                        .y = To(H(0.6)),  .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                    .y = To(H(0.3)),  .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                        .y = To(H(0.5)),  .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXExL() + vs.disXSS())), .y = To(H(0.7)),  .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The Nimbet is the one snaking piece of the cluster and stands disXM past the last fire-ball.
    // That fire-ball was placed disXExL + disXSS back, so the Nimbet starts to the left of the
    // pair listed just before it, as long as disXM is shorter than disXExL.
    Put({.x = By(vs.disXM()),                    .y = To(H(0.35)), .piece = Nimbet(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // Each mission closes with this call after its last placement, just as the header opens it.
    // New groups belong above it, and since later steps are relative, a group added at the very
    // end disturbs nothing placed before it.
    MissionEnd();
}

// Mission 2 reuses many shapes of mission 1 but lets more of them snake and mixes speeds within a
// stretch. Several groups are laid over earlier ones by large backward steps (O5, O6, O11 and one
// piece in C7), so a group's place in the list says little about where it starts on screen. The
// finale stands seven disXExL past the second furniture line.
void StageThirteen::Level2() {
    MissionHeader(0.5, 0.7, H(0.2));
    // O1: snaking pair
    Put({.y = To(H(0.2)), .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The pair mirrors about mid-height, 0.2 and 0.8 H, with the plain snake pattern on the upper
    // piece and the alternate one on the lower. Later snaking pairs of this kind, up to mission 6,
    // divide the two patterns the same way.
    Put({.y = To(H(0.8)), .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // O2: snaking row at 0.2 H
    Put({.x = By(vs.disXExL() + vs.disXM()), .y = To(H(0.2)), .piece = SleepingA(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),                .y = To(H(0.2)), .piece = Prison(),    .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    // The Nimbet is third of four here, with a sleepingA still to come. All four share height,
    // speed and snake pattern and stand one disXM apart, so the row holds together; only the rate
    // and direction of spin tell the pieces apart.
    Put({.x = By(vs.disXM()),                .y = To(H(0.2)), .piece = Nimbet(),    .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),                .y = To(H(0.2)), .piece = SleepingA(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    // O3: bottom row
    Form({.x = By(2 * vs.disXExL()), .formation = PatStraightDown, .speed = vs.speedXL()});
    // O4: post and top row
    Put({.y = To(H(0.5)), .piece = MeltingT(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The post and both rows run at speedXL, while the wall that O5 lays back over them runs at
    // speedXM. The overlap written here therefore describes the start only, since the groups shift
    // against each other as they move. Changing one of these speeds changes how they meet.
    Form({.formation = PatStraightTop, .speed = vs.speedXL()});
    // O5: wall, back over O3
    Form({.x = By(-4 * vs.disXExL()), .formation = Pat3WallF, .speed = vs.speedXM()});
    // O6: slow trio
    Put({.x = By(-4 * vs.disXExL()), .y = To(H(0.85)), .piece = MeltingT(),  .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The trio is placed four disXExL before where the wall ended and keeps speedXS throughout.
    // The meltingT holds its height at 0.85 H, while the two sleepingAs snake from 0.75 H.
    Put({.x = By(vs.disXM()),        .y = To(H(0.75)), .piece = SleepingA(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // Nothing is placed here; the cursor just gains one disXM. The next step of -2 * disXExL
    // counts from this empty spot, so the second sleepingA ends one disXM less far back than it
    // would if measured from the first.
    Cursor(By(vs.disXM()));
    // Relative to the trio's meltingT this is 2 * disXM - 2 * disXExL, so the piece starts before
    // the other two although it is listed last. If two disXM make one disXExL, that comes to
    // exactly one disXExL.
    Put({.x = By(-2 * vs.disXExL()), .y = To(H(0.75)), .piece = SleepingA(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O7: first stop-sign grid
    Cursor(By(4 * vs.disXExL() + vs.disXL()));
    // Only the sum of the Cursor call and this step matters: 4 * disXExL + disXL forward and 2 *
    // disXExL back leave the first sign 2 * disXExL + disXL past the slow trio's last piece.
    // Neither number should be adjusted without looking at the other.
    Put({.x = By(-2 * vs.disXExL()),                                .y = To(H(0.2)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXExL() + vs.disXS() + 0.5 * vs.disXSS())), .y = To(H(0.4)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),                                      .y = To(H(0.6)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // This step cancels the disXM just taken, so the sign stands directly below the one at 0.4 H
    // two entries earlier. The three form a corner: 0.4 and 0.6 H at one x, and another 0.6 H one
    // disXM before it.
    Put({.x = By(vs.disXM()),                                       .y = To(H(0.6)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                                       .y = To(H(0.2)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                                      .y = To(H(0.4)), .piece = Nimbet(),   .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-0.5 * vs.disXSS()),                               .y = To(H(0.6)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                                       .y = To(H(0.2)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                                       .y = To(H(0.2)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The grid ends in a slant. From the sign at 0.2 H this one goes back 1.5 * disXSS, and the
    // last goes back disXS + 0.5 * disXSS more, making disXS + 2 * disXSS between the top and the
    // bottom of the line.
    Put({.x = By(-1.5 * vs.disXSS()),                               .y = To(H(0.4)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXS() + 0.5 * vs.disXSS())),                .y = To(H(0.6)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O8: three meltingTs
    Put({.x = By(vs.disXL()),   .y = To(H(0.2)), .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                       .y = To(H(0.5)), .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The upper two meltingTs share an x, and this lowest one starts disXSS earlier, so the column
    // leans instead of standing straight. The traffic signs after it count disXM from here, not
    // from the straight part.
    Put({.x = By(-vs.disXSS()), .y = To(H(0.8)), .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O9: three traffic signs
    Put({.x = By(vs.disXM()),                  .y = To(H(0.2)), .piece = Traffic(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Each traffic sign starts disXS + disXSS before the one above it. Going from 0.2 through 0.5
    // to 0.8 H the line slants evenly, with the lowest sign 2 * (disXS + disXSS) before the
    // highest.
    Put({.x = By(-(vs.disXS() + vs.disXSS())), .y = To(H(0.5)), .piece = Traffic(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXS() + vs.disXSS())), .y = To(H(0.8)), .piece = Traffic(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O10: three asteroids
    Put({.x = By(vs.disXM()),  .y = To(H(0.15)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXL()), .y = To(H(0.5)),  .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The outer asteroids mirror each other in every respect but x: 0.15 against 0.85 H, spin of
    // opposite sign, and the plain snake pattern against the alternate one. The asteroid at 0.5 H
    // stays still in spin and height, so it marks the axis between them.
    Put({                      .y = To(H(0.85)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_SnakeAlt()});
    // O11: slow trio near the top
    Put({.x = By(-2 * vs.disXExL()), .y = To(H(0.15)), .piece = MeltingT(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),        .y = To(H(0.1)),  .piece = Nimbet(),   .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // This step takes back the disXM given to the Nimbet, so the prison alien starts at the
    // meltingT's x, only 0.05 H above it. It also leaves the cursor two disXExL before the
    // asteroids, and O12 adds 2 * disXExL - disXL, so the second grid begins just disXL before
    // them.
    Put({.x = By(-vs.disXM()),       .y = To(H(0.1)),  .piece = Prison(),   .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O12: second stop-sign grid
    Put({.x = By(2 * vs.disXExL() - vs.disXL()),     .y = To(H(0.4)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // Every piece of this grid spins at rotateL, unlike the first grid, where only the Nimbet
    // turned. The rows also sit one step lower, at 0.4, 0.6 and 0.8 H instead of 0.2, 0.4 and 0.6
    // H.
    Put({                                            .y = To(H(0.6)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXM() + 0.5 * vs.disXSS())), .y = To(H(0.8)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),                       .y = To(H(0.4)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM() - 0.5 * vs.disXSS()),    .y = To(H(0.4)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()),                      .y = To(H(0.6)), .piece = Nimbet(),   .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // This sign goes half a disXSS before the Nimbet and the next goes a full disXSS forward. The
    // two signs at 0.8 H therefore flank the Nimbet at 0.6 H by 0.5 * disXSS on either side, and
    // changing one step alone would put them off centre.
    Put({.x = By(-0.5 * vs.disXSS()),                .y = To(H(0.8)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),                       .y = To(H(0.8)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS() + vs.disXSS()),          .y = To(H(0.4)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // The right edge of the grid is bent: the sign at 0.4 H stands disXM past the two at 0.6 and
    // 0.8 H, which share one x. The snaking block that follows is measured from this lower column.
    Put({.x = By(-vs.disXM()),                       .y = To(H(0.6)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({                                            .y = To(H(0.8)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // O13: snaking block
    Put({.x = By(2.5 * vs.disXExL()),                .y = To(H(0.35)), .piece = SleepingA(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-(vs.disXM() + 0.5 * vs.disXSS())), .y = To(H(0.5)),  .piece = SleepingA(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The block has two rows, at 0.35 and 0.5 H, with one speed and one snake pattern for its ten
    // pieces. The entries alternate between the rows and the steps go both ways, so a position is
    // found by adding the steps up: this meltingT is disXM - 0.5 * disXSS before the first
    // sleepingA.
    Put({.x = By(vs.disXSS()),                       .y = To(H(0.35)), .piece = MeltingT(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                                            .y = To(H(0.5)),  .piece = MeltingT(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),                        .y = To(H(0.35)), .piece = Prison(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The Nimbet belongs to the lower row, disXM + disXS before the prison alien above. The
    // following sleepingA returns to the upper row one disXM on, which puts it disXS before that
    // same prison alien.
    Put({.x = By(-(vs.disXM() + vs.disXS())),        .y = To(H(0.5)),  .piece = Nimbet(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),                        .y = To(H(0.35)), .piece = SleepingA(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-0.5 * vs.disXSS()),                .y = To(H(0.5)),  .piece = SleepingA(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXSS()),                      .y = To(H(0.35)), .piece = MeltingT(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                                            .y = To(H(0.5)),  .piece = MeltingT(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});

    RandomStep(20);

    // C1: post
    Put({.y = To(H(0.5)), .piece = MeltingT(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C2: arrow
    Form({.x = By(vs.disXM()), .formation = PatArrowLeft, .speed = vs.speedXM()});
    // C3: hole column
    Form({.x = By(vs.disXExL()), .formation = PatNoAFullHHoleDown, .speed = vs.speedXM()});
    // C4: Nimbet in the gap of a hole column
    Put({.x = By(vs.disXL()), .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    // The formation gives no x, so it rises at the Nimbet's own x and the piece at 0.5 H falls
    // into its middle gap. Here the piece comes before the column; missions 4 to 6 write the
    // column first. Both give the same result as long as neither of the two steps the cursor
    // between them.
    Form({.formation = PatNoAFullHHoleMid, .speed = vs.speedXM()});
    // C5: hole column
    Form({.x = By(vs.disXL()), .formation = PatNoAFullHHoleTop, .speed = vs.speedXM()});
    // C6: column with a Nimbet
    Put({.x = By(2 * vs.disXExL()), .y = To(H(0.2)), .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(H(0.5)), .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The column occupies 0.2, 0.5 and 0.8 H at one x, and its lowest place is given to the
    // Nimbet. Mission 3 puts the Nimbet at the top of the same column instead, and mission 5 in
    // the middle.
    Put({                           .y = To(H(0.8)), .piece = Nimbet(),   .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    // C7: two sleepingAs, the second back at C5
    Put({.x = By(vs.disXL()),                       .y = To(H(0.8)), .piece = SleepingA(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Since C5 the cursor has gone 2 * disXExL + disXL. Taking 3 * disXExL - disXS off that leaves
    // disXL + disXS - disXExL, so the return to C5 is exact when disXL and disXS together make one
    // disXExL.
    Put({.x = By(-(3 * vs.disXExL() - vs.disXS())), .y = To(H(0.6)), .piece = SleepingA(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C8: snaking line at 0.25 H
    Put({.x = By(vs.disXExL()),               .y = To(H(0.25)), .piece = Log(),       .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-(vs.disXL() + vs.disXS())), .y = To(H(0.25)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The log is listed first but does not lead the line. The tissue box went disXL + disXS before
    // it, and this wheel comes back only disXM, so it is also short of the log whenever disXM is
    // less than that sum.
    Put({.x = By(vs.disXM()),                 .y = To(H(0.25)), .piece = Wheel(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM() + vs.disXS()),    .y = To(H(0.25)), .piece = Tv(),        .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),                 .y = To(H(0.25)), .piece = Sofa(),      .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // From the log, the steps add up to 2 * disXM + disXS for the fridge, the last piece of the
    // line. C9 starts one disXExL before this point, so the two furniture lines overlap along part
    // of their length, one at 0.25 H and one at 0.8 H.
    Put({.x = By(vs.disXL()),                 .y = To(H(0.25)), .piece = Fridge(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // C9: snaking line at 0.8 H
    Put({.x = By(-vs.disXExL()), .y = To(H(0.8)), .piece = Log(),       .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({                        .y = To(H(0.8)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.8)), .piece = Wheel(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.8)), .piece = Tv(),        .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXL()),    .y = To(H(0.8)), .piece = Sofa(),      .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // The Nimbet is hidden among furniture: disXS past the sofa and disXM before the fridge, at
    // the same height, speed and alternate snake pattern as the rest of the line.
    Put({.x = By(vs.disXS()),    .y = To(H(0.8)), .piece = Nimbet(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // The line ends 3 * disXM + disXL + disXS past its log, and the fire-balls start seven disXExL
    // beyond this fridge. Any change to a step in this line therefore shifts the entire finale of
    // the mission.
    Put({.x = By(vs.disXM()),    .y = To(H(0.8)), .piece = Fridge(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // C10: fast fire-ball cluster
    Put({.x = By(7 * vs.disXExL()),                  .y = To(H(0.5)),  .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                        .y = To(H(0.35)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                            .y = To(H(0.65)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The step back cancels the one before the 0.35 and 0.65 H pair, so the bulb shares the first
    // fire-ball's x and starts 0.1 H above it.
    Put({.x = By(-vs.disXM()),                       .y = To(H(0.4)),  .piece = Bulb(),     .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM() - vs.disXSS()),          .y = To(H(0.2)),  .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-1.5 * vs.disXSS()),                .y = To(H(0.8)),  .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL() + vs.disXSS()),          .y = To(H(0.05)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // A long step back. From the fire-ball at 0.05 H it covers 2 * disXExL + disXL, so the two
    // edge pieces, mirrored in height, are far apart in x. In mission 1 the matching two share one
    // x, which makes this cluster much looser.
    Put({.x = By(-(2 * vs.disXExL() + vs.disXL())),  .y = To(H(0.95)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL()),                        .y = To(H(0.2)),  .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                            .y = To(H(0.8)),  .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                            .y = To(H(0.35)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // With the three entries before it this makes a column of four at one x: 0.2, 0.35, 0.65 and
    // 0.8 H. The opening left between 0.35 and 0.65 H is centred on mid-height, and the next
    // fire-ball at 0.5 H stands well before it.
    Put({                                            .y = To(H(0.65)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXExL() + vs.disXM())),      .y = To(H(0.5)),  .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()),                      .y = To(H(0.4)),  .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXL() + vs.disXM())),        .y = To(H(0.6)),  .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXM() + vs.disXSS())),       .y = To(H(0.3)),  .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-(1.5 * vs.disXM() + vs.disXSS())), .y = To(H(0.5)),  .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // From the column of four, each of the last six fire-balls goes further back. The steps add up
    // to disXExL + disXL + 5.5 * disXM + 2.5 * disXSS, and since the scatter below gives no x, it
    // begins at the far end of that trail.
    Put({.x = By(-(vs.disXM() - 0.5 * vs.disXSS())), .y = To(H(0.7)),  .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C11: scatter and the last Nimbet between its first two columns
    Form({.formation = PatNoAScattered2, .speed = vs.speedXL(), .drop = true});
    // The step counts from the scatter's start because the formation is dropped; without drop it
    // would begin after the scatter and miss the space between the two columns. The Nimbet has the
    // scatter's speedXL, so it keeps that place horizontally while it snakes.
    Put({.x = By(vs.disXM()), .y = To(H(0.15)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    MissionEnd();
}

// Mission 3 opens with a fast line, then overlaps rows, clusters and blocks more tightly than the
// first two. It is the first to use the dropped snake-shoot block, in O5 and C8. Two long
// furniture lines lead into a fire-ball grid and a closing group of tissue boxes.
void StageThirteen::Level3() {
    // The first two arguments are 0.5 and 0.7 in missions 1 and 2 and go down from here: 0.45 and
    // 0.6, 0.4 and 0.55, 0.35 and 0.5, and finally 0.3 and 0.4. The second stays above the first
    // in each call.
    MissionHeader(0.45, 0.6, H(0.5));
    // O1: fast line at mid-height
    Put({.x = By(vs.disXExL() + vs.disXM()), .y = To(H(0.5)), .piece = SleepingA(), .speed = vs.speedXExL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                .y = To(H(0.5)), .piece = Prison(),    .speed = vs.speedXExL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    // The Nimbet is third in the line, with a sleepingA one disXM behind it. O2 relies on that: it
    // steps back a single disXM from the sleepingA to reach this x, so adding a piece to the end
    // of the line would misplace the pair.
    Put({.x = By(vs.disXM()),                .y = To(H(0.5)), .piece = Nimbet(),    .speed = vs.speedXExL(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                .y = To(H(0.5)), .piece = SleepingA(), .speed = vs.speedXExL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // O2: snaking pair at the Nimbet's x
    Put({.x = By(-vs.disXM()), .y = To(H(0.2)), .piece = MeltingT(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The pair encloses the Nimbet of the fast line, at 0.2 and 0.8 H around 0.5 H, but only at
    // the start. The line runs at speedXExL and the pair at speedXL, so the Nimbet does not stay
    // between the two.
    Put({                      .y = To(H(0.8)), .piece = MeltingT(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // O3: three rows, each XL left of the row before's Nimbet
    Put({.x = By(vs.disXS()), .y = To(H(0.3)), .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({                        .formation = PatStraightDown, .speed = vs.speedXM()});
    // A negative step on a formation moves its start back, after which the formation carries the
    // cursor forward over its own entries again. The three rows therefore overlap in x instead of
    // following one another, at three different heights.
    Form({.x = By(-vs.disXExL()), .formation = PatStraightMid,  .speed = vs.speedXM()});
    Form({.x = By(-vs.disXExL()), .formation = PatStraightTop,  .speed = vs.speedXM()});
    // O4: a meltingT
    Put({.x = By(-2 * vs.disXExL()), .y = To(H(0.8)), .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O5: snake-shoot block, then back to O4's x
    Form({.x = By(-5 * vs.disXExL()), .formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
    // O6: snaking line
    Cursor(By(5 * vs.disXExL()));
    // O5 began five disXExL back and is dropped, so adding five in the Cursor call returns exactly
    // to O4. Without drop the block's own length would be left in the sum. The asteroid then
    // starts three disXExL before O4, among the rows already laid.
    Put({.x = By(-3 * vs.disXExL()), .y = To(H(0.75)), .piece = Asteroid(),  .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),        .y = To(H(0.75)), .piece = SleepingA(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),        .y = To(H(0.75)), .piece = Tv(),        .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    // O7: first stop-sign cluster
    Put({.x = By(-2 * vs.disXExL()),           .y = To(H(0.2)), .piece = StopSign(),  .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({                                      .y = To(H(0.4)), .piece = StopSign(),  .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()),                .y = To(H(0.6)), .piece = StopSign(),  .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL()),                  .y = To(H(0.6)), .piece = StopSign(),  .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // The pieces here that are not signs stand in the middle row at 0.4 H: this prison alien, then
    // the Nimbet, then a sleepingA. The signs at 0.2 and 0.6 H close them in from above and below.
    Put({.x = By(-vs.disXM()),                 .y = To(H(0.4)), .piece = Prison(),    .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // This one sign has no spin, while the rest of the cluster turns at rotateL. Missions 4 and 5
    // keep the same exception at the same place in their own versions of the cluster; mission 6
    // does not.
    Put({.x = By(vs.disXL()),                  .y = To(H(0.2)), .piece = StopSign(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Steps of +disXL and then -(disXM + disXSS) leave the Nimbet disXL - disXM - disXSS past the
    // prison alien. The stop sign at 0.6 H that follows goes disXSS further back, so it is
    // slightly ahead of the Nimbet and below it.
    Put({.x = By(-(vs.disXM() + vs.disXSS())), .y = To(H(0.4)), .piece = Nimbet(),    .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()),                .y = To(H(0.6)), .piece = StopSign(),  .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL() - vs.disXS()),     .y = To(H(0.2)), .piece = StopSign(),  .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({                                      .y = To(H(0.4)), .piece = SleepingA(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL()),                  .y = To(H(0.2)), .piece = StopSign(),  .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-1.5 * vs.disXSS()),          .y = To(H(0.4)), .piece = StopSign(),  .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // The cluster closes with a slanted line of signs at 0.2, 0.4 and 0.6 H. They lean back by 1.5
    // * disXSS and then disXSS, 2.5 * disXSS in total, while in the opening column only the lowest
    // sign leans.
    Put({.x = By(-vs.disXSS()),                .y = To(H(0.6)), .piece = StopSign(),  .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // O8: snaking pair and two columns
    Put({.x = By(5 * vs.disXExL()),                    .y = To(H(0.25)), .piece = MeltingT(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                                              .y = To(H(0.75)), .piece = MeltingT(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),                          .y = To(H(0.2)),  .piece = Traffic(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                         .y = To(H(0.5)),  .piece = Traffic(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The three traffic signs slant back as they go down. The first step is disXS and the second 2
    // * disXS - disXSS / 2, so the lowest starts 3 * disXS - disXSS / 2 before the highest, and
    // the line is steeper above than below.
    Put({.x = By(-(2 * vs.disXS() - vs.disXSS() / 2)), .y = To(H(0.8)),  .piece = Traffic(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                          .y = To(H(0.15)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXSS()),                        .y = To(H(0.5)),  .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The asteroids keep the heights, spins and snake patterns of mission 2's trio, but no two
    // share an x. This lowest one goes disXL + disXSS before the middle one, and the next group
    // then starts two disXExL before it.
    Put({.x = By(-(vs.disXL() + vs.disXSS())),         .y = To(H(0.85)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_SnakeAlt()});
    // O9: top trio
    Put({.x = By(-2 * vs.disXExL()), .y = To(H(0.15)), .piece = MeltingT(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXL()),       .y = To(H(0.1)),  .piece = SleepingA(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The wheel regains disXM of the disXL just stepped back, so it lies between the sleepingA and
    // the meltingT when disXM is shorter than disXL. The second stop-sign cluster counts one
    // disXExL back from this wheel.
    Put({.x = By(vs.disXM()),        .y = To(H(0.1)),  .piece = Wheel(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O10: second stop-sign cluster
    Put({.x = By(-vs.disXExL()),                   .y = To(H(0.4)), .piece = StopSign(),  .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS() / 3),                .y = To(H(0.6)), .piece = StopSign(),  .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // The first three signs slant from 0.4 to 0.8 H. After disXSS / 3 this step adds disXM +
    // disXSS / 2, so the lowest starts disXM plus five sixths of a disXSS before the highest, with
    // nearly all of the lean in the lower half.
    Put({.x = By(-(vs.disXM() + vs.disXSS() / 2)), .y = To(H(0.8)), .piece = StopSign(),  .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                      .y = To(H(0.4)), .piece = StopSign(),  .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()),                    .y = To(H(0.6)), .piece = SleepingA(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),                     .y = To(H(0.4)), .piece = StopSign(),  .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()),                    .y = To(H(0.6)), .piece = Nimbet(),    .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS() / 3),                .y = To(H(0.8)), .piece = StopSign(),  .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                      .y = To(H(0.8)), .piece = StopSign(),  .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXS() + vs.disXSS())),     .y = To(H(0.6)), .piece = Prison(),    .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM() + vs.disXSS()),        .y = To(H(0.4)), .piece = StopSign(),  .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXM() + vs.disXSS())),     .y = To(H(0.6)), .piece = StopSign(),  .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()),                    .y = To(H(0.8)), .piece = StopSign(),  .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // O11: paired rows at 0.35 H and 0.5 H
    Put({.x = By(2.5 * vs.disXExL()), .y = To(H(0.35)), .piece = SleepingA(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-2 * vs.disXM()),    .y = To(H(0.5)),  .piece = SleepingA(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),         .y = To(H(0.35)), .piece = MeltingT(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXL()),        .y = To(H(0.5)),  .piece = MeltingT(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),         .y = To(H(0.35)), .piece = Prison(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // No x, so the Nimbet stands straight below the prison alien, 0.15 H lower. In mission 2's
    // block it lay disXM + disXS before it. Speed, spin and snake pattern are the same for both
    // pieces, so nothing set here draws them apart.
    Put({                             .y = To(H(0.5)),  .piece = Nimbet(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()),        .y = To(H(0.35)), .piece = SleepingA(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXSS() / 2),   .y = To(H(0.5)),  .piece = SleepingA(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),         .y = To(H(0.35)), .piece = MeltingT(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // plus two raw pixels, the same on every screen
    Put({.x = By(-(vs.disXExL() + 2)), .y = To(H(0.5)), .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});

    RandomStep(18);

    // C1: a snaking meltingT
    Put({.y = To(H(0.4)), .piece = MeltingT(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // C2: arrow
    Form({.x = By(vs.disXExL()), .formation = PatArrowLeft, .speed = vs.speedXL()});
    // C3: hole column
    Form({.x = By(vs.disXL()), .formation = PatNoAFullHHoleDown, .speed = vs.speedXM()});
    // C4: Nimbet in the gap of a hole column
    Put({.x = By(vs.disXExL()), .y = To(H(0.25)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    // The formation's gap lies near the top. This Nimbet sits in it at 0.25 H, while missions 4 to
    // 6 use 0.3 H in the same formation. Giving this line an x would shift the column away from
    // the piece meant to fill it.
    Form({.formation = PatNoAFullHHoleTop, .speed = vs.speedXM()});
    // C5: refill Nimbet in the gap of a hole column
    Put({.x = By(vs.disXL()), .y = To(H(0.5)), .piece = Refill(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // This column has its gap at mid-height, which matches the refill Nimbet at 0.5 H. It follows
    // only one disXL after the column with the high gap, so the opening drops by about a quarter
    // of the screen height over that distance.
    Form({.formation = PatNoAFullHHoleMid, .speed = vs.speedXM()});
    // C6: column of three
    Put({.x = By(2 * vs.disXExL()), .y = To(H(0.8)), .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(H(0.5)), .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Here the column is listed from the bottom up and ends with the Nimbet at the top. The order
    // makes no difference to the layout because the three share one x, but the next group counts
    // its step back from this shared x.
    Put({                           .y = To(H(0.2)), .piece = Nimbet(),   .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    // C7: prison alien and two sleepingAs
    Put({.x = By(-(2 * vs.disXExL() + vs.disXSS())), .y = To(H(0.1)),  .piece = Prison(),    .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    // C6 stands two disXExL past C5, so the -(2 * disXExL + disXSS) above puts the prison alien
    // just disXSS before the refill Nimbet's column. This sleepingA is disXS past the alien.
    Put({.x = By(vs.disXS()),                        .y = To(H(0.35)), .piece = SleepingA(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // This piece also sets the start of the snake-shoot block, which has no x. As that block is
    // dropped, the furniture line after it counts two disXExL back from here as well, not from the
    // end of the block.
    Put({.x = By(-vs.disXSS()),                      .y = To(H(0.2)),  .piece = SleepingA(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C8: snake-shoot block
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
    // C9: snaking line at 0.65 H
    Put({.x = By(-2 * vs.disXExL()),       .y = To(H(0.65)), .piece = Log(),       .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),              .y = To(H(0.65)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),              .y = To(H(0.65)), .piece = Wheel(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM() + vs.disXS()), .y = To(H(0.65)), .piece = Tv(),        .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),              .y = To(H(0.65)), .piece = Sofa(),      .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXL()),              .y = To(H(0.65)), .piece = Fridge(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // C10: snaking line at 0.35 H
    Put({.x = By(-vs.disXExL()), .y = To(H(0.35)), .piece = Log(),        .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.35)), .piece = TissueBox(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.35)), .piece = Wheel(),      .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.35)), .piece = Tv(),         .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXSS()),   .y = To(H(0.35)), .piece = Sofa(),       .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // The Nimbet has furniture one disXM to either side, the sofa before it and the fridge after
    // it. The sofa stands only disXSS behind the tv, so the line is at its tightest right before
    // the Nimbet.
    Put({.x = By(vs.disXM()),    .y = To(H(0.35)), .piece = Nimbet(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.35)), .piece = Fridge(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.35)), .piece = WashingMac(), .speed = vs.speedXM(), .rotation = vs.rotateS(),  .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXL()),    .y = To(H(0.35)), .piece = Tv(),         .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.35)), .piece = Asteroid(),   .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.35)), .piece = Bulb(),       .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeAlt()});
    // The longest of the mission's lines ends here with a fire-ball, 8 * disXM + 2 * disXL +
    // disXSS past its log. The fire-ball grid is measured from this piece, so lengthening the line
    // pushes the mission's end further out.
    Put({.x = By(vs.disXL()),    .y = To(H(0.35)), .piece = FireBall(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // C11: fire-ball grid
    Put({.x = By(vs.disXExL()),                 .y = To(H(0.2)), .piece = FireBall(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS() / 2),             .y = To(H(0.4)), .piece = FireBall(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),                  .y = To(H(0.6)), .piece = FireBall(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXExL() + vs.disXL())), .y = To(H(0.2)), .piece = FireBall(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The grid is three slanted sets at 0.2, 0.4 and 0.6 H, and this sleepingA replaces the
    // fire-ball in the middle set's middle place. The set starts disXExL + disXL before the
    // previous one, so it lies to the left of it although it is listed later.
    Put({.x = By(-vs.disXSS() / 2),             .y = To(H(0.4)), .piece = SleepingA(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                       .y = To(H(0.6)), .piece = FireBall(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                   .y = To(H(0.2)), .piece = FireBall(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // In the third set the top fire-ball starts disXM past the middle set, then this one returns
    // 1.5 * disXSS and the next another disXM. Its lowest piece therefore ends 1.5 * disXSS before
    // the middle set's lower pieces.
    Put({.x = By(-1.5 * vs.disXSS()),           .y = To(H(0.4)), .piece = FireBall(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),                  .y = To(H(0.6)), .piece = FireBall(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C12: tissue boxes around the last Nimbet
    Put({.x = By(vs.disXS()),                  .y = To(H(0.9)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXS() + vs.disXSS())), .y = To(H(0.7)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXS() + vs.disXSS())), .y = To(H(0.9)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),                 .y = To(H(0.5)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    // The last Nimbet is at 0.7 H, disXS before the highest tissue box at 0.5 H, and spins against
    // the boxes: -rotateM where they have +rotateM. The lower boxes stand at 0.7 and 0.9 H, so it
    // is covered from above and below.
    Put({.x = By(-vs.disXS()),                 .y = To(H(0.7)), .piece = Nimbet(),    .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXS() + vs.disXSS())), .y = To(H(0.9)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                  .y = To(H(0.7)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                 .y = To(H(0.9)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    MissionEnd();
}

// Mission 4 starts with the shared opening group and then repeats mission 3's plan at a higher
// pace: its two stop-sign clusters and the three-row block run at speedXL. Dropped formations
// follow one another in C9, C10 and C12, and the steps between them only make sense counted from
// formation starts.
void StageThirteen::Level4() {
    MissionHeader(0.4, 0.55, H(0.9));
    // O1: fast falling diagonal
    O1(H(0.3), H(0.1), vs.disXL());
    // O2: lower box
    Put({.x = By(-2 * vs.disXExL()), .y = To(H(0.3)), .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The box has no x and starts at the meltingT's column. The meltingT stands at 0.3 H, in the
    // half opposite to the lower box, and the step of -2 * disXExL before it brings both back
    // under the fast opening line.
    Form({.formation = PatBoxDown, .speed = vs.speedXM()});
    // O3: middle row
    Form({.x = By(vs.disXS()), .formation = PatStraightMid, .speed = vs.speedXM()});
    // O4: upper box
    Put({.x = By(vs.disXS()), .y = To(H(0.8)), .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The counterpart of O2: the box is now the upper one and the meltingT takes the lower half at
    // 0.8 H. The upper box starts from the meltingT's x, and the snake-shoot block starts where
    // this box leaves the cursor.
    Form({.formation = PatBoxUp, .speed = vs.speedXM()});
    // O5: snake-shoot block
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
    // O6: snaking line
    Put({.x = By(-3 * vs.disXExL()), .y = To(H(0.75)), .piece = Asteroid(),  .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    // The same three pieces as in mission 3, with equal height, spins and steps. There they
    // counted from a lone meltingT; here they count from the start of the dropped block, that is,
    // from the end of the upper box.
    Put({.x = By(vs.disXM()),        .y = To(H(0.75)), .piece = SleepingA(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),        .y = To(H(0.75)), .piece = Tv(),        .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    // O7: first stop-sign cluster
    Put({.x = By(-vs.disXL()),                 .y = To(H(0.2)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS() / 2),            .y = To(H(0.4)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXL()),                 .y = To(H(0.6)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({                                      .y = To(H(0.6)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // A refill Nimbet takes the place that the prison alien has in mission 3's cluster.
    Put({.x = By(-vs.disXM()),                 .y = To(H(0.4)), .piece = Refill(),    .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                  .y = To(H(0.2)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The disXS in this step cancels the one taken by the still sign before it, so the Nimbet
    // lands exactly one disXM before the refill Nimbet, on the same 0.4 H line.
    Put({.x = By(-(vs.disXM() + vs.disXS())),  .y = To(H(0.4)), .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXExL()),               .y = To(H(0.6)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                  .y = To(H(0.2)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({                                      .y = To(H(0.4)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM() + vs.disXSS()),    .y = To(H(0.2)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // The disXSS cancels the one in the step before, leaving this sign disXM - disXS past the
    // sleepingA. The last sign stands straight below it, so the cluster ends in an upright pair
    // rather than the slant of mission 3.
    Put({.x = By(-(vs.disXS() + vs.disXSS())), .y = To(H(0.4)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({                                      .y = To(H(0.6)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // O8: snaking pair and two columns
    Put({.x = By(2 * vs.disXExL()),                         .y = To(H(0.25)), .piece = MeltingT(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXSS() / 2),                         .y = To(H(0.75)), .piece = MeltingT(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXL()),                               .y = To(H(0.2)),  .piece = Traffic(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The step first takes back the disXL of the sign above and then goes disXM + disXSS further.
    // The middle traffic sign thus starts before the snaking pair, while the upper one starts
    // after it, which stretches the three far more than in mission 3.
    Put({.x = By(-(vs.disXL() + vs.disXM() + vs.disXSS())), .y = To(H(0.5)),  .piece = Traffic(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXS() + vs.disXSS() / 2)),          .y = To(H(0.8)),  .piece = Traffic(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                               .y = To(H(0.25)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS() / 2),                         .y = To(H(0.5)),  .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The three asteroids keep their height here, at 0.25, 0.5 and 0.75 H. In missions 2 and 3 the
    // outer two snaked from 0.15 and 0.85 H. The opposite spins of the outer ones are kept.
    Put({                                                   .y = To(H(0.75)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    // O9: snaking sleepingA pairs
    Put({.x = By(vs.disXM()),                      .y = To(H(0.15)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                                          .y = To(H(0.85)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()),                      .y = To(H(0.25)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // Two pairs, at 0.15 with 0.85 H and at 0.25 with 0.75 H, both mirrored about mid-height. The
    // first shares one x. In the second this lower piece goes back over the disXS and half a
    // disXSS more, so it starts slightly before the first pair.
    Put({.x = By(-(vs.disXS() + vs.disXSS() / 2)), .y = To(H(0.75)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // O10: top trio
    Put({.x = By(1.5 * vs.disXExL()), .y = To(H(0.15)), .piece = MeltingT(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),         .y = To(H(0.1)),  .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),         .y = To(H(0.1)),  .piece = Wheel(),     .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O11: second stop-sign cluster
    Put({.x = By(-vs.disXExL()),                      .y = To(H(0.4)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS() / 3),                   .y = To(H(0.6)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // A third of a disXSS before and 0.66 here come to 0.993, so the lowest sign stands disXM and
    // very nearly one full disXSS before the first. Mission 3 leaned a little less, by five sixths
    // of a disXSS.
    Put({.x = By(-(vs.disXM() + 0.66 * vs.disXSS())), .y = To(H(0.8)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL() - vs.disXS()),            .y = To(H(0.4)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // The sleepingA shares the x of the sign at 0.4 H and closes the space straight below it. The
    // step of disXL - disXS taken before that sign is repeated for the next one, which spaces the
    // two upper signs evenly.
    Put({                                             .y = To(H(0.6)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL() - vs.disXS()),            .y = To(H(0.4)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXL() + 1.5 * vs.disXS())),   .y = To(H(0.6)), .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // Two equal steps of disXL + 1.5 * disXS undo the two of disXL - disXS taken forward earlier.
    // The difference is 2 * 2.5 * disXS, so this sign ends five disXS before the first sign at 0.8
    // H, and the cluster has turned back on itself.
    Put({.x = By(-(vs.disXL() + 1.5 * vs.disXS())),   .y = To(H(0.8)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL() - vs.disXS()),            .y = To(H(0.8)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                        .y = To(H(0.6)), .piece = Prison(),    .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                         .y = To(H(0.4)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({                                             .y = To(H(0.6)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({                                             .y = To(H(0.8)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // O12: three rows at 0.25, 0.45 and 0.65 H
    Put({.x = By(2.5 * vs.disXExL()),              .y = To(H(0.25)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-2 * vs.disXM()),                 .y = To(H(0.45)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXSS() / 2),                .y = To(H(0.65)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),                      .y = To(H(0.25)), .piece = MeltingT(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                                          .y = To(H(0.45)), .piece = MeltingT(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-(vs.disXL() + vs.disXSS())),     .y = To(H(0.65)), .piece = MeltingT(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The meltingT before this went back disXL + disXSS, and this step returns the disXL, so the
    // upper prison alien is only disXSS before the second column's top pieces. Read such
    // neighbouring steps together, since neither shows the real distance by itself.
    Put({.x = By(vs.disXL()),                      .y = To(H(0.25)), .piece = Prison(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The Nimbet is the eighth of fifteen pieces, in the middle row. One prison alien stands 1.5 *
    // disXS past it at 0.25 H, the other directly below it at 0.65 H. The block's rows are 0.2 H
    // apart and share one speed and snake pattern.
    Put({.x = By(-1.5 * vs.disXS()),               .y = To(H(0.45)), .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                                          .y = To(H(0.65)), .piece = Prison(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-(vs.disXL() + vs.disXS())),      .y = To(H(0.25)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-(vs.disXS() + vs.disXSS() / 2)), .y = To(H(0.45)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The second set of three sleepingAs leans much more than the first: disXS + disXSS / 2 and
    // then 1.5 * disXS, against a first lean of two disXM and half a disXSS that belongs mostly to
    // its upper step.
    Put({.x = By(-1.5 * vs.disXS()),               .y = To(H(0.65)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXL()),                      .y = To(H(0.25)), .piece = MeltingT(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                                          .y = To(H(0.45)), .piece = MeltingT(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // Only the lowest meltingT is set back, by 1.25 * disXSS; the two above it share one x. This
    // is the last placement of the first half, so it fixes the cursor that RandomStep receives.
    Put({.x = By(-1.25 * vs.disXSS()),             .y = To(H(0.65)), .piece = MeltingT(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});

    RandomStep(22);

    // C1: arrow
    Form({.formation = PatArrowLeft, .speed = vs.speedXL()});
    // C2: a snaking sleepingA
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // C3: refill Nimbet in the gap of a hole column
    Form({.x = By(vs.disXExL() - vs.disXM()), .formation = PatNoAFullHHoleDown, .speed = vs.speedXM()});
    // The sleepingA of C2 used up one disXM, and the column's step of disXExL - disXM makes up the
    // rest, so the column stands exactly one disXExL past where the arrow left the cursor. The
    // refill Nimbet then sits in its low gap at 0.7 H.
    Put({.y = To(H(0.7)), .piece = Refill(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // C4: a prison alien
    Put({.x = By(vs.disXM()), .y = To(H(0.6)), .piece = Prison(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_Snake()});
    // C5: Nimbet in the gap of a hole column
    Form({.x = By(1.5 * vs.disXExL()), .formation = PatNoAFullHHoleTop, .speed = vs.speedXM()});
    // The high gap, filled at 0.3 H, follows the low gap of C3. The distance between the columns
    // is disXM for the prison alien plus 1.5 * disXExL. The piece must stay directly after its
    // column, before anything that steps the cursor.
    Put({.y = To(H(0.3)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // C6: a prison alien
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // C7: column of three
    Put({.x = By(2 * vs.disXExL()), .y = To(H(0.2)), .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(H(0.5)), .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(H(0.8)), .piece = Nimbet(),   .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    // C8: prison alien and two sleepingAs
    Put({.x = By(vs.disXM()),        .y = To(H(0.7)), .piece = Prison(),    .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),        .y = To(H(0.6)), .piece = SleepingA(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The second sleepingA stands 2 * disXExL - 2 * disXM before the C7 column, so it begins ahead
    // of the pieces listed before it. It is also the starting point of the snake-shoot block,
    // which gives no x.
    Put({.x = By(-2 * vs.disXExL()), .y = To(H(0.8)), .piece = SleepingA(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C9: snake-shoot block
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
    // C10: upward V
    Form({.x = By(-vs.disXExL()), .formation = PatVUp, .speed = vs.speedXM(), .drop = true});
    // C11: snaking line and a low pair
    Put({.x = By(-vs.disXExL()), .y = To(H(0.65)), .piece = Log(),       .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // Two dropped formations lie between C8 and this line. The block adds no distance and the V
    // starts one disXExL back, so the log is two disXExL before C8's last sleepingA. Removing
    // either drop would move the whole furniture line.
    Put({.x = By(vs.disXM()),    .y = To(H(0.65)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.65)), .piece = Wheel(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.65)), .piece = Tv(),        .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The sofa returns to the wheel's x, 0.15 H lower, and flies straight while the line above it
    // snakes. The vertical distance between them is therefore not constant. The fridge follows
    // disXL further on, at the same low height.
    Put({.x = By(-vs.disXM()),   .y = To(H(0.8)),  .piece = Sofa(),      .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL()),    .y = To(H(0.8)),  .piece = Fridge(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C12: downward V
    Form({.x = By(vs.disXExL()), .formation = PatVDown, .speed = vs.speedXM(), .drop = true});
    // C13: snaking line and a high pair
    Put({.x = By(-vs.disXExL()), .y = To(H(0.35)), .piece = Log(),       .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // The V of C12 starts one disXExL past the fridge and is dropped, and the log steps one
    // disXExL back, so the two cancel and the line begins at the low fridge's x. It mirrors C11's
    // height, 0.35 against 0.65 H, with the alternate snake pattern.
    Put({.x = By(vs.disXM()),    .y = To(H(0.35)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.35)), .piece = Wheel(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.2)),  .piece = Tv(),        .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),   .y = To(H(0.2)),  .piece = Sofa(),      .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // After the straight tv and sofa at 0.2 H the fridge returns to the snaking line at 0.35 H. It
    // is disXL before the sofa, so it sits 3 * disXM + disXSS - disXL past the log instead of
    // extending the line.
    Put({.x = By(-vs.disXL()),   .y = To(H(0.35)), .piece = Fridge(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // C14: asteroid grid
    Put({.x = By(6 * vs.disXExL()),                                .y = To(H(0.2)), .piece = Asteroid(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                                          .y = To(H(0.4)), .piece = Asteroid(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXS() + vs.disXSS())),                     .y = To(H(0.6)), .piece = Asteroid(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                                          .y = To(H(0.2)), .piece = Asteroid(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // As in mission 3's grid, a sleepingA replaces the middle piece of the middle set. Here the
    // lowest asteroid of the first set and the upper two places of the second share one x, which
    // makes a column at 0.2, 0.4 and 0.6 H out of two different sets.
    Put({                                                          .y = To(H(0.4)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-2 * vs.disXS()),                                 .y = To(H(0.6)), .piece = Asteroid(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(1.5 * vs.disXS()),                                .y = To(H(0.2)), .piece = Asteroid(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXM() + vs.disXS() + 1.5 * vs.disXSS())),  .y = To(H(0.4)), .piece = Asteroid(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Adding up the steps, the grid's last asteroid is disXL + 2 * disXM + 2.5 * disXS + 3.75 *
    // disXSS before its first. The closing group starts one disXS past this point, so it begins
    // before most of the grid, not after it.
    Put({.x = By(-(vs.disXL() + vs.disXM() + 1.25 * vs.disXSS())), .y = To(H(0.6)), .piece = Asteroid(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C15: tissue boxes around the last Nimbet
    Put({.x = By(vs.disXS()),                         .y = To(H(0.9)), .piece = TissueBox(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXM() + vs.disXS())),         .y = To(H(0.7)), .piece = TissueBox(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({                                             .y = To(H(0.9)), .piece = TissueBox(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXExL() - vs.disXS())),       .y = To(H(0.5)), .piece = TissueBox(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    // The heights follow mission 3's closing group in the same order, 0.9, 0.7, 0.9, 0.5 and then
    // the Nimbet at 0.7 H, but the steps are much longer. The Nimbet stands disXExL + 1.5 * disXS
    // before the highest box instead of one disXS.
    Put({.x = By(-(vs.disXExL() + 1.5 * vs.disXS())), .y = To(H(0.7)), .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),                        .y = To(H(0.9)), .piece = TissueBox(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    // The three last boxes gather round the Nimbet: one disXSS past it, this one 1.7 * disXS
    // before that, and the last 0.8 * disXS forward again, so the last ends 0.9 * disXS before the
    // first of the three.
    Put({.x = By(-1.7 * vs.disXS()),                  .y = To(H(0.7)), .piece = TissueBox(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(0.8 * vs.disXS()),                   .y = To(H(0.9)), .piece = TissueBox(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    MissionEnd();
}

// Mission 5 joins the shared opening group, this time bent into an arch, to longer stretches at
// speedXL. The prison blocks of O8 and C8 are dropped, and the groups after them are laid onto
// columns of those blocks by plain steps. C6, C7 and C10 walk back over earlier groups instead of
// extending the mission.
void StageThirteen::Level5() {
    MissionHeader(0.35, 0.5, H(0.9));
    // O1: snaking arch and a Nimbet
    O1(H(0.7), H(0.9), vs.disXExL());
    // O2: top box, from the arch's prison alien
    Put({.x = By(-vs.disXExL() * 2), .y = To(H(0.15)), .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The step before this meltingT depends on the dx given to O1. With dx = disXExL, two disXExL
    // back from the last Nimbet is 2 * disXM - disXExL from the prison alien, which is zero if two
    // disXM make one disXExL. Another dx would need another step here.
    Form({.x = By(vs.disXM()), .formation = PatBoxUp, .speed = vs.speedXM()});
    // O3: middle row
    Form({.x = By(vs.disXS()), .formation = PatStraightMid, .speed = vs.speedXM()});
    // O4: bottom box
    Put({.x = By(vs.disXM()), .y = To(H(0.7)), .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // Both boxes start disXM past a snaking meltingT, whereas in mission 4 they start at the
    // meltingT's own x and that piece flies straight. The snake-shoot block then starts where this
    // box leaves the cursor.
    Form({.x = By(vs.disXM()), .formation = PatBoxDown, .speed = vs.speedXM()});
    // O5: snaking specials
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
    // O6: low row at 0.8 H, from the middle row's first entry
    Put({.x = By(-vs.disXExL() * 4), .y = To(H(0.8)), .piece = TissueBox(), .speed = vs.speedXM() * 1.25, .rotation = vs.rotateM(),     .movement = vs.movementY_None()});
    // The low row runs at 1.25 times speedXM, faster than the formations at speedXM that it is
    // laid over, so it gains on them. All five entries need the same factor, or the row would pull
    // apart.
    Put({.x = By(vs.disXM()),        .y = To(H(0.8)), .piece = Asteroid(),  .speed = vs.speedXM() * 1.25, .rotation = vs.rotateM(),     .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),        .y = To(H(0.8)), .piece = SleepingA(), .speed = vs.speedXM() * 1.25, .rotation = -vs.rotateL(),    .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),        .y = To(H(0.8)), .piece = MeltingT(),  .speed = vs.speedXM() * 1.25, .rotation = vs.rotateL(),     .movement = vs.movementY_None()});
    // The sofa spins at three times rotateL, by far the fastest in its row. It ends the row 2 *
    // disXM + disXS + disXL past the tissue box, and the stop-sign lattice goes back one disXExL
    // from it.
    Put({.x = By(vs.disXL()),        .y = To(H(0.8)), .piece = Sofa(),      .speed = vs.speedXM() * 1.25, .rotation = vs.rotateL() * 3, .movement = vs.movementY_None()});
    // O7: stop-sign lattice, ending back at entry 0's x
    Put({.x = By(-vs.disXExL()),                    .y = To(H(0.2)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXL() + vs.disXS() * 1.5)), .y = To(H(0.4)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // Two long steps back lead from the first sign to this one, and the next goes disXS forward on
    // the same 0.6 H line. The level pair at the bottom is therefore disXS wide, and the refill
    // Nimbet starts before both of its signs if disXM is greater than disXS.
    Put({.x = By(-(vs.disXM() - vs.disXSS())),      .y = To(H(0.6)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                       .y = To(H(0.6)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),                      .y = To(H(0.4)), .piece = Refill(),    .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),                      .y = To(H(0.2)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The Nimbet of the lattice is at 0.4 H, like the refill Nimbet, but 2 * disXM + 1.3 * disXS
    // before it. The still sign at 0.2 H comes between the two, one disXM before the refill
    // Nimbet.
    Put({.x = By(-(vs.disXM() + vs.disXS() * 1.3)), .y = To(H(0.4)), .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM() * 1.25),               .y = To(H(0.6)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                       .y = To(H(0.2)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS() * 1.2),                .y = To(H(0.4)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                       .y = To(H(0.2)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                      .y = To(H(0.4)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // From the lattice's first sign the steps total disXL + 3.25 * disXM + 4 * disXS backwards,
    // less one disXSS. This end point matters twice: the prison block has no x and starts here,
    // and O9 and O10 count from that start.
    Put({                                           .y = To(H(0.6)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // O8: first prison block
    Form({.formation = PatNoAPBreak, .speed = vs.speedXM(), .drop = true});
    // O9: a column on the block's fifth column
    Put({.x = By(vs.disXExL()), .y = To(H(0.25)), .piece = MeltingT(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                       .y = To(H(0.75)), .piece = MeltingT(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The pencil closes the middle of the column between the meltingTs at 0.25 and 0.75 H. The
    // column runs at speedXL and the prison block at speedXM, so it lines up with the block's
    // fifth column only at the start and then moves through it.
    Put({                       .y = To(H(0.5)),  .piece = Pencil(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O10: on the block's ninth column
    Put({.x = By(vs.disXExL()),       .y = To(H(0.1)), .piece = StopSign(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                             .y = To(H(0.5)), .piece = Traffic(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // This sign starts 1.5 * disXSS before the two above it, which share the block's ninth column.
    // The following asteroid counts from this offset place, so the lean is carried on into O11.
    Put({.x = By(-vs.disXSS() * 1.5), .y = To(H(0.8)), .piece = Traffic(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O11: three asteroids
    Put({.x = By(vs.disXL()),                       .y = To(H(0.25)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // O9 and O10 each went one disXExL past the block's start, and this step takes both back. What
    // remains is disXL - disXS - 1.5 * disXSS from that start, so the middle asteroid begins near
    // the block's front while the first stands beyond its ninth column.
    Put({.x = By(-(vs.disXExL() * 2 + vs.disXS())), .y = To(H(0.5)),  .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS() * 1.2),               .y = To(H(0.75)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    // O12: snaking pairs
    Put({.x = By(vs.disXS()),   .y = To(H(0.15)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The step cancels the disXS of the sleepingA above, so this one starts at the x of the last
    // asteroid, 0.1 H below it. The two sleepingAs therefore do not share an x, though their
    // heights mirror each other about the middle.
    Put({.x = By(-vs.disXS()),  .y = To(H(0.85)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),   .y = To(H(0.25)), .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The Nimbet and the refill Nimbet follow as a second pair, at 0.25 and 0.75 H, inside the
    // heights of the sleepingAs. The lower one starts disXSS earlier and, like the lower
    // sleepingA, takes the alternate snake pattern.
    Put({.x = By(-vs.disXSS()), .y = To(H(0.75)), .piece = Refill(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // O13: top row at 0.15 H
    Put({.x = By(vs.disXExL() * 1.5), .y = To(H(0.15)), .piece = MeltingT(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(),     .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),         .y = To(H(0.15)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(),     .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),         .y = To(H(0.15)), .piece = Asteroid(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(),     .movement = vs.movementY_None()});
    // The tv spins at twice rotateL in reverse, while the others in the row do not turn. It ends
    // the row disXS + 2 * disXM past the meltingT, and the sleepingA cage goes back two disXExL
    // from it, to before the row's start if two disXM equal one disXExL.
    Put({.x = By(vs.disXM()),         .y = To(H(0.15)), .piece = Tv(),        .speed = vs.speedXL(), .rotation = -vs.rotateL() * 2, .movement = vs.movementY_None()});
    // O14: sleepingA cage
    Put({.x = By(-vs.disXExL() * 2),               .y = To(H(0.4)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS() * 1.5),               .y = To(H(0.6)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // The left side of the cage slants: 1.5 * disXS back from the top to the middle and half a
    // disXSS more to the bottom.
    Put({.x = By(-vs.disXSS() / 2),                .y = To(H(0.8)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                      .y = To(H(0.4)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({                                          .y = To(H(0.6)), .piece = Prison(),    .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                      .y = To(H(0.4)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // The Nimbet is enclosed on each side: a sleepingA straight above at 0.4 H, one below that
    // starts disXSS / 2 earlier, and prison aliens on its own line, one disXM and the other 1.5 *
    // disXSS before it. The entries that follow complete the ring, so they cannot be reordered
    // freely.
    Put({                                          .y = To(H(0.6)), .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXM() + vs.disXSS() / 2)), .y = To(H(0.8)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                      .y = To(H(0.8)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()),                    .y = To(H(0.6)), .piece = Prison(),    .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                      .y = To(H(0.4)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                     .y = To(H(0.6)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // The right side closes with the same heights as the left, 0.4, 0.6 and 0.8 H, leaning back
    // disXS and then disXSS / 2. The snaking block counts 2.5 * disXExL from this lowest piece.
    Put({.x = By(-vs.disXSS() / 2),                .y = To(H(0.8)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // O15: snaking block
    Put({.x = By(vs.disXExL() * 2.5),              .y = To(H(0.25)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXS()),                     .y = To(H(0.45)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXS() * 1.1),               .y = To(H(0.65)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),                      .y = To(H(0.25)), .piece = MeltingT(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXS()),                     .y = To(H(0.45)), .piece = MeltingT(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // Both slanted sets at the front of the block lean back by about the same amount: disXS + 1.1
    // * disXS for the sleepingAs and two disXS for these meltingTs. The second set's top piece
    // starts disXM past the lowest sleepingA.
    Put({.x = By(-vs.disXS()),                     .y = To(H(0.65)), .piece = MeltingT(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXL()),                      .y = To(H(0.25)), .piece = Prison(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                                          .y = To(H(0.45)), .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // This alien does not stand under the Nimbet. It goes back two disXExL and opens the second
    // half of the block, sharing its x with the sleepingA at 0.25 H. Mission 6 puts the same three
    // pieces into one straight column.
    Put({.x = By(-vs.disXExL() * 2),               .y = To(H(0.65)), .piece = Prison(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                                          .y = To(H(0.25)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXSS() / 2),                .y = To(H(0.45)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXSS() * 0.3),              .y = To(H(0.65)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXL()),                      .y = To(H(0.2)),  .piece = MeltingT(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-(vs.disXM() - vs.disXSS() / 2)), .y = To(H(0.45)), .piece = MeltingT(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The last set opens wider than the rows before it: 0.2, 0.45 and 0.7 H, a spacing of 0.25 H
    // where the others have 0.25, 0.45 and 0.65 H with a spacing of 0.2 H. Mission 6 ends its
    // block on the same heights.
    Put({                                          .y = To(H(0.7)),  .piece = MeltingT(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});

    RandomStep(25);

    // C1: a fast Nimbet
    Put({.y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // C2: arrow and a snaking sleepingA
    Form({.x = By(vs.disXExL()), .formation = PatArrowLeft, .speed = vs.speedXL()});
    // The sleepingA stands disXM past the point where the arrow left the cursor and has the
    // arrow's speed. The next group counts from this piece, not from the arrow.
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // C3: wall with its gap at 0.3 H, a refill Nimbet in the gap
    Cursor(By(vs.disXExL()));
    // The Cursor call above and this step add up, so the wall stands two disXExL past the
    // sleepingA of C2. Mission 6 enters its first wall by the same two-part step.
    Form({.x = By(vs.disXExL()), .formation = PatNoAFullHHoleTop, .speed = vs.speedXL()});
    Put({                     .y = To(H(0.3)), .piece = Refill(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Prison(), .speed = vs.speedXL(), .rotation = -vs.rotateM(), .movement = vs.movementY_Snake()});
    // C4: wall with its gap at 0.7 H, a Nimbet in the gap
    Form({.x = By(vs.disXExL() * 2), .formation = PatNoAFullHHoleDown, .speed = vs.speedXL()});
    // Between the wall of C3 and this one lie disXM for the prison alien and two disXExL, and the
    // way through changes from 0.3 to 0.7 H. The Nimbet fills the new gap and shares the wall's
    // speedXL, so it stays in it.
    Put({                     .y = To(H(0.7)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.6)), .piece = Prison(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // C5: column with a Nimbet, and a prison alien
    Put({.x = By(vs.disXExL() * 2), .y = To(H(0.2)), .piece = MeltingT(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(H(0.8)), .piece = MeltingT(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The Nimbet takes the middle of the column, at 0.5 H between the meltingTs at 0.2 and 0.8 H.
    // The prison alien after it snakes from 0.4 H, one disXM behind.
    Put({                           .y = To(H(0.5)), .piece = Nimbet(),   .speed = vs.speedXL(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.4)), .piece = Prison(),   .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    // C6: two sleepingAs and a snake-shoot block, back at C4's Nimbet
    Put({.x = By(-vs.disXExL() * 2), .y = To(H(0.6)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // C5's alien is 2 * disXExL + 2 * disXM past C4's Nimbet, and C6 goes back three disXExL in
    // two steps. That leaves 2 * disXM - disXExL, so this sleepingA reaches the Nimbet's x if two
    // disXM make one disXExL.
    Put({.x = By(-vs.disXExL()),     .y = To(H(0.4)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The block starts at the second sleepingA and moves at speedXM, slower than the walls and
    // sleepingAs at speedXL that surround it. Since it is dropped, the two disXExL back at the
    // start of C7 also count from that sleepingA.
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
    // C7: Nimbets among asteroids and tvs, back at C3's prison alien
    Put({.x = By(-vs.disXExL() * 2), .y = To(H(0.4)), .piece = Nimbet(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),        .y = To(H(0.5)), .piece = Log(),      .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),        .y = To(H(0.3)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),       .y = To(H(0.7)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXL() * 1.7), .y = To(H(0.1)), .piece = Tv(),       .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    // The two tvs share an x and close the edges at 0.1 and 0.9 H. The asteroids at 0.3 and 0.7 H
    // that follow stand 1.5 * disXM past them, so the group narrows towards the Nimbet.
    Put({                            .y = To(H(0.9)), .piece = Tv(),       .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM() * 1.5),  .y = To(H(0.3)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({                            .y = To(H(0.7)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // The Nimbet shares an x with the asteroids at 0.3 and 0.7 H and starts between them. It
    // snakes while they fly straight, so the room above and below it keeps changing.
    Put({                            .y = To(H(0.6)), .piece = Nimbet(),   .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),        .y = To(H(0.5)), .piece = StopSign(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C8: second prison block
    Form({.x = By(-vs.disXExL()), .formation = PatNoAPBreak, .speed = vs.speedXM(), .drop = true});
    // C9: zigzag from the block's fourth column
    Put({.x = By(vs.disXL()),   .y = To(H(0.2)), .piece = Nimbet(),     .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXExL()), .y = To(H(0.5)), .piece = WashingMac(), .speed = vs.speedXL(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    // The zigzag runs 0.2, 0.5, 0.8, 0.5, 0.2, 0.5, 0.8 H in even steps of disXExL. Nimbets hold
    // the turning points and furniture the crossings at mid-height. C10 counts on this even
    // spacing: three steps back from the last Nimbet are the sofa.
    Put({.x = By(vs.disXExL()), .y = To(H(0.8)), .piece = Nimbet(),     .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXExL()), .y = To(H(0.5)), .piece = Sofa(),       .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXExL()), .y = To(H(0.2)), .piece = Nimbet(),     .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXExL()), .y = To(H(0.5)), .piece = Fridge(),     .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXExL()), .y = To(H(0.8)), .piece = Nimbet(),     .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // C10: last cluster, back at the sofa, and a scatter over it
    Put({.x = By(-vs.disXExL() * 3), .y = To(H(0.3)),  .piece = Fridge(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),       .y = To(H(0.8)),  .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),       .y = To(H(0.9)),  .piece = Cola(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The refill Nimbet stands above the cola at 0.9 H, two disXM before the fridge of this group.
    // With the group at speedXM and the zigzag under it at speedXL, the two layers separate while
    // they move.
    Put({                            .y = To(H(0.45)), .piece = Refill(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),        .y = To(H(0.2)),  .piece = Cola(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The disXM taken back by the cola above restores the x of the first pencil. Three pieces now
    // share it, at 0.2, 0.5 and 0.8 H, the upper cola and this pencil snaking in different
    // patterns while the lowest keeps its height.
    Put({                            .y = To(H(0.5)),  .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // The scatter starts at that shared x and runs at speedXL over a group at speedXM, so it
    // passes through it. Mission 6 ends on the same figure with both speeds one grade higher.
    Form({.formation = PatNoAScattered2, .speed = vs.speedXL(), .drop = true});
    MissionEnd();
}

// Mission 6 sets its first piece absolutely and then runs on relative steps like the others. Its
// long stop-sign maze and sleepingA block work backwards over earlier pieces, so much of the first
// half overlaps. From C2 on it follows mission 5's second half with extra pieces, faster finale
// speeds and a slower second prison formation.
void StageThirteen::Level6() {
    MissionHeader(0.3, 0.4, H(0.5));
    // this mission alone opens at 1.5 W, past the header's 1.2 W
    // O1: fast group
    Put({.x = To(W(1.5) + (vs.disXExL() + vs.disXM())), .y = To(H(0.5)), .piece = MeltingT(),  .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                           .y = To(H(0.2)), .piece = MeltingT(),  .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The opening is a wedge: one meltingT at 0.5 H and, disXM later, two at 0.2 and 0.8 H. The
    // first piece uses To instead of By, so the mission start ignores the cursor left by the
    // header.
    Put({                                               .y = To(H(0.8)), .piece = MeltingT(),  .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                           .y = To(H(0.6)), .piece = SleepingA(), .speed = vs.speedXExL(), .rotation = vs.rotateL(),  .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()),                           .y = To(H(0.4)), .piece = SleepingA(), .speed = vs.speedXExL(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    // From the first meltingT the steps add up to 2 * disXM + disXS + disXL. O2 goes back two
    // disXExL from this Nimbet, which returns to the first piece only if both two disXM and disXL
    // + disXS equal one disXExL.
    Put({.x = By(vs.disXL()),                           .y = To(H(0.4)), .piece = Nimbet(),    .speed = vs.speedXExL(), .rotation = -vs.rotateM(), .movement = vs.movementY_Snake()});
    // O2: two formations, from entry 0's x
    Put({.x = By(-vs.disXExL() * 2), .y = To(H(0.15)), .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Form({.x = By(vs.disXM()), .formation = PatUpBox, .speed = vs.speedXM()});
    // The second formation starts disXS past the point where the first left the cursor. Both run
    // at speedXM against speedXExL for the opening group, which starts from the same x and so
    // pulls away from them.
    Form({.x = By(vs.disXS()), .formation = PatDiagR, .speed = vs.speedXM()});
    // O3: two more formations
    Put({.x = By(vs.disXM()), .y = To(H(0.7)), .piece = MeltingT(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Form({.x = By(vs.disXM()), .formation = PatDownBox,       .speed = vs.speedXM()});
    // The block has no x and starts where the box above ended. It is dropped, so the maze's first
    // step of two disXExL back is taken from that end and not from beyond the block.
    Form({                     .formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
    // O4: stop-sign maze, running back below 1.5 W
    Put({.x = By(-vs.disXExL() * 2),               .y = To(H(0.2)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),                     .y = To(H(0.4)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS() * 1.5),               .y = To(H(0.6)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({                                          .y = To(H(0.6)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),                     .y = To(H(0.4)), .piece = Refill(),    .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // The sign stands straight above the refill Nimbet, 0.2 H higher, and the Nimbet follows one
    // disXM before both, on the refill Nimbet's height. The column gives the maze a fixed point
    // among its slanted parts.
    Put({                                          .y = To(H(0.2)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),                     .y = To(H(0.4)), .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS() * 0.5),              .y = To(H(0.6)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                      .y = To(H(0.2)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // After one step forward the maze turns back again here, and the next entries go back without
    // a break up to the sign at 0.8 H. These long runs are what carry the maze towards the start
    // of the mission.
    Put({.x = By(-vs.disXS() * 1.5),               .y = To(H(0.4)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()),                    .y = To(H(0.2)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXM() + vs.disXSS())),     .y = To(H(0.4)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXL() + vs.disXS())),      .y = To(H(0.6)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // From this sign on the maze uses 0.4 to 0.8 H; up to here it kept to 0.2 to 0.6 H. The band
    // moves down by one row of 0.2 H, so the second part does not repeat the openings of the
    // first.
    Put({.x = By(-vs.disXSS()),                    .y = To(H(0.8)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                      .y = To(H(0.6)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXExL() + vs.disXS())),    .y = To(H(0.8)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                      .y = To(H(0.4)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // The second Nimbet of the maze, at 0.6 H in the middle of the lower band. It is disXS before
    // the sign at 0.4 H, and the next sign goes disXExL + disXS further back at 0.8 H.
    Put({.x = By(-vs.disXS()),                     .y = To(H(0.6)), .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXExL() + vs.disXS())),    .y = To(H(0.8)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({                                          .y = To(H(0.4)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXM() + vs.disXSS() / 2)), .y = To(H(0.6)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                      .y = To(H(0.4)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()),                    .y = To(H(0.6)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // All steps added, the maze ends 2 * disXExL + disXL + 2 * disXM + 7.5 * disXS + 5 * disXSS
    // before its first sign. The dropped prison formation starts here, and O6 and O7 count from
    // here as well, so this sign places the entire next stretch.
    Put({.x = By(-vs.disXS() * 1.5),               .y = To(H(0.8)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // O5: first prison formation
    Form({.formation = PatNoAPBreak, .speed = vs.speedXM(), .drop = true});
    // O6: meltingTs and pencils
    Put({.x = By(vs.disXExL()),      .y = To(H(0.25)), .piece = MeltingT(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS() * 1.5), .y = To(H(0.75)), .piece = MeltingT(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                            .y = To(H(0.4)),  .piece = Pencil(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The pencils at 0.4 and 0.6 H share the lower meltingT's x, with mid-height left between
    // them. Mission 5 used one pencil at 0.5 H in the same place. The upper meltingT starts 1.5 *
    // disXS past the three.
    Put({                            .y = To(H(0.6)),  .piece = Pencil(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O7: stop signs and traffic
    Put({.x = By(vs.disXExL()),       .y = To(H(0.1)), .piece = StopSign(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                             .y = To(H(0.5)), .piece = Traffic(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS() * 0.5), .y = To(H(0.8)), .piece = Traffic(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // A second set begins with the heights of the first turned over: 0.1, 0.5 and 0.8 H become
    // 0.9, 0.5 and 0.2 H. The sign now closes the bottom edge instead of the top.
    Put({.x = By(vs.disXExL()),       .y = To(H(0.9)), .piece = StopSign(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXL() * 2),    .y = To(H(0.2)), .piece = Traffic(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()),       .y = To(H(0.5)), .piece = Traffic(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O8: three asteroids
    Put({.x = By(vs.disXL()),   .y = To(H(0.25)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()), .y = To(H(0.5)),  .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The asteroids lean back as they go down, by disXSS and then disXS. Missions 4 and 5 use the
    // same heights and opposite outer spins with other offsets.
    Put({.x = By(-vs.disXS()),  .y = To(H(0.75)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    // O9: snaking sleepingAs and two Nimbets
    Put({.x = By(vs.disXM()),  .y = To(H(0.15)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                      .y = To(H(0.85)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),  .y = To(H(0.25)), .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The step back cancels the Nimbet's disXM, so the refill Nimbet starts at the x of the two
    // sleepingAs, between them at 0.75 H. The Nimbet is thus the only piece of the four that
    // stands apart.
    Put({.x = By(-vs.disXM()), .y = To(H(0.75)), .piece = Refill(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // O10: block of sleepingAs
    Put({.x = By(vs.disXExL()),                .y = To(H(0.4)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({                                      .y = To(H(0.6)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                 .y = To(H(0.8)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                 .y = To(H(0.4)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()),                .y = To(H(0.6)), .piece = Prison(),    .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                  .y = To(H(0.4)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // The Nimbet is the middle of an upright column, with sleepingAs at 0.4 and 0.8 H and the same
    // x. The prison alien on its own line was placed one disXM earlier, so it is covered from the
    // front as well.
    Put({                                      .y = To(H(0.6)), .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({                                      .y = To(H(0.8)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                  .y = To(H(0.8)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                 .y = To(H(0.6)), .piece = Prison(),    .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({                                      .y = To(H(0.4)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),                 .y = To(H(0.6)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({                                      .y = To(H(0.8)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // The block gains a row here. Its first thirteen pieces keep to 0.4, 0.6 and 0.8 H; from this
    // one on the heights are 0.2, 0.4 and 0.6 H, which builds the upper part over the lower.
    Put({.x = By(-vs.disXSS()),                .y = To(H(0.2)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                  .y = To(H(0.2)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                 .y = To(H(0.4)), .piece = Prison(),    .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                  .y = To(H(0.2)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // The second Nimbet of the block, at 0.4 H. A sleepingA stands straight below it, and one
    // disXM further on there is another sleepingA with a prison alien above, again on the Nimbet's
    // own line.
    Put({.x = By(-vs.disXS() * 1.5),           .y = To(H(0.4)), .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({                                      .y = To(H(0.6)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                  .y = To(H(0.6)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({                                      .y = To(H(0.4)), .piece = Prison(),    .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                  .y = To(H(0.2)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()),                .y = To(H(0.4)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // The last step goes disXL + disXSS back, so the block ends towards its own middle rather than
    // at its far edge. The snaking block starts two disXExL past this piece, which is less far
    // beyond the sleepingAs than the number suggests.
    Put({.x = By(-(vs.disXL() + vs.disXSS())), .y = To(H(0.6)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // O11: snaking block
    Put({.x = By(vs.disXExL() * 2),                 .y = To(H(0.25)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-(vs.disXL() + vs.disXS() * 1.5)), .y = To(H(0.45)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXSS()),                     .y = To(H(0.65)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),                       .y = To(H(0.25)), .piece = MeltingT(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXM()),                      .y = To(H(0.45)), .piece = MeltingT(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                                           .y = To(H(0.65)), .piece = MeltingT(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXL()),                       .y = To(H(0.25)), .piece = Prison(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                                           .y = To(H(0.45)), .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // A straight column of prison alien, Nimbet and prison alien at 0.25, 0.45 and 0.65 H. With
    // one x, speed and snake pattern among them the Nimbet has a guard directly above and below
    // for the whole way.
    Put({                                           .y = To(H(0.65)), .piece = Prison(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),                       .y = To(H(0.25)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                                           .y = To(H(0.45)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXM()),                      .y = To(H(0.65)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXL()),                       .y = To(H(0.2)),  .piece = MeltingT(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                                           .y = To(H(0.45)), .piece = MeltingT(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // Only a quarter of a disXSS sets this last meltingT back, so the closing column is almost
    // upright. Its heights, 0.2, 0.45 and 0.7 H, are spread wider than the rows before it.
    Put({.x = By(-vs.disXSS() * 0.25),              .y = To(H(0.7)),  .piece = MeltingT(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});

    RandomStep(30);

    // C1: two fast Nimbets and a checker
    Put({                             .y = To(H(0.7)),  .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // The two Nimbets run at speedXExL, 1.5 * disXExL apart, and the checker one disXExL after
    // them at speedXL. Being faster, they move away from the checker instead of staying in front
    // of it.
    Put({.x = By(vs.disXExL() * 1.5), .y = To(H(0.35)), .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Form({.x = By(vs.disXExL()), .formation = PatStageChecker, .speed = vs.speedXL()});
    // C2: wall with its gap at 0.3 H, a refill Nimbet in the gap
    Cursor(By(vs.disXExL()));
    // Together with the Cursor call above, the wall stands two disXExL past where the checker left
    // the cursor. The refill Nimbet after it has no x and so fills the gap at 0.3 H.
    Form({.x = By(vs.disXExL()), .formation = PatNoAFullHHoleTop, .speed = vs.speedXL()});
    Put({                       .y = To(H(0.3)), .piece = Refill(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),   .y = To(H(0.2)), .piece = Prison(), .speed = vs.speedXL(), .rotation = -vs.rotateM(), .movement = vs.movementY_Snake()});
    // The tv stands midway on the stretch that mission 5 leaves empty. The distance between the
    // two walls is the same in both missions, disXM + 2 * disXExL, but here it is split into two
    // steps with this piece at 0.5 H between the gaps at 0.3 and 0.7 H.
    Put({.x = By(vs.disXExL()), .y = To(H(0.5)), .piece = Tv(),     .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    // C3: wall with its gap at 0.7 H, a Nimbet in the gap
    Form({.x = By(vs.disXExL()), .formation = PatNoAFullHHoleDown, .speed = vs.speedXL()});
    Put({                                      .y = To(H(0.7)), .piece = Nimbet(),     .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                  .y = To(H(0.6)), .piece = Prison(),     .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXExL()),                .y = To(H(0.4)), .piece = WashingMac(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    // The step cancels the washing machine's disXExL, so this meltingT starts at the x of the
    // prison alien, 0.4 H above it. The second one, at 0.8 H, goes disXL + disXSS further back.
    Put({.x = By(-vs.disXExL()),               .y = To(H(0.2)), .piece = MeltingT(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXL() + vs.disXSS())), .y = To(H(0.8)), .piece = MeltingT(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C4: Nimbet, prison alien, sleepingAs and a snake-shoot block
    Put({.x = By(-vs.disXExL() * 3), .y = To(H(0.5)), .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),        .y = To(H(0.4)), .piece = Prison(),    .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXL()),        .y = To(H(0.6)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // Two sleepingAs at one x, 0.6 and 0.4 H, start with opposite neighbours of mid-height and
    // different snake patterns. The snake-shoot block begins at this x too, and being dropped it
    // lets C5 count two disXExL back from the same point.
    Put({                            .y = To(H(0.4)), .piece = SleepingA(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
    // C5: Nimbets among asteroids and tvs
    Put({.x = By(-vs.disXExL() * 2),            .y = To(H(0.4)), .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),                   .y = To(H(0.5)), .piece = Log(),       .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The step back takes away the log's disXM, so the asteroid starts at the Nimbet's x, 0.1 H
    // above it. Mission 5 placed its first asteroid disXM past the log instead, which left the
    // Nimbet freer.
    Put({.x = By(-vs.disXM()),                  .y = To(H(0.3)), .piece = Asteroid(),  .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM() * 1.5),            .y = To(H(0.7)), .piece = Asteroid(),  .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                   .y = To(H(0.1)), .piece = Tv(),        .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({                                       .y = To(H(0.9)), .piece = Tv(),        .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    // The tissue box closes the middle of the tv column, giving 0.1, 0.5 and 0.9 H at one x. In
    // mission 5 the two tvs stood alone, so the way through at mid-height is new here.
    Put({                                       .y = To(H(0.5)), .piece = TissueBox(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM() * 1.5),             .y = To(H(0.3)), .piece = Asteroid(),  .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),                  .y = To(H(0.7)), .piece = Asteroid(),  .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // Unlike in mission 5, this Nimbet does not share an x with the last two asteroids: it goes
    // disXExL + disXM before the lower one. The stop sign then stands disXS before the Nimbet
    // instead of after it.
    Put({.x = By(-(vs.disXExL() + vs.disXM())), .y = To(H(0.6)), .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(-vs.disXS()),                  .y = To(H(0.5)), .piece = StopSign(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C6: second prison formation, slow
    Form({.x = By(-vs.disXExL()), .formation = PatNoAPBreak, .speed = vs.speedXS(), .drop = true});
    // C7: tvs, tissue boxes, light bulbs and asteroids round two Nimbets
    Put({.x = By(-vs.disXExL() * 2), .y = To(H(0.9)), .piece = Tv(),        .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),        .y = To(H(0.7)), .piece = Tv(),        .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),        .y = To(H(0.5)), .piece = Tv(),        .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // The tvs climb evenly, 0.2 H higher for each disXM: 0.9, 0.7, 0.5 and 0.3 H. The top of the
    // stair is three disXM past its foot, and the tissue boxes carry on at the height reached
    // here.
    Put({.x = By(vs.disXM()),        .y = To(H(0.3)), .piece = Tv(),        .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),        .y = To(H(0.3)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXL()),       .y = To(H(0.3)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),        .y = To(H(0.3)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // The first Nimbet of the group stands straight above a tissue box, at 0.1 H, near the top
    // edge. The stair of tvs leads up towards this height but stops at 0.3 H.
    Put({                            .y = To(H(0.1)), .piece = Nimbet(),    .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXExL()),      .y = To(H(0.1)), .piece = Bulb(),      .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXExL()),     .y = To(H(0.3)), .piece = Bulb(),      .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),       .y = To(H(0.5)), .piece = Bulb(),      .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({                            .y = To(H(0.7)), .piece = Bulb(),      .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),        .y = To(H(0.7)), .piece = Asteroid(),  .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),        .y = To(H(0.7)), .piece = Asteroid(),  .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),       .y = To(H(0.7)), .piece = Asteroid(),  .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // The second Nimbet is at the opposite edge, 0.9 H, one disXM before the last asteroid. C8 and
    // C9 are both measured from it, so it anchors the rest of the mission.
    Put({.x = By(-vs.disXM()),       .y = To(H(0.9)), .piece = Nimbet(),    .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // C8: snake-shoot block ahead, then back to the last Nimbet
    Form({.x = By(vs.disXExL() * 2), .formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
    // C9: zigzag
    Cursor(By(-vs.disXExL() * 2));
    // C8 went two disXExL ahead and is dropped, and the Cursor call above goes two back, so the
    // zigzag starts disXL past the last Nimbet of C7. Without drop the length of the block would
    // stay in the sum.
    Put({.x = By(vs.disXL()),   .y = To(H(0.2)), .piece = Nimbet(),     .speed = vs.speedXL(), .rotation = vs.rotateL(),     .movement = vs.movementY_None()});
    Put({.x = By(vs.disXExL()), .y = To(H(0.5)), .piece = WashingMac(), .speed = vs.speedXL(), .rotation = -vs.rotateM(),    .movement = vs.movementY_None()});
    // No step here: the Nimbet stands straight below the washing machine, 0.3 H lower. Mission 5
    // gave this turning point a disXExL of its own, so the first turn of the zigzag is sharper
    // now.
    Put({                       .y = To(H(0.8)), .piece = Nimbet(),     .speed = vs.speedXL(), .rotation = vs.rotateL(),     .movement = vs.movementY_None()});
    Put({.x = By(vs.disXExL()), .y = To(H(0.5)), .piece = Sofa(),       .speed = vs.speedXL(), .rotation = vs.rotateL(),     .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL()),   .y = To(H(0.2)), .piece = Nimbet(),     .speed = vs.speedXL(), .rotation = vs.rotateL(),     .movement = vs.movementY_None()});
    Put({.x = By(vs.disXExL()), .y = To(H(0.5)), .piece = Fridge(),     .speed = vs.speedXL(), .rotation = vs.rotateNo(),    .movement = vs.movementY_None()});
    Put({.x = By(vs.disXExL()), .y = To(H(0.8)), .piece = Nimbet(),     .speed = vs.speedXL(), .rotation = vs.rotateL(),     .movement = vs.movementY_None()});
    // The wheel is the one snaking piece of the zigzag and spins at three times rotateL. It takes
    // the crossing before the final turn, starting from 0.4 H where the other crossings are at 0.5
    // H.
    Put({.x = By(vs.disXExL()), .y = To(H(0.4)), .piece = Wheel(),      .speed = vs.speedXL(), .rotation = vs.rotateL() * 3, .movement = vs.movementY_Snake()});
    // The zigzag ends 6 * disXExL + disXL past its first Nimbet, two pieces longer than mission
    // 5's. The final cluster follows two disXExL beyond this point instead of being laid back over
    // the line.
    Put({.x = By(vs.disXExL()), .y = To(H(0.2)), .piece = Nimbet(),     .speed = vs.speedXL(), .rotation = vs.rotateL(),     .movement = vs.movementY_None()});
    // C10: last cluster and a fast scatter over it
    Put({.x = By(vs.disXExL() * 2), .y = To(H(0.3)),  .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),      .y = To(H(0.8)),  .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),      .y = To(H(0.9)),  .piece = Cola(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The place held by a refill Nimbet in mission 5 goes to a plain Nimbet here. Like the cola at
    // 0.9 H it is two disXM before the fridge.
    Put({                           .y = To(H(0.45)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.2)),  .piece = Cola(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                           .y = To(H(0.5)),  .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // The scatter starts at the x shared by both pencils and the upper cola, and its speedXExL
    // against the cluster's speedXL makes it run through those pieces. Keep it the faster of the
    // two, or it would no longer overtake them.
    Form({.formation = PatNoAScattered2, .speed = vs.speedXExL(), .drop = true});
    MissionEnd();
}

// clang-format on
