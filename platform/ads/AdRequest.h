#pragma once

namespace fw {

// What a banner is loaded with. The game asks for nothing in particular.
struct AdRequest {};

}  // namespace fw
