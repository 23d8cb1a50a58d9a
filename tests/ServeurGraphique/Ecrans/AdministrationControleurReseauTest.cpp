// The controller administration form against the controller program, started as a real process, with two data
// servers of the test process linked to it as two administrators' clients: the form shows the first client's copy of
// the user base; a user the other client creates through its services appears in the shown users list without the
// form closing, the lock the form toggles reaches the other client's copy, and once the form is gone the link's
// events still arrive but reach no listener of it.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>
#include <chrono>
#include <memory>
#include <string>

#include "ApplicationQtEssai.h"
#include "BaseUTIEssai.h"
#include "Librairies/ComposantsTransitoires/SkinListe.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/GestionnaireInvocateursMultiples.h"
#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "Librairies/ReseauKorvo/SourceUtilisateursBaseUTI.h"
#include "LienControleurEssai.h"
#include "MessagesSimplesEssai.h"
#include "ServeurGraphique/Ecrans/EcrAdministrationControleur.h"
#include "ServeurGraphique/Ecrans/EcrListeUtilisateurs.h"
#include "UtilisateurConnecteEssai.h"
#include "bases/Utilisateurs/XiBaseUtilisateurs.h"
#include "serveur/FenetresProcessus.h"

namespace korvo::tests {
namespace {

using namespace std::chrono_literals;

class AdministrationControleurReseau : public essai::TEssaiQt {
 protected:
  void SetUp() override {
    essai::TEssaiQt::SetUp();
    ASSERT_TRUE(Controleur.Lancer()) << Controleur.Erreurs();
    Jeton = Controleur.EmettreJeton(Controleur.GUID);
    ASSERT_EQ(Jeton.size(), 64u);
    Poste = std::make_unique<TServeurDonneesEssai>(Controleur, Jeton, TServeurDonneesEssai::ParAdresse);
    Autre = std::make_unique<TServeurDonneesEssai>(Controleur, Jeton, TServeurDonneesEssai::ParAdresse);
    ASSERT_TRUE(Poste->AttendreCopie());
    ASSERT_TRUE(Autre->AttendreCopie());
    // The form's screens read the first client's copy, as the data server's window does.
    TSingletonDictionnaireExtensions::AjouterExtension(
        IGestionBaseUtilisateurs::IID,
        static_cast<IGestionBaseUtilisateurs*>(Creer<TBaseEnregistree>(Poste->Base()).release()));
    Gestion = TRef<TGestionUtilisateurConnecte>(CreerRef<TGestionUtilisateurConnecte>(
        TRef<ISourceUtilisateurs>(CreerRef<TSourceUtilisateursBaseUTI>(Poste->Base()))));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID,
                                                       static_cast<IGestionUtilisateurConnecte*>(Gestion.get()));
    Enregistre = true;
    Connecte->Numero = Poste->Base()->Utilisateurs()->NumeroSuperviseur();
    ASSERT_NE(Connecte->Numero, 0u);
  }
  void TearDown() override {
    Fiche.reset();
    TRegistreFenetres::SetTerminerSaisieEnCours(nullptr);
    if (Enregistre) {
      TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
      TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
    }
    Autre.reset();
    Poste.reset();
    essai::TEssaiQt::TearDown();
  }
  int32_t Ecouteurs() {
    return InvocateurEvenement<TEvenementChangementBaseUtilisateurs>(Poste->Client->GetGestionnaireEvenements())
        ->NombreEcouteurs();
  }
  const TypeUtilisateur* U(TServeurDonneesEssai& client, uint32_t n) {
    return client.Base()->Utilisateurs()->Contenu(n);
  }

  TCleEssai Cle;
  TFabriqueEssai Fabrique;
  TControleurLance Controleur;
  std::string Jeton;
  std::unique_ptr<TServeurDonneesEssai> Poste, Autre;
  TRef<TGestionUtilisateurConnecte> Gestion;
  bool Enregistre = false;
  TPileMessagesEssai Pile;
  TRef<TUtilisateurConnecteEssai> Connecte = CreerRef<TUtilisateurConnecteEssai>();
  std::unique_ptr<TFicheAdministrationControleur> Fiche;
};

TEST_F(AdministrationControleurReseau, ChangementDeLAutreAdministrateurPuisFermeture) {
  const int32_t avant = Ecouteurs();
  Fiche = std::make_unique<TFicheAdministrationControleur>(&Poste->Client->GetGestionnaireEvenements(), Connecte.get());
  Fiche->resize(1000, 600);
  Fiche->show();
  Fiche->Demarrer();
  QApplication::processEvents();
  EXPECT_EQ(Ecouteurs(), avant + 1);
  ASSERT_TRUE(Fiche->AllerA("UTLS.LST_UTIL"));
  auto* liste = dynamic_cast<TFicheListeUtilisateurs*>(Fiche->FrameCourante());
  ASSERT_NE(liste, nullptr);

  // The other administrator creates a user: its broadcast (it may come while the call waits) refreshes the shown
  // list, same frame, form still shown.
  uint32_t nouveau = 0;
  Autre->Service<IServiceUtilisateur>()->Creer("", "Durand", "Anne", TypeLoginChiffre::De("adurand"), GU_Standard,
                                               nouveau);
  ASSERT_NE(nouveau, 0u);
  ASSERT_TRUE(AttendreCondition([&] { return liste->LigneGrille(nouveau) >= 2; }, 20s));
  EXPECT_EQ(Fiche->FrameCourante(), liste);
  EXPECT_TRUE(Fiche->isVisible());

  // The lock toggled in the form goes to the controller and reaches the other client's copy, then this list.
  ASSERT_TRUE(U(*Autre, nouveau)->MDPModifiable);
  liste->Liste()->Grille()->LancerModification({static_cast<int32_t>(CU_Verrou), liste->LigneGrille(nouveau)});
  QApplication::processEvents();
  ASSERT_TRUE(AttendreCondition([&] { return !U(*Autre, nouveau)->MDPModifiable; }, 20s));
  ASSERT_TRUE(AttendreCondition([&] { return !U(*Poste, nouveau)->MDPModifiable; }, 20s));
  const int32_t ligne = liste->LigneGrille(nouveau);
  ASSERT_GE(ligne, 2);
  ASSERT_NE(liste->ContenuDeLigneGrille(ligne), nullptr);
  EXPECT_FALSE(liste->ContenuDeLigneGrille(ligne)->MDPModifiable);
  EXPECT_TRUE(Pile.Messages->Messages.empty()) << Pile.Messages->Messages.front();

  // Closed: the next broadcast still reaches the client's copy, but no listener of the form is left.
  Fiche.reset();
  EXPECT_EQ(Ecouteurs(), avant);
  const size_t tables = Poste->Tables.size();
  Autre->Service<IServiceUtilisateur>()->ModifierNom(nouveau, "Durand-Martin");
  ASSERT_TRUE(AttendreCondition([&] { return U(*Poste, nouveau)->Nom == "Durand-Martin"; }, 20s));
  ASSERT_TRUE(AttendreCondition([&] { return Poste->Tables.size() > tables; }, 20s));
  EXPECT_EQ(Ecouteurs(), avant);
}

}  // namespace
}  // namespace korvo::tests
