#include "gLevel/StageNineteen.h"

void StageNineteen::Put(double x, double y, Piece piece, double speed, double rotation,
                        int32_t movement) {
    currentObsX = x;
    Place(y, piece.kind, piece.poolNumber, speed, rotation, movement);
    if (piece.kind == os.alienID_b()) ++_alienCount;
}

// clang-format off

// ---- shapes ----

// Three planet diagonals from the header's cursor, each `gap` after the end of the one before.
void StageNineteen::DiagonalChain(double gap) {
    currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += gap;
    currentObsX = ps->PatStageDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += gap;
    currentObsX = ps->PatStageDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
}

// Three in a column a full screen after the last diagonal, a tv disXL ahead of the middle one.
void StageNineteen::SofaColumn(Piece top, Piece bottom) {
    const double a = currentObsX + 3 * vs.disXExL();
    Put(a,              Hh - vs.disYM(), top,    vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(a,              Hh,              Sofa(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(a,              Hh + vs.disYM(), bottom, vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(a + vs.disXL(), Hh,              Tv(),   vs.speedXL(), vs.rotateNo(), vs.movementY_None());
}

// Six slow Nimbets in one column, two pairs of them on one point.
void StageNineteen::NimbetColumn() {
    const double a = 6.5 * vs.disXExL(), y = Hh - vs.disYM(), S = vs.disYSS();
    Put(a, y,         Nimbet(), vs.speedXS(), vs.rotateNo(), vs.movementY_None());
    Put(a, y - S,     Nimbet(), vs.speedXS(), -vs.rotateS(), vs.movementY_None());
    Put(a, y + S,     Nimbet(), vs.speedXS(), vs.rotateNo(), vs.movementY_None());
    Put(a, y + 2 * S, Nimbet(), vs.speedXS(), vs.rotateS(),  vs.movementY_None());
    Put(a, y + S,     Nimbet(), vs.speedXS(), -vs.rotateS(), vs.movementY_None());
    Put(a, y,         Nimbet(), vs.speedXS(), -vs.rotateS(), vs.movementY_None());
}

// Three sofas walking back and down, a tv, and `last` ahead of it.
void StageNineteen::SpreadCluster(Piece last) {
    const double a = 10 * vs.disXExL(), low = Hh + vs.disYL(), S = vs.disXS();
    const double back = a - 1.6 * S - 0.8 * vs.disXExL();
    Put(a,                           low,                 Sofa(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(a - 1.6 * S,                 low - vs.disYM(),    Sofa(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(back,                        low + vs.disYM(),    Sofa(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(back + 1.5 * S,              low,                 Tv(),   vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(back + 1.5 * S + vs.disXM(), Hh + 2 * vs.disYM(), last,   vs.speedXL(), vs.rotateNo(), vs.movementY_None());
}

// Eight snails and three colas stepping back, up and down about the first y.
void StageNineteen::Zigzag(double a, double firstY) {
    const double S = vs.disXSS(), up = firstY - vs.disYS(), down = firstY + vs.disYS();
    Put(a,                          firstY, Snail(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(a - S,                      down,   Snail(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(a - 2 * S,                  up,     Cola(),  vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(a - 3 * S,                  down,   Snail(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(a - 4 * S,                  up,     Cola(),  vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(a - 5 * S,                  down,   Snail(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(a - 6 * S,                  up,     Snail(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(a - 7 * S,                  down,   Cola(),  vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(a - 8 * S,                  up,     Snail(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(a - 8 * S - vs.disXS(),     down,   Snail(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(a - 8 * S - 2 * vs.disXS(), up,     Snail(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
}

// Six grandMas low on the screen, three on one point and three `back` behind it.
void StageNineteen::GrandMaStack(double back) {
    const double a = 6 * vs.disXExL(), y = H(0.8);
    Put(a,        y, GrandMa(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a,        y, GrandMa(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a,        y, GrandMa(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a - back, y, GrandMa(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a - back, y, GrandMa(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a - back, y, GrandMa(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
}

// Six snails high on the screen, each `steps` disXSS from the anchor.
void StageNineteen::SnailPairs(std::initializer_list<double> steps) {
    const double a = 6 * vs.disXExL();
    for (const double k : steps)
        Put(a + k * vs.disXSS(), H(0.2), Snail(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeBig());
}

// Three planet walls, each disXS behind the one before.
void StageNineteen::ThreeWalls() {
    currentObsX = 6 * vs.disXExL();
    ps->Pat7WallStage(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX -= vs.disXS();
    ps->Pat7WallStage(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX -= vs.disXS();
    ps->Pat7WallStage(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
}

// Thirteen fast hole columns from 3 W; the cursor steps back before the 6th, 7th and 12th.
void StageNineteen::HoleColumns(double back19, double back20, double back25) {
    currentObsX = 9 * vs.disXExL();
    ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXExL());
    ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXExL());
    ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXExL());
    ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXExL());
    ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXExL());
    currentObsX -= back19;
    ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXExL());
    currentObsX -= back20;
    ps->PatNoAFullHHoleTop(obsCount, currentObsX, vs.speedXExL());
    ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXExL());
    ps->PatNoAFullHHoleMid(obsCount, currentObsX, vs.speedXExL());
    ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXExL());
    ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXExL());
    currentObsX -= back25;
    ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXExL());
    ps->PatNoAFullHHoleDown(obsCount, currentObsX, vs.speedXExL());
}

// Eleven in one column climbing from 0.2 H above the top edge and back; each height but the
// highest holds two.
void StageNineteen::HighColumn(const std::array<Piece, 11>& p) {
    const double a = 8 * vs.disXExL(), y = H(0.2), S = vs.disYS();
    Put(a, y,         p[0],  vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a, y - S,     p[1],  vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a, y - 2 * S, p[2],  vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a, y - 3 * S, p[3],  vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a, y - 4 * S, p[4],  vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a, y - 5 * S, p[5],  vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a, y - 4 * S, p[6],  vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a, y - 3 * S, p[7],  vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a, y - 2 * S, p[8],  vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a, y - S,     p[9],  vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a, y,         p[10], vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBig());
}

// Eleven Nimbets of both kinds in one column from 0.8 H down below the bottom edge.
void StageNineteen::LowColumn() {
    const double a = 10 * vs.disXExL(), y = H(0.8), S = vs.disYS();
    Put(a, y,         Nimbet(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a, y + S,     Refill(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a, y + 2 * S, Nimbet(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a, y + S,     Refill(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a, y,         Nimbet(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a, y + S,     Refill(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a, y + 2 * S, Refill(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a, y + S,     Nimbet(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a, y,         Refill(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a, y + S,     Nimbet(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a, y + 2 * S, Refill(), vs.speedXExL(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
}

// Five sofas stepping back along the middle.
void StageNineteen::MiddleSofaRow() {
    const double a = 8 * vs.disXExL(), S = vs.disXSS();
    Put(a,                        Hh, Sofa(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(a - 0.5 * S,              Hh, Sofa(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(a - 1.5 * S,              Hh, Sofa(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(a - 1.5 * S - vs.disXM(), Hh, Sofa(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(a - 2.5 * S - vs.disXM(), Hh, Sofa(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
}

// Five sofas stepping back at 0.35 H, the last `lastBack` behind the fourth.
void StageNineteen::HighSofaRow(double lastBack) {
    const double a = 8.5 * vs.disXExL(), S = vs.disXSS(), y = H(0.35);
    Put(a,                                       y, Sofa(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(a - S,                                   y, Sofa(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(a - S - 1.2 * vs.disXS(),                y, Sofa(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(a - 2 * S - 1.2 * vs.disXS(),            y, Sofa(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(a - 2 * S - 1.2 * vs.disXS() - lastBack, y, Sofa(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
}

// Four Nimbets about height y, the fourth `lastStep` right of the third.
void StageNineteen::Diamond(double a, double y, double lastStep) {
    const double M = vs.disXM(), S = vs.disXSS();
    Put(a,                    y,                    Nimbet(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(a + M,                y - 1.4 * vs.disYM(), Nimbet(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(a + M - S,            y + vs.disYM(),       Nimbet(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(a + M - S + lastStep, y,                    Nimbet(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
}

// Rows along the middle, the top and the bottom, each disXM after the one before starts.
void StageNineteen::RowTrio() {
    ps->PatStraightMid(obsCount, currentObsX, vs.speedXL());   ++_alienCount;
    currentObsX += vs.disXM();
    ps->PatStraightTop(obsCount, currentObsX, vs.speedXL());   ++_alienCount;
    currentObsX += vs.disXM();
    ps->PatStraightDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
}

// Three sofas low on the screen, a refill Nimbet and a fridge ahead of them.
void StageNineteen::LowCluster() {
    const double a = 5 * vs.disXExL(), back = a - vs.disXS(), low = Hh + vs.disYL();
    Put(a,                              low,                 Sofa(),   vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(a,                              low - vs.disYM(),    Sofa(),   vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(back,                           low + vs.disYM(),    Sofa(),   vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(back + vs.disXL(),              low,                 Refill(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(back + vs.disXL() + vs.disXM(), Hh + 2 * vs.disYM(), Fridge(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
}

// A Nimbet between two weaving light bulbs, and three grandMas on their points.
void StageNineteen::LightBulbColumn() {
    const double a = 6 * vs.disXExL(), y = H(0.1);
    Put(a, y,                  Bulb(),    speedXMSS, vs.rotateNo(), vs.movementY_Snake());
    Put(a, y + vs.disYL(),     Nimbet(),  speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a, y + 2 * vs.disYL(), Bulb(),    speedXMSS, vs.rotateNo(), vs.movementY_SnakeAlt());
    Put(a, y,                  GrandMa(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a, y + vs.disYM(),     GrandMa(), speedXMSS, vs.rotateNo(), vs.movementY_None());
    Put(a, y + 2 * vs.disYM(), GrandMa(), speedXMSS, vs.rotateNo(), vs.movementY_None());
}

// Three high, then the fourth low at the anchor and the fifth ahead of it.
void StageNineteen::HighCluster(const Five& p) {
    const double a = 7 * vs.disXExL();
    Put(a,              Hh - vs.disYL(),              p[0], vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(a,              Hh - vs.disYL() - vs.disYM(), p[1], vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(a - vs.disXM(), Hh - vs.disYL() + vs.disYM(), p[2], vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(a,              Hh + vs.disYL(),              p[3], vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(a + vs.disXM(), Hh + 2 * vs.disYM(),          p[4], vs.speedXL(), vs.rotateNo(), vs.movementY_None());
}

// Four fast clusters far out, at 13, 14, 15 and 16.5 disXExL; the one at 15 has its own pieces.
void StageNineteen::FastClusters(const Five& p, const Five& third) {
    const double M = vs.disXM(), L = vs.disXL(), far = 1.5 * vs.disXExL();
    double a = 13 * vs.disXExL();
    Put(a,         Hh + vs.disYM(),     p[0], vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(a,         Hh,                  p[1], vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(a - M,     Hh + 2 * vs.disYM(), p[2], vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(a - M + L, Hh - vs.disYM(),     p[3], vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(a - M + L, Hh - 2 * vs.disYM(), p[4], vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    a = 14 * vs.disXExL();
    Put(a,         Hh - vs.disYM(),     p[0], vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(a,         Hh - 2 * vs.disYM(), p[1], vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(a - M,     Hh,                  p[2], vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(a - M + L, Hh + vs.disYM(),     p[3], vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(a + L,     Hh + 2 * vs.disYM(), p[4], vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    a = 15 * vs.disXExL();
    Put(a,           Hh - vs.disYM(),     third[0], vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(a,           Hh - 2 * vs.disYM(), third[1], vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(a - M,       Hh,                  third[2], vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(a - M + far, Hh + vs.disYM(),     third[3], vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(a + far,     Hh + 2 * vs.disYM(), third[4], vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    a = 16.5 * vs.disXExL();
    Put(a,           Hh + vs.disYM(),     p[0], vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(a,           Hh,                  p[1], vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(a - M,       Hh + 2 * vs.disYM(), p[2], vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(a - M + far, Hh - vs.disYM(),     p[3], vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
    Put(a + far,     Hh - 2 * vs.disYM(), p[4], vs.speedXExL(), vs.rotateNo(), vs.movementY_None());
}

// GrandMas low on the screen, each `halfSteps` half-disXSS right of a.
void StageNineteen::GrandMaLine(double a, std::initializer_list<double> halfSteps) {
    for (const double k : halfSteps)
        Put(a + k * 0.5 * vs.disXSS(), H(0.8), GrandMa(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
}

// Snails in one column at x a, each `steps` disYSS below 0.2 H.
void StageNineteen::SnailColumn(double a, std::initializer_list<double> steps) {
    for (const double k : steps)
        Put(a, H(0.2) + k * vs.disYSS(), Snail(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeBig());
}

// A V and an inverted V from its end; the cursor ends at the second one's end.
void StageNineteen::VPair(double a) {
    currentObsX = a;
    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    currentObsX = ps->PatVUp(obsCount, currentObsX, vs.speedXExL());    ++_alienCount;
}

// Five Nimbets disXS apart, each with a fridge on its point that weaves up.
void StageNineteen::NimbetFridgePairs(double a) {
    for (int k = 0; k < 5; ++k) {
        Put(a + k * vs.disXS(), H(0.25), Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
        Put(a + k * vs.disXS(), H(0.25), Fridge(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    }
}

// Five Nimbets and five weaving fridges on three points disXS apart.
void StageNineteen::NimbetFridgeBlock(double a) {
    const double S = vs.disXS(), y = H(0.25);
    Put(a,         y, Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(a,         y, Fridge(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + S,     y, Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(a + S,     y, Fridge(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 2 * S, y, Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(a + S,     y, Fridge(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + S,     y, Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(a + S,     y, Fridge(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
    Put(a + 2 * S, y, Nimbet(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(a + 2 * S, y, Fridge(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeBigAlt());
}

// ---- missions ----

void StageNineteen::Level1() {
    MissionHeader(0.3, 0.3);
    double a = 0;
    const double low = Hh + vs.disYL();
    // O1-O4: three diagonals disXM apart, sofa column
    DiagonalChain(vs.disXM());
    SofaColumn(Sofa(), Sofa());
    // O5-O6: six-Nimbet column, spread cluster ending in a fridge
    NimbetColumn();
    SpreadCluster(Fridge());
    // O7: zigzag about the middle
    Zigzag(7 * vs.disXExL(), Hh - vs.disYM());
    // O8-O9: six grandMas on one point, snail pairs
    GrandMaStack(0);
    SnailPairs({0, 1, 1, 0, -1, -1});
    // O10: row along the middle
    currentObsX = 4 * vs.disXExL();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXL());  ++_alienCount;

    RandomStep(25);

    // C1-C3: rows along the middle, the top and the bottom
    RowTrio();
    // C4-C5: checker, wall of specials
    currentObsX = 6 * vs.disXExL();  ps->PatStageChecker(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX = 5 * vs.disXExL();  ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // C6: low cluster, the tv on the first sofa
    a = 5 * vs.disXExL();
    Put(a,              low,                 Sofa(),   vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(a,              low - vs.disYM(),    Sofa(),   vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(a - vs.disXM(), low + vs.disYM(),    Sofa(),   vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(a,              low,                 Tv(),     vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Put(a + vs.disXM(), Hh + 2 * vs.disYM(), Fridge(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    // C7-C8: light-bulb column, high cluster with a tv
    LightBulbColumn();
    HighCluster({Sofa(), Sofa(), Sofa(), Tv(), Fridge()});
    MissionEnd();
}

void StageNineteen::Level2() {
    MissionHeader(0.25, 0.3);
    // O1-O4: three diagonals disXS apart, sofa column
    DiagonalChain(vs.disXS());
    SofaColumn(Sofa(), Sofa());
    // O5-O6: six-Nimbet column, spread cluster ending in a fridge
    NimbetColumn();
    SpreadCluster(Fridge());
    // O7: zigzag high on the screen
    Zigzag(7 * vs.disXExL(), Hh - vs.disYL());
    // O8-O9: two stacks of grandMas, snail pairs
    GrandMaStack(vs.disXM());
    SnailPairs({0, 1, 1, 0, -1, -1});
    // O10: row along the middle
    currentObsX = 4 * vs.disXExL();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O11-O13: three planet walls
    ThreeWalls();
    // O14-O26: thirteen hole columns on one x
    HoleColumns(0, 0, 0);

    RandomStep(30);

    // C1-C3: rows along the middle, the top and the bottom
    RowTrio();
    // C4-C5: planet wall, wall of specials
    currentObsX = 4.7 * vs.disXExL();  ps->Pat7WallStage(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX = 3.5 * vs.disXExL();  ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // C6-C8: low cluster, light-bulb column, high cluster with a prison alien
    LowCluster();
    LightBulbColumn();
    HighCluster({Sofa(), Sofa(), Sofa(), Prison(), Fridge()});
    // C9-C12: four fast clusters
    FastClusters({Sofa(), Sofa(), Sofa(), Tv(), Fridge()}, {Sofa(), Sofa(), Sofa(), Tv(), Fridge()});
    // C13-C14: V and inverted V
    VPair(16 * vs.disXExL());
    // C15: grandMa line
    GrandMaLine(5 * vs.disXExL(), {0, 1, 2, 3, 4, 4, 5, 6});
    // C16-C19: V chain
    VPair(14 * vs.disXExL());
    VPair(currentObsX);
    // C20: snail column
    SnailColumn(3.5 * vs.disXExL(), {0, 1, 2, 3, 4, 5, 4, 3, 2});
    MissionEnd();
}

void StageNineteen::Level3() {
    MissionHeader(0.25, 0.25);
    // O1-O4: three diagonals disXS apart, sofa column
    DiagonalChain(vs.disXS());
    SofaColumn(Sofa(), Sofa());
    // O5-O6: six-Nimbet column, spread cluster ending in a refill Nimbet
    NimbetColumn();
    SpreadCluster(Refill());
    // O7: zigzag high on the screen
    Zigzag(7 * vs.disXExL(), Hh - vs.disYL());
    // O8-O9: two stacks of grandMas, snail stacks
    GrandMaStack(vs.disXM());
    SnailPairs({0, 1, 2, 1, 0, 0});
    // O10: row along the middle
    currentObsX = 4 * vs.disXExL();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O11-O13: three planet walls
    ThreeWalls();
    // O14-O26: hole columns on three x
    HoleColumns(vs.disXL(), vs.disXL(), 0);
    // O27-O28: weaving columns above and below the screen
    HighColumn({Nimbet(), Prison(), Nimbet(), Prison(), Nimbet(), Prison(),
                Prison(), Nimbet(), Prison(), Nimbet(), Prison()});
    LowColumn();

    RandomStep(35);

    // C1-C3: rows along the middle, the top and the bottom
    RowTrio();
    // C4-C5: planet wall, wall of specials
    currentObsX = 4.7 * vs.disXExL();  ps->Pat7WallStage(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX = 3.5 * vs.disXExL();  ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // C6-C8: low cluster, light-bulb column, high cluster with a prison alien
    LowCluster();
    LightBulbColumn();
    HighCluster({Sofa(), Sofa(), Sofa(), Prison(), Fridge()});
    // C9-C12: four fast clusters
    FastClusters({Sofa(), Sofa(), Sofa(), Tv(), Fridge()}, {Sofa(), Sofa(), Sofa(), Tv(), Fridge()});
    // C13-C14: V and inverted V
    VPair(16 * vs.disXExL());
    // C15: grandMa line of ten
    GrandMaLine(5 * vs.disXExL(), {0, 1, 2, 3, 4, 4, 5, 5, 6, 7});
    // C16-C19: V chain, nearer
    VPair(13 * vs.disXExL());
    VPair(currentObsX);
    // C20: snail column with three more on the ninth
    SnailColumn(3.5 * vs.disXExL(), {0, 1, 2, 3, 4, 5, 4, 3, 2, 2, 2, 2});
    // C21-C23: Nimbet and fridge pairs, a low Nimbet, zigzag low on the screen
    NimbetFridgePairs(6 * vs.disXExL());
    Put(8 * vs.disXExL(), H(0.8), Nimbet(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Zigzag(7 * vs.disXExL(), H(0.75));
    MissionEnd();
}

void StageNineteen::Level4() {
    MissionHeader(0.25, 0.25);
    const double diamond = 8 * vs.disXExL() - 1.8 * vs.disXExL();
    // O1-O4: three diagonals disXS apart, sofa column
    DiagonalChain(vs.disXS());
    SofaColumn(Sofa(), Sofa());
    // O5-O6: six-Nimbet column, spread cluster ending in a refill Nimbet
    NimbetColumn();
    SpreadCluster(Refill());
    // O7: zigzag high on the screen
    Zigzag(7 * vs.disXExL(), Hh - vs.disYL());
    // O8-O9: two stacks of grandMas, snail stacks
    GrandMaStack(vs.disXM());
    SnailPairs({0, 1, 2, 1, 0, 0});
    // O10: row along the middle
    currentObsX = 4 * vs.disXExL();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O11-O13: three planet walls
    ThreeWalls();
    // O14-O26: hole columns on four x
    HoleColumns(vs.disXL(), vs.disXL(), vs.disXS());
    // O27-O28: weaving columns above and below the screen
    HighColumn({Nimbet(), Prison(), Nimbet(), Prison(), Nimbet(), Prison(),
                Prison(), Nimbet(), Prison(), Nimbet(), Prison()});
    LowColumn();
    // O29-O32: two sofa rows, each with a diamond of Nimbets
    MiddleSofaRow();
    Diamond(diamond, Hh, vs.disXS());
    HighSofaRow(0);
    Diamond(diamond, H(0.35), vs.disXS());
    // O33-O34: two walls of specials on one x, the second's end taken
    currentObsX = 4 * vs.disXExL();
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());

    RandomStep(35);

    // C1-C3: rows along the middle, the top and the bottom
    RowTrio();
    // C4-C5: planet wall, wall of specials
    currentObsX = 4.7 * vs.disXExL();  ps->Pat7WallStage(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX = 3.5 * vs.disXExL();  ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // C6-C8: low cluster, light-bulb column, high cluster with a prison alien
    LowCluster();
    LightBulbColumn();
    HighCluster({Sofa(), Sofa(), Sofa(), Prison(), Fridge()});
    // C9-C12: four fast clusters
    FastClusters({Sofa(), Sofa(), Sofa(), Tv(), Fridge()}, {Sofa(), Sofa(), Sofa(), Tv(), Fridge()});
    // C13: V far out
    currentObsX = 18 * vs.disXExL();
    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // C14-C16: grandMa line split by an inverted V
    GrandMaLine(6 * vs.disXExL(), {0, 1, 2, 3, 4, 4});
    currentObsX = ps->PatVUp(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    GrandMaLine(currentObsX, {1, 1, 2, 3});
    // C17-C18: V and inverted V
    VPair(13 * vs.disXExL());
    // C19-C22: snail column split by an inverted V, then a V
    SnailColumn(3.5 * vs.disXExL(), {0, 1, 2, 3, 4});
    currentObsX = ps->PatVUp(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    SnailColumn(currentObsX, {5, 4, 3, 2, 2, 2, 2});
    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // C23-C25: Nimbet and fridge pairs, a low Nimbet, zigzag low on the screen
    NimbetFridgePairs(5 * vs.disXExL());
    Put(8 * vs.disXExL(), H(0.8), Nimbet(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Zigzag(7 * vs.disXExL(), H(0.75));
    MissionEnd();
}

void StageNineteen::Level5() {
    MissionHeader(0.25, 0.2);
    const double diamond = 8 * vs.disXExL() - 1.8 * vs.disXExL();
    // group 1: three diagonals disXS apart, sofa column
    DiagonalChain(vs.disXS());
    SofaColumn(Sofa(), Sofa());
    // groups 2-3: six-Nimbet column, spread cluster ending in a refill Nimbet
    NimbetColumn();
    SpreadCluster(Refill());
    // group 4: zigzag high on the screen
    Zigzag(7 * vs.disXExL(), Hh - vs.disYL());
    // groups 5-6: two stacks of grandMas, snail stacks
    GrandMaStack(vs.disXM());
    SnailPairs({0, 1, 2, 1, 0, 0});
    // group 7: row along the middle
    currentObsX = 4 * vs.disXExL();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // groups 8-9: three planet walls, hole columns on four x
    ThreeWalls();
    HoleColumns(vs.disXL(), vs.disXL(), vs.disXS());
    // groups 10-11: weaving columns above and below the screen
    HighColumn({Nimbet(), Prison(), Nimbet(), Prison(), Nimbet(), Prison(),
                Prison(), Nimbet(), Prison(), Nimbet(), Prison()});
    LowColumn();
    // groups 12-15: two sofa rows, each with a diamond of Nimbets
    MiddleSofaRow();
    Diamond(diamond, Hh, vs.disXS());
    HighSofaRow(0);
    Diamond(diamond, H(0.35), vs.disXS());
    // group 16: two walls of specials on one x, the second's end taken
    currentObsX = 4 * vs.disXExL();
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // groups 17-18: two boxes
    currentObsX = 4 * vs.disXExL();  ps->PatUpBox(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX = 5 * vs.disXExL();  ps->PatUpBox(obsCount, currentObsX, vs.speedXL());  ++_alienCount;

    RandomStep(50);

    // group 19: rows along the middle, the top and the bottom
    RowTrio();
    // groups 20-21: planet wall, wall of specials
    currentObsX = 4.7 * vs.disXExL();  ps->Pat7WallStage(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX = 3.5 * vs.disXExL();  ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // groups 22-24: low cluster, light-bulb column, high cluster with a prison alien
    LowCluster();
    LightBulbColumn();
    HighCluster({Sofa(), Sofa(), Sofa(), Prison(), Fridge()});
    // groups 25-28: four fast clusters, Nimbets in three of them
    FastClusters({Sofa(), Sofa(), Nimbet(), Tv(), Fridge()}, {Sofa(), Sofa(), Sofa(), Tv(), Fridge()});
    // group 29: V far out
    currentObsX = 18 * vs.disXExL();
    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // group 30: grandMa line split by an inverted V
    GrandMaLine(6 * vs.disXExL(), {0, 1, 2, 3, 4, 4});
    currentObsX = ps->PatVUp(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    GrandMaLine(currentObsX, {1, 1, 2, 3});
    // group 31: V and inverted V
    VPair(13 * vs.disXExL());
    // group 32: snail column split by an inverted V, then a V
    SnailColumn(3.5 * vs.disXExL(), {0, 1, 2, 3, 4});
    currentObsX = ps->PatVUp(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    SnailColumn(currentObsX, {5, 4, 3, 2, 2, 2, 2});
    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // groups 33-35: Nimbets among weaving fridges, a low Nimbet, zigzag low on the screen
    NimbetFridgeBlock(4 * vs.disXExL());
    Put(7 * vs.disXExL(), H(0.8), Nimbet(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Zigzag(6 * vs.disXExL(), H(0.75));
    MissionEnd();
}

void StageNineteen::Level6() {
    MissionHeader(0.2, 0.15);
    double a = 0;
    const double SS = vs.disXSS(), S = vs.disXS();
    // group 1: three diagonals disXS apart, column with a Nimbet on top and a prison alien below
    DiagonalChain(vs.disXS());
    SofaColumn(Nimbet(), Prison());
    // groups 2-3: six-Nimbet column, spread cluster ending in a refill Nimbet
    NimbetColumn();
    SpreadCluster(Refill());
    // groups 4-5: zigzag high on the screen, two stacks of grandMas
    Zigzag(7 * vs.disXExL(), Hh - vs.disYL());
    GrandMaStack(vs.disXM());
    // group 6: snails climbing above the top edge
    a = 6 * vs.disXExL();
    const double top = H(0.2) - 2 * vs.disYS() - vs.disYSS();
    Put(a,              H(0.2),                  Snail(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + S,          H(0.2) - vs.disYS(),     Snail(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 2 * S,      H(0.2) - 2 * vs.disYS(), Snail(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 2 * S - SS, top,                     Snail(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + S,          top,                     Snail(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeBig());
    Put(a + 2 * S - SS, top,                     Snail(), vs.speedXM(), vs.rotateNo(), vs.movementY_SnakeBig());
    // group 7: row along the middle
    currentObsX = 4 * vs.disXExL();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // groups 8-9: three planet walls, hole columns on four x
    ThreeWalls();
    HoleColumns(vs.disXL(), vs.disXL(), vs.disXS());
    // groups 10-11: weaving columns, tissue boxes in the high one's Nimbet places
    HighColumn({Nimbet(), Prison(), Tissue(), Prison(), Tissue(), Prison(),
                Prison(), Tissue(), Prison(), Tissue(), Nimbet()});
    LowColumn();
    // groups 12-15: two sofa rows, each with a diamond of Nimbets; the second diamond wider
    MiddleSofaRow();
    Diamond(8 * vs.disXExL() - 1.8 * vs.disXExL(), Hh, vs.disXS());
    HighSofaRow(SS);
    Diamond(8 * vs.disXExL() - 2.3 * vs.disXExL(), H(0.35), vs.disXL());
    // group 16: two walls of specials on one x, the second's end taken
    currentObsX = 4 * vs.disXExL();
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // groups 17-18: two boxes
    currentObsX = 4 * vs.disXExL();  ps->PatUpBox(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX = 5 * vs.disXExL();  ps->PatUpBox(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // group 36: two rows of planet obstacles and colas, twice stepping back to the anchor
    a = 4 * vs.disXExL();
    const double U = Hh + vs.disYM() - vs.disYS(), D = Hh + vs.disYM() + vs.disYS();
    Put(a,          Hh + vs.disYM(), Snail(),   vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(a + SS,     D,               GrandMa(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(a + 2 * SS, U,               Cola(),    vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(a,          D,               Snail(),   vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(a + SS,     U,               Cola(),    vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(a,          D,               GrandMa(), vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(a + SS,     U,               Snail(),   vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(a + 2 * SS, D,               Cola(),    vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(a + 3 * SS, U,               GrandMa(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(a + 4 * SS, D,               Snail(),   vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(a + 5 * SS, U,               Snail(),   vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(a + 6 * SS, D,               Snail(),   vs.speedXM(), vs.rotateNo(), vs.movementY_Snake());
    Put(a + 7 * SS, U,               GrandMa(), vs.speedXM(), vs.rotateNo(), vs.movementY_None());
    Put(a + 8 * SS, D,               Cola(),    vs.speedXM(), vs.rotateNo(), vs.movementY_None());

    RandomStep(50);

    // group 19: rows along the middle, the top and the bottom
    RowTrio();
    // groups 20-21: planet wall, wall of specials
    currentObsX = 4.7 * vs.disXExL();  ps->Pat7WallStage(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX = 3.5 * vs.disXExL();  ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // groups 22-23: low cluster, light-bulb column
    LowCluster();
    LightBulbColumn();
    // groups 24-28: high cluster and fast clusters with fridges and sofas swapped
    HighCluster({Fridge(), Sofa(), Fridge(), Prison(), Sofa()});
    FastClusters({Fridge(), Fridge(), Nimbet(), Tv(), Sofa()},
                 {Fridge(), Fridge(), Fridge(), Nimbet(), Sofa()});
    // group 29: V far out
    currentObsX = 18 * vs.disXExL();
    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // group 30: grandMa line split by an inverted V
    GrandMaLine(6 * vs.disXExL(), {0, 1, 2, 3, 4, 4});
    currentObsX = ps->PatVUp(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    GrandMaLine(currentObsX, {1, 1, 2, 3});
    // group 31: V and a wall of five from its end
    currentObsX = 13 * vs.disXExL();
    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXExL());   ++_alienCount;
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // group 32: snail column split by a wall of five, then a V
    SnailColumn(3.5 * vs.disXExL(), {0, 1, 2, 3, 4});
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    SnailColumn(currentObsX, {5, 4, 3, 2, 2, 2, 2});
    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // groups 33-35: Nimbets among weaving fridges, a low Nimbet, zigzag low on the screen
    NimbetFridgeBlock(4 * vs.disXExL());
    Put(7 * vs.disXExL(), H(0.8), Nimbet(), vs.speedXL(), vs.rotateNo(), vs.movementY_None());
    Zigzag(6 * vs.disXExL(), H(0.75));
    // group 37: arrow, checker just right of its start
    a = 6 * vs.disXExL();
    currentObsX = a;          ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());     ++_alienCount;
    currentObsX = a + S;      ps->PatStageChecker(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // group 38: two diagonals of asteroids from one x
    currentObsX = 7 * vs.disXExL();
    ps->PatDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    ps->PatDiagR(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    MissionEnd();
}

// clang-format on
