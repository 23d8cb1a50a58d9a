# serveurdonnees: a data server as a process (a planning base served over TLS with its local user base), and the
# demonstration that `make run` starts.
add_executable(serveurdonnees ${CMAKE_CURRENT_LIST_DIR}/serveurdonnees.cpp)
target_link_libraries(serveurdonnees PRIVATE korvo_clientweb korvo_console korvo_archivages korvo_importexport korvo_verification korvo_planning_importexport korvo_serveur korvo_genplanning korvo_bases_utilisateurs korvo_bases_moteur
                                             korvo_options)
# The data server's composition steps it shares with the server program.
target_link_libraries(serveurdonnees PRIVATE korvo_demarrage)
# The automatic iCalendar export of the base's tasks and the print definition the server registers.
target_link_libraries(serveurdonnees PRIVATE korvo_impression)
