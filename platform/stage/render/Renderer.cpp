#include "platform/stage/render/Renderer.hpp"

#include <GLES2/gl2.h>

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>

#include "platform/stage/io/Image.hpp"

namespace stage {
namespace {

constexpr const char* PlainFragmentSource = R"(
precision highp float;
uniform sampler2D u_texture;
varying lowp vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord) * v_fragmentColor;
}
)";

// While it lives, drawing goes into a texture with a stencil buffer of its own.
class TextureFrameBuffer {
public:
  TextureFrameBuffer(const Texture& texture, Viewport area) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, area.width, area.height);
    glGenFramebuffers(1, &buffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, buffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.getGLName(),
                           0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
  }
  TextureFrameBuffer(const TextureFrameBuffer&) = delete;
  ~TextureFrameBuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, previous_);
    glDeleteFramebuffers(1, &buffer_);
    glDeleteRenderbuffers(1, &stencil_);
  }

private:
  GLint previous_ = 0;
  GLuint buffer_ = 0;
  GLuint stencil_ = 0;
};

void clearToBlack() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

Renderer::Renderer()
    : plainProgram_(make<Program>(shader::PassThroughVertexSource, PlainFragmentSource)) {
  if (!plainProgram_) throw StartupError("the graphics driver cannot compile a shader");
  Image pixel(1, 1);
  std::ranges::fill(pixel.pixels(), Opaque);
  white_ = make<Texture>(pixel);
  for (const auto slot : {shader::PositionSlot, shader::TexCoordSlot, shader::ColorSlot}) {
    glEnableVertexAttribArray(slot);
  }
}

Renderer::~Renderer() = default;

void Renderer::beginFrame(Viewport viewport, Size points, float secondsRun) {
  secondsRun_ = secondsRun;
  drawCalls_ = 0;
  aimAt({viewport, points});
  clearToBlack();
}

void Renderer::aimAt(const Target& target) {
  target_ = target;
  glViewport(target.viewport.x, target.viewport.y, target.viewport.width, target.viewport.height);
  target.clipDepth > 0 ? glEnable(GL_STENCIL_TEST) : glDisable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, target.clipDepth, ~0u);
}

float Renderer::getPixelsPerPoint() const {
  return static_cast<float>(target_.viewport.height) / target_.points.height;
}

void Renderer::drawQuad(Material material, const DrawState& state, const Rect& quad,
                        const Rect& texCoords) {
  if (!material.texture) material.texture = white_;
  if (material != material_) flush();
  material_ = material;
  batchIsOpaque_ = batchIsOpaque_ && state.tint.a == Opaque;

  const Color color = state.tint.premultiplied();
  const auto corner = [&](Vec2 at) {
    return Vertex{state.toWorld.apply(quad.origin + quad.size.at(at)),
                  texCoords.origin + texCoords.size.at(at), color};
  };
  const Vertex lowerRight = corner({1, 0});
  const Vertex upperLeft = corner({0, 1});
  vertices_.insert(vertices_.end(),
                   {corner({0, 0}), lowerRight, upperLeft, upperLeft, lowerRight, corner({1, 1})});

  if (drawingStencil_) {
    const Rect bounds = state.toWorld.apply(quad);
    stencilBounds_ = stencilBounds_.value_or(bounds).unitedWith(bounds);
  }
}

void Renderer::useMaterial() const {
  const Program& program = material_.program ? *material_.program->getProgram() : *plainProgram_;
  const auto uniform = [&](const char* name) {
    return Uniform(program.getUniformLocation(name), 0);
  };
  glUseProgram(program.getGLName());
  uniform(shader::Projection)
      .set(glm::ortho(0.f, target_.points.width, 0.f, target_.points.height));
  uniform(shader::Time).set(glm::vec4(0.1f, 1, 2, 4) * secondsRun_);
  uniform(shader::Sampler).set(*material_.texture);
  if (material_.program) material_.program->applyUniforms();

  // Software GL fills the background much faster when it need not read what lies below.
  const bool covers = batchIsOpaque_ && material_.texture->isOpaque() && !material_.program &&
                      material_.blend == Blend::Normal;
  covers ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, material_.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::flush() {
  if (vertices_.empty()) return;
  useMaterial();
  const Vertex& first = vertices_.front();
  constexpr GLsizei Stride = sizeof(Vertex);
  glVertexAttribPointer(shader::PositionSlot, 2, GL_FLOAT, GL_FALSE, Stride, &first.position);
  glVertexAttribPointer(shader::TexCoordSlot, 2, GL_FLOAT, GL_FALSE, Stride, &first.texCoord);
  glVertexAttribPointer(shader::ColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, Stride, &first.color);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  ++drawCalls_;
  vertices_.clear();
  batchIsOpaque_ = true;
}

void Renderer::finish() {
  flush();
  glFinish();
}

// A pixel's stencil value is the number of open clips that it lies within.
void Renderer::drawClipped(const std::function<void()>& drawStencil,
                           const std::function<void()>& drawContent) {
  const Target outer = target_;
  stencilBounds_.reset();
  stencilPass(outer.clipDepth, GL_INCR, drawStencil);
  if (const auto bounds = stencilBounds_) {
    aimAt({outer.viewport, outer.points, outer.clipDepth + 1});
    drawContent();
    // One quad over it all undoes a stencil of thousands of lines.
    const Rect wider{bounds->origin - Vec2{1, 1},
                     {bounds->size.width + 2, bounds->size.height + 2}};
    stencilPass(outer.clipDepth + 1, GL_DECR, [&] { drawQuad({}, {}, wider); });
  }
  aimAt(outer);
}

void Renderer::stencilPass(int equalTo, unsigned operation, const std::function<void()>& draw) {
  flush();
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, equalTo, ~0u);
  glStencilOp(GL_KEEP, GL_KEEP, operation);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  drawingStencil_ = true;
  draw();
  flush();
  drawingStencil_ = false;
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

Image Renderer::renderToImage(Node& root, Size points, int width, int height) {
  flush();
  const Target previous = target_;
  const Viewport area{0, 0, width, height};
  const TextureFrameBuffer buffer(*make<Texture>(Image(width, height)), area);
  aimAt({area, points});
  clearToBlack();
  root.visit(*this, {});
  Image image = readPixels();
  aimAt(previous);
  return image;
}

Image Renderer::readPixels() {
  flush();
  const Viewport& area = target_.viewport;
  Image image(area.width, area.height);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels().data());
  const int rowBytes = area.width * Image::BytesPerPixel;
  for (int top = 0, bottom = area.height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(image.pixel(0, top), image.pixel(0, top) + rowBytes, image.pixel(0, bottom));
  }
  return image;
}

}  // namespace stage
