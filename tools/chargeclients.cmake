# chargeclients: many clients of the data server in one process on one loop, each calling the test service one call
# after the other's answer, or deleting batches of courses of a downloaded copy of the base (the load checks).
add_executable(chargeclients ${CMAKE_CURRENT_LIST_DIR}/chargeclients.cpp)
target_link_libraries(chargeclients PRIVATE korvo_base_client_essai korvo_clientweb korvo_serveur korvo_options)
