// The GL ES 2 header, for the engine's own drawing code only.
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>
