#include "planning/requetes/RequetesEleves.h"

#include <algorithm>

#include "bases/Utilisateurs/LoginChiffre.h"
#include "planning/requetes/RequetesAuthentifiants.h"
#include "planning/requetes/RequetesClasses.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/requetes/SejoursParRessource.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_Authentifiant.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_Ressource.h"
#include "serialisation/Valeurs/MethodesDomaine.h"

namespace korvo {

namespace {

bool EstNulle(TDateTime ADate) { return ADate == TDateTime(); }

// In force on the day: entry 0 or not after it, exit 0 or not before it.
bool EnVigueurLe(const TypeRelationRessourceEleve& R, TDateTime AJour) {
  return (EstNulle(R.DateEntree) || DatePart(R.DateEntree) <= AJour) &&
         (EstNulle(R.DateSortie) || DatePart(R.DateSortie) >= AJour);
}

}  // namespace

bool SejoursSeChevauchent(TDateTime AEntreeA, TDateTime ASortieA, TDateTime AEntreeB, TDateTime ASortieB) {
  if (AEntreeA <= AEntreeB) return EstNulle(ASortieA) || AEntreeB <= ASortieA;
  return EstNulle(ASortieB) || AEntreeA <= ASortieB;
}

bool SejoursSeChevauchent(const TypeRelationRessourceEleve& A, const TypeRelationRessourceEleve& B) {
  return SejoursSeChevauchent(A.DateEntree, A.DateSortie, B.DateEntree, B.DateSortie);
}

TRequetesEleves::TRequetesEleves(TXiEleve* AXiEleve, TParametresTemps* AParametresTemps,
                                 TRequetesClasses* ARequetesClasses, TRequetesRessources* ARequetesRessources,
                                 TXiAuthentifiant* AXiAuthentifiant,
                                 TXiRelationRessourceEleve* AXiRelationRessourceEleve, TXiRessource* AXiRessource)
    : XiEleve(AXiEleve),
      ParametresTemps(AParametresTemps),
      RequetesClasses(ARequetesClasses),
      RequetesRessources(ARequetesRessources),
      XiAuthentifiant(AXiAuthentifiant),
      XiRelationRessourceEleve(AXiRelationRessourceEleve),
      XiRessource(AXiRessource) {
  if (XiRelationRessourceEleve) FSejours = korvo::Creer<TSejoursParRessource>(XiRelationRessourceEleve).release();
}

// ---- Walks of the student-resource relations ----

std::vector<const TypeRelationRessourceEleve*> TRequetesEleves::RelationsEleveRessource(uint32_t AEleve,
                                                                                        uint32_t ARessource) const {
  TypeRelationRessourceEleve cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroRessource = ARessource;
  std::vector<const TypeRelationRessourceEleve*> resultat;
  for (const auto* a : XiRelationRessourceEleve->IndexEleveRessource->ArticlesDeCle(cle, 2))
    resultat.push_back(&a->Contenu);
  return resultat;
}

std::vector<const TypeRelationRessourceEleve*> TRequetesEleves::RelationsDeRessource(uint32_t ARessource) const {
  TypeRelationRessourceEleve cle;
  cle.NumeroRessource = ARessource;
  std::vector<const TypeRelationRessourceEleve*> resultat;
  for (const auto* a : XiRelationRessourceEleve->IndexNumeroRessource->ArticlesDeCle(cle, 1))
    resultat.push_back(&a->Contenu);
  return resultat;
}

std::vector<uint32_t> TRequetesEleves::RessourcesPortantEleves(uint32_t ARessource) const {
  const TypeRessource* r = XiRessource->Contenu(ARessource);
  if (r && r->Genre == Groupe) return RequetesRessources->ListeComposantesDeGroupe(ARessource);
  return {ARessource};
}

TypeDomaine TRequetesEleves::DomaineDeDates(TDateTime ADateEntree, TDateTime ADateSortie) const {
  if (EstNulle(ADateEntree) && EstNulle(ADateSortie)) return DomaineAnneeComplete;
  // A stay is cut to the year: one that began before the year (or ends after it) still covers the year's weeks
  // it spans.
  const TDateTime premiere = ParametresTemps->GetPremiereDate();
  const TDateTime derniere = ParametresTemps->DerniereDate();
  const TDateTime debut = EstNulle(ADateEntree) ? premiere : std::max(DatePart(ADateEntree), premiere);
  const TDateTime fin = EstNulle(ADateSortie) ? derniere : std::min(DatePart(ADateSortie), derniere);
  if (debut > fin) return TypeDomaine();
  return TMethodesDomaine::CreerDepuisDates(debut, fin, premiere);
}

TypeDomaine TRequetesEleves::DomaineDeRelation(const TypeRelationRessourceEleve& ARelation) const {
  return DomaineDeDates(ARelation.DateEntree, ARelation.DateSortie);
}

// ---- Resources of a student ----

std::vector<uint32_t> TRequetesEleves::RessourcesDeGenres(uint32_t AEleve, TypeListeGenreRessource AMasque,
                                                          TDateTime ADate) const {
  const TDateTime jour = DatePart(ADate);
  std::vector<uint32_t> resultat;
  TypeRelationRessourceEleve cle;
  cle.NumeroEleve = AEleve;
  for (const auto* a : XiRelationRessourceEleve->IndexEleveRessource->ArticlesDeCle(cle, 1)) {
    const TypeRelationRessourceEleve& r = a->Contenu;
    const TypeRessource* ressource = XiRessource->Contenu(r.NumeroRessource);
    if (!ressource || !GenreDansMasque(ressource->Genre, AMasque)) continue;
    if (EstNulle(ADate) || EnVigueurLe(r, jour)) resultat.push_back(r.NumeroRessource);
  }
  return EnEnsemble(resultat);
}

std::vector<uint32_t> TRequetesEleves::ClassesDeEleve(uint32_t AEleve, TDateTime ADate) const {
  return RessourcesDeGenres(AEleve, GenresRessource({TypeGenreRessource::Classe}), ADate);
}

std::vector<uint32_t> TRequetesEleves::TDsDeEleve(uint32_t AEleve, TDateTime ADate) const {
  return RessourcesDeGenres(AEleve, GenresRessource({TD}), ADate);
}

std::vector<uint32_t> TRequetesEleves::OptionsDeEleve(uint32_t AEleve, TDateTime ADate) const {
  return RessourcesDeGenres(AEleve, GenresRessource({Option}), ADate);
}

std::vector<uint32_t> TRequetesEleves::GroupesDeEleve(uint32_t AEleve, TDateTime ADate) const {
  std::vector<uint32_t> resultat;
  for (uint32_t r : RessourcesDeGenres(AEleve, MasqueClassesEtParties, ADate))
    for (uint32_t g : RequetesClasses->GroupesDeRessource(r)) resultat.push_back(g);
  return EnEnsemble(resultat);
}

std::vector<uint32_t> TRequetesEleves::RessourcesDeEleve(uint32_t AEleve, TypeListeGenreRessource AMasque,
                                                         TDateTime ADate) const {
  std::vector<uint32_t> resultat = RessourcesDeGenres(AEleve, AMasque & MasqueClassesEtParties, ADate);
  if (GenreDansMasque(Groupe, AMasque)) {
    const std::vector<uint32_t> membres = resultat;
    for (uint32_t r : membres)
      for (uint32_t g : RequetesClasses->GroupesDeRessource(r)) resultat.push_back(g);
  }
  return EnEnsemble(resultat);
}

uint32_t TRequetesEleves::ClassePrincipaleDeEleve(uint32_t AEleve) const {
  for (TypeGenreRessource genre : {TypeGenreRessource::Classe, TD, Option}) {
    const std::vector<uint32_t> r = RessourcesDeGenres(AEleve, GenresRessource({genre}), TDateTime());
    if (!r.empty()) return r.front();
  }
  return 0;
}

// ---- Students of a resource ----

bool TRequetesEleves::EleveDansRessourceALaDate(uint32_t AEleve, uint32_t ARessource, TDateTime ADate) const {
  const TDateTime jour = DatePart(ADate);
  for (uint32_t r : RessourcesPortantEleves(ARessource))
    for (const TypeRelationRessourceEleve* relation : RelationsEleveRessource(AEleve, r))
      if (EnVigueurLe(*relation, jour)) return true;
  return false;
}

std::vector<uint32_t> TRequetesEleves::ElevesDeRessourceALaDate(uint32_t ARessource, TDateTime ADate) const {
  const TDateTime jour = DatePart(ADate);
  std::vector<uint32_t> resultat;
  for (uint32_t r : RessourcesPortantEleves(ARessource))
    for (const TypeRelationRessourceEleve* relation : RelationsDeRessource(r))
      if (EstNulle(ADate) || EnVigueurLe(*relation, jour)) resultat.push_back(relation->NumeroEleve);
  return EnEnsemble(resultat);
}

bool TRequetesEleves::EleveDansRessourceSurDomaine(uint32_t AEleve, uint32_t ARessource,
                                                   const TypeDomaine& ADomaine) const {
  for (uint32_t r : RessourcesPortantEleves(ARessource))
    for (const TypeRelationRessourceEleve* relation : RelationsEleveRessource(AEleve, r))
      if (!DomaineDeRelation(*relation).EstDisjoint(ADomaine)) return true;
  return false;
}

std::vector<uint32_t> TRequetesEleves::ElevesDeRessourceSurDomaine(uint32_t ARessource, const TypeDomaine& ADomaine,
                                                                   bool AAvecEmail) const {
  std::vector<uint32_t> resultat;
  for (uint32_t r : RessourcesPortantEleves(ARessource))
    for (const TypeRelationRessourceEleve* relation : RelationsDeRessource(r))
      if (!DomaineDeRelation(*relation).EstDisjoint(ADomaine) && (!AAvecEmail || EleveAvecEmail(relation->NumeroEleve)))
        resultat.push_back(relation->NumeroEleve);
  return EnEnsemble(resultat);
}

bool TRequetesEleves::EleveDansRessourceEntreJours(uint32_t AEleve, uint32_t ARessource, int32_t AColonneFin,
                                                   int32_t AColonneDebut, const TypeDomaine& ADomaine) const {
  const TJoursOuvres& jours = ParametresTemps->GetJoursOuvres();
  const TDateTime premiere = ParametresTemps->GetPremiereDate();
  for (uint32_t r : RessourcesPortantEleves(ARessource))
    for (const TypeRelationRessourceEleve* relation : RelationsEleveRessource(AEleve, r)) {
      const TypeDomaine semaines = DomaineDeRelation(*relation) * ADomaine;
      if (semaines.EstVide()) continue;
      const TDateTime debut = TJourZK::DateDuJourZKEtDeLaSemaineNumero(
          premiere, jours.IJourDansLaGrilleEnIJourZK(AColonneDebut), static_cast<int32_t>(semaines.PremiereSemaine()));
      const TDateTime fin = TJourZK::DateDuJourZKEtDeLaSemaineNumero(
          premiere, jours.IJourDansLaGrilleEnIJourZK(AColonneFin), static_cast<int32_t>(semaines.DerniereSemaine()));
      if ((EstNulle(relation->DateEntree) || DatePart(relation->DateEntree) <= fin) &&
          (EstNulle(relation->DateSortie) || DatePart(relation->DateSortie) >= debut))
        return true;
    }
  return false;
}

TypeDomaine TRequetesEleves::DomainePresenceEleve(uint32_t AEleve, uint32_t ARessource) const {
  TypeDomaine resultat;
  for (const TypeRelationRessourceEleve* relation : RelationsEleveRessource(AEleve, ARessource))
    resultat.AjouterDomaine(DomaineDeRelation(*relation));
  return resultat;
}

bool TRequetesEleves::EleveAvecEmail(uint32_t AEleve) const {
  const TypeEleve* e = XiEleve->Contenu(AEleve);
  return e && !e->Email.empty();
}

// ---- Students in common ----

bool TRequetesEleves::ExisteEleveEnCommun(uint32_t ARessourceA, uint32_t ARessourceB, uint32_t AEleveExclu) const {
  for (const TypeRelationRessourceEleve* r1 : RelationsDeRessource(ARessourceA)) {
    if (r1->NumeroEleve == AEleveExclu) continue;
    for (const TypeRelationRessourceEleve* r2 : RelationsEleveRessource(r1->NumeroEleve, ARessourceB))
      if (SejoursSeChevauchent(*r1, *r2)) return true;
  }
  return false;
}

std::vector<uint32_t> TRequetesEleves::ElevesEnCommun(uint32_t ARessourceA, uint32_t ARessourceB) const {
  return ElevesEnCommunSurDomaine(ARessourceA, ARessourceB, DomaineAnneeComplete);
}

std::vector<uint32_t> TRequetesEleves::ElevesEnCommunSurDomaine(uint32_t ARessourceA, uint32_t ARessourceB,
                                                                const TypeDomaine& ADomaine) const {
  // Both resources' stays by student, joined as two sorted lists; the weeks are tested only for the students found
  // on both sides.
  const std::span<const TypeSejourEleve> a = FSejours->SejoursDe(ARessourceA);
  const std::span<const TypeSejourEleve> b = FSejours->SejoursDe(ARessourceB);
  const bool anneeComplete = ADomaine == DomaineAnneeComplete;
  const auto rencontre = [&](const TypeSejourEleve& s) {
    return anneeComplete || !DomaineDeDates(s.DateEntree, s.DateSortie).EstDisjoint(ADomaine);
  };
  const size_t na = a.size(), nb = b.size();
  std::vector<uint32_t> resultat;
  if (na == 0 || nb == 0) return resultat;
  resultat.reserve(std::min(na, nb));  // one allocation rather than one per doubling
  for (size_t i = 0, j = 0; i < na && j < nb;) {
    const uint32_t eleve = a[i].NumeroEleve;
    if (eleve != b[j].NumeroEleve) {
      eleve < b[j].NumeroEleve ? ++i : ++j;
      continue;
    }
    size_t finA = i, finB = j;
    while (finA < na && a[finA].NumeroEleve == eleve) ++finA;
    while (finB < nb && b[finB].NumeroEleve == eleve) ++finB;
    bool commun = false;
    for (size_t x = i; x < finA && !commun; ++x) {
      if (!rencontre(a[x])) continue;
      for (size_t y = j; y < finB && !commun; ++y)
        commun =
            rencontre(b[y]) && SejoursSeChevauchent(a[x].DateEntree, a[x].DateSortie, b[y].DateEntree, b[y].DateSortie);
    }
    if (commun) resultat.push_back(eleve);
    i = finA;
    j = finB;
  }
  return resultat;
}

bool TRequetesEleves::ElevesEnCommunAuxDates(uint32_t ARessourceA, TypeJourZK AJourA, int32_t ASemaineA,
                                             uint32_t ARessourceB, TypeJourZK AJourB, int32_t ASemaineB) const {
  for (uint32_t r : {ARessourceA, ARessourceB})
    if (const TypeRessource* ressource = XiRessource->Contenu(r); ressource && ressource->Genre == Option) return false;
  const TDateTime premiere = ParametresTemps->GetPremiereDate();
  const TDateTime dateA = TJourZK::DateDuJourZKEtDeLaSemaineNumero(premiere, AJourA, ASemaineA);
  const TDateTime dateB = TJourZK::DateDuJourZKEtDeLaSemaineNumero(premiere, AJourB, ASemaineB);
  for (uint32_t eleve : ElevesDeRessourceALaDate(ARessourceA, dateA))
    if (EleveDansRessourceALaDate(eleve, ARessourceB, dateB)) return true;
  return false;
}

TypeIntervalDateTime TRequetesEleves::IntervalleCommun(const TypeRelationRessourceEleve& A,
                                                       const TypeRelationRessourceEleve& B) const {
  TDateTime debut = std::max(A.DateEntree, B.DateEntree);
  if (EstNulle(debut)) debut = ParametresTemps->GetPremiereDate();
  TDateTime fin;
  if (EstNulle(A.DateSortie))
    fin = B.DateSortie;
  else if (EstNulle(B.DateSortie))
    fin = A.DateSortie;
  else
    fin = std::min(A.DateSortie, B.DateSortie);
  if (EstNulle(fin)) fin = ParametresTemps->DerniereDate();
  return TypeIntervalDateTime::Creer(debut, fin);
}

void TRequetesEleves::FusionnerIntervalle(TIntervalDatetimeDynArray& AListe, const TypeIntervalDateTime& AIntervalle) {
  bool fusionne = false;
  for (TypeIntervalDateTime& i : AListe)
    if (i.DateDebut <= AIntervalle.DateFin && AIntervalle.DateDebut <= i.DateFin) {
      // Widened by the common interval itself, not by what it already merged: two intervals it bridges stay apart.
      i = TypeIntervalDateTime::Creer(std::min(i.DateDebut, AIntervalle.DateDebut),
                                      std::max(i.DateFin, AIntervalle.DateFin));
      fusionne = true;
    }
  if (!fusionne) AListe.push_back(AIntervalle);
}

TIntervalDatetimeDynArray TRequetesEleves::GetIntervallesDatePresenceEnCommunDeLEtudiant(uint32_t AEleve,
                                                                                         uint32_t ARessourceA,
                                                                                         uint32_t ARessourceB) const {
  TIntervalDatetimeDynArray resultat;
  for (const TypeRelationRessourceEleve* r1 : RelationsEleveRessource(AEleve, ARessourceA))
    for (const TypeRelationRessourceEleve* r2 : RelationsEleveRessource(AEleve, ARessourceB))
      if (SejoursSeChevauchent(*r1, *r2)) FusionnerIntervalle(resultat, IntervalleCommun(*r1, *r2));
  return resultat;
}

TIntervalDatetimeDynArray TRequetesEleves::GetIntervallesDatePresenceEnCommunDesEtudiants(uint32_t ARessourceA,
                                                                                          uint32_t ARessourceB,
                                                                                          uint32_t AEleveExclu) const {
  TIntervalDatetimeDynArray resultat;
  for (const TypeRelationRessourceEleve* r1 : RelationsDeRessource(ARessourceA)) {
    if (r1->NumeroEleve == AEleveExclu) continue;
    for (const TypeRelationRessourceEleve* r2 : RelationsEleveRessource(r1->NumeroEleve, ARessourceB))
      if (SejoursSeChevauchent(*r1, *r2)) FusionnerIntervalle(resultat, IntervalleCommun(*r1, *r2));
  }
  return resultat;
}

TIntervalDatetimeDynArray TRequetesEleves::IntervallesPresenceDansGroupe(uint32_t AEleve, uint32_t AGroupe) const {
  const TDateTime premiere = ParametresTemps->GetPremiereDate();
  const TDateTime derniere = ParametresTemps->DerniereDate();
  TIntervalDatetimeDynArray resultat;
  for (uint32_t composante : RequetesRessources->ListeComposantesDeGroupe(AGroupe))
    for (const TypeRelationRessourceEleve* r : RelationsEleveRessource(AEleve, composante)) {
      const TDateTime debut = std::max(r->DateEntree, premiere);
      const TDateTime fin = EstNulle(r->DateSortie) || r->DateSortie > derniere ? derniere : r->DateSortie;
      if (debut <= fin) resultat = UnirIntervallesDateTimeParJours(resultat, {TypeIntervalDateTime::Creer(debut, fin)});
    }
  return resultat;
}

// ---- Credentials ----

uint32_t TRequetesEleves::AuthentifiantDe(uint32_t AEleve, bool ACAS) const {
  return XiAuthentifiant->ChercherParIndividu(AEleve, ACAS ? GAut_CAS : GAut_Net, GConnex_Eleve);
}

uint32_t TRequetesEleves::ChercherAuthentifiants(uint32_t AEleve) const { return AuthentifiantDe(AEleve, false); }

uint32_t TRequetesEleves::ChercherAuthentifiantCAS(uint32_t AEleve) const { return AuthentifiantDe(AEleve, true); }

std::string TRequetesEleves::MotDePasseEleve(uint32_t AEleve) const {
  return MotDePasseNetEnClair(*XiAuthentifiant, AEleve, GConnex_Eleve);
}

uint32_t TRequetesEleves::EleveDeLogin(std::string_view ALogin, bool ACAS) const {
  return IndividuDeLogin(*XiAuthentifiant, ALogin, ACAS ? GAut_CAS : GAut_Net, GConnex_Eleve);
}

uint32_t TRequetesEleves::EleveDeLoginNet(std::string_view ALogin) const { return EleveDeLogin(ALogin, false); }

uint32_t TRequetesEleves::EleveDeLoginCAS(std::string_view ALogin) const { return EleveDeLogin(ALogin, true); }

uint32_t TRequetesEleves::EleveDIdentifiant(std::string_view AIdentifiant) const {
  TypeEleve cle;
  cle.Identifiant = AIdentifiant;
  return XiEleve->IndexIdentifiant->PremierNumeroDeCle(cle, 1);
}

}  // namespace korvo
