# serveuressai: a test data server on one address (TLS, guest logins, the test orders and the published test
# service), for clientessai.
add_executable(serveuressai ${CMAKE_CURRENT_LIST_DIR}/serveuressai.cpp)
target_link_libraries(serveuressai PRIVATE korvo_reseau korvo_options)
