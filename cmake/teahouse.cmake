# Build settings and the helpers that every folder's CMakeLists.txt uses.

find_program(TEAHOUSE_CCACHE ccache)
if(TEAHOUSE_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER "${TEAHOUSE_CCACHE}")
  set(CMAKE_CXX_COMPILER_LAUNCHER "${TEAHOUSE_CCACHE}")
endif()

find_program(TEAHOUSE_MOLD mold)
if(TEAHOUSE_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

add_compile_options(-Wall -Wextra -Werror -Wno-unused-parameter)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 reports false positives for std::string and std::vector at -O2.
  add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-array-bounds)
endif()

if(TEAHOUSE_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(TEAHOUSE_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT TEAHOUSE_SANITIZE STREQUAL "")
  message(FATAL_ERROR "TEAHOUSE_SANITIZE must be address, thread or empty")
endif()

if(TEAHOUSE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

set(TEAHOUSE_SOURCE_ROOT "${PROJECT_SOURCE_DIR}/src")

# teahouse_library(<folder> SOURCES ... [DEPS ...] [PUBLIC_DEPS ...])
# One static library a folder, named teahouse_<folder>; includes are relative to src/.
function(teahouse_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(teahouse_${name} STATIC ${ARG_SOURCES})
  target_include_directories(teahouse_${name} PUBLIC "${TEAHOUSE_SOURCE_ROOT}")
  target_link_libraries(teahouse_${name} PUBLIC ${ARG_DEPS})
  target_precompile_headers(teahouse_${name} PRIVATE <string> <vector> <map> <memory> <functional>)
endfunction()

# teahouse_tests(<label> SOURCES ... [DEPS ...])
# One GoogleTest executable a folder; every test in it carries the folder's name as its CTest label.
function(teahouse_tests label)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(GTest REQUIRED)
  add_executable(tests_${label} ${ARG_SOURCES})
  target_include_directories(tests_${label} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(tests_${label} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  target_precompile_headers(tests_${label} PRIVATE <gtest/gtest.h> <string> <vector>)
  gtest_discover_tests(tests_${label} PROPERTIES LABELS ${label} DISCOVERY_TIMEOUT 60)
endfunction()
