"""The table generator: a small description in, the expected declarations out; faulty descriptions refused with
their line; the model the other readers of the descriptions get; unchanged files left untouched."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

ICI = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(ICI, '..', '..', 'tools', 'generer-tables')
DONNEES = os.path.join(ICI, 'generer_tables')
SORTIES = ('planning/schema/TableZK_RelationEssai_Genere.h', 'planning/schema/TableZK_RelationEssai_Genere.cpp',
           'planning/stockage/NetTableZK_Essai_Genere.h', 'planning/stockage/NetTableZK_Essai_Genere.cpp')

TETE = 'famille Essai\nexterne Matiere\n'
LIEN = ('table Lien nom=LIEN\n  champ Ident u32\n  champ NumeroMatiere reference Matiere stocke=IdentMatiere\n')


def generer(*arguments):
    return subprocess.run([sys.executable, SCRIPT, *arguments], capture_output=True, text=True)


def lire(dossier, fichier):
    with open(os.path.join(dossier, fichier), encoding='utf-8') as f:
        return f.read()


class GenererTables(unittest.TestCase):

    def dossier(self):
        d = tempfile.mkdtemp()
        self.addCleanup(lambda: subprocess.run(['rm', '-rf', d]))
        return d

    def verifier_textes(self, cas):
        """Each (text, expected, present): whether the generated text holds the expected one."""
        for texte, attendu, present in cas:
            with self.subTest(attendu=attendu):
                self.assertEqual(attendu in texte, present)

    def test_petite_description_donne_les_declarations_attendues(self):
        sortie = self.dossier()
        r = generer(os.path.join(DONNEES, 'petit.tables'), '--sortie', sortie, '--liste')
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(sorted(r.stdout.split()), sorted(os.path.join(sortie, s) for s in SORTIES))
        for s in SORTIES:
            with self.subTest(fichier=s):
                with open(os.path.join(sortie, s), encoding='utf-8') as f:
                    obtenu = f.read()
                with open(os.path.join(DONNEES, os.path.basename(s) + '.attendu'), encoding='utf-8') as f:
                    self.assertEqual(obtenu, f.read())

    def test_description_fautive_refusee_avec_sa_ligne(self):
        cas = [
            ('type inconnu', TETE + LIEN + '  champ Taille entier\nfin\n', 6, 'unknown type "entier"'),
            ('table manquante', TETE + LIEN + '  champ NumeroSalle reference Salle\nfin\n', 6,
             'reference to a missing table "Salle"'),
            ('champ en double', TETE + LIEN + '  champ NumeroMatiere u32\nfin\n', 6,
             'duplicate field "NumeroMatiere" (first on line 5)'),
            ('nom stocke en double', TETE + LIEN + '  champ Autre u32 stocke=IdentMatiere\nfin\n', 6,
             'duplicate stored field "IdentMatiere"'),
            ('attribut inconnu', TETE + LIEN + '  champ Autre u32 taille=4\nfin\n', 6, 'unknown attribute "taille"'),
            ('index sur un champ absent', TETE + LIEN + '  index Cle unique NumeroCours\nfin\n', 6,
             'index "Cle": unknown field "NumeroCours"'),
            ('regle sur une valeur', TETE + LIEN + '  champ Rang u32 lecture=tolerante\nfin\n', 6,
             'a lecture rule on a field that is no reference'),
            ('version illisible', TETE + LIEN + '  champ Rang u32 depuis=dix\nfin\n', 6, 'bad version "dix"'),
            ('sql sur une table de valeurs', TETE + LIEN + '  champ Rang u32\n  sql ZEK_LIEN cle=PK\nfin\n', 3,
             '"sql" describes link tables only'),
            ('table sans fin', TETE + LIEN, 3, 'table "Lien" without "fin"'),
            ('champ hors table', TETE + '  champ Ident u32\n', 3, '"champ" outside a table'),
            ('premier champ', TETE + 'table Lien\n  champ Numero u32\nfin\n', 3, 'its first field is "Ident u32"'),
            ('type stocke inconnu', TETE + LIEN + '  champ Rang u32 net=octet\nfin\n', 6,
             'unknown stored type "octet"'),
            ('sql decrit deux fois', TETE + LIEN.replace('nom=LIEN', 'nom=LIEN sql=main') +
             '  sql ZEK_LIEN cle=PK\nfin\n', 3, '"sql" and sql=main both given'),
            ('valeurs inconnues', TETE + 'table Lien nom=LIEN valeurs=generee\n', 3,
             'valeurs "generee": only valeurs=main or valeurs=lecture is known'),
            ('inscription inconnue', TETE + 'table Lien nom=LIEN inscription=generee\n', 3,
             'inscription "generee": only inscription=main is known'),
            ('index descendant sur un champ absent', TETE + LIEN + '  index Cle !NumeroCours\nfin\n', 6,
             'index "Cle": unknown field "NumeroCours"'),
        ]
        dossier = self.dossier()
        for nom, texte, ligne, message in cas:
            with self.subTest(cas=nom):
                chemin = os.path.join(dossier, 'faute.tables')
                with open(chemin, 'w', encoding='utf-8') as f:
                    f.write(texte)
                r = generer(chemin, '--sortie', os.path.join(dossier, 'sortie'))
                self.assertEqual(r.returncode, 1)
                self.assertIn(f'{chemin}:{ligne}: ', r.stderr)
                self.assertIn(message, r.stderr)
                self.assertFalse(os.path.exists(os.path.join(dossier, 'sortie')))

    def test_liens_avec_valeurs_ecrites_a_la_main(self):
        # A second family names the first one's outside table again; its SQL and its values are left to the hand
        # code, its stored types and initialiser are its own.
        dossier = self.dossier()
        valeurs = os.path.join(dossier, 'valeurs.tables')
        with open(valeurs, 'w', encoding='utf-8') as f:
            f.write('famille Valeurs genere=stockage\n'
                    'type arrondi cpp=TypeArrondi defaut=PasDArrondi\n'
                    'externe Matiere\n'
                    'table RelationValeur nom=RELATIONVALEUR sql=main valeurs=main\n'
                    '  champ Ident u32\n'
                    '  champ NumeroMatiere reference Matiere stocke=IdentMatiere\n'
                    '  champ Arrondi arrondi net=u8\n'
                    '  champ Genre u8 defaut=GF_Matieres\n'
                    '  champ NumeroElement u32 stocke=-\n'
                    '  champ IdentElement u32 memoire=-\n'
                    'fin\n')
        sortie = os.path.join(dossier, 'sortie')
        r = generer(os.path.join(DONNEES, 'petit.tables'), valeurs, '--sortie', sortie, '--genere', 'stockage')
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(os.path.join(sortie, 'planning/stockage/NetTableZK_Valeurs_Genere.h'), encoding='utf-8') as f:
            h = f.read()
        for attendu in ('struct TypeNetRelationValeur {\n  uint32_t Ident = 0;\n  uint32_t IdentMatiere = 0;\n'
                        '  uint8_t Arrondi = 0;\n  uint8_t Genre = GF_Matieres;\n  uint32_t IdentElement = 0;\n};',
                        'class TNetRelationValeur : public TNetTableLiens<TypeRelationValeur, '
                        'TypeNetRelationValeur, 1>',
                        'bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) '
                        'override;',
                        'void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetRelationValeur& '
                        'net) override;',
                        'void LireValeurs(const TypeNetRelationValeur& net, TypeRelationValeur& article, '
                        'TRef<IResultat>& erreurs) override;',
                        'void EcrireValeurs(const TypeRelationValeur& article, TypeNetRelationValeur& net, '
                        'TRef<IResultat>& erreurs) override;'):
            self.assertIn(attendu, h)
        with open(os.path.join(sortie, 'planning/stockage/NetTableZK_Valeurs_Genere.cpp'), encoding='utf-8') as f:
            cpp = f.read()
        self.assertNotIn('DecrireStructureSQL', cpp)
        self.assertIn('{&TypeNetRelationValeur::IdentMatiere, &TypeRelationValeur::NumeroMatiere, b->XiMatiere}}};',
                      cpp)
        # The same outside table named otherwise is refused, with its line.
        with open(valeurs, 'w', encoding='utf-8') as f:
            f.write('famille Valeurs\nexterne Matiere entete=planning/schema/Autre.h\n')
        r = generer(os.path.join(DONNEES, 'petit.tables'), valeurs)
        self.assertEqual(r.returncode, 1)
        self.assertIn(f'{valeurs}:2: table "Matiere" declared twice', r.stderr)

    def test_entetes_des_types_du_schema(self):
        # A record includes the header of each type its fields use, built-in or declared, once.
        dossier = self.dossier()
        chemin = os.path.join(dossier, 'types.tables')
        with open(chemin, 'w', encoding='utf-8') as f:
            f.write(TETE + 'type arrondi cpp=TypeArrondi defaut=PasDArrondi entete=serialisation/HttpChaine.h\n'
                    + LIEN + '  champ Debut date\n  champ Fin date\n  champ Arrondi arrondi\n  champ Rang u16\nfin\n')
        r = generer(chemin, '--sortie', dossier, '--genere', 'schema')
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(os.path.join(dossier, 'planning/schema/TableZK_Lien_Genere.h'), encoding='utf-8') as f:
            h = f.read()
        self.assertIn('#include <cstdint>\n\n#include "Librairies/LibrairiesKorvo/DateHeure.h"\n'
                      '#include "serialisation/HttpChaine.h"\n#include "tables/XiClientServeur.h"\n', h)
        self.assertIn('  TDateTime Debut;\n  TDateTime Fin;\n  TypeArrondi Arrondi = PasDArrondi;\n', h)

    def test_tables_de_valeurs_sans_lien(self):
        # A table of values: no link, its fields copied by name, a memory-only field cleared by hand on reading, a
        # descending index, its instanciator's inscription by hand.
        dossier = self.dossier()
        chemin = os.path.join(dossier, 'valeurs.tables')
        with open(chemin, 'w', encoding='utf-8') as f:
            f.write('famille Essai\n'
                    'table Passage nom=PASSAGE inscription=main valeurs=lecture stockes=Ident,Reussi,Genre\n'
                    '  champ Ident u32\n  champ Genre chaine\n  champ Reussi bool\n  champ Cause chaine stocke=-\n'
                    '  index GenreReussi unique Genre Reussi !Ident\n'
                    'fin\n')
        r = generer(chemin, '--sortie', dossier)
        self.assertEqual(r.returncode, 0, r.stderr)
        h = lire(dossier, 'planning/stockage/NetTableZK_Essai_Genere.h')
        cpp = lire(dossier, 'planning/stockage/NetTableZK_Essai_Genere.cpp')
        cas = [
            (h, '#include <cstdint>\n#include <string>\n', True),
            (h, 'struct TypeNetPassage {\n  uint32_t Ident = 0;\n  bool Reussi = false;\n  std::string Genre;\n};',
             True),
            (h, 'class TNetPassage : public TNetTableLiens<TypePassage, TypeNetPassage, 0> {', True),
            (h, 'void LireValeurs(const TypeNetPassage& net, TypePassage& article, TRef<IResultat>& erreurs) override;',
             True),
            (h, 'EcrireValeurs', False),
            (h, 'struct TInstanciateurPassage {\n  static TNetXi* Instancier(TNetBase* netBase);\n};', True),
            (cpp, 'TNetPassage::Liens() {\n  return {};\n}', True),
            (cpp, 'TInstanciateurPassage::Instancier', False),
            (lire(dossier, 'planning/schema/TableZK_Passage_Genere.cpp'),
             'CreerIndex({"Genre", "Reussi", "!Ident"}, true);', True),
        ]
        self.verifier_textes(cas)

    def test_couche_ancienne_sous_un_autre_type(self):
        # Below a version a field is stored under a type of its own: the older record holds it, the stored header
        # includes that type's header, the memory record does not. Both layouts holding the name is refused.
        dossier = self.dossier()
        chemin = os.path.join(dossier, 'modes.tables')
        description = ('famille Essai\n'
                       'type court cpp=TChaineCourteNet<60> entete=planning/stockage/ChaineCourteNet.h\n'
                       'table Mode nom=MODE depuis=4.0.6 sql=structure\n  champ Ident u32\n'
                       '  champ Libelle chaine depuis=11\n'
                       '  champ LibelleCourt court memoire=- stocke=Libelle jusqua=11\n'
                       'fin\n')
        with open(chemin, 'w', encoding='utf-8') as f:
            f.write(description)
        r = generer(chemin, '--sortie', dossier)
        self.assertEqual(r.returncode, 0, r.stderr)
        h = lire(dossier, 'planning/stockage/NetTableZK_Essai_Genere.h')
        cas = [
            (h, '#include "planning/stockage/ChaineCourteNet.h"\n#include "planning/stockage/NetTableLiens.h"\n', True),
            (h, 'struct TypeNetMode {\n  uint32_t Ident = 0;\n  std::string Libelle;\n};', True),
            (h, 'struct TypeNetModeAvant11_0_0 {\n  uint32_t Ident = 0;\n  TChaineCourteNet<60> Libelle;\n};', True),
            (h, 'class TNetModeAvant11_0_0 : public TNetXiZKTypeAncien<TypeMode, TypeNetModeAvant11_0_0> {', True),
            (lire(dossier, 'planning/stockage/NetTableZK_Essai_Genere.cpp'),
             'InscrireSelonVersion<TNetMode, TAncienneStructure<TNetModeAvant11_0_0, 11, 0, 0>>(netBase, '
             'base->XiMode, {4, 0, 6, 0}, "MODE");', True),
            (lire(dossier, 'planning/schema/TableZK_Mode_Genere.h'), 'ChaineCourteNet', False),
        ]
        self.verifier_textes(cas)
        with open(chemin, 'w', encoding='utf-8') as f:
            f.write(description.replace(' depuis=11\n', '\n'))
        r = generer(chemin, '--sortie', os.path.join(dossier, 'refus'))
        self.assertEqual(r.returncode, 1)
        self.assertIn(f'{chemin}:6: duplicate stored field "Libelle" (first on line 5)', r.stderr)

    def test_table_nommee_externe_par_une_autre_famille(self):
        # A family describes a table that an earlier family names as outside table: its SQL structure by hand, its
        # rows filled by name. Named otherwise, or in the same family, it is refused with its line.
        dossier = self.dossier()
        notes = os.path.join(dossier, 'notes.tables')
        texte = ('famille Notes\nexterne Matiere\n'
                 'table Devoir nom=DEVOIR sql=structure\n  champ Ident u32\n'
                 '  champ NumeroMatiere reference Matiere stocke=IdentMatiere\nfin\n')
        liens = os.path.join(dossier, 'liens.tables')
        with open(liens, 'w', encoding='utf-8') as f:
            f.write('famille Liens\nexterne Matiere\nexterne Devoir\n')
        cas = [
            ('alike', texte, 0, ''),
            ('autre entete', texte.replace('sql=structure', 'sql=structure entete=planning/schema/Autre.h'), 1,
             f'{notes}:3: table "Devoir" declared twice'),
            ('meme famille', texte.replace('externe Matiere\n', 'externe Matiere\nexterne Devoir\n'), 1,
             f'{notes}:4: table "Devoir" declared twice'),
        ]
        for nom, contenu, code, message in cas:
            with self.subTest(cas=nom):
                with open(notes, 'w', encoding='utf-8') as f:
                    f.write(contenu)
                sortie = os.path.join(dossier, nom)
                r = generer(liens, notes, '--sortie', sortie, '--genere', 'stockage')
                self.assertEqual(r.returncode, code, r.stderr)
                self.assertIn(message, r.stderr)
                if code == 0:
                    with open(os.path.join(sortie, 'planning/stockage/NetTableZK_Notes_Genere.h'),
                              encoding='utf-8') as f:
                        h = f.read()
                    self.assertIn('bool DecrireStructureSQL(', h)
                    self.assertNotIn('RemplirLigneSQLType', h)

    def test_modele_pour_le_catalogue_et_les_verificateurs(self):
        sortie = self.dossier()
        modele = os.path.join(sortie, 'modele.json')
        r = generer(os.path.join(DONNEES, 'petit.tables'), '--modele', modele)
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(modele, encoding='utf-8') as f:
            t = json.load(f)['tables']['RelationEssai']
        self.assertEqual(t['nom_stocke'], 'RELATIONESSAI')
        self.assertEqual(t['depuis'], '9.0.0.0')
        self.assertEqual(t['couches'], [None, '10.1.0.0'])
        champs = {c['nom']: c for c in t['champs']}
        self.assertEqual((champs['NumeroMatiere2']['reference'], champs['NumeroMatiere2']['lecture'],
                          champs['NumeroMatiere2']['colonne']), ('Matiere', 'tolerante', 'IDENTMATIERE2'))
        self.assertEqual((champs['Libelle']['memoire'], champs['Libelle']['stocke']), (True, None))
        self.assertEqual((champs['Ancien']['memoire'], champs['Ancien']['jusqua']), (False, '10.1.0.0'))
        self.assertEqual(t['index'][0]['champs'], ['NumeroMatiere1', 'NumeroMatiere2'])

    def test_fichier_inchange_pas_reecrit(self):
        sortie = self.dossier()
        description = os.path.join(DONNEES, 'petit.tables')
        self.assertEqual(generer(description, '--sortie', sortie).returncode, 0)
        chemin = os.path.join(sortie, SORTIES[2])
        os.utime(chemin, (1000, 1000))
        self.assertEqual(generer(description, '--sortie', sortie).returncode, 0)
        self.assertEqual(os.stat(chemin).st_mtime, 1000)


if __name__ == '__main__':
    unittest.main()
