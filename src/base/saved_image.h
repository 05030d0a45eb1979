// The saved-image layout of GetImage and PutImage, which the picture files
// use too: width - 1 and height - 1 as 16-bit little-endian numbers, then
// for every row the four colour planes (bit 0 .. bit 3 of the colour
// number), each (width + 7) / 8 bytes with the leftmost pixel in the high
// bit, and two spare bytes at the end. The program, the build-time tools
// and the tests all read and write it through this header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace saved_image {

inline constexpr std::size_t kHeaderBytes = 4;
// The header and the two spare bytes: what an image takes beyond its pixels.
inline constexpr std::size_t kOverheadBytes = kHeaderBytes + 2;

// Bytes of one plane of one row.
constexpr std::size_t PlaneBytes(std::size_t width) { return (width + 7) / 8; }

// Bytes of a saved image of width x height pixels, header included.
constexpr std::size_t Size(std::size_t width, std::size_t height) {
  return PlaneBytes(width) * 4 * height + kOverheadBytes;
}

struct Header {
  int width = 0;
  int height = 0;
};

// What the first four bytes say; `bytes` holds at least kHeaderBytes.
constexpr Header ReadHeader(std::span<const std::uint8_t> bytes) {
  return {(bytes[0] | bytes[1] << 8) + 1, (bytes[2] | bytes[3] << 8) + 1};
}

constexpr std::size_t Size(const Header& h) {
  return Size(static_cast<std::size_t>(h.width), static_cast<std::size_t>(h.height));
}

// The header of the image at the front of `bytes`, or nothing when the bytes
// are fewer than it asks for.
constexpr std::optional<Header> Fits(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kOverheadBytes) return std::nullopt;
  const Header h = ReadHeader(bytes);
  if (Size(h) > bytes.size()) return std::nullopt;
  return h;
}

// Writes a width x height image into `out` (at least Size(width, height)
// bytes); colour_at(x, y) gives each pixel's colour number, of which the low
// four bits are kept.
template <class ColourAt>
void Encode(std::span<std::uint8_t> out, int width, int height, ColourAt colour_at) {
  const std::size_t size = Size(static_cast<std::size_t>(width), static_cast<std::size_t>(height));
  for (std::size_t i = 0; i < size; ++i) out[i] = 0;
  out[0] = static_cast<std::uint8_t>((width - 1) & 0xFF);
  out[1] = static_cast<std::uint8_t>((width - 1) >> 8);
  out[2] = static_cast<std::uint8_t>((height - 1) & 0xFF);
  out[3] = static_cast<std::uint8_t>((height - 1) >> 8);
  const std::size_t plane_bytes = PlaneBytes(static_cast<std::size_t>(width));
  std::size_t row = kHeaderBytes;
  for (int y = 0; y < height; ++y, row += 4 * plane_bytes) {
    for (int x = 0; x < width; ++x) {
      const int colour = colour_at(x, y);
      const std::size_t at = row + static_cast<std::size_t>(x / 8);
      const auto bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
      for (std::size_t plane = 0; plane < 4; ++plane) {
        if (colour & (1 << plane)) out[at + plane * plane_bytes] |= bit;
      }
    }
  }
}

// Reads the first `rows` rows of an image whose header `h` the bytes fit
// (see Fits): put(x, y, colour) for every pixel, row by row.
template <class Put>
void Decode(std::span<const std::uint8_t> bytes, const Header& h, int rows, Put put) {
  const std::size_t plane_bytes = PlaneBytes(static_cast<std::size_t>(h.width));
  std::size_t row = kHeaderBytes;
  for (int y = 0; y < rows; ++y, row += 4 * plane_bytes) {
    for (int x = 0; x < h.width; ++x) {
      const std::size_t at = row + static_cast<std::size_t>(x / 8);
      const int bit = 0x80 >> (x % 8);
      int colour = 0;
      for (std::size_t plane = 0; plane < 4; ++plane) {
        if (bytes[at + plane * plane_bytes] & bit) colour |= 1 << plane;
      }
      put(x, y, colour);
    }
  }
}

}  // namespace saved_image
