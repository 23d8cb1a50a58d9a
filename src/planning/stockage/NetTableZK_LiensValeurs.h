// The stored link tables that carry values beside their links: a student's guardians (rank, mailing flags), grading
// links (roundings, coefficients and bonuses in the grade form), memberships with entry and exit dates, family
// classifications whose element lies in the table its genre names, programme links (below 8.0.4 without subject:
// the subject the programme held), memberships below 9.0.0 without dates. Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <array>
#include <cstdint>
#include <string>

#include "planning/schema/TableZK_RelationEleveServiceNotation.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RelationPeriodeNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationProgrammeRessource.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_RelationRessourceMatiere.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_RelationServiceNotationModuleNotation.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/stockage/NetTableLiens.h"

namespace korvo {

KORVO_RS(NetTableZK_LiensValeurs, PasDArrondi, "Pas d'arrondi");
KORVO_RS(NetTableZK_LiensValeurs, DemiPointSuperieur, "Demi point supérieur");
KORVO_RS(NetTableZK_LiensValeurs, PointSuperieur, "Point supérieur");
KORVO_RS(NetTableZK_LiensValeurs, DixiemePointSuperieur, "Dixième de point supérieur");
KORVO_RS(NetTableZK_LiensValeurs, DemiPointLePlusProche, "Demi point le plus proche");
KORVO_RS(NetTableZK_LiensValeurs, PointLePlusProche, "Point le plus proche");
KORVO_RS(NetTableZK_LiensValeurs, DixiemePointLePlusProche, "Dixième de point le plus proche");
KORVO_RS(NetTableZK_LiensValeurs, LienProgrammeSansMatiere,
         "Lien de programme d'identifiant %u sans matière (programme %u, ressource %u ; %s) : non lu");

// The SQL texts and numbers of the stored values: a rounding's label (empty past the enumeration); a coefficient
// word as (w >> 8) + (w & 255) / 100; a grade or bonus word likewise on its low 15 bits, negative with bit 15, 0 for
// the seven special words 0xFFF9 to 0xFFFF.
std::string TexteArrondi(uint8_t arrondi);
double DecimalCoefficient(uint16_t mot);
double DecimalNote(uint16_t mot);

struct TypeNetRelationEleveResponsable {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentResponsable = 0;
  uint32_t Niveau = 0;
  uint32_t IdentLienParente = 0;
  bool DestinataireBulletin = false;
  bool DestinataireCourrier = false;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationEleveResponsable, (),
                      (Ident, IdentEleve, IdentResponsable, Niveau, IdentLienParente, DestinataireBulletin,
                       DestinataireCourrier))

struct TypeNetRelationEleveServiceNotation {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentRelationPeriodeNotationService = 0;
  uint16_t Bonus = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationEleveServiceNotation, (),
                      (Ident, IdentEleve, IdentRelationPeriodeNotationService, Bonus))

struct TypeNetRelationFamille {
  uint32_t Ident = 0;
  uint32_t IdentElement = 0;
  uint8_t GenreFamille = GF_Matieres;
  uint32_t IdentFamille = 0;
  uint32_t IdentSousFamille = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationFamille, (), (Ident, IdentElement, GenreFamille, IdentFamille, IdentSousFamille))

struct TypeNetRelationPeriodeNotationModuleNotation {
  uint32_t Ident = 0;
  uint32_t IdentModuleNotation = 0;
  uint32_t IdentPeriodeNotation = 0;
  uint8_t ArrondiEleve = 0;
  uint8_t ArrondiGeneral = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationPeriodeNotationModuleNotation, (),
                      (Ident, IdentModuleNotation, IdentPeriodeNotation, ArrondiEleve, ArrondiGeneral))

struct TypeNetRelationPeriodeNotationServiceNotation {
  uint32_t Ident = 0;
  uint32_t IdentServiceNotation = 0;
  uint32_t IdentPeriodeNotation = 0;
  bool PeriodeActive = false;
  bool MoyenneParSousMatiere = false;
  bool AvecBonus = false;
  bool UniquementNotesSupA10 = false;
  uint16_t CoefficientService = 0;
  uint16_t CoefficientNoteBasse = 0;
  uint16_t CoefficientNoteHaute = 0;
  uint8_t Arrondi = 0;
  uint8_t ArrondiMoyClasseGroupe = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationPeriodeNotationServiceNotation, (),
                      (Ident, IdentServiceNotation, IdentPeriodeNotation, PeriodeActive, MoyenneParSousMatiere,
                       AvecBonus, UniquementNotesSupA10, CoefficientService, CoefficientNoteBasse, CoefficientNoteHaute,
                       Arrondi, ArrondiMoyClasseGroupe))

struct TypeNetRelationProgrammeRessource {
  uint32_t Ident = 0;
  uint32_t IdentProgramme = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentRessource = 0;
  uint32_t IdentRPR = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationProgrammeRessource, (),
                      (Ident, IdentProgramme, IdentMatiere, IdentRessource, IdentRPR))

struct TypeNetRelationProgrammeRessourceAvant8_0_4 {
  uint32_t Ident = 0;
  uint32_t IdentProgramme = 0;
  uint32_t IdentRessource = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationProgrammeRessourceAvant8_0_4, (), (Ident, IdentProgramme, IdentRessource))

struct TypeNetRelationRessourceEleve {
  uint32_t Ident = 0;
  uint8_t GenreRessource = 0;
  uint32_t IdentRessource = 0;
  uint32_t IdentEleve = 0;
  TDateTime DateEntree;
  TDateTime DateSortie;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationRessourceEleve, (),
                      (Ident, GenreRessource, IdentRessource, IdentEleve, DateEntree, DateSortie))

struct TypeNetRelationRessourceEleveAvant9_0_0 {
  uint32_t Ident = 0;
  uint8_t GenreRessource = 0;
  uint32_t IdentRessource = 0;
  uint32_t IdentEleve = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationRessourceEleveAvant9_0_0, (), (Ident, GenreRessource, IdentRessource, IdentEleve))

struct TypeNetRelationRessourceMatiere {
  uint32_t Ident = 0;
  uint8_t GenreRessource = 0;
  uint32_t IdentRessource = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentMatierePerso = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationRessourceMatiere, (),
                      (Ident, GenreRessource, IdentRessource, IdentMatiere, IdentMatierePerso))

struct TypeNetRelationRessourcePeriodeNotation {
  uint32_t Ident = 0;
  uint32_t IdentRessource = 0;
  uint32_t IdentPeriodeNotation = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
  bool EstCloture = false;
  bool EstClotureAuto = false;
  TDateTime DatePublicationReleve;
  TDateTime DatePublicationBulletin;
  uint16_t Coefficient = 0;
  uint8_t Arrondi = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationRessourcePeriodeNotation, (),
                      (Ident, IdentRessource, IdentPeriodeNotation, DateDebut, DateFin, EstCloture, EstClotureAuto,
                       DatePublicationReleve, DatePublicationBulletin, Coefficient, Arrondi))

struct TypeNetRelationRessourceServiceNotation {
  uint32_t Ident = 0;
  uint32_t IdentServiceNotation = 0;
  uint32_t IdentRessource = 0;
  bool EstCoordinateur = false;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationRessourceServiceNotation, (),
                      (Ident, IdentServiceNotation, IdentRessource, EstCoordinateur))

struct TypeNetRelationServiceNotationModuleNotation {
  uint32_t Ident = 0;
  uint32_t IdentServiceNotation = 0;
  uint32_t IdentModuleNotation = 0;
  uint32_t IdentServicePere = 0;
  uint32_t Ordre = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationServiceNotationModuleNotation, (),
                      (Ident, IdentServiceNotation, IdentModuleNotation, IdentServicePere, Ordre))

// An adapter of a link table with values: K links, a described SQL table; `Convertis` adds the conversions of the
// values that the records do not share by name and type.
#define KORVO_NET_LIENS_VALEURS(Nom, K, Convertis)                                                    \
  class TNet##Nom : public TNetTableLiens<Type##Nom, TypeNet##Nom, K> {                               \
    KORVO_CLASSE(TNet##Nom, TNetXi)                                                                   \
   public:                                                                                            \
    using TNetTableLiens::TNetTableLiens;                                                             \
    bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override; \
                                                                                                      \
   protected:                                                                                         \
    std::array<TLienStocke<Type##Nom, TypeNet##Nom>, K> Liens() override;                             \
    void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNet##Nom& net) override;  \
    Convertis(Nom)                                                                                    \
  };
#define KORVO_SANS_CONVERSION(Nom)
#define KORVO_CONVERSIONS(Nom)                                                                \
  void LireValeurs(const TypeNet##Nom& net, Type##Nom& a, TRef<IResultat>& erreurs) override; \
  void EcrireValeurs(const Type##Nom& a, TypeNet##Nom& net, TRef<IResultat>& erreurs) override;

KORVO_NET_LIENS_VALEURS(RelationEleveResponsable, 3, KORVO_SANS_CONVERSION)
KORVO_NET_LIENS_VALEURS(RelationEleveServiceNotation, 2, KORVO_SANS_CONVERSION)
KORVO_NET_LIENS_VALEURS(RelationFamille, 2, KORVO_CONVERSIONS)
KORVO_NET_LIENS_VALEURS(RelationPeriodeNotationModuleNotation, 2, KORVO_CONVERSIONS)
KORVO_NET_LIENS_VALEURS(RelationPeriodeNotationServiceNotation, 2, KORVO_CONVERSIONS)
KORVO_NET_LIENS_VALEURS(RelationProgrammeRessource, 3, KORVO_CONVERSIONS)
KORVO_NET_LIENS_VALEURS(RelationRessourceEleve, 2, KORVO_CONVERSIONS)
KORVO_NET_LIENS_VALEURS(RelationRessourceMatiere, 3, KORVO_CONVERSIONS)
KORVO_NET_LIENS_VALEURS(RelationRessourcePeriodeNotation, 2, KORVO_CONVERSIONS)
KORVO_NET_LIENS_VALEURS(RelationRessourceServiceNotation, 2, KORVO_SANS_CONVERSION)
KORVO_NET_LIENS_VALEURS(RelationServiceNotationModuleNotation, 3, KORVO_SANS_CONVERSION)
#undef KORVO_SANS_CONVERSION
#undef KORVO_CONVERSIONS
#undef KORVO_NET_LIENS_VALEURS

// A programme link always names its subject: one read without (stored so, or below 8.0.4 from a programme that held
// none) is not read, and is reported with its place in the file.
// Programme links below 8.0.4: the subject the programme held (handed over by the programme table's older layout),
// association 1.
class TNetRelationProgrammeRessourceAvant8_0_4
    : public TNetXiZKTypeAncien<TypeRelationProgrammeRessource, TypeNetRelationProgrammeRessourceAvant8_0_4> {
  KORVO_CLASSE(TNetRelationProgrammeRessourceAvant8_0_4, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetRelationProgrammeRessourceAvant8_0_4& net, TypeRelationProgrammeRessource& a,
                      TRef<IResultat>& erreurs) override;
};

// Memberships below 9.0.0: no dates (always).
class TNetRelationRessourceEleveAvant9_0_0
    : public TNetXiZKTypeAncien<TypeRelationRessourceEleve, TypeNetRelationRessourceEleveAvant9_0_0> {
  KORVO_CLASSE(TNetRelationRessourceEleveAvant9_0_0, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetRelationRessourceEleveAvant9_0_0& net, TypeRelationRessourceEleve& a,
                      TRef<IResultat>& erreurs) override;
};

#define KORVO_INSTANCIATEUR(Nom)                  \
  struct TInstanciateur##Nom {                    \
    static TNetXi* Instancier(TNetBase* netBase); \
  };
KORVO_INSTANCIATEUR(RelationEleveResponsable)
KORVO_INSTANCIATEUR(RelationEleveServiceNotation)
KORVO_INSTANCIATEUR(RelationFamille)
KORVO_INSTANCIATEUR(RelationPeriodeNotationModuleNotation)
KORVO_INSTANCIATEUR(RelationPeriodeNotationServiceNotation)
KORVO_INSTANCIATEUR(RelationProgrammeRessource)
KORVO_INSTANCIATEUR(RelationRessourceEleve)
KORVO_INSTANCIATEUR(RelationRessourceMatiere)
KORVO_INSTANCIATEUR(RelationRessourcePeriodeNotation)
KORVO_INSTANCIATEUR(RelationRessourceServiceNotation)
KORVO_INSTANCIATEUR(RelationServiceNotationModuleNotation)
#undef KORVO_INSTANCIATEUR

}  // namespace korvo
