// The observers of a served base: exclusive mode and the base's service, the user synchronisations, the recently
// opened bases, and the base-error reporter's file.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "DernieresBasesEssai.h"
#include "DossierTemporaire.h"
#include "EtatModeExclusifEssai.h"
#include "Librairies/LibrairiesKorvo/CmdLine.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "ServiceAdministreEssai.h"
#include "bases/Utilisateurs/NotificationsBaseUtilisateurs.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/stockage/NetBaseZK.h"
#include "planning/stockage/ServicesStockageZK.h"
#include "serialisation/Erreur.h"
#include "serveur/ImplDebugNetBase.h"
#include "serveur/ObservateursBaseServie.h"

namespace korvo::tests {
namespace {

struct TBaseObservee {
  DossierTemporaire Dossier;
  TGestionnaireInvocateursMultiples App;
  std::unique_ptr<TBaseXiZK> Xi{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>())};
  TProprio<TNetBaseZK> Net{CreerProprio<TNetBaseZK>(Xi.get())};
  TRef<TServiceAdministreEssai> Service{CreerRef<TServiceAdministreEssai>()};
  TRef<IInformationApplication> Information{
      CreerRef<TInformationApplication>(TypeVersion::Create({11, 2}, "ZK"), "ZK")};

  TBaseObservee() {
    EXPECT_FALSE(Net->Creer((Dossier.Chemin() / "Lycee.zek").string()));
    TServicesStockageZK::DeLaBase(Xi.get()).SetServiceAdministreUtilisateur(Service);
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, Information.get());
  }
  ~TBaseObservee() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    // The observers the base holds go with it, before the application's events.
    Net = nullptr;
    Xi.reset();
  }
  void ModeExclusif(bool actif, bool validees, TypeGenreProcess genre = GP_Serveur) {
    GetEvenementChangementModeExclusif(App)->Invoquer({actif, genre, 0, validees, AE_ChangementManuelMode, 0, 0});
  }
  void EvenementBase(TypeEvenementNetBase evenement) {
    Net->InvocateurEvenementNetBase()->Invoquer(Net.get(), evenement);
  }
};

TEST(ObservateursBaseServie, ModeExclusifEtServiceDeLaBase) {
  TBaseObservee b;
  auto* o = InstallerDansBase<TGestionChangementsModeExclusifSurBasePublieeZK>(*b.Xi, b.App, b.Net.get());
  EXPECT_EQ(b.Xi->GetObjet(TGestionChangementsModeExclusifSurBasePublieeZK::ClasseStatique()), o);
  b.Net->SetEstEnService(true);
  b.ModeExclusif(true, false, GP_Client);
  EXPECT_TRUE(b.Net->EstEnService());
  b.ModeExclusif(true, false);
  EXPECT_FALSE(b.Net->EstEnService());
  EXPECT_TRUE(b.Service->Appels.empty());
  b.ModeExclusif(false, true);
  EXPECT_TRUE(b.Net->EstEnService());
  EXPECT_TRUE(b.Service->Appels.empty());
  b.ModeExclusif(false, false);
  EXPECT_EQ(b.Service->Appels, std::vector<std::string>{"General/11.2"});
}

TEST(ObservateursBaseServie, SynchronisationDesCopiesDUtilisateurs) {
  TBaseObservee b;
  TRef<TEtatModeExclusifEssai> etat(CreerRef<TEtatModeExclusifEssai>());
  InstallerDansBase<TGestionSynchronisationAdministreUtilisateurServeur>(
      *b.Xi, b.Net->InvocateurEvenementNetBase(), TRef<IConsultationEtatModeExclusif>(etat.get()));
  // In exclusive mode the user changes are not followed; the next base reading synchronises the staff.
  TypeNotifierChangementUtilisateurs::Notifier(nullptr);
  TypeNotifierChangementGroupesUtilisateurs::Notifier(nullptr);
  EXPECT_TRUE(b.Service->Appels.empty());
  b.EvenementBase(evt_FinLectureBase);
  EXPECT_EQ(b.Service->Appels, std::vector<std::string>{"Personnel/1"});
  b.Service->Appels.clear();
  etat->Actif = false;
  // The first call fails: the second runs all the same.
  b.Service->Echec = "Utilisateurs/11.2";
  TypeNotifierChangementAffectationsUtilisateurs::Notifier(nullptr);
  TypeNotifierChangementGroupesUtilisateurs::Notifier(nullptr);
  EXPECT_EQ(b.Service->Appels, (std::vector<std::string>{"Utilisateurs/11.2", "Personnel/1", "Groupes"}));
  // Once the stored base is gone, its events are no longer followed.
  b.EvenementBase(evt_DestructionBase);
  b.Service->Appels.clear();
  b.EvenementBase(evt_FinLectureBase);
  EXPECT_TRUE(b.Service->Appels.empty());
}

// The synchronisations that reading the tables asks for (the version read for the user copies) run after the
// reading, each in a transaction, before the staff's.
TEST(ObservateursBaseServie, SynchronisationsDeLaLectureApresLaLecture) {
  TBaseObservee b;
  InstallerDansBase<TGestionSynchronisationAdministreUtilisateurServeur>(*b.Xi, b.Net->InvocateurEvenementNetBase(),
                                                                         TRef<IConsultationEtatModeExclusif>());
  b.Service->Base = b.Xi.get();
  const std::string chemin = b.Net->GetChemin();
  b.Net->Fermer();
  EXPECT_FALSE(b.Net->LireFichier(chemin, GOF_LectureEcritureExclusive));
  EXPECT_EQ(b.Service->Appels, (std::vector<std::string>{"Groupes (transaction)", "Utilisateurs/11.0.5.0 (transaction)",
                                                         "Personnel/0 (transaction)", "Personnel/1 (transaction)"}));
}

TEST(ObservateursBaseServie, DernieresBasesOuvertes) {
  TBaseObservee b;
  TRef<TDernieresBasesEssai> dernieres(CreerRef<TDernieresBasesEssai>());
  InstallerDansBase<TNotifiantNetBasePourGestionDernieresBasesOuvertes>(
      *b.Xi, b.Net.get(), TRef<IGestionDernieresBasesOuvertes>(dernieres.get()));
  b.EvenementBase(evt_FinLectureBase);
  b.EvenementBase(evt_DebutEnregistrerSous);
  b.EvenementBase(evt_FinEnregistrerSous);
  EXPECT_EQ(dernieres->Bases, (std::vector<std::string>(2, b.Net->GetChemin())));
  EXPECT_FALSE(b.Net->GetChemin().empty());
}

TEST(ObservateursBaseServie, ErreursDeBaseAjouteesAuFichier) {
  DossierTemporaire dossier;
  const std::string chemin = (dossier.Chemin() / "erreurs.txt").string();
  TCmdLine::DefinirArguments({"zk", "-logerreurbase", chemin});
  TRef<TDebugNetBase> debug(CreerRef<TDebugNetBase>(false));
  debug->TraiterEchec(nullptr, "Lecture", nullptr);
  debug->TraiterEchec(nullptr, "Lecture", TRef<IResultat>(CreerRef<TErreur>("première panne")).get());
  debug->TraiterEchec(nullptr, "Ecriture", TRef<IResultat>(CreerRef<TErreur>("seconde panne")).get());
  TCmdLine::DefinirArguments({"zk"});
  std::ifstream f(chemin, std::ios::binary);
  const std::string contenu((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(contenu, "première panneseconde panne");
}

}  // namespace
}  // namespace korvo::tests
