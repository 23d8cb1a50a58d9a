korvo_bench(appels_services korvo_planning_services korvo_genplanning korvo_bases_utilisateurs korvo_tests_support
            GTest::gtest)
