# Windows of the GZ05 and GZ03 lidars: the settings window and the advanced-parameter
# window with their codecs and forms (their About window is the RK128x1 group's).
target_sources(LidarIntegration PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/GzSettingsCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InteractionMuchSet_GZ0.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InteractionMuchSet_GZ0.ui
  ${CMAKE_CURRENT_LIST_DIR}/GzAdvancedCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdvancedParameteSet_GZ0.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdvancedParameteSet_GZ0.ui)
target_include_directories(LidarIntegration PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/..)
