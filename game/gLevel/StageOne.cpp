#include "gLevel/StageOne.h"

// clang-format off

void StageOne::Level1() {
    MissionHeader(0.4, 0.45);
    // O1: a light bulb
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateS(),  vs.movementY_None());
    // O2: a second light bulb
    currentObsX += vs.disXL();        currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateS(),  vs.movementY_None());
    // O3: wall of three
    currentObsX += vs.screenWHalf();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O4: a cola
    currentObsX += vs.disXExL();      currentObsY -= vs.disYS();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_None());
    // O5: a Nimbet
    currentObsX += vs.disXM();        currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.alienID_b(), os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0, -vs.rotateS(),  vs.movementY_Snake());  ++_alienCount;
    // O6: wall of three
    currentObsX += vs.disXS();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;

    RandomStep(10);

    // C1: the coconut
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage1_coconut());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_None());
    // C2: a refill Nimbet
    currentObsX += vs.screenWFull();  currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateL(),  vs.movementY_Snake());
    // C3: wall of three
    currentObsX += vs.disXM();  currentObsX += vs.disXM();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    MissionEnd();
}

void StageOne::Level2() {
    MissionHeader(0.4, 0.45);
    // O1: a light bulb
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateS(),  vs.movementY_None());
    // O2: a second light bulb, turning the other way
    currentObsX += vs.disXL();        currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0, -vs.rotateS(),  vs.movementY_None());
    // O3: wall of three
    currentObsX += vs.screenWHalf();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O4: a cola
    currentObsX += vs.disXExL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_None());
    // O5: a Nimbet inside the next wall's column
    currentObsX += vs.disXL();        currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.alienID_b(), os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateS(),  vs.movementY_Snake());  ++_alienCount;
    // O6: wall of three
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O7: a cola
    currentObsX += vs.disXS();        currentObsY -= vs.disYS();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_None());
    // O8: wall of three
    currentObsX += vs.disXS();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;

    RandomStep(15);

    // C1: the coconut
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage1_coconut());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_None());
    // C2: a refill Nimbet
    currentObsX += vs.screenWHalf();  currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0, -vs.rotateL(),  vs.movementY_Snake());
    // C3: two diagonals
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    MissionEnd();
}

void StageOne::Level3() {
    MissionHeader(0.4, 0.45);
    // O1: a light bulb
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_None());
    // O2: a second light bulb, turning the other way
    currentObsX += vs.disXL();        currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0, -vs.rotateS(),  vs.movementY_None());
    // O3: wall of three
    currentObsX += vs.screenWHalf();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O4: a cola at mid-height
    currentObsX += vs.disXExL();      currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    // O5: a pencil inside the next wall's column, and the wall
    currentObsX += vs.disXExL();      currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O6: a Nimbet inside the next wall's column, and the wall
    currentObsX += vs.disXM();        currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.alienID_b(), os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_Snake());  ++_alienCount;
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O7: a cola
    currentObsX += vs.disXS();        currentObsY -= vs.disYL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    // O8: wall of three
    currentObsX += vs.disXS();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O9: a fire ball above a refill Nimbet
    currentObsX += vs.disXM();        currentObsY -= vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY += vs.disYSS();
    ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateM(),  vs.movementY_Snake());

    RandomStep(15);

    // C1: the coconut
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage1_coconut());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    // C2: a refill Nimbet
    currentObsX += vs.screenWHalf();  currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_Snake());
    // C3: three diagonals and a wall
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C4: zig-zag of four fast fire balls, the last above the top edge
    currentObsX += vs.disXM();        currentObsY -= vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        currentObsY -= vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        currentObsY -= vs.disYExL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_None());
    MissionEnd();
}

void StageOne::Level4() {
    MissionHeader(0.4, 0.45);
    // O1: a light bulb
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_None());
    // O2: arrow
    currentObsX += vs.disXL();        currentObsY += vs.disYM();
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O3: a second light bulb
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_None());
    // O4: wall of three
    currentObsX += vs.screenWHalf();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O5: a fire ball
    currentObsY -= vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    // O6: a cola at mid-height
    currentObsX += vs.disXExL();      currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    // O7: a pencil inside the next wall's column, and the wall
    currentObsX += vs.disXExL();      currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O8: a slow Nimbet near the bottom edge, and a wall at its x
    currentObsX += vs.disXM();        currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.alienID_b(), os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),   0,  vs.rotateS(),  vs.movementY_Snake());  ++_alienCount;
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O9: a cola and a wall
    currentObsX += vs.disXS();        currentObsY -= vs.disYL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O10: a fire ball above a refill Nimbet
    currentObsX += vs.disXM();        currentObsY -= vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY += vs.disYSS();
    ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateM(),  vs.movementY_Snake());
    // O11: bottom row, then top row
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O12: two fire balls around mid-height
    currentObsY = vs.screenHFull() * 0.5 + vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.5 - vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());

    RandomStep(25);

    // C1: the coconut
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage1_coconut());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    // C2: a refill Nimbet
    currentObsX += vs.screenWHalf();  currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_Snake());
    // C3: three diagonals
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C4: zig-zag of four fire balls, the last above the top edge
    currentObsX += vs.disXM();        currentObsY -= vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();        currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        currentObsY -= vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();        currentObsY -= vs.disYExL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_None());
    // C5: back to the second fire ball: wall of three, then middle row
    currentObsX -= vs.disXExL();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C6: a fridge, a traffic sign and a television
    currentObsY += vs.disYExL() + vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXM();        currentObsY += vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_traffic());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXM();        currentObsY -= vs.disYExL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_tv());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_Snake());
    // C7: a slow stop sign
    currentObsX = vs.screenWFull() * 1.2;
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_stopSign());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),   0,  vs.rotateL(),  vs.movementY_None());
    // C8: two televisions
    currentObsX += vs.disXM();        currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_tv());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateS(),  vs.movementY_Snake());
    currentObsX += vs.disXM();        currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_tv());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateS(),  vs.movementY_Snake());
    // C9: two wheels, and a wall at their x
    currentObsY = vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() - vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C10: four tissue boxes, a Nimbet on the last
    currentObsY -= vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsY -= vs.disYL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsY += vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    ps->SelectObstacle(obsCount, os.alienID_b(), os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());   ++_alienCount;
    MissionEnd();
}

void StageOne::Level5() {
    MissionHeader(0.4, 0.45);
    // O1: a light bulb
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_None());
    // O2: arrow
    currentObsX += vs.disXL();             currentObsY += vs.disYM();
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O3: a second light bulb
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_None());
    // O4: wall of three
    currentObsX += vs.screenWHalf();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O5: a fire ball
    currentObsY -= vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    // O6: a cola at mid-height
    currentObsX += vs.disXExL();           currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    // O7: a pencil inside the next wall's column, and the wall
    currentObsX += vs.disXExL();           currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O8: a slow Nimbet near the bottom edge, and a wall at its x
    currentObsX += vs.disXM();             currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.alienID_b(), os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),   0,  vs.rotateS(),  vs.movementY_Snake());  ++_alienCount;
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O9: a cola at the wall's end, and a wall
    currentObsY -= vs.disYL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O10: a fire ball above a refill Nimbet and a pencil, a fast wall, a pencil at its end
    currentObsX += vs.disXM();             currentObsY -= vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY += vs.disYSS();
    ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateM(),  vs.movementY_Snake());
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsY = vs.disYL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    // O11: bottom row; then top and middle rows stacked at one x
    currentObsX = vs.screenWFull() * 1.2;
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O12: a Nimbet, then two fire balls around mid-height
    currentObsY = vs.screenHFull() * 0.5 + vs.disYM();
    currentObsX += vs.disXL();
    ps->SelectObstacle(obsCount, os.alienID_b(), os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_None());   ++_alienCount;
    currentObsX += vs.disXM();
    currentObsY = vs.screenHFull() * 0.5 + vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.5 - vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    // O13: a fast pencil, and a fast diagonal over it
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    ps->PatDiagR(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O14: cluster of six pencils at mixed speeds
    currentObsX = vs.screenWFull() * 1.5;  currentObsY = vs.disYExL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXL();             currentObsY = vs.disYL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXSS();            currentObsY = vs.disYExL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXS();             currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();             currentObsY = vs.disYS();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXSS();            currentObsY = vs.disYSS();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());

    RandomStep(25);

    // C1: the coconut
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage1_coconut());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    // C2: a refill Nimbet
    currentObsX += vs.screenWFull();       currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_Snake());
    // C3: three diagonals
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C4: zig-zag of four fire balls, the last above the top edge
    currentObsX += vs.disXM();             currentObsY -= vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();             currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();             currentObsY -= vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();             currentObsY -= vs.disYExL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_None());
    // C5: wall of three, then middle row
    currentObsX = vs.screenWFull() * 1.5;
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C6: a fridge, a traffic sign and a television
    currentObsY += vs.disYExL() + vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXM();             currentObsY += vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_traffic());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXM();             currentObsY -= vs.disYExL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_tv());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_Snake());
    // C7: a slow stop sign
    currentObsX = vs.screenWFull() * 2;
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_stopSign());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),   0,  vs.rotateL(),  vs.movementY_None());
    // C8: two televisions
    currentObsX += vs.disXM();             currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_tv());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateS(),  vs.movementY_Snake());
    currentObsX += vs.disXM();             currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_tv());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateS(),  vs.movementY_Snake());
    // C9: two wheels, and a wall at their x
    currentObsY = vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() - vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C10: four tissue boxes, a Nimbet on the last
    currentObsY -= vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsY -= vs.disYL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsY += vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    ps->SelectObstacle(obsCount, os.alienID_b(), os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());   ++_alienCount;
    // C11: cluster of six pencils at mixed speeds, from the Nimbet's x
    currentObsY = vs.disYExL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXL();             currentObsY = vs.disYL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXSS();            currentObsY = vs.disYExL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXS();             currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();             currentObsY = vs.disYS();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXSS();            currentObsY = vs.disYSS();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    MissionEnd();
}

void StageOne::Level6() {
    MissionHeader(0.3, 0.4);
    // O1: a light bulb
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_None());
    // O2: arrow
    currentObsX += vs.disXL();             currentObsY += vs.disYM();
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O3: a second light bulb
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_None());
    // O4: wall of three
    currentObsX += vs.screenWHalf();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O5: a fire ball
    currentObsY -= vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    // O6: a cola at mid-height
    currentObsX += vs.disXExL();           currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    // O7: a pencil inside the next wall's column, and the wall
    currentObsX += vs.disXExL();           currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O8: a slow Nimbet near the bottom edge, and a wall at its x
    currentObsX += vs.disXM();             currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.alienID_b(), os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),   0,  vs.rotateS(),  vs.movementY_Snake());  ++_alienCount;
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O9: a cola at the wall's end, and a wall
    currentObsY -= vs.disYL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O10: a fire ball above a refill Nimbet and a pencil, a fast wall, a pencil at its end
    currentObsX += vs.disXM();             currentObsY -= vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY += vs.disYSS();
    ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateM(),  vs.movementY_Snake());
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsY = vs.disYL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    // O11: bottom row; then top and middle rows stacked at one x
    currentObsX = vs.screenWFull() * 1.2;
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O12: a Nimbet, then two fire balls around mid-height
    currentObsY = vs.screenHFull() * 0.5 + vs.disYM();
    currentObsX += vs.disXL();
    ps->SelectObstacle(obsCount, os.alienID_b(), os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_None());   ++_alienCount;
    currentObsX += vs.disXM();
    currentObsY = vs.screenHFull() * 0.5 + vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.5 - vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    // O13: a fast pencil, and a fast diagonal over it
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    ps->PatDiagR(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O14: two weaving sofas
    currentObsX += vs.disXM();             currentObsY = vs.disYL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_sofa());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXM();             currentObsY = vs.disYExL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_sofa());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    // O15: cluster of six pencils at mixed speeds
    currentObsX = vs.screenWFull() * 1.5;  currentObsY = vs.disYExL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXL();             currentObsY = vs.disYL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXSS();            currentObsY = vs.disYExL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXS();             currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();             currentObsY = vs.disYS();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXSS();            currentObsY = vs.disYSS();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());

    RandomStep(35);

    // C1: the coconut
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage1_coconut());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    // C2: a refill Nimbet
    currentObsX += vs.screenWFull();       currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_Snake());
    // C3: three diagonals
    currentObsX += vs.disXM();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C4: zig-zag of four fire balls, the last above the top edge
    currentObsX += vs.disXM();             currentObsY -= vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();             currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();             currentObsY -= vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();             currentObsY -= vs.disYExL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_None());
    // C5: wall of three, then middle row
    currentObsX = vs.screenWFull() * 1.2;
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C6: a fridge, a traffic sign and a television
    currentObsY += vs.disYExL() + vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXM();             currentObsY += vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_traffic());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXM();             currentObsY -= vs.disYExL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_tv());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_Snake());
    // C7: two stop-sign boxes, then a slow stop sign
    currentObsX = vs.screenWFull() * 2;
    ps->PatBoxUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM() + vs.disXS();
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXS();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_stopSign());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),   0,  vs.rotateL(),  vs.movementY_None());
    // C8: two televisions
    currentObsX += vs.disXM();             currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_tv());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateS(),  vs.movementY_Snake());
    currentObsX += vs.disXM();             currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_tv());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateS(),  vs.movementY_Snake());
    // C9: two wheels, and a wall at their x
    currentObsY = vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() - vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C10: four tissue boxes, a Nimbet on the last
    currentObsY -= vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsY -= vs.disYL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsY += vs.disYS();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    ps->SelectObstacle(obsCount, os.alienID_b(), os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());   ++_alienCount;
    // C11: cluster of six pencils at mixed speeds, from the Nimbet's x
    currentObsY = vs.disYExL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXL();             currentObsY = vs.disYL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXSS();            currentObsY = vs.disYExL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXS();             currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();             currentObsY = vs.disYS();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXSS();            currentObsY = vs.disYSS();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    MissionEnd();
}

// clang-format on
