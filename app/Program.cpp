#include "app/Program.h"

#include <cstdio>

namespace fw {

int Program::Run(int /*argc*/, char** /*argv*/) {
    std::fprintf(stderr, "furrowick: nothing to run yet\n");
    return 2;
}

}  // namespace fw
