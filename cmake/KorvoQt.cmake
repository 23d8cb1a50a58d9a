# Qt 6 for the libraries of the screens (controls and dialogs, and those above them). The headless libraries and
# programs never link it (the layering check Couches.SansQt).
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Test)
# The keyboard's lock state on X11 (the caps-lock warning's source).
find_package(X11 REQUIRED)

# korvo_qt(<target> [PRECOMPILE <Qt headers...>]): moc and rcc for <target>, and the Qt headers most of its units
# include compiled once into its precompiled header (for the Qt libraries and suites only, so no headless unit pays
# for them).
function(korvo_qt cible)
  cmake_parse_arguments(ARG "" "" "PRECOMPILE" ${ARGN})
  # KORVO_QT marks the target for those that link it: Qt's usage requirements bring -fPIC, which a precompiled
  # header shared with headless targets does not have.
  set_target_properties(${cible} PROPERTIES AUTOMOC ON AUTORCC ON KORVO_QT ON)
  if(KORVO_PCH AND ARG_PRECOMPILE)
    target_precompile_headers(${cible} PRIVATE ${ARG_PRECOMPILE})
  endif()
endfunction()

# korvo_lie_qt(<var> <targets...>): <var> is ON when one of the targets is a Qt target of korvo_qt.
function(korvo_lie_qt var)
  set(lie OFF)
  foreach(c IN LISTS ARGN)
    if(TARGET ${c})
      get_target_property(qt ${c} KORVO_QT)
      if(qt)
        set(lie ON)
      endif()
    endif()
  endforeach()
  set(${var} ${lie} PARENT_SCOPE)
endfunction()
