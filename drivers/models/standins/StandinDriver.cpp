// One stand-in driver library; CW_STANDIN_MODEL names the model it is built for.
// The framework already keeps the last device packet and hands it to the device-packet
// callback; this engine only empties the point queue so that nothing piles up.
#include "StandinDrivers.h"

#include <LIDAR_Template.h>

#ifndef CW_STANDIN_MODEL
#error "CW_STANDIN_MODEL must name the model"
#endif

#define CW_TEXT(x) #x
#define CW_STRING(x) CW_TEXT(x)
#define CW_JOIN(a, b) a##b
#define CW_CLASS(model) CW_JOIN(GetLidarDataDll_, model)
#define CW_STANDIN_CLASS CW_CLASS(CW_STANDIN_MODEL)

namespace {

// Internal to each library, so the 22 copies never stand in for one another.
class LIDAR_Standin : public LIDAR_Template {
public:
    static constexpr size_t kPacketSize = 1206;
    void LidarParseThread() override
    {
        RunDecoderLoop(kPacketSize, [](std::vector<uint8_t>&) {});
    }
};

}  // namespace

CW_STANDIN_CLASS::CW_STANDIN_CLASS()
{
    InstallEngine(new LIDAR_Standin, 40, 52, 58);
}

std::string CW_STANDIN_CLASS::GetDllCurrentTypeVersionDate()
{
    // Says plainly in the About window that this driver shows no points.
    return std::string("LidarType_") + CW_STRING(CW_STANDIN_MODEL) + "_stand-in_no-point-decoding";
}
