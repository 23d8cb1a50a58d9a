korvo_bench(flux korvo_bases korvo_bases_moteur korvo_tests_support ZLIB::ZLIB)
