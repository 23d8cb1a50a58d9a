# clientessai: a test client of the data server (TLS with a pinned fingerprint; PRESENTATION, identification, login,
# MAINTIEN, raw frames; the administration checks' calls and receipts; a copy of the served base kept up to date; calls of
# the served base's planning services).
add_executable(clientessai ${CMAKE_CURRENT_LIST_DIR}/clientessai.cpp ${CMAKE_CURRENT_LIST_DIR}/AdministrationClientEssai.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AppelsPlanningClientEssai.cpp ${CMAKE_CURRENT_LIST_DIR}/AppelGeneriqueClientEssai.cpp)
target_link_libraries(clientessai PRIVATE korvo_base_client_essai korvo_clientweb korvo_serveur korvo_options)
