#pragma once
// Types that cross the driver library boundary: callbacks, datagram kinds, colouring
// kinds, the vector-frame record and the message codes.
#include "PointInfo.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Fixed underlying type: a host may pass any value, which the engine then ignores.
enum _LidarDataType : int {
    LIDAR_DATA_POINT = 0,   // point data datagram
    LIDAR_DATA_DEVICE = 1,  // device-information datagram
};

// Fixed underlying type: with the colour-table switch the value is a table number, any int.
enum _SetRGB_Type : int {
    RGB_INTENSITY = 0,
    RGB_WHITE = 1,
    RGB_HEIGHT = 2,
    RGB_AZIMUTH = 3,
    RGB_CHANNEL = 4,
};

// Element of the vector frame forms. No driver fills such a vector; the type exists for
// the interface only.
struct _MuchLidarData {
    float X, Y, Z;          // metres
    float H_angle, V_angle; // degrees
    float Distance, Distance2;
    int Intensity, Intensity2, ID;
    double Mtimestamp_nsce;
    uint8_t r, g, b, a;
    uint8_t reserved[12];
};
static_assert(sizeof(_MuchLidarData) == 64, "the vector frame record is 64 bytes");

enum LidarMessageCode {
    LIDAR_MSG_NOTICE = 0,
    LIDAR_MSG_UTC_TIME = 50,
    LIDAR_MSG_PARAM_STATUS = 51,
    LIDAR_MSG_DATAGRAMS_LOST = 52,  // how many datagrams were lost lately, and why
    LIDAR_MSG_SOCKET = 10000,
    LIDAR_MSG_BIND_DATA = 10001,
    LIDAR_MSG_BIND_DEV = 10002,
    LIDAR_MSG_SELECT = 10003,
    LIDAR_MSG_TIMEOUT = 10004,
    LIDAR_MSG_RECV_DATA = 10005,
    LIDAR_MSG_RECV_DEV = 10006,
    LIDAR_MSG_FRAME_SYNC = 10021,
    LIDAR_MSG_ZERO_DISTANCE = 10022,
    LIDAR_MSG_NO_DEVICE_PACKET = 10023,
    LIDAR_MSG_NOT_SUPPORTED = 10024,
    LIDAR_MSG_LIDAR_IP = 10025,
    LIDAR_MSG_DEST_IP = 10026,
};

using FramePtr = pcl::PointCloud<PointInfo>::Ptr;
using MuchLidarFrame = std::vector<_MuchLidarData>;
using MuchLidarFramePtr = std::shared_ptr<MuchLidarFrame>;

// The driver keeps only the caller's pointer to each of these: the object must stay alive
// and in place while the driver may call it.
using LidarFrameVectorCallback = std::function<void(MuchLidarFrame, int)>;
using LidarFrameVectorPtrCallback = std::function<void(MuchLidarFramePtr, int)>;
// (all points, selection, display flag, return mode, sub-type, line-set value)
using LidarFrameCloudCallback = std::function<void(FramePtr, FramePtr, int, int, int, int)>;
// (cloud 0, cloud 2, cloud 1, display flag, return mode, sub-type)
using LidarFrameCloud3Callback = std::function<void(FramePtr, FramePtr, FramePtr, int, int, int)>;
// (device packet, 1 when it came through the playback entry)
using LidarDevDataCallback = std::function<void(unsigned char*, int)>;
using LidarMessageCallback = std::function<void(std::string, int)>;

namespace cw::msg {
constexpr const char* kNoEngine = "Failed to define a Lidar Class!!!";
constexpr const char* kSocketLibrary = "Failed to laod winsock!\n";
constexpr const char* kDataSocket = "m_SockData socka()\n";
constexpr const char* kDevSocket = "m_SockDev sockb()\n";
constexpr const char* kCreateSockFail = "Create Sock Fail!\n";
constexpr const char* kSockNotCreated = "m_SockData not create\n";
constexpr const char* kBindData = "Bind mDataPort failed\n";
constexpr const char* kBindDev = "Bind mDevPort failed\n";
constexpr const char* kSelectFail = "Socket select fail...\n";
constexpr const char* kTimeout = "timeout\n";
constexpr const char* kRecvData = "recvfrom m_SockData fail\n";
constexpr const char* kRecvDev = "recvfromErr m_SockDev fail\n";
constexpr const char* kFrameSync = "Frame synchronization failure!";
constexpr const char* kZeroDistance = "Data error! All liadr distanceValue are 0!";
constexpr const char* kNoDevicePacket = "Equipment package is not update!!!";
constexpr const char* kNoRotateState = "The Lidar does not support this function (setLidarRotateState)!!!";
constexpr const char* kNoSourceSelection = "The Lidar does not support this function (setLidarSoureSelection)!!!";
constexpr const char* kNoWorkState = "The Lidar does not support this function (setLidarWorkState)!!";
constexpr const char* kLidarIPIncomplete = "Please enter the full Lidar IP address!!!Failed to set the Lidar IP address!!!";
constexpr const char* kLidarIPFailed = "Failed to set the Lidar IP address!!!";
constexpr const char* kDestIPTooFewParts =
    "Please enter the full Dest IP address!!! Failed to set the Dest(Computer) IP address!!!";
constexpr const char* kDestIPEmptyLast =
    "Please enter the full Dest IP address!!!Failed to set the Dest(Computer) IP address!!!";
constexpr const char* kDestIPFailed = "Failed to set the computer IP address!!!";
constexpr const char* kLidarIPBroadcast = "The Lidar IP cannot be set to broadcast(x.x.x.255)!!!";
}  // namespace cw::msg
