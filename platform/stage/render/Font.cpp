#include "platform/stage/render/Font.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/stage/core/Log.hpp"
#include "platform/stage/core/Shared.hpp"
#include "platform/stage/io/FileUtils.hpp"

namespace stage {
namespace {

const std::string GameFont = "RobotoCondensed-Bold.ttf";
const std::string FallbackFont = "DejaVuSans.ttf";

// Large enough that rounding to whole pixels does not show in the measures.
constexpr int MeasuringSize = 512;
// SDL_ttf takes whole point sizes; at this resolution a point is an eighth of a pixel.
constexpr unsigned DrawingDotsPerInch = 9;
constexpr float PointsPerPixel = 72.0f / DrawingDotsPerInch;

struct FontLibrary {
  FontLibrary() { TTF_Init(); }
  ~FontLibrary() {
    fonts.clear();
    TTF_Quit();
  }

  std::map<std::string, Font> fonts;
};

// Latin with its accents, Vietnamese among them, lies below this.
constexpr char32_t CommonCodes = 0x2000;

}  // namespace

char32_t takeCharacter(std::string_view& text) {
  std::size_t length = 1;
  while (length < text.size() && isContinuationByte(text[length])) ++length;
  const auto lead = static_cast<unsigned char>(text.front());
  char32_t code = length == 1 ? lead : lead & (0x7Fu >> std::min<std::size_t>(length, 7));
  for (const char byte : text.substr(1, length - 1)) code = code << 6 | (byte & 0x3F);
  text.remove_prefix(length);
  return code;
}

// One font file, opened twice so that drawing at many sizes does not upset measuring.
class Font::Face {
public:
  explicit Face(std::string bytes) : bytes_(std::move(bytes)) {}

  bool isOpen() const { return measuring_ && drawing_; }
  bool has(char32_t code) const { return TTF_GlyphIsProvided32(measuring_.get(), code) != 0; }
  float ascent() const { return inEms(TTF_FontAscent(measuring_.get())); }
  float lineHeight() const { return inEms(TTF_FontHeight(measuring_.get())); }

  float measure(const std::string& text) const {
    int width = 0;
    TTF_SizeUTF8(measuring_.get(), text.c_str(), &width, nullptr);
    return inEms(width);
  }

  float advance(char32_t code) const {
    int advance = 0;
    TTF_GlyphMetrics32(measuring_.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
    return inEms(advance);
  }

  void draw(Coverage& onto, const std::string& text, float pixelsPerEm, int outline, int left,
            int baseline) const {
    TTF_Font* font = drawing_.get();
    const int points = std::max(static_cast<int>(std::lround(pixelsPerEm * PointsPerPixel)), 1);
    TTF_SetFontSizeDPI(font, points, DrawingDotsPerInch, DrawingDotsPerInch);
    TTF_SetFontOutline(font, 0);
    const int descent = TTF_FontHeight(font) - TTF_FontAscent(font);
    TTF_SetFontOutline(font, outline);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(
        TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
    if (!picture) return;

    // Stacked Vietnamese accents make the picture taller, so the baseline is found from below.
    const int top = baseline + descent + outline - picture->h;
    for (int y = 0; y < picture->h; ++y) {
      const auto* row = static_cast<const std::uint32_t*>(picture->pixels) + y * picture->pitch / 4;
      for (int x = 0; x < picture->w; ++x) {
        const auto alpha = static_cast<std::uint8_t>(row[x] >> 24);
        if (alpha == 0 || !onto.holds(left - outline + x, top + y)) continue;
        std::uint8_t& ink = onto.at(left - outline + x, top + y);
        ink = std::max(ink, alpha);
      }
    }
  }

private:
  using Handle = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;

  static float inEms(int pixels) { return static_cast<float>(pixels) / MeasuringSize; }

  Handle open(int hinting) const {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    Handle font(TTF_OpenFontRW(stream, 1, MeasuringSize), TTF_CloseFont);
    if (font) TTF_SetFontHinting(font.get(), hinting);
    return font;
  }

  std::string bytes_;
  Handle measuring_ = open(TTF_HINTING_NONE);
  Handle drawing_ = open(TTF_HINTING_LIGHT_SUBPIXEL);
};

struct Font::Run {
  const Face* face;
  std::string text;
};

Font& Font::named(const std::string& name) {
  const std::string& file = name.empty() || !files().exists(name) ? GameFont : name;
  return shared<FontLibrary>().fonts.try_emplace(file, file).first->second;
}

Font::Font(const std::string& file) : face_(std::make_unique<Face>(files().read(file))) {
  if (face_->isOpen()) return;
  log(LogLevel::Error, "font", "cannot load ", file);
  face_.reset();
}

Font::~Font() = default;

std::vector<std::string> Font::builtInFiles() { return {GameFont, FallbackFont}; }

float Font::getAscent() const { return face_ ? face_->ascent() : 1; }

float Font::getLineHeight() const { return face_ ? face_->lineHeight() : 1; }

std::vector<Font::Run> Font::splitIntoRuns(std::string_view line) const {
  std::vector<Run> runs;
  while (face_ && !line.empty()) {
    const char* start = line.data();
    const char32_t code = takeCharacter(line);
    const Face* fallback = face_->has(code) ? nullptr : named(FallbackFont).face_.get();
    const Face* face = fallback ? fallback : face_.get();
    if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
    runs.back().text.append(start, line.data());
  }
  return runs;
}

float Font::measure(std::string_view line) const {
  float width = 0;
  while (!line.empty()) width += advance(takeCharacter(line));
  return width;
}

float Font::advance(char32_t code) const {
  if (!face_) return 0;
  float* known = nullptr;
  if (code < CommonCodes) {
    if (advances_.empty()) advances_.assign(CommonCodes, -1);
    known = &advances_[code];
  } else {
    known = &rareAdvances_.try_emplace(code, -1.0f).first->second;
  }
  if (*known < 0) {
    const Face* face = face_->has(code) ? face_.get() : named(FallbackFont).face_.get();
    *known = face ? face->advance(code) : 0;
  }
  return *known;
}

void Font::draw(Coverage& onto, std::string_view line, float pixelsPerEm, int outline, int left,
                int baseline) const {
  for (const Run& run : splitIntoRuns(line)) {
    run.face->draw(onto, run.text, pixelsPerEm, outline, left, baseline);
    left += static_cast<int>(std::lround(run.face->measure(run.text) * pixelsPerEm));
  }
}

}  // namespace stage
