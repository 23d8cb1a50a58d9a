// A base opened for writing by one process is refused to another with "la base %s est en cours d'utilisation.";
// the child is this test binary run again with an environment variable.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "BaseEssai.h"
#include "DossierTemporaire.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "ProcessusEnfant.h"
#include "ResultatsEssai.h"
#include "bases/GestionnaireNetBaseAffichee.h"

namespace korvo::tests {
namespace {

class TInstanciateurSimple : public TCustomInstanciateurBase {
  KORVO_CLASSE(TInstanciateurSimple, TCustomInstanciateurBase)
 protected:
  TProprio<TNetBase> CreerNetBase(int32_t) override { return TProprio<TNetBase>(korvo::Creer<TBaseCompteurs>()); }
};

// Run by VerrouEntreProcessus.SecondProcessusRefuse: opens the base for writing, says so, holds it until its
// pipe closes.
TEST(VerrouEntreProcessus, EnfantQuiTientLaBase) {
  const char* parametre = std::getenv("KORVO_ESSAI_VERROU");
  if (!parametre) GTEST_SKIP() << "run by VerrouEntreProcessus.SecondProcessusRefuse";
  std::istringstream texte(parametre);
  std::string chemin;
  int signal = -1, attente = -1, inutile1 = -1, inutile2 = -1;
  std::getline(texte, chemin, '|');
  char sep;
  texte >> signal >> sep >> attente >> sep >> inutile1 >> sep >> inutile2;
  close(inutile1);
  close(inutile2);
  TBaseCompteurs base;
  EXPECT_TRUE(SansErreur(base.LireFichier(chemin, GOF_LectureEcritureExclusive)));
  const char pret = 1;
  ASSERT_EQ(write(signal, &pret, 1), 1);
  close(signal);
  char octet;
  while (read(attente, &octet, 1) > 0) {
  }
}

TEST(VerrouEntreProcessus, SecondProcessusRefuse) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier / "Partagee.zek").string();
  {
    TBaseCompteurs base;
    base.Un->Valeurs = {7};
    EXPECT_TRUE(SansErreur(base.Creer(chemin)));
  }
  int signal[2], attente[2];
  ASSERT_EQ(pipe(signal), 0);
  ASSERT_EQ(pipe(attente), 0);
  std::string variable = "KORVO_ESSAI_VERROU=" + chemin + "|" + std::to_string(signal[1]) + "|" +
                         std::to_string(attente[0]) + "|" + std::to_string(signal[0]) + "|" +
                         std::to_string(attente[1]);
  const pid_t pid = tests::RelancerTest("VerrouEntreProcessus.EnfantQuiTientLaBase", variable);
  ASSERT_GT(pid, 0);
  close(signal[1]);
  close(attente[0]);
  char pret = 0;
  ASSERT_EQ(read(signal[0], &pret, 1), 1) << "the child did not open the base";
  close(signal[0]);

  TRef<IListeNetBases> liste(korvo::CreerRef<TListeNetBases>(2, korvo::Creer<TInstanciateurSimple>().release()));
  TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, liste.get());
  EXPECT_EQ(TCustomGestionnaireResultatVerrouillageFichier::Examiner(chemin, GOF_LectureEcriture),
            TypeResultatVerrouillageFichier::EnCoursUtilisation);
  TGestionnaireNetBaseAffichee gestionnaire(liste.get(), 0);
  EXPECT_FALSE(gestionnaire.LireBase(chemin, {}, OLB_Silencieux));
  EXPECT_EQ(gestionnaire.DernierMessage(), "la base Partagee.zek est en cours d'utilisation.");
  EXPECT_EQ(OuvrirBaseAffichee(chemin, 0, {}, OLB_Silencieux), 1);
  // The stored base's own opening is refused too, whatever the caller.
  {
    TBaseCompteurs autre;
    EXPECT_THROW((void)autre.LireFichier(chemin, GOF_LectureEcritureExclusive), EExceptionNet);
  }
  // Reading without a lock is allowed.
  EXPECT_EQ(OuvrirBaseAffichee(chemin, 0, {}, OLB_LectureSeule), 0);
  EXPECT_TRUE(FermerBaseAfficheeAvecConfirmation(false, 0));

  close(attente[1]);  // the child lets the base go
  const tests::TFinEnfant fin = tests::AttendreEnfant(pid);
  ASSERT_TRUE(fin.Fini) << fin.Message;
  const int statut = fin.Statut;
  EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
  EXPECT_EQ(OuvrirBaseAffichee(chemin, 0), 0);
  EXPECT_EQ(static_cast<TBaseCompteurs*>(liste->NetBaseDuRang(0))->Un->Valeurs, std::vector<int32_t>{7});
  liste->DechargerToutesLesBases();
  TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
}

}  // namespace
}  // namespace korvo::tests
