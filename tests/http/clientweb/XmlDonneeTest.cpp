// The article references of the web client on a generated planning: for every genre of the converter set, an article
// as a JSON and as an XML reference, without ciphering, in the common and the per-table ciphering, comes back as the
// same number and genre with its label; a deleted article, a room named as a class and an unknown genre are refused;
// provisional numbers are replaced through a subtree; children are listed by state.
#include "http/clientweb/SupXmlDonnee.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "BaseServicesEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_Ressource.h"

namespace korvo::tests {
namespace {

struct TDonneeEssai : TBaseServicesEssai {
  TDonneeEssai() {
    InitialiserRequetesPlanning();
    GenererPlanning(*Xi, TProfilPlanning::Echelle(40));
  }
  // The first article of the table of the genre (of the genre's kind for resources), 0 when none.
  uint32_t Article(TypeHttpRessourceInternet genre) {
    TXiClientServeur_* table = Donnee.Convertisseur(genre)->Table();
    for (uint32_t n = 1; n <= table->Xi().Nombre() + 1000; ++n) {
      if (!table->Xi().ArticleExiste(n)) continue;
      if (table == static_cast<TXiClientServeur_*>(Xi->XiRessource) &&
          Xi->XiRessource->GetGenre(n) != THttpRessourceInternet::GenreRessourceInternetToGenreRessource(genre))
        continue;
      return n;
    }
    return 0;
  }
  TXmlDonnee Donnee{Xi.get()};
};

const TypeHttpRessourceInternet kGenres[] = {RessourceInternetEnseignants,
                                             RessourceInternetDiplomes,
                                             RessourceInternetEtudiants,
                                             RessourceInternetSalles,
                                             RessourceInternetTD,
                                             RessourceInternetOption,
                                             RessourceInternetAdministratifs,
                                             RessourceInternetMatiere,
                                             RessourceInternetPersonnel,
                                             RessourceInternetPeriodeNotation,
                                             RessourceInternetServiceNotation,
                                             RessourceInternetPartition,
                                             RessourceInternetGroupe};

TEST(XmlDonnee, AllerRetourParGenreEtChiffrement) {
  TDonneeEssai e;
  TCryptageXml commun(5, false, true), parTable(6, true, true);
  int32_t verifies = 0;
  for (TCryptageXml* cryptage : {static_cast<TCryptageXml*>(nullptr), &commun, &parTable}) {
    e.Donnee.SetCryptage(cryptage);
    for (TypeHttpRessourceInternet genre : kGenres) {
      SCOPED_TRACE(std::to_string(genre) + (cryptage ? " chiffré" : " clair"));
      const uint32_t n = e.Article(genre);
      if (n == 0) continue;  // the generator leaves the table empty
      ++verifies;
      TXmlUtilitaireXi* xi = e.Donnee.Convertisseur(genre);
      TJSONPtr json = e.Donnee.ArticleToJSON(n, genre, true);
      ASSERT_TRUE(json);
      uint32_t numero = 0;
      TypeHttpRessourceInternet lu = RessourceInternetAucune;
      EXPECT_TRUE(e.Donnee.GetNumeroEtGenreJSON(json.get(), numero, lu));
      EXPECT_EQ(numero, n);
      EXPECT_EQ(lu, genre);
      EXPECT_EQ(json->value("L", std::string()), xi->StrLibelle(n));
      if (cryptage)
        EXPECT_NE((*json)["N"].get<std::string>(), std::to_string(xi->Table()->IdentDeNumero(n)));
      else
        EXPECT_EQ((*json)["N"].get<std::string>(), std::to_string(xi->Table()->IdentDeNumero(n)));
      TXmlUtilitaireDonnee doc;
      TNoeudXml racine = doc.CreerRacine("R");
      xi->CreerNoeud(racine, "Ref", true, n, {}, true, genre);
      EXPECT_TRUE(e.Donnee.GetNumeroEtGenre("Ref", racine, numero, lu));
      EXPECT_EQ(numero, n);
      EXPECT_EQ(lu, genre);
    }
  }
  EXPECT_GE(verifies, 24);
  // Labels of the plain names.
  const uint32_t prof = e.Article(RessourceInternetEnseignants);
  EXPECT_EQ(e.Donnee.Convertisseur(RessourceInternetEnseignants)->StrLibelle(prof),
            e.Xi->XiRessource->Contenu(prof)->Nom);
  EXPECT_FALSE(e.Donnee.Convertisseur(RessourceInternetEnseignants)->StrLibelle(prof).empty());
  e.Donnee.SetCryptage(nullptr);
}

TEST(XmlDonnee, ReferencesRefusees) {
  TDonneeEssai e;
  const uint32_t salle = e.Article(RessourceInternetSalles);
  const uint32_t matiere = e.Article(RessourceInternetMatiere);
  ASSERT_NE(salle, 0u);
  ASSERT_NE(matiere, 0u);
  uint32_t numero = 7;
  TypeHttpRessourceInternet genre = RessourceInternetMatiere;
  // A room named as a class.
  TJSONPtr classe = e.Donnee.ArticleToJSON(salle, RessourceInternetDiplomes);
  EXPECT_FALSE(e.Donnee.GetNumeroEtGenreJSON(classe.get(), numero, genre));
  EXPECT_EQ(numero, 0u);
  EXPECT_EQ(genre, RessourceInternetAucune);
  // A genre without converter, or none.
  TJSON sansConvertisseur = {{"G", 10}, {"N", "1"}};
  EXPECT_FALSE(e.Donnee.GetNumeroEtGenreJSON(&sansConvertisseur, numero, genre));
  TJSON sansGenre = {{"N", "1"}};
  EXPECT_FALSE(e.Donnee.GetNumeroEtGenreJSON(&sansGenre, numero, genre));
  EXPECT_FALSE(e.Donnee.ArticleToJSON(1, RessourceInternetAucune));
  // A deleted article.
  TypeMatiere m;
  m.Libelle = "Éphémère";
  uint32_t ephemere = 0;
  AppelEnTransaction(*e.Xi, [&] { ephemere = e.Xi->XiMatiere->CreerArticle(m); });
  TJSONPtr reference = e.Donnee.ArticleToJSON(ephemere, RessourceInternetMatiere, true);
  EXPECT_EQ((*reference)["L"], "Éphémère");
  EXPECT_TRUE(e.Donnee.GetNumeroEtGenreJSON(reference.get(), numero, genre));
  AppelEnTransaction(*e.Xi, [&] { EXPECT_TRUE(e.Xi->XiMatiere->Supprimer(ephemere)); });
  EXPECT_FALSE(e.Donnee.GetNumeroEtGenreJSON(reference.get(), numero, genre));
  // Not a number.
  TJSON texte = {{"G", 7}, {"N", "abc"}};
  EXPECT_FALSE(e.Donnee.GetNumeroEtGenreJSON(&texte, numero, genre));
}

TEST(XmlDonnee, NumerosVirtuelsEtListeParEtats) {
  TDonneeEssai e;
  TXmlUtilitaireXi* matieres = e.Donnee.Convertisseur(RessourceInternetMatiere);
  const uint32_t matiere = e.Article(RessourceInternetMatiere);
  TXmlUtilitaireDonnee doc("<R><A N=\"-3\"><B N=\"-3\" E=\"1\"/><B N=\"-4\" E=\"2\"/></A><C N=\"-3\"/></R>");
  TNoeudXml racine;
  doc.GetRacine(racine);
  TNoeudXml a = racine.PremierEnfant();
  EXPECT_EQ(matieres->RemplacerNumerosVirtuelsDeNumeroDeNoeud(a, -3, matiere), 2);
  const std::string n = matieres->GetIdent(matiere);
  EXPECT_EQ(a.Attribut("N"), n);
  EXPECT_EQ(a.PremierEnfant().Attribut("N"), n);
  EXPECT_EQ(a.PremierEnfant().Suivant().Attribut("N"), "-4");
  EXPECT_EQ(racine.DernierEnfant().Attribut("N"), "-3");  // outside the subtree
  // Children by state; the unresolved one is dropped.
  EXPECT_EQ(matieres->GetListeNumeroNoeud(a, "B"), std::vector<uint32_t>{matiere});
  EXPECT_EQ(matieres->GetListeNumeroNoeud(a, "B", EtatsNoeud({XmlEtatNoeud_Modification})), std::vector<uint32_t>{});
  EXPECT_EQ(matieres->GetListeNumeroNoeud(a, {}, EtatsNoeud({XmlEtatNoeud_Creation})), std::vector<uint32_t>{matiere});
  // Without duplicates, the same reference is answered again.
  TNoeudXml premier = matieres->CreerNoeud(racine, "M", false, matiere);
  EXPECT_EQ(matieres->CreerNoeud(racine, "M", false, matiere), premier);
  EXPECT_NE(matieres->CreerNoeud(racine, "M", true, matiere), premier);
  TypeHttpEspace espace{};
  premier.SetAttribut("G", "12");
  EXPECT_TRUE(TXmlUtilitaireZk::GetGenreEspace(premier, {}, espace));
  EXPECT_EQ(espace, HttpMobile_Accueil);
  premier.SetAttribut("G", "13");
  EXPECT_FALSE(TXmlUtilitaireZk::GetGenreEspace(premier, {}, espace));
}

}  // namespace
}  // namespace korvo::tests
