#pragma once
// What a driver library says about itself: its version text and where the getters find
// the rotation state, the GPS date and the position in its lidar's device packet.
#include <string>

struct ModelIdentity {
    const char* typeLiteral;  // "LidarType_<model>"
    const char* version;
    const char* date;
    int rotateStateOffset;    // byte offsets in the device-information packet
    int gpsTimeOffset;
    int gpsPositionOffset;
};

// Type literal, version and date joined by "_".
std::string VersionText(const ModelIdentity& identity);
