#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "backends/sdl/VirtualDisplay.h"

namespace fw {

// One Xvfb server for every test in the program that needs a window, started on first use
// with software OpenGL and a silent audio driver, and stopped when the tests end.
class ScreenEnvironment : public ::testing::Environment {
  public:
    // False when no display could be had (the caller skips only when Xvfb is not installed).
    static bool Ensure();
    static const std::string& Problem();

    void TearDown() override;

  private:
    static std::unique_ptr<VirtualDisplay>& Display();
    static std::string& LastProblem();
};

// Skips the test when Xvfb is not installed; fails it when Xvfb is there but will not start.
#define FW_REQUIRE_SCREEN()                                                                   \
    do {                                                                                      \
        if (!::fw::VirtualDisplay::Available()) {                                             \
            GTEST_SKIP() << "Xvfb is not installed";                                          \
        }                                                                                     \
        ASSERT_TRUE(::fw::ScreenEnvironment::Ensure()) << ::fw::ScreenEnvironment::Problem(); \
    } while (false)

}  // namespace fw
