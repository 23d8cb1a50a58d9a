"""clientessai against serveuressai as a user meets them: the test order and a call of the published test service
through a proxy list filled from the server; the server stops cleanly on SIGTERM.

Usage: clientessai_service_test.py <serveuressai> <clientessai>"""

import shutil
import signal
import subprocess
import sys
import tempfile
import unittest

SERVEUR = None
CLIENT = None


class ClientEssaiService(unittest.TestCase):

    def setUp(self):
        self.dossier = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.dossier)
        self.serveur = subprocess.Popen([SERVEUR, '--certificats', self.dossier, '--duree', '120000'],
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.addCleanup(self.arreter)
        lignes = dict(self.serveur.stdout.readline().split() for _ in range(2))
        self.port, self.empreinte = lignes['PORT'], lignes['EMPREINTE']

    def arreter(self):
        if self.serveur.poll() is None:
            self.serveur.send_signal(signal.SIGTERM)
        self.serveur.communicate(timeout=30)

    def client(self, *arguments):
        return subprocess.run([CLIENT, '--port', self.port, '--empreinte', self.empreinte, '--invite',
                               '--attente', '3000', *arguments], capture_output=True, text=True, timeout=120)

    def test_ordre_et_service_publie(self):
        cas = [
            (['--ordre', '21'], 'ORDRE TPremierOrdre double=42'),
            (['--service', '40,2'], 'SERVICE IServiceEssai.Additionner(40, 2) = 42 (1 service(s) reçu(s))'),
        ]
        for arguments, attendu in cas:
            with self.subTest(arguments=arguments):
                r = self.client(*arguments)
                self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
                self.assertIn(attendu, r.stdout)

    def test_arguments_du_service_verifies(self):
        r = self.client('--service', '40')
        self.assertEqual(r.returncode, 2)
        self.assertIn('usage', r.stderr)

    def test_le_serveur_s_arrete_sur_sigterm(self):
        self.serveur.send_signal(signal.SIGTERM)
        _, erreurs = self.serveur.communicate(timeout=30)
        self.assertEqual(self.serveur.returncode, 0, erreurs)


if __name__ == '__main__':
    SERVEUR, CLIENT = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1])
