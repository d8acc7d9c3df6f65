# The test benches of the main program: the turntable accuracy bench, the angle-window and
# board accuracy tests, the detection-rate test and the repeatability/reflectivity bench.
# The turntable bench drives its turntables through the calibration bench's MotorSDK (in
# LidarIntegration).
target_sources(cloudwright_window PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AccuracyTest.cpp ${CMAKE_CURRENT_LIST_DIR}/AccuracyTest.h
  ${CMAKE_CURRENT_LIST_DIR}/AccuracyTest.ui ${CMAKE_CURRENT_LIST_DIR}/AccuracyTestRun.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AccuracyProgramme.cpp ${CMAKE_CURRENT_LIST_DIR}/AccuracyProgramme.h
  ${CMAKE_CURRENT_LIST_DIR}/AccuracySampleCollector.cpp ${CMAKE_CURRENT_LIST_DIR}/AccuracySampleCollector.h
  ${CMAKE_CURRENT_LIST_DIR}/AccuracyStatistics.cpp ${CMAKE_CURRENT_LIST_DIR}/AccuracyStatistics.h
  ${CMAKE_CURRENT_LIST_DIR}/BenchFiles.cpp ${CMAKE_CURRENT_LIST_DIR}/BenchFiles.h
  ${CMAKE_CURRENT_LIST_DIR}/BenchForms.cpp ${CMAKE_CURRENT_LIST_DIR}/BenchForms.h
  ${CMAKE_CURRENT_LIST_DIR}/RangeAccuracyCsvFile.cpp ${CMAKE_CURRENT_LIST_DIR}/RangeAccuracyCsvFile.h
  ${CMAKE_CURRENT_LIST_DIR}/AccuracyTest_TQ.cpp ${CMAKE_CURRENT_LIST_DIR}/AccuracyTest_TQ.h
  ${CMAKE_CURRENT_LIST_DIR}/AccuracyTest_TQ.ui
  ${CMAKE_CURRENT_LIST_DIR}/AngleWindowAccuracy.cpp ${CMAKE_CURRENT_LIST_DIR}/AngleWindowAccuracy.h
  ${CMAKE_CURRENT_LIST_DIR}/AccuracyTest_NV.cpp ${CMAKE_CURRENT_LIST_DIR}/AccuracyTest_NV.h
  ${CMAKE_CURRENT_LIST_DIR}/AccuracyTest_NV.ui
  ${CMAKE_CURRENT_LIST_DIR}/BoardAccuracy.cpp ${CMAKE_CURRENT_LIST_DIR}/BoardAccuracy.h
  ${CMAKE_CURRENT_LIST_DIR}/PointDetectioRate.cpp ${CMAKE_CURRENT_LIST_DIR}/PointDetectioRate.h
  ${CMAKE_CURRENT_LIST_DIR}/PointDetectioRate.ui
  ${CMAKE_CURRENT_LIST_DIR}/DetectionRate.cpp ${CMAKE_CURRENT_LIST_DIR}/DetectionRate.h
  ${CMAKE_CURRENT_LIST_DIR}/RepAccuracy.cpp ${CMAKE_CURRENT_LIST_DIR}/RepAccuracy.h ${CMAKE_CURRENT_LIST_DIR}/RepAccuracy.ui
  ${CMAKE_CURRENT_LIST_DIR}/ReflectivityCheck.cpp ${CMAKE_CURRENT_LIST_DIR}/ReflectivityCheck.h
)
target_include_directories(cloudwright_window PUBLIC ${CMAKE_CURRENT_LIST_DIR})
