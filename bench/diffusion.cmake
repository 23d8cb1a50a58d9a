korvo_bench(diffusion korvo_reseau)
