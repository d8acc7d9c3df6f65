/*
 * Maps the RK128x1 group's advanced-parameter fields to their places in the device packet and
 * converts the coded bytes of that window's selections. Each number field is an AdvancedField
 * built by at() from a kind and one offset. The speed helpers convert between combo item text, the
 * rpm and the item number, scaling by three for the triple-rate types that rk128x1Traits picks
 * out. The cell-alarm helpers read the ADC state bits only while the matching switch byte holds
 * the calibration code, and statusWord picks the logged word by lidar type.
 */
#include "Rk128x1AdvancedCodec.h"

#include "Rk128x1SettingsCodec.h"

#include <ByteOrder.h>

#include <iterator>

namespace cw::dialogs::rk128x1 {
namespace {

constexpr uint8_t kUqMode = 2;
constexpr uint8_t kCalibrationMode = 0x99;
constexpr uint8_t kCalibrationMode2 = 0xAA;
constexpr int kTripleRate = 3;

// Puts the one offset into both offset slots of the field, so a field is read from the same bytes
// it is written to.
constexpr AdvancedField at(FieldKind kind, size_t offset)
{
    return {kind, offset, offset};
}

template <size_t N>
std::array<bool, N> cellAlarms(const uint8_t* device, size_t switchOffset, size_t statusOffset)
{
    // Value-initialised, so every cell is false when the switch byte holds anything but the
    // calibration code.
    std::array<bool, N> alarms{};
    if (device[switchOffset] != kCalibrationMode)
        return alarms;
    for (size_t cell = 0; cell < N; ++cell)
        alarms[cell] = (device[statusOffset + cell / 8] >> (cell % 8)) & 1;
    return alarms;
}

}  // namespace

const AdvancedField model = at(FieldKind::Byte, 177);
const AdvancedField morton = at(FieldKind::Angle, 178);
const AdvancedField doubleAngle = at(FieldKind::Angle, 180);
// Six two-byte angles at the even offsets 182 to 192.
const AdvancedField prism[6] = {at(FieldKind::Angle, 182), at(FieldKind::Angle, 184), at(FieldKind::Angle, 186),
                                at(FieldKind::Angle, 188), at(FieldKind::Angle, 190), at(FieldKind::Angle, 192)};
const AdvancedField motorAngle = at(FieldKind::SignedTruncated, 196);
// Twelve two-byte mode fields at the odd offsets 199 to 221.
const AdvancedField motorControl[12] = {at(FieldKind::Mode, 199), at(FieldKind::Mode, 201), at(FieldKind::Mode, 203),
                                        at(FieldKind::Mode, 205), at(FieldKind::Mode, 207), at(FieldKind::Mode, 209),
                                        at(FieldKind::Mode, 211), at(FieldKind::Mode, 213), at(FieldKind::Mode, 215),
                                        at(FieldKind::Mode, 217), at(FieldKind::Mode, 219), at(FieldKind::Mode, 221)};
const AdvancedField s2Baselines[4] = {at(FieldKind::Byte, 228), at(FieldKind::Byte, 229), at(FieldKind::Byte, 230),
                                      at(FieldKind::Byte, 231)};
// The error limits lie far past the angle block, at 1050-1055, two bytes each.
const AdvancedField speedErrors[3] = {at(FieldKind::SignedWord, 1050), at(FieldKind::SignedWord, 1052),
                                      at(FieldKind::SignedWord, 1054)};
const AdvancedField prismVertically = at(FieldKind::Angle, 240);
const AdvancedField prismFace[4] = {at(FieldKind::Angle, 242), at(FieldKind::Angle, 244), at(FieldKind::Angle, 246),
                                    at(FieldKind::Angle, 248)};
// The same places as the first eight entries of motorControl.
const AdvancedField rk256MotorControl[8] = {at(FieldKind::Mode, 199), at(FieldKind::Mode, 201), at(FieldKind::Mode, 203),
                                            at(FieldKind::Mode, 205), at(FieldKind::Mode, 207), at(FieldKind::Mode, 209),
                                            at(FieldKind::Mode, 211), at(FieldKind::Mode, 213)};
// One byte each, 250 to 257, past the ADC state bits the other types keep at 232-235.
const AdvancedField rk256Baselines[8] = {at(FieldKind::Byte, 250), at(FieldKind::Byte, 251), at(FieldKind::Byte, 252),
                                         at(FieldKind::Byte, 253), at(FieldKind::Byte, 254), at(FieldKind::Byte, 255),
                                         at(FieldKind::Byte, 256), at(FieldKind::Byte, 257)};

// Triple-rate types take the settings window's six-item list. The others get eight items from 5 to
// 60 Hz here, where the settings window offers them only four.
QStringList speedItems(int lidarType)
{
    if (rk128x1Traits(lidarType).tripleRate)
        return rk128x1SpeedItems(lidarType);
    QStringList items;
    for (int hz : {5, 10, 20, 25, 30, 40, 50, 60})
        items << QStringLiteral(" %1 HZ").arg(hz);
    return items;
}

// " 20 HZ" writes 1200 rpm; on a triple-rate type " 90 HZ" writes 90 / 3 * 60 = 1800 rpm. A first
// number of zero or below gives -1.
int speedRpm(const QString& itemText, int lidarType)
{
    const int number = firstNumber(itemText);
    if (number <= 0)
        return -1;
    return (rk128x1Traits(lidarType).tripleRate ? number / kTripleRate : number) * 60;
}

int speedItemHz(int rpm, int lidarType)
{
    // The reported rpm is first mapped to its nominal band and then divided by 60. On a
    // triple-rate type, a band of 1800 rpm gives 30, shown as the 90 HZ item.
    const int hz = bandedRpm(rpm, kNominalSpeedBands, std::size(kNominalSpeedBands)) / 60;
    return rk128x1Traits(lidarType).tripleRate ? hz * kTripleRate : hz;
}

// Only byte 2 selects the Uq item. Every other byte, including unknown codes, shows as normal, and
// writing that item sends 0.
int motorModeIndex(uint8_t byte)
{
    return byte == kUqMode ? 1 : 0;
}

uint8_t motorModeByte(int index)
{
    return index == 1 ? kUqMode : 0;
}

int s2SwitchIndex(uint8_t byte)
{
    return byte == kCalibrationMode ? 1 : 0;
}

uint8_t s2SwitchByte(int index)
{
    return index == 1 ? kCalibrationMode : 0;
}

// 0x99 gives item 1, 0xAA gives item 2 and any other byte gives item 0. rk256SwitchByte inverts
// this, so an unknown byte goes back out as 0.
int rk256SwitchIndex(uint8_t byte)
{
    return byte == kCalibrationMode ? 1 : byte == kCalibrationMode2 ? 2 : 0;
}

uint8_t rk256SwitchByte(int index)
{
    return index == 1 ? kCalibrationMode : index == 2 ? kCalibrationMode2 : 0;
}

// 32 cells from the four status bytes at 232, gated by the switch byte at 223.
std::array<bool, 32> s2CellAlarms(const uint8_t* device)
{
    return cellAlarms<32>(device, kS2SwitchOffset, kS2StatusOffset);
}

// 64 cells from the eight status bytes at 228, gated by the switch byte at 219.
std::array<bool, 64> rk256CellAlarms(const uint8_t* device)
{
    return cellAlarms<64>(device, kRk256SwitchOffset, kRk256StatusOffset);
}

// Both words are big-endian two-byte values; the VQ128S2's starts one byte before the RK256's.
std::optional<StatusWord> statusWord(const uint8_t* device, int lidarType)
{
    if (lidarType == kVq128s2)
        return StatusWord{static_cast<int>(cw::be16(device + 49)), 0};
    if (lidarType == kRk256)
        return StatusWord{static_cast<int>(cw::be16(device + 50)), 1};
    return std::nullopt;
}

}  // namespace cw::dialogs::rk128x1
