// The sets that stand on a stage, about nine metres wide and four high.
#pragma once

#include "services/demo/art/brush.h"

namespace tavo::services::art {

void paintSet(Brush& brush);

/// The arch of flowers through which the couple comes in.
void paintGate(Brush& brush);

} // namespace tavo::services::art
