// IGestionUtilisateurConnecte: the connected-user service of a server: who the order being executed runs for (the
// session sets the context from the sender's connection and restores it afterwards), and the check of a login
// and password against the user base. Registered in the extension registry by the server's composition; the
// planning base keeps it to find the connected user's copy. The network library implements it. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "bases/TypesServeur.h"

namespace korvo {

// A credential as it travels: the bytes of its stored form and its comparison mode.
struct TypeCredentiel {
  std::vector<uint8_t> Valeur;
  uint32_t Mode = 0;
  bool EstVide() const { return Valeur.empty(); }
  friend bool operator==(const TypeCredentiel&, const TypeCredentiel&) = default;
};

// The context of the connected user, in the order GetContexte and SetContexte take it.
struct TypeContexteUtilisateurConnecte {
  int32_t IdentConnexion = 0;
  int32_t IdentConnexionServeurDonnees = 0;
  int32_t IdentConnexionControleur = 0;
  TypeStatutConnection Statut = NonAutorise;
  uint8_t GenreUtilisateur = 0;
  uint32_t IdentUtilisateur = 0;
  uint32_t IdentEtendu = 0;
  friend bool operator==(const TypeContexteUtilisateurConnecte&, const TypeContexteUtilisateurConnecte&) = default;
};

// The codes of Authentifier.
inline constexpr int32_t kAuthentificationOk = 0;
inline constexpr int32_t kAuthentificationMotDePasseIncorrect = 3;
inline constexpr int32_t kAuthentificationLoginInconnu = 4;

class IGestionUtilisateurConnecte : public virtual IInterface {
  KORVO_INTERFACE(IGestionUtilisateurConnecte, "{8C3E51A7-2F64-4B9D-A0E8-5D17C62B9F43}")
 public:
  virtual int32_t GetIdentConnexion() = 0;
  virtual int32_t GetIdentConnexionServeurDonnees() = 0;
  virtual int32_t GetIdentConnexionControleur() = 0;
  virtual uint8_t GetGenreUtilisateur() = 0;
  // The user's login (clear), empty when nobody.
  virtual std::string GetLogin() = 0;
  // The user's identifier in the user base; 0 when nobody (work done by the server itself).
  virtual uint32_t GetIdentUtilisateur() = 0;
  // The article number, in the user base's user table, of the user of the current order; 0 when nobody.
  virtual uint32_t GetNumeroUtilisateur() = 0;
  virtual uint32_t GetIdentEtendu() = 0;
  // The identity rights are looked up for: the connection's extended identity for a user known by one, else the
  // user's identifier.
  virtual uint32_t GetIdentUtilisateurEffectif() = 0;
  virtual TypeStatutConnection GetStatut() = 0;
  virtual TypeContexteUtilisateurConnecte GetContexte() = 0;
  // Sets the context, then the login of the user found by its identifier (empty when none).
  virtual void SetContexte(const TypeContexteUtilisateurConnecte& contexte) = 0;
  // The server's own work: no connection, status AutoriseModif, the built-in user when the user base has one.
  virtual void SetContexteUtilisateurInterne() = 0;
  // Nobody: every value 0, status NonAutorise.
  virtual void Reinitialiser() = 0;
  virtual bool EstSuperUtilisateur() = 0;
  virtual bool EstDisponible() = 0;
  // Checks a login and password against the user base: true and code 0 when the password is the user's, false
  // and code 3 when it is not (or the user has none), false and code 4 for an unknown login. `numero` receives
  // the user's article number (0 when unknown). Runs the password check on the calling thread.
  virtual bool Authentifier(const TypeCredentiel& login, const TypeCredentiel& motDePasse, uint32_t& numero,
                            int32_t& code) = 0;

 protected:
  ~IGestionUtilisateurConnecte() = default;
};

KORVO_ACCESSEUR_EXTENSION(GetGestionUtilisateurConnecte, IGestionUtilisateurConnecte)

}  // namespace korvo
