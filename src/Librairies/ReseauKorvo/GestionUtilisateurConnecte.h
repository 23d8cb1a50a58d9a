// TGestionUtilisateurConnecte: the connected-user service over the user base (IGestionUtilisateurConnecte), the
// preparation of a login check shared with the servers' login (the lookups on the main thread, the password check
// to run elsewhere), and the guard that gives an order its sender's context. This library holds it because it is
// the lowest one that both the data server and the controller use. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Librairies/ReseauKorvo/I_SourceUtilisateurs.h"
#include "bases/I_GestionUtilisateurConnecte.h"

namespace korvo {

class TGestionUtilisateurConnecte : public TObjetInterfacable, public virtual IGestionUtilisateurConnecte {
  KORVO_CLASSE(TGestionUtilisateurConnecte, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IGestionUtilisateurConnecte)
 public:
  // Nobody at first.
  explicit TGestionUtilisateurConnecte(TRef<ISourceUtilisateurs> source, bool libererAZero = true);

  int32_t GetIdentConnexion() override { return FContexte.IdentConnexion; }
  int32_t GetIdentConnexionServeurDonnees() override { return FContexte.IdentConnexionServeurDonnees; }
  int32_t GetIdentConnexionControleur() override { return FContexte.IdentConnexionControleur; }
  uint8_t GetGenreUtilisateur() override { return FContexte.GenreUtilisateur; }
  std::string GetLogin() override { return FLogin; }
  uint32_t GetIdentUtilisateur() override { return FContexte.IdentUtilisateur; }
  uint32_t GetNumeroUtilisateur() override;
  uint32_t GetIdentEtendu() override { return FContexte.IdentEtendu; }
  uint32_t GetIdentUtilisateurEffectif() override;
  TypeStatutConnection GetStatut() override { return FContexte.Statut; }
  TypeContexteUtilisateurConnecte GetContexte() override { return FContexte; }
  void SetContexte(const TypeContexteUtilisateurConnecte& contexte) override;
  void SetContexteUtilisateurInterne() override;
  void Reinitialiser() override;
  bool EstSuperUtilisateur() override;
  bool EstDisponible() override { return true; }
  bool Authentifier(const TypeCredentiel& login, const TypeCredentiel& motDePasse, uint32_t& numero,
                    int32_t& code) override;

 private:
  TRef<ISourceUtilisateurs> FSource;
  TypeContexteUtilisateurConnecte FContexte;
  std::string FLogin;
};

// A login check prepared on the main thread: the user's number and, when the login is known, the password check
// to run (empty when the user or the received password has none: the code is then final).
struct TypePreparationAuthentification {
  uint32_t Numero = 0;
  int32_t Code = kAuthentificationLoginInconnu;
  std::function<bool()> Verification;
};
TypePreparationAuthentification PreparerAuthentification(ISourceUtilisateurs& source, const TypeCredentiel& login,
                                                         const TypeCredentiel& motDePasse);

// The context of a connection from its record: its identifiers, status, kind and user.
TypeContexteUtilisateurConnecte ContexteDuClient(const TypeClientIP& client);

// For the lifetime of the guard, the connected user (when the service is registered) is the one of the given context,
// by default the sender of the order being executed; the previous context comes back at the end, also when the order
// raises.
class TContexteUtilisateurOrdre {
 public:
  explicit TContexteUtilisateurOrdre(const TypeClientIP& client)
      : TContexteUtilisateurOrdre(ContexteDuClient(client)) {}
  explicit TContexteUtilisateurOrdre(const TypeContexteUtilisateurConnecte& contexte);
  ~TContexteUtilisateurOrdre();
  TContexteUtilisateurOrdre(const TContexteUtilisateurOrdre&) = delete;
  TContexteUtilisateurOrdre& operator=(const TContexteUtilisateurOrdre&) = delete;

 private:
  TRef<IGestionUtilisateurConnecte> FGestion;
  TypeContexteUtilisateurConnecte FSauvegarde;
};

}  // namespace korvo
