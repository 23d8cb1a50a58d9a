korvo_fuzz(ordre_reseau korvo_reseau)
