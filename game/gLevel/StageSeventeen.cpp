#include "gLevel/StageSeventeen.h"

// clang-format off

// Kept unchanged by missions 5 and 6.
void StageSeventeen::O2ToO9() {
    // O2: three Rex at one x, a wall of three after them, its end taken
    Put({.x = To(W(1.4)), .y = To(H(0.5)),  .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                 .y = To(H(0.23)), .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                 .y = To(H(0.8)),  .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Form({.x = By(W(0.2)), .formation = Pat3WallF, .speed = speedXMSS});
    // O3: snaking run at 0.2 H with a second Nimbet, its Rex pair and a fireBall trio
    Put({.x = To(W(2.1)),  .y = To(H(0.2)), .piece = IronPo(),   .speed = speedXMSS,      .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(),   .speed = speedXMSS,      .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = Nimbet(),   .speed = speedXMSS,      .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(),   .speed = speedXMSS,      .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = Nimbet(),   .speed = speedXMSS,      .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.25)), .y = To(H(0.3)), .piece = Rex(),      .speed = speedXMSS,      .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                  .y = To(H(0.5)), .piece = Rex(),      .speed = speedXMSS,      .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                  .y = To(H(0.7)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.2)),  .y = To(H(0.4)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.15)), .y = To(H(0.6)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O4: tight snaking run at 0.6 H with a second Nimbet, its Rex pair and a trio round a Nimbet
    O4Of4(Nimbet(), Nimbet());
    // O5: lattice of logs and small asteroids, a Nimbet in its bottom lane
    O5(Nimbet());
    // O6: wall of seven, its end taken, and a column of logs around the refill Nimbet before it
    Form({.x = To(W(1.4)), .formation = Pat7WallStage, .speed = speedXMSS});
    Put({.x = By(W(-0.1)), .y = To(H(0.7)),  .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.41)), .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.52)), .piece = Refill(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({                  .y = To(H(0.66)), .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.45)), .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.33)), .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.66)), .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.52)), .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.48)), .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O7: slow diagonal of five Rex, three Rex far to the right
    Form({.x = To(W(1.2)), .formation = PatNoAFullHDiag2M, .speed = vs.speedXS(), .drop = true});
    Put({.x = To(W(4)), .y = To(H(0.2)), .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({               .y = To(H(0.5)), .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({               .y = To(H(0.8)), .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // O8: V pointing down, and V pointing up with its end taken
    Form({.x = To(W(2.6)), .formation = PatVDown, .speed = speedXMSS, .drop = true});
    Form({.x = To(W(1.5)), .formation = PatVUp,   .speed = speedXMSS});
    // O9: fireBalls from the V's end round a Nimbet, then a chevron of wheels and fireBalls
    Put({                  .y = To(H(0.33)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.2)),  .y = To(H(0.66)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.15)), .y = To(H(0.48)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                  .y = To(H(0.5)),  .piece = Nimbet(),   .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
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

// Kept unchanged by missions 5 and 6.
void StageSeventeen::C1ToC7() {
    O3(W(1.2));
    // C2: snaking run at 0.8 H with the refill Nimbet, and its Rex pair
    C2(Refill());
    // C3: snake-shoot grid set back from the pair
    Form({.x = By(W(-0.4)), .formation = PatNoASnakeShoot, .speed = speedXMSS, .drop = true});
    C4();
    // C5: fast chain of logs and small asteroids with two Nimbets
    Put({.x = To(W(1.3)), .y = To(H(0.15)), .piece = Nimbet(),   .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.3)), .y = To(H(0.87)), .piece = Log(),      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.4)), .y = To(H(0.65)), .piece = Asteroid(), .speed = speedXLSS, .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.34)), .piece = Log(),      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.66)), .piece = Log(),      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.3)), .y = To(H(0.77)), .piece = Asteroid(), .speed = speedXLSS, .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(W(0.4)), .y = To(H(0.59)), .piece = Nimbet(),   .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.37)), .piece = Log(),      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.8)),  .piece = Asteroid(), .speed = speedXLSS, .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    C6ToC7();
}

// Kept unchanged by missions 3 and 4.
void StageSeventeen::O1ToO3() {
    // O1: fast wave of ironPo weaving in turn, a Nimbet at its end
    Put({.x = To(W(1.2)),  .y = To(H(0.2)),  .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.2)),  .y = To(H(0.5)),  .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.2)),  .y = To(H(0.5)),  .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.05)), .y = To(H(0.7)),  .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)),  .y = To(H(0.85)), .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.2)),  .y = To(H(0.3)),  .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.15)), .y = To(H(0.15)), .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.1)),  .y = To(H(0.4)),  .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    // O2: three Rex at one x, a wall of three after them, its end taken
    Put({.x = To(W(1.4)), .y = To(H(0.5)),  .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                 .y = To(H(0.23)), .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                 .y = To(H(0.8)),  .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Form({.x = By(W(0.2)), .formation = Pat3WallF, .speed = speedXMSS});
    O3(W(2.1));
}

// Kept unchanged by missions 3 and 4.
void StageSeventeen::C4ToC5() {
    C4();
    // C5: fast chain of logs and small asteroids
    C5(speedXLSS);
}

// Kept unchanged by missions 2, 3 and 4.
void StageSeventeen::C1ToC2() {
    O3(W(1.2));
    // C2: snaking run at 0.8 H and its Rex pair
    C2(IronPo());
}

// Kept unchanged by missions 1 and 2.
void StageSeventeen::O1() {
    // O1: fast wave of ironPo
    Put({.x = To(W(1.2)),  .y = To(H(0.2)),  .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)),  .y = To(H(0.5)),  .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)),  .y = To(H(0.5)),  .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.05)), .y = To(H(0.7)),  .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)),  .y = To(H(0.85)), .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)),  .y = To(H(0.3)),  .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.15)), .y = To(H(0.15)), .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)),  .y = To(H(0.4)),  .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Kept unchanged by missions 2 and 3.
void StageSeventeen::O4() {
    // O4: broken snaking run at 0.6 H, its fourth ironPo set back, and its Rex pair
    Put({.x = To(W(3)),    .y = To(H(0.6)), .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(-0.5)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = Nimbet(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.2)),  .y = To(H(0.7)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                  .y = To(H(0.9)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
}

// Kept unchanged by missions 3, 4, 5 and 6.
void StageSeventeen::C4() {
    // C4: snaking run at 0.4 H split by a jump back, and its Rex pair
    Put({.x = To(W(2.8)),  .y = To(H(0.4)), .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = To(W(1.2)),                   .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = Nimbet(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.25)), .y = To(H(0.5)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                  .y = To(H(0.8)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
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

// As missions 3, 4, 5 and 6 place it, with the values that change between them.
void StageSeventeen::O5(Piece piece) {
    Put({.x = To(W(1.5)),  .y = To(H(0.3)),  .piece = Asteroid(), .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)),  .y = To(H(0.2)),  .piece = Log(),      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)),  .y = To(H(0.44)), .piece = Asteroid(), .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)),  .y = To(H(0.8)),  .piece = Log(),      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(-0.1)), .y = To(H(0.2)),  .piece = Log(),      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)),  .y = To(H(0.44)), .piece = Asteroid(), .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)),  .y = To(H(0.8)),  .piece = piece,      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)),  .y = To(H(0.8)),  .piece = Log(),      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(-0.1)), .y = To(H(0.2)),  .piece = Log(),      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)),  .y = To(H(0.44)), .piece = Asteroid(), .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.1)),  .y = To(H(0.8)),  .piece = Log(),      .speed = speedXLSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// As missions 4, 5 and 6 place it, with the values that change between them.
void StageSeventeen::O4Of4(Piece piece, Piece piece2) {
    Put({.x = To(W(2)),    .y = To(H(0.6)), .piece = IronPo(),   .speed = speedXMSS,      .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.1)),                   .piece = IronPo(),   .speed = speedXMSS,      .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.1)),                   .piece = piece,      .speed = speedXMSS,      .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.1)),                   .piece = IronPo(),   .speed = speedXMSS,      .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.1)),                   .piece = Nimbet(),   .speed = speedXMSS,      .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.1)),  .y = To(H(0.7)), .piece = Rex(),      .speed = speedXMSS,      .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                  .y = To(H(0.9)), .piece = Rex(),      .speed = speedXMSS,      .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                  .y = To(H(0.7)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.2)),  .y = To(H(0.3)), .piece = piece2,     .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.15)), .y = To(H(0.7)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
}

// As missions 2, 3 and 4 place it, with the values that change between them.
void StageSeventeen::C5(double speed) {
    Put({.x = To(W(1.3)), .y = To(H(0.15)), .piece = Log(),      .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.3)), .y = To(H(0.87)), .piece = Log(),      .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.4)), .y = To(H(0.65)), .piece = Asteroid(), .speed = speed, .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.34)), .piece = Log(),      .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.66)), .piece = Log(),      .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.3)), .y = To(H(0.77)), .piece = Asteroid(), .speed = speed, .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(W(0.4)), .y = To(H(0.59)), .piece = Asteroid(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.37)), .piece = Log(),      .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.8)),  .piece = Asteroid(), .speed = speed, .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
}

// As missions 2, 3, 4, 5 and 6 place it, with the values that change between them.
void StageSeventeen::C2(Piece piece) {
    Put({.x = To(W(2)),    .y = To(H(0.8)), .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = piece,    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = Nimbet(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.25)), .y = To(H(0.8)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                  .y = To(H(0.9)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
}

// As missions 1, 2, 3, 4, 5 and 6 place it, with the values that change between them.
void StageSeventeen::O3(double x) {
    Put({.x = To(x),       .y = To(H(0.2)), .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = Nimbet(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.25)), .y = To(H(0.3)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                  .y = To(H(0.5)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
}

void StageSeventeen::Level1() {
    MissionHeader(0.35, 0.35, H(0.2));
    O1();
    // O2: a Rex set back among them, a wall of three after it, its end taken
    Put({.x = To(W(1.7)), .y = To(H(0.5)), .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Form({.x = By(W(0.2)), .formation = Pat3WallF, .speed = speedXMSS});
    // O3: snaking run at 0.2 H and its Rex pair
    Put({.x = By(W(0.1)),  .y = To(H(0.2)), .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = Nimbet(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.25)), .y = To(H(0.3)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                  .y = To(H(0.5)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // O4: snaking run at 0.6 H, its Rex pair set back under it
    Put({.x = By(W(0.3)),  .y = To(H(0.6)), .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = Nimbet(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = By(W(-0.5)), .y = To(H(0.7)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                  .y = To(H(0.9)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // O5: wall of seven, its end taken, and a column of logs before it
    Form({.x = By(W(0.35)), .formation = Pat7WallStage, .speed = speedXMSS});
    Put({.x = By(W(-0.5)), .y = To(H(0.7)),  .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.41)), .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.52)), .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.66)), .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.45)), .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.33)), .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});

    RandomStep(30, H(0.2));

    O3(W(1.2));
    // C2: snaking run at 0.8 H and its Rex pair
    Put({.x = By(W(0.4)),  .y = To(H(0.8)), .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = Nimbet(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.25)), .y = To(H(0.8)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                  .y = To(H(0.9)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // C3: snaking run at 0.4 H and its Rex pair
    Put({.x = By(W(0.4)),  .y = To(H(0.4)), .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = Nimbet(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.25)), .y = To(H(0.5)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                  .y = To(H(0.8)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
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
    O1();
    // O2: three Rex set back among them, a wall of three after them, its end taken
    Put({.x = To(W(1.7)), .y = To(H(0.5)),  .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                 .y = To(H(0.23)), .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                 .y = To(H(0.8)),  .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Form({.x = By(W(0.2)), .formation = Pat3WallF, .speed = speedXMSS});
    O3(W(2.1));
    O4();
    // O5: line of small asteroids and logs
    Put({.x = To(W(2.5)), .y = To(H(0.3)),  .piece = Asteroid(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.2)),  .piece = Log(),      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.44)), .piece = Asteroid(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(W(0.2)), .y = To(H(0.8)),  .piece = Log(),      .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O6: wall of seven on the line's start, its end taken, and a column of logs before it
    Form({.x = To(W(2.5)), .formation = Pat7WallStage, .speed = speedXMSS});
    Put({.x = By(W(-0.2)), .y = To(H(0.7)),  .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.41)), .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.52)), .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.66)), .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.45)), .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.33)), .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.66)), .piece = Log(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O7: V pointing down, and V pointing up with its end taken
    Form({.x = To(W(3.1)), .formation = PatVDown, .speed = speedXMSS, .drop = true});
    Form({.x = To(W(2)),   .formation = PatVUp,   .speed = speedXMSS});

    RandomStep(35, H(0.2));

    C1ToC2();
    // C3: snaking run at 0.4 H and its Rex pair
    Put({.x = To(W(2.8)),  .y = To(H(0.4)), .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = IronPo(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.15)),                  .piece = Nimbet(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.25)), .y = To(H(0.5)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                  .y = To(H(0.8)), .piece = Rex(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // C4: chain of logs and small asteroids
    C5(speedXMSS);
    // C5: V pointing up
    Form({.x = To(W(2.2)), .formation = PatVUp, .speed = speedXMSS, .drop = true});
    MissionEnd();
}

void StageSeventeen::Level3() {
    MissionHeader(0.3, 0.35, H(0.2));
    O1ToO3();
    O4();
    // O5: lattice of logs and small asteroids
    O5(Log());
    // O6: wall of seven, its end taken, and a column of logs around the refill Nimbet before it
    Form({.x = To(W(1.8)), .formation = Pat7WallStage, .speed = speedXMSS});
    Put({.x = By(W(-0.1)), .y = To(H(0.7)),  .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.41)), .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.52)), .piece = Refill(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({                  .y = To(H(0.66)), .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.45)), .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.33)), .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.66)), .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O7: two Rex on the column, three Rex far to the right
    Put({               .y = To(H(0.45)), .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({               .y = To(H(0.6)),  .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = To(W(4)), .y = To(H(0.2)),  .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({               .y = To(H(0.5)),  .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({               .y = To(H(0.8)),  .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // O8: V pointing down, and V pointing up with its end taken
    Form({.x = To(W(2.6)), .formation = PatVDown, .speed = speedXMSS, .drop = true});
    Form({.x = To(W(1.5)), .formation = PatVUp,   .speed = speedXMSS});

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
    Put({                  .y = To(H(0.7)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.2)),  .y = To(H(0.4)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.15)), .y = To(H(0.6)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O5: tight snaking run at 0.6 H and its Rex pair, a fireBall trio from it
    O4Of4(IronPo(), FireBall());
    // O6: lattice of logs and small asteroids
    O5(Log());
    // O7: wall of seven, its end taken, and a column of logs around the refill Nimbet before it
    Form({.x = To(W(1.4)), .formation = Pat7WallStage, .speed = speedXMSS});
    Put({.x = By(W(-0.1)), .y = To(H(0.7)),  .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.41)), .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.52)), .piece = Refill(), .speed = speedXMSS, .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({                  .y = To(H(0.66)), .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.45)), .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.33)), .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                  .y = To(H(0.66)), .piece = Log(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O8: slow diagonal of five Rex, three Rex far to the right
    Form({.x = To(W(1.2)), .formation = PatNoAFullHDiag2M, .speed = vs.speedXS(), .drop = true});
    Put({.x = To(W(4)), .y = To(H(0.2)), .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({               .y = To(H(0.5)), .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({               .y = To(H(0.8)), .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // O9: V pointing down, and V pointing up with its end taken
    Form({.x = To(W(2.6)), .formation = PatVDown, .speed = speedXMSS, .drop = true});
    Form({.x = To(W(1.5)), .formation = PatVUp,   .speed = speedXMSS});
    // O10: two fireBall trios from the V's end, then a chevron of wheels and fireBalls
    Put({                  .y = To(H(0.33)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.2)),  .y = To(H(0.66)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.15)), .y = To(H(0.48)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                  .y = To(H(0.5)),  .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.2)),  .y = To(H(0.4)),  .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.15)), .y = To(H(0.7)),  .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({                  .y = To(H(0.33)), .piece = Wheel(),    .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.1)),  .y = To(H(0.44)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)),  .y = To(H(0.55)), .piece = Wheel(),    .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.1)),  .y = To(H(0.66)), .piece = Nimbet(),   .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)),  .y = To(H(0.55)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.1)),  .y = To(H(0.44)), .piece = Wheel(),    .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)),  .y = To(H(0.33)), .piece = FireBall(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});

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
    // O1: fast wave weaving in turn with a Nimbet inside, a Nimbet at its end
    Put({.x = To(W(1.2)),  .y = To(H(0.2)),  .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.2)),  .y = To(H(0.5)),  .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.2)),  .y = To(H(0.5)),  .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.05)), .y = To(H(0.7)),  .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)),  .y = To(H(0.85)), .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.2)),  .y = To(H(0.3)),  .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.15)), .y = To(H(0.15)), .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.1)),  .y = To(H(0.4)),  .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    O2ToO9();

    RandomStep(45, H(0.2));

    C1ToC7();
    MissionEnd();
}

void StageSeventeen::Level6() {
    MissionHeader(0.25, 0.27, H(0.2));
    // O1: fast wave weaving in turn with a Nimbet inside, a Nimbet at its end
    Put({                                    .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.2)),  .y = To(H(0.5)),  .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.2)),  .y = To(H(0.5)),  .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.05)), .y = To(H(0.7)),  .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.1)),  .y = To(H(0.85)), .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.2)),  .y = To(H(0.3)),  .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(W(0.15)), .y = To(H(0.15)), .piece = IronPo(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(W(0.1)),  .y = To(H(0.4)),  .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    O2ToO9();
    // O10: scatters of ironPo and of Rex, the second's end taken, and a very fast Nimbet far beyond
    Form({.x = To(W(2)),   .formation = PatNoAScattered1, .speed = vs.speedXL(), .drop = true});
    Form({.x = To(W(1.6)), .formation = PatNoAScattered2, .speed = vs.speedXL()});
    Put({.x = By(W(8)), .y = To(H(0.2)), .piece = Nimbet(), .speed = vs.speedXExL() * 2.7, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});

    RandomStep(55, H(0.2));

    C1ToC7();
    // C8: staircase of five runs of five Rex, each run's last a step lower
    Put({.x = To(W(2)),    .y = To(H(0.5)),  .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.05)),                   .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.05)),                   .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.05)),                   .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.05)), .y = By(H(0.05)), .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                  .y = To(H(0.2)),  .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.05)),                   .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.05)),                   .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.05)),                   .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.05)), .y = By(H(0.05)), .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                  .y = To(H(0.7)),  .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.05)),                   .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.05)),                   .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.05)),                   .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.05)), .y = By(H(0.05)), .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                  .y = To(H(0.4)),  .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.05)),                   .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.05)),                   .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.05)),                   .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.05)), .y = By(H(0.05)), .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                  .y = To(H(0.85)), .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.05)),                   .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.05)),                   .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.05)),                   .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(W(0.05)), .y = By(H(0.05)), .piece = Rex(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    MissionEnd();
}

// clang-format on
