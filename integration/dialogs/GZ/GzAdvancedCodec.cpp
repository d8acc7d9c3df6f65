/*
 * Accepts a GZ serial number only when every character is ASCII, then leaves length and byte
 * encoding to factoryParams::serialBytes.
 */
#include "GzAdvancedCodec.h"

#include <algorithm>

namespace cw::dialogs::gz {

namespace fp = factoryParams;

std::optional<std::array<uint8_t, fp::kSerialLength>> serialBytes(const QString& text)
{
    // An empty text passes this test, so the shared encoder decides what happens to it.
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    return ascii ? fp::serialBytes(text) : std::nullopt;
}

}  // namespace cw::dialogs::gz
