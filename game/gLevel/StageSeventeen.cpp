#include "gLevel/StageSeventeen.h"

void StageSeventeen::Header(double a, double b) {
    MissionHeader(a, b);
    // The base leaves the cursor y alone; this planet starts near the top.
    currentObsY = 0.2 * H;
}

void StageSeventeen::RandomSegment(int32_t length) {
    RandomStep(length);
    // The base puts x back at 1.2 W; the closing also starts again near the top.
    currentObsY = 0.2 * H;
}

double StageSeventeen::MoveX(Step x) {
    currentObsX = x.set ? x.value : currentObsX + x.value;
    return currentObsX;
}

void StageSeventeen::Put(Step x, Step y, Piece piece, double speed, double rotation,
                         int32_t movement) {
    MoveX(x);
    currentObsY = y.set ? y.value : currentObsY + y.value;
    ps->SelectObstacle(obsCount, piece.kind, piece.poolNumber);
    ps->AddObsValue(obsCount, currentObsX, currentObsY, speed, 0, rotation, movement);
}

// clang-format off

void StageSeventeen::Level1() {
    Header(0.35, 0.35);
    // O1: fast wave of ironPo
    Put(To(1.2 * W),   To(0.2 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   To(0.5 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   To(0.5 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.05 * W),  To(0.7 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.85 * H),  IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   To(0.3 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.15 * W),  To(0.15 * H),  IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.4 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    // O2: a Rex set back among them, a wall of three after it, its end taken
    Put(To(1.7 * W),   To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    currentObsX = ps->Pat3WallF(obsCount, MoveX(By(0.2 * W)), speedXMSS);  ++_alienCount;
    // O3: snaking run at 0.2 H and its Rex pair
    Put(By(0.1 * W),   To(0.2 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.25 * W),  To(0.3 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // O4: snaking run at 0.6 H, its Rex pair set back under it
    Put(By(0.3 * W),   To(0.6 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(-0.5 * W),  To(0.7 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.9 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // O5: wall of seven, its end taken, and a column of logs before it
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(By(0.35 * W)), speedXMSS);  ++_alienCount;
    Put(By(-0.5 * W),  To(0.7 * H),   Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.41 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.52 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.66 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.45 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.33 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());

    RandomSegment(30);

    // C1: snaking run at 0.2 H and its Rex pair
    Put(To(1.2 * W),   To(0.2 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.25 * W),  To(0.3 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C2: snaking run at 0.8 H and its Rex pair
    Put(By(0.4 * W),   To(0.8 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.25 * W),  To(0.8 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.9 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C3: snaking run at 0.4 H and its Rex pair
    Put(By(0.4 * W),   To(0.4 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.25 * W),  To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.8 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C4: five logs over the first runs
    Put(To(1.6 * W),   To(0.15 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(To(1.9 * W),   To(0.87 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(To(2.3 * W),   To(0.65 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(To(2.5 * W),   To(0.34 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(To(2.3 * W),   To(0.75 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    MissionEnd();
}

void StageSeventeen::Level2() {
    Header(0.3, 0.35);
    // O1: fast wave of ironPo
    Put(To(1.2 * W),   To(0.2 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   To(0.5 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   To(0.5 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.05 * W),  To(0.7 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.85 * H),  IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   To(0.3 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.15 * W),  To(0.15 * H),  IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.4 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_None());
    // O2: three Rex set back among them, a wall of three after them, its end taken
    Put(To(1.7 * W),   To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.23 * H),  Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.8 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    currentObsX = ps->Pat3WallF(obsCount, MoveX(By(0.2 * W)), speedXMSS);  ++_alienCount;
    // O3: snaking run at 0.2 H and its Rex pair
    Put(To(2.1 * W),   To(0.2 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.25 * W),  To(0.3 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // O4: broken snaking run at 0.6 H, its fourth ironPo set back, and its Rex pair
    Put(To(3 * W),     To(0.6 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(-0.5 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.2 * W),   To(0.7 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.9 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // O5: line of small asteroids and logs
    Put(To(2.5 * W),   To(0.3 * H),   Asteroid(),   speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   To(0.2 * H),   Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   To(0.44 * H),  Asteroid(),   speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   To(0.8 * H),   Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    // O6: wall of seven on the line's start, its end taken, and a column of logs before it
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(To(2.5 * W)), speedXMSS);  ++_alienCount;
    Put(By(-0.2 * W),  To(0.7 * H),   Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.41 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.52 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.66 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.45 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.33 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.66 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    // O7: V pointing down, and V pointing up with its end taken
    ps->PatVDown(obsCount, MoveX(To(3.1 * W)), speedXMSS);  ++_alienCount;
    currentObsX = ps->PatVUp(obsCount, MoveX(To(2 * W)), speedXMSS);  ++_alienCount;

    RandomSegment(35);

    // C1: snaking run at 0.2 H and its Rex pair
    Put(To(1.2 * W),   To(0.2 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.25 * W),  To(0.3 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C2: snaking run at 0.8 H and its Rex pair
    Put(To(2 * W),     To(0.8 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.25 * W),  To(0.8 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.9 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C3: snaking run at 0.4 H and its Rex pair
    Put(To(2.8 * W),   To(0.4 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.25 * W),  To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.8 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C4: chain of logs and small asteroids
    Put(To(1.3 * W),   To(0.15 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.3 * W),   To(0.87 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.4 * W),   To(0.65 * H),  Asteroid(),   speedXMSS,       vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.34 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   To(0.66 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.3 * W),   To(0.77 * H),  Asteroid(),   speedXMSS,       vs.rotateL(),  vs.movementY_None());
    Put(By(0.4 * W),   To(0.59 * H),  Asteroid(),   speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   To(0.37 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   To(0.8 * H),   Asteroid(),   speedXMSS,       vs.rotateL(),  vs.movementY_None());
    // C5: V pointing up
    ps->PatVUp(obsCount, MoveX(To(2.2 * W)), speedXMSS);  ++_alienCount;
    MissionEnd();
}

void StageSeventeen::Level3() {
    Header(0.3, 0.35);
    // O1: fast wave of ironPo weaving in turn, a Nimbet at its end
    Put(To(1.2 * W),   To(0.2 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.2 * W),   To(0.5 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.2 * W),   To(0.5 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.05 * W),  To(0.7 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.85 * H),  IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.2 * W),   To(0.3 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.15 * W),  To(0.15 * H),  IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.1 * W),   To(0.4 * H),   Nimbet(),     vs.speedXExL(),  vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    // O2: three Rex at one x, a wall of three after them, its end taken
    Put(To(1.4 * W),   To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.23 * H),  Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.8 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    currentObsX = ps->Pat3WallF(obsCount, MoveX(By(0.2 * W)), speedXMSS);  ++_alienCount;
    // O3: snaking run at 0.2 H and its Rex pair
    Put(To(2.1 * W),   To(0.2 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.25 * W),  To(0.3 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // O4: broken snaking run at 0.6 H, its fourth ironPo set back, and its Rex pair
    Put(To(3 * W),     To(0.6 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(-0.5 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.2 * W),   To(0.7 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.9 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // O5: lattice of logs and small asteroids
    Put(To(1.5 * W),   To(0.3 * H),   Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.2 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.44 * H),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.8 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(-0.1 * W),  To(0.2 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.44 * H),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.8 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.8 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(-0.1 * W),  To(0.2 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.44 * H),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.8 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    // O6: wall of seven, its end taken, and a column of logs around the refill Nimbet before it
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(To(1.8 * W)), speedXMSS);  ++_alienCount;
    Put(By(-0.1 * W),  To(0.7 * H),   Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.41 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.52 * H),  Refill(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());
    Put(Keep,          To(0.66 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.45 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.33 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.66 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    // O7: two Rex on the column, three Rex far to the right
    Put(Keep,          To(0.45 * H),  Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.6 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(To(4 * W),     To(0.2 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.8 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // O8: V pointing down, and V pointing up with its end taken
    ps->PatVDown(obsCount, MoveX(To(2.6 * W)), speedXMSS);  ++_alienCount;
    currentObsX = ps->PatVUp(obsCount, MoveX(To(1.5 * W)), speedXMSS);  ++_alienCount;

    RandomSegment(35);

    // C1: snaking run at 0.2 H and its Rex pair
    Put(To(1.2 * W),   To(0.2 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.25 * W),  To(0.3 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C2: snaking run at 0.8 H and its Rex pair
    Put(To(2 * W),     To(0.8 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.25 * W),  To(0.8 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.9 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C3: snake-shoot grid at the pair
    ps->PatNoASnakeShoot(obsCount, currentObsX, speedXMSS);
    // C4: snaking run at 0.4 H split by a jump back, and its Rex pair
    Put(To(2.8 * W),   To(0.4 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(To(1.2 * W),   Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.25 * W),  To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.8 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C5: fast chain of logs and small asteroids
    Put(To(1.3 * W),   To(0.15 * H),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.3 * W),   To(0.87 * H),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.4 * W),   To(0.65 * H),  Asteroid(),   speedXLSS,       vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.34 * H),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   To(0.66 * H),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.3 * W),   To(0.77 * H),  Asteroid(),   speedXLSS,       vs.rotateL(),  vs.movementY_None());
    Put(By(0.4 * W),   To(0.59 * H),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   To(0.37 * H),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   To(0.8 * H),   Asteroid(),   speedXLSS,       vs.rotateL(),  vs.movementY_None());
    // C6: V pointing up with its end taken, V pointing down from it, and a diagonal of five Rex
    currentObsX = ps->PatVUp(obsCount, MoveX(To(2 * W)), speedXMSS);  ++_alienCount;
    ps->PatVDown(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    ps->PatNoAFullHDiag2M(obsCount, MoveX(To(1.7 * W)), vs.speedXM());
    MissionEnd();
}

void StageSeventeen::Level4() {
    Header(0.25, 0.3);
    // O1: fast wave of ironPo weaving in turn, a Nimbet at its end
    Put(To(1.2 * W),   To(0.2 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.2 * W),   To(0.5 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.2 * W),   To(0.5 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.05 * W),  To(0.7 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.85 * H),  IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.2 * W),   To(0.3 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.15 * W),  To(0.15 * H),  IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.1 * W),   To(0.4 * H),   Nimbet(),     vs.speedXExL(),  vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    // O2: three Rex at one x, a wall of three after them, its end taken
    Put(To(1.4 * W),   To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.23 * H),  Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.8 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    currentObsX = ps->Pat3WallF(obsCount, MoveX(By(0.2 * W)), speedXMSS);  ++_alienCount;
    // O3: snaking run at 0.2 H and its Rex pair
    Put(To(2.1 * W),   To(0.2 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.25 * W),  To(0.3 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // O4: fireBall trio from the Rex pair
    Put(Keep,          To(0.7 * H),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.2 * W),   To(0.4 * H),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.15 * W),  To(0.6 * H),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    // O5: tight snaking run at 0.6 H and its Rex pair, a fireBall trio from it
    Put(To(2 * W),     To(0.6 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.1 * W),   Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.1 * W),   Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.1 * W),   Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.1 * W),   Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.1 * W),   To(0.7 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.9 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.7 * H),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.2 * W),   To(0.3 * H),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.15 * W),  To(0.7 * H),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    // O6: lattice of logs and small asteroids
    Put(To(1.5 * W),   To(0.3 * H),   Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.2 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.44 * H),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.8 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(-0.1 * W),  To(0.2 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.44 * H),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.8 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.8 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(-0.1 * W),  To(0.2 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.44 * H),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.8 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    // O7: wall of seven, its end taken, and a column of logs around the refill Nimbet before it
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(To(1.4 * W)), speedXMSS);  ++_alienCount;
    Put(By(-0.1 * W),  To(0.7 * H),   Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.41 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.52 * H),  Refill(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());
    Put(Keep,          To(0.66 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.45 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.33 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.66 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    // O8: slow diagonal of five Rex, three Rex far to the right
    ps->PatNoAFullHDiag2M(obsCount, MoveX(To(1.2 * W)), vs.speedXS());
    Put(To(4 * W),     To(0.2 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.8 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // O9: V pointing down, and V pointing up with its end taken
    ps->PatVDown(obsCount, MoveX(To(2.6 * W)), speedXMSS);  ++_alienCount;
    currentObsX = ps->PatVUp(obsCount, MoveX(To(1.5 * W)), speedXMSS);  ++_alienCount;
    // O10: two fireBall trios from the V's end, then a chevron of wheels and fireBalls
    Put(Keep,          To(0.33 * H),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.2 * W),   To(0.66 * H),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.15 * W),  To(0.48 * H),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(Keep,          To(0.5 * H),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.2 * W),   To(0.4 * H),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.15 * W),  To(0.7 * H),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(Keep,          To(0.33 * H),  Wheel(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.1 * W),   To(0.44 * H),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.55 * H),  Wheel(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.1 * W),   To(0.66 * H),  Nimbet(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(By(0.1 * W),   To(0.55 * H),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.1 * W),   To(0.44 * H),  Wheel(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.33 * H),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());

    RandomSegment(40);

    // C1: snaking run at 0.2 H and its Rex pair
    Put(To(1.2 * W),   To(0.2 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.25 * W),  To(0.3 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C2: snaking run at 0.8 H and its Rex pair
    Put(To(2 * W),     To(0.8 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.25 * W),  To(0.8 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.9 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C3: snake-shoot grid set back from the pair
    ps->PatNoASnakeShoot(obsCount, MoveX(By(-0.4 * W)), speedXMSS);
    // C4: snaking run at 0.4 H split by a jump back, and its Rex pair
    Put(To(2.8 * W),   To(0.4 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(To(1.2 * W),   Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.25 * W),  To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.8 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C5: fast chain of logs and small asteroids
    Put(To(1.3 * W),   To(0.15 * H),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.3 * W),   To(0.87 * H),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.4 * W),   To(0.65 * H),  Asteroid(),   speedXLSS,       vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.34 * H),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   To(0.66 * H),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.3 * W),   To(0.77 * H),  Asteroid(),   speedXLSS,       vs.rotateL(),  vs.movementY_None());
    Put(By(0.4 * W),   To(0.59 * H),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   To(0.37 * H),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   To(0.8 * H),   Asteroid(),   speedXLSS,       vs.rotateL(),  vs.movementY_None());
    // C6: V pointing up with its end taken, V pointing down from it, and a diagonal of five Rex
    currentObsX = ps->PatVUp(obsCount, MoveX(To(1.8 * W)), speedXMSS);  ++_alienCount;
    ps->PatVDown(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    ps->PatNoAFullHDiag2M(obsCount, MoveX(To(1.7 * W)), vs.speedXM());
    // C7: the fastest scatter, of ironPo, a screen width on
    ps->PatNoAScattered1(obsCount, MoveX(By(W)), vs.speedXExL() * 1.25);
    MissionEnd();
}

void StageSeventeen::Level5() {
    Header(0.25, 0.27);
    // O1: fast wave weaving in turn with a Nimbet inside, a Nimbet at its end
    Put(To(1.2 * W),   To(0.2 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.2 * W),   To(0.5 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.2 * W),   To(0.5 * H),   Nimbet(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    Put(By(0.05 * W),  To(0.7 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.85 * H),  IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.2 * W),   To(0.3 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.15 * W),  To(0.15 * H),  IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.1 * W),   To(0.4 * H),   Nimbet(),     vs.speedXExL(),  vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    // O2: three Rex at one x, a wall of three after them, its end taken
    Put(To(1.4 * W),   To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.23 * H),  Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.8 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    currentObsX = ps->Pat3WallF(obsCount, MoveX(By(0.2 * W)), speedXMSS);  ++_alienCount;
    // O3: snaking run at 0.2 H with a second Nimbet, its Rex pair and a fireBall trio
    Put(To(2.1 * W),   To(0.2 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.25 * W),  To(0.3 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.7 * H),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.2 * W),   To(0.4 * H),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.15 * W),  To(0.6 * H),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    // O4: tight snaking run at 0.6 H with a second Nimbet, its Rex pair and a trio round a Nimbet
    Put(To(2 * W),     To(0.6 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.1 * W),   Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.1 * W),   Keep,          Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    Put(By(0.1 * W),   Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.1 * W),   Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.1 * W),   To(0.7 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.9 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.7 * H),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.2 * W),   To(0.3 * H),   Nimbet(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(By(0.15 * W),  To(0.7 * H),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    // O5: lattice of logs and small asteroids, a Nimbet in its bottom lane
    Put(To(1.5 * W),   To(0.3 * H),   Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.2 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.44 * H),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.8 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(-0.1 * W),  To(0.2 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.44 * H),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.8 * H),   Nimbet(),     speedXLSS,       vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(By(0.1 * W),   To(0.8 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(-0.1 * W),  To(0.2 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.44 * H),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.8 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    // O6: wall of seven, its end taken, and a column of logs around the refill Nimbet before it
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(To(1.4 * W)), speedXMSS);  ++_alienCount;
    Put(By(-0.1 * W),  To(0.7 * H),   Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.41 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.52 * H),  Refill(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());
    Put(Keep,          To(0.66 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.45 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.33 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.66 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.52 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.48 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    // O7: slow diagonal of five Rex, three Rex far to the right
    ps->PatNoAFullHDiag2M(obsCount, MoveX(To(1.2 * W)), vs.speedXS());
    Put(To(4 * W),     To(0.2 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.8 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // O8: V pointing down, and V pointing up with its end taken
    ps->PatVDown(obsCount, MoveX(To(2.6 * W)), speedXMSS);  ++_alienCount;
    currentObsX = ps->PatVUp(obsCount, MoveX(To(1.5 * W)), speedXMSS);  ++_alienCount;
    // O9: fireBalls from the V's end round a Nimbet, then a chevron of wheels and fireBalls
    Put(Keep,          To(0.33 * H),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.2 * W),   To(0.66 * H),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.15 * W),  To(0.48 * H),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(Keep,          To(0.5 * H),   Nimbet(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    Put(By(0.2 * W),   To(0.4 * H),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.15 * W),  To(0.7 * H),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(Keep,          To(0.33 * H),  Wheel(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.1 * W),   To(0.44 * H),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.55 * H),  Wheel(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.1 * W),   To(0.66 * H),  Nimbet(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(By(0.1 * W),   To(0.55 * H),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.1 * W),   To(0.44 * H),  Wheel(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.33 * H),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());

    RandomSegment(45);

    // C1: snaking run at 0.2 H and its Rex pair
    Put(To(1.2 * W),   To(0.2 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.25 * W),  To(0.3 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C2: snaking run at 0.8 H with the refill Nimbet, and its Rex pair
    Put(To(2 * W),     To(0.8 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Refill(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.25 * W),  To(0.8 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.9 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C3: snake-shoot grid set back from the pair
    ps->PatNoASnakeShoot(obsCount, MoveX(By(-0.4 * W)), speedXMSS);
    // C4: snaking run at 0.4 H split by a jump back, and its Rex pair
    Put(To(2.8 * W),   To(0.4 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(To(1.2 * W),   Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.25 * W),  To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.8 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C5: fast chain of logs and small asteroids with two Nimbets
    Put(To(1.3 * W),   To(0.15 * H),  Nimbet(),     speedXLSS,       vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(By(0.3 * W),   To(0.87 * H),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.4 * W),   To(0.65 * H),  Asteroid(),   speedXLSS,       vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.34 * H),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   To(0.66 * H),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.3 * W),   To(0.77 * H),  Asteroid(),   speedXLSS,       vs.rotateL(),  vs.movementY_None());
    Put(By(0.4 * W),   To(0.59 * H),  Nimbet(),     speedXLSS,       vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(By(0.2 * W),   To(0.37 * H),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   To(0.8 * H),   Asteroid(),   speedXLSS,       vs.rotateL(),  vs.movementY_None());
    // C6: V pointing up with its end taken, V pointing down from it, and a diagonal of five Rex
    currentObsX = ps->PatVUp(obsCount, MoveX(To(1.8 * W)), speedXMSS);  ++_alienCount;
    ps->PatVDown(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    ps->PatNoAFullHDiag2M(obsCount, MoveX(To(1.7 * W)), vs.speedXM());
    // C7: the fastest scatter, of ironPo, a screen width on
    ps->PatNoAScattered1(obsCount, MoveX(By(W)), vs.speedXExL() * 1.25);
    MissionEnd();
}

void StageSeventeen::Level6() {
    Header(0.25, 0.27);
    // O1: fast wave weaving in turn with a Nimbet inside, a Nimbet at its end
    Put(Keep,          Keep,          IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.2 * W),   To(0.5 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.2 * W),   To(0.5 * H),   Nimbet(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    Put(By(0.05 * W),  To(0.7 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.85 * H),  IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.2 * W),   To(0.3 * H),   IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.15 * W),  To(0.15 * H),  IronPo(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.1 * W),   To(0.4 * H),   Nimbet(),     vs.speedXExL(),  vs.rotateM(),  vs.movementY_None());  ++_alienCount;
    // O2: three Rex at one x, a wall of three after them, its end taken
    Put(To(1.4 * W),   To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.23 * H),  Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.8 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    currentObsX = ps->Pat3WallF(obsCount, MoveX(By(0.2 * W)), speedXMSS);  ++_alienCount;
    // O3: snaking run at 0.2 H with a second Nimbet, its Rex pair and a fireBall trio
    Put(To(2.1 * W),   To(0.2 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.25 * W),  To(0.3 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.7 * H),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.2 * W),   To(0.4 * H),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.15 * W),  To(0.6 * H),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    // O4: tight snaking run at 0.6 H with a second Nimbet, its Rex pair and a trio round a Nimbet
    Put(To(2 * W),     To(0.6 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.1 * W),   Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.1 * W),   Keep,          Nimbet(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    Put(By(0.1 * W),   Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.1 * W),   Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.1 * W),   To(0.7 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.9 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.7 * H),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.2 * W),   To(0.3 * H),   Nimbet(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(By(0.15 * W),  To(0.7 * H),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    // O5: lattice of logs and small asteroids, a Nimbet in its bottom lane
    Put(To(1.5 * W),   To(0.3 * H),   Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.2 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.44 * H),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.8 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(-0.1 * W),  To(0.2 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.44 * H),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.8 * H),   Nimbet(),     speedXLSS,       vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(By(0.1 * W),   To(0.8 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(-0.1 * W),  To(0.2 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.44 * H),  Asteroid(),   speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.1 * W),   To(0.8 * H),   Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    // O6: wall of seven, its end taken, and a column of logs around the refill Nimbet before it
    currentObsX = ps->Pat7WallStage(obsCount, MoveX(To(1.4 * W)), speedXMSS);  ++_alienCount;
    Put(By(-0.1 * W),  To(0.7 * H),   Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.41 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.52 * H),  Refill(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());
    Put(Keep,          To(0.66 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.45 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.33 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.66 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.52 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    Put(Keep,          To(0.48 * H),  Log(),        speedXMSS,       vs.rotateNo(), vs.movementY_None());
    // O7: slow diagonal of five Rex, three Rex far to the right
    ps->PatNoAFullHDiag2M(obsCount, MoveX(To(1.2 * W)), vs.speedXS());
    Put(To(4 * W),     To(0.2 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.8 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // O8: V pointing down, and V pointing up with its end taken
    ps->PatVDown(obsCount, MoveX(To(2.6 * W)), speedXMSS);  ++_alienCount;
    currentObsX = ps->PatVUp(obsCount, MoveX(To(1.5 * W)), speedXMSS);  ++_alienCount;
    // O9: fireBalls from the V's end round a Nimbet, then a chevron of wheels and fireBalls
    Put(Keep,          To(0.33 * H),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.2 * W),   To(0.66 * H),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.15 * W),  To(0.48 * H),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(Keep,          To(0.5 * H),   Nimbet(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());  ++_alienCount;
    Put(By(0.2 * W),   To(0.4 * H),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.15 * W),  To(0.7 * H),   FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(Keep,          To(0.33 * H),  Wheel(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.1 * W),   To(0.44 * H),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.55 * H),  Wheel(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.1 * W),   To(0.66 * H),  Nimbet(),     vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    Put(By(0.1 * W),   To(0.55 * H),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.1 * W),   To(0.44 * H),  Wheel(),      vs.speedXExL(),  vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(By(0.1 * W),   To(0.33 * H),  FireBall(),   vs.speedXExL(),  vs.rotateNo(), vs.movementY_Snake());
    // O10: scatters of ironPo and of Rex, the second's end taken, and a very fast Nimbet far beyond
    ps->PatNoAScattered1(obsCount, MoveX(To(2 * W)), vs.speedXL());
    currentObsX = ps->PatNoAScattered2(obsCount, MoveX(To(1.6 * W)), vs.speedXL());
    Put(By(8 * W),     To(0.2 * H),   Nimbet(),     vs.speedXExL() * 2.7, vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;

    RandomSegment(55);

    // C1: snaking run at 0.2 H and its Rex pair
    Put(To(1.2 * W),   To(0.2 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.25 * W),  To(0.3 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C2: snaking run at 0.8 H with the refill Nimbet, and its Rex pair
    Put(To(2 * W),     To(0.8 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Refill(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.25 * W),  To(0.8 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.9 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C3: snake-shoot grid set back from the pair
    ps->PatNoASnakeShoot(obsCount, MoveX(By(-0.4 * W)), speedXMSS);
    // C4: snaking run at 0.4 H split by a jump back, and its Rex pair
    Put(To(2.8 * W),   To(0.4 * H),   IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(To(1.2 * W),   Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          IronPo(),     speedXMSS,       vs.rotateNo(), vs.movementY_Snake());
    Put(By(0.15 * W),  Keep,          Nimbet(),     speedXMSS,       vs.rotateM(),  vs.movementY_Snake());  ++_alienCount;
    Put(By(0.25 * W),  To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.8 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    // C5: fast chain of logs and small asteroids with two Nimbets
    Put(To(1.3 * W),   To(0.15 * H),  Nimbet(),     speedXLSS,       vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(By(0.3 * W),   To(0.87 * H),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.4 * W),   To(0.65 * H),  Asteroid(),   speedXLSS,       vs.rotateL(),  vs.movementY_None());
    Put(By(0.2 * W),   To(0.34 * H),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   To(0.66 * H),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.3 * W),   To(0.77 * H),  Asteroid(),   speedXLSS,       vs.rotateL(),  vs.movementY_None());
    Put(By(0.4 * W),   To(0.59 * H),  Nimbet(),     speedXLSS,       vs.rotateNo(), vs.movementY_None());  ++_alienCount;
    Put(By(0.2 * W),   To(0.37 * H),  Log(),        speedXLSS,       vs.rotateNo(), vs.movementY_None());
    Put(By(0.2 * W),   To(0.8 * H),   Asteroid(),   speedXLSS,       vs.rotateL(),  vs.movementY_None());
    // C6: V pointing up with its end taken, V pointing down from it, and a diagonal of five Rex
    currentObsX = ps->PatVUp(obsCount, MoveX(To(1.8 * W)), speedXMSS);  ++_alienCount;
    ps->PatVDown(obsCount, currentObsX, speedXMSS);  ++_alienCount;
    ps->PatNoAFullHDiag2M(obsCount, MoveX(To(1.7 * W)), vs.speedXM());
    // C7: the fastest scatter, of ironPo, a screen width on
    ps->PatNoAScattered1(obsCount, MoveX(By(W)), vs.speedXExL() * 1.25);
    // C8: staircase of five runs of five Rex, each run's last a step lower
    Put(To(2 * W),     To(0.5 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(0.05 * W),  Keep,          Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(0.05 * W),  Keep,          Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(0.05 * W),  Keep,          Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(0.05 * W),  By(0.05 * H),  Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.2 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(0.05 * W),  Keep,          Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(0.05 * W),  Keep,          Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(0.05 * W),  Keep,          Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(0.05 * W),  By(0.05 * H),  Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.7 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(0.05 * W),  Keep,          Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(0.05 * W),  Keep,          Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(0.05 * W),  Keep,          Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(0.05 * W),  By(0.05 * H),  Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.4 * H),   Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(0.05 * W),  Keep,          Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(0.05 * W),  Keep,          Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(0.05 * W),  Keep,          Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(0.05 * W),  By(0.05 * H),  Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(Keep,          To(0.85 * H),  Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(0.05 * W),  Keep,          Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(0.05 * W),  Keep,          Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(0.05 * W),  Keep,          Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    Put(By(0.05 * W),  By(0.05 * H),  Rex(),        speedXMSS,       vs.rotateNo(), vs.movementY_XAtk());
    MissionEnd();
}

// clang-format on
