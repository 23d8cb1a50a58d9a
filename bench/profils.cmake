korvo_bench(profils korvo_bases)
