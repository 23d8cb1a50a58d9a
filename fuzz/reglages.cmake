korvo_fuzz(reglages korvo_bases korvo_http)
