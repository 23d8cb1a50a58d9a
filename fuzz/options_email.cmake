korvo_fuzz(options_email korvo_smtp)
