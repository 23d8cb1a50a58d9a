// TAssociation<K, V>: the reference-counted association of keys to values (a dictionary, or a many-to-many
// relation without unique keys) over a slot array and sorted slot indexes, with an optional value index, a
// null value that is never stored and optional ownership of the values.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "Librairies/Conteneurs/Dichotomie.h"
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
    int32_t p;
    return ChercherCle(ACle, p) ? SlotCle(p).Valeur : FValeurNulle;
  }
  V Valeur(const K& ACle) const { return GetValeur(ACle); }
  // Stores, replaces or (with the null value) removes the key's first association.
  void SetValeur(const K& ACle, const V& AValeur) {
    int32_t p;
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
    int32_t p;
    return ChercherPaire(ACle, AValeur, p);
  }
  // Adds or removes one pair (keys are not checked for uniqueness here); the null value removes the whole key.
  void SetAssocies(const K& ACle, const V& AValeur, bool AAssocier) {
    if (EstNulle(AValeur)) {
      SupprimerCle(ACle);
      return;
    }
    int32_t p;
    const bool present = ChercherPaire(ACle, AValeur, p);
    if (AAssocier && !present)
      Inserer(p, ACle, AValeur);
    else if (!AAssocier && present)
      Supprimer(p);
  }

  bool ContientCle(const K& ACle) const {
    int32_t p;
    return ChercherCle(ACle, p);
  }
  int32_t SupprimerCle(const K& ACle) {
    int32_t p, n = 0;
    while (ChercherCle(ACle, p)) {
      Supprimer(p);
      ++n;
    }
    return n;
  }
  int32_t NombreCles() const {
    if (FCleUnique) return FNombre;
    int32_t n = 0;
    for (int32_t i = 0; i < FNombre; ++i)
      if (i == 0 || !OrdreCle::Egal(SlotCle(i).Cle, SlotCle(i - 1).Cle)) ++n;
    return n;
  }

  // Walks. The key walk and the pair walk share one cursor, the value walk has its own; the association must
  // not change during a walk.
  bool PremiereCle(K& ACle) {
    FCurseurCle = FNombre > 0 ? 0 : -1;
    if (FCurseurCle < 0) return false;
    ACle = SlotCle(0).Cle;
    return true;
  }
  bool CleSuivante(K& ACle) {
    if (FCurseurCle < 0) return false;
    while (FCurseurCle < FNombre && OrdreCle::Egal(SlotCle(FCurseurCle).Cle, ACle)) ++FCurseurCle;
    if (FCurseurCle >= FNombre) {
      FCurseurCle = -1;
      return false;
    }
    ACle = SlotCle(FCurseurCle).Cle;
    return true;
  }
  bool Premier(K& ACle, V& AValeur) {
    FCurseurCle = -1;
    return Suivant(ACle, AValeur);
  }
  bool Suivant(K& ACle, V& AValeur) {
    if (++FCurseurCle >= FNombre) {
      FCurseurCle = -1;
      return false;
    }
    ACle = SlotCle(FCurseurCle).Cle;
    AValeur = SlotCle(FCurseurCle).Valeur;
    return true;
  }
  // The value walk needs the value index.
  bool PremiereValeur(V& AValeur) {
    FCurseurValeur = FIndexValeurs && FNombre > 0 ? 0 : -1;
    if (FCurseurValeur < 0) return false;
    AValeur = SlotValeur(0).Valeur;
    return true;
  }
  bool ValeurSuivante(V& AValeur) {
    if (FCurseurValeur < 0) return false;
    const V precedente = SlotValeur(FCurseurValeur).Valeur;
    while (FCurseurValeur < FNombre && OrdreValeur::Egal(SlotValeur(FCurseurValeur).Valeur, precedente))
      ++FCurseurValeur;
    if (FCurseurValeur >= FNombre) {
      FCurseurValeur = -1;
      return false;
    }
    AValeur = SlotValeur(FCurseurValeur).Valeur;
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
      int32_t p;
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
      for (int32_t i = 0; i < FNombre; ++i)
        if (!EstNulle(SlotCle(i).Valeur)) aLiberer.push_back(SlotCle(i).Valeur);
      const auto avant = [](const V& a, const V& b) { return OrdreValeur::Comparer(a, b) < 0; };
      std::sort(aLiberer.begin(), aLiberer.end(), avant);
      const auto egal = [](const V& a, const V& b) { return OrdreValeur::Egal(a, b); };
      aLiberer.erase(std::unique(aLiberer.begin(), aLiberer.end(), egal), aLiberer.end());
      for (V& v : aLiberer) LibererValeur(v);
    }
    for (int32_t i = 0; i < FEmplacementsUtilises; ++i) FSlots[static_cast<size_t>(i)].Valeur = FValeurNulle;
    FNombre = FEmplacementsUtilises = FNombreMarques = 0;
    FCurseurCle = FCurseurValeur = -1;
  }

 protected:
  // Releases an owned value; nothing here.
  virtual void LibererValeur(V& AValeur) { (void)AValeur; }

 private:
  bool EstNulle(const V& v) const { return OrdreValeur::Egal(v, FValeurNulle); }
  const TPaire& SlotCle(int32_t p) const { return FSlots[static_cast<size_t>(FIndexCles[static_cast<size_t>(p)])]; }
  const TPaire& SlotValeur(int32_t p) const {
    return FSlots[static_cast<size_t>(FIndexParValeur[static_cast<size_t>(p)])];
  }
  static int ComparerPaire(const TPaire& a, const K& cle, const V& valeur) {
    const int c = OrdreCle::Comparer(a.Cle, cle);
    return c != 0 ? c : OrdreValeur::Comparer(a.Valeur, valeur);
  }
  static int ComparerPaireInverse(const TPaire& a, const K& cle, const V& valeur) {
    const int c = OrdreValeur::Comparer(a.Valeur, valeur);
    return c != 0 ? c : OrdreCle::Comparer(a.Cle, cle);
  }

  // With unique keys the first match; otherwise the first position of the key. Else the insertion position.
  bool ChercherCle(const K& ACle, int32_t& APos) const {
    const auto comparer = [&](int32_t i) { return OrdreCle::Comparer(SlotCle(i).Cle, ACle); };
    return FCleUnique ? ChercherDichotomie(0, FNombre, comparer, APos)
                      : ChercherPremierDichotomie(0, FNombre, comparer, APos);
  }
  bool ChercherPaire(const K& cle, const V& valeur, int32_t& APos) const {
    return ChercherDichotomie(
        0, FNombre, [&](int32_t i) { return ComparerPaire(SlotCle(i), cle, valeur); }, APos);
  }
  bool ChercherPaireInverse(const K& cle, const V& valeur, int32_t& APos) const {
    return ChercherDichotomie(
        0, FNombre, [&](int32_t i) { return ComparerPaireInverse(SlotValeur(i), cle, valeur); }, APos);
  }
  bool ChercherValeur(const V& valeur) const {
    int32_t p;
    return ChercherDichotomie(
        0, FNombre, [&](int32_t i) { return OrdreValeur::Comparer(SlotValeur(i).Valeur, valeur); }, p);
  }
  // Without the value index, whether another live association still holds the value.
  bool ValeurEncoreTenue(const V& valeur) const {
    if (FIndexValeurs) return ChercherValeur(valeur);
    for (int32_t i = 0; i < FNombre; ++i)
      if (OrdreValeur::Egal(SlotCle(i).Valeur, valeur)) return true;
    return false;
  }

  void Placer(std::vector<int32_t>& index, int32_t pos, int32_t slot) {
    if (FNombre >= static_cast<int32_t>(index.size())) index.resize(index.size() + Croissance);
    std::move_backward(index.begin() + pos, index.begin() + FNombre, index.begin() + FNombre + 1);
    index[static_cast<size_t>(pos)] = slot;
  }
  void Retirer(std::vector<int32_t>& index, int32_t pos) {
    std::move(index.begin() + pos + 1, index.begin() + FNombre, index.begin() + pos);
  }
  // Puts a slot already holding its pair in both indexes.
  void Indexer(int32_t posCle, int32_t slot) {
    const TPaire& paire = FSlots[static_cast<size_t>(slot)];
    int32_t posValeur = 0;
    if (FIndexValeurs) ChercherPaireInverse(paire.Cle, paire.Valeur, posValeur);
    Placer(FIndexCles, posCle, slot);
    if (FIndexValeurs) Placer(FIndexParValeur, posValeur, slot);
    ++FNombre;
  }
  // Takes a slot out of both indexes; answers it.
  int32_t Desindexer(int32_t posCle) {
    const int32_t slot = FIndexCles[static_cast<size_t>(posCle)];
    int32_t posValeur = 0;
    if (FIndexValeurs) {
      const TPaire& paire = FSlots[static_cast<size_t>(slot)];
      ChercherPaireInverse(paire.Cle, paire.Valeur, posValeur);
    }
    Retirer(FIndexCles, posCle);
    if (FIndexValeurs) Retirer(FIndexParValeur, posValeur);
    --FNombre;
    return slot;
  }

  void Inserer(int32_t posCle, const K& cle, const V& valeur) {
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
  void Supprimer(int32_t posCle) {
    const int32_t slot = Desindexer(posCle);
    V ancienne = std::move(FSlots[static_cast<size_t>(slot)].Valeur);
    FSlots[static_cast<size_t>(slot)].Valeur = FValeurNulle;
    const auto haut = static_cast<size_t>(FEmplacementsUtilises - FNombre - 1);
    if (FTrous.size() <= haut) FTrous.resize(haut + Croissance);
    FTrous[haut] = slot;
    if (FProprietaire && !EstNulle(ancienne) && !ValeurEncoreTenue(ancienne)) LibererValeur(ancienne);
  }
  void Remplacer(int32_t posCle, const V& valeur) {
    if (!FCleUnique || FIndexValeurs) {
      const int32_t slot = Desindexer(posCle);
      FSlots[static_cast<size_t>(slot)].Valeur = valeur;
      int32_t p;
      ChercherPaire(FSlots[static_cast<size_t>(slot)].Cle, valeur, p);
      Indexer(p, slot);
    } else {
      FSlots[static_cast<size_t>(FIndexCles[static_cast<size_t>(posCle)])].Valeur = valeur;
    }
  }

  std::vector<TPaire> FSlots;
  std::vector<TPaire> FMarques;
  std::vector<int32_t> FTrous;
  std::vector<int32_t> FIndexCles;
  std::vector<int32_t> FIndexParValeur;
  int32_t FEmplacementsUtilises = 0;
  int32_t FNombre = 0;
  int32_t FCurseurCle = -1;
  int32_t FNombreMarques = 0;
  int32_t FCurseurValeur = -1;
  V FValeurNulle;
  bool FCleUnique;
  bool FProprietaire;
  bool FIndexValeurs;
};

}  // namespace korvo
