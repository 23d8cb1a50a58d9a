#include "planning/impression/ImpressionDocument.h"

#include <algorithm>

#include "Librairies/LibrairiesKorvo/Chaine.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Traces/ConversionsTrace.h"

namespace korvo {

void TypeEnsemblePages::Grow(int32_t N) {
  N = std::max(N, 0);
  FItems.resize(static_cast<size_t>(N));
  FCount = std::min(FCount, N);
}

void TypeEnsemblePages::InsererA(int32_t APos, const TPage& APage) {
  if (FCount == Capacite()) Grow(Capacite() < 8 ? 8 : Capacite() + Capacite() / 2);
  std::move_backward(FItems.begin() + APos, FItems.begin() + FCount, FItems.begin() + FCount + 1);
  FItems[static_cast<size_t>(APos)] = APage;
  ++FCount;
}

bool TypeEnsemblePages::Add(const TPage& APage) {
  if (FCount == 0 || FItems[static_cast<size_t>(FCount - 1)] < APage) {
    InsererA(FCount, APage);
    return true;
  }
  int32_t pos = 0;
  if (FindPos(APage, pos)) return false;
  InsererA(pos, APage);
  return true;
}

int32_t TypeEnsemblePages::Add(const TypeEnsemblePages& ASet) {
  int32_t n = 0;
  for (const TPage& p : ASet) n += Add(p) ? 1 : 0;
  return n;
}

int32_t TypeEnsemblePages::Add(const TypeArrayOfPages& AItems) {
  int32_t n = 0;
  for (const TPage& p : AItems) n += Add(p) ? 1 : 0;
  return n;
}

void TypeEnsemblePages::Assign(const TypeArrayOfPages& AItems) {
  Clear();
  Add(AItems);
}

bool TypeEnsemblePages::Remove(const TPage& APage) {
  int32_t pos = 0;
  if (!FindPos(APage, pos)) return false;
  Delete(pos);
  return true;
}

int32_t TypeEnsemblePages::Remove(const TypeEnsemblePages& ASet) {
  if (&ASet == this) {
    const int32_t n = FCount;
    Clear();
    return n;
  }
  int32_t n = 0;
  for (const TPage& p : ASet) n += Remove(p) ? 1 : 0;
  return n;
}

int32_t TypeEnsemblePages::Remove(const TypeArrayOfPages& AItems) {
  int32_t n = 0;
  for (const TPage& p : AItems) n += Remove(p) ? 1 : 0;
  return n;
}

void TypeEnsemblePages::Delete(int32_t APosition) {
  if (APosition < 0) APosition += FCount;
  if (APosition < 0 || APosition >= FCount) return;
  Delete(APosition, APosition + 1);
}

void TypeEnsemblePages::Delete(int32_t AFrom, int32_t ATo) {
  if (AFrom < 0) AFrom += FCount;
  if (ATo < 0) ATo += FCount;
  AFrom = std::max(AFrom, 0);
  ATo = std::min(ATo, FCount);
  if (AFrom >= ATo) return;
  std::move(FItems.begin() + ATo, FItems.begin() + FCount, FItems.begin() + AFrom);
  FCount -= ATo - AFrom;
}

bool TypeEnsemblePages::Contains(const TPage& APage) const {
  int32_t pos = 0;
  return FindPos(APage, pos);
}

bool TypeEnsemblePages::Dichotomy(const TPage& APage, int32_t& APos, int32_t ADebut) const {
  int32_t bas = std::clamp(ADebut, 0, FCount);
  int32_t haut = FCount;
  while (bas < haut) {
    const int32_t milieu = bas + (haut - bas) / 2;
    if (FItems[static_cast<size_t>(milieu)] < APage)
      bas = milieu + 1;
    else
      haut = milieu;
  }
  APos = bas;
  return bas < FCount && FItems[static_cast<size_t>(bas)] == APage;
}

const TPage& TypeEnsemblePages::operator[](int32_t APosition) const {
  if (APosition < 0) APosition += FCount;
  if (APosition < 0 || APosition >= FCount) ErreurEtendue();
  return FItems[static_cast<size_t>(APosition)];
}

TypeArrayOfPages TypeEnsemblePages::Items() const { return TypeArrayOfPages(begin(), end()); }

TypeArrayOfPages TypeEnsemblePages::Rev() const {
  return TypeArrayOfPages(std::make_reverse_iterator(end()), std::make_reverse_iterator(begin()));
}

TypeArrayOfPages TypeEnsemblePages::GetItems(int32_t AFrom, int32_t ATo, const TFiltrePage& AFiltre,
                                             intptr_t AContexte) const {
  if (ATo < 0 || ATo > FCount) ATo = FCount;
  AFrom = std::max(AFrom, 0);
  TypeArrayOfPages r;
  for (int32_t i = AFrom; i < ATo; ++i) {
    const TPage& p = FItems[static_cast<size_t>(i)];
    if (!AFiltre || AFiltre(p, AContexte)) r.push_back(p);
  }
  return r;
}

TypeEnsemblePages TypeEnsemblePages::Extract(int32_t AFrom, int32_t ATo, const TFiltrePage& AFiltre,
                                             intptr_t AContexte) const {
  TypeEnsemblePages r;
  r.Assign(GetItems(AFrom, ATo, AFiltre, AContexte));
  return r;
}

void TypeEnsemblePages::Intersect(const TypeEnsemblePages& ASet) {
  int32_t n = 0;
  for (int32_t i = 0; i < FCount; ++i)
    if (ASet.Contains(FItems[static_cast<size_t>(i)]))
      FItems[static_cast<size_t>(n++)] = FItems[static_cast<size_t>(i)];
  FCount = n;
}

void TypeEnsemblePages::Intersect(const TypeArrayOfPages& AItems) {
  TypeEnsemblePages autre;
  autre.Assign(AItems);
  Intersect(autre);
}

bool TypeEnsemblePages::Intersects(const TypeEnsemblePages& ASet) const {
  return std::any_of(ASet.begin(), ASet.end(), [this](const TPage& p) { return Contains(p); });
}

bool TypeEnsemblePages::Intersects(const TypeArrayOfPages& AItems) const {
  return std::any_of(AItems.begin(), AItems.end(), [this](const TPage& p) { return Contains(p); });
}

bool TypeEnsemblePages::IsEqual(const TypeArrayOfPages& AItems) const {
  return static_cast<int32_t>(AItems.size()) == FCount && std::equal(begin(), end(), AItems.begin());
}

int32_t TypeEnsemblePages::CompareTotal(const TypeEnsemblePages& AOther) const {
  if (FCount != AOther.FCount) return FCount - AOther.FCount;
  for (int32_t i = 0; i < FCount; ++i) {
    const int32_t a = FItems[static_cast<size_t>(i)].FNumeroPage;
    const int32_t b = AOther.FItems[static_cast<size_t>(i)].FNumeroPage;
    if (a != b) return a < b ? -1 : 1;
  }
  return 0;
}

bool TypeEnsemblePages::EstInclusDans(const TypeEnsemblePages& AOther) const {
  return FCount <= AOther.FCount &&
         std::all_of(begin(), end(), [&AOther](const TPage& p) { return AOther.Contains(p); });
}

bool TDocument::AjouterPage(int32_t ANumeroPage, TPrinterOrientation AOrientation) {
  TPage p;
  p.Init(ANumeroPage, AOrientation);
  return FPages.Add(p);
}

bool TDocument::Add(const TDocument* ADocument) {
  if (ADocument == nullptr) return false;
  if (FNom.empty()) FNom = ADocument->FNom;
  FPages.Add(ADocument->FPages);
  return true;
}

std::string TDocument::NomEnAscii() const { return ConvertirEnNomFichier(FNom); }

TListeDocuments::TListeDocuments() : FDocumentUnique(std::make_unique<TDocument>()) {}

TListeDocuments::~TListeDocuments() { Clear(); }

void TListeDocuments::Clear() {
  FListeDocuments.clear();
  FDocumentUnique->Pages().Clear();
  FNumeroPremierePage = 0;
  FNumeroDernierePage = 0;
}

bool TListeDocuments::AjouterPage(const std::string& ANom, int32_t ANumeroPage, TPrinterOrientation AOrientation) {
  if (FNumeroPremierePage == 0) FNumeroPremierePage = 1;
  std::string nom = Rogner(ANom);
  if (nom.empty()) nom = LireChaine(ImpressionDocument_RS_DocumentSansNom);
  TPage page;
  page.Init(ANumeroPage, AOrientation);
  for (const auto& d : FListeDocuments)
    if (d->Pages().Contains(page)) return false;
  TDocument* document = nullptr;
  for (const auto& d : FListeDocuments)
    if (d->Nom() == nom) {
      document = d.get();
      break;
    }
  if (document == nullptr) {
    FListeDocuments.push_back(std::make_unique<TDocument>());
    document = FListeDocuments.back().get();
    document->SetNom(nom);
  }
  const bool ajoutee = document->AjouterPage(ANumeroPage, AOrientation);
  FDocumentUnique->AjouterPage(ANumeroPage, AOrientation);
  if (ANumeroPage > FNumeroDernierePage) FNumeroDernierePage = ANumeroPage;
  return ajoutee;
}

void TListeDocuments::SetPremierePage(int32_t AValue) {
  const int32_t total = NombrePagesTotal();
  if (AValue <= 0) AValue = 1;
  if (AValue > total) AValue = total;
  FNumeroPremierePage = AValue;
  if (FNumeroDernierePage < AValue) FNumeroDernierePage = AValue;
}

void TListeDocuments::SetDernierePage(int32_t AValue) {
  const int32_t total = NombrePagesTotal();
  if (AValue <= 0) AValue = 1;
  if (AValue > total) AValue = total;
  FNumeroDernierePage = AValue;
  if (FNumeroPremierePage > AValue) FNumeroPremierePage = AValue;
}

TDocument* TListeDocuments::GetValeur(int32_t APosition) const {
  if (APosition < 0 || APosition >= Count()) return nullptr;
  return FListeDocuments[static_cast<size_t>(APosition)].get();
}

int32_t TListeDocuments::NombrePagesTotal() const {
  int32_t n = 0;
  for (const auto& d : FListeDocuments) n += d->Pages().Count();
  return n;
}

int32_t TListeDocuments::NombrePagesDocumentCourant() const {
  return FListeDocuments.empty() ? 0 : FListeDocuments.back()->Pages().Count();
}

}  // namespace korvo
