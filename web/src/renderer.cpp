#include "renderer.h"

#include "digit_atlas.h"
#include "meshes.h"

namespace {

constexpr GLsizei kVertexStride = 6 * sizeof(float);

bool Same(const scene::Camera& a, const scene::Camera& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y && a.position.z == b.position.z &&
         a.rotation.w == b.rotation.w && a.rotation.x == b.rotation.x && a.rotation.y == b.rotation.y &&
         a.rotation.z == b.rotation.z && a.field_of_view == b.field_of_view;
}

void InstanceAttribute(GLuint location, GLint size, GLsizei stride, int offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(static_cast<std::intptr_t>(offset * sizeof(float))));
  glVertexAttribDivisor(location, 1);
}

}  // namespace

Renderer::MeshBuffers Renderer::Load(const Mesh& full, const Mesh& coarse) {
  // The coarse shape's vertices follow the full one's, and its indices are moved past them.
  std::vector<float> vertices = full.vertices;
  vertices.insert(vertices.end(), coarse.vertices.begin(), coarse.vertices.end());
  std::vector<std::uint16_t> indices = full.indices;
  const auto past = static_cast<std::uint16_t>(full.vertices.size() / 6);
  for (const std::uint16_t i : coarse.indices) indices.push_back(static_cast<std::uint16_t>(i + past));
  MeshBuffers m;
  glGenBuffers(1, &m.vertices);
  glBindBuffer(GL_ARRAY_BUFFER, m.vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &m.indices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
               indices.data(), GL_STATIC_DRAW);
  m.full = {0, static_cast<GLsizei>(full.indices.size())};
  m.coarse = {m.full.count, static_cast<GLsizei>(coarse.indices.size())};
  return m;
}

// The coarse shapes, drawn only while the ball turns, are about a third of the triangles
// that the software rasteriser of a phone's browser charges for: a disc's lower face shows
// only at the ball's rim, a rod is a few pixels wide.
Renderer::Renderer()
    : ball_(Load(MakeSphere(48, 32), MakeSphere(24, 16))),
      bullet_(Load(MakeSphere(12, 8), MakeSphere(8, 6))),
      // Where lines meet, each rod's ends lie inside its neighbours.
      rod_(Load(MakeCylinder(8, Ends::None), MakeCylinder(6, Ends::None))),
      disc_(Load(MakeCylinder(32, Ends::Both), MakeCylinder(16, Ends::Top))),
      // A marker's lower face lies inside its disc.
      marker_(Load(MakeCylinder(32, Ends::Top), MakeCylinder(16, Ends::Top))),
      // The background must fill the widest view the field of view allows; a square and a
      // glyph's quad have nothing coarser.
      plane_(Load(MakePlane(kBackgroundHalfSize), MakePlane(kBackgroundHalfSize))),
      glyph_(Load(MakePlane(0.5F), MakePlane(0.5F))),
      shapes_(MakeShapeProgram()),
      glyphs_(MakeGlyphProgram()),
      atlas_(MakeDigitAtlas()) {
  glEnable(GL_DEPTH_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

const Renderer::MeshBuffers& Renderer::MeshFor(scene::Shape shape) const {
  switch (shape) {
    case scene::Shape::BallBody: return ball_;
    case scene::Shape::Bullet: return bullet_;
    case scene::Shape::Rod: return rod_;
    case scene::Shape::Background: return plane_;
    case scene::Shape::Label: return glyph_;
    case scene::Shape::NumberMarker: return marker_;
    default: return disc_;
  }
}

void Renderer::Upload(const Batch& batch, const std::vector<float>& data, GpuBatch& gpu) {
  const bool glyph = batch.shape == scene::Shape::Label;
  const int floats = glyph ? kGlyphFloats : kInstanceFloats;
  if (gpu.vao == 0) {
    const MeshBuffers& mesh = MeshFor(batch.shape);
    glGenVertexArrays(1, &gpu.vao);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
    glEnableVertexAttribArray(kVertexPosition);
    glVertexAttribPointer(kVertexPosition, 3, GL_FLOAT, GL_FALSE, kVertexStride, nullptr);
    glEnableVertexAttribArray(kVertexNormal);
    glVertexAttribPointer(kVertexNormal, 3, GL_FLOAT, GL_FALSE, kVertexStride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
    glGenBuffers(1, &gpu.instances);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.instances);
    const auto stride = static_cast<GLsizei>(floats * sizeof(float));
    InstanceAttribute(kInstancePosition, 3, stride, 0);
    InstanceAttribute(kInstanceRotation, 4, stride, 3);
    InstanceAttribute(kInstanceScale, 3, stride, 7);
    if (glyph) {
      InstanceAttribute(kGlyphColour, 4, stride, 10);
      InstanceAttribute(kGlyphDigit, 2, stride, 14);
    }
  }
  glBindBuffer(GL_ARRAY_BUFFER, gpu.instances);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_DYNAMIC_DRAW);
  gpu.count = static_cast<GLsizei>(data.size() / static_cast<std::size_t>(floats));
  gpu.culled = &data != &batch.data;
}

bool Renderer::Unchanged(const scene::SceneGraph& graph, const View& view, int pixel_width, int pixel_height) const {
  return graph.ChangeCount() == drawn_changes_ && pixel_width == drawn_width_ && pixel_height == drawn_height_ &&
         view.width == drawn_view_.width && view.height == drawn_view_.height && Same(view.camera, drawn_view_.camera);
}

void Renderer::Render(const scene::SceneGraph& graph, const View& view, int pixel_width, int pixel_height,
                      bool moving) {
  // A coarse picture stands while the ball may move on, and is drawn in full once it rests.
  if (Unchanged(graph, view, pixel_width, pixel_height) && (detail_ == Detail::Full || moving)) return;
  const bool resized = pixel_width != drawn_width_ || pixel_height != drawn_height_;
  drawn_changes_ = graph.ChangeCount();
  drawn_view_ = view;
  drawn_width_ = pixel_width;
  drawn_height_ = pixel_height;

  const bool rebuilt = batches_.Update(graph);
  if (rebuilt) {
    const std::vector<Batch>& all = batches_.All();
    gpu_.resize(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i].changed || gpu_[i].vao == 0) Upload(all[i], all[i].data, gpu_[i]);
    }
    far_side_.Prepare(all);
  }
  // Unrebuilt lists mean that only the roots' placements (the ball's turn) or the camera
  // changed; anything else that changed is drawn in full at once.
  detail_ = moving && !rebuilt && !resized ? Detail::Coarse : Detail::Full;

  // Behind a background that fills the view the picture is one flat colour, which need not
  // be drawn again while it stays the same.
  const int hiding = HidingBackground(graph, batches_.All(), view);
  if (hiding >= 0) {
    const scene::Rgba colour = ColourOf(graph, batches_.All()[static_cast<std::size_t>(hiding)]);
    detail_ = Detail::Full;
    if (!resized && flat_ && *flat_ == colour) return;
    flat_ = colour;
  } else {
    flat_.reset();
  }

  // A background that fills the view shows its flat colour wherever nothing stands before
  // it, which the clear gives for far less than drawing the plane there: a hiding one is not
  // drawn at all, another only within the box of everything else.
  scene::Rgba clear{0, 0, 0, 1};
  int backdrop = hiding;
  std::optional<PixelBox> box;
  const std::vector<Batch>& all = batches_.All();
  for (std::size_t i = 0; i < all.size() && hiding < 0 && leave_out_hidden_ && !box; ++i) {
    box = BackgroundBox(graph, all, i, view, pixel_width, pixel_height);
    if (box) backdrop = static_cast<int>(i);
  }
  if (backdrop >= 0) clear = ColourOf(graph, all[static_cast<std::size_t>(backdrop)]);
  glViewport(0, 0, pixel_width, pixel_height);
  glClearColor(clear.r, clear.g, clear.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  draw_calls_ = 0;
  triangles_ = 0;
  ++pictures_;
  if (hiding >= 0) return;
  DrawShapes(graph, view, backdrop, box);
  DrawGlyphs(graph, view);
  glBindVertexArray(0);
}

void Renderer::LeaveOutHidden(bool on) {
  leave_out_hidden_ = on;
  drawn_changes_ = ~std::uint64_t{0};
}

scene::Rgba Renderer::ColourOf(const scene::SceneGraph& graph, const Batch& batch) {
  if (batch.material < 0 || static_cast<std::size_t>(batch.material) >= graph.MaterialCount()) return {};
  return graph.GetMaterial(batch.material).colour;
}

void Renderer::SetRoot(const scene::SceneGraph& graph, scene::Handle root, GLint position, GLint rotation,
                       GLint scale) const {
  const scene::Vec3 p = graph.LocalPosition(root);
  const scene::Quat q = graph.LocalRotation(root);
  const scene::Vec3 s = graph.LocalScale(root);
  glUniform3f(position, p.x, p.y, p.z);
  glUniform4f(rotation, q.x, q.y, q.z, q.w);
  glUniform3f(scale, s.x, s.y, s.z);
}

void Renderer::DrawShapes(const scene::SceneGraph& graph, const View& view, int backdrop,
                          const std::optional<PixelBox>& box) {
  if (!shapes_.located) Locate(shapes_);
  glUseProgram(shapes_.id);
  glUniformMatrix4fv(shapes_.view_projection, 1, GL_FALSE, view.ViewProjection().data());
  // Light from over the viewer's left shoulder, fixed to the camera.
  const scene::Vec3 light = scene::Rotate(view.camera.rotation, scene::Normalized(scene::Vec3{-0.35F, 0.45F, 1}));
  glUniform3f(shapes_.light, light.x, light.y, light.z);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  // Small pieces first and the large ball body and background last, so that the depth test
  // spares shading what they would hide.
  const std::vector<Batch>& all = batches_.All();
  for (const scene::Shape pass : {scene::Shape::Disc, scene::Shape::NumberMarker, scene::Shape::Rod,
                                  scene::Shape::Bullet, scene::Shape::BallBody, scene::Shape::Background}) {
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (all[i].shape != pass || all[i].data.empty()) continue;
      const bool boxed = box && static_cast<int>(i) == backdrop;
      if (boxed) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(box->x, box->y, box->width, box->height);
      }
      DrawShape(graph, view, i);
      if (boxed) glDisable(GL_SCISSOR_TEST);
    }
  }
}

void Renderer::DrawShape(const scene::SceneGraph& graph, const View& view, std::size_t i) {
  const Batch& b = batches_.All()[i];
  GpuBatch& gpu = gpu_[i];
  const scene::Rgba colour = ColourOf(graph, b);
  if (colour.a <= 0) return;
  // The far side's instances are left out while the ball turns; the buffer is written again
  // only when the set seen changes. A batch whose data changes is written whole, so while
  // the buffer stays culled the marks alone tell what it holds.
  if (leave_out_hidden_ && far_side_.Cull(graph, batches_.All(), i, view, seen_)) {
    if (!gpu.culled || seen_ != gpu.seen) {
      gpu.seen.swap(seen_);
      seen_data_.clear();
      for (std::size_t n = 0; n < gpu.seen.size(); ++n) {
        if (!gpu.seen[n]) continue;
        const auto first = b.data.begin() + static_cast<std::ptrdiff_t>(n * kInstanceFloats);
        seen_data_.insert(seen_data_.end(), first, first + kInstanceFloats);
      }
      Upload(b, seen_data_, gpu);
    }
  } else if (gpu.culled) {
    Upload(b, b.data, gpu);
  }
  if (gpu.count == 0) return;
  SetRoot(graph, b.root, shapes_.root_position, shapes_.root_rotation, shapes_.root_scale);
  glUniform4f(shapes_.colour, colour.r, colour.g, colour.b, colour.a);
  glUniform1f(shapes_.lit, b.shape == scene::Shape::Background ? 0.0F : 1.0F);
  glBindVertexArray(gpu.vao);
  DrawInstances(MeshFor(b.shape), gpu.count);
}

void Renderer::DrawGlyphs(const scene::SceneGraph& graph, const View& view) {
  if (!glyphs_.located) Locate(glyphs_);
  glUseProgram(glyphs_.id);
  glUniformMatrix4fv(glyphs_.view_projection, 1, GL_FALSE, view.ViewProjection().data());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  glUniform1i(glyphs_.atlas, 0);
  const scene::Vec3 up = view.camera.Up();
  glUniform3f(glyphs_.screen_up, up.x, up.y, up.z);
  // Glyph quads are turned towards the screen in the shader; their winding says nothing.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  const std::vector<Batch>& all = batches_.All();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].shape != scene::Shape::Label || gpu_[i].count == 0) continue;
    SetRoot(graph, all[i].root, glyphs_.root_position, glyphs_.root_rotation, glyphs_.root_scale);
    glBindVertexArray(gpu_[i].vao);
    DrawInstances(glyph_, gpu_[i].count);
  }
}

void Renderer::DrawInstances(const MeshBuffers& mesh, GLsizei instances) {
  const MeshBuffers::Range& range = mesh.Of(detail_);
  glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_SHORT,
                          reinterpret_cast<const void*>(static_cast<std::intptr_t>(range.first * sizeof(std::uint16_t))),
                          instances);
  ++draw_calls_;
  triangles_ += range.count / 3 * instances;
}
