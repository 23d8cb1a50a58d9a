korvo_fuzz(reponse_sms korvo_smtp)
