korvo_fuzz(commandes_base korvo_bases)
target_include_directories(fuzz_commandes_base PRIVATE ${PROJECT_SOURCE_DIR}/tests/commun)
