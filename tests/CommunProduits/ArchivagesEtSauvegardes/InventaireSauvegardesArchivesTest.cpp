// The inventory of a base's backups and archives on real base files: the entries found and their order, the counts
// read from the cards (a zip's entry in capitals), what is left out; the answer's bytes; the request on loopback for
// an administrator and refused to another user.
#include "CommunProduits/ArchivagesEtSauvegardes/InventaireSauvegardesArchives.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ArchiveEssai.h"
#include "BancOrdres.h"
#include "CommunProduits/ArchivagesEtSauvegardes/OrdreRechercherInfosArchive.h"
#include "DossierTemporaire.h"
#include "ExtensionsEssai.h"
#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/ReseauKorvo/I_SourceUtilisateurs.h"
#include "ListeBasesEssai.h"
#include "planning/genplanning/GenerateurPlanning.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Archivage.h"
#include "planning/schema/ParametresZK_Sauvegarde.h"
#include "planning/services/ResultatBase.h"
#include "planning/stockage/NetBaseZK.h"
#include "platform/FichiersTemporaires.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo {
namespace {

namespace fs = std::filesystem;

void Dater(const fs::path& chemin, int jour) {
  // 3 June 2013 is 1370217600 s after the epoch; one day per unit.
  const auto t = std::chrono::system_clock::from_time_t(1370217600 + static_cast<time_t>(jour - 3) * 86400);
  fs::last_write_time(chemin, std::chrono::file_clock::from_sys(t));
}

// A generated planning saved as bases/Lycee.zek; its backups and archives: Lycee01.sauv (1 June), Lycee02.sauv
// (5 June), 2013-6-3/Lycee.arch.zip holding "LYCEE.ZEK" (3 June), 2013-6-4/Lycee.arch (4 June) beside a
// Lycee.arch.zip; and what is not listed: Autre01.sauv, a folder Lycee03.sauv, a file in the archive folder.
class Inventaire : public testing::Test {
 protected:
  static void SetUpTestSuite() { InitialiserRequetesPlanning(); }
  Inventaire() {
    Xi = TBaseXiZK::Construire("Lycee", TRef<IGestionUtilisateurConnecte>());
    Net = std::make_unique<TNetBaseZK>(Xi.get());
    Xi->CreerArticlesInitiaux(nullptr, false);
    GenererPlanning(*Xi, TProfilPlanning::Echelle(20));
    fs::create_directories(dossier / "bases");
    std::ignore = Net->Creer(Base().string());
    Net->EntrerEtat(ENB_Chargee);
    TCarteIdentiteZK carte;
    TCarteIdentiteBaseZK::Remplir(carte, Xi.get(), "Lycee");
    Attendue = TypeIdentite::DeCarte(carte);
    const std::string octets = tests::LireFichierEssai(Base());
    for (const char* nom : {"Lycee01.sauv", "Lycee02.sauv", "Autre01.sauv"})
      tests::EcrireFichierEssai(Sauvegardes() / nom, octets);
    fs::create_directories(Sauvegardes() / "Lycee03.sauv");
    fs::create_directories(Archives() / "2013-6-3");
    tests::EcrireArchiveEssai(Archives() / "2013-6-3" / "Lycee.arch.zip",
                              {{"Lycee/PHOTO/a.jpg", "jpg", {}}, {"LYCEE.ZEK", octets, {}}});
    tests::EcrireFichierEssai(Archives() / "2013-6-4" / "Lycee.arch", octets);
    tests::EcrireArchiveEssai(Archives() / "2013-6-4" / "Lycee.arch.zip", {{"Lycee.zek", octets, {}}});
    tests::EcrireFichierEssai(Archives() / "Lycee.arch", octets);
    Dater(Sauvegardes() / "Lycee01.sauv", 1);
    Dater(Sauvegardes() / "Lycee02.sauv", 5);
    Dater(Archives() / "2013-6-3" / "Lycee.arch.zip", 3);
    Dater(Archives() / "2013-6-4" / "Lycee.arch", 4);
    Xi->ParametresSauvegarde->SetRepertoireSauvegarde(Sauvegardes().string());
    Xi->ParametresArchivage->SetRepertoireArchivage(Archives().string());
  }
  fs::path Base() const { return dossier / "bases" / "Lycee.zek"; }
  fs::path Sauvegardes() const { return dossier / "sauv"; }
  fs::path Archives() const { return dossier / "archives"; }
  // The paths in date order, newest first.
  static std::vector<std::string> Chemins(const TXiAffichageListeArchi& table) {
    std::vector<std::string> r;
    for (size_t i = 1; i <= table.Nombre(); ++i) r.push_back(table.EntreeParDate(i).CheminCompletBase);
    return r;
  }
  std::vector<std::string> Attendus() const {
    return {(Sauvegardes() / "Lycee02.sauv").string(), (Archives() / "2013-6-4" / "Lycee.arch").string(),
            (Archives() / "2013-6-3" / "Lycee.arch.zip").string(), (Sauvegardes() / "Lycee01.sauv").string()};
  }

  tests::DossierTemporaire dossier;
  tests::TJournalCapture journal;
  std::unique_ptr<TBaseXiZK> Xi;
  std::unique_ptr<TNetBaseZK> Net;
  TypeIdentite Attendue;
};

TEST_F(Inventaire, QuatreEntreesLaPlusRecenteDAbord) {
  ASSERT_GT(Attendue.NbCours, 0u);
  ASSERT_GT(Attendue.NbProfs, 0u);
  TXiAffichageListeArchi table;
  table.Remplir("Lycee.zek", Sauvegardes().string(), Archives().string(), nullptr);
  EXPECT_EQ(Chemins(table), Attendus());
  const TypeEnumereTypeArchi types[] = {TypeEnumereTypeArchi::Sauvegarde, TypeEnumereTypeArchi::Archive,
                                        TypeEnumereTypeArchi::Archive, TypeEnumereTypeArchi::Sauvegarde};
  for (size_t i = 1; i <= table.Nombre(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(table.EntreeParDate(i).TypeArchi, types[i - 1]);
    // Every card read, the zip's "LYCEE.ZEK" among them.
    EXPECT_EQ(table.EntreeParDate(i).Identite, Attendue);
  }
  EXPECT_GT(table.EntreeParDate(1).DateArchi, table.EntreeParDate(2).DateArchi);
  // The order found: backups, then the day folders.
  EXPECT_EQ(table.EntreesDansLOrdreTrouve().front().CheminCompletBase, (Sauvegardes() / "Lycee01.sauv").string());
}

TEST_F(Inventaire, CopiesTemporairesSupprimees) {
  auto copies = [] {
    size_t n = 0;
    for (const auto& e : fs::directory_iterator(plateforme::DossierTemporairePrive()))
      n += e.path().extension() == ".zek";
    return n;
  };
  const size_t avant = copies();
  // A zip read, one whose entry is no base, and one whose entry is refused (a name going up).
  tests::EcrireArchiveEssai(Archives() / "2013-6-4" / "Lycee.arch.zip", {{"Lycee.zek", "pas une base", {}}});
  tests::EcrireArchiveEssai(dossier / "remonte.zip", {{"../Lycee.zek", "x", {}}});
  TCarteIdentiteZK carte;
  for (const fs::path& zip : {Archives() / "2013-6-3" / "Lycee.arch.zip", Archives() / "2013-6-4" / "Lycee.arch.zip",
                              dossier / "remonte.zip"}) {
    TypeAffichageListeArchi e;
    LireIdentiteEntree(zip.string(), e, nullptr, true);
    EXPECT_EQ(e.Identite == Attendue, zip.parent_path().filename() == "2013-6-3") << zip;
  }
  EXPECT_EQ(copies(), avant);
  EXPECT_FALSE(fs::exists(dossier / "Lycee.zek"));
}

TEST_F(Inventaire, CartesIllisiblesEtDossiersAbsents) {
  // Unreadable cards are listed with zero counts: a backup that is no base, a zip without base entry.
  tests::EcrireFichierEssai(Sauvegardes() / "Lycee02.sauv", "pas une base");
  tests::EcrireArchiveEssai(Archives() / "2013-6-3" / "Lycee.arch.zip", {{"notes.txt", "x", {}}});
  TXiAffichageListeArchi table;
  table.Remplir("Lycee.zek", Sauvegardes().string(), Archives().string(), nullptr);
  ASSERT_EQ(table.Nombre(), 4u);
  size_t vides = 0;
  for (const TypeAffichageListeArchi& e : table.EntreesDansLOrdreTrouve()) vides += e.Identite == TypeIdentite{};
  EXPECT_EQ(vides, 2u);
  // Missing folders contribute nothing.
  TXiAffichageListeArchi aucune;
  aucune.Remplir("Lycee.zek", (dossier / "absent").string(), "", nullptr);
  EXPECT_EQ(aucune.Nombre(), 0u);
}

TEST_F(Inventaire, BaseEnServiceDeLaListe) {
  TRef<tests::TListeBasesEssai> liste = CreerRef<tests::TListeBasesEssai>(Net.get());
  tests::TEnregistrementsEssai enregistrement(IListeNetBases::IID, static_cast<IListeNetBases*>(liste.get()));
  TArrayOfTypeAffichageListeArchi entrees;
  RechercherSauvegardesEtArchives(Xi->ParametresSauvegarde->Valeurs(), Xi->ParametresArchivage->Valeurs(), entrees);
  ASSERT_EQ(entrees.size(), 4u);
  EXPECT_EQ(entrees.back().CheminCompletBase, (Archives() / "2013-6-4" / "Lycee.arch").string());
}

std::vector<uint8_t> Octets(const std::function<void(IFormatter*)>& ecrire) {
  TMemoryStream flux;
  {
    TProprio<TBinaryFormatter> f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux));
    ecrire(f.get());
  }
  const auto* debut = static_cast<const uint8_t*>(flux.Memory());
  return {debut, debut + flux.GetSize()};
}

TEST(InventaireReponse, OctetsDUneEntreeEtListeVide) {
  InitialiserOrdreRechercherInfosArchive();
  // The empty list: the common part, then the count 0.
  auto ordre = CreerProprio<TOrdreRechercherInfosArchive>();
  std::vector<uint8_t> commune =
      Octets([&](IFormatter* f) { ordre->TRequeteReseau::SerialiserReponse(f, TFSModeReponse::Format()); });
  commune.insert(commune.end(), {0, 0, 0, 0});
  EXPECT_EQ(Octets([&](IFormatter* f) { ordre->SerialiserReponse(f, TFSModeReponse::Format()); }), commune);

  TypeAffichageListeArchi e;
  e.TypeArchi = TypeEnumereTypeArchi::Sauvegarde;
  e.DateArchi = TDateTime(2.5);
  uint32_t n = 1;
  TypeIdentite& i = e.Identite;
  for (uint32_t* c : {&i.NbMatieres,       &i.NbProfs,      &i.NbClasses, &i.NbTDs,      &i.NbOptions,
                      &i.NbGroupes,        &i.NbSalles,     &i.NbSites,   &i.NbEleves,   &i.NbResponsables,
                      &i.NbCours,          &i.NbModules,    &i.NbCursus,  &i.NbDemandes, &i.NbProgrammes,
                      &i.NbAbsencesEleves, &i.NbDocsJoints, &i.NbDevoirs, &i.NbNotes,    &i.NbAppreciations})
    *c = n++;
  i.NbAppreciations = 0x01020304;
  i.AvecSites = true;
  i.AvecCursus = true;
  e.CheminCompletBase = "/s/é";
  std::vector<uint8_t> attendu{1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 4, 0x40};
  auto cardinal = [&](uint32_t v) {
    for (int k = 0; k < 4; ++k) attendu.push_back(static_cast<uint8_t>(v >> (8 * k)));
  };
  for (uint32_t v = 1; v <= 8; ++v) cardinal(v);
  attendu.push_back(1);  // AvecSites
  cardinal(9);
  attendu.push_back(0);  // AvecEleves
  for (uint32_t v = 10; v <= 13; ++v) cardinal(v);
  attendu.push_back(1);  // AvecCursus
  for (uint32_t v = 14; v <= 19; ++v) cardinal(v);
  cardinal(0x01020304);
  for (uint8_t o : std::initializer_list<uint8_t>{5, 0, 0, 0, '/', 's', '/', 0xC3, 0xA9}) attendu.push_back(o);
  const std::vector<uint8_t> ecrits = Octets([&](IFormatter* f) { EcrireListeAffichageArchi(f, {e}); });
  EXPECT_EQ(ecrits, attendu);
  // Read back whole; an unknown kind is refused.
  TMemoryStream flux;
  flux.WriteBuffer(ecrits.data(), static_cast<int64_t>(ecrits.size()));
  flux.SetPosition(0);
  TProprio<TBinaryFormatter> f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux));
  f->SetAvecExceptions(true);
  TArrayOfTypeAffichageListeArchi relue{TypeAffichageListeArchi{}};
  LireListeAffichageArchi(f.get(), relue);
  EXPECT_EQ(relue, TArrayOfTypeAffichageListeArchi{e});
  std::vector<uint8_t> mauvais = ecrits;
  mauvais[4] = 3;
  TMemoryStream autre;
  autre.WriteBuffer(mauvais.data(), static_cast<int64_t>(mauvais.size()));
  autre.SetPosition(0);
  TProprio<TBinaryFormatter> g(Creer<TBinaryFormatter>(&TEncodage::UTF8(), false, &autre));
  g->SetAvecExceptions(true);
  EXPECT_THROW(LireListeAffichageArchi(g.get(), relue), Exception);
}

// The request on loopback to a served base: an administrator gets the four entries, another user nothing.
TEST_F(Inventaire, ClientEnBoucleLocale) {
  InitialiserOrdreRechercherInfosArchive();
  TRef<tests::TListeBasesEssai> liste = CreerRef<tests::TListeBasesEssai>(Net.get());
  struct TCas {
    const char* Login;
    const char* MotDePasse;
    size_t Entrees;
    bool Refuse;
  };
  for (const TCas& c : {TCas{"SPR", "secret", 4, false}, TCas{"modif", "modif", 0, true}}) {
    SCOPED_TRACE(c.Login);
    tests::TBancOrdres b(c.Login, c.MotDePasse);
    tests::TEnregistrementsEssai enregistrements(
        {{IListeNetBases::IID, static_cast<IListeNetBases*>(liste.get())},
         {IServeur::IID, static_cast<IServeur*>(b.Banc.Serveur.get())},
         {ISourceUtilisateurs::IID, static_cast<ISourceUtilisateurs*>(b.Banc.Source.get())}});
    journal.journaux->Evenements.clear();
    auto ordre = b.Ordre<TOrdreRechercherInfosArchive>();
    ordre->Envoyer(false, 0);
    EXPECT_EQ(ordre->FListe.size(), c.Entrees);
    if (c.Entrees) EXPECT_EQ(ordre->FListe.front().Identite, Attendue);
    TRef<IResultat> resultat = ordre->GetResultat();
    EXPECT_EQ(resultat && resultat->EstErreur(), c.Refuse);
    if (c.Refuse) {
      EXPECT_TRUE(Supports<IResultatDroitsInsuffisant>(resultat));
      ASSERT_FALSE(journal.journaux->Evenements.empty());
      EXPECT_EQ(journal.journaux->Evenements.back().Categorie, "Sécurité");
    }
  }
}

}  // namespace
}  // namespace korvo
