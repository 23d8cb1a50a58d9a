korvo_bench(ordres korvo_reseau)
