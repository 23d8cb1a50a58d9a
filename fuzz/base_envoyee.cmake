korvo_fuzz(base_envoyee korvo_bases)
