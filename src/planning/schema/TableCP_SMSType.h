// TXiSMSTypeCP: the SMS templates (a label and a text for a kind of recipient and a category), shared with the
// maker's other products; the templates provided with the base can be neither changed nor deleted.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <set>
#include <string>

#include "planning/schema/Type_Messages.h"
#include "tables/XiClientServeur.h"

namespace korvo {

// How an SMS template was made: by a user, or provided with the base.
enum TypeOrigineCreationSMSType : uint8_t { OCSMST_Utilisateur, OCSMST_Expl_EnsBonneRentree, OCSMST_Expl_MotDePasse };
BOOST_DESCRIBE_ENUM(TypeOrigineCreationSMSType, OCSMST_Utilisateur, OCSMST_Expl_EnsBonneRentree, OCSMST_Expl_MotDePasse)
// The ordinal of an origin; ERangeError ("Valeur hors limites") for a value outside the enumeration.
int32_t OrigineCreationSMSTypeVersEntier(TypeOrigineCreationSMSType AOrigine);

struct TypeSMSTypeCP {
  uint32_t Ident = 0;
  int32_t _OrigineCreation = 0;    // a TypeOrigineCreationSMSType
  int32_t _GenreDestinataire = 0;  // a TypeGenreIndividu
  int32_t _Categorie = 0;          // a TypeCategorieMessage
  std::string Libelle;
  std::string Texte;
  bool ProposeParDefaut = false;
  TypeProduitsMessage ProduitsUtilisateurs;
  TypeOptionsVisibiliteMessage _OptionsVisibilite;
  friend bool operator==(const TypeSMSTypeCP&, const TypeSMSTypeCP&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeSMSTypeCP, (),
                      (Ident, _OrigineCreation, _GenreDestinataire, _Categorie, Libelle, Texte, ProposeParDefaut,
                       ProduitsUtilisateurs, _OptionsVisibilite))

class TXiSMSTypeCP_Base : public TXiClientServeur<TypeSMSTypeCP> {
  KORVO_CLASSE(TXiSMSTypeCP_Base, TXiClientServeur<TypeSMSTypeCP>)
 public:
  void ApresConstruction() override;

  TIndex* IndexGenreLibelleCategorie = nullptr;  // unique
};

class TXiSMSTypeCP : public TXiSMSTypeCP_Base {
  KORVO_CLASSE(TXiSMSTypeCP, TXiSMSTypeCP_Base)
 public:
  // The template of that kind of recipient, label and category, 0 when none.
  uint32_t TrouverParGenreLibelleEtCategorie(int32_t AGenreDestinataire, const std::string& ALibelle,
                                             int32_t ACategorie);
  // The templates provided with the base: they can be neither changed nor deleted.
  void AjouterNumeroIntegre(uint32_t ANumero);
  bool EstIntegre(uint32_t ANumero) const { return FNumerosIntegres.count(ANumero) != 0; }
  const std::set<uint32_t>& NumerosIntegres() const { return FNumerosIntegres; }
  bool EstModifiable(uint32_t ANumero) override { return !EstIntegre(ANumero); }
  bool EstSupprimable(uint32_t ANumero) override { return !EstIntegre(ANumero); }

 private:
  std::set<uint32_t> FNumerosIntegres;
};

}  // namespace korvo
