// The one routine that turns numbers into text for the graphics screen.
#pragma once

#include <cstdint>
#include <string>

#include "data/real48.h"

// The shortest text of value with at most `decimals` digits after the point:
// no blanks, no trailing zeros after the point, no point without digits
// ("26", "1.0079", "-259.14", "0.13" for 0.125 with 2). Made by a
// fixed-point conversion over the 6-byte arithmetic, which keeps at most 12
// significant digits and rounds half up; at most 11 decimals are honoured.
std::string FormatReal(Real48 value, std::uint8_t decimals);

namespace format_real {

// The 6-byte arithmetic, each result rounded to the nearest 40-bit mantissa
// with a half rounding up (exposed for the tests).
Real48 Multiply(Real48 a, Real48 b);
Real48 Divide(Real48 a, Real48 b);
// 10^n for 0 <= n <= 38 as the conversion makes it: the table of 10^0, 10^4,
// .., 10^36 times 10 up to three times.
Real48 PowerOfTen(int n);
// The fixed-point text before trimming: right-aligned in 20 characters, or
// longer when it does not fit.
std::string FixedPoint(Real48 value, std::uint8_t decimals);

}  // namespace format_real
