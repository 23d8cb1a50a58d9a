# Run as a script after a GoogleTest executable is linked (see korvo_suites_gtest in Korvo.cmake): lists its test
# cases and writes SORTIE, the ctest file that runs its suites in turn, LOT of them at a time in one process, as
# "<executable>.<suite>+<suite>+…" (so that `ctest -R <suite>` still finds a suite; a suite whose cases are all skipped
# passes: a skip pattern could hide a failure beside the skips). The timeout is DELAI per suite of the process.
#   -D EXE=<executable> -D CIBLE=<target> -D SORTIE=<file> -D DOSSIER=<working folder> -D DELAI=<timeout per suite>
#   -D LOT=<suites per process, 1 by default> -D SEULES=<regular expression: the suites it matches run alone>
# Listing takes a second or two; the bound is wide because a loaded build machine can take a minute just to load a
# sanitized suite and its shared libraries.
execute_process(COMMAND "${EXE}" --gtest_list_tests WORKING_DIRECTORY "${DOSSIER}" OUTPUT_VARIABLE liste
                ERROR_VARIABLE erreurs RESULT_VARIABLE code TIMEOUT 600)
if(NOT code EQUAL 0)
  file(REMOVE "${SORTIE}")
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${code}):\n${liste}${erreurs}")
endif()
string(REPLACE "\n" ";" lignes "${liste}")
set(suites "")
foreach(ligne IN LISTS lignes)
  # A suite's line: "Suite." or "Instance/Suite.  # TypeParam = …", at the start of the line.
  if(ligne MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    list(APPEND suites "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT LOT OR LOT LESS 1)
  set(LOT 1)
endif()
# The runs of one process, in the suites' order: a suite SEULES matches alone, the others LOT at a time.
set(lots "")
set(lot "")
foreach(suite IN LISTS suites)
  if(SEULES AND suite MATCHES "${SEULES}")
    list(APPEND lots "${suite}")
  else()
    list(APPEND lot "${suite}")
    list(LENGTH lot taille)
    if(NOT taille LESS LOT)
      list(JOIN lot "+" noms)
      list(APPEND lots "${noms}")
      set(lot "")
    endif()
  endif()
endforeach()
if(lot)
  list(JOIN lot "+" noms)
  list(APPEND lots "${noms}")
endif()
set(contenu "")
foreach(noms IN LISTS lots)
  string(REPLACE "+" ";" lot "${noms}")
  list(LENGTH lot taille)
  math(EXPR delai "${DELAI} * ${taille}")
  list(TRANSFORM lot APPEND ".*")
  list(JOIN lot ":" filtre)
  set(nom "${CIBLE}.${noms}")
  string(APPEND contenu
         "add_test([=[${nom}]=] \"${EXE}\" [==[--gtest_filter=${filtre}]==])\n"
         "set_tests_properties([=[${nom}]=] PROPERTIES WORKING_DIRECTORY \"${DOSSIER}\" TIMEOUT ${delai})\n")
endforeach()
file(WRITE "${SORTIE}" "${contenu}")
