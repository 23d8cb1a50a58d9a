korvo_bench(flux korvo_bases korvo_tests_support ZLIB::ZLIB)
