korvo_bench(tables korvo_tables)
# Loops start on a cache line: without it, where the linker happens to place the short lookup loops changes their
# time by up to twice from one build to the next, for the reference as for the subject.
target_compile_options(bench_tables PRIVATE -falign-loops=64)
