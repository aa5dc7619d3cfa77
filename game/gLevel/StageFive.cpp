#include "gLevel/StageFive.h"

// Heights on this planet are built from the horizontal distances (0.5 H +- disXL and the like),
// so on wider screens the pairs spread further apart.

// clang-format off

// Two fridges at the cursor x, at 0.5 H - disXL and 0.5 H + disXL; from mission 4 on the lower
// one snakes.
void StageFive::FridgePair(Step x, int32_t lowerMovement) {
    Put({.x = x, .y = To(vs.screenHHalf() - vs.disXL()), .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Put({        .y = To(vs.screenHHalf() + vs.disXL()), .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = lowerMovement});
}

// The four-entry column of missions 4 to 6: a cactus and a Nimbet, then a fridge pair on their
// points.
void StageFive::FourEntryColumn(Step x) {
    Put({.x = x, .y = To(vs.screenHHalf() - vs.disXL()), .piece = Catus(),  .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({        .y = To(vs.screenHHalf() + vs.disXL()), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    FridgePair(Keep, vs.movementY_Snake());
}

// The two fridges that open a fridge-and-cactus unit.
void StageFive::UnitFridges(Step x) {
    Put({.x = x,              .y = To(vs.disXL()),                    .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXS()), .y = To(vs.screenHHalf() - vs.disXL()), .piece = Fridge(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
}

// The cacti that end a unit in missions 1 and 2.
void StageFive::UnitCactusPair(Step x) {
    Put({.x = x,              .y = To(vs.screenHHalf() - vs.disXM()), .piece = Catus(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXM()), .y = To(vs.screenHHalf() + vs.disXM()), .piece = Catus(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
}

// The cacti that end a unit from mission 3 on, a third one at the first one's x.
void StageFive::UnitCacti(Step x) {
    Put({.x = x,              .y = To(vs.screenHHalf() - vs.disXM()), .piece = Catus(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                     .y = To(vs.screenHHalf() - vs.disXS()), .piece = Catus(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.x = By(vs.disXM()), .y = To(vs.screenHHalf() + vs.disXM()), .piece = Catus(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
}

// A fridge-and-cactus unit of missions 1 and 2, four entries from the cursor.
void StageFive::FridgeCactusUnitOfFour(Step x) {
    UnitFridges(x);
    UnitCactusPair(By(vs.disXM()));
}

// A fridge-and-cactus unit from mission 3 on, five entries from the cursor.
void StageFive::FridgeCactusUnit(Step x) {
    UnitFridges(x);
    UnitCacti(By(vs.disXM()));
}

// The bottle tail's three bottles, after the third unit.
void StageFive::BottleTail(double speed) {
    Put({.x = By(vs.disXS()), .y = To(vs.screenHHalf() - vs.disXL()), .piece = Bottle(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()), .y = To(vs.screenHHalf() - vs.disXM()), .piece = Bottle(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    Put({                     .y = To(vs.screenHHalf() - vs.disXS()), .piece = Bottle(), .speed = speed, .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
}

// As missions 1, 2 and 3 place it, with the values that change between them.
void StageFive::O1ToO3(double dx) {
    // O1: arrow
    Form({.x = By(dx), .formation = PatArrowLeft, .speed = vs.speedXM()});
    // O2: wall of three
    Form({.x = By(vs.disXExL()), .formation = Pat3WallF, .speed = vs.speedXM()});
    // O3: arrow
    Form({.x = By(vs.disXExL()), .formation = PatArrowLeft, .speed = vs.speedXM()});
}

// As missions 2 and 3 place it, with the values that change between them.
void StageFive::O1ToO10(double dx, double dx2) {
    O1ToO3(dx);
    // O4: a cola, then middle row
    Put({.x = By(dx2), .y = To(vs.screenHHalf()), .piece = Cola(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.x = By(dx2), .formation = PatStraightMid, .speed = vs.speedXM()});
    O5ToO10();
}

// Kept unchanged by missions 2 and 3.
void StageFive::O5ToO10() {
    // O5: fridge pair, far ahead
    FridgePair(By(vs.screenWFull()), vs.movementY_None());
    O6ToO8();
    // O9: top row, back behind the fridges
    Form({.x = To(W(2.5) + vs.disXS()), .formation = PatStraightTop, .speed = vs.speedXM()});
    // O10: middle row
    Form({.x = By(vs.disXM()),          .formation = PatStraightMid, .speed = vs.speedXM()});
}

// Kept unchanged by missions 1, 2 and 3.
void StageFive::O6ToO8() {
    // O6: middle row, back behind the fridges
    Form({.x = To(W(2.5)), .formation = PatStraightMid, .speed = vs.speedXM()});
    // O7: fridge pair
    FridgePair(By(vs.screenWFull()), vs.movementY_None());
    // O8: cactus pair, a fridge pair on the same points
    Put({.x = By(vs.disXExL()), .y = To(vs.screenHHalf() - vs.disXL()), .piece = Catus(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({                       .y = To(vs.screenHHalf() + vs.disXL()), .piece = Catus(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    FridgePair(Keep, vs.movementY_None());
}

// Kept unchanged by missions 5 and 6.
void StageFive::O1ToO5() {
    // O1: arrow
    Form({.formation = PatArrowLeft, .speed = vs.speedXM()});
    // O2: wall of three at the arrow's end
    Form({.formation = Pat3WallF, .speed = vs.speedXM()});
    // O3: arrow at the wall's end
    Form({.formation = PatArrowLeft, .speed = vs.speedXM()});
    // O4: a cola, and a middle row at its x
    Put({.x = By(vs.disXS()), .y = To(vs.screenHHalf() - vs.disYM()), .piece = Cola(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.formation = PatStraightMid, .speed = vs.speedXM()});
    // O5: fridge pair
    FridgePair(By(vs.screenWHalf()), vs.movementY_Snake());
}

// Kept unchanged by missions 5 and 6.
void StageFive::O8ToO11() {
    // O8: column of a cactus, a Nimbet and a fridge pair on their points
    FourEntryColumn(By(vs.disXL()));
    // O9: top row, back behind the column
    Form({.x = To(W(2.2)),     .formation = PatStraightTop, .speed = vs.speedXM()});
    // O10: middle row with a bottle on its Nimbet
    Form({.x = By(vs.disXM()), .formation = PatStraightMid, .speed = vs.speedXM()});
    Put({.y = To(vs.screenHHalf() - vs.disXS()), .piece = Bottle(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O11: checker grid, back at the start
    Form({.x = To(W(1.2)), .formation = PatStageChecker, .speed = vs.speedXM()});
}

// Kept unchanged by missions 5 and 6.
void StageFive::O12ToO16() {
    // O12: a refill Nimbet back at the start; the cursor stays
    Put({.x = At(W(1.2)), .y = At(vs.disYL()), .piece = Refill(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // O13: fast weaving grid of colas and pencils at the checker's end
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXL()});
    // O14: column of three cacti, the last on the bottom edge
    Put({.y = To(vs.screenHHalf()), .piece = Catus(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.y = To(vs.disYS()),       .piece = Catus(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.y = To(vs.screenHFull()), .piece = Catus(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    // O15: three prison aliens back at the start; the cursor stays
    Put({.x = At(W(1.2)), .y = At(vs.disYL()),                    .piece = Prison(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = At(W(1.2)), .y = At(2 * vs.disYL()),                .piece = Prison(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    Put({.x = At(W(1.2)), .y = At(vs.screenHFull() - vs.disYM()), .piece = Prison(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // O16: a second fast weaving grid at the cacti's x
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXL()});
}

// Kept unchanged by missions 1 and 2.
void StageFive::C1ToC4() {
    // C1: block of eight
    Form({.formation = Pat32X2, .speed = vs.speedXM()});
    // C2 to C4: three bottom rows
    Form({.x = By(vs.disXL()), .formation = PatStraightDown, .speed = vs.speedXM()});
    Form({.x = By(vs.disXL()), .formation = PatStraightDown, .speed = vs.speedXM()});
    Form({.x = By(vs.disXL()), .formation = PatStraightDown, .speed = vs.speedXM()});
}

// As missions 3, 4, 5 and 6 place it, the rows dx apart.
void StageFive::C1ToC5(double dx) {
    // C1: block of eight
    Form({.formation = Pat32X2, .speed = vs.speedXM()});
    // C2 to C4: two bottom rows and a middle row
    Form({.x = By(dx), .formation = PatStraightDown, .speed = vs.speedXM()});
    Form({.x = By(dx), .formation = PatStraightDown, .speed = vs.speedXM()});
    Form({.x = By(dx), .formation = PatStraightMid,  .speed = vs.speedXM()});
    // C5: a refill Nimbet back at the start; the cursor stays
    Put({.x = At(W(1.2)), .y = At(vs.disXL()), .piece = Refill(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
}

// Kept unchanged by missions 5 and 6.
void StageFive::C8ToC10() {
    // C8: tail of three very fast bottles
    BottleTail(vs.speedXExL());
    // C9: very fast wall of five at the tail's end
    Form({.formation = Pat5WallF, .speed = vs.speedXExL()});
    // C10: two Nimbets
    Put({                     .y = To(vs.disXM()),                    .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_Snake()});
    Put({.x = By(vs.disXM()), .y = To(vs.screenHHalf() + vs.disYS()), .piece = Nimbet(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
}

void StageFive::Level1() {
    MissionHeader(0.4, 0.45);
    O1ToO3(vs.disXExL());
    // O4: middle row
    Form({.x = By(vs.disXExL()), .formation = PatStraightMid, .speed = vs.speedXM()});
    // O5: fridge pair and a light bulb, far ahead
    FridgePair(By(vs.screenWFull()), vs.movementY_None());
    Put({.y = To(vs.disXL()), .piece = Bulb(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    O6ToO8();

    RandomStep(15);

    C1ToC4();
    // C5: three fridge-and-cactus units, each starting at the last cactus of the one before
    FridgeCactusUnitOfFour(To(W(1.5)));
    FridgeCactusUnitOfFour(Keep);
    FridgeCactusUnitOfFour(Keep);
    MissionEnd();
}

void StageFive::Level2() {
    MissionHeader(0.4, 0.45);
    O1ToO10(vs.disXL(), vs.disXM());

    RandomStep(20);

    C1ToC4();
    // C5: three fridge-and-cactus units, each starting at the last cactus of the one before; a V in the third
    FridgeCactusUnitOfFour(To(W(1.5)));
    FridgeCactusUnitOfFour(Keep);
    UnitFridges(Keep);
    Form({.x = By(vs.disXM()), .formation = PatVUp, .speed = vs.speedXM(), .drop = true});
    UnitCactusPair(Keep);
    // C6: tail of four bottles
    BottleTail(vs.speedXL());
    Put({.x = By(vs.disXM()), .y = To(vs.screenHHalf() + vs.disXM()), .piece = Bottle(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_SnakeAlt()});
    MissionEnd();
}

void StageFive::Level3() {
    MissionHeader(0.4, 0.45);
    O1ToO10(vs.disXM(), vs.disXS());
    // O11: a bottle on the row's Nimbet
    Put({.y = To(vs.screenHHalf() - vs.disXS()), .piece = Bottle(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O12: checker grid, back behind the rows
    Form({.x = To(W(1.5)), .formation = PatStageChecker, .speed = vs.speedXM()});

    RandomStep(25);

    // C1 to C4, then a refill Nimbet
    C1ToC5(vs.disXL());
    // C5: three fridge-and-cactus units, each starting at the last cactus of the one before; a V in the third
    FridgeCactusUnit(To(W(1.5)));
    FridgeCactusUnit(Keep);
    UnitFridges(Keep);
    Form({.x = By(vs.disXM()), .formation = PatVUp, .speed = vs.speedXM(), .drop = true});
    UnitCacti(Keep);
    // C6: tail of three bottles
    BottleTail(vs.speedXL());
    MissionEnd();
}

void StageFive::Level4() {
    MissionHeader(0.3, 0.35);
    // O1: arrow
    Form({.formation = PatArrowLeft, .speed = vs.speedXM()});
    // O2: wall of three
    Form({.x = By(vs.disXL()), .formation = Pat3WallF, .speed = vs.speedXM()});
    // O3: arrow
    Form({.x = By(vs.disXL()), .formation = PatArrowLeft, .speed = vs.speedXM()});
    // O4: a cola, and a middle row from its point
    Put({.x = By(vs.disXS()), .y = To(vs.screenHHalf()), .piece = Cola(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    Form({.formation = PatStraightMid, .speed = vs.speedXM()});
    // O5: fridge pair
    FridgePair(By(vs.screenWHalf()), vs.movementY_Snake());
    // O6: middle row, back behind the fridges
    Form({.x = To(W(2.5)), .formation = PatStraightMid, .speed = vs.speedXM()});
    // O7: fridge pair
    FridgePair(By(vs.screenWHalf()), vs.movementY_Snake());
    // O8: column of a cactus, a Nimbet and a fridge pair on their points
    FourEntryColumn(By(vs.disXExL()));
    // O9: top row, back behind the column
    Form({.x = To(W(2.5) + vs.disXS()), .formation = PatStraightTop, .speed = vs.speedXM()});
    // O10: middle row with a bottle on its Nimbet
    Form({.x = By(vs.disXM()),          .formation = PatStraightMid, .speed = vs.speedXM()});
    Put({.y = To(vs.screenHHalf() - vs.disXS()), .piece = Bottle(), .speed = vs.speedXL(), .rotation = vs.rotateNo(), .movement = vs.movementY_None()});
    // O11: checker grid, further back
    Form({.x = To(W(1.5)), .formation = PatStageChecker, .speed = vs.speedXM()});
    // O12: a refill Nimbet back at the start; the cursor stays
    Put({.x = At(W(1.2)), .y = At(vs.disXL()), .piece = Refill(), .speed = vs.speedXL(), .rotation = vs.rotateL(), .movement = vs.movementY_None()});
    // O13: fast weaving grid of colas and pencils at the checker's end
    Form({.formation = PatNoASnakeShoot, .speed = vs.speedXL()});

    RandomStep(30);

    C1ToC5(vs.disXL());
    // C6: two fridge-and-cactus units from the start, each at the last cactus of the one before
    FridgeCactusUnit(To(W(1.2)));
    FridgeCactusUnit(Keep);
    // C7: a third unit with a V in its middle
    UnitFridges(Keep);
    Form({.x = By(vs.disXM()), .formation = PatVUp, .speed = vs.speedXM(), .drop = true});
    UnitCacti(Keep);
    // C8: tail of three very fast bottles
    BottleTail(vs.speedXExL());
    // C9: very fast wall of five at the tail's end
    Form({.formation = Pat5WallF, .speed = vs.speedXExL(), .drop = true});
    MissionEnd();
}

void StageFive::Level5() {
    MissionHeader(0.3, 0.35);
    O1ToO5();
    // O6: top row, back behind the fridges
    Form({.x = To(W(2)), .formation = PatStraightTop, .speed = vs.speedXM()});
    // O7: fridge pair
    FridgePair(By(vs.screenWHalf() - vs.disXS()), vs.movementY_Snake());
    O8ToO11();
    O12ToO16();

    RandomStep(35);

    C1ToC5(vs.disXM());
    // C6: two fridge-and-cactus units from the start, each at the last cactus of the one before
    FridgeCactusUnit(To(W(1.2)));
    FridgeCactusUnit(Keep);
    // C7: a third unit with a V and a checker grid in its middle
    UnitFridges(Keep);
    Form({.x = By(vs.disXM()), .formation = PatVUp,          .speed = vs.speedXM(), .drop = true});
    Form({                     .formation = PatStageChecker, .speed = vs.speedXM()});
    UnitCacti(Keep);
    C8ToC10();
    MissionEnd();
}

void StageFive::Level6() {
    MissionHeader(0.3, 0.35);
    O1ToO5();
    // O6: top row, back behind the fridges, and a box near the bottom at its end
    Form({.x = To(W(2)), .formation = PatStraightTop, .speed = vs.speedXM()});
    Form({               .formation = PatDownBox,     .speed = vs.speedXM()});
    // O7: fridge pair
    FridgePair(By(vs.screenWHalf()), vs.movementY_Snake());
    O8ToO11();
    // a column of three slower cacti at the checker's end
    Put({.y = To(vs.disYM()),                    .piece = Catus(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.y = To(vs.screenHHalf()),              .piece = Catus(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    Put({.y = To(vs.screenHHalf() + vs.disYL()), .piece = Catus(), .speed = vs.speedXM(), .rotation = vs.rotateNo(), .movement = vs.movementY_XAtk()});
    O12ToO16();

    RandomStep(40);

    C1ToC5(vs.disXM());
    // C6: a middle row, then two fridge-and-cactus units from the start, each at the last cactus
    // of the one before
    Form({.x = To(W(1.2)), .formation = PatStraightMid, .speed = vs.speedXM(), .drop = true});
    FridgeCactusUnit(Keep);
    FridgeCactusUnit(Keep);
    // C7: a third unit with a V, a checker grid and an arrow in its middle
    UnitFridges(Keep);
    Form({.x = By(vs.disXM()), .formation = PatVUp,          .speed = vs.speedXM(), .drop = true});
    Form({                     .formation = PatStageChecker, .speed = vs.speedXM()});
    Form({                     .formation = PatArrowLeft,    .speed = vs.speedXM()});
    UnitCacti(Keep);
    C8ToC10();
    MissionEnd();
}

// clang-format on
