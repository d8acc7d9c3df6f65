# cmake -DSCRIPT=<StarterConfig.cmake> -DSOURCE=<starter> -DWORK=<scratch folder> -P StarterConfigTest.cmake
# The build step into an empty program folder writes the starter config.ini; run again over
# an edited one, it keeps the edit.
file(REMOVE_RECURSE "${WORK}")
set(dest "${WORK}/bin/config.ini")

function(run_build_step)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE=${SOURCE} -DDEST=${dest} -P "${SCRIPT}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the build step failed: ${rc}")
  endif()
endfunction()

run_build_step()
file(READ "${SOURCE}" starter)
file(READ "${dest}" written)
if(NOT written STREQUAL starter)
  message(FATAL_ERROR "an empty folder did not get the starter config.ini")
endif()

set(edited "[Config]\nLidarType_RK=GetLidarDataType_RK16\nLidarDestIP=192.168.1.77\n")
file(WRITE "${dest}" "${edited}")
run_build_step()
file(READ "${dest}" kept)
if(NOT kept STREQUAL edited)
  message(FATAL_ERROR "the build step overwrote an edited config.ini")
endif()
file(REMOVE_RECURSE "${WORK}")
message(STATUS "starter config.ini: written into an empty folder, an edited one kept")
