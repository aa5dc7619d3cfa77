#include "gLevel/StageSeventeen.h"

void StageSeventeen::Header(double a, double b) {
    MissionHeader(a, b);
    // The base leaves the cursor y alone; this planet starts near the top.
    currentObsY = H(0.2);
}

void StageSeventeen::RandomSegment(int32_t length) {
    RandomStep(length);
    // The base puts x back at 1.2 W; the closing also starts again near the top.
    currentObsY = H(0.2);
}

double StageSeventeen::MoveX(Step x) {
    currentObsX = x.set ? x.value : currentObsX + x.value;
    return currentObsX;
}

void StageSeventeen::Put(Step x, Step y, Piece piece, double speed, double rotation,
                         int32_t movement) {
    MoveX(x);
    Place(y.set ? y.value : currentObsY + y.value, piece.kind, piece.poolNumber, speed, rotation,
          movement);
}

// clang-format off

void StageSeventeen::Level1() {
    Header(0.35, 0.35);
    // O1: fast wave of ironPo
    Put(To(W(1.2)),   To(H(0.2)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.5)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.5)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.05)),  To(H(0.7)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.85)),  IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.3)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.15)),  To(H(0.15)),  IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.4)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    // O2: a Rex set back among them, a wall of three after it, its end taken
    Put(To(W(1.7)),   To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    currentObsX = ps->Pat3WallF(obsCount, MoveX(By(W(0.2))), speedXMSS);  ++_alienCount;
    // O3: snaking run at 0.2 H and its Rex pair
    Put(By(W(0.1)),   To(H(0.2)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.25)),  To(H(0.3)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // O4: snaking run at 0.6 H, its Rex pair set back under it
    Put(By(W(0.3)),   To(H(0.6)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(-0.5)),  To(H(0.7)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.9)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // O5: wall of seven, its end taken, and a column of logs before it
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(By(W(0.35))), speedXMSS);  ++_alienCount;
    Put(By(W(-0.5)),  To(H(0.7)),   Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.41)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.52)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.66)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.45)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.33)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());

    RandomSegment(30);

    // C1: snaking run at 0.2 H and its Rex pair
    Put(To(W(1.2)),   To(H(0.2)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.25)),  To(H(0.3)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C2: snaking run at 0.8 H and its Rex pair
    Put(By(W(0.4)),   To(H(0.8)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.25)),  To(H(0.8)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.9)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C3: snaking run at 0.4 H and its Rex pair
    Put(By(W(0.4)),   To(H(0.4)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.25)),  To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.8)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C4: five logs over the first runs
    Put(To(W(1.6)),   To(H(0.15)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(To(W(1.9)),   To(H(0.87)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(To(W(2.3)),   To(H(0.65)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(To(W(2.5)),   To(H(0.34)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(To(W(2.3)),   To(H(0.75)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    MissionEnd();
}

void StageSeventeen::Level2() {
    Header(0.3, 0.35);
    // O1: fast wave of ironPo
    Put(To(W(1.2)),   To(H(0.2)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.5)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.5)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.05)),  To(H(0.7)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.85)),  IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.3)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.15)),  To(H(0.15)),  IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.4)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    // O2: three Rex set back among them, a wall of three after them, its end taken
    Put(To(W(1.7)),   To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.23)),  Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.8)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    currentObsX = ps->Pat3WallF(obsCount, MoveX(By(W(0.2))), speedXMSS);  ++_alienCount;
    // O3: snaking run at 0.2 H and its Rex pair
    Put(To(W(2.1)),   To(H(0.2)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.25)),  To(H(0.3)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // O4: broken snaking run at 0.6 H, its fourth ironPo set back, and its Rex pair
    Put(To(W(3)),     To(H(0.6)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(-0.5)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.2)),   To(H(0.7)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.9)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // O5: line of small asteroids and logs
    Put(To(W(2.5)),   To(H(0.3)),   Asteroid(),   speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.2)),   Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.44)),  Asteroid(),   speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.8)),   Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    // O6: wall of seven on the line's start, its end taken, and a column of logs before it
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(To(W(2.5))), speedXMSS);  ++_alienCount;
    Put(By(W(-0.2)),  To(H(0.7)),   Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.41)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.52)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.66)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.45)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.33)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.66)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    // O7: V pointing down, and V pointing up with its end taken
    ps->PatVDown(obsCount, MoveX(To(W(3.1))), speedXMSS);  ++_alienCount;
    currentObsX = ps->PatVUp(obsCount, MoveX(To(W(2))), speedXMSS);  ++_alienCount;

    RandomSegment(35);

    // C1: snaking run at 0.2 H and its Rex pair
    Put(To(W(1.2)),   To(H(0.2)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.25)),  To(H(0.3)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C2: snaking run at 0.8 H and its Rex pair
    Put(To(W(2)),     To(H(0.8)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.25)),  To(H(0.8)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.9)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C3: snaking run at 0.4 H and its Rex pair
    Put(To(W(2.8)),   To(H(0.4)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.25)),  To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.8)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C4: chain of logs and small asteroids
    Put(To(W(1.3)),   To(H(0.15)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.3)),   To(H(0.87)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.4)),   To(H(0.65)),  Asteroid(),   speedXMSS,       vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.34)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.66)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.3)),   To(H(0.77)),  Asteroid(),   speedXMSS,       vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.4)),   To(H(0.59)),  Asteroid(),   speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.37)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.8)),   Asteroid(),   speedXMSS,       vs.rotateL(),  vs.movementY_None());
    // C5: V pointing up
    ps->PatVUp(obsCount, MoveX(To(W(2.2))), speedXMSS);  ++_alienCount;
    MissionEnd();
}

void StageSeventeen::Level3() {
    Header(0.3, 0.35);
    // O1: fast wave of ironPo weaving in turn, a Nimbet at its end
    Put(To(W(1.2)),   To(H(0.2)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.2)),   To(H(0.5)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.2)),   To(H(0.5)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.05)),  To(H(0.7)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.85)),  IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.2)),   To(H(0.3)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.15)),  To(H(0.15)),  IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.1)),   To(H(0.4)),   Nimbet(),     vs.speedXExL(),  vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    // O2: three Rex at one x, a wall of three after them, its end taken
    Put(To(W(1.4)),   To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.23)),  Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.8)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    currentObsX = ps->Pat3WallF(obsCount, MoveX(By(W(0.2))), speedXMSS);  ++_alienCount;
    // O3: snaking run at 0.2 H and its Rex pair
    Put(To(W(2.1)),   To(H(0.2)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.25)),  To(H(0.3)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // O4: broken snaking run at 0.6 H, its fourth ironPo set back, and its Rex pair
    Put(To(W(3)),     To(H(0.6)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(-0.5)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.2)),   To(H(0.7)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.9)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // O5: lattice of logs and small asteroids
    Put(To(W(1.5)),   To(H(0.3)),   Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.2)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.44)),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.8)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(-0.1)),  To(H(0.2)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.44)),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.8)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.8)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(-0.1)),  To(H(0.2)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.44)),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.8)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    // O6: wall of seven, its end taken, and a column of logs around the refill Nimbet before it
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(To(W(1.8))), speedXMSS);  ++_alienCount;
    Put(By(W(-0.1)),  To(H(0.7)),   Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.41)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.52)),  Refill(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());
    Put(Keep,         To(H(0.66)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.45)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.33)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.66)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    // O7: two Rex on the column, three Rex far to the right
    Put(Keep,         To(H(0.45)),  Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.6)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(To(W(4)),     To(H(0.2)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.8)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // O8: V pointing down, and V pointing up with its end taken
    ps->PatVDown(obsCount, MoveX(To(W(2.6))), speedXMSS);  ++_alienCount;
    currentObsX = ps->PatVUp(obsCount, MoveX(To(W(1.5))), speedXMSS);  ++_alienCount;

    RandomSegment(35);

    // C1: snaking run at 0.2 H and its Rex pair
    Put(To(W(1.2)),   To(H(0.2)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.25)),  To(H(0.3)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C2: snaking run at 0.8 H and its Rex pair
    Put(To(W(2)),     To(H(0.8)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.25)),  To(H(0.8)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.9)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C3: snake-shoot grid at the pair
    ps->PatNoASnakeShoot(obsCount, currentObsX, speedXMSS);
    // C4: snaking run at 0.4 H split by a jump back, and its Rex pair
    Put(To(W(2.8)),   To(H(0.4)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(To(W(1.2)),   Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.25)),  To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.8)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C5: fast chain of logs and small asteroids
    Put(To(W(1.3)),   To(H(0.15)),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.3)),   To(H(0.87)),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.4)),   To(H(0.65)),  Asteroid(),   speedXLSS,       vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.34)),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.66)),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.3)),   To(H(0.77)),  Asteroid(),   speedXLSS,       vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.4)),   To(H(0.59)),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.37)),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.8)),   Asteroid(),   speedXLSS,       vs.rotateL(),  vs.movementY_None());
    // C6: V pointing up with its end taken, V pointing down from it, and a diagonal of five Rex
    currentObsX = ps->PatVUp(obsCount, MoveX(To(W(2))), speedXMSS);  ++_alienCount;
    ps->PatVDown(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    ps->PatNoAFullHDiag2M(obsCount, MoveX(To(W(1.7))), vs.speedXM());
    MissionEnd();
}

void StageSeventeen::Level4() {
    Header(0.25, 0.3);
    // O1: fast wave of ironPo weaving in turn, a Nimbet at its end
    Put(To(W(1.2)),   To(H(0.2)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.2)),   To(H(0.5)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.2)),   To(H(0.5)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.05)),  To(H(0.7)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.85)),  IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.2)),   To(H(0.3)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.15)),  To(H(0.15)),  IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.1)),   To(H(0.4)),   Nimbet(),     vs.speedXExL(),  vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    // O2: three Rex at one x, a wall of three after them, its end taken
    Put(To(W(1.4)),   To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.23)),  Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.8)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    currentObsX = ps->Pat3WallF(obsCount, MoveX(By(W(0.2))), speedXMSS);  ++_alienCount;
    // O3: snaking run at 0.2 H and its Rex pair
    Put(To(W(2.1)),   To(H(0.2)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.25)),  To(H(0.3)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // O4: fireBall trio from the Rex pair
    Put(Keep,         To(H(0.7)),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.2)),   To(H(0.4)),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.15)),  To(H(0.6)),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    // O5: tight snaking run at 0.6 H and its Rex pair, a fireBall trio from it
    Put(To(W(2)),     To(H(0.6)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.1)),   Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.1)),   Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.1)),   Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.1)),   Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.1)),   To(H(0.7)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.9)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.7)),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.2)),   To(H(0.3)),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.15)),  To(H(0.7)),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    // O6: lattice of logs and small asteroids
    Put(To(W(1.5)),   To(H(0.3)),   Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.2)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.44)),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.8)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(-0.1)),  To(H(0.2)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.44)),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.8)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.8)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(-0.1)),  To(H(0.2)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.44)),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.8)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    // O7: wall of seven, its end taken, and a column of logs around the refill Nimbet before it
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(To(W(1.4))), speedXMSS);  ++_alienCount;
    Put(By(W(-0.1)),  To(H(0.7)),   Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.41)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.52)),  Refill(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());
    Put(Keep,         To(H(0.66)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.45)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.33)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.66)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    // O8: slow diagonal of five Rex, three Rex far to the right
    ps->PatNoAFullHDiag2M(obsCount, MoveX(To(W(1.2))), vs.speedXS());
    Put(To(W(4)),     To(H(0.2)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.8)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // O9: V pointing down, and V pointing up with its end taken
    ps->PatVDown(obsCount, MoveX(To(W(2.6))), speedXMSS);  ++_alienCount;
    currentObsX = ps->PatVUp(obsCount, MoveX(To(W(1.5))), speedXMSS);  ++_alienCount;
    // O10: two fireBall trios from the V's end, then a chevron of wheels and fireBalls
    Put(Keep,         To(H(0.33)),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.2)),   To(H(0.66)),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.15)),  To(H(0.48)),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(Keep,         To(H(0.5)),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.2)),   To(H(0.4)),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.15)),  To(H(0.7)),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(Keep,         To(H(0.33)),  Wheel(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.1)),   To(H(0.44)),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.55)),  Wheel(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.1)),   To(H(0.66)),  Nimbet(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(By(W(0.1)),   To(H(0.55)),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.1)),   To(H(0.44)),  Wheel(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.33)),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());

    RandomSegment(40);

    // C1: snaking run at 0.2 H and its Rex pair
    Put(To(W(1.2)),   To(H(0.2)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.25)),  To(H(0.3)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C2: snaking run at 0.8 H and its Rex pair
    Put(To(W(2)),     To(H(0.8)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.25)),  To(H(0.8)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.9)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C3: snake-shoot grid set back from the pair
    ps->PatNoASnakeShoot(obsCount, MoveX(By(W(-0.4))), speedXMSS);
    // C4: snaking run at 0.4 H split by a jump back, and its Rex pair
    Put(To(W(2.8)),   To(H(0.4)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(To(W(1.2)),   Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.25)),  To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.8)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C5: fast chain of logs and small asteroids
    Put(To(W(1.3)),   To(H(0.15)),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.3)),   To(H(0.87)),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.4)),   To(H(0.65)),  Asteroid(),   speedXLSS,       vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.34)),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.66)),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.3)),   To(H(0.77)),  Asteroid(),   speedXLSS,       vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.4)),   To(H(0.59)),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.37)),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.8)),   Asteroid(),   speedXLSS,       vs.rotateL(),  vs.movementY_None());
    // C6: V pointing up with its end taken, V pointing down from it, and a diagonal of five Rex
    currentObsX = ps->PatVUp(obsCount, MoveX(To(W(1.8))), speedXMSS);  ++_alienCount;
    ps->PatVDown(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    ps->PatNoAFullHDiag2M(obsCount, MoveX(To(W(1.7))), vs.speedXM());
    // C7: the fastest scatter, of ironPo, a screen width on
    ps->PatNoAScattered1(obsCount, MoveX(By(W(1))), vs.speedXExL() * 1.25);
    MissionEnd();
}

void StageSeventeen::Level5() {
    Header(0.25, 0.27);
    // O1: fast wave weaving in turn with a Nimbet inside, a Nimbet at its end
    Put(To(W(1.2)),   To(H(0.2)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.2)),   To(H(0.5)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.2)),   To(H(0.5)),   Nimbet(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.05)),  To(H(0.7)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.85)),  IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.2)),   To(H(0.3)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.15)),  To(H(0.15)),  IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.1)),   To(H(0.4)),   Nimbet(),     vs.speedXExL(),  vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    // O2: three Rex at one x, a wall of three after them, its end taken
    Put(To(W(1.4)),   To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.23)),  Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.8)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    currentObsX = ps->Pat3WallF(obsCount, MoveX(By(W(0.2))), speedXMSS);  ++_alienCount;
    // O3: snaking run at 0.2 H with a second Nimbet, its Rex pair and a fireBall trio
    Put(To(W(2.1)),   To(H(0.2)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.25)),  To(H(0.3)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.7)),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.2)),   To(H(0.4)),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.15)),  To(H(0.6)),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    // O4: tight snaking run at 0.6 H with a second Nimbet, its Rex pair and a trio round a Nimbet
    Put(To(W(2)),     To(H(0.6)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.1)),   Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.1)),   Keep,         Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.1)),   Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.1)),   Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.1)),   To(H(0.7)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.9)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.7)),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.2)),   To(H(0.3)),   Nimbet(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(By(W(0.15)),  To(H(0.7)),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    // O5: lattice of logs and small asteroids, a Nimbet in its bottom lane
    Put(To(W(1.5)),   To(H(0.3)),   Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.2)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.44)),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.8)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(-0.1)),  To(H(0.2)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.44)),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.8)),   Nimbet(),     speedXLSS,       vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(By(W(0.1)),   To(H(0.8)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(-0.1)),  To(H(0.2)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.44)),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.8)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    // O6: wall of seven, its end taken, and a column of logs around the refill Nimbet before it
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(To(W(1.4))), speedXMSS);  ++_alienCount;
    Put(By(W(-0.1)),  To(H(0.7)),   Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.41)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.52)),  Refill(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());
    Put(Keep,         To(H(0.66)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.45)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.33)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.66)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.52)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.48)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    // O7: slow diagonal of five Rex, three Rex far to the right
    ps->PatNoAFullHDiag2M(obsCount, MoveX(To(W(1.2))), vs.speedXS());
    Put(To(W(4)),     To(H(0.2)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.8)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // O8: V pointing down, and V pointing up with its end taken
    ps->PatVDown(obsCount, MoveX(To(W(2.6))), speedXMSS);  ++_alienCount;
    currentObsX = ps->PatVUp(obsCount, MoveX(To(W(1.5))), speedXMSS);  ++_alienCount;
    // O9: fireBalls from the V's end round a Nimbet, then a chevron of wheels and fireBalls
    Put(Keep,         To(H(0.33)),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.2)),   To(H(0.66)),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.15)),  To(H(0.48)),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(Keep,         To(H(0.5)),   Nimbet(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.2)),   To(H(0.4)),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.15)),  To(H(0.7)),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(Keep,         To(H(0.33)),  Wheel(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.1)),   To(H(0.44)),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.55)),  Wheel(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.1)),   To(H(0.66)),  Nimbet(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(By(W(0.1)),   To(H(0.55)),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.1)),   To(H(0.44)),  Wheel(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.33)),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());

    RandomSegment(45);

    // C1: snaking run at 0.2 H and its Rex pair
    Put(To(W(1.2)),   To(H(0.2)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.25)),  To(H(0.3)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C2: snaking run at 0.8 H with the refill Nimbet, and its Rex pair
    Put(To(W(2)),     To(H(0.8)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Refill(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.25)),  To(H(0.8)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.9)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C3: snake-shoot grid set back from the pair
    ps->PatNoASnakeShoot(obsCount, MoveX(By(W(-0.4))), speedXMSS);
    // C4: snaking run at 0.4 H split by a jump back, and its Rex pair
    Put(To(W(2.8)),   To(H(0.4)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(To(W(1.2)),   Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.25)),  To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.8)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C5: fast chain of logs and small asteroids with two Nimbets
    Put(To(W(1.3)),   To(H(0.15)),  Nimbet(),     speedXLSS,       vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(By(W(0.3)),   To(H(0.87)),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.4)),   To(H(0.65)),  Asteroid(),   speedXLSS,       vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.34)),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.66)),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.3)),   To(H(0.77)),  Asteroid(),   speedXLSS,       vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.4)),   To(H(0.59)),  Nimbet(),     speedXLSS,       vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(By(W(0.2)),   To(H(0.37)),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.8)),   Asteroid(),   speedXLSS,       vs.rotateL(),  vs.movementY_None());
    // C6: V pointing up with its end taken, V pointing down from it, and a diagonal of five Rex
    currentObsX = ps->PatVUp(obsCount, MoveX(To(W(1.8))), speedXMSS);  ++_alienCount;
    ps->PatVDown(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    ps->PatNoAFullHDiag2M(obsCount, MoveX(To(W(1.7))), vs.speedXM());
    // C7: the fastest scatter, of ironPo, a screen width on
    ps->PatNoAScattered1(obsCount, MoveX(By(W(1))), vs.speedXExL() * 1.25);
    MissionEnd();
}

void StageSeventeen::Level6() {
    Header(0.25, 0.27);
    // O1: fast wave weaving in turn with a Nimbet inside, a Nimbet at its end
    Put(Keep,         Keep,         IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.2)),   To(H(0.5)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.2)),   To(H(0.5)),   Nimbet(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.05)),  To(H(0.7)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.85)),  IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.2)),   To(H(0.3)),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.15)),  To(H(0.15)),  IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.1)),   To(H(0.4)),   Nimbet(),     vs.speedXExL(),  vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    // O2: three Rex at one x, a wall of three after them, its end taken
    Put(To(W(1.4)),   To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.23)),  Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.8)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    currentObsX = ps->Pat3WallF(obsCount, MoveX(By(W(0.2))), speedXMSS);  ++_alienCount;
    // O3: snaking run at 0.2 H with a second Nimbet, its Rex pair and a fireBall trio
    Put(To(W(2.1)),   To(H(0.2)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.25)),  To(H(0.3)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.7)),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.2)),   To(H(0.4)),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.15)),  To(H(0.6)),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    // O4: tight snaking run at 0.6 H with a second Nimbet, its Rex pair and a trio round a Nimbet
    Put(To(W(2)),     To(H(0.6)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.1)),   Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.1)),   Keep,         Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.1)),   Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.1)),   Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.1)),   To(H(0.7)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.9)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.7)),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.2)),   To(H(0.3)),   Nimbet(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(By(W(0.15)),  To(H(0.7)),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    // O5: lattice of logs and small asteroids, a Nimbet in its bottom lane
    Put(To(W(1.5)),   To(H(0.3)),   Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.2)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.44)),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.8)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(-0.1)),  To(H(0.2)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.44)),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.8)),   Nimbet(),     speedXLSS,       vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(By(W(0.1)),   To(H(0.8)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(-0.1)),  To(H(0.2)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.44)),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.1)),   To(H(0.8)),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    // O6: wall of seven, its end taken, and a column of logs around the refill Nimbet before it
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(To(W(1.4))), speedXMSS);  ++_alienCount;
    Put(By(W(-0.1)),  To(H(0.7)),   Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.41)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.52)),  Refill(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());
    Put(Keep,         To(H(0.66)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.45)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.33)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.66)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.52)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,         To(H(0.48)),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    // O7: slow diagonal of five Rex, three Rex far to the right
    ps->PatNoAFullHDiag2M(obsCount, MoveX(To(W(1.2))), vs.speedXS());
    Put(To(W(4)),     To(H(0.2)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.8)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // O8: V pointing down, and V pointing up with its end taken
    ps->PatVDown(obsCount, MoveX(To(W(2.6))), speedXMSS);  ++_alienCount;
    currentObsX = ps->PatVUp(obsCount, MoveX(To(W(1.5))), speedXMSS);  ++_alienCount;
    // O9: fireBalls from the V's end round a Nimbet, then a chevron of wheels and fireBalls
    Put(Keep,         To(H(0.33)),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.2)),   To(H(0.66)),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.15)),  To(H(0.48)),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(Keep,         To(H(0.5)),   Nimbet(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.2)),   To(H(0.4)),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.15)),  To(H(0.7)),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(Keep,         To(H(0.33)),  Wheel(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.1)),   To(H(0.44)),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.55)),  Wheel(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.1)),   To(H(0.66)),  Nimbet(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(By(W(0.1)),   To(H(0.55)),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.1)),   To(H(0.44)),  Wheel(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(W(0.1)),   To(H(0.33)),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    // O10: scatters of ironPo and of Rex, the second's end taken, and a very fast Nimbet far beyond
    ps->PatNoAScattered1(obsCount, MoveX(To(W(2))), vs.speedXL());
    currentObsX = ps->PatNoAScattered2(obsCount, MoveX(To(W(1.6))), vs.speedXL());
    Put(By(W(8)),     To(H(0.2)),   Nimbet(),     vs.speedXExL() * 2.7, vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;

    RandomSegment(55);

    // C1: snaking run at 0.2 H and its Rex pair
    Put(To(W(1.2)),   To(H(0.2)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.25)),  To(H(0.3)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C2: snaking run at 0.8 H with the refill Nimbet, and its Rex pair
    Put(To(W(2)),     To(H(0.8)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Refill(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.25)),  To(H(0.8)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.9)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C3: snake-shoot grid set back from the pair
    ps->PatNoASnakeShoot(obsCount, MoveX(By(W(-0.4))), speedXMSS);
    // C4: snaking run at 0.4 H split by a jump back, and its Rex pair
    Put(To(W(2.8)),   To(H(0.4)),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(To(W(1.2)),   Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(W(0.15)),  Keep,         Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(W(0.25)),  To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.8)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C5: fast chain of logs and small asteroids with two Nimbets
    Put(To(W(1.3)),   To(H(0.15)),  Nimbet(),     speedXLSS,       vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(By(W(0.3)),   To(H(0.87)),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.4)),   To(H(0.65)),  Asteroid(),   speedXLSS,       vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.34)),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.66)),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.3)),   To(H(0.77)),  Asteroid(),   speedXLSS,       vs.rotateL(),  vs.movementY_None());
    Put(By(W(0.4)),   To(H(0.59)),  Nimbet(),     speedXLSS,       vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(By(W(0.2)),   To(H(0.37)),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(W(0.2)),   To(H(0.8)),   Asteroid(),   speedXLSS,       vs.rotateL(),  vs.movementY_None());
    // C6: V pointing up with its end taken, V pointing down from it, and a diagonal of five Rex
    currentObsX = ps->PatVUp(obsCount, MoveX(To(W(1.8))), speedXMSS);  ++_alienCount;
    ps->PatVDown(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    ps->PatNoAFullHDiag2M(obsCount, MoveX(To(W(1.7))), vs.speedXM());
    // C7: the fastest scatter, of ironPo, a screen width on
    ps->PatNoAScattered1(obsCount, MoveX(By(W(1))), vs.speedXExL() * 1.25);
    // C8: staircase of five runs of five Rex, each run's last a step lower
    Put(To(W(2)),     To(H(0.5)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(W(0.05)),  Keep,         Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(W(0.05)),  Keep,         Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(W(0.05)),  Keep,         Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(W(0.05)),  By(H(0.05)),  Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.2)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(W(0.05)),  Keep,         Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(W(0.05)),  Keep,         Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(W(0.05)),  Keep,         Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(W(0.05)),  By(H(0.05)),  Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.7)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(W(0.05)),  Keep,         Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(W(0.05)),  Keep,         Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(W(0.05)),  Keep,         Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(W(0.05)),  By(H(0.05)),  Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.4)),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(W(0.05)),  Keep,         Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(W(0.05)),  Keep,         Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(W(0.05)),  Keep,         Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(W(0.05)),  By(H(0.05)),  Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,         To(H(0.85)),  Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(W(0.05)),  Keep,         Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(W(0.05)),  Keep,         Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(W(0.05)),  Keep,         Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(W(0.05)),  By(H(0.05)),  Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    MissionEnd();
}

// clang-format on
