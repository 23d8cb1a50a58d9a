// The stored room-booking requests ("DEMRESERVATION", five layouts: below 9.0.0 the requested course's history is
// made from the request, from 9.0.0 below 11.0.0 the request names its history), their history
// ("DEMRESHISTORIQUECOURS", its duration and place converted with the time grid), recipients
// ("DEMRESERVATIONDESTINATAIRE"; below 10.0.1 a user whose group is a recipient too is removed), history resources,
// course relations and initial rooms ("DEMRESERVATIONRESSOURCE"; below 9.0.0 the conversion of the requests of older
// bases, whose reasons the opening of the base reports). Main thread only.
#pragma once

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "Librairies/LibrairiesKorvo/DateHeure.h"
#include "bases/ConvertisseursNet.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/stockage/NetBaseClientServeurZK.h"
#include "planning/stockage/NetTableZK_AttributsRessource.h"
#include "planning/stockage/NetXiZK.h"

namespace korvo {

KORVO_RS(NetTableZK_DemandesReservation, AbandonCoursEgal,
         "Impossible de créer des demandes en attente avec un cours égal à 0");
KORVO_RS(NetTableZK_DemandesReservation, AbandonCoursEgale,
         "Impossible de créer des demandes en attente avec un cours égale à 0");
KORVO_RS(NetTableZK_DemandesReservation, AbandonRelation,
         "Impossible de créer des relation demandes en attente avec un cours égale à 0");
KORVO_RS(NetTableZK_DemandesReservation, AbandonHistorique,
         "On a créé un relationdemandereservationhistoriquecoursressource");
KORVO_RS(NetTableZK_DemandesReservation, ModuleModifie,
         "Le module des demandes de reservation de salle a été modifié, certaines demandes ne seront pas récupérées:");
KORVO_RS(NetTableZK_DemandesReservation, SansCours, "- \"en attente\" sans cours");
KORVO_RS(NetTableZK_DemandesReservation, PlusieursSalles, "- \"en attente\" avec plusieurs salles demandées");
KORVO_RS(NetTableZK_DemandesReservation, Conseil,
         "Nous vous conseillons de les traiter avec la version 2010 avant d'ouvrir la base avec la version 2011.");
KORVO_RS(NetTableZK_DemandesReservation, Confirmation,
         "Confirmez-vous l'ouverture de la base en supprimant les demandes concernées ?");

inline constexpr std::string_view kConvertisseurDroitsAccesDemande = "ConvDroitAccesDemandeReservationAvant10_0_1";

struct TypeNetDemandeReservation {
  uint32_t Ident = 0;
  uint32_t GenreDemandeur = 0;
  uint32_t IdentNumeroDemandeur = 0;
  TypeDomaine DomaineDemande;
  uint32_t Effectif = 0;
  uint32_t IdentSite = 0;
  uint32_t IdentPeriodeCalendrier = 0;
  uint32_t EtatLorsDemande = 0;
  TDateTime DateDemande;
  uint32_t EtatDemande = 0;
  TDateTime DateReponse;
  uint32_t IdentTraiteePar = 0;
  uint32_t IdentCours = 0;
  std::string CommentaireDemandeur;
  std::string MotifTransfert;
  uint32_t IdentTransfererPar = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetDemandeReservation, (),
                      (Ident, GenreDemandeur, IdentNumeroDemandeur, DomaineDemande, Effectif, IdentSite,
                       IdentPeriodeCalendrier, EtatLorsDemande, DateDemande, EtatDemande, DateReponse, IdentTraiteePar,
                       IdentCours, CommentaireDemandeur, MotifTransfert, IdentTransfererPar))

// The fields of the older layouts from the state on the request to the end of the comments.
#define KORVO_CHAMPS_DEMANDE_ETATS \
  uint32_t EtatLorsDemande = 0;    \
  TDateTime DateDemande;           \
  uint32_t EtatDemande = 0;        \
  TDateTime DateReponse;           \
  uint32_t IdentTraiteePar = 0;    \
  uint32_t IdentCours = 0;
#define KORVO_NOMS_DEMANDE_ETATS EtatLorsDemande, DateDemande, EtatDemande, DateReponse, IdentTraiteePar, IdentCours

struct TypeNetDemandeReservationAvant8_5_0 {
  uint32_t Ident = 0;
  uint32_t DureeDemande = 0;
  uint32_t IdentRessourceDemandeur = 0;
  TypeDomaine DomaineDemande;
  uint32_t IdentTypologie = 0;
  uint32_t IdentMatiere = 0;
  uint32_t Effectif = 0;
  uint32_t IdentSite = 0;
  uint32_t IdentCalendrier = 0;
  uint32_t PeriodeCalendrier = 0;
  uint32_t Place = 0;
  KORVO_CHAMPS_DEMANDE_ETATS
  std::string CommentaireDemandeur;
  std::string MotifTransfert;
  uint32_t IdentTransfererPar = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetDemandeReservationAvant8_5_0, (),
                      (Ident, DureeDemande, IdentRessourceDemandeur, DomaineDemande, IdentTypologie, IdentMatiere,
                       Effectif, IdentSite, IdentCalendrier, PeriodeCalendrier, Place, KORVO_NOMS_DEMANDE_ETATS,
                       CommentaireDemandeur, MotifTransfert, IdentTransfererPar))

struct TypeNetDemandeReservationAvant9_0_0 {
  uint32_t Ident = 0;
  uint32_t DureeDemande = 0;
  uint32_t GenreDemandeur = 0;
  uint32_t IdentNumeroDemandeur = 0;
  TypeDomaine DomaineDemande;
  uint32_t IdentTypologie = 0;
  uint32_t IdentMatiere = 0;
  uint32_t Effectif = 0;
  uint32_t IdentSite = 0;
  uint32_t IdentCalendrier = 0;
  uint32_t PeriodeCalendrier = 0;
  uint32_t Place = 0;
  KORVO_CHAMPS_DEMANDE_ETATS
  std::string CommentaireDemandeur;
  std::string MotifTransfert;
  uint32_t IdentTransfererPar = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetDemandeReservationAvant9_0_0, (),
                      (Ident, DureeDemande, GenreDemandeur, IdentNumeroDemandeur, DomaineDemande, IdentTypologie,
                       IdentMatiere, Effectif, IdentSite, IdentCalendrier, PeriodeCalendrier, Place,
                       KORVO_NOMS_DEMANDE_ETATS, CommentaireDemandeur, MotifTransfert, IdentTransfererPar))

struct TypeNetDemandeReservationAvant10_0_0 {
  uint32_t Ident = 0;
  uint32_t DureeDemande = 0;
  uint32_t GenreDemandeur = 0;
  uint32_t IdentNumeroDemandeur = 0;
  TypeDomaine DomaineDemande;
  uint32_t IdentTypologie = 0;
  uint32_t IdentMatiere = 0;
  uint32_t Effectif = 0;
  uint32_t IdentSite = 0;
  uint32_t IdentCalendrier = 0;
  uint32_t PeriodeCalendrier = 0;
  KORVO_CHAMPS_DEMANDE_ETATS
  uint32_t IdentRelationCours = 0;
  std::string CommentaireDemandeur;
  std::string MotifTransfert;
  uint32_t IdentTransfererPar = 0;
  uint32_t IdentHistoriqueCours = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetDemandeReservationAvant10_0_0, (),
                      (Ident, DureeDemande, GenreDemandeur, IdentNumeroDemandeur, DomaineDemande, IdentTypologie,
                       IdentMatiere, Effectif, IdentSite, IdentCalendrier, PeriodeCalendrier, KORVO_NOMS_DEMANDE_ETATS,
                       IdentRelationCours, CommentaireDemandeur, MotifTransfert, IdentTransfererPar,
                       IdentHistoriqueCours))

struct TypeNetDemandeReservationAvant11_0_0 {
  uint32_t Ident = 0;
  uint32_t GenreDemandeur = 0;
  uint32_t IdentNumeroDemandeur = 0;
  TypeDomaine DomaineDemande;
  uint32_t Effectif = 0;
  uint32_t IdentSite = 0;
  uint32_t IdentCalendrier = 0;
  uint32_t PeriodeCalendrier = 0;
  KORVO_CHAMPS_DEMANDE_ETATS
  std::string CommentaireDemandeur;
  std::string MotifTransfert;
  uint32_t IdentTransfererPar = 0;
  uint32_t IdentHistoriqueCours = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetDemandeReservationAvant11_0_0, (),
                      (Ident, GenreDemandeur, IdentNumeroDemandeur, DomaineDemande, Effectif, IdentSite,
                       IdentCalendrier, PeriodeCalendrier, KORVO_NOMS_DEMANDE_ETATS, CommentaireDemandeur,
                       MotifTransfert, IdentTransfererPar, IdentHistoriqueCours))
#undef KORVO_CHAMPS_DEMANDE_ETATS
#undef KORVO_NOMS_DEMANDE_ETATS

struct TypeNetDemandeReservationHistoriqueCours {
  uint32_t Ident = 0;
  uint32_t IdentNumeroDemande = 0;
  int32_t DureeDemande = 0;
  uint32_t IdentTypologie = 0;
  uint32_t IdentMatiere = 0;
  int32_t Place = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetDemandeReservationHistoriqueCours, (),
                      (Ident, IdentNumeroDemande, DureeDemande, IdentTypologie, IdentMatiere, Place))
struct TypeNetDemandeReservationHistoriqueCoursAvant11_0_0 {
  uint32_t Ident = 0;
  int32_t DureeDemande = 0;
  uint32_t IdentTypologie = 0;
  uint32_t IdentMatiere = 0;
  int32_t Place = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetDemandeReservationHistoriqueCoursAvant11_0_0, (),
                      (Ident, DureeDemande, IdentTypologie, IdentMatiere, Place))

struct TypeNetRelationDemandeReservationDestinataire {
  uint32_t Ident = 0;
  uint32_t IdentDemandeReservation = 0;
  TypeNetAdministre NetDestinataire;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationDemandeReservationDestinataire, (),
                      (Ident, IdentDemandeReservation, NetDestinataire))

struct TypeNetRelationDemandeReservationHistoriqueCoursRessource {
  uint32_t Ident = 0;
  uint32_t IdentDemandeReservationHistoriqueCours = 0;
  uint32_t IdentRessource = 0;
  TypeDomaine DomaineRessource;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationDemandeReservationHistoriqueCoursRessource, (),
                      (Ident, IdentDemandeReservationHistoriqueCours, IdentRessource, DomaineRessource))

struct TypeNetRelationDemandeReservationRelationCours {
  uint32_t Ident = 0;
  uint32_t IdentDemandeReservation = 0;
  uint32_t IdentRelationCours = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationDemandeReservationRelationCours, (),
                      (Ident, IdentDemandeReservation, IdentRelationCours))

// Both layouts of the initial rooms; the weeks are read by the older conversion only.
struct TypeNetRelationDemandeReservationSalleInitiale {
  uint32_t Ident = 0;
  uint32_t IdentDemandeReservation = 0;
  uint32_t IdentRessource = 0;
  TypeDomaine DomaineRessource;
  uint8_t EtatRessourceDemande = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNetRelationDemandeReservationSalleInitiale, (),
                      (Ident, IdentDemandeReservation, IdentRessource, DomaineRessource, EtatRessourceDemande))

// ---- The conversion of the requests of bases below 9.0.0 ----

enum TypeConvertionDemandeReservationAvant900 : uint8_t {
  calDemandeAvecPasDeCoursAssocieAvant900,
  calDemandeAvecPlusieurSalleAvant900
};

// Why requests of a base below 9.0.0 are not read, and the question asked before the base opens.
class TConvertionDemandeReservationAvant900 : public TObjetInterfacable,
                                              public virtual IConvertisseurDemandeReservationAvant900 {
  KORVO_CLASSE(TConvertionDemandeReservationAvant900, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IConvertisseurDemandeReservationAvant900)
 public:
  TConvertionDemandeReservationAvant900() : TObjetInterfacable(true) {}
  // An ordinal above 7 is ignored.
  void AddRaison(uint8_t raison) {
    if (raison <= 7) FRaisons = static_cast<uint8_t>(FRaisons | (1u << raison));
  }
  // Empty without reason.
  std::string GetString() const;
  bool AvecRaisons() override { return FRaisons != 0; }
  std::string Rapport() override { return GetString(); }

 private:
  uint8_t FRaisons = 0;
};

// ---- Post-read actions of the requests ----

// Below 9.0.0: the history of a treated request made from what it asked for.
class TActionPostLectureCreationHistoriqueCours : public TActionPostLectureArticleZK {
 public:
  using TActionPostLectureArticleZK::TActionPostLectureArticleZK;
  void Init() override;
  void SetInfos(int32_t dureeDemande, uint32_t identMatiere, int32_t place, uint32_t identTypologie);

 protected:
  [[nodiscard]] TRef<IResultat> Executer(uint32_t numero) override;

 private:
  int32_t FDureeDemande = 0;
  uint32_t FIdentMatiere = 0;
  uint32_t FIdentTypologie = 0;
  int32_t FPlace = 0;
};

// From 9.0.0 below 11.0.0: the history the request names is linked to it.
class TActionPostLectureMAJHistoriqueCours : public TActionPostLectureArticleZK {
 public:
  using TActionPostLectureArticleZK::TActionPostLectureArticleZK;
  void Init() override;
  void SetInfos(uint32_t identHistoriqueCours);

 protected:
  [[nodiscard]] TRef<IResultat> Executer(uint32_t numero) override;

 private:
  uint32_t FIdentHistoriqueCours = 0;
};

// ---- Requests ----

class TNetDemandeReservation : public TNetXiZKType<TypeDemandeReservation, TypeNetDemandeReservation> {
  KORVO_CLASSE(TNetDemandeReservation, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetDemandeReservation& net, TypeDemandeReservation& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeDemandeReservation& article, TypeNetDemandeReservation& net,
                      TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs, const TypeNetDemandeReservation& net) override;
};

// An older layout of the requests: the period found from its calendar and rank, the history made (below 9.0.0,
// action `A` TActionPostLectureCreationHistoriqueCours) or linked (from 9.0.0, TActionPostLectureMAJHistoriqueCours).
template <class N, class A>
class TNetDemandeReservationAncienne : public TNetXiZKTypeAncien<TypeDemandeReservation, N> {
 public:
  using TNetXiZKTypeAncien<TypeDemandeReservation, N>::TNetXiZKTypeAncien;
  void SetAction(A* action) { FAction = action; }

 protected:
  void NetVersArticle(const N& net, TypeDemandeReservation& article, TRef<IResultat>& erreurs) override;

 private:
  A* FAction = nullptr;
};
#define KORVO_DEMANDE_ANCIENNE(Classe, N, A)                              \
  class Classe : public TNetDemandeReservationAncienne<N, A> {            \
    KORVO_CLASSE(Classe, TNetXi)                                          \
   public:                                                                \
    using TNetDemandeReservationAncienne::TNetDemandeReservationAncienne; \
  };
KORVO_DEMANDE_ANCIENNE(TNetDemandeReservationAvant8_5_0, TypeNetDemandeReservationAvant8_5_0,
                       TActionPostLectureCreationHistoriqueCours)
KORVO_DEMANDE_ANCIENNE(TNetDemandeReservationAvant9_0_0, TypeNetDemandeReservationAvant9_0_0,
                       TActionPostLectureCreationHistoriqueCours)
KORVO_DEMANDE_ANCIENNE(TNetDemandeReservationAvant10_0_0, TypeNetDemandeReservationAvant10_0_0,
                       TActionPostLectureMAJHistoriqueCours)
KORVO_DEMANDE_ANCIENNE(TNetDemandeReservationAvant11_0_0, TypeNetDemandeReservationAvant11_0_0,
                       TActionPostLectureMAJHistoriqueCours)
#undef KORVO_DEMANDE_ANCIENNE

// ---- History ----

// Either layout; after each conversion the duration and the place follow a time-grid conversion in progress.
template <class N>
class TNetDemandeReservationHistoriqueCours_Base : public TNetXiZKType<TypeDemandeReservationHistoriqueCours, N> {
 public:
  using TNetXiZKType<TypeDemandeReservationHistoriqueCours, N>::TNetXiZKType;

 protected:
  void NetVersArticle(const N& net, TypeDemandeReservationHistoriqueCours& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeDemandeReservationHistoriqueCours& article, N& net, TRef<IResultat>& erreurs) override;
};
class TNetDemandeReservationHistoriqueCours
    : public TNetDemandeReservationHistoriqueCours_Base<TypeNetDemandeReservationHistoriqueCours> {
  KORVO_CLASSE(TNetDemandeReservationHistoriqueCours, TNetXi)
 public:
  using TNetDemandeReservationHistoriqueCours_Base::TNetDemandeReservationHistoriqueCours_Base;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;
};
class TNetDemandeReservationHistoriqueCoursAvant11_0_0
    : public TNetDemandeReservationHistoriqueCours_Base<TypeNetDemandeReservationHistoriqueCoursAvant11_0_0> {
  KORVO_CLASSE(TNetDemandeReservationHistoriqueCoursAvant11_0_0, TNetXi)
 public:
  using TNetDemandeReservationHistoriqueCours_Base::TNetDemandeReservationHistoriqueCours_Base;
};

// The history's time-grid step: the duration scaled to the current places per hour, the place converted (-1 when
// it does not fit). Nothing without a conversion in progress.
void ConvertirHistoriqueSelonGrille(TBaseXiZK* base, TypeDemandeReservationHistoriqueCours& historique);

// ---- Recipients ----

class TNetRelationDemandeReservationDestinataire
    : public TNetXiZKType<TypeRelationDemandeReservationDestinataire, TypeNetRelationDemandeReservationDestinataire> {
  KORVO_CLASSE(TNetRelationDemandeReservationDestinataire, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;
  void InscrireConvertisseurs(TDictionnaireConvertisseurs& dictionnaire) override;

 protected:
  void NetVersArticle(const TypeNetRelationDemandeReservationDestinataire& net,
                      TypeRelationDemandeReservationDestinataire& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeRelationDemandeReservationDestinataire& article,
                      TypeNetRelationDemandeReservationDestinataire& net, TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs,
                           const TypeNetRelationDemandeReservationDestinataire& net) override;
};

// Bases below 10.0.1, once read: a user who is a recipient of a request that his group is a recipient of too
// stops being one in his own right.
class TConvertisseurDroitsAccesDemandeAvant10_0_1 : public TObjetInterfacable,
                                                    public virtual IConvertisseurPostLecture {
  KORVO_CLASSE(TConvertisseurDroitsAccesDemandeAvant10_0_1, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IConvertisseurPostLecture)
 public:
  explicit TConvertisseurDroitsAccesDemandeAvant10_0_1(TBaseXiZK* baseXiZK)
      : TObjetInterfacable(true), FBaseXiZK(baseXiZK) {}
  [[nodiscard]] TRef<IResultat> TraiterPostLecture() override;

 private:
  TBaseXiZK* FBaseXiZK;
};

// ---- History resources, course relations ----

class TNetRelationDemandeReservationHistoriqueCoursRessource
    : public TNetXiZKType<TypeRelationDemandeReservationHistoriqueCoursRessource,
                          TypeNetRelationDemandeReservationHistoriqueCoursRessource> {
  KORVO_CLASSE(TNetRelationDemandeReservationHistoriqueCoursRessource, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  // The history column's name is not its field's.
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs,
                           const TypeNetRelationDemandeReservationHistoriqueCoursRessource& net) override;
  void NetVersArticle(const TypeNetRelationDemandeReservationHistoriqueCoursRessource& net,
                      TypeRelationDemandeReservationHistoriqueCoursRessource& article,
                      TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeRelationDemandeReservationHistoriqueCoursRessource& article,
                      TypeNetRelationDemandeReservationHistoriqueCoursRessource& net,
                      TRef<IResultat>& erreurs) override;
};

class TNetRelationDemandeReservationRelationCours
    : public TNetXiZKType<TypeRelationDemandeReservationRelationCours, TypeNetRelationDemandeReservationRelationCours> {
  KORVO_CLASSE(TNetRelationDemandeReservationRelationCours, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetRelationDemandeReservationRelationCours& net,
                      TypeRelationDemandeReservationRelationCours& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeRelationDemandeReservationRelationCours& article,
                      TypeNetRelationDemandeReservationRelationCours& net, TRef<IResultat>& erreurs) override;
};

// ---- Initial rooms ----

class TNetRelationDemandeReservationSalleInitiale
    : public TNetXiZKType<TypeRelationDemandeReservationSalleInitiale, TypeNetRelationDemandeReservationSalleInitiale> {
  KORVO_CLASSE(TNetRelationDemandeReservationSalleInitiale, TNetXi)
 public:
  using TNetXiZKType::TNetXiZKType;
  bool DecrireStructureSQL(const TDictionnaireStructures& tables, TStructureTable& table) override;

 protected:
  void NetVersArticle(const TypeNetRelationDemandeReservationSalleInitiale& net,
                      TypeRelationDemandeReservationSalleInitiale& article, TRef<IResultat>& erreurs) override;
  void ArticleVersNet(const TypeRelationDemandeReservationSalleInitiale& article,
                      TypeNetRelationDemandeReservationSalleInitiale& net, TRef<IResultat>& erreurs) override;
  void RemplirLigneSQLType(TDictionnaireStructureChamp& champs,
                           const TypeNetRelationDemandeReservationSalleInitiale& net) override;
};

// Below 9.0.0: a room asked for by a waiting request (one only) stays an initial room; a room already given, or
// another resource, becomes a resource of the history of a treated request; the rest is dropped with its reason.
class TNetRelationDemandeReservationSalleInitialeAvant9_0_0
    : public TNetXiZKTypeAncien<TypeRelationDemandeReservationSalleInitiale,
                                TypeNetRelationDemandeReservationSalleInitiale> {
  KORVO_CLASSE(TNetRelationDemandeReservationSalleInitialeAvant9_0_0, TNetXi)
 public:
  using TNetXiZKTypeAncien::TNetXiZKTypeAncien;
  void InscrireConvertisseurs(TDictionnaireConvertisseurs& dictionnaire) override;

 protected:
  void NetVersArticle(const TypeNetRelationDemandeReservationSalleInitiale& net,
                      TypeRelationDemandeReservationSalleInitiale& article, TRef<IResultat>& erreurs) override;

 private:
  void Abandonner(TRef<IResultat>& erreurs, const TChaineRessource& motif, int raison);
};

struct TInstanciateurDemandeReservation {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurDemandeReservationHistoriqueCours {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurRelationDemandeReservationDestinataire {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurRelationDemandeReservationHistoriqueCoursRessource {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurRelationDemandeReservationRelationCours {
  static TNetXi* Instancier(TNetBase* netBase);
};
struct TInstanciateurRelationDemandeReservationSalleInitiale {
  static TNetXi* Instancier(TNetBase* netBase);
};

}  // namespace korvo
