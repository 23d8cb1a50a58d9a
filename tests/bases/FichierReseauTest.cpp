// Temporary files of full writes: hidden names tied to their base, removed by the next exclusive opening of that
// base only, never while a writer holds them. The modes of base files: created for their owner, kept by full writes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "BaseEssai.h"
#include "DossierTemporaire.h"
#include "InjecteursFichiers.h"
#include "JournauxEssai.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "ResultatsEssai.h"
#include "bases/moteur/EcritureParMorceaux.h"
#include "bases/moteur/FichierReseau.h"

namespace korvo::tests {
namespace {

namespace fs = std::filesystem;

void Deposer(const fs::path& chemin) { std::ofstream(chemin) << "image interrompue"; }

class TemporairesBase : public ::testing::Test {
 protected:
  TemporairesBase() {
    TBaseCompteurs base;
    EXPECT_TRUE(SansErreur(base.Creer(chemin)));
    propre = CheminTemporaire(chemin);
    autre = CheminTemporaire((dossier / "Autre.zek").string());
    voisine = CheminTemporaire((dossier / "Base.zek2").string());
    for (const fs::path& p : {propre, autre, voisine, sansGuid, compagnon}) Deposer(p);
  }
  bool Reste(const fs::path& p) const { return fs::exists(p); }

  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Base.zek").string();
  fs::path propre, autre, voisine;
  const fs::path sansGuid = dossier / ".Base.zek.copie.tmp";
  const fs::path compagnon = dossier / "Base.tmp";
};

TEST_F(TemporairesBase, NomCacheLieASaBase) {
  const fs::path p(propre);
  EXPECT_EQ(p.parent_path(), dossier.Chemin());
  EXPECT_TRUE(p.filename().string().starts_with(".Base.zek.{")) << p;
  EXPECT_EQ(p.extension(), ".tmp");
  EXPECT_NE(CheminTemporaire(chemin), propre.string());
}

TEST_F(TemporairesBase, SupprimesALOuvertureExclusiveSeulement) {
  const struct {
    TypeModeOuvertureFichier Mode;
    bool Supprime;
  } cas[] = {{GOF_LectureEcritureExclusive, true},
             {GOF_LectureEcriture, true},
             {GOF_LectureSeuleExclusive, false},
             {GOF_LectureSeule, false}};
  for (const auto& c : cas) {
    Deposer(propre);
    {
      TBaseCompteurs base;
      TRef<IResultat> erreurs = base.LireFichier(chemin, c.Mode);
      ASSERT_FALSE(erreurs) << erreurs->GetTexte();
    }
    EXPECT_EQ(Reste(propre), !c.Supprime) << "mode " << int(c.Mode);
    // Only names of this base's own form go.
    for (const fs::path& p : {autre, voisine, sansGuid, compagnon})
      EXPECT_TRUE(Reste(p)) << p << " mode " << int(c.Mode);
  }
}

TEST_F(TemporairesBase, UneLigneDeJournalParSuppression) {
  const fs::path second(CheminTemporaire(chemin));
  Deposer(second);
  TProprio<TJournauxEssai> journaux = korvo::CreerProprio<TJournauxEssai>();
  TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                     static_cast<IJournauxEvenements*>(journaux.get()));
  {
    TBaseCompteurs base;
    EXPECT_TRUE(SansErreur(base.LireFichier(chemin, GOF_LectureEcritureExclusive)));
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
  EXPECT_FALSE(Reste(propre));
  EXPECT_FALSE(Reste(second));
  ASSERT_EQ(journaux->Evenements.size(), 2u);
  for (const TEvenementJournal& e : journaux->Evenements) {
    EXPECT_EQ(e.Categorie, "Base");
    EXPECT_TRUE(e.Information.find(propre.filename().string()) != std::string::npos ||
                e.Information.find(second.filename().string()) != std::string::npos)
        << e.Information;
  }
}

TEST_F(TemporairesBase, TemporaireTenuParUnEcrivainGarde) {
  int fd = open(propre.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
  {
    TBaseCompteurs base;
    EXPECT_TRUE(SansErreur(base.LireFichier(chemin, GOF_LectureEcritureExclusive)));
  }
  EXPECT_TRUE(Reste(propre));
  close(fd);
  EXPECT_EQ(SupprimerTemporairesAbandonnes(chemin), std::vector<std::string>{propre.string()});
}

TEST_F(TemporairesBase, EcritureCompleteNeLaisseAucunTemporaire) {
  for (const fs::path& p : {propre, autre, voisine}) fs::remove(p);
  {
    TBaseCompteurs base;
    EXPECT_TRUE(SansErreur(base.LireFichier(chemin, GOF_LectureEcritureExclusive)));
    base.Ajouter(base.Un, 1);
    EXPECT_TRUE(SansErreur(base.Ecrire()));
    EXPECT_TRUE(SansErreur(base.EcrireCopie((dossier / "Copie.zek").string())));
  }
  for (const fs::directory_entry& e : fs::directory_iterator(dossier.Chemin()))
    EXPECT_TRUE(e.path().filename().string().find('{') == std::string::npos) << e.path();
}

// A full write in pieces that does not complete: the producer's own exception goes on, and a failed write of a
// piece fails the write even when the producer caught it; the older file stays byte for byte, no temporary is left.
// Complete, the pieces are in place one after the other.
TEST(EcritureParMorceaux, UnContenuInacheveLaisseLAncienFichier) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Base.zek").string();
  const std::string morceau(500, 'x');
  auto ecrire = [&](const TEcrivainMorceaux& e, int fois) {
    for (int i = 0; i < fois; ++i) e(reinterpret_cast<const uint8_t*>(morceau.data()), morceau.size());
  };
  const struct {
    const char* nom;
    int appelEnPanne;  // of the system seam, 0: none
    std::function<void(const TEcrivainMorceaux&)> produire;
  } cas[] = {
      {"the producer raises after two pieces", 0,
       [&](const TEcrivainMorceaux& e) {
         ecrire(e, 2);
         throw std::runtime_error("producteur");
       }},
      {"a piece's write fails and the producer goes on", 3,
       [&](const TEcrivainMorceaux& e) {
         for (int i = 0; i < 4; ++i) {
           try {
             ecrire(e, 1);
           } catch (const EExceptionEcritureFichier&) {
           }
         }
       }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    std::ofstream(chemin, std::ios::trunc) << "ancienne";
    TPanneAppel panne(c.appelEnPanne);
    if (c.appelEnPanne)
      EXPECT_THROW(EcrireFichierDurableParMorceaux(chemin, c.produire), EExceptionEcritureFichier);
    else
      EXPECT_THROW(EcrireFichierDurableParMorceaux(chemin, c.produire), std::runtime_error);
    EXPECT_EQ(std::count(panne.Journal().begin(), panne.Journal().end(), "Renommer"), 0);
    std::ifstream f(chemin);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "ancienne");
    for (const fs::directory_entry& e : fs::directory_iterator(dossier.Chemin())) EXPECT_EQ(e.path().string(), chemin);
  }
  TPanneAppel appels;
  EcrireFichierDurableParMorceaux(chemin, [&](const TEcrivainMorceaux& e) {
    ecrire(e, 3);
    e(reinterpret_cast<const uint8_t*>("fin"), 3);
  });
  EXPECT_EQ(appels.Journal(), (std::vector<std::string>{"Ouvrir", "Ecrire", "Ecrire", "Ecrire", "Ecrire", "Forcer",
                                                        "Renommer", "ForcerDossier"}));
  std::ifstream f(chemin);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), morceau + morceau + morceau + "fin");
}

// Bytes already written patched in place (a section's size known once its end is): within what was written only,
// anything else fails the whole write and leaves the older file.
TEST(EcritureParMorceaux, UneCorrectionRemplaceDesOctetsDejaEcrits) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Base.zek").string();
  const auto octets = [](const char* texte) { return reinterpret_cast<const uint8_t*>(texte); };
  EcrireFichierDurableParMorceaux(chemin, [&](const TEcrivainMorceaux& e) {
    e(octets("0000-abc"), 8);
    e(octets("def"), 3);
    e.Corriger(0, octets("0011"), 4);
    e.Corriger(9, octets("EF"), 2);
  });
  std::ifstream f(chemin);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "0011-abcdEF");
  const struct {
    const char* nom;
    int64_t position;
  } cas[] = {{"past the end", 10}, {"before the start", -1}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    std::ofstream(chemin, std::ios::trunc) << "ancienne";
    EXPECT_THROW(EcrireFichierDurableParMorceaux(chemin,
                                                 [&](const TEcrivainMorceaux& e) {
                                                   e(octets("0000-abc"), 8);
                                                   try {
                                                     e.Corriger(c.position, octets("xyz"), 3);
                                                   } catch (const EExceptionEcritureFichier&) {
                                                   }
                                                 }),
                 EExceptionEcritureFichier);
    std::ifstream g(chemin);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(g), {}), "ancienne");
    for (const fs::directory_entry& e : fs::directory_iterator(dossier.Chemin())) EXPECT_EQ(e.path().string(), chemin);
  }
}

mode_t Mode(const std::string& chemin) {
  struct stat etat {};
  stat(chemin.c_str(), &etat);
  return etat.st_mode & 07777;
}

// A base holds personal data: its file and its companions are created for their owner alone unless a setting
// widens them to the group; a full write keeps the mode, owner and group the administrator gave the file.
TEST(ModesFichiersBase, CreesPourLeProprietaireEtGardesParLesEcrituresCompletes) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Lycee.zek").string();
  const std::string sauvegarde = (dossier / "Lycee.bak").string();
  TBaseCompteurs base;
  EXPECT_TRUE(SansErreur(base.Creer(chemin)));
  EXPECT_EQ(Mode(chemin), 0600u);
  EXPECT_TRUE(CopierFichier(chemin, sauvegarde, true));
  EXPECT_EQ(Mode(sauvegarde), 0600u);
  // Chosen by the administrator: kept by full writes, by copies over the file and by appends.
  ASSERT_EQ(chmod(chemin.c_str(), 0640), 0);
  ASSERT_EQ(chmod(sauvegarde.c_str(), 0604), 0);
  base.Un->Valeurs = {1};
  EXPECT_FALSE(base.Ecrire());
  EXPECT_EQ(Mode(chemin), 0640u);
  EXPECT_TRUE(CopierFichier(chemin, sauvegarde, true));
  EXPECT_EQ(Mode(sauvegarde), 0604u);
  base.Ajouter(base.Un, 2);
  EXPECT_EQ(Mode(chemin), 0640u);
  if (geteuid() == 0) {
    // Owner and group too, where the process may set them.
    ASSERT_EQ(chown(chemin.c_str(), 4242, 4343), 0);
    EXPECT_FALSE(base.Ecrire());
    struct stat etat {};
    ASSERT_EQ(stat(chemin.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_uid, 4242u);
    EXPECT_EQ(etat.st_gid, 4343u);
    EXPECT_EQ(etat.st_mode & 07777, 0640u);
  }
  // The setting widens new files to the group, never to others.
  DefinirModeCreationFichiersBase(0666);
  TBaseCompteurs autre;
  EXPECT_TRUE(SansErreur(autre.Creer((dossier / "Autre.zek").string())));
  DefinirModeCreationFichiersBase(0600);
  EXPECT_EQ(Mode((dossier / "Autre.zek").string()), 0660u);
}

}  // namespace
}  // namespace korvo::tests
