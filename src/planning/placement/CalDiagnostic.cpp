#include "planning/placement/CalDiagnostic.h"

#include <bit>

#include "Librairies/LibrairiesKorvo/Exceptions.h"

namespace korvo {

namespace {
constexpr std::array<std::string_view, NombreSymptomes> kNomsSymptomes = {
    "_DAucune",
    "_DOccupe",
    "_DOccupeVerrouille",
    "_DOccupeVerrouilleSouple",
    "_DOccupeProtege",
    "_DGroupeSature",
    "_DEspacementCours",
    "_DIndispoCours",
    "_DIndispoRessource",
    "_DVoeuCours",
    "_DVoeuRessource",
    "_DMatieresIncompatibles",
    "_DMaxHeureJourMatiere",
    "_DMaxHeureHebdoMatiere",
    "_DDemiPension",
    "_DJourFerie",
    "_DMaxHeureJourRessource",
    "_DMaxHeureHebdoRessource",
    "_DHorsGrille",
    "_DSitesHeureTransition",
    "_DSitesDureeTrajet",
    "_DSitesNbTransitions",
    "_DSitesInterdiction",
    "_DSitesIncoherence",
    "_DMaxJoursAnnuelsRessource",
    "_DMaxJoursTravailles",
    "_DMaxDemiJoursTravailles",
    "_DPauses",
};
constexpr TypeSymptomes kVoeux{_DAucune, _DVoeuCours, _DVoeuRessource};
}  // namespace

std::string_view NomSymptome(TypeSymptome ASymptome) {
  return ASymptome < NombreSymptomes ? kNomsSymptomes[ASymptome] : std::string_view();
}

std::string TypeSymptomes::ToString() const {
  std::string texte = "[";
  for (int32_t s = 0; s < NombreSymptomes; ++s) {
    if (!Contient(static_cast<TypeSymptome>(s))) continue;
    if (texte.size() > 1) texte += ", ";
    texte += kNomsSymptomes[static_cast<size_t>(s)];
  }
  return texte + "]";
}

TypeCategorieSymptome TypeCategoriesSymptomes::PlusHaute() const {
  for (int32_t c = 255; c >= 0; --c)
    if (Bits.test(static_cast<size_t>(c))) return static_cast<TypeCategorieSymptome>(c);
  return CategorieNonEvaluee;
}

void TypeElementDiagnostic::InitPourRessource(TypeSymptome ASymptome, TRessourceEvaluee* ARessource,
                                              const TypeDomaine& ADomaine) {
  Ressource = ARessource;
  Symptome = ASymptome;
  Domaine = ADomaine;
  NombreGenants = 0;
  RessourcesCousines.Clear();
  InfoGenants = nullptr;
}

TDiagnosticPlace::TDiagnosticPlace(const TypeDomaine& ADomaineDiagInitial) { Recreer(ADomaineDiagInitial); }

TDiagnosticPlace::~TDiagnosticPlace() = default;

void TDiagnosticPlace::Recreer(const TypeDomaine& ADomaineDiagInitial) {
  FDomaineInitial = ADomaineDiagInitial;
  TDiagnosticPlace::Clear();
  FAvecRessourcesCousines = false;
}

void TDiagnosticPlace::Clear() {
  FDomaineDiag = FDomaineInitial;
  FSymptomes = {};
  FNbElements = 0;
  FAllocateurGenants.Vider();
}

void TDiagnosticPlace::ClearPourDomaine(const TypeDomaine& ADomaine) {
  Clear();
  FDomaineDiag = ADomaine;
}

bool TDiagnosticPlace::PlacePossible() const { return (FSymptomes - kVoeux).EstVide(); }

int32_t TDiagnosticPlace::Ajouter(const TypeElementDiagnostic& AEltDiag) {
  if (FNbElements == CapaciteElements()) FElements.resize(FElements.size() + 10);
  TypeElementDiagnostic& e = FElements[static_cast<size_t>(FNbElements)];
  e = AEltDiag;
  e.NombreGenants = 0;
  e.InfoGenants = nullptr;
  FSymptomes.Ajouter(AEltDiag.Symptome);
  return FNbElements++;
}

void TDiagnosticPlace::AjouterGenant(int32_t ARefDiag, uint32_t ANumeroGenant, const TypeDomaine& ADomaine,
                                     int32_t AContribution) {
  if (ARefDiag < 0 || ARefDiag >= FNbElements) return;
  TypeElementDiagnostic& e = FElements[static_cast<size_t>(ARefDiag)];
  TInfoGenant* g = FAllocateurGenants.AllouerObjet();
  g->Domaine = ADomaine;
  g->Numero = ANumeroGenant;
  g->Contribution = AContribution;
  g->InfoSuivante = e.InfoGenants;
  e.InfoGenants = g;
  ++e.NombreGenants;
}

void TDiagnosticPlace::SetSymptomeHorsGrille() {
  TypeElementDiagnostic e;
  e.InitPourCours(_DHorsGrille, DomaineAnneeComplete);
  Ajouter(e);
}

std::string TDiagnosticPlace::Dump(const std::string& APrefixe) const { return APrefixe + FSymptomes.ToString(); }

int32_t TDiagnosticPlace::AjouterCousinageSurDomaine(TypeSymptome ASymptome, const TCousinage& ACousinage,
                                                     const TypeDomaine& ADomaine) {
  TypeElementDiagnostic e;
  e.InitPourRessource(ASymptome, ACousinage.RessourceEvaluee, ADomaine);
  if (FAvecRessourcesCousines) e.RessourcesCousines.Add(ACousinage.RessourceCousine);
  const int32_t position = Ajouter(e);
  AjouterGenant(position, ACousinage.NumeroCousin, ADomaine, 1);
  return position;
}

TypeSymptomes TDiagnosticPlace::TousSymptomes(int32_t ASemaine) const {
  TypeSymptomes resultat;
  for (int32_t i = 0; i < FNbElements; ++i) {
    const TypeElementDiagnostic& e = FElements[static_cast<size_t>(i)];
    if (e.Domaine.Contient(ASemaine)) resultat.Ajouter(e.Symptome);
  }
  return resultat;
}

void TDiagnosticPlace::CategoriserSemaines(const TypeDomaine& ADomaine,
                                           std::array<TypeCategorieSymptome, 53>& ACategories) const {
  const uint64_t semaines = ADomaine.Valeur() & MasqueSemainesValides;
  // The weeks of each symptom present, then the symptoms of each week.
  std::array<uint64_t, 32> parSymptome{};
  uint32_t presents = 0;
  for (int32_t i = 0; i < FNbElements; ++i) {
    const TypeElementDiagnostic& e = FElements[static_cast<size_t>(i)];
    if (e.Symptome >= 32) continue;
    parSymptome[e.Symptome] |= e.Domaine.Valeur();
    presents |= 1u << e.Symptome;
  }
  std::array<uint32_t, 64> parSemaine{};
  for (uint32_t s = presents; s != 0; s &= s - 1) {
    const int32_t symptome = std::countr_zero(s);
    for (uint64_t w = parSymptome[static_cast<size_t>(symptome)] & semaines; w != 0; w &= w - 1)
      parSemaine[static_cast<size_t>(std::countr_zero(w))] |= 1u << symptome;
  }
  // Neighbouring weeks mostly share their symptoms: the last set's category is kept.
  uint32_t dernier = ~0u;
  TypeCategorieSymptome categorie = 0;
  for (uint64_t w = semaines; w != 0; w &= w - 1) {
    const auto semaine = static_cast<size_t>(std::countr_zero(w));
    if (parSemaine[semaine] != dernier) {
      dernier = parSemaine[semaine];
      categorie = CategoriserSymptomes(TypeSymptomes::FromBits(dernier));
    }
    ACategories[semaine] = categorie;
  }
}

TypeListeDiagnostics TDiagnosticPlace::TousElements() const {
  return TypeListeDiagnostics(FElements.begin(), FElements.begin() + FNbElements);
}

const TypeElementDiagnostic& TDiagnosticPlace::Element(int32_t AIndice) const {
  if (AIndice < 0 || AIndice >= FNbElements) ErreurEtendue();
  return FElements[static_cast<size_t>(AIndice)];
}

}  // namespace korvo
