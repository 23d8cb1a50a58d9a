korvo_bench(http_texte korvo_http)
