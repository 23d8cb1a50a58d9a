korvo_bench(archives korvo_archivages)
target_link_libraries(bench_archives PRIVATE LibArchive::LibArchive)
