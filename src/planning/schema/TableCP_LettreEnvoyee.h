// TXiLettreEnvoyeeCP: the letters sent (on paper, by e-mail or both), shared with the maker's other products: the
// recipient and the person the letter is about by an Integer genre and a number, the document among the external
// files, the letter template and letterhead used. Every reference accepts 0.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/schema/Type_Messages.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeLettreEnvoyeeCP {
  uint32_t Ident = 0;
  int32_t _GenreDestinataire = 0;  // a TypeGenreIndividu
  std::string NomDestinataire;
  uint32_t NumeroDestinataire = 0;
  int32_t _GenreCible = 0;  // a TypeGenreIndividu: the person the letter is about
  std::string NomCible;
  std::string NomClasseCible;
  uint32_t NumeroCible = 0;
  int32_t _Categorie = 0;  // a TypeCategorieMessage
  TDateTime DateEnvoi;
  uint32_t NumeroFichierExterne = 0;  // 0 = none
  std::string LibelleLettreType;
  uint32_t NumeroLettreType = 0;  // 0 = none
  TypeProduitMessage ProduitEnvoyeur = 0;
  uint32_t NumeroEntete = 0;  // 0 = none
  TypeMediaLettreEnvoyee Media = 0;
  friend bool operator==(const TypeLettreEnvoyeeCP&, const TypeLettreEnvoyeeCP&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeLettreEnvoyeeCP, (),
                      (Ident, _GenreDestinataire, NomDestinataire, NumeroDestinataire, _GenreCible, NomCible,
                       NomClasseCible, NumeroCible, _Categorie, DateEnvoi, NumeroFichierExterne, LibelleLettreType,
                       NumeroLettreType, ProduitEnvoyeur, NumeroEntete, Media))

class TXiEntete;
class TXiFichierExterne;
class TXiLettreType;

class TXiLettreEnvoyeeCP_Base : public TXiClientServeur<TypeLettreEnvoyeeCP> {
  KORVO_CLASSE(TXiLettreEnvoyeeCP_Base, TXiClientServeur<TypeLettreEnvoyeeCP>)
 public:
  TXiLettreEnvoyeeCP_Base(TXiEntete* AXiEntete, TXiFichierExterne* AXiFichierExterne, TXiLettreType* AXiLettreType);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiEntete* XiEntete = nullptr;
  TXiFichierExterne* XiFichierExterne = nullptr;
  TXiLettreType* XiLettreType = nullptr;
  TIndex* IndexLettreType = nullptr;
  TIndex* IndexGenreDestinataireDate = nullptr;
  TIndex* IndexGenreNumeroDestinataire = nullptr;
  TIndex* IndexProduitDate = nullptr;
  TIndex* IndexDestinataire = nullptr;
  TIndex* IndexCible = nullptr;
  TIndex* IndexEntete = nullptr;
  TIndex* IndexFichierExterne = nullptr;
};

class TXiLettreEnvoyeeCP : public TXiLettreEnvoyeeCP_Base {
  KORVO_CLASSE(TXiLettreEnvoyeeCP, TXiLettreEnvoyeeCP_Base)
 public:
  using TXiLettreEnvoyeeCP_Base::TXiLettreEnvoyeeCP_Base;
  std::vector<uint32_t> ChercherParNumeroLettreType(uint32_t ALettreType);
  std::vector<uint32_t> ChercherParDestinataire(uint32_t ADestinataire, int32_t AGenre);
  std::vector<uint32_t> ChercherParCible(uint32_t ACible, int32_t AGenre);
  // The name the letter's document is stored under among the external files: the name itself.
  static std::string NomFichierExterne(const std::string& ANom) { return ANom; }
};

}  // namespace korvo
