# Dimming tools: the serial tool with its protocol, stream cutter and serial link, the
# network tool with its UDP receiver, the waveform plot, the shared display and dimming
# test, and the frame player with its record files.
find_package(Qt5 REQUIRED COMPONENTS SerialPort)
find_package(QCustomPlot REQUIRED)
set_target_properties(QCustomPlot::QCustomPlot PROPERTIES IMPORTED_GLOBAL TRUE)

target_sources(LidarIntegration PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/DimmingProtocol.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SerialStreamCutter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DimmingRecordFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SerialPort.cpp ${CMAKE_CURRENT_LIST_DIR}/SerialPort.h
  ${CMAKE_CURRENT_LIST_DIR}/WaveformEvaluation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LGraphView.cpp ${CMAKE_CURRENT_LIST_DIR}/LGraphView.h
  ${CMAKE_CURRENT_LIST_DIR}/WaveformDisplay.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DimmingMessageLog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DimmingTestRun.cpp ${CMAKE_CURRENT_LIST_DIR}/DimmingTestRun.h
  ${CMAKE_CURRENT_LIST_DIR}/SaveAndPlay.cpp ${CMAKE_CURRENT_LIST_DIR}/SaveAndPlay.h ${CMAKE_CURRENT_LIST_DIR}/SaveAndPlay.ui
  ${CMAKE_CURRENT_LIST_DIR}/DimmingTool_NV.cpp ${CMAKE_CURRENT_LIST_DIR}/DimmingTool_NVCalibration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DimmingTool_NV.h ${CMAKE_CURRENT_LIST_DIR}/DimmingTool_NV.ui
  ${CMAKE_CURRENT_LIST_DIR}/RecordingSwitch.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DimmingToolWindow.cpp ${CMAKE_CURRENT_LIST_DIR}/DimmingToolWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/WholeValueFields.cpp ${CMAKE_CURRENT_LIST_DIR}/WholeValueFields.h
  ${CMAKE_CURRENT_LIST_DIR}/WaveformDatagramAssembler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/getDevData.cpp ${CMAKE_CURRENT_LIST_DIR}/getDevData.h
  ${CMAKE_CURRENT_LIST_DIR}/DimmingTool_NV_Net.cpp ${CMAKE_CURRENT_LIST_DIR}/DimmingTool_NV_Net.h
  ${CMAKE_CURRENT_LIST_DIR}/DimmingTool_NV_Net.ui
)
target_include_directories(LidarIntegration PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(LidarIntegration PUBLIC QCUSTOMPLOT_USE_LIBRARY)
target_link_libraries(LidarIntegration PUBLIC Qt5::SerialPort QCustomPlot::QCustomPlot)
