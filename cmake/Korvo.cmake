# Project-wide compile options and the helpers that declare a subsystem library, its tests,
# its benchmarks and its fuzz targets.

add_library(korvo_options INTERFACE)
target_compile_options(korvo_options INTERFACE -Wall -Wextra -Wno-unused-parameter)
if(KORVO_WERROR)
  target_compile_options(korvo_options INTERFACE -Werror)
endif()
if(KORVO_SANITIZE)
  target_compile_options(korvo_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=undefined
                                                 -fno-omit-frame-pointer)
  target_link_options(korvo_options INTERFACE -fsanitize=address,undefined)
endif()
if(KORVO_FUZZ)
  target_compile_options(korvo_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  target_link_options(korvo_options INTERFACE -fsanitize=address,undefined)
endif()

# korvo_bibliotheque(<target> DOSSIER <dir> [EXCLURE <subdir>...] DEPEND <libs...>)
# A static library made of every .cpp below <dir> (subfolders named in EXCLURE belong to other targets).
function(korvo_bibliotheque cible)
  cmake_parse_arguments(ARG "" "DOSSIER" "EXCLURE;DEPEND" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DOSSIER}/*.cpp)
  foreach(ex IN LISTS ARG_EXCLURE)
    list(FILTER sources EXCLUDE REGEX "^${ARG_DOSSIER}/${ex}/")
  endforeach()
  if(NOT sources)
    # A subsystem whose code has not arrived yet: an empty library keeps the dependency graph in place.
    set(vide ${CMAKE_CURRENT_BINARY_DIR}/${cible}_vide.cpp)
    file(WRITE ${vide} "")
    set(sources ${vide})
  endif()
  add_library(${cible} STATIC ${sources})
  target_include_directories(${cible} PUBLIC ${ARG_DOSSIER} ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${cible} PUBLIC ${ARG_DEPEND} PRIVATE korvo_options)
endfunction()

# korvo_tests(<target> DOSSIER <dir> [EXCLURE <subdir>...] DEPEND <libs...>): one GoogleTest executable per
# subsystem.
function(korvo_tests cible)
  cmake_parse_arguments(ARG "" "DOSSIER" "EXCLURE;DEPEND" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DOSSIER}/*.cpp)
  foreach(ex IN LISTS ARG_EXCLURE)
    list(FILTER sources EXCLUDE REGEX "^${ARG_DOSSIER}/${ex}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${cible} ${sources})
  target_include_directories(${cible} PRIVATE ${ARG_DOSSIER} ${PROJECT_SOURCE_DIR}/tests/commun)
  target_link_libraries(${cible} PRIVATE ${ARG_DEPEND} korvo_tests_commun GTest::gtest GTest::gmock korvo_options)
  target_compile_definitions(${cible} PRIVATE KORVO_DOSSIER_TESTS="${ARG_DOSSIER}")
  gtest_discover_tests(${cible} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
