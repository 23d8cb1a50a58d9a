korvo_bench(presence korvo_reseau)
