// TSourceUtilisateursBaseUTI: the logins' view of the stored user base (ISourceUtilisateurs over TBaseXiUTI): users
// by login (case and accents ignored) and by identifier, their rights and assignment on the data server the program
// serves, and the password check, by TypeMotDePasseChiffre::MemeValeurQue against the stored verifier.
//
// Threads: the main loop owns the user base, so every call here is main thread only (checked), PreparerVerification
// included. What PreparerVerification returns holds copies of the stored verifier and of the received password and
// touches no base: it runs on any thread (the login's worker pool), also after the user was changed or deleted or
// the base unloaded, and answers for the password as it was when the check was prepared.
#pragma once

#include <cstdint>
#include <functional>

#include "Librairies/ReseauKorvo/I_SourceUtilisateurs.h"
#include "bases/Utilisateurs/MotDePasseChiffre.h"

namespace korvo {

class TBaseXiUTI;

class TSourceUtilisateursBaseUTI : public TObjetInterfacable, public virtual ISourceUtilisateurs {
  KORVO_CLASSE(TSourceUtilisateursBaseUTI, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, ISourceUtilisateurs)
 public:
  // Over that base (not owned: it outlives this object), or, without one, over the registered user base as it is
  // at each call (none: no user is known).
  explicit TSourceUtilisateursBaseUTI(TBaseXiUTI* base = nullptr, bool libererAZero = true);

  uint32_t NumeroDeLogin(const std::string& login) override;
  uint32_t NumeroDIdent(uint32_t ident) override;
  bool LireUtilisateur(uint32_t numero, TypeUtilisateurConnexion& utilisateur) override;
  uint32_t NumeroSuperUtilisateur() override;
  uint32_t NumeroInvite() override;
  // From the authorisation of the user's group on the data server (the super user's: the administrators' group):
  // GA_Admin and GA_Modif allow modification, GA_ModifRestreinte restricted modification, GA_Consult consultation.
  TypeStatutConnection StatutAutorise(uint32_t numero) override;
  bool EstAdministrateur(uint32_t numero) override;
  // The super user, or a user with an assignment on the data server.
  bool EstAffecte(uint32_t numero) override;
  // False only when the user's group on the data server does not allow the planning client; the super user and a
  // user without a group there (whose login the assignment check refuses) are not stopped here.
  bool ConnexionAutorisee(uint32_t numero) override;
  // Only the reversible form that clients send is taken as a received password: a verifier or a sealed value sent
  // as a password is refused (a copy of the user base holds the verifiers).
  std::function<bool()> PreparerVerification(uint32_t numero, const TypeCredentiel& motDePasse) override;

 private:
  TBaseXiUTI* Base() const;

  TBaseXiUTI* FBase;
  // A verifier that no password matches, for the checks of unknown users.
  TypeMotDePasseChiffre FFactice;
};

}  // namespace korvo
