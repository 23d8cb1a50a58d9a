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
if(NOT KORVO_SANITIZE AND NOT KORVO_TSAN AND NOT KORVO_FUZZ)
  # The release executables stay position-independent. Their vtables hold some 270,000 pointers the loader relocates
  # at every start; packed relative relocations shrink the relocation table from 6.8 MB to 0.4 MB.
  # Checked with the linker the build uses; one that only warns on the flag (lld 14) does not pack them, and its
  # warning fails the check.
  include(CheckLinkerFlag)
  if(KORVO_LLD AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(CMAKE_REQUIRED_FLAGS "-fuse-ld=lld -Wl,--fatal-warnings")
  else()
    set(CMAKE_REQUIRED_FLAGS "-Wl,--fatal-warnings")
  endif()
  check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" KORVO_RELOCATIONS_COMPACTES_VERIFIEES)
  unset(CMAKE_REQUIRED_FLAGS)
  if(KORVO_RELOCATIONS_COMPACTES_VERIFIEES)
    target_link_options(korvo_options INTERFACE
                        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-Wl,-z,pack-relative-relocs>)
  endif()
endif()
if(KORVO_FUZZ_SMOKE AND NOT (KORVO_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
  # Also what a build folder first configured with gcc meets once when the preset changes the compiler: CMake then
  # configures with the old compiler before starting the folder afresh.
  message(WARNING "KORVO_FUZZ_SMOKE needs KORVO_SANITIZE and clang: the fuzz targets are left out")
  set(KORVO_FUZZ_SMOKE OFF)
endif()
if(KORVO_FUZZ_SMOKE)
  # The fuzz targets then link into the sanitizer build, which `make test` runs a few seconds each: edge counters are
  # enough for that and cost the tests little (no PC tables: a relocation per edge at every process start, for
  # coverage reports only); the fuzz preset keeps the full instrumentation for long runs.
  # Only where a fuzz target's code is: the libraries (any of which a fuzz target may link) and the fuzz targets. The
  # other programs (suites, benchmarks, tools) are never linked into one; the libraries' counters in them stay
  # registered with the sanitizers' runtime as before. KORVO_SANS_COUVERTURE: a library that only they use.
  target_compile_options(
    korvo_options
    INTERFACE
      $<$<OR:$<BOOL:$<TARGET_PROPERTY:KORVO_CIBLE_FUZZ>>,$<AND:$<NOT:$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>>,$<NOT:$<BOOL:$<TARGET_PROPERTY:KORVO_SANS_COUVERTURE>>>>>:-fsanitize-coverage=inline-8bit-counters>
  )
endif()
if(KORVO_TSAN)
  # Asio's fenced blocks use atomic_thread_fence, which ThreadSanitizer does not model; its queues are mutex-guarded.
  # Unoptimised like the dev build: its suites run in seconds, and -O1 cost a third more compile time per unit.
  target_compile_options(korvo_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer
                                                 $<$<CXX_COMPILER_ID:GNU>:-Wno-tsan>)
  target_link_options(korvo_options INTERFACE -fsanitize=thread)
endif()
if(KORVO_FUZZ)
  # As in the dev build, an UndefinedBehaviorSanitizer report stops the run, so the fuzzer keeps the input.
  target_compile_options(korvo_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                 -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(korvo_options INTERFACE -fsanitize=address,undefined)
endif()

# Precompiled headers: each library and each suite compiles once the standard headers nearly every unit includes,
# plus the heavy headers of its own that most of its units include (PRECOMPILE below, paths from src/), those of the
# libraries it links and, for a suite, GoogleTest's. The sources still include what they use: the build without
# (-DKORVO_PCH=OFF) must compile as well.
option(KORVO_PCH "Precompiled headers" ON)
# The sanitizer builds link some eighty executables; each would hold its own instrumented copy of every library it
# uses (a build of some 20 GB). Shared there, each library is written once; the release build stays static.
option(KORVO_PARTAGEES "Subsystem libraries built as shared libraries" OFF)
option(KORVO_GROUPES "Compile the sources of the libraries that ask for it a few at a time, as one unit" ON)
# A sanitized unit of grouped test sources takes up to 3.5 GiB to compile: at most one per 6 GiB of memory at once
# (Ninja's pool), whatever the number of jobs.
cmake_host_system_information(RESULT KORVO_MEMOIRE_MIO QUERY TOTAL_PHYSICAL_MEMORY)
math(EXPR KORVO_UNITES_LOURDES "${KORVO_MEMOIRE_MIO} / 6144")
if(KORVO_UNITES_LOURDES LESS 1)
  set(KORVO_UNITES_LOURDES 1)
endif()
set_property(GLOBAL APPEND PROPERTY JOB_POOLS korvo_unites_lourdes=${KORVO_UNITES_LOURDES})
set(KORVO_PRECOMPILE_STANDARD <algorithm> <array> <atomic> <chrono> <cstdint> <cstring> <functional> <map> <memory>
                              <mutex> <optional> <set> <sstream> <stdexcept> <string> <string_view> <unordered_map>
                              <utility> <variant> <vector>)
if(KORVO_PCH AND CCACHE_PROGRAM)
  # ccache caches units built on a precompiled header only with these settings; clang's header otherwise also records
  # the time it was built.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Xclang$<SEMICOLON>-fno-pch-timestamp>)
  endif()
endif()

# The headers <target> precompiles: the standard ones, <own...> and those its libraries <depend...> precompile.
function(korvo_precompiler cible)
  cmake_parse_arguments(ARG "" "" "PROPRES;DEPEND;EN_PLUS" ${ARGN})
  set(entetes)
  foreach(dep IN LISTS ARG_DEPEND)
    get_property(herites GLOBAL PROPERTY KORVO_PRECOMPILE_${dep})
    list(APPEND entetes ${herites})
  endforeach()
  foreach(e IN LISTS ARG_PROPRES)
    list(APPEND entetes ${PROJECT_SOURCE_DIR}/src/${e})
  endforeach()
  list(REMOVE_DUPLICATES entetes)
  set_property(GLOBAL PROPERTY KORVO_PRECOMPILE_${cible} ${entetes})
  if(KORVO_PCH)
    target_precompile_headers(${cible} PRIVATE ${KORVO_PRECOMPILE_STANDARD} ${ARG_EN_PLUS} ${entetes})
  endif()
endfunction()

# Every header of src/ compiled alone, syntax only (KORVO_ENTETES_SEULES, on in the dev preset, so part of its build
# and of `make test`): one generated source per header, with its library's flags but no precompiled header and no
# grouping, so a header that leans on what its includers included before it fails the build. Ninja's dependency files
# recheck only the headers whose includes changed; `cmake --build --preset dev --target korvo_entetes_seules` runs the
# check alone.
option(KORVO_ENTETES_SEULES "Compile every header of src/ alone, syntax only, in the default build" OFF)
if(KORVO_ENTETES_SEULES)
  add_custom_target(korvo_entetes_seules)
endif()

# korvo_entetes_seules(<target> <dir> <libs...> [SAUF <subfolders...>] [SUR <headers...>]): the headers below <dir>
# of <target> (less those of the subfolders SAUF names), each alone, with the flags of the libraries <libs> (the
# library itself, or a program's libraries). Nothing without KORVO_ENTETES_SEULES. SUR: heavy headers that many of
# them include (paths from src/, or a system header in angle brackets, spelt as the sources include it); each header
# that includes one of them, directly or through other headers of src/, is compiled on a precompiled header of the
# first it includes (with KORVO_PCH): it would include it whole anyway, and each is checked alone in its own library.
# The others are compiled without one, and a SUR header never on its own. The headers on the first, with those
# compiled without, are the target <target>_entetes; those on the n-th after it, <target>_entetes_<n>, which
# <target>_entetes depends on.
function(korvo_entetes_seules cible dossier)
  if(NOT KORVO_ENTETES_SEULES)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SAUF;SUR" ${ARGN})
  file(GLOB_RECURSE entetes CONFIGURE_DEPENDS ${dossier}/*.h)
  foreach(sauf IN LISTS ARG_SAUF)
    list(FILTER entetes EXCLUDE REGEX "^${dossier}/${sauf}/")
  endforeach()
  if(NOT entetes)
    return()
  endif()
  if(NOT KORVO_PCH)
    set(ARG_SUR)
  endif()
  # sources_<n>: the headers on the precompiled header of the n-th SUR header (from 0); sources_sans: the others.
  set(rangs)
  list(LENGTH ARG_SUR niveaux)
  if(niveaux GREATER 0)
    math(EXPR dernier "${niveaux} - 1")
    foreach(n RANGE ${dernier})
      set(sources_${n})
      list(APPEND rangs ${n})
    endforeach()
  endif()
  set(sources_sans)
  foreach(entete IN LISTS entetes)
    file(RELATIVE_PATH relatif ${PROJECT_SOURCE_DIR}/src ${entete})
    set(source ${CMAKE_BINARY_DIR}/entetes_seules/${relatif}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${relatif}\"\n")
    set(niveau sans)
    if(NOT relatif IN_LIST ARG_SUR)
      foreach(n IN LISTS rangs)
        list(GET ARG_SUR ${n} lourd)
        korvo_inclut(${relatif} ${lourd} atteint)
        if(atteint)
          set(niveau ${n})
          break()
        endif()
      endforeach()
    endif()
    list(APPEND sources_${niveau} ${source})
  endforeach()
  # No object code: the launcher compiles with -fsyntax-only and leaves an empty object file for Ninja (the
  # precompiled header, when there is one, is compiled in full).
  set(suivantes)
  set(autres ${rangs})
  list(REMOVE_ITEM autres 0)
  foreach(n IN ITEMS 0 ${autres})
    if(n EQUAL 0)
      set(verification ${cible}_entetes)
      set(sources ${sources_sans})
      if(niveaux GREATER 0)
        list(APPEND sources ${sources_0})
      endif()
      if(NOT sources)
        add_custom_target(${verification})
        continue()
      endif()
    elseif(sources_${n})
      set(verification ${cible}_entetes_${n})
      set(sources ${sources_${n}})
      list(APPEND suivantes ${verification})
    else()
      continue()
    endif()
    add_library(${verification} OBJECT ${sources})
    target_link_libraries(${verification} PRIVATE ${ARG_UNPARSED_ARGUMENTS} korvo_options)
    set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS -fsyntax-only)
    set_target_properties(${verification} PROPERTIES CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/syntaxe-seule)
    if(niveaux GREATER 0 AND sources_${n})
      list(GET ARG_SUR ${n} lourd)
      if(NOT lourd MATCHES "^<")
        set(lourd ${PROJECT_SOURCE_DIR}/src/${lourd})
      endif()
      target_precompile_headers(${verification} PRIVATE ${lourd})
      if(n EQUAL 0 AND sources_sans)
        set_source_files_properties(${sources_sans} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endif()
  endforeach()
  if(suivantes)
    add_dependencies(${cible}_entetes ${suivantes})
  endif()
  add_dependencies(korvo_entetes_seules ${cible}_entetes)
  set_property(GLOBAL PROPERTY KORVO_VERIFICATIONS_${cible} ${cible}_entetes ${suivantes})
endfunction()

# korvo_inclut(<header> <other> <result>): whether the header of src/ <header> includes <other> (a path from src/,
# or a system header in angle brackets), directly or through the headers of src/ it includes; their #include lines
# are read once, conditional ones counted. A cycle answers no (a header then checked without the precompiled header: the stricter way).
function(korvo_inclut entete autre resultat)
  if(entete STREQUAL autre)
    set(${resultat} ON PARENT_SCOPE)
    return()
  endif()
  set(cle "KORVO_INCLUT|${autre}|${entete}")
  get_property(connu GLOBAL PROPERTY ${cle} SET)
  if(connu)
    get_property(valeur GLOBAL PROPERTY ${cle})
    set(${resultat} ${valeur} PARENT_SCOPE)
    return()
  endif()
  set_property(GLOBAL PROPERTY ${cle} OFF)
  # KORVO_INCLUSIONS: the headers of src/ it includes; KORVO_SYSTEME: the others, in angle brackets.
  get_property(lu GLOBAL PROPERTY "KORVO_INCLUSIONS|${entete}" SET)
  if(lu)
    get_property(inclusions GLOBAL PROPERTY "KORVO_INCLUSIONS|${entete}")
    get_property(systeme GLOBAL PROPERTY "KORVO_SYSTEME|${entete}")
  else()
    set(inclusions)
    set(systeme)
    if(EXISTS ${PROJECT_SOURCE_DIR}/src/${entete})
      file(STRINGS ${PROJECT_SOURCE_DIR}/src/${entete} lignes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
      foreach(ligne IN LISTS lignes)
        if(ligne MATCHES "^[ \t]*#[ \t]*include[ \t]*(<[^>]+>)")
          list(APPEND systeme "${CMAKE_MATCH_1}")
          continue()
        endif()
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" inclus "${ligne}")
        if(EXISTS ${PROJECT_SOURCE_DIR}/src/${inclus})
          list(APPEND inclusions ${inclus})
        endif()
      endforeach()
    endif()
    set_property(GLOBAL PROPERTY "KORVO_INCLUSIONS|${entete}" ${inclusions})
    set_property(GLOBAL PROPERTY "KORVO_SYSTEME|${entete}" ${systeme})
  endif()
  set(valeur OFF)
  if(autre IN_LIST systeme)
    set(valeur ON)
  else()
    foreach(inclus IN LISTS inclusions)
      korvo_inclut(${inclus} ${autre} atteint)
      if(atteint)
        set(valeur ON)
        break()
      endif()
    endforeach()
  endif()
  set_property(GLOBAL PROPERTY ${cle} ${valeur})
  set(${resultat} ${valeur} PARENT_SCOPE)
endfunction()

# korvo_couche(<target> <dir> <libs...>): for the layering check, the library or program, its folder and the
# libraries it declares, one line each in <build>/couches.txt.
function(korvo_couche cible dossier)
  file(RELATIVE_PATH relatif ${PROJECT_SOURCE_DIR} ${dossier})
  list(JOIN ARGN "," liens)
  set_property(GLOBAL APPEND PROPERTY KORVO_COUCHES "${cible}|${relatif}|${liens}")
endfunction()

# korvo_bibliotheque(<target> DOSSIER <dir> DEPEND <libs...> [PRECOMPILE <headers...>] [PRECOMPILE_PROPRES <headers...>]
#                    [GROUPES <n> [SEULS <srcs>]] [SAUF <subfolders...>] [ENTETES_SUR <headers...>])
# A static library (shared with KORVO_PARTAGEES) made of every .cpp below <dir>; one library per folder. Its headers
# are included by their path from src/ (for example "bases/NetBase.h"), so src/ is the only project folder on the
# include path. SAUF leaves out subfolders that are libraries of their own (declared in their own CMakeLists.txt).
# GROUPES <n>: the sources are compiled <n> at a time, as one unit (for libraries of many small sources that all
# instantiate the same templates); their file-local names must then differ, except in the sources SEULS lists
# (paths from <dir>), compiled alone. ENTETES_SUR: the header check's precompiled headers (SUR of
# korvo_entetes_seules). PRECOMPILE_PROPRES (paths from src/): heavy headers of the layers below that most of the
# library's own units include, precompiled for them only (PRECOMPILE's pass on to the targets that link the library).
function(korvo_bibliotheque cible)
  cmake_parse_arguments(ARG "" "DOSSIER;GROUPES" "DEPEND;PRECOMPILE;PRECOMPILE_PROPRES;SEULS;SAUF;ENTETES_SUR" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DOSSIER}/*.cpp)
  foreach(sauf IN LISTS ARG_SAUF)
    list(FILTER sources EXCLUDE REGEX "^${ARG_DOSSIER}/${sauf}/")
  endforeach()
  if(NOT sources)
    # A subsystem whose code has not arrived yet: an empty library keeps the dependency graph in place.
    set(vide ${CMAKE_CURRENT_BINARY_DIR}/${cible}_vide.cpp)
    file(WRITE ${vide} "")
    set(sources ${vide})
  endif()
  if(KORVO_PARTAGEES)
    add_library(${cible} SHARED ${sources})
  else()
    add_library(${cible} STATIC ${sources})
  endif()
  target_include_directories(${cible} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  korvo_couche(${cible} ${ARG_DOSSIER} ${ARG_DEPEND})
  target_link_libraries(${cible} PUBLIC ${ARG_DEPEND} PRIVATE korvo_options)
  list(TRANSFORM ARG_PRECOMPILE_PROPRES PREPEND ${PROJECT_SOURCE_DIR}/src/)
  korvo_precompiler(${cible} PROPRES ${ARG_PRECOMPILE} DEPEND ${ARG_DEPEND} EN_PLUS ${ARG_PRECOMPILE_PROPRES})
  if(ARG_GROUPES AND KORVO_GROUPES)
    set_target_properties(${cible} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ARG_GROUPES})
    list(TRANSFORM ARG_SEULS PREPEND ${ARG_DOSSIER}/)
    set_source_files_properties(${ARG_SEULS} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  korvo_entetes_seules(${cible} ${ARG_DOSSIER} ${cible} SAUF ${ARG_SAUF} SUR ${ARG_ENTETES_SUR})
endfunction()

# korvo_programme(<target> DOSSIER <dir> DEPEND <libs...>): a program of src/Programmes made of every .cpp below <dir>.
# The layering check owns the files of its folder as it owns a library's: they include only the libraries <libs>.
function(korvo_programme cible)
  cmake_parse_arguments(ARG "" "DOSSIER" "DEPEND" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DOSSIER}/*.cpp)
  add_executable(${cible} ${sources})
  target_link_libraries(${cible} PRIVATE ${ARG_DEPEND} korvo_options)
  korvo_couche(${cible} ${ARG_DOSSIER} ${ARG_DEPEND})
  korvo_entetes_seules(${cible} ${ARG_DOSSIER} ${ARG_DEPEND})
endfunction()

# The ctest tests of a GoogleTest executable: its suites in turn, up to KORVO_SUITES_PAR_PROCESSUS of them in one
# process (a start of a sanitizer build loads some sixty shared libraries, about two CPU seconds: with one process per
# case, then per suite, most of the suites' time went to it); with KORVO_TESTS_PAR_CAS, one per case. DELAI: the
# timeout of a suite; PAR_PROCESSUS: the suites per process of this executable; SEULES: a regular expression, the
# suites it matches one per process (those that run for minutes, so that ctest runs them side by side).
option(KORVO_TESTS_PAR_CAS "One ctest test per test case instead of one per suite" OFF)
set(KORVO_SUITES_PAR_PROCESSUS 8 CACHE STRING "GoogleTest suites run in one process, as one ctest test")
function(korvo_suites_gtest cible)
  cmake_parse_arguments(ARG "" "DELAI;PAR_PROCESSUS;SEULES" "" ${ARGN})
  if(NOT ARG_PAR_PROCESSUS)
    set(ARG_PAR_PROCESSUS ${KORVO_SUITES_PAR_PROCESSUS})
  endif()
  if(KORVO_TESTS_PAR_CAS)
    gtest_discover_tests(${cible} DISCOVERY_TIMEOUT 600 PROPERTIES TIMEOUT 300)
    return()
  endif()
  set(suites "${CMAKE_CURRENT_BINARY_DIR}/${cible}_suites.cmake")
  add_custom_command(TARGET ${cible} POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -D EXE=$<TARGET_FILE:${cible}> -D CIBLE=${cible} -D SORTIE=${suites}
                             -D DOSSIER=${CMAKE_CURRENT_BINARY_DIR} -D DELAI=${ARG_DELAI}
                             -D LOT=${ARG_PAR_PROCESSUS} -D SEULES=${ARG_SEULES}
                             -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/SuitesGTest.cmake
                     BYPRODUCTS ${suites} VERBATIM)
  # ctest reads the list once the executable has written it; before, a test that says so.
  set(inclusion "${CMAKE_CURRENT_BINARY_DIR}/${cible}_suites_inclusion.cmake")
  file(WRITE ${inclusion} "if(EXISTS [==[${suites}]==])\n  include([==[${suites}]==])\nelse()\n"
                          "  add_test([=[${cible}_NON_CONSTRUIT]=] [=[${cible}_NON_CONSTRUIT]=])\nendif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${inclusion})
endfunction()

# korvo_tests(<target> DOSSIER <dir> DEPEND <libs...> [PRECOMPILE <headers...>] [ESSAIS <headers...>]
#             [SAUF <subfolders...>] [GROUPES <n> [SEULS <srcs...>]] [SUITES_PAR_PROCESSUS <n>]): one GoogleTest
#             executable per subsystem.
# Besides src/ and the shared test support, a suite's own folder is on its include path, for the helpers private to
# that suite. PRECOMPILE (paths from src/) and ESSAIS (paths from tests/) name the heavy headers most of its units
# include, compiled once into its precompiled header. SAUF leaves out subfolders that are suites of their own.
# GROUPES <n>: as for a library, the sources compiled <n> at a time as one unit (for suites whose units mostly
# instantiate the same service and GoogleTest templates); their file-local names must then differ, except in the
# sources SEULS lists (paths from <dir>), compiled alone. SUITES_PAR_PROCESSUS <n>: its suites run n at a time in
# one process by ctest (KORVO_SUITES_PAR_PROCESSUS by default); SUITES_SEULES <regex>: those it matches one per
# process. PARTAGE <objects> PARTAGEES <patterns...>: the sources
# matching the patterns (from <dir>) are compiled once, with the suite's flags and precompiled header, into the object
# library <objects> that the suite links; another suite linking <objects> runs them again without compiling them.
function(korvo_tests cible)
  cmake_parse_arguments(ARG "" "DOSSIER;GROUPES;SUITES_PAR_PROCESSUS;SUITES_SEULES;PARTAGE"
                        "DEPEND;PRECOMPILE;ESSAIS;SAUF;SEULS;PARTAGEES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DOSSIER}/*.cpp)
  foreach(sauf IN LISTS ARG_SAUF)
    list(FILTER sources EXCLUDE REGEX "^${ARG_DOSSIER}/${sauf}/")
  endforeach()
  list(TRANSFORM ARG_ESSAIS PREPEND ${PROJECT_SOURCE_DIR}/tests/)
  if(NOT sources OR (KORVO_TSAN AND NOT cible IN_LIST KORVO_SUITES_THREADS))
    return()
  endif()
  set(partagees)
  foreach(motif IN LISTS ARG_PARTAGEES)
    file(GLOB trouvees CONFIGURE_DEPENDS ${ARG_DOSSIER}/${motif})
    list(APPEND partagees ${trouvees})
  endforeach()
  if(partagees)
    list(REMOVE_ITEM sources ${partagees})
  endif()
  add_executable(${cible} ${sources})
  target_include_directories(${cible} PRIVATE ${ARG_DOSSIER})
  target_link_libraries(${cible} PRIVATE ${ARG_DEPEND} korvo_tests_main GTest::gtest GTest::gmock korvo_options)
  target_compile_definitions(${cible} PRIVATE KORVO_DOSSIER_TESTS="${ARG_DOSSIER}")
  set(objets)
  if(partagees)
    set(objets ${ARG_PARTAGE})
    # The same flags as the suite's own units (no coverage counters either): the suite uses its precompiled header.
    add_library(${ARG_PARTAGE} OBJECT ${partagees})
    target_include_directories(${ARG_PARTAGE} PUBLIC ${ARG_DOSSIER})
    target_link_libraries(${ARG_PARTAGE} PUBLIC ${ARG_DEPEND} korvo_tests_main GTest::gtest GTest::gmock
                          PRIVATE korvo_options)
    target_compile_definitions(${ARG_PARTAGE} PRIVATE KORVO_DOSSIER_TESTS="${ARG_DOSSIER}")
    set_target_properties(${ARG_PARTAGE} PROPERTIES KORVO_SANS_COUVERTURE ON)
    korvo_precompiler(${ARG_PARTAGE} PROPRES ${ARG_PRECOMPILE} DEPEND ${ARG_DEPEND}
                      EN_PLUS <gtest/gtest.h> <gmock/gmock.h> ${ARG_ESSAIS})
    if(KORVO_PCH)
      target_precompile_headers(${cible} REUSE_FROM ${ARG_PARTAGE})
    endif()
    target_link_libraries(${cible} PRIVATE ${ARG_PARTAGE})
  else()
    korvo_precompiler(${cible} PROPRES ${ARG_PRECOMPILE} DEPEND ${ARG_DEPEND}
                      EN_PLUS <gtest/gtest.h> <gmock/gmock.h> ${ARG_ESSAIS})
  endif()
  if(ARG_GROUPES AND KORVO_GROUPES)
    set_target_properties(${cible} ${objets} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${ARG_GROUPES}
                                                       JOB_POOL_COMPILE korvo_unites_lourdes)
    list(TRANSFORM ARG_SEULS PREPEND ${ARG_DOSSIER}/)
    set_source_files_properties(${ARG_SEULS} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  korvo_suites_gtest(${cible} DELAI 1800 PAR_PROCESSUS ${ARG_SUITES_PAR_PROCESSUS} SEULES ${ARG_SUITES_SEULES})
endfunction()

# Writes <build>/couches.txt for scripts/verifier-couches once every library and program is declared.
function(korvo_ecrire_couches)
  get_property(couches GLOBAL PROPERTY KORVO_COUCHES)
  list(JOIN couches "\n" texte)
  file(WRITE ${CMAKE_BINARY_DIR}/couches.txt "${texte}\n")
endfunction()
