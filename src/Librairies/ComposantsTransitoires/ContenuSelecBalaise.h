// The hierarchical selection content: lines with a kind, a reference, a nesting level, behaviour flags, an initial
// tick state, a selection mark and a sort string; shown as a tree (categories that fold and unfold, hidden
// branches), kept sorted within their parents, ticked by whole branches, with aggregate lines and ticks repeated on
// every line of the same reference. A derived content supplies the lines and their texts. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "Librairies/ComposantsTransitoires/ContenuSelec.h"
#include "Librairies/ComposantsTransitoires/TypesListe.h"

namespace korvo {

using TypeGenreLigne = int32_t;
using TypeIndentation = int32_t;
// The free values of a line (the complement of its reference, the derived content's data).
using TValeurLigne = std::variant<std::monostate, int64_t, double, std::string>;

enum class TypeElementCliquabilite : uint8_t {
  cNonSelectionnable,
  cNonMultiSelectionnable,
  cCategorie,
  cDeployee,
  cCumulableSiCheck,
  cEchoSelectionVersFils,
  cColonneCocheRecuperable,
  cElementMasque
};
using TypeCliquabiliteLigne = TEnsembleOptions<TypeElementCliquabilite, uint8_t>;

enum TypeSelectionLigne : uint8_t { cSelectionPlus = 0, cSelectionMoins = 1, cSelectionInitiale = 2 };

class TContenuLigne : public TObjet {
  KORVO_CLASSE(TContenuLigne, TObjet)
 public:
  TContenuLigne(TypeGenreLigne AGenreLigne, uint32_t ANumeroRef, TValeurLigne AComplementRef,
                TypeIndentation AIndentation, TypeCliquabiliteLigne ACliquabilite, TypeEtatCoche ACheckInitiale,
                TypeSelectionLigne ASelection = cSelectionInitiale);
  static std::unique_ptr<TContenuLigne> CreateAvecTri(TypeGenreLigne AGenreLigne, uint32_t ANumeroRef,
                                                      TValeurLigne AComplementRef, TypeIndentation AIndentation,
                                                      TypeCliquabiliteLigne ACliquabilite, std::string AStringTri,
                                                      TypeEtatCoche ACheckInitiale,
                                                      TypeSelectionLigne ASelection = cSelectionInitiale);
  static std::unique_ptr<TContenuLigne> CreateClone(const TContenuLigne& AModele);
  // Same kind, number and complement.
  bool MemeRefQue(const TContenuLigne* A) const;
  bool A(TypeElementCliquabilite E) const { return Cliquabilite.Contient(E); }

  TypeGenreLigne GenreLigne;
  uint32_t NumeroRef;
  TValeurLigne ComplementRef;
  TypeIndentation Indentation;
  TypeCliquabiliteLigne Cliquabilite;
  TypeSelectionLigne Selection;
  TypeEtatCoche CheckInitiale;
  TValeurLigne InfosLibres = int64_t{0};
  std::string StringTri;
};

// Owns its lines.
class TContenusLignes : public TObjet {
  KORVO_CLASSE(TContenusLignes, TObjet)
 public:
  int32_t Count() const { return static_cast<int32_t>(FLignes.size()); }
  TContenuLigne* GetContenu(int32_t I) const { return FLignes.at(static_cast<size_t>(I)).get(); }
  void SetContenu(int32_t I, std::unique_ptr<TContenuLigne> AVal) {
    FLignes.at(static_cast<size_t>(I)) = std::move(AVal);
  }
  TContenuLigne* Add(std::unique_ptr<TContenuLigne> AVal) {
    FLignes.push_back(std::move(AVal));
    return FLignes.back().get();
  }
  void Reserver(int32_t ANombre) { FLignes.reserve(static_cast<size_t>(std::max(ANombre, 0))); }

 private:
  std::vector<std::unique_ptr<TContenuLigne>> FLignes;
};

class TContenuSelecBalaise : public TContenuSelec {
  KORVO_CLASSE(TContenuSelecBalaise, TContenuSelec)
 public:
  TContenuSelecBalaise();
  ~TContenuSelecBalaise() override;

  // The line a row shows, nil when none.
  TContenuLigne* GetLigne(int32_t Ligne) const;
  const TContenusLignes& Lignes() const { return *FLignes; }
  // Row of a line, -1 when hidden.
  int32_t RangDeLigne(int32_t ANumero) const;

  bool Valider(TModeleListeSelec* Sender, const TIntegerDynArray& Coches, const TIntegerDynArray& Decoches) override;
  TypeEtatValidation Remplir(TModeleListeSelec* Sender, TIntegerDynArray& Coches, TIntegerDynArray& Decoches,
                             int32_t& NbLignes, bool Conserver) override;
  TypeEtatCoche EtatInitial(TModeleListeSelec* Sender, int32_t Ligne) override;
  bool Propager(TModeleListeSelec* Sender, bool Ajout, TIntegerDynArray& Coches, TIntegerDynArray& Decoches) override;
  TypeEtatCoche EtatGlobal(TModeleListeSelec* Sender) override;
  bool Clic(TModeleListeSelec* Sender, int32_t Ligne, int32_t Colonne, bool Extension) override;
  bool ClicCocheTitre(TModeleListeSelec* Sender, TypeEtatCoche Etat, TIntegerDynArray& Selection) override;
  bool DessinerCoche(TModeleListeSelec* Sender, int32_t Ligne, const TRectControle& Rect, TypeEtatCoche Etat,
                     QPainter* Canvas) override;
  bool CaseCocheReutilisee(int32_t Ligne) override;
  bool LigneNonEditable(TModeleListeSelec* Sender, int32_t Ligne) override;
  bool PeutValider(TModeleListeSelec* Sender, const TIntegerDynArray& Coches,
                   const TIntegerDynArray& Decoches) override;
  bool LigneCherchable(TModeleListeSelec* Sender, int32_t Ligne) override;
  void Trouvee(TModeleListeSelec* Sender, int32_t Ligne) override;

  // A new list of lines, or nil to keep the current ones.
  virtual std::unique_ptr<TContenusLignes> ChargerLignes() = 0;
  // The numbers of the lines now ticked.
  virtual void SelectionChangee(const TIntegerDynArray& Lignes);
  // The message of a tick cell that cannot be used.
  virtual void MessageCoche(int32_t Ligne, std::string& Texte);

  // Current tick state of a line.
  static TypeEtatCoche EtatCourant(const TContenuLigne& L);

 protected:
  // The next fill only sorts again (the list is refreshed keeping its selection).
  void RafraichirSansRecharger(TModeleListeSelec* Sender);
  // Aggregate state of the selectable lines in [ADebut, AFin).
  TypeEtatCoche EtatCumule(int32_t ADebut, int32_t AFin) const;
  // One after the last sub-line of line ANumero.
  int32_t FinSousLignes(int32_t ANumero) const;

 private:
  void Ordonner();
  bool Echo(TModeleListeSelec* Sender, bool AAjout, TIntegerDynArray& ACoches, TIntegerDynArray& ADecoches);
  TIntegerDynArray LignesCochees() const;
  // Target 0 untick, 1 tick, 2 back to the initial state; true when a hidden line changed here.
  bool AppliquerCible(TModeleListeSelec* Sender, int32_t ANumero, int32_t ACible, bool AEnMasse);
  void CocherBranche(TModeleListeSelec* Sender, int32_t ADebut, int32_t AFin, TypeEtatCoche AEtat);
  bool CaseCocheInutilisable(int32_t ANumero) const;
  // Lines grouped by reference (kind, number, complement).
  std::vector<std::vector<int32_t>> GroupesMemeRef() const;

  std::unique_ptr<TContenusLignes> FLignes;
  TIntegerDynArray FOrdre;
  TIntegerDynArray FInverse;
  bool FRecharger = true;
};

}  // namespace korvo
