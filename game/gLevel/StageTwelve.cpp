/*
 * Builds six missions as scripts of placements: each LevelN calls MissionHeader, places an
 * opening, calls RandomStep, places a closing and calls MissionEnd. Put places one piece and Form
 * a formation, and both work from one running horizontal position: By steps from it, To sets it
 * outright, and an entry without x stays where the one before left it. The order of calls is
 * therefore part of the design, and an edited step shifts what follows up to the next To. The
 * private groups hand this position on to each other and nest, with O for openings and C for
 * closings.
 */
#include "gLevel/StageTwelve.h"

// clang-format off

// Four walls from the closing's start, at one speed.
void StageTwelve::Walls(double speed) {
    // There is no x here, so the first wall starts wherever the caller stands, and each caller
    // runs Walls first after RandomStep. The fields must keep the order x, formation, speed, drop,
    // because C++ rejects designated initialisers that leave the order of declaration.
    Form({                     .formation = Pat7WallStage, .speed = speed});
    // A formation without drop leaves the position at its end, so M is the gap after the previous
    // wall and not the distance between two starts. M stands for vs.disXM(), and in the comments
    // below S, SS, L and ExL stand for its siblings in the same way.
    Form({.x = By(vs.disXM()), .formation = Pat3WallF,     .speed = speed});
    Form({.x = By(vs.disXM()), .formation = Pat3WallF,     .speed = speed});
    Form({.x = By(vs.disXM()), .formation = Pat5WallF,     .speed = speed});
}

// Four diagonals climbing from the bottom, M apart, at one speed.
void StageTwelve::Diagonals(double speed) {
    // The two diagonal patterns take turns. The callers build on the end of the last one: O1ToO7
    // sets its washing machine exactly there, while O1ToO4 and Level1 first step M further.
    Form({                     .formation = PatStageDiagL, .speed = speed});
    Form({.x = By(vs.disXM()), .formation = PatDiagL,      .speed = speed});
    Form({.x = By(vs.disXM()), .formation = PatStageDiagL, .speed = speed});
    Form({.x = By(vs.disXM()), .formation = PatDiagL,      .speed = speed});
}

// C2 as missions 2 to 6 place it: a turning tv, then a run of fireBirds at mid-height from
// runStart, jumping to jumpX and going back over their own points; each caller places the
// run's last entry.
void StageTwelve::C2(double tvSpeed, Step runStart, double jumpX) {
    // Missions 2 and 3 pass speedXL, a step of M and 2.7 W. Missions 4 to 6 pass speedXExL, Keep
    // and 2.4 W, so their first fireBird starts in the tv's own column.
    Put({.x = By(vs.disXM()),    .y = To(H(0.3)),           .piece = Tv(),       .speed = tvSpeed,        .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = runStart,          .y = To(vs.screenHHalf()), .piece = FireBird(), .speed = vs.speedXM(),   .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXS()),    .y = To(vs.screenHHalf()), .piece = FireBird(), .speed = vs.speedXM(),   .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    // To cuts the tie to the walls, the tv and runStart: from here through C3 the positions follow
    // from jumpX and the steps alone. With J for jumpX, this entry and the next four stand at J, J
    // + S, J + S - ExL, J + S - ExL - M and J + 2S - ExL - M.
    Put({.x = To(jumpX),         .y = To(vs.screenHHalf()), .piece = FireBird(), .speed = vs.speedXM(),   .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXS()),    .y = To(vs.screenHHalf()), .piece = FireBird(), .speed = vs.speedXM(),   .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(-vs.disXExL()), .y = To(vs.screenHHalf()), .piece = FireBird(), .speed = vs.speedXM(),   .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(-vs.disXM()),   .y = To(vs.screenHHalf()), .piece = FireBird(), .speed = vs.speedXM(),   .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXS()),    .y = To(vs.screenHHalf()), .piece = FireBird(), .speed = vs.speedXM(),   .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    // The movement changes from SnakeBigAlt to SnakeBig here, and the run doubles back. With P = J
    // + 2S - 2ExL - M, the last four entries stand at P, P - S, P - 2S and P - S again. The
    // caller's own entry, one S further, then lands on P. If one of these steps changes, the
    // points no longer coincide.
    Put({.x = By(-vs.disXExL()), .y = To(vs.screenHHalf()), .piece = FireBird(), .speed = vs.speedXM(),   .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(-vs.disXS()),   .y = To(vs.screenHHalf()), .piece = FireBird(), .speed = vs.speedXM(),   .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(-vs.disXS()),   .y = To(vs.screenHHalf()), .piece = FireBird(), .speed = vs.speedXM(),   .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXS()),    .y = To(vs.screenHHalf()), .piece = FireBird(), .speed = vs.speedXM(),   .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
}

// Five fireOcts, three in one column, and knots of five fireBirds at .9 and .7 H (missions 5
// and 6).
void StageTwelve::FireOctsAndKnots() {
    // With X for the position on entry, three fireOcts share the column X + S, the fourth stands
    // at X + S + L and the fifth at X + 2S + L. Together they use the rows .1, .3, .5, .7 and .9
    // once each.
    Put({.x = By(vs.disXS()),  .y = To(H(0.1)), .piece = FireOct(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                      .y = To(H(0.5)), .piece = FireOct(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                      .y = To(H(0.9)), .piece = FireOct(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXL()),  .y = To(H(0.3)), .piece = FireOct(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXS()),  .y = To(H(0.7)), .piece = FireOct(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // These five entries are equal in every field, and that is what makes the knot, so they are
    // not leftovers to be merged. They start from the last fireOct's x, but in another row and
    // with speedXM instead of speedXL.
    Put({                      .y = To(H(0.9)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({                      .y = To(H(0.9)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({                      .y = To(H(0.9)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({                      .y = To(H(0.9)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({                      .y = To(H(0.9)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    // Only the first fireBird of the second knot steps; a By on the other four would pull the knot
    // apart. The group ends at X + 2S + L - M, and both callers go on from there with another -M
    // for their fireBirds at .5.
    Put({.x = By(-vs.disXM()), .y = To(H(0.7)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({                      .y = To(H(0.7)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({                      .y = To(H(0.7)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({                      .y = To(H(0.7)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({                      .y = To(H(0.7)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
}

// A run of eight SnakeBig fireBirds at mid-height built leftwards from `first`, the last three
// in a knot.
void StageTwelve::FireBirdRun(Step first) {
    // The argument decides whether the run is tied to what came before. O1ToO7 passes To(W(2.8)),
    // a fixed place, while O1ToO4 passes By(vs.disXL()), counted from its washing machine.
    Put({.x = first,           .y = To(vs.screenHHalf()), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    // All steps from here on are negative. With F for the first fireBird, the next five stand at F
    // - L, F - L - S, F - L - 2S, F - L - 3S and F - L - 4S.
    Put({.x = By(-vs.disXL()), .y = To(vs.screenHHalf()), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(-vs.disXS()), .y = To(vs.screenHHalf()), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(-vs.disXS()), .y = To(vs.screenHHalf()), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(-vs.disXS()), .y = To(vs.screenHHalf()), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(-vs.disXS()), .y = To(vs.screenHHalf()), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    // Two more at F - L - 4S complete the knot. The run thus ends well to the left of its start,
    // and O5, which both callers run next, steps left again from this point and not from F.
    Put({                      .y = To(vs.screenHHalf()), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({                      .y = To(vs.screenHHalf()), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
}

// Kept unchanged by missions 5 and 6.
void StageTwelve::O1ToO9() {
    // This leaves the position on the last prison alien, at 3 W + 7S, and O8 counts its first step
    // from there.
    O1ToO7();
    // O8: five fast wheels around a Nimbet
    Put({.x = By(vs.disXS()), .y = To(H(0.15)), .piece = Wheel(),  .speed = vs.speedXExL(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.3)),  .piece = Wheel(),  .speed = vs.speedXExL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // The Nimbet fills one cell of a grid of three columns and two rows, at .15 and .3, and the
    // wheels fill the other five. The columns stand at 3 W + 8S, 3 W + 9S and 3 W + 10S. A wheel's
    // turn follows its row: -rotateL at .15 and rotateL at .3.
    Put({.x = By(vs.disXS()), .y = To(H(0.3)),  .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.15)), .piece = Wheel(),  .speed = vs.speedXExL(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.3)),  .piece = Wheel(),  .speed = vs.speedXExL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.15)), .piece = Wheel(),  .speed = vs.speedXExL(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    // O9: a planet wall at 2.7 W and a snake-shoot grid L to its left, both from their start
    Form({.x = To(W(2.7)),      .formation = Pat7WallStage,    .speed = vs.speedXL(), .drop = true});
    // With drop the position stays at a formation's start, so this step counts from 2.7 W and not
    // from the wall's far end, which puts the grid at 2.7 W - L. The grid's own drop matters too:
    // mission 6 places its first fire ball without x and relies on standing at the grid's start.
    Form({.x = By(-vs.disXL()), .formation = PatNoASnakeShoot, .speed = vs.speedXL(), .drop = true});
}

// Kept unchanged by missions 4 and 5.
void StageTwelve::C1ToC5() {
    // C1: the walls
    Walls(vs.speedXL());
    // C2: a turning tv, and fireBirds at mid-height going back over their own points
    C2(vs.speedXExL(), Keep, W(2.4));
    // This closes the run on P, the x of the fourth-last entry in C2. The first Nimbet of C3 has
    // no x and takes this one, so nothing that moves the position may come between the two.
    Put({.x = By(vs.disXS()),    .y = To(vs.screenHHalf()), .piece = FireBird(), .speed = vs.speedXM(),   .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    C3ToC5();
}

// Kept unchanged by missions 4, 5 and 6.
void StageTwelve::O1ToO7() {
    // O1: four diagonals climbing from the bottom
    Diagonals(vs.speedXL());
    // O2: a turning washing machine high up at the last diagonal's end
    Put({.y = To(H(0.2)), .piece = WashingMac(), .speed = vs.speedXExL(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    // O3: two identical columns of signs at 2 W
    Form({.x = To(W(2)), .formation = PatNoAFullHHoleDown, .speed = vs.speedXM() + vs.speedXSS()});
    // Without x, the second column goes where the first has left the position. O4 begins with a
    // To, so nothing later in this group depends on where the signs end.
    Form({               .formation = PatNoAFullHHoleDown, .speed = vs.speedXM() + vs.speedXSS(), .drop = true});
    // O4: a run of eight fireBirds built leftwards from 2.8 W, the last three in a knot
    FireBirdRun(To(W(2.8)));
    // O5: a zigzag of five wheels, turning by turns
    O5();
    // O6: three Nimbets and two refill Nimbets built leftwards, a column of colas at the last
    Put({.x = By(vs.screenWHalf()), .y = To(H(0.5)),  .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // With Q for the first Nimbet, half a screen right of the last wheel, the others stand at Q -
    // L and Q - 2L and the refills at Q - 3L and Q - 4L. Since the row is built leftwards, the
    // entry placed last is the one furthest left.
    Put({.x = By(-vs.disXL()),      .y = To(H(0.5)),  .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXL()),      .y = To(H(0.5)),  .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXL()),      .y = To(H(0.5)),  .piece = Refill(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXL()),      .y = To(H(0.5)),  .piece = Refill(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The colas have no x and so share the column of the last refill, Q - 4L: two above its row at
    // .18 and .25, two below it at .8 and .9. They are given speedXL and the refill speedXExL, so
    // the shared column describes the placement and not the flight.
    Put({                           .y = To(H(0.18)), .piece = Cola(),   .speed = vs.speedXL(),   .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(H(0.25)), .piece = Cola(),   .speed = vs.speedXL(),   .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(H(0.8)),  .piece = Cola(),   .speed = vs.speedXL(),   .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(H(0.9)),  .piece = Cola(),   .speed = vs.speedXL(),   .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O7: a snaking train of eight prison aliens from 3 W
    Put({.x = To(W(3)),       .y = To(vs.screenHHalf()), .piece = Prison(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    // The train runs from 3 W to 3 W + 7S. An Alt movement and its plain counterpart take turns,
    // so two neighbours never have the same one: SnakeBigAlt and SnakeBig three times, then
    // SnakeAlt and Snake for the last pair. An alien added in the middle would break this turn.
    Put({.x = By(vs.disXS()), .y = To(vs.screenHHalf()), .piece = Prison(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXS()), .y = To(vs.screenHHalf()), .piece = Prison(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXS()), .y = To(vs.screenHHalf()), .piece = Prison(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXS()), .y = To(vs.screenHHalf()), .piece = Prison(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXS()), .y = To(vs.screenHHalf()), .piece = Prison(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXS()), .y = To(vs.screenHHalf()), .piece = Prison(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()), .y = To(vs.screenHHalf()), .piece = Prison(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
}

// Kept unchanged by missions 3, 4 and 5.
void StageTwelve::C3ToC5() {
    // C3: a fast trio of Nimbets, the first on the last fireBird
    Put({                     .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The trio covers 2M, and C4 counts its step back from the third Nimbet, so a change of
    // spacing here moves the asteroid diagonal as well.
    Put({.x = By(vs.disXM()), .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    C4ToC5();
}

// Kept unchanged by missions 2 and 3.
void StageTwelve::O1ToO4() {
    // O1: four diagonals climbing from the bottom
    Diagonals(vs.speedXM());
    // O2: a turning washing machine high up, and a run of eight fireBirds built leftwards
    Put({.x = By(vs.disXM()),  .y = To(H(0.2)),           .piece = WashingMac(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    // By keeps this run tied to the washing machine. With the machine at V, the run starts at V +
    // L, and after -L and four times -S its knot lies at V - 4S, left of the machine.
    FireBirdRun(By(vs.disXL()));
    // O3: a zigzag of five wheels, turning by turns
    O5();
    // O4: a fast trio of Nimbets
    Put({.x = By(W(1)),       .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Counted from the same V, the zigzag ends at V - 2S - L, and the trio starts W(1) to the
    // right of that, with the next two at M and 2M from the first. Mission 3 continues with a To
    // and so does not depend on this end.
    Put({.x = By(vs.disXM()), .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Kept unchanged by missions 3, 4, 5 and 6.
void StageTwelve::C4ToC5() {
    // C4: an asteroid diagonal going down, straight into a row along the bottom
    Form({.x = By(-1.5 * vs.disXExL()), .formation = PatDiagR,        .speed = vs.speedXL()});
    // Without x, the row begins exactly where the diagonal ends. A By here, or a drop on the
    // diagonal, would separate the two.
    Form({                              .formation = PatStraightDown, .speed = vs.speedXL()});
    // C5: four runs of five fireBirds from 2 W, at .7 and .3 by turns
    Put({.x = To(W(2)),          .y = To(H(0.7)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    // The To just before sets a new base B = 2 W, so changes in C1 to C4 do not reach C5. The
    // first run stands at B, B + S, B + S - ExL, B + S - ExL - M and B + 2S - ExL - M.
    Put({.x = By(vs.disXS()),    .y = To(H(0.7)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(-vs.disXExL()), .y = To(H(0.7)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(-vs.disXM()),   .y = To(H(0.7)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXS()),    .y = To(H(0.7)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    // The second run puts five fireBirds on three points. With R = B + 2S - 2ExL - M, they stand
    // at R, R - S, R - 2S, R - S and R, out to the left and back. Throughout C5 the row decides
    // the movement: SnakeBig at .3 and SnakeBigAlt at .7.
    Put({.x = By(-vs.disXExL()), .y = To(H(0.3)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(-vs.disXS()),   .y = To(H(0.3)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(-vs.disXS()),   .y = To(H(0.3)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXS()),    .y = To(H(0.3)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXS()),    .y = To(H(0.3)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    // Without x, the third run starts in column R, where the second ended, only in the other row.
    // It goes right without turning back: R, R + S, R + S + SS, R + S + 2SS and R + 2S + 2SS.
    Put({                        .y = To(H(0.7)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXS()),    .y = To(H(0.7)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXSS()),   .y = To(H(0.7)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXSS()),   .y = To(H(0.7)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXS()),    .y = To(H(0.7)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    // With T = R + 2S + 3SS, the fourth run stands at T, T - S, T, T + S and T + 2S, so one point
    // is used twice. Missions 3 and 4 end after this group, while missions 5 and 6 count the first
    // fireOct of C6 from T + 2S.
    Put({.x = By(vs.disXSS()),   .y = To(H(0.3)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(-vs.disXS()),   .y = To(H(0.3)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXS()),    .y = To(H(0.3)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXS()),    .y = To(H(0.3)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXS()),    .y = To(H(0.3)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
}

// Kept unchanged by missions 2 and 3.
void StageTwelve::C1ToC2() {
    // C1: the walls
    Walls(vs.speedXM());
    // C2: a turning tv, and fireBirds at mid-height going back over their own points
    C2(vs.speedXL(), By(vs.disXM()), W(2.7));
    // The group stops on this fireBird so that mission 2 can add only the Nimbet trio and mission
    // 3 the longer C3ToC5. Both begin with a Nimbet that has no x and therefore takes this entry's
    // position.
    Put({.x = By(vs.disXS()),    .y = To(vs.screenHHalf()), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
}

// Kept unchanged by missions 2, 3, 4, 5 and 6.
void StageTwelve::O5() {
    // With E for the end of the fireBird run before it, three wheels share the column E - L, the
    // fourth stands at E - L + S and the fifth at E - L + 2S. The sign of the turn follows the
    // row, minus at .15 and plus at .3. The method's name fits missions 4 to 6; in missions 2 and
    // 3 the same wheels are group O3.
    Put({.x = By(-vs.disXL()), .y = To(H(0.15)), .piece = Wheel(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.3)),  .piece = Wheel(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({                      .y = To(H(0.15)), .piece = Wheel(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),  .y = To(H(0.3)),  .piece = Wheel(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),  .y = To(H(0.15)), .piece = Wheel(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
}

// Shares only Diagonals and Walls with the other missions, so its O2 and C2 can be changed here
// without affecting them.
void StageTwelve::Level1() {
    // Across the six missions neither argument ever rises, and the first is always the smaller:
    // 0.4 and 0.45 here, 0.2 and 0.27 in mission 4, 0.15 and 0.19 in mission 6. A retuned mission
    // should be compared with its neighbours.
    MissionHeader(0.4, 0.45);
    // O1: four diagonals climbing from the bottom
    Diagonals(vs.speedXM());
    // O2: a turning washing machine high up, and a knot of three fireBirds at its x
    Put({.x = By(vs.disXM()), .y = To(H(0.2)),           .piece = WashingMac(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    // The missing x keeps all three fireBirds in the washing machine's column, and their equal
    // fields make them a knot. They differ from the machine in row, speed and movement.
    Put({                     .y = To(vs.screenHHalf()), .piece = FireBird(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({                     .y = To(vs.screenHHalf()), .piece = FireBird(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({                     .y = To(vs.screenHHalf()), .piece = FireBird(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});

    // Divides the opening from the closing in all six missions. It has to come before Walls, whose
    // first formation has no x and starts from the position it finds.
    RandomStep(15);

    // C1: the walls
    Walls(vs.speedXM());
    // C2: a turning tv, and three fireBirds right of it, the last one back
    Put({.x = By(vs.disXM()),      .y = To(H(0.3)),           .piece = Tv(),       .speed = vs.speedXL(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    // With the tv at V, the fireBirds stand at V + 2M, V + 3M and V + M, so the last one fills the
    // gap between the tv and the first.
    Put({.x = By(2 * vs.disXM()),  .y = To(vs.screenHHalf()), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXM()),      .y = To(vs.screenHHalf()), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(-2 * vs.disXM()), .y = To(vs.screenHHalf()), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    MissionEnd();
}

// Both groups called here also belong to mission 3, so an edit inside O1ToO4 or C1ToC2 changes the
// two missions together.
void StageTwelve::Level2() {
    MissionHeader(0.3, 0.4);
    O1ToO4();

    RandomStep(15);

    C1ToC2();
    // C3: a fast trio of Nimbets, the first on the last fireBird
    Put({                     .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The trio is written out because C3ToC5 would carry on into C4 and C5, and this mission ends
    // after C3. A change to the Nimbets in C3ToC5 therefore does not reach this copy.
    Put({.x = By(vs.disXM()), .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.5)), .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    MissionEnd();
}

// Extends mission 2 at both ends: the opening gains two columns of signs, and the closing calls
// C3ToC5 where mission 2 has the trio alone, which adds C4 and C5.
void StageTwelve::Level3() {
    MissionHeader(0.27, 0.3);
    O1ToO4();
    // O5: back at 1.2 W, two identical columns of signs
    Form({.x = To(W(1.2)), .formation = PatNoAFullHHoleDown, .speed = vs.speedXM() + vs.speedXSS()});
    // These signs are group O5 of this mission only. The method O5 holds the wheel zigzag, which
    // has already been placed as O3 inside O1ToO4.
    Form({                 .formation = PatNoAFullHHoleDown, .speed = vs.speedXM() + vs.speedXSS(), .drop = true});

    RandomStep(30);

    C1ToC2();
    // Must follow C1ToC2 directly, because its first Nimbet takes the x of that group's last
    // fireBird.
    C3ToC5();
    MissionEnd();
}

// Places nothing of its own. Both groups are shared with mission 5, and O1ToO7 with mission 6 as
// well, so an entry meant for this mission alone has to be written here and not in a group.
void StageTwelve::Level4() {
    MissionHeader(0.2, 0.27);
    O1ToO7();

    RandomStep(30);

    C1ToC5();
    MissionEnd();
}

// Takes mission 4 and adds to both halves: O1ToO9 begins with the same O1ToO7 and appends O8 and
// O9, and C6 follows the shared closing.
void StageTwelve::Level5() {
    MissionHeader(0.2, 0.25);
    O1ToO9();

    RandomStep(30);

    C1ToC5();
    // C6: five fireOcts, three in one column; knots of five fireBirds at .9, .7 and .5
    FireOctsAndKnots();
    // The third knot goes another M to the left. With X as in FireOctsAndKnots, the knots at .9,
    // .7 and .5 stand at X + 2S + L, X + 2S + L - M and X + 2S + L - 2M, a staircase that climbs
    // leftwards.
    Put({.x = By(-vs.disXM()), .y = To(H(0.5)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({                      .y = To(H(0.5)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({                      .y = To(H(0.5)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({                      .y = To(H(0.5)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({                      .y = To(H(0.5)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    MissionEnd();
}

// Shares its whole opening up to O9 with mission 5, but cannot call C1ToC5, because its C3 has
// other pieces. The parts of that group are called one by one instead, down to C4ToC5.
void StageTwelve::Level6() {
    MissionHeader(0.15, 0.19);
    O1ToO9();
    // O10: a wedge of fire balls over the grid, five columns S apart
    Put({                     .y = To(vs.screenHHalf()), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The first ball stands at the grid's start, G = 2.7 W - L. From there the wedge opens: .4 and
    // .6 at G + S, those rows with .2 and .8 at G + 2S, and .1 and .9 as well at G + 3S. A single
    // ball at .4 ends it at G + 4S, 14 balls in all.
    Put({.x = By(vs.disXS()), .y = To(H(0.4)),           .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.6)),           .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.4)),           .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.6)),           .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.2)),           .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.8)),           .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.4)),           .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.6)),           .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.2)),           .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.8)),           .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.1)),           .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.9)),           .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()), .y = To(H(0.4)),           .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});

    RandomStep(35);

    // C1: the walls
    Walls(vs.speedXL());
    // C2: a turning tv, and fireBirds at mid-height going back over their own points
    C2(vs.speedXExL(), Keep, W(2.4));
    // C3: a refill Nimbet and a Nimbet on the first fireBird of the run, a wheel, a Nimbet
    Put({.x = By(vs.disXS()), .y = To(vs.screenHHalf()), .piece = Refill(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    // The refill before it stands on P, where missions 4 and 5 have the last fireBird, and keeps
    // that bird's SnakeBig movement but flies at speedXExL. This Nimbet shares its x, and the next
    // two pieces follow at M and 2M. That is the spacing of C3ToC5, so C4 begins at the same place
    // as in missions 4 and 5.
    Put({                     .y = To(H(0.5)),           .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.5)),           .piece = Wheel(),  .speed = vs.speedXExL(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.5)),           .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    C4ToC5();
    // C6: five fireOcts, three in one column; knots of five fireBirds at .9 and .7, a run at .5
    FireOctsAndKnots();
    Put({.x = By(-vs.disXM()), .y = To(H(0.5)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    // The first fireBird stands where mission 5 has its third knot, but steps of SS draw the five
    // out to the right. With K for that point, the run ends at K + 4SS.
    Put({.x = By(vs.disXSS()), .y = To(H(0.5)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXSS()), .y = To(H(0.5)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXSS()), .y = To(H(0.5)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXSS()), .y = To(H(0.5)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    // C7: the weaving chain of fireBirds, wheels and tvs
    Put({                     .y = To(H(0.5)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    // C7 started without x, at K + 4SS on the last fireBird of C6. Along the whole chain the row
    // decides the movement: .5 and smaller have SnakeBig, .6 and larger have SnakeBigAlt. A piece
    // moved across that line needs the other movement to keep to the rule.
    Put({.x = By(vs.disXM()), .y = To(H(0.1)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXL()), .y = To(H(0.8)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXL()), .y = To(H(0.6)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    // The two wheels at .1 are the only pieces of the chain that turn. Speed goes by kind:
    // fireBirds have speedXM, wheels and tvs speedXL, so the distances set here are those at
    // placement.
    Put({.x = By(vs.disXM()), .y = To(H(0.1)), .piece = Wheel(),    .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXS()), .y = To(H(0.7)), .piece = Tv(),       .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXS()), .y = To(H(0.4)), .piece = Tv(),       .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXS()), .y = To(H(0.6)), .piece = Wheel(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXS()), .y = To(H(0.3)), .piece = Wheel(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXS()), .y = To(H(0.1)), .piece = Wheel(),    .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXS()), .y = To(H(0.7)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXL()), .y = To(H(0.4)), .piece = Tv(),       .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXS()), .y = To(H(0.6)), .piece = Wheel(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = By(vs.disXS()), .y = To(H(0.3)), .piece = Wheel(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    // Has no x and shares the column of the wheel before it, at .5 against .3. The fireBird at .6
    // further down does the same with the wheel at .8. Giving either one a step would push the
    // rest of the chain to the right.
    Put({                     .y = To(H(0.5)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXM()), .y = To(H(0.1)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = By(vs.disXS()), .y = To(H(0.8)), .piece = Wheel(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({                     .y = To(H(0.6)), .piece = FireBird(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    // The chain ends 5M + 3L + 9S to the right of its first fireBird. No later placement counts
    // from here, so pieces can be added after this one without moving others.
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = Tv(),       .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    MissionEnd();
}

// clang-format on
