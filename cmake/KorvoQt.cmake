# Qt 6 for the libraries of the screens (controls and dialogs, and those above them). The headless libraries and
# programs never link it (the layering check Couches.SansQt).
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Test)

# korvo_qt(<target> [PRECOMPILE <Qt headers...>]): moc and rcc for <target>, and the Qt headers most of its units
# include compiled once into its precompiled header (for the Qt libraries and suites only, so no headless unit pays
# for them).
function(korvo_qt cible)
  cmake_parse_arguments(ARG "" "" "PRECOMPILE" ${ARGN})
  set_target_properties(${cible} PROPERTIES AUTOMOC ON AUTORCC ON)
  if(KORVO_PCH AND ARG_PRECOMPILE)
    target_precompile_headers(${cible} PRIVATE ${ARG_PRECOMPILE})
  endif()
endfunction()
