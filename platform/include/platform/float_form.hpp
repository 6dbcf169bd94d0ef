#pragma once

#include <string>

namespace platform {

// Appends the default form of a 64-bit float to `out`: the fewest significant digits that
// read back to the same value (of those, the nearest to it), in exponent form, 1e-05 or
// 1.234567e+06, when the decimal exponent is below -4 or at least 6, and in plain form,
// 0.0001 or 123456, otherwise. Negative zero is -0; the infinities and every NaN are
// "+Inf", "-Inf" and "NaN".
void append_float_form(std::string& out, double value);

}  // namespace platform
