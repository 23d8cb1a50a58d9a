#include "planning/placement/CalCumul.h"

#include <algorithm>
#include <limits>

#include "Librairies/Conteneurs/MethodesMathematique.h"
#include "planning/placement/CalSemaines.h"

namespace korvo {

void TCumul::NoterCousine(TRessourceCousine* ACousine, bool AToleree) {
  if (!FRessource || FRessource->CouvertePar(ACousine)) return;
  if (AToleree && !FRessourcePartielle)
    FRessourcePartielle = ACousine;
  else if (!AToleree || FRessourcePartielle != ACousine)
    FRessource = nullptr;
}

void TCumul::Incrementer(TRessourceCousine* ACousine, const TypeDomaine& ADomaine, int32_t AContribution) {
  if (AContribution == 0 || ADomaine.EstVide()) return;
  NoterCousine(ACousine, true);
  Domaine.AjouterDomaine(ADomaine);
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    int32_t& v = CumulParSemaine[static_cast<size_t>(w - 1)];
    TMethodesMathematique::IncrementerSansDebordement(v, AContribution);
    CumulMax = std::max(CumulMax, v);
  });
  ++NbElems;
}

void TCumul::Disjonction(TRessourceCousine* ACousine, const TypeDomaine& ADomaine, int32_t AMasque) {
  if (AMasque == 0 || ADomaine.EstVide()) return;
  NoterCousine(ACousine, false);
  Domaine.AjouterDomaine(ADomaine);
  CumulMax = std::numeric_limits<int32_t>::max();
  PourChaqueSemaine(ADomaine, [&](int32_t w) { CumulParSemaine[static_cast<size_t>(w - 1)] |= AMasque; });
  ++NbElems;
}

void TCumul::Cumuler(TRessourceCousine* ACousine, const TypeIntegerParSemaine& ACumul, const TypeDomaine& ADomaine) {
  bool change = false;
  PourChaqueSemaine(ADomaine, [&](int32_t w) {
    const size_t i = static_cast<size_t>(w - 1);
    if (ACumul[i] == 0) return;
    TMethodesMathematique::IncrementerSansDebordement(CumulParSemaine[i], ACumul[i]);
    CumulMax = std::max(CumulMax, CumulParSemaine[i]);
    Domaine.AjouterSemaine(w);
    change = true;
  });
  if (!change) return;
  ++NbElems;
  NoterCousine(ACousine, false);
}

void TCumul::SetCumul(const TCumul& AModele) {
  CumulMax = AModele.CumulMax;
  CumulParSemaine = AModele.CumulParSemaine;
  Domaine = AModele.Domaine;
  FRessource = AModele.FRessource;
  NbElems = AModele.NbElems;
  RefPremierDetail = nullptr;
}

TypeDomaine TCumul::DomaineDepassantSeuil(int32_t ASeuil, const TypeDomaine& ADomaine) const {
  TypeDomaine resultat;
  PourChaqueSemaine(ADomaine * Domaine, [&](int32_t w) {
    if (CumulParSemaine[static_cast<size_t>(w - 1)] > ASeuil) resultat.AjouterSemaine(w);
  });
  return resultat;
}

void TCumul::AjouterDetail(TDetailCumul* ADetail) {
  if (!ADetail) return;
  ADetail->DetailSuivant = RefPremierDetail;
  RefPremierDetail = ADetail;
}

TCumuls::TCumuls(int32_t ATaille, TRessourceEvaluee* ARessource, bool AAvecDetails, TRecycleurZones* ARecycleur)
    : FAvecDetails(AAvecDetails),
      FAllocateurCumul(std::max(ATaille, 1)),
      FAllocateurDetails(std::max(ATaille, 1)),
      FCumuls(static_cast<size_t>(std::max(ATaille, 0)), nullptr),
      FPartages(FCumuls.size(), false),
      FRessource(ARessource) {
  FAllocateurCumul.SetRecycleur(ARecycleur);
  FAllocateurDetails.SetRecycleur(ARecycleur);
}

TCumuls::~TCumuls() = default;

TCumul* TCumuls::GetCumul(int32_t APosition) const {
  return APosition >= 0 && APosition < Taille() ? FCumuls[static_cast<size_t>(APosition)] : nullptr;
}

TCumul* TCumuls::GetOrCreateCumul(int32_t APosition) {
  if (APosition < 0 || APosition >= Taille()) return nullptr;
  const size_t p = static_cast<size_t>(APosition);
  TCumul*& cumul = FCumuls[p];
  if (!cumul) {
    cumul = NouveauCumul();
    FEstVide = false;
  } else if (FPartages[p]) {
    // The copy shares the model's details, and pushes its own in front of them.
    TCumul* propre = FAllocateurCumul.AllouerObjet();
    *propre = *cumul;
    cumul = propre;
    FPartages[p] = false;
  }
  return cumul;
}

TCumul* TCumuls::NouveauCumul() {
  TCumul* cumul = FAllocateurCumul.AllouerObjet();
  cumul->FRessource = FRessource;
  return cumul;
}

void TCumuls::Partager(int32_t APosition, TCumul* ACumul) {
  if (APosition < 0 || APosition >= Taille() || !ACumul) return;
  FCumuls[static_cast<size_t>(APosition)] = ACumul;
  FPartages[static_cast<size_t>(APosition)] = true;
  FEstVide = false;
}

void TCumuls::NoterDetail(TCumul& ACumul, TCousinage* ACousinage, int32_t AContribution, const TypeDomaine& ADomaine) {
  // A contribution that changes nothing is no cause: it gets no detail.
  if (!FAvecDetails || AContribution == 0 || ADomaine.EstVide()) return;
  TDetailCumul* d = FAllocateurDetails.AllouerObjet();
  d->Cousinage = ACousinage;
  d->Domaine = ADomaine;
  d->Contrib = AContribution;
  ACumul.AjouterDetail(d);
}

void TCumuls::IncrementerCumul(int32_t APosition, TCousinage* ACousinage, int32_t AContribution,
                               const TypeDomaine& ADomaine) {
  if (TCumul* cumul = GetOrCreateCumul(APosition)) IncrementerCumul(*cumul, ACousinage, AContribution, ADomaine);
}

void TCumuls::IncrementerCumul(TCumul& ACumul, TCousinage* ACousinage, int32_t AContribution,
                               const TypeDomaine& ADomaine) {
  NoterDetail(ACumul, ACousinage, AContribution, ADomaine);
  ACumul.Incrementer(ACousinage ? ACousinage->RessourceCousine : nullptr, ADomaine, AContribution);
}

void TCumuls::DisjonctionCumul(int32_t APosition, TCousinage* ACousinage, int32_t AMasque,
                               const TypeDomaine& ADomaine) {
  if (TCumul* cumul = GetOrCreateCumul(APosition)) DisjonctionCumul(*cumul, ACousinage, AMasque, ADomaine);
}

void TCumuls::DisjonctionCumul(TCumul& ACumul, TCousinage* ACousinage, int32_t AMasque, const TypeDomaine& ADomaine) {
  NoterDetail(ACumul, ACousinage, AMasque, ADomaine);
  ACumul.Disjonction(ACousinage ? ACousinage->RessourceCousine : nullptr, ADomaine, AMasque);
}

bool TCumuls::DeduireCumul(int32_t APosition, const TCumul& AJour, const std::vector<TPartCumul>& AParts) {
  if (APosition < 0 || APosition >= Taille() || FCumuls[static_cast<size_t>(APosition)]) return false;
  // Without saturation and with no negative contribution, every sum only grows: subtracting is exact and the
  // largest value reached is the largest final one.
  if (AJour.CumulMax >= PlusInfini32) return false;
  bool placee = false;
  int32_t duJour = 0;  // the parts that contributed to the day
  for (const TPartCumul& x : AParts) {
    placee = placee || !x.Place.EstVide();
    if ((x.Place.Valeur() & ~x.Jour.Valeur()) != 0 || x.Contrib < 0) return false;
    if (x.Contrib != 0 && !x.Jour.EstVide()) ++duJour;
  }
  if (duJour != AJour.NbElems) return false;
  // The day's details, oldest first, one per part that contributed to the day.
  FDetailsJour.clear();
  if (FAvecDetails) {
    for (const TDetailCumul* d = AJour.RefPremierDetail; d; d = d->DetailSuivant) FDetailsJour.push_back(d);
    if (FDetailsJour.size() != static_cast<size_t>(duJour)) return false;
    std::reverse(FDetailsJour.begin(), FDetailsJour.end());
    size_t k = 0;
    for (const TPartCumul& x : AParts) {
      if (x.Contrib == 0 || x.Jour.EstVide()) continue;
      if (FDetailsJour[k]->Cousinage != x.Cousinage || FDetailsJour[k]->Contrib != x.Contrib) return false;
      ++k;
    }
  }
  if (!placee) return true;  // no part adds anything here: no cumul, as when none is added
  TCumul* cumul = NouveauCumul();
  cumul->CumulParSemaine = AJour.CumulParSemaine;
  size_t k = 0;
  bool partage = FAvecDetails;  // the details so far are the day's
  for (const TPartCumul& x : AParts) {
    if (x.Contrib == 0 || x.Jour.EstVide()) continue;
    // The weeks the part lacks here, all of them when it has none left.
    if (x.Place.Valeur() != x.Jour.Valeur())
      PourChaqueSemaine(x.Jour - x.Place,
                        [&](int32_t w) { cumul->CumulParSemaine[static_cast<size_t>(w - 1)] -= x.Contrib; });
    const bool ici = !x.Place.EstVide();
    partage = partage && ici && FDetailsJour[k]->Domaine.Valeur() == x.Place.Valeur();
    ++k;
    if (!ici) continue;
    if (partage)
      cumul->RefPremierDetail = const_cast<TDetailCumul*>(FDetailsJour[k - 1]);
    else
      NoterDetail(*cumul, x.Cousinage, x.Contrib, x.Place);
    cumul->NoterCousine(x.Cousinage ? x.Cousinage->RessourceCousine : nullptr, true);
    cumul->Domaine.AjouterDomaine(x.Place);
    ++cumul->NbElems;
  }
  for (int32_t v : cumul->CumulParSemaine) cumul->CumulMax = std::max(cumul->CumulMax, v);
  FCumuls[static_cast<size_t>(APosition)] = cumul;
  FEstVide = false;
  return true;
}

}  // namespace korvo
