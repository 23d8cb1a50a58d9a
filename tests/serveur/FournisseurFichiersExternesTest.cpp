// The external-file provider over a stored planning base in a temporary folder: one cached copy shared by the
// connections, the pieces at the edges of the file, what drops a copy, the refusals, the piece and cache bounds.

#include <gtest/gtest.h>

#include <filesystem>

#include "FichiersExternesEssai.h"
#include "planning/genplanning/ModificationsPubliees.h"

namespace korvo::tests {
namespace {

TEST(FournisseurFichiersExternes, DeuxConnexionsUneSeuleLecture) {
  TFichiersEssai e;
  const uint32_t cle = e.Ajouter("a.txt", "0123456789");
  EXPECT_EQ(e.Morceau(1, cle, 4, 0), "0123");
  EXPECT_EQ(e.Morceau(2, cle, 10, 0), "0123456789");
  // The second connection finished first: the copy stays for the first.
  EXPECT_TRUE(e.Fournisseur->EstCache(cle));
  EXPECT_EQ(e.Morceau(1, cle, 100, 4), "456789");
  EXPECT_FALSE(e.Fournisseur->EstCache(cle));
  EXPECT_EQ(e.Fichiers->Lectures, 1);
}

TEST(FournisseurFichiersExternes, MorceauxAuxBords) {
  struct TCas {
    const char* Nom;
    int64_t Taille, Position;
    const char* Attendu;
    bool Termine;  // the copy then goes, this connection being its only one
  };
  for (const TCas& c : {TCas{"au-delà de la fin", 20, 6, "6789", true}, TCas{"à la fin", 5, 10, "", true},
                        TCas{"après la fin", 5, 12, "", false}, TCas{"zéro octet avant la fin", 0, 3, "", false},
                        TCas{"au milieu", 3, 2, "234", false}}) {
    TFichiersEssai e;
    const uint32_t cle = e.Ajouter("a.txt", "0123456789");
    EXPECT_EQ(e.Morceau(7, cle, c.Taille, c.Position), c.Attendu) << c.Nom;
    EXPECT_EQ(e.Fournisseur->EstCache(cle), !c.Termine) << c.Nom;
  }
}

TEST(FournisseurFichiersExternes, ChangementDeLEnregistrementPendantLeTelechargement) {
  TFichiersEssai e;
  const uint32_t cle = e.Ajouter("a.txt", "0123456789");
  const uint32_t numero = e.Numeros[cle];
  EXPECT_EQ(e.Morceau(1, cle, 4, 0), "0123");
  TModificationsPubliees publiees(*e.Xi);
  // The same size and checksum: the copy stays.
  publiees.Modifier(e.Xi->XiFichierExterne, numero, *e.Xi->XiFichierExterne->Contenu(numero));
  EXPECT_TRUE(e.Fournisseur->EstCache(cle));
  // A new content: the copy goes, the next piece reads the new one.
  TMemoryStream nouveau;
  nouveau.WriteBuffer("abcdefghij", 10);
  e.Fichiers->ModifierFichier(numero, nouveau, true);
  TypeFichierExterne ligne = *e.Xi->XiFichierExterne->Contenu(numero);
  TServiceFichierExterne::Mesurer(nouveau, ligne.Taille, ligne.Checksum);
  publiees.Modifier(e.Xi->XiFichierExterne, numero, ligne);
  EXPECT_FALSE(e.Fournisseur->EstCache(cle));
  EXPECT_EQ(e.Morceau(1, cle, 4, 4), "efgh");
  EXPECT_EQ(e.Fichiers->Lectures, 2);
  // Deleting the record drops the copy.
  publiees.Supprimer(e.Xi->XiFichierExterne, numero);
  EXPECT_FALSE(e.Fournisseur->EstCache(cle));
}

TEST(FournisseurFichiersExternes, DeconnexionLibereSaPart) {
  TFichiersEssai e;
  const uint32_t a = e.Ajouter("a.txt", "0123456789");
  const uint32_t b = e.Ajouter("b.txt", "abcdefghij");
  e.Morceau(1, a, 2, 0);
  e.Morceau(2, a, 2, 0);
  e.Morceau(1, b, 2, 0);
  const std::vector<TypeInfosConnexion> parties{{1, GP_Client, 0, 0}};
  e.Serveur->GetEvenementChangementsClientsConnectes()->Invoquer({nullptr, GCCC_Suppression, parties});
  EXPECT_TRUE(e.Fournisseur->EstCache(a));
  EXPECT_FALSE(e.Fournisseur->EstCache(b));
}

TEST(FournisseurFichiersExternes, Refus) {
  TFichiersEssai e;
  const uint32_t cle = e.Ajouter("a.txt", "0123456789");
  struct TCas {
    const char* Nom;
    uint32_t Cle;
    int64_t Taille, Position;
    TypeCompteRenduActionFichierExterne Code;
  };
  for (const TCas& c : {TCas{"identifiant inconnu", cle + 100, 4, 0, CRFEX_ArticleInexistant},
                        TCas{"position négative", cle, 4, -1, CRFEX_ErreurIndetermine},
                        TCas{"taille négative", cle, -4, 0, CRFEX_ErreurIndetermine}}) {
    TypeCompteRenduActionFichierExterne code = CRFEX_OK;
    EXPECT_EQ(e.Morceau(1, c.Cle, c.Taille, c.Position, code), "") << c.Nom;
    EXPECT_EQ(code, c.Code) << c.Nom;
    EXPECT_EQ(e.Fournisseur->NombreFichiersCaches(), 0u) << c.Nom;
  }
  EXPECT_EQ(e.Fichiers->Lectures, 0);
}

TEST(FournisseurFichiersExternes, FichierAbsentDuDisque) {
  TFichiersEssai e;
  const uint32_t cle = e.Ajouter("a.txt", "0123456789");
  std::filesystem::path chemin;
  for (const auto& f : std::filesystem::recursive_directory_iterator(e.Dossier.Chemin()))
    if (f.path().filename() == "a.txt") chemin = f.path();
  ASSERT_FALSE(chemin.empty());
  std::filesystem::remove(chemin);
  TypeCompteRenduActionFichierExterne code = CRFEX_OK;
  e.Morceau(1, cle, 4, 0, code);
  EXPECT_EQ(code, CRFEX_FichierInexistant);
  EXPECT_EQ(e.Fichiers->Absents, std::vector<uint32_t>{e.Numeros[cle]});
  EXPECT_EQ(e.Fournisseur->NombreFichiersCaches(), 0u);
}

TEST(FournisseurFichiersExternes, BornesDuMorceauEtDuCache) {
  TFichiersEssai e;
  const std::string gros(3 << 20, 'x');
  const uint32_t cle = e.Ajouter("gros.bin", gros);
  EXPECT_EQ(e.Morceau(1, cle, 3 << 20, 0).size(), size_t{1} << 20);
  EXPECT_TRUE(e.Fournisseur->EstCache(cle));
  // Beyond the cache's total, the pieces are read from the file and nothing is kept.
  e.Fournisseur->SetTailleMaxCache(5 << 20);
  const uint32_t autre = e.Ajouter("autre.bin", gros);
  EXPECT_EQ(e.Morceau(1, autre, 10, 0), "xxxxxxxxxx");
  EXPECT_EQ(e.Morceau(1, autre, 10, 10), "xxxxxxxxxx");
  EXPECT_FALSE(e.Fournisseur->EstCache(autre));
  EXPECT_EQ(e.Fournisseur->TailleCache(), int64_t{3} << 20);
  EXPECT_EQ(e.Fichiers->Lectures, 3);
}

}  // namespace
}  // namespace korvo::tests
