korvo_fuzz(base_fichier korvo_bases)
