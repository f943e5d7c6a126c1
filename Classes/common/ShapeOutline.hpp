#pragma once

#include "platform/stage/render/Program.hpp"

// A shader that lays a picture over a second one, the uniform "u_outline", in colours that turn.
namespace morvantelisk {

// Once, before the first state is asked for.
void initializeShaders();
stage::ProgramState* createShapeOutlineState();

}  // namespace morvantelisk
