# The test benches of the main program. The turntable accuracy bench drives its
# turntables through the calibration bench's MotorSDK (in LidarIntegration).
target_sources(cloudwright_window PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AccuracyTest.cpp ${CMAKE_CURRENT_LIST_DIR}/AccuracyTest.h
  ${CMAKE_CURRENT_LIST_DIR}/AccuracyTest.ui ${CMAKE_CURRENT_LIST_DIR}/AccuracyTestRun.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccuracyProgramme.cpp ${CMAKE_CURRENT_LIST_DIR}/AccuracyProgramme.h
  ${CMAKE_CURRENT_LIST_DIR}/AccuracySampleCollector.cpp ${CMAKE_CURRENT_LIST_DIR}/AccuracySampleCollector.h
  ${CMAKE_CURRENT_LIST_DIR}/AccuracyStatistics.cpp ${CMAKE_CURRENT_LIST_DIR}/AccuracyStatistics.h
  ${CMAKE_CURRENT_LIST_DIR}/BenchFiles.cpp ${CMAKE_CURRENT_LIST_DIR}/BenchFiles.h
  ${CMAKE_CURRENT_LIST_DIR}/BenchLog.cpp ${CMAKE_CURRENT_LIST_DIR}/BenchLog.h
  ${CMAKE_CURRENT_LIST_DIR}/RangeAccuracyCsvFile.cpp ${CMAKE_CURRENT_LIST_DIR}/RangeAccuracyCsvFile.h
)
target_include_directories(cloudwright_window PUBLIC ${CMAKE_CURRENT_LIST_DIR})
