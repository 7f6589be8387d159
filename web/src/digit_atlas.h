#pragma once
#include <GLES3/gl3.h>

// A texture of the digits 0..9 in ten cells side by side, 2:3 each, white with their coverage
// in alpha, drawn by the browser's own font renderer.
GLuint MakeDigitAtlas();
