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
    bool ChannelPasses(int channel) const override { return channel < kBeams; }
    void CalcGeometry(const Admitted* records, Geometry* out, size_t count) override;

private:
    std::array<double, kBeams> m_BeamCos{};
    std::array<double, kBeams> m_BeamSin{};
};
