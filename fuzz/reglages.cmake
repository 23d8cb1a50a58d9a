korvo_fuzz(reglages korvo_bases)
