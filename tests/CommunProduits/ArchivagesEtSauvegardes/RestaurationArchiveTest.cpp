// Restoring a backup or an archive on real bases: the names the restored base takes, a zipped archive extracted in
// its folder and an unzipped one read as it is, the deferred restore that leaves the base in service byte-identical
// and displays the restored base under its new name, and an unreadable backup that brings the former base back.
#include "CommunProduits/ArchivagesEtSauvegardes/RestaurationArchive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ArchiveEssai.h"
#include "MessagesSimplesEssai.h"
#include "ServeurEssai.h"
#include "bases/GestionnaireNetBaseAffichee.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

TypeAffichageListeArchi Entree(TypeEnumereTypeArchi ATypeArchi, int32_t AJour, const fs::path& AChemin) {
  TypeAffichageListeArchi e;
  e.TypeArchi = ATypeArchi;
  e.DateArchi = EncoderDateHeure(2013, 6, AJour, 22, 15, 0, 0);
  e.CheminCompletBase = AChemin.string();
  return e;
}

TEST(RestaurationArchive, NomsDeLaBaseRestauree) {
  DossierTemporaire d;
  EXPECT_EQ(DescriptionRestauration(Entree(TypeEnumereTypeArchi::Sauvegarde, 3, {})), "SauvegardeDu03-06-2013");
  EXPECT_EQ(DescriptionRestauration(Entree(TypeEnumereTypeArchi::Archive, 4, {})), "ArchiveDu04-06-2013");
  EXPECT_EQ(DescriptionRestauration(Entree(TypeEnumereTypeArchi::BaseCourante, 4, {})), "");
  EXPECT_EQ(NomBaseRestauree((d / "Lycee.zek").string(), "SauvegardeDu03-06-2013"),
            (d / "Lycee_SauvegardeDu03-06-2013.zek").string());
  EXPECT_EQ(NomBaseRestauree((d / "Lycee.2013.zek").string(), "SauvegardeDu03-06-2013"),
            (d / "Lycee.2013_SauvegardeDu03-06-2013.zek").string());
  // An earlier restore of the same day is never overwritten.
  EcrireFichierEssai(d / "Lycee_ArchiveDu04-06-2013.zek", "restauree puis modifiee");
  EXPECT_EQ(NomBaseRestauree((d / "Lycee.zek").string(), "ArchiveDu04-06-2013"),
            (d / "Lycee_ArchiveDu04-06-2013(2).zek").string());
}

class Restauration : public ::testing::Test {
 protected:
  Restauration() {
    TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, s.Liste.get());
    fs::create_directories(s.Dossier / "bases");
    fs::rename(s.FichierPlanning("Lycee.zek"), Courante());
    fs::create_directories(s.Dossier / "sauv");
    fs::copy_file(Courante(), s.Dossier / "sauv" / "Lycee01.sauv");
    EXPECT_EQ(OuvrirBaseAffichee(Courante().string(), 0), kBaseAfficheeLue);
    // Its default rows written, as the data server keeps its base in service.
    EXPECT_TRUE(EnregistrerBaseAffichee(0));
    Octets = LireFichierEssai(Courante());
  }
  ~Restauration() override {
    s.Liste->DechargerToutesLesBases();
    TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
  }
  fs::path Courante() const { return s.Dossier / "bases" / "Lycee.zek"; }
  std::string Affichee() const {
    TNetBase* base = s.Liste->NetBaseDuRang(0);
    return base && base->EstChargee() ? base->GetChemin() : std::string();
  }
  bool Restaurer(const TypeAffichageListeArchi& AEntree) {
    const std::string fichier = FichierARestaurer(AEntree);
    if (fichier.empty()) return false;
    TRef<ITraitementDiffere> t(CreerRef<TTraitementDiffereRestaurationArchive>(
        fichier, Courante().string(), NomBaseRestauree(Courante().string(), DescriptionRestauration(AEntree))));
    EXPECT_TRUE(t->EstPret());
    return t->Executer();
  }

  TServeurEssai s;
  TPileMessagesEssai messages;
  std::string Octets;
};

TEST_F(Restauration, SauvegardeEtArchivesSansToucherLaBaseEnService) {
  const fs::path sauvegarde = s.Dossier / "sauv" / "Lycee01.sauv";
  const std::string octetsSauvegarde = LireFichierEssai(sauvegarde);
  ASSERT_TRUE(Restaurer(Entree(TypeEnumereTypeArchi::Sauvegarde, 3, sauvegarde)));
  EXPECT_EQ(Affichee(), (s.Dossier / "bases" / "Lycee_SauvegardeDu03-06-2013.zek").string());
  EXPECT_EQ(LireFichierEssai(Courante()), Octets);
  EXPECT_EQ(LireFichierEssai(sauvegarde), octetsSauvegarde);
  // A zipped archive: extracted in its dated folder under its own name, displayed beside the base in service.
  const fs::path jour = s.Dossier / "archives" / "2013-6-4";
  fs::create_directories(jour);
  EcrireArchiveEssai(jour / "Lycee.arch.zip", {{"Lycee.zek", Octets, {}}});
  ASSERT_TRUE(Restaurer(Entree(TypeEnumereTypeArchi::Archive, 4, jour / "Lycee.arch.zip")));
  EXPECT_TRUE(fs::exists(jour / "Lycee.zek"));
  EXPECT_EQ(Affichee(), (s.Dossier / "bases" / "Lycee_ArchiveDu04-06-2013.zek").string());
  // An unzipped archive is read as a base file.
  fs::create_directories(s.Dossier / "archives" / "2013-6-5");
  fs::copy_file(Courante(), s.Dossier / "archives" / "2013-6-5" / "Lycee.arch");
  const TypeAffichageListeArchi arch =
      Entree(TypeEnumereTypeArchi::Archive, 5, s.Dossier / "archives" / "2013-6-5" / "Lycee.arch");
  EXPECT_EQ(FichierARestaurer(arch), arch.CheminCompletBase);
  ASSERT_TRUE(Restaurer(arch));
  EXPECT_EQ(Affichee(), (s.Dossier / "bases" / "Lycee_ArchiveDu05-06-2013.zek").string());
  EXPECT_EQ(LireFichierEssai(Courante()), Octets);
}

TEST_F(Restauration, IllisibleRelitLaBaseEnService) {
  const fs::path mauvaise = s.Dossier / "sauv" / "Lycee02.sauv";
  EcrireFichierEssai(mauvaise, "pas une base");
  EXPECT_FALSE(Restaurer(Entree(TypeEnumereTypeArchi::Sauvegarde, 3, mauvaise)));
  EXPECT_EQ(Affichee(), Courante().string());
  EXPECT_EQ(LireFichierEssai(Courante()), Octets);
  EXPECT_FALSE(fs::exists(s.Dossier / "bases" / "Lycee_SauvegardeDu03-06-2013.zek"));
  // A zip that cannot be extracted: no file to read, the message given.
  EcrireFichierEssai(s.Dossier / "archives" / "x.arch.zip", "pas un zip");
  std::string message;
  EXPECT_EQ(
      FichierARestaurer(Entree(TypeEnumereTypeArchi::Archive, 4, s.Dossier / "archives" / "x.arch.zip"), &message), "");
  EXPECT_FALSE(message.empty());
  EXPECT_EQ(Affichee(), Courante().string());
}

}  // namespace
}  // namespace korvo::tests
