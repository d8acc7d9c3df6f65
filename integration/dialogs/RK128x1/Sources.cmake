# Windows of the RK128x1 group: the settings window with its packet codec and form.
target_sources(LidarIntegration PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Rk128x1SettingsCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InteractionMuchSet_RK128x1.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InteractionMuchSet_RK128x1.ui)
target_include_directories(LidarIntegration PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/..)
