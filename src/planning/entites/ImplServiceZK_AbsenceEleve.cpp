#include "planning/entites/ImplServiceZK_AbsenceEleve.h"

#include <algorithm>
#include <string>
#include <utility>

#include "bases/SerialisateurNumeroArticle.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_LettreType.h"
#include "planning/schema/TableZK_MotifAbsence.h"
#include "planning/schema/TableZK_Responsables.h"
#include "planning/schema/TableZK_SMSType.h"
#include "planning/services/ResultatDebug.h"
#include "serialisation/Valeurs/FactoryZK_TypeSemaineEtPlace.h"

namespace korvo {

namespace {

TypeIntervalSemaineEtPlace IntervalleAbsence(const TFactoryTypeSemaineEtPlace& AFactory, const TypeAbsenceEleve& A) {
  return AFactory.GetIntervalSemaineEtPlace(static_cast<TypeIntervalleDomaineHebdomadaire>(A.SemaineDebut),
                                            A.PlaceDebut, static_cast<TypeIntervalleDomaineHebdomadaire>(A.SemaineFin),
                                            A.PlaceFin);
}

void DefinirDebut(TypeAbsenceEleve& A, const TypeSemaineEtPlace& P) {
  A.SemaineDebut = P.Semaine;
  A.PlaceDebut = P.Place;
}

void DefinirFin(TypeAbsenceEleve& A, const TypeSemaineEtPlace& P) {
  A.SemaineFin = P.Semaine;
  A.PlaceFin = P.Place;
}

TypeSemaineEtPlace Decalee(TypeSemaineEtPlace P, int32_t ADecalage) {
  if (ADecalage > 0)
    P.IncPlace(ADecalage);
  else
    P.DecPlace(-ADecalage);
  return P;
}

// What the new absence takes over from the absences it replaces or touches: the first non-zero template of each
// kind, and the sums of the counters.
struct TReprise {
  uint32_t LettreTypeEleve = 0, LettreTypeResponsable = 0, SMSTypeEleve = 0, SMSTypeResponsable = 0;
  int32_t Lettres = 0, SMS = 0;
  void Prendre(const TypeAbsenceEleve& X) {
    Lettres += X.CompteurLettresEnvoyees;
    SMS += X.CompteurSMSEnvoyes;
    if (!LettreTypeEleve) LettreTypeEleve = X.NumeroLettreTypeEleve;
    if (!LettreTypeResponsable) LettreTypeResponsable = X.NumeroLettreTypeResponsable;
    if (!SMSTypeEleve) SMSTypeEleve = X.NumeroSMSTypeEleve;
    if (!SMSTypeResponsable) SMSTypeResponsable = X.NumeroSMSTypeResponsable;
  }
};

}  // namespace

void TServiceAbsenceEleve::DefinirProxies() {
  InitialiserResultatBase();
  InitialiserSerialisateurNumeroArticle();
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceAbsenceEleve>();
  TBaseXiZK& b = *BaseZK();
  TXiClientServeur_* absences = b.XiAbsenceEleve;
  DeclarerParametreNumeroArticle(info.get(), "AjouterPeriode", "ANumeroEleve", b.XiEleve);
  DeclarerParametreNumeroArticle(info.get(), "AjouterPeriode", "ANumeroMotif", b.XiMotifAbsence);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerPeriode", "ANumeroEleve", b.XiEleve);
  DeclarerParametreNumeroArticle(info.get(), "ModifierReglement", "ANumeroAbsenceEleve", absences);
  DeclarerParametreNumeroArticle(info.get(), "ModifierReglementTableau", "ATableauAbsences.Elements", absences);
  DeclarerParametreNumeroArticle(info.get(), "ModifierMotif", "ANumeroAbsenceEleve", absences);
  DeclarerParametreNumeroArticle(info.get(), "ModifierMotif", "ANumeroMotifAbsence", b.XiMotifAbsence);
  DeclarerParametreNumeroArticle(info.get(), "ModifierMotifAbsenceTableau", "ATableauAbsences.Elements", absences);
  DeclarerParametreNumeroArticle(info.get(), "ModifierMotifAbsenceTableau", "ANumeroMotifAbsence", b.XiMotifAbsence);
  const struct {
    const char* Methode;
    const char* Parametre;
    TXiClientServeur_* Table;
  } modeles[] = {{"LettreTypeEleve", "ANumeroLettreTypeEleve", b.XiLettreType},
                 {"LettreTypeResponsable", "ANumeroLettreTypeResponsable", b.XiLettreType},
                 {"SMSTypeEleve", "ANumeroSMSTypeEleve", b.XiSMSType},
                 {"SMSTypeResponsable", "ANumeroSMSTypeResponsable", b.XiSMSType}};
  for (const auto& m : modeles) {
    const std::string simple = std::string("Modifier") + m.Methode, tableau = simple + "Tableau";
    DeclarerParametreNumeroArticle(info.get(), simple.c_str(), "ANumeroAbsenceEleve", absences);
    DeclarerParametreNumeroArticle(info.get(), simple.c_str(), m.Parametre, m.Table);
    DeclarerParametreNumeroArticle(info.get(), tableau.c_str(), "ATableauAbsences.Elements", absences);
    DeclarerParametreNumeroArticle(info.get(), tableau.c_str(), m.Parametre, m.Table);
  }
  for (const char* m : {"ModifierCompteurLettresEnvoyees", "ModifierCompteurSMSEnvoyes", "Supprimer"})
    DeclarerParametreNumeroArticle(info.get(), m, "ANumeroAbsenceEleve", absences);
  DeclarerParametreNumeroArticle(info.get(), "SupprimerTableau", "ATableauAbsences.Elements", absences);
  RecenserProxyEntite<IServiceAbsenceEleve>(this);
}

void TServiceAbsenceEleve::EntrerPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, int32_t APlaceDebut,
                                         uint32_t ASemaineFin, int32_t APlaceFin, bool ASuppression, bool AReglee,
                                         uint32_t ANoMotif) {
  TBaseXiZK& b = *BaseZK();
  // A week number that would wrap as a byte, or a place outside its week, would be stored elsewhere than asked.
  const int32_t places = b.ParametresTemps->GetPlacesParSemaine();
  const auto semaineValide = [](uint32_t s) { return s >= 1 && s <= static_cast<uint32_t>(NombreSemainesAnnee); };
  const auto placeValide = [&](int32_t p) { return p >= 0 && p < places; };
  if (!semaineValide(ASemaineDebut) || !semaineValide(ASemaineFin) || !placeValide(APlaceDebut) ||
      !placeValide(APlaceFin))
    DeclencherResultat<TResultatBaseContexteIncorrect>();
  const TypeIntervalSemaineEtPlace intervalle = b.FactoryTypeSemaineEtPlace->GetIntervalSemaineEtPlace(
      static_cast<TypeIntervalleDomaineHebdomadaire>(ASemaineDebut), APlaceDebut,
      static_cast<TypeIntervalleDomaineHebdomadaire>(ASemaineFin), APlaceFin);
  TMergeHandler(this).HandleMerge(ANumeroEleve, intervalle, ASuppression, AReglee, ANoMotif);
}

void TServiceAbsenceEleve::AjouterPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, int32_t APlaceDebut,
                                          uint32_t ASemaineFin, int32_t APlaceFin, bool AReglee,
                                          uint32_t ANumeroMotif) {
  VerifierAppelant();
  EntrerPeriode(ANumeroEleve, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin, false, AReglee, ANumeroMotif);
}

void TServiceAbsenceEleve::SupprimerPeriode(uint32_t ANumeroEleve, uint32_t ASemaineDebut, int32_t APlaceDebut,
                                            uint32_t ASemaineFin, int32_t APlaceFin) {
  VerifierAppelant();
  EntrerPeriode(ANumeroEleve, ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin, true, true,
                BaseZK()->XiMotifAbsence->NumeroParDefaut());
}

void TServiceAbsenceEleve::ModifierReglement(uint32_t ANumeroAbsenceEleve, bool AReglee) {
  VerifierAppelant();
  TXiAbsenceEleve& xi = *BaseZK()->XiAbsenceEleve;
  VerifierModificationAutorisee(&xi, ANumeroAbsenceEleve);
  TypeAbsenceEleve x;
  xi.LireArticleExistant(ANumeroAbsenceEleve, x);
  AjouterPeriode(x.NumeroEleve, x.SemaineDebut, x.PlaceDebut, x.SemaineFin, x.PlaceFin, AReglee, x.NumeroMotifAbsence);
}

void TServiceAbsenceEleve::ModifierMotif(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroMotifAbsence) {
  VerifierAppelant();
  TBaseXiZK& b = *BaseZK();
  TXiAbsenceEleve& xi = *b.XiAbsenceEleve;
  VerifierModificationAutorisee(&xi, ANumeroAbsenceEleve);
  TypeAbsenceEleve x;
  xi.LireArticleExistant(ANumeroAbsenceEleve, x);
  const TypeMotifAbsence* motif = b.XiMotifAbsence->Contenu(ANumeroMotifAbsence);
  AjouterPeriode(x.NumeroEleve, x.SemaineDebut, x.PlaceDebut, x.SemaineFin, x.PlaceFin, motif && motif->EstJustifie,
                 ANumeroMotifAbsence);
}

void TServiceAbsenceEleve::ModifierLettreTypeEleve(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroLettreTypeEleve) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiAbsenceEleve, ANumeroAbsenceEleve, &TypeAbsenceEleve::NumeroLettreTypeEleve,
                       ANumeroLettreTypeEleve);
}

void TServiceAbsenceEleve::ModifierLettreTypeResponsable(uint32_t ANumeroAbsenceEleve,
                                                         uint32_t ANumeroLettreTypeResponsable) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiAbsenceEleve, ANumeroAbsenceEleve, &TypeAbsenceEleve::NumeroLettreTypeResponsable,
                       ANumeroLettreTypeResponsable);
}

void TServiceAbsenceEleve::ModifierSMSTypeEleve(uint32_t ANumeroAbsenceEleve, uint32_t ANumeroSMSTypeEleve) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiAbsenceEleve, ANumeroAbsenceEleve, &TypeAbsenceEleve::NumeroSMSTypeEleve,
                       ANumeroSMSTypeEleve);
}

void TServiceAbsenceEleve::ModifierSMSTypeResponsable(uint32_t ANumeroAbsenceEleve,
                                                      uint32_t ANumeroSMSTypeResponsable) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiAbsenceEleve, ANumeroAbsenceEleve, &TypeAbsenceEleve::NumeroSMSTypeResponsable,
                       ANumeroSMSTypeResponsable);
}

void TServiceAbsenceEleve::ModifierCompteurLettresEnvoyees(uint32_t ANumeroAbsenceEleve,
                                                           int32_t ANombreLettresEnvoyees) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiAbsenceEleve, ANumeroAbsenceEleve, &TypeAbsenceEleve::CompteurLettresEnvoyees,
                       ANombreLettresEnvoyees);
}

void TServiceAbsenceEleve::ModifierCompteurSMSEnvoyes(uint32_t ANumeroAbsenceEleve, int32_t ANombreSMSEnvoyes) {
  VerifierAppelant();
  ModifierChampArticle(*BaseZK()->XiAbsenceEleve, ANumeroAbsenceEleve, &TypeAbsenceEleve::CompteurSMSEnvoyes,
                       ANombreSMSEnvoyes);
}

void TServiceAbsenceEleve::Supprimer(uint32_t ANumeroAbsenceEleve) {
  VerifierAppelant();
  SupprimerArticle(*BaseZK()->XiAbsenceEleve, ANumeroAbsenceEleve);
}

template <class F>
TRef<IResultat> TServiceAbsenceEleve::ModifierTableau(const std::vector<uint32_t>& ANumeros,
                                                      TypeOptionOperationTableau AOption, F&& AOperation) {
  TRef<IEditionResultatOperationTableau> r = CreerResultatModificationTableau(false);
  return OperationTableau(r.get(), BaseZK()->XiAbsenceEleve, ANumeros, AOption,
                          [&](uint32_t n) { EnTransaction([&] { AOperation(n); }); });
}

TRef<IResultat> TServiceAbsenceEleve::ModifierReglementTableau(const std::vector<uint32_t>& ATableauAbsences,
                                                               bool AReglee, TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauAbsences, AOption, [&](uint32_t n) { ModifierReglement(n, AReglee); });
}

TRef<IResultat> TServiceAbsenceEleve::ModifierMotifAbsenceTableau(const std::vector<uint32_t>& ATableauAbsences,
                                                                  uint32_t ANumeroMotifAbsence,
                                                                  TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauAbsences, AOption, [&](uint32_t n) { ModifierMotif(n, ANumeroMotifAbsence); });
}

TRef<IResultat> TServiceAbsenceEleve::ModifierLettreTypeEleveTableau(const std::vector<uint32_t>& ATableauAbsences,
                                                                     uint32_t ANumeroLettreTypeEleve,
                                                                     TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauAbsences, AOption,
                         [&](uint32_t n) { ModifierLettreTypeEleve(n, ANumeroLettreTypeEleve); });
}

TRef<IResultat> TServiceAbsenceEleve::ModifierLettreTypeResponsableTableau(
    const std::vector<uint32_t>& ATableauAbsences, uint32_t ANumeroLettreTypeResponsable,
    TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauAbsences, AOption,
                         [&](uint32_t n) { ModifierLettreTypeResponsable(n, ANumeroLettreTypeResponsable); });
}

TRef<IResultat> TServiceAbsenceEleve::ModifierSMSTypeEleveTableau(const std::vector<uint32_t>& ATableauAbsences,
                                                                  uint32_t ANumeroSMSTypeEleve,
                                                                  TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauAbsences, AOption, [&](uint32_t n) { ModifierSMSTypeEleve(n, ANumeroSMSTypeEleve); });
}

TRef<IResultat> TServiceAbsenceEleve::ModifierSMSTypeResponsableTableau(const std::vector<uint32_t>& ATableauAbsences,
                                                                        uint32_t ANumeroSMSTypeResponsable,
                                                                        TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauAbsences, AOption,
                         [&](uint32_t n) { ModifierSMSTypeResponsable(n, ANumeroSMSTypeResponsable); });
}

TRef<IResultat> TServiceAbsenceEleve::SupprimerTableau(const std::vector<uint32_t>& ATableauAbsences,
                                                       TypeOptionOperationTableau AOption) {
  return SupprimerTableauDe(BaseZK()->XiAbsenceEleve, ATableauAbsences, AOption,
                            [&](uint32_t n) { EnTransaction([&] { Supprimer(n); }); });
}

void TServiceAbsenceEleve::VerifierReferences(const TypeAbsenceEleve& AAbsence) const {
  const TBaseXiZK& b = *BaseZK();
  VerifierExistence(b.XiEleve, AAbsence.NumeroEleve);
  for (uint32_t lettre : {AAbsence.NumeroLettreTypeEleve, AAbsence.NumeroLettreTypeResponsable})
    if (lettre) VerifierExistence(b.XiLettreType, lettre);
  for (uint32_t sms : {AAbsence.NumeroSMSTypeEleve, AAbsence.NumeroSMSTypeResponsable})
    if (sms) VerifierExistence(b.XiSMSType, sms);
}

void TServiceAbsenceEleve::ModifierIntervalle(uint32_t ANumero, TypeAbsenceEleve ANouvelle) {
  VerifierReferences(ANouvelle);
  TXiAbsenceEleve& xi = *BaseZK()->XiAbsenceEleve;
  TypeAbsenceEleve x;
  xi.LireArticleExistant(ANumero, x);
  ANouvelle.Ident = x.Ident;
  const TypeIntervalSemaineEtPlace i = IntervalleAbsence(*BaseZK()->FactoryTypeSemaineEtPlace, ANouvelle);
  if (i.Du <= i.Au) xi.ModifierArticle(ANumero, ANouvelle);
}

void TMergeHandler::HandleMerge(uint32_t ANumeroEleve, const TypeIntervalSemaineEtPlace& AInterval, bool ASuppression,
                                bool AReglee, uint32_t ANoMotif) {
  const TypeDomaine verrou = FServiceAbsenceEleve->BaseZK()->ParametresTemps->GetDomaineVerrouillage();
  for (const TypeIntervalSemaineEtPlace& morceau : SplitOnLockedWeeks(AInterval, verrou))
    MergeInterval(ANumeroEleve, morceau, ASuppression, AReglee, ANoMotif);
}

std::vector<TypeIntervalSemaineEtPlace> TMergeHandler::SplitOnLockedWeeks(const TypeIntervalSemaineEtPlace& AInterval,
                                                                          const TypeDomaine& ADomaineVerrouillage) {
  const auto verrouillee = [&](int32_t s) { return ADomaineVerrouillage.Contient(s); };
  const int32_t dernierePlace = AInterval.FParametres->PlacesParSemaine() - 1;
  std::vector<TypeIntervalSemaineEtPlace> morceaux;
  TypeIntervalSemaineEtPlace morceau = AInterval;
  for (;;) {
    while (verrouillee(morceau.Du.Semaine) && morceau.Du.Semaine <= morceau.Au.Semaine) {
      ++morceau.Du.Semaine;
      morceau.Du.Place = 0;
    }
    if (morceau.Du.Semaine > morceau.Au.Semaine) break;
    for (int32_t s = morceau.Du.Semaine; s <= morceau.Au.Semaine; ++s)
      if (verrouillee(s)) {
        morceau.Au.Semaine = static_cast<TypeIntervalleDomaineHebdomadaire>(s - 1);
        morceau.Au.Place = dernierePlace;
        break;
      }
    if (morceau.Du > morceau.Au) break;
    morceaux.push_back(morceau);
    if (morceau.Au.Semaine >= NombreSemainesAnnee && morceau.Au.Place >= dernierePlace) break;
    morceau.Du = Decalee(morceau.Au, 1);
    morceau.Au = AInterval.Au;
  }
  return morceaux;
}

void TMergeHandler::MergeInterval(uint32_t ANumeroEleve, TypeIntervalSemaineEtPlace AInterval, bool ASuppression,
                                  bool AReglee, uint32_t ANoMotif) {
  TBaseXiZK& b = *FServiceAbsenceEleve->BaseZK();
  TXiAbsenceEleve& xi = *b.XiAbsenceEleve;
  const TFactoryTypeSemaineEtPlace& factory = *b.FactoryTypeSemaineEtPlace;
  TypeIntervalSemaineEtPlace& n = AInterval;
  std::vector<uint32_t> aSupprimer;
  std::vector<std::pair<uint32_t, TypeAbsenceEleve>> aModifier;
  std::vector<TypeAbsenceEleve> aCreer;
  TReprise reprise;
  const auto prendreSiReglee = [&](const TypeAbsenceEleve& x) {
    if (x.Reglee == AReglee) reprise.Prendre(x);
  };
  // The walk writes nothing: the table's order by end stays that of the records read.
  for (uint32_t numero : xi.ChercherParEleve(ANumeroEleve)) {
    const TypeAbsenceEleve x = *xi.Contenu(numero);
    const TypeIntervalSemaineEtPlace e = IntervalleAbsence(factory, x);
    if (n.FullyContains(e)) {
      if (e == n)
        reprise.Prendre(x);
      else
        prendreSiReglee(x);
      aSupprimer.push_back(numero);
      continue;
    }
    const bool chevauche = TypeIntervalSemaineEtPlace::Intersects(e, n);
    if (!chevauche && !TypeIntervalSemaineEtPlace::AreContiguous(e, n)) continue;
    prendreSiReglee(x);
    if (!ASuppression && x.NumeroMotifAbsence == ANoMotif) {
      n.Du = std::min(n.Du, e.Du);
      n.Au = std::max(n.Au, e.Au);
      aSupprimer.push_back(numero);
    } else if (!chevauche) {
      continue;
    } else if (e.Du <= n.Du) {
      if (e.Au > n.Au) {
        TypeAbsenceEleve queue = x;
        queue.Ident = 0;
        DefinirDebut(queue, Decalee(n.Au, 1));
        queue.CompteurLettresEnvoyees = 0;
        queue.CompteurSMSEnvoyes = 0;
        aCreer.push_back(queue);
      }
      if (e.Du == n.Du) {
        aSupprimer.push_back(numero);
      } else {
        TypeAbsenceEleve tete = x;
        DefinirFin(tete, Decalee(n.Du, -1));
        aModifier.emplace_back(numero, tete);
      }
    } else {
      TypeAbsenceEleve queue = x;
      DefinirDebut(queue, Decalee(n.Au, 1));
      aModifier.emplace_back(numero, queue);
    }
  }

  for (uint32_t numero : aSupprimer) FServiceAbsenceEleve->Supprimer(numero);
  for (const auto& [numero, nouvelle] : aModifier) FServiceAbsenceEleve->ModifierIntervalle(numero, nouvelle);
  for (const TypeAbsenceEleve& nouvelle : aCreer) xi.CreerArticle(nouvelle);
  if (ASuppression) return;

  TypeAbsenceEleve a;
  a.NumeroEleve = ANumeroEleve;
  DefinirDebut(a, n.Du);
  DefinirFin(a, n.Au);
  a.Reglee = AReglee;
  a.NumeroMotifAbsence = ANoMotif;
  const TypeMotifAbsence* motif = ANoMotif ? b.XiMotifAbsence->Contenu(ANoMotif) : nullptr;
  if (!motif) throw EExceptionArticleInexistant(b.XiMotifAbsence, ANoMotif);
  TypeEleve eleve;
  b.XiEleve->LireArticleExistant(ANumeroEleve, eleve);
  const std::vector<uint32_t> responsables = b.XiRelationEleveResponsable->ResponsablesDEleve(ANumeroEleve);
  a.NumeroLettreTypeEleve = eleve.DestinataireEnvoiInfo ? motif->LettreTypeEleve : reprise.LettreTypeEleve;
  a.NumeroSMSTypeEleve = eleve.AvecReceptionSMS ? motif->SMSTypeEleve : reprise.SMSTypeEleve;
  a.NumeroLettreTypeResponsable = b.XiResponsable->ExisteDestinataire(responsables, true)
                                      ? motif->LettreTypeResponsable
                                      : reprise.LettreTypeResponsable;
  a.NumeroSMSTypeResponsable =
      b.XiResponsable->ExisteDestinataire(responsables, false) ? motif->SMSTypeResponsable : reprise.SMSTypeResponsable;
  a.CompteurLettresEnvoyees = reprise.Lettres;
  a.CompteurSMSEnvoyes = reprise.SMS;
  FServiceAbsenceEleve->VerifierReferences(a);
  xi.CreerArticle(a);
}

}  // namespace korvo
