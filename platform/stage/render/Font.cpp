/*
 * Measures text in ems with HarfBuzz and inks it with SDL_ttf, both from the same bytes of a font
 * file. Fonts are shared by file name through `Font::named`, and a character that a font lacks is
 * sought in the fallback font. Measuring remembers advances and kerning per font; drawing splits a
 * line into runs of one face and places them by those same measures. The caches change inside
 * const methods without a lock, so one font must not be used from two threads at once.
 */
#include "platform/stage/render/Font.hpp"

#include <SDL_ttf.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <limits>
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
    // Members are destroyed after the destructor's body, so without this the fonts would be closed
    // after `TTF_Quit`.
    fonts.clear();
    TTF_Quit();
  }

  // A map does not move its elements, so the references that `named` gives out stay valid as more
  // fonts are added.
  std::map<std::string, Font> fonts;
};

// Latin with its accents, Vietnamese among them, lies below this.
constexpr char32_t CommonCodes = 0x2000;
// Of those, the first met that the table of pairs has room for.
constexpr std::size_t PairSlots = 256;
// Kerning may be negative or 0, so no ordinary number could mark a pair not yet looked up.
constexpr float Unknown = std::numeric_limits<float>::quiet_NaN();

}  // namespace

char32_t takeCharacter(std::string_view& text) {
  std::size_t length = 1;
  while (length < text.size() && isContinuationByte(text[length])) ++length;
  const auto lead = static_cast<unsigned char>(text.front());
  // The mask drops the bits of the lead byte that tell the length. For the bytes C3 A9 it is 1F,
  // which leaves 3; then 3 << 6 | 29 in hex gives E9, the code of é. The cap of 7 bounds the shift
  // for malformed text, of which at least one byte is still taken, so that callers' loops end.
  char32_t code = length == 1 ? lead : lead & (0x7Fu >> std::min<std::size_t>(length, 7));
  for (const char byte : text.substr(1, length - 1)) code = code << 6 | (byte & 0x3F);
  text.remove_prefix(length);
  return code;
}

// One font file, opened twice so that drawing at many sizes does not upset measuring, and once
// more to measure the room that each character takes as the drawing's shaping sets it.
class Font::Face {
public:
  explicit Face(std::string bytes) : bytes_(std::move(bytes)) {}

  bool isOpen() const { return measuring_ && drawing_ && shaping_; }
  bool has(char32_t code) const { return TTF_GlyphIsProvided32(measuring_.get(), code) != 0; }
  float ascent() const { return inEms(TTF_FontAscent(measuring_.get())); }
  float lineHeight() const { return inEms(TTF_FontHeight(measuring_.get())); }

  // A character that the font lacks takes the room of the sign that stands for it.
  float advance(char32_t code) const {
    hb_codepoint_t glyph = 0;
    hb_font_get_nominal_glyph(shaping_.get(), code, &glyph);
    return fromUnits(hb_font_get_glyph_h_advance(shaping_.get(), glyph));
  }

  // The two shaped as a line of their own is drawn, less their advances.
  float kerning(char32_t left, char32_t right) const {
    hb_buffer_t* buffer = pair_.get();
    // Clearing forgets the direction too, so it is set again for each pair.
    hb_buffer_clear_contents(buffer);
    const std::uint32_t codes[] = {left, right};
    hb_buffer_add_utf32(buffer, codes, 2, 0, 2);
    // Left to right and in no script in particular, as the drawing sets every line.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_shape(shaping_.get(), buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_position_t* glyphs = hb_buffer_get_glyph_positions(buffer, &count);
    hb_position_t width = 0;
    // Shaping may join two characters into one glyph, so all that came out is summed. If the pair
    // takes 1.0 em and the advances are 0.6 and 0.5, the kerning is -0.1.
    for (unsigned i = 0; i < count; ++i) width += glyphs[i].x_advance;
    return fromUnits(width) - advance(left) - advance(right);
  }

  void draw(Coverage& onto, const std::string& text, float pixelsPerEm, int outline, int left,
            int baseline) const {
    TTF_Font* font = drawing_.get();
    // At 12.3 pixels an em this is 98.4, so 98 points, or 12.25 pixels. SDL_ttf gets at least 1
    // point.
    const int points = std::max(static_cast<int>(std::lround(pixelsPerEm * PointsPerPixel)), 1);
    TTF_SetFontSizeDPI(font, points, DrawingDotsPerInch, DrawingDotsPerInch);
    TTF_SetFontOutline(font, 0);
    // Read with the outline off, so that the outline enters `top` once. With baseline 20, descent
    // 5, outline 2 and a picture 30 high, `top` is -3, and the first three rows are skipped as
    // outside.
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
        // The larger value stays, so a run or outline that overlaps earlier ink does not thin it.
        ink = std::max(ink, alpha);
      }
    }
  }

private:
  using Handle = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;
  using Shaping = std::unique_ptr<hb_font_t, void (*)(hb_font_t*)>;

  static float inEms(int pixels) { return static_cast<float>(pixels) / MeasuringSize; }
  float fromUnits(hb_position_t units) const { return static_cast<float>(units) / unitsPerEm_; }

  // In the font's own units, which measure without rounding.
  Shaping openShaping() const {
    hb_blob_t* blob = hb_blob_create(bytes_.data(), static_cast<unsigned>(bytes_.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    // This drops just our own reference; the face keeps the blob, as the font below keeps the
    // face.
    hb_blob_destroy(blob);
    // HarfBuzz gives an empty face, not null, for bytes that are no font, so the count of glyphs
    // decides.
    Shaping font(hb_face_get_glyph_count(face) > 0 ? hb_font_create(face) : nullptr,
                 hb_font_destroy);
    hb_face_destroy(face);
    return font;
  }

  Handle open(int hinting) const {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    // The 1 hands the stream to SDL_ttf, which closes it, even when opening fails.
    Handle font(TTF_OpenFontRW(stream, 1, MeasuringSize), TTF_CloseFont);
    if (font) TTF_SetFontHinting(font.get(), hinting);
    return font;
  }

  // The fonts below read these bytes in place, so the string must not change while they are open.
  // It has to be declared before them: members are set up in this order and destroyed in reverse.
  std::string bytes_;
  Handle measuring_ = open(TTF_HINTING_NONE);
  Handle drawing_ = open(TTF_HINTING_LIGHT_SUBPIXEL);
  Shaping shaping_ = openShaping();
  float unitsPerEm_ =
      shaping_ ? static_cast<float>(hb_face_get_upem(hb_font_get_face(shaping_.get()))) : 1;
  std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> pair_{hb_buffer_create(), hb_buffer_destroy};
};

struct Font::Run {
  const Face* face;
  std::string text;
};

Font& Font::named(const std::string& name) {
  const std::string& file = name.empty() || !files().exists(name) ? GameFont : name;
  // A font is built just when its key is new. One that fails to load stays in the map too, so its
  // file is not read again.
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

// `face_` must not be null here; the callers check it first.
const Font::Face* Font::faceFor(char32_t code) const {
  return face_->has(code) ? face_.get() : named(FallbackFont).face_.get();
}

std::vector<Font::Run> Font::splitIntoRuns(std::string_view line) const {
  std::vector<Run> runs;
  while (face_ && !line.empty()) {
    // `takeCharacter` moves the front of `line`, so the bytes from `start` to the new front are
    // that character's.
    const char* start = line.data();
    const Face* face = faceFor(takeCharacter(line));
    if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
    runs.back().text.append(start, line.data());
  }
  return runs;
}

float Font::measure(std::string_view line) const {
  if (line.empty()) return 0;
  char32_t previous = takeCharacter(line);
  float width = advance(previous);
  while (!line.empty()) {
    const char32_t code = takeCharacter(line);
    // For two characters with advances of 0.6 and kerning of -0.1, the width is 0.6 - 0.1 + 0.6 =
    // 1.1.
    width += kerning(previous, code) + advance(code);
    previous = code;
  }
  return width;
}

float Font::advance(char32_t code) const {
  if (!face_) return 0;
  float* known = nullptr;
  if (code < CommonCodes) {
    // Made at the first use, so a font that never measures does without these 8192 floats.
    if (advances_.empty()) advances_.assign(CommonCodes, -1);
    known = &advances_[code];
  } else {
    known = &rareAdvances_.try_emplace(code, -1.0f).first->second;
  }
  if (*known < 0) {
    const Face* face = faceFor(code);
    *known = face ? face->advance(code) : 0;
  }
  return *known;
}

float Font::kerning(char32_t left, char32_t right) const {
  if (!face_) return 0;
  float* known = nullptr;
  if (left < CommonCodes && right < CommonCodes) {
    if (pairSlots_.empty()) pairSlots_.assign(CommonCodes, 0);
    const auto slotOf = [&](char32_t code) -> std::size_t {
      std::uint8_t& slot = pairSlots_[code];
      // Slots are dealt from 1 to 255 in the order that characters are met, which fits a byte; 0
      // means none. Once they run out, pairs with a new character go to the map.
      if (slot == 0 && slotsTaken_ + 1u < PairSlots) slot = ++slotsTaken_;
      return slot;
    };
    const std::size_t first = slotOf(left);
    const std::size_t second = slotOf(right);
    if (first != 0 && second != 0) {
      if (commonPairs_.empty()) commonPairs_.assign(PairSlots * PairSlots, Unknown);
      // If the first two characters met are A and V, they have slots 1 and 2, and the pair lies at
      // 1 * 256 + 2 = 258.
      known = &commonPairs_[first * PairSlots + second];
    }
  }
  if (!known) {
    // The left code fills the upper half, so that a pair and its reverse have different keys.
    const std::uint64_t pair = std::uint64_t{left} << 32 | right;
    known = &rarePairs_.try_emplace(pair, Unknown).first->second;
  }
  // A result of 0 is kept as well, so pairs without kerning are not shaped again.
  if (std::isnan(*known)) {
    const Face* face = faceFor(left);
    *known = face && face == faceFor(right) ? face->kerning(left, right) : 0;
  }
  return *known;
}

void Font::draw(Coverage& onto, std::string_view line, float pixelsPerEm, int outline, int left,
                int baseline) const {
  // Each run starts where the line's measure puts it.
  auto pen = static_cast<float>(left);
  for (const Run& run : splitIntoRuns(line)) {
    run.face->draw(onto, run.text, pixelsPerEm, outline, static_cast<int>(std::lround(pen)),
                   baseline);
    // Kerning between different faces is 0, so the runs add up to the line's measure. From 10, a
    // run of 2.3 ems at 16 pixels moves the pen to 46.8, and the next starts at 47; the pen itself
    // is not rounded, so errors do not build up.
    pen += measure(run.text) * pixelsPerEm;
  }
}

}  // namespace stage
