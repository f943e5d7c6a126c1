#pragma once

#include <vector>

#include "tools/resources/Workshop.hpp"

namespace resources {

// The sheets that hold the SVG files `pictures`.
void buildSheets(Workshop& workshop, const std::vector<Path>& pictures);

// The stencils that stencils.txt asks for, traced from `pictures`.
void buildStencils(Workshop& workshop, const std::vector<Path>& pictures);

void buildBackgrounds(Workshop& workshop);

}  // namespace resources
