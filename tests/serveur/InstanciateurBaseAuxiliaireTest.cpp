// Auxiliary bases: what the instanciator builds (read-only and shared, local services, nothing published), a file
// another process holds exclusively still read, and the supplier registered with the list giving a new instanciator
// on every call.

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <string>

#include "ServeurEssai.h"
#include "bases/NetBaseTrans.h"
#include "bases/moteur/GestionnaireResultatVerrouillageFichier.h"
#include "planning/schema/BaseXiZK.h"
#include "serveur/FournisseurInstanciateurBaseAuxiliaireZK.h"
#include "serveur/ProxiesServicesLocauxServeurZK.h"
#include "serveur/SupInstanciateurBaseAuxiliaire.h"

namespace korvo::tests {
namespace {

TEST(InstanciateurBaseAuxiliaire, BaseLegereJamaisPubliee) {
  TServeurEssai s;
  TRef<TInstanciateurBaseAuxiliaire> instanciateur(CreerRef<TInstanciateurBaseAuxiliaire>());
  EXPECT_EQ(instanciateur->GetModesOuvertureFichier(), std::vector<TypeModeOuvertureFichier>{GOF_LectureSeule});
  std::unique_ptr<TBaseAuxiliaire> base = LireBaseAuxiliaire(*instanciateur, s.FichierPlanning("Lycee.zek"));
  TNetBase* net = base->NetBase.get();
  ASSERT_NE(net, nullptr);
  ASSERT_NE(dynamic_cast<TBaseXiZK*>(base->BaseXi.get()), nullptr);
  EXPECT_EQ(net->GetModeOuverture(), GOF_LectureSeule);
  EXPECT_NE(dynamic_cast<TProxiesServicesLocauxZK*>(net->GetListeProxiesLocale()), nullptr);
  EXPECT_FALSE(TServeurEssai::Servie(net->GetListeProxiesLocale()));
  EXPECT_EQ(instanciateur->GetBasePubliee(), nullptr);
  EXPECT_NE(net->GetCompactage(), nullptr);
  EXPECT_NE(dynamic_cast<TGestionnaireResultatVerrouillageFichierAuxiliaire*>(
                dynamic_cast<TObjet*>(net->GetGestionResultatVerrouillageFichier())),
            nullptr);
  // None of a served base's companions.
  EXPECT_FALSE(net->GetSuiviModifications());
  EXPECT_EQ(net->GetDebug(), nullptr);
  EXPECT_EQ(net->GetGestionSquelette(), nullptr);
  EXPECT_EQ(dynamic_cast<TNetBaseTrans*>(net)->GetNotifiantReseau(), nullptr);
  // The list's ranks are left alone.
  for (int32_t rang = 0; rang < s.Liste->NombreRangs(); ++rang) EXPECT_EQ(s.Liste->NetBaseDuRang(rang), nullptr);
}

TEST(InstanciateurBaseAuxiliaire, FichierTenuParUnAutreProcessus) {
  TServeurEssai s;
  const std::string chemin = s.FichierPlanning("Lycee.zek");
  int tenu[2], liberer[2];
  ASSERT_EQ(::pipe(tenu), 0);
  ASSERT_EQ(::pipe(liberer), 0);
  const pid_t fils = ::fork();
  ASSERT_GE(fils, 0);
  if (fils == 0) {
    // Holds the file open and locked exclusively (as a served base does) until the parent says so.
    const int fd = ::open(chemin.c_str(), O_RDWR);
    char c = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? '1' : '0';
    (void)!::write(tenu[1], &c, 1);
    (void)!::read(liberer[0], &c, 1);
    ::_exit(0);
  }
  char c = 0;
  ASSERT_EQ(::read(tenu[0], &c, 1), 1);
  EXPECT_EQ(c, '1');
  TRef<TInstanciateurBaseAuxiliaire> instanciateur(CreerRef<TInstanciateurBaseAuxiliaire>());
  std::unique_ptr<TBaseAuxiliaire> base;
  EXPECT_NO_THROW(base = LireBaseAuxiliaire(*instanciateur, chemin));
  EXPECT_TRUE(base && base->NetBase && base->NetBase->EstChargee());
  (void)!::write(liberer[1], "x", 1);
  ::waitpid(fils, nullptr, 0);
  for (int fd : {tenu[0], tenu[1], liberer[0], liberer[1]}) ::close(fd);
}

TEST(FournisseurInstanciateurBaseAuxiliaireZK, UnNouvelInstanciateurParAppel) {
  TServeurEssai s;
  EXPECT_EQ(s.Liste->CreerInstanciateurBaseAuxiliaire(), nullptr);
  TFournisseurInstanciateurBaseAuxiliaireZK::Enregistrer(*s.Liste);
  TRef<IFournisseurInstanciateurBaseAuxiliaire> fournisseur =
      Supports<IFournisseurInstanciateurBaseAuxiliaire>(TRef<IInterface>(s.Liste.get()));
  ASSERT_TRUE(fournisseur);
  TRef<IInstanciateurBase> a = fournisseur->CreerInstanciateurBaseAuxiliaire();
  TRef<IInstanciateurBase> b = fournisseur->CreerInstanciateurBaseAuxiliaire();
  ASSERT_TRUE(a && b);
  EXPECT_NE(a.get(), b.get());
  EXPECT_NE(dynamic_cast<TInstanciateurBaseAuxiliaire*>(a.get()), nullptr);
}

}  // namespace
}  // namespace korvo::tests
