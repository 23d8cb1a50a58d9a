# genplanning: builds the generated planning of the evaluation profile in memory and prints its statistics and the
# fingerprint of its tables.
add_executable(genplanning ${CMAKE_CURRENT_LIST_DIR}/genplanning.cpp)
target_link_libraries(genplanning PRIVATE korvo_genplanning korvo_options)
