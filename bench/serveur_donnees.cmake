korvo_bench(serveur_donnees korvo_serveur korvo_demarrage korvo_controleur korvo_bases_utilisateurs korvo_tests_support)
# The server program's test build as the controller's data server, against reading the same base.
add_dependencies(bench_serveur_donnees zekora-serveur-essai zekora-controleur genplanning)
target_compile_definitions(bench_serveur_donnees PRIVATE
                           KORVO_PROGRAMME_SERVEUR_ESSAI="$<TARGET_FILE:zekora-serveur-essai>"
                           KORVO_PROGRAMME_CONTROLEUR="$<TARGET_FILE:zekora-controleur>"
                           KORVO_PROGRAMME_GENPLANNING="$<TARGET_FILE:genplanning>")
