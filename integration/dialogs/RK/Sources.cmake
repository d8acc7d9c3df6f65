# Windows of the RK16, RK64, RK128 and WD64S1 families: the settings windows with their
# codecs, the advanced-parameter windows and the About window, with their forms.
target_sources(LidarIntegration PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/RkSettingsCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RkSettingsWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InteractionMuchSet_RK16.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InteractionMuchSet_RK16.ui
  ${CMAKE_CURRENT_LIST_DIR}/InteractionMuchSet_RK64.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InteractionMuchSet_RK64.ui
  ${CMAKE_CURRENT_LIST_DIR}/WdSettingsCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InteractionMuchSet_WD64S1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InteractionMuchSet_WD64S1.ui
  ${CMAKE_CURRENT_LIST_DIR}/AdvancedParameteSet_RK128.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdvancedParameteSet_RK128.ui
  ${CMAKE_CURRENT_LIST_DIR}/AdvancedParameteSet_RK16.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdvancedParameteSet_RK16.ui
  ${CMAKE_CURRENT_LIST_DIR}/AdvancedParameteSet_RK64.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdvancedParameteSet_RK64.ui
  ${CMAKE_CURRENT_LIST_DIR}/About_RK16.cpp
  ${CMAKE_CURRENT_LIST_DIR}/About_RK16.ui)
target_include_directories(LidarIntegration PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/..)
