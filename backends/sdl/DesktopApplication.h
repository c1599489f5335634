#pragma once

#include "platform/device/Application.h"

namespace fw {

// The desktop program as the game sees it: links open in the user's browser, quitting closes
// the window, the log goes to standard error.
class DesktopApplication : public Application {
  public:
    void Quit() override { quitRequested = true; }
    bool QuitRequested() const override { return quitRequested; }
    void Log(std::string_view line) override;

  protected:
    void OpenValidatedURL(std::string_view url) override;

  private:
    bool quitRequested = false;
};

}  // namespace fw
