# The HVW control window with its form and command packets.
target_sources(LidarIntegration PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/HvwCommand.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InteractionMuchSet_HVW.cpp
  ${CMAKE_CURRENT_LIST_DIR}/InteractionMuchSet_HVW.ui
)
