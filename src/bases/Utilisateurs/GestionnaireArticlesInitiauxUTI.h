// The managers of the initial articles of the user base: the single data server "MonoServeur", the supervisor
// "SPR" and the guest "INV", the group "Administration" and, in a base that had no group, "Modification" and
// "Consultation". Each looks its articles up and, when creation is allowed and one is missing, creates it through
// the service of the base's proxy list (a failure is swallowed and leaves the number empty; a later run tries
// again). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "bases/Utilisateurs/BaseXiUTI.h"
#include "bases/Utilisateurs/DroitsProfil.h"
#include "tables/GestionnaireArticlesInitiaux.h"

namespace korvo {

KORVO_RS(Const_BaseUtilisateurs, UtilisateurSuperviseur, "Superviseur");
KORVO_RS(Const_BaseUtilisateurs, UtilisateurInvite, "Invité");
KORVO_RS(Const_BaseUtilisateurs, NomGroupeAdministration, "Administration");
KORVO_RS(Const_BaseUtilisateurs, NomGroupeModification, "Modification");
KORVO_RS(Const_BaseUtilisateurs, NomGroupeConsultation, "Consultation");

inline constexpr const char* kNomSystemeMonoServeur = "MonoServeur";
inline constexpr const char* kLoginSuperviseur = "SPR";
inline constexpr const char* kLoginInvite = "INV";

class TGestionnaireArticlesInitiauxUTI : public TGestionnaireArticlesInitiaux {
  KORVO_CLASSE(TGestionnaireArticlesInitiauxUTI, TGestionnaireArticlesInitiaux)
 public:
  explicit TGestionnaireArticlesInitiauxUTI(TBaseXiUTI* base) : FBase(base) {}

 protected:
  TBaseXiUTI* FBase;
};

class TGestionnaireServeursDonneesInitiaux : public TGestionnaireArticlesInitiauxUTI {
  KORVO_CLASSE(TGestionnaireServeursDonneesInitiaux, TGestionnaireArticlesInitiauxUTI)
 public:
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
};

// The data-server table in single-data-server mode, its single server "MonoServeur".
class TGestionnaireServeursDonneesInitiauxMonoServeur : public TGestionnaireServeursDonneesInitiaux {
  KORVO_CLASSE(TGestionnaireServeursDonneesInitiauxMonoServeur, TGestionnaireServeursDonneesInitiaux)
 public:
  using TGestionnaireServeursDonneesInitiaux::TGestionnaireServeursDonneesInitiaux;
  void VerifierArticlesParDefaut(bool sansCreation) override;
};

class TGestionnaireUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
  KORVO_CLASSE(TGestionnaireUtilisateursInitiaux, TGestionnaireArticlesInitiauxUTI)
 public:
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
  void VerifierArticlesParDefaut(bool sansCreation) override;
};

class TGestionnaireGroupesUtilisateursInitiaux : public TGestionnaireArticlesInitiauxUTI {
  KORVO_CLASSE(TGestionnaireGroupesUtilisateursInitiaux, TGestionnaireArticlesInitiauxUTI)
 public:
  using TGestionnaireArticlesInitiauxUTI::TGestionnaireArticlesInitiauxUTI;
  void VerifierArticlesParDefaut(bool sansCreation) override;
  // The rights of a new group of that kind, per client kind.
  virtual TypeDroitsGenreClientMetier DroitsDeGroupe(TypeGenreAutorisation autorisation) = 0;

 protected:
  // The group of kind GA_Admin (for that kind), else of that name; created when missing and allowed.
  uint32_t TrouverOuCreerGroupe(bool sansCreation, TypeGenreAutorisation autorisation, const std::string& nom,
                                const TypeConnexionAutoriseeGenreClientMetier& connexion,
                                const TypeDroitsGenreClientMetier& droits);
};

class TGestionnaireGroupesUtilisateursInitiauxZK : public TGestionnaireGroupesUtilisateursInitiaux {
  KORVO_CLASSE(TGestionnaireGroupesUtilisateursInitiauxZK, TGestionnaireGroupesUtilisateursInitiaux)
 public:
  using TGestionnaireGroupesUtilisateursInitiaux::TGestionnaireGroupesUtilisateursInitiaux;
  // "Modification" and "Consultation", only when the table had no group before.
  void AjouterArticlesInitiaux(uint32_t nombreAvant) override;
  // GA_Admin: every right from 1 to 255; another kind: its default set; for GCM_VESK as 32 bytes, for
  // GCM_VIESCOLAIRE an empty array.
  TypeDroitsGenreClientMetier DroitsDeGroupe(TypeGenreAutorisation autorisation) override;
};

}  // namespace korvo
