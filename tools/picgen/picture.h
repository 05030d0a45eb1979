// Pictures for the build: reading XPM sources drawn in the 16 standard
// colours, writing them in the program's saved-image layout, and reading
// that layout back (for previews and checks). Header-only so that the
// converter and the tests share one reading of both formats.
#pragma once

#include <array>
#include <cctype>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace picgen {

// The 16 standard EGA/VGA colours as 0xRRGGBB, by colour number.
inline constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// A picture as colour numbers 0..15, row by row.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  int At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Bytes of a saved image of w x h pixels: the 4-byte header, four planes of
// (w + 7) / 8 bytes for every row, and 2 bytes the layout keeps spare.
inline std::size_t SavedSize(int width, int height) {
  return static_cast<std::size_t>((width + 7) / 8) * 4 * static_cast<std::size_t>(height) + 6;
}

namespace detail {

inline int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRRRGGGGBBBB" (as some editors write) to 0xRRGGBB.
inline std::optional<std::uint32_t> ParseHexColour(std::string_view v) {
  if (v.empty() || v[0] != '#') return std::nullopt;
  v.remove_prefix(1);
  if (v.size() != 6 && v.size() != 12) return std::nullopt;
  const std::size_t digits = v.size() / 3;
  std::uint32_t rgb = 0;
  for (std::size_t channel = 0; channel < 3; ++channel) {
    int value = 0;
    for (std::size_t i = 0; i < 2; ++i) {  // the high byte of each channel
      const int d = HexDigit(v[channel * digits + i]);
      if (d < 0) return std::nullopt;
      value = value * 16 + d;
    }
    for (std::size_t i = 2; i < digits; ++i) {
      if (HexDigit(v[channel * digits + i]) < 0) return std::nullopt;
    }
    rgb = rgb << 8 | static_cast<std::uint32_t>(value);
  }
  return rgb;
}

// The quoted strings of an XPM file in order, comments skipped.
inline std::optional<std::vector<std::string>> XpmStrings(std::string_view text, std::string& error) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text.compare(i, 2, "/*") == 0) {
      const std::size_t end = text.find("*/", i + 2);
      if (end == std::string_view::npos) {
        error = "unterminated comment";
        return std::nullopt;
      }
      i = end + 2;
    } else if (text[i] == '"') {
      std::string s;
      ++i;
      while (i < text.size() && text[i] != '"') {
        if (text[i] == '\n') break;
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        s += text[i++];
      }
      if (i >= text.size() || text[i] != '"') {
        error = "unterminated string";
        return std::nullopt;
      }
      ++i;
      out.push_back(std::move(s));
    } else {
      ++i;
    }
  }
  return out;
}

inline std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    const std::size_t start = i;
    while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    if (i > start) words.push_back(s.substr(start, i - start));
  }
  return words;
}

}  // namespace detail

// Reads an XPM 3 image whose colours ("c" key, #RRGGBB) are all from the
// standard palette. On failure returns nothing and says why in `error`.
inline std::optional<Picture> ParseXpm(std::string_view text, std::string& error) {
  const auto strings = detail::XpmStrings(text, error);
  if (!strings) return std::nullopt;
  if (strings->empty()) {
    error = "no XPM values line";
    return std::nullopt;
  }
  const auto values = detail::Words((*strings)[0]);
  if (values.size() < 4) {
    error = "values line needs width, height, colours and characters per pixel";
    return std::nullopt;
  }
  std::array<long, 4> v{};
  for (std::size_t k = 0; k < 4; ++k) {
    const char* end = values[k].data() + values[k].size();
    const auto [ptr, ec] = std::from_chars(values[k].data(), end, v[k]);
    if (ec != std::errc() || ptr != end) {
      error = "values line is not four numbers";
      return std::nullopt;
    }
  }
  const long width = v[0], height = v[1], ncolours = v[2], cpp = v[3];
  if (width < 1 || height < 1 || width > 4096 || height > 4096 || ncolours < 1 || ncolours > 4096 ||
      cpp < 1 || cpp > 4) {
    error = "values line out of range";
    return std::nullopt;
  }
  const auto needed = static_cast<std::size_t>(1 + ncolours + height);
  if (strings->size() < needed) {
    error = "file ends before the last pixel row";
    return std::nullopt;
  }
  const auto key_len = static_cast<std::size_t>(cpp);
  std::vector<std::pair<std::string, int>> keys;
  for (long c = 0; c < ncolours; ++c) {
    const std::string& line = (*strings)[static_cast<std::size_t>(1 + c)];
    if (line.size() < key_len) {
      error = "colour line " + std::to_string(c + 1) + " too short";
      return std::nullopt;
    }
    const std::string key = line.substr(0, key_len);
    const auto words = detail::Words(std::string_view(line).substr(key_len));
    std::optional<std::string_view> value;
    for (std::size_t w = 0; w + 1 < words.size(); ++w) {
      if (words[w] == "c") value = words[w + 1];
    }
    if (!value) {
      error = "colour '" + key + "' has no \"c\" value";
      return std::nullopt;
    }
    const auto rgb = detail::ParseHexColour(*value);
    if (!rgb) {
      error = "colour '" + key + "' is " + std::string(*value) +
              ", not #RRGGBB (transparency and colour names are not used)";
      return std::nullopt;
    }
    int number = -1;
    for (std::size_t p = 0; p < kPalette.size(); ++p) {
      if (kPalette[p] == *rgb) number = static_cast<int>(p);
    }
    if (number < 0) {
      error = "colour '" + key + "' " + std::string(*value) + " is not one of the 16 standard colours";
      return std::nullopt;
    }
    keys.emplace_back(key, number);
  }
  Picture pic;
  pic.width = static_cast<int>(width);
  pic.height = static_cast<int>(height);
  pic.pixels.reserve(static_cast<std::size_t>(width * height));
  for (long y = 0; y < height; ++y) {
    const std::string& row = (*strings)[static_cast<std::size_t>(1 + ncolours + y)];
    if (row.size() != static_cast<std::size_t>(width) * key_len) {
      error = "pixel row " + std::to_string(y + 1) + " has " + std::to_string(row.size()) +
              " characters, expected " + std::to_string(width * cpp);
      return std::nullopt;
    }
    for (long x = 0; x < width; ++x) {
      const std::string_view key = std::string_view(row).substr(static_cast<std::size_t>(x) * key_len, key_len);
      int number = -1;
      for (const auto& [k, n] : keys) {
        if (k == key) number = n;
      }
      if (number < 0) {
        error = "pixel row " + std::to_string(y + 1) + " uses undefined colour '" + std::string(key) + "'";
        return std::nullopt;
      }
      pic.pixels.push_back(static_cast<std::uint8_t>(number));
    }
  }
  return pic;
}

// The picture in the saved-image layout: width - 1 and height - 1 as 16-bit
// little-endian numbers, then for every row planes 0..3 (bit 0 .. bit 3 of
// the colour number), leftmost pixel in the high bit; two zero bytes end it.
inline std::vector<std::uint8_t> EncodeSaved(const Picture& pic) {
  std::vector<std::uint8_t> out(SavedSize(pic.width, pic.height), 0);
  out[0] = static_cast<std::uint8_t>((pic.width - 1) & 0xFF);
  out[1] = static_cast<std::uint8_t>((pic.width - 1) >> 8);
  out[2] = static_cast<std::uint8_t>((pic.height - 1) & 0xFF);
  out[3] = static_cast<std::uint8_t>((pic.height - 1) >> 8);
  const std::size_t plane_bytes = static_cast<std::size_t>((pic.width + 7) / 8);
  for (int y = 0; y < pic.height; ++y) {
    const std::size_t row = 4 + static_cast<std::size_t>(y) * 4 * plane_bytes;
    for (int x = 0; x < pic.width; ++x) {
      const int colour = pic.At(x, y);
      for (std::size_t plane = 0; plane < 4; ++plane) {
        if (colour & (1 << plane)) {
          out[row + plane * plane_bytes + static_cast<std::size_t>(x / 8)] |=
              static_cast<std::uint8_t>(0x80 >> (x % 8));
        }
      }
    }
  }
  return out;
}

// Reads one saved image from the front of `bytes`; nothing when the bytes
// are fewer than its header asks for.
inline std::optional<Picture> DecodeSaved(const std::uint8_t* bytes, std::size_t size) {
  if (size < 6) return std::nullopt;
  Picture pic;
  pic.width = (bytes[0] | bytes[1] << 8) + 1;
  pic.height = (bytes[2] | bytes[3] << 8) + 1;
  if (SavedSize(pic.width, pic.height) > size) return std::nullopt;
  const std::size_t plane_bytes = static_cast<std::size_t>((pic.width + 7) / 8);
  pic.pixels.resize(static_cast<std::size_t>(pic.width) * static_cast<std::size_t>(pic.height));
  for (int y = 0; y < pic.height; ++y) {
    const std::size_t row = 4 + static_cast<std::size_t>(y) * 4 * plane_bytes;
    for (int x = 0; x < pic.width; ++x) {
      int colour = 0;
      for (std::size_t plane = 0; plane < 4; ++plane) {
        if (bytes[row + plane * plane_bytes + static_cast<std::size_t>(x / 8)] & (0x80 >> (x % 8))) {
          colour |= 1 << plane;
        }
      }
      pic.pixels[static_cast<std::size_t>(y * pic.width + x)] = static_cast<std::uint8_t>(colour);
    }
  }
  return pic;
}

}  // namespace picgen
