#pragma once
// What the tests of the factory-block windows (RK128x1, WD64S1, GZ) expect of a write: the
// bytes a typed value gives its field, and the packet an untouched form sends.
#include <AdvancedCodec.h>

#include <algorithm>
#include <vector>

// The field's bytes in a packet after the typed text was written; empty when it is refused.
inline std::vector<uint8_t> writtenFieldBytes(const cw::dialogs::AdvancedField& field, const QString& text)
{
    cw::dialogs::Packet p{};
    const auto raw = cw::dialogs::parseField(field, text);
    if (!raw)
        return {};
    cw::dialogs::encodeField(field, *raw, p.data());
    const size_t width = field.kind == cw::dialogs::FieldKind::Byte ? 1 : 2;
    return std::vector<uint8_t>(p.begin() + field.configOffset, p.begin() + field.configOffset + width);
}

// The device packet with header, the advanced marker at 160-167 and tail.
template <class Bytes>
Bytes framedWithMarker(Bytes p)
{
    const uint8_t header[8] = {0xAA, 0x00, 0xFF, 0x11, 0x22, 0x22, 0xAA, 0xAA};
    std::copy(header, header + 8, p.begin());
    std::copy(cw::dialogs::kAdvancedParamMarker.begin(), cw::dialogs::kAdvancedParamMarker.end(),
              p.begin() + cw::dialogs::factoryParams::kMarkerOffset);
    p[1204] = 0x0F, p[1205] = 0xF0;
    return p;
}
