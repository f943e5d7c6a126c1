#include "platform/stage/io/ImageHeader.hpp"

namespace stage {
namespace {

constexpr std::string_view PngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view JpegSignature = "\xff\xd8";

// Bytes beyond the end count for nothing.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
  std::uint32_t number = 0;
  for (std::size_t i = at; i < at + size && i < bytes.size(); ++i) {
    number = number << 8 | static_cast<std::uint8_t>(bytes[i]);
  }
  return number;
}

// A chunk is its length, its type, its data and a checksum. The first one holds the size.
std::optional<ImageHeader> readPng(std::string_view chunks) {
  constexpr std::size_t Framing = 12;
  if (chunks.size() < Framing || chunks.substr(4, 4) != "IHDR") return std::nullopt;
  for (std::size_t at = 0; at + Framing <= chunks.size();
       at += Framing + bigEndian(chunks, at, 4)) {
    if (chunks.substr(at + 4, 4) == "IEND") {
      return ImageHeader{ImageHeader::Format::Png, bigEndian(chunks, 8, 4),
                         bigEndian(chunks, 12, 4)};
    }
  }
  return std::nullopt;
}

bool startsFrame(std::uint32_t marker) {
  constexpr std::uint32_t HuffmanTables = 0xc4, ArithmeticTables = 0xcc;
  return (marker & 0xf0) == 0xc0 && marker != HuffmanTables && marker != ArithmeticTables;
}

// Escaped data, padding and restart marks have no length after them.
bool standsAlone(std::uint32_t marker) {
  return marker <= 1 || marker == 0xff || (marker >= 0xd0 && marker <= 0xd8);
}

// Segments are skipped by their length, so that an embedded thumbnail's marks are not mistaken for
// the picture's own.
std::optional<ImageHeader> readJpeg(std::string_view segments) {
  constexpr std::uint32_t EndOfImage = 0xd9;
  std::optional<ImageHeader> header;
  for (std::size_t at = 0; (at = segments.find('\xff', at)) != segments.npos;) {
    const std::uint32_t marker = bigEndian(segments, ++at, 1);
    if (marker == EndOfImage) return header;
    if (standsAlone(marker)) continue;
    if (startsFrame(marker) && !header) {
      header = {ImageHeader::Format::Jpeg, bigEndian(segments, at + 6, 2),
                bigEndian(segments, at + 4, 2)};
    }
    at += 1 + bigEndian(segments, at + 1, 2);
  }
  return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> readImageHeader(std::string_view bytes) {
  if (bytes.starts_with(PngSignature)) return readPng(bytes.substr(PngSignature.size()));
  if (bytes.starts_with(JpegSignature)) return readJpeg(bytes.substr(JpegSignature.size()));
  return std::nullopt;
}

}  // namespace stage
