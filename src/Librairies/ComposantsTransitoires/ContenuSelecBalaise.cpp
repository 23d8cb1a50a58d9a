#include "Librairies/ComposantsTransitoires/ContenuSelecBalaise.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "Librairies/ComposantsTransitoires/ModeleListeSelec.h"
#include "Librairies/ComposantsTransitoires/StringListAccentSort.h"

namespace korvo {

using E = TypeElementCliquabilite;

namespace {

constexpr size_t kLongueurCle = 100;

// The key cut to its first 100 UTF-16 code units (a character that would not fit whole is left out) or padded with
// spaces to 100. True when it holds a character from U+E000 on (its UTF-16 order may differ from its byte order).
bool AjouterCle(std::string& ASortie, std::string_view ACle) {
  bool auDelaE000 = false;
  size_t unites = 0;
  size_t i = 0;
  while (i < ACle.size() && unites < kLongueurCle) {
    const auto c = static_cast<unsigned char>(ACle[i]);
    const size_t longueur = c < 0x80 ? 1 : (c >= 0xF0 ? 4 : (c >= 0xE0 ? 3 : (c >= 0xC0 ? 2 : 1)));
    const size_t poids = longueur == 4 ? 2 : 1;
    auDelaE000 |= c >= 0xEE;
    if (unites + poids > kLongueurCle) break;
    unites += poids;
    i += std::min(longueur, ACle.size() - i);
  }
  ASortie.append(ACle.substr(0, i));
  ASortie.append(kLongueurCle - unites, ' ');
  return auDelaE000;
}

struct TCleRef {
  TypeGenreLigne Genre;
  uint32_t Numero;
  const TValeurLigne* Complement;
  bool operator==(const TCleRef& b) const {
    return Genre == b.Genre && Numero == b.Numero && *Complement == *b.Complement;
  }
};
struct THashCleRef {
  size_t operator()(const TCleRef& c) const {
    size_t h = std::hash<int64_t>()((int64_t{c.Genre} << 32) ^ c.Numero);
    return h ^ (std::hash<TValeurLigne>()(*c.Complement) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
  }
};
using TIndexRef = std::unordered_map<TCleRef, int32_t, THashCleRef>;

TCleRef CleDe(const TContenuLigne& l) { return {l.GenreLigne, l.NumeroRef, &l.ComplementRef}; }

}  // namespace

// ---- Lines ----

TContenuLigne::TContenuLigne(TypeGenreLigne AGenreLigne, uint32_t ANumeroRef, TValeurLigne AComplementRef,
                             TypeIndentation AIndentation, TypeCliquabiliteLigne ACliquabilite,
                             TypeEtatCoche ACheckInitiale, TypeSelectionLigne ASelection)
    : GenreLigne(AGenreLigne),
      NumeroRef(ANumeroRef),
      ComplementRef(std::move(AComplementRef)),
      Indentation(AIndentation),
      Cliquabilite(ACliquabilite),
      Selection(ASelection),
      CheckInitiale(ACheckInitiale) {}

std::unique_ptr<TContenuLigne> TContenuLigne::CreateAvecTri(TypeGenreLigne AGenreLigne, uint32_t ANumeroRef,
                                                            TValeurLigne AComplementRef, TypeIndentation AIndentation,
                                                            TypeCliquabiliteLigne ACliquabilite, std::string AStringTri,
                                                            TypeEtatCoche ACheckInitiale,
                                                            TypeSelectionLigne ASelection) {
  auto l = std::make_unique<TContenuLigne>(AGenreLigne, ANumeroRef, std::move(AComplementRef), AIndentation,
                                           ACliquabilite, ACheckInitiale, ASelection);
  l->StringTri = std::move(AStringTri);
  return l;
}

std::unique_ptr<TContenuLigne> TContenuLigne::CreateClone(const TContenuLigne& AModele) {
  auto l =
      std::make_unique<TContenuLigne>(AModele.GenreLigne, AModele.NumeroRef, AModele.ComplementRef, AModele.Indentation,
                                      AModele.Cliquabilite, AModele.CheckInitiale, AModele.Selection);
  l->InfosLibres = AModele.InfosLibres;
  l->StringTri = AModele.StringTri;
  return l;
}

bool TContenuLigne::MemeRefQue(const TContenuLigne* A) const {
  return A && A->GenreLigne == GenreLigne && A->NumeroRef == NumeroRef && A->ComplementRef == ComplementRef;
}

// ---- Content ----

TContenuSelecBalaise::TContenuSelecBalaise() : FLignes(std::make_unique<TContenusLignes>()) {}
TContenuSelecBalaise::~TContenuSelecBalaise() = default;

TypeEtatCoche TContenuSelecBalaise::EtatCourant(const TContenuLigne& L) {
  if (L.A(E::cNonSelectionnable)) return cEtatDecoche;
  switch (L.Selection) {
    case cSelectionPlus:
      return cEtatCoche;
    case cSelectionMoins:
      return cEtatDecoche;
    default:
      return L.CheckInitiale;
  }
}

TContenuLigne* TContenuSelecBalaise::GetLigne(int32_t Ligne) const {
  if (Ligne < 0 || Ligne >= static_cast<int32_t>(FOrdre.size())) return nullptr;
  return FLignes->GetContenu(FOrdre[static_cast<size_t>(Ligne)]);
}

int32_t TContenuSelecBalaise::RangDeLigne(int32_t ANumero) const {
  if (ANumero < 0 || ANumero >= static_cast<int32_t>(FInverse.size())) return -1;
  return FInverse[static_cast<size_t>(ANumero)];
}

int32_t TContenuSelecBalaise::FinSousLignes(int32_t ANumero) const {
  const int32_t n = FLignes->Count();
  const TypeIndentation niveau = FLignes->GetContenu(ANumero)->Indentation;
  int32_t fin = ANumero + 1;
  while (fin < n && FLignes->GetContenu(fin)->Indentation > niveau) ++fin;
  return fin;
}

void TContenuSelecBalaise::Ordonner() {
  const int32_t n = FLignes->Count();
  std::vector<std::pair<std::string, int32_t>> cles;
  cles.reserve(static_cast<size_t>(n));
  std::vector<std::string> ancetres;
  // Lines deeper than this level are skipped (inside a hidden branch or a folded category); -1 none.
  TypeIndentation sauterAuDela = -1;
  bool enSaut = false;
  char numero[16];
  bool auDelaE000 = false;
  for (int32_t i = 0; i < n; ++i) {
    const TContenuLigne& l = *FLignes->GetContenu(i);
    if (enSaut) {
      if (l.Indentation > sauterAuDela) continue;
      enSaut = false;
    }
    if (l.A(E::cElementMasque)) {
      enSaut = true;
      sauterAuDela = l.Indentation;
      continue;
    }
    if (l.A(E::cCategorie) && !l.A(E::cDeployee)) {
      enSaut = true;
      sauterAuDela = l.Indentation;
    }
    const size_t niveau = static_cast<size_t>(std::max(l.Indentation, 0));
    if (ancetres.size() <= niveau) ancetres.resize(niveau + 1, std::string(kLongueurCle, ' '));
    std::string& propre = ancetres[niveau];
    propre.clear();
    if (l.StringTri.empty()) {
      std::snprintf(numero, sizeof numero, "#%08d", i);
      AjouterCle(propre, numero);
    } else {
      auDelaE000 |= AjouterCle(propre, l.StringTri);
    }
    std::string cle;
    cle.reserve(1 + (niveau + 1) * kLongueurCle);
    cle.push_back(l.GenreLigne == -1 ? '5' : '0');
    for (size_t k = 0; k <= niveau; ++k) cle.append(ancetres[k]);
    cles.emplace_back(std::move(cle), i);
  }
  // Stable: lines of equal keys keep their list order from one fill to the next. Keys without a byte from 0xEE up
  // (a character from U+E000 on) are in the same order by bytes as by UTF-16 code units.
  if (!auDelaE000)
    std::stable_sort(cles.begin(), cles.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  else
    std::stable_sort(cles.begin(), cles.end(), [](const auto& a, const auto& b) {
      return TStringListAccentSort::Comparer(a.first, b.first, true) < 0;
    });
  FOrdre.resize(cles.size());
  FInverse.assign(static_cast<size_t>(n), -1);
  for (size_t r = 0; r < cles.size(); ++r) {
    FOrdre[r] = cles[r].second;
    FInverse[static_cast<size_t>(cles[r].second)] = static_cast<int32_t>(r);
  }
}

std::vector<std::vector<int32_t>> TContenuSelecBalaise::GroupesMemeRef() const {
  TIndexRef index;
  std::vector<std::vector<int32_t>> groupes;
  const int32_t n = FLignes->Count();
  index.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    auto [it, nouveau] = index.try_emplace(CleDe(*FLignes->GetContenu(i)), static_cast<int32_t>(groupes.size()));
    if (nouveau) groupes.emplace_back();
    groupes[static_cast<size_t>(it->second)].push_back(i);
  }
  return groupes;
}

bool TContenuSelecBalaise::Echo(TModeleListeSelec* Sender, bool AAjout, TIntegerDynArray& ACoches,
                                TIntegerDynArray& ADecoches) {
  const int32_t n = FLignes->Count();
  // Which set each line is in: 0 unticked, 1 ticked, 2 mixed, -1 not shown.
  std::vector<int8_t> ensemble(static_cast<size_t>(n), -1);
  for (int32_t i = 0; i < n; ++i) {
    if (RangDeLigne(i) < 0) continue;
    TContenuLigne& l = *FLignes->GetContenu(i);
    l.Selection = cSelectionInitiale;
    ensemble[static_cast<size_t>(i)] = l.CheckInitiale == cEtatDecoche ? 0 : (l.CheckInitiale == cEtatMixte ? 2 : 1);
  }
  int32_t explicites = 0;
  for (int32_t r : ACoches) {
    if (r < 0 || r >= static_cast<int32_t>(FOrdre.size())) continue;
    const int32_t i = FOrdre[static_cast<size_t>(r)];
    FLignes->GetContenu(i)->Selection = cSelectionPlus;
    ensemble[static_cast<size_t>(i)] = 1;
    ++explicites;
  }
  for (int32_t r : ADecoches) {
    if (r < 0 || r >= static_cast<int32_t>(FOrdre.size())) continue;
    const int32_t i = FOrdre[static_cast<size_t>(r)];
    FLignes->GetContenu(i)->Selection = cSelectionMoins;
    ensemble[static_cast<size_t>(i)] = 0;
  }
  const bool simple = Sender && !Sender->AvecCoches() && !Sender->AvecOption(cSelecMultiple);
  if (simple && explicites == 1) {
    const int32_t seule = FOrdre[static_cast<size_t>(ACoches.front())];
    for (int32_t i = 0; i < n; ++i) {
      TContenuLigne& l = *FLignes->GetContenu(i);
      if (i == seule || EtatCourant(l) != cEtatCoche) continue;
      l.Selection = l.CheckInitiale != cEtatDecoche ? cSelectionMoins : cSelectionInitiale;
      if (ensemble[static_cast<size_t>(i)] >= 0) ensemble[static_cast<size_t>(i)] = 0;
    }
  }
  TypeEnsemble<int32_t> coches, decoches;
  coches.Assign(ACoches);
  decoches.Assign(ADecoches);
  bool change = false;
  for (const auto& groupe : GroupesMemeRef()) {
    if (groupe.size() < 2) continue;
    for (int32_t source : groupe) {
      const int8_t dans = ensemble[static_cast<size_t>(source)];
      for (int32_t autre : groupe) {
        if (autre == source) continue;
        TContenuLigne& l = *FLignes->GetContenu(autre);
        const int32_t rang = RangDeLigne(autre);
        const TypeEtatCoche etat = EtatCourant(l);
        if (dans == 1 && AAjout && etat != cEtatCoche) {
          change = true;
          if (l.CheckInitiale == cEtatCoche) {
            l.Selection = cSelectionInitiale;
            if (rang >= 0) decoches.Remove(rang);
          } else {
            l.Selection = cSelectionPlus;
            if (rang >= 0) coches.Add(rang);
          }
        } else if (dans == 0 && !AAjout && etat == cEtatCoche) {
          change = true;
          if (l.CheckInitiale != cEtatDecoche) {
            l.Selection = cSelectionMoins;
            if (rang >= 0) decoches.Add(rang);
          } else {
            l.Selection = cSelectionInitiale;
            if (rang >= 0) coches.Remove(rang);
          }
        } else if (dans == 2 && (AAjout ? etat == cEtatDecoche : etat == cEtatCoche)) {
          change = true;
          l.Selection = cSelectionInitiale;
          if (rang >= 0) {
            coches.Remove(rang);
            decoches.Remove(rang);
          }
        }
      }
    }
  }
  if (change) {
    ACoches = coches.Items();
    ADecoches = decoches.Items();
  }
  return change;
}

TIntegerDynArray TContenuSelecBalaise::LignesCochees() const {
  TIntegerDynArray r;
  for (int32_t i = 0; i < FLignes->Count(); ++i) {
    const TContenuLigne& l = *FLignes->GetContenu(i);
    if (!l.A(E::cNonSelectionnable) && EtatCourant(l) == cEtatCoche) r.push_back(i);
  }
  return r;
}

TypeEtatValidation TContenuSelecBalaise::Remplir(TModeleListeSelec* Sender, TIntegerDynArray& Coches,
                                                 TIntegerDynArray& Decoches, int32_t& NbLignes, bool Conserver) {
  if (FRecharger) {
    if (std::unique_ptr<TContenusLignes> nouvelles = ChargerLignes()) {
      if (Conserver) Echo(Sender, true, Coches, Decoches);
      TIndexRef actuelles;
      actuelles.reserve(static_cast<size_t>(FLignes->Count()));
      for (int32_t i = 0; i < FLignes->Count(); ++i) actuelles.try_emplace(CleDe(*FLignes->GetContenu(i)), i);
      for (int32_t i = 0; i < nouvelles->Count(); ++i) {
        TContenuLigne& l = *nouvelles->GetContenu(i);
        const auto it = actuelles.find(CleDe(l));
        if (it == actuelles.end()) continue;
        const TContenuLigne& ancienne = *FLignes->GetContenu(it->second);
        if (ancienne.A(E::cCategorie)) {
          if (ancienne.A(E::cDeployee))
            l.Cliquabilite.Inclure(E::cDeployee);
          else
            l.Cliquabilite.Exclure(E::cDeployee);
        }
        if (Conserver) l.Selection = ancienne.Selection;
      }
      FLignes = std::move(nouvelles);
    }
  } else {
    FRecharger = true;
  }
  Ordonner();
  NbLignes = static_cast<int32_t>(FOrdre.size());
  if (Sender) Sender->SetLigneDepartRecherche(0);
  Coches.clear();
  Decoches.clear();
  for (int32_t r = 0; r < NbLignes; ++r) {
    const TContenuLigne& l = *FLignes->GetContenu(FOrdre[static_cast<size_t>(r)]);
    if (l.Selection == cSelectionPlus)
      Coches.push_back(r);
    else if (l.Selection == cSelectionMoins)
      Decoches.push_back(r);
  }
  SelectionChangee(LignesCochees());
  return cValidationOk;
}

bool TContenuSelecBalaise::Valider(TModeleListeSelec* Sender, const TIntegerDynArray& Coches,
                                   const TIntegerDynArray& Decoches) {
  TIntegerDynArray c = Coches, d = Decoches;
  Echo(Sender, true, c, d);
  return true;
}

bool TContenuSelecBalaise::Propager(TModeleListeSelec* Sender, bool Ajout, TIntegerDynArray& Coches,
                                    TIntegerDynArray& Decoches) {
  const bool change = Echo(Sender, Ajout, Coches, Decoches);
  SelectionChangee(LignesCochees());
  if (Sender) Sender->Repeindre(-1);
  return change;
}

TypeEtatCoche TContenuSelecBalaise::EtatCumule(int32_t ADebut, int32_t AFin) const {
  bool coche = false, decoche = false, autre = false;
  for (int32_t i = ADebut; i < AFin; ++i) {
    const TContenuLigne& l = *FLignes->GetContenu(i);
    if (l.A(E::cNonSelectionnable)) continue;
    const TypeEtatCoche e = EtatCourant(l);
    coche |= e == cEtatCoche;
    decoche |= e == cEtatDecoche;
    autre |= e != cEtatCoche && e != cEtatDecoche;
  }
  if (!coche && !autre) return cEtatDecoche;
  return coche && !decoche && !autre ? cEtatPseudoCoche : cEtatMixte;
}

TypeEtatCoche TContenuSelecBalaise::EtatInitial(TModeleListeSelec*, int32_t Ligne) {
  const TContenuLigne* l = GetLigne(Ligne);
  if (!l) return cEtatDecoche;
  if (l->A(E::cNonSelectionnable) && l->A(E::cCumulableSiCheck)) {
    const int32_t i = FOrdre[static_cast<size_t>(Ligne)];
    return EtatCumule(i + 1, FinSousLignes(i));
  }
  return l->CheckInitiale;
}

TypeEtatCoche TContenuSelecBalaise::EtatGlobal(TModeleListeSelec*) { return EtatCumule(0, FLignes->Count()); }

bool TContenuSelecBalaise::AppliquerCible(TModeleListeSelec* Sender, int32_t ANumero, int32_t ACible, bool AEnMasse) {
  TContenuLigne& l = *FLignes->GetContenu(ANumero);
  if (l.A(E::cNonSelectionnable)) return false;
  if (l.A(E::cNonMultiSelectionnable) && ACible == 1) return false;
  const TypeEtatCoche etat = EtatCourant(l);
  const TypeEtatCoche voulu = ACible == 2 ? l.CheckInitiale : (ACible == 1 ? cEtatCoche : cEtatDecoche);
  if (etat == voulu) return false;
  const int32_t rang = RangDeLigne(ANumero);
  if (rang >= 0) {
    if (Sender) {
      if (AEnMasse)
        Sender->BasculerLigne(rang, 2);
      else
        Sender->SetEtatLigne(rang, ACible);
    }
    return false;
  }
  l.Selection = cSelectionInitiale;
  if (ACible == 1 && l.CheckInitiale != cEtatCoche) l.Selection = cSelectionPlus;
  if (ACible == 0 && l.CheckInitiale != cEtatDecoche) l.Selection = cSelectionMoins;
  return true;
}

bool TContenuSelecBalaise::CaseCocheInutilisable(int32_t ANumero) const {
  const TContenuLigne& l = *FLignes->GetContenu(ANumero);
  if (!l.A(E::cNonSelectionnable)) return l.A(E::cNonMultiSelectionnable);
  return !(l.A(E::cCumulableSiCheck) && FinSousLignes(ANumero) > ANumero + 1);
}

void TContenuSelecBalaise::RafraichirSansRecharger(TModeleListeSelec* Sender) {
  FRecharger = false;
  if (Sender) Sender->ActualiserContenu(true);
}

void TContenuSelecBalaise::CocherBranche(TModeleListeSelec* Sender, int32_t ADebut, int32_t AFin, TypeEtatCoche AEtat) {
  int32_t cible = 1;
  if (AEtat == cEtatCoche || AEtat == cEtatPseudoCoche) {
    cible = 0;
  } else if (AEtat == cEtatDecoche) {
    for (int32_t i = ADebut; i < AFin; ++i)
      if (FLignes->GetContenu(i)->CheckInitiale != cEtatDecoche) cible = 2;
  }
  bool cachees = false;
  for (int32_t i = ADebut; i < AFin; ++i) cachees |= AppliquerCible(Sender, i, cible, true);
  if (cachees) SelectionChangee(LignesCochees());
  FRecharger = false;
  if (Sender) Sender->EtapeLigneModifiee(-1, cible != 0);
}

bool TContenuSelecBalaise::Clic(TModeleListeSelec* Sender, int32_t Ligne, int32_t Colonne, bool Extension) {
  if (Ligne < 0) return true;
  TContenuLigne* l = GetLigne(Ligne);
  if (!l) {
    RafraichirSansRecharger(Sender);
    return false;
  }
  const int32_t numero = FOrdre[static_cast<size_t>(Ligne)];
  const bool coches = Sender && Sender->AvecCoches();
  const bool multiple = coches || (Sender && Sender->AvecOption(cSelecMultiple) && Sender->ToucheMultipleEnfoncee());
  const bool acceptable = !l->A(E::cNonSelectionnable) && !(l->A(E::cNonMultiSelectionnable) && multiple);
  if (acceptable && (Colonne < 0 || !l->A(E::cCategorie))) {
    const TypeEtatCoche etat = EtatCourant(*l);
    bool cachees = false;
    if (l->A(E::cEchoSelectionVersFils)) {
      int32_t cible = 0;
      if (etat == cEtatDecoche)
        cible = l->CheckInitiale == cEtatMixte ? 2 : 1;
      else if (etat == cEtatMixte)
        cible = 1;
      const int32_t fin = FinSousLignes(numero);
      for (int32_t i = numero + 1; i < fin; ++i) {
        if (cible == 2 && EtatCourant(*FLignes->GetContenu(i)) != cEtatDecoche) continue;
        cachees |= AppliquerCible(Sender, i, cible, false);
      }
    }
    if (l->Indentation > 0 && etat == cEtatCoche) {
      // Unticking a sub-line unticks the ancestors that echo to their sub-lines.
      TypeIndentation niveau = l->Indentation;
      for (int32_t i = numero - 1; i >= 0 && niveau > 0; --i) {
        const TContenuLigne& parent = *FLignes->GetContenu(i);
        if (parent.Indentation >= niveau) continue;
        niveau = parent.Indentation;
        if (parent.A(E::cEchoSelectionVersFils)) cachees |= AppliquerCible(Sender, i, 0, false);
      }
    }
    if (cachees) SelectionChangee(LignesCochees());
    return acceptable;
  }
  if (!Extension) {
    if (coches && Colonne < 0) {
      if (CaseCocheInutilisable(numero)) {
        std::string message;
        MessageCoche(Ligne, message);
        if (Sender) Sender->AfficherBulle(message);
      }
      if (l->A(E::cNonSelectionnable) && l->A(E::cCumulableSiCheck)) {
        const int32_t fin = FinSousLignes(numero);
        CocherBranche(Sender, numero + 1, fin, EtatCumule(numero + 1, fin));
      }
    } else if (l->A(E::cCategorie)) {
      if (l->A(E::cDeployee))
        l->Cliquabilite.Exclure(E::cDeployee);
      else
        l->Cliquabilite.Inclure(E::cDeployee);
      RafraichirSansRecharger(Sender);
      return false;
    }
  }
  return acceptable;
}

bool TContenuSelecBalaise::ClicCocheTitre(TModeleListeSelec* Sender, TypeEtatCoche Etat, TIntegerDynArray& Selection) {
  CocherBranche(Sender, 0, FLignes->Count(), Etat);
  Selection.clear();
  for (int32_t i : LignesCochees())
    if (RangDeLigne(i) >= 0) Selection.push_back(RangDeLigne(i));
  std::sort(Selection.begin(), Selection.end());
  return false;
}

bool TContenuSelecBalaise::DessinerCoche(TModeleListeSelec* Sender, int32_t Ligne, const TRectControle& Rect,
                                         TypeEtatCoche Etat, QPainter* Canvas) {
  const TContenuLigne* l = GetLigne(Ligne);
  if (l && Sender && CaseCocheInutilisable(FOrdre[static_cast<size_t>(Ligne)]))
    Sender->PeindreFondNonEditable(Rect, Canvas);
  return TContenuSelec::DessinerCoche(Sender, Ligne, Rect, Etat, Canvas);
}

bool TContenuSelecBalaise::CaseCocheReutilisee(int32_t Ligne) {
  const TContenuLigne* l = GetLigne(Ligne);
  return l && l->A(E::cNonSelectionnable) && !l->A(E::cCumulableSiCheck) && l->A(E::cColonneCocheRecuperable);
}

bool TContenuSelecBalaise::LigneNonEditable(TModeleListeSelec*, int32_t Ligne) {
  const TContenuLigne* l = GetLigne(Ligne);
  return l && l->A(E::cNonSelectionnable);
}

bool TContenuSelecBalaise::PeutValider(TModeleListeSelec*, const TIntegerDynArray&, const TIntegerDynArray&) {
  for (int32_t i = 0; i < FLignes->Count(); ++i) {
    const TContenuLigne& l = *FLignes->GetContenu(i);
    if (!l.A(E::cNonSelectionnable) && l.Selection != cSelectionInitiale) return true;
  }
  return false;
}

bool TContenuSelecBalaise::LigneCherchable(TModeleListeSelec*, int32_t Ligne) {
  const TContenuLigne* l = GetLigne(Ligne);
  return !(l && l->A(E::cCategorie) && l->A(E::cDeployee));
}

void TContenuSelecBalaise::Trouvee(TModeleListeSelec* Sender, int32_t Ligne) { Clic(Sender, Ligne, 0, true); }

void TContenuSelecBalaise::SelectionChangee(const TIntegerDynArray&) {}

void TContenuSelecBalaise::MessageCoche(int32_t, std::string& Texte) { Texte.clear(); }

}  // namespace korvo
