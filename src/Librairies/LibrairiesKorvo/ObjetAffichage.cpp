#include "Librairies/LibrairiesKorvo/ObjetAffichage.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Format.h"

namespace korvo {

namespace {
// The platform's system colours.
constexpr TColor clBtnFace = static_cast<TColor>(0xFF00000Fu);
constexpr TColor clHighlight = static_cast<TColor>(0xFF00000Du);
}  // namespace

// ---- collection ----

TCollectionAffichage::TCollectionAffichage(TObjet* AOwner) : FOwner(AOwner) {}

TCollectionAffichage::~TCollectionAffichage() {
  std::vector<TObjetAffichage*> objets;
  objets.swap(FList);
  FObjetAffichageCourant = nullptr;
  for (TObjetAffichage* o : objets) {
    o->FCollectionParente = nullptr;
    o->Liberer();
  }
}

int32_t TCollectionAffichage::Ajouter(TObjetAffichage* AObjetAffichage) { return Inserer(AObjetAffichage, Nombre()); }

int32_t TCollectionAffichage::Inserer(TObjetAffichage* AObjetAffichage, int32_t AIndex) {
  if (!AObjetAffichage || GetItemFromID(AObjetAffichage->GetIdent()) || AObjetAffichage->FCollectionParente) return -1;
  AIndex = std::clamp(AIndex, 0, Nombre());
  FList.insert(FList.begin() + AIndex, AObjetAffichage);
  AObjetAffichage->FCollectionParente = this;
  return AIndex;
}

int32_t TCollectionAffichage::Supprimer(TObjetAffichage* AObjetAffichage) {
  auto it = std::find(FList.begin(), FList.end(), AObjetAffichage);
  if (it != FList.end()) {
    FList.erase(it);
    AObjetAffichage->FCollectionParente = nullptr;
    if (FObjetAffichageCourant == AObjetAffichage) FObjetAffichageCourant = nullptr;
  }
  return Nombre();
}

TObjetAffichage* TCollectionAffichage::GetItemFromIndex(int32_t AIndex) const {
  return AIndex >= 0 && AIndex < Nombre() ? FList[static_cast<size_t>(AIndex)] : nullptr;
}

TObjetAffichage* TCollectionAffichage::GetItemFromID(std::string_view AID) const {
  for (TObjetAffichage* o : FList)
    if (EgalesSansCasse(o->GetIdent(), AID)) return o;
  return nullptr;
}

int32_t TCollectionAffichage::IndexOf(const TObjetAffichage* AObjetAffichage) const {
  auto it = std::find(FList.begin(), FList.end(), AObjetAffichage);
  return it == FList.end() ? -1 : static_cast<int32_t>(it - FList.begin());
}

int32_t TCollectionAffichage::NombreVisibles() const {
  return static_cast<int32_t>(
      std::count_if(FList.begin(), FList.end(), [](const TObjetAffichage* o) { return o->FVisible; }));
}

std::string TCollectionAffichage::FabriqueAdresse(std::string_view AAdresse, std::string_view AID) {
  return std::string(AAdresse) + "." + std::string(AID);
}

std::vector<std::string> TCollectionAffichage::SplitAdresse(std::string_view AAdresse) {
  std::vector<std::string> parties;
  size_t debut = 0;
  while (debut <= AAdresse.size()) {
    const size_t fin = std::min(AAdresse.find('.', debut), AAdresse.size());
    if (fin > debut) parties.emplace_back(AAdresse.substr(debut, fin - debut));
    debut = fin + 1;
  }
  return parties;
}

bool TCollectionAffichage::IDValide(std::string_view AID) { return AID.find('.') == std::string_view::npos; }

void TCollectionAffichage::Update(TObjet* AContexte, TypeChangementsUpdateCollectionAffichage& AChangements) {
  AChangements = {};
  // A handler may not change the list; work on the objects as they are now.
  const std::vector<TObjetAffichage*> objets = FList;
  for (TObjetAffichage* o : objets) {
    const bool ancienVisible = o->FVisible, ancienActif = o->FActif;
    const std::string anciens[3] = {o->FLibelles[0], o->FLibelles[1], o->FLibelles[2]};
    TypeEtatObjetAffichage etat{true, ancienActif, false};
    if (o->SurUpdate) o->SurUpdate(AContexte, o, etat);
    if (anciens[0] != o->FLibelles[0] || anciens[1] != o->FLibelles[1] || anciens[2] != o->FLibelles[2])
      AChangements.Inclure(CUCA_Libelles);
    bool visible = etat.Visible;
    if (o->FCollectionFils && etat.Visible && etat.Actif && o->FCollectionFils->Nombre() > 0) {
      TypeChangementsUpdateCollectionAffichage fils;
      o->FCollectionFils->Update(AContexte, fils);
      visible = o->FCollectionFils->NombreVisibles() > 0;
      AChangements += fils;
    }
    if (visible != ancienVisible || etat.Actif != ancienActif || etat.ChangementForce) {
      AChangements.Inclure(CUCA_Structure);
      o->FVisible = visible;
      o->FActif = etat.Actif;
    }
  }
  if (AChangements.Contient(CUCA_Structure) && FObjetAffichageCourant &&
      (!FObjetAffichageCourant->FVisible || !FObjetAffichageCourant->FActif)) {
    if (TObjetAffichage* suivant = FObjetAffichageCourant->GetSuivantSelectionnable(true))
      FObjetAffichageCourant = suivant;
  }
}

// ---- object ----

TObjetAffichage::TObjetAffichage(std::string AIdent) : TObjetInterfacable(false), FIdent(std::move(AIdent)) {
  if (!TCollectionAffichage::IDValide(FIdent))
    throw EArgumentException(Format(ObjetAffichage_RS_IdentifiantInvalide, {FIdent}));
}

TObjetAffichage::TObjetAffichage(TCollectionAffichage* ACollection, std::string AIdent)
    : TObjetAffichage(std::move(AIdent)) {
  if (ACollection) ACollection->Ajouter(this);
}

TObjetAffichage::~TObjetAffichage() {
  FCollectionFils.reset();
  if (FCollectionParente) {
    TCollectionAffichage* c = FCollectionParente;
    c->Supprimer(this);
  }
}

TColor TObjetAffichage::GetCouleurFond() { return clBtnFace; }
TColor TObjetAffichage::GetCouleurSelection() { return clHighlight; }

TCollectionAffichage* TObjetAffichage::CreerCollectionFils() {
  if (!FCollectionFils) FCollectionFils = std::make_unique<TCollectionAffichage>(this);
  return FCollectionFils.get();
}

TCollectionAffichage* TObjetAffichage::CreerCollectionFils(std::unique_ptr<TCollectionAffichage> ACollection) {
  if (!FCollectionFils) FCollectionFils = std::move(ACollection);
  return FCollectionFils.get();
}

void TObjetAffichage::SetLibelles(const TChaineRessource* ALibelle1, const TChaineRessource* ALibelle2,
                                  const TChaineRessource* ALibelle3) {
  const TChaineRessource* ressources[3] = {ALibelle1, ALibelle2, ALibelle3};
  for (int i = 0; i < 3; ++i) {
    FRessources[i] = ressources[i];
    if (ressources[i]) FLibelles[i] = LireChaine(*ressources[i]);
  }
}

const std::string& TObjetAffichage::GetLibelle(int32_t ANumero) const { return FLibelles[std::clamp(ANumero, 0, 2)]; }

void TObjetAffichage::SetLibelle(int32_t ANumero, std::string ATexte) {
  FLibelles[std::clamp(ANumero, 0, 2)] = std::move(ATexte);
}

int32_t TObjetAffichage::GetPosition() const { return FCollectionParente ? FCollectionParente->IndexOf(this) : -1; }

int32_t TObjetAffichage::GetPositionVisible() const {
  const int32_t position = GetPosition();
  int32_t invisibles = 0;
  for (int32_t i = 0; i < position; ++i)
    if (!FCollectionParente->FList[static_cast<size_t>(i)]->FVisible) ++invisibles;
  return position - invisibles;
}

bool TObjetAffichage::EstCourant() const {
  return FCollectionParente && FCollectionParente->FObjetAffichageCourant == this;
}

bool TObjetAffichage::EstSelectionnable() const {
  for (const TObjetAffichage* o = this; o; o = o->GetObjetParent())
    if (!o->FVisible || !o->FActif) return false;
  return true;
}

TObjetAffichage* TObjetAffichage::GetObjetParent() const {
  return FCollectionParente ? dynamic_cast<TObjetAffichage*>(FCollectionParente->FOwner) : nullptr;
}

TObjetAffichage* TObjetAffichage::GetObjetRacine() {
  TObjetAffichage* o = this;
  while (TObjetAffichage* p = o->GetObjetParent()) o = p;
  return o;
}

TObjetAffichage* TObjetAffichage::GetObjetPremierNiveau() {
  TObjetAffichage* parent = GetObjetParent();
  if (!parent) return nullptr;
  TObjetAffichage* o = this;
  while (parent->GetObjetParent()) {
    o = parent;
    parent = parent->GetObjetParent();
  }
  return o;
}

bool TObjetAffichage::Selectionner(bool AAvecParents, intptr_t AValeur) {
  // The chain from the top down: the ancestors (when asked), this object, then the current objects below it.
  std::vector<TObjetAffichage*> chaine;
  if (AAvecParents)
    for (TObjetAffichage* p = GetObjetParent(); p; p = p->GetObjetParent()) chaine.insert(chaine.begin(), p);
  chaine.push_back(this);
  for (TCollectionAffichage* c = FCollectionFils.get(); c && c->FObjetAffichageCourant;
       c = c->FObjetAffichageCourant->FCollectionFils.get())
    chaine.push_back(c->FObjetAffichageCourant);

  for (TObjetAffichage* o : chaine) {
    bool accepter = true;
    if (o->SurAvantSelection) o->SurAvantSelection(o, AValeur, accepter);
    if (!accepter) return false;
  }
  for (TObjetAffichage* o : chaine) {
    TCollectionAffichage* c = o->FCollectionParente;
    if (!c) continue;
    if (c->FObjetAffichageCourant) c->FObjetAffichageCourant->Deselectionner(AValeur);
    c->FObjetAffichageCourant = o;
    if (o->SurSelection) o->SurSelection(o, AValeur, o == this);
  }
  return true;
}

void TObjetAffichage::Deselectionner(intptr_t AValeur) {
  if (SurDeselection) SurDeselection(this, AValeur);
  if (FCollectionFils && FCollectionFils->FObjetAffichageCourant)
    FCollectionFils->FObjetAffichageCourant->Deselectionner(AValeur);
}

TObjetAffichage* TObjetAffichage::PremierAutreSelectionnable() const {
  if (!FCollectionParente) return nullptr;
  for (TObjetAffichage* o : FCollectionParente->FList)
    if (o != this && o->FActif && o->FVisible) return o;
  return nullptr;
}

TObjetAffichage* TObjetAffichage::GetSuivantSelectionnable(bool AMemeNiveau) {
  TObjetAffichage* parent = GetObjetParent();
  if (!parent || AMemeNiveau) return PremierAutreSelectionnable();
  if (parent->EstSelectionnable())
    if (TObjetAffichage* o = PremierAutreSelectionnable()) return o;
  return parent->GetSuivantSelectionnable(false);
}

}  // namespace korvo
