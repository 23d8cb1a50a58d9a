"""The table of benchmark ratios: pairs by measure and size, variants of a subject against one reference, and the
benchmarks left without their other side listed."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), '..', '..', 'scripts', 'ratios-bench')


def course(nom, temps, unite='ns', genre='iteration'):
    return {'name': nom, 'run_name': nom, 'run_type': genre, 'real_time': temps, 'time_unit': unite}


def agregat(nom, quoi, temps, unite='ns'):
    """An aggregate as Google Benchmark writes it: the name carries `_<quoi>`, the run name does not."""
    return {'name': f'{nom}_{quoi}', 'run_name': nom, 'run_type': 'aggregate', 'aggregate_name': quoi,
            'aggregate_unit': 'percentage' if quoi == 'cv' else 'time', 'real_time': temps, 'time_unit': unite}


class RatiosBench(unittest.TestCase):

    def lancer(self, courses):
        dossier = tempfile.mkdtemp()
        chemin = os.path.join(dossier, 'bench_essai.json')
        with open(chemin, 'w') as f:
            json.dump({'benchmarks': courses}, f)
        self.addCleanup(lambda: subprocess.run(['rm', '-rf', dossier]))
        r = subprocess.run([sys.executable, SCRIPT, chemin], capture_output=True, text=True)
        return r.returncode, r.stdout

    def ligne(self, sortie, mesure):
        for l in sortie.splitlines():
            champs = l.split()
            if len(champs) > 2 and champs[0] == 'bench_essai' and champs[1] == mesure:
                return champs
        self.fail(f'{mesure} absent de :\n{sortie}')

    def test_paires_par_mesure_et_taille(self):
        code, sortie = self.lancer([
            course('Sujet/Creation/iterations:3', 120, 'ms'),
            course('Reference/Creation/iterations:3', 240, 'ms'),
            course('Sujet/Chercher/1000', 3, 'us'),
            course('Reference/Chercher/1000', 1500),
            course('Sujet/Chercher/10000', 10, 'us'),
            course('Reference/Chercher/10000', 40, 'us'),
            course('Sujet/Chercher/10000_mean', 10, 'us', 'aggregate'),
        ])
        self.assertEqual(code, 0)
        self.assertEqual(self.ligne(sortie, 'Creation')[-1], '0.50')
        self.assertEqual(self.ligne(sortie, 'Chercher/1000')[-1], '2.00')
        self.assertEqual(self.ligne(sortie, 'Chercher/10000')[-1], '0.25')
        self.assertNotIn('sans paire', sortie)

    def test_variantes_et_sans_paire(self):
        code, sortie = self.lancer([
            course('Sujet/PresenceUdp.LimiteurOuvert/chercheurs:1', 300),
            course('Sujet/PresenceUdp.NiveauParDefaut/chercheurs:1', 150),
            course('Reference/PresenceUdp/chercheurs:1', 100),
            course('Reference/PresenceUdp/chercheurs:1000', 100),
            course('Sujet/Orphelin', 1),
            course('AncienNom', 1),
        ])
        self.assertEqual(code, 0)
        self.assertEqual(self.ligne(sortie, 'PresenceUdp.LimiteurOuvert/chercheurs:1')[-1], '3.00')
        self.assertEqual(self.ligne(sortie, 'PresenceUdp.NiveauParDefaut/chercheurs:1')[-1], '1.50')
        self.assertIn('Reference/PresenceUdp/chercheurs:1000 sans sujet', sortie)
        self.assertIn('Sujet/Orphelin sans référence', sortie)
        self.assertIn('AncienNom (ni Sujet/ ni Reference/)', sortie)

    def test_repetitions_comptees_par_leur_mediane(self):
        # The last repetition (50 us) is not the median (30 us): the median aggregate counts, the other aggregates do
        # not; without aggregates, the median of the repetitions found counts.
        code, sortie = self.lancer([
            course('Sujet/Lire/1000', 10, 'us'),
            course('Sujet/Lire/1000', 30, 'us'),
            course('Sujet/Lire/1000', 50, 'us'),
            agregat('Sujet/Lire/1000', 'mean', 90, 'us'),
            agregat('Sujet/Lire/1000', 'median', 30, 'us'),
            agregat('Sujet/Lire/1000', 'stddev', 20, 'us'),
            agregat('Sujet/Lire/1000', 'cv', 0.66),
            course('Reference/Lire/1000', 10, 'us'),
            course('Reference/Lire/1000', 10, 'us'),
            course('Reference/Lire/1000', 20, 'us'),
            agregat('Reference/Lire/1000', 'median', 10, 'us'),
            course('Sujet/Ecrire/iterations:5', 40, 'ms'),
            course('Sujet/Ecrire/iterations:5', 10, 'ms'),
            course('Sujet/Ecrire/iterations:5', 20, 'ms'),
            course('Sujet/Ecrire/iterations:5', 90, 'ms'),
            course('Reference/Ecrire/iterations:5', 10, 'ms'),
        ])
        self.assertEqual(code, 0)
        self.assertEqual(self.ligne(sortie, 'Lire/1000')[-1], '3.00')
        self.assertEqual(self.ligne(sortie, 'Ecrire')[-1], '3.00')
        self.assertEqual(len([l for l in sortie.splitlines() if l.startswith('bench_essai')]), 2)
        self.assertNotIn('sans paire', sortie)


if __name__ == '__main__':
    unittest.main()
