#include "shaders.h"

#include <emscripten.h>

namespace {

EM_JS(void, js_report_shader, (const char* log), { console.error("shader: " + UTF8ToString(log)); });

// Turns by a unit quaternion stored as (x, y, z, w); places an instance inside its root and
// the root in the world, scale first, then rotation, then position, as the scene graph does.
constexpr const char* kPlacement = R"(#version 300 es
layout(location = 0) in vec3 vertex_position;
layout(location = 2) in vec3 instance_position;
layout(location = 3) in vec4 instance_rotation;
layout(location = 4) in vec3 instance_scale;
uniform mat4 view_projection;
uniform vec3 root_position;
uniform vec4 root_rotation;
uniform vec3 root_scale;
vec3 turn(vec4 q, vec3 v) { return v + 2.0 * cross(q.xyz, cross(q.xyz, v) + q.w * v); }
vec3 place(vec3 local) {
  vec3 in_root = instance_position + turn(instance_rotation, instance_scale * local);
  return root_position + turn(root_rotation, root_scale * in_root);
}
)";

// Normals go through the inverse scale, so flattened discs keep their faces' normals. (The
// comments stand outside the shaders' texts, which the page carries.)
constexpr const char* kShapeVertex = R"(
layout(location = 1) in vec3 vertex_normal;
out vec3 normal;
void main() {
  normal = turn(root_rotation, turn(instance_rotation, vertex_normal / instance_scale) / root_scale);
  gl_Position = view_projection * vec4(place(vertex_position), 1.0);
}
)";

constexpr const char* kShapeFragment = R"(#version 300 es
precision mediump float;
in vec3 normal;
uniform vec4 colour;
uniform vec3 light;
uniform float lit;
out vec4 fragment;
void main() {
  float facing = max(dot(normalize(normal), light), 0.0);
  fragment = vec4(colour.rgb * mix(1.0, 0.5 + 0.55 * facing, lit), 1.0);
}
)";

// A glyph is a quad on the label's face (+y, just above its marker's top at y = 1), 2:3 like
// the atlas cells, turned within the face so that it stands upright on the screen however the
// ball is turned; seen edge-on it falls back to the label's own -z as up.
constexpr const char* kGlyphVertex = R"(
layout(location = 5) in vec4 glyph_colour;
layout(location = 6) in vec2 glyph_digit;
uniform vec3 screen_up;
out vec2 atlas_at;
out vec4 tint;
const float height = 1.3;
const float width = height * 2.0 / 3.0;
void main() {
  vec2 corner = vertex_position.xz + 0.5;
  vec3 centre = place(vec3(0.0, 1.3, 0.0));
  vec3 face = normalize(place(vec3(0.0, 2.3, 0.0)) - centre);
  vec3 up = screen_up - face * dot(screen_up, face);
  if (dot(up, up) < 1e-4) up = place(vec3(0.0, 1.3, -1.0)) - centre;
  up = normalize(up);
  vec3 right = cross(up, face);
  float size = length(place(vec3(1.0, 1.3, 0.0)) - centre);
  vec2 at = vec2((glyph_digit.y + corner.x - 0.5) * width, (corner.y - 0.5) * height);
  atlas_at = vec2((glyph_digit.x + corner.x) / 10.0, 1.0 - corner.y);
  tint = glyph_colour;
  gl_Position = view_projection * vec4(centre + (right * at.x + up * at.y) * size, 1.0);
}
)";

constexpr const char* kGlyphFragment = R"(#version 300 es
precision mediump float;
in vec2 atlas_at;
in vec4 tint;
uniform sampler2D atlas;
out vec4 fragment;
void main() {
  float coverage = texture(atlas, atlas_at).a;
  if (coverage < 0.02) discard;
  fragment = vec4(tint.rgb, tint.a * coverage);
}
)";

GLuint Compile(GLenum type, const char* first, const char* second) {
  const GLuint shader = glCreateShader(type);
  const char* parts[2] = {first, second};
  glShaderSource(shader, second == nullptr ? 1 : 2, parts, nullptr);
  glCompileShader(shader);
  return shader;
}

GLuint Link(const char* vertex_body, const char* fragment) {
  const GLuint program = glCreateProgram();
  glAttachShader(program, Compile(GL_VERTEX_SHADER, kPlacement, vertex_body));
  glAttachShader(program, Compile(GL_FRAGMENT_SHADER, fragment, nullptr));
  glLinkProgram(program);
  return program;
}

// Only a faulty build can fail to link; the console says why.
void ReportFailedLink(GLuint program) {
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;
  GLuint shaders[2];
  GLsizei count = 0;
  glGetAttachedShaders(program, 2, &count, shaders);
  char log[1024];
  for (GLsizei i = 0; i < count; ++i) {
    glGetShaderInfoLog(shaders[i], sizeof log, nullptr, log);
    if (log[0] != 0) js_report_shader(log);
  }
  glGetProgramInfoLog(program, sizeof log, nullptr, log);
  js_report_shader(log);
}

}  // namespace

ShapeProgram MakeShapeProgram() {
  ShapeProgram p;
  p.id = Link(kShapeVertex, kShapeFragment);
  return p;
}

GlyphProgram MakeGlyphProgram() {
  GlyphProgram p;
  p.id = Link(kGlyphVertex, kGlyphFragment);
  return p;
}

void Locate(ShapeProgram& p) {
  ReportFailedLink(p.id);
  p.view_projection = glGetUniformLocation(p.id, "view_projection");
  p.root_position = glGetUniformLocation(p.id, "root_position");
  p.root_rotation = glGetUniformLocation(p.id, "root_rotation");
  p.root_scale = glGetUniformLocation(p.id, "root_scale");
  p.colour = glGetUniformLocation(p.id, "colour");
  p.light = glGetUniformLocation(p.id, "light");
  p.lit = glGetUniformLocation(p.id, "lit");
  p.located = true;
}

void Locate(GlyphProgram& p) {
  ReportFailedLink(p.id);
  p.view_projection = glGetUniformLocation(p.id, "view_projection");
  p.root_position = glGetUniformLocation(p.id, "root_position");
  p.root_rotation = glGetUniformLocation(p.id, "root_rotation");
  p.root_scale = glGetUniformLocation(p.id, "root_scale");
  p.atlas = glGetUniformLocation(p.id, "atlas");
  p.screen_up = glGetUniformLocation(p.id, "screen_up");
  p.located = true;
}
