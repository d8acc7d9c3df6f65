# Windows of the RK128x1 group: the settings window, the advanced-parameter window (which
# the WD64S1 group shares) and the About window (shared by most groups), with their codecs
# and forms.
target_sources(LidarIntegration PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Rk128x1SettingsCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InteractionMuchSet_RK128x1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InteractionMuchSet_RK128x1.ui
  ${CMAKE_CURRENT_LIST_DIR}/Rk128x1AdvancedCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdvancedParameteSet_RK128x1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdvancedParameteSet_RK128x1.ui
  ${CMAKE_CURRENT_LIST_DIR}/About_RK128x1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/About_RK128x1.ui)
target_include_directories(LidarIntegration PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/..)
