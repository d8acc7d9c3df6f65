# cmake -DSOURCE=<starter> -DDEST=<program folder>/config.ini -P StarterConfig.cmake
# Puts the starter settings beside the program when no config.ini is there; a file that is
# there, edited or not, is never overwritten.
if(NOT DEFINED SOURCE OR NOT DEFINED DEST)
  message(FATAL_ERROR "StarterConfig.cmake needs SOURCE and DEST")
endif()
if(NOT EXISTS "${DEST}")
  configure_file("${SOURCE}" "${DEST}" COPYONLY)
endif()
