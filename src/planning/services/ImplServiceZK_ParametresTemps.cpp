#include "planning/services/ImplServiceZK_ParametresTemps.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "planning/evaluation/GestionDerniereOperationCours.h"
#include "planning/evaluation/ServiceCoursProtege.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_AbsenceEleve.h"
#include "planning/schema/TableZK_Appel.h"
#include "planning/schema/TableZK_Appreciation.h"
#include "planning/schema/TableZK_Calendrier.h"
#include "planning/schema/TableZK_CalendrierNotation.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Cours.h"
#include "planning/schema/TableZK_DemandeReservation.h"
#include "planning/schema/TableZK_Devoir.h"
#include "planning/schema/TableZK_DisponibiliteRessource.h"
#include "planning/schema/TableZK_Periode.h"
#include "planning/schema/TableZK_PeriodeNotation.h"
#include "planning/schema/TableZK_QuotitesProfesseur.h"
#include "planning/schema/TableZK_RelationCours.h"
#include "planning/schema/TableZK_RelationDevoirRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationParenteCours.h"
#include "planning/schema/TableZK_RelationPeriodeNotationServiceNotation.h"
#include "planning/schema/TableZK_RelationRessourcePeriodeNotation.h"
#include "planning/schema/TableZK_RelationsDemandeReservation.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/schema/TableZK_ServiceNotation.h"
#include "planning/schema/TableZK_StatutProfesseur.h"
#include "planning/services/DroitsProfilUtilisateur.h"
#include "planning/services/ImplServiceZK_Cours.h"
#include "planning/services/ProxyAppelsDistants.h"
#include "planning/services/ResultatBase.h"
#include "planning/services/ResultatDebug.h"
#include "planning/services/ServicesVoisinsCours.h"
#include "planning/services/ServicesVoisinsParametresTemps.h"
#include "planning/services/ServicesVoisinsRessource.h"
#include "serialisation/Valeurs/Calendrier.h"

namespace korvo {

namespace {

constexpr const char* kCategorieTemps = "Base";
constexpr const char* kActionTemps = "Changement de la première date";

// The guarded proxy that also counts, on the service, the calls entering from the network while they run.
template <class I>
class TProxyGardeCompte : public TProxyServiceGarde<I> {
  KORVO_CLASSE(TProxyGardeCompte, TProxyServiceGarde<I>)
 public:
  TProxyGardeCompte(TRef<TGardeAppelsDistants> AGarde, int32_t& ACompteur)
      : TProxyServiceGarde<I>(nullptr, MasqueClientsPlanning, std::move(AGarde)), FCompteur(ACompteur) {}
  void Invoquer(int32_t methode, IInterface* contexte, TypeOctets& resultat, const TypeOctets& arguments) override {
    TAppelDistantEnCours appel(FCompteur);
    TProxyServiceGarde<I>::Invoquer(methode, contexte, resultat, arguments);
  }

 private:
  int32_t& FCompteur;
};

bool EstCoursPlaceTemps(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == TjsPose || AEtat == Pose; }

// A failure answered by a call whose failures are not the caller's: written to the journal.
void JournaliserResultatTemps(const TRef<IResultat>& AResultat, const std::string& AAppel) {
  if (AResultat && AResultat->EstErreur())
    JournaliserEchec(kCategorieTemps, std::string(kActionTemps) + " : " + AAppel, AResultat->GetTexte());
}

// The call, its exception and its failure journaled and dropped.
template <class F>
void IgnorerEchecTemps(const std::string& AAppel, F&& AAction) {
  try {
    JournaliserResultatTemps(AAction(), AAppel);
  } catch (const std::exception&) {
    JournaliserExceptionCourante(kCategorieTemps, std::string(kActionTemps) + " : " + AAppel);
  }
}

// A failure answered by a call the change depends on: raised.
void ExigerSuccesTemps(const TRef<IResultat>& AResultat) {
  if (AResultat && AResultat->EstErreur()) AResultat->Declencher();
}

template <class X>
std::vector<uint32_t> NumerosTableTemps(X* ATable) {
  std::vector<uint32_t> r;
  for (uint32_t n : ATable->Numeros()) r.push_back(n);
  return r;
}

}  // namespace

TServiceParametresTemps::TServiceParametresTemps(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                                 TBaseXiZK* ABaseZK, TRef<TGardeAppelsDistants> AGarde)
    : TServiceZK(AListeProxies, ANetBase, ABaseZK), FGarde(std::move(AGarde)) {}

void TServiceParametresTemps::DefinirProxies() {
  auto* proxy = Creer<TProxyGardeCompte<IServiceParametresTemps>>(FGarde, FAppelsDistants).release();
  AjouterProxy(proxy);
  TRef<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceParametresTemps>();
  for (int32_t i = 3; i < info->GetNombreMethodes(); ++i) proxy->Garder(info->GetInfoMethodeDIndice(i)->FNom);
}

// ---- Internal operations ----

TypeDomaine TServiceParametresTemps::DecalerDomaine(const TypeDomaine& ADomaine, int32_t ADecalage) {
  TypeDomaine r;
  for (int32_t w = 1; w <= 55; ++w) {
    const int64_t cible = static_cast<int64_t>(w) - ADecalage;
    if (ADomaine.Contient(w) && cible >= 1 && cible <= NombreSemainesAnnee)
      r.AjouterSemaine(static_cast<int32_t>(cible));
  }
  return r;
}

bool TServiceParametresTemps::RestreindreALAnnee(TDateTime& ADebut, TDateTime& AFin) const {
  const TParametresTemps& temps = *BaseZK()->ParametresTemps;
  const TDateTime premiere = temps.GetPremiereDate(), derniere = temps.DerniereDate();
  const bool debut = ADebut != TDateTime(), fin = AFin != TDateTime();
  if ((debut && ADebut > derniere) || (fin && AFin < premiere)) return true;
  if (debut && ADebut < premiere) ADebut = premiere;
  if (fin && AFin > derniere) AFin = derniere;
  return fin && AFin < ADebut;
}

void TServiceParametresTemps::RecalculerCoursPere(uint32_t APere, bool ANotifier) {
  TBaseXiZK& b = *BaseZK();
  TypeCours p = *b.XiCours->Contenu(APere);
  p.DomaineCours = p.DomainePotentiel = TypeDomaine();
  p.NombreSemaines = 0;
  for (uint32_t f : b.XiRelationParenteCours->ListeCoursFils(APere)) {
    const TypeCours& c = *b.XiCours->Contenu(f);
    p.DomainePotentiel.AjouterDomaine(c.DomainePotentiel);
    p.DomaineCours.AjouterDomaine(c.DomaineCours);
    p.NombreSemaines += c.NombreSemaines;
  }
  b.XiCours->ModifierArticle(APere, p);
  if (ANotifier) ServiceCours(b)->MAJRelationsCoursPourPere(APere);
}

// ---- IServiceParametresTemps ----

void TServiceParametresTemps::ModifierPremiereDate(TDateTime APremiereDate, int32_t ANombreSemainesDecalage,
                                                   bool ADepositionnerCours, bool ASupprimerCoursEtService) {
  if (ANombreSemainesDecalage < -DecalageMaximal || ANombreSemainesDecalage > DecalageMaximal)
    DeclencherContexteIncorrect();
  if (FAppelsDistants > 0 && ANombreSemainesDecalage == 0 &&
      ((ADepositionnerCours && !DroitModifierCours()) || (ASupprimerCoursEtService && !DroitSupprimerCours())))
    DeclencherResultat<TResultatBaseDroitsInsuffisants>();
  TBaseXiZK& b = *BaseZK();
  EnTransaction([&] {
    TParametresTemps& temps = *b.ParametresTemps;
    temps.SetPremiereDate(APremiereDate);
    const TypeDomaine verrouillage = temps.GetDomaineVerrouillage();
    temps.SetDomaineVerrouillage(TypeDomaine());
    ServiceDeBase<IServiceJourFerie>(b)->SupprimerHorsDates(temps.GetPremiereDate(), temps.DerniereDate());
    ServiceDeBase<IServiceEleve>(b)->SupprimerPromotionsAffecteesHorsDate(temps.GetPremiereDate(),
                                                                          temps.DerniereDate());
    if (ANombreSemainesDecalage != 0)
      DecalerAnnee(ANombreSemainesDecalage, verrouillage);
    else
      NouvelleAnnee(ADepositionnerCours, ASupprimerCoursEtService);
  });
}

void TServiceParametresTemps::ModifierDomaineVerrouillage(const TypeDomaine& ADomaine) {
  BaseZK()->ParametresTemps->SetDomaineVerrouillage(ADomaine);
}

void TServiceParametresTemps::ModifierClotureAutomatique(bool AClotureAutomatique) {
  BaseZK()->ParametresTemps->SetClotureAutomatique(AClotureAutomatique);
}

void TServiceParametresTemps::CloturerLesSemainesEcoulees() {
  TParametresTemps* temps = BaseZK()->ParametresTemps;
  if (!temps) return;
  const int32_t n = TMethodesCalendrier::NumeroSemaine(DatePart(Maintenant()), temps->GetPremiereDate(), false);
  if (n <= 1) return;
  TypeDomaine verrouillage = temps->GetDomaineVerrouillage();
  verrouillage.AjouterIntervalle(1, std::min(n - 1, static_cast<int32_t>(NombreSemainesAnnee)));
  temps->SetDomaineVerrouillage(verrouillage);
}

// ---- The shift ----

// Absences: cut to the year, deleted when nothing is left. They move in the shift's direction, the furthest along
// first, so that none is written onto the end (student, week, place) another still holds. Ends cut to week 52 can
// meet: the absence that reaches the shared end first covers the other (both end there), which it absorbs.
void TServiceParametresTemps::DecalerAbsences(int32_t d) {
  TBaseXiZK& b = *BaseZK();
  std::vector<uint32_t> absences = NumerosTableTemps(b.XiAbsenceEleve);
  const auto fin = [&](uint32_t n) {
    const TypeAbsenceEleve& a = *b.XiAbsenceEleve->Contenu(n);
    return std::tuple(a.SemaineFin, a.PlaceFin, n);
  };
  std::sort(absences.begin(), absences.end(),
            [&](uint32_t x, uint32_t y) { return d < 0 ? fin(x) > fin(y) : fin(x) < fin(y); });
  for (uint32_t n : absences) {
    TypeAbsenceEleve a = *b.XiAbsenceEleve->Contenu(n);
    const int64_t debut = static_cast<int64_t>(a.SemaineDebut) - d, finDecalee = static_cast<int64_t>(a.SemaineFin) - d;
    if (debut > NombreSemainesAnnee || finDecalee < 1) {
      ServiceDeBase<IServiceAbsenceEleve>(b)->Supprimer(n);
      continue;
    }
    a.SemaineDebut = static_cast<uint32_t>(std::max<int64_t>(debut, 1));
    a.SemaineFin = static_cast<uint32_t>(std::min<int64_t>(finDecalee, NombreSemainesAnnee));
    uint32_t occupee = 0;
    for (uint32_t autre : b.XiAbsenceEleve->ChercherParEleve(a.NumeroEleve)) {
      const TypeAbsenceEleve& o = *b.XiAbsenceEleve->Contenu(autre);
      if (autre != n && o.SemaineFin == a.SemaineFin && o.PlaceFin == a.PlaceFin) occupee = autre;
    }
    if (occupee == 0) {
      b.XiAbsenceEleve->ModifierArticle(n, a);
      continue;
    }
    TypeAbsenceEleve r = *b.XiAbsenceEleve->Contenu(occupee);
    if (std::pair(a.SemaineDebut, a.PlaceDebut) < std::pair(r.SemaineDebut, r.PlaceDebut)) {
      r.SemaineDebut = a.SemaineDebut;
      r.PlaceDebut = a.PlaceDebut;
    }
    // Unsettled while either is; what was sent counted; a reason or template missing taken from the other.
    r.Reglee = r.Reglee && a.Reglee;
    r.CompteurLettresEnvoyees += a.CompteurLettresEnvoyees;
    r.CompteurSMSEnvoyes += a.CompteurSMSEnvoyes;
    for (auto [champ, valeur] : {std::pair(&r.NumeroMotifAbsence, a.NumeroMotifAbsence),
                                 std::pair(&r.NumeroLettreTypeEleve, a.NumeroLettreTypeEleve),
                                 std::pair(&r.NumeroLettreTypeResponsable, a.NumeroLettreTypeResponsable),
                                 std::pair(&r.NumeroSMSTypeEleve, a.NumeroSMSTypeEleve),
                                 std::pair(&r.NumeroSMSTypeResponsable, a.NumeroSMSTypeResponsable)})
      if (*champ == 0) *champ = valeur;
    ServiceDeBase<IServiceAbsenceEleve>(b)->Supprimer(n);
    b.XiAbsenceEleve->ModifierArticle(occupee, r);
    JournaliserEchec(kCategorieTemps, kActionTemps,
                     Format(ParametresTemps_RS_AbsencesFusionnees,
                            {std::to_string(a.Ident), std::to_string(r.Ident), std::to_string(a.NumeroEleve)}),
                     TGraviteEchec::Avertissement);
  }
}

void TServiceParametresTemps::DecalerAnnee(int32_t d, const TypeDomaine& AVerrouillage) {
  TBaseXiZK& b = *BaseZK();
  DecalerAbsences(d);
  // Roll calls.
  for (uint32_t n : NumerosTableTemps(b.XiAppel)) {
    TypeAppel a = *b.XiAppel->Contenu(n);
    const int64_t semaine = static_cast<int64_t>(a.Semaine) - d;
    if (semaine < 1 || semaine > NombreSemainesAnnee) {
      ServiceDeBase<IServiceAppel>(b)->Supprimer(n);
      continue;
    }
    a.Semaine = static_cast<uint32_t>(semaine);
    b.XiAppel->ModifierArticle(n, a);
  }
  // Calendars: a calendar whose periods all ended empty is re-initialised.
  for (uint32_t c : NumerosTableTemps(b.XiCalendrier)) {
    const std::vector<uint32_t> periodes = b.XiPeriode->ChercherParNumeroCalendrier(c);
    bool vides = !periodes.empty();
    for (uint32_t p : periodes) {
      TypePeriode periode = *b.XiPeriode->Contenu(p);
      periode.Domaine = DecalerDomaine(periode.Domaine, d);
      vides = vides && periode.Domaine.EstVide();
      b.XiPeriode->ModifierArticle(p, periode);
    }
    if (!vides) continue;
    const TypeCalendrier ancien = *b.XiCalendrier->Contenu(c);
    TypeCalendrier calendrier;
    b.XiCalendrier->InitialiserArticle(calendrier);
    calendrier.Ident = ancien.Ident;
    calendrier.Libelle = ancien.Libelle;
    calendrier.Proprietaire = ancien.Proprietaire;
    calendrier.EstParDefaut = ancien.EstParDefaut;
    b.XiCalendrier->ModifierArticle(c, calendrier);
  }
  DecalerCours(d);
  // Booking requests: those left without a week deleted together.
  std::vector<uint32_t> demandesVides;
  for (uint32_t n : NumerosTableTemps(b.XiDemandeReservation)) {
    TypeDemandeReservation demande = *b.XiDemandeReservation->Contenu(n);
    demande.DomaineDemande = DecalerDomaine(demande.DomaineDemande, d);
    if (demande.DomaineDemande.EstVide())
      demandesVides.push_back(n);
    else
      b.XiDemandeReservation->ModifierArticle(n, demande);
  }
  if (!demandesVides.empty())
    ExigerSuccesTemps(
        ServiceDeBase<IServiceDemandeReservation>(b)->SupprimerTableau(demandesVides, true, OOT_ContinuerSiErreur));
  // Booking-history resource relations and resource availabilities: deleted when empty.
  for (uint32_t n : NumerosTableTemps(b.XiRelationDemandeReservationHistoriqueCoursRessource)) {
    TypeRelationDemandeReservationHistoriqueCoursRessource r =
        *b.XiRelationDemandeReservationHistoriqueCoursRessource->Contenu(n);
    r.DomaineRessource = DecalerDomaine(r.DomaineRessource, d);
    if (r.DomaineRessource.EstVide())
      b.XiRelationDemandeReservationHistoriqueCoursRessource->Supprimer(n);
    else
      b.XiRelationDemandeReservationHistoriqueCoursRessource->ModifierArticle(n, r);
  }
  for (uint32_t n : NumerosTableTemps(b.XiDisponibiliteRessource)) {
    TypeDisponibiliteRessource r = *b.XiDisponibiliteRessource->Contenu(n);
    r.DomaineDisponibilite = DecalerDomaine(r.DomaineDisponibilite, d);
    if (r.DomaineDisponibilite.EstVide())
      b.XiDisponibiliteRessource->Supprimer(n);
    else
      b.XiDisponibiliteRessource->ModifierArticle(n, r);
  }
  // Teacher quotas: week w's value to week w - d.
  for (uint32_t n : NumerosTableTemps(b.XiQuotitesProfesseur)) {
    TypeQuotitesProfesseur q = *b.XiQuotitesProfesseur->Contenu(n);
    const TypeFixedArrayOfValeurHebdomadaire avant = q.Quotites;
    q.Quotites.Vider();
    for (int32_t w = 1; w <= NombreSemainesAnnee; ++w)
      if (w - d >= 1 && w - d <= NombreSemainesAnnee) q.Quotites.AffecterValeur(w - d, avant.LireValeur(w));
    b.XiQuotitesProfesseur->ModifierArticle(n, q);
  }
  // Course-resource relations: an empty one removed with its children.
  for (uint32_t n : NumerosTableTemps(b.XiRelationCours)) {
    if (!b.XiRelationCours->ArticleExiste(n)) continue;
    TypeRelationCours r = *b.XiRelationCours->Contenu(n);
    r.DomaineRelation = DecalerDomaine(r.DomaineRelation, d);
    if (r.DomaineRelation.EstVide())
      ServiceCours(b)->SupprimerRelationCours(n, true);
    else
      b.XiRelationCours->ModifierArticle(n, r);
  }
  // Resources and teacher statuses: written only when weeks are left.
  for (uint32_t n : NumerosTableTemps(b.XiRessource)) {
    TypeRessource r = *b.XiRessource->Contenu(n);
    r.DomaineModifie = DecalerDomaine(r.DomaineModifie, d);
    if (!r.DomaineModifie.EstVide()) b.XiRessource->ModifierArticle(n, r);
  }
  for (uint32_t n : NumerosTableTemps(b.XiStatutProfesseur)) {
    TypeStatutProfesseur s = *b.XiStatutProfesseur->Contenu(n);
    s.DomaineApplication = DecalerDomaine(s.DomaineApplication, d);
    if (!s.DomaineApplication.EstVide()) b.XiStatutProfesseur->ModifierArticle(n, s);
  }
  SupprimerCoursVides();
  if (b.ParametresTemps->GetClotureAutomatique())
    CloturerLesSemainesEcoulees();
  else
    b.ParametresTemps->SetDomaineVerrouillage(DecalerDomaine(AVerrouillage, d));
  NettoyerHorsAnnee();
}

void TServiceParametresTemps::DecalerCours(int32_t d) {
  TBaseXiZK& b = *BaseZK();
  TRef<INotifieurDebutFinOperationCours> operation = TOperationUtilisateur::SetOperation(
      TO_CoursDecalageSemaine, b, dmUtilisateur, NumeroCopieUtilisateurConnecte(b.XiCopieUtilisateur));
  for (uint32_t n : NumerosTableTemps(b.XiCours)) {
    TypeCours c = *b.XiCours->Contenu(n);
    if (c.ParenteCours == CoursPere) continue;
    c.DomaineCours = DecalerDomaine(c.DomaineCours, d);
    c.DomainePotentiel = DecalerDomaine(c.DomainePotentiel, d);
    if (!c.CoursMobile || EstCoursPlaceTemps(c.Etat))
      c.NombreSemaines = c.DomaineCours.NombreSemaines();
    else if (c.Fractionnement != Superposable)
      c.NombreSemaines = std::min(c.NombreSemaines, c.DomainePotentiel.NombreSemaines());
    b.XiCours->ModifierArticle(n, c);
  }
}

void TServiceParametresTemps::SupprimerCoursVides() {
  TBaseXiZK& b = *BaseZK();
  TRef<IServiceCours> cours = ServiceCours(b);
  TRef<INotifieurDebutFinOperationCours> operation = TOperationUtilisateur::SetOperation(
      TO_CoursDecalageSemaine, b, dmUtilisateur, NumeroCopieUtilisateurConnecte(b.XiCopieUtilisateur));
  std::vector<uint32_t> restants, compactes, seuls;
  {
    // The deletions and the parents' compaction under the placement bracket: the compaction therefore merges
    // nothing (compaction waits for the outermost placement to end), and the shift leaves every family of two
    // children or more as it found it, less the courses it emptied.
    TPlacementEnCoursGarde placement;
    std::vector<uint32_t> peres;
    for (uint32_t n : NumerosTableTemps(b.XiCours)) {
      if (!b.XiCours->ArticleExiste(n)) continue;
      const TypeCours& c = *b.XiCours->Contenu(n);
      if (c.ParenteCours == CoursPere) {
        peres.push_back(n);
        continue;
      }
      if (c.NombreSemaines == 0 || (c.CoursMobile && c.DomainePotentiel.EstVide()) ||
          (!c.CoursMobile && c.DomaineCours.EstVide()))
        ExigerSuccesTemps(cours->Supprimer(n));
    }
    for (uint32_t p : peres) {
      if (!b.XiCours->ArticleExiste(p)) continue;
      const size_t fils = b.XiRelationParenteCours->ListeCoursFils(p).size();
      if (fils == 0) {
        ExigerSuccesTemps(cours->Supprimer(p));
      } else {
        RecalculerCoursPere(p, true);
        restants.push_back(p);
        if (fils == 1) seuls.push_back(p);
      }
    }
    if (!restants.empty()) ExigerSuccesTemps(cours->CompacterTableau(restants, compactes, OOT_AnnulerSiErreur));
  }
  // A parent left with one child is folded with it once the bracket is closed: a one-child family is no coherent
  // course, and the check below would otherwise refuse the whole change for a child the shift itself emptied.
  if (!seuls.empty()) ExigerSuccesTemps(cours->CompacterTableau(seuls, compactes, OOT_AnnulerSiErreur));
  if (TVerificationCours* verification = VerificationCours(b))
    for (uint32_t n : NumerosTableTemps(b.XiCours))
      if (verification->CausesCours(n) != 0) DeclencherResultat<TResultatBaseAnnulationTraitementAvecErreur>();
}

void TServiceParametresTemps::NettoyerHorsAnnee() {
  TBaseXiZK& b = *BaseZK();
  const TDateTime premiere = b.ParametresTemps->GetPremiereDate(), derniere = b.ParametresTemps->DerniereDate();
  const auto supprimerDevoir = [&](uint32_t ADevoir) {
    if (b.XiDevoir->ArticleExiste(ADevoir)) ServiceDeBase<IServiceDevoir>(b)->Supprimer(ADevoir, false);
  };
  for (uint32_t n : NumerosTableTemps(b.XiDevoir)) {
    const TDateTime date = DatePart(b.XiDevoir->Contenu(n)->DateDevoir);
    if (date < premiere || date > derniere) supprimerDevoir(n);
  }
  for (uint32_t p : NumerosTableTemps(b.XiPeriodeNotation)) {
    TypePeriodeNotation periode = *b.XiPeriodeNotation->Contenu(p);
    if (!RestreindreALAnnee(periode.DateDebut, periode.DateFin)) {
      b.XiPeriodeNotation->ModifierArticle(p, periode);
      continue;
    }
    for (uint32_t r : b.XiRelationDevoirRessourcePeriodeNotation->ChercherParNumeroPeriodeNotation(p))
      if (b.XiRelationDevoirRessourcePeriodeNotation->ArticleExiste(r))
        supprimerDevoir(b.XiRelationDevoirRessourcePeriodeNotation->Contenu(r)->NumeroDevoir);
    for (uint32_t r : b.XiRelationPeriodeNotationServiceNotation->ChercherParNumeroPeriodeNotation(p))
      for (uint32_t a : NumerosTableTemps(b.XiAppreciation))
        if (b.XiAppreciation->Contenu(a)->NumeroRelationPeriodeNotationServiceNotation == r)
          ServiceDeBase<IServiceAppreciation>(b)->Supprimer(a, false);
    ServiceDeBase<IServicePeriodeNotation>(b)->Supprimer(p, true);
  }
  for (uint32_t n : NumerosTableTemps(b.XiRelationRessourcePeriodeNotation)) {
    if (!b.XiRelationRessourcePeriodeNotation->ArticleExiste(n)) continue;
    TypeRelationRessourcePeriodeNotation r = *b.XiRelationRessourcePeriodeNotation->Contenu(n);
    // A cleared date reads as the period's: the end goes first when the period's start would fall after it (which
    // the period service refuses), else the start.
    const TDateTime debutPeriode = b.XiPeriodeNotation->GetDateDebut(r.NumeroPeriodeNotation);
    const bool finAvant = r.DateFin != TDateTime() && debutPeriode != TDateTime() && debutPeriode > r.DateFin;
    if (RestreindreALAnnee(r.DateDebut, r.DateFin)) {
      TRef<IServicePeriodeNotation> periodes = ServiceDeBase<IServicePeriodeNotation>(b);
      if (finAvant) periodes->ModifierDateFinDeRessource(r.NumeroPeriodeNotation, r.NumeroRessource, TDateTime());
      periodes->ModifierDateDebutDeRessource(r.NumeroPeriodeNotation, r.NumeroRessource, TDateTime());
      if (!finAvant) periodes->ModifierDateFinDeRessource(r.NumeroPeriodeNotation, r.NumeroRessource, TDateTime());
    } else {
      b.XiRelationRessourcePeriodeNotation->ModifierArticle(n, r);
    }
  }
}

// ---- The new year ----

void TServiceParametresTemps::NouvelleAnnee(bool ADepositionner, bool ASupprimer) {
  TBaseXiZK& b = *BaseZK();
  if (const std::vector<uint32_t> demandes = NumerosTableTemps(b.XiDemandeReservation); !demandes.empty())
    ExigerSuccesTemps(
        ServiceDeBase<IServiceDemandeReservation>(b)->SupprimerTableau(demandes, true, OOT_ContinuerSiErreur));
  if (const std::vector<uint32_t> absences = NumerosTableTemps(b.XiAbsenceEleve); !absences.empty())
    ExigerSuccesTemps(ServiceDeBase<IServiceAbsenceEleve>(b)->SupprimerTableau(absences, OOT_ContinuerSiErreur));
  if (const std::vector<uint32_t> appels = NumerosTableTemps(b.XiAppel); !appels.empty())
    ExigerSuccesTemps(ServiceDeBase<IServiceAppel>(b)->SupprimerTableau(appels, OOT_ContinuerSiErreur));
  for (uint32_t n : NumerosTableTemps(b.XiDevoir))
    if (b.XiDevoir->ArticleExiste(n)) ServiceDeBase<IServiceDevoir>(b)->Supprimer(n, false);
  for (uint32_t n : NumerosTableTemps(b.XiAppreciation))
    if (b.XiAppreciation->ArticleExiste(n)) ServiceDeBase<IServiceAppreciation>(b)->Supprimer(n, false);
  for (uint32_t n : NumerosTableTemps(b.XiRelationRessourcePeriodeNotation)) {
    TypeRelationRessourcePeriodeNotation r = *b.XiRelationRessourcePeriodeNotation->Contenu(n);
    r.DateDebut = r.DateFin = TDateTime();
    r.EstCloture = false;
    r.EstClotureAuto = true;
    b.XiRelationRessourcePeriodeNotation->ModifierArticle(n, r);
  }
  for (uint32_t p : NumerosTableTemps(b.XiPeriodeNotation)) {
    const uint32_t calendrier = b.XiPeriodeNotation->Contenu(p)->NumeroCalendrierNotation;
    if (calendrier != 0 && b.XiCalendrierNotation->ArticleExiste(calendrier)) continue;
    TRef<IServicePeriodeNotation> periodes = ServiceDeBase<IServicePeriodeNotation>(b);
    periodes->ModifierDateDebut(p, TDateTime());
    periodes->ModifierDateFin(p, TDateTime());
  }
  // Each calendar's periods laid out again from the first date; a calendar without periods is left as it is.
  for (uint32_t c : NumerosTableTemps(b.XiCalendrierNotation)) {
    const std::vector<uint32_t> periodes = b.XiPeriodeNotation->ChercherParNumeroCalendrierNotation(c);
    if (periodes.empty()) continue;
    const double semaines = static_cast<double>(39 / static_cast<int64_t>(periodes.size()));
    TDateTime debut = b.ParametresTemps->GetPremiereDate();
    for (uint32_t p : periodes) {
      TypePeriodeNotation periode = *b.XiPeriodeNotation->Contenu(p);
      periode.DateDebut = debut;
      periode.DateFin = debut + 7 * semaines;
      b.XiPeriodeNotation->ModifierArticle(p, periode);
      debut = periode.DateFin + 1;
    }
  }
  // The courses once, whatever the number of grading calendars.
  std::vector<uint32_t> cours, places;
  for (uint32_t n : NumerosTableTemps(b.XiCours)) {
    const TypeCours& c = *b.XiCours->Contenu(n);
    if (c.ParenteCours == CoursFils) continue;
    cours.push_back(n);
    if (EstCoursPlaceTemps(c.Etat)) places.push_back(n);
  }
  const TypeDomaine annee = TypeDomaine::Intervalle(1, NombreSemainesAnnee);
  if (ADepositionner && !cours.empty()) {
    TRef<IServiceCours> service = ServiceCours(b);
    if (!places.empty())
      IgnorerEchecTemps("DeverrouillerTableau",
                        [&] { return service->DeverrouillerTableau(places, OOT_ContinuerSiErreurRetourSucces); });
    IgnorerEchecTemps("DepositionnerTableau", [&] {
      std::vector<uint32_t> dest;
      return service->DepositionnerTableau(cours, true, annee, 0, dest, OOT_ContinuerSiErreurRetourSucces);
    });
  }
  if (ASupprimer) {
    std::vector<uint32_t> restants;
    for (uint32_t n : cours)
      if (b.XiCours->ArticleExiste(n)) restants.push_back(n);
    if (!restants.empty())
      IgnorerEchecTemps("SupprimerTableau", [&] {
        return ServiceCours(b)->SupprimerTableau(restants, annee, false, true, false, 0, OOT_ContinuerSiErreur);
      });
    if (const std::vector<uint32_t> services = NumerosTableTemps(b.XiServiceNotation); !services.empty())
      IgnorerEchecTemps("IServiceServiceNotation.SupprimerTableau", [&] {
        return ServiceDeBase<IServiceServiceNotation>(b)->SupprimerTableau(services, OOT_ContinuerSiErreur);
      });
  }
}

}  // namespace korvo
