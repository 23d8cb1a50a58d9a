// TXiEleve: the students of a planning base: identity, address, telephones, birth, year, e-mail, publication,
// owner, SMS and information preferences, photo. Logins and passwords live in the credential table.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "planning/schema/Type_Adresse.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeTelephoneEleve {
  std::string Fixe;
  TypeTelephonePortable Portable;
  friend bool operator==(const TypeTelephoneEleve&, const TypeTelephoneEleve&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeTelephoneEleve, (), (Fixe, Portable))

// NumeroLieu: a place; Nationalite: a country; Sexe: true for a woman.
struct TypeInfoNaissance {
  TDateTime Date;
  uint32_t NumeroLieu = 0;
  uint32_t Nationalite = 0;
  bool Sexe = false;
  friend bool operator==(const TypeInfoNaissance&, const TypeInfoNaissance&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeInfoNaissance, (), (Date, NumeroLieu, Nationalite, Sexe))

struct TypeInfoAnnee {
  bool Redoublant = false;
  std::string Cursus;
  uint32_t NumeroModaliteAdmission = 0;
  friend bool operator==(const TypeInfoAnnee&, const TypeInfoAnnee&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeInfoAnnee, (), (Redoublant, Cursus, NumeroModaliteAdmission))

struct TypeEleve {
  uint32_t Ident = 0;
  std::string Identifiant;
  uint32_t NumeroCivilite = 0;  // a civility
  std::string Nom;
  std::string NomJF;  // maiden name
  std::string Prenom;
  TypeAdresse Adresse;
  TypeTelephoneEleve Telephone;
  std::string NumeroNational;
  TypeInfoNaissance InfoNaissance;
  TypeInfoAnnee InfoAnnee;
  std::string Email;
  bool EstPublie = false;
  uint32_t Proprietaire = 0;  // a user copy, 0 = none
  bool AvecReceptionSMS = false;
  bool DestinataireEnvoiInfo = false;
  uint32_t NumeroPhoto = 0;  // an external file, 0 = none
  friend bool operator==(const TypeEleve&, const TypeEleve&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeEleve, (),
                      (Ident, Identifiant, NumeroCivilite, Nom, NomJF, Prenom, Adresse, Telephone, NumeroNational,
                       InfoNaissance, InfoAnnee, Email, EstPublie, Proprietaire, AvecReceptionSMS,
                       DestinataireEnvoiInfo, NumeroPhoto))

class TParametresConfiguration;
class TXiCivilite;
class TXiCopieUtilisateur;
class TXiFichierExterne;
class TXiLieu;
class TXiModaliteAdmission;
class TXiPays;
class TXiProvince;

class TXiEleve_Base : public TXiClientServeur<TypeEleve> {
  KORVO_CLASSE(TXiEleve_Base, TXiClientServeur<TypeEleve>)
 public:
  // The tables received are not owned; they belong to the same base.
  TXiEleve_Base(TParametresConfiguration* AParametresConfiguration, TXiCivilite* AXiCivilite,
                TXiCopieUtilisateur* AXiCopieUtilisateur, TXiFichierExterne* AXiFichierExterne, TXiLieu* AXiLieu,
                TXiModaliteAdmission* AXiModaliteAdmission, TXiPays* AXiPays, TXiProvince* AXiProvince);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TParametresConfiguration* ParametresConfiguration = nullptr;
  TXiCivilite* XiCivilite = nullptr;
  TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
  TXiFichierExterne* XiFichierExterne = nullptr;
  TXiLieu* XiLieu = nullptr;
  TXiModaliteAdmission* XiModaliteAdmission = nullptr;
  TXiPays* XiPays = nullptr;
  TXiProvince* XiProvince = nullptr;
  TIndex* IndexNomPrenomNaissance = nullptr;  // unique
  TIndex* IndexIdentifiant = nullptr;         // non-unique
  TIndex* IndexNumeroNational = nullptr;      // non-unique
  TIndex* IndexProprietaire = nullptr;        // non-unique
};

class TXiEleve : public TXiEleve_Base {
  KORVO_CLASSE(TXiEleve, TXiEleve_Base)
 public:
  using TXiEleve_Base::TXiEleve_Base;
  ~TXiEleve() override;
  void InitialiserArticle(TypeEleve& article) override;
  // Lookups, each 0 (or empty) when nothing matches.
  uint32_t ChercherParIdentifiant(const std::string& AIdentifiant);
  uint32_t ChercherParNumeroNational(const std::string& ANumeroNational);
  std::vector<uint32_t> ChercherParNom(const std::string& ANom);
  std::vector<uint32_t> ChercherParNomEtPrenom(const std::string& ANom, const std::string& APrenom);
  // The unique key (Nom, Prenom, birth date).
  uint32_t TrouverParNomPrenomEtDate(const std::string& ANom, const std::string& APrenom, TDateTime ADate);
};

}  // namespace korvo
