#include "gLevel/StageTwo.h"

// clang-format off

void StageTwo::Level1() {
    MissionHeader(0.4, 0.45);
    // O1: a sofa
    currentObsY = vs.disYExL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_sofa());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,            vs.speedXM(),     0, -vs.rotateS(),  vs.movementY_None());
    // O2: a weaving light bulb
    currentObsX += vs.disXL();        currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,            vs.speedXM(),     0, -vs.rotateS(),  vs.movementY_Snake());
    // O3: checker grid
    currentObsX += vs.screenWHalf();
    currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O4: a slow weaving native
    currentObsX += vs.screenWHalf();  currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,            vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_Snake());
    // O5: a cola beside it
    currentObsX += vs.disXM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,            vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    // O6: wall of three
    currentObsX += vs.disXM();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O7, O8: two diagonals
    currentObsX += vs.disXL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O9: five slow natives at fixed points
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, vs.screenWFull() * 1.5, vs.screenHFull() * 0.5, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_Snake());
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, vs.screenWFull() * 1.7, vs.screenHFull() * 0.3, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_Snake());
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, vs.screenWFull() * 1.9, vs.screenHFull() * 0.6, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_Snake());
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, vs.screenWFull() * 2,   vs.screenHFull() * 0.2, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_Snake());
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, vs.screenWFull() * 2.2, vs.screenHFull() * 0.4, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_Snake());

    RandomStep(10);

    // C1: a skull
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,            vs.speedXM(),     0,  vs.rotateS(),  vs.movementY_None());
    // C2: a refill Nimbet
    currentObsX += vs.disXL();        currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,            vs.speedXL(),     0, -vs.rotateL(),  vs.movementY_Snake());
    // C3: column of six skulls, each at a speed of its own
    currentObsX += vs.screenWFull();  currentObsY = 0;
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,            vs.speedXM() + 2, 0,  vs.rotateNo(), vs.movementY_None());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,            vs.speedXM(),     0,  vs.rotateM(),  vs.movementY_None());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,            vs.speedXM() + 4, 0, -vs.rotateM(),  vs.movementY_None());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,            vs.speedXM() + 1, 0,  vs.rotateL(),  vs.movementY_None());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,            vs.speedXM() + 4, 0, -vs.rotateS(),  vs.movementY_None());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX,            currentObsY,            vs.speedXM() + 3, 0,  vs.rotateL(),  vs.movementY_None());
    // C4: diagonal
    currentObsX += vs.disXM();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C5: wall of three
    currentObsX += vs.disXM();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    MissionEnd();
}

void StageTwo::Level2() {
    MissionHeader(0.4, 0.45);
    // O1: a sofa
    currentObsY = vs.disYExL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_sofa());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0, -vs.rotateS(),  vs.movementY_None());
    // O2: a weaving light bulb
    currentObsX += vs.disXL();                    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0, -vs.rotateS(),  vs.movementY_Snake());
    // O3: checker grid
    currentObsX += vs.screenWHalf();
    currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O4: a slow weaving native
    currentObsX += vs.screenWHalf();              currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_Snake());
    // O5: a cola beside it
    currentObsX += vs.disXM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    // O6: wall of three
    currentObsX += vs.disXM();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O7, O8: two diagonals
    currentObsX += vs.disXL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O9: arrow
    currentObsX += vs.disXL();
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O10: a weaving native at mid-height
    currentObsX += vs.disXM();                    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_Snake());
    // O11: box near the top, back at the start
    currentObsX = vs.screenWFull() * 1.2;
    currentObsX = ps->PatUpBox(obsCount, currentObsX, vs.speedXM());  ++_alienCount;

    RandomStep(15);

    // C1: a skull
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateS(),  vs.movementY_None());
    // C2: a refill Nimbet
    currentObsX += vs.disXL();                    currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0, -vs.rotateL(),  vs.movementY_Snake());
    // C3: column of six skulls, each at a speed of its own
    currentObsX += vs.screenWFull();              currentObsY = 0;
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 2, 0,  vs.rotateNo(), vs.movementY_None());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateM(),  vs.movementY_None());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 4, 0, -vs.rotateM(),  vs.movementY_None());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 1, 0,  vs.rotateL(),  vs.movementY_None());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 4, 0, -vs.rotateS(),  vs.movementY_None());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 3, 0,  vs.rotateL(),  vs.movementY_None());
    // C4: two diagonals
    currentObsX += vs.disXM();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXSS();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C5: wall of three
    currentObsX += vs.disXM();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C6: fast box near the bottom
    currentObsX += vs.disXL();
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C7: three natives and a skull
    currentObsX = vs.screenWFull() + vs.disXL();  currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();                    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();                    currentObsY = vs.disYM() + vs.disYExL();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 3, 0, -vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXL();                    currentObsY = 2 * vs.disYM() + vs.disYExL();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_None());
    MissionEnd();
}

void StageTwo::Level3() {
    MissionHeader(0.4, 0.45);
    // O1: two sofas at one x
    currentObsY = vs.screenHFull() - vs.disYExL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_sofa());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0, -vs.rotateS(),  vs.movementY_None());
    currentObsY = vs.disYExL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_sofa());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0, -vs.rotateS(),  vs.movementY_None());
    // O2: a weaving light bulb
    currentObsX += vs.disXL();                    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0, -vs.rotateS(),  vs.movementY_Snake());
    // O3: checker grid
    currentObsX += vs.screenWHalf();
    currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O4: a slow weaving native
    currentObsX += vs.screenWHalf();              currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_Snake());
    // O5: a cola close beside it
    currentObsX += vs.disXS();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    // O6: wall of three
    currentObsX += vs.disXS();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O7, O8: two diagonals
    currentObsX += vs.disXL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O9: arrow
    currentObsX += vs.disXM();
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O10: two fast natives, back behind the arrow
    currentObsX -= 2 * vs.disXExL();
    currentObsY = vs.disYL();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    // O11: box near the top
    currentObsX = vs.screenWFull() * 2;
    currentObsX = ps->PatUpBox(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O12: three skulls
    currentObsX += vs.disXS();                    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();                    currentObsY = vs.disYExL() + vs.disYS();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();                    currentObsY = vs.disYExL();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    // O13: stop-sign box near the bottom
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O14: two weaving pencils at one x
    currentObsX += vs.disXL();
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() - vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());

    RandomStep(15);

    // C1: a skull
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateS(),  vs.movementY_None());
    // C2: a refill Nimbet
    currentObsX += vs.disXL();                    currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0, -vs.rotateL(),  vs.movementY_Snake());
    // C3: skull column with a twin, broken by a bottom row
    currentObsX += vs.screenWFull();              currentObsY = 0;
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 2, 0,  vs.rotateNo(), vs.movementY_None());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateM(),  vs.movementY_Snake());
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateM(),  vs.movementY_SnakeAlt());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 4, 0, -vs.rotateM(),  vs.movementY_None());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 1, 0,  vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXL();
    ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 4, 0, -vs.rotateS(),  vs.movementY_None());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 3, 0,  vs.rotateL(),  vs.movementY_None());
    // C4: two diagonals
    currentObsX += vs.disXM();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXSS();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C5: wall of three
    currentObsX += vs.disXM();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C6: fast box near the bottom
    currentObsX += vs.disXL();
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C7: a native twin, two natives and a skull
    currentObsX = vs.screenWFull() + vs.disXL();  currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_Snake());
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXS();                    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();                    currentObsY = vs.disYM() + vs.disYExL();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 3, 0, -vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXL();                    currentObsY = 2 * vs.disYM() + vs.disYExL();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_None());
    MissionEnd();
}

void StageTwo::Level4() {
    MissionHeader(0.4, 0.45);
    // O1: two sofas at one x
    currentObsY = vs.screenHFull() - vs.disYExL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_sofa());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0, -vs.rotateS(),  vs.movementY_None());
    currentObsY = vs.disYExL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_sofa());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0, -vs.rotateS(),  vs.movementY_None());
    // O2: a weaving light bulb
    currentObsX += vs.disXL();                    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0, -vs.rotateS(),  vs.movementY_Snake());
    // O3: checker grid
    currentObsX += vs.screenWHalf();
    currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O4: a slow weaving native
    currentObsX += vs.screenWHalf();              currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_Snake());
    // O5: a cola close beside it
    currentObsX += vs.disXS();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    // O6: wall of three
    currentObsX += vs.disXS();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O7, O8: two diagonals
    currentObsX += vs.disXL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O9: arrow
    currentObsX += vs.disXM();
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O10: native twin, back behind the arrow
    currentObsX -= 2 * vs.disXExL();
    currentObsY = vs.disYL();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHHalf();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    // O11: box near the top
    currentObsX = vs.screenWFull() * 2;
    currentObsX = ps->PatUpBox(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O12: a weaving skull
    currentObsX += vs.disXS();                    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_Snake());
    // O13: two weaving pencils at one x
    currentObsX += vs.disXL();
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() - vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    // O14: skull twin at mid-height
    currentObsX += vs.disXM();                    currentObsY = vs.screenHHalf();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateS(),  vs.movementY_Snake());
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0, -vs.rotateM(),  vs.movementY_SnakeAlt());
    // O15: box near the bottom
    currentObsX = ps->PatDownBox(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O16: two skulls
    currentObsX += vs.disXS();                    currentObsY = vs.disYExL() + vs.disYS();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();                    currentObsY = vs.disYExL();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    // O17: stop-sign box near the bottom
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O18: two weaving pencils at one x
    currentObsX += vs.disXL();
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() - vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    // O19: skull twin at mid-height
    currentObsX += vs.disXM();                    currentObsY = vs.screenHHalf();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateS(),  vs.movementY_Snake());
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0, -vs.rotateM(),  vs.movementY_SnakeAlt());
    // O20: box near the top
    currentObsX += vs.disXS();
    currentObsX = ps->PatUpBox(obsCount, currentObsX, vs.speedXM());  ++_alienCount;

    RandomStep(25);

    // C1: a skull
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateS(),  vs.movementY_None());
    // C2: a refill Nimbet
    currentObsX += vs.disXL();                    currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0, -vs.rotateL(),  vs.movementY_Snake());
    // C3: skull column with a twin
    currentObsX += vs.screenWFull();              currentObsY = 0;
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 2, 0,  vs.rotateNo(), vs.movementY_None());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateM(),  vs.movementY_Snake());
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateM(),  vs.movementY_SnakeAlt());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 4, 0, -vs.rotateM(),  vs.movementY_None());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 1, 0,  vs.rotateL(),  vs.movementY_None());
    // C4: bottom row, the column going on at its x
    currentObsX += vs.disXL();
    ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 4, 0, -vs.rotateS(),  vs.movementY_None());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 3, 0,  vs.rotateL(),  vs.movementY_None());
    // C5: two diagonals
    currentObsX += vs.disXM();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXSS();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C6: wall of three
    currentObsX += vs.disXM();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C7: fast box near the bottom
    currentObsX += vs.disXL();
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C8: native twin, and a fast arrow on it
    currentObsX = vs.screenWFull() + vs.disXL();  currentObsY = vs.screenHHalf();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_Snake());
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    ps->PatArrowLeft(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C9: a native and a skull
    currentObsX += vs.disXS();                    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();                    currentObsY = vs.disYM() + vs.disYExL();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 3, 0, -vs.rotateL(),  vs.movementY_None());
    // C10: a native and two fridges at one x, then middle row
    currentObsX += vs.disXL();
    currentObsY = vs.disYM() + vs.disYExL() + vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() - vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C11: diagonal, a little faster
    currentObsX += vs.disXExL();
    ps->PatDiagR(obsCount, currentObsX, vs.speedXM() + 2);  ++_alienCount;
    MissionEnd();
}

void StageTwo::Level5() {
    MissionHeader(0.3, 0.4);
    // O1: three sofas at one x
    currentObsY = vs.screenHFull() - vs.disYExL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_sofa());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0, -vs.rotateS(),  vs.movementY_None());
    currentObsY = vs.disYExL() + vs.disYL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_sofa());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0, -vs.rotateS(),  vs.movementY_None());
    currentObsY = vs.disYExL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_sofa());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0, -vs.rotateS(),  vs.movementY_None());
    // O2: a weaving light bulb
    currentObsX += vs.disXL();                    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0, -vs.rotateS(),  vs.movementY_Snake());
    // O3: checker grid
    currentObsX += vs.screenWHalf();
    currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O4: a slow weaving native
    currentObsX += vs.disXL();                    currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_Snake());
    // O5: a cola close beside it
    currentObsX += vs.disXS();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    // O6: wall of three
    currentObsX += vs.disXS();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O7, O8: two diagonals
    currentObsX += vs.disXL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O9: arrow
    currentObsX += vs.disXM();
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O10: native twin, back behind the arrow
    currentObsX -= 2 * vs.disXExL();
    currentObsY = vs.disYL();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHHalf();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    // O11: box near the bottom
    currentObsX += vs.disXS();
    currentObsX = ps->PatDownBox(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O12: box near the top
    currentObsX = vs.screenWFull() * 2;
    currentObsX = ps->PatUpBox(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O13: a weaving skull
    currentObsX += vs.disXS();                    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_Snake());
    // O14: two weaving pencils at one x
    currentObsX += vs.disXL();
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() - vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    // O15: skull twin at mid-height
    currentObsX += vs.disXM();                    currentObsY = vs.screenHHalf();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateS(),  vs.movementY_Snake());
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0, -vs.rotateM(),  vs.movementY_SnakeAlt());
    // O16: box near the bottom
    currentObsX = ps->PatDownBox(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O17: two skulls
    currentObsX += vs.disXS();                    currentObsY = vs.disYExL() + vs.disYS();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();                    currentObsY = vs.disYExL();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    // O18: stop-sign box near the bottom
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O19: two weaving pencils at one x
    currentObsX += vs.disXL();
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() - vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    // O20: skull twin at mid-height, a refill Nimbet below
    currentObsX += vs.disXM();                    currentObsY = vs.screenHHalf();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateS(),  vs.movementY_Snake());
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0, -vs.rotateM(),  vs.movementY_SnakeAlt());
    currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0, -vs.rotateM(),  vs.movementY_SnakeAlt());
    // O21: box near the top
    currentObsX += vs.disXS();
    currentObsX = ps->PatUpBox(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O22: V, middle row and top row, each faster
    currentObsX += vs.disXM();
    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    currentObsX += vs.disXL();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    currentObsX += vs.disXL() + vs.disXM();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;

    RandomStep(25);

    // C1: a skull
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateS(),  vs.movementY_None());
    // C2: a refill Nimbet
    currentObsX += vs.disXL();                    currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0, -vs.rotateL(),  vs.movementY_Snake());
    // C3: skull column with a twin
    currentObsX += vs.screenWFull();              currentObsY = 0;
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 2, 0,  vs.rotateNo(), vs.movementY_None());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateM(),  vs.movementY_Snake());
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateM(),  vs.movementY_SnakeAlt());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 4, 0, -vs.rotateM(),  vs.movementY_None());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 1, 0,  vs.rotateL(),  vs.movementY_None());
    // C4: bottom row, the column going on at its x
    currentObsX += vs.disXL();
    ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 4, 0, -vs.rotateS(),  vs.movementY_None());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 3, 0,  vs.rotateL(),  vs.movementY_None());
    // C5: two diagonals
    currentObsX += vs.disXM();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXSS();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C6: wall of three
    currentObsX += vs.disXM();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C7: fast box near the bottom
    currentObsX += vs.disXL();
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C8: native twin, and a fast arrow on it
    currentObsX = vs.screenWFull() + vs.disXL();  currentObsY = vs.screenHHalf();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_Snake());
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    ps->PatArrowLeft(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C9: a native and a skull
    currentObsX += vs.disXS();                    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();                    currentObsY = vs.disYM() + vs.disYExL();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 3, 0, -vs.rotateL(),  vs.movementY_None());
    // C10: a stop sign and two fridges at one x, then middle row
    currentObsX += vs.disXL();
    currentObsY = vs.disYM() + vs.disYExL() + vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_stopSign());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() - vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C11: diagonal, a little faster
    currentObsX += vs.disXExL();
    ps->PatDiagR(obsCount, currentObsX, vs.speedXM() + 2);  ++_alienCount;
    // C12: back at the start, a native and two fridges at one x, then middle row
    currentObsX = vs.screenWFull() * 1.2;
    currentObsY = vs.disYM() + vs.disYExL() + vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() - vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C13: diagonal, a little faster, with a block of eight at its x
    currentObsX += vs.disXExL();
    ps->PatDiagR(obsCount, currentObsX, vs.speedXM() + 2);  ++_alienCount;
    currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C14: middle row
    currentObsX += vs.disXSS();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C15: two pairs of weaving pencils
    currentObsX += vs.disXL();
    currentObsY = vs.disYL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() - vs.disYL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXL();
    currentObsY = vs.disYL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() - vs.disYL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    MissionEnd();
}

void StageTwo::Level6() {
    MissionHeader(0.3, 0.4);
    // O1: three sofas at one x
    currentObsY = vs.screenHFull() - vs.disYExL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_sofa());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0, -vs.rotateS(),  vs.movementY_None());
    currentObsY = vs.disYExL() + vs.disYL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_sofa());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0, -vs.rotateS(),  vs.movementY_None());
    currentObsY = vs.disYExL();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_sofa());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0, -vs.rotateS(),  vs.movementY_None());
    // O2: a weaving light bulb
    currentObsX += vs.disXL();                    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0, -vs.rotateS(),  vs.movementY_Snake());
    // O3: checker grid
    currentObsX += vs.screenWHalf();
    currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O4: a slow weaving native
    currentObsX += vs.disXL();                    currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_Snake());
    // O5: a cola close beside it
    currentObsX += vs.disXS();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    // O6: wall of three
    currentObsX += vs.disXS();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O7, O8: two diagonals
    currentObsX += vs.disXL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O9: arrow
    currentObsX += vs.disXM();
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O10: native twin, back behind the arrow
    currentObsX -= 2 * vs.disXExL();
    currentObsY = vs.disYL();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHHalf();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    // O11: box near the bottom
    currentObsX += vs.disXS();
    currentObsX = ps->PatDownBox(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O12: box near the top
    currentObsX = vs.screenWFull() * 2;
    currentObsX = ps->PatUpBox(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O13: a weaving skull
    currentObsX += vs.disXS();                    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_Snake());
    // O14: two weaving pencils at one x
    currentObsX += vs.disXL();
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() - vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    // O15: skull twin at mid-height
    currentObsX += vs.disXM();                    currentObsY = vs.screenHHalf();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateS(),  vs.movementY_Snake());
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0, -vs.rotateM(),  vs.movementY_SnakeAlt());
    // O16: box near the bottom
    currentObsX = ps->PatDownBox(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O17: two skulls
    currentObsX += vs.disXS();                    currentObsY = vs.disYExL() + vs.disYS();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();                    currentObsY = vs.disYExL();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    // O18: stop-sign box near the bottom
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O19: two weaving pencils at one x
    currentObsX += vs.disXL();
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() - vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    // O20: skull twin at mid-height, a refill Nimbet below
    currentObsX += vs.disXM();                    currentObsY = vs.screenHHalf();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateS(),  vs.movementY_Snake());
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0, -vs.rotateM(),  vs.movementY_SnakeAlt());
    currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0, -vs.rotateM(),  vs.movementY_SnakeAlt());
    // O21: box near the top
    currentObsX += vs.disXS();
    currentObsX = ps->PatUpBox(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O22: V and middle row, each faster
    currentObsX += vs.disXM();
    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    currentObsX += vs.disXL();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O23: block of eight, top row and V stacked from the start
    currentObsX = vs.screenWFull() * 1.2;
    ps->Pat32X2(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    ps->PatStraightTop(obsCount, currentObsX, vs.speedXM() + vs.speedXSS());  ++_alienCount;
    currentObsX += vs.screenWHalf();
    ps->PatVDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;

    RandomStep(25);

    // C1: a skull
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateS(),  vs.movementY_None());
    // C2: a refill Nimbet
    currentObsX += vs.disXL();                    currentObsY += vs.disYL();
    ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0, -vs.rotateL(),  vs.movementY_Snake());
    // C3: cluster of six pencils at mixed speeds
    currentObsY = vs.disYExL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXL();                    currentObsY = vs.disYL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXSS();                   currentObsY = vs.disYExL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXS();                    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();                    currentObsY = vs.disYS();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXSS();                   currentObsY = vs.disYSS();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    // C4: skull column with a twin
    currentObsX += vs.disXM();                    currentObsY = 0;
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 2, 0,  vs.rotateNo(), vs.movementY_None());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateM(),  vs.movementY_Snake());
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateM(),  vs.movementY_SnakeAlt());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 4, 0, -vs.rotateM(),  vs.movementY_None());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 1, 0,  vs.rotateL(),  vs.movementY_None());
    // C5: bottom row, the column going on at its x
    currentObsX += vs.disXL();
    ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 4, 0, -vs.rotateS(),  vs.movementY_None());
    currentObsY += vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 3, 0,  vs.rotateL(),  vs.movementY_None());
    // C6: two diagonals
    currentObsX += vs.disXM();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXSS();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C7: wall of three
    currentObsX += vs.disXM();
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C8: fast box near the bottom
    currentObsX += vs.disXL();
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C9: native twin, and a fast arrow on it
    currentObsX = vs.screenWFull() + vs.disXL();  currentObsY = vs.screenHHalf();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_Snake());
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXS(),     0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    ps->PatArrowLeft(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C10: a native and a skull
    currentObsX += vs.disXS();                    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();                    currentObsY = vs.disYM() + vs.disYExL();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_skull());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM() + 3, 0, -vs.rotateL(),  vs.movementY_None());
    // C11: a stop sign and two fridges at one x, then middle row
    currentObsX += vs.disXL();
    currentObsY = vs.disYM() + vs.disYExL() + vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_stopSign());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() - vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C12: diagonal, a little faster
    currentObsX += vs.disXExL();
    ps->PatDiagR(obsCount, currentObsX, vs.speedXM() + 2);  ++_alienCount;
    // C13: back at the start, a native and two fridges at one x, then middle row
    currentObsX = vs.screenWFull() * 1.2;
    currentObsY = vs.disYM() + vs.disYExL() + vs.disYM();
    ps->SelectObstacle(obsCount, os.stageID(),   os.obs_stage2_native());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() - vs.disYM();
    ps->SelectObstacle(obsCount, os.regularID(), os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),     0,  vs.rotateNo(), vs.movementY_None());
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C14: diagonal, a little faster, with a block of eight at its x
    currentObsX += vs.disXExL();
    ps->PatDiagR(obsCount, currentObsX, vs.speedXM() + 2);  ++_alienCount;
    currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C15: three rows stacked at one x
    ps->PatStraightMid(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX = ps->PatStraightDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C16: eight weaving pencils, two of them on one point
    currentObsY = vs.disYL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() - vs.disYL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXM();
    currentObsY = vs.disYL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() - vs.disYL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXM();
    currentObsY = vs.disYL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() - vs.disYL();
    ps->SelectObstacle(obsCount, os.specialID(), os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),     0,  vs.rotateNo(), vs.movementY_Snake());
    MissionEnd();
}

// clang-format on
