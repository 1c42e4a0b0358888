# One static library per layer, made of every source file under the layer's folder
# (files named main.cpp are programs, not library code).
function(ballnet_layer name)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${BALLNET_WARNINGS})
    target_link_libraries(${name} PUBLIC ${L_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# A GoogleTest binary of one test folder, registered with ctest. ENGINE_ONLY: the binary links
# the engine alone, so its fixtures reset the engine's services only.
function(ballnet_test name)
  cmake_parse_arguments(T "ENGINE_ONLY" "" "DEPS;ENV" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  if(T_ENGINE_ONLY)
    set(reset ${PROJECT_SOURCE_DIR}/tests/support/ResetEngineServices.cpp)
  else()
    set(reset ${PROJECT_SOURCE_DIR}/tests/support/ResetAllServices.cpp)
  endif()
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/DrainPoolAtExit.cpp ${reset})
  target_compile_options(${name} PRIVATE ${BALLNET_WARNINGS})
  target_link_libraries(${name} PRIVATE ${T_DEPS} GTest::gmock GTest::gtest)
  if(NOT sources MATCHES "/main\\.cpp")
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  # NO_PRETTY_VALUES: a case is named by its name alone, never by the bytes of its parameter.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen;${T_ENV}")
endfunction()

# A Google Benchmark program made of one source file.
function(ballnet_bench name source)
  cmake_parse_arguments(B "" "" "DEPS" ${ARGN})
  add_executable(${name} ${source})
  target_compile_options(${name} PRIVATE ${BALLNET_WARNINGS})
  target_link_libraries(${name} PRIVATE ${B_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
