#pragma once
// Numbers appended to a text row as an output stream writes them by default, without the
// stream's allocations: the CSV rows of the recorders and of the calibration acquisition.
#include <charconv>
#include <string>

namespace cw {

// Six significant digits in the form of printf's %g, a point whatever the locale.
inline void appendNumber(std::string& out, double value)
{
    char text[32];
    out.append(text, std::to_chars(text, text + sizeof text, value, std::chars_format::general, 6).ptr);
}

template <typename Integer>
void appendInteger(std::string& out, Integer value)
{
    char text[24];
    out.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

}  // namespace cw
