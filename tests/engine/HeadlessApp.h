#pragma once
// The headless app without drawing, started for each case of a table: for the passes of its
// frame loop. Shutting it down takes back every handler and listener the case left.
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Timers.h"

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
