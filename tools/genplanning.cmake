# genplanning: builds the generated planning of the evaluation profile in memory and prints its statistics and the
# fingerprint of its tables; `--generer` writes a generated planning into a base file (the tests' and the
# demonstration's plannings).
add_executable(genplanning ${CMAKE_CURRENT_LIST_DIR}/genplanning.cpp)
target_link_libraries(genplanning PRIVATE korvo_genplanning korvo_stockage korvo_bases korvo_options)
