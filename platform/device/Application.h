#pragma once

#include <string>
#include <string_view>

namespace fw {

// What the program asks of the platform: links, quitting and the console log.
class Application {
  public:
    virtual ~Application() = default;

    // Opens http, https and mailto links; anything else is refused with a log line.
    // Returns whether the link was handed on.
    bool OpenURL(std::string_view url);
    virtual void Quit() = 0;
    virtual bool QuitRequested() const = 0;
    virtual void Log(std::string_view line) = 0;

    // Form-encodes text for a URL: letters, digits and "-_.*" stay, spaces become '+', every
    // other byte becomes %XX.
    static std::string EscapeURL(std::string_view text);

  protected:
    virtual void OpenValidatedURL(std::string_view url) = 0;
};

}  // namespace fw
