# Helpers shared by the subdirectories.

# cw_add_gtest(<name> SOURCES ... LIBS ... [LOCK <resource>] [TIMEOUT <s>])
# One GoogleTest binary registered as one CTest test; a test that binds a fixed
# port names it as a resource lock so ctest -j never runs two such tests at once.
function(cw_add_gtest name)
  cmake_parse_arguments(ARG "" "LOCK;TIMEOUT" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  cw_sanitizer_defaults(${name})
  add_test(NAME ${name} COMMAND ${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
  if(ARG_LOCK)
    set_tests_properties(${name} PROPERTIES RESOURCE_LOCK ${ARG_LOCK})
  endif()
  if(ARG_ENV)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARG_ENV}")
  endif()
endfunction()

# Adds every subdirectory of the current source directory that has a CMakeLists.txt, in
# name order (one folder per model or model family).
function(cw_add_all_subdirectories)
  file(GLOB dirs LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT dirs)
  foreach(dir ${dirs})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# cw_sanitizer_defaults(<executable>): in the sanitizer tree, links the run-time defaults of
# the sanitizers (tests/support/SanitizerDefaults.cpp) into a test binary, so that it runs
# alike under ctest and by hand.
function(cw_sanitizer_defaults target)
  if(CLOUDWRIGHT_SANITIZE)
    target_link_libraries(${target} PRIVATE cw_sanitizer_defaults)
  endif()
endfunction()
