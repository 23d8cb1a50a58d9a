// The companies that take interns, with their activity and contact person, the internship supervisors in them with
// their function, and the two label tables (activities, functions); a label used elsewhere cannot be deleted.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "planning/schema/Type_Adresse.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeActiviteEntreprise {
  uint32_t Ident = 0;
  std::string Nom;
  friend bool operator==(const TypeActiviteEntreprise&, const TypeActiviteEntreprise&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeActiviteEntreprise, (), (Ident, Nom))

struct TypeFonctionDansEntreprise {
  uint32_t Ident = 0;
  std::string Nom;
  friend bool operator==(const TypeFonctionDansEntreprise&, const TypeFonctionDansEntreprise&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeFonctionDansEntreprise, (), (Ident, Nom))

// The company's contact person.
struct TypeResponsableEntreprise {
  uint32_t NumeroCivilite = 0;
  std::string Nom;
  std::string Prenoms;
  uint32_t NumeroFonction = 0;
  std::string Email;
  std::string TelephoneFixe;
  TypeTelephonePortable TelephonePortable;
  std::string Fax;
  friend bool operator==(const TypeResponsableEntreprise&, const TypeResponsableEntreprise&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeResponsableEntreprise, (),
                      (NumeroCivilite, Nom, Prenoms, NumeroFonction, Email, TelephoneFixe, TelephonePortable, Fax))

struct TypeEntreprise {
  uint32_t Ident = 0;
  std::string Nom;
  TypeAdresse Adresse;
  std::string TelephoneFixe;
  TypeTelephonePortable TelephonePortable;
  std::string Fax;
  uint32_t NumeroActiviteEntreprise = 0;
  std::string APE;  // activity code
  TypeResponsableEntreprise Responsable;
  uint32_t Proprietaire = 0;  // user copy
  friend bool operator==(const TypeEntreprise&, const TypeEntreprise&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeEntreprise, (),
                      (Ident, Nom, Adresse, TelephoneFixe, TelephonePortable, Fax, NumeroActiviteEntreprise, APE,
                       Responsable, Proprietaire))

struct TypeMaitreDeStage {
  uint32_t Ident = 0;
  uint32_t NumeroCivilite = 0;
  std::string Nom;
  std::string Prenoms;
  std::string Email;
  std::string TelephoneFixe;
  TypeTelephonePortable TelephonePortable;
  std::string Fax;
  uint32_t NumeroEntreprise = 0;
  uint32_t NumeroFonction = 0;
  uint32_t Proprietaire = 0;  // user copy
  friend bool operator==(const TypeMaitreDeStage&, const TypeMaitreDeStage&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeMaitreDeStage, (),
                      (Ident, NumeroCivilite, Nom, Prenoms, Email, TelephoneFixe, TelephonePortable, Fax,
                       NumeroEntreprise, NumeroFonction, Proprietaire))

class TXiCivilite;
class TXiCopieUtilisateur;
class TXiLieu;
class TXiPays;
class TXiProvince;

class TXiActiviteEntreprise : public TXiClientServeur<TypeActiviteEntreprise> {
  KORVO_CLASSE(TXiActiviteEntreprise, TXiClientServeur<TypeActiviteEntreprise>)
 public:
  TXiActiviteEntreprise();
  ~TXiActiviteEntreprise() override;
  void ApresConstruction() override;
  // Only when no article of another table refers to it.
  bool EstSupprimable(uint32_t ANumero) override;
  TIndex* IndexNom = nullptr;  // unique
};

class TXiFonctionDansEntreprise : public TXiClientServeur<TypeFonctionDansEntreprise> {
  KORVO_CLASSE(TXiFonctionDansEntreprise, TXiClientServeur<TypeFonctionDansEntreprise>)
 public:
  TXiFonctionDansEntreprise();
  ~TXiFonctionDansEntreprise() override;
  void ApresConstruction() override;
  bool EstSupprimable(uint32_t ANumero) override;
  // 0 when no function has the name.
  uint32_t ChercherParNom(const std::string& ANom);
  TIndex* IndexNom = nullptr;  // unique
};

class TXiEntreprise_Base : public TXiClientServeur<TypeEntreprise> {
  KORVO_CLASSE(TXiEntreprise_Base, TXiClientServeur<TypeEntreprise>)
 public:
  TXiEntreprise_Base(TXiActiviteEntreprise* AXiActiviteEntreprise, TXiCivilite* AXiCivilite,
                     TXiCopieUtilisateur* AXiCopieUtilisateur, TXiFonctionDansEntreprise* AXiFonctionDansEntreprise,
                     TXiLieu* AXiLieu, TXiPays* AXiPays, TXiProvince* AXiProvince);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiActiviteEntreprise* XiActiviteEntreprise = nullptr;
  TXiCivilite* XiCivilite = nullptr;
  TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
  TXiFonctionDansEntreprise* XiFonctionDansEntreprise = nullptr;
  TXiLieu* XiLieu = nullptr;
  TXiPays* XiPays = nullptr;
  TXiProvince* XiProvince = nullptr;
  TIndex* IndexNom = nullptr;
  TIndex* IndexActivite = nullptr;
  TIndex* IndexCiviliteResponsable = nullptr;
  TIndex* IndexProprietaire = nullptr;
  TIndex* IndexFonctionResponsable = nullptr;
  TIndex* IndexVille = nullptr;
  TIndex* IndexPays = nullptr;
  TIndex* IndexProvince = nullptr;
};

class TXiEntreprise : public TXiEntreprise_Base {
  KORVO_CLASSE(TXiEntreprise, TXiEntreprise_Base)
 public:
  using TXiEntreprise_Base::TXiEntreprise_Base;
  ~TXiEntreprise() override;
  // Owned by the connected user's copy (0 without one).
  void InitialiserArticle(TypeEntreprise& article) override;
};

class TXiMaitreDeStage_Base : public TXiClientServeur<TypeMaitreDeStage> {
  KORVO_CLASSE(TXiMaitreDeStage_Base, TXiClientServeur<TypeMaitreDeStage>)
 public:
  TXiMaitreDeStage_Base(TXiCivilite* AXiCivilite, TXiCopieUtilisateur* AXiCopieUtilisateur,
                        TXiEntreprise* AXiEntreprise, TXiFonctionDansEntreprise* AXiFonctionDansEntreprise);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiCivilite* XiCivilite = nullptr;
  TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
  TXiEntreprise* XiEntreprise = nullptr;
  TXiFonctionDansEntreprise* XiFonctionDansEntreprise = nullptr;
  TIndex* IndexNomPrenomsEntreprise = nullptr;  // unique
  TIndex* IndexCivilite = nullptr;
  TIndex* IndexProprietaire = nullptr;
  TIndex* IndexEntreprise = nullptr;
  TIndex* IndexFonction = nullptr;
};

class TXiMaitreDeStage : public TXiMaitreDeStage_Base {
  KORVO_CLASSE(TXiMaitreDeStage, TXiMaitreDeStage_Base)
 public:
  using TXiMaitreDeStage_Base::TXiMaitreDeStage_Base;
  ~TXiMaitreDeStage() override;
  // Owned by the connected user's copy (0 without one).
  void InitialiserArticle(TypeMaitreDeStage& article) override;
};

}  // namespace korvo
