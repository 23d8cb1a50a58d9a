// TXiCopieUtilisateur: the copies of the user base's users kept in a planning base (NoOriginal: the user's
// number in the user base), with the user copy of the connected user, the default owner of new articles.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "bases/I_GestionUtilisateurConnecte.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeCopieUtilisateur {
  uint32_t Ident = 0;
  uint32_t NoOriginal = 0;  // the user in the user base
  std::string Nom;
  std::string Prenom;
  uint32_t NoCopieGroupe = 0;  // a user-group copy
  friend bool operator==(const TypeCopieUtilisateur&, const TypeCopieUtilisateur&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeCopieUtilisateur, (), (Ident, NoOriginal, Nom, Prenom, NoCopieGroupe))

class TXiCopieUtilisateur_Base : public TXiClientServeur<TypeCopieUtilisateur> {
  KORVO_CLASSE(TXiCopieUtilisateur_Base, TXiClientServeur<TypeCopieUtilisateur>)
 public:
  void ApresConstruction() override;

  TIndex* IndexNoOriginal = nullptr;     // non-unique
  TIndex* IndexNomPrenom = nullptr;      // non-unique
  TIndex* IndexNoCopieGroupe = nullptr;  // non-unique

  // The connected-user service given by the planning base (counted; none when the base was built without one).
  TRef<IGestionUtilisateurConnecte> GestionUtilisateurConnecte;
};

class TXiCopieUtilisateur : public TXiCopieUtilisateur_Base {
  KORVO_CLASSE(TXiCopieUtilisateur, TXiCopieUtilisateur_Base)
 public:
  explicit TXiCopieUtilisateur(TRef<IGestionUtilisateurConnecte> AGestion);
  ~TXiCopieUtilisateur() override;

  // The lowest-numbered copy whose NoOriginal is N; 0 for N = 0 or when no copy has it.
  uint32_t TrouverParNoOriginal(uint32_t ANoOriginal);
  // The copy of the user connected for the current operation; 0 without service or copy.
  uint32_t NumeroCopieUtilisateurConnecte();
  // The first copy of that Nom and Prenom; 0 when none or for an empty Nom.
  uint32_t ChercherParNomEtPrenom(const std::string& ANom, const std::string& APrenom);
  // The copies of a user-group copy, in number order.
  std::vector<uint32_t> ChercherParNoCopieGroupe(uint32_t ANoCopieGroupe);
};

// The connected user's copy in a user-copy table, 0 without the table.
uint32_t NumeroCopieUtilisateurConnecte(TXiCopieUtilisateur* AXi);

}  // namespace korvo
