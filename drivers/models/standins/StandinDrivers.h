/*
 * Declares one exported driver class per listed model through a single macro, each with a
 * constructor and a version-text override, defined by one shared source compiled once per model.
 */
#pragma once
// Exported driver classes of the model types whose decoders lie outside this system.
// Each lives in its own library GetLidarDataDll_<model>, built from StandinDriver.cpp.
#include <GetLidarDataDll.h>

// Token pasting yields GetLidarDataDll_ followed by the model exactly as listed, which must match
// the name the shared source forms from the model it is built for.
#define CW_DECLARE_STANDIN_DRIVER(model)                                   \
    class LIDAR_DRIVER_API GetLidarDataDll_##model : public GetLidarDataDll { \
    public:                                                                \
        GetLidarDataDll_##model();                                         \
        std::string GetDllCurrentTypeVersionDate() override;               \
    };

CW_DECLARE_STANDIN_DRIVER(RK16x1)
CW_DECLARE_STANDIN_DRIVER(RK128x1)
CW_DECLARE_STANDIN_DRIVER(RK128S1)
CW_DECLARE_STANDIN_DRIVER(RK256)
CW_DECLARE_STANDIN_DRIVER(VQ12S3)
CW_DECLARE_STANDIN_DRIVER(VQ3S3)
CW_DECLARE_STANDIN_DRIVER(VQPD3)
CW_DECLARE_STANDIN_DRIVER(WD64S1)
CW_DECLARE_STANDIN_DRIVER(WD64S1_A)
CW_DECLARE_STANDIN_DRIVER(RK1W)
CW_DECLARE_STANDIN_DRIVER(RK1W_B)
CW_DECLARE_STANDIN_DRIVER(NV128)
CW_DECLARE_STANDIN_DRIVER(NV_S3)
CW_DECLARE_STANDIN_DRIVER(JF01)
CW_DECLARE_STANDIN_DRIVER(NV500)
CW_DECLARE_STANDIN_DRIVER(NV51)
CW_DECLARE_STANDIN_DRIVER(WNT4)
CW_DECLARE_STANDIN_DRIVER(RK32)
CW_DECLARE_STANDIN_DRIVER(RK32_WideAngle)
CW_DECLARE_STANDIN_DRIVER(RK128)
CW_DECLARE_STANDIN_DRIVER(TQ_v4_0)
CW_DECLARE_STANDIN_DRIVER(GZ05)

#undef CW_DECLARE_STANDIN_DRIVER
