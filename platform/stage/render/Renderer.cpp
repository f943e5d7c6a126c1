/*
 * Turns recorded quads and clips into batched GL calls. Between `beginFrame` and `endFrame`,
 * `drawQuad` and `drawClipped` only append entries to `frame_`; `endFrame` compares them with
 * `last_`, and `drawDamage` replays the list once for each damaged rectangle under a scissor. In a
 * replay, `queue` gathers vertices until the material or the stencil state has to change, and
 * `flush` sends them. `renderToImage` uses the same recording and replay with a frame and target
 * of its own.
 */
#include "platform/stage/render/Renderer.hpp"

#include <GLES2/gl2.h>

#include <algorithm>
#include <functional>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/mat4x4.hpp>
#include <ranges>
#include <span>

#include "platform/stage/io/Image.hpp"

namespace stage {
namespace {

// Texture and vertex colour both come multiplied by their alpha, so their product does too, as the
// blend function in `useMaterial` expects.
constexpr const char* PlainFragmentSource = R"(
precision highp float;
uniform sampler2D u_texture;
varying lowp vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
  gl_FragColor = texture2D(u_texture, v_texCoord) * v_fragmentColor;
}
)";

// A texture to draw into, with a stencil buffer of its own.
class FrameBuffer {
public:
  // The stencil takes the texture's size, since GL ES 2 wants attachments of equal dimensions. The
  // texture is not held here, so its owner must keep it for as long as the buffer is used.
  explicit FrameBuffer(const Texture& texture) {
    const Size size = texture.getPixelSize();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenRenderbuffers(1, &stencil_);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, static_cast<GLsizei>(size.width),
                          static_cast<GLsizei>(size.height));
    glGenFramebuffers(1, &buffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, buffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.getGLName(),
                           0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  }
  // A copy would delete the same GL names a second time.
  FrameBuffer(const FrameBuffer&) = delete;
  FrameBuffer& operator=(const FrameBuffer&) = delete;
  ~FrameBuffer() {
    glDeleteFramebuffers(1, &buffer_);
    glDeleteRenderbuffers(1, &stencil_);
  }

  GLuint getName() const { return buffer_; }

private:
  GLuint buffer_ = 0;
  GLuint stencil_ = 0;
};

// While it lives, drawing goes into `buffer`.
class Binding {
public:
  // The earlier target is remembered and put back, so bindings may be nested as long as they end
  // in reverse order.
  explicit Binding(const FrameBuffer& buffer) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
    glBindFramebuffer(GL_FRAMEBUFFER, buffer.getName());
  }
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;
  ~Binding() { glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_)); }

private:
  GLint previous_ = 0;
};

// A clear heeds the scissor but not the viewport: with the scissor test on it stays within the
// rectangle, otherwise it fills the whole target. Setting the stencil to 0 gives each replay a
// start with no clip open.
void clearToBlack() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// `area` of what is bound, from the top row down.
Image readBound(Viewport area) {
  Image image(area.width, area.height);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels().data());
  const int rowBytes = area.width * Image::BytesPerPixel;
  // GL hands over the bottom row first. Rows are swapped from the outside in: of five, 0 goes with
  // 4 and 1 with 3, while 2 stays.
  for (int top = 0, bottom = area.height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(image.pixel(0, top), image.pixel(0, top) + rowBytes, image.pixel(0, bottom));
  }
  return image;
}

}  // namespace

// The window's picture, at the size of the viewport it is shown in.
struct Renderer::Kept {
  // The buffer is built from the texture, so `texture` must stay declared before `buffer`; it is
  // then destroyed after it as well.
  Kept(int width, int height) : texture(make<Texture>(width, height)), buffer(*texture) {
    // Copied pixel for pixel into the window.
    glBindTexture(GL_TEXTURE_2D, texture->getGLName());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }

  bool fits(const Viewport& viewport) const {
    return texture->getPixelSize() ==
           Size{static_cast<float>(viewport.width), static_cast<float>(viewport.height)};
  }

  Ptr<Texture> texture;
  FrameBuffer buffer;
};

Renderer::Renderer()
    : plainProgram_(make<Program>(shader::PassThroughVertexSource, PlainFragmentSource)) {
  if (!plainProgram_) throw StartupError("the graphics driver cannot compile a shader");
  // Quads without a texture sample this single pixel, so they can use the plain program and come
  // out in their tint alone.
  Image pixel(1, 1);
  std::ranges::fill(pixel.pixels(), Opaque);
  white_ = make<Texture>(pixel);
  // Enabled once for good, because `Program::init` binds these slots in each program.
  for (const auto slot : {shader::PositionSlot, shader::TexCoordSlot, shader::ColorSlot}) {
    glEnableVertexAttribArray(slot);
  }
}

// Defined here, where `Kept` is complete, as the `unique_ptr` to it needs for deletion.
Renderer::~Renderer() = default;

// Emptying `shownIn_` makes it differ from the next viewport, which is how `endFrame` comes to
// draw that frame whole.
void Renderer::setBackBufferKept(bool kept) {
  backBufferKept_ = kept;
  kept_.reset();
  shownIn_ = {};
}

// Taken from the frame being written down, so `beginFrame` must come first: 1080 pixels for 720
// points give 1.5. During `renderToImage` it is the density of the image, not of the window.
float Renderer::getPixelsPerPoint() const {
  return static_cast<float>(frame_.viewport.height) / frame_.points.height;
}

// ---- Writing a frame down

void Renderer::beginFrame(Viewport viewport, Size points, float secondsRun) {
  frame_.viewport = viewport;
  frame_.points = points;
  frame_.secondsRun = secondsRun;
  // After the swap in `endFrame`, this still holds the entries of an older frame.
  frame_.entries.clear();
  frame_.values.clear();
}

void Renderer::drawQuad(Material material, const DrawState& state, const Rect& quad,
                        const Rect& texCoords) {
  if (!material.texture) material.texture = white_;
  Entry entry{.step = drawingStencil_ ? Step::Stencil : Step::Quad, .material = material};
  entry.texture = material.texture->getSerial();
  const std::vector<Entry>& entries = frame_.entries;
  // A quad that follows one of the same material shares its range of noted values, so the
  // callbacks are not run again for it.
  if (!entries.empty() && entries.back().material == material) {
    entry.program = entries.back().program;
    entry.valuesFrom = entries.back().valuesFrom;
    entry.valuesTo = entries.back().valuesTo;
  } else if (const ProgramState* program = material.program) {
    entry.program = program->getSerial();
    std::vector<std::byte>& values = frame_.values;
    entry.valuesFrom = static_cast<std::uint32_t>(values.size());
    program->noteUniforms(values);
    // Noting the time makes the quads of a program that uses it differ from frame to frame, and so
    // be drawn again; other programs are not disturbed by the clock.
    if (program->getProgram()->getUniformLocation(shader::Time) >= 0) {
      Uniform(values).set(frame_.secondsRun);
    }
    entry.valuesTo = static_cast<std::uint32_t>(values.size());
  }

  const Color color = state.tint.premultiplied();
  const auto corner = [&](Vec2 at) {
    return Vertex{state.toWorld.apply(quad.origin + quad.size.at(at)),
                  texCoords.origin + texCoords.size.at(at), color};
  };
  // `queue` unpacks the corners in this very order: lower left, lower right, upper left, upper
  // right.
  entry.corners = {corner({0, 0}), corner({1, 0}), corner({0, 1}), corner({1, 1})};
  add(entry);
}

// The innermost clip is enough here, since the bounds of a nested clip come from reaches already
// cut by the one around it.
void Renderer::add(Entry entry) {
  const std::optional<Rect> clip =
      openClips_.empty() ? std::nullopt : std::optional(openClips_.back());
  entry.reach = damage::reachOf(entry.corners, frame_.points, clip);
  frame_.entries.push_back(entry);
}

// A pixel's stencil value is the number of open clips that it lies within.
void Renderer::drawClipped(const std::function<void()>& drawStencil,
                           const std::function<void()>& drawContent) {
  // Records a fixed sequence that `replay` relies on: BeginClip, the stencil's quads, ClipContent,
  // the content, EndClip. The stencil is drawn first because its reach decides whether the rest is
  // recorded at all.
  std::vector<Entry>& entries = frame_.entries;
  const std::size_t begin = entries.size();
  entries.push_back({.step = Step::BeginClip});
  const bool outerStencil = std::exchange(drawingStencil_, true);
  drawStencil();
  drawingStencil_ = outerStencil;

  std::optional<Rect> bounds;
  for (const Entry& entry : std::span(entries).subspan(begin + 1)) {
    if (entry.reach) bounds = bounds ? bounds->unitedWith(*entry.reach) : *entry.reach;
  }
  // With nothing to show through, the content is not drawn at all.
  if (!bounds) return entries.resize(begin);

  entries.push_back({.step = Step::ClipContent});
  openClips_.push_back(*bounds);
  drawContent();
  openClips_.pop_back();
  // One quad over it all undoes a stencil of thousands of lines.
  Entry end{.step = Step::EndClip, .material = {white_}, .texture = white_->getSerial()};
  // One point of margin on each side makes sure the quad covers every pixel the stencil may have
  // raised; a pixel left raised would upset later clips.
  const Vec2 low = bounds->origin - Vec2{1, 1};
  const Vec2 high = Vec2{bounds->right(), bounds->top()} + Vec2{1, 1};
  end.corners = {Vertex{low}, Vertex{{high.x, low.y}}, Vertex{{low.x, high.y}}, Vertex{high}};
  add(end);
}

// ---- Drawing

bool Renderer::endFrame() {
  const Viewport viewport = frame_.viewport;
  const bool whole =
      redrawAll_ || !tracking_ || shownIn_ != viewport || last_.points != frame_.points;
  // A new kept picture has no content to build on. Its size differs from the old one only if the
  // viewport did, and then `whole` is set too.
  if (!backBufferKept_ && (!kept_ || !kept_->fits(viewport))) {
    kept_ = std::make_unique<Kept>(viewport.width, viewport.height);
  }

  lastDamage_.clear();
  const std::vector<Rect> changed =
      whole ? std::vector{Rect{{}, frame_.points}} : damage::find(last_, frame_);
  for (const Rect& points : changed) {
    const Viewport pixels = damage::toPixels(frame_, points);
    if (pixels.width > 0 && pixels.height > 0) lastDamage_.push_back(pixels);
  }
  drawDamage(whole);

  // A kept picture is shown whole; a kept back buffer by what changed in it, if not whole.
  windowDamage_.clear();
  // Damage is counted from the picture's corner, so the viewport's offset is added: with the
  // viewport at x = 100, damage at 20 lies at 120 in the window.
  if (!kept_ && !whole) {
    for (const Viewport& pixels : lastDamage_) {
      windowDamage_.push_back(
          {viewport.x + pixels.x, viewport.y + pixels.y, pixels.width, pixels.height});
    }
  }
  // Only now may the frames change places, as `drawDamage` reads `frame_`, while `showKept` needs
  // the new `shownIn_` and `last_`.
  std::swap(last_, frame_);
  shownIn_ = viewport;
  // Leaving here keeps `redrawAll_` set, so a request to redraw outlives a frame that drew
  // nothing.
  if (lastDamage_.empty()) return false;
  if (kept_) showKept();
  redrawAll_ = false;
  return true;
}

// Into the kept picture, which is the viewport's size, or into the back buffer, which has the bars
// around it.
void Renderer::drawDamage(bool whole) {
  if (lastDamage_.empty()) return;
  const Viewport viewport = frame_.viewport;
  const Viewport canvas = kept_ ? Viewport{0, 0, viewport.width, viewport.height} : viewport;
  // The binding ends with this function, so that `showKept` afterwards draws into the window
  // again.
  std::optional<Binding> into;
  if (kept_) into.emplace(kept_->buffer);
  // The bars too, which nothing draws over.
  if (!kept_ && whole) clearToBlack();
  glViewport(canvas.x, canvas.y, canvas.width, canvas.height);
  glEnable(GL_SCISSOR_TEST);
  drawCalls_ = 0;
  // Points per pixel, to turn damage back into points: with 1280 points across 640 pixels, a
  // rectangle from pixel 10 starts at point 20.
  const float across = frame_.points.width / static_cast<float>(viewport.width);
  const float up = frame_.points.height / static_cast<float>(viewport.height);
  for (const Viewport& pixels : lastDamage_) {
    glScissor(canvas.x + pixels.x, canvas.y + pixels.y, pixels.width, pixels.height);
    clearToBlack();
    const Vec2 corner{static_cast<float>(pixels.x) * across, static_cast<float>(pixels.y) * up};
    const Size size{static_cast<float>(pixels.width) * across,
                    static_cast<float>(pixels.height) * up};
    replay(frame_, Rect{corner, size});
  }
  glDisable(GL_SCISSOR_TEST);
}

// Entries that lie wholly outside `only` are left out, as they would draw nothing in it.
void Renderer::replay(const Frame& frame, const std::optional<Rect>& only) {
  drawing_ = &frame;
  int clipDepth = 0;
  // Call this only with nothing queued, since waiting vertices would be drawn under the new test;
  // `endStencilPass` has flushed them each time the depth changes.
  const auto useClipDepth = [&] {
    clipDepth > 0 ? glEnable(GL_STENCIL_TEST) : glDisable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, clipDepth, ~0u);
  };
  useClipDepth();
  for (const Entry& entry : frame.entries) {
    switch (entry.step) {
      case Step::Quad:
      case Step::Stencil: {
        // Only quads are skipped. The clip steps run for every rectangle, or the depth would no
        // longer match the stencil.
        if (!only || (entry.reach && damage::overlaps(*entry.reach, *only))) queue(entry);
        break;
      }
      // Raising only pixels equal to the depth counts overlapping stencil quads once: at depth 0
      // the first turns a pixel from 0 to 1, and the next finds 1 and leaves it.
      case Step::BeginClip: beginStencilPass(clipDepth, GL_INCR); break;
      case Step::ClipContent:
        endStencilPass();
        ++clipDepth;
        useClipDepth();
        break;
      case Step::EndClip:
        // The reverse at depth 1: pixels at 1 go back to 0, and those the stencil never covered
        // stay at 0, though the quad lies over them.
        beginStencilPass(clipDepth, GL_DECR);
        queue(entry);
        endStencilPass();
        --clipDepth;
        useClipDepth();
        break;
    }
  }
  // The last batch must go out while `drawing_` is set, as `useMaterial` reads the projection and
  // time from it.
  flush();
  drawing_ = nullptr;
}

void Renderer::queue(const Entry& entry) {
  if (entry.material != material_) flush();
  material_ = entry.material;
  const auto& [lowerLeft, lowerRight, upperLeft, upperRight] = entry.corners;
  // One corner speaks for all four, which share a colour. A single translucent quad makes the
  // whole batch blend.
  batchIsOpaque_ = batchIsOpaque_ && lowerLeft.color.a == Opaque;
  vertices_.insert(vertices_.end(),
                   {lowerLeft, lowerRight, upperLeft, upperLeft, lowerRight, upperRight});
}

// The program must be in use before its uniforms are set. GL ignores a location of -1, so a
// program need not declare all of these.
void Renderer::useMaterial() const {
  const Program& program = material_.program ? *material_.program->getProgram() : *plainProgram_;
  const auto uniform = [&](const char* name) {
    return Uniform(program.getUniformLocation(name), 0);
  };
  glUseProgram(program.getGLName());
  uniform(shader::Projection)
      .set(glm::ortho(0.f, drawing_->points.width, 0.f, drawing_->points.height));
  uniform(shader::Time).set(glm::vec4(0.1f, 1, 2, 4) * drawing_->secondsRun);
  uniform(shader::Sampler).set(*material_.texture);
  if (material_.program) material_.program->applyUniforms();

  // Software GL fills the background much faster when it need not read what lies below.
  const bool covers = batchIsOpaque_ && material_.texture->isOpaque() && !material_.program &&
                      material_.blend == Blend::Normal;
  covers ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
  // The source factor is GL_ONE because colours already carry their alpha; GL_SRC_ALPHA would
  // apply it twice.
  glBlendFunc(GL_ONE, material_.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::flush() {
  if (vertices_.empty()) return;
  useMaterial();
  const Vertex& first = vertices_.front();
  constexpr GLsizei Stride = sizeof(Vertex);
  // The pointers lead straight into `vertices_`, which must stay unchanged until `glDrawArrays`
  // has read it. GL fills in z = 0 and w = 1 for the two-part position.
  glVertexAttribPointer(shader::PositionSlot, 2, GL_FLOAT, GL_FALSE, Stride, &first.position);
  glVertexAttribPointer(shader::TexCoordSlot, 2, GL_FLOAT, GL_FALSE, Stride, &first.texCoord);
  glVertexAttribPointer(shader::ColorSlot, 4, GL_UNSIGNED_BYTE, GL_TRUE, Stride, &first.color);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  ++drawCalls_;
  vertices_.clear();
  batchIsOpaque_ = true;
  // What the material named may be gone by the next frame.
  material_ = {};
}

void Renderer::beginStencilPass(int equalTo, unsigned operation) {
  // What is waiting belongs to the state before the pass, so it is drawn before anything changes.
  flush();
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_EQUAL, equalTo, ~0u);
  glStencilOp(GL_KEEP, GL_KEEP, operation);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
}

void Renderer::endStencilPass() {
  // The stencil's own quads must go out while colour is still masked, or they would show.
  flush();
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

// Into the back buffer, between black bars.
void Renderer::showKept() {
  clearToBlack();
  glViewport(shownIn_.x, shownIn_.y, shownIn_.width, shownIn_.height);
  const Frame whole{.viewport = shownIn_, .points = last_.points};
  drawing_ = &whole;
  // The batch goes round `queue`, so the material is set by hand. GL drew this texture itself,
  // bottom row first, so one unit corner serves as position and texture coordinate without a flip.
  material_ = {kept_->texture};
  const auto corner = [&](Vec2 at) { return Vertex{whole.points.at(at), at, colors::White}; };
  vertices_ = {corner({0, 0}), corner({1, 0}), corner({0, 1}),
               corner({0, 1}), corner({1, 0}), corner({1, 1})};
  // Copying the picture is not counted among the frame's draw calls.
  const unsigned drawCalls = drawCalls_;
  flush();
  drawCalls_ = drawCalls;
  drawing_ = nullptr;
}

void Renderer::finish() { glFinish(); }

Image Renderer::renderToImage(Node& root, Size points, int width, int height) {
  // The window's frame is set aside while `root` records into an empty one, and put back before
  // any drawing, so a frame already begun keeps its entries.
  Frame outer = std::exchange(frame_, Frame{.viewport = {0, 0, width, height}, .points = points});
  root.visit(*this, {});
  const Frame picture = std::exchange(frame_, std::move(outer));

  const Ptr<Texture> texture = make<Texture>(Image(width, height));
  const FrameBuffer buffer(*texture);
  // Declared after `buffer`, so the earlier target is bound again before the buffer is deleted.
  // The viewport is not put back; `drawDamage` and `showKept` each set their own.
  const Binding into(buffer);
  glViewport(0, 0, width, height);
  clearToBlack();
  const unsigned drawCalls = drawCalls_;
  replay(picture, std::nullopt);
  drawCalls_ = drawCalls;
  return readBound(picture.viewport);
}

Image Renderer::readPixels() {
  // Before a first frame has ended there is nothing to read, so a fresh image of the current
  // frame's size is returned.
  if (shownIn_ == Viewport{}) return Image(frame_.viewport.width, frame_.viewport.height);
  if (!kept_) return readBound(shownIn_);
  const Binding from(kept_->buffer);
  return readBound({0, 0, shownIn_.width, shownIn_.height});
}

}  // namespace stage
