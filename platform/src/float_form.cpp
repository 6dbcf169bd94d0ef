#include "platform/float_form.hpp"

#include <charconv>
#include <cmath>

namespace platform {

void append_float_form(std::string& out, double value) {
  // The library spells these inf, -inf and nan, the last with a sign that a NaN's form
  // does not show.
  if (std::isnan(value)) {
    out.append("NaN");
    return;
  }
  if (std::isinf(value)) {
    out.append(value < 0 ? "-Inf" : "+Inf");
    return;
  }
  // The general format with no precision gives the shortest round-trip digits laid out as
  // %g lays them out at its default precision: exponent form exactly when the exponent is
  // below -4 or at least 6. The overload without a format would pick whichever form is
  // shorter instead (1e-04 for 0.0001).
  char text[32];  // the longest form, -2.2250738585072014e-308, takes 24
  const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general).ptr;
  out.append(text, end);
}

}  // namespace platform
