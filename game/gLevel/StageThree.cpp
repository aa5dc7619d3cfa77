#include "gLevel/StageThree.h"

// clang-format off

void StageThree::Level1() {
    MissionHeader(0.4, 0.45);
    // O1: three rainbows
    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_rainbow());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();    currentObsY = vs.screenHFull() * 0.1;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_rainbow());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();    currentObsY = vs.screenHFull() * 0.9;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_rainbow());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_None());
    // O2: diagonal
    currentObsX += 2.5 * vs.disXExL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O3: three weaving tissue boxes
    currentObsX += vs.disXExL();  currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateM(),  vs.movementY_Snake());
    currentObsX += vs.disXM();    currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateM(),  vs.movementY_Snake());
    currentObsX += vs.disXM();    currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateM(),  vs.movementY_Snake());
    // O4: arrow
    currentObsX += vs.disXM();
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O5: two small asteroids
    currentObsX += vs.disXM();    currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXM();    currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_None());
    // O6: a sofa over a Nimbet
    currentObsX += vs.disXS();    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_sofa());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateS(),  vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.65;
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_SnakeAlt());  ++_alienCount;
    // O7: a television
    currentObsX += vs.disXM();    currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tv());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateM(),  vs.movementY_Snake());

    RandomStep(10);

    // C1: V
    currentObsX = ps->PatVUp(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C2: a rainbow
    currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_rainbow());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    // C3: two fire balls
    currentObsX += vs.disXL();    currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();    currentObsY = vs.screenHFull() * 0.15;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_Snake());
    // C4: wall of five
    currentObsX += vs.disXM();
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C5: two sofas at one x
    currentObsX += vs.disXExL();
    currentObsY = vs.screenHFull() * 0.1;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_sofa());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateS(),  vs.movementY_Snake());
    currentObsY = vs.screenHFull() * 0.9;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_sofa());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_SnakeAlt());
    // C6: a Nimbet
    currentObsX += vs.disXM();    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0, -vs.rotateL(),  vs.movementY_None());      ++_alienCount;
    // C7: row of five light bulbs, a Nimbet and a stop sign
    currentObsY = vs.screenHFull() * 0.25;
    currentObsX += vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXS();
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXS();
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXS();
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXS();
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXM();
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_Snake());     ++_alienCount;
    currentObsX += vs.disXM();
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_stopSign());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0, -vs.rotateS(),  vs.movementY_Snake());
    MissionEnd();
}

void StageThree::Level2() {
    MissionHeader(0.4, 0.45);
    // O1: three rainbows
    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_rainbow());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();    currentObsY = vs.screenHFull() * 0.1;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_rainbow());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();    currentObsY = vs.screenHFull() * 0.9;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_rainbow());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_None());
    // O2: two diagonals
    currentObsX += vs.disXExL();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O3: two weaving ball fairies at one x, turning apart
    currentObsX += vs.disXM();
    currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateM(),  vs.movementY_Snake());
    currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0, -vs.rotateM(),  vs.movementY_Snake());
    // O4: three weaving tissue boxes
    currentObsX += vs.disXExL();  currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateM(),  vs.movementY_Snake());
    currentObsX += vs.disXM();    currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateM(),  vs.movementY_Snake());
    currentObsX += vs.disXM();    currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateM(),  vs.movementY_Snake());
    // O5: two stop signs and a Nimbet
    currentObsX += vs.disXM();    currentObsY = vs.screenHFull() * 0.75;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_stopSign());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();    currentObsY = vs.screenHFull() * 0.45;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_stopSign());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();    currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_None());      ++_alienCount;
    // O6: four small asteroids, from the Nimbet's x
    currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXM();    currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXM();    currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXM();    currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_Snake());
    // O7: a fast sofa, a Nimbet and a refill Nimbet on one point
    currentObsX += vs.disXS();    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_sofa());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateS(),  vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.45;
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_SnakeAlt());  ++_alienCount;
    ps->SelectObstacle(obsCount, os.alienID_g(),  os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_SnakeAlt());
    // O8: a fast television
    currentObsX += vs.disXSS();   currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tv());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateM(),  vs.movementY_Snake());

    RandomStep(10);

    // C1: a rainbow
    currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_rainbow());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    // C2: V
    currentObsX += vs.disXL();
    currentObsX = ps->PatVUp(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C3: two fire balls
    currentObsX += vs.disXExL();  currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();    currentObsY = vs.screenHFull() * 0.15;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_Snake());
    // C4: a stop sign between them
    currentObsX -= vs.disXS();    currentObsY = vs.screenHFull() * 0.25;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_stopSign());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0, -vs.rotateM(),  vs.movementY_None());
    // C5: wall of five
    currentObsX += vs.disXExL();
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C6: a sofa
    currentObsX += vs.disXExL();  currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_sofa());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_SnakeAlt());
    // C7: a Nimbet
    currentObsX += vs.disXM();    currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0, -vs.rotateL(),  vs.movementY_None());      ++_alienCount;
    // C8: row of four light bulbs, a Nimbet and a stop sign
    currentObsY = vs.screenHFull() * 0.25;
    currentObsX += vs.disXL();
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXS();
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXS();
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXS();
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXM();
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_Snake());     ++_alienCount;
    currentObsX += vs.disXM();
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_stopSign());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0, -vs.rotateS(),  vs.movementY_Snake());
    // C9: block of eight, back over the row
    currentObsX -= vs.disXExL();
    currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C10: two televisions around a Nimbet
    currentObsX -= vs.disXM();    currentObsY = vs.screenHFull() * 0.65;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tv());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0, -vs.rotateL(),  vs.movementY_None());
    currentObsX -= 2 * vs.disXExL();  currentObsX += vs.disXS();
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_Snake());     ++_alienCount;
    currentObsX += vs.disXM();
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tv());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0, -vs.rotateL(),  vs.movementY_None());
    // C11: a tissue box
    currentObsX -= vs.disXM();    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_None());
    // C12: two wheels at one x
    currentObsX += vs.disXM();
    currentObsY = vs.screenHFull() * 0.35;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateS(),  vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.65;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0, -vs.rotateS(),  vs.movementY_None());
    // C13: two stop signs around a Nimbet
    currentObsX += vs.disXM();
    currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_stopSign());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_stopSign());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0, -vs.rotateL(),  vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_Snake());     ++_alienCount;
    MissionEnd();
}

void StageThree::Level3() {
    MissionHeader(0.4, 0.45);
    // O1: three fast rainbows
    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_rainbow());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();                 currentObsY = vs.screenHFull() * 0.1;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_rainbow());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();                 currentObsY = vs.screenHFull() * 0.9;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_rainbow());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_None());
    // O2: a pencil
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_None());
    // O3: arrowhead of five ball fairies
    currentObsX += vs.disXExL();               currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.35;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.65;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_None());
    // O4, O5: two diagonals
    currentObsX += vs.disXM();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsX += vs.disXM();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O6: two ball fairies turning apart
    currentObsX += vs.disXM();                 currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateM(),  vs.movementY_SnakeAlt());
    currentObsX -= 3 * vs.disXExL();           currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0, -vs.rotateM(),  vs.movementY_SnakeAlt());
    // O7: three weaving tissue boxes
    currentObsX += vs.disXExL() + vs.disXM();  currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX -= vs.disXExL();               currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateM(),  vs.movementY_Snake());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateS(),  vs.movementY_Snake());
    // O8: stop-sign box near the bottom
    currentObsX += vs.disXM();
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O9: four fast small asteroids
    currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXM();                 currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXM();                 currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXM();                 currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateL(),  vs.movementY_Snake());
    // O10: a fast sofa
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_sofa());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateS(),  vs.movementY_None());
    // O11: stop-sign box near the top
    currentObsX -= 2 * vs.disXExL();
    currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O12: a fast television
    currentObsX += vs.disXM();                 currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tv());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateM(),  vs.movementY_Snake());
    // O13: V
    currentObsX += vs.disXM();
    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O14: top row
    currentObsX += vs.disXM();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O15: a pencil and a fast Nimbet
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateNo(), vs.movementY_Snake());     ++_alienCount;
    // O16: wall of three at the Nimbet's x
    currentObsX = ps->Pat3WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;

    RandomStep(20);

    // C1: weaving grid of colas and pencils
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // C2: fast V
    currentObsX += vs.disXL();
    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C3: a fridge and a television
    currentObsX += vs.disXExL();               currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateM(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXExL();               currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tv());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(), 0,  vs.rotateM(),  vs.movementY_Snake());
    // C4: wall of five
    currentObsX -= 3 * vs.disXM();
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C5: row of four light bulbs and a Nimbet
    currentObsY = vs.screenHFull() * 0.25;
    currentObsX -= vs.disXExL();
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXS();
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXS();
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX -= vs.disXM();  currentObsX += vs.disXSS();
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXS();
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(), 0,  vs.rotateNo(), vs.movementY_Snake());     ++_alienCount;
    // C6: checker grid at the Nimbet's x
    currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    MissionEnd();
}

void StageThree::Level4() {
    MissionHeader(0.35, 0.4);
    // O1: three fast rainbows
    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_rainbow());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();                 currentObsY = vs.screenHFull() * 0.1;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_rainbow());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();                 currentObsY = vs.screenHFull() * 0.9;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_rainbow());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    // O2: two pencils at one x
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    // O3: weaving arrowhead of five ball fairies
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.35;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() * 0.65;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    // O4: diagonal
    currentObsX += vs.disXM();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O5: two ball fairies at one x
    currentObsX += vs.disXS();
    currentObsY = vs.screenHFull() * 0.9;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    // O6: diagonal
    currentObsX += vs.disXM();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O7: two ball fairies turning apart
    currentObsX += vs.disXM();                 currentObsY = vs.screenHFull() * 0.9;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateM(),  vs.movementY_SnakeAlt());
    currentObsX -= 3 * vs.disXExL();           currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0, -vs.rotateM(),  vs.movementY_SnakeAlt());
    // O8: four weaving tissue boxes
    currentObsX += vs.disXExL() + vs.disXL();  currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX -= vs.disXExL();               currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateM(),  vs.movementY_Snake());
    currentObsX -= vs.disXM();                 currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_Snake());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_Snake());
    // O9: stop-sign box near the bottom
    currentObsX += vs.disXM();
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O10: weaving grid of colas and pencils
    currentObsX -= 2 * vs.disXExL();
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // O11: three fast small asteroids and a refill Nimbet
    currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXM();                 currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXM();                 currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXM();                 currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.alienID_g(),  os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_Snake());
    // O12: a fast sofa
    currentObsX += vs.disXM();                 currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_sofa());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateS(),  vs.movementY_None());
    // O13: stop-sign box near the top
    currentObsX -= 2 * vs.disXExL();
    currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O14: a fast television and a cola on one point
    currentObsX += vs.disXM();                 currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tv());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateM(),  vs.movementY_Snake());
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    // O15: V, and two pencils at its end
    currentObsX += vs.disXS();
    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    // O16: top row
    currentObsX += vs.disXS();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O17: five fire balls at the row's end, and two pencils
    currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX -= vs.disXL();                 currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    // O18: a refill Nimbet and a very fast Nimbet
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.alienID_g(),  os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_Snake());     ++_alienCount;
    // O19: arrow at the Nimbet's x
    currentObsX = ps->PatArrowLeft(obsCount, currentObsX, vs.speedXM());  ++_alienCount;

    RandomStep(25);

    // C1: weaving grid of colas and pencils
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // C2: a very fast rainbow
    currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_rainbow());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_None());
    // C3: fast V
    currentObsX += vs.disXL();
    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C4: a fridge, a washing machine and a television
    currentObsX += vs.disXExL();               currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateM(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXExL();               currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_washingMac());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXExL();               currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tv());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateS(),  vs.movementY_Snake());
    // C5: fast wall of five
    currentObsX += vs.disXM();
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C6: row of four light bulbs and a Nimbet, far back
    currentObsY = vs.screenHFull() * 0.75;
    currentObsX -= 5 * vs.disXExL();
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXS();
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXS();
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX -= vs.disXM();  currentObsX += vs.disXSS();
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXS();
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());     ++_alienCount;
    // C7: a Nimbet, a refill Nimbet and three pencils
    currentObsX += vs.disXM();                 currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateM(),  vs.movementY_Snake());     ++_alienCount;
    currentObsX += vs.disXL();                 currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.alienID_g(),  os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                 currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX -= vs.disXM();                 currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    // C8: checker grid
    currentObsX -= vs.disXM();
    currentObsX = ps->PatStageChecker(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // C9: weaving grid of colas and pencils, far back
    currentObsX -= 5 * vs.disXExL();
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // C10: two ball fairies at one x, then a third
    currentObsX += vs.disXL();
    currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += 4 * vs.disXExL();           currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    // C11: a loose run of seven
    currentObsX += vs.disXL();                 currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tv());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateM(),  vs.movementY_Snake());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateM(),  vs.movementY_Snake());
    currentObsX += vs.disXSS();                currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0, -vs.rotateM(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXSS();                currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_traffic());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateM(),  vs.movementY_Snake());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0, -vs.rotateM(),  vs.movementY_Snake());     ++_alienCount;
    currentObsX += vs.disXM();                 currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_washingMac());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateM(),  vs.movementY_Snake());
    // C12: two colas at one x, far back
    currentObsX -= 4 * vs.disXExL();
    currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    MissionEnd();
}

void StageThree::Level5() {
    MissionHeader(0.3, 0.35);
    // O1: three very fast rainbows
    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_rainbow());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXL();                 currentObsY = vs.screenHFull() * 0.1;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_rainbow());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXL();                 currentObsY = vs.screenHFull() * 0.9;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_rainbow());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_None());
    // O2: column of three pencils
    currentObsX -= vs.disXM();
    currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    // O3: wedge of five weaving ball fairies
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.35;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() * 0.65;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    // O4: diagonal
    currentObsX += vs.disXM();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O5: two ball fairies at one x
    currentObsX += vs.disXM();
    currentObsY = vs.screenHFull() * 0.9;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    // O6: diagonal
    currentObsX += vs.disXM();
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O7: two ball fairies at one x, turning apart
    currentObsX -= 2 * vs.disXExL() + vs.disXM();
    currentObsY = vs.screenHFull() * 0.9;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateM(),  vs.movementY_SnakeAlt());
    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0, -vs.rotateM(),  vs.movementY_SnakeAlt());
    // O8: a refill Nimbet
    currentObsX += 2 * vs.disXExL();           currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.alienID_g(),  os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_Snake());
    // O9: three weaving tissue boxes
    currentObsX -= vs.disXExL();               currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateM(),  vs.movementY_Snake());
    currentObsX -= vs.disXM();                 currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_Snake());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_Snake());
    // O10: seven light bulbs around a Nimbet
    currentObsX -= vs.disXL();
    currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_None());
    currentObsX += vs.disXSS();
    currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());      ++_alienCount;
    currentObsX -= vs.disXS();                 currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_None());
    currentObsX -= vs.disXS();                 currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_None());
    currentObsX -= vs.disXSS();                currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_None());
    // O11: stop-sign box near the bottom
    currentObsX += vs.disXM();
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O12: weaving grid of colas and pencils, far back
    currentObsX -= 3 * vs.disXExL();
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // O13: three fast small asteroids and a refill Nimbet
    currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsX -= vs.disXM();                 currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXSS();                currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.alienID_g(),  os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_Snake());
    // O14: a fast sofa
    currentObsX += vs.disXM();                 currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_sofa());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateS(),  vs.movementY_None());
    // O15: stop-sign box near the top
    currentObsX -= 2 * vs.disXExL();
    currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O16: a television and a cola on one point, a fridge and a pencil
    currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tv());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateM(),  vs.movementY_Snake());
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXL();
    currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateM(),  vs.movementY_Snake());
    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    // O17: a rainbow
    currentObsX += vs.disXSS();                currentObsY = vs.screenHFull() * 0.1;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_rainbow());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    // O18: V at the rainbow's x
    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O19: two pencils at the V's end
    currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    // O20: top row
    currentObsX += vs.disXS();
    currentObsX = ps->PatStraightTop(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O21: five fast fire balls
    currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();
    currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    // O22: three weaving pencils
    currentObsX -= vs.disXL();                 currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    // O23: a fast Nimbet
    currentObsX += vs.disXSS();                currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());     ++_alienCount;
    // O24: eight logs with a Nimbet
    currentObsX -= vs.disXExL();               currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_log());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXExL() + vs.disXM();  currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());      ++_alienCount;
    currentObsX -= vs.disXS();
    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_log());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_log());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXM();
    currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_log());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_log());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_log());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_log());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXS();                 currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_log());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    // O25: weaving grid of colas and pencils
    currentObsX -= vs.disXExL();
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());

    RandomStep(25);

    // C1: fast weaving grid of colas and pencils
    currentObsY = vs.screenHFull() * 0.2;
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());
    // C2: a very fast rainbow
    currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_rainbow());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_None());
    // C3: fast middle row
    currentObsX += vs.disXL();
    currentObsX = ps->PatStraightMid(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C4: a fridge, a washing machine and a sofa
    currentObsX += vs.disXExL();               currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateM(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXExL();               currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_washingMac());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXExL();               currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_sofa());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0, -vs.rotateS(),  vs.movementY_Snake());
    // C5: fast wall of five
    currentObsX += vs.disXM();
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C6: a row of a Nimbet, a refill Nimbet and three small asteroids, far back
    currentObsX -= 5 * vs.disXExL();           currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0, -vs.rotateL(),  vs.movementY_Snake());     ++_alienCount;
    currentObsX += vs.disXS();
    ps->SelectObstacle(obsCount, os.alienID_g(),  os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0, -vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXS();
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX -= vs.disXSS();
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0, -vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXS();
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_Snake());
    // C7: a Nimbet
    currentObsX += vs.disXM();                 currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateM(),  vs.movementY_Snake());     ++_alienCount;
    // C8: three pencils and a cola
    currentObsX += vs.disXL();                 currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                 currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX -= vs.disXM();                 currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    // C9: a traffic sign, a fridge, a wheel and a small asteroid
    currentObsX -= vs.disXExL();               currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_traffic());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_None());
    currentObsX += vs.disXL();                 currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateM(),  vs.movementY_None());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_Snake());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_Snake());
    // C10: weaving grid of colas and pencils, far back
    currentObsX -= 5 * vs.disXExL();
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // C11: three ball fairies
    currentObsX += vs.disXL();
    currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXExL();               currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    // C12: a fast run of seven
    currentObsX += vs.disXL();                 currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tv());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateM(),  vs.movementY_Snake());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateM(),  vs.movementY_Snake());
    currentObsX += vs.disXSS();                currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0, -vs.rotateM(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXSS();                currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_traffic());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateM(),  vs.movementY_Snake());
    currentObsX += vs.disXS();                 currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0, -vs.rotateM(),  vs.movementY_Snake());     ++_alienCount;
    currentObsX += vs.disXM();                 currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_washingMac());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateM(),  vs.movementY_Snake());
    // C13: two colas and a refill Nimbet at one x
    currentObsX -= 2 * vs.disXExL();
    currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.alienID_g(),  os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    // C14: a small asteroid and a Nimbet on one point, a small asteroid and a log
    currentObsX -= vs.disXM();                 currentObsY = vs.screenHFull() * 0.25;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateM(),  vs.movementY_SnakeAlt());
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0, -vs.rotateM(),  vs.movementY_Snake());     ++_alienCount;
    currentObsX -= vs.disXM();                 currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateM(),  vs.movementY_Snake());
    currentObsX -= vs.disXM();                 currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_log());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    MissionEnd();
}

void StageThree::Level6() {
    MissionHeader(0.3, 0.35);
    // O1: three very fast rainbows
    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_rainbow());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXL();                  currentObsY = vs.screenHFull() * 0.1;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_rainbow());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXL();                  currentObsY = vs.screenHFull() * 0.9;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_rainbow());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_None());
    // O2: column of three pencils
    currentObsX -= vs.disXM();
    currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    // O3: three fast ball fairies
    currentObsX += 2 * vs.disXExL();            currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXL();                  currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() * 0.9;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    // O4: a stop sign, and a fast diagonal at its x
    currentObsX += vs.disXM();                  currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_stopSign());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateM(),  vs.movementY_None());
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O5: two fast ball fairies at one x
    currentObsX += vs.disXM();
    currentObsY = vs.screenHFull() * 0.9;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    // O6: a stop sign, and a fast diagonal at its x
    currentObsX += vs.disXM();                  currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_stopSign());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateM(),  vs.movementY_None());
    currentObsX = ps->PatDiagL(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O7: two fast ball fairies at one x, turning apart
    currentObsX -= 3 * vs.disXExL();
    currentObsY = vs.screenHFull() * 0.9;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateM(),  vs.movementY_SnakeAlt());
    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_ballFairy());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0, -vs.rotateM(),  vs.movementY_SnakeAlt());
    // O8: a refill Nimbet
    currentObsX -= vs.disXM();                  currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.alienID_g(),  os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_Snake());
    // O9: two weaving tissue boxes and a wheel
    currentObsX -= vs.disXExL();                currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateM(),  vs.movementY_Snake());
    currentObsX -= vs.disXM();                  currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_Snake());
    currentObsX += vs.disXS();                  currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_Snake());
    // O10: seven light bulbs around a Nimbet
    currentObsX -= vs.disXL();                  currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_None());
    currentObsX -= vs.disXS();                  currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_None());
    currentObsX += vs.disXSS();                 currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_None());
    currentObsX -= vs.disXSS();
    currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());      ++_alienCount;
    currentObsX -= vs.disXSS();
    currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_None());
    currentObsX -= vs.disXSS();                 currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateS(),  vs.movementY_None());
    // O11: fast stop-sign box near the bottom
    currentObsX += vs.disXExL() + vs.disXL();
    currentObsX = ps->PatBoxDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O12: weaving grid of colas and pencils, far back
    currentObsX -= 4 * vs.disXExL();
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // O13: four fast small asteroids
    currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXS();                  currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsX -= vs.disXM();                  currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXSS();                 currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_Snake());
    // O14: a fast sofa
    currentObsX += vs.disXExL();                currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_sofa());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateS(),  vs.movementY_None());
    // O15: stop-sign box near the top
    currentObsX -= 2 * vs.disXExL();
    currentObsX = ps->PatBoxUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O16: a television and a cola on one point, a fridge and a pencil
    currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tv());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateM(),  vs.movementY_Snake());
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_cola());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsX += vs.disXL();
    currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_frige());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateM(),  vs.movementY_Snake());
    currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    // O17: a very fast rainbow, far ahead
    currentObsX += 6 * vs.disXExL();            currentObsY = vs.screenHFull() * 0.1;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_rainbow());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_None());
    // O18: fast V
    currentObsX -= 2 * vs.disXExL();
    currentObsX = ps->PatVDown(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // O19: a refill Nimbet and a pencil at one x
    currentObsX -= vs.disXL();
    currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.alienID_g(),  os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    // O20: V
    currentObsX -= 2 * vs.disXL();
    currentObsX = ps->PatVUp(obsCount, currentObsX, vs.speedXM());  ++_alienCount;
    // O21: a fire ball, then a light bulb, a wheel, a small asteroid and a fire ball at one x
    currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();
    currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_SnakeAlt());
    currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateM(),  vs.movementY_Snake());
    currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_fireBall());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());
    // O22: three weaving pencils
    currentObsX -= vs.disXL();                  currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXS();                  currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_SnakeAlt());
    currentObsX += vs.disXS();                  currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.specialID(),  os.obs_special_pencil());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    // O23: a gap where a Nimbet could be
    currentObsX += vs.disXSS();
    // O24: eight logs with a Nimbet
    currentObsX -= vs.disXExL();                currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_log());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();                  currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());      ++_alienCount;
    currentObsX -= vs.disXL();                  currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_log());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXL() + vs.disXS();     currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_log());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXExL();                currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_log());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXS();
    currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_log());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_log());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();                  currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_log());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXS();                  currentObsY = vs.screenHFull() * 0.6;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_log());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    // O25: weaving grid of colas and pencils
    currentObsX -= 3 * vs.disXExL();
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());

    RandomStep(30);

    // C1: fast weaving grid of colas and pencils
    currentObsY = vs.screenHFull() * 0.8;
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXL());
    // C2: a very fast rainbow
    currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.stageID(),    os.obs_stage3_rainbow());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXExL(), 0,  vs.rotateNo(), vs.movementY_None());
    // C3: very fast diagonal
    currentObsX += vs.disXL();
    currentObsX = ps->PatDiagR(obsCount, currentObsX, vs.speedXExL());  ++_alienCount;
    // C4: double row of eight small asteroids, and a refill Nimbet
    currentObsX -= 3 * vs.disXExL();
    currentObsY = vs.screenHFull() * 0.35;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0, -vs.rotateL(),  vs.movementY_Snake());
    currentObsY = vs.screenHFull() * 0.65;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0, -vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXS();
    currentObsY = vs.screenHFull() * 0.35;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0, -vs.rotateL(),  vs.movementY_Snake());
    currentObsY = vs.screenHFull() * 0.65;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0, -vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXS();
    currentObsY = vs.screenHFull() * 0.35;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0, -vs.rotateL(),  vs.movementY_Snake());
    currentObsY = vs.screenHFull() * 0.65;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0, -vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXS();
    currentObsY = vs.screenHFull() * 0.35;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0, -vs.rotateL(),  vs.movementY_Snake());
    currentObsY = vs.screenHFull() * 0.65;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0, -vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXS();                  currentObsY = vs.screenHFull() * 0.45;
    ps->SelectObstacle(obsCount, os.alienID_g(),  os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0, -vs.rotateL(),  vs.movementY_Snake());
    // C5: fast wall of five
    currentObsX += 2 * vs.disXExL();
    currentObsX = ps->Pat5WallF(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C6: three mirrored pairs: wheels, tissue boxes, light bulbs
    currentObsX -= vs.disXL();
    currentObsY = vs.screenHFull() * 0.1;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.9;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_wheel());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0, -vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXS();
    currentObsY = vs.screenHFull() * 0.25;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.75;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_tissueBox());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0, -vs.rotateL(),  vs.movementY_None());
    currentObsX += vs.disXSS();
    currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateL(),  vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.65;
    ps->SelectObstacle(obsCount, os.regularID(),  os.obs_lightBulb());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0, -vs.rotateL(),  vs.movementY_None());
    // C7: four logs
    currentObsX += vs.disXM();
    currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_log());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsY = vs.screenHFull() * 0.65;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_log());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX += vs.disXM();                  currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_log());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    currentObsX -= vs.disXM();                  currentObsY = vs.screenHFull() * 0.65;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_log());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_None());
    // C8: a refill Nimbet and a Nimbet at one x
    currentObsX -= vs.disXExL();
    currentObsY = vs.screenHFull() * 0.4;
    ps->SelectObstacle(obsCount, os.alienID_g(),  os.alienID_g());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());
    currentObsY = vs.screenHFull() * 0.65;
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXM(),   0,  vs.rotateNo(), vs.movementY_Snake());     ++_alienCount;
    // C9: weaving grid of colas and pencils, far back
    currentObsX -= 3 * vs.disXExL();
    currentObsX = ps->PatNoASnakeShoot(obsCount, currentObsX, vs.speedXM());
    // C10: two fast small asteroids and a Nimbet between them
    currentObsX += 3 * vs.disXExL();            currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX -= vs.disXM();                  currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXS();                  currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.alienID_b(),  os.alienID_b());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateNo(), vs.movementY_Snake());     ++_alienCount;
    // C11: four fast small asteroids
    currentObsX -= vs.disXExL() + vs.disXSS();  currentObsY = vs.screenHFull() * 0.7;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX -= vs.disXSS();                 currentObsY = vs.screenHFull() * 0.3;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX += vs.disXSS();                 currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX -= vs.disXSS();                 currentObsY = vs.screenHFull() * 0.5;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_Snake());
    // C12: fast block of eight
    currentObsX = ps->Pat32X2(obsCount, currentObsX, vs.speedXL());  ++_alienCount;
    // C13: twelve fast small asteroids in pairs above and below
    currentObsX -= vs.disXM();
    currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0, -vs.rotateL(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();                  currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsX -= vs.disXL();                  currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0, -vs.rotateL(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();
    currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0, -vs.rotateL(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXSS();
    currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0, -vs.rotateL(),  vs.movementY_SnakeAlt());
    currentObsX += vs.disXM();
    currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0, -vs.rotateL(),  vs.movementY_SnakeAlt());
    currentObsX -= vs.disXL();
    currentObsY = vs.screenHFull() * 0.2;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0,  vs.rotateL(),  vs.movementY_Snake());
    currentObsY = vs.screenHFull() * 0.8;
    ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_asteroid_s());
    ps->AddObsValue(obsCount, currentObsX, currentObsY, vs.speedXL(),   0, -vs.rotateL(),  vs.movementY_SnakeAlt());
    MissionEnd();
}

// clang-format on
