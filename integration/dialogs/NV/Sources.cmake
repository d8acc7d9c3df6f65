# NV family windows: the advanced form ACWPSettingUI with its parameter codec and the plug
# point of the tools it hosts. The NV settings window joins this list.
target_sources(LidarIntegration PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NvHostedTools.cpp ${CMAKE_CURRENT_LIST_DIR}/NvHostedTools.h
  ${CMAKE_CURRENT_LIST_DIR}/NvParamLayout.h
  ${CMAKE_CURRENT_LIST_DIR}/NvParamCodec.cpp ${CMAKE_CURRENT_LIST_DIR}/NvParamCodec.h
  ${CMAKE_CURRENT_LIST_DIR}/ACWPSettingUI.cpp ${CMAKE_CURRENT_LIST_DIR}/ACWPSettingUI.h
  ${CMAKE_CURRENT_LIST_DIR}/ACWPSettingUI.ui
)
# The NV settings window with its form and packet codec.
target_sources(LidarIntegration PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/NvSettingsCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InteractionMuchSet_NV.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InteractionMuchSet_NV.ui
)
target_include_directories(LidarIntegration PRIVATE ${CMAKE_CURRENT_LIST_DIR}/..)
