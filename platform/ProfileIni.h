#pragma once
// INI reading with the semantics of the Windows profile functions that the drivers were
// written against: section and key names compare case-insensitively, the first matching
// key wins, a missing file, section or key gives the caller's default, and the integer
// form reads the leading digits of the value.
#include <string>

namespace cw {

// Value of [section] key in the INI file, surrounding blanks and one pair of enclosing
// quotes removed, cut to maxLength - 1 characters (as the fixed buffer of the original
// call would); defaultValue when the file, section or key is missing.
std::string profileString(const std::string& file, const std::string& section, const std::string& key,
                          const std::string& defaultValue, size_t maxLength = 4096);

// Leading decimal digits of the value (an optional sign first); 0 when the value starts
// with no digit; defaultValue when the file, section or key is missing.
int profileInt(const std::string& file, const std::string& section, const std::string& key, int defaultValue);

}  // namespace cw
