korvo_fuzz(datagrammes korvo_reseau)
