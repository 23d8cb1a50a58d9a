korvo_bench(reseau korvo_reseau)
