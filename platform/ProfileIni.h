#pragma once
// INI reading with the semantics of the Windows profile functions that the drivers were
// written against: section and key names compare case-insensitively, the first matching
// key wins, a missing file, section or key gives the caller's default, and the integer
// form reads the leading digits of the value. The file is read once, when the object is
// built, however many keys are asked for afterwards.
#include <optional>
#include <string>
#include <vector>

namespace cw {

class ProfileIni {
public:
    // Reads and parses the file; a missing or unreadable file leaves every key absent. A
    // UTF-8 byte-order mark (editors on Windows write one) is skipped.
    explicit ProfileIni(const std::string& file);

    // Value of [section] key, surrounding blanks and one pair of enclosing quotes removed,
    // cut to maxLength - 1 characters (as the fixed buffer of the original call would);
    // defaultValue when the section or key is missing.
    std::string text(const std::string& section, const std::string& key, const std::string& defaultValue,
                     size_t maxLength = 4096) const;

    // Leading decimal digits of the value (an optional sign first); 0 when the value starts
    // with no digit; defaultValue when the section or key is missing.
    int integer(const std::string& section, const std::string& key, int defaultValue) const;

private:
    struct Entry {
        std::string section;  // lower case
        std::string key;      // lower case
        std::string value;    // blanks around it removed
    };
    std::optional<std::string> find(const std::string& section, const std::string& key) const;

    std::vector<Entry> m_Entries;  // in file order, so the first match wins
};

}  // namespace cw
