// TXiSMSEnvoyeCP: the SMS sent, shared with the maker's other products: the gateway's message identifier (unique),
// the recipient and the person the SMS is about (by genre and number, kept without reference: a sent SMS outlives
// them), the template used, the delivery status and cost.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/schema/Type_Messages.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeSMSEnvoyeCP {
  uint32_t Ident = 0;
  std::string PNSMID;  // the gateway's message identifier
  TDateTime DateEnvoi;
  int32_t _GenreCible = 0;  // a TypeGenreIndividu
  std::string NomCible;
  std::string NomClasseCible;
  uint32_t NumeroCible = 0;
  int32_t _GenreDestinataire = 0;  // a TypeGenreIndividu
  std::string NomDestinataire;
  std::string TelDestinataire;
  uint32_t NumeroDestinataire = 0;
  std::string LibelleSMSType;
  uint32_t NumeroSMSType = 0;  // 0 = none
  std::string Texte;
  int32_t CodeStatut = 0;  // delivery status
  std::string Erreur;      // the gateway's error text
  double Cout = 0;
  TypeProduitMessage ProduitEnvoyeur = 0;
  bool EstExtrait = false;
  friend bool operator==(const TypeSMSEnvoyeCP&, const TypeSMSEnvoyeCP&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeSMSEnvoyeCP, (),
                      (Ident, PNSMID, DateEnvoi, _GenreCible, NomCible, NomClasseCible, NumeroCible, _GenreDestinataire,
                       NomDestinataire, TelDestinataire, NumeroDestinataire, LibelleSMSType, NumeroSMSType, Texte,
                       CodeStatut, Erreur, Cout, ProduitEnvoyeur, EstExtrait))

class TXiSMSType;

class TXiSMSEnvoyeCP_Base : public TXiClientServeur<TypeSMSEnvoyeCP> {
  KORVO_CLASSE(TXiSMSEnvoyeCP_Base, TXiClientServeur<TypeSMSEnvoyeCP>)
 public:
  explicit TXiSMSEnvoyeCP_Base(TXiSMSType* AXiSMSType);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiSMSType* XiSMSType = nullptr;
  TIndex* IndexPNSMID = nullptr;  // unique
  TIndex* IndexDateEnvoi = nullptr;
  TIndex* IndexStatutErreur = nullptr;
  TIndex* IndexGenreDestinataireDate = nullptr;
  TIndex* IndexGenreNumeroDestinataire = nullptr;
  TIndex* IndexProduitDate = nullptr;
  TIndex* IndexDestinataire = nullptr;
  TIndex* IndexCible = nullptr;
  TIndex* IndexSMSType = nullptr;
};

class TXiSMSEnvoyeCP : public TXiSMSEnvoyeCP_Base {
  KORVO_CLASSE(TXiSMSEnvoyeCP, TXiSMSEnvoyeCP_Base)
 public:
  using TXiSMSEnvoyeCP_Base::TXiSMSEnvoyeCP_Base;
  std::vector<uint32_t> ChercherParNumeroSMSType(uint32_t ASMSType);
  std::vector<uint32_t> ChercherParDestinataire(uint32_t ADestinataire, int32_t AGenre);
  std::vector<uint32_t> ChercherParCible(uint32_t ACible, int32_t AGenre);
};

}  // namespace korvo
