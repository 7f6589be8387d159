#pragma once
#include <GLES3/gl3.h>

// The two programs of the renderer: lit shapes and label glyphs. Both place an instance
// relative to its root and the root in the world (see batches.h).
//
// Make only starts the compiling, which the GPU process does while the page goes on starting;
// any question about a program (its uniforms, whether it linked) waits for it, so Locate asks
// them at the first drawing.
struct ShapeProgram {
  GLuint id = 0;
  bool located = false;
  GLint view_projection, root_position, root_rotation, root_scale, colour, light, lit;
};

struct GlyphProgram {
  GLuint id = 0;
  bool located = false;
  GLint view_projection, root_position, root_rotation, root_scale, atlas, screen_up;
};

ShapeProgram MakeShapeProgram();
GlyphProgram MakeGlyphProgram();
void Locate(ShapeProgram& p);
void Locate(GlyphProgram& p);

// Vertex attribute locations shared by both programs.
enum Attribute : GLuint {
  kVertexPosition = 0,
  kVertexNormal = 1,
  kInstancePosition = 2,
  kInstanceRotation = 3,
  kInstanceScale = 4,
  kGlyphColour = 5,
  kGlyphDigit = 6,
};
