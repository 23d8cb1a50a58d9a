# The planning tables' code written from their descriptions (src/planning/descriptions/*.tables) by
# tools/generer-tables, at build time, into <build>/generes (on the include path of the libraries that own it).

include_guard(GLOBAL)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(KORVO_CLANG_FORMAT clang-format-14)

# The description files of the planning tables, in the order they are read (a family names the tables of those
# before it); in the cache, as this file is read once for every folder.
set(descriptions)
foreach(famille Liens LiensValeurs Imports Notation Calendrier Cours Cursus Lieux Civilite)
  list(APPEND descriptions ${PROJECT_SOURCE_DIR}/src/planning/descriptions/${famille}.tables)
endforeach()
set(KORVO_DESCRIPTIONS_PLANNING ${descriptions} CACHE INTERNAL "")

# korvo_tables_generees(<target> GENERE schema|stockage DESCRIPTIONS <files...>): that part of what the descriptions
# generate compiled into <target> (the schema's records and base classes, or the stored tables), its include path
# given <build>/generes. The files written are listed at configure time (the script's
# --liste), so that a change of the description or of the script re-lists them; every generated path is also written
# to <build>/generes/fichiers.txt for the layering check.
function(korvo_tables_generees cible)
  cmake_parse_arguments(ARG "" "GENERE" "DESCRIPTIONS" ${ARGN})
  set(script ${PROJECT_SOURCE_DIR}/tools/generer-tables)
  set(KORVO_GENERES ${CMAKE_BINARY_DIR}/generes)
  execute_process(COMMAND ${Python3_EXECUTABLE} ${script} ${ARG_DESCRIPTIONS} --genere ${ARG_GENERE} --liste
                  OUTPUT_VARIABLE liste ERROR_VARIABLE erreur RESULT_VARIABLE resultat)
  if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "${erreur}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARG_DESCRIPTIONS} ${script})
  string(STRIP "${liste}" liste)
  string(REPLACE "\n" ";" relatifs "${liste}")
  set(fichiers ${relatifs})
  list(TRANSFORM fichiers PREPEND ${KORVO_GENERES}/)
  set(formatage)
  if(KORVO_CLANG_FORMAT)
    set(formatage --clang-format ${KORVO_CLANG_FORMAT} ${PROJECT_SOURCE_DIR}/.clang-format)
  endif()
  add_custom_command(OUTPUT ${fichiers}
                     COMMAND ${Python3_EXECUTABLE} ${script} ${ARG_DESCRIPTIONS} --genere ${ARG_GENERE}
                             --sortie ${KORVO_GENERES} ${formatage}
                     DEPENDS ${ARG_DESCRIPTIONS} ${script}
                     COMMENT "Generating the tables' ${ARG_GENERE} code of ${cible} from their descriptions" VERBATIM)
  add_custom_target(${cible}_generes DEPENDS ${fichiers})
  set(sources ${fichiers})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  target_sources(${cible} PRIVATE ${sources})
  target_include_directories(${cible} PUBLIC ${KORVO_GENERES})
  add_dependencies(${cible} ${cible}_generes)
  get_property(verifications GLOBAL PROPERTY KORVO_VERIFICATIONS_${cible})
  foreach(verification IN LISTS verifications)
    add_dependencies(${verification} ${cible}_generes)
  endforeach()
  set_property(GLOBAL APPEND PROPERTY KORVO_FICHIERS_GENERES ${relatifs})
  get_property(tous GLOBAL PROPERTY KORVO_FICHIERS_GENERES)
  list(JOIN tous "\n" texte)
  file(WRITE ${KORVO_GENERES}/fichiers.txt "${texte}\n")
endfunction()
