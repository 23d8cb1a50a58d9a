korvo_bench(serveur korvo_serveur korvo_bases_utilisateurs korvo_tests_support)
add_dependencies(bench_serveur serveurdonnees genplanning chargeclients)
target_compile_definitions(bench_serveur PRIVATE KORVO_PROGRAMME_SERVEURDONNEES="$<TARGET_FILE:serveurdonnees>"
  KORVO_PROGRAMME_GENPLANNING="$<TARGET_FILE:genplanning>"
                                                 KORVO_PROGRAMME_CHARGECLIENTS="$<TARGET_FILE:chargeclients>")
