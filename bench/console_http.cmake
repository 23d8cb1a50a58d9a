korvo_bench(console_http korvo_http)
