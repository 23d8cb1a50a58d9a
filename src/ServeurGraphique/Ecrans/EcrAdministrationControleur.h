// The modal window "Administrer le contrôleur": the work group "PRNCP" with the tab "PLANGS" (the planning-server
// list) and the tab "UTLS" (the users list, the user profiles, the assignment of users), the frame of the current
// display in the content panel, and the controller link's events (activation, user base, connected clients) that
// refresh the shown frame or make the current display current again. Main thread only.
#pragma once

#include <QtCore/QPointer>
#include <memory>

#include "Librairies/DialoguesKorvo/KvFormArrondie.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "ServeurGraphique/Ecrans/ZkServeurPrincipal.h"

namespace korvo {

class TGestionnaireInvocateursMultiples;
class TKvControleOngletsEtAffichages;
class TKvSkinFrame;
class TKvbsSkinButton;
class IGestionLienControleur;
class IUtilisateurConnecte;
struct TEvenementChangementActivationTcp;
struct TEvenementChangementBaseUtilisateurs;
struct TEvenementChangementsClientsConnectes;

KORVO_RS(EcrAdministrationControleur, Titre, "Administrer le contrôleur");
KORVO_RS(EcrAdministrationControleur, Fermer, "Fermer");
KORVO_RS(EcrAdministrationControleur, OngletPlannings, "Plannings");
KORVO_RS(EcrAdministrationControleur, AffListe, "Liste");
KORVO_RS(EcrAdministrationControleur, BulleListe, "Afficher la liste");
KORVO_RS(EcrAdministrationControleur, OngletUtilisateurs, "Utilisateurs du réseau");
KORVO_RS(EcrAdministrationControleur, AffListeUtilisateurs, "Liste des utilisateurs du réseau");
KORVO_RS(EcrAdministrationControleur, BulleListeUtilisateurs, "Afficher la liste des utilisateurs du réseau");
KORVO_RS(EcrAdministrationControleur, AffProfils, "Profils d'utilisation");
KORVO_RS(EcrAdministrationControleur, BulleProfils, "Afficher les profils d'utilisation");
KORVO_RS(EcrAdministrationControleur, AffAffectation, "Affectation des utilisateurs");
KORVO_RS(EcrAdministrationControleur, BulleAffectation, "Affecter les utilisateurs aux profils");

inline constexpr const char* IdGroupeAdministration = "PRNCP";
inline constexpr const char* IdOngletPlannings = "PLANGS";
inline constexpr const char* IdOngletUtilisateursReseau = "UTLS";

class TOngletPlannings : public TOngletZK {
  KORVO_CLASSE(TOngletPlannings, TOngletZK)
 public:
  explicit TOngletPlannings(TOnglets* AOnglets);
};

// The tab "UTLS" (named apart from the server window's users tab).
class TOngletUtilisateursReseau : public TOngletZK {
  KORVO_CLASSE(TOngletUtilisateursReseau, TOngletZK)
 public:
  explicit TOngletUtilisateursReseau(TOnglets* AOnglets);
};

class TFicheAdministrationControleur : public TKvSkinFormArrondie {
 public:
  // AEvenements: the controller link's multicast manager (kept, not owned; may be null); AUtilisateur the
  // connected user handed to the frames.
  TFicheAdministrationControleur(TGestionnaireInvocateursMultiples* AEvenements, IUtilisateurConnecte* AUtilisateur,
                                 QWidget* AOwner = nullptr);
  ~TFicheAdministrationControleur() override;

  // Binds the tab strip, shows "PLANGS" and subscribes to the link's events.
  void Demarrer();
  // Goes to "tab.display"; false when refused (an entry that could not end) or unknown.
  bool AllerA(const std::string& AAdresse);
  // Shown modally until closed.
  int32_t Executer();

  TKvSkinFrame* FrameCourante() const { return FFrame; }
  TKvControleOngletsEtAffichages* ControleOnglets() const { return FOnglets; }
  TGroupeDeTravailZK* Groupe() const { return FGroupe.get(); }
  QWidget* PanelContenu() const { return FContenu; }

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;

 private:
  void AffichageActive(TObjetAffichage* AAffichage);
  void LibererFrame();
  void SurEvenementLien();
  void SurActivationTcp(const TEvenementChangementActivationTcp&) { SurEvenementLien(); }
  void SurBaseUtilisateurs(const TEvenementChangementBaseUtilisateurs&) { SurEvenementLien(); }
  void SurClientsConnectes(const TEvenementChangementsClientsConnectes&) { SurEvenementLien(); }
  void Abonner(bool AAbonner);

  TGestionnaireInvocateursMultiples* FEvenements;
  IUtilisateurConnecte* FUtilisateur;
  bool FAbonne = false;
  TProprio<TGroupeDeTravailZK> FGroupe;
  TKvControleOngletsEtAffichages* FOnglets = nullptr;
  QWidget* FContainer = nullptr;
  QWidget* FContenu = nullptr;
  TKvbsSkinButton* FFermer = nullptr;
  QPointer<TKvSkinFrame> FFrame;
  int32_t FResultat = 0;
};

// The form shown modally for AUtilisateur on ALien's client events (none without a link), as both main windows'
// controller button opens it once their access check passed; the form's result.
int32_t OuvrirAdministrationControleur(IGestionLienControleur* ALien, IUtilisateurConnecte* AUtilisateur);

}  // namespace korvo
