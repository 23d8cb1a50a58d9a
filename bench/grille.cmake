korvo_bench(grille korvo_composants)
