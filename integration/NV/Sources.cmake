# The calibration-table writer page of the NV advanced form, with the table datagrams and
# their paced sender and the bounded reading of table files (which the calibration bench's
# table writes share).
target_sources(LidarIntegration PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/CalibrationBinPacket.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CalibrationTableSender.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InquireData.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TableFileRead.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InquireData.ui
)
target_include_directories(LidarIntegration PRIVATE ${CMAKE_CURRENT_LIST_DIR})
