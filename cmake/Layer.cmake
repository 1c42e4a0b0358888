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

# Test support code that several test binaries share, compiled once as an object library that
# each of them links (DEPS of ballnet_test); the glob of the folder it stands in leaves it out.
function(ballnet_test_support name)
  cmake_parse_arguments(S "" "" "DEPS" ${ARGN})
  list(TRANSFORM S_UNPARSED_ARGUMENTS PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  add_library(${name} OBJECT ${S_UNPARSED_ARGUMENTS})
  target_compile_options(${name} PRIVATE ${BALLNET_WARNINGS})
  target_link_libraries(${name} PUBLIC ${S_DEPS} GTest::gtest)
  set_property(GLOBAL APPEND PROPERTY BALLNET_TEST_SUPPORT_SOURCES ${S_UNPARSED_ARGUMENTS})
endfunction()

# A GoogleTest binary of one test folder, registered with ctest. ENGINE_ONLY: the binary links
# the engine alone, so its fixtures reset the engine's services only.
function(ballnet_test name)
  cmake_parse_arguments(T "ENGINE_ONLY" "" "DEPS;ENV" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  get_property(shared GLOBAL PROPERTY BALLNET_TEST_SUPPORT_SOURCES)
  if(shared)
    list(REMOVE_ITEM sources ${shared})
  endif()
  if(NOT sources)
    return()
  endif()
  if(T_ENGINE_ONLY)
    set(reset test_reset_engine_services)
  else()
    set(reset test_reset_all_services)
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${BALLNET_WARNINGS})
  target_link_libraries(${name} PRIVATE ${T_DEPS} test_drain_pool_at_exit ${reset} GTest::gmock GTest::gtest)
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
