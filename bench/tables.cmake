korvo_bench(tables korvo_tables)
