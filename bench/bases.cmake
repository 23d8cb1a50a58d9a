korvo_bench(bases korvo_bases)
