// The planning base of the schema's tests: a double of the connected-user service (the user's number is set by
// the test) and a base built with it.
#pragma once

#include <cstdint>
#include <memory>

#include "Librairies/ReseauKorvo/GestionUtilisateurConnecte.h"
#include "planning/schema/BaseXiZK.h"

namespace korvo::tests {

class TUtilisateurConnecteEssai : public TGestionUtilisateurConnecte {
  KORVO_CLASSE(TUtilisateurConnecteEssai, TGestionUtilisateurConnecte)
 public:
  TUtilisateurConnecteEssai() : TGestionUtilisateurConnecte(nullptr) {}
  uint32_t GetNumeroUtilisateur() override { return NumeroUtilisateur; }
  uint32_t NumeroUtilisateur = 0;
};

struct TBaseZKEssai {
  TRef<TUtilisateurConnecteEssai> Utilisateur{CreerRef<TUtilisateurConnecteEssai>()};
  std::unique_ptr<TBaseXiZK> Base{TBaseXiZK::Construire("Essai", TRef<IGestionUtilisateurConnecte>(Utilisateur.get()))};
  TBaseXiZK* operator->() const { return Base.get(); }
};

}  // namespace korvo::tests
