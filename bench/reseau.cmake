korvo_bench(reseau korvo_reseau ZLIB::ZLIB)
