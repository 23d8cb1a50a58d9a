// The stored link tables: rows that only link rows of other tables (a booking request and a sub-family, a course
// and its parent, two incompatible subjects, a teacher and a diploma, a resource and a partition, two resources, ...),
// every link required both ways. The resource links of bases below 10.0.0 carry a flag no longer read, and a
// resource link read takes the genre, code and name of its two resources. Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <array>
#include <cstdint>
#include <vector>

#include "planning/schema/TableZK_Documents.h"
#include "planning/schema/TableZK_Etablissements.h"
#include "planning/schema/TableZK_RelationDevoirRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationLogisticienSalle.h"
#include "planning/schema/TableZK_RelationMatieres.h"
#include "planning/schema/TableZK_RelationModeleCoursFamille.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_RelationProfesseurDiplome.h"
#include "planning/schema/TableZK_RelationRessourcePartition.h"
#include "planning/schema/TableZK_RelationRessources.h"
#include "planning/schema/TableZK_RelationServicesNotation.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_Stages.h"
#include "planning/stockage/NetXiZK.h"

namespace korvo {

// One link of a link table: its stored identifier, its memory article number, the table it points into and its
// rules on reading and on writing (required both ways unless given).
template <class T, class N>
struct TLienStocke {
  uint32_t N::*Ident;
  uint32_t T::*Numero;
  TXiClientServeur_* Cible;
  TRegleReference Lecture = RegleObligatoire;
  TRegleReference Ecriture = RegleObligatoire;
};

// The adapter of a link table of K links, each converted under its rules in record order; the fields that the two
// records share by name (values beside the links) copied, the others left to LireValeurs/EcrireValeurs.
template <class T, class N, size_t K>
class TNetTableLiens : public TNetXiZKType<T, N> {
 public:
  using TNetXiZKType<T, N>::TNetXiZKType;

 protected:
  virtual std::array<TLienStocke<T, N>, K> Liens() = 0;
  virtual void LireValeurs(const N& net, T& a, TRef<IResultat>& erreurs) {}
  virtual void EcrireValeurs(const T& a, N& net, TRef<IResultat>& erreurs) {}
  void NetVersArticle(const N& net, T& a, TRef<IResultat>& erreurs) override {
    CopierChampsCommuns(net, a);
    for (const TLienStocke<T, N>& l : Liens()) a.*l.Numero = this->Lire(l.Cible, net.*l.Ident, l.Lecture, erreurs);
    LireValeurs(net, a, erreurs);
  }
  void ArticleVersNet(const T& a, N& net, TRef<IResultat>& erreurs) override {
    CopierChampsCommuns(a, net);
    for (const TLienStocke<T, N>& l : Liens()) net.*l.Ident = this->Ecrire(l.Cible, a.*l.Numero, l.Ecriture, erreurs);
    EcrireValeurs(a, net, erreurs);
  }
};

// The SQL description of a link table: IDENT, then one column per link in record order, each with its foreign key
// to the memory table class given; an optional unique index on every link column, or on the last one alone.
struct TDescriptionLiens {
  const char* Table;
  const char* Cle;
  std::vector<std::array<const char*, 3>> Colonnes;  // column, foreign key, memory table class
  const char* Index = nullptr;
  bool IndexDernierSeul = false;
  bool NonNuls = true;     // the link columns NOT NULL
  bool Cardinaux = false;  // cardinal columns instead of references
};
bool DecrireLiens(const TDescriptionLiens& description, const TDictionnaireStructures& tables, TStructureTable& t);

struct TypeNetRelationDemandeReservationSousFamille {
  uint32_t Ident = 0;
  uint32_t IdentDemandeReservation = 0;
  uint32_t IdentSousFamille = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationDemandeReservationSousFamille, (),
                      (Ident, IdentDemandeReservation, IdentSousFamille))

class TNetRelationDemandeReservationSousFamille
    : public TNetTableLiens<TypeRelationDemandeReservationSousFamille, TypeNetRelationDemandeReservationSousFamille,
                            2> {
  KORVO_CLASSE(TNetRelationDemandeReservationSousFamille, TNetXi)
 public:
  using TNetTableLiens::TNetTableLiens;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  std::array<TLienStocke<TypeRelationDemandeReservationSousFamille, TypeNetRelationDemandeReservationSousFamille>, 2>
  Liens() override;
};

struct TypeNetRelationDevoirRessourcePeriodeNotation {
  uint32_t Ident = 0;
  uint32_t IdentDevoir = 0;
  uint32_t IdentRessource = 0;
  uint32_t IdentPeriodeNotation = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationDevoirRessourcePeriodeNotation, (),
                      (Ident, IdentDevoir, IdentRessource, IdentPeriodeNotation))

class TNetRelationDevoirRessourcePeriodeNotation
    : public TNetTableLiens<TypeRelationDevoirRessourcePeriodeNotation, TypeNetRelationDevoirRessourcePeriodeNotation,
                            3> {
  KORVO_CLASSE(TNetRelationDevoirRessourcePeriodeNotation, TNetXi)
 public:
  using TNetTableLiens::TNetTableLiens;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  std::array<TLienStocke<TypeRelationDevoirRessourcePeriodeNotation, TypeNetRelationDevoirRessourcePeriodeNotation>, 3>
  Liens() override;
};

struct TypeNetRelationDocumentJoint {
  uint32_t Ident = 0;
  uint32_t IdentProgrammeContenu = 0;
  uint32_t IdentDocumentJoint = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationDocumentJoint, (), (Ident, IdentProgrammeContenu, IdentDocumentJoint))

class TNetRelationDocumentJoint : public TNetTableLiens<TypeRelationDocumentJoint, TypeNetRelationDocumentJoint, 2> {
  KORVO_CLASSE(TNetRelationDocumentJoint, TNetXi)
 public:
  using TNetTableLiens::TNetTableLiens;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  std::array<TLienStocke<TypeRelationDocumentJoint, TypeNetRelationDocumentJoint>, 2> Liens() override;
};

struct TypeNetRelationLogisticienSalle {
  uint32_t Ident = 0;
  uint32_t IdentLogisticien = 0;
  uint32_t IdentSalle = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationLogisticienSalle, (), (Ident, IdentLogisticien, IdentSalle))

class TNetRelationLogisticienSalle
    : public TNetTableLiens<TypeRelationLogisticienSalle, TypeNetRelationLogisticienSalle, 2> {
  KORVO_CLASSE(TNetRelationLogisticienSalle, TNetXi)
 public:
  using TNetTableLiens::TNetTableLiens;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  std::array<TLienStocke<TypeRelationLogisticienSalle, TypeNetRelationLogisticienSalle>, 2> Liens() override;
};

struct TypeNetRelationMatieres {
  uint32_t Ident = 0;
  uint32_t IdentMatiere1 = 0;
  uint32_t IdentMatiere2 = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationMatieres, (), (Ident, IdentMatiere1, IdentMatiere2))

class TNetRelationMatieres : public TNetTableLiens<TypeRelationMatieres, TypeNetRelationMatieres, 2> {
  KORVO_CLASSE(TNetRelationMatieres, TNetXi)
 public:
  using TNetTableLiens::TNetTableLiens;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  std::array<TLienStocke<TypeRelationMatieres, TypeNetRelationMatieres>, 2> Liens() override;
};

struct TypeNetRelationModeleCoursFamille {
  uint32_t Ident = 0;
  uint32_t IdentModeleCours = 0;
  uint32_t IdentSousFamille = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationModeleCoursFamille, (), (Ident, IdentModeleCours, IdentSousFamille))

class TNetRelationModeleCoursFamille
    : public TNetTableLiens<TypeRelationModeleCoursFamille, TypeNetRelationModeleCoursFamille, 2> {
  KORVO_CLASSE(TNetRelationModeleCoursFamille, TNetXi)
 public:
  using TNetTableLiens::TNetTableLiens;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  std::array<TLienStocke<TypeRelationModeleCoursFamille, TypeNetRelationModeleCoursFamille>, 2> Liens() override;
};

struct TypeNetPanneauLumineuxRessource {
  uint32_t Ident = 0;
  uint32_t IdentRessource = 0;
  uint32_t IdentPanneauLumineux = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetPanneauLumineuxRessource, (), (Ident, IdentRessource, IdentPanneauLumineux))

class TNetPanneauLumineuxRessource
    : public TNetTableLiens<TypeRelationPanneauLumineuxRessource, TypeNetPanneauLumineuxRessource, 2> {
  KORVO_CLASSE(TNetPanneauLumineuxRessource, TNetXi)
 public:
  using TNetTableLiens::TNetTableLiens;

 protected:
  std::array<TLienStocke<TypeRelationPanneauLumineuxRessource, TypeNetPanneauLumineuxRessource>, 2> Liens() override;
};

struct TypeNetRelationParenteCours {
  uint32_t Ident = 0;
  uint32_t IdentCoursPere = 0;
  uint32_t IdentCoursFils = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationParenteCours, (), (Ident, IdentCoursPere, IdentCoursFils))

class TNetRelationParenteCours : public TNetTableLiens<TypeRelationParenteCours, TypeNetRelationParenteCours, 2> {
  KORVO_CLASSE(TNetRelationParenteCours, TNetXi)
 public:
  using TNetTableLiens::TNetTableLiens;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  std::array<TLienStocke<TypeRelationParenteCours, TypeNetRelationParenteCours>, 2> Liens() override;
};

struct TypeNetRelationProfesseurDiplome {
  uint32_t Ident = 0;
  uint32_t IdentNumeroProfesseur = 0;
  uint32_t IdentNumeroDiplome = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationProfesseurDiplome, (), (Ident, IdentNumeroProfesseur, IdentNumeroDiplome))

class TNetRelationProfesseurDiplome
    : public TNetTableLiens<TypeRelationProfesseurDiplome, TypeNetRelationProfesseurDiplome, 2> {
  KORVO_CLASSE(TNetRelationProfesseurDiplome, TNetXi)
 public:
  using TNetTableLiens::TNetTableLiens;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  std::array<TLienStocke<TypeRelationProfesseurDiplome, TypeNetRelationProfesseurDiplome>, 2> Liens() override;
};

struct TypeNetRelationRessourcePartition {
  uint32_t Ident = 0;
  uint32_t IdentRessource = 0;
  uint32_t IdentPartition = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationRessourcePartition, (), (Ident, IdentRessource, IdentPartition))

class TNetRelationRessourcePartition
    : public TNetTableLiens<TypeRelationRessourcePartition, TypeNetRelationRessourcePartition, 2> {
  KORVO_CLASSE(TNetRelationRessourcePartition, TNetXi)
 public:
  using TNetTableLiens::TNetTableLiens;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  std::array<TLienStocke<TypeRelationRessourcePartition, TypeNetRelationRessourcePartition>, 2> Liens() override;
};

struct TypeNetRelationRessources {
  uint32_t Ident = 0;
  uint32_t IdentRessource1 = 0;
  uint32_t IdentRessource2 = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationRessources, (), (Ident, IdentRessource1, IdentRessource2))

// 13 bytes.
struct TypeNetRelationRessourcesAvant10_0_0 {
  uint32_t Ident = 0;
  uint32_t IdentRessource1 = 0;
  uint32_t IdentRessource2 = 0;
  bool Obligatoire = false;  // not read
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationRessourcesAvant10_0_0, (), (Ident, IdentRessource1, IdentRessource2, Obligatoire))

// A link read takes the genre, code and name of each of its resources that exists, and is shown, not extracted.
void LireRelationRessources(TBaseXiZK* base, uint32_t ident1, uint32_t ident2, TypeRelationRessources& article,
                            TRef<IResultat>& erreurs, TXiClientServeur_* source);

class TNetRelationRessources : public TNetXiZKType<TypeRelationRessources, TypeNetRelationRessources> {
  KORVO_CLASSE(TNetRelationRessources, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetRelationRessources& net, TypeRelationRessources& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeRelationRessources& article, TypeNetRelationRessources& net,
                      TRef<IResultat>& erreurs) override;
};

class TNetRelationRessourcesAvant10_0_0
    : public TNetXiZKTypeAncien<TypeRelationRessources, TypeNetRelationRessourcesAvant10_0_0> {
  KORVO_CLASSE(TNetRelationRessourcesAvant10_0_0, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetRelationRessourcesAvant10_0_0& net, TypeRelationRessources& article,
                      TRef<IResultat>& erreurs) override;
};

struct TypeNetRelationServiceNotation {
  uint32_t Ident = 0;
  uint32_t IdentPere = 0;
  uint32_t IdentFils = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationServiceNotation, (), (Ident, IdentPere, IdentFils))

class TNetRelationServiceNotation
    : public TNetTableLiens<TypeRelationServicesNotation, TypeNetRelationServiceNotation, 2> {
  KORVO_CLASSE(TNetRelationServiceNotation, TNetXi)
 public:
  using TNetTableLiens::TNetTableLiens;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  std::array<TLienStocke<TypeRelationServicesNotation, TypeNetRelationServiceNotation>, 2> Liens() override;
};

struct TypeNetRelationStageAvantageEnNature {
  uint32_t Ident = 0;
  uint32_t IdentStage = 0;
  uint32_t IdentAvantageEnNature = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationStageAvantageEnNature, (), (Ident, IdentStage, IdentAvantageEnNature))

class TNetRelationStageAvantageEnNature
    : public TNetTableLiens<TypeRelationStageAvantageEnNature, TypeNetRelationStageAvantageEnNature, 2> {
  KORVO_CLASSE(TNetRelationStageAvantageEnNature, TNetXi)
 public:
  using TNetTableLiens::TNetTableLiens;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  std::array<TLienStocke<TypeRelationStageAvantageEnNature, TypeNetRelationStageAvantageEnNature>, 2> Liens() override;
};

struct TInstanciateurRelationDemandeReservationSousFamille {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurRelationDevoirRessourcePeriodeNotation {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurRelationDocumentJoint {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurRelationLogisticienSalle {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurRelationMatieres {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurRelationModeleCoursFamille {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurRelationPanneauLumineuxRessource {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurRelationParenteCours {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurRelationProfesseurDiplome {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurRelationRessourcePartition {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurRelationRessources {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurRelationServicesNotation {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurRelationStageAvantageEnNature {
  static TNetXi* Instancier(TNetBase* netBase);
};

}  // namespace korvo
