korvo_fuzz(requete_http korvo_http)
