"""The layering check on small planted trees: what it refuses, with the offending line, and what it lets pass."""

import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), '..', '..', 'scripts', 'verifier-couches')

COUCHES = ('basse|src/basse|\nhaute|src/haute|basse,Boost::headers\nsommet|src/sommet|haute\n'
           'outil|src/Programmes/outil|haute\n')


class VerifierCouches(unittest.TestCase):

    def arbre(self, fichiers, couches=COUCHES):
        racine = tempfile.mkdtemp()
        self.addCleanup(lambda: subprocess.run(['rm', '-rf', racine]))
        base = {
            'src/basse/Outil.h': '#pragma once\n',
            'src/haute/Service.h': '#pragma once\n#include "basse/Outil.h"\n',
            # A system header and a project header between angle brackets, a project header through a macro.
            'src/haute/Service.cpp': ('#include <vector>\n#include <basse/Outil.h>\n#define OUTIL "basse/Outil.h"\n'
                                      '#include OUTIL\n'),
            'src/sommet/Vue.cpp': '#include "haute/Service.h"\n',
            'src/Programmes/outil/main.cpp': '#include "haute/Service.h"\n',
            'tests/haute/ServiceTest.cpp': '#include "haute/Service.h"\n#include "AideEssai.h"\n',
            'tests/haute/AideEssai.h': '#pragma once\n',
            'tests/commun/DossierTemporaire.h': '#pragma once\n',
        }
        base.update(fichiers)
        for chemin, texte in base.items():
            complet = os.path.join(racine, chemin)
            os.makedirs(os.path.dirname(complet), exist_ok=True)
            with open(complet, 'w') as f:
                f.write(texte)
        with open(os.path.join(racine, 'couches.txt'), 'w') as f:
            f.write(couches)
        return racine

    def lancer(self, racine, *options):
        r = subprocess.run([sys.executable, SCRIPT, '--couches', os.path.join(racine, 'couches.txt'),
                            '--racine', racine, *options], capture_output=True, text=True)
        return r.returncode, r.stdout

    def test_arbre_conforme(self):
        self.assertEqual(self.lancer(self.arbre({})), (0, ''))

    def test_suite_d_une_bibliotheque_imbriquee(self):
        # A suite mirroring a library two folders deep finds its own helpers from its folder.
        racine = self.arbre({
            'src/haute/interne/Moteur.h': '#pragma once\n',
            'tests/haute/interne/MoteurTest.cpp': '#include "haute/interne/Moteur.h"\n#include "Doublures.h"\n',
            'tests/haute/interne/Doublures.h': '#pragma once\n',
        })
        with open(os.path.join(racine, 'couches.txt'), 'a') as f:
            f.write('interne|src/haute/interne|haute\n')
        self.assertEqual(self.lancer(racine), (0, ''))

    def test_fichiers_generes(self):
        # A generated header is found through the list and belongs to the library of its folder.
        racine = self.arbre({
            'src/haute/Table.h': '#pragma once\n#include "haute/Table_Genere.h"\n',
            'src/basse/Autre.cpp': '#include "haute/Table_Genere.h"\n',
        })
        liste = os.path.join(racine, 'generes.txt')
        with open(liste, 'w') as f:
            f.write('haute/Table_Genere.h\n')
        code, sortie = self.lancer(racine, '--generes', liste)
        self.assertEqual(code, 1)
        self.assertEqual(sortie.splitlines(), ['src/basse/Autre.cpp:1: include of a higher library (basse does not '
                                               'link haute): #include "haute/Table_Genere.h"'])
        self.assertIn('included file not found', self.lancer(racine)[1])

    def test_refus(self):
        cas = [
            ('inclusion montante', {'src/basse/Outil.cpp': '#include "haute/Service.h"\n'},
             'src/basse/Outil.cpp:1: include of a higher library (basse does not link haute): #include "haute/Service.h"'),
            ('nom utilise deux fois', {'tests/commun/haute/Service.h': '#pragma once\n'},
             'tests/haute/ServiceTest.cpp:1: header name used twice'),
            ('sortie de l\'arbre', {'fuzz/cible.cpp': '#include "../tests/haute/AideEssai.h"\n'},
             'fuzz/cible.cpp:1: include climbing out of its tree'),
            ('nom du seul dossier', {'src/haute/Service.cpp': '#include "Service.h"\n'},
             'src/haute/Service.cpp:1: include by a name that only its own folder resolves'),
            ('fichier absent', {'src/haute/Autre.cpp': '#include "haute/Absent.h"\n'},
             'src/haute/Autre.cpp:1: included file not found'),
            ('inclusion montante entre chevrons', {'src/basse/Outil.cpp': '#include <haute/Service.h>\n'},
             'src/basse/Outil.cpp:1: include of a higher library (basse does not link haute): '
             '#include <haute/Service.h>'),
            ('inclusion montante par une macro',
             {'src/basse/Outil.cpp': '#define SERVICE <haute/Service.h>\n#include SERVICE\n'},
             'src/basse/Outil.cpp:2: include of a higher library (basse does not link haute): #include SERVICE'),
            ('macro inconnue', {'src/basse/Outil.cpp': '#include KORVO_ENTETE\n'},
             'src/basse/Outil.cpp:1: include through a macro the file does not define as a path: '
             '#include KORVO_ENTETE'),
            ('bibliotheque non declaree', {'src/sommet/Vue.h': '#pragma once\n#include "basse/Outil.h"\n'},
             'src/sommet/Vue.h:2: include of a library not declared (sommet reaches basse only through another '
             'library; add it to its DEPEND): #include "basse/Outil.h"'),
            ('programme: bibliotheque non declaree', {'src/Programmes/outil/main.cpp': '#include <basse/Outil.h>\n'},
             'src/Programmes/outil/main.cpp:1: include of a library not declared (outil reaches basse only '
             'through another library; add it to its DEPEND): #include <basse/Outil.h>'),
            ('programme sans proprietaire', {'src/Programmes/autre/main.cpp': '#include <cstdio>\n'},
             "src/Programmes/autre/main.cpp: file of src/ outside every library's and program's folder"),
            ('nom d\'en-tete deux fois dans src', {'src/sommet/Outil.h': '#pragma once\n'},
             'src/sommet/Outil.h: header file name used twice in src/ (also src/basse/Outil.h)'),
        ]
        for nom, plante, attendu in cas:
            with self.subTest(nom):
                code, sortie = self.lancer(self.arbre(plante))
                self.assertEqual(code, 1)
                self.assertIn(attendu, sortie)
                self.assertEqual(len(sortie.splitlines()), 1, sortie)

    def test_lien_interdit(self):
        # A library that must not reach another: allowed while it does not, refused with the chain of links once
        # it does, directly or through another library; an unknown name is refused rather than ignored.
        self.assertEqual(self.lancer(self.arbre({}), '--sans-lien', 'haute=sommet'), (0, ''))
        cas = [
            ('lien direct', 'haute=basse',
             'src/haute/CMakeLists.txt: link to a library it must not reach (haute reaches basse: haute -> basse)'),
            ('lien par une autre bibliotheque', 'sommet=basse',
             'src/sommet/CMakeLists.txt: link to a library it must not reach (sommet reaches basse: '
             'sommet -> haute -> basse)'),
            ('bibliotheque inconnue', 'haute=reseau', '--sans-lien haute=reseau: unknown target reseau'),
        ]
        for nom, regle, attendu in cas:
            with self.subTest(nom):
                code, sortie = self.lancer(self.arbre({}), '--sans-lien', regle)
                self.assertEqual(code, 1)
                self.assertEqual(sortie.splitlines(), [attendu])

    def test_qt_seulement(self):
        # Only the Qt library (sommet here) and what reaches it may link or include Qt: below it, and in a program
        # that does not reach it, either is refused with its place; a standard header in q is not taken for Qt.
        couches = COUCHES.replace('sommet|src/sommet|haute', 'sommet|src/sommet|haute,Qt6::Widgets')
        ecran = {
            'src/sommet/Vue.cpp': '#include "haute/Service.h"\n#include <QtWidgets/QWidget>\n#include <QLabel>\n',
            'src/haute/File.cpp': '#include <queue>\n',
        }
        self.assertEqual(self.lancer(self.arbre(ecran, couches), '--qt-seulement', 'sommet'), (0, ''))
        cas = [
            ('en-tete Qt sous la bibliotheque', {'src/haute/Service.cpp': '#include <QtCore/QString>\n'}, couches,
             'sommet', 'src/haute/Service.cpp:1: Qt header included below sommet: #include <QtCore/QString>'),
            ('programme qui ne l\'atteint pas',
             {'src/Programmes/outil/main.cpp': '#include "haute/Service.h"\n#include <QApplication>\n'}, couches,
             'sommet', 'src/Programmes/outil/main.cpp:2: Qt header included below sommet: #include <QApplication>'),
            ('lien Qt sous la bibliotheque', {}, couches.replace('basse|src/basse|', 'basse|src/basse|Qt6::Core'),
             'sommet', 'src/basse/CMakeLists.txt: basse links Qt6::Core without reaching sommet (no Qt below it)'),
            ('bibliotheque inconnue', {}, couches, 'dialogues', '--qt-seulement dialogues: unknown target'),
        ]
        for nom, plante, lignes, bibliotheque, attendu in cas:
            with self.subTest(nom):
                code, sortie = self.lancer(self.arbre({**ecran, **plante}, lignes), '--qt-seulement', bibliotheque)
                self.assertEqual(code, 1)
                self.assertEqual(sortie.splitlines(), [attendu])


if __name__ == '__main__':
    unittest.main()
