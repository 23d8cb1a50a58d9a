korvo_fuzz(flux_minimal korvo_bases korvo_bases_moteur)
target_compile_definitions(fuzz_flux_minimal PRIVATE
  KORVO_COPIE_CLIENT="${PROJECT_SOURCE_DIR}/tests/bases/fixtures/compteurs_commandes.zek")
