#pragma once
// The points every channel's picking window confirmed, shared by all those windows and the
// calibration bench for the whole life of the process (the windows come and go).
#include <QVector>

struct ChannelPicks {
    static constexpr int kChannels = 8;  // channels 0-7

    QVector<QVector<double>> allChannelX;
    QVector<QVector<double>> allChannelY;
    // Set by each data load from its first file: the eight-channel model's fixed points.
    bool isNV500W = false;

    // Grows both arrays to the channel count, keeping what the entries hold.
    void ensureChannels();

    static ChannelPicks& shared();
};
