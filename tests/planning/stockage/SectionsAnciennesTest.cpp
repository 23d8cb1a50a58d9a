// The sections of bases below 11.0.0 read and dropped: the classes' and rooms' full names become the resources'
// long labels, the photos go to their students and the old photo folder is renamed; the complete registration
// list of a 10.5.0 base and of an 11.0.0 one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DossierTemporaire.h"
#include "PlanningEssai.h"
#include "ResultatsEssai.h"
#include "StockageEssai.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_Site.h"
#include "planning/stockage/NetTableZK_SectionsAnciennes.h"

namespace korvo::tests {
namespace {

using G = TGenreChampFixture;

size_t NombreTables(const TNetBaseZK& net) {
  size_t n = 0;
  for (size_t i = 0; i < kNombreInscriptionsZK; ++i) n += net.GetNetTableInscrite(i) != nullptr;
  return n;
}

TEST(SectionsAnciennes, ListeCompleteSelonVersion) {
  // A 10.5.0 base: the 127 entries, the three stored-only sections among the tables of that version.
  TPlanningEssai ancienne(VersionZK({10, 5, 0, 0}));
  EXPECT_EQ(TNetBaseZK::ListeInscription().size(), 127u);
  for (size_t i : {124u, 125u, 126u}) {
    ASSERT_NE(ancienne.Net.GetNetTableInscrite(i), nullptr) << i;
    EXPECT_EQ(ancienne.Net.GetNetTableInscrite(i)->GetNom(), TNetBaseZK::ListeInscription()[i].Cle);
  }
  TPlanningEssai onze(VersionZK({11, 0, 0, 0}));
  EXPECT_EQ(NombreTables(onze.Net), 124u);
  TPlanningEssai courante;
  EXPECT_EQ(NombreTables(courante.Net), 124u);
  // A 9.x base has no photo section.
  TPlanningEssai neuf(VersionZK({9, 0, 0, 0}));
  EXPECT_EQ(neuf.Net.GetNetTableInscrite(126), nullptr);
  EXPECT_NE(neuf.Net.GetNetTableInscrite(125), nullptr);
}

// A 10.5 base: the full names become long labels (an empty one changes nothing), the photos go to their students;
// nothing stays in the reading tables and nothing is reported.
TEST(SectionsAnciennes, LibellesEtPhotos) {
  const TypeVersion version = VersionZK({10, 5, 0, 0});
  TPlanningEssai b(version);
  TBaseXiZK& x = *b.Xi;
  const auto ressource = [&](TypeGenreRessource genre, const char* nom, const char* libelleLong) {
    TypeRessource r;
    x.XiRessource->InitialiserArticleDeGenre(r, genre);
    r.Nom = nom;
    r.LibelleLong = libelleLong;
    if (genre == Salle) r.NumeroSite = x.XiSite->NumeroParDefaut(false);
    return x.XiRessource->CreerArticle(r);
  };
  const uint32_t classe = ressource(Classe, "2A", "");
  const uint32_t salle = ressource(Salle, "S1", "Garde");
  TypeEleve e;
  x.XiEleve->InitialiserArticle(e);
  e.Ident = 600;
  e.Nom = "Durand";
  const uint32_t eleve = x.XiEleve->CreerArticleLocal(e);
  TypeFichierExterne f;
  x.XiFichierExterne->InitialiserArticle(f);
  f.Genre = kGenreFichierPhoto;
  f.CheminRelatif = "durand.jpg";
  const uint32_t photo = x.XiFichierExterne->CreerArticle(f);
  const TStructureFixture libelle = {
      {"Ident", G::Cardinal}, {"IdentRessource", G::Cardinal}, {"NomComplet", G::Chaine}};
  const TStructureFixture photos = {
      {"Ident", G::Cardinal}, {"IdentEleve", G::Cardinal}, {"IdentFichierExterne", G::Cardinal}, {"Path", G::Chaine}};
  const auto ligne = [&](int64_t ident, uint32_t numero, const char* nom) {
    return EnregistrementFixture(libelle, {{"Ident", ident},
                                           {"IdentRessource", int64_t{x.XiRessource->IdentDeNumero(numero)}},
                                           {"NomComplet", std::string(nom)}});
  };
  const TRef<IResultat> erreurs = LireEtGraine(
      b.Net, version,
      {{"LIBELLECLASSE", true, {ligne(1, classe, "Seconde A")}},
       {"LIBELLESALLE", true, {ligne(1, salle, "")}},
       {"PHO",
        true,
        {EnregistrementFixture(photos, {{"Ident", int64_t{1}},
                                        {"IdentEleve", int64_t{600}},
                                        {"IdentFichierExterne", int64_t{x.XiFichierExterne->IdentDeNumero(photo)}},
                                        {"Path", std::string("C:\\\\photos\\\\durand.jpg")}})}}});
  ASSERT_TRUE(SansErreur(erreurs)) << TexteComplet(erreurs);
  EXPECT_EQ(x.XiRessource->Contenu(classe)->LibelleLong, "Seconde A");
  EXPECT_EQ(x.XiRessource->Contenu(salle)->LibelleLong, "Garde");
  EXPECT_EQ(x.XiEleve->Contenu(eleve)->NumeroPhoto, photo);
  for (size_t i : {124u, 125u, 126u}) EXPECT_EQ(b.Net.GetNetTableInscrite(i)->GetXi()->Xi().Nombre(), 0u);
}

}  // namespace
}  // namespace korvo::tests
