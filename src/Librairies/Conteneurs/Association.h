// TAssociation<K, V>: the reference-counted association of keys to values (a dictionary, or a many-to-many
// relation without unique keys) over a slot array and sorted slot indexes, with an optional value index, a
// null value that is never stored and optional ownership of the values. The indexes are kept in blocks
// (TIndexParBlocs): a change costs a search and a move within one block, whatever the size.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "Librairies/Conteneurs/IndexParBlocs.h"
#include "Librairies/Conteneurs/OrdreNaturel.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"

namespace korvo {

template <class K, class V, class OrdreCle = TOrdreNaturel<K>, class OrdreValeur = TOrdreNaturel<V>>
requires OrdreDe<OrdreCle, K> && OrdreDe<OrdreValeur, V>
class TAssociation : public TObjetInterfacable {
 public:
  struct TPaire {
    K Cle{};
    V Valeur{};
  };
  static constexpr int32_t Croissance = 20;

  // Freed with its last reference.
  TAssociation(V AValeurNulle, bool ACleUnique, bool AProprietaire, bool AIndexValeurs)
      : TObjetInterfacable(true),
        FValeurNulle(std::move(AValeurNulle)),
        FCleUnique(ACleUnique),
        FProprietaire(AProprietaire),
        FIndexValeurs(AIndexValeurs) {}
  // A class that releases values empties itself in its own destructor (the release is virtual).
  ~TAssociation() override { Vider(); }

  const V& ValeurNulle() const { return FValeurNulle; }
  bool CleUnique() const { return FCleUnique; }
  bool Proprietaire() const { return FProprietaire; }
  bool IndexValeurs() const { return FIndexValeurs; }
  int32_t Count() const { return FNombre; }
  int32_t EmplacementsUtilises() const { return FEmplacementsUtilises; }

  // The value of the key's first association, or the null value.
  V GetValeur(const K& ACle) const {
    TPosition p;
    return ChercherCle(ACle, p) ? SlotCle(p).Valeur : FValeurNulle;
  }
  V Valeur(const K& ACle) const { return GetValeur(ACle); }
  // Stores, replaces or (with the null value) removes the key's first association.
  void SetValeur(const K& ACle, const V& AValeur) {
    TPosition p;
    const bool present = ChercherCle(ACle, p);
    if (EstNulle(AValeur)) {
      if (present) Supprimer(p);
    } else if (!present) {
      Inserer(p, ACle, AValeur);
    } else if (!OrdreValeur::Egal(SlotCle(p).Valeur, AValeur)) {
      Remplacer(p, AValeur);
    }
  }

  bool GetAssocies(const K& ACle, const V& AValeur) const {
    TPosition p;
    return ChercherPaire(ACle, AValeur, p);
  }
  // Adds or removes one pair (keys are not checked for uniqueness here); the null value removes the whole key.
  void SetAssocies(const K& ACle, const V& AValeur, bool AAssocier) {
    if (EstNulle(AValeur)) {
      SupprimerCle(ACle);
      return;
    }
    TPosition p;
    const bool present = ChercherPaire(ACle, AValeur, p);
    if (AAssocier && !present)
      Inserer(p, ACle, AValeur);
    else if (!AAssocier && present)
      Supprimer(p);
  }

  bool ContientCle(const K& ACle) const {
    TPosition p;
    return ChercherCle(ACle, p);
  }
  int32_t SupprimerCle(const K& ACle) {
    TPosition p;
    int32_t n = 0;
    while (ChercherCle(ACle, p)) {
      Supprimer(p);
      ++n;
    }
    return n;
  }
  int32_t NombreCles() const {
    if (FCleUnique) return FNombre;
    int32_t n = 0;
    const TPaire* precedente = nullptr;
    FIndexCles.PourChaque([&](int32_t slot) {
      const TPaire& paire = Slot(slot);
      if (!precedente || !OrdreCle::Egal(paire.Cle, precedente->Cle)) ++n;
      precedente = &paire;
    });
    return n;
  }

  // Walks. The key walk and the pair walk share one cursor, the value walk has its own; the association must
  // not change during a walk.
  bool PremiereCle(K& ACle) {
    FCurseurCle.Actif = FNombre > 0;
    if (!FCurseurCle.Actif) return false;
    FCurseurCle.Position = FIndexCles.Debut();
    ACle = SlotCle(FCurseurCle.Position).Cle;
    return true;
  }
  bool CleSuivante(K& ACle) {
    if (!FCurseurCle.Actif) return false;
    TPosition& p = FCurseurCle.Position;
    while (!FIndexCles.EstFin(p) && OrdreCle::Egal(SlotCle(p).Cle, ACle)) FIndexCles.Avancer(p);
    if (FIndexCles.EstFin(p)) {
      FCurseurCle.Actif = false;
      return false;
    }
    ACle = SlotCle(p).Cle;
    return true;
  }
  bool Premier(K& ACle, V& AValeur) {
    FCurseurCle.Actif = false;
    return Suivant(ACle, AValeur);
  }
  // After the last pair, the walk starts again from the first.
  bool Suivant(K& ACle, V& AValeur) {
    TPosition& p = FCurseurCle.Position;
    if (FCurseurCle.Actif)
      FIndexCles.Avancer(p);
    else
      p = FIndexCles.Debut();
    FCurseurCle.Actif = !FIndexCles.EstFin(p);
    if (!FCurseurCle.Actif) return false;
    ACle = SlotCle(p).Cle;
    AValeur = SlotCle(p).Valeur;
    return true;
  }
  // The value walk needs the value index.
  bool PremiereValeur(V& AValeur) {
    FCurseurValeur.Actif = FIndexValeurs && FNombre > 0;
    if (!FCurseurValeur.Actif) return false;
    FCurseurValeur.Position = FIndexParValeur.Debut();
    AValeur = SlotValeur(FCurseurValeur.Position).Valeur;
    return true;
  }
  bool ValeurSuivante(V& AValeur) {
    if (!FCurseurValeur.Actif) return false;
    TPosition& p = FCurseurValeur.Position;
    const V precedente = SlotValeur(p).Valeur;
    while (!FIndexParValeur.EstFin(p) && OrdreValeur::Egal(SlotValeur(p).Valeur, precedente))
      FIndexParValeur.Avancer(p);
    if (FIndexParValeur.EstFin(p)) {
      FCurseurValeur.Actif = false;
      return false;
    }
    AValeur = SlotValeur(p).Valeur;
    return true;
  }

  void MarquerPourSuppression(const K& ACle, const V& AValeur) {
    if (FNombreMarques >= static_cast<int32_t>(FMarques.size())) FMarques.resize(FMarques.size() + Croissance);
    FMarques[static_cast<size_t>(FNombreMarques++)] = TPaire{ACle, AValeur};
  }
  int32_t SupprimerMarques() {
    int32_t n = 0;
    for (int32_t i = 0; i < FNombreMarques; ++i) {
      const TPaire marque = FMarques[static_cast<size_t>(i)];
      if (EstNulle(marque.Valeur)) {
        n += SupprimerCle(marque.Cle);
        continue;
      }
      TPosition p;
      if (ChercherPaire(marque.Cle, marque.Valeur, p)) {
        Supprimer(p);
        ++n;
      }
    }
    FNombreMarques = 0;
    return n;
  }

  // Releases the owned values (each distinct value once), then forgets every association; storage is kept.
  void Vider() {
    if (FProprietaire) {
      std::vector<V> aLiberer;
      FIndexCles.PourChaque([&](int32_t slot) {
        if (!EstNulle(Slot(slot).Valeur)) aLiberer.push_back(Slot(slot).Valeur);
      });
      const auto avant = [](const V& a, const V& b) { return OrdreValeur::Comparer(a, b) < 0; };
      std::sort(aLiberer.begin(), aLiberer.end(), avant);
      const auto egal = [](const V& a, const V& b) { return OrdreValeur::Egal(a, b); };
      aLiberer.erase(std::unique(aLiberer.begin(), aLiberer.end(), egal), aLiberer.end());
      for (V& v : aLiberer) LibererValeur(v);
    }
    for (int32_t i = 0; i < FEmplacementsUtilises; ++i) FSlots[static_cast<size_t>(i)].Valeur = FValeurNulle;
    FIndexCles.Vider();
    FIndexParValeur.Vider();
    FNombre = FEmplacementsUtilises = FNombreMarques = 0;
    FCurseurCle.Actif = FCurseurValeur.Actif = false;
  }

 protected:
  // Releases an owned value; nothing here.
  virtual void LibererValeur(V& AValeur) { (void)AValeur; }

 private:
  using TPosition = TIndexParBlocs::TPosition;
  struct TCurseur {
    TPosition Position;
    bool Actif = false;
  };

  bool EstNulle(const V& v) const { return OrdreValeur::Egal(v, FValeurNulle); }
  const TPaire& Slot(int32_t slot) const { return FSlots[static_cast<size_t>(slot)]; }
  const TPaire& SlotCle(TPosition p) const { return Slot(FIndexCles.Entree(p)); }
  const TPaire& SlotValeur(TPosition p) const { return Slot(FIndexParValeur.Entree(p)); }
  // The key index orders slots by key, value, then slot number; the value index by value, key, then slot number.
  // The slot number sets apart two associations of the same pair, so that each is found and removed exactly.
  static int ComparerPaire(const TPaire& a, const K& cle, const V& valeur) {
    const int c = OrdreCle::Comparer(a.Cle, cle);
    return c != 0 ? c : OrdreValeur::Comparer(a.Valeur, valeur);
  }
  static int ComparerPaireInverse(const TPaire& a, const K& cle, const V& valeur) {
    const int c = OrdreValeur::Comparer(a.Valeur, valeur);
    return c != 0 ? c : OrdreCle::Comparer(a.Cle, cle);
  }
  static int ComparerSlots(int32_t a, int32_t b, int c) { return c != 0 ? c : (a < b ? -1 : a > b ? 1 : 0); }

  // The first association of the key, or where it would go.
  bool ChercherCle(const K& ACle, TPosition& APos) const {
    APos = FIndexCles.PremierNonInferieur([&](int32_t slot) { return OrdreCle::Comparer(Slot(slot).Cle, ACle); });
    return !FIndexCles.EstFin(APos) && OrdreCle::Egal(SlotCle(APos).Cle, ACle);
  }
  bool ChercherPaire(const K& cle, const V& valeur, TPosition& APos) const {
    APos = FIndexCles.PremierNonInferieur([&](int32_t slot) { return ComparerPaire(Slot(slot), cle, valeur); });
    return !FIndexCles.EstFin(APos) && ComparerPaire(SlotCle(APos), cle, valeur) == 0;
  }
  bool ChercherValeur(const V& valeur) const {
    const TPosition p = FIndexParValeur.PremierNonInferieur(
        [&](int32_t slot) { return OrdreValeur::Comparer(Slot(slot).Valeur, valeur); });
    return !FIndexParValeur.EstFin(p) && OrdreValeur::Egal(SlotValeur(p).Valeur, valeur);
  }
  // Where a slot holding its pair goes, or is, in each index.
  TPosition PositionCle(int32_t slot) const {
    const TPaire& paire = Slot(slot);
    return FIndexCles.PremierNonInferieur(
        [&](int32_t autre) { return ComparerSlots(autre, slot, ComparerPaire(Slot(autre), paire.Cle, paire.Valeur)); });
  }
  TPosition PositionValeur(int32_t slot) const {
    const TPaire& paire = Slot(slot);
    return FIndexParValeur.PremierNonInferieur([&](int32_t autre) {
      return ComparerSlots(autre, slot, ComparerPaireInverse(Slot(autre), paire.Cle, paire.Valeur));
    });
  }
  // Without the value index, whether another live association still holds the value.
  bool ValeurEncoreTenue(const V& valeur) const {
    if (FIndexValeurs) return ChercherValeur(valeur);
    bool tenue = false;
    FIndexCles.PourChaque([&](int32_t slot) { tenue = tenue || OrdreValeur::Egal(Slot(slot).Valeur, valeur); });
    return tenue;
  }

  // Puts a slot already holding its pair in both indexes, at posCle in the key index.
  void Indexer(TPosition posCle, int32_t slot) {
    FIndexCles.Inserer(posCle, slot);
    if (FIndexValeurs) FIndexParValeur.Inserer(PositionValeur(slot), slot);
    ++FNombre;
  }
  // Takes a slot out of both indexes; answers it.
  int32_t Desindexer(TPosition posCle) {
    const int32_t slot = FIndexCles.Entree(posCle);
    if (FIndexValeurs) FIndexParValeur.Retirer(PositionValeur(slot));
    FIndexCles.Retirer(posCle);
    --FNombre;
    return slot;
  }

  // posCle: where a search found the key or the pair absent, which is where the new slot goes.
  void Inserer(TPosition posCle, const K& cle, const V& valeur) {
    int32_t slot;
    const int32_t trous = FEmplacementsUtilises - FNombre;
    if (trous > 0) {
      slot = FTrous[static_cast<size_t>(trous - 1)];
    } else {
      slot = FEmplacementsUtilises++;
      if (slot >= static_cast<int32_t>(FSlots.size()))
        FSlots.resize(FSlots.size() + Croissance, TPaire{K{}, FValeurNulle});
    }
    FSlots[static_cast<size_t>(slot)] = TPaire{cle, valeur};
    Indexer(posCle, slot);
  }
  void Supprimer(TPosition posCle) {
    const int32_t slot = Desindexer(posCle);
    V ancienne = std::move(FSlots[static_cast<size_t>(slot)].Valeur);
    FSlots[static_cast<size_t>(slot)].Valeur = FValeurNulle;
    const auto haut = static_cast<size_t>(FEmplacementsUtilises - FNombre - 1);
    if (FTrous.size() <= haut) FTrous.resize(haut + Croissance);
    FTrous[haut] = slot;
    if (FProprietaire && !EstNulle(ancienne) && !ValeurEncoreTenue(ancienne)) LibererValeur(ancienne);
  }
  void Remplacer(TPosition posCle, const V& valeur) {
    if (!FCleUnique || FIndexValeurs) {
      const int32_t slot = Desindexer(posCle);
      FSlots[static_cast<size_t>(slot)].Valeur = valeur;
      Indexer(PositionCle(slot), slot);
    } else {
      FSlots[static_cast<size_t>(FIndexCles.Entree(posCle))].Valeur = valeur;
    }
  }

  std::vector<TPaire> FSlots;
  std::vector<TPaire> FMarques;
  std::vector<int32_t> FTrous;
  TIndexParBlocs FIndexCles;
  TIndexParBlocs FIndexParValeur;
  int32_t FEmplacementsUtilises = 0;
  int32_t FNombre = 0;
  int32_t FNombreMarques = 0;
  TCurseur FCurseurCle;
  TCurseur FCurseurValeur;
  V FValeurNulle;
  bool FCleUnique;
  bool FProprietaire;
  bool FIndexValeurs;
};

}  // namespace korvo
