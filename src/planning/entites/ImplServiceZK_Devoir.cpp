#include "planning/entites/ImplServiceZK_Devoir.h"

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/entites/ServiceZK_NoteDEleve.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesNotation.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_NoteDEleve.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_RelationDevoirRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationRessourceServiceNotation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/schema/ValeursNotes.h"
#include "planning/services/DroitsProfilUtilisateur.h"

namespace korvo {

KORVO_RS(ServiceDevoir, RequetesAbsentes, "Requêtes de la base absentes");

namespace {

// A real mark above the scale, both compared as stored words; a negative mark (sign bit) is below any scale.
bool AuDessusDuBareme(uint16_t ANote, uint16_t ABareme) {
  return EstValeurDeNote(ANote) && (ANote & 0x8000u) == 0 && ANote > ABareme;
}

}  // namespace

void TServiceDevoir::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceDevoir>();
  TBaseXiZK& b = *BaseZK();
  DeclarerParametreNumeroArticle(info.get(), "CreerSimple", "ANumeroService", b.XiServiceNotation);
  DeclarerParametreNumeroArticle(info.get(), "CreerSimple", "ANumeroCree", b.XiDevoir);
  for (const char* m : {"ModifierService", "ModifierServiceSansVerification"}) {
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroDevoir", b.XiDevoir);
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroService", b.XiServiceNotation);
  }
  DeclarerParametreNumeroArticle(info.get(), "ModifierServiceTableau", "ATableauDevoirs.Elements", b.XiDevoir);
  DeclarerParametreNumeroArticle(info.get(), "ModifierServiceTableau", "ANumeroService", b.XiServiceNotation);
  // Each single setter, then its batch when it has one.
  const std::pair<const char*, const char*> setters[] = {{"ModifierDate", "ModifierDateTableau"},
                                                         {"ModifierDatePublication", "ModifierDatePublicationTableau"},
                                                         {"ModifierDateDevoirEtDatePublication", nullptr},
                                                         {"ModifierCoefficient", "ModifierCoefficientTableau"},
                                                         {"ModifierCommentaire", nullptr},
                                                         {"ModifierBareme", nullptr},
                                                         {"ModifierRamenerSur20", nullptr},
                                                         {"ModifierFacultatif", "ModifierFacultatifTableau"},
                                                         {"ModifierVerrouillage", "ModifierVerrouillageTableau"}};
  for (const auto& [simple, tableau] : setters) {
    DeclarerParametreNumeroArticle(info.get(), simple, "ANumeroDevoir", b.XiDevoir);
    if (tableau) DeclarerParametreNumeroArticle(info.get(), tableau, "ATableauDevoirs.Elements", b.XiDevoir);
  }
  DeclarerParametreNumeroArticle(info.get(), "ModifierPeriode", "ANumeroDevoir", b.XiDevoir);
  DeclarerParametreNumeroArticle(info.get(), "ModifierPeriode", "ANumeroRessource", b.XiRessource);
  DeclarerParametreNumeroArticle(info.get(), "ModifierPeriode", "ATableauPeriodeNotation.Elements",
                                 b.XiPeriodeNotation);
  for (const char* m : {"AjouterPeriode", "EnleverPeriode"}) {
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroDevoir", b.XiDevoir);
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroRessource", b.XiRessource);
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroPeriodeNotation", b.XiPeriodeNotation);
  }
  DeclarerParametreNumeroArticle(info.get(), "ModifierParametrage", "ANumeroDevoir", b.XiDevoir);
  DeclarerParametreNumeroArticle(info.get(), "Supprimer", "ANumeroDevoir", b.XiDevoir);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauDevoirs.Elements", b.XiDevoir);
  RecenserProxyEntite<IServiceDevoir>(this);
}

const TRequetesNotation& TServiceDevoir::Notation() const {
  const TRequetesZK* requetes = RequetesZK(*BaseZK());
  if (!requetes || !requetes->Notation) throw Exception(LireChaine(ServiceDevoir_RS_RequetesAbsentes));
  return *requetes->Notation;
}

void TServiceDevoir::VerifierNonCloture(uint32_t ANumeroDevoir) const {
  if (Notation().DevoirDansPeriodeCloturee(ANumeroDevoir))
    DeclencherResultat<TResultatBaseModificationElementImpossible>();
}

template <class R>
void TServiceDevoir::VerifierNonVerrouille(uint32_t ANumeroDevoir) const {
  if (BaseZK()->XiDevoir->EstVerrouille(ANumeroDevoir)) DeclencherResultat<R>();
}

template <class F>
void TServiceDevoir::ModifierDevoir(uint32_t ANumeroDevoir, bool AVerrou, F&& AModification) {
  VerifierAppelant(&DroitGererDevoirs);
  VerifierNonCloture(ANumeroDevoir);
  if (AVerrou) VerifierNonVerrouille<TResultatBaseModificationElementImpossible>(ANumeroDevoir);
  TXiDevoir& xi = *BaseZK()->XiDevoir;
  VerifierModificationAutorisee(&xi, ANumeroDevoir);
  TypeDevoir devoir;
  xi.LireArticleExistant(ANumeroDevoir, devoir);
  AModification(devoir);
  xi.ModifierArticle(ANumeroDevoir, devoir);
}

template <class F>
TRef<IResultat> TServiceDevoir::ModifierTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                TypeOptionOperationTableau AOption, F&& AOperation) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiDevoir, ATableauDevoirs, AOption, std::forward<F>(AOperation));
}

void TServiceDevoir::CreerSimple(uint32_t ANumeroService, TDateTime ADateDevoir, uint16_t ACoefficient,
                                 bool AVerrouille, bool AFacultatif, bool ABonus, const std::string& ACommentaire,
                                 uint16_t ABareme, bool ARamenerSur20, TDateTime ADatePublication,
                                 uint32_t& ANumeroCree) {
  VerifierAppelant(&DroitGererDevoirs);
  TBaseXiZK& b = *BaseZK();
  const TRequetesNotation& notation = Notation();
  // The assignment and its relations together: a relation refused leaves no assignment behind.
  EnTransaction([&] {
    TypeDevoir devoir;
    b.XiDevoir->InitialiserArticle(devoir);
    devoir.NumeroServiceNotation = ANumeroService;
    devoir.DateDevoir = ADateDevoir;
    devoir.Coefficient = ACoefficient;
    devoir.Verrouille = AVerrouille;
    devoir.Facultatif = AFacultatif;
    devoir.Bonus = ABonus;
    devoir.Commentaire = ACommentaire;
    devoir.Bareme = ABareme;
    devoir.RamenerSur20 = ARamenerSur20;
    devoir.DatePublication = ADatePublication;
    const uint32_t cree = b.XiDevoir->CreerArticle(devoir);
    for (uint32_t ressource : b.XiRelationRessourceServiceNotation->ListeRessourcesDeService(ANumeroService)) {
      const TypeRessource* r = b.XiRessource->Contenu(ressource);
      if (!r || r->Genre == Professeur) continue;
      const uint32_t mere = notation.RequetesRessources->RessourceMere(ressource);
      // The relations name a period: a parent without an open period active for the service gets none.
      uint32_t periode = 0;
      for (uint32_t p : b.XiRelationRessourcePeriodeNotation->ListePeriodesDeRessource(mere))
        if (b.XiRelationPeriodeNotationServiceNotation->EstPeriodeActive(p, ANumeroService) &&
            !b.XiRelationRessourcePeriodeNotation->EstCloture(p, mere)) {
          periode = p;
          break;
        }
      if (periode == 0) continue;
      TypeRelationDevoirRessourcePeriodeNotation relation;
      b.XiRelationDevoirRessourcePeriodeNotation->InitialiserArticle(relation);
      relation.NumeroDevoir = cree;
      relation.NumeroRessource = ressource;
      relation.NumeroPeriodeNotation = periode;
      b.XiRelationDevoirRessourcePeriodeNotation->CreerArticle(relation);
    }
    ANumeroCree = cree;
  });
}

void TServiceDevoir::ModifierService(uint32_t ANumeroDevoir, uint32_t ANumeroService) {
  VerifierAppelant(&DroitGererDevoirs);
  VerifierNonCloture(ANumeroDevoir);
  VerifierNonVerrouille<TResultatBaseModificationElementImpossible>(ANumeroDevoir);
  if (Notation().EstServicePere(ANumeroService)) DeclencherResultat<TResultatBaseModificationElementImpossible>();
  ModifierServiceSansVerification(ANumeroDevoir, ANumeroService);
}

void TServiceDevoir::ModifierServiceSansVerification(uint32_t ANumeroDevoir, uint32_t ANumeroService) {
  VerifierAppelant(&DroitGererDevoirs);
  TBaseXiZK& b = *BaseZK();
  VerifierModificationAutorisee(b.XiDevoir, ANumeroDevoir);
  VerifierModificationAutorisee(b.XiServiceNotation, ANumeroService);
  TypeDevoir devoir;
  b.XiDevoir->LireArticleExistant(ANumeroDevoir, devoir);
  devoir.NumeroServiceNotation = ANumeroService;
  b.XiDevoir->ModifierArticle(ANumeroDevoir, devoir);
}

TRef<IResultat> TServiceDevoir::ModifierServiceTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                       uint32_t ANumeroService, TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauDevoirs, AOption, [&](uint32_t n) { ModifierService(n, ANumeroService); });
}

void TServiceDevoir::ModifierDate(uint32_t ANumeroDevoir, TDateTime ADate) {
  ModifierDevoir(ANumeroDevoir, true, [&](TypeDevoir& d) { d.DateDevoir = ADate; });
}

TRef<IResultat> TServiceDevoir::ModifierDateTableau(const std::vector<uint32_t>& ATableauDevoirs, TDateTime ADate,
                                                    TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauDevoirs, AOption, [&](uint32_t n) { ModifierDate(n, ADate); });
}

void TServiceDevoir::ModifierDatePublication(uint32_t ANumeroDevoir, TDateTime ADatePublication) {
  ModifierDevoir(ANumeroDevoir, false, [&](TypeDevoir& d) { d.DatePublication = ADatePublication; });
}

TRef<IResultat> TServiceDevoir::ModifierDatePublicationTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                               TDateTime ADatePublication,
                                                               TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauDevoirs, AOption, [&](uint32_t n) { ModifierDatePublication(n, ADatePublication); });
}

void TServiceDevoir::ModifierDateDevoirEtDatePublication(uint32_t ANumeroDevoir, TDateTime ADateDevoir,
                                                         TDateTime ADatePublication) {
  ModifierDevoir(ANumeroDevoir, true, [&](TypeDevoir& d) {
    d.DateDevoir = ADateDevoir;
    d.DatePublication = ADatePublication;
  });
}

void TServiceDevoir::ModifierCoefficient(uint32_t ANumeroDevoir, uint16_t ACoefficient) {
  ModifierDevoir(ANumeroDevoir, true, [&](TypeDevoir& d) { d.Coefficient = ACoefficient; });
}

TRef<IResultat> TServiceDevoir::ModifierCoefficientTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                           uint16_t ACoefficient, TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauDevoirs, AOption, [&](uint32_t n) { ModifierCoefficient(n, ACoefficient); });
}

void TServiceDevoir::ModifierCommentaire(uint32_t ANumeroDevoir, const std::string& ACommentaire) {
  ModifierDevoir(ANumeroDevoir, true, [&](TypeDevoir& d) { d.Commentaire = ACommentaire; });
}

void TServiceDevoir::ModifierBareme(uint32_t ANumeroDevoir, uint16_t ABareme) {
  VerifierAppelant(&DroitGererDevoirs);
  VerifierNonCloture(ANumeroDevoir);
  VerifierNonVerrouille<TResultatBaseSuppressionElementImpossible>(ANumeroDevoir);
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    VerifierModificationAutorisee(b.XiDevoir, ANumeroDevoir);
    TypeDevoir devoir;
    b.XiDevoir->LireArticleExistant(ANumeroDevoir, devoir);
    TRef<IServiceNoteDEleve> notes = ServiceNoteDEleve(b);
    for (uint32_t n : b.XiNoteDEleve->ChercherParNumeroDevoir(ANumeroDevoir)) {
      const TypeNoteDEleve* note = b.XiNoteDEleve->Contenu(n);
      if (note && AuDessusDuBareme(note->Note, ABareme)) notes->ModifierValeur(n, ABareme, false);
    }
    devoir.Bareme = ABareme;
    b.XiDevoir->ModifierArticle(ANumeroDevoir, devoir);
  });
}

void TServiceDevoir::ModifierRamenerSur20(uint32_t ANumeroDevoir, bool ARamenerSur20) {
  ModifierDevoir(ANumeroDevoir, true, [&](TypeDevoir& d) { d.RamenerSur20 = ARamenerSur20; });
}

void TServiceDevoir::ModifierFacultatif(uint32_t ANumeroDevoir, bool AFacultatif, bool AEstBonus) {
  ModifierDevoir(ANumeroDevoir, true, [&](TypeDevoir& d) {
    d.Facultatif = AFacultatif;
    d.Bonus = AEstBonus;
  });
}

TRef<IResultat> TServiceDevoir::ModifierFacultatifTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                          bool AFacultatif, bool AEstBonus,
                                                          TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauDevoirs, AOption, [&](uint32_t n) { ModifierFacultatif(n, AFacultatif, AEstBonus); });
}

void TServiceDevoir::ModifierVerrouillage(uint32_t ANumeroDevoir, bool AVerrouiller) {
  ModifierDevoir(ANumeroDevoir, false, [&](TypeDevoir& d) { d.Verrouille = AVerrouiller; });
}

TRef<IResultat> TServiceDevoir::ModifierVerrouillageTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                            bool AVerrouiller, TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauDevoirs, AOption, [&](uint32_t n) { ModifierVerrouillage(n, AVerrouiller); });
}

void TServiceDevoir::ModifierPeriode(uint32_t ANumeroDevoir, uint32_t ANumeroRessource,
                                     const std::vector<uint32_t>& ATableauPeriodeNotation) {
  VerifierAppelant(&DroitGererDevoirs);
  VerifierNonVerrouille<TResultatBaseModificationElementImpossible>(ANumeroDevoir);
  TBaseXiZK& b = *BaseZK();
  VerifierModificationAutorisee(b.XiDevoir, ANumeroDevoir);
  const TypeRessource* r = b.XiRessource->Contenu(ANumeroRessource);
  if (r && r->Genre == Professeur) return;
  // All or nothing: a period refused leaves the pair's periods as they were.
  EnTransaction([&] {
    for (uint32_t p : b.XiRelationDevoirRessourcePeriodeNotation->EnsemblePeriodesDeDevoirPourRessource(
             ANumeroRessource, ANumeroDevoir))
      EnleverPeriode(ANumeroDevoir, ANumeroRessource, p);
    for (uint32_t p : ATableauPeriodeNotation) AjouterPeriode(ANumeroDevoir, ANumeroRessource, p);
  });
}

void TServiceDevoir::AjouterPeriode(uint32_t ANumeroDevoir, uint32_t ANumeroRessource,
                                    uint32_t ANumeroPeriodeNotation) {
  VerifierAppelant(&DroitGererDevoirs);
  VerifierNonVerrouille<TResultatBaseModificationElementImpossible>(ANumeroDevoir);
  TBaseXiZK& b = *BaseZK();
  VerifierModificationAutorisee(b.XiDevoir, ANumeroDevoir);
  TypeRelationDevoirRessourcePeriodeNotation relation;
  b.XiRelationDevoirRessourcePeriodeNotation->InitialiserArticle(relation);
  relation.NumeroDevoir = ANumeroDevoir;
  relation.NumeroRessource = ANumeroRessource;
  relation.NumeroPeriodeNotation = ANumeroPeriodeNotation;
  b.XiRelationDevoirRessourcePeriodeNotation->CreerArticle(relation);
}

void TServiceDevoir::EnleverPeriode(uint32_t ANumeroDevoir, uint32_t ANumeroRessource,
                                    uint32_t ANumeroPeriodeNotation) {
  VerifierAppelant(&DroitGererDevoirs);
  VerifierNonVerrouille<TResultatBaseModificationElementImpossible>(ANumeroDevoir);
  TBaseXiZK& b = *BaseZK();
  VerifierModificationAutorisee(b.XiDevoir, ANumeroDevoir);
  TXiRelationDevoirRessourcePeriodeNotation& xi = *b.XiRelationDevoirRessourcePeriodeNotation;
  const uint32_t relation = xi.TrouverRelation(ANumeroDevoir, ANumeroRessource, ANumeroPeriodeNotation);
  VerifierExistence(&xi, relation);
  xi.Supprimer(relation);
}

void TServiceDevoir::ModifierParametrage(uint32_t ANumeroDevoir, TDateTime ADateDevoir, uint16_t ACoefficient,
                                         bool AVerrouille, bool AFacultatif, bool ABonus,
                                         const std::string& ACommentaire, uint16_t ABareme, bool ARamenerSur20,
                                         TDateTime ADatePublication) {
  VerifierAppelant(&DroitGererDevoirs);
  if (AVerrouille) VerifierNonVerrouille<TResultatBaseSuppressionElementImpossible>(ANumeroDevoir);
  TXiDevoir& xi = *BaseZK()->XiDevoir;
  VerifierModificationAutorisee(&xi, ANumeroDevoir);
  EnTransaction([&] {
    ModifierBareme(ANumeroDevoir, ABareme);
    TypeDevoir devoir;
    xi.LireArticleExistant(ANumeroDevoir, devoir);
    devoir.DateDevoir = ADateDevoir;
    devoir.Coefficient = ACoefficient;
    devoir.Verrouille = AVerrouille;
    devoir.Facultatif = AFacultatif;
    devoir.Bonus = ABonus;
    devoir.Commentaire = ACommentaire;
    devoir.RamenerSur20 = ARamenerSur20;
    devoir.DatePublication = ADatePublication;
    xi.ModifierArticle(ANumeroDevoir, devoir);
  });
}

void TServiceDevoir::Supprimer(uint32_t ANumeroDevoir, bool AAvecVerifCloture) {
  VerifierAppelant(&DroitGererDevoirs);
  if (AAvecVerifCloture) {
    VerifierNonCloture(ANumeroDevoir);
    VerifierNonVerrouille<TResultatBaseSuppressionElementImpossible>(ANumeroDevoir);
  }
  TBaseXiZK& b = *BaseZK();
  VerifierSuppressionAutorisee(b.XiDevoir, ANumeroDevoir);
  EnTransaction([&] {
    TRef<IServiceNoteDEleve> notes = ServiceNoteDEleve(b);
    for (uint32_t n : b.XiNoteDEleve->ChercherParNumeroDevoir(ANumeroDevoir)) notes->Supprimer(n, false);
    for (uint32_t n : b.XiRelationDevoirRessourcePeriodeNotation->ChercherParNumeroDevoir(ANumeroDevoir))
      b.XiRelationDevoirRessourcePeriodeNotation->Supprimer(n);
    b.XiDevoir->Supprimer(ANumeroDevoir);
  });
}

TRef<IResultat> TServiceDevoir::SupprimerTableau(const std::vector<uint32_t>& ATableauDevoirs,
                                                 TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiDevoir, ATableauDevoirs, AOption, [&](uint32_t n) { Supprimer(n, true); });
}

}  // namespace korvo
