# One library per folder: every *.cpp of the folder except *_test.cpp builds
# skarnhold_<name>; the *_test.cpp files build one test binary, <name>_tests.

set(SKARNHOLD_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Wold-style-cast -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough
    -Wconversion -Wsign-conversion -Wdouble-promotion)

# The headers from outside the project that most files include (the
# standard library's most used parts, the JSON library, and for test code
# the test framework), parsed once per target instead of once per file: a
# precompiled header, in the clang build (the sanitizer build). No project
# header goes in. The g++ build parses the headers in every file, which
# keeps it the check that every file names its own includes; and g++ 12
# reports -Warray-bounds false positives at -O3 in the standard library's
# inlined string code when that code comes from a precompiled header,
# failing -Werror. (For the tests, at -O1 and compiled in units, a
# precompiled header saves 8% of a unit's time, less than its own compile
# costs: about 4 s for each of the 25 test and test support targets.)
set(SKARNHOLD_PCH_HEADERS <algorithm> <functional> <map> <memory> <optional> <string>
    <string_view> <vector> <nlohmann/json.hpp>)
set(SKARNHOLD_TEST_PCH_HEADERS <gtest/gtest.h> ${SKARNHOLD_PCH_HEADERS})

function(skarnhold_precompile target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_precompile_headers(${target} PRIVATE ${ARGN})
    # A clang precompiled header records its build time by default, which
    # ccache cannot reproduce: its users would never come from the cache.
    target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
  endif()
endfunction()

# The tests and their support libraries are compiled at -O1 in the g++
# Release build: the production libraries they link keep -O3 (the tests
# that run the whole client run that code), while a test file spends a
# quarter of its -O3 time optimising the inlined code of the test
# framework and the fixtures, which runs once. -Wnull-dereference is left
# to the production libraries there: at -O1 g++ keeps paths it would prune
# at -O3 and reports them (a store through an empty vector's storage after
# a test filled it). The clang sanitizer build compiles everything at -O1.
set(SKARNHOLD_TEST_OPTIMISATION)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(SKARNHOLD_TEST_OPTIMISATION "$<$<CONFIG:Release>:-O1;-Wno-null-dereference>")
endif()

# The production libraries of the g++ Release build put each function in a
# section of its own and describe their functions (-g1: the line tables and
# where each function was inlined; statement frontiers keep an inlined call
# that left no code of its own described), and the programs link them with
# --gc-sections (skarnhold_write_link_maps): from the programs' maps and
# debug information scripts/check_linked.py names each production function
# that no program calls. Neither option changes the code that runs; the
# tests link the same objects with the descriptions left out.
set(SKARNHOLD_FUNCTION_SECTIONS)
set(SKARNHOLD_TEST_LINK_OPTIONS)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(SKARNHOLD_FUNCTION_SECTIONS "$<$<CONFIG:Release>:-ffunction-sections;-g1;-gstatement-frontiers>")
  set(SKARNHOLD_TEST_LINK_OPTIONS "$<$<CONFIG:Release>:-Wl,--strip-debug>")
endif()

function(skarnhold_apply_test_flags target)
  skarnhold_apply_flags(${target})
  target_compile_options(${target} PRIVATE ${SKARNHOLD_TEST_OPTIMISATION})
endfunction()

# clang 14 fails to emit some coroutine frames ("Cannot represent a
# difference across sections") under the function-type check of indirect
# calls (e.g. a screen's task awaiting a backend reply, or with fuzzer
# coverage). The sanitizer builds keep the check everywhere but in the
# files whose unit holds a coroutine, which scripts/check_coroutines.py
# finds afresh at each configure (scripts/sanitize.sh configures on each
# run): a new coroutine file needs no list to be kept.
if(SKARNHOLD_SANITIZE)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check_coroutines.py --frames ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE coroutine_units RESULT_VARIABLE coroutine_units_found)
  if(NOT coroutine_units_found EQUAL 0)
    message(FATAL_ERROR "scripts/check_coroutines.py --frames failed")
  endif()
  string(REPLACE "\n" ";" coroutine_units "${coroutine_units}")
  set(SKARNHOLD_COROUTINE_UNITS)
  foreach(unit ${coroutine_units})
    list(APPEND SKARNHOLD_COROUTINE_UNITS "${PROJECT_SOURCE_DIR}/${unit}")
  endforeach()
  list(LENGTH SKARNHOLD_COROUTINE_UNITS count)
  message(STATUS "Sanitizers: ${count} files with coroutines go without the function-type check")
endif()

# Leaves the function-type check out of the target's files that hold a
# coroutine (see above).
function(skarnhold_exempt_coroutine_units target)
  get_target_property(sources ${target} SOURCES)
  foreach(src ${sources})
    cmake_path(ABSOLUTE_PATH src BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE OUTPUT_VARIABLE path)
    if(path IN_LIST SKARNHOLD_COROUTINE_UNITS)
      set_property(SOURCE ${src} APPEND PROPERTY COMPILE_OPTIONS -fno-sanitize=function)
    endif()
  endforeach()
endfunction()

function(skarnhold_apply_flags target)
  target_compile_options(${target} PRIVATE ${SKARNHOLD_WARNINGS})
  if(SKARNHOLD_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(SKARNHOLD_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    skarnhold_exempt_coroutine_units(${target})
  endif()
endfunction()

# An executable's allocator: mimalloc when configured (see the root
# CMakeLists), linked first so that it serves every malloc of the program.
function(skarnhold_use_allocator target)
  if(SKARNHOLD_ALLOCATOR_LIBRARY)
    target_link_libraries(${target} PRIVATE ${SKARNHOLD_ALLOCATOR_LIBRARY})
  endif()
endfunction()

# skarnhold_library(<name> [DEPS libs...] [TEST_DEPS libs...] [OPTIONS flags...]
#                   [TEST_COST seconds] [TEST_COSTS test=seconds...]
#                   [SHARED_RUN_SUITES suites...])
#
# TEST_COST is what one of the folder's tests takes, for ctest's order: a
# parallel run starts the costliest tests first, so that a test that runs
# the whole client does not start last and hold up the end of the run. ctest
# uses it until it has measured the tests in that build folder, so it
# orders every run from a fresh clone (CI's). TEST_COSTS gives the few
# tests (or shared-run entries) that take several times TEST_COST their own,
# so that they start first of all: the slowest one started late would end
# the suite alone. A name that is no test of the folder is reported when
# ctest reads the tests.
#
# SHARED_RUN_SUITES names the test suites whose tests all read one slow run
# of the client, made once per process: each is one ctest entry that runs
# every test of the suite in one process (its output names each test that
# fails), instead of one process per test that would make the run again.
#
# The folder's testing/ room (fixtures and helpers of tests) is kept out of
# the production library: it builds skarnhold_<name>_testing, which the
# folder's tests link and the tests of the layers above may name in
# TEST_DEPS. No executable links it.
function(skarnhold_library name)
  cmake_parse_arguments(ARG "" "TEST_COST" "DEPS;TEST_DEPS;OPTIONS;SHARED_RUN_SUITES;TEST_COSTS" ${ARGN})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  set(testing_dir "${CMAKE_CURRENT_SOURCE_DIR}/testing/")
  # A sub-folder with a CMakeLists.txt of its own is a library of its own.
  file(GLOB_RECURSE nested_lists CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
  set(nested_dirs)
  foreach(list_file ${nested_lists})
    get_filename_component(dir "${list_file}" DIRECTORY)
    list(APPEND nested_dirs "${dir}/")
  endforeach()
  set(sources)
  set(tests)
  set(testing_sources)
  foreach(src ${all_sources})
    set(in_nested FALSE)
    foreach(dir ${nested_dirs})
      string(FIND "${src}" "${dir}" at)
      if(at EQUAL 0)
        set(in_nested TRUE)
      endif()
    endforeach()
    if(in_nested)
      continue()
    endif()
    string(FIND "${src}" "${testing_dir}" in_testing)
    if(src MATCHES "_test\\.cpp$")
      list(APPEND tests ${src})
    elseif(in_testing EQUAL 0)
      list(APPEND testing_sources ${src})
    else()
      list(APPEND sources ${src})
    endif()
  endforeach()

  set(target skarnhold_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    target_compile_options(${target} PUBLIC ${ARG_OPTIONS})
    skarnhold_apply_flags(${target})
    target_compile_options(${target} PRIVATE ${SKARNHOLD_FUNCTION_SECTIONS})
    skarnhold_precompile(${target} ${SKARNHOLD_PCH_HEADERS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    target_compile_options(${target} INTERFACE ${ARG_OPTIONS})
  endif()

  set(testing_target)
  if(EXISTS "${testing_dir}")
    set(testing_target ${target}_testing)
    if(testing_sources)
      add_library(${testing_target} STATIC ${testing_sources})
      target_link_libraries(${testing_target} PUBLIC ${target})
      skarnhold_apply_test_flags(${testing_target})
      skarnhold_precompile(${testing_target} ${SKARNHOLD_TEST_PCH_HEADERS})
    else()
      add_library(${testing_target} INTERFACE)
      target_link_libraries(${testing_target} INTERFACE ${target})
    endif()
  endif()

  if(SKARNHOLD_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${target} ${testing_target} ${ARG_TEST_DEPS}
      GTest::gtest GTest::gmock GTest::gtest_main)
    set_target_properties(${name}_tests PROPERTIES SKARNHOLD_TEST_PROGRAM ON)
    target_compile_definitions(${name}_tests PRIVATE
      SKARNHOLD_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    skarnhold_apply_test_flags(${name}_tests)
    target_link_options(${name}_tests PRIVATE ${SKARNHOLD_TEST_LINK_OPTIONS})
    skarnhold_precompile(${name}_tests ${SKARNHOLD_TEST_PCH_HEADERS})
    if(SKARNHOLD_TEST_UNITY_BATCH GREATER 0)
      # The test files of a room (their folder) compile as one unit, at most
      # SKARNHOLD_TEST_UNITY_BATCH to a unit; the rooms with fewer than half
      # that many share units, in path order.
      set_target_properties(${name}_tests PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
      set(test_rooms)
      foreach(test ${tests})
        file(RELATIVE_PATH room "${CMAKE_CURRENT_SOURCE_DIR}" "${test}")
        get_filename_component(room "${room}" DIRECTORY)
        string(MAKE_C_IDENTIFIER "room_${room}" room)
        list(APPEND test_rooms ${room})
        math(EXPR files_${room} "0${files_${room}} + 1")
      endforeach()
      math(EXPR small_room "${SKARNHOLD_TEST_UNITY_BATCH} / 2")
      foreach(test room IN ZIP_LISTS tests test_rooms)
        if(files_${room} LESS small_room)
          set(room rooms)
        endif()
        math(EXPR part "0${placed_${room}} / ${SKARNHOLD_TEST_UNITY_BATCH}")
        math(EXPR placed_${room} "0${placed_${room}} + 1")
        set_source_files_properties(${test} PROPERTIES UNITY_GROUP "${room}_${part}")
      endforeach()
    endif()
    set(test_properties)
    if(ARG_TEST_COST)
      set(test_properties PROPERTIES COST ${ARG_TEST_COST})
    endif()
    set(test_filter)
    if(ARG_SHARED_RUN_SUITES)
      list(TRANSFORM ARG_SHARED_RUN_SUITES APPEND ".*" OUTPUT_VARIABLE suite_patterns)
      list(JOIN suite_patterns ":" suite_filter)
      set(test_filter TEST_FILTER "-${suite_filter}")
      foreach(suite ${ARG_SHARED_RUN_SUITES})
        add_test(NAME ${suite} COMMAND ${name}_tests "--gtest_filter=${suite}.*"
          WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
        # gtest passes a filter that matches nothing: the entry fails instead.
        set_tests_properties(${suite} PROPERTIES FAIL_REGULAR_EXPRESSION "\\[  PASSED  \\] 0 tests")
        if(ARG_TEST_COST)
          set_tests_properties(${suite} PROPERTIES COST ${ARG_TEST_COST})
        endif()
      endforeach()
    endif()
    gtest_discover_tests(${name}_tests
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
      DISCOVERY_TIMEOUT 60
      ${test_filter}
      ${test_properties})
    if(ARG_TEST_COSTS)
      skarnhold_set_test_costs(${name}_tests "${ARG_SHARED_RUN_SUITES}" ${ARG_TEST_COSTS})
    endif()
  endif()
endfunction()

# The costs of TEST_COSTS (above). A shared-run entry is a test of this
# folder's CMakeLists; the other tests are found when the build lists them
# (gtest_discover_tests), so their costs are set by a script that ctest
# reads after that list (the directory's TEST_INCLUDE_FILES keep their
# order), which also names each cost whose test is not in the list (once
# the binary is built).
function(skarnhold_set_test_costs test_binary shared_runs)
  set(script "")
  foreach(entry ${ARGN})
    if(NOT entry MATCHES "^([^=]+)=([0-9]+)$")
      message(FATAL_ERROR "TEST_COSTS of ${test_binary}: \"${entry}\" is not test=seconds")
    endif()
    set(test "${CMAKE_MATCH_1}")
    set(cost "${CMAKE_MATCH_2}")
    if(test IN_LIST shared_runs)
      set_tests_properties(${test} PROPERTIES COST ${cost})
    else()
      # ctest reads the script without the policies of IN_LIST.
      string(APPEND script "list(FIND ${test_binary}_TESTS [=[${test}]=] at)\n"
             "if(DEFINED ${test_binary}_TESTS AND at EQUAL -1)\n"
             "  message(WARNING [=[TEST_COSTS of ${test_binary}: no test ${test}]=])\n"
             "endif()\n"
             "set_tests_properties([=[${test}]=] PROPERTIES COST ${cost})\n")
    endif()
  endforeach()
  set(script_file "${CMAKE_CURRENT_BINARY_DIR}/${test_binary}_costs.cmake")
  file(WRITE "${script_file}" "${script}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script_file}")
endfunction()

# Every skarnhold_<layer> library that exists, in layer order: what whole-program
# targets (benchmarks, fuzzers) link.
function(skarnhold_existing_libraries out)
  set(libs)
  foreach(layer ${SKARNHOLD_LAYERS})
    if(TARGET skarnhold_${layer})
      list(APPEND libs skarnhold_${layer})
    endif()
  endforeach()
  set(${out} ${libs} PARENT_SCOPE)
endfunction()

# The programs, every executable but the tests (SKARNHOLD_TEST_PROGRAM),
# the benchmarks and the fuzzers, write the linker's map beside them in a
# Release build (<program>.map), and link_maps.txt in the build folder names
# each program and its map: scripts/check_linked.py reads from the maps
# which objects each program pulls from the libraries and which functions
# the collection of unused sections (--gc-sections) drops. Run once all the
# folders have made their targets.
function(skarnhold_write_link_maps)
  set(dirs ${PROJECT_SOURCE_DIR})
  set(manifest "")
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    if(dir STREQUAL "${PROJECT_SOURCE_DIR}/bench" OR dir STREQUAL "${PROJECT_SOURCE_DIR}/fuzz")
      continue()
    endif()
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      get_target_property(test_program ${target} SKARNHOLD_TEST_PROGRAM)
      if(type STREQUAL "EXECUTABLE" AND NOT test_program)
        target_link_options(${target} PRIVATE
                            "$<$<CONFIG:Release>:-Wl,-Map=$<TARGET_FILE:${target}>.map;-Wl,--gc-sections>")
        string(APPEND manifest "${target} $<TARGET_FILE:${target}>.map\n")
      endif()
    endforeach()
  endwhile()
  file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/link_maps.txt" CONTENT "${manifest}")
endfunction()
cmake_language(DEFER CALL skarnhold_write_link_maps)
