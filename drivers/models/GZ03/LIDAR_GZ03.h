#pragma once
// Engine of the GZ03 lidar: three fixed beams in one plane. Frames are a fixed number of
// records, not bounded by markers; a point lies along its beam, whatever the record's angle.
#include <ModelIdentity.h>
#include <PointRecordModel.h>

#include <array>

class LIDAR_GZ03 final : public PointRecordModel {
public:
    static constexpr int kBeams = 3;
    static constexpr int kSingleEchoFrameRecords = 15;
    static constexpr int kDualEchoFrameRecords = 6000;
    static constexpr ModelIdentity kIdentity{"LidarType_GZ03", "v1.0.0", "2024/01/11", 40, 52, 58};

    LIDAR_GZ03();

protected:
    // Counts records (filtered ones too) and ends the frame at the echo mode's count.
    bool SkipRecordAtFrameRules(const uint8_t* record) override;
    bool ChannelPasses(int channel) const override { return channel < kBeams; }
    float PointHAngle(int channel, float hAngle) const override;
    Geometry CalcPointXYZ(int slot, float hAngle, float distance1, float distance2) override;

private:
    std::array<double, kBeams> m_BeamCos{};
    std::array<double, kBeams> m_BeamSin{};
};
