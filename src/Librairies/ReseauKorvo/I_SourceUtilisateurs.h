// ISourceUtilisateurs: what the login and the connected-user service read of the user base: users by login and
// by identifier, their assignment to this data server, the status it allows, and the check of a password. The
// user base implements it over its tables. Main thread only, except the checks that PreparerVerification returns,
// which run on any thread and touch no base.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "Librairies/ReseauKorvo/OrdresIdentificationLogin.h"
#include "bases/TypesServeur.h"

namespace korvo {

// The kinds of user of the user base (ordinals as stored).
enum TypeGenreUtilisateurConnexion : uint8_t {
  GUC_SuperUtilisateur,
  GUC_Invite,
  GUC_ENT,
  GUC_SSO,
  GUC_Standard,
};

struct TypeUtilisateurConnexion {
  uint32_t Ident = 0;
  uint8_t GenreUtilisateur = GUC_Standard;
  // The clear login (logins are not secrets).
  std::string Login;
};

class ISourceUtilisateurs : public virtual IInterface {
  KORVO_INTERFACE(ISourceUtilisateurs, "{7BC015B6-7FDF-4369-A958-10B574F665D4}")
 public:
  // Article numbers of the user table; 0 for none.
  virtual uint32_t NumeroDeLogin(const std::string& login) = 0;
  virtual uint32_t NumeroDIdent(uint32_t ident) = 0;
  virtual bool LireUtilisateur(uint32_t numero, TypeUtilisateurConnexion& utilisateur) = 0;
  // The built-in super user and the guest.
  virtual uint32_t NumeroSuperUtilisateur() = 0;
  virtual uint32_t NumeroInvite() = 0;
  // The highest status that the user's rights on this data server allow: AutoriseModif (administration or
  // modification), AutoriseModifRestreinte or AutoriseConsult.
  virtual TypeStatutConnection StatutAutorise(uint32_t numero) = 0;
  virtual bool EstAdministrateur(uint32_t numero) = 0;
  // Whether the user is assigned to this data server (the super user always is).
  virtual bool EstAffecte(uint32_t numero) = 0;
  // Whether the user's group may connect with the planning client.
  virtual bool ConnexionAutorisee(uint32_t numero) = 0;
  // The check of a received password against the user's stored one, to run on any thread (it works on copies);
  // empty when the user has no password or the received one is empty (a password-less login is refused). For
  // the number 0, a check of the same cost that answers false: a login that is refused at once takes as long
  // as a wrong password, so that timing tells nothing about the users.
  virtual std::function<bool()> PreparerVerification(uint32_t numero, const TypeCredentiel& motDePasse) = 0;

 protected:
  ~ISourceUtilisateurs() = default;
};

}  // namespace korvo
