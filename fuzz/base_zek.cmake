korvo_fuzz(base_zek korvo_stockage)
