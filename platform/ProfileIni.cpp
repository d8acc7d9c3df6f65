/*
 * Parses an INI file once into a list of section, key and value entries, then answers each lookup
 * by scanning that list in file order. The constructor splits the text into lines and skips blank
 * lines, ';' comments, keys before any section and lines without '='. text() strips one pair of
 * matching quotes and shortens the value. integer() reads an optional sign and the leading digits,
 * saturating at the int range.
 */
#include "ProfileIni.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <fstream>
#include <string_view>

namespace cw {
namespace {

// A view of blanks only gives an empty view; otherwise the span from the first to the last
// non-blank character, so "  a b \r" gives "a b".
std::string_view trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    // The cast to unsigned char keeps tolower's argument in range for bytes above 0x7F.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string readWholeFile(const std::string& file)
{
    // Opening at the end (ate) lets tellg give the size. A missing, empty or unreadable file gives
    // an empty string, and gcount cuts the result to the bytes actually read.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in)
        return {};
    const std::streamoff size = in.tellg();
    if (size <= 0)
        return {};
    std::string content(static_cast<size_t>(size), '\0');
    in.seekg(0);
    in.read(content.data(), size);
    content.resize(static_cast<size_t>(in.gcount()));
    return content;
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

ProfileIni::ProfileIni(const std::string& file)
{
    const std::string content = readWholeFile(file);
    std::string_view rest = content;
    if (rest.substr(0, kUtf8Mark.size()) == kUtf8Mark)
        rest.remove_prefix(kUtf8Mark.size());

    std::optional<std::string> section;  // none before the first section header
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        const std::string_view line = trim(rest.substr(0, end));
        // Consumes the line and its newline; a last line without a newline takes the rest of the
        // text.
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (line.empty() || line[0] == ';')
            continue;
        if (line[0] == '[') {
            const auto close = line.find(']');
            // A header without ']' sets no section, so its keys are skipped until the next valid
            // header; "[ Net ]" gives the section "net".
            section = close == std::string_view::npos ? std::nullopt
                                                      : std::optional(lowerCase(trim(line.substr(1, close - 1))));
            continue;
        }
        const auto equals = line.find('=');
        if (!section || equals == std::string_view::npos)
            continue;
        // Duplicate keys are all kept; find returns the first, being a linear scan from the front.
        m_Entries.push_back({*section, lowerCase(trim(line.substr(0, equals))),
                             std::string(trim(line.substr(equals + 1)))});
    }
}

std::optional<std::string> ProfileIni::find(const std::string& section, const std::string& key) const
{
    const std::string wantedSection = lowerCase(section);
    const std::string wantedKey = lowerCase(key);
    for (const Entry& entry : m_Entries) {
        if (entry.section == wantedSection && entry.key == wantedKey)
            return entry.value;
    }
    return std::nullopt;
}

std::string ProfileIni::text(const std::string& section, const std::string& key, const std::string& defaultValue,
                             size_t maxLength) const
{
    std::string value = find(section, key).value_or(defaultValue);
    // Quotes go only when the first and last characters are the same quote character; a value of
    // one lone quote is kept, as the size check needs two characters.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    // maxLength 0 leaves the value whole; with maxLength 4, "abcdef" becomes "abc".
    if (maxLength > 0 && value.size() > maxLength - 1)
        value.resize(maxLength - 1);
    return value;
}

int ProfileIni::integer(const std::string& section, const std::string& key, int defaultValue) const
{
    const auto value = find(section, key);
    if (!value)
        return defaultValue;
    size_t i = 0;
    const bool negative = i < value->size() && (*value)[i] == '-';
    if (negative || (i < value->size() && (*value)[i] == '+'))
        ++i;
    long long number = 0;
    for (; i < value->size() && std::isdigit(static_cast<unsigned char>((*value)[i])); ++i)
        number = std::min<long long>(number * 10 + ((*value)[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    number = negative ? -number : number;
    return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

}  // namespace cw
