"""dumpbase as a user meets it: a base file is described; a missing file, a folder and a file it may not read each
end with their own message and exit 1, never an abort.

Usage: dumpbase_test.py <dumpbase> <fixtures folder>"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

DUMPBASE = None
FIXTURES = None


def lancer(chemin, sans_passe_droits=False):
    # Root reads whatever the rights say: without its two bypass capabilities it meets them like any user, while it
    # still reaches the build folder it owns (which may sit in a folder only its owner can enter).
    prefixe = ['setpriv', '--bounding-set', '-dac_override,-dac_read_search', '--inh-caps',
               '-dac_override,-dac_read_search'] if sans_passe_droits else []
    return subprocess.run(prefixe + [DUMPBASE, chemin], capture_output=True, text=True, timeout=60)


class Dumpbase(unittest.TestCase):

    def setUp(self):
        self.dossier = tempfile.mkdtemp()
        os.chmod(self.dossier, 0o755)
        self.addCleanup(shutil.rmtree, self.dossier)

    def test_une_base_est_decrite(self):
        r = lancer(os.path.join(FIXTURES, 'ecole.zek'))
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertIn('CLASSE', r.stdout)
        self.assertEqual(r.stderr, '')

    def test_les_commandes_ajoutees_sont_en_attente(self):
        r = lancer(os.path.join(FIXTURES, 'compteurs_commandes.zek'))
        self.assertEqual(r.returncode, 0, r.stderr)
        lignes = [l for l in r.stdout.splitlines() if l.startswith('CMD @')]
        self.assertEqual(len(lignes), 2, r.stdout)
        for ligne in lignes:
            self.assertTrue(ligne.endswith(', en attente'), ligne)
        self.assertIn('CMD : 2 commande(s) en attente', r.stdout)
        self.assertIn('prochaine écriture complète', r.stdout)
        # A base written whole has none.
        self.assertNotIn('en attente', lancer(os.path.join(FIXTURES, 'ecole.zek')).stdout)

    def test_chaque_cause_son_message(self):
        os.mkdir(os.path.join(self.dossier, 'dossier.zek'))
        with open(os.path.join(self.dossier, 'vingt.zek'), 'wb') as f:
            f.write(b'\x01' * 20)
        cas = [
            ('absent.zek', "n'existe pas"),
            ('absent/sous.zek', "n'existe pas"),
            ('dossier.zek', 'est un dossier, pas un fichier de base'),
            ('vingt.zek', ''),
        ]
        for nom, attendu in cas:
            with self.subTest(nom=nom):
                chemin = os.path.join(self.dossier, nom)
                r = lancer(chemin)
                self.assertEqual(r.returncode, 1, r.stderr)
                self.assertNotEqual(r.stderr.strip(), '')
                self.assertIn(attendu, r.stderr)
                if nom != 'absent.zek' and nom != 'absent/sous.zek':
                    self.assertNotIn("n'existe pas", r.stderr)

    def test_droit_refuse_n_est_pas_absent(self):
        chemin = os.path.join(self.dossier, 'ferme.zek')
        shutil.copy(os.path.join(FIXTURES, 'ecole.zek'), chemin)
        os.chmod(chemin, 0)
        r = lancer(chemin, sans_passe_droits=os.geteuid() == 0)
        self.assertEqual(r.returncode, 1, r.stderr)
        self.assertIn('Lecture du fichier ' + chemin + ' refusée : droits insuffisants', r.stderr)
        self.assertNotIn("n'existe pas", r.stderr)

    def test_sans_argument_l_usage(self):
        r = subprocess.run([DUMPBASE], capture_output=True, text=True, timeout=60)
        self.assertEqual(r.returncode, 2)
        self.assertIn('usage', r.stderr)


if __name__ == '__main__':
    DUMPBASE, FIXTURES = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    unittest.main(argv=sys.argv[:1])
