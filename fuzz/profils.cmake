korvo_fuzz(profils korvo_bases)
