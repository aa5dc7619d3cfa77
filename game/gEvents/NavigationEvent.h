#pragma once
// The game's own event: a navigation command rising through the display tree to Game.
#include <string>
#include <string_view>

#include "engine/Event.h"

class NavigationEvent : public engine::Event {
  public:
    static constexpr std::string_view CHANGE_SCREEN = "CHANGE_SCREEN";

    NavigationEvent(std::string_view type, std::string param, bool bubbles = false)
        : engine::Event(type, bubbles), param(std::move(param)) {}

    std::string param;
};
