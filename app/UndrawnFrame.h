#pragma once
// The newest frame the 3D view has not drawn yet. With a lidar that sends many points,
// frames reach the window faster than the view can draw them: every frame still goes to
// the recorders and benches as it arrives, but only the newest one waits for the view, so
// a slow draw never builds up a queue of frames. A frame replaced before it was drawn is
// counted as skipped.
#include <PointInfo.h>

#include <cstdint>
#include <optional>

// A frame as the view takes it from either form of the frame handler.
struct LiveFrame {
    pcl::PointCloud<PointInfo>::Ptr all;
    pcl::PointCloud<PointInfo>::Ptr model;  // the three-cloud form's model cloud; null in the two-cloud form
    pcl::PointCloud<PointInfo>::Ptr selection;
    int stackCount = 1;
};

class UndrawnFrame {
public:
    // Keeps the frame for the next draw. True when no frame was waiting, so the caller asks
    // for a draw; false when it replaced a waiting one, which is then counted as skipped.
    bool put(LiveFrame frame);
    // The waiting frame, if any; none waits afterwards.
    std::optional<LiveFrame> take();
    // Forgets the waiting frame without counting it: a pause, a stopped run or a new model
    // choice drops it as it drops the frames that arrive then.
    void discard() { m_Frame.reset(); }

    // Frames replaced before they were drawn, since the window was made.
    uint64_t skipped() const { return m_Skipped; }

private:
    std::optional<LiveFrame> m_Frame;
    uint64_t m_Skipped = 0;
};
