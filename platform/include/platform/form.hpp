#pragma once

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/float_form.hpp"

namespace platform {

// The default textual form of a value, appended to `out`. Each kind of value has one
// overload of `append_form`; a kind is added by adding its overload here.
//
// A type of a program's own that has no form of its own but stands for a value that has
// one (a named counter that prints as its number, say) declares, beside itself,
//   auto format_as(T value) -> U;
// and prints as the U it gives.

// Integers: decimal digits, a minus sign only before a negative value. Characters and
// booleans are not integers here.
template <class T>
concept integer_operand = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> &&
                          !std::same_as<T, wchar_t> && !std::same_as<T, char8_t> &&
                          !std::same_as<T, char16_t> && !std::same_as<T, char32_t>;

template <integer_operand T>
void append_form(std::string& out, T value) {
  char digits[24];  // the longest 64-bit value, -9223372036854775808, takes 20
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// Booleans: "true" or "false".
inline void append_form(std::string& out, std::same_as<bool> auto value) {
  out.append(value ? "true" : "false");
}

// Texts: their bytes unchanged, no quotes, no escaping.
inline void append_form(std::string& out, std::string_view text) { out.append(text); }

// 64-bit floats: see append_float_form. Only a double itself, so that a character or an
// enumeration is not quietly printed as a float.
inline void append_form(std::string& out, std::same_as<double> auto value) {
  append_float_form(out, value);
}

template <class T>
concept has_format_as = requires(const T& value) { format_as(value); };

template <has_format_as T>
void append_form(std::string& out, const T& value) {
  append_form(out, format_as(value));
}

// Maps: "map[", the entries in the map's own iteration order, each as key, colon and value
// in their own forms, one blank between two, then "]". Declared last so that keys and
// values of every kind above, maps included, find their forms.
template <class T>
concept map_operand = requires(const T& map) {
  typename T::key_type;
  typename T::mapped_type;
  map.begin()->first;
  map.begin()->second;
  map.end();
};

template <map_operand Map>
void append_form(std::string& out, const Map& map) {
  out.append("map[");
  bool first = true;
  for (const auto& [key, value] : map) {
    if (!first) out.push_back(' ');
    first = false;
    append_form(out, key);
    out.push_back(':');
    append_form(out, value);
  }
  out.push_back(']');
}

}  // namespace platform
