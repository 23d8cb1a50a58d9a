# dumpbase: prints the headers, the sections with their sizes and the article count of each table of a base file.
add_executable(dumpbase ${CMAKE_CURRENT_LIST_DIR}/dumpbase.cpp)
target_link_libraries(dumpbase PRIVATE korvo_bases korvo_bases_moteur korvo_options)
