#pragma once
// The headless app without drawing, started for each case of a table: for the passes of its
// frame loop. Shutting it down takes back every handler and listener the case left.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/App.h"
#include "engine/Timers.h"

// The headless app drawing on a stage of w x h, on the software renderer.
inline bool InitDrawing(int w, int h) {
    engine::AppConfig config;
    config.headless = true;
    config.width = w;
    config.height = h;
    return engine::App::Init(config);
}

// A case's words as a test name: letters and digits, the rest underscores.
inline std::string CaseName(const std::string& words) {
    std::string name;
    for (char ch : words) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

template <class P>
class HeadlessApp : public ::testing::TestWithParam<P> {
  protected:
    void SetUp() override {
        engine::AppConfig config;
        config.headless = true;
        config.draw = false;
        ASSERT_TRUE(engine::App::Init(config));
        engine::Timers::Reset();
    }
    void TearDown() override { engine::App::Shutdown(); }
};
