# Project-wide compile options and the helpers that declare a subsystem library, its tests,
# its benchmarks and its fuzz targets.

add_library(korvo_options INTERFACE)
target_compile_options(korvo_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
if(KORVO_WERROR)
  target_compile_options(korvo_options INTERFACE -Werror)
endif()
# The sanitizer builds link some sixty large executables (suites, fuzz targets, programs): lld does it about three
# times faster than the default linker. Clang only: the release build's gcc link-time optimisation needs gcc's own.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  find_program(KORVO_LLD ld.lld)
  if(KORVO_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
if(KORVO_SANITIZE)
  target_compile_options(korvo_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=undefined
                                                 -fno-omit-frame-pointer)
  target_link_options(korvo_options INTERFACE -fsanitize=address,undefined)
  # Each test case runs in a process of its own: a position-independent executable of this build carries millions of
  # relocations (the sanitizers' static data) that the loader applies at every start, half of a small test's time.
  target_link_options(korvo_options INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()
if(KORVO_FUZZ_SMOKE AND NOT (KORVO_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
  # Also what a build folder first configured with gcc meets once when the preset changes the compiler: CMake then
  # configures with the old compiler before starting the folder afresh.
  message(WARNING "KORVO_FUZZ_SMOKE needs KORVO_SANITIZE and clang: the fuzz targets are left out")
  set(KORVO_FUZZ_SMOKE OFF)
endif()
if(KORVO_FUZZ_SMOKE)
  # The fuzz targets then link into the sanitizer build, which `make test` runs a few seconds each: edge counters are
  # enough for that and cost the tests little; the fuzz preset keeps the full instrumentation for long runs.
  target_compile_options(korvo_options INTERFACE -fsanitize-coverage=inline-8bit-counters,pc-table)
endif()
if(KORVO_TSAN)
  # Asio's fenced blocks use atomic_thread_fence, which ThreadSanitizer does not model; its queues are mutex-guarded.
  target_compile_options(korvo_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer -O1
                                                 $<$<CXX_COMPILER_ID:GNU>:-Wno-tsan>)
  target_link_options(korvo_options INTERFACE -fsanitize=thread)
endif()
if(KORVO_FUZZ)
  # As in the dev build, an UndefinedBehaviorSanitizer report stops the run, so the fuzzer keeps the input.
  target_compile_options(korvo_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                 -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(korvo_options INTERFACE -fsanitize=address,undefined)
endif()

# korvo_bibliotheque(<target> DOSSIER <dir> DEPEND <libs...>)
# A static library made of every .cpp below <dir>; one library per folder. Its headers are included by their path
# from src/ (for example "bases/NetBase.h"), so src/ is the only project folder on the include path.
function(korvo_bibliotheque cible)
  cmake_parse_arguments(ARG "" "DOSSIER" "DEPEND" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DOSSIER}/*.cpp)
  if(NOT sources)
    # A subsystem whose code has not arrived yet: an empty library keeps the dependency graph in place.
    set(vide ${CMAKE_CURRENT_BINARY_DIR}/${cible}_vide.cpp)
    file(WRITE ${vide} "")
    set(sources ${vide})
  endif()
  add_library(${cible} STATIC ${sources})
  target_include_directories(${cible} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  # For the layering check: the library, its folder and its links, one line each in <build>/couches.txt.
  file(RELATIVE_PATH dossier ${PROJECT_SOURCE_DIR} ${ARG_DOSSIER})
  list(JOIN ARG_DEPEND "," liens)
  set_property(GLOBAL APPEND PROPERTY KORVO_COUCHES "${cible}|${dossier}|${liens}")
  target_link_libraries(${cible} PUBLIC ${ARG_DEPEND} PRIVATE korvo_options)
endfunction()

# korvo_tests(<target> DOSSIER <dir> DEPEND <libs...>): one GoogleTest executable per subsystem. Besides src/ and
# the shared test support, a suite's own folder is on its include path, for the helpers private to that suite.
function(korvo_tests cible)
  cmake_parse_arguments(ARG "" "DOSSIER" "DEPEND" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DOSSIER}/*.cpp)
  if(NOT sources OR (KORVO_TSAN AND NOT cible IN_LIST KORVO_SUITES_THREADS))
    return()
  endif()
  add_executable(${cible} ${sources})
  target_include_directories(${cible} PRIVATE ${ARG_DOSSIER})
  target_link_libraries(${cible} PRIVATE ${ARG_DEPEND} korvo_tests_main GTest::gtest GTest::gmock korvo_options)
  target_compile_definitions(${cible} PRIVATE KORVO_DOSSIER_TESTS="${ARG_DOSSIER}")
  gtest_discover_tests(${cible} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# Writes <build>/couches.txt for scripts/verifier-couches once every library is declared.
function(korvo_ecrire_couches)
  get_property(couches GLOBAL PROPERTY KORVO_COUCHES)
  list(JOIN couches "\n" texte)
  file(WRITE ${CMAKE_BINARY_DIR}/couches.txt "${texte}\n")
endfunction()
