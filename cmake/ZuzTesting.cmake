# zuz_test(NAME LABEL label SOURCES ... LIBS ...) builds a GoogleTest binary and registers its cases.
find_package(GTest REQUIRED)
include(GoogleTest)

# Every test learns the program folder and the source tree (ZUZ_BIN_DIR, ZUZ_SOURCE_DIR) at start.
function(zuz_test_env name)
  target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/test_env.cpp)
  set_source_files_properties(${PROJECT_SOURCE_DIR}/cmake/test_env.cpp TARGET_DIRECTORY ${name} PROPERTIES
    COMPILE_DEFINITIONS "ZUZ_TEST_BIN_DIR=\"${ZUZ_BIN_DIR}\";ZUZ_TEST_SOURCE_DIR=\"${PROJECT_SOURCE_DIR}\"")
endfunction()

# The binary NAME of SOURCES, linked to LIBS and to GoogleTest's MAIN ("" for a binary with its own),
# with every case it holds registered under LABEL.
function(zuz_test_binary name label main)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests AUTOMOC ON
    BUILD_RPATH "${ZUZ_BIN_DIR}")
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock ${main} zuz_warnings)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  zuz_test_env(${name})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES LABELS "${label}"
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

function(zuz_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS" ${ARGN})
  zuz_test_binary(${name} "${T_LABEL}" GTest::gtest_main SOURCES ${T_SOURCES} LIBS ${T_LIBS})
endfunction()

# zuz_test_main(NAME ...) is zuz_test for a binary with its own main (a QApplication, say).
function(zuz_test_main name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS" ${ARGN})
  zuz_test_binary(${name} "${T_LABEL}" "" SOURCES ${T_SOURCES} LIBS ${T_LIBS})
endfunction()

# zuz_fuzz(NAME LABEL label SOURCES ... LIBS ... CASES dir) builds a fuzz target. With ZUZ_FUZZ it is a
# libFuzzer binary; otherwise it replays the kept cases in CASES as an ordinary test.
function(zuz_fuzz name)
  cmake_parse_arguments(T "" "LABEL;CASES" "SOURCES;LIBS" ${ARGN})
  if(ZUZ_FUZZ)
    add_executable(${name} ${T_SOURCES})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${name} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/fuzz/replay_main.cpp)
    add_test(NAME ${name} COMMAND ${name} ${T_CASES})
    set_tests_properties(${name} PROPERTIES LABELS "${T_LABEL}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz
    BUILD_RPATH "${ZUZ_BIN_DIR}")
  target_link_libraries(${name} PRIVATE ${T_LIBS} zuz_warnings)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
endfunction()
