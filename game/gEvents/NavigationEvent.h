#pragma once
// The game's own event: a navigation command rising through the display tree to Game.
#include <array>
#include <string>
#include <string_view>

#include "engine/Event.h"

// The eight commands Game acts on; any other text does nothing.
namespace NavigationCommand {
inline constexpr std::string_view SHOW_TOP = "SHOW_TOP";
inline constexpr std::string_view START_GAME = "START_GAME";
inline constexpr std::string_view START_MISSION = "START_MISSION";
inline constexpr std::string_view TUTORIAL = "TUTORIAL";
inline constexpr std::string_view NEXT_MISSION = "NEXT_MISSION";
inline constexpr std::string_view MISSION_FAIL = "MISSION_FAIL";
inline constexpr std::string_view CGPLANET = "CGPLANET";
inline constexpr std::string_view CGSTAGE = "CGSTAGE";
inline constexpr std::array all{SHOW_TOP,     START_GAME,   START_MISSION, TUTORIAL,
                                NEXT_MISSION, MISSION_FAIL, CGPLANET,      CGSTAGE};
}  // namespace NavigationCommand

class NavigationEvent : public engine::Event {
  public:
    static constexpr std::string_view CHANGE_SCREEN = "CHANGE_SCREEN";

    NavigationEvent(std::string_view type, std::string_view param, bool bubbles = false)
        : engine::Event(type, bubbles), param(param) {}

    std::string param;
};
