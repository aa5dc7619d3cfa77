#include "gLevel/StageFour.h"

// clang-format off

void StageFour::Level1() {
    MissionHeader(0.4, 0.45);
    // O1: diagonal
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O2: top row
    currentObsX += vs.disXS();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O3: diagonal
    currentObsX += vs.disXExL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O4: top row from the diagonal's last asteroid
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O5: a traffic sign
    currentObsX += vs.disXS();  currentObsY = vs.disYExL() + vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_traffic());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_None());
    // O6: three stop-sign boxes, bottom, top, bottom
    currentObsX = vs.screenWFull() * 3;
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXS();
    currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXS();
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O7: row of three dancing flowers, a refill Nimbet on the last
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf();
    ps->SelectObstacle(obsCount, os.stageSpecialID(), os.obs_stage4_dancingFlower());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXExL() + vs.disXM();
    ps->SelectObstacle(obsCount, os.stageSpecialID(), os.obs_stage4_dancingFlower());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXExL() + vs.disXM();
    ps->SelectObstacle(obsCount, os.stageSpecialID(), os.obs_stage4_dancingFlower());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    ps->SelectObstacle(obsCount, os.alienID_g(),      os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateS(),  vs.movementY_Snake());

    RandomStep(20);

    // C1: top row, and a bottom row one step behind it
    ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    MissionEnd();
}

void StageFour::Level2() {
    MissionHeader(0.4, 0.45);
    // O1: diagonal
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O2: top row
    currentObsX += vs.disXS();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O3: diagonal
    currentObsX += vs.disXExL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O4: top row from the diagonal's last asteroid
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O5: a traffic sign and a fast prison alien below it
    currentObsX += vs.disXS();  currentObsY = vs.disYExL() + vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_traffic());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.disYExL() + vs.disYL();
    ps->SelectObstacle(obsCount, os.alienID_p(),      os.alienID_p());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_None());
    // O6: four stop-sign boxes, bottom and top in turn
    currentObsX = vs.screenWFull() * 2.8;
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXS();
    currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXS();
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXS();
    currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O7: row of three dancing flowers, a refill Nimbet on the last
    currentObsX += vs.disXM();  currentObsY = vs.screenHHalf();
    ps->SelectObstacle(obsCount, os.stageSpecialID(), os.obs_stage4_dancingFlower());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXExL() + vs.disXM();
    ps->SelectObstacle(obsCount, os.stageSpecialID(), os.obs_stage4_dancingFlower());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXExL() + vs.disXM();
    ps->SelectObstacle(obsCount, os.stageSpecialID(), os.obs_stage4_dancingFlower());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    ps->SelectObstacle(obsCount, os.alienID_g(),      os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateS(),  vs.movementY_Snake());
    // O8: wall of five
    currentObsX = vs.screenWFull() * 3.5;
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;

    RandomStep(20);

    // C1: top, middle and bottom rows, each one step behind the one before
    ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C2: arrow
    currentObsX += vs.disXExL();
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    MissionEnd();
}

void StageFour::Level3() {
    MissionHeader(0.4, 0.45);
    // O1: top row
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O2, O3: two diagonals
    currentObsX = vs.screenWFull() * 1.2 + vs.disXL();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O4: top row from the diagonal's last asteroid
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O5: two traffic signs, one of them further back, and a fast prison alien
    currentObsX += vs.disXS();  currentObsY = vs.disYExL() + vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_traffic());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.disYExL() + 2 * vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_traffic());
    ps->AddObsValue(obsCount, vs.screenWFull() * 1.5, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.disYExL() + vs.disYL();
    ps->SelectObstacle(obsCount, os.alienID_p(),      os.alienID_p());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_None());
    // O6: four stop-sign boxes, bottom and top in turn
    currentObsX = vs.screenWFull() * 2.2;
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXS();
    currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXS();
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXS();
    currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O7: row of three dancing flowers, a refill Nimbet on the last
    currentObsX += vs.disXS();  currentObsY = vs.screenHHalf();
    ps->SelectObstacle(obsCount, os.stageSpecialID(), os.obs_stage4_dancingFlower());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXExL() + vs.disXM();
    ps->SelectObstacle(obsCount, os.stageSpecialID(), os.obs_stage4_dancingFlower());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXExL() + vs.disXM();
    ps->SelectObstacle(obsCount, os.stageSpecialID(), os.obs_stage4_dancingFlower());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    ps->SelectObstacle(obsCount, os.alienID_g(),      os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateS(),  vs.movementY_Snake());
    // O8: two wheels at the second flower's x
    currentObsX -= vs.disXExL() + vs.disXM();
    currentObsY = vs.screenHHalf() + vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsY = vs.screenHHalf() - vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_None());
    // O9: two walls of five, and two wheels at the second
    currentObsX = vs.screenWFull() * 2.5;
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    ps->Pat5WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY = vs.screenHHalf() + vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsY = vs.screenHHalf() - vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());

    RandomStep(20);

    // C1: top, middle and bottom rows, each one step behind the one before
    ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXL();
    ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXL();
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C2: a refill Nimbet at the row's Nimbet
    currentObsY = vs.screenHFull() - vs.disYM();
    ps->SelectObstacle(obsCount, os.alienID_g(),      os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateS(),  vs.movementY_None());
    // C3: top row
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C4: two diagonals, a weaving fridge at the second's end
    currentObsX = vs.screenWFull() * 1.2 + vs.disXL();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXExL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY = vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    // C5: diagonal, back where the first one started
    currentObsX = vs.screenWFull() * 1.2 + vs.disXL();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    MissionEnd();
}

void StageFour::Level4() {
    MissionHeader(0.3, 0.35);
    // O1: top row
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O2, O3: two diagonals
    currentObsX = vs.screenWFull() * 1.2 + vs.disXL();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O4: top row from the diagonal's last asteroid
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O5: column of two traffic signs (one further back), a fast prison alien, two dancing flowers
    currentObsX += vs.disXS();  currentObsY = vs.disYExL() + vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_traffic());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.disYExL() + 2 * vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_traffic());
    ps->AddObsValue(obsCount, vs.screenWFull() * 1.5, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.disYExL() + vs.disYL();
    ps->SelectObstacle(obsCount, os.alienID_p(),      os.alienID_p());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.disYS();
    ps->SelectObstacle(obsCount, os.stageSpecialID(), os.obs_stage4_dancingFlower());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.disYExL();
    ps->SelectObstacle(obsCount, os.stageSpecialID(), os.obs_stage4_dancingFlower());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    // O6: four stop-sign boxes, bottom and top in turn
    currentObsX -= vs.disXExL() + vs.disXL();
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXS();
    currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXS();
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXS();
    currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O7: row of three dancing flowers, a refill Nimbet on the last
    currentObsX += vs.disXS();  currentObsY = vs.screenHHalf();
    ps->SelectObstacle(obsCount, os.stageSpecialID(), os.obs_stage4_dancingFlower());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXExL() + vs.disXM();
    ps->SelectObstacle(obsCount, os.stageSpecialID(), os.obs_stage4_dancingFlower());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXExL() + vs.disXM();
    ps->SelectObstacle(obsCount, os.stageSpecialID(), os.obs_stage4_dancingFlower());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    ps->SelectObstacle(obsCount, os.alienID_g(),      os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateS(),  vs.movementY_Snake());
    // O8: two wheels at the second flower's x
    currentObsX -= vs.disXExL() + vs.disXM();
    currentObsY = vs.screenHHalf() + vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsY = vs.screenHHalf() - vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_None());
    // O9: walls of three and five stacked at one x, and another wall of five at the end
    ps->Pat3WallF(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    ps->Pat5WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O10: top row, a wall of five, two wheels and a V stacked at one x
    currentObsX += vs.disXS();
    ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    ps->Pat5WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY = vs.screenHHalf() + vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsY = vs.screenHHalf() - vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O11: fast block of eight
    currentObsX += vs.disXM();
    currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXL());  ++_alienCount;

    RandomStep(25);

    // C1: top, middle and bottom rows, each one step behind the one before
    ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C2: arrow, a refill Nimbet at its end
    currentObsX += vs.disXExL();
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY = vs.screenHFull() - vs.disYM();
    ps->SelectObstacle(obsCount, os.alienID_g(),      os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateS(),  vs.movementY_None());
    // C3: top row
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C4: two diagonals, two weaving fridges and a top row at the second's end
    currentObsX = vs.screenWFull() * 1.2 + vs.disXL();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXExL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY = vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() - vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C5: two diagonals, two weaving fridges, a slow top row and a V at the second's end
    currentObsX = vs.screenWFull() * 1.2 + vs.disXL();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY = vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() - vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    ps->PatStraightTop(obsCount, currentObsX, vs.speedXS());  ++_alienCount;
    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C6: fast block of eight
    currentObsX += vs.disXM();
    currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C7: two fast diagonals crossing at one x
    currentObsX += vs.disXM();
    ps->PatDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    ps->PatDiagR(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    MissionEnd();
}

void StageFour::Level5() {
    MissionHeader(0.3, 0.35);
    // O1: top row
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O2, O3: two diagonals
    currentObsX = vs.screenWFull() * 1.2 + vs.disXL();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O4: top row from the diagonal's last asteroid
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O5: column of two traffic signs (one further back), a fast prison alien, two dancing flowers
    currentObsX += vs.disXS();  currentObsY = vs.disYExL() + vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_traffic());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.disYExL() + 2 * vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_traffic());
    ps->AddObsValue(obsCount, vs.screenWFull() * 1.5, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.disYExL() + vs.disYL();
    ps->SelectObstacle(obsCount, os.alienID_p(),      os.alienID_p());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.disYS();
    ps->SelectObstacle(obsCount, os.stageSpecialID(), os.obs_stage4_dancingFlower());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.disYExL();
    ps->SelectObstacle(obsCount, os.stageSpecialID(), os.obs_stage4_dancingFlower());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    // O6: four stop-sign boxes, bottom and top in turn
    currentObsX -= vs.disXExL() + vs.disXL();
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXS();
    currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXS();
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXS();
    currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O7: row of three dancing flowers, a refill Nimbet on the last
    currentObsX += vs.disXS();  currentObsY = vs.screenHHalf();
    ps->SelectObstacle(obsCount, os.stageSpecialID(), os.obs_stage4_dancingFlower());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXExL() + vs.disXM();
    ps->SelectObstacle(obsCount, os.stageSpecialID(), os.obs_stage4_dancingFlower());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXExL() + vs.disXM();
    ps->SelectObstacle(obsCount, os.stageSpecialID(), os.obs_stage4_dancingFlower());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    ps->SelectObstacle(obsCount, os.alienID_g(),      os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateS(),  vs.movementY_Snake());
    // O8: two wheels at the second flower's x
    currentObsX -= vs.disXExL() + vs.disXM();
    currentObsY = vs.screenHHalf() + vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsY = vs.screenHHalf() - vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_None());
    // O9: wall of three; a step back, a wall of five, and another wall of five at the end
    ps->Pat3WallF(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    currentObsX -= vs.disXM();
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    ps->Pat5WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O10: top row, a wall of five and two wheels stacked at one x; a V further back
    currentObsX += vs.disXS();
    ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    ps->Pat5WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY = vs.screenHHalf() + vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsY = vs.screenHHalf() - vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsX = vs.screenWFull() * 2;
    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O11: fast block of eight
    currentObsX += vs.disXM();
    currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O12: fast weaving grid of colas and pencils
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());

    RandomStep(30);

    // C1: top, middle and bottom rows, each one step behind the one before
    ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C2: arrow, a refill Nimbet at its end
    currentObsX += vs.disXExL();
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY = vs.screenHFull() - vs.disYM();
    ps->SelectObstacle(obsCount, os.alienID_g(),      os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateS(),  vs.movementY_None());
    // C3: top row
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C4: two diagonals, two weaving fridges and a top row at the second's end
    currentObsX = vs.screenWFull() * 1.2 + vs.disXL();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY = vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() - vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C5: two diagonals, two weaving fridges, a slow top row and a V at the second's end
    currentObsX = vs.screenWFull() * 1.2 + vs.disXM();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXS();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY = vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() - vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    ps->PatStraightTop(obsCount, currentObsX, vs.speedXS());  ++_alienCount;
    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C6: fast block of eight
    currentObsX += vs.disXM();
    currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C7: two fast diagonals crossing at one x
    currentObsX += vs.disXM();
    ps->PatDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    ps->PatDiagR(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    MissionEnd();
}

void StageFour::Level6() {
    MissionHeader(0.3, 0.35);
    // O1: top row
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O2, O3: two diagonals
    currentObsX = vs.screenWFull() * 1.2 + vs.disXL();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O4: top row from the diagonal's last asteroid
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O5: column of two traffic signs (one further back), a fast prison alien, two dancing flowers
    currentObsX += vs.disXS();  currentObsY = vs.disYExL() + vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_traffic());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.disYExL() + 2 * vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_traffic());
    ps->AddObsValue(obsCount, vs.screenWFull() * 1.5, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.disYExL() + vs.disYL();
    ps->SelectObstacle(obsCount, os.alienID_p(),      os.alienID_p());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.disYS();
    ps->SelectObstacle(obsCount, os.stageSpecialID(), os.obs_stage4_dancingFlower());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.disYExL();
    ps->SelectObstacle(obsCount, os.stageSpecialID(), os.obs_stage4_dancingFlower());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    // O6: four stop-sign boxes, bottom and top in turn
    currentObsX = vs.screenWFull() * 1.8;
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXS();
    currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXS();
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXS();
    currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O7: row of four dancing flowers, a refill Nimbet on the last
    currentObsX -= vs.disXS();  currentObsY = vs.screenHHalf();
    ps->SelectObstacle(obsCount, os.stageSpecialID(), os.obs_stage4_dancingFlower());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXExL() + vs.disXM();
    ps->SelectObstacle(obsCount, os.stageSpecialID(), os.obs_stage4_dancingFlower());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXExL() + vs.disXM();
    ps->SelectObstacle(obsCount, os.stageSpecialID(), os.obs_stage4_dancingFlower());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXExL() + vs.disXM();
    ps->SelectObstacle(obsCount, os.stageSpecialID(), os.obs_stage4_dancingFlower());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    ps->SelectObstacle(obsCount, os.alienID_g(),      os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateS(),  vs.movementY_Snake());
    // O8: two wheels at the third flower's x
    currentObsX -= vs.disXExL() + vs.disXM();
    currentObsY = vs.screenHHalf() + vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsY = vs.screenHHalf() - vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_None());
    // O9: wall of three; a step back, a wall of five, and another wall of five at the end
    ps->Pat3WallF(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    currentObsX -= vs.disXM();
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    ps->Pat5WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O10: top row, a wall of five, the top row again and two wheels stacked at one x; a V further back
    currentObsX += vs.disXS();
    ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    ps->Pat5WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY = vs.screenHHalf() + vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsY = vs.screenHHalf() - vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsX = vs.screenWFull() * 2;
    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O11: fast block of eight
    currentObsX += vs.disXM();
    currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O12: fast weaving grid of colas and pencils
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());

    RandomStep(35);

    // C1: top, middle and bottom rows, each one step behind the one before
    ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C2: arrow, a refill Nimbet at its end
    currentObsX += vs.disXExL();
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY = vs.screenHFull() - vs.disYM();
    ps->SelectObstacle(obsCount, os.alienID_g(),      os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateS(),  vs.movementY_None());
    // C3: top row
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C4: two diagonals, two weaving fridges and a top row at the second's end
    currentObsX = vs.screenWFull() * 1.2 + vs.disXL();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY = vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() - vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C5: two diagonals, two weaving fridges, a slow top row, a V and a weaving grid at the second's end
    currentObsX = vs.screenWFull() * 1.2 + vs.disXM();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXS();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY = vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() - vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(),      os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    ps->PatStraightTop(obsCount, currentObsX, vs.speedXS());  ++_alienCount;
    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // C6: fast block of eight
    currentObsX += vs.disXM();
    currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C7: two fast diagonals crossing at one x
    currentObsX += vs.disXM();
    ps->PatDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C8: fast checker grid, a step back
    currentObsX -= vs.disXExL();
    ps->PatStageChecker(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    MissionEnd();
}

// clang-format on
