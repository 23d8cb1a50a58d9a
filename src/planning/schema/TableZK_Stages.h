// The internships of students (company, supervisor, subject, tutor and responsible teachers, monthly pay and its
// currency), their date ranges, the benefits in kind and their links to internships, and the documents of an
// internship, filed under "<internship identifier>\<file name>".
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "planning/schema/Type_Devise.h"
#include "tables/XiClientServeur.h"

namespace korvo {

struct TypeAvantageEnNature {
  uint32_t Ident = 0;
  std::string Libelle;
  friend bool operator==(const TypeAvantageEnNature&, const TypeAvantageEnNature&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeAvantageEnNature, (), (Ident, Libelle))

struct TypeStage {
  uint32_t Ident = 0;
  uint32_t NumeroEtudiant = 0;
  uint32_t NumeroEntreprise = 0;
  uint32_t NumeroMaitreDeStage = 0;
  std::string Sujet;
  uint32_t NumeroEnseignantTuteur = 0;       // a resource
  uint32_t NumeroEnseignantResponsable = 0;  // a resource
  double RemunerationMensuelle = 0;
  TypeDevise Devise = DCH_Euro;
  friend bool operator==(const TypeStage&, const TypeStage&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeStage, (),
                      (Ident, NumeroEtudiant, NumeroEntreprise, NumeroMaitreDeStage, Sujet, NumeroEnseignantTuteur,
                       NumeroEnseignantResponsable, RemunerationMensuelle, Devise))

struct TypeDatesDeStage {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
  friend bool operator==(const TypeDatesDeStage&, const TypeDatesDeStage&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeDatesDeStage, (), (Ident, NumeroStage, DateDebut, DateFin))

struct TypeRelationStageAvantageEnNature {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  uint32_t NumeroAvantageEnNature = 0;
  friend bool operator==(const TypeRelationStageAvantageEnNature&, const TypeRelationStageAvantageEnNature&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeRelationStageAvantageEnNature, (), (Ident, NumeroStage, NumeroAvantageEnNature))

struct TypeDocumentDeStage {
  uint32_t Ident = 0;
  uint32_t NumeroStage = 0;
  uint32_t NumeroFichierExterne = 0;
  std::string PathOriginalSurClient;  // where the file came from on the client machine
  friend bool operator==(const TypeDocumentDeStage&, const TypeDocumentDeStage&) = default;
};
BOOST_DESCRIBE_STRUCT(TypeDocumentDeStage, (), (Ident, NumeroStage, NumeroFichierExterne, PathOriginalSurClient))

class TParametresConfiguration;
class TXiEleve;
class TXiEntreprise;
class TXiFichierExterne;
class TXiMaitreDeStage;
class TXiRessource;

class TXiAvantageEnNature : public TXiClientServeur<TypeAvantageEnNature> {
  KORVO_CLASSE(TXiAvantageEnNature, TXiClientServeur<TypeAvantageEnNature>)
 public:
  TXiAvantageEnNature();
  ~TXiAvantageEnNature() override;
  void ApresConstruction() override;
  // 0 when no benefit has the label.
  uint32_t ChercherParLibelle(const std::string& ALibelle);
  TIndex* IndexLibelle = nullptr;  // unique
};

class TXiStage_Base : public TXiClientServeur<TypeStage> {
  KORVO_CLASSE(TXiStage_Base, TXiClientServeur<TypeStage>)
 public:
  TXiStage_Base(TParametresConfiguration* AParametresConfiguration, TXiEleve* AXiEleve, TXiEntreprise* AXiEntreprise,
                TXiMaitreDeStage* AXiMaitreDeStage, TXiRessource* AXiRessource);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TParametresConfiguration* ParametresConfiguration = nullptr;
  TXiEleve* XiEleve = nullptr;
  TXiEntreprise* XiEntreprise = nullptr;
  TXiMaitreDeStage* XiMaitreDeStage = nullptr;
  TXiRessource* XiRessource = nullptr;
  TIndex* IndexEtudiantEntrepriseMaitre = nullptr;  // unique
  TIndex* IndexEntreprise = nullptr;
  TIndex* IndexMaitreDeStage = nullptr;
  TIndex* IndexEnseignantResponsable = nullptr;
  TIndex* IndexEnseignantTuteur = nullptr;
};

class TXiStage : public TXiStage_Base {
  KORVO_CLASSE(TXiStage, TXiStage_Base)
 public:
  using TXiStage_Base::TXiStage_Base;
  ~TXiStage() override;
  // The pay's currency is the configuration's hourly-cost currency at the time of creation.
  void InitialiserArticle(TypeStage& article) override;
};

class TXiDatesDeStage_Base : public TXiClientServeur<TypeDatesDeStage> {
  KORVO_CLASSE(TXiDatesDeStage_Base, TXiClientServeur<TypeDatesDeStage>)
 public:
  explicit TXiDatesDeStage_Base(TXiStage* AXiStage);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiStage* XiStage = nullptr;
  TIndex* IndexDateDebut = nullptr;
  TIndex* IndexStage = nullptr;
};

class TXiDatesDeStage : public TXiDatesDeStage_Base {
  KORVO_CLASSE(TXiDatesDeStage, TXiDatesDeStage_Base)
 public:
  using TXiDatesDeStage_Base::TXiDatesDeStage_Base;
  ~TXiDatesDeStage() override;
  std::vector<uint32_t> ChercherParNumeroStage(uint32_t AStage);
};

class TXiRelationStageAvantageEnNature_Base : public TXiClientServeur<TypeRelationStageAvantageEnNature> {
  KORVO_CLASSE(TXiRelationStageAvantageEnNature_Base, TXiClientServeur<TypeRelationStageAvantageEnNature>)
 public:
  TXiRelationStageAvantageEnNature_Base(TXiAvantageEnNature* AXiAvantageEnNature, TXiStage* AXiStage);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiAvantageEnNature* XiAvantageEnNature = nullptr;
  TXiStage* XiStage = nullptr;
  TIndex* IndexStageAvantage = nullptr;  // unique
  TIndex* IndexAvantage = nullptr;
};

class TXiRelationStageAvantageEnNature : public TXiRelationStageAvantageEnNature_Base {
  KORVO_CLASSE(TXiRelationStageAvantageEnNature, TXiRelationStageAvantageEnNature_Base)
 public:
  using TXiRelationStageAvantageEnNature_Base::TXiRelationStageAvantageEnNature_Base;
  ~TXiRelationStageAvantageEnNature() override;
  uint32_t ChercherNumero(uint32_t AStage, uint32_t AAvantage);
  std::vector<uint32_t> ChercherParNumeroStage(uint32_t AStage);
  std::vector<uint32_t> ChercherParNumeroAvantageEnNature(uint32_t AAvantage);
  // The benefits of an internship, ascending.
  std::vector<uint32_t> AvantagesDeStage(uint32_t AStage);
};

class TXiDocumentDeStage_Base : public TXiClientServeur<TypeDocumentDeStage> {
  KORVO_CLASSE(TXiDocumentDeStage_Base, TXiClientServeur<TypeDocumentDeStage>)
 public:
  TXiDocumentDeStage_Base(TXiFichierExterne* AXiFichierExterne, TXiStage* AXiStage);
  void ApresConstruction() override;
  void DeclarerReferencements() override;

  TXiFichierExterne* XiFichierExterne = nullptr;
  TXiStage* XiStage = nullptr;
  TIndex* IndexStage = nullptr;
  TIndex* IndexFichierExterne = nullptr;
};

class TXiDocumentDeStage : public TXiDocumentDeStage_Base {
  KORVO_CLASSE(TXiDocumentDeStage, TXiDocumentDeStage_Base)
 public:
  using TXiDocumentDeStage_Base::TXiDocumentDeStage_Base;
  ~TXiDocumentDeStage() override;
  std::vector<uint32_t> ChercherParNumeroStage(uint32_t AStage);
  // "<identifier of the internship>\<file name>"; EExceptionArticleInexistant for a missing internship,
  // EExceptionNomFichierInvalide for a name that is not a plain file name.
  std::string CheminRelatifStage(uint32_t AStage, std::string_view ANomFichier);
};

}  // namespace korvo
