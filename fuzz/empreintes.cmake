korvo_fuzz(empreintes korvo_bases)
