// The news component without its windows: the state of the connected user (audiences, login, priority messages
// seen), the page of the messages to show in a window that shows HTML (IHTMLAffichable), the read marks written
// back, and the download it starts and owns. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CommunProduits/InfosDynamiques/ClassesInternesInfosDynamiques.h"
#include "CommunProduits/InfosDynamiques/InfosDynamiques.h"
#include "CommunProduits/InfosDynamiques/MenusInfosDynamiques.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/InvocateurMultiple.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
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

// The news component as the application and its windows reach it.
class IGestionInfosDynamiques : public virtual IInterface {
  KORVO_INTERFACE(IGestionInfosDynamiques, "{5E0B7C2A-93D4-4F1E-A6B8-2C7D9E4F1A36}")
 public:
  virtual int32_t GetStatut() = 0;
  virtual void SetStatut(int32_t AStatut) = 0;
  virtual void DemarrerTelechargement(const TypeDemandeInfosDynamiques& ADemande) = 0;
  virtual void AfficherInformations(const TEnsPriorites& APriorites, bool AForceAffichage) = 0;
  virtual void ReinitialiserMenusBaseChargee() = 0;
  virtual void ConstruireMenusInfos(IMenuDynamique& AMenuPere, int32_t APosition, bool ABaseChargee,
                                    bool ASupprimer) = 0;
  virtual void NotificationUtilisateurChange(TypeEnsCibleInfosDyn ATypeUsers, const TypeLoginChiffre& ALogin) = 0;
};
KORVO_ACCESSEUR_EXTENSION(GetGestionInfosDynamiques, IGestionInfosDynamiques)

class TGestionInfosDynamiques : public TObjetInterfacable, public virtual IGestionInfosDynamiques {
  KORVO_CLASSE(TGestionInfosDynamiques, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionInfosDynamiques)
 public:
  using TFabriqueFenetre = std::function<std::unique_ptr<IHTMLAffichable>()>;
  // Asked before a download from the test address of the options; without it the maker's endpoint is used.
  using TConfirmer = std::function<bool(const std::string& AQuestion)>;

  // Without a factory (or a question) the window layer's defaults are used; a factory answering nil shows nothing.
  TGestionInfosDynamiques(std::string ANomFichierCache, TFabriqueFenetre AFabrique, TConfirmer AConfirmer = {},
                          bool ALibererAZero = false);
  // Interrupts a running download and drops its result.
  ~TGestionInfosDynamiques() override;
  // The window layer gives its news window and its question.
  void SetFabriqueFenetre(TFabriqueFenetre AFabrique) { FFabrique = std::move(AFabrique); }
  void SetConfirmer(TConfirmer AConfirmer) { FConfirmer = std::move(AConfirmer); }

  int32_t GetStatut() override { return FStatut; }
  void SetStatut(int32_t AStatut) override { FStatut = AStatut; }
  // Starts a download when the status is not 0 and none runs.
  void DemarrerTelechargement(const TypeDemandeInfosDynamiques& ADemande) override;
  void AfficherInformations(const TEnsPriorites& APriorites, bool AForceAffichage) override;
  // The menus for a loaded base are built again at the next ConstruireMenusInfos.
  void ReinitialiserMenusBaseChargee() override { FEtat.FMenusBaseChargee = false; }
  // Removes the dynamic entries of the item's menu (APosition: the item's place), or builds them once per base state
  // when the status is not 0 and the cache is there; their news entry shows every matching message.
  void ConstruireMenusInfos(IMenuDynamique& AMenuPere, int32_t APosition, bool ABaseChargee, bool ASupprimer) override;
  void NotificationUtilisateurChange(TypeEnsCibleInfosDyn ATypeUsers, const TypeLoginChiffre& ALogin) override {
    FEtat.NotificationUtilisateurChange(ATypeUsers, ALogin);
  }
  TEtatInfosDynamiques& Etat() { return FEtat; }
  // The window layer's defaults (DefinirFenetresInfosDynamiques) for a component given none.
  static void DefinirFenetresParDefaut(TFabriqueFenetre AFabrique, TConfirmer AConfirmer);

 private:
  const TFabriqueFenetre& Fabrique() const;
  const TConfirmer& Confirmer() const;

  std::string FNomFichierCache;
  TFabriqueFenetre FFabrique;
  TConfirmer FConfirmer;
  int32_t FStatut = 0;
  TEtatInfosDynamiques FEtat;
  bool FFenetreOuverte = false;
};

// The notification that the connected user may have changed: every subscriber of the multicast, created by the
// first InitialiserInfosDynamiques and released by the last FinaliserInfosDynamiques.
void NotifierInfosDynamiques();
TRef<IInvocateurMultiple<void()>> InvocateurInfosDynamiques();

// The connected user's audiences and login, none when nobody is known.
struct TypeUtilisateurInfosDynamiques {
  TypeEnsCibleInfosDyn Cibles = 0;
  TypeLoginChiffre Login;
};
using TFournisseurUtilisateurInfosDynamiques = std::function<std::optional<TypeUtilisateurInfosDynamiques>()>;
// Registers the component on the cache of this version with the session's status and subscribes to the
// notification: while the status is not 0, a known user is forwarded to the component. Answers the component.
TRef<TGestionInfosDynamiques> InitialiserInfosDynamiques(TFournisseurUtilisateurInfosDynamiques AUtilisateur);
// The last one unsubscribes and unregisters the component and releases the multicast.
void FinaliserInfosDynamiques();

}  // namespace korvo
