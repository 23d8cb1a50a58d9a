korvo_bench(runtime korvo_fondation)
