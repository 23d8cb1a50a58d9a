korvo_bench(serveur korvo_serveur korvo_demarrage korvo_controleur korvo_bases_utilisateurs korvo_tests_support)
# The server program's test build as the data server of a controller on loopback.
add_dependencies(bench_serveur zekora-serveur-essai zekora-controleur genplanning chargeclients)
target_compile_definitions(bench_serveur PRIVATE KORVO_PROGRAMME_SERVEUR_ESSAI="$<TARGET_FILE:zekora-serveur-essai>"
                                                 KORVO_PROGRAMME_CONTROLEUR="$<TARGET_FILE:zekora-controleur>"
                                                 KORVO_PROGRAMME_GENPLANNING="$<TARGET_FILE:genplanning>"
                                                 KORVO_PROGRAMME_CHARGECLIENTS="$<TARGET_FILE:chargeclients>")
