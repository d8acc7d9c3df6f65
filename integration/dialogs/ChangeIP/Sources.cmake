# The IP changer: its window, form and packet. The RK128x1 settings window holds one.
target_sources(LidarIntegration PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/ChangeIpPacket.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChangeIP.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ChangeIP.ui
)
target_include_directories(LidarIntegration PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
