// Length-prefixed text of the element tables: a length byte, then up to N
// Mazovia characters, the bytes behind the text all 0.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/mazovia.h"

template <std::size_t N>
struct PString {
  static_assert(N <= 255);
  std::uint8_t Length = 0;
  std::array<char, N> Chars{};

  constexpr std::string_view Text() const { return {Chars.data(), Length}; }
  constexpr bool Empty() const { return Length == 0; }

  friend constexpr bool operator==(const PString&, const PString&) = default;
};
static_assert(sizeof(PString<3>) == 4 && sizeof(PString<82>) == 83 && alignof(PString<15>) == 1);

namespace pstring {

// Reached only in constant evaluation when a text is longer than its
// field; being non-constexpr, it stops the build.
void TextLongerThanItsField();

// A UTF-8 text as a PString of N Mazovia bytes, made while compiling; a
// character outside the code page or a text too long fails the build.
template <std::size_t N>
consteval PString<N> FromUtf8(const char* utf8) {
  PString<N> out;
  std::size_t n = std::char_traits<char>::length(utf8);
  std::size_t count = 0;
  for (std::size_t i = 0; i < n;) {
    int b = mazovia::FromUnicode(mazovia::DecodeUtf8(utf8, n, i));
    if (b < 0) mazovia::NotInMazoviaCodePage();
    if (count == N) TextLongerThanItsField();
    out.Chars[count++] = static_cast<char>(static_cast<unsigned char>(b));
  }
  out.Length = static_cast<std::uint8_t>(count);
  return out;
}

}  // namespace pstring
