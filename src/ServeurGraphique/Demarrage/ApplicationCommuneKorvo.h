// The application chain under the server roles: TApplicationDBKorvo (the verification-error handler),
// TApplicationCommuneKorvo (the system and XML checks, the interlocutor manager, the commit mode, the exclusive-mode
// and permission queries) and TModeCommitApplication. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/ApplicationKorvo.h"
#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/I_ModeCommit.h"

namespace korvo {

KORVO_RS(ApplicationCommuneKorvo, TitreErreurBase, "Erreur Base de données");
KORVO_RS(ApplicationCommuneKorvo, SystemeTropAncien, "Ce programme nécessite au minimum Debian 12 (glibc 2.36)");
KORVO_RS(ApplicationCommuneKorvo, XmlIntrouvable,
         "La bibliothèque XML (libxml2) est introuvable ou trop ancienne.\r\nVeuillez installer les mises à jour du "
         "système, y compris les mises à jour facultatives, ou une version récente du paquet libxml2.");
KORVO_RS(ApplicationCommuneKorvo, ErreurSelectionXml, "Erreur IDOMNodeSelect");

// The commit mode the application registers when none is: it leaves the decision to the base.
class TModeCommitApplication : public TObjetInterfacable, public virtual IModeCommit {
  KORVO_CLASSE(TModeCommitApplication, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IModeCommit)
 public:
  TModeCommitApplication() : TObjetInterfacable(true) {}
  bool SansCommandes() override { return false; }
};

// The minimum-system check on a C library version text ("2.36"): the refusal message, empty when the version is
// enough or cannot be read.
std::string MessageVersionSysteme(std::string_view versionBibliothequeC);
// The XML layer's check: a document built, written and read back, "//truc:element/text()" and the same node by its
// name must give "valeur". Raises Exception with the XML layer's message on any failure.
void VerifierCoucheXml();

class TApplicationDBKorvo : public TApplicationKorvo {
  KORVO_CLASSE(TApplicationDBKorvo, TApplicationKorvo)
 public:
  // Subscribes the verification-error handler to the verifiables' error service when that service exists; the
  // destructor unsubscribes.
  TApplicationDBKorvo();
  ~TApplicationDBKorvo() override;

  // The errors of the automatic verification (an IResultat).
  virtual void GererErreurVerification(const TRef<IInterface>& erreur);
};

class TApplicationCommuneKorvo : public TApplicationDBKorvo {
  KORVO_CLASSE(TApplicationCommuneKorvo, TApplicationDBKorvo)
 public:
  // The result formatted, shown under "Erreur Base de données".
  void GererErreurVerification(const TRef<IInterface>& erreur) override;
  virtual std::string NomAffichage();
  // Raise Exception with their message when the system or the XML layer does not do.
  virtual void VerifierVersionSysteme();
  virtual void VerifierXml();
  // Kind 0: the exclusive-mode state registered; 1: and held locally; 2: held, not locally; others false.
  virtual bool EnModeExclusif(int32_t genre);
  virtual bool Autorise(int32_t sujet);
  virtual bool Autorise(int32_t sujet, int32_t argument, int32_t dernier);
  virtual void NotifierOccupation(bool occupe);

  // Inherited build, the two checks, then the interlocutor manager registered.
  void Initialiser() override;
  // Inherited start, then the commit mode unless one is registered.
  void Demarrer() override;
  void Terminer() override;
};

// The running application as this class; EInvalidCast when it is not one (EApplicationNonInitialisee when none).
TApplicationCommuneKorvo& GetApplicationCommuneKorvo();

}  // namespace korvo
