// The external files of a planning base: the root folder of each genre below the base's associated folder, and the
// external-file service over the base's table (rows through the table's checked changes; a row the table refuses
// leaves the disk as it was).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "BaseZKEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/Cryptographie/Cryptographie.h"
#include "bases/GestionFlux.h"
#include "planning/schema/ConfigurationFichierExterne.h"
#include "planning/schema/GestionTransactionnelFichierExterne.h"
#include "planning/schema/TableZK_FichierExterne.h"
#include "planning/schema/TableZK_LettreType.h"
#include "platform/Dossiers.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<TMemoryStream> Flux(std::string_view texte) {
  auto f = std::make_unique<TMemoryStream>();
  f->WriteBuffer(texte.data(), static_cast<int64_t>(texte.size()));
  return f;
}

std::string LireTexte(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

size_t NombreFichiers(const fs::path& dossier) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(dossier), fs::directory_iterator()));
}

TEST(FichiersExternesZK, LesRacinesDesGenresSuiventLeNomDeLaBase) {
  TBaseZKEssai base;
  TXiFichierExterne* table = base->XiFichierExterne;
  // Without an instantiator, or without a base name: no root (never a folder relative to the process).
  EXPECT_EQ(table->GetRepertoireRacine(2), "");
  table->SetInstanciateurConfiguration(Creer<TInstanciateurConfigurationFichierExterneZK>(base.Base.get()).release());
  EXPECT_EQ(table->GetRepertoireRacine(2), "");
  table->SetNomBase("/srv/bases/Lycee2013.zek");
  const std::string programme = (plateforme::DossierProgramme() / "Originaux").string();
  const struct {
    uint32_t Genre;
    std::optional<std::string> Racine;
  } cas[] = {{1, "/srv/bases/Lycee2013/DocJoint"},
             {2, "/srv/bases/Lycee2013/LettreType"},
             {3, "/srv/bases/Lycee2013/LettreExp"},
             {4, "/srv/bases/Lycee2013/FormatImp"},
             {5, "/srv/bases/Lycee2013"},
             {6, std::nullopt},
             {7, std::nullopt},
             {8, "/srv/bases/Lycee2013"},
             {9, "/srv/bases/Lycee2013/DocStage"},
             {10, "/srv/bases/Lycee2013/PHOTO"},
             {11, programme},
             {12, std::nullopt}};
  for (const auto& c : cas) {
    EXPECT_EQ(table->GetRepertoireRacine(c.Genre), c.Racine.value_or("")) << c.Genre;
    EXPECT_EQ(table->GetConfiguration()->GetInfosGenre(c.Genre) != nullptr, c.Racine.has_value()) << c.Genre;
  }
  EXPECT_EQ(table->GetConfiguration()->GetGenres().size(), 9u);
  std::string associe;
  table->GetConfiguration()->GetRepertoireRacine(associe);
  EXPECT_EQ(associe, "/srv/bases/Lycee2013");
  // Saved under another name: the roots follow.
  table->SetNomBase("/srv/copies/Lycee2014.zek");
  EXPECT_EQ(table->GetRepertoireRacine(2), "/srv/copies/Lycee2014/LettreType");
}

class FichiersExternesTableZK : public ::testing::Test {
 protected:
  FichiersExternesTableZK() {
    table->SetInstanciateurConfiguration(
        korvo::Creer<TInstanciateurConfigurationFichierExterneZK>(base.Base.get()).release());
    table->SetNomBase((dossier / "Lycee.zek").string());
  }
  uint32_t Creer(std::string_view relatif, std::string_view contenu) {
    auto f = Flux(contenu);
    uint32_t numero = 0;
    service->CreerFichier(relatif, GFE_LettreType, *f, numero);
    return numero;
  }
  fs::path Racine() const { return dossier / "Lycee" / "LettreType"; }

  DossierTemporaire dossier;
  TBaseZKEssai base;
  TXiFichierExterne* table = base->XiFichierExterne;
  TRef<TServiceFichierExterne> service{
      korvo::CreerRef<TServiceFichierExterneServeur>(korvo::Creer<TRegistreFichiersExternesXi>(table).release())};
};

TEST_F(FichiersExternesTableZK, LeServiceTientLaTableEtLeDisqueEnAccord) {
  const uint32_t n = Creer("lettres\\a.odt", "contenu A");
  EXPECT_EQ(LireTexte(Racine() / "lettres" / "a.odt"), "contenu A");
  const TypeFichierExterne* ligne = table->Contenu(n);
  ASSERT_TRUE(ligne);
  EXPECT_EQ(ligne->Genre, GFE_LettreType);
  EXPECT_EQ(ligne->CheminRelatif, "lettres/a.odt");
  EXPECT_EQ(ligne->Taille, 9);
  EXPECT_EQ(ligne->Checksum, EmpreinteSha256EnHexa(CalculerEmpreinteSha256("contenu A", 9)));
  EXPECT_NE(ligne->Ident, 0u);
  const uint32_t ident = ligne->Ident;
  EXPECT_EQ(table->ChercherParGenreEtChemin(GFE_LettreType, "lettres/a.odt"), n);

  service->ModifierNomFichier(n, "lettres/b.odt");
  EXPECT_EQ(LireTexte(Racine() / "lettres" / "b.odt"), "contenu A");
  EXPECT_FALSE(fs::exists(Racine() / "lettres" / "a.odt"));
  auto nouveau = Flux("nouveau");
  service->ModifierFichier(n, *nouveau, false);
  EXPECT_EQ(LireTexte(Racine() / "lettres" / "b.odt"), "nouveau");
  EXPECT_EQ(table->Contenu(n)->Taille, 7);
  EXPECT_EQ(table->Contenu(n)->Ident, ident);  // the row keeps its identifier

  service->SupprimerFichier(n, false);
  EXPECT_FALSE(table->Contenu(n));
  EXPECT_EQ(NombreFichiers(Racine() / "lettres"), 0u);
}

TEST_F(FichiersExternesTableZK, UneLigneRefuseeParLaTableLaisseLeDisqueCommeIlEtait) {
  const uint32_t n = Creer("a.odt", "premier");
  // Another row of the same path: refused by the table's unique index, the first file untouched.
  EXPECT_ANY_THROW(Creer("a.odt", "second"));
  EXPECT_EQ(LireTexte(Racine() / "a.odt"), "premier");
  EXPECT_EQ(table->Nombre(), 1u);

  // A row a letter template refers to cannot be deleted: its file stays, nothing is left beside it.
  TypeLettreTypeCP lettre;
  base->XiLettreType->InitialiserArticle(lettre);
  lettre.Libelle = "Convocation";
  lettre.NumeroFichierExterne = n;
  base->XiLettreType->Creer(lettre);
  EXPECT_ANY_THROW(service->SupprimerFichier(n, false));
  EXPECT_TRUE(table->Contenu(n));
  EXPECT_EQ(LireTexte(Racine() / "a.odt"), "premier");
  EXPECT_EQ(NombreFichiers(Racine()), 1u);

  // A file that cannot be written (a folder in its place): the row just created goes again.
  fs::create_directories(Racine() / "dossier.odt" / "x");
  EXPECT_ANY_THROW(Creer("dossier.odt", "z"));
  EXPECT_EQ(table->ChercherParGenreEtChemin(GFE_LettreType, "dossier.odt"), 0u);
  EXPECT_EQ(table->Nombre(), 1u);
}

// The external files a client sends with a base: deletions first, then creations, below the roots of their genres.
TEST_F(FichiersExternesTableZK, LesFichiersExternesRecusSontAppliques) {
  auto commit = [&](const TypePartieFichiersExternes& partie) {
    TMemoryStream f;
    EcrirePartieFichiersExternes(partie, f);
    const std::vector<uint8_t> octets = f.Bytes();
    return TGestionTransactionnelFichierExterneServeur(base.Base.get(), table).Commit(octets.data(), octets.size());
  };
  EXPECT_EQ(commit({}), 0);
  fs::create_directories(Racine());
  std::ofstream(Racine() / "a.odt") << "ancien";
  std::ofstream(Racine() / "garde.odt") << "garde";
  fs::create_directories(dossier / "ailleurs");
  std::ofstream(dossier / "ailleurs" / "secret") << "secret";
  TypePartieFichiersExternes partie;
  partie.Suppressions = {{GFE_LettreType, "a.odt", {}},
                         {GFE_LettreType, "absent.odt", {}},             // nothing to delete: not counted
                         {GFE_LettreType, "../../ailleurs/secret", {}},  // out of the root: left
                         {6, "garde.odt", {}}};                          // a genre without a root
  partie.Creations = {{GFE_LettreType, "a.odt", {'n', 'e', 'u', 'f'}},   // deleted, then written again
                      {GFE_DocumentJoint, "sous/dossier/b.pdf", {'b'}},  // folders created
                      {GFE_LettreType, "../x.odt", {'x'}}};              // out of the root: not written
  // All or nothing: one creation that cannot be written (out of its root, a genre without a root, a target that is
  // a folder) leaves every file and folder as it was.
  for (const TypePartieFichiersExternes::TFichier& refusee :
       {partie.Creations[2], TypePartieFichiersExternes::TFichier{6, "c.txt", {'c'}},
        TypePartieFichiersExternes::TFichier{GFE_LettreType, "dossier.odt", {'d'}}}) {
    fs::create_directories(Racine() / "dossier.odt" / "x");
    TypePartieFichiersExternes echec = partie;
    echec.Creations.resize(2);
    echec.Creations.push_back(refusee);
    EXPECT_ANY_THROW(commit(echec)) << refusee.CheminRelatif;
    EXPECT_EQ(LireTexte(Racine() / "a.odt"), "ancien");
    EXPECT_FALSE(fs::exists(dossier / "Lycee" / "DocJoint" / "sous"));
    EXPECT_EQ(NombreFichiers(Racine()), 3u);  // a.odt, garde.odt, the folder: nothing set aside left behind
    fs::remove_all(Racine() / "dossier.odt");
  }
  partie.Creations.pop_back();
  EXPECT_EQ(commit(partie), 3);
  EXPECT_EQ(NombreFichiers(Racine()), 2u);
  EXPECT_EQ(LireTexte(Racine() / "a.odt"), "neuf");
  EXPECT_EQ(LireTexte(dossier / "Lycee" / "DocJoint" / "sous" / "dossier" / "b.pdf"), "b");
  EXPECT_EQ(LireTexte(Racine() / "garde.odt"), "garde");
  EXPECT_EQ(LireTexte(dossier / "ailleurs" / "secret"), "secret");
  EXPECT_FALSE(fs::exists(dossier / "Lycee" / "x.odt"));
  // Malformed bytes: nothing applied.
  TMemoryStream f;
  EcrirePartieFichiersExternes(partie, f);
  std::vector<uint8_t> coupe = f.Bytes();
  coupe.resize(coupe.size() - 1);
  fs::remove(Racine() / "a.odt");
  EXPECT_ANY_THROW(
      TGestionTransactionnelFichierExterneServeur(base.Base.get(), table).Commit(coupe.data(), coupe.size()));
  EXPECT_FALSE(fs::exists(Racine() / "a.odt"));
}

}  // namespace
}  // namespace korvo::tests
