// IServiceAuthentifiant: the connection credentials of the planning base's individuals (students, staff, teachers,
// rooms, display panels), and its accessors. Logins and passwords travel enciphered; a password is stored sealed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "bases/ResultatOperationTableau.h"
#include "bases/Utilisateurs/LoginChiffre.h"
#include "bases/Utilisateurs/MotDePasseChiffre.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "serialisation/DeclarationInvocable.h"
#include "serialisation/Resultat.h"

namespace korvo {

class IServiceAuthentifiant : public virtual IInterface {
  KORVO_INTERFACE(IServiceAuthentifiant, "{1159119B-235C-44B1-9089-8697D7037947}")
 public:
  // The fingerprint is cleared by Creer and Modifier, left as it is by the single-field changes.
  virtual void Creer(uint32_t ANumeroIndividu, TypeGenreConnexion AGenreConnexion,
                     TypeGenreAuthentifiant AGenreAuthentifiant, const TypeLoginChiffre& ALogin,
                     const TypeMotDePasseChiffre& AMotDePasse, uint32_t& ANumeroCree) = 0;
  // AActualiserDate: DateModifMDP becomes now.
  virtual void Modifier(uint32_t ANumeroAuthentifiant, uint32_t ANumeroIndividu, TypeGenreConnexion AGenreConnexion,
                        TypeGenreAuthentifiant AGenreAuthentifiant, const TypeLoginChiffre& ALogin,
                        const TypeMotDePasseChiffre& AMotDePasse, bool AActualiserDate) = 0;
  virtual void ModifierLogin(uint32_t ANumeroAuthentifiant, const TypeLoginChiffre& ALogin) = 0;
  virtual void ModifierMotDePasse(uint32_t ANumeroAuthentifiant, const TypeMotDePasseChiffre& AMotDePasse,
                                  bool AMasquerMDP) = 0;
  virtual void ModifierMasquerMotDePasse(uint32_t ANumeroAuthentifiant, bool AMasquerMotDePasse) = 0;
  virtual void ModifierDateModifMDP(uint32_t ANumeroAuthentifiant, TDateTime ADate) = 0;
  // Does nothing (both numbers are read as credentials).
  virtual void FaireSurChangement(uint32_t ANumeroOldAuthentifiant, uint32_t ANumeroNewAuthentifiant) = 0;
  virtual void Supprimer(uint32_t ANumeroAuthentifiant) = 0;
  [[nodiscard]] virtual TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAuthentifiant,
                                                         TypeOptionOperationTableau AOption) = 0;

 protected:
  ~IServiceAuthentifiant() = default;
};
KORVO_INVOCABLE(IServiceAuthentifiant,
                (Creer, ANumeroIndividu, AGenreConnexion, AGenreAuthentifiant, ALogin, AMotDePasse, out ANumeroCree),
                (Modifier, ANumeroAuthentifiant, ANumeroIndividu, AGenreConnexion, AGenreAuthentifiant, ALogin,
                 AMotDePasse, AActualiserDate),
                (ModifierLogin, ANumeroAuthentifiant, ALogin),
                (ModifierMotDePasse, ANumeroAuthentifiant, AMotDePasse, AMasquerMDP),
                (ModifierMasquerMotDePasse, ANumeroAuthentifiant, AMasquerMotDePasse),
                (ModifierDateModifMDP, ANumeroAuthentifiant, ADate),
                (FaireSurChangement, ANumeroOldAuthentifiant, ANumeroNewAuthentifiant),
                (Supprimer, ANumeroAuthentifiant), (SupprimerTableau, ATableauAuthentifiant, AOption));

inline TRef<IServiceAuthentifiant> ServiceAuthentifiant(TListeProxiesServicesInvocables& AListe) {
  return AListe.GetService<IServiceAuthentifiant>();
}
inline TRef<IServiceAuthentifiant> ServiceAuthentifiant(TBaseXi& ABase) {
  return ServiceDeBase<IServiceAuthentifiant>(ABase);
}

// The login without any blank, enciphered as a login; deciphered from its bytes, since a login received as a call's
// argument carries its bytes alone.
TypeLoginChiffre LoginNettoye(const TypeLoginChiffre& ALogin);
// The number of characters of a UTF-8 text (continuation bytes not counted), as a password's length is measured.
size_t NombreCaracteres(const std::string& ATexte);

}  // namespace korvo
