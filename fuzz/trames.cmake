korvo_fuzz(trames korvo_reseau)
