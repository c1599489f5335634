#pragma once

namespace fw {

// The furrowick program: reads the command line and runs the game headless or in a window.
class Program {
  public:
    static int Run(int argc, char** argv);
};

}  // namespace fw
