#include "planning/entites/ImplServiceZK_PeriodeNotation.h"

#include <algorithm>
#include <tuple>

#include "bases/NetResultat.h"
#include "bases/SerialisateurNumeroArticle.h"
#include "planning/entites/ServiceZK_CalendrierNotation.h"
#include "planning/entites/ServiceZK_ModuleNotation.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesNotation.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_CalendrierNotation.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_ModuleNotation.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_RelationFamille.h"
#include "planning/schema/TableZK_RelationPeriodeNotationModuleNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ServiceZK_Famille.h"
#include "planning/services/ServicesVoisinsParametresTemps.h"
#include "tables/ExceptionsClientServeur.h"

namespace korvo {

void TServicePeriodeNotation::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TBaseXiZK& b = *BaseZK();
  TXiPeriodeNotation* xi = b.XiPeriodeNotation;
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServicePeriodeNotation>();
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCalendrierNotation", b.XiCalendrierNotation);
  DeclarerParametreNumeroArticle(info.get(), "Creer", "ANumeroCree", xi);
  for (const char* m : {"ModifierLibelle",
                        "ModifierDateDebut",
                        "ModifierDateFin",
                        "ModifierAbreviation",
                        "ModifierProprio",
                        "AjouterRessource",
                        "EnleverRessource",
                        "ModifierDateDebutDeRessource",
                        "ModifierDateDebutDeRessources",
                        "ModifierDateFinDeRessource",
                        "ModifierDateFinDeRessources",
                        "ModifierDatePublicationReleveDeRessource",
                        "ModifierDatePublicationReleveDeRessources",
                        "ModifierDatePublicationBulletinDeRessource",
                        "ModifierDatePublicationBulletinDeRessources",
                        "ModifierCoefficientDeRessource",
                        "ModifierCoefficientDeRessources",
                        "ModifierArrondiDeRessource",
                        "ModifierClotureDeRessource",
                        "ModifierClotureDeRessources",
                        "ModifierCouleur",
                        "Supprimer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroPeriodeNotation", xi);
  for (const char* m : {"ModifierProprio", "ModifierProprioTableau"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroCopieUtilisateur", b.XiCopieUtilisateur);
  DeclarerParametreNumeroArticle(info.get(), "ModifierProprioTableau", "ATableauPeriodesNotation.Elements", xi);
  DeclarerParametreNumeroArticle(info.get(), "ModifierCouleurTableau", "ATableauPeriodesNotation.Elements", xi);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauPeriodes.Elements", xi);
  for (const char* m : {"AjouterRessourcesTableau", "EnleverRessourcesTableau"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumerosPeriodesNotation.Elements", xi);
  for (const char* m :
       {"AjouterRessource", "EnleverRessource", "ModifierDateDebutDeRessource", "ModifierDateFinDeRessource",
        "ModifierDatePublicationReleveDeRessource", "ModifierDatePublicationBulletinDeRessource",
        "ModifierCoefficientDeRessource", "ModifierArrondiDeRessource", "ModifierClotureDeRessource"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroRessource", b.XiRessource);
  for (const char* m : {"AjouterRessourcesTableau", "EnleverRessourcesTableau", "ModifierDateDebutDeRessources",
                        "ModifierDateFinDeRessources", "ModifierDatePublicationReleveDeRessources",
                        "ModifierDatePublicationBulletinDeRessources", "ModifierCoefficientDeRessources",
                        "ModifierClotureDeRessources"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumerosRessources.Elements", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "AjouterRessource", "ANumeroCree", b.XiRelationRessourcePeriodeNotation);
  RecenserProxyEntite<IServicePeriodeNotation>(this);
}

TRequetesNotation& TServicePeriodeNotation::Requetes() {
  TRequetesZK* requetes = RequetesZK(*BaseZK());
  if (!requetes || !requetes->Notation) throw Exception("Requêtes de la base absentes");
  return *requetes->Notation;
}

TDateTime TServicePeriodeNotation::Aujourdhui() const { return DatePart(FHorloge ? FHorloge() : Maintenant()); }

void TServicePeriodeNotation::EtapeCloture(uint32_t ARelation) {
  TBaseXiZK& b = *BaseZK();
  const TypeRelationRessourcePeriodeNotation& lue = *b.XiRelationRessourcePeriodeNotation->Contenu(ARelation);
  if (!lue.EstClotureAuto || lue.EstCloture) return;
  // The relation's own end, else its period's (what GetDateFin reads, without looking the relation up again).
  const TDateTime fin =
      lue.DateFin != TDateTime() ? lue.DateFin : b.XiPeriodeNotation->GetDateFin(lue.NumeroPeriodeNotation);
  if (fin == TDateTime() || DatePart(fin) >= Aujourdhui()) return;
  TypeRelationRessourcePeriodeNotation r = lue;
  r.EstCloture = true;
  b.XiRelationRessourcePeriodeNotation->ModifierArticle(ARelation, r);
}

void TServicePeriodeNotation::EtapeArmement(uint32_t ARelation) {
  TXiRelationRessourcePeriodeNotation& xi = *BaseZK()->XiRelationRessourcePeriodeNotation;
  TypeRelationRessourcePeriodeNotation r = *xi.Contenu(ARelation);
  const TDateTime fin = xi.GetDateFin(r.NumeroRessource, r.NumeroPeriodeNotation);
  if (DatePart(fin) <= Aujourdhui() || r.EstClotureAuto) return;
  r.EstClotureAuto = true;
  xi.ModifierArticle(ARelation, r);
}

// --- Periods ---

void TServicePeriodeNotation::Creer(const std::string& ALibelle, uint32_t ANumeroCalendrierNotation,
                                    TDateTime ADateDebut, TDateTime ADateFin, uint32_t& ANumeroCree) {
  VerifierAppelant(&DroitModifierPeriodesNotation);
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    TypePeriodeNotation p;
    b.XiPeriodeNotation->InitialiserArticle(p);
    p.Libelle = ALibelle;
    p.NumeroCalendrierNotation = ANumeroCalendrierNotation;
    p.DateDebut = ADateDebut;
    p.DateFin = ADateFin;
    p.Abrev = TXiPeriodeNotation::AbreviationParDefaut(ALibelle);
    const uint32_t cree = b.XiPeriodeNotation->CreerArticle(p);
    if (!Requetes().ComparerPeriodeNotation(cree, ADateFin, ADateDebut))
      DeclencherResultat<TResultatBaseModificationImpossible>();
    if (ANumeroCalendrierNotation != 0) {
      // The calendar's first period hands its classes, modules and services down.
      const std::vector<uint32_t> periodes =
          b.XiPeriodeNotation->ChercherParNumeroCalendrierNotation(ANumeroCalendrierNotation);
      const uint32_t premiere = *std::min_element(periodes.begin(), periodes.end());
      if (premiere != cree) {
        const std::vector<uint32_t> classes = b.XiRelationRessourcePeriodeNotation->ListeRessourcesDePeriode(premiere);
        if (!classes.empty())
          std::ignore = AjouterRessourcesTableau({cree}, classes, ADateDebut, ADateFin, OOT_ContinuerSiErreur);
        uint32_t lien = 0;
        for (uint32_t m : b.XiRelationPeriodeNotationModuleNotation->ListeModulesDePeriode(premiere))
          ServiceModuleNotation(b)->AjouterPeriodeNotation(m, cree, lien);
        for (uint32_t s : b.XiRelationPeriodeNotationServiceNotation->ListeServicesDePeriode(premiere))
          ServiceServiceNotation(b)->AjouterPeriodeNotation(s, cree, lien);
      }
    }
    ANumeroCree = cree;
  });
}

void TServicePeriodeNotation::ModifierLibelle(uint32_t ANumeroPeriodeNotation, const std::string& ALibelle) {
  VerifierAppelant(&DroitModifierPeriodesNotation);
  ModifierChampArticle(*BaseZK()->XiPeriodeNotation, ANumeroPeriodeNotation, &TypePeriodeNotation::Libelle, ALibelle);
}

void TServicePeriodeNotation::ModifierAbreviation(uint32_t ANumeroPeriodeNotation, const std::string& AAbreviation) {
  VerifierAppelant(&DroitModifierPeriodesNotation);
  ModifierChampArticle(*BaseZK()->XiPeriodeNotation, ANumeroPeriodeNotation, &TypePeriodeNotation::Abrev, AAbreviation);
}

void TServicePeriodeNotation::ModifierCouleur(uint32_t ANumeroPeriodeNotation, TColor ACouleur) {
  VerifierAppelant(&DroitModifierPeriodesNotation);
  ModifierChampArticle(*BaseZK()->XiPeriodeNotation, ANumeroPeriodeNotation, &TypePeriodeNotation::Couleur, ACouleur);
}

void TServicePeriodeNotation::ModifierProprio(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroCopieUtilisateur) {
  VerifierAppelant(&DroitModifierPeriodesNotation);
  TBaseXiZK& b = *BaseZK();
  b.XiCopieUtilisateur->VerifierArticle(ANumeroCopieUtilisateur, true);
  ModifierChampArticle(*b.XiPeriodeNotation, ANumeroPeriodeNotation, &TypePeriodeNotation::Proprietaire,
                       ANumeroCopieUtilisateur);
}

void TServicePeriodeNotation::ModifierDateDebut(uint32_t ANumeroPeriodeNotation, TDateTime ADateDebut) {
  VerifierAppelant(&DroitModifierPeriodesNotation);
  TXiPeriodeNotation& xi = *BaseZK()->XiPeriodeNotation;
  VerifierModificationAutorisee(&xi, ANumeroPeriodeNotation);
  TypePeriodeNotation p;
  xi.LireArticleExistant(ANumeroPeriodeNotation, p);
  if (!Requetes().ComparerPeriodeNotation(ANumeroPeriodeNotation, p.DateFin, ADateDebut))
    DeclencherResultat<TResultatBaseModificationImpossible>();
  p.DateDebut = ADateDebut;
  xi.ModifierArticle(ANumeroPeriodeNotation, p);
}

void TServicePeriodeNotation::ModifierDateFin(uint32_t ANumeroPeriodeNotation, TDateTime ADateFin) {
  VerifierAppelant(&DroitModifierPeriodesNotation);
  TBaseXiZK& b = *BaseZK();
  TXiPeriodeNotation& xi = *b.XiPeriodeNotation;
  VerifierModificationAutorisee(&xi, ANumeroPeriodeNotation);
  TypePeriodeNotation p;
  xi.LireArticleExistant(ANumeroPeriodeNotation, p);
  if (!Requetes().ComparerPeriodeNotation(ANumeroPeriodeNotation, ADateFin, p.DateDebut))
    DeclencherResultat<TResultatBaseModificationImpossible>();
  p.DateFin = ADateFin;
  EnTransaction([&] {
    xi.ModifierArticle(ANumeroPeriodeNotation, p);
    for (uint32_t r : b.XiRelationRessourcePeriodeNotation->ChercherParNumeroPeriodeNotation(ANumeroPeriodeNotation)) {
      EtapeCloture(r);
      EtapeArmement(r);
    }
  });
}

template <class F>
TRef<IResultat> TServicePeriodeNotation::ModifierPeriodes(const std::vector<uint32_t>& APeriodes,
                                                          TypeOptionOperationTableau AOption, F&& AOperation) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiPeriodeNotation, APeriodes, AOption, std::forward<F>(AOperation));
}

TRef<IResultat> TServicePeriodeNotation::ModifierProprioTableau(const std::vector<uint32_t>& ATableauPeriodesNotation,
                                                                uint32_t ANumeroCopieUtilisateur,
                                                                TypeOptionOperationTableau AOption) {
  return ModifierPeriodes(ATableauPeriodesNotation, AOption,
                          [&](uint32_t p) { ModifierProprio(p, ANumeroCopieUtilisateur); });
}

TRef<IResultat> TServicePeriodeNotation::ModifierCouleurTableau(const std::vector<uint32_t>& ATableauPeriodesNotation,
                                                                TColor ACouleur, TypeOptionOperationTableau AOption) {
  return ModifierPeriodes(ATableauPeriodesNotation, AOption, [&](uint32_t p) { ModifierCouleur(p, ACouleur); });
}

// --- Classes of a period ---

void TServicePeriodeNotation::AjouterRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource,
                                               TDateTime ADateDebut, TDateTime ADateFin, uint32_t& ANumeroCree) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  VerifierModificationAutorisee(b.XiPeriodeNotation, ANumeroPeriodeNotation);
  VerifierExistence(b.XiRessource, ANumeroRessource);
  if (b.XiRessource->GetGenre(ANumeroRessource) != korvo::Classe)
    DeclencherResultat<TResultatBaseModificationImpossible>();
  // A class follows one grading calendar.
  const uint32_t calendrier = b.XiPeriodeNotation->GetCalendrierNotation(ANumeroPeriodeNotation);
  for (uint32_t autre : b.XiRelationRessourcePeriodeNotation->ListePeriodesDeRessource(ANumeroRessource)) {
    const uint32_t sien = b.XiPeriodeNotation->GetCalendrierNotation(autre);
    if (calendrier != 0 && sien != 0 && sien != calendrier) DeclencherResultat<TResultatBaseModificationImpossible>();
  }
  const TParametresTemps& temps = *b.ParametresTemps;
  auto dansAnnee = [&](TDateTime d) { return d >= temps.GetPremiereDate() && d <= temps.DerniereDate(); };
  if (!dansAnnee(ADateDebut) || !dansAnnee(ADateFin)) ADateDebut = ADateFin = TDateTime();
  EnTransaction([&] {
    TXiRelationRessourcePeriodeNotation& relations = *b.XiRelationRessourcePeriodeNotation;
    TypeRelationRessourcePeriodeNotation r;
    relations.InitialiserArticle(r);
    r.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    r.NumeroRessource = ANumeroRessource;
    r.DateDebut = ADateDebut;
    r.DateFin = ADateFin;
    const uint32_t cree = relations.CreerArticle(r);
    EtapeCloture(cree);
    std::vector<uint32_t> ressources{ANumeroRessource};
    for (uint32_t c : RequetesZK(b)->Ressources->ListeComposantes(ANumeroRessource)) ressources.push_back(c);
    TRef<IServiceServiceNotation> services = ServiceServiceNotation(b);
    for (uint32_t ressource : ressources)
      for (uint32_t s : b.XiRelationRessourceServiceNotation->ListeServicesDeRessource(ressource)) {
        uint32_t lien = 0;
        services->AjouterPeriodeNotation(s, ANumeroPeriodeNotation, lien);
        services->ModifierPeriodeActive(s, ANumeroPeriodeNotation, true);
      }
    for (uint32_t m : b.XiModuleNotation->ChercherParNumeroRessource(ANumeroRessource))
      std::ignore =
          ServiceModuleNotation(b)->AjouterPeriodesNotationTableau({m}, {ANumeroPeriodeNotation}, OOT_AnnulerSiErreur);
    ANumeroCree = cree;
  });
}

TRef<IResultat> TServicePeriodeNotation::AjouterRessourcesTableau(const std::vector<uint32_t>& ANumerosPeriodesNotation,
                                                                  const std::vector<uint32_t>& ANumerosRessources,
                                                                  TDateTime ADateDebut, TDateTime ADateFin,
                                                                  TypeOptionOperationTableau AOption) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatCreationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiPeriodeNotation, ANumerosPeriodesNotation, AOption, [&](uint32_t p) {
    // A period's classes come all or none.
    EnTransaction([&] {
      for (uint32_t ressource : ANumerosRessources) {
        uint32_t cree = 0;
        AjouterRessource(p, ressource, ADateDebut, ADateFin, cree);
      }
    });
  });
}

void TServicePeriodeNotation::EnleverRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  TXiRelationRessourcePeriodeNotation& relations = *b.XiRelationRessourcePeriodeNotation;
  const uint32_t relation = relations.TrouverRelation(ANumeroRessource, ANumeroPeriodeNotation);
  if (relation == 0) return;
  VerifierSuppressionAutorisee(&relations, relation);
  EnTransaction([&] {
    relations.Supprimer(relation);
    std::vector<uint32_t> ressources{ANumeroRessource};
    for (uint32_t c : RequetesZK(b)->Ressources->ListeComposantes(ANumeroRessource)) ressources.push_back(c);
    TRef<IServiceServiceNotation> services = ServiceServiceNotation(b);
    for (uint32_t ressource : ressources)
      for (uint32_t s : b.XiRelationRessourceServiceNotation->ListeServicesDeRessource(ressource)) {
        // Marks or appraisals given in the period keep the class there.
        const uint32_t lien = b.XiRelationPeriodeNotationServiceNotation->TrouverRelation(ANumeroPeriodeNotation, s);
        if (!Requetes().DevoirsConcernes(s, 0, 0, ANumeroPeriodeNotation).empty() ||
            (lien != 0 && !b.XiAppreciation->ChercherNumeros(lien).empty()))
          DeclencherResultat<TResultatBaseSuppressionImpossible>();
        services->EnleverPeriodeNotation(s, ANumeroPeriodeNotation);
      }
    for (uint32_t m : b.XiModuleNotation->ChercherParNumeroRessource(ANumeroRessource))
      std::ignore =
          ServiceModuleNotation(b)->EnleverPeriodesNotationTableau({m}, {ANumeroPeriodeNotation}, OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServicePeriodeNotation::EnleverRessourcesTableau(const std::vector<uint32_t>& ANumerosPeriodesNotation,
                                                                  const std::vector<uint32_t>& ANumerosRessources,
                                                                  TypeOptionOperationTableau AOption) {
  TRef<IResultat> resultat;
  EnTransaction([&] {
    resultat = SupprimerTableauDe(BaseZK()->XiPeriodeNotation, ANumerosPeriodesNotation, AOption, [&](uint32_t p) {
      EnTransaction([&] {
        for (uint32_t ressource : ANumerosRessources) EnleverRessource(p, ressource);
      });
    });
  });
  return resultat;
}

// --- A class's settings in a period ---

template <class F>
void TServicePeriodeNotation::ModifierRelation(uint32_t APeriode, uint32_t ARessource, F&& AModification) {
  VerifierAppelant(&DroitModifierPeriodesNotation);
  TXiRelationRessourcePeriodeNotation& relations = *BaseZK()->XiRelationRessourcePeriodeNotation;
  const uint32_t relation = relations.TrouverRelation(ARessource, APeriode);
  VerifierModificationAutorisee(&relations, relation);
  TypeRelationRessourcePeriodeNotation r;
  relations.LireArticleExistant(relation, r);
  AModification(relation, r);
}

template <class F>
TRef<IResultat> TServicePeriodeNotation::ModifierRessources(const std::vector<uint32_t>& ARessources,
                                                            TypeOptionOperationTableau AOption, F&& AOperation) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiRessource, ARessources, AOption, std::forward<F>(AOperation));
}

void TServicePeriodeNotation::ModifierDateDebutDeRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource,
                                                           TDateTime ADateDebut) {
  ModifierRelation(ANumeroPeriodeNotation, ANumeroRessource, [&](uint32_t n, TypeRelationRessourcePeriodeNotation& r) {
    if (!Requetes().ComparerPeriodeNotationRessource(ANumeroPeriodeNotation, ANumeroRessource, r.DateFin, ADateDebut))
      DeclencherResultat<TResultatBaseModificationImpossible>();
    r.DateDebut = ADateDebut;
    EnTransaction([&] {
      BaseZK()->XiRelationRessourcePeriodeNotation->ModifierArticle(n, r);
      EtapeCloture(n);
      EtapeArmement(n);
    });
  });
}

void TServicePeriodeNotation::ModifierDateFinDeRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource,
                                                         TDateTime ADateFin) {
  ModifierRelation(ANumeroPeriodeNotation, ANumeroRessource, [&](uint32_t n, TypeRelationRessourcePeriodeNotation& r) {
    if (!Requetes().ComparerPeriodeNotationRessource(ANumeroPeriodeNotation, ANumeroRessource, ADateFin, r.DateDebut))
      DeclencherResultat<TResultatBaseModificationImpossible>();
    r.DateFin = ADateFin;
    EnTransaction([&] {
      BaseZK()->XiRelationRessourcePeriodeNotation->ModifierArticle(n, r);
      EtapeCloture(n);
      EtapeArmement(n);
    });
  });
}

void TServicePeriodeNotation::ModifierDatePublicationReleveDeRessource(uint32_t ANumeroPeriodeNotation,
                                                                       uint32_t ANumeroRessource,
                                                                       TDateTime ADatePublicationReleve) {
  ModifierRelation(ANumeroPeriodeNotation, ANumeroRessource, [&](uint32_t n, TypeRelationRessourcePeriodeNotation& r) {
    r.DatePublicationReleve = ADatePublicationReleve;
    BaseZK()->XiRelationRessourcePeriodeNotation->ModifierArticle(n, r);
  });
}

void TServicePeriodeNotation::ModifierDatePublicationBulletinDeRessource(uint32_t ANumeroPeriodeNotation,
                                                                         uint32_t ANumeroRessource,
                                                                         TDateTime ADatePublicationBulletin) {
  ModifierRelation(ANumeroPeriodeNotation, ANumeroRessource, [&](uint32_t n, TypeRelationRessourcePeriodeNotation& r) {
    r.DatePublicationBulletin = ADatePublicationBulletin;
    BaseZK()->XiRelationRessourcePeriodeNotation->ModifierArticle(n, r);
  });
}

void TServicePeriodeNotation::ModifierCoefficientDeRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource,
                                                             uint16_t ACoefficient) {
  VerifierAppelant(&DroitModifierPeriodesNotation);
  TBaseXiZK& b = *BaseZK();
  // Without relation, or for a period in no calendar, there is nothing to weigh.
  if (b.XiRelationRessourcePeriodeNotation->TrouverRelation(ANumeroRessource, ANumeroPeriodeNotation) == 0 ||
      b.XiPeriodeNotation->GetCalendrierNotation(ANumeroPeriodeNotation) == 0)
    return;
  ModifierRelation(ANumeroPeriodeNotation, ANumeroRessource, [&](uint32_t n, TypeRelationRessourcePeriodeNotation& r) {
    r.Coefficient = ACoefficient;
    b.XiRelationRessourcePeriodeNotation->ModifierArticle(n, r);
  });
}

void TServicePeriodeNotation::ModifierArrondiDeRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource,
                                                         TypeArrondi AArrondi) {
  ModifierRelation(ANumeroPeriodeNotation, ANumeroRessource, [&](uint32_t n, TypeRelationRessourcePeriodeNotation& r) {
    r.Arrondi = AArrondi;
    BaseZK()->XiRelationRessourcePeriodeNotation->ModifierArticle(n, r);
  });
}

void TServicePeriodeNotation::ModifierClotureDeRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource,
                                                         bool ACloture) {
  ModifierRelation(ANumeroPeriodeNotation, ANumeroRessource, [&](uint32_t n, TypeRelationRessourcePeriodeNotation& r) {
    TXiRelationRessourcePeriodeNotation& relations = *BaseZK()->XiRelationRessourcePeriodeNotation;
    r.EstCloture = ACloture;
    // A past period reopened stays open.
    const TDateTime fin = relations.GetDateFin(ANumeroRessource, ANumeroPeriodeNotation);
    if (!ACloture && fin != TDateTime() && DatePart(fin) < Aujourdhui()) r.EstClotureAuto = false;
    relations.ModifierArticle(n, r);
  });
}

TRef<IResultat> TServicePeriodeNotation::ModifierDateDebutDeRessources(uint32_t ANumeroPeriodeNotation,
                                                                       const std::vector<uint32_t>& ANumerosRessources,
                                                                       TDateTime ADateDebut,
                                                                       TypeOptionOperationTableau AOption) {
  return ModifierRessources(ANumerosRessources, AOption,
                            [&](uint32_t r) { ModifierDateDebutDeRessource(ANumeroPeriodeNotation, r, ADateDebut); });
}

TRef<IResultat> TServicePeriodeNotation::ModifierDateFinDeRessources(uint32_t ANumeroPeriodeNotation,
                                                                     const std::vector<uint32_t>& ANumerosRessources,
                                                                     TDateTime ADateFin,
                                                                     TypeOptionOperationTableau AOption) {
  return ModifierRessources(ANumerosRessources, AOption,
                            [&](uint32_t r) { ModifierDateFinDeRessource(ANumeroPeriodeNotation, r, ADateFin); });
}

TRef<IResultat> TServicePeriodeNotation::ModifierDatePublicationReleveDeRessources(
    uint32_t ANumeroPeriodeNotation, const std::vector<uint32_t>& ANumerosRessources, TDateTime ADatePublicationReleve,
    TypeOptionOperationTableau AOption) {
  return ModifierRessources(ANumerosRessources, AOption, [&](uint32_t r) {
    ModifierDatePublicationReleveDeRessource(ANumeroPeriodeNotation, r, ADatePublicationReleve);
  });
}

TRef<IResultat> TServicePeriodeNotation::ModifierDatePublicationBulletinDeRessources(
    uint32_t ANumeroPeriodeNotation, const std::vector<uint32_t>& ANumerosRessources,
    TDateTime ADatePublicationBulletin, TypeOptionOperationTableau AOption) {
  return ModifierRessources(ANumerosRessources, AOption, [&](uint32_t r) {
    ModifierDatePublicationBulletinDeRessource(ANumeroPeriodeNotation, r, ADatePublicationBulletin);
  });
}

TRef<IResultat> TServicePeriodeNotation::ModifierCoefficientDeRessources(
    uint32_t ANumeroPeriodeNotation, const std::vector<uint32_t>& ANumerosRessources, uint16_t ACoefficient,
    TypeOptionOperationTableau AOption) {
  return ModifierRessources(ANumerosRessources, AOption, [&](uint32_t r) {
    ModifierCoefficientDeRessource(ANumeroPeriodeNotation, r, ACoefficient);
  });
}

TRef<IResultat> TServicePeriodeNotation::ModifierClotureDeRessources(uint32_t ANumeroPeriodeNotation,
                                                                     const std::vector<uint32_t>& ANumerosRessources,
                                                                     bool ACloture,
                                                                     TypeOptionOperationTableau AOption) {
  return ModifierRessources(ANumerosRessources, AOption,
                            [&](uint32_t r) { ModifierClotureDeRessource(ANumeroPeriodeNotation, r, ACloture); });
}

// --- Deletion and closing ---

void TServicePeriodeNotation::Supprimer(uint32_t ANumeroPeriodeNotation, bool AAvecSupprRelRess) {
  TBaseXiZK& b = *BaseZK();
  VerifierSuppressionAutorisee(b.XiPeriodeNotation, ANumeroPeriodeNotation);
  EnTransaction([&] {
    VerifierAppelant(&DroitModifierPeriodesNotation);
    TXiRelationRessourcePeriodeNotation& relations = *b.XiRelationRessourcePeriodeNotation;
    const uint32_t calendrier = b.XiPeriodeNotation->GetCalendrierNotation(ANumeroPeriodeNotation);
    // A period in no calendar stays while classes follow it.
    if (calendrier == 0 && !relations.ListeRessourcesDePeriode(ANumeroPeriodeNotation).empty()) return;
    if (AAvecSupprRelRess)
      for (uint32_t r : relations.ListeRessourcesDePeriode(ANumeroPeriodeNotation))
        EnleverRessource(ANumeroPeriodeNotation, r);
    if (!relations.ListeRessourcesDePeriode(ANumeroPeriodeNotation).empty())
      DeclencherResultat<TResultatBaseSuppressionElementImpossible>();
    for (uint32_t sf : b.XiRelationFamille->ListeArticlesDeFamille(ANumeroPeriodeNotation, GF_PeriodesNotation))
      ServiceFamille(b)->EnleverSousFamilleAElement(sf, GF_PeriodesNotation, ANumeroPeriodeNotation);
    for (uint32_t m : b.XiRelationPeriodeNotationModuleNotation->ListeModulesDePeriode(ANumeroPeriodeNotation))
      ServiceModuleNotation(b)->EnleverPeriodeNotation(m, ANumeroPeriodeNotation);
    for (uint32_t s : b.XiRelationPeriodeNotationServiceNotation->ListeServicesDePeriode(ANumeroPeriodeNotation))
      ServiceServiceNotation(b)->EnleverPeriodeNotation(s, ANumeroPeriodeNotation);
    b.XiPeriodeNotation->Supprimer(ANumeroPeriodeNotation);
    // The calendar goes with its last period.
    if (calendrier != 0 && b.XiCalendrierNotation->ArticleExiste(calendrier) &&
        b.XiPeriodeNotation->ChercherParNumeroCalendrierNotation(calendrier).empty())
      ServiceCalendrierNotation(b)->Supprimer(calendrier);
  });
}

TRef<IResultat> TServicePeriodeNotation::SupprimerTableau(const std::vector<uint32_t>& ATableauPeriodes,
                                                          bool AAvecSupprRelRess, TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiPeriodeNotation, ATableauPeriodes, AOption,
                            [&](uint32_t p) { Supprimer(p, AAvecSupprRelRess); });
}

void TServicePeriodeNotation::CloturerPeriodesEcoulees() {
  VerifierAppelant();
  TXiRelationRessourcePeriodeNotation& relations = *BaseZK()->XiRelationRessourcePeriodeNotation;
  for (uint32_t n : relations.Numeros()) EtapeCloture(n);
}

}  // namespace korvo
