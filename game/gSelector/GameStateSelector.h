/*
 * Gives four mission state numbers, 0, 1, 3 and 5, and four command names copied into strings from
 * NavigationCommand. The names are returned by reference to members, so a reference lasts only as
 * long as its selector.
 */
#pragma once
// Named mission states and command names, fixed when made.
#include <string>

#include "gEvents/NavigationEvent.h"

class GameStateSelector {
  public:
    int PREGAME() const { return 0; }
    int OBSINIT() const { return 1; }
    int OBSMOVE() const { return 3; }
    int POSTGAME() const { return 5; }
    const std::string& START_MISSION() const { return startMission; }
    const std::string& START_GAME() const { return startGame; }
    const std::string& SHOW_TOP() const { return showTop; }
    const std::string& TUTORIAL() const { return tutorial; }

  private:
    const std::string startMission{NavigationCommand::START_MISSION};
    const std::string startGame{NavigationCommand::START_GAME};
    const std::string showTop{NavigationCommand::SHOW_TOP};
    const std::string tutorial{NavigationCommand::TUTORIAL};
};
