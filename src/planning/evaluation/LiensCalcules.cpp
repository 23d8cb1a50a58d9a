#include "planning/evaluation/LiensCalcules.h"

#include <algorithm>
#include <utility>

#include "Librairies/Conteneurs/Type_IntegerCardinal.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/FenetrePatience.h"
#include "planning/requetes/FabriqueRequetesZK.h"
#include "planning/requetes/RequetesClasses.h"
#include "planning/requetes/RequetesEleves.h"
#include "planning/requetes/RequetesRessources.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/ParametresZK_Configuration.h"
#include "planning/schema/ParametresZK_Temps.h"
#include "planning/schema/TableZK_LiensPartie.h"
#include "planning/schema/TableZK_RelationRessourceEleve.h"
#include "planning/schema/TableZK_Ressource.h"
#include "serialisation/Valeurs/MethodesDomaine.h"

namespace korvo {

KORVO_RS(LiensCalcules, SansRequetes, "Base de planning sans objets de requêtes");
KORVO_RS(LiensCalcules, CreationLienImpossible, "Création du lien entre les ressources %u et %u impossible");

namespace {

int32_t Comparer(uint32_t a, uint32_t b) { return a < b ? -1 : a > b ? 1 : 0; }
int32_t Comparer(bool a, bool b) { return static_cast<int32_t>(a) - static_cast<int32_t>(b); }

using TLien = TypeLienCalcule;

TLien Cle(uint32_t A, uint32_t B, bool AAuto) {
  TLien l;
  l.NumeroRessource1 = std::min(A, B);
  l.NumeroRessource2 = std::max(A, B);
  l.EstLienAuto = AAuto;
  return l;
}

bool PorteLiens(TypeGenreRessource AGenre) {
  return AGenre == TypeGenreRessource::Classe || AGenre == TD || AGenre == Option;
}
bool PorteLiensAutos(TypeGenreRessource AGenre) { return AGenre == TypeGenreRessource::Classe || AGenre == TD; }

TRequetesZK& RequetesDe(TBaseXiZK& ABase) {
  TRequetesZK* r = RequetesZK(ABase);
  if (!r) throw Exception(LiensCalcules_RS_SansRequetes);
  return *r;
}

}  // namespace

// ---- Pairs ----

namespace {
struct TCliche : TObjetTransHook {
  TPairesLiens::TTable Paires;
};
}  // namespace

void TPairesLiens::Ajouter(uint32_t ANumero, const TLien& ALien) {
  TLiensPaire& p = FPaires[Cle(ALien.NumeroRessource1, ALien.NumeroRessource2)];
  uint32_t& n = ALien.EstLienAuto ? p.Auto : p.Manuel;
  if (n == 0) n = ANumero;
}

void TPairesLiens::Retirer(uint32_t ANumero, const TLien& ALien) {
  const auto i = FPaires.find(Cle(ALien.NumeroRessource1, ALien.NumeroRessource2));
  if (i == FPaires.end()) return;
  uint32_t& n = ALien.EstLienAuto ? i->second.Auto : i->second.Manuel;
  if (n == ANumero) n = 0;
  if (i->second == TLiensPaire{}) FPaires.erase(i);
}

void TPairesLiens::ApresCreation(uint32_t ANumero) { Ajouter(ANumero, *FXi->Contenu(ANumero)); }

bool TPairesLiens::AvantModification(uint32_t, const TLien& AActuel, const TLien&) {
  FAvant = AActuel;
  return true;
}

void TPairesLiens::ApresModification(uint32_t ANumero) {
  Retirer(ANumero, FAvant);
  Ajouter(ANumero, *FXi->Contenu(ANumero));
}

bool TPairesLiens::AvantSuppression(uint32_t, const TLien& AActuel) {
  FAvant = AActuel;
  return true;
}

void TPairesLiens::ApresSuppression(uint32_t ANumero) { Retirer(ANumero, FAvant); }

std::unique_ptr<TObjetTransHook> TPairesLiens::InitTrans() {
  auto cliche = std::make_unique<TCliche>();
  cliche->Paires = FPaires;
  return cliche;
}

void TPairesLiens::Rollback(TObjetTransHook* AObjet) {
  if (auto* cliche = dynamic_cast<TCliche*>(AObjet)) FPaires = std::move(cliche->Paires);
}

TXiLiensCalcules::TXiLiensCalcules(TBaseXiZK& ABaseXiZK) : FBase(ABaseXiZK), FRequetes(RequetesDe(ABaseXiZK)) {
  IndexPaire = TIndex::Creer(this,
                             TComparaisonXi<TLien>::De(
                                 [](const TLien& a, const TLien& b, int32_t niveau) {
                                   int32_t c = Comparer(a.NumeroRessource1, b.NumeroRessource1);
                                   if (c != 0 || niveau == 1) return c;
                                   c = Comparer(a.NumeroRessource2, b.NumeroRessource2);
                                   if (c != 0 || niveau == 2) return c;
                                   return Comparer(a.EstLienAuto, b.EstLienAuto);
                                 },
                                 {}, TCleOrdonnee::De(&TLien::NumeroRessource1, false)),
                             true);
  IndexRessource1 = TIndex::Creer(this,
                                  TComparaisonXi<TLien>::De(
                                      [](const TLien& a, const TLien& b, int32_t niveau) {
                                        int32_t c = Comparer(a.NumeroRessource1, b.NumeroRessource1);
                                        if (c != 0 || niveau == 1) return c;
                                        return Comparer(a.EstLienAuto, b.EstLienAuto);
                                      },
                                      {}, TCleOrdonnee::De(&TLien::NumeroRessource1, false)),
                                  false);
  IndexRessource2 = TIndex::Creer(this,
                                  TComparaisonXi<TLien>::De(
                                      [](const TLien& a, const TLien& b, int32_t niveau) {
                                        int32_t c = Comparer(a.NumeroRessource2, b.NumeroRessource2);
                                        if (c != 0 || niveau == 1) return c;
                                        return Comparer(a.EstLienAuto, b.EstLienAuto);
                                      },
                                      {}, TCleOrdonnee::De(&TLien::NumeroRessource2, false)),
                                  false);
  IndexGenreLien = TIndex::Creer(this, TComparaisonXi<TLien>::De([](const TLien& a, const TLien& b) {
                                   return Comparer(a.EstLienAuto, b.EstLienAuto);
                                 }),
                                 false);
  Paires = korvo::Creer<TPairesLiens>(this).release();
}

TXiLiensCalcules::~TXiLiensCalcules() = default;

// ---- Reading ----

TypeGenreRessource TXiLiensCalcules::GenreDe(uint32_t ARessource) const {
  return FBase.XiRessource->GetGenre(ARessource);
}

bool TXiLiensCalcules::GestionParEleves() const { return FBase.ParametresConfiguration->GetGestionParEleves(); }

TypeIntervalDateTime TXiLiensCalcules::AnneePlanning() const {
  return TypeIntervalDateTime::Creer(FBase.ParametresTemps->GetPremiereDate(), FBase.ParametresTemps->DerniereDate());
}

bool TXiLiensCalcules::MemeParent(uint32_t A, uint32_t B) const {
  return FRequetes.Ressources->RessourceMere(A) == FRequetes.Ressources->RessourceMere(B);
}

uint32_t TXiLiensCalcules::NumeroLien(uint32_t A, uint32_t B, bool AAuto) {
  const TPairesLiens::TLiensPaire p = Paires->Chercher(A, B);
  return AAuto ? p.Auto : p.Manuel;
}

uint32_t TXiLiensCalcules::PremierLien(uint32_t A, uint32_t B) {
  const TPairesLiens::TLiensPaire p = Paires->Chercher(A, B);
  return p.Manuel != 0 ? p.Manuel : p.Auto;
}

std::vector<uint32_t> TXiLiensCalcules::LiensDeRessource(uint32_t A) {
  TypeEnsembleCardinal liens;
  TLien cle;
  cle.NumeroRessource1 = cle.NumeroRessource2 = A;
  for (uint32_t n : IndexRessource1->ChercherNumeros(cle, 1)) liens.Add(n);
  for (uint32_t n : IndexRessource2->ChercherNumeros(cle, 1)) liens.Add(n);
  return liens.Items();
}

std::vector<uint32_t> TXiLiensCalcules::LiensDeRessource(uint32_t A, bool AAuto) {
  TypeEnsembleCardinal liens;
  TLien cle;
  cle.NumeroRessource1 = cle.NumeroRessource2 = A;
  cle.EstLienAuto = AAuto;
  for (uint32_t n : IndexRessource1->ChercherNumeros(cle, 2)) liens.Add(n);
  for (uint32_t n : IndexRessource2->ChercherNumeros(cle, 2)) liens.Add(n);
  return liens.Items();
}

TypeDomaine TXiLiensCalcules::DomaineDIntervalles(const TIntervalDatetimeDynArray& AIntervalles) const {
  // A link that began before the year (a stay entered earlier) still holds over the year's weeks it spans.
  const TypeIntervalDateTime annee = AnneePlanning();
  TypeDomaine resultat;
  for (const TypeIntervalDateTime& i : AIntervalles) {
    const TDateTime debut = std::max(DatePart(i.DateDebut), annee.DateDebut);
    const TDateTime fin = std::min(DatePart(i.DateFin), annee.DateFin);
    if (debut <= fin) resultat.AjouterDomaine(TMethodesDomaine::CreerDepuisDates(debut, fin, annee.DateDebut));
  }
  return resultat;
}

// ---- Rules ----

bool TXiLiensCalcules::LienManuelAdmis(uint32_t A, uint32_t B) const { return GestionParEleves() || MemeParent(A, B); }

bool TXiLiensCalcules::LienAutoAdmis(uint32_t A, uint32_t B) const {
  if (!GestionParEleves() || !PorteLiensAutos(GenreDe(A)) || !PorteLiensAutos(GenreDe(B))) return false;
  const TRequetesRessources& ressources = *FRequetes.Ressources;
  if (ressources.RessourceMere(A) == B || ressources.RessourceMere(B) == A) return false;
  const uint32_t classe = GenreDe(A) == TypeGenreRessource::Classe ? A : ressources.RessourceMere(A);
  const std::vector<uint32_t> parties = FRequetes.Classes->PartiesDeClasse(classe);
  if (std::find(parties.begin(), parties.end(), B) != parties.end()) {
    const TypeRessource* c = FBase.XiRessource->Contenu(classe);
    if (!c || !c->LiensSelonEleves) return false;
  } else if (!FBase.ParametresConfiguration->GetLienSelonElevesAutresClasses()) {
    return false;
  }
  return FRequetes.Eleves->ExisteEleveEnCommun(std::min(A, B), std::max(A, B), 0);
}

TIntervalDatetimeDynArray TXiLiensCalcules::IntervallesLienAuto(uint32_t A, uint32_t B) const {
  // Always in the pair's order, so that computing from either end gives the same intervals.
  return FRequetes.Eleves->GetIntervallesDatePresenceEnCommunDesEtudiants(std::min(A, B), std::max(A, B), 0);
}

TypeEnsembleCardinal TXiLiensCalcules::CandidatsLienAuto(uint32_t A) const {
  TXiRelationRessourceEleve& relations = *FBase.XiRelationRessourceEleve;
  constexpr TypeListeGenreRessource classesEtParties = GenresRessource({TypeGenreRessource::Classe, TD});
  TypeEnsembleCardinal candidats;
  for (uint32_t eleve : relations.EnsembleElevesDeRessource(A))
    for (uint32_t r : relations.ListeRessourcesDeEleve(eleve, classesEtParties))
      if (r != A && PorteLiensAutos(GenreDe(r))) candidats.Add(r);
  return candidats;
}

// ---- Changing the table ----

uint32_t TXiLiensCalcules::CreerLien(uint32_t A, uint32_t B, bool AAuto, TIntervalDatetimeDynArray AIntervalles) {
  TLien lien = Cle(A, B, AAuto);
  lien.IntervallesDates = std::move(AIntervalles);
  const uint32_t n = Creer(lien);
  if (n == 0) throw Exception(Format(LiensCalcules_RS_CreationLienImpossible, {A, B}));
  return n;
}

void TXiLiensCalcules::SupprimerLiens(const std::vector<uint32_t>& ALiens) {
  for (uint32_t n : ALiens) Supprimer(n);
}

void TXiLiensCalcules::CalculerLiensManuels(uint32_t A) {
  TypeEnsembleCardinal aSupprimer;
  for (uint32_t n : LiensDeRessource(A, false)) aSupprimer.Add(n);
  TXiLiensPartie& liensPartie = *FBase.XiLiensPartie;
  for (uint32_t ligne : liensPartie.LiensDeRessource(A)) {
    const TypeLiensPartie& l = *liensPartie.Contenu(ligne);
    if (!LienManuelAdmis(l.NumeroRessource1, l.NumeroRessource2)) continue;
    if (const uint32_t n = NumeroLien(l.NumeroRessource1, l.NumeroRessource2, false))
      aSupprimer.Remove(n);
    else
      CreerLien(l.NumeroRessource1, l.NumeroRessource2, false, {AnneePlanning()});
  }
  SupprimerLiens(aSupprimer.Items());
}

void TXiLiensCalcules::CalculerLiensAutos(uint32_t A) {
  if (!GestionParEleves() || !PorteLiensAutos(GenreDe(A))) return;
  TypeEnsembleCardinal aSupprimer;
  for (uint32_t n : LiensDeRessource(A, true)) aSupprimer.Add(n);
  for (uint32_t B : CandidatsLienAuto(A)) {
    if (!LienAutoAdmis(A, B)) continue;
    TLien lien = Cle(A, B, true);
    lien.IntervallesDates = IntervallesLienAuto(A, B);
    if (const uint32_t n = NumeroLien(A, B, true)) {
      Modifier(n, lien);
      aSupprimer.Remove(n);
    } else {
      CreerLien(A, B, true, std::move(lien.IntervallesDates));
    }
  }
  SupprimerLiens(aSupprimer.Items());
}

void TXiLiensCalcules::CalculerTousLiensAutos() {
  if (!GestionParEleves()) return;
  TypeEnsembleIntegerCardinal paires;
  for (uint32_t A : *FBase.XiRessource) {
    if (!PorteLiensAutos(GenreDe(A))) continue;
    for (uint32_t B : CandidatsLienAuto(A))
      paires.Add(TypeIntegerCardinal::Creer(static_cast<int32_t>(std::min(A, B)), std::max(A, B)));
  }
  for (const TypeIntegerCardinal& p : paires.Items()) {
    const auto A = static_cast<uint32_t>(p.Genre);
    if (LienAutoAdmis(A, p.Numero)) CreerLien(A, p.Numero, true, IntervallesLienAuto(A, p.Numero));
  }
}

void TXiLiensCalcules::RecalculerTout() {
  TPatience patience(LireChaine(LiensCalcules_RS_CalculLiensEnCours));
  patience.Fenetre()->SetValeurMax(2);
  IndexPaire->DefinirModeIndexation(TAuxDeclIndex<TLien>::MethodeDeclIndex(false));
  FRessourcesCalculees = TypeEnsembleCardinal();
  FCalculees.clear();
  try {
    Vider();
    TypeEnsembleCardinal calculees;
    for (uint32_t r : *FBase.XiRessource)
      if (PorteLiens(GenreDe(r))) calculees.Add(r);
    // One manual link per pair, however many rows name it, as the incremental computation gives.
    TypeEnsembleIntegerCardinal paires;
    const TXiLiensPartie& liensPartie = *FBase.XiLiensPartie;
    for (uint32_t ligne : liensPartie) {
      const TypeLiensPartie& l = *liensPartie.Contenu(ligne);
      const uint32_t A = std::min(l.NumeroRessource1, l.NumeroRessource2);
      const uint32_t B = std::max(l.NumeroRessource1, l.NumeroRessource2);
      if (LienManuelAdmis(A, B) && paires.Add(TypeIntegerCardinal::Creer(static_cast<int32_t>(A), B)))
        CreerLien(A, B, false, {AnneePlanning()});
    }
    patience.Fenetre()->Progresser(1);
    CalculerTousLiensAutos();
    patience.Fenetre()->Progresser(1);
    IndexPaire->DefinirModeIndexation(TAuxDeclIndex<TLien>::MethodeDeclIndex(true));
    for (uint32_t r : calculees.Items()) Marquer(r);
  } catch (...) {
    // Nothing is left marked computed on a partial table: every resource is computed again when asked.
    Vider();
    IndexPaire->DefinirModeIndexation(TAuxDeclIndex<TLien>::MethodeDeclIndex(true));
    throw;
  }
}

void TXiLiensCalcules::AssurerCalculRessource(uint32_t ARessource) {
  if (EstCalculee(ARessource) || !PorteLiens(GenreDe(ARessource))) return;
  Marquer(ARessource);
  try {
    CalculerLiensManuels(ARessource);
    CalculerLiensAutos(ARessource);
  } catch (...) {
    Demarquer(ARessource);
    throw;
  }
}

void TXiLiensCalcules::InvaliderRessource(uint32_t ARessource, bool ASupprimerLiens) {
  const std::vector<uint32_t> liens = LiensDeRessource(ARessource);
  // The other ends too: a question that names one of them alone must not answer from a link about to change.
  for (uint32_t n : liens) {
    const TLien& l = *Contenu(n);
    Demarquer(l.NumeroRessource1 == ARessource ? l.NumeroRessource2 : l.NumeroRessource1);
  }
  Demarquer(ARessource);
  if (ASupprimerLiens) SupprimerLiens(liens);
}

void TXiLiensCalcules::AjouterLienManuel(const TypeLiensPartie& ALien, bool ASansVerification) {
  if (!LienManuelAdmis(ALien.NumeroRessource1, ALien.NumeroRessource2)) return;
  if (!ASansVerification && NumeroLien(ALien.NumeroRessource1, ALien.NumeroRessource2, false) != 0) return;
  CreerLien(ALien.NumeroRessource1, ALien.NumeroRessource2, false, {AnneePlanning()});
}

void TXiLiensCalcules::SupprimerLienManuel(uint32_t ARessource1, uint32_t ARessource2) {
  if (const uint32_t n = NumeroLien(ARessource1, ARessource2, false)) Supprimer(n);
}

void TXiLiensCalcules::ReconsidererLienManuel(uint32_t ARessource1, uint32_t ARessource2) {
  if (ARessource1 == 0 && ARessource2 == 0) return;
  const bool declare =
      FBase.XiLiensPartie->ChercherLien(ARessource1, ARessource2) != 0 && LienManuelAdmis(ARessource1, ARessource2);
  const uint32_t n = NumeroLien(ARessource1, ARessource2, false);
  if (declare && n == 0)
    CreerLien(ARessource1, ARessource2, false, {AnneePlanning()});
  else if (!declare && n != 0)
    Supprimer(n);
}

// ---- Questions ----

bool TXiLiensCalcules::IlExisteUnLienAutoEntreLesRessources(uint32_t A, uint32_t B) {
  Assurer(A, B);
  return NumeroLien(A, B, true) != 0;
}

bool TXiLiensCalcules::IlExisteUnLienAutoEntreLesRessourcesDansDomaine(uint32_t A, uint32_t B,
                                                                       const TypeDomaine& ADomaine) {
  Assurer(A, B);
  const uint32_t n = NumeroLien(A, B, true);
  return n != 0 && !DomaineDIntervalles(Contenu(n)->IntervallesDates).EstDisjoint(ADomaine);
}

bool TXiLiensCalcules::IlExisteUnLienAutoEntreLesRessourcesALaDate(uint32_t A, uint32_t B, TDateTime ADate) {
  Assurer(A, B);
  const uint32_t n = NumeroLien(A, B, true);
  if (n == 0) return false;
  const TDateTime jour = DatePart(ADate);
  for (const TypeIntervalDateTime& i : Contenu(n)->IntervallesDates)
    if (i.DateDebut <= jour && jour <= i.DateFin) return true;
  return false;
}

bool TXiLiensCalcules::IlExisteUnLienManuelEntreLesRessources(uint32_t A, uint32_t B) {
  Assurer(A, B);
  return NumeroLien(A, B, false) != 0;
}

bool TXiLiensCalcules::LesRessourcesSuivantesSontLiees(uint32_t A, uint32_t B) {
  Assurer(A, B);
  return PremierLien(A, B) != 0;
}

bool TXiLiensCalcules::LesRessourcesSuivantesSontLiees(uint32_t A, uint32_t B, bool& AObligatoire) {
  Assurer(A, B);
  const uint32_t n = PremierLien(A, B);
  AObligatoire = n != 0 && Contenu(n)->EstLienAuto;
  return n != 0;
}

TIntervalDatetimeDynArray TXiLiensCalcules::DatesValiditeDuLienAuto(uint32_t A, uint32_t B) {
  Assurer(A, B);
  const uint32_t n = NumeroLien(A, B, true);
  return n != 0 ? Contenu(n)->IntervallesDates : TIntervalDatetimeDynArray();
}

TIntervalDatetimeDynArray TXiLiensCalcules::GetIntervallesPartiesLiees(uint32_t A, uint32_t B) {
  Assurer(A, B);
  const uint32_t n = PremierLien(A, B);
  return n != 0 ? Contenu(n)->IntervallesDates : TIntervalDatetimeDynArray();
}

TypeDomaine TXiLiensCalcules::GetDomainePartiesLiees(uint32_t A, uint32_t B) {
  Assurer(A, B);
  const uint32_t n = PremierLien(A, B);
  return n != 0 ? DomaineDIntervalles(Contenu(n)->IntervallesDates) : TypeDomaine();
}

std::vector<uint32_t> TXiLiensCalcules::LiensGardes(uint32_t A, const TIntervalDatetimeDynArray& AIntervalles,
                                                    bool AUniquementDansDiplome, bool AUniquementHorsDiplome) {
  AssurerCalculRessource(A);
  std::vector<uint32_t> gardes;
  for (uint32_t n : LiensDeRessource(A)) {
    const TLien& l = *Contenu(n);
    const uint32_t B = l.NumeroRessource1 == A ? l.NumeroRessource2 : l.NumeroRessource1;
    const bool memeParent = MemeParent(A, B);
    if ((AUniquementDansDiplome && !memeParent) || (AUniquementHorsDiplome && memeParent)) continue;
    if (!IntersecterIntervallesDateTime(l.IntervallesDates, AIntervalles).empty()) gardes.push_back(n);
  }
  return gardes;
}

std::vector<uint32_t> TXiLiensCalcules::ListeRessourcesLieesDeRessourceDansIntervalles(
    uint32_t A, const TIntervalDatetimeDynArray& AIntervalles, bool AUniquementDansDiplome,
    bool AUniquementHorsDiplome) {
  TypeEnsembleCardinal ressources;
  for (uint32_t n : LiensGardes(A, AIntervalles, AUniquementDansDiplome, AUniquementHorsDiplome)) {
    const TLien& l = *Contenu(n);
    ressources.Add(l.NumeroRessource1 == A ? l.NumeroRessource2 : l.NumeroRessource1);
  }
  return ressources.Items();
}

std::vector<uint32_t> TXiLiensCalcules::ListeRessourcesLieesDeRessourceNumero(uint32_t A, bool AUniquementDansDiplome,
                                                                              bool AUniquementHorsDiplome) {
  return ListeRessourcesLieesDeRessourceDansIntervalles(A, {AnneePlanning()}, AUniquementDansDiplome,
                                                        AUniquementHorsDiplome);
}

TypeListeCardinalArrayOfInterval TXiLiensCalcules::ListeRessourcesIntervallesDatesLiensDeRessource(
    uint32_t A, const TIntervalDatetimeDynArray& AIntervalles, bool AUniquementDansDiplome,
    bool AUniquementHorsDiplome) {
  TypeListeCardinalArrayOfInterval resultat;
  for (uint32_t n : LiensGardes(A, AIntervalles, AUniquementDansDiplome, AUniquementHorsDiplome)) {
    const TLien& l = *Contenu(n);
    TypeCardinalArrayOfTInterval entree;
    entree.Init(l.NumeroRessource1 == A ? l.NumeroRessource2 : l.NumeroRessource1,
                IntersecterIntervallesDateTime(l.IntervallesDates, AIntervalles));
    resultat.Append(entree);
  }
  return resultat;
}

std::vector<uint32_t> TXiLiensCalcules::NumerosArticlesLiensAutos() {
  for (uint32_t r : *FBase.XiRessource)
    if (PorteLiensAutos(GenreDe(r))) AssurerCalculRessource(r);
  TLien cle;
  cle.EstLienAuto = true;
  return IndexGenreLien->ChercherNumeros(cle).Items();
}

std::vector<uint32_t> TXiLiensCalcules::NumerosArticlesLiensCalcules() {
  for (uint32_t r : *FBase.XiRessource)
    if (PorteLiens(GenreDe(r))) AssurerCalculRessource(r);
  return Numeros().Items();
}

std::vector<uint32_t> TXiLiensCalcules::NumerosArticlesLiensCalculesDeRessourceNumero(
    const std::vector<uint32_t>& ARessources, bool AUniquementLiensAuto) {
  for (uint32_t r : ARessources) AssurerCalculRessource(r);
  TypeEnsembleCardinal liens;
  for (uint32_t r : ARessources) {
    for (uint32_t n : LiensDeRessource(r, true)) liens.Add(n);
    if (!AUniquementLiensAuto)
      for (uint32_t n : LiensDeRessource(r, false)) liens.Add(n);
  }
  return liens.Items();
}

}  // namespace korvo
