// TXiLettreTypeCP: the letter templates (a document kept as an external file, its label, category, recipients,
// an optional follow-up template by identifier), shared with the maker's other products; a label is used once per
// kind of recipient, and the templates provided with the base cannot be deleted.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "planning/schema/Type_Messages.h"
#include "tables/XiClientServeur.h"

namespace korvo {

// How a letter template was made: by a user, or provided with the base for a purpose.
enum TypeOrigineCreationLettreType : uint8_t {
  OCLT_Utilisateur,
  OCLT_Pre_EnsMotDePasse,
  OCLT_Pre_EtuReleveAbs,
  OCLT_Pre_ParReleveAbs,
  OCLT_Pre_EtuMotDePasse,
  OCLT_Pre_PersonnelMotDePasse,
  OCLT_Pre_EtuAbsenteisme,
  OCLT_Pre_ParAbsenteisme,
  OCLT_Pre_EtuDemandeJustif,
  OCLT_Pre_ParDemandeJustif
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationLettreType, OCLT_Utilisateur, OCLT_Pre_EnsMotDePasse, OCLT_Pre_EtuReleveAbs,
                    OCLT_Pre_ParReleveAbs, OCLT_Pre_EtuMotDePasse, OCLT_Pre_PersonnelMotDePasse,
                    OCLT_Pre_EtuAbsenteisme, OCLT_Pre_ParAbsenteisme, OCLT_Pre_EtuDemandeJustif,
                    OCLT_Pre_ParDemandeJustif)
// The ordinal of an origin; ERangeError ("Valeur hors limites") for a value outside the enumeration.
int32_t OrigineCreationLettreTypeVersEntier(TypeOrigineCreationLettreType AOrigine);

struct TypeLettreTypeCP {
  uint32_t Ident = 0;
  int32_t _OrigineCreation = 0;  // a TypeOrigineCreationLettreType
  std::string Libelle;
  int32_t _Categorie = 0;                // a TypeCategorieMessage
  uint32_t IdentLettreTypeSuivante = 0;  // identifier of the follow-up template, 0 = none
  uint32_t DelaiLettreTypeSuivante = 0;
  uint32_t NumeroFichierExterne = 0;  // the document
  TDateTime DateCreation;
  int32_t _GenreDestinataire = 0;  // a TypeGenreIndividu
  int32_t _GenreCible = 0;         // a TypeGenreIndividu
  bool ProposeeParDefaut = false;
  TypeProduitsMessage ProduitsUtilisateurs;
  TypeOptionsVisibiliteMessage _OptionsVisibilite;
  bool FichierPresent = false;
  bool EstExtrait = false;    // memory-only
  uint32_t NumeroEntete = 0;  // a letterhead, 0 = none
  friend bool operator==(const TypeLettreTypeCP&, const TypeLettreTypeCP&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeLettreTypeCP, (),
                      (Ident, _OrigineCreation, Libelle, _Categorie, IdentLettreTypeSuivante, DelaiLettreTypeSuivante,
                       NumeroFichierExterne, DateCreation, _GenreDestinataire, _GenreCible, ProposeeParDefaut,
                       ProduitsUtilisateurs, _OptionsVisibilite, FichierPresent, EstExtrait, NumeroEntete))

class TXiEntete;
class TXiFichierExterne;

class TXiLettreTypeCP_Base : public TXiClientServeur<TypeLettreTypeCP> {
  KORVO_CLASSE(TXiLettreTypeCP_Base, TXiClientServeur<TypeLettreTypeCP>)
 public:
  // The tables received are not owned; they belong to the same base.
  TXiLettreTypeCP_Base(TXiEntete* AXiEntete, TXiFichierExterne* AXiFichierExterne)
      : XiEntete(AXiEntete), XiFichierExterne(AXiFichierExterne) {}
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiEntete* XiEntete = nullptr;
  TXiFichierExterne* XiFichierExterne = nullptr;
  TIndex* IndexLibelle = nullptr;                            // non-unique
  TIndex* IndexLibelleGenreDestinataire = nullptr;           // unique
  TIndex* IndexCategorieLibelle = nullptr;                   // non-unique
  TIndex* IndexGenreDestinataireCategorieLibelle = nullptr;  // non-unique
  TIndex* IndexGenreDestinataireOrigine = nullptr;           // non-unique
  TIndex* IndexNumeroEntete = nullptr;                       // non-unique
  TIndex* IndexNumeroFichierExterne = nullptr;               // non-unique
  TIndex* IndexIdentLettreTypeSuivante = nullptr;            // non-unique
};

class TXiLettreTypeCP : public TXiLettreTypeCP_Base {
  KORVO_CLASSE(TXiLettreTypeCP, TXiLettreTypeCP_Base)
 public:
  using TXiLettreTypeCP_Base::TXiLettreTypeCP_Base;
  // The templates provided with the base: they cannot be deleted.
  void ProtegerNumero(uint32_t ANumero);
  bool EstProtege(uint32_t ANumero) const { return FNumerosProteges.count(ANumero) != 0; }
  bool EstSupprimable(uint32_t ANumero) override { return !EstProtege(ANumero); }
  // The template of that label for that kind of recipient, 0 when none.
  uint32_t TrouverParLibelleEtGenreDestinataire(const std::string& ALibelle, int32_t AGenreDestinataire);
  // The templates whose follow-up is the template of identifier AIdent.
  std::vector<uint32_t> ChercherParLettreTypeSuivante(uint32_t AIdent);
  // The folder of the documents of the templates provided with the base: "Originaux" in the program's folder.
  static std::filesystem::path RepertoireOriginaux();

 private:
  std::set<uint32_t> FNumerosProteges;
};

}  // namespace korvo
