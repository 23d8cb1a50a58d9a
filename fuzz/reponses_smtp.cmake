korvo_fuzz(reponses_smtp korvo_smtp)
