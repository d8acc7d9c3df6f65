/*
 * Holds a user message as a list of pieces, each a catalogue context, an English source text and
 * its values. The += operator joins piece lists, and english() fills each piece with fillValues
 * and concatenates the results in order.
 */
#include "UserText.h"

namespace cw {

UserText::UserText(const char* context, const char* source, std::vector<std::string> values)
    : m_Pieces{Piece{context, source, std::move(values)}}
{
}

UserText& UserText::operator+=(const UserText& more)
{
    m_Pieces.insert(m_Pieces.end(), more.m_Pieces.begin(), more.m_Pieces.end());
    return *this;
}

std::string UserText::english() const
{
    std::string text;
    for (const Piece& piece : m_Pieces)
        text += fillValues(piece.source, piece.values);
    return text;
}

std::string fillValues(const std::string& text, const std::vector<std::string>& values)
{
    std::string filled;
    filled.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const bool mark = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        // A non-mark gets the index values.size(), so it fails the test below and the character is
        // copied. For example, "%3" with two values also gets index 2, so it stays as written,
        // while "%2" gives the second value and skips the digit.
        const size_t index = mark ? size_t(text[i + 1] - '1') : values.size();
        if (index < values.size()) {
            filled += values[index];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

}  // namespace cw
