korvo_fuzz(entetes_mime korvo_smtp)
