# Windows of the TQ_v3_0 and TQ_v4_0 lidars: codecs, settings, advanced and About windows, forms.
target_sources(LidarIntegration PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/TqSettingsCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TqAdvancedCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GpsTimeJumpLog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TqAdvancedWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdvancedParameteSet_TQ_v3_0.cpp ${CMAKE_CURRENT_LIST_DIR}/AdvancedParameteSet_TQ_v3_0.ui
  ${CMAKE_CURRENT_LIST_DIR}/AdvancedParameteSet_TQ_v4_0.cpp ${CMAKE_CURRENT_LIST_DIR}/AdvancedParameteSet_TQ_v4_0.ui
  ${CMAKE_CURRENT_LIST_DIR}/TqSettingsWindow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InteractionMuchSet_TQ_v3_0.cpp ${CMAKE_CURRENT_LIST_DIR}/InteractionMuchSet_TQ_v3_0.ui
  ${CMAKE_CURRENT_LIST_DIR}/InteractionMuchSet_TQ_v4_0.cpp ${CMAKE_CURRENT_LIST_DIR}/InteractionMuchSet_TQ_v4_0.ui
  ${CMAKE_CURRENT_LIST_DIR}/About_TQ_v4_0.cpp ${CMAKE_CURRENT_LIST_DIR}/About_TQ_v4_0.ui)
