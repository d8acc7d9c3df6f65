#include "ProfileIni.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <fstream>
#include <optional>

namespace cw {
namespace {

std::string trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool equalNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<std::string> findValue(const std::string& file, const std::string& section, const std::string& key)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    bool inSection = false;
    std::string line;
    while (std::getline(in, line)) {
        const std::string text = trim(line);
        if (text.empty() || text[0] == ';')
            continue;
        if (text[0] == '[') {
            const auto close = text.find(']');
            inSection = close != std::string::npos && equalNoCase(trim(text.substr(1, close - 1)), section);
            continue;
        }
        if (!inSection)
            continue;
        const auto equals = text.find('=');
        if (equals == std::string::npos)
            continue;
        if (equalNoCase(trim(text.substr(0, equals)), key))
            return trim(text.substr(equals + 1));
    }
    return std::nullopt;
}

}  // namespace

std::string profileString(const std::string& file, const std::string& section, const std::string& key,
                          const std::string& defaultValue, size_t maxLength)
{
    std::string value = findValue(file, section, key).value_or(defaultValue);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    if (maxLength > 0 && value.size() > maxLength - 1)
        value.resize(maxLength - 1);
    return value;
}

int profileInt(const std::string& file, const std::string& section, const std::string& key, int defaultValue)
{
    const auto value = findValue(file, section, key);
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
