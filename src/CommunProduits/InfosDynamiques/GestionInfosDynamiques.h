// The news component without its windows: the state of the connected user (audiences, login, priority messages
// seen), the page of the messages to show in a window that shows HTML (IHTMLAffichable), the read marks written
// back, and the download it starts and owns. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CommunProduits/InfosDynamiques/ClassesInternesInfosDynamiques.h"
#include "CommunProduits/InfosDynamiques/InfosDynamiques.h"
#include "CommunProduits/InfosDynamiques/MenusInfosDynamiques.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/Utilisateurs/LoginChiffre.h"

namespace korvo {

KORVO_RS(GestionInfosDynamiques, QuestionUrlTest, "Voulez-vous récupérer les informations dynamiques sur ");

// A window that shows HTML.
class IHTMLAffichable {
 public:
  virtual ~IHTMLAffichable() = default;
  // Shows the window modally.
  virtual void Afficher() = 0;
  virtual void SetHTML(const std::string& AHTML) = 0;
  virtual std::string GetStyleBarresDefilement() = 0;
  virtual void SetMarquageLusVisible(bool AVisible) = 0;
  virtual bool GetMarquerCommeLus() = 0;
};

using TEnsPriorites = std::set<int32_t>;

class TEtatInfosDynamiques {
 public:
  std::unique_ptr<TThreadInfosDynamiques> Thread;
  bool FMenusBaseNonChargee = false, FMenusBaseChargee = false;
  TypeLoginChiffre FLoginUserConnecte;
  bool FMessagesPrioritairesVusParUtilisateurIdentifie = false;
  bool FMessagesPrioritairesVusParUtilisateurAnonyme = false;
  TypeEnsCibleInfosDyn FCibles = EnsCible(TypeCibleInfosDyn::CID_Tous);

  // No download runs and the cache file exists.
  bool InformationsDisponibles(const std::string& ANomFichierCache) const;
  // 1 or 3 show unless already seen anonymously (then removed); 2 shows unless seen by the identified user (then
  // removed).
  bool IlYaDesMessagesAAfficher(TEnsPriorites& APriorites) const;
  void MarquerLesMessagesPrioritairesVus(const TEnsPriorites& APriorites);
  // A new user or new audiences: menus to build again, the identified user's priority messages not yet seen.
  void NotificationUtilisateurChange(TypeEnsCibleInfosDyn ATypeUsers, const TypeLoginChiffre& ALogin);
};

// The bodies of the messages in feed order that match the audiences, whose priority is in APriorites (when not
// empty) and that ALus does not hold (when given), joined by "<BR><BR><HR>"; their identifiers go to AMontres.
std::string GetHTMLMessages(const TMessagesRSS& AMessages, TypeEnsCibleInfosDyn ACibles,
                            const TEnsPriorites& APriorites, const TUserMessagesLus* ALus,
                            std::vector<std::string>* AMontres);

// The page of the cache's messages in the window (shown unless the command line has "-UnitTests"); the messages
// shown become read for ALogin when the window's box is ticked. Nothing without a readable cache.
void AfficheNewsStd(const std::string& ANomFichierCache, TypeEnsCibleInfosDyn ACibles, IHTMLAffichable& AHTMLAffichable,
                    const TEnsPriorites& APriorites, const TypeLoginChiffre& ALogin, bool AForceAffichage);

class TGestionInfosDynamiques {
 public:
  using TFabriqueFenetre = std::function<std::unique_ptr<IHTMLAffichable>()>;
  // Asked before a download from the test address of the options; without it the maker's endpoint is used.
  using TConfirmer = std::function<bool(const std::string& AQuestion)>;

  TGestionInfosDynamiques(std::string ANomFichierCache, TFabriqueFenetre AFabrique, TConfirmer AConfirmer = {});
  // Interrupts a running download and drops its result.
  ~TGestionInfosDynamiques();

  int32_t GetStatut() const { return FStatut; }
  void SetStatut(int32_t AStatut) { FStatut = AStatut; }
  // Starts a download when the status is not 0 and none runs.
  void DemarrerTelechargement(const TypeDemandeInfosDynamiques& ADemande);
  void AfficherInformations(const TEnsPriorites& APriorites, bool AForceAffichage);
  // The menus for a loaded base are built again at the next ConstruireMenusInfos.
  void ReinitialiserMenusBaseChargee() { FEtat.FMenusBaseChargee = false; }
  // Removes the dynamic entries of the item's menu (APosition: the item's place), or builds them once per base state
  // when the status is not 0 and the cache is there; their news entry shows every matching message.
  void ConstruireMenusInfos(IMenuDynamique& AMenuPere, int32_t APosition, bool ABaseChargee, bool ASupprimer);
  void NotificationUtilisateurChange(TypeEnsCibleInfosDyn ATypeUsers, const TypeLoginChiffre& ALogin) {
    FEtat.NotificationUtilisateurChange(ATypeUsers, ALogin);
  }
  TEtatInfosDynamiques& Etat() { return FEtat; }

 private:
  std::string FNomFichierCache;
  TFabriqueFenetre FFabrique;
  TConfirmer FConfirmer;
  int32_t FStatut = 0;
  TEtatInfosDynamiques FEtat;
  bool FFenetreOuverte = false;
};

}  // namespace korvo
