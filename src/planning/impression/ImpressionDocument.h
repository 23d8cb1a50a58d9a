// Output documents and page sets: TPage (a page number and its orientation), TypeEnsemblePages (a sorted set of pages
// by number, a value type), TDocument (a named set of pages) and TListeDocuments (the named documents of a report, the
// document of every page and the page range to output). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

enum class TPrinterOrientation : uint8_t { poPortrait, poLandscape };

// A page of a report; numbers alone compare, never the orientation.
struct TPage {
  int32_t FNumeroPage = 0;
  TPrinterOrientation FOrientation = TPrinterOrientation::poPortrait;

  void Init(int32_t ANumero, TPrinterOrientation AOrientation) {
    FNumeroPage = ANumero;
    FOrientation = AOrientation;
  }
  friend bool operator==(const TPage& a, const TPage& b) { return a.FNumeroPage == b.FNumeroPage; }
  friend auto operator<=>(const TPage& a, const TPage& b) { return a.FNumeroPage <=> b.FNumeroPage; }
};

using TypeArrayOfPages = std::vector<TPage>;

class TypeEnsemblePages;
// A filter of GetItems and Extract: true keeps the page; AContexte is the caller's value.
using TFiltrePage = std::function<bool(const TPage& APage, intptr_t AContexte)>;

// Pages sorted by increasing number, no number twice. Copying gives an independent set.
class TypeEnsemblePages {
 public:
  void Init() { Clear(); }
  void Clear() { FCount = 0; }
  // Capacity N; the count reduced to N when larger.
  void Grow(int32_t N);
  int32_t Count() const { return FCount; }
  int32_t Capacite() const { return static_cast<int32_t>(FItems.size()); }

  // False when the number is present.
  bool Add(const TPage& APage);
  // The union in place: how many were added.
  int32_t Add(const TypeEnsemblePages& ASet);
  int32_t Add(const TypeArrayOfPages& AItems);
  int32_t AddNotSorted(const TypeArrayOfPages& AItems) { return Add(AItems); }
  void Assign(const TypeArrayOfPages& AItems);

  bool Remove(const TPage& APage);
  // The difference in place: how many were removed.
  int32_t Remove(const TypeEnsemblePages& ASet);
  int32_t Remove(const TypeArrayOfPages& AItems);
  // By position, negative from the end (nothing outside the set); AFrom to ATo excluded (nothing when empty or
  // inverted).
  void Delete(int32_t APosition);
  void Delete(int32_t AFrom, int32_t ATo);

  bool Contains(const TPage& APage) const;
  // APos: the page's position, or where it would be inserted.
  bool FindPos(const TPage& APage, int32_t& APos) const { return Dichotomy(APage, APos, 0); }
  bool Dichotomy(const TPage& APage, int32_t& APos, int32_t ADebut) const;

  // A negative position counts from the end; outside the set raises ERangeError.
  const TPage& operator[](int32_t APosition) const;
  // Without checking.
  const TPage& GetVal(int32_t APosition) const { return FItems[static_cast<size_t>(APosition)]; }

  TypeArrayOfPages Items() const;
  // The items of positions AFrom to ATo excluded (-1: the count) that AFiltre keeps (all without a filter).
  TypeArrayOfPages GetItems(int32_t AFrom = 0, int32_t ATo = -1, const TFiltrePage& AFiltre = {},
                            intptr_t AContexte = 0) const;
  TypeEnsemblePages Extract(int32_t AFrom = 0, int32_t ATo = -1, const TFiltrePage& AFiltre = {},
                            intptr_t AContexte = 0) const;

  void Intersect(const TypeEnsemblePages& ASet);
  void Intersect(const TypeArrayOfPages& AItems);
  bool Intersects(const TypeEnsemblePages& ASet) const;
  bool Intersects(const TypeArrayOfPages& AItems) const;
  // Same count and numbers in the same order.
  bool IsEqual(const TypeArrayOfPages& AItems) const;
  // The difference of the counts, else -1 or 1 at the first differing number, else 0.
  int32_t CompareTotal(const TypeEnsemblePages& AOther) const;
  // Every page of this set is in AOther.
  bool EstInclusDans(const TypeEnsemblePages& AOther) const;

  friend bool operator==(const TypeEnsemblePages& a, const TypeEnsemblePages& b) { return a.CompareTotal(b) == 0; }
  friend bool operator<(const TypeEnsemblePages& a, const TypeEnsemblePages& b) {
    return a.FCount < b.FCount && a.EstInclusDans(b);
  }
  friend bool operator<=(const TypeEnsemblePages& a, const TypeEnsemblePages& b) { return a.EstInclusDans(b); }
  friend bool operator>(const TypeEnsemblePages& a, const TypeEnsemblePages& b) { return b < a; }
  friend bool operator>=(const TypeEnsemblePages& a, const TypeEnsemblePages& b) { return b <= a; }
  friend TypeEnsemblePages operator+(TypeEnsemblePages a, const TypeEnsemblePages& b) {
    a.Add(b);
    return a;
  }
  friend TypeEnsemblePages operator-(TypeEnsemblePages a, const TypeEnsemblePages& b) {
    a.Remove(b);
    return a;
  }
  friend TypeEnsemblePages operator*(TypeEnsemblePages a, const TypeEnsemblePages& b) {
    a.Intersect(b);
    return a;
  }
  friend TypeEnsemblePages operator^(const TypeEnsemblePages& a, const TypeEnsemblePages& b) {
    return (a - b) + (b - a);
  }

  const TPage* begin() const { return FItems.data(); }
  const TPage* end() const { return FItems.data() + FCount; }
  // The items from the last to the first.
  TypeArrayOfPages Rev() const;

 private:
  void InsererA(int32_t APos, const TPage& APage);

  int32_t FCount = 0;
  TypeArrayOfPages FItems;
};

KORVO_RS(ImpressionDocument, DocumentSansNom, "DocumentSansNom");

class TDocument {
 public:
  const std::string& Nom() const { return FNom; }
  void SetNom(std::string ANom) { FNom = std::move(ANom); }
  const TypeEnsemblePages& Pages() const { return FPages; }
  TypeEnsemblePages& Pages() { return FPages; }

  // True when the number was absent and the page added.
  bool AjouterPage(int32_t ANumeroPage, TPrinterOrientation AOrientation);
  // Takes ADocument's name when its own is empty and adds its pages; whether ADocument was given.
  bool Add(const TDocument* ADocument);
  // The name as a file-name part (ConvertirEnNomFichier).
  std::string NomEnAscii() const;

 private:
  std::string FNom;
  TypeEnsemblePages FPages;
};

class TListeDocuments {
 public:
  TListeDocuments();
  ~TListeDocuments();

  void Clear();
  // Refused (false) when a named document already holds the number; a blank name is "DocumentSansNom".
  bool AjouterPage(const std::string& ANom, int32_t ANumeroPage, TPrinterOrientation AOrientation);
  // Clamped into 1..NombrePagesTotal; the other end follows when crossed.
  void SetPremierePage(int32_t AValue);
  void SetDernierePage(int32_t AValue);
  int32_t NumeroPremierePage() const { return FNumeroPremierePage; }
  int32_t NumeroDernierePage() const { return FNumeroDernierePage; }

  int32_t Count() const { return static_cast<int32_t>(FListeDocuments.size()); }
  TDocument* Items(int32_t APosition) const { return GetValeur(APosition); }
  // Nil outside.
  TDocument* GetValeur(int32_t APosition) const;
  TDocument& DocumentUnique() const { return *FDocumentUnique; }
  int32_t NombrePagesTotal() const;
  int32_t NombrePagesDocumentCourant() const;

 private:
  std::vector<std::unique_ptr<TDocument>> FListeDocuments;
  std::unique_ptr<TDocument> FDocumentUnique;
  int32_t FNumeroPremierePage = 0;
  int32_t FNumeroDernierePage = 0;
};

}  // namespace korvo
