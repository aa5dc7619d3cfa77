#include "gLevel/StageFive.h"

// Heights on this planet are built from the horizontal distances (0.5 H +- disXL and the like),
// so on wider screens the pairs spread further apart.

// clang-format off

void StageFive::Level1() {
    MissionHeader(0.4, 0.45);
    // O1: arrow
    currentObsX += vs.disXExL();
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O2: wall of three
    currentObsX += vs.disXExL();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O3: arrow
    currentObsX += vs.disXExL();
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O4: middle row
    currentObsX += vs.disXExL();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O5: fridge pair and a light bulb, far ahead
    currentObsX += vs.screenWFull();
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHHalf() + vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    // O6: middle row, back behind the fridges
    currentObsX = vs.screenWFull() * 2.5;
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O7: fridge pair
    currentObsX += vs.screenWFull();
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHHalf() + vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    // O8: cactus pair, a fridge pair on the same points
    currentObsX += vs.disXExL();
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.screenHHalf() + vs.disXL();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHHalf() + vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());

    RandomStep(15);

    // C1: block of eight
    currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C2: three bottom rows
    currentObsX += vs.disXL();
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXL();
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXL();
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C3: three fridge-and-cactus units, each starting at the last cactus of the one before
    currentObsX = vs.screenWFull() * 1.5;
    currentObsY = vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();  currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() - vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() + vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();  currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() - vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() + vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();  currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() - vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() + vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    MissionEnd();
}

void StageFive::Level2() {
    MissionHeader(0.4, 0.45);
    // O1: arrow
    currentObsX += vs.disXL();
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O2: wall of three
    currentObsX += vs.disXExL();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O3: arrow
    currentObsX += vs.disXExL();
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O4: a cola, then middle row
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O5: fridge pair, far ahead
    currentObsX += vs.screenWFull();
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHHalf() + vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    // O6: middle row, back behind the fridges
    currentObsX = vs.screenWFull() * 2.5;
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O7: fridge pair
    currentObsX += vs.screenWFull();
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHHalf() + vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    // O8: cactus pair, a fridge pair on the same points
    currentObsX += vs.disXExL();
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.screenHHalf() + vs.disXL();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHHalf() + vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    // O9: top row, back behind the fridges, and middle row
    currentObsX = vs.screenWFull() * 2.5 + vs.disXS();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;

    RandomStep(20);

    // C1: block of eight
    currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C2: three bottom rows
    currentObsX += vs.disXL();
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXL();
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXL();
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C3: three fridge-and-cactus units, each starting at the last cactus of the one before; a V in the third
    currentObsX = vs.screenWFull() * 1.5;
    currentObsY = vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();  currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() - vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() + vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();  currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() - vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() + vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();  currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();
    ps->PatVUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY = vs.screenHHalf() - vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() + vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    // C4: tail of four bottles
    currentObsX += vs.disXS();
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage5_bottle());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXM();
    currentObsY = vs.screenHHalf() - vs.disXM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage5_bottle());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsY = vs.screenHHalf() - vs.disXS();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage5_bottle());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXM();
    currentObsY = vs.screenHHalf() + vs.disXM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage5_bottle());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    MissionEnd();
}

void StageFive::Level3() {
    MissionHeader(0.4, 0.45);
    // O1: arrow
    currentObsX += vs.disXM();
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O2: wall of three
    currentObsX += vs.disXExL();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O3: arrow
    currentObsX += vs.disXExL();
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O4: a cola, then middle row
    currentObsX += vs.disXS();  currentObsY = vs.screenHHalf();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O5: fridge pair, far ahead
    currentObsX += vs.screenWFull();
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHHalf() + vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    // O6: middle row, back behind the fridges
    currentObsX = vs.screenWFull() * 2.5;
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O7: fridge pair
    currentObsX += vs.screenWFull();
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHHalf() + vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    // O8: cactus pair, a fridge pair on the same points
    currentObsX += vs.disXExL();
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.screenHHalf() + vs.disXL();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHHalf() + vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    // O9: top row, back behind the fridges, and middle row
    currentObsX = vs.screenWFull() * 2.5 + vs.disXS();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O10: a bottle on the row's Nimbet
    currentObsY = vs.screenHHalf() - vs.disXS();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage5_bottle());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    // O11: checker grid, back behind the rows
    currentObsX = vs.screenWFull() * 1.5;
    currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM());  ++_alienCount;

    RandomStep(25);

    // C1: block of eight
    currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C2: two bottom rows and a middle row
    currentObsX += vs.disXL();
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXL();
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXL();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C3: a refill Nimbet back at the start; the cursor stays
    ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
    ps->AddObsValue(obsCount, vs.screenWFull() * 1.2, vs.disXL(),  vs.speedXL(), 0,  vs.rotateL(),  vs.movementY_None());
    // C4: three fridge-and-cactus units, each starting at the last cactus of the one before; a V in the third
    currentObsX = vs.screenWFull() * 1.5;
    currentObsY = vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();  currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() - vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.screenHHalf() - vs.disXS();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() + vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();  currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() - vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.screenHHalf() - vs.disXS();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() + vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();  currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();
    ps->PatVUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY = vs.screenHHalf() - vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.screenHHalf() - vs.disXS();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() + vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_XAtk());
    // C5: tail of three bottles
    currentObsX += vs.disXS();
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage5_bottle());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXM();
    currentObsY = vs.screenHHalf() - vs.disXM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage5_bottle());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsY = vs.screenHHalf() - vs.disXS();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage5_bottle());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_Snake());
    MissionEnd();
}

void StageFive::Level4() {
    MissionHeader(0.3, 0.35);
    // O1: arrow
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O2: wall of three
    currentObsX += vs.disXL();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O3: arrow
    currentObsX += vs.disXL();
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O4: a cola, and a middle row from its point
    currentObsX += vs.disXS();  currentObsY = vs.screenHHalf();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O5: fridge pair
    currentObsX += vs.screenWHalf();
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHHalf() + vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    // O6: middle row, back behind the fridges
    currentObsX = vs.screenWFull() * 2.5;
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O7: fridge pair
    currentObsX += vs.screenWHalf();
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHHalf() + vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    // O8: column of a cactus, a Nimbet and a fridge pair on their points
    currentObsX += vs.disXExL();
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.screenHHalf() + vs.disXL();
    ps->SelectObstacle(obsCount, os.alienID_b(), os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHHalf() + vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    // O9: top row, back behind the column, and middle row with a bottle on its Nimbet
    currentObsX = vs.screenWFull() * 2.5 + vs.disXS();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY = vs.screenHHalf() - vs.disXS();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage5_bottle());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    // O10: checker grid, further back
    currentObsX = vs.screenWFull() * 1.5;
    currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O11: a refill Nimbet back at the start; the cursor stays
    ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
    ps->AddObsValue(obsCount, vs.screenWFull() * 1.2, vs.disXL(),  vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_None());
    // O12: fast weaving grid of colas and pencils at the checker's end
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());

    RandomStep(30);

    // C1: block of eight
    currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C2: two bottom rows and a middle row
    currentObsX += vs.disXL();
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXL();
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXL();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C3: a refill Nimbet back at the start; the cursor stays
    ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
    ps->AddObsValue(obsCount, vs.screenWFull() * 1.2, vs.disXL(),  vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_None());
    // C4: three fridge-and-cactus units from the start, each at the last cactus of the one before;
    // a V in the third
    currentObsX = vs.screenWFull() * 1.2;
    currentObsY = vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();  currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();
    currentObsY = vs.screenHHalf() - vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.screenHHalf() - vs.disXS();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() + vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();  currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();
    currentObsY = vs.screenHHalf() - vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.screenHHalf() - vs.disXS();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() + vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();  currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();
    ps->PatVUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY = vs.screenHHalf() - vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.screenHHalf() - vs.disXS();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() + vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    // C5: tail of three very fast bottles
    currentObsX += vs.disXS();
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage5_bottle());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXM();
    currentObsY = vs.screenHHalf() - vs.disXM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage5_bottle());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsY = vs.screenHHalf() - vs.disXS();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage5_bottle());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_Snake());
    // C6: very fast wall of five at the tail's end
    ps->Pat5WallF(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    MissionEnd();
}

void StageFive::Level5() {
    MissionHeader(0.3, 0.35);
    // O1: arrow
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O2: wall of three at the arrow's end
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O3: arrow at the wall's end
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O4: a cola, and a middle row at its x
    currentObsX += vs.disXS();  currentObsY = vs.screenHHalf() - vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O5: fridge pair
    currentObsX += vs.screenWHalf();
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHHalf() + vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    // O6: top row, back behind the fridges
    currentObsX = vs.screenWFull() * 2;
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O7: fridge pair
    currentObsX += vs.screenWHalf() - vs.disXS();
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHHalf() + vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    // O8: column of a cactus, a Nimbet and a fridge pair on their points
    currentObsX += vs.disXL();
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.screenHHalf() + vs.disXL();
    ps->SelectObstacle(obsCount, os.alienID_b(), os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHHalf() + vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    // O9: top row, back behind the column, and middle row with a bottle on its Nimbet
    currentObsX = vs.screenWFull() * 2.2;
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY = vs.screenHHalf() - vs.disXS();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage5_bottle());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    // O10: checker grid, back at the start
    currentObsX = vs.screenWFull() * 1.2;
    currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O11: a refill Nimbet back at the start; the cursor stays
    ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
    ps->AddObsValue(obsCount, vs.screenWFull() * 1.2, vs.disYL(),                    vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_None());
    // O12: fast weaving grid of colas and pencils at the checker's end
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());
    // O13: column of three cacti, the last on the bottom edge
    currentObsY = vs.screenHHalf();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.disYS();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.screenHFull();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    // O14: three prison aliens back at the start; the cursor stays
    ps->SelectObstacle(obsCount, os.alienID_p(), os.alienID_p());
    ps->AddObsValue(obsCount, vs.screenWFull() * 1.2, vs.disYL(),                    vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_None());
    ps->SelectObstacle(obsCount, os.alienID_p(), os.alienID_p());
    ps->AddObsValue(obsCount, vs.screenWFull() * 1.2, 2 * vs.disYL(),                vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_None());
    ps->SelectObstacle(obsCount, os.alienID_p(), os.alienID_p());
    ps->AddObsValue(obsCount, vs.screenWFull() * 1.2, vs.screenHFull() - vs.disYM(), vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_None());
    // O15: a second fast weaving grid at the cacti's x
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());

    RandomStep(35);

    // C1: block of eight
    currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C2: two bottom rows and a middle row
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C3: a refill Nimbet back at the start; the cursor stays
    ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
    ps->AddObsValue(obsCount, vs.screenWFull() * 1.2, vs.disXL(),                    vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_None());
    // C4: three fridge-and-cactus units from the start, each at the last cactus of the one before;
    // a V and a checker grid in the third
    currentObsX = vs.screenWFull() * 1.2;
    currentObsY = vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();  currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();
    currentObsY = vs.screenHHalf() - vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.screenHHalf() - vs.disXS();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() + vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();  currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();
    currentObsY = vs.screenHHalf() - vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.screenHHalf() - vs.disXS();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() + vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();  currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();
    ps->PatVUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY = vs.screenHHalf() - vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.screenHHalf() - vs.disXS();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() + vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    // C5: tail of three very fast bottles
    currentObsX += vs.disXS();
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage5_bottle());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXM();
    currentObsY = vs.screenHHalf() - vs.disXM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage5_bottle());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsY = vs.screenHHalf() - vs.disXS();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage5_bottle());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_Snake());
    // C6: very fast wall of five at the tail's end
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // C7: two Nimbets
    currentObsY = vs.disXM();
    ps->SelectObstacle(obsCount, os.alienID_b(), os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());     ++_alienCount;
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() + vs.disYS();
    ps->SelectObstacle(obsCount, os.alienID_b(), os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    MissionEnd();
}

void StageFive::Level6() {
    MissionHeader(0.3, 0.35);
    // O1: arrow
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O2: wall of three at the arrow's end
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O3: arrow at the wall's end
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O4: a cola, and a middle row at its x
    currentObsX += vs.disXS();  currentObsY = vs.screenHHalf() - vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O5: fridge pair
    currentObsX += vs.screenWHalf();
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHHalf() + vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    // O6: top row, back behind the fridges, and a box near the bottom at its end
    currentObsX = vs.screenWFull() * 2;
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX = ps->PatDownBox(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O7: fridge pair
    currentObsX += vs.screenWHalf();
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHHalf() + vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    // O8: column of a cactus, a Nimbet and a fridge pair on their points
    currentObsX += vs.disXL();
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.screenHHalf() + vs.disXL();
    ps->SelectObstacle(obsCount, os.alienID_b(), os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHHalf() + vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    // O9: top row, back behind the column, and middle row with a bottle on its Nimbet
    currentObsX = vs.screenWFull() * 2.2;
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY = vs.screenHHalf() - vs.disXS();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage5_bottle());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    // O10: checker grid, back at the start
    currentObsX = vs.screenWFull() * 1.2;
    currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O11: column of three slower cacti at the checker's end
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.screenHHalf();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.screenHHalf() + vs.disYL();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    // O12: a refill Nimbet back at the start; the cursor stays
    ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
    ps->AddObsValue(obsCount, vs.screenWFull() * 1.2, vs.disYL(),                    vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_None());
    // O13: fast weaving grid of colas and pencils at the checker's end
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());
    // O14: column of three cacti, the last on the bottom edge
    currentObsY = vs.screenHHalf();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.disYS();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.screenHFull();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    // O15: three prison aliens back at the start; the cursor stays
    ps->SelectObstacle(obsCount, os.alienID_p(), os.alienID_p());
    ps->AddObsValue(obsCount, vs.screenWFull() * 1.2, vs.disYL(),                    vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_None());
    ps->SelectObstacle(obsCount, os.alienID_p(), os.alienID_p());
    ps->AddObsValue(obsCount, vs.screenWFull() * 1.2, 2 * vs.disYL(),                vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_None());
    ps->SelectObstacle(obsCount, os.alienID_p(), os.alienID_p());
    ps->AddObsValue(obsCount, vs.screenWFull() * 1.2, vs.screenHFull() - vs.disYM(), vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_None());
    // O16: a second fast weaving grid at the cacti's x
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());

    RandomStep(40);

    // C1: block of eight
    currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C2: two bottom rows and a middle row
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C3: a refill Nimbet back at the start; the cursor stays
    ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
    ps->AddObsValue(obsCount, vs.screenWFull() * 1.2, vs.disXL(),                    vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_None());
    // C4: a middle row and three fridge-and-cactus units from the start, each at the last cactus of the one before;
    // a V, a checker grid and an arrow in the third
    currentObsX = vs.screenWFull() * 1.2;
    ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY = vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();  currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();
    currentObsY = vs.screenHHalf() - vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.screenHHalf() - vs.disXS();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() + vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();  currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();
    currentObsY = vs.screenHHalf() - vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.screenHHalf() - vs.disXS();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() + vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();  currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();
    ps->PatVUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY = vs.screenHHalf() - vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsY = vs.screenHHalf() - vs.disXS();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() + vs.disXM();
    ps->SelectObstacle(obsCount, os.attackID(),  os.obs_stage5_catus());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_XAtk());
    // C5: tail of three very fast bottles
    currentObsX += vs.disXS();
    currentObsY = vs.screenHHalf() - vs.disXL();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage5_bottle());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXM();
    currentObsY = vs.screenHHalf() - vs.disXM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage5_bottle());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsY = vs.screenHHalf() - vs.disXS();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage5_bottle());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_Snake());
    // C6: very fast wall of five at the tail's end
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // C7: two Nimbets
    currentObsY = vs.disXM();
    ps->SelectObstacle(obsCount, os.alienID_b(), os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());     ++_alienCount;
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf() + vs.disYS();
    ps->SelectObstacle(obsCount, os.alienID_b(), os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,                   vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());  ++_alienCount;
    MissionEnd();
}

// clang-format on
