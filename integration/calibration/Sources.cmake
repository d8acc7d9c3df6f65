# Calibration bench: the turntable wrapper, the rail servo, the bench window with its
# acquisition runs and table writers, the point-picking windows and the plot cursor
# widgets (which the dimming tools use as well).
find_package(Qt5 REQUIRED COMPONENTS PrintSupport SerialPort)
find_package(QCustomPlot REQUIRED)
# Imported targets are seen only below the folder that found them; the tests and benches
# that link the library live elsewhere.
set_target_properties(QCustomPlot::QCustomPlot Qt5::PrintSupport PROPERTIES IMPORTED_GLOBAL TRUE)

target_sources(LidarIntegration PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CalibrationDig_NV.cpp ${CMAKE_CURRENT_LIST_DIR}/CalibrationDig_NV.h
  ${CMAKE_CURRENT_LIST_DIR}/CalibrationDig_NV_Tables.cpp ${CMAKE_CURRENT_LIST_DIR}/CalibrationDig_NV.ui
  ${CMAKE_CURRENT_LIST_DIR}/AcquisitionCsv.cpp ${CMAKE_CURRENT_LIST_DIR}/AcquisitionCsv.h
  ${CMAKE_CURRENT_LIST_DIR}/BenchPaths.h
  ${CMAKE_CURRENT_LIST_DIR}/CalibrationTables.cpp ${CMAKE_CURRENT_LIST_DIR}/CalibrationTables.h
  ${CMAKE_CURRENT_LIST_DIR}/ChannelPicks.cpp ${CMAKE_CURRENT_LIST_DIR}/ChannelPicks.h
  ${CMAKE_CURRENT_LIST_DIR}/CurveMarks.cpp ${CMAKE_CURRENT_LIST_DIR}/CurveMarks.h
  ${CMAKE_CURRENT_LIST_DIR}/DrawAndChoose.cpp ${CMAKE_CURRENT_LIST_DIR}/DrawAndChoose.h
  ${CMAKE_CURRENT_LIST_DIR}/DrawAndChoose.ui
  ${CMAKE_CURRENT_LIST_DIR}/PickSet.cpp ${CMAKE_CURRENT_LIST_DIR}/PickSet.h
  ${CMAKE_CURRENT_LIST_DIR}/MotorSDK.cpp ${CMAKE_CURRENT_LIST_DIR}/MotorSDK.h
  ${CMAKE_CURRENT_LIST_DIR}/MoveLimits.h
  ${CMAKE_CURRENT_LIST_DIR}/StartChecks.cpp ${CMAKE_CURRENT_LIST_DIR}/StartChecks.h
  ${CMAKE_CURRENT_LIST_DIR}/RailServoFrame.cpp ${CMAKE_CURRENT_LIST_DIR}/RailServoFrame.h
  ${CMAKE_CURRENT_LIST_DIR}/ServoDriver.cpp ${CMAKE_CURRENT_LIST_DIR}/ServoDriver.h
  ${CMAKE_CURRENT_LIST_DIR}/SerialPortLister.cpp ${CMAKE_CURRENT_LIST_DIR}/SerialPortLister.h
  ${CMAKE_CURRENT_LIST_DIR}/SerialPortComboBox.cpp ${CMAKE_CURRENT_LIST_DIR}/SerialPortComboBox.h
  ${CMAKE_CURRENT_LIST_DIR}/SerialDeviceClass.cpp ${CMAKE_CURRENT_LIST_DIR}/SerialDeviceClass.h
  ${CMAKE_CURRENT_LIST_DIR}/PtkTracer.cpp ${CMAKE_CURRENT_LIST_DIR}/PtkTracer.h
  ${CMAKE_CURRENT_LIST_DIR}/PtkTraceLine.cpp ${CMAKE_CURRENT_LIST_DIR}/PtkTraceLine.h
  ${CMAKE_CURRENT_LIST_DIR}/PtkCustomPlot.cpp ${CMAKE_CURRENT_LIST_DIR}/PtkCustomPlot.h
)
# The bench connects its buttons itself; its slot names would only make name-matching warn.
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/CalibrationDig_NV.ui PROPERTY AUTOUIC_OPTIONS -a)
target_include_directories(LidarIntegration PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(LidarIntegration PUBLIC QCUSTOMPLOT_USE_LIBRARY)
target_link_libraries(LidarIntegration PUBLIC Torvik_QMC_Lib Qt5::SerialPort QCustomPlot::QCustomPlot)
