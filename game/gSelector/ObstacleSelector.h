/*
 * Maps kinds and pool numbers to the codes and strings from which obstacle entries are built. A
 * caller picks a kind code, takes the matching prefix and pool size, and joins the prefix with a
 * pool number that counts from 1. The three alien kinds skip that step, because their strings are
 * complete names. Nothing changes after construction, so the getters can be called in any order,
 * and the strings they hand out by reference live inside the object.
 */
#pragma once
// The obstacle catalogue: kind codes, the four pools with their sizes and name prefixes, the pool
// number of every named obstacle and the fixed names of the Nimbets and the prison alien.
#include <array>
#include <cstdint>
#include <string>

#include "AssetNames.h"

// Keep the selector alive for as long as a reference from a name getter is in use. PatternSelector
// copies the prefixes it needs into fields of its own.
class ObstacleSelector {
  public:
    ObstacleSelector();

    // Kind codes stored in obsType.
    int32_t regularID() const { return 1; }
    int32_t specialID() const { return 2; }
    // Kinds 3, 5 and 6 all draw on the planet pools and share one prefix. They differ in the code
    // stored, which PatternSelector takes from its planet table.
    int32_t stageID() const { return 3; }
    int32_t universeID() const { return 4; }
    int32_t stageSpecialID() const { return 5; }
    // PatternSelector treats every code from regularID() to attackID() as a pooled kind, so the
    // pooled codes must stay one unbroken range.
    int32_t attackID() const { return 6; }
    // The alien codes lie outside the range 1 to 6. That is how they bypass pool numbers, and they
    // are compared one by one.
    int32_t alienID_b() const { return 100; }
    int32_t alienID_g() const { return 200; }
    int32_t alienID_p() const { return 300; }

    // Pool sizes.
    int32_t numRegularObs() const { return 10; }
    // A pool size is also the highest valid pool number. Raising one needs a matching asset for
    // the new number, since names are built from it.
    int32_t numSpecialObs() const { return 2; }
    // This is the count per planet, not for all planets together. PatternSelector's planet table
    // has two columns to match.
    int32_t numStageObs() const { return 2; }
    int32_t numUniverseObs() const { return 2; }

    // Pool prefixes; an obstacle's name is prefix + pool number + "_".
    const std::string& obstacle_regular() const { return _obstacle_regular; }
    const std::string& obstacle_special() const { return _obstacle_special; }
    const std::string& obstacle_universe_1() const { return _obstacle_universe_1; }
    // The planet number is one more than the slot. These getters index directly, while
    // obstacle_stage(planet) clamps first: 0 gives planet 1 and 25 gives planet 20.
    const std::string& obstacle_stage_1() const { return _obstacle_stage[0]; }
    const std::string& obstacle_stage_2() const { return _obstacle_stage[1]; }
    const std::string& obstacle_stage_3() const { return _obstacle_stage[2]; }
    const std::string& obstacle_stage_4() const { return _obstacle_stage[3]; }
    const std::string& obstacle_stage_5() const { return _obstacle_stage[4]; }
    const std::string& obstacle_stage_6() const { return _obstacle_stage[5]; }
    const std::string& obstacle_stage_7() const { return _obstacle_stage[6]; }
    const std::string& obstacle_stage_8() const { return _obstacle_stage[7]; }
    const std::string& obstacle_stage_9() const { return _obstacle_stage[8]; }
    const std::string& obstacle_stage_10() const { return _obstacle_stage[9]; }
    const std::string& obstacle_stage_11() const { return _obstacle_stage[10]; }
    const std::string& obstacle_stage_12() const { return _obstacle_stage[11]; }
    const std::string& obstacle_stage_13() const { return _obstacle_stage[12]; }
    const std::string& obstacle_stage_14() const { return _obstacle_stage[13]; }
    const std::string& obstacle_stage_15() const { return _obstacle_stage[14]; }
    const std::string& obstacle_stage_16() const { return _obstacle_stage[15]; }
    const std::string& obstacle_stage_17() const { return _obstacle_stage[16]; }
    const std::string& obstacle_stage_18() const { return _obstacle_stage[17]; }
    const std::string& obstacle_stage_19() const { return _obstacle_stage[18]; }
    const std::string& obstacle_stage_20() const { return _obstacle_stage[19]; }
    // The planet prefix of planet 1..20 by number; a number outside is brought inside.
    const std::string& obstacle_stage(int32_t planet) const;

    // Fixed names of the three alien kinds, and the folder of the special obstacles' frames.
    const std::string& alien_boy() const { return _alien_boy; }
    const std::string& alien_girl() const { return _alien_girl; }
    const std::string& alien_prison() const { return _alien_prison; }
    const std::string& obstacle_special_pre() const { return _obstacle_special_pre; }

    // Pool numbers of the regular pool.
    int32_t obs_tissueBox() const { return 1; }
    int32_t obs_wheel() const { return 2; }
    // PatternSelector tests regular numbers 3, 5, 8 and 10 as bare literals when choosing turning
    // and frame rate, so renumbering this pool means changing those tests too.
    int32_t obs_fireBall() const { return 3; }
    int32_t obs_washingMac() const { return 4; }
    int32_t obs_frige() const { return 5; }
    int32_t obs_stopSign() const { return 6; }
    int32_t obs_sofa() const { return 7; }
    int32_t obs_traffic() const { return 8; }
    int32_t obs_tv() const { return 9; }
    int32_t obs_lightBulb() const { return 10; }

    // Pool numbers of the special and universe pools.
    int32_t obs_special_pencil() const { return 1; }
    int32_t obs_special_cola() const { return 2; }
    int32_t obs_u1_log() const { return 1; }
    // Random runs turn universe number 2 and leave number 1 still, again by literal.
    int32_t obs_u1_asteroid_s() const { return 2; }

    // Pool numbers of the planet pools.
    int32_t obs_stage1_hat() const { return 1; }
    // Within a planet, numbers 1 and 2 must keep the column order of PatternSelector's planet
    // table, or an obstacle would get its neighbour's kind, movement and frame rate.
    int32_t obs_stage1_coconut() const { return 2; }
    int32_t obs_stage2_native() const { return 1; }
    int32_t obs_stage2_skull() const { return 2; }
    int32_t obs_stage3_rainbow() const { return 1; }
    int32_t obs_stage3_ballFairy() const { return 2; }
    int32_t obs_stage4_dancingFlower() const { return 1; }
    int32_t obs_stage4_bigFlower() const { return 2; }
    int32_t obs_stage5_bottle() const { return 1; }
    int32_t obs_stage5_catus() const { return 2; }
    int32_t obs_stage6_xMasTree() const { return 1; }
    int32_t obs_stage6_santaAlien() const { return 2; }
    int32_t obs_stage7_atkRacoon() const { return 1; }
    int32_t obs_stage7_tOffRacoon() const { return 2; }
    int32_t obs_stage8_snowwoman() const { return 1; }
    int32_t obs_stage8_frozenMan() const { return 2; }
    int32_t obs_stage9_atkBird() const { return 1; }
    int32_t obs_stage9_yatti() const { return 2; }
    int32_t obs_stage10_disappearBall() const { return 1; }
    int32_t obs_stage10_shit() const { return 2; }
    int32_t obs_stage11_whisky() const { return 1; }
    int32_t obs_stage11_eggPlant() const { return 2; }
    int32_t obs_stage12_fireOct() const { return 1; }
    int32_t obs_stage12_fireBird() const { return 2; }
    int32_t obs_stage13_meltingT() const { return 1; }
    int32_t obs_stage13_sleepingA() const { return 2; }
    int32_t obs_stage14_tube() const { return 1; }
    int32_t obs_stage14_roach() const { return 2; }
    int32_t obs_stage15_gem() const { return 1; }
    int32_t obs_stage15_volcano() const { return 2; }
    int32_t obs_stage16_robot() const { return 1; }
    int32_t obs_stage16_car() const { return 2; }
    int32_t obs_stage17_ironPo() const { return 1; }
    int32_t obs_stage17_Rex() const { return 2; }
    int32_t obs_stage18_irAlien() const { return 1; }
    int32_t obs_stage18_dogFish() const { return 2; }
    int32_t obs_stage19_snail() const { return 1; }
    int32_t obs_stage19_grandMa() const { return 2; }
    int32_t obs_stage20_roboE() const { return 1; }
    int32_t obs_stage20_Vorgak() const { return 2; }

  private:
    std::string _obstacle_regular{AssetNames::obstacles::regularPrefix};
    std::string _obstacle_special{AssetNames::obstacles::specialPrefix};
    std::string _obstacle_universe_1{AssetNames::obstacles::universePrefix};
    // The strings here are empty until the constructor body fills them, whereas the other strings
    // are set by their own initialisers.
    std::array<std::string, 20> _obstacle_stage;
    // Alien names are stored as they are, with no pool number added.
    std::string _alien_boy{AssetNames::obstacles::alien_b_};
    std::string _alien_girl{AssetNames::obstacles::alien_g_};
    std::string _alien_prison{AssetNames::obstacles::alien_p_};
    std::string _obstacle_special_pre{AssetNames::obstacles::kSpecialFolder};
};
