#include "gLevel/StageNineteen.h"

// clang-format off

// ---- shapes ----

// Three planet diagonals from the header's cursor, each `gap` after the end of the one before.
void StageNineteen::DiagonalChain(double gap) {
    Form({              .formation = PatStageDiagL, .speed = vs.speedXM()});
    Form({.x = By(gap), .formation = PatStageDiagR, .speed = vs.speedXM()});
    Form({.x = By(gap), .formation = PatStageDiagL, .speed = vs.speedXM()});
}

// Three in a column a full screen after the last diagonal, a tv disXL ahead of the middle one.
void StageNineteen::SofaColumn(Piece top, Piece bottom) {
    const double a = currentObsX + 3 * vs.disXExL();
    Put({.x = To(a),              .y = To(vs.screenHHalf() - vs.disYM()), .piece = top,    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a),              .y = To(vs.screenHHalf()),              .piece = Sofa(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a),              .y = To(vs.screenHHalf() + vs.disYM()), .piece = bottom, .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + vs.disXL()), .y = To(vs.screenHHalf()),              .piece = Tv(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Six slow Nimbets in one column, two pairs of them on one point.
void StageNineteen::NimbetColumn() {
    const double a = 6.5 * vs.disXExL(), y = vs.screenHHalf() - vs.disYM(), S = vs.disYSS();
    Put({.x = To(a), .y = To(y),         .piece = Nimbet(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a), .y = To(y - S),     .piece = Nimbet(), .speed = vs.speedXS(), .rotation = -vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = To(a), .y = To(y + S),     .piece = Nimbet(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a), .y = To(y + 2 * S), .piece = Nimbet(), .speed = vs.speedXS(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({.x = To(a), .y = To(y + S),     .piece = Nimbet(), .speed = vs.speedXS(), .rotation = -vs.rotateS(), .movement = vs.movementY_None()});
    Put({.x = To(a), .y = To(y),         .piece = Nimbet(), .speed = vs.speedXS(), .rotation = -vs.rotateS(), .movement = vs.movementY_None()});
}

// Three sofas walking back and down, a tv, and `last` ahead of it.
void StageNineteen::SpreadCluster(Piece last) {
    const double a = 10 * vs.disXExL(), low = vs.screenHHalf() + vs.disYL(), S = vs.disXS();
    const double back = a - 1.6 * S - 0.8 * vs.disXExL();
    Put({.x = To(a),                           .y = To(low),                               .piece = Sofa(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - 1.6 * S),                 .y = To(low - vs.disYM()),                  .piece = Sofa(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(back),                        .y = To(low + vs.disYM()),                  .piece = Sofa(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(back + 1.5 * S),              .y = To(low),                               .piece = Tv(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(back + 1.5 * S + vs.disXM()), .y = To(vs.screenHHalf() + 2 * vs.disYM()), .piece = last,   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Eight snails and three colas stepping back, up and down about the first y.
void StageNineteen::Zigzag(double a, double firstY) {
    const double S = vs.disXSS(), up = firstY - vs.disYS(), down = firstY + vs.disYS();
    Put({.x = To(a),                          .y = To(firstY), .piece = Snail(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - S),                      .y = To(down),   .piece = Snail(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - 2 * S),                  .y = To(up),     .piece = Cola(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - 3 * S),                  .y = To(down),   .piece = Snail(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - 4 * S),                  .y = To(up),     .piece = Cola(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - 5 * S),                  .y = To(down),   .piece = Snail(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - 6 * S),                  .y = To(up),     .piece = Snail(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - 7 * S),                  .y = To(down),   .piece = Cola(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - 8 * S),                  .y = To(up),     .piece = Snail(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - 8 * S - vs.disXS()),     .y = To(down),   .piece = Snail(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - 8 * S - 2 * vs.disXS()), .y = To(up),     .piece = Snail(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Six grandMas low on the screen, three on one point and three `back` behind it.
void StageNineteen::GrandMaStack(double back) {
    const double a = 6 * vs.disXExL(), y = H(0.8);
    Put({.x = To(a),        .y = To(y), .piece = GrandMa(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a),        .y = To(y), .piece = GrandMa(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a),        .y = To(y), .piece = GrandMa(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a - back), .y = To(y), .piece = GrandMa(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a - back), .y = To(y), .piece = GrandMa(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a - back), .y = To(y), .piece = GrandMa(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
}

// Six snails high on the screen, each `steps` disXSS from the anchor.
void StageNineteen::SnailPairs(std::initializer_list<double> steps) {
    const double a = 6 * vs.disXExL();
    for (const double k : steps) {
        Put({.x = To(a + k * vs.disXSS()), .y = To(H(0.2)), .piece = Snail(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    }
}

// Three planet walls, each disXS behind the one before.
void StageNineteen::ThreeWalls() {
    Form({.x = To(6 * vs.disXExL()), .formation = Pat7WallStage, .speed = vs.speedXM(), .drop = true});
    Form({.x = By(-vs.disXS()),      .formation = Pat7WallStage, .speed = vs.speedXM(), .drop = true});
    Form({.x = By(-vs.disXS()),      .formation = Pat7WallStage, .speed = vs.speedXM(), .drop = true});
}

// Thirteen fast hole columns from 3 W; the cursor steps back before the 6th, 7th and 12th.
void StageNineteen::HoleColumns(double back19, double back20, double back25) {
    Form({.x = To(9 * vs.disXExL()), .formation = PatNoAFullHHoleMid,  .speed = vs.speedXExL(), .drop = true});
    Form({                           .formation = PatNoAFullHHoleMid,  .speed = vs.speedXExL(), .drop = true});
    Form({                           .formation = PatNoAFullHHoleMid,  .speed = vs.speedXExL(), .drop = true});
    Form({                           .formation = PatNoAFullHHoleMid,  .speed = vs.speedXExL(), .drop = true});
    Form({                           .formation = PatNoAFullHHoleTop,  .speed = vs.speedXExL(), .drop = true});
    Form({.x = By(-back19),          .formation = PatNoAFullHHoleTop,  .speed = vs.speedXExL(), .drop = true});
    Form({.x = By(-back20),          .formation = PatNoAFullHHoleTop,  .speed = vs.speedXExL(), .drop = true});
    Form({                           .formation = PatNoAFullHHoleMid,  .speed = vs.speedXExL(), .drop = true});
    Form({                           .formation = PatNoAFullHHoleMid,  .speed = vs.speedXExL(), .drop = true});
    Form({                           .formation = PatNoAFullHHoleDown, .speed = vs.speedXExL(), .drop = true});
    Form({                           .formation = PatNoAFullHHoleDown, .speed = vs.speedXExL(), .drop = true});
    Form({.x = By(-back25),          .formation = PatNoAFullHHoleDown, .speed = vs.speedXExL(), .drop = true});
    Form({                           .formation = PatNoAFullHHoleDown, .speed = vs.speedXExL(), .drop = true});
}

// Eleven in one column climbing from 0.2 H above the top edge and back; each height but the
// highest holds two.
void StageNineteen::HighColumn(const std::array<Piece, 11>& p) {
    const double a = 8 * vs.disXExL(), y = H(0.2), S = vs.disYS();
    Put({.x = To(a), .y = To(y),         .piece = p[0],  .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a), .y = To(y - S),     .piece = p[1],  .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a), .y = To(y - 2 * S), .piece = p[2],  .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a), .y = To(y - 3 * S), .piece = p[3],  .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a), .y = To(y - 4 * S), .piece = p[4],  .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a), .y = To(y - 5 * S), .piece = p[5],  .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a), .y = To(y - 4 * S), .piece = p[6],  .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a), .y = To(y - 3 * S), .piece = p[7],  .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a), .y = To(y - 2 * S), .piece = p[8],  .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a), .y = To(y - S),     .piece = p[9],  .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a), .y = To(y),         .piece = p[10], .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
}

// Eleven Nimbets of both kinds in one column from 0.8 H down below the bottom edge.
void StageNineteen::LowColumn() {
    const double a = 10 * vs.disXExL(), y = H(0.8), S = vs.disYS();
    Put({.x = To(a), .y = To(y),         .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a), .y = To(y + S),     .piece = Refill(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a), .y = To(y + 2 * S), .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a), .y = To(y + S),     .piece = Refill(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a), .y = To(y),         .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a), .y = To(y + S),     .piece = Refill(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a), .y = To(y + 2 * S), .piece = Refill(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a), .y = To(y + S),     .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a), .y = To(y),         .piece = Refill(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a), .y = To(y + S),     .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a), .y = To(y + 2 * S), .piece = Refill(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
}

// Five sofas stepping back along the middle.
void StageNineteen::MiddleSofaRow() {
    const double a = 8 * vs.disXExL(), S = vs.disXSS();
    Put({.x = To(a),                        .y = To(vs.screenHHalf()), .piece = Sofa(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - 0.5 * S),              .y = To(vs.screenHHalf()), .piece = Sofa(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - 1.5 * S),              .y = To(vs.screenHHalf()), .piece = Sofa(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - 1.5 * S - vs.disXM()), .y = To(vs.screenHHalf()), .piece = Sofa(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - 2.5 * S - vs.disXM()), .y = To(vs.screenHHalf()), .piece = Sofa(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Five sofas stepping back at 0.35 H, the last `lastBack` behind the fourth.
void StageNineteen::HighSofaRow(double lastBack) {
    const double a = 8.5 * vs.disXExL(), S = vs.disXSS(), y = H(0.35);
    Put({.x = To(a),                                       .y = To(y), .piece = Sofa(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - S),                                   .y = To(y), .piece = Sofa(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - S - 1.2 * vs.disXS()),                .y = To(y), .piece = Sofa(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - 2 * S - 1.2 * vs.disXS()),            .y = To(y), .piece = Sofa(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - 2 * S - 1.2 * vs.disXS() - lastBack), .y = To(y), .piece = Sofa(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Four Nimbets about height y, the fourth `lastStep` right of the third.
void StageNineteen::Diamond(double a, double y, double lastStep) {
    const double M = vs.disXM(), S = vs.disXSS();
    Put({.x = To(a),                    .y = To(y),                    .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + M),                .y = To(y - 1.4 * vs.disYM()), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + M - S),            .y = To(y + vs.disYM()),       .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + M - S + lastStep), .y = To(y),                    .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Rows along the middle, the top and the bottom, each disXM after the one before starts.
void StageNineteen::RowTrio() {
    Form({                     .formation = PatStraightMid,  .speed = vs.speedXL(), .drop = true});
    Form({.x = By(vs.disXM()), .formation = PatStraightTop,  .speed = vs.speedXL(), .drop = true});
    Form({.x = By(vs.disXM()), .formation = PatStraightDown, .speed = vs.speedXL(), .drop = true});
}

// Three sofas low on the screen, a refill Nimbet and a fridge ahead of them.
void StageNineteen::LowCluster() {
    const double a = 5 * vs.disXExL(), back = a - vs.disXS(), low = vs.screenHHalf() + vs.disYL();
    Put({.x = To(a),                              .y = To(low),                               .piece = Sofa(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a),                              .y = To(low - vs.disYM()),                  .piece = Sofa(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(back),                           .y = To(low + vs.disYM()),                  .piece = Sofa(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(back + vs.disXL()),              .y = To(low),                               .piece = Refill(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(back + vs.disXL() + vs.disXM()), .y = To(vs.screenHHalf() + 2 * vs.disYM()), .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// A Nimbet between two weaving light bulbs, and three grandMas on their points.
void StageNineteen::LightBulbColumn() {
    const double a = 6 * vs.disXExL(), y = H(0.1);
    Put({.x = To(a), .y = To(y),                  .piece = Bulb(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = To(a), .y = To(y + vs.disYL()),     .piece = Nimbet(),  .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a), .y = To(y + 2 * vs.disYL()), .piece = Bulb(),    .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = To(a), .y = To(y),                  .piece = GrandMa(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a), .y = To(y + vs.disYM()),     .piece = GrandMa(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a), .y = To(y + 2 * vs.disYM()), .piece = GrandMa(), .speed = speedXMSS, .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Three high, then the fourth low at the anchor and the fifth ahead of it.
void StageNineteen::HighCluster(const Five& p) {
    const double a = 7 * vs.disXExL();
    Put({.x = To(a),              .y = To(vs.screenHHalf() - vs.disYL()),              .piece = p[0], .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a),              .y = To(vs.screenHHalf() - vs.disYL() - vs.disYM()), .piece = p[1], .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - vs.disXM()), .y = To(vs.screenHHalf() - vs.disYL() + vs.disYM()), .piece = p[2], .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a),              .y = To(vs.screenHHalf() + vs.disYL()),              .piece = p[3], .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + vs.disXM()), .y = To(vs.screenHHalf() + 2 * vs.disYM()),          .piece = p[4], .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Four fast clusters far out, at 13, 14, 15 and 16.5 disXExL; the one at 15 has its own pieces.
void StageNineteen::FastClusters(const Five& p, const Five& third) {
    const double M = vs.disXM(), L = vs.disXL(), far = 1.5 * vs.disXExL();
    double a = 13 * vs.disXExL();
    Put({.x = To(a),         .y = To(vs.screenHHalf() + vs.disYM()),     .piece = p[0], .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a),         .y = To(vs.screenHHalf()),                  .piece = p[1], .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - M),     .y = To(vs.screenHHalf() + 2 * vs.disYM()), .piece = p[2], .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - M + L), .y = To(vs.screenHHalf() - vs.disYM()),     .piece = p[3], .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - M + L), .y = To(vs.screenHHalf() - 2 * vs.disYM()), .piece = p[4], .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    a = 14 * vs.disXExL();
    Put({.x = To(a),         .y = To(vs.screenHHalf() - vs.disYM()),     .piece = p[0], .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a),         .y = To(vs.screenHHalf() - 2 * vs.disYM()), .piece = p[1], .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - M),     .y = To(vs.screenHHalf()),                  .piece = p[2], .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - M + L), .y = To(vs.screenHHalf() + vs.disYM()),     .piece = p[3], .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + L),     .y = To(vs.screenHHalf() + 2 * vs.disYM()), .piece = p[4], .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    a = 15 * vs.disXExL();
    Put({.x = To(a),           .y = To(vs.screenHHalf() - vs.disYM()),     .piece = third[0], .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a),           .y = To(vs.screenHHalf() - 2 * vs.disYM()), .piece = third[1], .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - M),       .y = To(vs.screenHHalf()),                  .piece = third[2], .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - M + far), .y = To(vs.screenHHalf() + vs.disYM()),     .piece = third[3], .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + far),     .y = To(vs.screenHHalf() + 2 * vs.disYM()), .piece = third[4], .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    a = 16.5 * vs.disXExL();
    Put({.x = To(a),           .y = To(vs.screenHHalf() + vs.disYM()),     .piece = p[0], .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a),           .y = To(vs.screenHHalf()),                  .piece = p[1], .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - M),       .y = To(vs.screenHHalf() + 2 * vs.disYM()), .piece = p[2], .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - M + far), .y = To(vs.screenHHalf() - vs.disYM()),     .piece = p[3], .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + far),     .y = To(vs.screenHHalf() - 2 * vs.disYM()), .piece = p[4], .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// GrandMas low on the screen, each `halfSteps` half-disXSS right of a.
void StageNineteen::GrandMaLine(double a, std::initializer_list<double> halfSteps) {
    for (const double k : halfSteps) {
        Put({.x = To(a + k * 0.5 * vs.disXSS()), .y = To(H(0.8)), .piece = GrandMa(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    }
}

// Snails in one column at x a, each `steps` disYSS below 0.2 H.
void StageNineteen::SnailColumn(double a, std::initializer_list<double> steps) {
    for (const double k : steps) {
        Put({.x = To(a), .y = To(H(0.2) + k * vs.disYSS()), .piece = Snail(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    }
}

// A V and an inverted V from its end; the cursor ends at the second one's end.
void StageNineteen::VPair(double a) {
    Form({.x = To(a), .formation = PatVDown, .speed = vs.speedXExL()});
    Form({            .formation = PatVUp,   .speed = vs.speedXExL()});
}

// Five Nimbets disXS apart, each with a fridge on its point that weaves up.
void StageNineteen::NimbetFridgePairs(double a) {
    for (int k = 0; k < 5; ++k) {
        Put({.x = To(a + k * vs.disXS()), .y = To(H(0.25)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
        Put({.x = To(a + k * vs.disXS()), .y = To(H(0.25)), .piece = Fridge(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    }
}

// Five Nimbets and five weaving fridges on three points disXS apart.
void StageNineteen::NimbetFridgeBlock(double a) {
    const double S = vs.disXS(), y = H(0.25);
    Put({.x = To(a),         .y = To(y), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a),         .y = To(y), .piece = Fridge(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + S),     .y = To(y), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + S),     .y = To(y), .piece = Fridge(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + 2 * S), .y = To(y), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + S),     .y = To(y), .piece = Fridge(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + S),     .y = To(y), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + S),     .y = To(y), .piece = Fridge(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
    Put({.x = To(a + 2 * S), .y = To(y), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 2 * S), .y = To(y), .piece = Fridge(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBigAlt()});
}

// ---- missions ----

// Mission 4's O29-O32, missions 5 and 6's groups 12-15: two sofa rows, each with a diamond of
// Nimbets; the second row's last sofa `highRowLastBack` behind the fourth, the second diamond at
// `secondDiamondX` with its fourth Nimbet `secondLastStep` right of the third.
void StageNineteen::SofaRowsAndDiamonds(double highRowLastBack, double secondDiamondX, double secondLastStep) {
    MiddleSofaRow();
    Diamond(8 * vs.disXExL() - 1.8 * vs.disXExL(), vs.screenHHalf(), vs.disXS());
    HighSofaRow(highRowLastBack);
    Diamond(secondDiamondX, H(0.35), secondLastStep);
}

// Mission 4's O33-O34, missions 5 and 6's group 16: two walls of specials on one x, the second's
// end taken.
void StageNineteen::SpecialWallPair() {
    Form({.x = To(4 * vs.disXExL()), .formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
    Form({                           .formation = PatNoASnakeShoot, .speed = vs.speedXM()});
}

// Kept unchanged by missions 5 and 6.
void StageNineteen::SpecialWallsAndBoxes() {
    // group 16: two walls of specials on one x
    SpecialWallPair();
    // groups 17-18: two boxes
    Form({.x = To(4 * vs.disXExL()), .formation = PatUpBox, .speed = vs.speedXL(), .drop = true});
    Form({.x = To(5 * vs.disXExL()), .formation = PatUpBox, .speed = vs.speedXL(), .drop = true});
}

// Mission 4's C13-C16, kept unchanged by missions 5 and 6 as groups 29-30.
void StageNineteen::FarV() {
    // group 29: V far out
    Form({.x = To(18 * vs.disXExL()), .formation = PatVDown, .speed = vs.speedXExL()});
    // group 30: grandMa line split by an inverted V
    GrandMaLine(6 * vs.disXExL(), {0, 1, 2, 3, 4, 4});
    Form({.formation = PatVUp, .speed = vs.speedXExL()});
    GrandMaLine(currentObsX, {1, 1, 2, 3});
}

// Kept unchanged by missions 2 and 3.
void StageNineteen::C1ToC14() {
    C1ToC12();
    // C13-C14: V and inverted V
    VPair(16 * vs.disXExL());
}

// Kept unchanged by missions 2, 3 and 4.
void StageNineteen::C1ToC12() {
    // C1-C8: rows, walls, low cluster, light-bulb column, high cluster with a prison alien
    C1ToC8({Sofa(), Sofa(), Sofa(), Prison(), Fridge()});
    // C9-C12: four fast clusters
    FastClusters({Sofa(), Sofa(), Sofa(), Tv(), Fridge()}, {Sofa(), Sofa(), Sofa(), Tv(), Fridge()});
}

// Missions 2 to 4's C1-C8, missions 5 and 6's groups 19-24; the high cluster's pieces change.
void StageNineteen::C1ToC8(const Five& highCluster) {
    // C1-C3: rows along the middle, the top and the bottom
    RowTrio();
    // C4-C5: planet wall, wall of specials
    Form({.x = To(4.7 * vs.disXExL()), .formation = Pat7WallStage,    .speed = vs.speedXM(), .drop = true});
    Form({.x = To(3.5 * vs.disXExL()), .formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
    // C6-C8: low cluster, light-bulb column, high cluster
    LowCluster();
    LightBulbColumn();
    HighCluster(highCluster);
}

// Mission 4's C19-C22, missions 5 and 6's group 32: a snail column split by `split`, then a V.
void StageNineteen::SplitSnailColumn(Formation split) {
    SnailColumn(3.5 * vs.disXExL(), {0, 1, 2, 3, 4});
    Form({.formation = split, .speed = vs.speedXExL()});
    SnailColumn(currentObsX, {5, 4, 3, 2, 2, 2, 2});
    Form({.formation = PatVDown, .speed = vs.speedXExL()});
}

// Missions 3 and 4's last three steps: Nimbet and fridge pairs from `pairsX`, a low Nimbet,
// zigzag low on the screen.
void StageNineteen::PairsAndLowZigzag(double pairsX) {
    NimbetFridgePairs(pairsX);
    Put({.x = To(8 * vs.disXExL()), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Zigzag(7 * vs.disXExL(), H(0.75));
}

// Kept unchanged by missions 5 and 6: groups 33-35, Nimbets among weaving fridges, a low Nimbet,
// zigzag low on the screen.
void StageNineteen::BlockAndLowZigzag() {
    NimbetFridgeBlock(4 * vs.disXExL());
    Put({.x = To(7 * vs.disXExL()), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Zigzag(6 * vs.disXExL(), H(0.75));
}

// Missions 2 to 5's O1-O13 (groups 1-8 of mission 5); the spread cluster's last entry and the
// snails' steps change.
void StageNineteen::O1ToO13(Piece spreadLast, std::initializer_list<double> snailSteps) {
    // O1-O4: three diagonals disXS apart, sofa column
    DiagonalChain(vs.disXS());
    SofaColumn(Sofa(), Sofa());
    // O5-O6: six-Nimbet column, spread cluster
    NimbetColumn();
    SpreadCluster(spreadLast);
    // O7: zigzag high on the screen
    Zigzag(7 * vs.disXExL(), vs.screenHHalf() - vs.disYL());
    // O8-O9: two stacks of grandMas, snails
    GrandMaStack(vs.disXM());
    SnailPairs(snailSteps);
    // O10: row along the middle
    Form({.x = To(4 * vs.disXExL()), .formation = PatStraightMid, .speed = vs.speedXL()});
    // O11-O13: three planet walls
    ThreeWalls();
}

void StageNineteen::Level1() {
    MissionHeader(0.3, 0.3);
    double a = 0;
    const double low = vs.screenHHalf() + vs.disYL();
    // O1-O4: three diagonals disXM apart, sofa column
    DiagonalChain(vs.disXM());
    SofaColumn(Sofa(), Sofa());
    // O5-O6: six-Nimbet column, spread cluster ending in a fridge
    NimbetColumn();
    SpreadCluster(Fridge());
    // O7: zigzag about the middle
    Zigzag(7 * vs.disXExL(), vs.screenHHalf() - vs.disYM());
    // O8-O9: six grandMas on one point, snail pairs
    GrandMaStack(0);
    SnailPairs({0, 1, 1, 0, -1, -1});
    // O10: row along the middle
    Form({.x = To(4 * vs.disXExL()), .formation = PatStraightMid, .speed = vs.speedXL()});

    RandomStep(25);

    // C1-C3: rows along the middle, the top and the bottom
    RowTrio();
    // C4-C5: checker, wall of specials
    Form({.x = To(6 * vs.disXExL()), .formation = PatStageChecker,  .speed = vs.speedXM(), .drop = true});
    Form({.x = To(5 * vs.disXExL()), .formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
    // C6: low cluster, the tv on the first sofa
    a = 5 * vs.disXExL();
    Put({.x = To(a),              .y = To(low),                               .piece = Sofa(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a),              .y = To(low - vs.disYM()),                  .piece = Sofa(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a - vs.disXM()), .y = To(low + vs.disYM()),                  .piece = Sofa(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a),              .y = To(low),                               .piece = Tv(),     .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + vs.disXM()), .y = To(vs.screenHHalf() + 2 * vs.disYM()), .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C7-C8: light-bulb column, high cluster with a tv
    LightBulbColumn();
    HighCluster({Sofa(), Sofa(), Sofa(), Tv(), Fridge()});
    MissionEnd();
}

void StageNineteen::Level2() {
    MissionHeader(0.25, 0.3);
    // O1-O13: diagonals, sofa column, Nimbet column, spread cluster ending in a fridge, zigzag,
    // grandMa stacks, snail pairs, row along the middle, three planet walls
    O1ToO13(Fridge(), {0, 1, 1, 0, -1, -1});
    // O14-O26: thirteen hole columns on one x
    HoleColumns(0, 0, 0);

    RandomStep(30);

    C1ToC14();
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
    // O1-O13: as mission 2's, the spread cluster ending in a refill Nimbet, the snails in stacks
    O1ToO13(Refill(), {0, 1, 2, 1, 0, 0});
    // O14-O26: hole columns on three x
    HoleColumns(vs.disXL(), vs.disXL(), 0);
    // O27-O28: weaving columns above and below the screen
    HighColumn({Nimbet(), Prison(), Nimbet(), Prison(), Nimbet(), Prison(), Prison(), Nimbet(), Prison(), Nimbet(), Prison()});
    LowColumn();

    RandomStep(35);

    C1ToC14();
    // C15: grandMa line of ten
    GrandMaLine(5 * vs.disXExL(), {0, 1, 2, 3, 4, 4, 5, 5, 6, 7});
    // C16-C19: V chain, nearer
    VPair(13 * vs.disXExL());
    VPair(currentObsX);
    // C20: snail column with three more on the ninth
    SnailColumn(3.5 * vs.disXExL(), {0, 1, 2, 3, 4, 5, 4, 3, 2, 2, 2, 2});
    // C21-C23: Nimbet and fridge pairs, a low Nimbet, zigzag low on the screen
    PairsAndLowZigzag(6 * vs.disXExL());
    MissionEnd();
}

void StageNineteen::Level4() {
    MissionHeader(0.25, 0.25);
    // O1-O13: as mission 3's
    O1ToO13(Refill(), {0, 1, 2, 1, 0, 0});
    // O14-O26: hole columns on four x
    HoleColumns(vs.disXL(), vs.disXL(), vs.disXS());
    // O27-O28: weaving columns above and below the screen
    HighColumn({Nimbet(), Prison(), Nimbet(), Prison(), Nimbet(), Prison(), Prison(), Nimbet(), Prison(), Nimbet(), Prison()});
    LowColumn();
    // O29-O32: two sofa rows, each with a diamond of Nimbets
    SofaRowsAndDiamonds(0, 8 * vs.disXExL() - 1.8 * vs.disXExL(), vs.disXS());
    // O33-O34: two walls of specials on one x, the second's end taken
    SpecialWallPair();

    RandomStep(35);

    C1ToC12();
    // C13-C16: V far out, grandMa line split by an inverted V
    FarV();
    // C17-C18: V and inverted V
    VPair(13 * vs.disXExL());
    // C19-C22: snail column split by an inverted V, then a V
    SplitSnailColumn(PatVUp);
    // C23-C25: Nimbet and fridge pairs, a low Nimbet, zigzag low on the screen
    PairsAndLowZigzag(5 * vs.disXExL());
    MissionEnd();
}

void StageNineteen::Level5() {
    MissionHeader(0.25, 0.2);
    // groups 1-8: diagonals, sofa column, Nimbet column, spread cluster ending in a refill Nimbet,
    // zigzag, grandMa stacks, snail stacks, row along the middle, three planet walls (missions 3
    // and 4's O1-O13)
    O1ToO13(Refill(), {0, 1, 2, 1, 0, 0});
    // group 9: hole columns on four x
    HoleColumns(vs.disXL(), vs.disXL(), vs.disXS());
    // groups 10-11: weaving columns above and below the screen
    HighColumn({Nimbet(), Prison(), Nimbet(), Prison(), Nimbet(), Prison(), Prison(), Nimbet(), Prison(), Nimbet(), Prison()});
    LowColumn();
    // groups 12-15: two sofa rows, each with a diamond of Nimbets
    SofaRowsAndDiamonds(0, 8 * vs.disXExL() - 1.8 * vs.disXExL(), vs.disXS());
    // groups 16-18: two walls of specials on one x, two boxes
    SpecialWallsAndBoxes();

    RandomStep(50);

    // groups 19-24: rows, walls, low cluster, light-bulb column, high cluster with a prison alien
    C1ToC8({Sofa(), Sofa(), Sofa(), Prison(), Fridge()});
    // groups 25-28: four fast clusters, Nimbets in three of them
    FastClusters({Sofa(), Sofa(), Nimbet(), Tv(), Fridge()}, {Sofa(), Sofa(), Sofa(), Tv(), Fridge()});
    // groups 29-30: V far out, grandMa line split by an inverted V
    FarV();
    // group 31: V and inverted V
    VPair(13 * vs.disXExL());
    // group 32: snail column split by an inverted V, then a V
    SplitSnailColumn(PatVUp);
    // groups 33-35: Nimbets among weaving fridges, a low Nimbet, zigzag low on the screen
    BlockAndLowZigzag();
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
    Zigzag(7 * vs.disXExL(), vs.screenHHalf() - vs.disYL());
    GrandMaStack(vs.disXM());
    // group 6: snails climbing above the top edge
    a = 6 * vs.disXExL();
    const double top = H(0.2) - 2 * vs.disYS() - vs.disYSS();
    Put({.x = To(a),              .y = To(H(0.2)),                  .piece = Snail(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + S),          .y = To(H(0.2) - vs.disYS()),     .piece = Snail(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + 2 * S),      .y = To(H(0.2) - 2 * vs.disYS()), .piece = Snail(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + 2 * S - SS), .y = To(top),                     .piece = Snail(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + S),          .y = To(top),                     .piece = Snail(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    Put({.x = To(a + 2 * S - SS), .y = To(top),                     .piece = Snail(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeBig()});
    // group 7: row along the middle
    Form({.x = To(4 * vs.disXExL()), .formation = PatStraightMid, .speed = vs.speedXL()});
    // groups 8-9: three planet walls, hole columns on four x
    ThreeWalls();
    HoleColumns(vs.disXL(), vs.disXL(), vs.disXS());
    // groups 10-11: weaving columns, tissue boxes in the high one's Nimbet places
    HighColumn({Nimbet(), Prison(), TissueBox(), Prison(), TissueBox(), Prison(), Prison(), TissueBox(), Prison(), TissueBox(), Nimbet()});
    LowColumn();
    // groups 12-15: two sofa rows, each with a diamond of Nimbets; the second row's last sofa
    // disXSS further back, the second diamond further left and wider
    SofaRowsAndDiamonds(SS, 8 * vs.disXExL() - 2.3 * vs.disXExL(), vs.disXL());
    // groups 16-18: two walls of specials on one x, two boxes
    SpecialWallsAndBoxes();
    // group 36: two rows of planet obstacles and colas, twice stepping back to the anchor
    a = 4 * vs.disXExL();
    const double U = vs.screenHHalf() + vs.disYM() - vs.disYS(), D = vs.screenHHalf() + vs.disYM() + vs.disYS();
    Put({.x = To(a),          .y = To(vs.screenHHalf() + vs.disYM()), .piece = Snail(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + SS),     .y = To(D),                             .piece = GrandMa(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = To(a + 2 * SS), .y = To(U),                             .piece = Cola(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a),          .y = To(D),                             .piece = Snail(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + SS),     .y = To(U),                             .piece = Cola(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a),          .y = To(D),                             .piece = GrandMa(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = To(a + SS),     .y = To(U),                             .piece = Snail(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 2 * SS), .y = To(D),                             .piece = Cola(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 3 * SS), .y = To(U),                             .piece = GrandMa(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 4 * SS), .y = To(D),                             .piece = Snail(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = To(a + 5 * SS), .y = To(U),                             .piece = Snail(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 6 * SS), .y = To(D),                             .piece = Snail(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = To(a + 7 * SS), .y = To(U),                             .piece = GrandMa(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = To(a + 8 * SS), .y = To(D),                             .piece = Cola(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});

    RandomStep(50);

    // groups 19-23: rows, walls, low cluster, light-bulb column
    // groups 24-28: high cluster and fast clusters with fridges and sofas swapped
    C1ToC8({Fridge(), Sofa(), Fridge(), Prison(), Sofa()});
    FastClusters({Fridge(), Fridge(), Nimbet(), Tv(), Sofa()}, {Fridge(), Fridge(), Fridge(), Nimbet(), Sofa()});
    // groups 29-30: V far out, grandMa line split by an inverted V
    FarV();
    // group 31: V and a wall of five from its end
    Form({.x = To(13 * vs.disXExL()), .formation = PatVDown,  .speed = vs.speedXExL()});
    Form({                            .formation = Pat5WallF, .speed = vs.speedXExL()});
    // group 32: snail column split by a wall of five, then a V
    SplitSnailColumn(Pat5WallF);
    // groups 33-35: Nimbets among weaving fridges, a low Nimbet, zigzag low on the screen
    BlockAndLowZigzag();
    // group 37: arrow, checker just right of its start
    a = 6 * vs.disXExL();
    Form({.x = To(a),     .formation = PatArrowLeft,    .speed = vs.speedXM(), .drop = true});
    Form({.x = To(a + S), .formation = PatStageChecker, .speed = vs.speedXM(), .drop = true});
    // group 38: two diagonals of asteroids from one x
    Form({.x = To(7 * vs.disXExL()), .formation = PatDiagL, .speed = vs.speedXL(), .drop = true});
    Form({                           .formation = PatDiagR, .speed = vs.speedXL(), .drop = true});
    MissionEnd();
}

// clang-format on
