korvo_bench(courriers korvo_smtp OpenSSL::Crypto)
