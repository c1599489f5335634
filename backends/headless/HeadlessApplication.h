#pragma once

#include <string>
#include <vector>

#include "platform/device/Application.h"

namespace fw {

// Records what the game asks of the platform, so tests and bots can read it back.
class HeadlessApplication : public Application {
  public:
    explicit HeadlessApplication(bool echo = false) : echo(echo) {}

    void Quit() override { quitRequested = true; }
    bool QuitRequested() const override { return quitRequested; }
    void Log(std::string_view line) override;

    const std::vector<std::string>& LogLines() const { return logLines; }
    const std::vector<std::string>& OpenedURLs() const { return openedURLs; }
    bool Logged(std::string_view text) const;

  protected:
    void OpenValidatedURL(std::string_view url) override { openedURLs.emplace_back(url); }

  private:
    bool echo;
    bool quitRequested = false;
    std::vector<std::string> logLines;
    std::vector<std::string> openedURLs;
};

}  // namespace fw
