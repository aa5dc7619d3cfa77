#include "gLevel/StageSeventeen.h"

// clang-format off

// Kept unchanged by missions 3 and 4.
void StageSeventeen::O1ToO3() {
    // O1: fast wave of ironPo weaving in turn, a Nimbet at its end
    FastWave(vs.movementY_Snake(), vs.movementY_SnakeAlt(), IronPo());
    Put({.x = By(W(0.1)), .y = To(H(0.4)), .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // O2: three Rex at one x, a wall of three after them, its end taken
    RexTrioAndWall(W(1.4));
    // O3: snaking run at 0.2 H and its Rex pair
    Run02H(To(W(2.1)), IronPo());
}

// Kept unchanged by missions 5 and 6.
void StageSeventeen::O1ToO9() {
    // O1: fast wave weaving in turn with a Nimbet inside, a Nimbet at its end
    FastWave(vs.movementY_Snake(), vs.movementY_SnakeAlt(), Nimbet());
    Put({.x = By(W(0.1)), .y = To(H(0.4)), .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // O2: three Rex at one x, a wall of three after them, its end taken
    RexTrioAndWall(W(1.4));
    // O3: snaking run at 0.2 H with a second Nimbet, its Rex pair and a fireBall trio
    Run02H(To(W(2.1)), Nimbet());
    FireBallTrio(H(0.7), H(0.4), H(0.6));
    // O4: tight snaking run at 0.6 H with a second Nimbet, its Rex pair and a trio round a Nimbet
    Run06HTight(Nimbet(), Nimbet());
    // O5: lattice of logs and small asteroids, a Nimbet in its bottom lane
    Lattice(Nimbet());
    // O6: wall of seven, its end taken, and a column of logs around the refill Nimbet before it,
    // two logs longer
    WallAndLogColumn(W(1.4));
    Put({.y = To(H(0.52)), .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.y = To(H(0.48)), .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O7: slow diagonal of five Rex
    Form({.x = To(W(1.2)), .formation = PatNoAFullHDiag2M, .speed = vs.speedXS(), .drop = true});
    RexTrioFarAndVs();
    // O9: fireBalls from the V's end round a Nimbet, then a chevron of wheels and fireBalls
    TriosAndChevron(Nimbet());
}

// Kept unchanged by missions 2, 3 and 4.
void StageSeventeen::C1ToC2() {
    // C1: snaking run at 0.2 H and its Rex pair
    Run02H(To(W(1.2)), IronPo());
    // C2: snaking run at 0.8 H and its Rex pair
    Run08H(To(W(2)), IronPo());
}

// Kept unchanged by missions 3 and 4.
void StageSeventeen::C4ToC5() {
    // C4: snaking run at 0.4 H split by a jump back, and its Rex pair
    Run04H(To(W(2.8)), To(W(1.2)));
    // C5: fast chain of logs and small asteroids
    DebrisChain(speedXLSS, Log(), Asteroid());
}

// Kept unchanged by missions 5 and 6.
void StageSeventeen::C1ToC7() {
    // C1: snaking run at 0.2 H and its Rex pair
    Run02H(To(W(1.2)), IronPo());
    // C2: snaking run at 0.8 H with the refill Nimbet, and its Rex pair
    Run08H(To(W(2)), Refill());
    // C3: snake-shoot grid set back from the pair
    Form({.x = By(W(-0.4)), .formation = PatNoASnakeShoot, .speed = speedXMSS, .drop = true});
    // C4: snaking run at 0.4 H split by a jump back, and its Rex pair
    Run04H(To(W(2.8)), To(W(1.2)));
    // C5: fast chain of logs and small asteroids with two Nimbets
    DebrisChain(speedXLSS, Nimbet(), Nimbet());
    C6ToC7();
}

// Kept unchanged by missions 4, 5 and 6.
void StageSeventeen::C6ToC7() {
    // C6: V pointing up with its end taken, V pointing down from it, and a diagonal of five Rex
    Form({.x = To(W(1.8)), .formation = PatVUp,            .speed = speedXMSS});
    Form({                 .formation = PatVDown,          .speed = speedXMSS,    .drop = true});
    Form({.x = To(W(1.7)), .formation = PatNoAFullHDiag2M, .speed = vs.speedXM(), .drop = true});
    // C7: the fastest scatter, of ironPo, a screen width on
    Form({.x = By(W(1)), .formation = PatNoAScattered1, .speed = vs.speedXExL() * 1.25, .drop = true});
}

// The fast wave's first seven entries, as every mission places them: weaving in turn from
// mission 3 on, with a Nimbet for its third from mission 5 on.
void StageSeventeen::FastWave(int32_t first, int32_t second, Piece third) {
    Put({.x = To(W(1.2)),  .y = To(H(0.2)),  .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = first});
    Put({.x = By(W(0.2)),  .y = To(H(0.5)),  .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = second});
    Put({.x = By(W(0.2)),  .y = To(H(0.5)),  .piece = third,    .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = first});
    Put({.x = By(W(0.05)), .y = To(H(0.7)),  .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = second});
    Put({.x = By(W(0.1)),  .y = To(H(0.85)), .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = first});
    Put({.x = By(W(0.2)),  .y = To(H(0.3)),  .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = second});
    Put({.x = By(W(0.15)), .y = To(H(0.15)), .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = first});
}

// As missions 2 to 6 place it, from their own x.
void StageSeventeen::RexTrioAndWall(double x) {
    Put({.x = To(x), .y = To(H(0.5)),  .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({            .y = To(H(0.23)), .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({            .y = To(H(0.8)),  .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Form({.x = By(W(0.2)), .formation = Pat3WallF, .speed = speedXMSS});
}

// The snaking run at 0.2 H and its Rex pair, as every mission places it: its start, and from
// mission 5 on a Nimbet for its third ironPo in the opening.
void StageSeventeen::Run02H(Step x, Piece third) {
    Put({.x = x,           .y = To(H(0.2)), .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = third,    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = Nimbet(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.25)), .y = To(H(0.3)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                  .y = To(H(0.5)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
}

// The snaking run at 0.4 H and its Rex pair, as every mission places it: its start, and the
// step to its third ironPo, a jump back to 1.2 W from mission 3 on.
void StageSeventeen::Run04H(Step x, Step third) {
    Put({.x = x,           .y = To(H(0.4)), .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = third,                        .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = Nimbet(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.25)), .y = To(H(0.5)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                  .y = To(H(0.8)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
}

// The snaking run at 0.8 H and its Rex pair, as every mission places it: its start, and from
// mission 5 on the refill Nimbet for its second ironPo.
void StageSeventeen::Run08H(Step x, Piece second) {
    Put({.x = x,           .y = To(H(0.8)), .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = second,   .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = Nimbet(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.25)), .y = To(H(0.8)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                  .y = To(H(0.9)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
}

// Kept unchanged by missions 2 and 3: the snaking run at 0.6 H, its fourth ironPo set back.
void StageSeventeen::Run06HSetBack() {
    Put({.x = To(W(3)),    .y = To(H(0.6)), .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(-0.5)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = Nimbet(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.2)),  .y = To(H(0.7)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                  .y = To(H(0.9)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
}

// The tight snaking run at 0.6 H, its Rex pair and a fireBall trio from it, as missions 4, 5 and
// 6 place them; from mission 5 on a Nimbet for the run's third ironPo and the trio's middle.
void StageSeventeen::Run06HTight(Piece third, Piece trioMiddle) {
    Put({.x = To(W(2)),    .y = To(H(0.6)), .piece = IronPo(),   .speed = speedXMSS,      .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.1)),                   .piece = IronPo(),   .speed = speedXMSS,      .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.1)),                   .piece = third,      .speed = speedXMSS,      .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.1)),                   .piece = IronPo(),   .speed = speedXMSS,      .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.1)),                   .piece = Nimbet(),   .speed = speedXMSS,      .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.1)),  .y = To(H(0.7)), .piece = Rex(),      .speed = speedXMSS,      .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                  .y = To(H(0.9)), .piece = Rex(),      .speed = speedXMSS,      .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                  .y = To(H(0.7)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.2)),  .y = To(H(0.3)), .piece = trioMiddle, .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.15)), .y = To(H(0.7)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
}

// A fireBall trio from the x where the group before it ends, at its three heights.
void StageSeventeen::FireBallTrio(double y1, double y2, double y3) {
    Put({                  .y = To(y1), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.2)),  .y = To(y2), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.15)), .y = To(y3), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
}

// The lattice, as missions 3 to 6 place it; from mission 5 on a Nimbet for one bottom log.
void StageSeventeen::Lattice(Piece bottom) {
    Put({.x = To(W(1.5)),  .y = To(H(0.3)),  .piece = Asteroid(), .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)),  .y = To(H(0.2)),  .piece = Log(),      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)),  .y = To(H(0.44)), .piece = Asteroid(), .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)),  .y = To(H(0.8)),  .piece = Log(),      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(-0.1)), .y = To(H(0.2)),  .piece = Log(),      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)),  .y = To(H(0.44)), .piece = Asteroid(), .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)),  .y = To(H(0.8)),  .piece = bottom,     .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)),  .y = To(H(0.8)),  .piece = Log(),      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(-0.1)), .y = To(H(0.2)),  .piece = Log(),      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)),  .y = To(H(0.44)), .piece = Asteroid(), .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)),  .y = To(H(0.8)),  .piece = Log(),      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Pat7WallStage and the log column before its end, six logs, as missions 1 and 2 place them.
void StageSeventeen::WallAndLogs(Step wallX, double back) {
    Form({.x = wallX, .formation = Pat7WallStage, .speed = speedXMSS});
    Put({.x = By(back), .y = To(H(0.7)),  .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({               .y = To(H(0.41)), .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({               .y = To(H(0.52)), .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({               .y = To(H(0.66)), .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({               .y = To(H(0.45)), .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({               .y = To(H(0.33)), .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Pat7WallStage and the log column around the refill Nimbet 0.1 W before its end, as missions
// 3 to 6 place them, from their own x.
void StageSeventeen::WallAndLogColumn(double wallX) {
    Form({.x = To(wallX), .formation = Pat7WallStage, .speed = speedXMSS});
    Put({.x = By(W(-0.1)), .y = To(H(0.7)),  .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.41)), .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.52)), .piece = Refill(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({                  .y = To(H(0.66)), .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.45)), .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.33)), .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.66)), .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Kept unchanged by missions 3, 4, 5 and 6.
void StageSeventeen::RexTrioFarAndVs() {
    // three Rex far to the right
    Put({.x = To(W(4)), .y = To(H(0.2)), .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({               .y = To(H(0.5)), .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({               .y = To(H(0.8)), .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // V pointing down, and V pointing up with its end taken
    Form({.x = To(W(2.6)), .formation = PatVDown, .speed = speedXMSS, .drop = true});
    Form({.x = To(W(1.5)), .formation = PatVUp,   .speed = speedXMSS});
}

// Two fireBall trios from the V's end and the chevron of wheels and fireBalls, as missions 4, 5
// and 6 place them; from mission 5 on a Nimbet for the second trio's first fireBall.
void StageSeventeen::TriosAndChevron(Piece fourth) {
    FireBallTrio(H(0.33), H(0.66), H(0.48));
    Put({                  .y = To(H(0.5)),  .piece = fourth,     .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.2)),  .y = To(H(0.4)),  .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.15)), .y = To(H(0.7)),  .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                  .y = To(H(0.33)), .piece = Wheel(),    .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.1)),  .y = To(H(0.44)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)),  .y = To(H(0.55)), .piece = Wheel(),    .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.1)),  .y = To(H(0.66)), .piece = Nimbet(),   .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)),  .y = To(H(0.55)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.1)),  .y = To(H(0.44)), .piece = Wheel(),    .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)),  .y = To(H(0.33)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
}

// The closing chain of logs and small asteroids, as missions 2 to 6 place it: faster from
// mission 3 on, with Nimbets for its first log and its unturned small asteroid from mission 5 on.
void StageSeventeen::DebrisChain(double speed, Piece first, Piece seventh) {
    Put({.x = To(W(1.3)), .y = To(H(0.15)), .piece = first,      .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.3)), .y = To(H(0.87)), .piece = Log(),      .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.4)), .y = To(H(0.65)), .piece = Asteroid(), .speed = speed, .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.34)), .piece = Log(),      .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.66)), .piece = Log(),      .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.3)), .y = To(H(0.77)), .piece = Asteroid(), .speed = speed, .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(W(0.4)), .y = To(H(0.59)), .piece = seventh,    .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.37)), .piece = Log(),      .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.8)),  .piece = Asteroid(), .speed = speed, .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
}

// One run of mission 6's staircase: five Rex 0.05 W apart at height y, the last a step lower.
void StageSeventeen::RexStairRun(Step x, double y) {
    Put({.x = x,           .y = To(y),       .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.05)),                   .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.05)),                   .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.05)),                   .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.05)), .y = By(H(0.05)), .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
}

void StageSeventeen::Level1() {
    MissionHeader(0.35, 0.35, H(0.2));
    // O1: fast wave of ironPo
    FastWave(vs.movementY_None(), vs.movementY_None(), IronPo());
    Put({.x = By(W(0.1)), .y = To(H(0.4)), .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O2: a Rex set back among them, a wall of three after it, its end taken
    Put({.x = To(W(1.7)), .y = To(H(0.5)), .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Form({.x = By(W(0.2)), .formation = Pat3WallF, .speed = speedXMSS});
    // O3: snaking run at 0.2 H and its Rex pair
    Run02H(By(W(0.1)), IronPo());
    // O4: snaking run at 0.6 H, its Rex pair set back under it
    Put({.x = By(W(0.3)),  .y = To(H(0.6)), .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = Nimbet(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = By(W(-0.5)), .y = To(H(0.7)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                  .y = To(H(0.9)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // O5: wall of seven, its end taken, and a column of logs before it
    WallAndLogs(By(W(0.35)), W(-0.5));

    RandomStep(30, H(0.2));

    // C1: snaking run at 0.2 H and its Rex pair
    Run02H(To(W(1.2)), IronPo());
    // C2: snaking run at 0.8 H and its Rex pair
    Run08H(By(W(0.4)), IronPo());
    // C3: snaking run at 0.4 H and its Rex pair
    Run04H(By(W(0.4)), By(W(0.15)));
    // C4: five logs over the first runs
    Put({.x = To(W(1.6)), .y = To(H(0.15)), .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(W(1.9)), .y = To(H(0.87)), .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(W(2.3)), .y = To(H(0.65)), .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(W(2.5)), .y = To(H(0.34)), .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(W(2.3)), .y = To(H(0.75)), .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    MissionEnd();
}

void StageSeventeen::Level2() {
    MissionHeader(0.3, 0.35, H(0.2));
    // O1: fast wave of ironPo
    FastWave(vs.movementY_None(), vs.movementY_None(), IronPo());
    Put({.x = By(W(0.1)), .y = To(H(0.4)), .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O2: three Rex set back among them, a wall of three after them, its end taken
    RexTrioAndWall(W(1.7));
    // O3: snaking run at 0.2 H and its Rex pair
    Run02H(To(W(2.1)), IronPo());
    // O4: broken snaking run at 0.6 H, its fourth ironPo set back, and its Rex pair
    Run06HSetBack();
    // O5: line of small asteroids and logs
    Put({.x = To(W(2.5)), .y = To(H(0.3)),  .piece = Asteroid(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.2)),  .piece = Log(),      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.44)), .piece = Asteroid(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.8)),  .piece = Log(),      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O6: wall of seven on the line's start, its end taken, and a column of logs before it
    WallAndLogs(To(W(2.5)), W(-0.2));
    Put({.y = To(H(0.66)), .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O7: V pointing down, and V pointing up with its end taken
    Form({.x = To(W(3.1)), .formation = PatVDown, .speed = speedXMSS, .drop = true});
    Form({.x = To(W(2)),   .formation = PatVUp,   .speed = speedXMSS});

    RandomStep(35, H(0.2));

    C1ToC2();
    // C3: snaking run at 0.4 H and its Rex pair
    Run04H(To(W(2.8)), By(W(0.15)));
    // C4: chain of logs and small asteroids
    DebrisChain(speedXMSS, Log(), Asteroid());
    // C5: V pointing up
    Form({.x = To(W(2.2)), .formation = PatVUp, .speed = speedXMSS, .drop = true});
    MissionEnd();
}

void StageSeventeen::Level3() {
    MissionHeader(0.3, 0.35, H(0.2));
    O1ToO3();
    // O4: broken snaking run at 0.6 H, its fourth ironPo set back, and its Rex pair
    Run06HSetBack();
    // O5: lattice of logs and small asteroids
    Lattice(Log());
    // O6: wall of seven, its end taken, and a column of logs around the refill Nimbet before it
    WallAndLogColumn(W(1.8));
    // O7: two Rex on the column
    Put({.y = To(H(0.45)), .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.y = To(H(0.6)),  .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    RexTrioFarAndVs();

    RandomStep(35, H(0.2));

    C1ToC2();
    // C3: snake-shoot grid at the pair
    Form({.formation = PatNoASnakeShoot, .speed = speedXMSS, .drop = true});
    C4ToC5();
    // C6: V pointing up with its end taken, V pointing down from it, and a diagonal of five Rex
    Form({.x = To(W(2)),   .formation = PatVUp,            .speed = speedXMSS});
    Form({                 .formation = PatVDown,          .speed = speedXMSS,    .drop = true});
    Form({.x = To(W(1.7)), .formation = PatNoAFullHDiag2M, .speed = vs.speedXM(), .drop = true});
    MissionEnd();
}

void StageSeventeen::Level4() {
    MissionHeader(0.25, 0.3, H(0.2));
    O1ToO3();
    // O4: fireBall trio from the Rex pair
    FireBallTrio(H(0.7), H(0.4), H(0.6));
    // O5: tight snaking run at 0.6 H and its Rex pair, a fireBall trio from it
    Run06HTight(IronPo(), FireBall());
    // O6: lattice of logs and small asteroids
    Lattice(Log());
    // O7: wall of seven, its end taken, and a column of logs around the refill Nimbet before it
    WallAndLogColumn(W(1.4));
    // O8: slow diagonal of five Rex
    Form({.x = To(W(1.2)), .formation = PatNoAFullHDiag2M, .speed = vs.speedXS(), .drop = true});
    RexTrioFarAndVs();
    // O10: two fireBall trios from the V's end, then a chevron of wheels and fireBalls
    TriosAndChevron(FireBall());

    RandomStep(40, H(0.2));

    C1ToC2();
    // C3: snake-shoot grid set back from the pair
    Form({.x = By(W(-0.4)), .formation = PatNoASnakeShoot, .speed = speedXMSS, .drop = true});
    C4ToC5();
    C6ToC7();
    MissionEnd();
}

void StageSeventeen::Level5() {
    MissionHeader(0.25, 0.27, H(0.2));
    O1ToO9();

    RandomStep(45, H(0.2));

    C1ToC7();
    MissionEnd();
}

void StageSeventeen::Level6() {
    MissionHeader(0.25, 0.27, H(0.2));
    O1ToO9();
    // O10: scatters of ironPo and of Rex, the second's end taken, and a very fast Nimbet far beyond
    Form({.x = To(W(2)),   .formation = PatNoAScattered1, .speed = vs.speedXL(), .drop = true});
    Form({.x = To(W(1.6)), .formation = PatNoAScattered2, .speed = vs.speedXL()});
    Put({.x = By(W(8)), .y = To(H(0.2)), .piece = Nimbet(), .speed = vs.speedXExL() * 2.7, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});

    RandomStep(55, H(0.2));

    C1ToC7();
    // C8: staircase of five runs of five Rex, each run's last a step lower
    RexStairRun(To(W(2)), H(0.5));
    RexStairRun(Keep, H(0.2));
    RexStairRun(Keep, H(0.7));
    RexStairRun(Keep, H(0.4));
    RexStairRun(Keep, H(0.85));
    MissionEnd();
}

// clang-format on
