korvo_fuzz(registre korvo_platform)
