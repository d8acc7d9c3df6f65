#pragma once
// A text for the user from code without Qt: source texts marked for the program's
// catalogue, and the values that fill their %1, %2 ... The English text goes to logs,
// consoles and tests; a window shows every piece translated, with the values filled in
// after the translation, so a translation may place them where its language wants them.
#include <string>
#include <vector>

// The mark lupdate looks for (Qt defines it the same way); without Qt it is the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace cw {

class UserText {
public:
    struct Piece {
        const char* context;  // the catalogue context the source text is marked in
        const char* source;   // English, with %1 ... %9 for the values
        std::vector<std::string> values;
    };

    UserText() = default;
    UserText(const char* context, const char* source, std::vector<std::string> values = {});

    // Appends the pieces of another text: a message built from optional parts.
    UserText& operator+=(const UserText& more);

    bool empty() const { return m_Pieces.empty(); }
    const std::vector<Piece>& pieces() const { return m_Pieces; }
    // The source texts with their values filled in.
    std::string english() const;

private:
    std::vector<Piece> m_Pieces;
};

// The text with every %1 ... %9 replaced by that value, in one pass: a value that holds
// "%2" itself is kept as it is, and so is a number without a value.
std::string fillValues(const std::string& text, const std::vector<std::string>& values);

}  // namespace cw
