// The stored grading tables (all from 11.0.0): grading calendars and periods (below 11.0.4 without abbreviation,
// derived from the label), homework, grading modules, students' grades and appraisals; grades and coefficients kept
// in their word forms, decimals in SQL rows; report-card templates (below 11.0.2 without appraisals' label) and
// transcript templates, each table with a default "Standard" one. Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_MaquetteBulletin.h"
#include "planning/schema/TableZK_MaquetteReleve.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/stockage/NetTableZK_Notation_Genere.h"
#include "planning/stockage/NetXiZK.h"

namespace korvo {

KORVO_RS(NetTableZK_Notation, Standard, "Standard");
KORVO_RS(NetTableZK_Notation, Appreciations, "Appréciations");

struct TypeNetPeriodeNotationAvant11_0_4 {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t IdentCalendrierNotation = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
  uint32_t IdentProprietaire = 0;
  TColor Couleur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetPeriodeNotationAvant11_0_4, (),
                      (Ident, Libelle, IdentCalendrierNotation, DateDebut, DateFin, IdentProprietaire, Couleur))
struct TypeNetPeriodeNotation : TypeNetPeriodeNotationAvant11_0_4 {
  std::string Abrev;
};
BOOST_DESCRIBE_STRUCT(TypeNetPeriodeNotation, (TypeNetPeriodeNotationAvant11_0_4), (Abrev))

// The text before the genre, unlike the memory record.
struct TypeNetAppreciation {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  std::string Intitule;
  uint8_t GenreAppreciation = GAppr_GeneraleBulletin;
  uint32_t IdentRelationPeriodeNotationServiceNotation = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetAppreciation, (),
                      (Ident, IdentEleve, Intitule, GenreAppreciation, IdentRelationPeriodeNotationServiceNotation))

// The fields of the report templates up to the particular mention's label, and those from the signatory on.
#define KORVO_CHAMPS_MAQUETTE_DEBUT                \
  uint32_t Ident = 0;                              \
  std::string Libelle;                             \
  bool EstParDefaut = false;                       \
  std::string Titre;                               \
  uint32_t OptionEnteteEtablissement = 0;          \
  std::string NomEntete;                           \
  uint32_t IdentEntete = 0;                        \
  uint8_t OptionsAffichageEleve = 0;               \
  uint8_t OptionsAffichageDestinataire = 0;        \
  uint8_t OptionsAffichageMentionParticuliere = 0; \
  std::string LibelleMention;
#define KORVO_CHAMPS_MAQUETTE_FIN                \
  uint8_t OptionsAffichageQuelsServices = 0;     \
  uint8_t OptionsAffichageQuelsSousServices = 0; \
  uint8_t OptionsAffichageVieScolaire = 0;       \
  bool AvecSignataire = false;                   \
  std::string NomSignataire;                     \
  uint32_t IdentSignature = 0;
#define KORVO_NOMS_MAQUETTE_DEBUT                                                                                \
  Ident, Libelle, EstParDefaut, Titre, OptionEnteteEtablissement, NomEntete, IdentEntete, OptionsAffichageEleve, \
      OptionsAffichageDestinataire, OptionsAffichageMentionParticuliere, LibelleMention
#define KORVO_NOMS_MAQUETTE_FIN                                                                                  \
  OptionsAffichageQuelsServices, OptionsAffichageQuelsSousServices, OptionsAffichageVieScolaire, AvecSignataire, \
      NomSignataire, IdentSignature
struct TypeNetMaquetteBulletin {
  KORVO_CHAMPS_MAQUETTE_DEBUT
  std::string LibelleAppreciation;
  uint16_t OptionsAffichageServiceEtMoyenne = 0;
  KORVO_CHAMPS_MAQUETTE_FIN
};
BOOST_DESCRIBE_STRUCT(TypeNetMaquetteBulletin, (),
                      (KORVO_NOMS_MAQUETTE_DEBUT, LibelleAppreciation, OptionsAffichageServiceEtMoyenne,
                       KORVO_NOMS_MAQUETTE_FIN))
struct TypeNetMaquetteBulletinAvant11_0_2 {
  KORVO_CHAMPS_MAQUETTE_DEBUT
  uint16_t OptionsAffichageServiceEtMoyenne = 0;
  KORVO_CHAMPS_MAQUETTE_FIN
};
BOOST_DESCRIBE_STRUCT(TypeNetMaquetteBulletinAvant11_0_2, (),
                      (KORVO_NOMS_MAQUETTE_DEBUT, OptionsAffichageServiceEtMoyenne, KORVO_NOMS_MAQUETTE_FIN))
struct TypeNetMaquetteReleve {
  KORVO_CHAMPS_MAQUETTE_DEBUT
  uint8_t OptionsAffichageDevoirs = 0;
  KORVO_CHAMPS_MAQUETTE_FIN
};
BOOST_DESCRIBE_STRUCT(TypeNetMaquetteReleve, (),
                      (KORVO_NOMS_MAQUETTE_DEBUT, OptionsAffichageDevoirs, KORVO_NOMS_MAQUETTE_FIN))
#undef KORVO_CHAMPS_MAQUETTE_DEBUT
#undef KORVO_CHAMPS_MAQUETTE_FIN
#undef KORVO_NOMS_MAQUETTE_DEBUT
#undef KORVO_NOMS_MAQUETTE_FIN

#define KORVO_NET_NOTATION(Nom, N)                                                                    \
  class TNet##Nom : public TNetXiZKType<Type##Nom, N> {                                               \
    KORVO_CLASSE(TNet##Nom, TNetXi)                                                                   \
   public:                                                                                            \
    using TNetXiZKType::TNetXiZKType;                                                                 \
    bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override; \
                                                                                                      \
   protected:                                                                                         \
    void NetVersArticle(const N& net, Type##Nom& article, TRef<IResultat>& erreurs) override;         \
    void ArticleVersNet(const Type##Nom& article, N& net, TRef<IResultat>& erreurs) override;         \
    void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const N& net) override;             \
  };                                                                                                  \
  struct TInstanciateur##Nom {                                                                        \
    static TNetXi* Instancier(TNetBase* netBase);                                                     \
  };
KORVO_NET_NOTATION(PeriodeNotation, TypeNetPeriodeNotation)
KORVO_NET_NOTATION(Appreciation, TypeNetAppreciation)
KORVO_NET_NOTATION(MaquetteBulletin, TypeNetMaquetteBulletin)
KORVO_NET_NOTATION(MaquetteReleve, TypeNetMaquetteReleve)
#undef KORVO_NET_NOTATION

// Periods below 11.0.4: the abbreviation derived from the label ("Trimestre 2" gives "T2").
class TNetPeriodeNotationAvant11_0_4
    : public TNetXiZKTypeAncien<TypePeriodeNotation, TypeNetPeriodeNotationAvant11_0_4> {
  KORVO_CLASSE(TNetPeriodeNotationAvant11_0_4, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetPeriodeNotationAvant11_0_4& net, TypePeriodeNotation& article,
                      TRef<IResultat>& erreurs) override;
};

// Report cards below 11.0.2: the appraisals shown (bit 12) under the label "Appréciations".
class TNetMaquetteBulletinAvant11_0_2
    : public TNetXiZKTypeAncien<TypeMaquetteBulletin, TypeNetMaquetteBulletinAvant11_0_2> {
  KORVO_CLASSE(TNetMaquetteBulletinAvant11_0_2, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;

 protected:
  void NetVersArticle(const TypeNetMaquetteBulletinAvant11_0_2& net, TypeMaquetteBulletin& article,
                      TRef<IResultat>& erreurs) override;
};

// A template table without default template (creation forbidden or not) gets "Standard", made the default one.
template <class X>
class TGestionnaireArticlesInitiauxMaquette : public TGestionnaireArticlesInitiauxZK {
 public:
  TGestionnaireArticlesInitiauxMaquette(TBaseXiZK* base, X* table)
      : TGestionnaireArticlesInitiauxZK(base), FTable(table) {}
  void VerifierArticlesParDefaut(bool creationInterdite) override;

 private:
  X* FTable;
};

// An empty period table (creation allowed): the example calendars and periods of the grading-calendar service.
class TGestionnaireArticlesInitiauxPeriodeNotation : public TGestionnaireArticlesInitiauxZK {
  KORVO_CLASSE(TGestionnaireArticlesInitiauxPeriodeNotation, TGestionnaireArticlesInitiauxZK)
 public:
  using TGestionnaireArticlesInitiauxZK::TGestionnaireArticlesInitiauxZK;
  void AjouterArticlesInitiaux(uint32_t nombreAvant) override;
};

}  // namespace korvo
