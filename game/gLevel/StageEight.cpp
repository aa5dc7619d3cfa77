/*
 * Lays out one planet's six missions as a run of placements along a cursor that starts right of
 * the screen. A mission goes header, opening rows, random step, closing rows, end, and that order
 * counts: the header makes the lists new, the random step parts the opening entries from the
 * closing ones, and the end counts what the record holds. Three helpers carry rows that missions
 * share, and they move the same cursor as the rows around them. Every Put gives its own y, so only
 * x carries over from row to row, and a changed x step shifts the rows after it until the random
 * step resets x.
 */
#include "gLevel/StageEight.h"

// clang-format off

// As missions 4, 5 and 6 place it, with the values that change between them.
void StageEight::C13(double dx) {
    // Level3, Level4 and Level5 call this with dx = disXExL and Level6 with -2 * disXExL, so an
    // edit here changes four missions. dx counts from wherever the caller's last row left the
    // cursor.
    Put({.x = By(dx),            .y = To(H(0.5)), .piece = Log(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.5)), .piece = Log(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // First of seven pencils. Call its x p; it lies dx + 2 * disXM from the caller's cursor. The
    // heights work outward from the middle, 0.5, 0.4, 0.6, 0.3, 0.7, 0.2 and 0.8 H, one pencil to
    // a height.
    Put({.x = By(vs.disXM()),    .y = To(H(0.5)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),   .y = To(H(0.4)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),   .y = To(H(0.6)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Stands at p + 2 * disXSS + disXS. The next row takes the disXS back, so the pencil at 0.7 H
    // is straight below the one at 0.6 H, both at p + 2 * disXSS.
    Put({.x = By(vs.disXS()),    .y = To(H(0.3)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),   .y = To(H(0.7)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // A step to the left: from here the order of the entries is no longer their order in x. The
    // last two pencils stand at p + 2 * disXSS - disXExL and p + 3 * disXSS - disXExL.
    Put({.x = By(-vs.disXExL()), .y = To(H(0.2)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Leaves the cursor dx + 2 * disXM + 3 * disXSS - disXExL from where the caller had it. With
    // dx = disXExL that comes to 2 * disXM + 3 * disXSS; with Level6's -2 * disXExL it is 3 *
    // disXExL less than that. The caller's next row is measured from here.
    Put({.x = By(vs.disXSS()),   .y = To(H(0.8)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// As missions 1 and 2 place it, with the values that change between them.
void StageEight::C2ToC4(double dx, Formation formation, Formation formation2) {
    // C2, C3: two hole columns
    Form({.x = By(dx),         .formation = formation,  .speed = vs.speedXM()});
    // The first column's result is kept, so this disXL counts from the x that column returned, not
    // from its start. Level1 passes the top hole and then the middle one with dx = disXL, Level2
    // the middle and then the top with dx = disXExL.
    Form({.x = By(vs.disXL()), .formation = formation2, .speed = vs.speedXM()});
    // C4, C5: the two V formations
    Form({.x = By(vs.disXL()),   .formation = PatVUp,   .speed = vs.speedXM()});
    // Both V results are kept too. The cursor ends at the x PatVDown returns, and both callers
    // measure the first TV of their C6 from there.
    Form({.x = By(vs.disXExL()), .formation = PatVDown, .speed = vs.speedXM()});
}

// Missions 5 and 6: a weaving row at mid-height, then a fast row at 0.4 H holding a Nimbet and a
// prison alien.
void StageEight::MidRowAndFastRow() {
    // Counts from the caller's opening pair, which stands disXM past its first entry. In Level5
    // this frozen man is therefore at 1.2 W + disXM + disXL, in Level6 at 1.5 W + disXM + disXL.
    Put({.x = By(vs.disXL()), .y = To(H(0.5)), .piece = FrozenMan(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()), .y = To(H(0.5)), .piece = Snowwoman(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()), .y = To(H(0.5)), .piece = Snowwoman(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The row before runs at speedXL and this one at speedXExL, so the 5 * disXExL between them is
    // only the starting distance: the fast row gains on the other while both cross. A shorter step
    // brings the two together sooner.
    Put({.x = By(5 * vs.disXExL()), .y = To(H(0.4)), .piece = FrozenMan(), .speed = vs.speedXExL(), .rotation = -vs.rotateL(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.4)), .piece = Nimbet(),    .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.4)), .piece = Prison(),    .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // In all the helper moves the cursor by disXL + 5 * disXM + 5 * disXExL. Both callers go on
    // with By(-5 * disXExL), which undoes the large step, so their cola lands 3 * disXM past the
    // last snowwoman of the mid-height row. The 5 here and the 5 in the callers belong together.
    Put({.x = By(vs.disXM()),       .y = To(H(0.4)), .piece = Snowwoman(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
}

// Four pencils and two colas, as missions 5 and 6 place them from their own step.
void StageEight::PencilsAndColas(Step x) {
    // The parameter is a whole Step, so the caller chooses both the value and how it is applied:
    // Level5 passes By(2 * disXExL), Level6 By(-3 * disXExL). The five rows below hang off this
    // pencil and move with it.
    Put({.x = x,                .y = To(H(0.4)),  .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),  .y = To(H(0.6)),  .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // With the first pencil at q, the other five entries stand at q - disXM, q - disXM + disXSS, q
    // - disXM, q - disXM + disXS and q - disXM + disXS - disXSS. Their heights form three pairs
    // mirrored about 0.5 H: 0.4 and 0.6, 0.25 and 0.75, 0.1 and 0.9.
    Put({.x = By(vs.disXSS()),  .y = To(H(0.25)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()), .y = To(H(0.75)), .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),   .y = To(H(0.1)),  .piece = Cola(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The cursor stays at this cola, and both callers then jump 8 * disXExL ahead of it for a lone
    // asteroid. A changed step in this helper therefore also shifts what follows the call.
    Put({.x = By(-vs.disXSS()), .y = To(H(0.9)),  .piece = Cola(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
}

// Ten opening steps, 15 random entries and eight closing steps. The O notes number the rows before
// the random step and the C notes those after it; both halves are measured from 1.2 W.
void StageEight::Level1() {
    // On a screen 1000 pixels wide the cursor starts at 1200, a fifth of a screen past the right
    // edge, so the first entry moves into view instead of appearing in it. The y given here is
    // replaced by the first Put.
    MissionHeader(0.4, 0.45, vs.screenHHalf());
    // O1: a slow still frozen man, then a snowwoman
    Put({                     .y = To(H(0.5)), .piece = FrozenMan(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Has the frozen man's speed, so the disXM between them holds. The next row runs at speedXM
    // and gains on this slow pair, and it starts 4 * disXExL behind; in Level2, where both groups
    // run at speedXM, the same place has a single disXExL.
    Put({.x = By(vs.disXM()), .y = To(H(0.5)), .piece = Snowwoman(), .speed = vs.speedXS(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O2: a weaving row at 0.2 H
    Put({.x = By(4 * vs.disXExL()), .y = To(H(0.2)), .piece = FrozenMan(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.2)), .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O3: a weaving row at 0.6 H led by a Nimbet
    Put({.x = By(vs.disXExL()), .y = To(H(0.6)), .piece = Nimbet(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The minus sign makes this frozen man turn the opposite way from the one in O2. Speed, height
    // and movement code are those of the Nimbet before it, so the row crosses as one file with
    // disXM between its members.
    Put({.x = By(vs.disXM()),   .y = To(H(0.6)), .piece = FrozenMan(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),   .y = To(H(0.6)), .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O4: hole column, gap in the middle
    Form({.x = By(vs.disXL()), .formation = PatNoAFullHHoleMid, .speed = vs.speedXM()});
    // O5: full-height diagonal of frozen men
    Form({.x = By(vs.disXM()), .formation = PatNoAFullHDiag2M, .speed = vs.speedXM()});
    // O6: a low Nimbet and a snowwoman
    Put({.x = By(vs.disXL()), .y = To(H(0.9)), .piece = Nimbet(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.9)), .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O7: five small asteroids
    Put({.x = By(vs.disXExL()), .y = To(H(0.2)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // With no x given, Keep applies and this asteroid stands straight below the one before. If
    // that pair is at x = a, the group is laid out like the five on a die: two at a, one at a +
    // disXL at mid-height, two at a + 2 * disXL.
    Put({                       .y = To(H(0.8)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL()),   .y = To(H(0.5)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL()),   .y = To(H(0.2)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // O8 takes no x step, so its grid starts at this asteroid's x. Its result is dropped, which
    // leaves the cursor here, and the 10 * disXExL of O9 is counted back from this pair whatever
    // width the grid has.
    Put({                       .y = To(H(0.8)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    // O8: grid of specials, result dropped
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
    // O9: far back, planet obstacles around a washing machine, ending with a Nimbet
    Put({.x = By(-10 * vs.disXExL()), .y = To(H(0.3)), .piece = FrozenMan(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Call the x of this frozen pair b. It lies 10 * disXExL left of O7's last pair, although
    // these entries come later in the lists: the place of a row in the code does not tell when it
    // reaches the screen.
    Put({                             .y = To(H(0.7)), .piece = FrozenMan(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),         .y = To(H(0.2)), .piece = Snowwoman(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                             .y = To(H(0.8)), .piece = Snowwoman(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Centre of the group, at b + disXM + disXS and mid-height. Two snowwomen stand disXS to its
    // left, one follows disXS to its right at 0.2 H, and the next is straight below the machine at
    // 0.8 H.
    Put({.x = By(vs.disXS()),         .y = To(H(0.5)), .piece = WashingMac(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),         .y = To(H(0.2)), .piece = Snowwoman(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),        .y = To(H(0.8)), .piece = Snowwoman(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),        .y = To(H(0.3)), .piece = FrozenMan(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),        .y = To(H(0.7)), .piece = FrozenMan(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The one entry of the group that weaves; the others hold their height.
    Put({.x = By(vs.disXS()),         .y = To(H(0.6)), .piece = Snowwoman(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // The steps since b add up to 2 * disXS, since the moves by disXM and two of those by disXS
    // cancel. O10 therefore starts at b + 2 * disXS - 3 * disXExL, left of this whole group's
    // first pair whenever 3 * disXExL is more than 2 * disXS.
    Put({.x = By(vs.disXS()),         .y = To(H(0.2)), .piece = Nimbet(),     .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // O10: further back, a slow prison formation, result dropped
    Form({.x = By(-3 * vs.disXExL()), .formation = PatNoAPBreak, .speed = vs.speedXS(), .drop = true});

    // Has to stand between the last opening row and the first closing one, because the random
    // segment begins after the entries already present. After 40 opening entries, 15 random ones
    // would take indices 40 to 54, and the segment's end number would be 55. No y is passed, as
    // the next Put sets it.
    RandomStep(15);

    // C1: a refill Nimbet, a Nimbet and a prison alien in a row
    Put({                     .y = To(H(0.2)), .piece = Refill(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The random step has put x back to 1.2 W, so this row counts from there and not from O10.
    // Editing the opening does not shift the closing rows.
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()), .y = To(H(0.2)), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    C2ToC4(vs.disXL(), PatNoAFullHHoleTop, PatNoAFullHHoleMid);
    // C6: a pair of TVs and a Nimbet behind them
    Put({.x = By(vs.disXExL()),      .y = To(H(0.25)), .piece = Tv(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                            .y = To(H(0.75)), .piece = Tv(),     .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // With PatVDown's result at v, the two TVs stand at v + disXExL and this Nimbet at v -
    // disXExL.
    Put({.x = By(-2 * vs.disXExL()), .y = To(H(0.35)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    // C7: three fast light bulbs
    Put({.x = By(5 * vs.disXExL()), .y = To(H(0.6)), .piece = Bulb(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // The bulbs start at v + 4 * disXExL, where v is PatVDown's result, and run at speedXL against
    // the TVs' speedXM, so they gain on them. Distances between bulbs hold, as the three share one
    // speed.
    Put({.x = By(vs.disXL()),       .y = To(H(0.3)), .piece = Bulb(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // The last bulb stands at v + 4 * disXExL + disXL + disXS. The wall of C8 steps back 3 *
    // disXExL from it and so starts disXL + disXS past the two TVs.
    Put({.x = By(vs.disXS()),       .y = To(H(0.5)), .piece = Bulb(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // C8: wall of three further back, result dropped
    Form({.x = By(-3 * vs.disXExL()), .formation = Pat3WallF, .speed = vs.speedXM(), .drop = true});
    // Has to be the last call of a mission: it takes the entry count and the Nimbet count from the
    // record as it stands, so an entry placed after it would be left out of both. Rows can be
    // added or removed above without keeping a number in step.
    MissionEnd();
}

// The whole opening runs at speedXM, so the x distances in it hold all the way across the screen.
// That is why a single disXExL parts the first groups here.
void StageEight::Level2() {
    MissionHeader(0.4, 0.45, vs.screenHHalf());
    // O1: a still frozen man, then a snowwoman
    Put({                     .y = To(H(0.5)), .piece = FrozenMan(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.5)), .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O2: a weaving row at 0.2 H
    Put({.x = By(vs.disXExL()), .y = To(H(0.2)), .piece = FrozenMan(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),   .y = To(H(0.2)), .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O3: a weaving row at 0.8 H led by a Nimbet
    Put({.x = By(vs.disXExL()), .y = To(H(0.8)), .piece = Nimbet(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // O3 uses the other movement code from O2, and its frozen man turns the other way. The shared
    // code and speed within the row keep the three entries together.
    Put({.x = By(vs.disXM()),   .y = To(H(0.8)), .piece = FrozenMan(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),   .y = To(H(0.8)), .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // O4: hole column, gap at the top
    Form({.x = By(vs.disXL()), .formation = PatNoAFullHHoleTop, .speed = vs.speedXM()});
    // O5: narrow diagonal of frozen men, result dropped
    Form({.x = By(vs.disXM()), .formation = PatNoAFullHDiag2M, .speed = vs.speedXM(), .drop = true});
    // O6: wide diagonal of frozen men
    Form({.x = By(vs.disXL()), .formation = PatNoAFullHDiag2L, .speed = vs.speedXM()});
    // O7: a Nimbet and a snowwoman at 0.2 H
    Put({.x = By(-vs.disXL()), .y = To(H(0.2)), .piece = Nimbet(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O6 keeps its result, say d, so the Nimbet stands at d - disXL and this snowwoman at d -
    // disXL + disXM. O5's result was dropped, so O6 itself starts disXL after O5's start, whatever
    // x O5 returned.
    Put({.x = By(vs.disXM()),  .y = To(H(0.2)), .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O8: small asteroids, a pair and three further back
    Put({.x = By(vs.disXExL()),                     .y = To(H(0.25)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // Straight below the first asteroid and turning against it.
    Put({                                           .y = To(H(0.75)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    // With O7's Nimbet at x = n, the pair above stands at n + disXM + disXExL. This step takes off
    // the disXM and three disXExL, which gives n - 2 * disXExL.
    Put({.x = By(-(3 * vs.disXExL() + vs.disXM())), .y = To(H(0.5)),  .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                       .y = To(H(0.25)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // Takes back the disXS of the row before and goes one disXExL further, to n - 3 * disXExL,
    // where n is the x of O7's Nimbet. O9's grid starts at this x and leaves the cursor on it, so
    // O10 begins at n - 6 * disXExL.
    Put({.x = By(-(vs.disXExL() + vs.disXS())),     .y = To(H(0.75)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    // O9: grid of specials, result dropped
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
    // O10: back, planet obstacles around a fridge, ending with a Nimbet
    Put({.x = By(-3 * vs.disXExL()), .y = To(H(0.3)), .piece = FrozenMan(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()),      .y = To(H(0.7)), .piece = FrozenMan(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The first two snowwomen of the group weave, from 0.2 H and 0.8 H with different movement
    // codes; the two after the fridge hold their height.
    Put({.x = By(vs.disXM()),        .y = To(H(0.2)), .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXL()),       .y = To(H(0.8)), .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // The step right undoes the step left of the row before, so the fridge has the same x as the
    // weaving snowwoman at 0.2 H. Changing only one of the two disXL steps breaks that and shifts
    // the rows below as well.
    Put({.x = By(vs.disXL()),        .y = To(H(0.5)), .piece = Fridge(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL()),        .y = To(H(0.2)), .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),       .y = To(H(0.8)), .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),        .y = To(H(0.3)), .piece = FrozenMan(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),       .y = To(H(0.7)), .piece = FrozenMan(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),        .y = To(H(0.6)), .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // Counted from O10's first frozen man, the steps add up to 2 * disXM + disXL - disXSS. O11
    // starts disXExL past this Nimbet.
    Put({.x = By(vs.disXS()),        .y = To(H(0.2)), .piece = Nimbet(),    .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // O11: prison formation, result dropped
    Form({.x = By(vs.disXExL()), .formation = PatNoAPBreak, .speed = vs.speedXM(), .drop = true});

    // Whatever x the prison formation of O11 reached, the rows below start again at 1.2 W. The
    // entries of both halves stay in the lists; only the cursor is reset.
    RandomStep(18);

    // C1: a row at 0.9 H holding the refill Nimbet
    Put({                     .y = To(H(0.9)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeAlt()});
    // Height, speed and movement code are the same for the four entries of the row, so they travel
    // as one file, disXS apart, with the refill Nimbet behind the tissue box.
    Put({.x = By(vs.disXS()), .y = To(H(0.9)), .piece = Refill(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()), .y = To(H(0.9)), .piece = Nimbet(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()), .y = To(H(0.9)), .piece = Prison(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // The disXExL passed here counts from the prison alien, the last entry of C1.
    C2ToC4(vs.disXExL(), PatNoAFullHHoleMid, PatNoAFullHHoleTop);
    // C6: two TVs far apart and a Nimbet between them
    Put({.x = By(vs.disXExL()),      .y = To(H(0.25)), .piece = Tv(),     .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    // With PatVDown's result at v, the TVs stand at v + disXExL and v - 3 * disXExL and the Nimbet
    // at v - 2 * disXExL, so it is nearer to this second TV. The opposite signs make the TVs turn
    // against each other.
    Put({.x = By(-4 * vs.disXExL()), .y = To(H(0.75)), .piece = Tv(),     .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXExL()),      .y = To(H(0.35)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    // C7: three fast weaving asteroids
    Put({.x = By(5 * vs.disXExL()), .y = To(H(0.6)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // From PatVDown's result v the three asteroids stand at v + 3 * disXExL, then disXL further
    // right, then disXM back from that. They run at speedXL and gain on the TVs.
    Put({.x = By(vs.disXL()),       .y = To(H(0.2)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // C8 steps back 3 * disXExL from here, so the wall starts at v + disXL - disXM, with v the x
    // PatVDown returned. Its result is kept, and the fire balls of C9 are measured from the x the
    // wall returns.
    Put({.x = By(-vs.disXM()),      .y = To(H(0.4)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // C8: wall of five, further back
    Form({.x = By(-3 * vs.disXExL()), .formation = Pat5WallF, .speed = vs.speedXM()});
    // C9: cluster of fire balls
    Put({.x = By(vs.disXExL()),  .y = To(H(0.5)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),   .y = To(H(0.5)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),    .y = To(H(0.5)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // With the first fire ball of the cluster at x = f, this one stands at f + disXSS; the next
    // steps back to f at 0.6 H, and the one at 0.3 H stands at f - disXS.
    Put({.x = By(vs.disXSS()),   .y = To(H(0.4)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()),  .y = To(H(0.6)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),   .y = To(H(0.3)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // From here the steps go left, while the heights change between low and high: 0.7, 0.2 and 0.8
    // H at f - disXS - disXL, then disXExL and another disXSS further left. The last ball listed
    // is therefore the furthest left of the cluster.
    Put({.x = By(-vs.disXL()),   .y = To(H(0.7)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXExL()), .y = To(H(0.2)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()),  .y = To(H(0.8)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    MissionEnd();
}

// The opening runs at speedXM throughout. The faster entries of this mission are the three of C8,
// so that is the one place where x distances to other groups do not hold.
void StageEight::Level3() {
    MissionHeader(0.4, 0.45, vs.screenHHalf());
    // O1: a still frozen man, then a pair of snowwomen
    Put({                     .y = To(H(0.5)), .piece = FrozenMan(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Same x as the snowwoman before, disXM past the frozen man. On a screen 600 pixels high the
    // three stand at 300, 180 and 420: the pair is as far above the middle as below it.
    Put({                     .y = To(H(0.7)), .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O2: a weaving row at 0.2 H
    Put({.x = By(vs.disXExL()), .y = To(H(0.2)), .piece = FrozenMan(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),   .y = To(H(0.2)), .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),   .y = To(H(0.2)), .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O3: a weaving row at 0.8 H holding a Nimbet
    Put({.x = By(vs.disXExL()), .y = To(H(0.8)), .piece = FrozenMan(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_SnakeAlt()});
    // The Nimbet is second in the file here, behind a frozen man; in Level1 and Level2 it leads
    // O3.
    Put({.x = By(vs.disXM()),   .y = To(H(0.8)), .piece = Nimbet(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),   .y = To(H(0.8)), .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),   .y = To(H(0.8)), .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // O4: hole column, gap at the top
    Form({.x = By(vs.disXL()), .formation = PatNoAFullHHoleTop, .speed = vs.speedXM()});
    // O5: diagonal of frozen men, result dropped
    Form({.x = By(vs.disXM()), .formation = PatNoAFullHDiag2M, .speed = vs.speedXM(), .drop = true});
    // O6: diagonal of asteroids
    Form({.x = By(vs.disXL()), .formation = PatDiagR, .speed = vs.speedXM()});
    // O7: back, a lone snowwoman
    Put({.x = By(-(4 * vs.disXExL() - vs.disXS())), .y = To(H(0.35)), .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O8: four small asteroids
    Put({.x = By(vs.disXExL()),                 .y = To(H(0.15)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // With the x returned by O6's diagonal at d, the lone snowwoman stands at d - 4 * disXExL +
    // disXS, and these two asteroids disXExL to her right.
    Put({                                       .y = To(H(0.4)),  .piece = Asteroid(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    // Cancels the last disXExL and the disXS, which puts this asteroid at exactly d - 4 * disXExL;
    // the next one is disXSS left of it. The four heights, 0.15, 0.4, 0.6 and 0.85 H, are mirrored
    // about the middle.
    Put({.x = By(-(vs.disXExL() + vs.disXS())), .y = To(H(0.6)),  .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()),                 .y = To(H(0.85)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    // O9: two wheels
    Put({.x = By(vs.disXS()),                   .y = To(H(0.3)), .piece = Wheel(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // The first wheel stands disXS right of the last asteroid and this one disXExL left of that
    // same asteroid.
    Put({.x = By(-(vs.disXExL() + vs.disXS())), .y = To(H(0.7)), .piece = Wheel(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // O10: planet obstacles around a TV, ending with a Nimbet
    Put({.x = By(vs.disXExL()),                .y = To(H(0.3)),  .piece = FrozenMan(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O10's first frozen man is back at the x of O8's last asteroid, since the disXExL before it
    // undoes the one at the second wheel. Call that x b; this one stands at b - disXM.
    Put({.x = By(-vs.disXM()),                 .y = To(H(0.7)),  .piece = FrozenMan(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                  .y = To(H(0.2)),  .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXL()),                 .y = To(H(0.8)),  .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Undoes the disXL of the row before, so the TV shares its x, b - disXM + disXS, with the
    // snowwoman at 0.2 H, where b is the group's first x. It weaves, starting at 0.35 H.
    Put({.x = By(vs.disXL()),                  .y = To(H(0.35)), .piece = Tv(),        .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),                  .y = To(H(0.2)),  .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                      .y = To(H(0.8)),  .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                  .y = To(H(0.3)),  .piece = FrozenMan(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Written as a difference: left by disXL but disXSS short of it. From b + 2 * disXS, with b
    // the group's first x, it lands at b + 2 * disXS - disXL + disXSS.
    Put({.x = By(-(vs.disXL() - vs.disXSS())), .y = To(H(0.7)),  .piece = FrozenMan(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                  .y = To(H(0.6)),  .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // Ends the group at b + disXM + 3 * disXS + disXSS - disXL, at mid-height. The prison
    // formation starts disXExL past it.
    Put({.x = By(vs.disXS()),                  .y = To(H(0.5)),  .piece = Nimbet(),    .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // O11: prison formation, result dropped
    Form({.x = By(vs.disXExL()), .formation = PatNoAPBreak, .speed = vs.speedXM(), .drop = true});

    // The random part grows with the mission: 15 entries in Level1, then 18, 22, 30, 35 and 45 in
    // Level6.
    RandomStep(22);

    // C1: a row at 0.9 H holding the refill Nimbet
    Put({                     .y = To(H(0.9)), .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()), .y = To(H(0.9)), .piece = Refill(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()), .y = To(H(0.9)), .piece = Nimbet(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // The stop sign is set off by disXM where the others are disXS apart. C2 counts from it, by
    // disXExL + disXL.
    Put({.x = By(vs.disXM()), .y = To(H(0.9)), .piece = StopSign(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // C2 to C4: three hole columns
    Form({.x = By(vs.disXExL() + vs.disXL()), .formation = PatNoAFullHHoleTop, .speed = vs.speedXM()});
    // The three results are kept, so each disXL is the run from the x one column returned to the
    // start of the next. The holes change places, top, middle, top.
    Form({.x = By(vs.disXL()),                .formation = PatNoAFullHHoleMid, .speed = vs.speedXM()});
    Form({.x = By(vs.disXL()),                .formation = PatNoAFullHHoleTop, .speed = vs.speedXM()});
    // C5: stop-sign box near the top
    Form({.x = By(vs.disXExL()), .formation = PatBoxUp, .speed = vs.speedXM()});
    // C6: hole column, gap in the middle
    Form({.x = By(vs.disXExL()), .formation = PatNoAFullHHoleMid, .speed = vs.speedXM()});
    // C7: back, a washing machine and a Nimbet
    Put({.x = By(-3 * vs.disXExL()), .y = To(H(0.5)),  .piece = WashingMac(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // With C6's result at x = r, the washing machine stands at r - 3 * disXExL and this Nimbet at
    // r - 2 * disXExL. The 5 * disXExL of the next row then leads past the column, to r + 3 *
    // disXExL.
    Put({.x = By(vs.disXExL()),      .y = To(H(0.35)), .piece = Nimbet(),     .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // C8: a fast log, Nimbet and sofa
    Put({.x = By(5 * vs.disXExL()),             .y = To(H(0.35)), .piece = Log(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // Has the log's speed but the other movement code, and starts at 0.65 H where the log starts
    // at 0.35 H. The sofa after it takes the log's height and code again and stands at r + 2 *
    // disXExL + disXS - disXL, with r the x C6 returned.
    Put({.x = By(vs.disXS()),                   .y = To(H(0.65)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(-(vs.disXExL() + vs.disXL())), .y = To(H(0.35)), .piece = Sofa(),   .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    // C9: an asteroid between two traffic signs
    Put({.x = By(-2 * vs.disXExL()), .y = To(H(0.5)),  .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    // Neither sign takes an x step, so the asteroid and both signs form one upright column, the
    // signs 0.25 H above and below the middle. The two logs that follow start disXExL past this
    // column.
    Put({                            .y = To(H(0.25)), .piece = Traffic(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                            .y = To(H(0.75)), .piece = Traffic(),  .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C10, C11: two logs and a cluster of pencils
    C13(vs.disXExL());
    MissionEnd();
}

// The opening changes speed from group to group: O1 and O2 run at speedXL and pull away from O3 at
// speedXM, while O4, again at speedXL, gains on O3 from behind. The x steps between these groups
// are starting distances only.
void StageEight::Level4() {
    MissionHeader(0.4, 0.45, vs.screenHHalf());
    // O1, O2: a still frozen man, then a pair of snowwomen
    Put({                     .y = To(H(0.5)), .piece = FrozenMan(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = Snowwoman(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.7)), .piece = Snowwoman(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O3: a weaving row at 0.2 H
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = FrozenMan(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    // Follows the frozen man at the same speed and code, so the spacing in this row holds even
    // though the rows on both sides move faster.
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O4: a fast weaving row at 0.8 H holding a Nimbet
    Put({.x = By(3 * vs.disXExL()), .y = To(H(0.8)), .piece = FrozenMan(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.8)), .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.8)), .piece = Snowwoman(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // The column of O5 starts disXExL left of this snowwoman and runs at speedXM. The fast row
    // begins behind it and gains on it, so moving either one changes where the two meet.
    Put({.x = By(vs.disXM()),       .y = To(H(0.8)), .piece = Snowwoman(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // O5: hole column, gap at the top
    Form({.x = By(-vs.disXExL()), .formation = PatNoAFullHHoleTop, .speed = vs.speedXM()});
    // O6: diagonal of asteroids, result dropped
    Form({.x = By(vs.disXM()), .formation = PatDiagR, .speed = vs.speedXM(), .drop = true});
    // O7: diagonal of frozen men
    Form({.x = By(vs.disXExL()), .formation = PatNoAFullHDiag2M, .speed = vs.speedXM()});
    // O8, O9: two zig-zags of weaving asteroids
    Put({.x = By(-(vs.disXExL() + vs.disXL())),     .y = To(H(0.15)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // In both zig-zags the asteroids starting at 0.15 H take the one movement code and those at
    // 0.85 H the other. With the first at x = z, this one stands at z - disXS and the third at z -
    // disXS + disXM.
    Put({.x = By(-vs.disXS()),                      .y = To(H(0.85)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),                       .y = To(H(0.15)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // Starts the second zig-zag, 2 * disXExL + disXS left of the end of the first. From z, the
    // first asteroid's x, that is z + disXM - 2 * disXS - 2 * disXExL.
    Put({.x = By(-(2 * vs.disXExL() + vs.disXS())), .y = To(H(0.85)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),                       .y = To(H(0.15)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXM()),                      .y = To(H(0.85)), .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_SnakeAlt()});
    // O10: staggered column of planet obstacles
    Put({.x = By(vs.disXExL()), .y = To(H(0.3)), .piece = FrozenMan(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    // Turns against the frozen man at 0.3 H. The two pairs of the column are mirrored about
    // mid-height, 0.3 with 0.7 H and 0.2 with 0.8 H.
    Put({.x = By(-vs.disXSS()), .y = To(H(0.7)), .piece = FrozenMan(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),   .y = To(H(0.2)), .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The steps by disXS right and left cancel, so this snowwoman is straight below the frozen man
    // at 0.7 H. O11 counts its 2 * disXExL back from here.
    Put({.x = By(-vs.disXS()),  .y = To(H(0.8)), .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O11: two weaving TVs
    Put({.x = By(-2 * vs.disXExL()), .y = To(H(0.35)), .piece = Tv(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXL()),        .y = To(H(0.35)), .piece = Tv(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // O12: a pair of snowwomen
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                     .y = To(H(0.8)), .piece = Snowwoman(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O13: two turning frozen men and a Nimbet
    Put({.x = By(vs.disXS()),  .y = To(H(0.25)), .piece = FrozenMan(), .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    // Counterpart of the frozen man before it: 0.75 H for 0.25, the opposite turn and the other
    // movement code, disXM further left.
    Put({.x = By(-vs.disXM()), .y = To(H(0.75)), .piece = FrozenMan(), .speed = vs.speedXM(), .rotation = -vs.rotateM(), .movement = vs.movementY_SnakeAlt()});
    // The step right undoes the one before, which puts the Nimbet at the first frozen man's x,
    // halfway between the starting heights 0.25 H and 0.75 H. It does not weave with them.
    Put({.x = By(vs.disXM()),  .y = To(H(0.5)),  .piece = Nimbet(),    .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // O14: fast prison formation, result dropped
    Form({.x = By(3 * vs.disXExL()), .formation = PatNoAPBreak, .speed = vs.speedXL(), .drop = true});

    // The fast formation of O14 has no bearing on what follows, as x goes back to 1.2 W. C1 is the
    // first row after the random segment and the refill Nimbet is its second entry.
    RandomStep(30);

    // C1: a fast row at 0.65 H holding the refill Nimbet
    Put({                     .y = To(H(0.65)), .piece = Wheel(),  .speed = vs.speedXL(), .rotation = vs.rotateM(),  .movement = vs.movementY_SnakeAlt()});
    // The row runs at speedXL and the hole columns after it at speedXM, so the columns fall
    // further behind than the disXL they start with.
    Put({.x = By(vs.disXM()), .y = To(H(0.65)), .piece = Refill(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()), .y = To(H(0.65)), .piece = Tv(),     .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()), .y = To(H(0.65)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    // C2 to C4: three hole columns
    Form({.x = By(vs.disXL()), .formation = PatNoAFullHHoleMid, .speed = vs.speedXM()});
    // Middle, top, middle: the reverse of Level3's columns. The three share speedXM, so the
    // distance between them holds.
    Form({.x = By(vs.disXL()), .formation = PatNoAFullHHoleTop, .speed = vs.speedXM()});
    Form({.x = By(vs.disXL()), .formation = PatNoAFullHHoleMid, .speed = vs.speedXM()});
    // C5: stop-sign box near the bottom
    Form({.x = By(vs.disXExL()), .formation = PatBoxDown, .speed = vs.speedXM()});
    // C6: a washing machine in the box's middle column
    Put({.x = By(-vs.disXS()), .y = To(H(0.2)), .piece = WashingMac(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // C7: a cola and two light bulbs
    Put({.x = By(2 * vs.disXExL()), .y = To(H(0.3)), .piece = Cola(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Call the washing machine's x w. The cola stands at w + 2 * disXExL and the bulbs disXS past
    // it, one 0.1 H above the cola's height and one 0.1 H below, turning against each other.
    Put({.x = By(vs.disXS()),       .y = To(H(0.2)), .piece = Bulb(), .speed = vs.speedXM(), .rotation = vs.rotateS(),  .movement = vs.movementY_None()});
    Put({                           .y = To(H(0.4)), .piece = Bulb(), .speed = vs.speedXM(), .rotation = -vs.rotateS(), .movement = vs.movementY_None()});
    // C8: back, a Nimbet above a fridge
    Put({.x = By(-(2 * vs.disXExL() + vs.disXS())), .y = To(H(0.15)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    // The Nimbet's step takes back both the 2 * disXExL and the disXS, so it and this fridge stand
    // at w, the washing machine's x. The grid of C9 starts there too and leaves the cursor, so the
    // lattice begins at w - 3 * disXExL.
    Put({                                           .y = To(H(0.75)), .piece = Fridge(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C9: grid of specials, result dropped
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
    // C10: back, a lattice of stop signs around two Nimbets
    Put({.x = By(-3 * vs.disXExL()),           .y = To(H(0.2)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // With the lattice's first stop sign at x = b, this one stands at b - disXS and the next is
    // back at b. They form a bent line going down: 0.2, 0.4, 0.6 H.
    Put({.x = By(-vs.disXS()),                 .y = To(H(0.4)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                  .y = To(H(0.6)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS() + vs.disXSS()),    .y = To(H(0.8)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // No x step: the Nimbet stands straight above the stop sign at 0.8 H, at b + disXS + disXSS, b
    // being the x of the lattice's first sign.
    Put({                                      .y = To(H(0.2)), .piece = Nimbet(),   .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // Starts a line that rises to the right, 0.6, 0.4 and 0.2 H with disXS between its signs. The
    // difference in brackets is a step left by disXL, less disXSS, which puts this sign at b +
    // disXS + 2 * disXSS - disXL.
    Put({.x = By(-(vs.disXL() - vs.disXSS())), .y = To(H(0.6)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                  .y = To(H(0.4)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                  .y = To(H(0.2)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                                      .y = To(H(0.8)), .piece = Nimbet(),   .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                 .y = To(H(0.4)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                  .y = To(H(0.6)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                                      .y = To(H(0.8)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // C11: two weaving sofas and a Nimbet
    Put({.x = By(3 * vs.disXExL()), .y = To(H(0.25)), .piece = Sofa(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // Both sofas weave with the same code and run at speedXL, as does the Nimbet after them, so
    // the group keeps its shape while it gains on the slower lattice.
    Put({.x = By(-vs.disXS()),      .y = To(H(0.65)), .piece = Sofa(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // Takes the other movement code from the sofas, starting at 0.6 H, a little above the lower
    // one.
    Put({.x = By(-vs.disXSS()),     .y = To(H(0.6)),  .piece = Nimbet(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_SnakeAlt()});
    // C12: stepping back, a pencil, two traffic signs and a tissue box
    Put({.x = By(-vs.disXExL()),               .y = To(H(0.5)),  .piece = Pencil(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The group is listed from right to left. With the pencil at x = p the signs stand at p -
    // disXM and p - disXM - disXS - disXSS and the tissue box another disXS left, so the box is
    // the first to come in.
    Put({.x = By(-vs.disXM()),                 .y = To(H(0.25)), .piece = Traffic(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXS() + vs.disXSS())), .y = To(H(0.75)), .piece = Traffic(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                 .y = To(H(0.5)),  .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // Starts disXExL right of the tissue box and, over the whole call, moves the cursor 2 * disXM
    // + 3 * disXSS past it. The fridges of C14 count their 4 * disXExL from that point.
    C13(vs.disXExL());
    // C14: three fast fridges
    Put({.x = By(4 * vs.disXExL()), .y = To(H(0.5)), .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The three fridges run at speedXL and gain on the logs and pencils before them, which run at
    // speedXM. A smaller first step in C14 makes them catch up sooner.
    Put({.x = By(vs.disXL()),       .y = To(H(0.5)), .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The last Nimbet starts 6 * disXExL past this fridge and runs at speedXExL, so it gains on
    // the fridges in turn.
    Put({.x = By(vs.disXL()),       .y = To(H(0.5)), .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C15: a last fast Nimbet
    Put({.x = By(6 * vs.disXExL()), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    MissionEnd();
}

// Speeds come in blocks: after the fast rows, O5 to O11 run at speedXM, O12 is a single entry at
// speedXExL, O13 is at speedXM again and O14 to O18 run at speedXL. Distances hold within a block
// but not across a change of speed.
void StageEight::Level5() {
    MissionHeader(0.4, 0.45, vs.screenHHalf());
    // O1, O2: a still frozen man, then a weaving pair of snowwomen
    Put({                     .y = To(H(0.5)), .piece = FrozenMan(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = Snowwoman(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // Same x as the snowwoman at 0.2 H, and the last entry before the shared rows, whose first
    // disXL counts from here.
    Put({                     .y = To(H(0.6)), .piece = Snowwoman(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // O3, O4: a weaving row at mid-height, then a fast row at 0.4 H holding a Nimbet and a
    // prison alien
    MidRowAndFastRow();
    // O5, O6: far back, a cola in the gap of a hole column
    Put({.x = By(-5 * vs.disXExL()), .y = To(H(0.3)), .piece = Cola(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // With no x step the column starts at the cola's x, and both run at speedXM, so the cola stays
    // with its column all the way across. The result is kept, and O7 counts from the x the column
    // returns.
    Form({.formation = PatNoAFullHHoleTop, .speed = vs.speedXM()});
    // O7 to O9: a Nimbet between two diagonals of frozen men, the first result dropped
    Form({.x = By(vs.disXM()), .formation = PatNoAFullHDiag2M, .speed = vs.speedXM(), .drop = true});
    // O7's result is dropped, so this step counts from the start of the first diagonal. With that
    // start at g the Nimbet stands at g + disXExL and the second diagonal starts at g + disXExL -
    // disXSS. Keeping the first result would push both further right.
    Put({.x = By(vs.disXExL()), .y = To(H(0.25)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Form({.x = By(-vs.disXSS()), .formation = PatNoAFullHDiag2M, .speed = vs.speedXM()});
    // O10: three TVs
    Put({.x = By(-2 * vs.disXExL()), .y = To(H(0.2)), .piece = Tv(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({                            .y = To(H(0.5)), .piece = Tv(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // With the second diagonal's result at x = d, two TVs stand at d - 2 * disXExL and this one
    // disXM further left. The 2 * disXExL passed to PencilsAndColas cancels the step back, so the
    // first pencil is at d - disXM.
    Put({.x = By(-vs.disXM()),       .y = To(H(0.8)), .piece = Tv(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    // O11: four pencils and two colas
    PencilsAndColas(By(2 * vs.disXExL()));
    // O12: a lone fast asteroid far ahead
    Put({.x = By(8 * vs.disXExL()), .y = To(H(0.5)), .piece = Asteroid(), .speed = vs.speedXExL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // O13: far back, a block of two fridges and two wheels
    Put({.x = By(-10 * vs.disXExL()), .y = To(H(0.25)), .piece = Fridge(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Call the x of O11's last cola c. The asteroid stands at c + 8 * disXExL and this block at c
    // - 2 * disXExL: the large step back mostly undoes the jump ahead, and the slower block starts
    // far left of the fast asteroid.
    Put({                             .y = To(H(0.75)), .piece = Fridge(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXL()),         .y = To(H(0.25)), .piece = Wheel(),  .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    // The wheels repeat the fridges' heights disXL behind them, but they weave, with a different
    // movement code for the upper and the lower one.
    Put({                             .y = To(H(0.75)), .piece = Wheel(),  .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_SnakeAlt()});
    // O14: planet obstacles around two Nimbets
    Put({.x = By(5 * vs.disXExL()), .y = To(H(0.3)),  .piece = FrozenMan(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // With the group's first frozen man at x = g, this one stands at g - disXM, the upper
    // snowwoman at g - disXM + disXS and the lower one back at g - disXM.
    Put({.x = By(-vs.disXM()),      .y = To(H(0.7)),  .piece = FrozenMan(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),       .y = To(H(0.15)), .piece = Snowwoman(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),      .y = To(H(0.85)), .piece = Snowwoman(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // No x step: the Nimbet shares g - disXM with the lower frozen man and the lower snowwoman, g
    // being the first frozen man's x. The second Nimbet is another disXM to the left.
    Put({                           .y = To(H(0.4)),  .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),      .y = To(H(0.6)),  .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // O15: two weaving TVs
    Put({.x = By(vs.disXL()), .y = To(H(0.35)), .piece = Tv(), .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    // Follows at the same height, speed and movement code, disXL behind, and turns against the
    // first TV.
    Put({.x = By(vs.disXL()), .y = To(H(0.35)), .piece = Tv(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    // O16: stepping back, two snowwomen and two frozen men
    Put({.x = By(vs.disXM()),                   .y = To(H(0.2)),  .piece = Snowwoman(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXExL() - vs.disXS())), .y = To(H(0.8)),  .piece = Snowwoman(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The group is listed right to left. With its first snowwoman at x = e, the others stand at e
    // - disXExL + disXS, e - 2 * disXExL + disXS and e - 2 * disXExL; the disXS steps cancel.
    Put({.x = By(-vs.disXExL()),                .y = To(H(0.25)), .piece = FrozenMan(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                  .y = To(H(0.75)), .piece = FrozenMan(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O17, O18: a Nimbet on a frozen man's point, then a refill Nimbet
    Put({.x = By(vs.disXM()),   .y = To(H(0.7)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // Stands disXExL right of the Nimbet before it, at e - disXExL + disXM, where e is the x of
    // O16's first snowwoman. O19 leaves 9 * disXExL after it, and being at speedXExL it gains on
    // this one.
    Put({.x = By(vs.disXExL()), .y = To(H(0.2)), .piece = Refill(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // O19, O20: two fast prison formations end to end
    Form({.x = By(9 * vs.disXExL()), .formation = PatNoAPBreak, .speed = vs.speedXExL()});
    // Takes no step of its own, so it starts at the x the first formation returned. That needs the
    // first result to be kept; with drop set there, the two formations would start at the same x.
    Form({                           .formation = PatNoAPBreak, .speed = vs.speedXExL()});

    RandomStep(35);

    // C1: a fast weaving row at 0.6 H holding the refill Nimbet
    Put({                     .y = To(H(0.6)), .piece = Wheel(),  .speed = vs.speedXExL(), .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    // The row runs at speedXExL and the columns after it at speedXL, so the distance between them
    // grows from the disXL they start with.
    Put({.x = By(vs.disXM()), .y = To(H(0.6)), .piece = Refill(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()), .y = To(H(0.6)), .piece = Tv(),     .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()), .y = To(H(0.6)), .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // C2 to C4: three fast hole columns
    Form({.x = By(vs.disXL()), .formation = PatNoAFullHHoleTop,  .speed = vs.speedXL()});
    // The three columns use the top, middle and down formations in turn and share one speed, so
    // the distances between them stay as placed.
    Form({.x = By(vs.disXL()), .formation = PatNoAFullHHoleMid,  .speed = vs.speedXL()});
    // C5 steps back disXExL from this column's result and runs at speedXM. The box is slower than
    // the columns, so its place relative to them is only the starting one.
    Form({.x = By(vs.disXL()), .formation = PatNoAFullHHoleDown, .speed = vs.speedXL()});
    // C5: stop-sign box around the middle column
    Form({.x = By(-vs.disXExL()), .formation = PatBoxDown, .speed = vs.speedXM()});
    // C6: a weaving sofa in the middle column
    Put({.x = By(-vs.disXS()), .y = To(H(0.15)), .piece = Sofa(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // C7: a cola and two pencils
    Put({.x = By(2 * vs.disXExL()), .y = To(H(0.25)), .piece = Cola(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // With the sofa of C6 at x = w, the cola stands at w + 2 * disXExL and both pencils at w + 2 *
    // disXExL + disXS, one above the cola's height and one below. The three hold their height at
    // one speed.
    Put({.x = By(vs.disXS()),       .y = To(H(0.2)),  .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(H(0.4)),  .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C8: a weaving Nimbet
    Put({.x = By(vs.disXM()), .y = To(H(0.15)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    // C9: grid of specials, result dropped
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
    // C10: back, a lattice around two Nimbets
    Put({.x = By(-4 * vs.disXExL()),        .y = To(H(0.2)),  .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // Call the lattice's first x b. C9 left the cursor at the Nimbet of C8, and b is 4 * disXExL
    // left of that. This stop sign stands at b + disXS and the next at b + disXS - disXSS.
    Put({.x = By(vs.disXS()),               .y = To(H(0.4)),  .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()),             .y = To(H(0.6)),  .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // The disXSS in the step makes up for the one taken off in the row before, so the asteroid
    // lands at exactly b + 2 * disXS, b being the lattice's first x.
    Put({.x = By(vs.disXS() + vs.disXSS()), .y = To(H(0.8)),  .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                                   .y = To(H(0.15)), .piece = Nimbet(),   .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),               .y = To(H(0.6)),  .piece = Tv(),       .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // A jump left, from b + 2 * disXS + disXM to disXExL before it, which starts the second half
    // of the lattice.
    Put({.x = By(-vs.disXExL()),            .y = To(H(0.4)),  .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // First point of a straight line going down to the right: this TV at 0.2 H and the three stop
    // signs at 0.4, 0.6 and 0.8 H, disXS apart. The Nimbet listed in between takes no x step and
    // so does not disturb the spacing.
    Put({.x = By(vs.disXS()),               .y = To(H(0.2)),  .piece = Tv(),       .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({                                   .y = To(H(0.85)), .piece = Nimbet(),   .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXS()),               .y = To(H(0.4)),  .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),               .y = To(H(0.6)),  .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),               .y = To(H(0.8)),  .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // C11: a cluster of fire balls running back, around a Nimbet
    Put({.x = By(vs.disXExL()),               .y = To(H(0.5)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // With the cluster's first fire ball at x = f, this one stands at f + disXM and the one after
    // at f + disXM - disXSS.
    Put({.x = By(vs.disXM()),                 .y = To(H(0.4)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()),               .y = To(H(0.6)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The Nimbet is level with the first fire ball and disXSS left of it, as the two disXM steps
    // cancel. From here the cluster runs on to the left.
    Put({.x = By(-vs.disXM()),                .y = To(H(0.5)), .piece = Nimbet(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXL() + vs.disXS())), .y = To(H(0.3)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                .y = To(H(0.7)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                 .y = To(H(0.2)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Starts a line down to the left, 0.4, 0.6 and 0.8 H, with disXS between its balls. Its first
    // ball stands at f - disXSS - disXS - 2 * disXL, f being the x of the cluster's first ball.
    Put({.x = By(-vs.disXL()),                .y = To(H(0.4)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                .y = To(H(0.6)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                .y = To(H(0.8)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // This ball and the next take no x step, so three balls share one x at 0.8, 0.1 and 0.5 H.
    Put({                                     .y = To(H(0.1)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                     .y = To(H(0.5)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The leftmost ball, at f - disXSS - 3 * disXL - 3 * disXS, f being the x of the cluster's
    // first ball. C12 counts its 2 * disXExL to the right from here and so may stand beside the
    // cluster rather than behind it.
    Put({.x = By(-vs.disXL()),                .y = To(H(0.9)), .piece = FireBall(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C12: stepping back, a pencil, two traffic signs and a tissue box
    Put({.x = By(2 * vs.disXExL()), .y = To(H(0.5)),  .piece = Pencil(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Same pieces and heights as Level4's C12, with the second sign disXSS instead of disXS +
    // disXSS further left. From the pencil at x = p, the signs stand at p - disXM and p - disXM -
    // disXSS and the tissue box disXS left of the latter.
    Put({.x = By(-vs.disXM()),      .y = To(H(0.25)), .piece = Traffic(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()),     .y = To(H(0.75)), .piece = Traffic(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),      .y = To(H(0.5)),  .piece = TissueBox(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    C13(vs.disXExL());
    // C14: three fast weaving fridges
    Put({.x = By(4 * vs.disXExL()), .y = To(H(0.5)), .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // Spacing and speed are those of Level4's C14; here the three fridges weave with one shared
    // movement code.
    Put({.x = By(vs.disXL()),       .y = To(H(0.5)), .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXL()),       .y = To(H(0.5)), .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // C15: a last fast Nimbet
    Put({.x = By(6 * vs.disXExL()), .y = To(H(0.8)), .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = -vs.rotateL(), .movement = vs.movementY_None()});
    MissionEnd();
}

// The longest mission, with 20 opening steps, 45 random entries and 20 closing steps. It reuses
// the three shared row groups that Level5 uses too where noted below, so edits to those reach
// both.
void StageEight::Level6() {
    // The gaps are narrower than in Level1 to Level5, which pass 0.4 and 0.45. On a screen 1000
    // pixels wide that is 300 and 400 pixels against 400 and 450.
    MissionHeader(0.3, 0.4, vs.screenHHalf());
    // this mission starts further right than the base's header
    // O1: a still frozen man, then a turning pair
    Put({.x = To(W(1.5)),     .y = To(H(0.5)), .piece = FrozenMan(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The To in the row above replaces the header's 1.2 W, and the steps from here on count from
    // 1.5 W: 1500 pixels rather than 1200 on a screen 1000 wide. The random step puts x back to
    // 1.2 W, so the closing rows are not shifted.
    Put({.x = By(vs.disXM()), .y = To(H(0.2)), .piece = FrozenMan(), .speed = vs.speedXExL(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    Put({                     .y = To(H(0.6)), .piece = FrozenMan(), .speed = vs.speedXExL(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    // O2, O3: a weaving row at mid-height, then a fast row at 0.4 H holding a Nimbet and a
    // prison alien
    MidRowAndFastRow();
    // O4: far back, a weaving cola and a hole column at its x
    Put({.x = By(-5 * vs.disXExL()), .y = To(H(0.65)), .piece = Cola(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // Starts at the cola's x and at its speed, but the cola weaves, so unlike in Level5 the two
    // share their x and not a fixed place in the column.
    Form({.formation = PatNoAFullHHoleDown, .speed = vs.speedXM()});
    // O5 to O7: a Nimbet between two diagonals of frozen men, the first result dropped
    Form({.x = By(vs.disXM()), .formation = PatNoAFullHDiag2M, .speed = vs.speedXM(), .drop = true});
    // Spacing and height are those of Level5's O7 to O9: with the first diagonal's start at g, the
    // Nimbet is at g + disXExL and the second diagonal starts disXSS left of it.
    Put({.x = By(vs.disXExL()), .y = To(H(0.25)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Form({.x = By(-vs.disXSS()), .formation = PatNoAFullHDiag2M, .speed = vs.speedXM()});
    // O8: three TVs
    Put({.x = By(-vs.disXExL()),                    .y = To(H(0.3)), .piece = Tv(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_SnakeAlt()});
    Put({                                           .y = To(H(0.5)), .piece = Tv(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Left by 2 * disXExL but disXS short of it. With the second diagonal's result at x = d, this
    // TV stands at d - 3 * disXExL + disXS. The formation of O9 starts there and leaves the
    // cursor, and the pencils go on from that same x.
    Put({.x = By(-(2 * vs.disXExL() - vs.disXS())), .y = To(H(0.7)), .piece = Tv(), .speed = vs.speedXM(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    // O9: prison formation, result dropped
    Form({.formation = PatNoAPBreak, .speed = vs.speedXM(), .drop = true});
    // O10: back, four pencils and two colas
    PencilsAndColas(By(-3 * vs.disXExL()));
    // O11: a lone fast asteroid far ahead
    Put({.x = By(8 * vs.disXExL()), .y = To(H(0.5)), .piece = Asteroid(), .speed = vs.speedXExL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // O12: far back, two traffic signs, a washing machine and a TV, all weaving
    Put({.x = By(-7 * vs.disXExL()), .y = To(H(0.2)),  .piece = Traffic(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // Call O10's last cola c. The asteroid stands at c + 8 * disXExL and these signs at c +
    // disXExL, so the slower group starts well left of the fast asteroid. Both signs take one
    // movement code.
    Put({                            .y = To(H(0.7)),  .piece = Traffic(),    .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXL()),        .y = To(H(0.25)), .piece = WashingMac(), .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    // Straight below the washing machine, disXL past the signs, and weaving by the other movement
    // code.
    Put({                            .y = To(H(0.75)), .piece = Tv(),         .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_SnakeAlt()});
    // O13: five fire balls around a Nimbet
    Put({.x = By(5 * vs.disXExL()), .y = To(H(0.1)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(H(0.5)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The Nimbet is halfway between the two balls at 0.1 H and 0.5 H, at the same x. The ball at
    // 0.4 H also lands on this x, and the balls at 0.2 and 0.3 H stand disXM to the right.
    Put({                           .y = To(H(0.3)), .piece = Nimbet(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.2)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),      .y = To(H(0.4)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),       .y = To(H(0.3)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O14: a line of asteroids stepping back, holding a refill Nimbet
    Put({.x = By(vs.disXExL()),                     .y = To(H(0.5)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The line is listed from right to left, each entry placed by a step back from the one before.
    // The first listed is thus the last to come in.
    Put({.x = By(-(vs.disXS() + vs.disXSS())),      .y = To(H(0.9)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The refill Nimbet stands inside the line, and its neighbours are measured through it:
    // removing this row would also shift the asteroids after it right by disXM.
    Put({.x = By(-vs.disXM()),                      .y = To(H(0.7)), .piece = Refill(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXM() + vs.disXSS())),      .y = To(H(0.6)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-(vs.disXExL() + vs.disXSS())),    .y = To(H(0.8)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Leftmost of the line, 3 * disXExL + 2 * disXM + 2 * disXS + 3 * disXSS before its first
    // asteroid. O15 then starts only one disXExL to the right of this point, so it stands left of
    // where O14 began.
    Put({.x = By(-(2 * vs.disXExL() + vs.disXS())), .y = To(H(0.7)), .piece = Asteroid(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O15: five TVs around a Nimbet
    Put({.x = By(vs.disXExL()),                 .y = To(H(0.1)), .piece = Tv(),     .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The heights repeat those of O13 in the same order, 0.1, 0.5, 0.3, 0.2, 0.4 and 0.3 H, with
    // TVs in place of the fire balls and different x steps.
    Put({.x = By(-vs.disXS()),                  .y = To(H(0.5)), .piece = Tv(),     .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()),                 .y = To(H(0.3)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                   .y = To(H(0.2)), .piece = Tv(),     .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The two last TVs share one x. With the group's first TV at x = m, it is m + disXM - 2 *
    // disXS - disXSS - disXExL.
    Put({.x = By(-(vs.disXExL() + vs.disXS())), .y = To(H(0.4)), .piece = Tv(),     .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                       .y = To(H(0.3)), .piece = Tv(),     .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O16: planet obstacles around two Nimbets
    Put({.x = By(2 * vs.disXExL()), .y = To(H(0.3)),  .piece = FrozenMan(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXM()),      .y = To(H(0.7)),  .piece = FrozenMan(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Heights are those of Level5's O14, but there the snowwomen hold their height; here they
    // weave, the upper and the lower one by different codes.
    Put({.x = By(vs.disXS()),       .y = To(H(0.15)), .piece = Snowwoman(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXS()),      .y = To(H(0.85)), .piece = Snowwoman(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({                           .y = To(H(0.4)),  .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // Steps back by disXS, where Level5's O14 has disXM. O17 counts its disXM from this Nimbet.
    Put({.x = By(-vs.disXS()),      .y = To(H(0.6)),  .piece = Nimbet(),    .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // O17: pairs mirrored about mid-height, then a refill Nimbet
    Put({.x = By(vs.disXM()),                    .y = To(H(0.2)),  .piece = FrozenMan(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The one pair of O17 whose halves are apart in x, by disXExL + disXSS; the next two pairs
    // stand one above the other. The heights come in mirrored twos: 0.2 with 0.8 H twice, then
    // 0.25 with 0.75 H.
    Put({.x = By(-(vs.disXExL() + vs.disXSS())), .y = To(H(0.8)),  .piece = FrozenMan(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({.x = By(vs.disXM()),                    .y = To(H(0.2)),  .piece = Snowwoman(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                        .y = To(H(0.8)),  .piece = Snowwoman(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                    .y = To(H(0.25)), .piece = FrozenMan(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                        .y = To(H(0.75)), .piece = FrozenMan(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                    .y = To(H(0.8)),  .piece = Refill(),    .speed = vs.speedXL(), .rotation = vs.rotateL(),  .movement = vs.movementY_None()});
    // O18: a fast weaving Nimbet far ahead
    Put({.x = By(6 * vs.disXExL()), .y = To(H(0.15)), .piece = Nimbet(), .speed = vs.speedXExL(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // O19, O20: two fast prison formations end to end
    Form({.x = By(3 * vs.disXExL()), .formation = PatNoAPBreak, .speed = vs.speedXExL()});
    // Starts at the x returned by the formation before, which is kept for that purpose. Both share
    // speedXExL with the Nimbet of O18, so the distances among the three hold.
    Form({                           .formation = PatNoAPBreak, .speed = vs.speedXExL()});

    RandomStep(45);

    // C1: a fast weaving row at 0.3 H holding the refill Nimbet
    Put({                     .y = To(H(0.3)), .piece = Asteroid(), .speed = vs.speedXExL(), .rotation = vs.rotateM(),  .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = Refill(),   .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // Turns, unlike the two Nimbets on either side of it; the row otherwise shares height, speed
    // and movement code.
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = StopSign(), .speed = vs.speedXExL(), .rotation = vs.rotateL(),  .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()), .y = To(H(0.3)), .piece = Nimbet(),   .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // C2 to C4: three fast hole columns
    Form({.x = By(vs.disXL()),   .formation = PatNoAFullHHoleTop,  .speed = vs.speedXL()});
    // The last two columns are parted by disXExL from the result before them, the first only by
    // disXL from the row of C1. The holes go top, down, top.
    Form({.x = By(vs.disXExL()), .formation = PatNoAFullHHoleDown, .speed = vs.speedXL()});
    Form({.x = By(vs.disXExL()), .formation = PatNoAFullHHoleTop,  .speed = vs.speedXL()});
    // C5: stop-sign box at the second column's x
    Form({.x = By(-vs.disXExL()), .formation = PatBoxDown, .speed = vs.speedXM()});
    // C6: a weaving washing machine
    Put({.x = By(-vs.disXS()), .y = To(H(0.15)), .piece = WashingMac(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_Snake()});
    // C7: a cola, two pencils and a weaving Nimbet
    Put({.x = By(2 * vs.disXExL()), .y = To(H(0.25)), .piece = Cola(),   .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Steps, heights and speeds are those of Level5's C7 and C8.
    Put({.x = By(vs.disXS()),       .y = To(H(0.2)),  .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                           .y = To(H(0.4)),  .piece = Pencil(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Runs at speedXL while the cola and pencils run at speedXM. With the washing machine of C6 at
    // x = w, it stands at w + 2 * disXExL + disXS + disXM, so the field after it, 2 * disXExL
    // back, starts at w + disXS + disXM.
    Put({.x = By(vs.disXM()),       .y = To(H(0.15)), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
    // C8 to C11: back, a field of prison aliens around two Nimbets
    Put({.x = By(-2 * vs.disXExL()),                          .y = To(H(0.6)), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                                .y = To(H(0.8)), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),                                .y = To(H(0.5)), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // A step left to the lower half of the field. Call this x q; the next five entries are placed
    // from it.
    Put({.x = By(-(2 * vs.disXExL() - vs.disXSS())),          .y = To(H(0.9)), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The lower Nimbet, at q + disXSS and 0.7 H. The prison aliens after it come in pairs mirrored
    // about its height: 0.5 and 0.9 H at q + 2 * disXSS, then 0.6 and 0.8 H disXS left of those.
    Put({.x = By(vs.disXSS()),                                .y = To(H(0.7)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),                                .y = To(H(0.5)), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                                     .y = To(H(0.9)), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                                .y = To(H(0.6)), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                                     .y = To(H(0.8)), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // A jump right to the upper half, which is built the same way about 0.3 H. This pair, at 0.2
    // and 0.4 H, is 0.1 H from that height on either side.
    Put({.x = By(vs.disXExL()),                               .y = To(H(0.2)), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                                     .y = To(H(0.4)), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                                .y = To(H(0.1)), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                                     .y = To(H(0.5)), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The upper Nimbet, disXSS right of the pair at 0.1 and 0.5 H. Moving it in height would take
    // it out of the middle of that pair and of the one at 0.2 and 0.4 H.
    Put({.x = By(vs.disXSS()),                                .y = To(H(0.3)), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),                                .y = To(H(0.1)), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // A long step left out of the upper half, to disXExL + disXM before the upper Nimbet's x. The
    // pair after it stands disXS to the right, at the inner heights 0.2 and 0.4 H.
    Put({.x = By(-(vs.disXExL() + vs.disXM() + vs.disXSS())), .y = To(H(0.5)), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),                                 .y = To(H(0.2)), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C12 takes no x step and is dropped, so its grid starts at this alien's x and the asteroids
    // of C13 begin disXExL left of it.
    Put({                                                     .y = To(H(0.4)), .piece = Prison(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C12: grid of specials, result dropped
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXM(), .drop = true});
    // C13: a descending line of asteroids, a TV and a Nimbet
    Put({.x = By(-vs.disXExL()), .y = To(H(0.2)),  .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),    .y = To(H(0.4)),  .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // The line falls by 0.2 H at each entry, but its x steps are not even: disXS, disXSS, disXS.
    // With the first asteroid at x = s the TV that ends it stands at s + 2 * disXS + disXSS.
    Put({.x = By(vs.disXSS()),   .y = To(H(0.6)),  .piece = Asteroid(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),    .y = To(H(0.8)),  .piece = Tv(),       .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // Shares the TV's x, near the top while the TV is at 0.8 H. It takes no x step, so the next
    // row counts from the TV as well.
    Put({                        .y = To(H(0.15)), .piece = Nimbet(),   .speed = vs.speedXM(), .rotation = vs.rotateL(), .movement = vs.movementY_Snake()});
    // C14: a rising line of signs and a TV, and a Nimbet
    Put({.x = By(vs.disXSS()),              .y = To(H(0.6)),  .piece = Traffic(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // With C13's last x at e, the rising line stands at e + disXSS, e + disXS + 2 * disXSS and e +
    // 2 * disXS + 2 * disXSS, at 0.6, 0.4 and 0.2 H.
    Put({.x = By(vs.disXS() + vs.disXSS()), .y = To(H(0.4)),  .piece = Tv(),      .speed = vs.speedXM(), .rotation = vs.rotateM(),  .movement = vs.movementY_None()});
    Put({.x = By(vs.disXS()),               .y = To(H(0.2)),  .piece = Traffic(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Counterpart of the Nimbet in C13: 0.85 H for 0.15 and the other movement code, below the
    // line's end instead of above it.
    Put({                                   .y = To(H(0.85)), .piece = Nimbet(),  .speed = vs.speedXM(), .rotation = vs.rotateL(),  .movement = vs.movementY_SnakeAlt()});
    // C15: a zig-zag of stop signs
    Put({.x = By(vs.disXM()),  .y = To(H(0.4)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // Back at the x of C14's last sign; the third stop sign then returns to the first one's x, so
    // the zig-zag has only two x values, disXM apart.
    Put({.x = By(-vs.disXM()), .y = To(H(0.6)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),  .y = To(H(0.8)), .piece = StopSign(), .speed = vs.speedXM(), .rotation = vs.rotateM(), .movement = vs.movementY_None()});
    // C16: ten fire balls around a Nimbet
    Put({.x = By(4 * vs.disXExL()),            .y = To(H(0.5)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // With the first fire ball at x = h, this one stands at h + disXM and the next at h + disXM -
    // disXS. The group runs at speedXL and gains on the slower signs before it.
    Put({.x = By(vs.disXM()),                  .y = To(H(0.4)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                 .y = To(H(0.6)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The Nimbet is level with the first ball, at h + 2 * disXM - disXS, h being that ball's x.
    // The balls at 0.3 and 0.7 H are disXSS and disXSS + disXS to its left.
    Put({.x = By(vs.disXM()),                  .y = To(H(0.5)), .piece = Nimbet(),   .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXSS()),                .y = To(H(0.3)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                 .y = To(H(0.7)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXM()),                  .y = To(H(0.2)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // This ball and the next stand one above the other at h + 3 * disXM - 3 * disXS - 2 * disXSS,
    // with 0.5 H, the Nimbet's height, midway between them. The last two balls stand disXS further
    // left.
    Put({.x = By(-(vs.disXS() + vs.disXSS())), .y = To(H(0.4)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                      .y = To(H(0.6)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(-vs.disXS()),                 .y = To(H(0.8)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({                                      .y = To(H(0.1)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C17: back, two more fire balls
    Put({.x = By(-(2 * vs.disXExL() + vs.disXS())), .y = To(H(0.5)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C18 steps 2 * disXExL right from here, which undoes the step back of C17, so the pencils
    // begin only disXS + disXSS left of C16's last ball.
    Put({.x = By(-vs.disXSS()),                     .y = To(H(0.9)), .piece = FireBall(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C18: a diagonal of pencils going down
    Put({.x = By(2 * vs.disXExL()), .y = To(H(0.1)), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // Nine pencils, each 0.1 H lower than the one before, from 0.1 to 0.9 H. With the first at x =
    // j, the first six go right by disXSS each and reach j + 5 * disXSS.
    Put({.x = By(vs.disXSS()),      .y = To(H(0.2)), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),      .y = To(H(0.3)), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),      .y = To(H(0.4)), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),      .y = To(H(0.5)), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),      .y = To(H(0.6)), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // The height goes on falling evenly while x goes back by disXM, so the diagonal breaks in two
    // here. The last three stand at j + 5 * disXSS - disXM, then one and two disXSS further, j
    // being the first pencil's x.
    Put({.x = By(-vs.disXM()),      .y = To(H(0.7)), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),      .y = To(H(0.8)), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({.x = By(vs.disXSS()),      .y = To(H(0.9)), .piece = Pencil(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // C19: back, two logs and a cluster of pencils
    C13(-2 * vs.disXExL());
    // C20: far ahead, a fast weaving line of planet obstacles at 0.35 H
    Put({.x = By(12 * vs.disXExL()), .y = To(H(0.35)), .piece = FrozenMan(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // C13 left the cursor 2 * disXM + 3 * disXSS - 3 * disXExL from C18's last pencil, so the
    // line's first frozen man stands 9 * disXExL + 2 * disXM + 3 * disXSS past that pencil. At
    // speedXExL the line gains on the groups before it.
    Put({.x = By(vs.disXM()),        .y = To(H(0.35)), .piece = FrozenMan(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),        .y = To(H(0.35)), .piece = FrozenMan(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()),        .y = To(H(0.35)), .piece = FrozenMan(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXM()),       .y = To(H(0.35)), .piece = FrozenMan(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // Height, speed and movement code stay those of the frozen men, so the entries differ only in
    // piece and x and the line keeps its form.
    Put({.x = By(vs.disXM()),        .y = To(H(0.35)), .piece = Snowwoman(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()),        .y = To(H(0.35)), .piece = Snowwoman(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    // The last three snowwomen go left. With the line's first frozen man at x = k, the very last
    // entry stands at k + 2 * disXM - disXExL, so the end of the list is not the right end of the
    // line.
    Put({.x = By(-vs.disXExL()),     .y = To(H(0.35)), .piece = Snowwoman(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXM()),       .y = To(H(0.35)), .piece = Snowwoman(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(-vs.disXS()),       .y = To(H(0.35)), .piece = Snowwoman(), .speed = vs.speedXExL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    MissionEnd();
}

// clang-format on
