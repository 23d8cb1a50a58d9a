korvo_bench(cours korvo_schema)
