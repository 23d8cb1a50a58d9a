# demo: prepares the demonstration folder that `make run` serves (a generated planning, the controller's user base
# and the data server's record, credential and link settings); the programs then start on it
# (scripts/lancer-demo).
add_executable(demo ${CMAKE_CURRENT_LIST_DIR}/demo.cpp)
target_link_libraries(demo PRIVATE korvo_demarrage korvo_controleur korvo_serveur korvo_options)
add_dependencies(demo genplanning)
