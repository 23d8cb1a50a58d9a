// The guardians of students (address, telephones, mailing consents), their ranked links to students, and the three
// label tables (kinships, professions, family situations); a label used elsewhere cannot be deleted.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "planning/schema/TableZK_RelationEleveResponsable_Genere.h"
#include "planning/schema/Type_Adresse.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeLienParente {
  uint32_t Ident = 0;
  std::string Libelle;
  friend bool operator==(const TypeLienParente&, const TypeLienParente&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeLienParente, (), (Ident, Libelle))

struct TypeProfession {
  uint32_t Ident = 0;
  std::string Libelle;
  friend bool operator==(const TypeProfession&, const TypeProfession&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeProfession, (), (Ident, Libelle))

struct TypeSituation {
  uint32_t Ident = 0;
  std::string Libelle;
  friend bool operator==(const TypeSituation&, const TypeSituation&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeSituation, (), (Ident, Libelle))

struct TypeResponsable {
  uint32_t Ident = 0;
  std::string Nom;
  std::string Prenoms;
  TypeAdresse Adresse;
  std::string EMail;
  uint32_t NumeroSituation = 0;
  uint32_t NumeroCivilite = 0;
  std::string TelephoneFixe;
  bool PortableModifie = false;
  TypeTelephonePortable TelephonePortable;
  std::string TelephoneBureau;
  bool SMSAutorise = false;
  bool DestinataireEnvoiInfo = false;  // receives the information mailings
  uint32_t NumeroProfession = 0;
  friend bool operator==(const TypeResponsable&, const TypeResponsable&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeResponsable, (),
                      (Ident, Nom, Prenoms, Adresse, EMail, NumeroSituation, NumeroCivilite, TelephoneFixe,
                       PortableModifie, TelephonePortable, TelephoneBureau, SMSAutorise, DestinataireEnvoiInfo,
                       NumeroProfession))

class TXiCivilite;
class TXiEleve;
class TXiLieu;
class TXiPays;
class TXiProvince;

// A label table (unique Libelle) whose labels cannot be deleted while another table refers to them.
template <class T>
class TXiLibelleProtege : public TXiClientServeur<T> {
 public:
  void ApresConstruction() override {
    TXiClientServeur<T>::ApresConstruction();
    IndexLibelle = this->CreerIndex({"Libelle"}, true);
  }
  bool EstSupprimable(uint32_t ANumero) override { return !this->EstReference(ANumero); }
  typename TXiClientServeur<T>::TIndex* IndexLibelle = nullptr;  // unique
};

class TXiLienParente : public TXiLibelleProtege<TypeLienParente> {
  KORVO_CLASSE(TXiLienParente, TXiLibelleProtege<TypeLienParente>)
 public:
  TXiLienParente();
  ~TXiLienParente() override;
};

class TXiProfession : public TXiLibelleProtege<TypeProfession> {
  KORVO_CLASSE(TXiProfession, TXiLibelleProtege<TypeProfession>)
 public:
  TXiProfession();
  ~TXiProfession() override;
};

class TXiSituation : public TXiLibelleProtege<TypeSituation> {
  KORVO_CLASSE(TXiSituation, TXiLibelleProtege<TypeSituation>)
 public:
  TXiSituation();
  ~TXiSituation() override;
};

class TXiResponsable_Base : public TXiClientServeur<TypeResponsable> {
  KORVO_CLASSE(TXiResponsable_Base, TXiClientServeur<TypeResponsable>)
 public:
  TXiResponsable_Base(TXiCivilite* AXiCivilite, TXiLieu* AXiLieu, TXiPays* AXiPays, TXiProfession* AXiProfession,
                      TXiProvince* AXiProvince, TXiSituation* AXiSituation);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiCivilite* XiCivilite = nullptr;
  TXiLieu* XiLieu = nullptr;
  TXiPays* XiPays = nullptr;
  TXiProfession* XiProfession = nullptr;
  TXiProvince* XiProvince = nullptr;
  TXiSituation* XiSituation = nullptr;
  TIndex* IndexIdentite = nullptr;  // unique: name, first names, first address line, civility
  TIndex* IndexVille = nullptr;
  TIndex* IndexPays = nullptr;
  TIndex* IndexIndicatif = nullptr;
  TIndex* IndexCivilite = nullptr;
  TIndex* IndexProfession = nullptr;
  TIndex* IndexProvince = nullptr;
  TIndex* IndexSituation = nullptr;
};

class TXiResponsable : public TXiResponsable_Base {
  KORVO_CLASSE(TXiResponsable, TXiResponsable_Base)
 public:
  using TXiResponsable_Base::TXiResponsable_Base;
  ~TXiResponsable() override;
  std::vector<uint32_t> ChercherParNumeroCivilite(uint32_t ACivilite);
  std::vector<uint32_t> ChercherParNumeroProfession(uint32_t AProfession);
  std::vector<uint32_t> ChercherParNumeroSituation(uint32_t ASituation);
  // Whether one of the guardians accepts the mailing: information mailings when AModeInfo, SMS otherwise. A
  // number that names no guardian accepts nothing.
  bool ExisteDestinataire(const std::vector<uint32_t>& AResponsables, bool AModeInfo) const;
};

class TXiRelationEleveResponsable : public TXiRelationEleveResponsable_Base {
  KORVO_CLASSE(TXiRelationEleveResponsable, TXiRelationEleveResponsable_Base)
 public:
  using TXiRelationEleveResponsable_Base::TXiRelationEleveResponsable_Base;
  ~TXiRelationEleveResponsable() override;
  // By rank.
  std::vector<uint32_t> ChercherParNumeroEleve(uint32_t AEleve);
  // By student number.
  std::vector<uint32_t> ChercherParNumeroResponsable(uint32_t AResponsable);
  std::vector<uint32_t> ChercherParNumeroLienParente(uint32_t ALienParente);
  // The guardians of a student, ascending.
  std::vector<uint32_t> ResponsablesDEleve(uint32_t AEleve);
};

}  // namespace korvo
