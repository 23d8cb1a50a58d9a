korvo_fuzz(reponse_icap korvo_http)
