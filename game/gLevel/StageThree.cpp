/*
 * Lays out six missions, each as one ordered run of single pieces (Put) and named formations
 * (Form). A shared cursor links the calls: a placement that gives no x or y takes over the one the
 * cursor holds, and a formation moves the cursor on to its end. Each mission calls MissionHeader,
 * places the groups marked O, calls RandomStep, places the groups marked C and closes with
 * MissionEnd. Three helpers hold groups that several missions share; they start from the caller's
 * cursor and leave it moved. Adding, dropping or reordering a call can therefore shift what comes
 * after it in that mission.
 */
#include "gLevel/StageThree.h"

// clang-format off

// Kept unchanged by missions 5 and 6.
void StageThree::O1ToO2() {
    // O1: three very fast rainbows
    Put({                     .y = To(H(0.5)), .piece = Rainbow(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The first rainbow gives no x, so the run begins wherever the caller's cursor stands, which
    // in both callers is right after MissionHeader. The two steps of disXL put the three rainbows
    // at 0, disXL and 2 * disXL from that point.
    Put({.x = By(vs.disXL()), .y = To(H(0.1)), .piece = Rainbow(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The next group counts its backward step from this rainbow, not from the first one, so the
    // pencils stand at 2 * disXL - disXM from the start of the run.
    Put({.x = By(vs.disXL()), .y = To(H(0.9)), .piece = Rainbow(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O2: column of three pencils
    Put({.x = By(-vs.disXM()), .y = To(H(0.7)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // With no x here and none on the next line, the three pencils stay in one column. Their y
    // values 0.7, 0.3 and 0.5 leave 0.2 between neighbours. An x step added to this line would
    // carry the third pencil along with it.
    Put({                      .y = To(H(0.3)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The middle pencil is set apart by its movement: it weaves while the two beside it do not. It
    // also fixes where the helper leaves the cursor, and the caller's next step counts from here:
    // disXS for the arrowhead in Level5, 2 * disXExL for the ball fairies in Level6.
    Put({                      .y = To(H(0.5)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
}

// Kept unchanged by missions 5 and 6.
void StageThree::O15ToO16() {
    // O15: stop-sign box near the top
    Form({.x = By(-2 * vs.disXExL()), .formation = PatBoxUp, .speed = vs.speedXM()});
    // O16: a television and a cola on one point, a fridge and a pencil
    Put({                     .y = To(H(0.7)), .piece = Tv(),     .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    // The cola gives neither x nor y, so it takes the television's point. Both weave with the same
    // movement, so the difference in speed, speedXL against speedXM, is what draws them apart.
    // This line has to stay directly behind the television, since it inherits the point from
    // whatever is placed before it.
    Put({                                      .piece = Cola(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The step counts from the point shared by the television and the cola. The y is the same 0.7,
    // so the fridge follows in their row, one disXL further on.
    Put({.x = By(vs.disXL()), .y = To(H(0.7)), .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    // The helper ends with the cursor on this pencil, at the fridge's x. Level5 steps disXSS on
    // from here to its rainbow and Level6 steps 6 * disXExL, so a changed step in this helper
    // moves the rest of the O groups in both missions.
    Put({                     .y = To(H(0.5)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
}

// As missions 3, 4 and 5 place it, with the values that change between them.
void StageThree::O3(double dx, int32_t movement) {
    // dx is the gap between the caller's last placement and the tip of the group. The movement
    // value is handed to the five pieces alike, as are speed and rotation, so the group acts as
    // one shape. Level3 passes disXExL and no vertical movement; Level4 and Level5 pass disXS and
    // the weaving one.
    Put({.x = By(dx),         .y = To(H(0.5)),  .piece = BallFairy(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    // The group opens out from the tip at y 0.5. This first pair stands at dx + disXS, 0.15 to
    // either side of the tip: 0.5 - 0.15 = 0.35 and 0.5 + 0.15 = 0.65.
    Put({.x = By(vs.disXS()), .y = To(H(0.35)), .piece = BallFairy(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    // Leaving out x is what keeps a pair in one column. The line must directly follow its partner,
    // or it would take another piece's x.
    Put({                     .y = To(H(0.65)), .piece = BallFairy(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    // The second pair doubles the spread at dx + 2 * disXS: 0.5 - 0.3 = 0.2 and 0.5 + 0.3 = 0.8.
    // To keep the edges of the arrowhead straight, change the 0.15 in y and the disXS in x evenly
    // for both pairs.
    Put({.x = By(vs.disXS()), .y = To(H(0.2)),  .piece = BallFairy(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
    // The cursor is left at dx + 2 * disXS, the wide end of the arrowhead. The diagonal that
    // follows in the three calling missions starts disXM beyond that, so a larger dx pushes the
    // diagonal on as well.
    Put({                     .y = To(H(0.8)),  .piece = BallFairy(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = movement});
}

// The shortest of the six runs, and the one in which no x step is negative, so the source order is
// also the order along x. The O groups all travel at speedXM. The C groups open with a V, a
// rainbow and two fire balls at speedXL, then drop back to speedXM from the wall of five on.
void StageThree::Level1() {
    // Level1 to Level3 pass this same pair of values. Level4 passes 0.35 and 0.4, Level5 and
    // Level6 pass 0.3 and 0.35, so the second value stays 0.05 above the first in each mission.
    // The call comes before the first placement, which gives no x and so depends on where the
    // cursor stands by then.
    MissionHeader(0.4, 0.45);
    // O1: three rainbows
    Put({                     .y = To(H(0.5)), .piece = Rainbow(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The y values 0.5, 0.1 and 0.9 open all six missions. What changes is the step and the speed:
    // disXM at speedXM in Level1 and Level2, disXM at speedXL in Level3 and Level4, disXL at
    // speedXExL in Level5 and Level6. Fields in these braces must keep their declared order, since
    // C++20 does not allow designated initializers out of order; that is why .x stands before .y
    // wherever both are given.
    Put({.x = By(vs.disXM()), .y = To(H(0.1)), .piece = Rainbow(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The diagonal behind this rainbow starts 2.5 * disXExL on, which is 2 * disXM + 2.5 * disXExL
    // from the first rainbow. Level2 opens with the same three rainbows but leaves one disXExL, so
    // its first diagonal follows sooner.
    Put({.x = By(vs.disXM()), .y = To(H(0.9)), .piece = Rainbow(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O2: diagonal
    Form({.x = By(2.5 * vs.disXExL()), .formation = PatDiagL, .speed = vs.speedXM()});
    // O3: three weaving tissue boxes
    Put({.x = By(vs.disXExL()), .y = To(H(0.5)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // The boxes take y 0.5, 0.2 and 0.8 at x offsets 0, disXM and 2 * disXM: first the middle,
    // then 0.3 to either side. Speed, rotation and movement are equal, so the spacing between them
    // rests on these steps alone.
    Put({.x = By(vs.disXM()),   .y = To(H(0.2)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),   .y = To(H(0.8)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // O4: arrow
    Form({.x = By(vs.disXM()), .formation = PatArrowLeft, .speed = vs.speedXM()});
    // O5: two small asteroids
    Put({.x = By(vs.disXM()), .y = To(H(0.7)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // The two asteroids sit 0.2 to either side of y 0.5, one disXM apart, so they open a slanted
    // gap rather than a straight one.
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // O6: a sofa over a Nimbet
    Put({.x = By(vs.disXS()), .y = To(H(0.5)),  .piece = Sofa(),   .speed = vs.speedXM(), .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    // The Nimbet keeps the sofa's x and lies 0.15 from it in y. Both go at speedXM, so the Nimbet
    // stays level with the sofa in x while it weaves and the sofa does not.
    Put({                     .y = To(H(0.65)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_SnakeAlt()});
    // O7: a television
    Put({.x = By(vs.disXM()), .y = To(H(0.6)), .piece = Tv(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});

    // Splits the mission into its O groups and its C groups. The argument never falls from one
    // mission to the next: 10, 10, 20, 25, 25, 30. In each mission the first placement after this
    // call gives no x, so it starts wherever the cursor stands once the call returns; a group put
    // in between would shift the whole C part.
    RandomStep(10);

    // C1: V
    Form({.formation = PatVUp, .speed = vs.speedXL()});
    // C2: a rainbow
    Put({.y = To(H(0.8)), .piece = Rainbow(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C3: two fire balls
    Put({.x = By(vs.disXL()), .y = To(H(0.2)),  .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // This fire ball lies almost in the row of the one before, 0.15 against 0.2, and at the same
    // speed. The real difference is the movement: the first holds its y and this one weaves.
    Put({.x = By(vs.disXM()), .y = To(H(0.15)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // C4: wall of five
    Form({.x = By(vs.disXM()), .formation = Pat5WallF, .speed = vs.speedXM()});
    // C5: two sofas at one x
    Put({.x = By(vs.disXExL()), .y = To(H(0.1)), .piece = Sofa(), .speed = vs.speedXM(), .rotation = vs.rotateS(), .movement = vs.movementY_Snake()});
    // The sofas share one x, with y 0.1 and 0.9 equally far from the middle. They mirror each
    // other in position only: the first turns by rotateS and this one by rotateL, and they weave
    // with different movements.
    Put({                       .y = To(H(0.9)), .piece = Sofa(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_SnakeAlt()});
    // C6: a Nimbet
    Put({.x = By(vs.disXM()), .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    // C7: row of five light bulbs, a Nimbet and a stop sign
    Put({.x = By(vs.disXL()), .y = To(H(0.25)), .piece = Bulb(),     .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    // The y of 0.25 is written once, on the first bulb, and carried through the six lines that
    // follow. Changing it there moves the whole row of seven pieces; giving one of these lines its
    // own y would also move the pieces behind it.
    Put({.x = By(vs.disXS()),                   .piece = Bulb(),     .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),                   .piece = Bulb(),     .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),                   .piece = Bulb(),     .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),                   .piece = Bulb(),     .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    // The bulbs are disXS apart and the gap widens to disXM for the last two pieces. Counted from
    // the first bulb, the fifth is at 4 * disXS, this Nimbet at 4 * disXS + disXM and the stop
    // sign at 4 * disXS + 2 * disXM.
    Put({.x = By(vs.disXM()),                   .piece = Nimbet(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // A minus sign in front of a rotation value keeps the amount and reverses the turn. It is used
    // throughout to make otherwise equal pieces turn against each other.
    Put({.x = By(vs.disXM()),                   .piece = StopSign(), .speed = vs.speedXM(), .rotation = -vs.rotateS(), .movement = vs.movementY_Snake()});
    MissionEnd();
}

// Builds on Level1's groups, many of them copied with changed steps, and adds pairs on one x, a
// refill Nimbet and a longer C part. The x steps first turn negative here, from C4 on, so the
// order of the lines stops being the order along x. To find where a group stands, add up the steps
// from the last known point, including those of Cursor calls.
void StageThree::Level2() {
    MissionHeader(0.4, 0.45);
    // O1: three rainbows
    Put({                     .y = To(H(0.5)), .piece = Rainbow(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.1)), .piece = Rainbow(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.9)), .piece = Rainbow(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O2: two diagonals
    Form({.x = By(vs.disXExL()), .formation = PatDiagL, .speed = vs.speedXM()});
    // The step counts from the end of the first diagonal, because a formation leaves the cursor
    // there. The gap between the two is therefore disXM whatever length PatDiagL has.
    Form({.x = By(vs.disXM()),   .formation = PatDiagR, .speed = vs.speedXM()});
    // O3: two weaving ball fairies at one x, turning apart
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = BallFairy(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({                     .y = To(H(0.2)), .piece = BallFairy(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_Snake()});
    // O4: three weaving tissue boxes
    Put({.x = By(vs.disXExL()), .y = To(H(0.5)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // The same three boxes as in Level1, with the same steps, y values and rotation. They are
    // written out in both missions, so a change made to one does not reach the other.
    Put({.x = By(vs.disXM()),   .y = To(H(0.2)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),   .y = To(H(0.8)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // O5: two stop signs and a Nimbet
    Put({.x = By(vs.disXM()), .y = To(H(0.75)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.45)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The Nimbet's y is the midpoint of the two stop signs, (0.75 + 0.45) / 2 = 0.6. It stands one
    // disXM behind the second sign, so it lies past the gap and not inside it. Moving either sign
    // calls for a new midpoint.
    Put({.x = By(vs.disXM()), .y = To(H(0.6)),  .piece = Nimbet(),   .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // O6: four small asteroids, from the Nimbet's x
    Put({                     .y = To(H(0.7)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // The asteroids alternate between y 0.7 and 0.3 at x offsets 0, disXM, 2 * disXM and 3 * disXM
    // from the Nimbet. The first gives no x and so shares the Nimbet's, 0.1 away from it in y.
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // The second half repeats the y values of the first half, 0.7 and then 0.3, but weaves, so the
    // zigzag is fixed at its start and shifting at its end.
    Put({.x = By(vs.disXM()), .y = To(H(0.7)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // O7: a fast sofa, a Nimbet and a refill Nimbet on one point
    Put({.x = By(vs.disXS()), .y = To(H(0.5)),  .piece = Sofa(),   .speed = vs.speedXL(), .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    // The sofa and the Nimbet start at one x with 0.05 between them in y, which leaves them close
    // together. The sofa's speedXL against speedXM is what separates them.
    Put({                     .y = To(H(0.45)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_SnakeAlt()});
    // With no x and no y this piece takes the Nimbet's point, and it repeats the Nimbet's speed,
    // rotation and movement. Nothing in these values parts the two, so they travel together. A
    // piece placed between the two lines would pull the refill Nimbet to its own point.
    Put({                                       .piece = Refill(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_SnakeAlt()});
    // O8: a fast television
    Put({.x = By(vs.disXSS()), .y = To(H(0.7)), .piece = Tv(), .speed = vs.speedXL(), .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});

    RandomStep(10);

    // C1: a rainbow
    Put({.y = To(H(0.8)), .piece = Rainbow(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C2: V
    Form({.x = By(vs.disXL()), .formation = PatVUp, .speed = vs.speedXL()});
    // C3: two fire balls
    Put({.x = By(vs.disXExL()), .y = To(H(0.2)),  .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The stop sign that follows steps back by disXS from here, which puts it at disXM - disXS
    // past the first fire ball. Its place between the two holds as long as the step back is
    // shorter than the step forward on this line.
    Put({.x = By(vs.disXM()),   .y = To(H(0.15)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // C4: a stop sign between them
    Put({.x = By(-vs.disXS()), .y = To(H(0.25)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    // C5: wall of five
    Form({.x = By(vs.disXExL()), .formation = Pat5WallF, .speed = vs.speedXM()});
    // C6: a sofa
    Put({.x = By(vs.disXExL()), .y = To(H(0.8)), .piece = Sofa(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_SnakeAlt()});
    // C7: a Nimbet
    Put({.x = By(vs.disXM()), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    // C8: row of four light bulbs, a Nimbet and a stop sign
    Put({.x = By(vs.disXL()), .y = To(H(0.25)), .piece = Bulb(),     .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    // One bulb fewer than in Level1, with y 0.25 again carried from the first. The offsets are 0,
    // disXS, 2 * disXS and 3 * disXS for the bulbs, then 3 * disXS + disXM for the Nimbet and 3 *
    // disXS + 2 * disXM for the stop sign.
    Put({.x = By(vs.disXS()),                   .piece = Bulb(),     .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),                   .piece = Bulb(),     .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),                   .piece = Bulb(),     .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),                   .piece = Nimbet(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The block of eight steps back by disXExL from this sign, so it starts at 3 * disXS + 2 *
    // disXM - disXExL from the first bulb. Lengthening the row moves the block on by the same
    // amount.
    Put({.x = By(vs.disXM()),                   .piece = StopSign(), .speed = vs.speedXM(), .rotation = -vs.rotateS(), .movement = vs.movementY_Snake()});
    // C9: block of eight, back over the row
    Form({.x = By(-vs.disXExL()), .formation = Pat32X2, .speed = vs.speedXM()});
    // C10: two televisions around a Nimbet
    Put({.x = By(-vs.disXM()), .y = To(H(0.65)), .piece = Tv(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    // Moves the cursor without placing anything. Counted from the first television, the Nimbet
    // then stands at -2 * disXExL + disXS and the second television at -2 * disXExL + disXS +
    // disXM. The y is untouched, so both inherit 0.65 from the first television.
    Cursor(By(-2 * vs.disXExL()));
    Put({.x = By(vs.disXS()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    // Matches the first television in speed, rotation and movement, and in y as well because none
    // is given. Of the three pieces in the group, the Nimbet is the one that weaves.
    Put({.x = By(vs.disXM()), .piece = Tv(),     .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    // C11: a tissue box
    Put({.x = By(-vs.disXM()), .y = To(H(0.5)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C12: two wheels at one x
    Put({.x = By(vs.disXM()), .y = To(H(0.35)), .piece = Wheel(), .speed = vs.speedXM(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    // The wheels mirror each other around y 0.5, 0.15 to either side, and turn in opposite
    // directions by the same amount.
    Put({                     .y = To(H(0.65)), .piece = Wheel(), .speed = vs.speedXM(), .rotation = -vs.rotateS(), .movement = vs.movementY_None()});
    // C13: two stop signs around a Nimbet
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.8)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    // The two signs stand at 0.2 and 0.8, and the Nimbet takes their x and the middle, (0.2 + 0.8)
    // / 2 = 0.5. With one speed for the three, it stays between the signs while it weaves.
    Put({                     .y = To(H(0.5)), .piece = Nimbet(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    MissionEnd();
}

// Raises the rainbows, asteroids and some single pieces to speedXL and uses the O3 helper for the
// first time. Large backward steps, such as -3 * disXExL in O6, lay later groups over earlier
// ones. Many of those steps are partly undone by the next forward step, so change them together.
void StageThree::Level3() {
    MissionHeader(0.4, 0.45);
    // O1: three fast rainbows
    Put({                     .y = To(H(0.5)), .piece = Rainbow(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.1)), .piece = Rainbow(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.9)), .piece = Rainbow(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O2: a pencil
    Put({.x = By(vs.disXS()), .y = To(H(0.7)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O3: arrowhead of five ball fairies
    O3(vs.disXExL(), vs.movementY_None());
    // O4, O5: two diagonals
    Form({.x = By(vs.disXM()), .formation = PatDiagL, .speed = vs.speedXM()});
    Form({.x = By(vs.disXM()), .formation = PatDiagR, .speed = vs.speedXM()});
    // O6: two ball fairies turning apart
    Put({.x = By(vs.disXM()),        .y = To(H(0.8)), .piece = BallFairy(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeAlt()});
    // Unlike the similar pairs in Level5 and Level6, these two fairies are not at one x: this one
    // starts 3 * disXExL behind the first. The groups that follow count from here, so the step
    // takes them back too.
    Put({.x = By(-3 * vs.disXExL()), .y = To(H(0.4)), .piece = BallFairy(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    // O7: three weaving tissue boxes
    Put({.x = By(vs.disXExL() + vs.disXM()), .y = To(H(0.5)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // Counted from the first fairy of O6, the second fairy is at -3 * disXExL, the first box at -2
    // * disXExL + disXM and this one at -3 * disXExL + disXM. The long step forward is cancelled
    // by this step back, which leaves the box disXM past the second fairy.
    Put({.x = By(-vs.disXExL()),             .y = To(H(0.2)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // Shares y 0.5 with the first box but turns by rotateS instead of rotateL. It stands disXS
    // past the box before it, and the stop-sign box below starts disXM beyond this point.
    Put({.x = By(vs.disXS()),                .y = To(H(0.5)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateS(), .movement = vs.movementY_Snake()});
    // O8: stop-sign box near the bottom
    Form({.x = By(vs.disXM()), .formation = PatBoxDown, .speed = vs.speedXM()});
    // O9: four fast small asteroids
    Put({                     .y = To(H(0.7)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // The first asteroid gives no x and so sits at the end of the stop-sign box. From there the
    // offsets are disXM, 2 * disXM and 3 * disXM, the same zigzag as O6 of Level2 but at speedXL.
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.7)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // The sofa comes disXS after this asteroid and the next stop-sign box 2 * disXExL behind the
    // sofa, so the box starts at 3 * disXM + disXS - 2 * disXExL from the first asteroid. The sofa
    // and asteroids are faster than the box, so their distance to it does not stay as placed.
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // O10: a fast sofa
    Put({.x = By(vs.disXS()), .y = To(H(0.5)), .piece = Sofa(), .speed = vs.speedXL(), .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    // O11: stop-sign box near the top
    Form({.x = By(-2 * vs.disXExL()), .formation = PatBoxUp, .speed = vs.speedXM()});
    // O12: a fast television
    Put({.x = By(vs.disXM()), .y = To(H(0.7)), .piece = Tv(), .speed = vs.speedXL(), .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // O13: V
    Form({.x = By(vs.disXM()), .formation = PatVDown, .speed = vs.speedXM()});
    // O14: top row
    Form({.x = By(vs.disXM()), .formation = PatStraightTop, .speed = vs.speedXM()});
    // O15: a pencil and a fast Nimbet
    Put({.x = By(vs.disXS()), .y = To(H(0.4)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The wall of three takes this x, since its Form call gives none. The Nimbet goes at speedXL
    // and the wall at speedXM, so they share a start and then separate.
    Put({.x = By(vs.disXS()), .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O16: wall of three at the Nimbet's x
    Form({.formation = Pat3WallF, .speed = vs.speedXM()});

    RandomStep(20);

    // C1: weaving grid of colas and pencils
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXM()});
    // C2: fast V
    Form({.x = By(vs.disXL()), .formation = PatVDown, .speed = vs.speedXL()});
    // C3: a fridge and a television
    Put({.x = By(vs.disXExL()), .y = To(H(0.8)), .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    // The fridge and the television each step on by disXExL, so the television is 2 * disXExL past
    // the end of the V. The wall of five then goes back 3 * disXM from here, and being slower it
    // loses its place relative to both.
    Put({.x = By(vs.disXExL()), .y = To(H(0.7)), .piece = Tv(),     .speed = vs.speedXL(), .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // C4: wall of five
    Form({.x = By(-3 * vs.disXM()), .formation = Pat5WallF, .speed = vs.speedXM()});
    // C5: row of four light bulbs and a Nimbet
    Put({.x = By(-vs.disXExL()), .y = To(H(0.25)), .piece = Bulb(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // These bulbs carry on the y of 0.25 from the first one. The row starts disXExL behind the end
    // of the wall of five, so it is laid over ground already used and not appended.
    Put({.x = By(vs.disXS()),                      .piece = Bulb(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),                      .piece = Bulb(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // Moves the cursor back by disXM without placing a piece, so the fourth bulb ends up disXSS -
    // disXM from the third. From the first bulb the offsets are 0, disXS, 2 * disXS and 2 * disXS
    // - disXM + disXSS. The carried y of 0.25 survives this call because it sets x alone.
    Cursor(By(-vs.disXM()));
    Put({.x = By(vs.disXSS()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    // Stands at 3 * disXS - disXM + disXSS from the first bulb. The checker grid gives no x and
    // starts here, so the Nimbet marks the first column of the grid, and both travel at speedXM.
    Put({.x = By(vs.disXS()),  .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // C6: checker grid at the Nimbet's x
    Form({.formation = PatStageChecker, .speed = vs.speedXM()});
    MissionEnd();
}

// Keeps much of Level3's order but adds pieces to most groups and closes the gaps. The C part ends
// in long backward steps, -5 * disXExL twice and -4 * disXExL once, which lay slower groups over
// what is already placed. The stretch they cover depends on the forward steps before them.
void StageThree::Level4() {
    MissionHeader(0.35, 0.4);
    // O1: three fast rainbows
    Put({                     .y = To(H(0.5)), .piece = Rainbow(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.1)), .piece = Rainbow(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.9)), .piece = Rainbow(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O2: two pencils at one x
    Put({.x = By(vs.disXS()), .y = To(H(0.7)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The two pencils share one x at 0.7 and 0.3, which leaves the middle open. The arrowhead that
    // follows has its tip at 0.5, disXS further on, so the tip points at the gap between them.
    Put({                     .y = To(H(0.3)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O3: weaving arrowhead of five ball fairies
    O3(vs.disXS(), vs.movementY_Snake());
    // O4: diagonal
    Form({.x = By(vs.disXM()), .formation = PatDiagL, .speed = vs.speedXM()});
    // O5: two ball fairies at one x
    Put({.x = By(vs.disXS()), .y = To(H(0.9)), .piece = BallFairy(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({                     .y = To(H(0.5)), .piece = BallFairy(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // O6: diagonal
    Form({.x = By(vs.disXM()), .formation = PatDiagR, .speed = vs.speedXM()});
    // O7: two ball fairies turning apart
    Put({.x = By(vs.disXM()),        .y = To(H(0.9)), .piece = BallFairy(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeAlt()});
    // As in Level3, this fairy lies 3 * disXExL behind its partner, here with y 0.9 and 0.5 in
    // place of 0.8 and 0.4. The minus sign on the rotation makes the two turn against each other.
    Put({.x = By(-3 * vs.disXExL()), .y = To(H(0.5)), .piece = BallFairy(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    // O8: four weaving tissue boxes
    Put({.x = By(vs.disXExL() + vs.disXL()), .y = To(H(0.5)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXExL()),             .y = To(H(0.2)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // From the first fairy of O7 the boxes stand at -2 * disXExL + disXL, -3 * disXExL + disXL,
    // then disXM less for this one and disXS more for the last. The second to the fourth therefore
    // stay close together, while the first is a full disXExL ahead of the second.
    Put({.x = By(-vs.disXM()),               .y = To(H(0.8)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateS(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),                .y = To(H(0.5)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateS(), .movement = vs.movementY_Snake()});
    // O9: stop-sign box near the bottom
    Form({.x = By(vs.disXM()), .formation = PatBoxDown, .speed = vs.speedXM()});
    // O10: weaving grid of colas and pencils
    Form({.x = By(-2 * vs.disXExL()), .formation = PatNoASnakeShoot, .speed = vs.speedXM()});
    // O11: three fast small asteroids and a refill Nimbet
    Put({                     .y = To(H(0.7)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // The zigzag of Level3 again: y 0.7 and 0.3 in turn, one disXM apart. Its first asteroid takes
    // the x at which the grid of colas and pencils ends.
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.7)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // The refill Nimbet fills the fourth place of the zigzag, at 3 * disXM and y 0.3, where Level3
    // has an asteroid. It keeps the speed, rotation and movement of the asteroid in front of it,
    // so it belongs to the same run.
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = Refill(),   .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // O12: a fast sofa
    Put({.x = By(vs.disXM()), .y = To(H(0.5)), .piece = Sofa(), .speed = vs.speedXL(), .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    // O13: stop-sign box near the top
    Form({.x = By(-2 * vs.disXExL()), .formation = PatBoxUp, .speed = vs.speedXM()});
    // O14: a fast television and a cola on one point
    Put({.x = By(vs.disXM()), .y = To(H(0.7)), .piece = Tv(),   .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    // Shares the television's point because it gives neither x nor y. The television goes at
    // speedXL and this at speedXM, so the two start as one and then drift apart.
    Put({                                      .piece = Cola(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O15: V, and two pencils at its end
    Form({.x = By(vs.disXS()), .formation = PatVDown, .speed = vs.speedXM()});
    Put({.y = To(H(0.8)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // Both pencils take the x at which the V ends. They stand 0.3 to either side of the middle and
    // weave with different movements, one with the SnakeAlt value and one with Snake.
    Put({.y = To(H(0.2)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O16: top row
    Form({.x = By(vs.disXS()), .formation = PatStraightTop, .speed = vs.speedXM()});
    // O17: five fire balls at the row's end, and two pencils
    Put({                      .y = To(H(0.7)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.8)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Five fire balls share one x, since none of them gives a step. The first three hold y 0.7,
    // 0.8 and 0.6 and form a solid block; the other two weave.
    Put({                      .y = To(H(0.6)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.5)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // Starts on the same point and at the same speed as the first fire ball, y 0.7 at the row's
    // end. The movement alone tells them apart: the first stays in its row and this one leaves it.
    // Giving both the same movement would put one on top of the other.
    Put({                      .y = To(H(0.7)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXL()), .y = To(H(0.7)), .piece = Pencil(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // Counted from the column of fire balls, the pencils are at -disXL and -disXL + disXS, so they
    // start behind a column that is faster than they are.
    Put({.x = By(vs.disXS()),  .y = To(H(0.6)), .piece = Pencil(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // O18: a refill Nimbet and a very fast Nimbet
    Put({.x = By(vs.disXS()), .y = To(H(0.4)), .piece = Refill(), .speed = vs.speedXM(),   .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // At speedXExL this is the fastest piece of the group and starts at -disXL + 3 * disXS from
    // the fire balls. The arrow that follows gives no x and starts at this same point, but travels
    // at speedXM, so the Nimbet does not stay with it.
    Put({.x = By(vs.disXS()), .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O19: arrow at the Nimbet's x
    Form({.formation = PatArrowLeft, .speed = vs.speedXM()});

    RandomStep(25);

    // C1: weaving grid of colas and pencils
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXM()});
    // C2: a very fast rainbow
    Put({.y = To(H(0.2)), .piece = Rainbow(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C3: fast V
    Form({.x = By(vs.disXL()), .formation = PatVDown, .speed = vs.speedXL()});
    // C4: a fridge, a washing machine and a television
    Put({.x = By(vs.disXExL()), .y = To(H(0.8)), .piece = Fridge(),     .speed = vs.speedXL(), .rotation = vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    // The three appliances stand at disXExL, 2 * disXExL and 3 * disXExL from the end of the V,
    // with y 0.8, 0.2 and 0.7. The even step gives a player moving between those heights equal
    // room each time.
    Put({.x = By(vs.disXExL()), .y = To(H(0.2)), .piece = WashingMac(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXExL()), .y = To(H(0.7)), .piece = Tv(),         .speed = vs.speedXL(), .rotation = vs.rotateS(), .movement = vs.movementY_Snake()});
    // C5: fast wall of five
    Form({.x = By(vs.disXM()), .formation = Pat5WallF, .speed = vs.speedXL()});
    // C6: row of four light bulbs and a Nimbet, far back
    Put({.x = By(-5 * vs.disXExL()), .y = To(H(0.75)), .piece = Bulb(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // The same row as C5 of Level3, with y 0.75 in place of 0.25, again written once and carried.
    // It starts 5 * disXExL behind the end of the wall of five, and it is slower than that wall,
    // speedXM against speedXL.
    Put({.x = By(vs.disXS()),                          .piece = Bulb(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),                          .piece = Bulb(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // As in Level3, a bare cursor move. The fourth bulb lands at 2 * disXS - disXM + disXSS from
    // the first, so the three evenly spaced bulbs are followed by one that breaks the pattern.
    Cursor(By(-vs.disXM()));
    Put({.x = By(vs.disXSS()), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),  .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // C7: a Nimbet, a refill Nimbet and three pencils
    Put({.x = By(vs.disXM()),  .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXL()),  .y = To(H(0.6)), .piece = Refill(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),  .y = To(H(0.4)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The steps of +disXM on the line above and -disXM here cancel, so this pencil stands at the
    // refill Nimbet's x. It also has the same y of 0.6. Changing one of the two steps without the
    // other moves this pencil, the last pencil and the checker grid.
    Put({.x = By(-vs.disXM()), .y = To(H(0.6)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()),  .y = To(H(0.5)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // C8: checker grid
    Form({.x = By(-vs.disXM()), .formation = PatStageChecker, .speed = vs.speedXM()});
    // C9: weaving grid of colas and pencils, far back
    Form({.x = By(-5 * vs.disXExL()), .formation = PatNoASnakeShoot, .speed = vs.speedXM()});
    // C10: two ball fairies at one x, then a third
    Put({.x = By(vs.disXL()),       .y = To(H(0.7)), .piece = BallFairy(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                           .y = To(H(0.5)), .piece = BallFairy(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // Far ahead of the pair, and without any vertical movement. The loose run that follows counts
    // from here, so this one step of 4 * disXExL carries the seven pieces along.
    Put({.x = By(4 * vs.disXExL()), .y = To(H(0.5)), .piece = BallFairy(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C11: a loose run of seven
    Put({.x = By(vs.disXL()),  .y = To(H(0.5)), .piece = Tv(),         .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),  .y = To(H(0.7)), .piece = Bulb(),       .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    // Counted from the television, the run stands at 0, disXS, disXS + disXSS, disXS + 2 * disXSS,
    // 2 * disXS + 2 * disXSS, 3 * disXS + 2 * disXSS, and the last disXM further. The y values are
    // 0.5, 0.7, 0.3, 0.4, 0.6, 0.2 and 0.5, with no two neighbours in one row.
    Put({.x = By(vs.disXSS()), .y = To(H(0.3)), .piece = TissueBox(),  .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXSS()), .y = To(H(0.4)), .piece = FireBall(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),  .y = To(H(0.6)), .piece = Traffic(),    .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),  .y = To(H(0.2)), .piece = Nimbet(),     .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_Snake()});
    // One speed for the seven pieces keeps the run in the order it was placed. The washing machine
    // returns to the television's y of 0.5 and closes the run after the widest kind of step used
    // in it, disXM.
    Put({.x = By(vs.disXM()),  .y = To(H(0.5)), .piece = WashingMac(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    // C12: two colas at one x, far back
    Put({.x = By(-4 * vs.disXExL()), .y = To(H(0.6)), .piece = Cola(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The -4 * disXExL that leads here cancels the +4 * disXExL in front of the third ball fairy.
    // The colas therefore stand at 2 * disXSS + 3 * disXS + disXM + disXL past the first two
    // fairies of C10. Change one of those two long steps and the colas no longer fall near that
    // pair.
    Put({                            .y = To(H(0.4)), .piece = Cola(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    MissionEnd();
}

// The first mission to use all three helpers, so an edit to one of them also changes Level6 or,
// for O3, Level3 and Level4. Groups written out here can be changed on their own. Several sets of
// pieces are drawn tightly together by backward steps, above all the bulbs of O10 and the logs of
// O24; trace the steps before inserting anything into them.
void StageThree::Level5() {
    MissionHeader(0.3, 0.35);
    // Has to follow MissionHeader directly, since its first rainbow gives no x. It leaves the
    // cursor on the pencil column, from which the arrowhead below steps on by disXS.
    O1ToO2();
    // O3: wedge of five weaving ball fairies
    O3(vs.disXS(), vs.movementY_Snake());
    // O4: diagonal
    Form({.x = By(vs.disXM()), .formation = PatDiagR, .speed = vs.speedXM()});
    // O5: two ball fairies at one x
    Put({.x = By(vs.disXM()), .y = To(H(0.9)), .piece = BallFairy(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({                     .y = To(H(0.5)), .piece = BallFairy(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // O6: diagonal
    Form({.x = By(vs.disXM()), .formation = PatDiagL, .speed = vs.speedXM()});
    // O7: two ball fairies at one x, turning apart
    Put({.x = By(-(2 * vs.disXExL() + vs.disXM())), .y = To(H(0.9)), .piece = BallFairy(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeAlt()});
    // Here the step back of 2 * disXExL + disXM is taken by the first fairy and this one shares
    // its x. The refill Nimbet then steps forward 2 * disXExL, so it ends up just disXM behind the
    // end of the diagonal.
    Put({                                           .y = To(H(0.5)), .piece = BallFairy(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    // O8: a refill Nimbet
    Put({.x = By(2 * vs.disXExL()), .y = To(H(0.5)), .piece = Refill(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // O9: three weaving tissue boxes
    Put({.x = By(-vs.disXExL()), .y = To(H(0.2)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // From the end of the diagonal, the refill Nimbet is at -disXM and the boxes are at -disXExL -
    // disXM, -disXExL - 2 * disXM and, for the last, disXS beyond that. Three steps in a row go
    // back before one goes forward, so later lines lie behind earlier ones.
    Put({.x = By(-vs.disXM()),   .y = To(H(0.8)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateS(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),    .y = To(H(0.5)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateS(), .movement = vs.movementY_Snake()});
    // O10: seven light bulbs around a Nimbet
    Put({.x = By(-vs.disXL()),  .y = To(H(0.2)), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    // The bulbs are packed closely and share one speed with no vertical movement, so the cluster
    // keeps its shape. With the first bulb at x 0 and y 0.2, this one stands right beside it at y
    // 0.3.
    Put({                       .y = To(H(0.3)), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),  .y = To(H(0.2)), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({                       .y = To(H(0.4)), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    // The Nimbet sits between the two bulbs just placed at this x: they are at y 0.2 and 0.4 and
    // it is at 0.3. None of the three lines after the first gives an x, or would need one, so keep
    // them together.
    Put({                       .y = To(H(0.3)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),  .y = To(H(0.2)), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),  .y = To(H(0.3)), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    // The disXSS taken back here cancels the one added for the Nimbet's column, so the cluster
    // ends at -2 * disXS from its first bulb. The stop-sign box below starts disXM beyond that
    // point.
    Put({.x = By(-vs.disXSS()), .y = To(H(0.2)), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    // O11: stop-sign box near the bottom
    Form({.x = By(vs.disXM()), .formation = PatBoxDown, .speed = vs.speedXM()});
    // O12: weaving grid of colas and pencils, far back
    Form({.x = By(-3 * vs.disXExL()), .formation = PatNoASnakeShoot, .speed = vs.speedXM()});
    // O13: three fast small asteroids and a refill Nimbet
    Put({                      .y = To(H(0.7)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // Tighter than the zigzag of Level4: the offsets are 0, disXS, disXS - disXM and disXS - disXM
    // + disXSS. The step back folds the second half over the first instead of adding it behind.
    Put({.x = By(vs.disXS()),  .y = To(H(0.3)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()), .y = To(H(0.7)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // The refill Nimbet again takes the last place of the asteroid group and moves like the
    // asteroid before it. The sofa's step counts from here.
    Put({.x = By(vs.disXSS()), .y = To(H(0.3)), .piece = Refill(),   .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // O14: a fast sofa
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = Sofa(), .speed = vs.speedXL(), .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    // The helper's first step goes back 2 * disXExL from the sofa above. It ends on its own
    // pencil, so the rainbow below stands disXSS past that pencil.
    O15ToO16();
    // O17: a rainbow
    Put({.x = By(vs.disXSS()), .y = To(H(0.1)), .piece = Rainbow(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O18: V at the rainbow's x
    Form({.formation = PatVDown, .speed = vs.speedXM()});
    // O19: two pencils at the V's end
    Put({.y = To(H(0.8)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // Neither pencil gives an x, so both sit at the V's end, as in O15 of Level4. They are written
    // apart from the V because a formation carries one set of pieces and these have their own
    // movements.
    Put({.y = To(H(0.2)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O20: top row
    Form({.x = By(vs.disXS()), .formation = PatStraightTop, .speed = vs.speedXM()});
    // O21: five fast fire balls
    Put({                     .y = To(H(0.6)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The first fire ball stays alone at the end of the top row, holding y 0.6. The step of disXS
    // on this line opens a second column, and the lines that follow give no x and join it. The
    // fire balls in that column weave; the first does not.
    Put({.x = By(vs.disXS()), .y = To(H(0.4)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({                     .y = To(H(0.7)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                     .y = To(H(0.4)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({                     .y = To(H(0.6)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O22: three weaving pencils
    Put({.x = By(-vs.disXL()), .y = To(H(0.6)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // The three pencils stand at -disXL, -disXL + disXS and -disXL + 2 * disXS from the second
    // column of fire balls. They go at speedXM against its speedXL, so the fire balls do not stay
    // over them.
    Put({.x = By(vs.disXS()),  .y = To(H(0.6)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()),  .y = To(H(0.4)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O23: a fast Nimbet
    Put({.x = By(vs.disXSS()), .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O24: eight logs with a Nimbet
    Put({.x = By(-vs.disXExL()),                .y = To(H(0.6)), .piece = Log(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Places the Nimbet well behind the first log, by disXExL + disXM, with the same y of 0.6. The
    // other logs count from here, so this step decides where the rest of the group stands, while
    // the first log stays apart from it.
    Put({.x = By(-(vs.disXExL() + vs.disXM())), .y = To(H(0.6)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                  .y = To(H(0.5)), .piece = Log(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // This log and the one before share one x, disXS behind the Nimbet, at y 0.5 and 0.7. They
    // flank the Nimbet's row at 0.6 by 0.1 on each side.
    Put({                                       .y = To(H(0.7)), .piece = Log(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),                  .y = To(H(0.6)), .piece = Log(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                       .y = To(H(0.4)), .piece = Log(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Three logs stand in this column, disXM behind the pair, at y 0.6, 0.4 and 0.8. The spread is
    // 0.2 each way from the Nimbet's row, twice that of the pair, so the logs widen with distance
    // from the Nimbet.
    Put({                                       .y = To(H(0.8)), .piece = Log(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                   .y = To(H(0.6)), .piece = Log(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The steps of the last two logs cancel, so the cursor ends in the column of three again, at
    // -disXExL - 2 * disXM - disXS from the first log. The grid that follows goes back a further
    // disXExL from there.
    Put({.x = By(-vs.disXS()),                  .y = To(H(0.6)), .piece = Log(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O25: weaving grid of colas and pencils
    Form({.x = By(-vs.disXExL()), .formation = PatNoASnakeShoot, .speed = vs.speedXM()});

    RandomStep(25);

    // C1: fast weaving grid of colas and pencils
    Cursor(Keep, To(H(0.2)));
    // A formation call here has no y of its own, so the Cursor call sets y to 0.2 beforehand. Keep
    // leaves x as RandomStep left it, which matters because this Form gives no x either.
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXL()});
    // C2: a very fast rainbow
    Put({.y = To(H(0.2)), .piece = Rainbow(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C3: fast middle row
    Form({.x = By(vs.disXL()), .formation = PatStraightMid, .speed = vs.speedXL()});
    // C4: a fridge, a washing machine and a sofa
    Put({.x = By(vs.disXExL()), .y = To(H(0.8)), .piece = Fridge(),     .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeAlt()});
    // The same steps and y values as C4 of Level4. The third place goes to a sofa instead of a
    // television, turning by -rotateS where the television turned by rotateS.
    Put({.x = By(vs.disXExL()), .y = To(H(0.2)), .piece = WashingMac(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXExL()), .y = To(H(0.7)), .piece = Sofa(),       .speed = vs.speedXL(), .rotation = -vs.rotateS(), .movement = vs.movementY_Snake()});
    // C5: fast wall of five
    Form({.x = By(vs.disXM()), .formation = Pat5WallF, .speed = vs.speedXL()});
    // C6: a row of a Nimbet, a refill Nimbet and three small asteroids, far back
    Put({.x = By(-5 * vs.disXExL()), .y = To(H(0.4)), .piece = Nimbet(),   .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    // The y of 0.4 from the first Nimbet holds for the five pieces. Their offsets are 0, disXS, 2
    // * disXS, 2 * disXS - disXSS and 3 * disXS - disXSS, so the asteroids overlap in order: the
    // second stands behind the first.
    Put({.x = By(vs.disXS()),                         .piece = Refill(),   .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),                         .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    // Turns against the asteroid before it, which lies just disXSS away in the same row. Speed and
    // movement are equal, so the pair stays this close.
    Put({.x = By(-vs.disXSS()),                       .piece = Asteroid(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),                         .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    // C7: a Nimbet
    Put({.x = By(vs.disXM()), .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // C8: three pencils and a cola
    Put({.x = By(vs.disXL()),  .y = To(H(0.6)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),  .y = To(H(0.4)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The two disXM steps cancel as in C7 of Level4, which puts the cola at the x of the first
    // pencil of this group, at the same y of 0.6. The last pencil then stands disXS past that
    // point.
    Put({.x = By(-vs.disXM()), .y = To(H(0.6)), .piece = Cola(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()),  .y = To(H(0.5)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // C9: a traffic sign, a fridge, a wheel and a small asteroid
    Put({.x = By(-vs.disXExL()), .y = To(H(0.5)), .piece = Traffic(),  .speed = vs.speedXM(), .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL()),    .y = To(H(0.3)), .piece = Fridge(),   .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // From the traffic sign the fridge is at disXL, this wheel at disXL + disXS and the asteroid
    // at disXL + 2 * disXS. The first two pieces hold their y and the last two weave, 0.1 to
    // either side of the middle at the start.
    Put({.x = By(vs.disXS()),    .y = To(H(0.6)), .piece = Wheel(),    .speed = vs.speedXM(), .rotation = vs.rotateS(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),    .y = To(H(0.4)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateS(), .movement = vs.movementY_Snake()});
    // C10: weaving grid of colas and pencils, far back
    Form({.x = By(-5 * vs.disXExL()), .formation = PatNoASnakeShoot, .speed = vs.speedXM()});
    // C11: three ball fairies
    Put({.x = By(vs.disXL()),   .y = To(H(0.7)), .piece = BallFairy(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                       .y = To(H(0.5)), .piece = BallFairy(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // Level4 has this fairy 4 * disXExL ahead at speedXM; here it is one disXExL ahead but at
    // speedXL. It is also faster than the two behind it in the source, so the gap does not stay as
    // placed.
    Put({.x = By(vs.disXExL()), .y = To(H(0.5)), .piece = BallFairy(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C12: a fast run of seven
    Put({.x = By(vs.disXL()),  .y = To(H(0.5)), .piece = Tv(),         .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    // The run of seven from C11 of Level4, with the same pieces, steps, y values, rotations and
    // movements. Only the speed differs, speedXL for each piece in place of speedXM. The two are
    // separate copies, so a new spacing has to be entered in both if they are to match.
    Put({.x = By(vs.disXS()),  .y = To(H(0.7)), .piece = Bulb(),       .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXSS()), .y = To(H(0.3)), .piece = TissueBox(),  .speed = vs.speedXL(), .rotation = -vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXSS()), .y = To(H(0.4)), .piece = FireBall(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),  .y = To(H(0.6)), .piece = Traffic(),    .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),  .y = To(H(0.2)), .piece = Nimbet(),     .speed = vs.speedXL(), .rotation = -vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),  .y = To(H(0.5)), .piece = WashingMac(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    // C13: two colas and a refill Nimbet at one x
    Put({.x = By(-2 * vs.disXExL()), .y = To(H(0.6)), .piece = Cola(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                            .y = To(H(0.4)), .piece = Cola(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Completes a column with y 0.6, 0.4 and 0.5. The refill Nimbet lies in the middle, 0.1 from
    // each cola, and one speed without vertical movement keeps it enclosed.
    Put({                            .y = To(H(0.5)), .piece = Refill(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C14: a small asteroid and a Nimbet on one point, a small asteroid and a log
    Put({.x = By(-vs.disXM()), .y = To(H(0.25)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeAlt()});
    // Shares the asteroid's point but turns the other way and weaves with the other movement
    // value. Since the speeds match, the movement is what parts the two.
    Put({                                        .piece = Nimbet(),   .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXM()), .y = To(H(0.8)),  .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    // The group walks backwards from the column of colas: -disXM for the asteroid and Nimbet, -2 *
    // disXM for the second asteroid and -3 * disXM for this log. The mission's last line is
    // therefore not its furthest point.
    Put({.x = By(-vs.disXM()), .y = To(H(0.8)),  .piece = Log(),      .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    MissionEnd();
}

// Follows Level5 group by group, with higher speeds, harder pieces in some places and steps of its
// own. Both helpers shared with Level5 are used, but the ball fairies of O3 are written out here
// and do not come from the O3 helper. The C part leans on asteroids: C4, C10, C11 and C13 are
// built from them.
void StageThree::Level6() {
    MissionHeader(0.3, 0.35);
    O1ToO2();
    // O3: three fast ball fairies
    Put({.x = By(2 * vs.disXExL()), .y = To(H(0.5)), .piece = BallFairy(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXL()),       .y = To(H(0.2)), .piece = BallFairy(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // Shares the x of the fairy before it, disXL past the first, at y 0.9 against 0.2. The two
    // weave with different movement values, which a copied line should preserve.
    Put({                           .y = To(H(0.9)), .piece = BallFairy(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // O4: a stop sign, and a fast diagonal at its x
    Put({.x = By(vs.disXM()), .y = To(H(0.6)), .piece = StopSign(), .speed = vs.speedXL(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // Gives no x, so the diagonal starts at the stop sign. Both go at speedXL and the sign has no
    // vertical movement, so it stays with the formation as an extra piece.
    Form({.formation = PatDiagR, .speed = vs.speedXL()});
    // O5: two fast ball fairies at one x
    Put({.x = By(vs.disXM()), .y = To(H(0.9)), .piece = BallFairy(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({                     .y = To(H(0.5)), .piece = BallFairy(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // O6: a stop sign, and a fast diagonal at its x
    Put({.x = By(vs.disXM()), .y = To(H(0.4)), .piece = StopSign(), .speed = vs.speedXL(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // The counterpart of O4: the sign moves from y 0.6 to 0.4, the same distance on the other side
    // of the middle, and the diagonal changes from PatDiagR to PatDiagL.
    Form({.formation = PatDiagL, .speed = vs.speedXL()});
    // O7: two fast ball fairies at one x, turning apart
    Put({.x = By(-3 * vs.disXExL()), .y = To(H(0.9)), .piece = BallFairy(), .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeAlt()});
    Put({                            .y = To(H(0.5)), .piece = BallFairy(), .speed = vs.speedXL(), .rotation = -vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    // O8: a refill Nimbet
    Put({.x = By(-vs.disXM()), .y = To(H(0.5)), .piece = Refill(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // O9: two weaving tissue boxes and a wheel
    Put({.x = By(-vs.disXExL()), .y = To(H(0.2)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXM()),   .y = To(H(0.8)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateS(), .movement = vs.movementY_Snake()});
    // From the fairies of O7 the refill Nimbet is at -disXM, the boxes at -disXM - disXExL and -2
    // * disXM - disXExL, and this wheel disXS past the second box. It takes the place that a third
    // tissue box has in Level5, with the same step and rotation.
    Put({.x = By(vs.disXS()),    .y = To(H(0.5)), .piece = Wheel(),     .speed = vs.speedXM(), .rotation = vs.rotateS(), .movement = vs.movementY_Snake()});
    // O10: seven light bulbs around a Nimbet
    Put({.x = By(-vs.disXL()),  .y = To(H(0.2)), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),  .y = To(H(0.3)), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),  .y = To(H(0.2)), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    // The disXSS taken back here cancels the one added on the line before, so this bulb returns to
    // disXS behind the first bulb of the cluster. The Nimbet takes the same x, 0.1 away in y.
    Put({.x = By(-vs.disXSS()), .y = To(H(0.4)), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({                       .y = To(H(0.3)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()), .y = To(H(0.2)), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({                       .y = To(H(0.3)), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    // The cluster is laid out backwards and ends at -disXS - 2 * disXSS from its first bulb. The
    // stop-sign box that follows steps on by disXExL + disXL, so it clears the cluster by more
    // than the disXM used in Level5.
    Put({.x = By(-vs.disXSS()), .y = To(H(0.2)), .piece = Bulb(),   .speed = vs.speedXM(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    // O11: fast stop-sign box near the bottom
    Form({.x = By(vs.disXExL() + vs.disXL()), .formation = PatBoxDown, .speed = vs.speedXL()});
    // O12: weaving grid of colas and pencils, far back
    Form({.x = By(-4 * vs.disXExL()), .formation = PatNoASnakeShoot, .speed = vs.speedXM()});
    // O13: four fast small asteroids
    Put({                      .y = To(H(0.7)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),  .y = To(H(0.3)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()), .y = To(H(0.7)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // The same folded steps as O13 of Level5, offsets 0, disXS, disXS - disXM and disXS - disXM +
    // disXSS. Here the last place holds a fourth asteroid, so this group offers no refill Nimbet.
    Put({.x = By(vs.disXSS()), .y = To(H(0.3)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // O14: a fast sofa
    Put({.x = By(vs.disXExL()), .y = To(H(0.3)), .piece = Sofa(), .speed = vs.speedXL(), .rotation = vs.rotateS(), .movement = vs.movementY_None()});
    // Starts 2 * disXExL behind the sofa, like the call in Level5. The rainbow after it jumps 6 *
    // disXExL on and the V then comes back 2 * disXExL, so the V starts 4 * disXExL past the
    // helper's last pencil instead of at the rainbow.
    O15ToO16();
    // O17: a very fast rainbow, far ahead
    Put({.x = By(6 * vs.disXExL()), .y = To(H(0.1)), .piece = Rainbow(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O18: fast V
    Form({.x = By(-2 * vs.disXExL()), .formation = PatVDown, .speed = vs.speedXL()});
    // O19: a refill Nimbet and a pencil at one x
    Put({.x = By(-vs.disXL()), .y = To(H(0.8)), .piece = Refill(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // Both pieces stand disXL behind the end of the first V. The next V then goes back 2 * disXL,
    // so it begins 3 * disXL behind that end and runs over the area they occupy.
    Put({                      .y = To(H(0.2)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O20: V
    Form({.x = By(-2 * vs.disXL()), .formation = PatVUp, .speed = vs.speedXM()});
    // O21: a fire ball, then a light bulb, a wheel, a small asteroid and a fire ball at one x
    Put({                     .y = To(H(0.6)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.4)), .piece = Bulb(),     .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_SnakeAlt()});
    Put({                     .y = To(H(0.7)), .piece = Wheel(),    .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    // Comes back to the bulb's point: same x, y 0.4, speed and movement. The rotation differs,
    // since the bulb turns by rotateL and the asteroid does not turn.
    Put({                     .y = To(H(0.4)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({                     .y = To(H(0.6)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O22: three weaving pencils
    Put({.x = By(-vs.disXL()), .y = To(H(0.6)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // The same three pencils as O22 of Level5, again counted from a column of speedXL pieces:
    // -disXL, -disXL + disXS and -disXL + 2 * disXS.
    Put({.x = By(vs.disXS()),  .y = To(H(0.6)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()),  .y = To(H(0.4)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O23: a gap where a Nimbet could be
    // O24: eight logs with a Nimbet
    Cursor(By(vs.disXSS()));
    // The Cursor call above makes the disXSS step that Level5 makes while placing its Nimbet. The
    // first log thus starts at disXSS - disXExL from the last pencil, as it does there. Dropping
    // the bare move would shift the logs and what follows them.
    Put({.x = By(-vs.disXExL()),              .y = To(H(0.6)), .piece = Log(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Here the Nimbet steps forward from the first log, where in Level5 it lies far behind it. It
    // keeps the log's y of 0.6 and stands disXM past it.
    Put({.x = By(vs.disXM()),                 .y = To(H(0.6)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXL()),                .y = To(H(0.5)), .piece = Log(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Unlike the pair in Level5, this log does not share the x of the one before. Counted from the
    // first log, the y 0.5 log is at disXM - disXL and this one, at y 0.7, is at disXM - 2 * disXL
    // - disXS.
    Put({.x = By(-(vs.disXL() + vs.disXS())), .y = To(H(0.7)), .piece = Log(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXExL()),              .y = To(H(0.6)), .piece = Log(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                 .y = To(H(0.4)), .piece = Log(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Shares its x with the log at y 0.4, at disXM - 2 * disXL - disXExL from the first log. The
    // two leave the middle open and lie 0.2 to either side of the y 0.6 row, in which the next two
    // logs stand.
    Put({                                     .y = To(H(0.8)), .piece = Log(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                 .y = To(H(0.6)), .piece = Log(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Ends the group at 2 * disXM - 2 * disXL - disXExL - disXS from the first log. The grid of
    // colas and pencils goes back another 3 * disXExL from here, so it starts well behind the
    // group.
    Put({.x = By(-vs.disXS()),                .y = To(H(0.6)), .piece = Log(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O25: weaving grid of colas and pencils
    Form({.x = By(-3 * vs.disXExL()), .formation = PatNoASnakeShoot, .speed = vs.speedXM()});

    RandomStep(30);

    // C1: fast weaving grid of colas and pencils
    Cursor(Keep, To(H(0.8)));
    // Works like C1 of Level5, but with y set to 0.8 instead of 0.2 before the formation. The
    // rainbow that follows names the same 0.8 itself, because the cursor's y need not be the one
    // set above once a formation has been placed.
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXL()});
    // C2: a very fast rainbow
    Put({.y = To(H(0.8)), .piece = Rainbow(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C3: very fast diagonal
    Form({.x = By(vs.disXL()), .formation = PatDiagR, .speed = vs.speedXExL()});
    // C4: double row of eight small asteroids, and a refill Nimbet
    Put({.x = By(-3 * vs.disXExL()), .y = To(H(0.35)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    // The asteroids come in columns of two at y 0.35 and 0.65, the second of each column giving no
    // x. The four columns stand at 0, disXS, 2 * disXS and 3 * disXS, which leaves a corridor 0.3
    // high between the rows.
    Put({                            .y = To(H(0.65)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),        .y = To(H(0.35)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({                            .y = To(H(0.65)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),        .y = To(H(0.35)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({                            .y = To(H(0.65)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),        .y = To(H(0.35)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({                            .y = To(H(0.65)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    // Sits at 4 * disXS, one step behind the last column, at y 0.45 and so in line with the
    // corridor. Speed, rotation and movement match the asteroids, so it keeps its place at the
    // corridor's end.
    Put({.x = By(vs.disXS()),        .y = To(H(0.45)), .piece = Refill(),   .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    // C5: fast wall of five
    Form({.x = By(2 * vs.disXExL()), .formation = Pat5WallF, .speed = vs.speedXL()});
    // C6: three mirrored pairs: wheels, tissue boxes, light bulbs
    Put({.x = By(-vs.disXL()), .y = To(H(0.1)),  .piece = Wheel(),     .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.9)),  .piece = Wheel(),     .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    // The pairs close in along x: wheels at 0 with y 0.1 and 0.9, boxes at disXS with 0.25 and
    // 0.75, bulbs at disXS + disXSS. Between the first two pairs the opening shrinks from 0.8 to
    // 0.5, so the group forms a funnel. The second piece of a pair gives no x and turns the other
    // way.
    Put({.x = By(vs.disXS()),  .y = To(H(0.25)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.75)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()), .y = To(H(0.4)),  .piece = Bulb(),      .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.65)), .piece = Bulb(),      .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    // C7: four logs
    Put({.x = By(vs.disXM()),  .y = To(H(0.4)),  .piece = Log(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The logs use the y values 0.4 and 0.65 of the bulbs, disXM further on, and so prolong the
    // narrow end of the funnel. They neither turn nor move up or down, which keeps that passage
    // straight.
    Put({                      .y = To(H(0.65)), .piece = Log(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),  .y = To(H(0.4)),  .piece = Log(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()), .y = To(H(0.65)), .piece = Log(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C8: a refill Nimbet and a Nimbet at one x
    Put({.x = By(-vs.disXExL()), .y = To(H(0.4)),  .piece = Refill(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The refill Nimbet and this Nimbet take the logs' y values, 0.4 and 0.65, at one x disXExL
    // back. The forward and backward disXM steps of the logs cancel, so that distance counts from
    // the first two logs.
    Put({                        .y = To(H(0.65)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // C9: weaving grid of colas and pencils, far back
    Form({.x = By(-3 * vs.disXExL()), .formation = PatNoASnakeShoot, .speed = vs.speedXM()});
    // C10: two fast small asteroids and a Nimbet between them
    Put({.x = By(3 * vs.disXExL()), .y = To(H(0.5)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXM()),      .y = To(H(0.5)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    // Counted from the first asteroid, the second is at -disXM and the Nimbet at -disXM + disXS.
    // The three share y 0.5, speed and movement, so the Nimbet remains between the asteroids, and
    // closer to the second as long as disXS is less than half of disXM.
    Put({.x = By(vs.disXS()),       .y = To(H(0.5)), .piece = Nimbet(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // C11: four fast small asteroids
    Put({.x = By(-(vs.disXExL() + vs.disXSS())), .y = To(H(0.7)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXSS()),                  .y = To(H(0.3)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // The four asteroids fill two columns that are disXSS apart. From the Nimbet of C10 they are
    // at -disXExL - disXSS for y 0.7 and 0.5 and at -disXExL - 2 * disXSS for y 0.3 and 0.5.
    Put({.x = By(vs.disXSS()),                   .y = To(H(0.5)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // The block of eight gives no x and starts at this asteroid. Both go at speedXL, so the
    // asteroids and the block travel as one group.
    Put({.x = By(-vs.disXSS()),                  .y = To(H(0.5)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // C12: fast block of eight
    Form({.formation = Pat32X2, .speed = vs.speedXL()});
    // C13: twelve fast small asteroids in pairs above and below
    Put({.x = By(-vs.disXM()), .y = To(H(0.2)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    // The twelve asteroids follow one rule: those at y 0.2 turn by rotateL with the Snake
    // movement, those at y 0.8 turn by -rotateL with SnakeAlt. A new pair should take both
    // differences to fit in.
    Put({                      .y = To(H(0.8)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),  .y = To(H(0.2)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    // The one pair whose halves do not share an x: its first half stands at the end of the block
    // and this one disXL behind it. The step is not undone at once, so the next pair is at disXM -
    // disXL from the block's end.
    Put({.x = By(-vs.disXL()), .y = To(H(0.8)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),  .y = To(H(0.2)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    Put({                      .y = To(H(0.8)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXSS()), .y = To(H(0.2)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    // From the end of the block the pairs so far begin at -disXM, 0, disXM - disXL and disXM -
    // disXL + disXSS. The last two are just disXSS apart, the tightest spot of the group.
    Put({                      .y = To(H(0.8)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),  .y = To(H(0.2)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    Put({                      .y = To(H(0.8)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_SnakeAlt()});
    // The final pair drops back by disXL, to 2 * disXM - 2 * disXL + disXSS from the block's end,
    // while the pair before it is at 2 * disXM - disXL + disXSS. The asteroids share one speed, so
    // these overlaps stay as placed.
    Put({.x = By(-vs.disXL()), .y = To(H(0.2)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    Put({                      .y = To(H(0.8)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_SnakeAlt()});
    MissionEnd();
}

// clang-format on
