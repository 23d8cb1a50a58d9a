# Run as a script after a GoogleTest executable is linked (see korvo_suites_gtest in Korvo.cmake): lists its test
# cases and writes SORTIE, the ctest file that runs each suite of them in one process, as "<executable>.<suite>" (a
# suite whose cases are all skipped passes: a skip pattern could hide a failure beside the skips).
#   -D EXE=<executable> -D CIBLE=<target> -D SORTIE=<file> -D DOSSIER=<working folder> -D DELAI=<timeout per suite>
execute_process(COMMAND "${EXE}" --gtest_list_tests WORKING_DIRECTORY "${DOSSIER}" OUTPUT_VARIABLE liste
                ERROR_VARIABLE erreurs RESULT_VARIABLE code TIMEOUT 60)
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
set(contenu "")
foreach(suite IN LISTS suites)
  set(nom "${CIBLE}.${suite}")
  string(APPEND contenu
         "add_test([=[${nom}]=] \"${EXE}\" [==[--gtest_filter=${suite}.*]==])\n"
         "set_tests_properties([=[${nom}]=] PROPERTIES WORKING_DIRECTORY \"${DOSSIER}\" TIMEOUT ${DELAI})\n")
endforeach()
file(WRITE "${SORTIE}" "${contenu}")
